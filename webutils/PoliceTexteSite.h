#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The font of the texts the studio writes for the site by itself (catalogue lines, form pages):
// the site's text style, "Times New Roman" 10 in black when the site has none. It also opens and
// closes the RTF document such a text is first written as.
struct PoliceTexteSite
{
    QString Nom = QStringLiteral("Times New Roman");
    int16_t Taille = 10;
    bool Gras = false;
    bool Italique = false;
    bool Souligne = false;
    int32_t Couleur = 0; // 0x00BBGGRR
    int32_t NumStyle = 0; // the site's text style, 0 when it has none

    // The font of the site of `con` (its first Site row).
    static PoliceTexteSite Lire(Connexion& con);

    // The document up to its body: font and colour tables, then the paragraph in this font.
    QString OuvertureRtf() const;
    // What follows the body: the font's marks switched off, then the size `tailleFinale` in RTF
    // half points, the last paragraph mark and the document's end.
    QString FermetureRtf(int32_t tailleFinale) const;

    // `texte` as RTF carries it in a cp1252 document: "\", "{" and "}" escaped, the characters
    // outside ASCII as escapes.
    static QString Echapper(const QString& texte);
};
