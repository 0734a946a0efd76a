#pragma once

#include <QByteArray>
#include <QString>

// Files as the tests look at them.

// The bytes of a file; "<absent>" when it cannot be read, so a missing file never passes for an
// empty one.
QByteArray OctetsDe(const QString& chemin);

// Writes a file (its folder must exist); a failure fails the test.
void EcrireOctets(const QString& chemin, const QByteArray& octets);

// The permission bits of a file, as ls shows them in octal (0 when missing).
unsigned ModeDe(const QString& chemin);
