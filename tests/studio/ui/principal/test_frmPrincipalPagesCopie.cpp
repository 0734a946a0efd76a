// Page copy, page move, page wizard, the line moves through the move dialog and the site-wide
// tree commands of the main window, on a real new project with the later windows as fakes:
// rows, positions without gaps, generation marks, refusals with their exact texts.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/WebLigne.h"
#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "studio/commandes/CommandesPages.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/pages/webpage.h"
#include "studio/project/OrvaneUser.h"
#include "studio/site/EditeurApparenceSite.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/ChoixModeleSite.h"
#include "studio/ui/generation/CommandesGeneration.h"
#include "studio/ui/principal/CommandesStructureStudio.h"
#include "studio/ui/site/DeplacementObjets.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/site/ModelesDePages.h"
#include "studio/ui/site/RattachementModele.h"
#include "studio/ui/site/frmChoixNouvellePage.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetArbreDeTest.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The move dialog: records what it was given and does the move the user would choose.
class DeplacementNote final : public DeplacementObjets
{
public:
    QString Reponse; // a category label (page) or a page number (line); empty: cancelled
    int32_t Mode = 0; // content of a line copy
    QStringList Appels;
    QString Ouvrir(const QString& nom, int32_t numero, Connexion& con, const QString& categorie, const QString& genre,
                   bool copie) override
    {
        Appels << QStringLiteral("%1|%2|%3|%4|%5").arg(nom).arg(numero).arg(categorie, genre).arg(int(copie));
        if (Reponse.isEmpty())
            return QString();
        if (genre != QLatin1String("Ligne")) {
            CommandesPages::DeplacerPage(con, numero, Reponse);
            return Reponse;
        }
        if (copie)
            return CommandesPages::CopierLigneVers(con, nullptr, numero, Mode, Reponse.toInt());
        return CommandesPages::DeplacerLigne(con, numero, Reponse.toInt());
    }
};

// The page-template chooser: offers a page of another project, or cancels.
class ModelesNotes final : public ModelesDePages
{
public:
    QString Dossier, Base;
    int32_t Page = -1; // -1: cancelled
    QList<int32_t> Demandes;
    bool OuvrirModelePage(Connexion&, int32_t& numPage, const QString&, QString& dossierModele, QString& nomModele,
                          std::unique_ptr<Connexion>& conModele) override
    {
        Demandes << numPage;
        if (Page < 0)
            return false;
        numPage = Page;
        dossierModele = Dossier;
        nomModele = QStringLiteral("Modele");
        conModele = std::make_unique<Connexion>();
        conModele->Open(Base);
        return true;
    }
};

class RattachementNote final : public RattachementModele
{
public:
    QList<int32_t> Pages;
    bool Ouvrir(Connexion&, int32_t numPage) override
    {
        Pages << numPage;
        return true;
    }
};

class EditeurNote final : public EditeurApparenceSite
{
public:
    QString Titre;
    int Ouvertures = 0;
    int32_t Ouvrir(WebSite& site) override
    {
        ++Ouvertures;
        site.TitreSite = Titre;
        site.Enregistrer();
        return 0;
    }
};

class ChoixModeleNote final : public ChoixModeleSite
{
public:
    QString Arguments;
    bool Ouvrir(Connexion&, const QString& chem, int16_t gene, int32_t& sposcateg, int32_t& spospages,
                int32_t& staillecateg, int32_t& staillepages) override
    {
        Arguments = QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(chem.isEmpty() ? QStringLiteral("vide") : QStringLiteral("dossier"))
                        .arg(gene).arg(sposcateg).arg(spospages).arg(staillecateg).arg(staillepages);
        return false;
    }
};

// The generation commands, installed so that their entries can be enabled.
class GenerationVide final : public CommandesGeneration
{
public:
    void Exporter_Click(frmPrincipal&) override {}
    void force_generation_Click(frmPrincipal&) override {}
    void mnu_dynamique_Click(frmPrincipal&) override {}
    void mnu_statique_Click(frmPrincipal&) override {}
    void mnu_statique_ssl_Click(frmPrincipal&) override {}
    void ModeGeneration_Click(frmPrincipal&) override {}
};

