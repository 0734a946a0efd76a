// The verification view's colouring: each tag and server block of a free code gets the colour,
// bold and italic of its name; the scan stops at an unclosed "<" or "<%"; on the view that the
// HTML formatter and the RTF conversion give, what follows such a stop keeps its look.
#include "cells/codelibre/ui/ColorerBalises.h"
#include "webutils/ConvertisseurRtfVue.h"
#include "webutils/WebUtils.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// QColor's == compares the colour spec and the alpha as well as the components, so these are
// opaque RGB values, built the way the looks they are checked against must be.
const QColor Blanc(255, 255, 255), Jaune(255, 255, 0), Vert(0, 255, 0), Rouge(255, 0, 0), Noir(0, 0, 0),
    Magenta(255, 0, 255), Bleu(0, 0, 255);

struct CasSpan
{
    const char* code;
    const char* span; // the text of the first span
    QColor couleur;
    bool gras;
    bool italique;
};

// Only the first span is checked, so trailing text such as "lien</a>" shows that the span ends
// where it should.
TEST(ColorerBalises, FirstSpanOfEachCodeTakesTheLookOfItsName)
{
    // A tag ends at the first ">" even inside an attribute: the span of "<img src=\"<fi3>\">" is
    // its first 15 characters. A server block ends at "%>" instead, so the ">" of "$a > 1" does
    // not cut it. Case, a space after "<" or a "/" does not change the name. "<!-- note -->" is
    // known by the name before its space; "<!--note-->" has no such name and gets the plain black
    // that <h1> gets.
    const CasSpan cas[] = {
        {"<a href=\"x.html\">lien</a>", "<a href=\"x.html\">", Jaune, true, false},
        {"<br>", "<br>", Vert, false, false},
        {"<hr size=2>", "<hr size=2>", Vert, true, true},
        {"<center>", "<center>", Vert, false, false},
        {"<div class=\"c\">", "<div class=\"c\">", Vert, false, false},
        {"<font color=red>", "<font color=red>", Vert, true, false},
        {"<html>", "<html>", Rouge, true, false},
        {"<meta charset=\"utf-8\">", "<meta charset=\"utf-8\">", Rouge, true, false},
        {"<Style>", "<Style>", Rouge, true, false},
        {"<strong>", "<strong>", Noir, true, false},
        {"<StRoNg>", "<StRoNg>", Noir, true, false},
        {"<p align=left>", "<p align=left>", Noir, true, false},
        {"<img src=\"<fi3>\">", "<img src=\"<fi3>", Magenta, true, false},
        {"<script type=\"text/javascript\">", "<script type=\"text/javascript\">", Blanc, true, true},
        {"<!-- note -->", "<!-- note -->", Blanc, true, false},
        {"<!--note-->", "<!--note-->", Noir, false, false},
        {"</td>", "</td>", Bleu, false, false},
        {"<td width=\"20\">", "<td width=\"20\">", Bleu, false, false},
        {"< table >", "< table >", Bleu, false, false},
        {"</ tr>", "</ tr>", Bleu, false, false},
        {"<h1>", "<h1>", Noir, false, false},
        {"<% if ($a > 1) echo 'x'; %>", "<% if ($a > 1) echo 'x'; %>", Blanc, true, false},
        {"texte <%= $v %> suite", "<%= $v %>", Blanc, true, false},
    };
    for (const CasSpan& c : cas) {
        const QString code = QString::fromUtf8(c.code);
        SCOPED_TRACE(c.code);
        const QList<SpanBalise> spans = ColorerBalises::Spans(code);
        // first() needs a non-empty list, so a code without a span must stop the test here.
        ASSERT_FALSE(spans.isEmpty());
        const SpanBalise& s = spans.first();
        // fin is the position of the last character itself, hence the + 1: "<br>" has debut 0 and
        // fin 3, which makes 4 characters.
        EXPECT_EQ(code.mid(s.debut, s.fin - s.debut + 1), QString::fromUtf8(c.span));
        EXPECT_EQ(s.style.couleur, c.couleur);
        EXPECT_EQ(s.style.gras, c.gras);
        EXPECT_EQ(s.style.italique, c.italique);
    }
}

