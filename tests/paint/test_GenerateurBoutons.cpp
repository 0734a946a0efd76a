// The menu-button generator: label heights, the widths that hold a label on one line,
// percentages, the files each job writes, the kept copies, the gate on the model and its mask,
// and the pictures' pixels.
#include "paint/GenerateurBoutons.h"
#include "platform/messages/MessageService.h"
#include "tests/paint/ModelesBoutonsDeTest.h"
#include "tests/support/BaseDeTest.h"
#include "tests/support/Fichiers.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/VariableDeTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ModelesBoutonsDeTest::IdentiteGm;

// DejaVu Sans at 12 points on a 96-dpi picture: 16 pixels, a line 18.625 pixels high.
QFont policeMenu()
{
    QFont police(QStringLiteral("DejaVu Sans"));
    // A size in points follows the resolution of the picture drawn on: 12 × 96 / 72 = 16 pixels,
    // and the heights below hold for that resolution only.
    police.setPointSize(12);
    return police;
}

constexpr int16_t UneLigne = 37; // nearest(2 × 18.625)
constexpr int16_t DeuxLignes = 48; // nearest(1.3 × 18.625 + 1.3 × 18.625)

struct CasHauteur
{
    const char* libelle;
    // The width offered to the label in pixels, margin included, so the text itself has less room
    // than this.
    int32_t limite;
    int16_t attendu;
};

// Two lines is the most a label takes, however narrow the limit, and an empty label takes no
// height at all.
TEST(GenerateurBoutons, LabelHeightsForOneAndTwoLines)
{
    const CasHauteur cas[] = {
        {"", 200, 0},
        {"Accueil", 200, UneLigne},
        {"Nos produits et services", 120, DeuxLignes},
        {"Anticonstitutionnellement", 60, DeuxLignes}, // no blank: cut at its middle
        {"A", 0, DeuxLignes}, // a single character too wide still takes two lines
    };
    for (const CasHauteur& c : cas)
        EXPECT_EQ(GenerateurBoutons::HauteurTexte(QString::fromUtf8(c.libelle), policeMenu(), c.limite), c.attendu)
            << c.libelle;
}

TEST(GenerateurBoutons, TheOneLineLimitIsTenPixelsInsideTheWidthGiven)
{
    // "Accueil" measures 57 pixels in that font: one line needs a limit of 68 or more.
    EXPECT_EQ(GenerateurBoutons::HauteurTexte(QStringLiteral("Accueil"), policeMenu(), 68), UneLigne);
    // The text must be strictly narrower than the limit less 10: 67 - 10 = 57 does not hold 57
    // pixels, while 68 - 10 = 58 does.
    EXPECT_EQ(GenerateurBoutons::HauteurTexte(QStringLiteral("Accueil"), policeMenu(), 67), DeuxLignes);
    // The inverse of HauteurTexte's test: the smallest limit that gives one line, 57 + 10 + 1 =
    // 68.
    EXPECT_EQ(GenerateurBoutons::LimiteUneLigne(QStringLiteral("Accueil"), policeMenu()), 68);
    // An empty label asks for no width, not even the margin.
    EXPECT_EQ(GenerateurBoutons::LimiteUneLigne(QString(), policeMenu()), 0);
}

TEST(GenerateurBoutons, PercentagesRoundHalvesToEven)
{
    // Exact halves go to the even neighbour: 33 + 16.5 = 49.5 gives 50, 31 + 15.5 = 46.5 gives 46,
    // 10 + 1.5 = 11.5 gives 12. Other values go to the nearest: 7 + 0.7 gives 8.
    const std::tuple<int32_t, int32_t, int32_t> cas[] = {
        {33, 50, 50}, {31, 50, 46}, {100, 0, 100}, {120, 25, 150}, {10, 15, 12}, {13, 50, 20}, {7, 10, 8},
    };
    for (const auto& [valeur, pourcentage, attendu] : cas)
        EXPECT_EQ(GenerateurBoutons::AvecPourcentage(valeur, pourcentage), attendu) << valeur << " + " << pourcentage;
}

