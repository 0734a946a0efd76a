#include "webutils/ConvertisseurRtf.h"
#include "webutils/ConvertisseurRtfVue.h"
#include "platform/base/Erreur.h"
#include "webutils/LecteurRtf.h"
#include "tests/support/MessageRecorder.h"
#include "webutils/WebUtils.h"
#include "tests/support/VariableDeTest.h"
#include "tests/support/Fichiers.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The tables that a rich-text edit control writes before the body.
const QString entete = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "\\viewkind4\\uc1");

QString previsu(const QString& rtf, bool retourLigne = false)
{
    return ConvertisseurRtf().ConvertPrevisu(rtf, 0, retourLigne);
}

// A paragraph change for an alignment.
QString p(const char* alignement)
{
    return QStringLiteral("</p><p align=\"") + QLatin1String(alignement) + QStringLiteral("\">");
}

// ---------------------------------------------------------------------------------- the reader

TEST(LecteurRtfTest, FontTableByNumberWithItsNamesWhole)
{
    const LecteurRtf lecteur(
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}"
                       "{\\f2\\froman{\\*\\panose 02020603050405020304}Times New Roman{\\*\\falt Times};}"
                       "{\\f3\\fswiss Caf\\'e9 Sans;}\\f4 Sans accolade}}\\pard x}"),
        LecteurRtf::Regles());
    EXPECT_EQ(lecteur.Police(0), QStringLiteral("Courier New"));
    EXPECT_EQ(lecteur.Police(1), std::nullopt);
    EXPECT_EQ(lecteur.Police(2), QStringLiteral("Times New Roman"));
    EXPECT_EQ(lecteur.Police(3), QStringLiteral("Café Sans"));
    EXPECT_EQ(lecteur.Police(4), QStringLiteral("Sans accolade")); // no ";" before the closing brace
}

TEST(LecteurRtfTest, ColourTableStartsWithTheAutomaticColour)
{
    const LecteurRtf lecteur(
        QStringLiteral("{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue0;\\red1\\green2\\blue3;}x}"),
        LecteurRtf::Regles());
    EXPECT_EQ(lecteur.Couleurs(), QList<int32_t>({0, 0x0000FF, 0, 0x030201}));
    EXPECT_TRUE(lecteur.CouleurAutomatique(0));
    EXPECT_FALSE(lecteur.CouleurAutomatique(2)); // black asked for
    EXPECT_EQ(lecteur.Couleur(4), std::nullopt);
    // Without a colour table, position 0 is black.
    EXPECT_EQ(LecteurRtf(QStringLiteral("{\\rtf1 x}"), LecteurRtf::Regles()).Couleurs(), QList<int32_t>{0});
}

QStringList runs(const QString& rtf)
{
    QStringList textes;
    const LecteurRtf lecteur(rtf, LecteurRtf::Regles());
    for (const auto& etape : lecteur.Etapes())
        textes << etape.texte;
    return textes;
}

TEST(LecteurRtfTest, RunsOfText)
{
    const struct {
        const char* rtf;
        QStringList runs;
    } cas[] = {
        // A control word's delimiter is not text; a second space is.
        {"{\\rtf1\\pard\\b gras\\b0  suite}", {"gras", " suite"}},
        // Line ends of the source are not text, and a word ends at its line end.
        {"{\\rtf1\\pard un\r\ndeux\\par\r\ntrois\\par\r\n}", {"undeux", "trois", ""}},
        // Escapes, Windows-1252 and Unicode with its fallback skipped.
        {"{\\rtf1\\pard Caf\\'e9 \\'E9t\\'e9 \\{\\}\\\\ \\u8364?uro \\uc2\\u-4064\\'81\\'bfx}", {"Café été {}\\ €uro ", "\xEF\x80\xA0x"}},
        {"{\\rtf1\\pard \\u-10179?\\u-8694?}", {"\xF0\x9F\x98\x8A"}}, // a character beyond 16 bits
        {"{\\rtf1\\pard \\lquote a\\rquote  \\ldblquote b\\rdblquote  c\\emdash d\\~e}", {"\xE2\x80\x98" "a\xE2\x80\x99 \xE2\x80\x9C" "b\xE2\x80\x9D c\xE2\x80\x94" "d\xC2\xA0" "e"}},
        // Destinations that are not shown, binary data holding braces.
        {"{\\rtf1{\\*\\generator Riched20 10.0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}"
         "\\pard a{\\pict\\wmetafile8 0a0b}{\\*\\shppict x}b{\\object\\bin3 }{z}c}",
         {"abc"}}, // one run: the skipped groups change no look
        // A field shows its result, not its instruction.
        {"{\\rtf1\\pard {\\field{\\*\\fldinst{HYPERLINK \"http://x\"}}{\\fldrslt{lien}}} fin}", {"lien", " fin"}},
        // Malformed: unbalanced braces and cut-off words end with what could be read.
        {"{\\rtf1\\pard a}}} b{", {"a", " b"}},
        {"{\\rtf1\\pard a{\\b b", {"a", "b"}},
        {"{\\rtf1\\pard a\\", {"a"}},
        {"{\\rtf1\\pard a\\'4", {"a4"}},
        {"{\\rtf1\\pard a\\fs99999999999 b\\u c\\bin99999999 d", {"a", "bc"}},
        {"", {}},
        {"Bonjour", {}}, // not RTF
    };
    for (const auto& c : cas)
        EXPECT_EQ(runs(QString::fromUtf8(c.rtf)), c.runs) << c.rtf;
}