TEST(ColorerBalises, ScanStopsAtAnOpeningThatNothingCloses)
{
    // In "a < b et <i>y</i>" the lone "<" is closed by the ">" of <i>, so one span covers both and
    // the scan goes on to "</i>". In "<% sans fin <i>y</i>" a ">" does follow, but only "%>"
    // closes a block: the scan ends there and <i> gets no span.
    const struct
    {
        const char* code;
        QStringList spans;
    } cas[] = {
        {"<b>x</b> a < b et <i>y</i>", {"<b>", "</b>", "< b et <i>", "</i>"}},
        {"<b>x</b> a <", {"<b>", "</b>"}},
        {"<b>x</b> <% sans fin <i>y</i>", {"<b>", "</b>"}},
        {"<% a %> <% b", {"<% a %>"}},
        {"sans balise", {}},
        {"", {}},
    };
    for (const auto& c : cas) {
        const QString code = QString::fromUtf8(c.code);
        SCOPED_TRACE(c.code);
        QStringList textes;
        for (const SpanBalise& s : ColorerBalises::Spans(code))
            textes << code.mid(s.debut, s.fin - s.debut + 1);
        // Comparing whole lists checks the number and order of the spans too; an empty list means
        // that nothing was found.
        EXPECT_EQ(textes, c.spans);
    }
}

// The document the view shows for `code`, coloured or as the formatter leaves it.
void Vue(QTextDocument& document, const QString& code, bool colore = true)
{
    // The converter fills the document straight from the formatter's output and calls Retouches
    // for the looks; with a null callback the formatter's own look stays, which gives the tests
    // their reference.
    ConvertisseurRtfVue().Remplir(document, WebUtils().FormateHTML(code),
                                  colore ? ConvertisseurRtfVue::Retoucheur(ColorerBalises::Retouches) : nullptr);
}

// Gives the format of one character of the first occurrence of `extrait`, counted from 1: with
// decalage 1 the cursor stands after the first character, whose format charFormat() returns.
QTextCharFormat FormatDe(QTextDocument& document, const QString& extrait, qsizetype decalage = 1)
{
    const qsizetype position = document.toPlainText().indexOf(extrait);
    // The function returns a value, which rules out ASSERT_GE: a text not found is reported and
    // the test carries on.
    EXPECT_GE(position, 0) << extrait.toStdString();
    QTextCursor curseur(&document);
    curseur.setPosition(int(position + decalage)); // the format of the character before
    return curseur.charFormat();
}

TEST(ColorerBalises, TheViewOfTheFormatterIsStyledTagByTag)
{
    QTextDocument document;
    Vue(document, QStringLiteral("<table border=1><tr><td><a href=\"p.html\">Lien</a><br><img src=\"i.png\">"
                                 "<strong>fort</strong></td></tr></table>"));
    const struct
    {
        const char* extrait;
        QColor couleur;
        bool gras;
        bool italique;
    } cas[] = {
        {"<TABLE BORDER=1>", Bleu, false, false}, {"</TD>", Bleu, false, false},
        {"<A HREF", Jaune, true, false},          {"<BR>", Vert, false, false},
        {"<IMG", Magenta, true, false},           {"<STRONG>", Noir, true, false},
    };
    const QString texte = document.toPlainText();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.extrait);
        // The formatter may write tags in capitals; the look follows the name either way.
        const QString extrait = texte.contains(QString::fromUtf8(c.extrait))
                                    ? QString::fromUtf8(c.extrait)
                                    : QString::fromUtf8(c.extrait).toLower();
        // The whole extract is read, one character at a time, so a look that starts late or stops
        // early fails: "<BR>" is read at 1, 2, 3 and 4.
        for (qsizetype d = 1; d <= extrait.size(); ++d) {
            const QTextCharFormat f = FormatDe(document, extrait, d);
            EXPECT_EQ(f.foreground().color(), c.couleur) << d;
            EXPECT_EQ(f.fontWeight() == QFont::Bold, c.gras) << d;
            EXPECT_EQ(f.fontItalic(), c.italique) << d;
        }
    }
}

