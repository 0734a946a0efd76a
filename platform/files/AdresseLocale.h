#pragma once

#include <QString>

// The browser address of a file of this computer: "file:///" and the path written with '/',
// percent-encoded ("#", "?", "%", spaces and letters outside ASCII included).
QString AdresseLocale(const QString& chemin);
