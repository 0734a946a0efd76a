// The button generator's window and the entry class's button members: what the window says,
// what each member hands back, and an error of the job reaching the caller.
#include "paint/ui/OrvanePcls.h"
#include "paint/ui/frmCreerBouton.h"
#include "platform/base/Erreur.h"
#include "tests/paint/ModelesBoutonsDeTest.h"
#include "tests/support/Fichiers.h"
#include "tests/support/MessageRecorder.h"
#include "tests/usage/AuditDisposition.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ModelesBoutonsDeTest::IdentiteGm;

// Names the family and the size outright: the height of 37 expected below, where no height is
// imposed, is for text in this font.
QFont policeBouton()
{
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(12);
    return police;
}

// Gives each test its own program folder, holding one model picture, and a separate output folder,
// so that a listing of the output shows just what the job wrote.
class FenetreGenerateur : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // model.
        ASSERT_TRUE(ModelesBoutonsDeTest::EcrireModele(programme.filePath(QStringLiteral("modeles/Rectangles/rect05.png")), 128));
    }

    // Runs a menu job for buttons 40 wide and, unless told otherwise, 20 high; an empty answer
    // means that no picture was written.
    std::optional<int32_t> menu(const QString& typegen, const QString& modele, int32_t htmax = 20)
    {
        return OrvanePcls().OuvrirFormCreationBouton(typegen, nullptr, 1, 40, htmax, modele, dossier(), programme.path(),
                                                     0x0000FF, 0x00FF00, policeBouton(), policeBouton(), 0, 0, 0, 0, 0,
                                                     0, 0xFF0000);
    }

    QString dossier() const { return sortie.path() + QLatin1Char('/'); }

    QTemporaryDir programme;
    QTemporaryDir sortie;
    ScopedMessageRecorder messages;
    // Uses backslashes, while SetUp writes the same file through forward slashes, so the model is
    // found only if the job accepts both separators.
    const QString Rect05 = QStringLiteral("\\modeles\\Rectangles\\rect05.png");
};

TEST_F(FenetreGenerateur, TheWindowNamesTheMenuAndSaysWhatItDoes)
{
    struct Cas
    {
        const char* typegen;
        const char* legende;
    };
    const Cas cas[] = {{"Categ", "Création des boutons de catégorie"}, {"Pages", "Création des boutons de page"}};
    for (const Cas& c : cas) {
        GenerateurBoutons::Travail t;
        t.typegen = QString::fromUtf8(c.typegen);
        t.lgmax = 40;
        t.htmax = 20;
        t.TypBouton = Rect05;
        t.sfichbouton = dossier();
        t.chemin = programme.path();
        t.ft = policeBouton();
        OrvanePaint::frmCreerBouton fenetre;
        fenetre.Ouvrir(t);
        EXPECT_EQ(fenetre.windowTitle(), QString::fromUtf8(c.legende));
        EXPECT_EQ(fenetre.LabelProgress->text(), QStringLiteral("Création des boutons"));
        // Ouvrir runs the job and returns with the window already hidden; title and label can
        // still be read from the object.
        EXPECT_FALSE(fenetre.isVisible());
    }
}

TEST_F(FenetreGenerateur, MenuButtonsAnswerTheirHeightOrNothingWhenNoPictureWasWritten)
{
    EXPECT_EQ(menu(QStringLiteral("Categ"), Rect05), std::optional<int32_t>(20));
    EXPECT_EQ(IdentiteGm(sortie.filePath(QStringLiteral("categ_sel.png"))), QStringLiteral("40x20 PNG"));

    // A missing model gives an empty answer and one message, not an exception. The exact list also
    // shows that the successful run before it stayed silent.
    EXPECT_EQ(menu(QStringLiteral("Categ"), QStringLiteral("\\modeles\\Rectangles\\absent.png")), std::nullopt);
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Image modèle manquante !")});
    EXPECT_EQ(menu(QStringLiteral("Categ"), Rect05, 0), std::nullopt) << "no label and no height: nothing to draw";
}

TEST_F(FenetreGenerateur, OnePageAndOneButtonRunWithoutTheWindow)
{
    // The height argument is 0 here, yet the label Accueil gives the job something to measure, so
    // the answer is 37 and not empty.
    const auto hauteur = OrvanePcls().OuvrirFormCreationBoutonUnePage(
        QStringLiteral("UnePage"), nullptr, 0, 100, 0, Rect05, dossier(), programme.path(), 0x0000FF, 0x00FF00,
        policeBouton(), policeBouton(), 0, 0, 0, 0, 4, QStringLiteral("Accueil"), 0, 0, 0xFF0000);
    // With no menu page read, this page is the tallest: the shared page buttons are made.
    EXPECT_EQ(hauteur, std::optional<int32_t>(37));
    EXPECT_EQ(QDir(sortie.path()).entryList(QDir::Files, QDir::Name), (QStringList{"page.jpg", "page_sel.jpg"}));

    // The last argument, 12, becomes the number in the file name, and the answer is the full path
    // of the picture.
    const QString fichier = OrvanePcls().OuvrirUnBouton(QStringLiteral("Accueil"), nullptr, 1, 100, 0, Rect05, dossier(),
                                                        programme.path(), 0x0000FF, 0x00FF00, policeBouton(), 0, 0, 0, 12);
    EXPECT_EQ(fichier, sortie.filePath(QStringLiteral("genbouton_12.png")));
    EXPECT_EQ(IdentiteGm(fichier), QStringLiteral("100x37 PNG"));
    EXPECT_TRUE(messages.Textes().isEmpty());
}

TEST_F(FenetreGenerateur, AModelThatIsNoPictureReachesTheCaller)
{
    // Replaces the good model by a file that exists but does not decode: unlike an absent model,
    // this raises an Erreur.
    EcrireOctets(programme.filePath(QStringLiteral("modeles/Rectangles/rect05.png")), "pas une image");
    try {
        menu(QStringLiteral("Categ"), Rect05);
        FAIL() << "no error reached the caller";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), 481);
    }
    EXPECT_TRUE(QDir(sortie.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(FenetreGenerateur, TheWindowsLayoutIsClean)
{
    OrvanePaint::frmCreerBouton fenetre;
    // Title and label are set by hand because no job runs here, so the audit sees the controls
    // with real text in them.
    fenetre.setWindowTitle(QStringLiteral("Création des boutons de catégorie"));
    fenetre.LabelProgress->setText(QStringLiteral("Paramétrage des boutons"));
    fenetre.show();
    AuditDisposition audit(QStringLiteral("frmCreerBouton"));
    audit.Verifier(&fenetre);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

} // namespace