TEST(LecteurRtfTest, GroupsKeepTheirLook)
{
    const LecteurRtf lecteur(entete + QStringLiteral("\\pard\\f1\\fs20 a{\\b\\cf1\\fs30 b{\\i c}d}e\\plain f}"),
                             LecteurRtf::Regles());
    const auto& etapes = lecteur.Etapes();
    ASSERT_EQ(etapes.size(), 6);
    EXPECT_EQ(etapes[0].apparence.police, 1);
    EXPECT_FALSE(etapes[0].apparence.gras);
    EXPECT_TRUE(etapes[1].apparence.gras);
    EXPECT_EQ(etapes[1].apparence.couleur, 1);
    EXPECT_EQ(etapes[1].apparence.taille, 15.0);
    EXPECT_TRUE(etapes[2].apparence.gras && etapes[2].apparence.italique);
    EXPECT_TRUE(etapes[3].apparence.gras && !etapes[3].apparence.italique);
    EXPECT_EQ(etapes[4].texte, "e");
    EXPECT_FALSE(etapes[4].apparence.gras);
    EXPECT_EQ(etapes[4].apparence.couleur, 0);
    EXPECT_EQ(etapes[4].apparence.taille, 10.0);
    EXPECT_EQ(etapes[5].apparence.police, 0); // \plain: the default font, the size kept
    EXPECT_EQ(etapes[5].apparence.taille, 10.0);
}

TEST(LecteurRtfTest, MalformedInputAlwaysEnds)
{
    // Random mixtures of the characters that drive the reader.
    const QString alphabet = QStringLiteral("{}\\\\\\'abfsuclparqdin0123456789- ;e9\r\n");
    QRandomGenerator aleatoire(20240613);
    for (int essai = 0; essai < 3000; ++essai) {
        QString rtf = entete;
        const int longueur = aleatoire.bounded(1, 120);
        for (int i = 0; i < longueur; ++i)
            rtf += alphabet.at(aleatoire.bounded(alphabet.size()));
        const QString html = previsu(rtf);
        ASSERT_TRUE(html.startsWith(QLatin1String("<p ALIGN="))) << qPrintable(rtf);
        ASSERT_TRUE(html.endsWith(QLatin1String("</p>"))) << qPrintable(rtf);
        ConvertisseurRtfVue().Convertir(rtf);
    }
}

// ---------------------------------------------------------------------------- RTF to HTML

TEST(ConvertPrevisuTest, BodyOfARichTextControl)
{
    const QString rtf = QStringLiteral("{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                                       "\\pard\\plain\\f0\\fs20 Hello\r\n\\par }");
    EXPECT_EQ(previsu(rtf),
              QStringLiteral("<p ALIGN=left>") + p("left") + QStringLiteral("<font face=\"Arial\" size=2>Hello</FONT></p>"));
}

