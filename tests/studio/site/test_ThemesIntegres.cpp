// The sixteen built-in site themes, and the button pictures they name.
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"
#include "studio/site/ThemesSite.h"
#include "tests/support/NumeroErreur.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Checks the catalogue of built-in themes from two sides. The fixture tests call InitThemesSite on
// a project database and compare the resulting ThemeSite rows with literal texts: numbering,
// values, repeat runs, and a run that fails part way. The separate test at the end needs no
// database: it walks the ThemesIntegres array and opens the picture files that its entries name in
// the program folder.
class ThemesIntegresTest : public ::testing::Test
{
protected:
    // The fixed sort makes two snapshots comparable line by line; without it, equal tables could
    // be listed in different orders.
    QStringList toutesLesLignes() { return projet.Lignes(QStringLiteral("select * from ThemeSite order by NumThemeSite")); }

    // Declared before con, which binds to the connection this object supplies: members are
    // initialised in declaration order.
    ProjetStudioDeTest projet;
    Connexion& con = projet.Con();
};

// Ends just after the equals sign so that a theme number can be appended. Its sixteen columns come
// back as one text joined by '|', the form in which the expected lines are written.
const QString ColonnesVariables = QStringLiteral(
    "select NumThemeSite, NomThemeSite, CouleurDefaut, CouleurBody, CouleurFondPage, CouleurCaseMenuCategories, "
    "CouleurCaseMenuPages, CouleurFondTitreLigne, FontColorStyleR, LinkFontColorStyleR, FontColorStyleP, "
    "LinkFontColorStyleP, FontColorStyleT, FontColorStyleTxt, TypBouton, TypBoutonDetail from ThemeSite "
    "where NumThemeSite = ");

TEST_F(ThemesIntegresTest, SeizeThemesNumerotesDe1A16QuoiQueLaTableAitContenu)
{
    // Rows of another origin, with gaps and numbers above 16.
    InitThemesSite(con);
    // Moves the sixteen rows to 31 to 46; removing 35 then leaves a gap. The next run must clear
    // these rows, or the final list would hold more than 1 to 16.
    con.Execute(QStringLiteral("update ThemeSite set NumThemeSite = NumThemeSite + 30, IsModele = False"));
    con.Execute(QStringLiteral("delete from ThemeSite where NumThemeSite = 35"));

    InitThemesSite(con);

    QStringList numeros;
    for (int n = 1; n <= 16; ++n)
        numeros << QString::number(n);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumThemeSite from ThemeSite order by NumThemeSite")), numeros);
    // Numbers 8 and 16 sample the middle and the end, to show that names are tied to their numbers
    // and not just present.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NomThemeSite from ThemeSite where NumThemeSite in (8, 16) "
                                           "order by NumThemeSite")),
              (QStringList{QStringLiteral("Turquoise"), QStringLiteral("Cajou")}));
    // The timeout reads 30 after a run that succeeds; the test of the failing run below finds 15.
    EXPECT_EQ(con.CommandTimeout, 30);
}

TEST_F(ThemesIntegresTest, LesValeursPropresAChaqueThemeSontCellesDuCatalogue)
{
    InitThemesSite(con);

    // A few themes, written out in full; colours keep the case they were given in.
    const struct {
        int numero;
        const char* ligne;
    } cas[] = {
        {1, "1|Ciel|#90B0FF|#DEDEDE|#EEEEFF|#E5E9FB|#6295EA|#4F84B5|#002B98|#878764|#494949|#4A4A37|#FFFFFF|#4F84B5|"
            "\\modeles\\Artistiques\\art02.png|\\modeles\\Themes\\th02.png"},
        {4, "4|Méditerranée|#4D9998|#F1E1E1|#FFFBEB|#FF9933|#FF9933|#38706F|#5E5E5E|#5E5E46|#346766|#5E5E5E|#FFFFFF|"
            "#4E9A99|\\modeles\\Rectangles\\rect14.png|\\modeles\\Ovales\\ov10.png"},
        {7, "7|Violette|#cc66cc|#cc99cc|#FFE8FF|#6C007B|#ffccff|#990099|#ffffcc|#ffffff|#993399|#827982|#ffffcc|"
            "#703355|\\modeles\\Artistiques\\art10.png|\\modeles\\Artistiques\\art09.png"},
        {13, "13|DarkOrange|#000000|#FFE7CF|#EEEEEE|#FF9900|#FF9933|#8C8C8C|#7F5446|#705A38|#5E5E5E|#665C53|#5E3900|"
             "#FF9900|\\modeles\\Ovales\\ov13.png|\\modeles\\Rectangles\\rect08.png"},
        {16, "16|Cajou|#E6E699|#F3F3CC|#A2C2C2|#E6E699|#88B0B0|#660066|#83806C|#808080|#575757|#615731|#F3D9E6|"
             "#F3F3CC|\\modeles\\Rectangles\\rect10.png|\\modeles\\Ovales\\ov11.png"},
    };
    // Comparing with a one-element list also checks that exactly one row carries the number. The
    // texts are decoded as UTF-8 because names such as Méditerranée are not plain ASCII.
    for (const auto& c : cas)
        EXPECT_EQ(projet.Lignes(ColonnesVariables + QString::number(c.numero)), QStringList{QString::fromUtf8(c.ligne)});

    // Sorted by number, so the position in this list is the theme number minus one: Turquoise, at
    // index 7, is theme 8.
    const QStringList noms = projet.Lignes(QStringLiteral("select NomThemeSite from ThemeSite order by NumThemeSite"));
    EXPECT_EQ(noms, (QStringList{"Ciel", "Forêt", "Cerise", "Méditerranée", "Sable", "Médiéval", "Violette",
                                 "Turquoise", "Désert", "Brique", "Prairie", "Gris", "DarkOrange", "Océan",
                                 "Arlequin", "Cajou"}));
}