TEST(ColorerBalises, TextAfterAnUnclosedOpeningKeepsTheFormattersLook)
{
    // The formatter too reads no tag after a "<" that nothing closes.
    const QString code = QStringLiteral("<b>gras</b> <i>penche</i> a < b et c");
    // The same code is shown twice, without and then with the colouring, so that the formatter's
    // look need not be written down here.
    QTextDocument avant;
    Vue(avant, code, false);
    QTextDocument document;
    Vue(document, code);

    const QString texte = document.toPlainText();
    const qsizetype arret = texte.indexOf(QLatin1String("< "));
    ASSERT_GE(arret, 0);
    // Positions are shared by the two documents below, which means something only if their texts
    // are identical.
    ASSERT_EQ(avant.toPlainText(), texte);
    // Starting at arret + 1 reads the "<" itself first; the last position, equal to the text's
    // length, reads the last character.
    for (qsizetype p = arret + 1; p <= texte.size(); ++p) {
        QTextCursor a(&avant), b(&document);
        a.setPosition(int(p));
        b.setPosition(int(p));
        EXPECT_EQ(b.charFormat().foreground().color(), a.charFormat().foreground().color()) << p;
        EXPECT_EQ(b.charFormat().fontWeight(), a.charFormat().fontWeight()) << p;
        EXPECT_EQ(b.charFormat().fontItalic(), a.charFormat().fontItalic()) << p;
    }
}


// Checks the direct filling against a slower reference: the same code converted to HTML, loaded,
// then restyled through a cursor. The code mixes the kinds of tags, comments and blocks, and ends
// with an unclosed "<%".
TEST(ColorerBalises, TheViewWrittenInOnePassIsTheHtmlViewRestyledSpanBySpan)
{
    const QString code = QStringLiteral(
        "<html><head><title>T</title><meta charset=\"utf-8\"><style>td { x: 1 }</style></head><body>\r\n"
        "<!-- bloc --><table border=\"0\"><tr>\r\n\t<td class=\"c\"><a href=\"p.html\"><img src=\"<fi1>\" alt=\"i\">"
        "</a></td>\r\n<td><font color=\"#336699\"><b>Titre</b></font><br><i>texte</i> &amp; <strong>suite</strong>"
        "&nbsp;fin</td></tr></table><div><p>Para</p><hr size=2></div><script>if (a > b) c();</script><h1>x</h1>"
        "<% echo 1; %><!--note--> a < b <% sans fin <b>y</b></body></html>");
    // The view through HTML, then each span restyled in place.
    QTextDocument parHtml;
    parHtml.setHtml(ConvertisseurRtfVue().Convertir(WebUtils().FormateHTML(code)));
    QTextCursor curseur(&parHtml);
    // The spans are computed on the document's plain text, which has one character per cursor
    // position, so debut and fin can be used as positions.
    const QList<SpanBalise> spans = ColorerBalises::Spans(parHtml.toPlainText());
    // Guards against a comparison that would pass because almost nothing was styled.
    ASSERT_GT(spans.size(), 30);
    for (const SpanBalise& s : spans) {
        curseur.setPosition(int(s.debut));
        // A selection ends after its last character while fin is that character, hence + 1.
        curseur.setPosition(int(s.fin + 1), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(s.style.couleur);
        format.setFontWeight(s.style.gras ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.style.italique);
        // Merging replaces only the colour, weight and italic set above; the font and size that
        // came from the HTML remain.
        curseur.mergeCharFormat(format);
    }
    QTextDocument directe;
    Vue(directe, code);

    ASSERT_EQ(directe.toPlainText(), parHtml.toPlainText());
    // The loop below tests only `a` for its end, so `b` must have as many blocks.
    ASSERT_EQ(directe.blockCount(), parHtml.blockCount());
    for (QTextBlock a = parHtml.begin(), b = directe.begin(); a.isValid(); a = a.next(), b = b.next()) {
        EXPECT_EQ(b.blockFormat().properties(), a.blockFormat().properties()) << a.blockNumber();
        EXPECT_EQ(b.charFormat().properties(), a.charFormat().properties()) << a.blockNumber();
    }
    // characterCount() includes the final paragraph separator, so the last valid cursor position
    // is one less than it.
    for (int p = 1; p < parHtml.characterCount(); ++p) {
        QTextCursor a(&parHtml), b(&directe);
        a.setPosition(p);
        b.setPosition(p);
        EXPECT_EQ(b.charFormat().properties(), a.charFormat().properties()) << p;
    }
}

} // namespace