TEST(ConvertPrevisuTest, LookOfARun)
{
    const struct {
        const char* corps;
        const char* html;
    } cas[] = {
        // Sizes in points: halves kept, then the seven HTML sizes.
        {"\\pard\\fs16 a", "<font face=\"Arial\" size=1>a</FONT>"},
        {"\\pard\\fs17 a", "<font face=\"Arial\" size=2>a</FONT>"},
        {"\\pard\\fs20 a", "<font face=\"Arial\" size=2>a</FONT>"},
        {"\\pard\\fs21 a", "<font face=\"Arial\" size=3>a</FONT>"},
        {"\\pard\\fs28 a", "<font face=\"Arial\" size=4>a</FONT>"},
        {"\\pard\\fs36 a", "<font face=\"Arial\" size=5>a</FONT>"},
        {"\\pard\\fs48 a", "<font face=\"Arial\" size=6>a</FONT>"},
        {"\\pard\\fs49 a", "<font face=\"Arial\" size=7>a</FONT>"},
        {"\\pard a", "<font face=\"Arial\" size=1>a</FONT>"}, // no size yet
        // A font name with spaces survives in quotes.
        {"\\pard\\f1\\fs24 a", "<font face=\"Times New Roman\" size=3>a</FONT>"},
        {"\\pard\\f7\\fs24 a", "<font face=\"Arial\" size=3>a</FONT>"}, // unknown font: the face before
        // Colours; the automatic one and one outside the table write none.
        {"\\pard\\cf1\\fs20 a", "<font face=\"Arial\" color=\"#FF0000\" size=2>a</FONT>"},
        {"\\pard\\cf2\\fs20 a", "<font face=\"Arial\" color=\"#0000FF\" size=2>a</FONT>"},
        {"\\pard\\cf0\\fs20 a", "<font face=\"Arial\" size=2>a</FONT>"},
        {"\\pard\\cf9\\fs20 a", "<font face=\"Arial\" size=2>a</FONT>"},
        // Bold, italic, underline, in that order.
        {"\\pard\\fs20\\b a", "<font face=\"Arial\" size=2><STRONG>a</STRONG></FONT>"},
        {"\\pard\\fs20\\b1 a", "<font face=\"Arial\" size=2><STRONG>a</STRONG></FONT>"},
        {"\\pard\\fs20\\b\\b0 a", "<font face=\"Arial\" size=2>a</FONT>"},
        {"\\pard\\fs20\\ul\\i\\b a", "<font face=\"Arial\" size=2><STRONG><EM><U>a</U></EM></STRONG></FONT>"},
        {"\\pard\\fs20\\uld a", "<font face=\"Arial\" size=2><U>a</U></FONT>"},
        {"\\pard\\fs20\\ul\\ulnone a", "<font face=\"Arial\" size=2>a</FONT>"},
        {"\\pard\\fs20\\box\\bin a", "<font face=\"Arial\" size=2>a</FONT>"}, // not bold
        {"\\pard\\fs20\\bullet a", "<font face=\"Arial\" size=2><li>a</FONT>"},
        // \plain keeps the size and leaves bold, the font and the colour.
        {"\\pard\\f1\\cf1\\fs28\\b a\\plain b",
         "<font face=\"Times New Roman\" color=\"#FF0000\" size=4><STRONG>a</STRONG></FONT>"
         "<font face=\"Arial\" size=4>b</FONT>"},
        // Two tabs: ten spaces inside the font element.
        {"\\pard\\fs20\\tab\\tab a",
         "<font face=\"Arial\" size=2>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;a</FONT>"},
        // Text is encoded: tags, the backslash; the ampersand passes.
        {"\\pard\\fs20 <b> & \\\\", "<font face=\"Arial\" size=2>&lt;b&gt; & &#92;</FONT>"},
        // Character escapes, after the final pass.
        {"\\pard\\fs20 Caf\\'e9 Caf\\'E9 \\u8364? \\u8364\\'80 \\u20013?",
         "<font face=\"Arial\" size=2>Caf&#233; Caf&#233; &#128; &#128; &#20013;</FONT>"},
        // Escaped braces are text; what follows the escape is text too.
        {"\\pard\\fs20 \\{abc def\\}", "<font face=\"Arial\" size=2>{abc def}</FONT>"},
        // No merging: each run has its own element.
        {"\\pard\\fs20 a{\\b b}c",
         "<font face=\"Arial\" size=2>a</FONT><font face=\"Arial\" size=2><STRONG>b</STRONG></FONT>"
         "<font face=\"Arial\" size=2>c</FONT>"},
        // A link text stands outside the font element.
        {"\\pard\\fs20\\tab voir <@Accueil@> ici",
         "<font face=\"Arial\" size=2>voir </font>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&lt;@Accueil@&gt; ici</FONT>"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(previsu(entete + QString::fromUtf8(c.corps) + QStringLiteral("}")),
                  QStringLiteral("<p ALIGN=left>") + p("left") + QString::fromUtf8(c.html) + QStringLiteral("</p>"))
            << c.corps;
    }
}

TEST(ConvertPrevisuTest, Paragraphs)
{
    const struct {
        const char* corps;
        QString html;
    } cas[] = {
        // \par starts a paragraph with the alignment last set; empty paragraphs leave no trace.
        {"\\pard\\qc\\fs20 Titre\\par\r\n\\par\r\nSuite\\par\r\n}",
         QStringLiteral("<p ALIGN=center>") + p("center") + "<font face=\"Arial\" size=2>Titre</FONT>" + p("center")
             + "<font face=\"Arial\" size=2>Suite</FONT></p>"},
        // A change of look stays in the paragraph.
        {"\\pard\\fs20 un \\b deux\\b0  trois\\par }",
         QStringLiteral("<p ALIGN=left>") + p("left") + "<font face=\"Arial\" size=2>un </FONT>"
             + "<font face=\"Arial\" size=2><STRONG>deux</STRONG></FONT><font face=\"Arial\" size=2> trois</FONT></p>"},
        {"\\pard\\qr\\fs20 a\\par\\pard b\\par\\pard\\qj c\\par\\qj d}",
         QStringLiteral("<p ALIGN=right>") + p("right") + "<font face=\"Arial\" size=2>a</FONT>" + p("left")
             + "<font face=\"Arial\" size=2>b</FONT>" + p("left") + "<font face=\"Arial\" size=2>c</FONT>"
             + p("justify") + "<font face=\"Arial\" size=2>d</FONT></p>"},
        // \li has no effect on this HTML.
        {"\\pard\\li720\\fs20 a}", QStringLiteral("<p ALIGN=left>") + p("left") + "<font face=\"Arial\" size=2>a</FONT></p>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(previsu(entete + QString::fromUtf8(c.corps)), c.html) << c.corps;
}

TEST(ConvertPrevisuTest, LineBreaksOfTheSourceOnRequest)
{
    EXPECT_EQ(previsu(entete + QStringLiteral("\\pard\\fs20 a\\par b}"), true),
              QStringLiteral("<p ALIGN=left>") + p("left") + "\r\n<font face=\"Arial\" size=2>a</FONT>" + p("left")
                  + "\r\n<font face=\"Arial\" size=2>b</FONT></p>");
}

TEST(ConvertPrevisuTest, TextThatIsNotRtfGivesAnEmptyParagraph)
{
    for (const QString& texte : {QString(), QStringLiteral("Bonjour"), QStringLiteral("{\\rtf1 }")})
        EXPECT_EQ(previsu(texte), QStringLiteral("<p ALIGN=left></p>")) << qPrintable(texte);
}

// --------------------------------------------------------------------------- the final pass

TEST(Rtf2HtmlTest, EscapesBecomeCharacterReferences)
{
    const ConvertisseurRtf convertisseur;
    const struct {
        const char* texte;
        const char* html;
    } cas[] = {
        {"Caf\\'e9", "Caf&#233;"},
        {"Caf\\'E9", "Caf\\'E9"}, // upper-case digits are not an escape of the pass
        {"\\'0a\\'00\\'ff", "&#10;&#0;&#255;"},
        {"\\'g1 \\' \\'e", "\\'g1 \\' \\'e"},
        {"\\\\'e9", "\\&#233;"},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(convertisseur.Rtf2Html(QString::fromUtf8(c.texte)), QString::fromUtf8(c.html)) << c.texte;
}

TEST(Rtf2HtmlTest, TheCodeTableRunsFirst)
{
    QTemporaryDir dossier;
    QDir().mkpath(dossier.path() + QStringLiteral("/cfg"));
    EcrireOctets(dossier.path() + QStringLiteral("/cfg/Codes.sps"),
           "\"\\'e9\",\"&eacute;\"\r\n"
           "\"\\'e8\",\"\"\r\n" // no replacement: left to the numeric pass
           "\"Oe\",\"&OElig;\"\r\n"
           "\"a, b\",\"[virgule]\"\r\n");
    VariableDeTest programme("ORVANE_PROGRAM_DIR", dossier.path());
    ConvertisseurRtf convertisseur;
    ASSERT_TRUE(convertisseur.ChargeTab());
    EXPECT_EQ(convertisseur.NombreCodes(), 4);
    EXPECT_EQ(convertisseur.Rtf2Html(QStringLiteral("\\'e9\\'e8 Oe oe a, b")),
              QStringLiteral("&eacute;&#232; &OElig; oe [virgule]"));
    // The conversion applies it too.
    EXPECT_EQ(convertisseur.ConvertPrevisu(entete + QStringLiteral("\\pard\\fs20 \\'e9t\\'e9}"), 0),
              QStringLiteral("<p ALIGN=left>") + p("left") + "<font face=\"Arial\" size=2>&eacute;t&eacute;</FONT></p>");
}

TEST(ChargeTabTest, TheShippedTableGivesNamedEntities)
{
    ConvertisseurRtf convertisseur;
    ASSERT_TRUE(convertisseur.ChargeTab());
    EXPECT_EQ(convertisseur.Rtf2Html(QStringLiteral("\\'e9\\'80\\'92\\'a0\\'8e\\'81")),
              QStringLiteral("&eacute;&euro;&rsquo;&nbsp;&#381;&#129;"));
}

TEST(ChargeTabTest, AMissingFileIsReportedAndKeepsTheTable)
{
    ConvertisseurRtf convertisseur;
    ASSERT_TRUE(convertisseur.ChargeTab());
    const int avant = convertisseur.NombreCodes();
    QTemporaryDir vide;
    VariableDeTest programme("ORVANE_PROGRAM_DIR", vide.path());
    ScopedMessageRecorder messages;
    EXPECT_FALSE(convertisseur.ChargeTab());
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Fichier \\cfg\\Codes.sps absent ! Contactez Orvane-Atelier !"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);
    EXPECT_EQ(convertisseur.NombreCodes(), avant);
}

TEST(ChargeTabTest, AFileEndingInsideAPairRaisesAndKeepsThePairsRead)
{
    QTemporaryDir dossier;
    QDir().mkpath(dossier.path() + QStringLiteral("/cfg"));
    EcrireOctets(dossier.path() + QStringLiteral("/cfg/Codes.sps"), "\"\\'e9\",\"&eacute;\"\r\n\"\\'e8\"\r\n");
    VariableDeTest programme("ORVANE_PROGRAM_DIR", dossier.path());
    ConvertisseurRtf convertisseur;
    try {
        convertisseur.ChargeTab();
        ADD_FAILURE() << "no error for half a pair";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), 62);
    }
    ASSERT_EQ(convertisseur.NombreCodes(), 1);
    EXPECT_EQ(convertisseur.TableCodes()[0].remplacement, QStringLiteral("&eacute;"));
}

// ------------------------------------------------------------- the coloured HTML source view

// The RTF that the source colouring writes for <table><tr><td>x</td></tr></table>.
const QString sourceColoree = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red255\\green255\\blue255;\\red0\\green0\\blue255;"
    "\\red255\\green255\\blue0;\\red255\\green0\\blue255;\\red0\\green255\\blue0;}"
    "\\viewkind4\\uc1\\pard\\cf1\\lang1036\\f0\\fs17"
    "\r\n\\par \\cf6 <TABLE>\\cf1 "
    "\r\n\\par \\li200 \\cf4 <TR>\\cf1 "
    "\r\n\\par \\li400 \\cf4 <TD>\\cf1 "
    "\r\n\\par x"
    "\r\n\\par \\cf4 </TD>\\cf1 "
    "\r\n\\par \\li200 \\cf4 </TR>\\cf1 "
    "\r\n\\par \\li0 \\cf6 </TABLE>\\cf1 "
    "\\par }");

TEST(SourceColoreeTest, ThePageConversionKeepsTheColours)
{
    const QString f = QStringLiteral("<font face=\"Courier New\"");
    EXPECT_EQ(previsu(sourceColoree),
              QStringLiteral("<p ALIGN=left>") + p("left") + f + " color=\"#FF00FF\" size=2>&lt;TABLE&gt;</FONT>"
                  + p("left") + f + " color=\"#0000FF\" size=2>&lt;TR&gt;</FONT>"
                  + p("left") + f + " color=\"#0000FF\" size=2>&lt;TD&gt;</FONT>"
                  + p("left") + f + " size=2>x</FONT>"
                  + p("left") + f + " color=\"#0000FF\" size=2>&lt;/TD&gt;</FONT>"
                  + p("left") + f + " color=\"#0000FF\" size=2>&lt;/TR&gt;</FONT>"
                  + p("left") + f + " color=\"#FF00FF\" size=2>&lt;/TABLE&gt;</FONT></p>");
}

struct Bloc {
    QString texte;
    int retrait;
    QList<QColor> couleurs; // of the block's fragments
};

QList<Bloc> blocs(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<Bloc> liste;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        Bloc b{bloc.text(), int(bloc.blockFormat().leftMargin()), {}};
        for (auto it = bloc.begin(); !it.atEnd(); ++it)
            b.couleurs << it.fragment().charFormat().foreground().color();
        liste << b;
    }
    return liste;
}