class PagesCopieTest : public FenetreArbreDeTest
{
protected:
    PagesCopieTest() : FenetreArbreDeTest(&produits) {}

    // A second category, and three lines on "Page 1".
    static void produits(Connexion& con)
    {
        con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                   "SystemCategorie, MenuSiteCategorie) values (5, 'Produits', 2, False, True)"));
        con.Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PositionPage, ModifPage, "
                                   "VisibleMenuPage, SpecifiquePage) values (7, '$Produits', 'Produits', 1, False, "
                                   "False, 'Standard'), (8, 'Tarifs', 'Produits', 2, False, True, 'Standard')"));
        con.Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values "
                                   "(40, 'A', 2, 1), (41, 'B', 2, 2), (42, 'C', 2, 3), (43, 'T', 8, 1)"));
        con.Execute(QStringLiteral("insert into [Case] (NumCase, NomCase, NumLigne, PositionCase, NumObjetCase, "
                                   "TypeObjetCase) values (60, 'Objet 1', 41, 1, -1, '')"));
        con.Execute(QStringLiteral("update Page set ModifPage = False"));
    }

    QStringList lignesPage(int page)
    {
        return lignes(QStringLiteral("select NumLigne, PositionLigne from Ligne where NumPage = %1 order by PositionLigne")
                          .arg(page));
    }
    QStringList marquees()
    {
        return lignes(QStringLiteral("select NumPage from Page where ModifPage = True order by NumPage"));
    }
    // A user allowed in "Accueil" only.
    void accueilSeulement()
    {
        utilisateur.Administrateur = false;
        utilisateur.CollectionCateg = QStringList{QStringLiteral("Accueil")};
    }
    bool entreeActive(const char* nom) { return f.MenuArbre.value(QString::fromLatin1(nom))->isEnabled(); }
    // The menu of a node, read without showing it.
    void menu(const QString& cle)
    {
        QTreeWidgetItem* noeud = f.NoeudParCle(cle);
        ASSERT_NE(noeud, nullptr);
        f.PreparerMenuArbre(frmPrincipal::GenreMenuArbre(noeud));
    }
};

TEST_F(PagesCopieTest, CopyingAPageAddsItLastWithItsLinesAndSelectsIt)
{
    choisir(QStringLiteral("pa2"));
    f.CopierPage_Click();
    // The copy shows in the category's page menu: every page of the category is marked.
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, NomPage, PositionPage, ModifPage from Page where TypePage = 'Accueil' "
                                    "order by PositionPage")),
              (QStringList{"0|$Accueil|1|True", "2|Page 1|2|True", "3|Page 2|3|True", "4|Page 3|4|True",
                           "9|Copie de Page 1|5|True"}));
    EXPECT_EQ(lignes(QStringLiteral("select NomLigne, PositionLigne from Ligne where NumPage = 9 order by PositionLigne")),
              (QStringList{"Copie de A|1", "Copie de B|2", "Copie de C|3"}));
    EXPECT_EQ(cleSel(), QStringLiteral("pa9"));
    EXPECT_EQ(f.TreeGeneral->currentItem(), f.NodeSel);
    EXPECT_EQ(f.Page()->numpage, 9);
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // A home page gives an ordinary page; the intro page and a category give nothing.
    choisir(QStringLiteral("pa0$"));
    f.CopierPage_Click();
    EXPECT_EQ(lignes(QStringLiteral("select NomPage, PositionPage from Page where NumPage = 10")),
              QStringList{"Copie de Accueil|6"});
    EXPECT_EQ(cleSel(), QStringLiteral("pa10"));
    choisir(QStringLiteral("tyAccueil"));
    f.CopierPage_Click();
    EXPECT_EQ(cleSel(), QStringLiteral("tyAccueil"));
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page")), QStringList{"9"});
    EXPECT_TRUE(messages.Messages.isEmpty());

    accueilSeulement();
    choisir(QStringLiteral("pa8"));
    f.CopierPage_Click();
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour modifier des pages dans cette catégorie !"});
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Attention"));
    EXPECT_EQ(messages.Messages[0].icone, vbInformation);
    EXPECT_EQ(f.NodeSel, nullptr);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Page where TypePage = 'Produits'")), QStringList{"2"});
}

