#include "tests/support/BaseDeTest.h"
#include "webutils/ConvertisseurRtf.h"
#include "webutils/ConvertisseurRtfStyles.h"
#include "tests/support/MessageRecorder.h"
#include "webutils/WebUtils.h"

#include <gtest/gtest.h>

namespace {

const QString enteteStyles = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}"
    "{\\f2\\fnil O'Brien;}{\\f3\\fnil Arial' OR '1'='1;}{\\f4\\fnil Evil\\}body\\{x;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\viewkind4\\uc1");

// The per-text styles of a project: rows that are their own reference stand for a look.
class ConvertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ajouter(1, "Arial", 10, 0, false, false, false, 1);
        ajouter(2, "Arial", 10, 0, true, false, false, 2);
        ajouter(3, "Times New Roman", 12, 255, false, false, false, 3);
        ajouter(4, "Arial", 10, 0, false, true, false, 2); // shares the look of 2: never chosen
        ajouter(5, "O'Brien", 10, 0, false, false, false, 5);
        ajouter(6, "arial", 10, 0, false, false, true, 6); // names compare without regard to case
    }

    void ajouter(int numero, const char* police, int taille, int couleur, bool gras, bool italique, bool souligne,
                 int reference)
    {
        base.Con().Execute(QStringLiteral("INSERT INTO StyleTexte (NumStyle, FontNameStyle, FontSizeStyle, "
                                          "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle, "
                                          "NumStyleRef, NumTexte) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 7)"),
                           {numero, QString::fromUtf8(police), taille, couleur, gras ? -1 : 0, italique ? -1 : 0,
                            souligne ? -1 : 0, reference});
    }

    QString convert(const QString& corps, bool retourLigne = false)
    {
        return ConvertisseurRtfStyles(codes).Convert(enteteStyles + corps, 0, base.Con(), retourLigne);
    }

    BaseDeTest base{{QStringLiteral("StyleTexte")}};
    ConvertisseurRtf codes;
};

const QString debut = QStringLiteral("<DIV align = justify><DIV ALIGN=left></FONT></DIV><DIV align=\"left\">");
const QString fin = QStringLiteral("</FONT></DIV></DIV>");

TEST_F(ConvertTest, EachRunTakesTheClassOfItsLook)
{
    const struct {
        const char* corps;
        QString html;
    } cas[] = {
        // A \par is a line break, even with nothing after it.
        {"\\pard\\plain\\f0\\fs20 Hello\r\n\\par }",
         debut + "<font class=\"s_1\">Hello</FONT><font class=\"s_1\"><BR>" + fin},
        // Each run closes the element before it, even for the same class.
        {"\\pard\\f0\\fs20 a\\b b\\b0  c{\\b d}",
         debut + "<font class=\"s_1\">a</FONT><font class=\"s_2\">b</FONT><font class=\"s_1\"> c</FONT>"
             "<font class=\"s_2\">d" + fin},
        {"\\pard\\f1\\cf1\\fs24 rouge", debut + "<font class=\"s_3\">rouge" + fin},
        {"\\pard\\f0\\fs20\\ul souligne", debut + "<font class=\"s_6\">souligne" + fin},
        // A look without a style keeps the class found last, an empty one before any.
        {"\\pard\\f0\\fs20 a\\i b", debut + "<font class=\"s_1\">a</FONT><font class=\"s_1\">b" + fin},
        {"\\pard\\f0\\fs40 a", debut + "<font class=\"\">a" + fin},
        // \fs21 is 10.5 points: 10, the even neighbour.
        {"\\pard\\f0\\fs21 a", debut + "<font class=\"s_1\">a" + fin},
        // A quote in a font name is a name like another; the name never changes the query.
        {"\\pard\\f2\\fs20 a", debut + "<font class=\"s_5\">a" + fin},
        {"\\pard\\f3\\fs20 a", debut + "<font class=\"\">a" + fin},
        // Tabs come before the line break; a link text starts outside the element.
        {"\\pard\\f0\\fs20 a\\tab\\par b",
         debut + "<font class=\"s_1\">a</FONT><font class=\"s_1\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<BR>b" + fin},
        {"\\pard\\f0\\fs20 voir <@x@>",
         debut + "<font class=\"s_1\">voir </font>&lt;@<font class=\"s_1\">x@&gt;" + fin},
        {"\\pard\\f0\\fs20\\bullet a", debut + "<font class=\"s_1\"><li>a" + fin},
        {"\\pard\\f0\\fs20 Caf\\'e9 <b>", debut + "<font class=\"s_1\">Caf&#233; &lt;b&gt;" + fin},
    };
    for (const auto& c : cas)
        EXPECT_EQ(convert(QString::fromUtf8(c.corps) + QStringLiteral("}")), c.html) << c.corps;
}

TEST_F(ConvertTest, ParagraphsAreDivisions)
{
    // Only a \pard or \q word opens a DIV; "\qj" is left here.
    EXPECT_EQ(convert(QStringLiteral("\\pard\\qc\\f0\\fs20 a\\par b\\par\\pard\\qj c\\qj d}")),
              QStringLiteral("<DIV align = justify><DIV ALIGN=center></FONT></DIV><DIV align=\"center\">")
                  + "<font class=\"s_1\">a</FONT><font class=\"s_1\"><BR>b"
                  + "</FONT></DIV><DIV align=\"left\"><font class=\"s_1\"><BR>c"
                  + "</FONT></DIV><DIV align=\"left\"><font class=\"s_1\">d" + fin);
    EXPECT_EQ(convert(QStringLiteral("\\pard\\f0\\fs20 a\\par b}"), true),
              QStringLiteral("<DIV align = justify><DIV ALIGN=left></FONT></DIV><DIV align=\"left\">")
                  + "\r\n<font class=\"s_1\">a\r\n</FONT><font class=\"s_1\"><BR>b" + fin);
}

