#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// Turns the rich-text (RTF) body of an older text object into HTML with inline font elements,
// and keeps the code table that the final pass of every RTF conversion applies.
//
// The code table is a list of (find, replacement) pairs read from "\cfg\Codes.sps" of the
// program folder; it is empty until ChargeTab loads it.
class ConvertisseurRtf
{
public:
    struct Code {
        QString recherche;
        QString remplacement;
    };

    // Loads the code table. A missing file is reported ("Erreur") and gives false, the table
    // keeping what it held; a file that ends inside a pair raises the reader's error, the pairs
    // read before it staying in the table.
    bool ChargeTab();

    const QList<Code>& TableCodes() const { return m_codes; }
    int16_t NombreCodes() const { return int16_t(m_codes.size()); }

    // The HTML of an RTF body: one paragraph per RTF paragraph, each run of text in a font
    // element of its face, colour and size, with STRONG, EM and U for bold, italic and underline.
    // numcase is not used. With RetourLigne each run starts a new line of the HTML source.
    // Never fails: what cannot be read is left out.
    QString ConvertPrevisu(const QString& TextRTF, int32_t numcase, bool RetourLigne = false) const;

    // The final pass: the pairs of the code table (those with a replacement), then every
    // "\'" followed by two lower-case hexadecimal digits becomes "&#" code ";".
    QString Rtf2Html(QString texte) const;

    // What an RTF tab becomes in the HTML of every conversion: five non-breaking spaces.
    static const QString TabulationHtml;

    // A run of text as HTML text for the final pass: "<" and ">" as entities, a backslash as
    // "&#92;" (so that no text reads as an escape), other characters outside printable ASCII
    // as "\'xx" escapes of Windows-1252, or "&#N;" for those the code page lacks.
    static QString EncoderTexte(const QString& texte);

private:
    QList<Code> m_codes;
};