TEST_F(PagesCopieTest, MovingAPageFindsItByNumberAndPutsItLastInTheChosenCategory)
{
    // Without the move dialog the entry and the link are off, and the command does nothing.
    menu(QStringLiteral("pa3"));
    EXPECT_FALSE(entreeActive("envoyer_vers"));
    choisir(QStringLiteral("pa3"));
    f.envoyer_vers_Click();
    EXPECT_EQ(lignes(QStringLiteral("select TypePage from Page where NumPage = 3")), QStringList{"Accueil"});

    DeplacementNote dialogue;
    DeplacementObjets::Portee portee(dialogue);
    menu(QStringLiteral("pa3"));
    EXPECT_TRUE(entreeActive("envoyer_vers"));
    // Another page of the same name: the key's number decides.
    f.con->Execute(QStringLiteral("update Page set NomPage = 'Page 2' where NumPage = 8"));
    f.charge_tree();

    dialogue.Reponse = QStringLiteral("Produits");
    choisir(QStringLiteral("pa3"));
    f.envoyer_vers_Click();
    EXPECT_EQ(dialogue.Appels, QStringList{"Page 2|3|Accueil||0"});
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, TypePage, PositionPage from Page where NumPage <> 1 "
                                    "order by TypePage, PositionPage")),
              (QStringList{"0|Accueil|1", "2|Accueil|2", "4|Accueil|3", "7|Produits|1", "8|Produits|2", "3|Produits|3"}));
    // Both page menus changed.
    EXPECT_EQ(marquees(), (QStringList{"0", "2", "3", "4", "7", "8"}));
    EXPECT_EQ(cleSel(), QStringLiteral("pa3"));
    EXPECT_EQ(f.NodeSel->parent(), f.NoeudParCle(QStringLiteral("tyProduits")));
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // Cancelled: nothing moves, the tree is rebuilt.
    f.sauve = true;
    dialogue.Reponse.clear();
    choisir(QStringLiteral("pa2"));
    f.envoyer_vers_Click();
    EXPECT_EQ(lignes(QStringLiteral("select TypePage from Page where NumPage = 2")), QStringList{"Accueil"});
    EXPECT_TRUE(f.sauve);

    // A home page is refused; so is a category the user may not change.
    choisir(QStringLiteral("pa7$"));
    f.envoyer_vers_Click();
    accueilSeulement();
    choisir(QStringLiteral("pa8"));
    f.envoyer_vers_Click();
    EXPECT_EQ(messages.Textes(), (QStringList{"Vous ne pouvez déplacer une page d'accueil, veuillez en sélectionner une autre",
                                              "Pas de droits pour modifier des pages dans cette catégorie !"}));
    EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
    EXPECT_EQ(dialogue.Appels.size(), 2);
    EXPECT_EQ(f.NodeSel, nullptr);
}