TEST(SourceColoreeTest, TheTextViewShowsColoursAndIndents)
{
    const QList<Bloc> lignes = blocs(ConvertisseurRtfVue().Convertir(sourceColoree));
    const QColor magenta(255, 0, 255), bleu(0, 0, 255), noir(0, 0, 0);
    const struct {
        QString texte;
        int retrait;
        QColor couleur;
    } attendu[] = {
        {QString(), 0, QColor()}, // the source begins with a tag: an empty first paragraph
        {"<TABLE>", 0, magenta}, {"<TR>", 13, bleu}, {"<TD>", 27, bleu}, {"x", 27, noir},
        {"</TD>", 27, bleu},     {"</TR>", 13, bleu}, {"</TABLE>", 0, magenta},
    };
    ASSERT_EQ(lignes.size(), int(std::size(attendu)));
    for (int i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].texte, attendu[i].texte) << i;
        EXPECT_EQ(lignes[i].retrait, attendu[i].retrait) << i;
        if (attendu[i].couleur.isValid()) {
            ASSERT_EQ(lignes[i].couleurs.size(), 1) << i;
            EXPECT_EQ(lignes[i].couleurs[0], attendu[i].couleur) << i;
        }
    }
}

TEST(SourceColoreeTest, TheViewShowsTheSourceTextAsItIs)
{
    // An entity, two spaces, a brace and a backslash of the source are shown, not interpreted.
    const QList<Bloc> lignes = blocs(ConvertisseurRtfVue().Convertir(
        QStringLiteral("{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;}\\pard\\cf1 a&nbsp;b  \\{c\\} \\\\d \xe9\\par }")));
    ASSERT_EQ(lignes.size(), 1);
    EXPECT_EQ(lignes[0].texte, QStringLiteral("a&nbsp;b  {c} \\d \xe9"));
}

