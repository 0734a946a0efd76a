#pragma once

#include <QString>
#include <cstdint>

class Connexion;
class ConvertisseurRtf;
class LecteurRtf;
class WebStyle;

// Conversions of an RTF text body that express its character formatting through CSS classes:
//  - Convert: HTML whose runs are font elements of the class of the per-text style (table
//    StyleTexte) that has their look; paragraphs are DIV elements;
//  - ConvertStyle, ConvertStylePrevisu: a style sheet with one "FONT.s<text>_<i>" rule for each
//    distinct look of the text (they differ in what \pard and \plain do).
// The final pass of Convert uses the code table of the given converter.
class ConvertisseurRtfStyles
{
public:
    explicit ConvertisseurRtfStyles(const ConvertisseurRtf& codes) : m_codes(codes) {}

    // numcase is not used. Never fails: a run whose look has no style keeps the class found last.
    QString Convert(const QString& TextRTF, int32_t numcase, Connexion& con, bool RetourLigne = false) const;
    // \pard turns bold, italic and underline off; \plain too, keeping font and colour.
    QString ConvertStyle(const QString& TextRTF, int32_t numtxt, bool RetourLigne = true) const;
    // \pard changes nothing; \plain also goes back to the first font and colour 0.
    QString ConvertStylePrevisu(const QString& TextRTF, int32_t numtxt, bool RetourLigne = true) const;

private:
    static void chercherStyle(WebStyle& style, const LecteurRtf& lecteur, int etape, Connexion& con);
    static QString feuilleDeStyle(const LecteurRtf& lecteur, int32_t numtxt, bool RetourLigne);

    const ConvertisseurRtf& m_codes;
};
