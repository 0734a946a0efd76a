// HTML source as coloured, indented rich text.
#include "webutils/WebUtils.h"
#include "tests/support/Croissance.h"
#include "tests/support/ImpressionQt.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const WebUtils utilsHtml;

const QString cadre = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red255\\green255\\blue255;\\red0\\green0\\blue255;"
    "\\red255\\green255\\blue0;\\red255\\green0\\blue255;\\red0\\green255\\blue0;}"
    "\\viewkind4\\uc1\\pard\\cf1\\lang1036\\f0\\fs17");

// The RTF of a body: the frame around it.
QString rtf(const QString& corps)
{
    return cadre + corps + QStringLiteral("\\par }");
}

struct Cas {
    const char* source;
    const char* corps;
};

void verifier(std::initializer_list<Cas> cas)
{
    for (const Cas& c : cas)
        EXPECT_EQ(utilsHtml.FormateHTML(QString::fromUtf8(c.source)), rtf(QString::fromUtf8(c.corps))) << c.source;
}

TEST(WebUtilsFormateHtml, EmptySourceIsTheFrameAlone)
{
    EXPECT_EQ(utilsHtml.FormateHTML(QString()), cadre + QStringLiteral("\\par }"));
}

TEST(WebUtilsFormateHtml, BlockContentIsIndentedOneStepPerLevel)
{
    verifier({
        // An empty first paragraph, then seven: TABLE 0, TR 200, TD 400, x and /TD 400, /TR 200, /TABLE 0.
        {"<table><tr><td>x</td></tr></table>",
         "\r\n\\par \\cf6 <TABLE>\\cf1 "
         "\r\n\\par \\li200 \\cf4 <TR>\\cf1 "
         "\r\n\\par \\li400 \\cf4 <TD>\\cf1 "
         "\r\n\\par x\r\n\\par \\cf4 </TD>\\cf1 "
         "\r\n\\par \\li200 \\cf4 </TR>\\cf1 "
         "\r\n\\par \\li0 \\cf6 </TABLE>\\cf1 "},
        // Text tags stay on the paragraph of their text.
        {"<p><b>mot</b></p>", "\r\n\\par \\cf1 <P>\\cf1 \\cf1 <B>\\cf1 mot\\cf1 </B>\\cf1 \\cf1 </P>\\cf1 "},
        // Line breaks become spaces, tabs go, runs of two spaces become one in one pass; text is
        // trimmed of spaces and the text that ends an element goes with its closing tag.
        {"<div>\r\n\t<b>a    b</b>  c </div>",
         "\r\n\\par \\cf7 <DIV>\\cf1 "
         "\r\n\\par \\li200 \\cf1 <B>\\cf1 a  b\\cf1 </B>\\cf1 "
         "\r\n\\par \\li0 c\r\n\\par \\li0 \\cf7 </DIV>\\cf1 "},
        // Single tags never indent.
        {"<div><br><hr><div>x</div></div>",
         "\r\n\\par \\cf7 <DIV>\\cf1 "
         "\r\n\\par \\li200 \\cf7 <BR>\\cf1 "
         "\r\n\\par \\cf7\\i <HR>\\cf1\\i0 "
         "\r\n\\par \\cf7 <DIV>\\cf1 "
         "\r\n\\par x\r\n\\par \\cf7 </DIV>\\cf1 "
         "\r\n\\par \\li0 \\cf7 </DIV>\\cf1 "},
        // An opening tag after an opening text tag stays on its paragraph.
        {"<img src=a.gif><table>",
         "\r\n\\par \\cf6 <IMG SRC=A.GIF>\\cf1 \\cf6 <TABLE>\\cf1 "},
    });
}

