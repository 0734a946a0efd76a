#pragma once

#include <QString>

// The value of a CSS font-family for a font that styles name: the font, then the generic family
// that looks most like it, so that a visitor without the font keeps the kind of letters meant
// (a page in Tahoma shown without it stays sans-serif, not the browser's serif default).
// Stored style rows keep the bare name; only the written CSS carries the fallback.
class PoliceCss
{
public:
    // "Tahoma" -> "Tahoma, sans-serif"; "Times New Roman" -> "Times New Roman, serif". A list
    // that already ends with a generic family, and an empty name, are returned unchanged.
    static QString Famille(const QString& police);
};