// Gives each test its own program folder, output folder, user data folder and database. A test
// fills the tables with page() and categorie(), adjusts the job from travail(), runs a generator
// on it, then reads the files back from the output folder.
class GenerateurBoutonsFichiers : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so a model that could not be
        // written is not mistaken for a generator that wrote nothing.
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(programme.filePath(QStringLiteral("modeles/Rectangles/rect05.png")), 128));
    }

    // A job on the test model, 40 × 20, cell red, selected cell blue, menu green.
    GenerateurBoutons::Travail travail(const QString& typegen, int32_t comp = 1)
    {
        GenerateurBoutons::Travail t;
        t.typegen = typegen;
        // The job holds a pointer to the fixture's connection, so it must not outlive the fixture.
        t.con = &base.Con();
        t.Comp = comp;
        t.lgmax = 40;
        t.htmax = 20;
        // The stored form of the path, with backslashes; under t.chemin it leads to the model
        // SetUp wrote.
        t.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect05.png");
        t.sfichbouton = sortie.path() + QLatin1Char('/');
        t.chemin = programme.path();
        // Red is the low byte and blue the high one, the reverse of QRgb: 0x0000FF is red and
        // 0xFF0000 is blue.
        t.CouleurCaseMenu = 0x0000FF;
        t.CouleurCaseMenuSel = 0xFF0000;
        t.CouleurMenu = 0x00FF00;
        t.ft = policeMenu();
        return t;
    }

    // The defaults make a page that counts for the menu: its label can then widen the page
    // buttons.
    void page(int numero, const QString& libelle, const QString& type = QStringLiteral("Standard"), bool visible = true)
    {
        base.Con().Execute(QStringLiteral("INSERT INTO Page (NumPage, LibellePage, TypePage, VisibleMenuPage) "
                                          "VALUES (?, ?, ?, ?)"),
                           {numero, libelle, type, visible});
    }

    // With `menu` false the category is stored, but its label must not influence the buttons'
    // size.
    void categorie(int numero, const QString& libelle, bool menu)
    {
        base.Con().Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, MenuSiteCategorie) "
                                          "VALUES (?, ?, ?)"),
                           {numero, libelle, menu});
    }

    QString fichier(const QString& nom) const { return sortie.filePath(nom); }

    // Subfolders are left out, so the kept copies in temp do not show. The order is by name, and
    // expected lists must be written in that order.
    QStringList fichiersEcrits() const
    {
        return QDir(sortie.path()).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir programme;
    QTemporaryDir sortie;
    QTemporaryDir donnees;
    // Takes its value from `donnees`, which must therefore stay declared above it; members are
    // built in that order and destroyed in reverse.
    VariableDeTest variableDonnees{"XDG_DATA_HOME", donnees.path()};
    BaseDeTest base{{QStringLiteral("Page"), QStringLiteral("Categorie")}};
    // Lets a test count the messages shown and read their text, title and icon; the silent cases
    // rely on it too.
    ScopedMessageRecorder messages;
};

