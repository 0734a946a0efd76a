#pragma once

#include <QString>

// Rich text (RTF) as the HTML that a Qt text view shows: the coloured HTML source of the
// studio's source views, and any older text body. Unlike the page conversions it keeps what a
// reader of the text needs to see: every paragraph (empty ones too), the left indent (\li),
// the text exactly (ampersands and spaces included), colours, fonts, sizes and bold, italic and
// underline.
class ConvertisseurRtfVue
{
public:
    QString Convertir(const QString& TextRTF) const;
};