TEST(SourceColoreeTest, RoundTripThroughTheSourceColouring)
{
    const QString rtf = WebUtils().FormateHTML(
        QStringLiteral("<html><head><title>T</title></head><body><table><tr><td><a href=\"x.html\">lien</a>"
                       "</td></tr></table><script>var a = 1;</script></body></html>"));
    const QList<Bloc> lignes = blocs(ConvertisseurRtfVue().Convertir(rtf));
    const QColor rouge(255, 0, 0), bleu(0, 0, 255), jaune(255, 255, 0), magenta(255, 0, 255), blanc(255, 255, 255);
    QHash<QString, QColor> couleurs;
    QHash<QString, int> retraits;
    for (const Bloc& b : lignes) {
        // A tag alone on its line shows in its colour.
        if (b.texte.startsWith(u'<') && b.couleurs.size() == 1) {
            couleurs.insert(b.texte, b.couleurs[0]);
            retraits.insert(b.texte, b.retrait);
        }
    }
    EXPECT_EQ(couleurs.value("<HTML>"), rouge);
    EXPECT_EQ(couleurs.value("<HEAD>"), rouge);
    EXPECT_EQ(couleurs.value("<TABLE>"), magenta);
    EXPECT_EQ(couleurs.value("<TR>"), bleu);
    EXPECT_EQ(couleurs.value("<TD>"), bleu);
    EXPECT_EQ(couleurs.value("<SCRIPT>"), blanc);
    EXPECT_GT(retraits.value("<TR>"), retraits.value("<TABLE>"));
    EXPECT_GT(retraits.value("<TD>"), retraits.value("<TR>"));
    EXPECT_EQ(retraits.value("</TABLE>"), retraits.value("<TABLE>"));
    // The link stays on the line of the cell's text, in yellow.
    bool lienJaune = false;
    for (const Bloc& b : lignes)
        lienJaune |= b.texte.contains(QLatin1String("<A HREF=")) && b.couleurs.contains(jaune);
    EXPECT_TRUE(lienJaune);
}