TEST_F(GenerateurBoutonsFichiers, EachJobWritesItsFilesInItsFormat)
{
    struct Cas
    {
        const char* typegen;
        int32_t comp;
        QStringList fichiers;
        const char* format;
    };
    // comp chooses the format, 1 for PNG and 0 for JPEG, and typegen the file names; a kind such
    // as "Autre" gets the category names.
    const Cas cas[] = {
        {"Categ", 1, {"categ.png", "categ_sel.png"}, "PNG"},
        {"Categ", 0, {"categ.jpg", "categ_sel.jpg"}, "JPEG"},
        {"Pages", 1, {"page.png", "page_sel.png"}, "PNG"},
        {"Autre", 0, {"categ.jpg", "categ_sel.jpg"}, "JPEG"},
    };
    for (const Cas& c : cas) {
        // Removes the folder itself along with the last case's pictures and kept copies, hence the
        // mkpath that follows.
        QDir(sortie.path()).removeRecursively();
        QDir().mkpath(sortie.path());
        GenerateurBoutons::Travail t = travail(QString::fromUtf8(c.typegen), c.comp);
        // The database is not emptied between cases. This page stays for the "Autre" case, whose
        // 40 × 20 size shows that page labels do not widen category buttons.
        if (t.typegen == QLatin1String("Pages"))
            page(1, QStringLiteral("Accueil"));
        GenerateurBoutons generateur(t);
        generateur.Generer();
        EXPECT_TRUE(generateur.ImageEcrite()) << c.typegen;
        EXPECT_EQ(fichiersEcrits(), c.fichiers) << c.typegen;
        for (const QString& nom : c.fichiers) {
            // "Accueil" (57 pixels) widens a 40-pixel page button to stand on one line.
            const QString taille = t.typegen == QLatin1String("Pages") ? QStringLiteral("78x%1").arg(UneLigne)
                                                                        : QStringLiteral("40x20");
            // The format is read from the file's content, so a JPEG saved under a .png name would
            // fail here.
            EXPECT_EQ(IdentiteGm(fichier(nom)), taille + QLatin1Char(' ') + QLatin1String(c.format))
                << c.typegen << " " << nom.toStdString();
        }
    }
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(GenerateurBoutonsFichiers, PlainAndSelectedButtonsTakeTheirCellColoursAndTheCornerIsTransparent)
{
    GenerateurBoutons generateur(travail(QStringLiteral("Categ")));
    // With no category in the table, no label raises the height and the caller's 20 comes back.
    EXPECT_EQ(generateur.Generer(), 20);
    const QImage plain(fichier(QStringLiteral("categ.png")));
    const QImage choisi(fichier(QStringLiteral("categ_sel.png")));
    ASSERT_EQ(plain.size(), QSize(40, 20));
    // A model of grey level 128 takes the cell colour exactly, which allows a strict comparison at
    // the centre.
    EXPECT_EQ(plain.pixel(20, 10), qRgb(255, 0, 0));
    EXPECT_EQ(choisi.pixel(20, 10), qRgb(0, 0, 255));
    // The model's bottom-left pixel is masked out: it shows the menu green, written transparent.
    EXPECT_EQ(qAlpha(plain.pixel(0, 19)), 0);
    EXPECT_EQ(qAlpha(choisi.pixel(0, 19)), 0);
    // Same row, outside the masked corner: the mask's single black pixel, 1 of 8 across and 1 of 4
    // down, covers only about 5 × 5 pixels of a 40 × 20 button.
    EXPECT_EQ(qAlpha(plain.pixel(20, 19)), 255);
}

TEST_F(GenerateurBoutonsFichiers, CategoryHeightIsTheTallestMenuLabelWithTheCallersHeightAsFloorAndThePercentage)
{
    categorie(1, QStringLiteral("Accueil"), true);
    // Not in the menu: were it counted, this label would change the 100-pixel width checked below.
    categorie(2, QStringLiteral("Une rubrique bien trop longue"), false);
    struct Cas
    {
        int32_t htmax;
        int32_t hautPlus;
        int32_t attendu;
    };
    // The floor comes first, then the percentage: 40 against a label of 37 gives 40, and 50
    // percent more gives 60. With no floor, 37 + 18.5 = 55.5 rounds to 56.
    const Cas cas[] = {{0, 0, UneLigne}, {40, 0, 40}, {0, 50, 56}, {20, 0, UneLigne}, {40, 50, 60}};
    for (const Cas& c : cas) {
        GenerateurBoutons::Travail t = travail(QStringLiteral("Categ"));
        t.lgmax = 100;
        t.htmax = c.htmax;
        t.HautPlus = c.hautPlus;
        GenerateurBoutons generateur(t);
        EXPECT_EQ(generateur.Generer(), c.attendu) << c.htmax << " " << c.hautPlus;
        EXPECT_EQ(IdentiteGm(fichier(QStringLiteral("categ.png"))), QStringLiteral("100x%1 PNG").arg(c.attendu));
    }
}

TEST_F(GenerateurBoutonsFichiers, PageHeightIgnoresTheCallersHeightAndHiddenPages)
{
    page(1, QStringLiteral("Accueil"), QStringLiteral("Standard"), true);
    page(2, QStringLiteral("Une page cachée au libellé long"), QStringLiteral("Standard"), false);
    page(3, QStringLiteral("Une autre page au libellé long"), QStringLiteral("Autres pages"), true);
    GenerateurBoutons::Travail t = travail(QStringLiteral("Pages"));
    t.lgmax = 100;
    // A category job would take this 90 as its floor; a page job returns the label's 37.
    t.htmax = 90;
    GenerateurBoutons generateur(t);
    EXPECT_EQ(generateur.Generer(), UneLigne);
}

TEST_F(GenerateurBoutonsFichiers, ButtonsWidenUntilTheLongestLabelStandsOnOneLine)
{
    // "Accueil" measures 57 pixels: one line wants a page button of 78, a category button of 68.
    page(1, QStringLiteral("Accueil"));
    page(2, QStringLiteral("Tarifs"));
    categorie(1, QStringLiteral("Accueil"), true);
    categorie(2, QStringLiteral("Une rubrique bien trop longue"), false);
    // A width that is too small is raised and a sufficient one kept. 72 shows both: below the 78 a
    // page button needs, above the 68 of a category button. The 78 is the one-line limit of 68
    // plus 10 more for pages.
    const struct
    {
        const char* typegen;
        int32_t lgmax;
        const char* fichier;
        int32_t largeur;
    } cas[] = {
        {"Pages", 72, "page.png", 78}, {"Pages", 90, "page.png", 90},
        {"Categ", 40, "categ.png", 68}, {"Categ", 72, "categ.png", 72},
    };
    for (const auto& c : cas) {
        GenerateurBoutons::Travail t = travail(QString::fromUtf8(c.typegen));
        t.lgmax = c.lgmax;
        // No floor, so the height returned comes from the label alone.
        t.htmax = 0;
        EXPECT_EQ(GenerateurBoutons(t).Generer(), UneLigne) << c.typegen << " " << c.lgmax;
        EXPECT_EQ(IdentiteGm(fichier(QString::fromUtf8(c.fichier))), QStringLiteral("%1x%2 PNG").arg(c.largeur).arg(UneLigne))
            << c.typegen << " " << c.lgmax;
    }
}

TEST_F(GenerateurBoutonsFichiers, TheWidthPercentageWidensTheButtons)
{
    GenerateurBoutons::Travail t = travail(QStringLiteral("Categ"));
    // 40 + 25 percent = 50; the height has its own percentage, HautPlus, and stays at 20.
    t.LongPlus = 25;
    GenerateurBoutons(t).Generer();
    EXPECT_EQ(IdentiteGm(fichier(QStringLiteral("categ.png"))), QStringLiteral("50x20 PNG"));
}

TEST_F(GenerateurBoutonsFichiers, TheFirstEarlierFilesAreKeptAndNeverReplaced)
{
    // Plain text instead of pictures, so that a copy can be told byte for byte from anything the
    // generator writes.
    EcrireOctets(fichier(QStringLiteral("categ.jpg")), "premier jpeg");
    EcrireOctets(fichier(QStringLiteral("categ.png")), "premier png");
    GenerateurBoutons(travail(QStringLiteral("Categ"), 0)).Generer();
    EXPECT_EQ(OctetsDe(fichier(QStringLiteral("temp/copie_categ.jpg"))), QByteArray("premier jpeg"));
    // The job writes JPEG only, yet the earlier PNG is kept as well.
    EXPECT_EQ(OctetsDe(fichier(QStringLiteral("temp/copie_categ.png"))), QByteArray("premier png"));
    // No selected picture existed before this run, so there was nothing to copy.
    EXPECT_FALSE(QFile::exists(fichier(QStringLiteral("temp/copie_categ_sel.jpg"))));

    // By now categ.jpg is a generated picture, but its copy exists and stays as it was.
    // categ_sel.jpg, written by the first run, has no copy yet and gets one.
    GenerateurBoutons(travail(QStringLiteral("Categ"), 0)).Generer();
    EXPECT_EQ(OctetsDe(fichier(QStringLiteral("temp/copie_categ.jpg"))), QByteArray("premier jpeg"));
    EXPECT_EQ(IdentiteGm(fichier(QStringLiteral("temp/copie_categ_sel.jpg"))), QStringLiteral("40x20 JPEG"))
        << "the selected picture of the first run";
}

TEST_F(GenerateurBoutonsFichiers, AMissingModelIsSaidOnceForMenusAndSilentlySkippedElsewhere)
{
    GenerateurBoutons::Travail t = travail(QStringLiteral("Categ"));
    t.TypBouton = QStringLiteral("\\modeles\\Rectangles\\absent.png");
    GenerateurBoutons menus(t);
    // The height is worked out and returned even though no picture can be written.
    EXPECT_EQ(menus.Generer(), 20);
    EXPECT_FALSE(menus.ImageEcrite());
    // One message for the job, not one for each of its two pictures.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Image modèle manquante !"));
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_EQ(messages.Messages[0].icone, vbCritical);

    t.nom = QStringLiteral("Bouton");
    t.numimage = 3;
    // An empty path is the caller's only sign that the single button was not made.
    EXPECT_EQ(GenerateurBoutons(t).GenererSeul(), QString());
    // One page that needs no taller buttons than the menu's: its own pictures, silently skipped.
    page(1, QStringLiteral("Une page au long libellé"));
    t.typegen = QStringLiteral("UnePage");
    t.libellepage = QStringLiteral("A");
    GenerateurBoutons(t).Generer();
    // Still the one message from the menu job: neither the single button nor the page added any.
    EXPECT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(fichiersEcrits().isEmpty());
}

TEST_F(GenerateurBoutonsFichiers, TheGateWantsAMaskExceptForTheUsersOwnModels)
{
    const QString personnel = donnees.filePath(QStringLiteral("Orvane Studio/modeles/Personnalises/moi.png"));
    // Written without a mask, like the next model, so that only the folder they are stored in sets
    // the two apart.
    ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(personnel, 60, false));
    ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(programme.filePath(QStringLiteral("modeles/Rectangles/sans.png")), 60, false));

    GenerateurBoutons::Travail t = travail(QStringLiteral("Categ"));
    t.TypBouton = QStringLiteral("\\modeles\\Rectangles\\sans.png");
    GenerateurBoutons standard(t);
    standard.Generer();
    EXPECT_FALSE(standard.ImageEcrite());
    EXPECT_TRUE(fichiersEcrits().isEmpty());

    t.TypBouton = QStringLiteral("\\modeles\\Personnalises\\moi.png");
    GenerateurBoutons propre(t);
    propre.Generer();
    EXPECT_TRUE(propre.ImageEcrite());
    const QImage bouton(fichier(QStringLiteral("categ.png")));
    // The user's own model keeps its grey 60, here in the corner and at the centre below: neither
    // the cell colour nor the menu colour is applied.
    EXPECT_EQ(bouton.pixel(0, 19), qRgb(60, 60, 60)) << "unpainted, nothing transparent";
    EXPECT_EQ(bouton.pixel(20, 10), qRgb(60, 60, 60));
    // Covers both jobs: a missing mask stops the pictures without a message, unlike a missing
    // model.
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(GenerateurBoutonsFichiers, ASizeBelowOnePixelWritesNothing)
{
    // The tables are empty, so no label can raise the zero width or the zero height to a usable
    // size.
    for (const auto& [largeur, hauteur] : {std::pair{0, 20}, std::pair{40, 0}}) {
        GenerateurBoutons::Travail t = travail(QStringLiteral("Categ"));
        t.lgmax = largeur;
        t.htmax = hauteur;
        GenerateurBoutons generateur(t);
        generateur.Generer();
        EXPECT_FALSE(generateur.ImageEcrite());
    }
    EXPECT_TRUE(fichiersEcrits().isEmpty());
}