TEST(WebUtilsFormateHtml, EachTagTakesTheColourOfItsName)
{
    verifier({
        {"<a href=\"page.html\">Lien</a>", "\r\n\\par \\cf5 <A HREF=\"PAGE.HTML\">\\cf1 Lien\\cf5 </A>\\cf1 "},
        {"<br>", "\r\n\\par \\cf7 <BR>\\cf1 "},
        {"<center>", "\r\n\\par \\cf7 <CENTER>\\cf1 "},
        {"<font color=red>", "\r\n\\par \\cf7 <FONT COLOR=RED>\\cf1 "},
        {"<hr size=1>", "\r\n\\par \\cf7\\i <HR SIZE=1>\\cf1\\i0 "},
        {"<html>", "\r\n\\par \\cf2 <HTML>\\cf1 "},
        {"<body bgcolor=#FFFFFF>", "\r\n\\par \\cf2 <BODY BGCOLOR=#FFFFFF>\\cf1 "},
        {"<head>", "\r\n\\par \\cf2 <HEAD>\\cf1 "},
        {"<meta name=x>", "\r\n\\par \\cf2 <META NAME=X>\\cf1 "},
        {"<style>", "\r\n\\par \\cf2 <STYLE>\\cf1 "},
        {"<title>", "\r\n\\par \\cf2 <TITLE>\\cf1 "},
        {"<script>", "\r\n\\par \\cf3\\i <SCRIPT>\\cf1\\i0 "},
        {"<link rel=x>", "\r\n\\par \\cf3\\i <LINK REL=X>\\cf1\\i0 "},
        {"<!-- note -->", "\r\n\\par \\cf3 <!-- NOTE -->\\cf1 "},
        {"<td>", "\r\n\\par \\cf4 <TD>\\cf1 "},
        {"<strong>", "\r\n\\par \\cf1 <STRONG>\\cf1 "},
        {"<span>", "\r\n\\par \\cf1 <SPAN>\\cf1 "},
        {"< / p >", "\r\n\\par \\cf1 </ P>\\cf1 "},
    });
}

TEST(WebUtilsFormateHtml, TextBeforeTheFirstTagBracesAndBackslashes)
{
    verifier({
        // Kept whole from its first character, on the first paragraph, and written once.
        {"Bonjour <table>", "Bonjour\r\n\\par \\cf6 <TABLE>\\cf1 "},
        {"<font face=\"a{b}\\c\">x{y}</font>",
         "\r\n\\par \\cf7 <FONT FACE=\"A\\{B\\}\\\\C\">\\cf1 x\\{y\\}\\cf7 </FONT>\\cf1 "},
        // One letter, one letter: "ß" does not grow into "SS".
        {"<img alt=\"Straße\">", "\r\n\\par \\cf6 <IMG ALT=\"STRAßE\">\\cf1 "},
    });
}

TEST(WebUtilsFormateHtml, ServerBlocksAreLeftOutAndNeverReadAsTags)
{
    verifier({
        {"<p><% if a < 3 then %>b</p>", "\r\n\\par \\cf1 <P>\\cf1 b\\cf1 </P>\\cf1 "},
        {"<%=x%><br>", "\r\n\\par \\cf7 <BR>\\cf1 "},
    });
}

TEST(WebUtilsFormateHtml, UnterminatedServerBlockOrTagIsText)
{
    verifier({
        {"<", "<"},
        {"<%", "<%"},
        {"a<%b", "a<%b"},
        {"abc", "abc"},
        {"<b>x</b> 3 < 4 {et} 5", "\r\n\\par \\cf1 <B>\\cf1 x\\cf1 </B>\\cf1 3 < 4 \\{et\\} 5"},
        // The tags after an unterminated "<%" are still read.
        {"<b>x</b><% y <i>z</i>", "\r\n\\par \\cf1 <B>\\cf1 x\\cf1 </B>\\cf1 <% y\r\n\\par \\cf1 <I>\\cf1 z\\cf1 </I>\\cf1 "},
        // Text after the last tag ends the current paragraph.
        {"<p>fin", "\r\n\\par \\cf1 <P>\\cf1 fin"},
        {"<div>x</div> \n ", "\r\n\\par \\cf7 <DIV>\\cf1 \r\n\\par x\r\n\\par \\cf7 </DIV>\\cf1 "},
    });
}

