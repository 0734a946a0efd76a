#pragma once

#include <QByteArray>
#include <QString>

namespace EmpreinteFichier {

// The SHA-256 of a file's bytes in hexadecimal, read as they come; empty when it cannot be read.
QByteArray Sha256(const QString& chemin);

} // namespace EmpreinteFichier
