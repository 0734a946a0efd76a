// The bare preview of one page's lines: the exact bytes of temp.html in the private temporary
// folder, with a title style and the page background colour on and off.
#include "studio/preview/ApercuPage.h"

#include "cells/RegistreObjets.h"
#include "cells/WebLigne.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/pages/webpage.h"
#include "tests/cells/ObjetsDeTest.h"
#include "tests/studio/generation/ProjetGeneration.h"

namespace {

// Stores two pages in a test database and compares the temp.html written by ApercuPage with text
// put together here. Page 12 has two lines, each holding one News object of a test kind; page 13
// has none. The fixture inserts the rows before each test, and WebLigne supplies the expected
// preview of each line. The tests set these previews between a fixed opening and closing text,
// where just the colour attribute and the style block vary.
constexpr int32_t PageApercue = 12;

// The preview is no more than the object's number in a span, so the expected text shows which
// object was drawn and in what order.
class ObjetLigneApercu : public ObjetDeTest
{
public:
    ObjetLigneApercu() : ObjetDeTest(QStringLiteral("News")) {}
    QString Previsu(const ParametresPrevisu&) override { return QStringLiteral("<span>objet %1</span>").arg(Numero()); }
};

class ApercuPageTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // Colours are stored with red in the low byte: 65280 (0x00FF00) comes out as #00FF00, but
        // 16711680 (0xFF0000) as #0000FF. Page 12 starts with its colour off, page 13 with it on.
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, TitrePage, StyleTitrePage, StyleLien, "
                                   "CouleurPageUse, CouleurFondPage) VALUES (?, 'Page', '', '', -1, -1, False, 65280), "
                                   "(13, 'Vide', '', '', -1, -1, True, 16711680)"),
                    {PageApercue});
        con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle) VALUES "
                                   "(6, 'Titre ligne', 'Verdana', 12)"));
        // Stored in the reverse of their positions: the file follows the positions.
        lignes << ligne(2, 6) << ligne(1, -1);
        // After the reversal lignes[0] is the line at position 1, without a title style, and
        // lignes[1] the one at position 2, with style 6.
        std::reverse(lignes.begin(), lignes.end());
    }

    // Inserts a line, its single cell and the News row that the cell points to. The position
    // doubles as the object's number, so the line at position 2 draws "objet 2".
    int32_t ligne(int position, int styleTitre)
    {
        con.Execute(QStringLiteral("INSERT INTO Ligne (nomligne, numpage, PositionLigne, StyleTitre, AlignTitre, "
                                   "AlignTexteTitre, LargeurTitre, CouleurFondTitreLigne, ModeleContenuLigne, SpacePrec, "
                                   "PageNext, HauteurLigne, TypeHauteur) VALUES ('Ligne é', ?, ?, ?, 'LEFT', 'LEFT', 50, "
                                   "16777215, 0, 0, False, -1, 'pixels')"),
                    {PageApercue, position, styleTitre});
        // The database numbers the line, so its number is read back as the largest one before
        // another line is inserted; the cell is tied to its line by it.
        Recordset rs;
        rs.Open(QStringLiteral("SELECT max(numligne) AS n FROM Ligne"), &con);
        const int32_t numligne = rs.Entier("n", 0);
        con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, "
                                   "LargeurCase, AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase) VALUES "
                                   "(?, 'Objet', 1, 'News', ?, 100, 'LEFT', 'CENTER', 'MIDDLE', -1)"),
                    {numligne, position});
        con.Execute(QStringLiteral("INSERT INTO News (NumNews, NomNews) VALUES (?, 'Nouvelles')"), {position});
        return numligne;
    }

    // A line's own preview, which the page preview strings together.
    QString previsu(int32_t numligne)
    {
        WebLigne l;
        l.Ouvrir(numligne, &con, &vezuzide, false, 0);
        return l.Previsu(-1, 0);
    }

    Connexion vezuzide;
    QList<int32_t> lignes;
    // Makes cells of type News create ObjetLigneApercu. As a member it is in place before SetUp
    // runs.
    EnregistrementTemporaire genre{QStringLiteral("News"), [] { return std::make_unique<ObjetLigneApercu>(); }};
};

// Stops inside the table tag, after a space, so that a test can append the colour attribute, or
// nothing, and then the closing bracket.
const QString DebutApercuPage = "<html><script LANGUAGE=\"JavaScript\">\r\nfunction openwin(f)\r\n{\r\n"
                      "mywin=window.open(f,\"mywin\",\"width=600, height=400, scrollbars=yes\");\r\n}\r\n</script>"
                      "<body leftmargin=0 rightmargin=0 topmargin=0 bottommargin=0>"
                      "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\" ";
const QString FinApercuPage = "<tr><td height=\"100%\"></td></tr></table></body></html>\r\n";

} // namespace

TEST_F(ApercuPageTest, ThePageLinesWithTheirTitleStylesOnThePageColour)
{
    // Only style 6 gives a rule; the line whose style is -1 adds none. The Style row sets just a
    // font and a size, so the other properties show their defaults.
    const QString style6 = "\r\nFONT.Style6{font-family:Verdana, sans-serif;font-size:12pt;color:#000000;"
                           "font-weight:normal;font-style:normal; text-decoration:none;}\r\nFONT.Style6:hover {}";
    const QString corps = previsu(lignes[0]) + previsu(lignes[1]);
    // Without this check, line previews that lost their objects could still match on both sides.
    ASSERT_TRUE(corps.contains("<span>objet 1</span>") && corps.contains("<span>objet 2</span>")) << corps.toStdString();
    const struct {
        bool couleur;
        QString attribut;
    } cas[] = {{false, ""}, {true, "bgcolor=\"#00FF00\""}};
    for (const auto& c : cas) {
        // Both passes write to the same path, so the second also proves that the earlier content
        // is replaced rather than extended.
        con.Execute(QStringLiteral("UPDATE Page SET CouleurPageUse = ? WHERE NumPage = ?"), {c.couleur, PageApercue});
        webpage courante;
        int32_t page = PageApercue;
        const QString chemin = ApercuPage::GenererApercuPage(page, con, &vezuzide, courante);
        EXPECT_EQ(chemin, QDir(ProgramFolder::TempPath()).filePath("temp.html"));
        EXPECT_EQ(FichierTexte::LireOctets(chemin),
                  FichierTexte::Encoder(DebutApercuPage + c.attribut + "><STYLE>" + style6 + "</style>" + corps + FinApercuPage));
        EXPECT_EQ(courante.numpage, PageApercue);
    }
}

TEST_F(ApercuPageTest, APageWithoutLines)
{
    webpage courante;
    int32_t page = 13;
    const QString chemin = ApercuPage::GenererApercuPage(page, con, &vezuzide, courante);
    // With no lines the style block stays empty and the closing row follows at once, while the
    // page colour still applies.
    EXPECT_EQ(FichierTexte::Lire(chemin), DebutApercuPage + "bgcolor=\"#0000FF\"><STYLE></style>" + FinApercuPage);
    EXPECT_EQ(courante.numpage, 13);
}
