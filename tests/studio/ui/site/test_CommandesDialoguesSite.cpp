// The site appearance and category dialogs as the program installs them: no command of the main
// window waits on them, and the commands that need them open them on a real new project.
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/GestionRubriques.h"
#include "studio/site/EditeurApparenceSite.h"
#include "studio/ui/principal/CommandesStructureStudio.h"
#include "studio/ui/principal/FenetresStudio.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "studio/ui/site/ParametresAvancesSite.h"
#include "studio/ui/site/ParametresAvancesSiteStudio.h"
#include "studio/ui/site/frmCategorie.h"
#include "studio/ui/site/frmWebMenu.h"
#include "studio/ui/site/frm_WebSite.h"
#include "tests/studio/ui/principal/EtatsCommandes.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetArbreDeTest.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

TEST(ProgrammeDialoguesSite, NoCommandIsOffForWantOfTheAppearanceOrCategoryDialogs)
{
    DossierDeTest config(DossierDeTest::Config);
    ScopedMessageRecorder messages;
    ProgrammeStudio programme(*qApp);
    frmPrincipal& f = programme.Fenetre();
    ASSERT_NE(EditeurApparenceSite::Courant(), nullptr);
    ASSERT_NE(ParametresAvancesSite::Courant(), nullptr);
    ASSERT_NE(EditeurCategorie::Courant(), nullptr);

    // The root's "Inter_Site", task link 3 and the category commands are on.
    const QMap<QString, bool> etats = EtatsCommandes(f);
    for (const char* commande : {"Inter_Site 0", "modif_categ 0", "lien 3", "lien 6", "lien 9", "lien 10", "lien 11",
                                 "menu gestion_rubrique"})
        EXPECT_TRUE(etats.value(QString::fromLatin1(commande))) << commande;
    // Only the appearance dialog's and the settings' commands would be off without them; the
    // category commands never wait on the category dialog.
    EXPECT_EQ(CommandesDependantes<EditeurApparenceSite>(f), QStringList{"Inter_Site 0 on"});
    EXPECT_EQ(CommandesDependantes<ParametresAvancesSite>(f), QStringList{"lien 3 on"});
    EXPECT_EQ(CommandesDependantes<EditeurCategorie>(f), QStringList());
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

namespace commandes_dialogues_site {

// The main window on a new project with the program's structure commands, the category manager
// and the appearance, settings and category dialogs installed as the program installs them.
class CommandesDialoguesSiteTest : public FenetreArbreDeTest
{
protected:
    // Runs `commande`; the title of the modal window it opened, cancelled at once ("" for none).
    template <class Fenetre>
    QString Titre(const std::function<void()>& commande, const char* annuler)
    {
        QString titre;
        QuandFenetreModale<Fenetre>([&](Fenetre& d) {
            titre = d.windowTitle();
            d.template findChild<QAbstractButton*>(QString::fromLatin1(annuler))->click();
        });
        commande();
        return titre;
    }

    CommandesStructure::Portee programme{*CommandesStructureStudio::Raccordement()};
    FenetresStudio fenetres;
    GestionRubriques::Portee porteeGestion{fenetres};
    frm_WebSite apparence;
    EditeurApparenceSite::Portee porteeApparence{apparence};
    ParametresAvancesSiteStudio parametres;
    ParametresAvancesSite::Portee porteeParametres{parametres};
    frmCategorie proprietes;
    EditeurCategorie::Portee porteeProprietes{proprietes};
};

} // namespace commandes_dialogues_site

using commandes_dialogues_site::CommandesDialoguesSiteTest;

TEST_F(CommandesDialoguesSiteTest, TheRootAndCategoryCommandsOpenTheirDialogs)
{
    // The site settings show the site's new look in the main window's preview, built on this frame
    // and style sheet.
    ProjetArbreDeTest::programme.Copier(QStringLiteral("cfg/main_haut_preview.sps"));
    ProjetArbreDeTest::programme.Copier(QStringLiteral("cfg/styles.css"));
    const QString apparenceSite = QStringLiteral("Paramètres avancés du site");
    const QString proprietesRubrique = QStringLiteral("Propriétés de la rubrique");

    // The site: the root's double-click, its tree entry and task link 3.
    choisir(QStringLiteral("racine"));
    EXPECT_EQ(Titre<frm_WebSite>([&] { f.TreeGeneral_DblClick(); }, "CommandAnnuler"), apparenceSite);
    f.PreparerMenuArbre(0);
    QAction* interSite = f.MenuArbre.value(QStringLiteral("Inter_Site"));
    ASSERT_TRUE(interSite && interSite->isEnabled());
    EXPECT_EQ(Titre<frm_WebSite>([&] { interSite->trigger(); }, "CommandAnnuler"), apparenceSite);
    EXPECT_EQ(Titre<frm_WebSite>([&] { f.label_site1_Click(3); }, "CommandAnnuler"), apparenceSite);

    // The home category: its task link "Modifier la rubrique" and the link bar's first link.
    cliquer(QStringLiteral("tyAccueil"));
    ASSERT_TRUE(f.label_site1.value(10)->isEnabled());
    EXPECT_EQ(Titre<frmCategorie>([&] { f.label_site1_Click(10); }, "CommandAnnuler"), proprietesRubrique);
    EXPECT_EQ(proprietes.TextCategorie->text(), QStringLiteral("Accueil"));
    // The tree is rebuilt after the category's save: the category is chosen again.
    cliquer(QStringLiteral("tyAccueil"));
    EXPECT_EQ(Titre<frmCategorie>([&] { f.cmd_h_Click(0); }, "CommandAnnuler"), proprietesRubrique);

    // A new category from task link 11, cancelled: no row is left.
    const QStringList rubriques = lignes(QStringLiteral("select NumCategorie, LibelleCategorie from Categorie"));
    EXPECT_EQ(Titre<frmCategorie>([&] { f.label_site1_Click(11); }, "CommandAnnuler"), proprietesRubrique);
    EXPECT_EQ(lignes(QStringLiteral("select NumCategorie, LibelleCategorie from Categorie")), rubriques);

    // The category manager from the root's tree menu: "Modifier" on "Accueil" opens the dialog.
    QString depuisGestion;
    QuandFenetreModale<frmWebMenu>([&](frmWebMenu& gestion) {
        gestion.findChild<QListWidget*>(QStringLiteral("ListeType"))->setCurrentRow(0);
        QPushButton* modifier = gestion.findChild<QPushButton*>(QStringLiteral("CmdModifier"));
        depuisGestion = Titre<frmCategorie>([&] { modifier->click(); }, "CommandAnnuler");
        gestion.findChild<QPushButton*>(QStringLiteral("CmdValider"))->click();
    });
    f.PreparerMenuArbre(0);
    f.MenuArbre.value(QStringLiteral("modif_categ"))->trigger();
    EXPECT_EQ(depuisGestion, proprietesRubrique);

    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}
