// The image gallery dialog and its command on a real project: the window's controls and their
// states, a gallery of real pictures built through OK, the cancel, the empty folder message, the
// thumbnail size, the refusal, and what the window keeps between openings.
#include "studio/ui/site/frmGalerie.h"

#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetArbreDeTest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// These tests drive the gallery window on a real project database, with picture files made for
// each test. A callback is handed to QuandFenetreModale first; it works the controls while the
// command or Ouvrir waits on the window, and what it notes is compared once the call has returned.
// The outcome is then read back from the project's tables and its donnees folder, from the
// recorded messages and from the main window's sauve flag.
class GalerieTest : public ProjetArbreDeTest
{
protected:
    // Three pictures of 30 x 20, written in an order that is not alphabetical, so the order deux,
    // trois, un found later in Image comes from the gallery.
    GalerieTest()
    {
        for (const char* nom : {"un.png", "deux.png", "trois.png"}) {
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(Qt::red);
            EXPECT_TRUE(image.save(images.filePath(QString::fromLatin1(nom))));
        }
    }

    // Hides the base fixture's method of the same name, which therefore has to be called with its
    // class name.
    void Ouvrir(frmPrincipal& f)
    {
        ProjetArbreDeTest::Ouvrir(f);
        f.DefinirFichierProjet(FichierProjet());
        f.charge_tree();
        // Every page starts unmarked, so a page with ModifPage true afterwards was marked by the
        // command under test.
        f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    }

    QTemporaryDir images;
};

TEST_F(GalerieTest, CommandBuildsTheGalleryOnThePageAndKeepsTheSettings)
{
    frmPrincipal f;
    Ouvrir(f);
    f.NodeSel = f.NoeudParCle(QStringLiteral("pa3"));
    // Set to true beforehand, so that the false read after the command can only come from the
    // command.
    f.sauve = true;

    QStringList etats;
    // Armed before cmd_galerie_Click, since that call does not return until the window is closed.
    QuandFenetreModale<frmGalerie>([&](frmGalerie& g) {
        etats << g.windowTitle() << g.TextNbObjet->text() << QString::number(g.Labelnb->isEnabled())
              << QString::number(g.cmdvignette->isEnabled()) << QString::number(g.FrameVignette->isEnabled())
              << QString::number(g.Progression->isVisible()) << g.ChercherFichier->toolTip() << g.cmdvignette->toolTip();
        g.DefinirChemin(images.path());
        etats << g.nbimages->text() << QString::number(g.nbimages->isEnabled());
        // Three pictures at two a line need two lines, the second holding one picture: the counts
        // 2 and 1 read from the database below.
        g.UpDownNbObjet->setValue(2);
        etats << g.TextNbObjet->text();
        QTest::mouseClick(g.CheckRedimAuto, Qt::LeftButton);
        etats << QString::number(g.FrameVignette->isEnabled()) << QString::number(g.cmdvignette->isEnabled())
              << QString::number(g.Largeur->isEnabled());
        // A 15 x 15 box around a 30 x 20 picture halves it to 15 x 10: the ratio is kept and the
        // width decides.
        g.Largeur->setText(QStringLiteral("15"));
        g.hauteur->setText(QStringLiteral("15"));
        QTest::mouseClick(g.CommandOK, Qt::LeftButton);
    });
    f.cmd_galerie_Click();
    EXPECT_EQ(etats, (QStringList{"Création d'une gallerie d'images", "4", "0", "0", "0", "0", "Ouvrir", "Vignette", "3", "1",
                                  "2", "1", "1", "1"}));
    EXPECT_FALSE(f.sauve);
    EXPECT_TRUE(messages.Messages.isEmpty());
    // Two lines on page 3, the thumbnails 15 x 10 in donnees and linked to the pictures.
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select Ligne.SpacePrec, count([Case].NumCase), min([Case].LargeurCase) from Ligne "
                                              "inner join [Case] on [Case].NumLigne = Ligne.NumLigne where Ligne.NumPage = 3 "
                                              "group by Ligne.NumLigne order by Ligne.PositionLigne")),
              (QStringList{"40|2|50", "40|1|50"}));
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select fichierimage, autrelien from Image order by numimage")),
              (QStringList{"deux_vi.png|agrandie", "trois_vi.png|agrandie", "un_vi.png|agrandie"}));
    const QString donnees = programme.Projets(QStringLiteral("Mon site/donnees/"));
    EXPECT_EQ(QImage(donnees + QStringLiteral("un_vi.png")).size(), QSize(15, 10));
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select NumPage from Page where ModifPage = True")), QStringList{"3"});

    // Opened again: the folder and the thumbnail settings are kept, the count a line is 4 again;
    // the cancel builds nothing and still marks the project changed.
    f.sauve = true;
    QuandFenetreModale<frmGalerie>([&](frmGalerie& g) {
        etats = QStringList{g.Chemin->text(), g.TextNbObjet->text(), QString::number(g.CheckRedimAuto->isChecked()),
                            g.Largeur->text()};
        QTest::mouseClick(g.CommandAnnuler, Qt::LeftButton);
    });
    f.cmd_galerie_Click();
    EXPECT_EQ(etats, (QStringList{images.path(), "4", "1", "15"}));
    EXPECT_EQ(frmGalerie::Instance().Resultat(), -1);
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from Image")), QStringList{"3"});

    // A user without the right on the page's category is refused.
    utilisateur.Administrateur = false;
    // Both rights have to go: the user is no administrator, and the one category allowed is not
    // the page's. No callback is armed, as the refusal comes in place of the window.
    utilisateur.CollectionCateg = QStringList{QStringLiteral("Autre chose")};
    f.cmd_galerie_Click();
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour ajouter des lignes dans cette catégorie !"});
}

