#pragma once

#include <QList>
#include <QString>
#include <QTextCharFormat>

#include <functional>

class QTextDocument;

// Rich text (RTF) as a Qt text view shows it: the coloured HTML source of the studio's source
// views, and any older text body. Unlike the page conversions it keeps what a reader of the text
// needs to see: every paragraph (empty ones too), the left indent (\li), the text exactly
// (ampersands and spaces included), colours, fonts, sizes and bold, italic and underline.
class ConvertisseurRtfVue
{
public:
    // A look laid over the characters debut to fin (both included, counted as in the document)
    // of the view: its properties are merged into theirs, as QTextCursor::mergeCharFormat does.
    struct Retouche {
        qsizetype debut = 0;
        qsizetype fin = 0;
        QTextCharFormat format;
    };
    // Given the view's text as QTextDocument::toPlainText() will give it, the looks to lay over
    // it, in order and not overlapping.
    using Retoucheur = std::function<QList<Retouche>(const QString& texte)>;

    // The view as HTML.
    QString Convertir(const QString& TextRTF) const;
    // The same view written straight into `document`, in place of what it held: the blocks,
    // text and formats that setHtml(Convertir(TextRTF)) gives, then the looks of `retoucher`
    // laid over them, all in one pass, without writing and parsing HTML nor restyling what
    // was written (which cost many times more on a large source). Nothing of it can be undone.
    void Remplir(QTextDocument& document, const QString& TextRTF, const Retoucheur& retoucher = {}) const;
};