TEST_F(GenerateurBoutonsFichiers, OnePagesPicturesAreTwoIdenticalFiles)
{
    // The menu's longest label sets the width of every page button, this page's too.
    const QString long_ = QStringLiteral("Une page au long libellé");
    page(1, long_);
    GenerateurBoutons::Travail t = travail(QStringLiteral("UnePage"));
    t.lgmax = 100;
    t.numpage = 9;
    // Shorter than the menu's longest label, so the shared buttons still fit and the page gets
    // files of its own, named after numpage.
    t.libellepage = QStringLiteral("Court");
    GenerateurBoutons generateur(t);
    EXPECT_EQ(generateur.Generer(), UneLigne);
    EXPECT_EQ(fichiersEcrits(), (QStringList{"page_9.png", "page_9_sel.png"}));
    // The selected file is the same picture, not one in the selected cell colour.
    EXPECT_EQ(OctetsDe(fichier(QStringLiteral("page_9.png"))), OctetsDe(fichier(QStringLiteral("page_9_sel.png"))));
    // The 10 added is the extra width of page buttons, as in 68 + 10 = 78 for "Accueil"; the 100
    // asked for is less than this label needs.
    EXPECT_EQ(IdentiteGm(fichier(QStringLiteral("page_9.png"))),
              QStringLiteral("%1x%2 PNG").arg(GenerateurBoutons::LimiteUneLigne(long_, policeMenu()) + 10).arg(UneLigne));
}