TEST_F(ThemesIntegresTest, LesValeursCommunesSontDansChaqueLigne)
{
    InitThemesSite(con);

    // Empty menu colours are empty texts, not Null; flags read -1 / 0.
    EXPECT_EQ(projet.Lignes(QStringLiteral(
                  "select count(*) from ThemeSite where Separateur = '|' and BordureCouleurSite = '#808080' "
                  "and CouleurMenuPages = '' and CouleurMenuCategories = '' "
                  "and FontNameStyleR = 'Arial' and FontNameStyleP = 'Arial' and FontNameStyleT = 'Arial' "
                  "and FontNameStyleTxt = 'Arial' and FontSizeStyleR = 10 and FontSizeStyleP = 10 "
                  "and FontSizeStyleTxt = 10 and FontSizeStyleT = 12 "
                  "and FontBoldStyleR = -1 and FontBoldStyleP = -1 and FontBoldStyleT = -1 and FontBoldStyleTxt = 0 "
                  "and FontItalicStyleR = 0 and FontItalicStyleP = 0 and FontItalicStyleT = 0 "
                  "and FontItalicStyleTxt = 0 and FontUnderlineStyleR = 0 and FontUnderlineStyleP = 0 "
                  "and FontUnderlineStyleT = 0 and FontUnderlineStyleTxt = 0 and LinkFontItalicStyleR = 0 "
                  "and LinkFontItalicStyleP = 0 and LinkFontUnderLineStyleR = 0 and LinkFontUnderLineStyleP = 0 "
                  "and IsModele = -1")),
              QStringList{QStringLiteral("16")});
}

TEST_F(ThemesIntegresTest, DeuxPassagesDonnentLaMemeTable)
{
    InitThemesSite(con);
    // The whole rows are kept, not just their count, so a second run that changed a single value
    // would show.
    const QStringList premiere = toutesLesLignes();
    ASSERT_EQ(premiere.size(), 16);

    InitThemesSite(con);
    EXPECT_EQ(toutesLesLignes(), premiere);
}

TEST_F(ThemesIntegresTest, UneColonneManquanteArreteLOperationApresLeVidage)
{
    // Fills the table first, so that the zero rows found at the end prove the clearing took place
    // before the failure; on a table empty from the start they would prove nothing.
    InitThemesSite(con);
    con.Execute(QStringLiteral("alter table ThemeSite drop column CouleurDefaut"));
    // Called once the structure has been changed directly and before the table is used again, as
    // in the other tests here that drop a column.
    con.SchemaModifie();

    EXPECT_EQ(NumeroErreur([&] { InitThemesSite(con); }), Erreur::ElementIntrouvable);
    EXPECT_EQ(projet.Lignes(QStringLiteral("select count(*) from ThemeSite")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(con.CommandTimeout, 15);
}

// Every button model a theme names is a PNG picture of the program folder, with the mask that
// the button maker paints it through (mask\<name>_mask.png beside it), of the same size.
TEST(ModelesDeBoutons, ChaqueModeleNommeExisteAvecSonMasque)
{
    // A set, because themes share models: 16 themes with two names each give 32 names, of which 22
    // are distinct.
    QSet<QString> chemins;
    for (const ThemeIntegre& theme : ThemesIntegres) {
        chemins.insert(QString::fromUtf8(theme.TypBouton));
        chemins.insert(QString::fromUtf8(theme.TypBoutonDetail));
    }
    EXPECT_EQ(chemins.size(), 22);

    // The ASSERT checks in this loop end the whole test at the first bad path, while the EXPECT
    // checks let the remaining pictures be examined.
    for (const QString& chemin : chemins) {
        SCOPED_TRACE(chemin.toStdString());
        ASSERT_TRUE(chemin.startsWith(QLatin1Char('\\')));
        const QString fichier = Chemin::Resoudre(ProgramFolder::Path(), chemin);
        ASSERT_TRUE(QFileInfo(fichier).isFile());

        // For \modeles\Ovales\ov13.png this builds \modeles\Ovales\mask\ov13_mask.png. The
        // extension is taken from the model, so the two files must share it.
        const QString masque = Chemin::Resoudre(
            ProgramFolder::Path(), Chemin::Joindre(Chemin::Dossier(chemin), QStringLiteral("mask"),
                                                   Chemin::NomSansExtension(chemin) + QStringLiteral("_mask.")
                                                       + Chemin::Extension(chemin)));
        ASSERT_TRUE(QFileInfo(masque).isFile()) << masque.toStdString();

        QImageReader modele(fichier);
        QImageReader lecteurMasque(masque);
        EXPECT_EQ(modele.format(), QByteArray("png"));
        EXPECT_EQ(lecteurMasque.format(), QByteArray("png"));
        // The model is fully decoded, which also proves that its data can be read; for the mask,
        // the size given by its reader is enough.
        const QImage image = modele.read();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(lecteurMasque.size(), image.size());
        // A picture without an alpha channel would fail here even if its size and format were
        // right.
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

} // namespace