TEST_F(PagesCopieTest, LineMoveAndCopyToAPageKeepPositionsAndMarkThePages)
{
    // Without the move dialog the links are off.
    cliquer(QStringLiteral("li41"));
    EXPECT_FALSE(f.label_site1.value(20)->isEnabled());
    EXPECT_FALSE(f.label_site1.value(21)->isEnabled());
    DeplacementNote dialogue;
    DeplacementObjets::Portee portee(dialogue);
    cliquer(QStringLiteral("li40"));
    cliquer(QStringLiteral("li41"));
    EXPECT_TRUE(f.label_site1.value(20)->isEnabled());

    // Copy of B to the end of "Tarifs", without content.
    dialogue.Reponse = QStringLiteral("8");
    dialogue.Mode = WebLigne::SansContenu;
    f.copy_envoyer_vers_Click();
    EXPECT_EQ(dialogue.Appels.last(), QStringLiteral("B|41||Ligne|1"));
    EXPECT_EQ(lignes(QStringLiteral("select NomLigne, PositionLigne from Ligne where NumPage = 8 order by PositionLigne")),
              (QStringList{"T|1", "Copie de B|2"}));
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from [Case] where NumLigne in (select NumLigne from Ligne where "
                                    "NumPage = 8)")),
              QStringList{"0"});
    EXPECT_EQ(lignesPage(2), (QStringList{"40|1", "41|2", "42|3"}));
    EXPECT_EQ(marquees(), QStringList{"8"});
    EXPECT_EQ(cleSel(), QStringLiteral("li41"));
    EXPECT_FALSE(f.sauve);

    // Move of B to the home page of "Produits": the gap closes, the line goes last there.
    f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    cliquer(QStringLiteral("li41"));
    dialogue.Reponse = QStringLiteral("7");
    f.envoi_ligne_Click();
    EXPECT_EQ(dialogue.Appels.last(), QStringLiteral("B|41|Accueil|Ligne|0"));
    EXPECT_EQ(lignesPage(2), (QStringList{"40|1", "42|2"}));
    EXPECT_EQ(lignesPage(7), QStringList{"41|1"});
    EXPECT_EQ(lignes(QStringLiteral("select NumLigne from [Case] where NumCase = 60")), QStringList{"41"});
    EXPECT_EQ(marquees(), (QStringList{"2", "7"}));
    // The rebuilt tree shows the line under its new page, and that page is shown.
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NoeudParCle(QStringLiteral("li41"))->parent()), QStringLiteral("pa7$"));
    EXPECT_EQ(cleSel(), QStringLiteral("pa7$"));
    EXPECT_EQ(f.Page()->numpage, 7);
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // Cancelled: nothing changes. Refused: the add-line message, nothing asked.
    cliquer(QStringLiteral("li40"));
    dialogue.Reponse.clear();
    f.envoi_ligne_Click();
    EXPECT_EQ(lignesPage(2), (QStringList{"40|1", "42|2"}));
    cliquer(QStringLiteral("li43"));
    accueilSeulement();
    const int appels = dialogue.Appels.size();
    f.envoi_ligne_Click();
    f.copy_envoyer_vers_Click();
    EXPECT_EQ(messages.Textes(), (QStringList{"Pas de droits pour ajouter des lignes dans cette catégorie !",
                                              "Pas de droits pour ajouter des lignes dans cette catégorie !"}));
    EXPECT_EQ(dialogue.Appels.size(), appels);
}

class PageAssistantTest : public PagesCopieTest
{
protected:
    PageAssistantTest()
    {
        // The template project: its page "Page 1" holds two lines.
        QString nom = QStringLiteral("Modele");
        EXPECT_TRUE(creationModele.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
        creationModele.Terminer();
        modeles.Dossier = programme.Projets(QStringLiteral("Modele"));
        modeles.Base = programme.Projets(QStringLiteral("Modele/Database/Modele.mdb"));
        Connexion modele;
        modele.Open(modeles.Base);
        modele.Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values "
                                      "(70, 'M1', 2, 1), (71, 'M2', 2, 2)"));
    }

    // Answers the new-page dialog with a name and the menu box as given.
    void nommer(const QString& nom, bool visible)
    {
        QuandFenetreModale<frmChoixNouvellePage>([nom, visible](frmChoixNouvellePage& d) {
            d.nom_page->setText(nom);
            d.CheckVisible->setChecked(visible);
            d.cmdsuivant->click();
        });
    }

    CreationProjet creationModele;
    ModelesNotes modeles;
};