TEST_F(ConvertTest, TextThatIsNotRtf)
{
    for (const QString& texte : {QString(), QStringLiteral("Bonjour")})
        EXPECT_EQ(ConvertisseurRtfStyles(codes).Convert(texte, 0, base.Con()),
                  QStringLiteral("<DIV align = justify><DIV ALIGN=left></DIV></DIV>"));
}

TEST_F(ConvertTest, ReadsTheStylesAndWritesNothing)
{
    const QStringList avant = base.Lignes(QStringLiteral("SELECT * FROM StyleTexte ORDER BY NumStyle"));
    ScopedMessageRecorder messages;
    convert(QStringLiteral("\\pard\\f0\\fs20 a\\b b\\f3 c\\f2\\b0 d\\f1\\cf1\\fs24 e}"));
    EXPECT_EQ(base.Lignes(QStringLiteral("SELECT * FROM StyleTexte ORDER BY NumStyle")), avant);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(ConvertTest, UsesTheCodeTable)
{
    codes.ChargeTab();
    EXPECT_EQ(convert(QStringLiteral("\\pard\\f0\\fs20 \\'e9t\\'e9}")),
              debut + "<font class=\"s_1\">&eacute;t&eacute;" + fin);
}

// ------------------------------------------------------------------------------ style sheets

// One rule of a sheet: the selector, then the declaration block of the look.
QString regle(int texte, int position, const QString& police, int16_t taille, bool gras, bool italique, bool souligne,
              int32_t couleur, bool retourLigne = true)
{
    return QStringLiteral("FONT.s") + QString::number(texte) + u'_' + QString::number(position) + u' '
        + WebUtils().GenererStyleSimple(police, taille, gras, italique, souligne, couleur)
        + (retourLigne ? QStringLiteral("\r\n") : QString());
}

TEST(ConvertStyleTest, OneRulePerLook)
{
    const ConvertisseurRtf codes;
    const ConvertisseurRtfStyles convertisseur(codes);
    // Arial at \fs20, red, bold, for text object 12: one rule, the name keeping the space before it.
    EXPECT_EQ(convertisseur.ConvertStyle(enteteStyles + QStringLiteral("\\pard\\plain\\f0\\fs20\\cf1\\b Texte\\par }"), 12),
              regle(12, 0, " Arial", 10, true, false, false, 255));
    // Looks in order of first appearance, each once.
    const QString troisRuns = enteteStyles + QStringLiteral("\\pard\\f0\\fs20 a\\b b\\b0 c}");
    EXPECT_EQ(convertisseur.ConvertStyle(troisRuns, 3),
              regle(3, 0, " Arial", 10, false, false, false, 0) + regle(3, 1, " Arial", 10, true, false, false, 0));
    EXPECT_EQ(convertisseur.ConvertStyle(troisRuns, 3, false),
              regle(3, 0, " Arial", 10, false, false, false, 0, false)
                  + regle(3, 1, " Arial", 10, true, false, false, 0, false));
    // Sizes round halves to the even neighbour.
    EXPECT_EQ(convertisseur.ConvertStyle(enteteStyles + QStringLiteral("\\pard\\f1\\cf2\\fs21 a\\fs23 b\\i\\ul c}"), 1),
              regle(1, 0, " Times New Roman", 10, false, false, false, 0xFF0000)
                  + regle(1, 1, " Times New Roman", 12, false, false, false, 0xFF0000)
                  + regle(1, 2, " Times New Roman", 12, false, true, true, 0xFF0000));
}

TEST(ConvertStyleTest, PardAndPlainDifferBetweenTheTwoSheets)
{
    const ConvertisseurRtf codes;
    const ConvertisseurRtfStyles convertisseur(codes);
    const QString gras = enteteStyles + QStringLiteral("\\pard\\f0\\fs20\\b Text\\par\\pard Next}");
    EXPECT_EQ(convertisseur.ConvertStyle(gras, 5),
              regle(5, 0, " Arial", 10, true, false, false, 0) + regle(5, 1, " Arial", 10, false, false, false, 0));
    EXPECT_EQ(convertisseur.ConvertStylePrevisu(gras, 5), regle(5, 0, " Arial", 10, true, false, false, 0));

    // \plain: the sheet keeps the font and colour of the text, the preview sheet goes back to
    // the first font and colour 0.
    const QString plain = enteteStyles + QStringLiteral("\\pard\\f1\\cf1\\fs20 a\\plain b}");
    EXPECT_EQ(convertisseur.ConvertStyle(plain, 5), regle(5, 0, " Times New Roman", 10, false, false, false, 255));
    EXPECT_EQ(convertisseur.ConvertStylePrevisu(plain, 5),
              regle(5, 0, " Times New Roman", 10, false, false, false, 255)
                  + regle(5, 1, " Arial", 10, false, false, false, 0));
}

TEST(ConvertStyleTest, AFontNameCannotLeaveItsDeclaration)
{
    const ConvertisseurRtf codes;
    EXPECT_EQ(ConvertisseurRtfStyles(codes).ConvertStyle(enteteStyles + QStringLiteral("\\pard\\f4\\fs20 a}"), 2),
              regle(2, 0, " Evilbodyx", 10, false, false, false, 0));
}

TEST(ConvertStyleTest, TextThatIsNotRtfGivesNoRule)
{
    const ConvertisseurRtf codes;
    const ConvertisseurRtfStyles convertisseur(codes);
    EXPECT_EQ(convertisseur.ConvertStyle(QStringLiteral("Bonjour"), 1), QString());
    EXPECT_EQ(convertisseur.ConvertStylePrevisu(QString(), 1), QString());
}

} // namespace