// ------------------------------------------------------------ the view written into a document

// The view through its HTML, as a text box shows it.
void vueParHtml(QTextDocument& document, const QString& rtf)
{
    document.setHtml(ConvertisseurRtfVue().Convertir(rtf));
}

void vueDirecte(QTextDocument& document, const QString& rtf)
{
    ConvertisseurRtfVue().Remplir(document, rtf);
}

// The fragments of a block, neighbours of one format taken together: how it shows.
QList<std::pair<QString, QMap<int, QVariant>>> morceaux(const QTextBlock& bloc)
{
    QList<std::pair<QString, QMap<int, QVariant>>> liste;
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QMap<int, QVariant> format = it.fragment().charFormat().properties();
        if (!liste.isEmpty() && liste.last().second == format)
            liste.last().first += it.fragment().text();
        else
            liste.append({it.fragment().text(), format});
    }
    return liste;
}

// Both documents hold the same blocks, texts and formats, property by property.
void memeDocument(QTextDocument& attendu, QTextDocument& obtenu, const QString& trace)
{
    ASSERT_EQ(obtenu.blockCount(), attendu.blockCount()) << qPrintable(trace);
    QTextBlock b = obtenu.begin();
    for (QTextBlock a = attendu.begin(); a.isValid(); a = a.next(), b = b.next()) {
        SCOPED_TRACE(qPrintable(QStringLiteral("block %1: %2").arg(a.blockNumber()).arg(trace)));
        ASSERT_EQ(b.text(), a.text());
        EXPECT_EQ(b.blockFormat().properties(), a.blockFormat().properties());
        EXPECT_EQ(b.charFormat().properties(), a.charFormat().properties());
        EXPECT_EQ(morceaux(b), morceaux(a));
    }
}