TEST_F(GenerateurBoutonsFichiers, ALongerPageRewritesTheSharedPageButtonsInTheSelectedColour)
{
    const QString long_ = QStringLiteral("Une page au long libellé");
    page(1, QStringLiteral("Court"));
    GenerateurBoutons::Travail t = travail(QStringLiteral("UnePage"));
    t.lgmax = 100;
    t.numpage = 9;
    // Longer than every label in the menu, so the shared buttons are too narrow for it and are
    // made again at its width.
    t.libellepage = long_;
    GenerateurBoutons generateur(t);
    EXPECT_EQ(generateur.Generer(), UneLigne);
    // No page_9 files: in this case numpage plays no part in the names.
    EXPECT_EQ(fichiersEcrits(), (QStringList{"page.png", "page_sel.png"}));
    EXPECT_EQ(IdentiteGm(fichier(QStringLiteral("page.png"))),
              QStringLiteral("%1x%2 PNG").arg(GenerateurBoutons::LimiteUneLigne(long_, policeMenu()) + 10).arg(UneLigne));
    EXPECT_EQ(QImage(fichier(QStringLiteral("page_sel.png"))).pixel(50, 20), qRgb(0, 0, 255));
    EXPECT_EQ(QImage(fichier(QStringLiteral("page.png"))).pixel(50, 20), qRgb(255, 0, 0));
}

TEST_F(GenerateurBoutonsFichiers, OneButtonNamesItsFileAndTakesTheLabelsHeightAsFloor)
{
    GenerateurBoutons::Travail t = travail(QStringLiteral(""), 0);
    t.nom = QStringLiteral("Accueil");
    t.numimage = 7;
    t.lgmax = 100;
    // Below the 37 pixels the label needs, so the height is raised; the width of 100 already
    // exceeds 68 and is kept.
    t.htmax = 10;
    GenerateurBoutons generateur(t);
    EXPECT_EQ(generateur.GenererSeul(), fichier(QStringLiteral("genbouton_7.jpg")));
    // GenererSeul returns the path, so the height it settled on is read separately, after the
    // call.
    EXPECT_EQ(generateur.HauteurCalculee(), UneLigne);
    EXPECT_EQ(fichiersEcrits(), QStringList{"genbouton_7.jpg"});
    EXPECT_EQ(IdentiteGm(fichier(QStringLiteral("genbouton_7.jpg"))), QStringLiteral("100x%1 JPEG").arg(UneLigne));
}

} // namespace