TEST_F(PageAssistantTest, TheWizardNamesANewPageAndFillsItFromTheTemplate)
{
    // Without the template chooser the entry and the links are off.
    menu(QStringLiteral("tyProduits"));
    EXPECT_FALSE(entreeActive("assistant_page"));
    ModelesDePages::Portee portee(modeles);
    menu(QStringLiteral("tyProduits"));
    EXPECT_TRUE(entreeActive("assistant_page"));

    modeles.Page = 2;
    choisir(QStringLiteral("tyProduits"));
    nommer(QStringLiteral("L'offre"), false);
    f.assistant_page_Click();
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, NomPage, LibellePage, TypePage, PositionPage, VisibleMenuPage, "
                                    "ModifPage from Page where NumPage = 9")),
              QStringList{"9|L'offre|L'offre|Produits|3|False|True"});
    EXPECT_EQ(f.ChoixNouvellePage().windowTitle(), QStringLiteral("Ajout d'une page à la rubrique 'Produits'"));
    EXPECT_EQ(modeles.Demandes, QList<int32_t>{9});
    EXPECT_EQ(lignes(QStringLiteral("select NomLigne, PositionLigne from Ligne where NumPage = 9 order by PositionLigne")),
              (QStringList{"L'offre 1|1", "L'offre 2|2"}));
    // The category's pages are generated again; the new page is selected and marked.
    EXPECT_EQ(marquees(), (QStringList{"7", "8", "9"}));
    EXPECT_EQ(cleSel(), QStringLiteral("pa9"));
    EXPECT_EQ(f.NodeSel->text(0), QStringLiteral("L'offre *"));
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // On an existing page the template's lines come after the page's own.
    choisir(QStringLiteral("pa2"));
    f.assistant_page_Click();
    EXPECT_EQ(lignes(QStringLiteral("select NomLigne, PositionLigne from Ligne where NumPage = 2 order by PositionLigne")),
              (QStringList{"A|1", "B|2", "C|3", "Page 1 4|4", "Page 1 5|5"}));
    EXPECT_EQ(cleSel(), QStringLiteral("pa2"));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(PageAssistantTest, CancellingOrRefusingLeavesNoPage)
{
    ModelesDePages::Portee portee(modeles);
    const QStringList avant = lignes(QStringLiteral("select NumPage, NomPage from Page order by NumPage"));

    // The name dialog cancelled: nothing asked further.
    choisir(QStringLiteral("tyProduits"));
    QuandFenetreModale<frmChoixNouvellePage>([](frmChoixNouvellePage& d) { d.cmdAnnuler->click(); });
    f.assistant_page_Click();
    EXPECT_TRUE(modeles.Demandes.isEmpty());

    // The template chooser cancelled: the page named for it goes again.
    choisir(QStringLiteral("tyProduits"));
    nommer(QStringLiteral("Provisoire"), true);
    f.assistant_page_Click();
    EXPECT_EQ(modeles.Demandes.size(), 1);
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, NomPage from Page order by NumPage")), avant);
    // On an existing page nothing changes.
    choisir(QStringLiteral("pa8"));
    f.assistant_page_Click();
    EXPECT_EQ(lignesPage(8), QStringList{"43|1"});

    // The right is the category's acted on, not a node text.
    accueilSeulement();
    modeles.Page = 2;
    choisir(QStringLiteral("pa8"));
    f.assistant_page_Click();
    choisir(QStringLiteral("tyProduits"));
    f.assistant_page_Click();
    EXPECT_EQ(messages.Textes(), (QStringList{"Pas de droits pour ajouter des lignes dans cette catégorie !",
                                              "Pas de droits pour ajouter des lignes dans cette catégorie !"}));
    EXPECT_EQ(modeles.Demandes.size(), 2);
    EXPECT_EQ(lignes(QStringLiteral("select NumPage, NomPage from Page order by NumPage")), avant);
    EXPECT_EQ(f.con->CommandTimeout, 30);
}