struct Caractere {
    qsizetype position; // in the document's plain text
    QColor couleur;     // invalid: the text box's own colour
    bool gras;
    bool italique;
};

// The look of the character at `position`.
QTextCharFormat formatA(QTextDocument& document, qsizetype position)
{
    QTextCursor curseur(&document);
    curseur.setPosition(int(position + 1));
    return curseur.charFormat();
}

TEST(VueDirecteTest, TheDocumentIsTheOneTheHtmlGives)
{
    const QColor rouge(255, 0, 0), bleu(0, 0, 255);
    const struct {
        const char* corps;
        QStringList blocs; // the text of each block
        QList<Caractere> caracteres;
    } cas[] = {
        {"\\pard\\cf1 rouge \\cf2\\b bleu\\b0  \\i fin\\par }",
         {"rouge bleu fin"},
         {{0, rouge, false, false}, {6, bleu, true, false}, {10, bleu, false, false}, {11, bleu, false, true}}},
        // The automatic colour gives none; a group's look ends with it.
        {"\\pard\\cf0 a{\\cf1\\i b}c\\cf9 d", {"abcd"},
         {{0, {}, false, false}, {1, rouge, false, true}, {2, {}, false, false}, {3, {}, false, false}}},
        // Paragraphs, empty ones too, with their indents; text after the last \par.
        {"\\pard\\li300 a\\par\\par\\li0\\b b\\par\\tab c", {"a", "", "b", "\tc"},
         {{0, {}, false, false}, {3, {}, true, false}, {5, {}, true, false}}},
        {"\\pard\\qc\\ul centre\\ulnone\\par\\pard\\qr droite\\par\\pard\\qj juste\\par\\pard\\bullet puce\\par ",
         {"centre", "droite", "juste", "\xE2\x80\xA2 puce"}, {{0, {}, false, false}, {7, {}, false, false}}},
        // Fonts and sizes; escapes and characters that HTML would read as mark-up.
        {"\\pard\\f1\\fs30 <a href=\"x\">&amp;\\'e9  \\{\\}\\\\</a>\\~!",
         {"<a href=\"x\">&amp;\xC3\xA9  {}\\</a>\xC2\xA0!"}, {{0, {}, false, false}}},
        // Breaks inside a run start blocks of the same paragraph; a line separator stays.
        {"\\pard\\li600\\cf1 un\\'0adeux\\'0d\\'0atrois\\u8233?quatre\\u8232?cinq\\par",
         {"un", "deux", "", "trois", "quatre\xE2\x80\xA8" "cinq"},
         {{0, rouge, false, false}, {3, rouge, false, false}, {9, rouge, false, false}}},
        {"\\pard\\par\\par ", {"", ""}, {}},
        {"", {""}, {}},
    };
    for (const auto& c : cas) {
        const QString rtf = entete + QString::fromUtf8(c.corps);
        SCOPED_TRACE(c.corps);
        QTextDocument parHtml;
        vueParHtml(parHtml, rtf);
        QTextDocument directe;
        vueDirecte(directe, rtf);
        for (QTextDocument* document : {&parHtml, &directe}) {
            QStringList blocs;
            for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
                blocs << b.text();
            EXPECT_EQ(blocs, c.blocs);
            for (const Caractere& car : c.caracteres) {
                const QTextCharFormat f = formatA(*document, car.position);
                EXPECT_EQ(f.hasProperty(QTextFormat::ForegroundBrush), car.couleur.isValid()) << car.position;
                if (car.couleur.isValid())
                    EXPECT_EQ(f.foreground().color(), car.couleur) << car.position;
                EXPECT_EQ(f.fontWeight() == QFont::Bold, car.gras) << car.position;
                EXPECT_EQ(f.fontItalic(), car.italique) << car.position;
            }
        }
        memeDocument(parHtml, directe, QString::fromUtf8(c.corps));
    }
}


