// The appearance dialog's "Bloc..." button with the real block chooser answering, on a real new
// project, offscreen: when it may be used, and the dialog refilled from the record after a block
// was taken, keeping the edits only the dialog remembers.
#include "tests/studio/ui/site/FrmWebSiteDeTest.h"

#include "platform/files/Chemin.h"
#include "platform/image/ImageGraphicsMagick.h"
#include "studio/site/BlocPortail.h"
#include "studio/ui/site/ChoixBlocPortailStudio.h"
#include "studio/ui/site/frmModelePortail.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/VariableDeTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class FrmWebSiteBlocTest : public FrmWebSiteTest
{
public:
    void SetUp() override
    {
        FrmWebSiteTest::SetUp();
        QImage i(280, 40, QImage::Format_RGB32);
        i.fill(Qt::darkCyan);
        for (const char* nom : {"imghm.gif", "imgrub.gif", "imgpag.gif"})
            programme.Ecrire(QStringLiteral("BlocsPortail/Azur/") + QLatin1String(nom),
                             ImageGraphicsMagick::Encoder(i, "gif", false, false));
        site.PositionMenuCategories = 2;
        site.PositionMenuPages = 2;
        site.menugroupe = true;
        site.allvisible = false;
        site.imghautmenu.clear();
        site.imgbasmenu.clear();
    }

    // The chooser takes the block clicked, or is cancelled after the click.
    void repondre(bool valider)
    {
        QuandFenetreModale<frmModelePortail>([valider](frmModelePortail& f) {
            const auto noeuds = f.TreeViewBouton->findItems(QStringLiteral("Azur"), Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(noeuds.size(), 1);
            emit f.TreeViewBouton->itemClicked(noeuds.first(), 0);
            (valider ? f.CommandValider : f.CmdAnnuler)->click();
        });
    }

    QTemporaryDir utilisateur;
    VariableDeTest donneesUtilisateur{"XDG_DATA_HOME", utilisateur.path()};
    ChoixBlocPortailStudio choix;
    ChoixBlocPortail::Portee installe{choix};
};

} // namespace

// Only grouped menus have a block: the button follows the grouping box.
TEST_F(FrmWebSiteBlocTest, ButtonFollowsTheGrouping)
{
    ouvrir();
    EXPECT_TRUE(c<QWidget>("CommandBloc")->isEnabled());
    c<QTabBar>("TabStrip")->setCurrentIndex(1);
    cliquer("menugroupe");
    EXPECT_FALSE(c<QWidget>("CommandBloc")->isEnabled());
    cliquer("menugroupe");
    EXPECT_TRUE(c<QWidget>("CommandBloc")->isEnabled());
}

TEST_F(FrmWebSiteBlocTest, BlockTakenRefillsTheDialog)
{
    ouvrir();
    // Edits the validation must still act on.
    dialogue.StylesModifies = 2;
    dialogue.MenuRubriquesModifie = true;
    dialogue.EchangeFondsMenus = true;
    repondre(true);
    cliquer("CommandBloc");

    const QString haut = Chemin::Joindre(BlocPortail::Dossier(), QStringLiteral("Azur/imghm.gif"));
    EXPECT_EQ(site.imghautmenu, haut);
    EXPECT_EQ(site.TypBouton, QStringLiteral("\\modeles\\Personnalises\\Azur_imgrub.gif"));
    EXPECT_EQ(site.TypBoutonDetail, QStringLiteral("\\modeles\\Personnalises\\Azur_imgpag.gif"));
    EXPECT_TRUE(c<QCheckBox>("CheckImgHautMenu")->isChecked());
    EXPECT_EQ(c<QLineEdit>("imghautmenu")->text(), haut);
    EXPECT_FALSE(c<QCheckBox>("CheckImgBasMenu")->isChecked());
    EXPECT_EQ(c<QLineEdit>("imgbasmenu")->text(), QStringLiteral("Pas d'image"));
    EXPECT_TRUE(c<QCheckBox>("CheckAllvisible")->isChecked());
    EXPECT_TRUE(c<QWidget>("CommandBloc")->isEnabled());
    EXPECT_FALSE(dialogue.Chargement);
    EXPECT_EQ(dialogue.StylesModifies, 2);
    EXPECT_TRUE(dialogue.MenuRubriquesModifie);
    EXPECT_FALSE(dialogue.MenuPagesModifie);
    EXPECT_TRUE(dialogue.EchangeFondsMenus);
}

// A cancelled chooser leaves the record and the controls as they were.
TEST_F(FrmWebSiteBlocTest, CancelledChooserChangesNothing)
{
    const QString typBouton = site.TypBouton;
    ouvrir();
    repondre(false);
    cliquer("CommandBloc");
    EXPECT_EQ(site.imghautmenu, QString());
    EXPECT_EQ(site.TypBouton, typBouton);
    EXPECT_FALSE(site.allvisible);
    EXPECT_FALSE(c<QCheckBox>("CheckImgHautMenu")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("CheckAllvisible")->isChecked());
    EXPECT_TRUE(messages.Messages.isEmpty());
}