TEST_F(PagesCopieTest, SiteCommandsOfTheTreeMenu)
{
    // The site settings show the site's new look in the main window's preview, built on this frame
    // and style sheet.
    programme.Copier(QStringLiteral("cfg/main_haut_preview.sps"));
    programme.Copier(QStringLiteral("cfg/styles.css"));
    // Attaching passes the number of a home page's key; without the dialog the entry is off.
    menu(QStringLiteral("pa0$"));
    EXPECT_FALSE(entreeActive("RattacherA"));
    RattachementNote rattachement;
    RattachementModele::Portee porteeRattachement(rattachement);
    menu(QStringLiteral("pa0$"));
    EXPECT_TRUE(entreeActive("RattacherA"));
    choisir(QStringLiteral("pa0$"));
    f.RattacherA_Click();
    EXPECT_EQ(rattachement.Pages, QList<int32_t>{0});

    // The site settings: the dialog on the site record, the root's title shortened.
    menu(QStringLiteral("racine"));
    EXPECT_FALSE(entreeActive("Inter_Site"));
    EditeurNote editeur;
    EditeurApparenceSite::Portee porteeEditeur(editeur);
    menu(QStringLiteral("racine"));
    EXPECT_TRUE(entreeActive("Inter_Site"));
    editeur.Titre = QString(46, QLatin1Char('x'));
    f.Inter_Site_Click();
    EXPECT_EQ(editeur.Ouvertures, 1);
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("racine"))->text(0), QString(45, QLatin1Char('x')) + QStringLiteral("..."));
    EXPECT_FALSE(f.sauve);

    // The double click on the root shows the whole title.
    choisir(QStringLiteral("racine"));
    f.TreeGeneral_DblClick();
    EXPECT_EQ(editeur.Ouvertures, 2);
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("racine"))->text(0), QString(46, QLatin1Char('x')));
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // The template chooser with its starting values.
    ChoixModeleNote choix;
    ChoixModeleSite::Portee porteeChoix(choix);
    f.OuvrirModeleSite();
    EXPECT_EQ(choix.Arguments, QStringLiteral("dossier|0|-1|-1|60|60"));

    // A user who is no administrator gets the refusals.
    accueilSeulement();
    f.Inter_Site_Click();
    choisir(QStringLiteral("racine"));
    f.TreeGeneral_DblClick();
    choisir(QStringLiteral("pa8"));
    f.RattacherA_Click();
    EXPECT_EQ(messages.Textes(), (QStringList{"Pas de droits pour modifier l'interface du site",
                                              "Pas de droits pour modifier l'interface du site",
                                              "Pas de droits pour modifier des pages dans cette catégorie !"}));
    EXPECT_EQ(editeur.Ouvertures, 2);
    EXPECT_EQ(rattachement.Pages.size(), 1);
}

TEST_F(PagesCopieTest, NotGeneratingClearsTheMarksOfTheNodeWithoutAQuestion)
{
    menu(QStringLiteral("pa8"));
    EXPECT_FALSE(entreeActive("pas_forcer_generation"));
    GenerationVide generation;
    CommandesGeneration::Portee portee(generation);
    menu(QStringLiteral("pa8"));
    EXPECT_TRUE(entreeActive("pas_forcer_generation"));

    f.con->Execute(QStringLiteral("update Page set ModifPage = True where TypePage = 'Produits'"));
    f.charge_tree();
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("pa8"))->text(0), QStringLiteral("Tarifs *"));
    choisir(QStringLiteral("pa8"));
    f.MenuArbre.value(QStringLiteral("pas_forcer_generation"))->trigger();
    EXPECT_EQ(marquees(), QStringList{"7"});
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("pa8"))->text(0), QStringLiteral("Tarifs"));
    choisir(QStringLiteral("tyProduits"));
    f.pas_forcer_generation_Click();
    EXPECT_TRUE(marquees().isEmpty());
    EXPECT_FALSE(f.sauve);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// The program's commands behind the task links and the menu: copy, move and wizard.
TEST_F(PagesCopieTest, TaskLinksAndMenuEntriesRunTheCommands)
{
    CommandesStructure::Portee programme(*CommandesStructureStudio::Raccordement());
    DeplacementNote dialogue;
    DeplacementObjets::Portee portee(dialogue);
    cliquer(QStringLiteral("pa3"));
    ASSERT_TRUE(f.label_site1.value(12)->isEnabled());
    f.label_site1_Click(12);
    EXPECT_EQ(lignes(QStringLiteral("select NomPage from Page where NumPage = 9")), QStringList{"Copie de Page 2"});
    cliquer(QStringLiteral("pa3"));
    dialogue.Reponse = QStringLiteral("Produits");
    f.label_site1_Click(16);
    EXPECT_EQ(lignes(QStringLiteral("select TypePage from Page where NumPage = 3")), QStringList{"Produits"});
    choisir(QStringLiteral("pa4"));
    menu(QStringLiteral("pa4"));
    f.MenuArbre.value(QStringLiteral("envoyer_vers"))->trigger();
    EXPECT_EQ(lignes(QStringLiteral("select TypePage, PositionPage from Page where NumPage = 4")), QStringList{"Produits|4"});
    choisir(QStringLiteral("pa2"));
    f.MenuArbre.value(QStringLiteral("CopierPage"))->trigger();
    EXPECT_EQ(lignes(QStringLiteral("select NomPage from Page where NumPage = 10")), QStringList{"Copie de Page 1"});
}

} // namespace