TEST(WebUtilsFormateHtml, ManyUnterminatedMarksEndQuickly)
{
    // 40,000 marks never closed, and as many blocks closed, of the same length.
    const auto source = [](const QString& marque) {
        QString texte;
        for (int i = 0; i < 40000; ++i)
            texte += marque;
        texte += QStringLiteral("<b>y</b> <");
        return texte;
    };
    const QString ouvertes = source(QStringLiteral("<% x ")), fermees = source(QStringLiteral("<%x%>"));
    QString resultat;
    // About the cost of the closed blocks; a search of each mark's end through the rest of the
    // text costs a thousand times more.
    EXPECT_LT(RapportDurees([&] { utilsHtml.FormateHTML(fermees); }, [&] { resultat = utilsHtml.FormateHTML(ouvertes); }), 50.0);
    EXPECT_TRUE(resultat.endsWith(QStringLiteral("<% x\r\n\\par \\cf1 <B>\\cf1 y\\cf1 </B>\\cf1 <\\par }")));
}

TEST(WebUtilsFormateHtml, VeryDeepNestingKeepsItsIndentWithinRtfBounds)
{
    constexpr int Profondeur = 100000;
    QString source;
    for (int i = 0; i < Profondeur; ++i)
        source += QStringLiteral("<div>");
    source += QStringLiteral("x");
    for (int i = 0; i < Profondeur; ++i)
        source += QStringLiteral("</div>");
    const QString resultat = utilsHtml.FormateHTML(source);
    static const QRegularExpression retrait(QStringLiteral("\\\\li(-?\\d+) "));
    QSet<QString> retraits;
    for (const QRegularExpressionMatch& m : retrait.globalMatch(resultat))
        retraits.insert(m.captured(1));
    QSet<QString> attendus;
    for (int niveau = 0; niveau <= 163; ++niveau)
        attendus.insert(QString::number(200 * niveau));
    EXPECT_EQ(retraits, attendus); // 0 to 32600, never beyond, never negative
    EXPECT_TRUE(resultat.contains(QStringLiteral("\\li32600 \\cf7 <DIV>")));
    EXPECT_TRUE(resultat.endsWith(QStringLiteral("\\li0 \\cf7 </DIV>\\cf1 \\par }")));
}

// Braces not escaped by a backslash, counted as RTF groups.
bool groupesEquilibres(const QString& rtf)
{
    int profondeur = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('\\'))
            ++i; // the escaped character
        else if (c == QLatin1Char('{'))
            ++profondeur;
        else if (c == QLatin1Char('}') && --profondeur < 0)
            return false;
    }
    return profondeur == 0;
}

TEST(WebUtilsFormateHtml, AnyMixOfMarksGivesOneWellFormedDocument)
{
    const QString alphabet = QStringLiteral("<<>>%%/ {}\\ab\r\n\t");
    QRandomGenerator hasard(20240601);
    for (int essai = 0; essai < 3000; ++essai) {
        QString source;
        const int longueur = int(hasard.bounded(40));
        for (int i = 0; i < longueur; ++i)
            source += alphabet.at(qsizetype(hasard.bounded(int(alphabet.size()))));
        const QString resultat = utilsHtml.FormateHTML(source);
        ASSERT_TRUE(resultat.startsWith(cadre) && resultat.endsWith(QStringLiteral("\\par }"))) << qPrintable(source);
        ASSERT_TRUE(groupesEquilibres(resultat)) << qPrintable(source);
    }
}

TEST(WebUtilsFormateHtml, AnIndentIsOnlyTakenAsWrittenOnceAParagraphCarriesIt)
{
    // The DIV opens right after a text tag and the P closes on the same paragraph: the B that
    // follows is inside the DIV and must be indented.
    verifier({
        {"<p><div></p><b>x</b></div>",
         "\r\n\\par \\cf1 <P>\\cf1 \\cf7 <DIV>\\cf1 \\cf1 </P>\\cf1 "
         "\r\n\\par \\li200 \\cf1 <B>\\cf1 x\\cf1 </B>\\cf1 "
         "\r\n\\par \\li0 \\cf7 </DIV>\\cf1 "},
    });
}

} // namespace