TEST_F(GalerieTest, OkWithoutAFolderOnlyTellsTheUser)
{
    frmPrincipal f;
    Ouvrir(f);
    frmGalerie g;
    QuandFenetreModale<frmGalerie>([](frmGalerie& d) { QTest::mouseClick(d.CommandOK, Qt::LeftButton); });
    // The result is 1 although no line was built, so it does not tell that a gallery exists.
    EXPECT_EQ(g.Ouvrir(f.con.get(), 3), 1);
    EXPECT_EQ(messages.Textes(), QStringList{"Vous devez préciser un chemin pour accéder aux images souhaitées"});
    EXPECT_EQ(messages.Messages.value(0).icone, vbInformation);
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select count(*) from Ligne")), QStringList{"0"});
    // The chooser's cancel empties the path and disables the count.
    g.DefinirChemin(images.path());
    // A real folder is set just before, so the disabled controls show the effect of the empty path
    // and not the opening state.
    g.DefinirChemin(QString());
    EXPECT_FALSE(g.Labelnb->isEnabled());
    EXPECT_FALSE(g.nbimages->isEnabled());
}

TEST_F(GalerieTest, ThumbnailSizeLimitsTheBorder)
{
    frmGalerie g;
    // The maximum is half the smaller side, with halves going to the even number: 61 gives 30.5
    // and so 30, 63 gives 31.5 and so 32.
    const struct {
        int largeur, hauteur, maximum;
    } cas[] = {{101, 60, 30}, {61, 80, 30}, {63, 70, 32}, {0, 0, 0}};
    for (const auto& c : cas) {
        g.AppliquerTaille(c.largeur, c.hauteur);
        EXPECT_EQ(g.Largeur->text(), QString::number(c.largeur));
        EXPECT_EQ(g.hauteur->text(), QString::number(c.hauteur));
        EXPECT_EQ(g.UpDownLargeur->maximum(), c.maximum) << c.largeur << "x" << c.hauteur;
    }
    // The last case left the maximum at 0, which would hold the value at 0; it is raised before 7
    // is set.
    g.UpDownLargeur->setMaximum(20);
    g.UpDownLargeur->setValue(7);
    EXPECT_EQ(g.TextLargeur->text(), QStringLiteral("7"));
}

} // namespace