TEST(VueDirecteTest, AnyTextAndTheSourceViewGiveTheSameDocumentBothWays)
{
    // Random mixtures of what drives the reader, over tables with an odd font name and colours
    // whose components are out of range.
    const QString tables = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil 'Cou\"rier' <New>;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red300\\green-5\\blue0;\\red0\\green0\\blue255;}");
    const QString alphabet = QStringLiteral("{}\\\\\\'abfsuclparqdin0123456789- ;e9&<>\"\r\n");
    QRandomGenerator aleatoire(20261215);
    for (int essai = 0; essai < 1500; ++essai) {
        QString rtf = tables;
        const int longueur = aleatoire.bounded(1, 120);
        for (int i = 0; i < longueur; ++i)
            rtf += alphabet.at(aleatoire.bounded(alphabet.size()));
        QTextDocument parHtml, directe;
        vueParHtml(parHtml, rtf);
        vueDirecte(directe, rtf);
        memeDocument(parHtml, directe, rtf);
        if (HasFatalFailure())
            return;
    }
    // The coloured source of a page, indented, with entities, a server block and a stray "<".
    const QString source = WebUtils().FormateHTML(QStringLiteral(
        "<html><head><title>T</title><style>td { x: 1 }</style></head><body>\r\n<table><tr><td>"
        "<a href=\"x.html\">lien &amp; plus</a><hr><img src=\"i.png\"></td></tr></table>"
        "<script>if (a < b) c();</script><!-- note --><% echo 1; %> a < b</body></html>"));
    QTextDocument parHtml, directe;
    vueParHtml(parHtml, source);
    vueDirecte(directe, source);
    EXPECT_GT(directe.blockCount(), 10);
    memeDocument(parHtml, directe, source);
}

TEST(VueDirecteTest, ReplacesWhatTheDocumentHeldAndLeavesNothingToUndo)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("ancien"));
    QTextCursor(&document).insertText(QStringLiteral("x"));
    ASSERT_TRUE(document.isUndoAvailable());
    vueDirecte(document, entete + QStringLiteral("\\pard nouveau\\par"));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("nouveau"));
    EXPECT_FALSE(document.isUndoAvailable());
    EXPECT_TRUE(document.isUndoRedoEnabled());
}


// Looks laid over a written view, one range after the other, as an editor would.
void retoucherApres(QTextDocument& document, const QList<ConvertisseurRtfVue::Retouche>& retouches)
{
    QTextCursor curseur(&document);
    for (const auto& r : retouches) {
        curseur.setPosition(int(r.debut));
        curseur.setPosition(int(r.fin + 1), QTextCursor::KeepAnchor);
        curseur.mergeCharFormat(r.format);
    }
}

TEST(VueDirecteTest, RetouchesGiveWhatRestylingTheWrittenViewGives)
{
    // Looks that add to, and take away from, those of the text.
    QTextCharFormat vert, maigre, penche;
    vert.setForeground(QColor(0, 255, 0));
    vert.setFontWeight(QFont::Bold);
    maigre.setFontWeight(QFont::Normal);
    maigre.setForeground(QColor(0, 0, 255));
    penche.setFontItalic(true);
    const QTextCharFormat looks[] = {vert, maigre, penche};
    const QString alphabet = QStringLiteral("{}\\\\\\'abfsuclparqdin0123456789- ;e9\r\n");
    QRandomGenerator aleatoire(20261216);
    for (int essai = 0; essai < 600; ++essai) {
        QString rtf = entete + QStringLiteral("\\pard\\cf1 debut\\par\\cf2\\b\\'0a x\\'a0y\\u8232?z\\'0dw ");
        const int longueur = aleatoire.bounded(1, 100);
        for (int i = 0; i < longueur; ++i)
            rtf += alphabet.at(aleatoire.bounded(alphabet.size()));
        // Ranges in order over the text the writer gives, block ends included.
        QString vu;
        QList<ConvertisseurRtfVue::Retouche> retouches;
        const auto retoucheur = [&](const QString& texte) {
            vu = texte;
            for (qsizetype p = aleatoire.bounded(4); p < texte.size(); p += 1 + aleatoire.bounded(6)) {
                const qsizetype fin = qMin(texte.size() - 1, p + aleatoire.bounded(5));
                retouches.append({p, fin, looks[aleatoire.bounded(3)]});
                p = fin;
            }
            return retouches;
        };
        QTextDocument directe, apres;
        ConvertisseurRtfVue().Remplir(directe, rtf, retoucheur);
        ASSERT_EQ(vu, directe.toPlainText()) << qPrintable(rtf);
        vueDirecte(apres, rtf);
        retoucherApres(apres, retouches);
        memeDocument(apres, directe, rtf);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
