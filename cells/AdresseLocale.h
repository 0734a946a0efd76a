#pragma once

#include <QString>

// The browser address of a file of this computer: "file:///" and the path written with '/'.
QString AdresseLocale(const QString& chemin);
