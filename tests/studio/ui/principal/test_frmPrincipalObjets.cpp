// The main window's data-object and catalogue commands on a real new project: the tree's
// data-objects branch, built with the tree and again after the designer, the object manager in
// browsing mode, catalogue pages and lines, the product commands with their refusals and
// question, and the site tree as the regeneration commands see it.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/GestionnaireObjets.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/donnees/webConfigObjet.h"
#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/ArbreSite.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/pages/webpage.h"
#include "studio/site/ConcepteurDonnees.h"
#include "studio/site/EditeurProduit.h"
#include "studio/site/ObjetCatalogue.h"
#include "tests/support/LignesDe.h"
#include "studio/ui/apercu/VueApercu.h"
#include "tests/support/ProjetArbreDeTest.h"

#include <QAction>
#include <QListWidgetItem>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// Top-level nodes, then every node of the data-objects branch as "key|text", indented.
QStringList branche(const QTreeWidget* tree)
{
    QStringList lignes;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* racine = tree->topLevelItem(i);
        lignes << frmPrincipal::CleNoeud(racine) + u'|' + racine->text(0) + (racine->isExpanded() ? QStringLiteral("+") : QString());
        if (frmPrincipal::CleNoeud(racine) == QLatin1String("racine"))
            continue;
        for (int j = 0; j < racine->childCount(); ++j) {
            const QTreeWidgetItem* g = racine->child(j);
            lignes << QStringLiteral(" ") + frmPrincipal::CleNoeud(g) + u'|' + g->text(0);
            for (int k = 0; k < g->childCount(); ++k)
                lignes << QStringLiteral("  ") + frmPrincipal::CleNoeud(g->child(k)) + u'|' + g->child(k)->text(0);
        }
    }
    return lignes;
}

// The designer: adds a grouping and a table while it is open and is validated, as the user would;
// with valide off it is cancelled untouched.
class ConcepteurDeTest : public ConcepteurDonnees
{
public:
    QStringList appels;
    bool Ouvrir(Connexion* con, Connexion* conVezuzIde, const QString& fichier, const QString& serveur, const QString& base,
                const QString& login, const QString& motDePasse) override
    {
        appels << QStringList{fichier, serveur, base, login, motDePasse, conVezuzIde ? "vezuzide" : "-",
                              QString::number(con->CommandTimeout)}
                      .join(u'|');
        if (!valide)
            return false;
        con->Execute(QStringLiteral("insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values (4, 'Livres', 1)"));
        con->Execute(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement) values (3, 'Romans', 4)"));
        return true;
    }
    bool valide = true;
};

// The object manager: notes how it was opened and leaves the cell as it found it, validated
// (`valide`) or left without saving.
class GestionnaireDeTest : public GestionnaireObjets
{
public:
    QStringList appels;
    bool valide = false;
    void Ouvrir(Tessera& cellule, bool modification, int32_t, int32_t) override
    {
        cellule.Modifie = valide;
        const QStringList ligne = LignesDe(*cellule.ConnexionCase,
                                           QStringLiteral("select NumLigne from [Case] where NumCase = %1").arg(cellule.numcase));
        appels << QStringLiteral("%1 ligne=%2 busy=%3").arg(modification ? "modification" : "consultation", ligne.value(0))
                      .arg(cellule.ConnexionCase->CommandTimeout);
    }
    void DechargeArbres() override {}
};

class CatalogueDeTest : public ObjetCatalogue
{
public:
    int32_t Creer(int32_t, Connexion* con, Connexion*, const QString& type, const QString& nom) override
    {
        con->Execute(QStringLiteral("insert into ConfigObjet (NomConfigObjet, typeobjet) values (?, ?)"), {nom, type});
        return LignesDe(*con, QStringLiteral("select max(NumConfigObjet) from ConfigObjet")).value(0).toInt();
    }
};

class EditeurDeTest : public EditeurProduit
{
public:
    QStringList appels;
    void Ouvrir(Connexion&, Connexion* conVezuzIde, int32_t numero, const QString& table) override
    {
        appels << table + u'|' + QString::number(numero) + (conVezuzIde ? QStringLiteral("|VezuzIde") : QString());
    }
};

class ObjetsPrincipalTest : public ProjetArbreDeTest
{
protected:
    // The project with its VezuzIde database open too.
    void Ouvrir(frmPrincipal& f)
    {
        ProjetArbreDeTest::Ouvrir(f);
        f.DefinirFichierProjet(FichierProjet());
        f.ConVezuzIde = std::make_unique<Connexion>();
        f.ConVezuzIde->Open(programme.Projets(QStringLiteral("Mon site/Database/VezuzIde.mdb")));
        f.charge_tree();
    }
    // A user limited to the category "Autre chose", not an administrator.
    void Limiter()
    {
        utilisateur.Administrateur = false;
        utilisateur.CollectionCateg = QStringList{QStringLiteral("Autre chose")};
    }
    QStringList lignes(frmPrincipal& f, const QString& sql) { return LignesDe(*f.con, sql); }
};

TEST_F(ObjetsPrincipalTest, DataCommandRebuildsTheBranchAfterTheDesigner)
{
    frmPrincipal f;
    Ouvrir(f);
    f.InfosProjet.MysqlServeur = QStringLiteral("db.exemple");
    f.InfosProjet.MysqlLogin = QStringLiteral("moi");
    f.InfosProjet.MysqlPassword = QStringLiteral("secret");
    // The tree of a new project ends with its data object, before the designer ever ran.
    EXPECT_EQ(branche(f.TreeGeneral), (QStringList{"racine|Mon site+", "Produits|Produits+"}));
    f.ChargerArbreObjets(*f.con);
    EXPECT_EQ(branche(f.TreeGeneral), (QStringList{"racine|Mon site+", "Produits|Produits+"}));
    EXPECT_EQ(f.con->CommandTimeout, 30);
    // Called again, the branch is not doubled.
    f.ChargerArbreObjets(*f.con);
    EXPECT_EQ(f.TreeGeneral->topLevelItemCount(), 2);

    // The right click on the object shows the data menu, its entry on only with the designer.
    f.show();
    f.TreeGeneral->resize(255, 500);
    QStringList menus;
    f.MontrerMenuArbre = [&menus](QMenu* menu, const QPoint&) { menus << menu->objectName(); };
    QTreeWidgetItem* produits = f.NoeudParCle(QStringLiteral("Produits"));
    auto droit = [&f](QTreeWidgetItem* noeud) {
        QTest::mouseClick(f.TreeGeneral->viewport(), Qt::RightButton, {}, f.TreeGeneral->visualItemRect(noeud).center());
    };
    droit(produits);
    EXPECT_EQ(menus, QStringList{"mnu_metabase"});
    EXPECT_FALSE(f.MenuObjets.value(QStringLiteral("GestDonnées"))->isEnabled());
    ConcepteurDeTest concepteur;
    ConcepteurDonnees::Portee portee(concepteur);
    droit(produits);
    QAction* donnees = f.MenuObjets.value(QStringLiteral("GestDonnées"));
    ASSERT_TRUE(donnees->isEnabled());
    EXPECT_EQ(f.NodeSel, produits);

    // Not an administrator: refused, nothing opened.
    Limiter();
    donnees->trigger();
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour modifier la gestion des objets"});
    EXPECT_EQ(messages.Messages.value(0).titre, QStringLiteral("Attention"));
    EXPECT_EQ(messages.Messages.value(0).icone, vbInformation);
    EXPECT_TRUE(concepteur.appels.isEmpty());
    utilisateur.TouteCateg();

    // Another node: nothing at all.
    f.NodeSel = f.NoeudParCle(QStringLiteral("racine"));
    donnees->trigger();
    EXPECT_TRUE(concepteur.appels.isEmpty());
    EXPECT_EQ(f.con->CommandTimeout, 30);

    // On "Produits": the designer on the project's values, then the branch as it now is; the
    // validated design is unsaved work.
    ASSERT_TRUE(f.sauve);
    f.NodeSel = produits;
    donnees->trigger();
    EXPECT_FALSE(f.sauve);
    EXPECT_EQ(concepteur.appels, QStringList{"Mon site.ovx|db.exemple|OrvaneStudio|moi|secret|vezuzide|15"});
    EXPECT_EQ(branche(f.TreeGeneral), (QStringList{"racine|Mon site+", "Produits|Produits+", " ba4|Livres", "  sp3|Romans"}));
    EXPECT_EQ(f.NodeSel, nullptr);
    EXPECT_EQ(f.con->CommandTimeout, 30);
    EXPECT_EQ(messages.Messages.size(), 1);

    // Cancelled, the designer leaves the project as saved.
    f.sauve = true;
    concepteur.valide = false;
    f.NodeSel = f.NoeudParCle(QStringLiteral("Produits"));
    donnees->trigger();
    EXPECT_EQ(concepteur.appels.size(), 2);
    EXPECT_TRUE(f.sauve);

    // A double click on a data table is left alone; the next rebuild builds the branch again.
    f.NodeSel = f.NoeudParCle(QStringLiteral("sp3"));
    f.TreeGeneral_DblClick();
    EXPECT_EQ(messages.Messages.size(), 1);
    f.charge_tree();
    EXPECT_EQ(branche(f.TreeGeneral), (QStringList{"racine|Mon site+", "Produits|Produits+", " ba4|Livres", "  sp3|Romans"}));
}

// The page the panels show may show the designed tables: a validated design builds its preview
// again, as an object's change does; a cancelled one leaves it.
TEST_F(ObjetsPrincipalTest, AValidatedDesignRefreshesThePreviewOfThePageShown)
{
    frmPrincipal f;
    Ouvrir(f);
    auto* apercu = qobject_cast<VueApercu*>(f.BrowserPage);
    ASSERT_NE(apercu, nullptr);
    f.TreeGeneral_NodeClick(f.NoeudParCle(QStringLiteral("pa3")));
    ConcepteurDeTest concepteur;
    ConcepteurDonnees::Portee portee(concepteur);
    QSignalSpy chargements(apercu, &QWebEngineView::loadStarted);
    for (const bool valide : {false, true}) {
        concepteur.valide = valide;
        f.NodeSel = f.NoeudParCle(QStringLiteral("Produits"));
        f.GestDonnees_Click();
        if (valide)
            EXPECT_TRUE(QTest::qWaitFor([&] { return chargements.count() > 0; }, 60000));
        else
            QCoreApplication::processEvents();
        EXPECT_EQ(chargements.count(), valide ? 1 : 0) << valide;
    }
    EXPECT_EQ(f.NodeSel, nullptr);
    // The preview page built again, where the help page showed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return apercu->url().path().endsWith(QLatin1String("temp.html")); }, 60000))
        << qPrintable(apercu->url().toString());
}

TEST_F(ObjetsPrincipalTest, ObjectManagerOpensOnACellOfNoLineThatDoesNotStay)
{
    frmPrincipal f;
    Ouvrir(f);
    GestionnaireDeTest gestionnaire;
    GestionnaireObjets::Portee portee(gestionnaire);
    const QStringList avant = lignes(f, QStringLiteral("select count(*) from [Case]"));
    f.GestObjets_Click();
    EXPECT_EQ(gestionnaire.appels, QStringList{"consultation ligne=-1 busy=15"});
    EXPECT_EQ(lignes(f, QStringLiteral("select count(*) from [Case]")), avant);
    EXPECT_EQ(f.con->CommandTimeout, 30);

    Limiter();
    f.GestObjets_Click();
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour modifier la gestion des objets"});
    EXPECT_EQ(gestionnaire.appels.size(), 1);
    EXPECT_EQ(f.con->CommandTimeout, 30);
}

TEST_F(ObjetsPrincipalTest, CatalogueCommandsAddAndSelectTheirPage)
{
    frmPrincipal f;
    Ouvrir(f);
    GestionnaireDeTest gestionnaire;
    GestionnaireObjets::Portee porteeGestionnaire(gestionnaire);
    CatalogueDeTest catalogue;
    ObjetCatalogue::Portee porteeCatalogue(catalogue);

    // Refused on a category the user may not change: nothing added.
    Limiter();
    f.NodeSel = f.NoeudParCle(QStringLiteral("tyAccueil"));
    f.Page_Catalogue_Click();
    EXPECT_EQ(messages.Textes(), QStringList{"Pas de droits pour ajouter des pages dans cette catégorie !"});
    f.NodeSel = f.NoeudParCle(QStringLiteral("pa0$"));
    f.Ligne_Catalogue_Click();
    EXPECT_EQ(messages.Textes().value(1), QStringLiteral("Pas de droits pour ajouter des lignes dans cette catégorie !"));
    EXPECT_EQ(lignes(f, QStringLiteral("select count(*) from Ligne")), QStringList{"0"});
    EXPECT_EQ(lignes(f, QStringLiteral("select count(*) from ConfigObjet")), QStringList{"0"});
    utilisateur.TouteCateg();
    messages.Effacer();

    f.sauve = true;
    f.NodeSel = f.NoeudParCle(QStringLiteral("tyAccueil"));
    // The menu entry stays disabled: the command is run as its entry would run it.
    EXPECT_FALSE(f.MenuArbre.value(QStringLiteral("Page_Catalogue"))->isEnabled());
    gestionnaire.valide = true;
    f.Page_Catalogue_Click();
    const QString page = lignes(f, QStringLiteral("select NumPage from Page where NomPage = 'Catalogue 1 (Accueil)'")).value(0);
    ASSERT_FALSE(page.isEmpty());
    ASSERT_NE(f.NodeSel, nullptr);
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("pa") + page);
    EXPECT_EQ(f.TreeGeneral->currentItem(), f.NodeSel);
    EXPECT_EQ(f.Page()->numpage, page.toInt());
    EXPECT_EQ(gestionnaire.appels, QStringList{"modification ligne=%1 busy=15"}.replaceInStrings(
                                       QStringLiteral("%1"), lignes(f, QStringLiteral("select NumLigne from Ligne where NumPage = ") + page).value(0)));
    EXPECT_FALSE(f.sauve);

    // A catalogue line on the home page: the page is found without its "$" and selected with it.
    f.NodeSel = f.NoeudParCle(QStringLiteral("pa0$"));
    f.Ligne_Catalogue_Click();
    EXPECT_EQ(lignes(f, QStringLiteral("select NomLigne from Ligne where NumPage = 0")), QStringList{"Accueil 1"});
    EXPECT_EQ(lignes(f, QStringLiteral("select NomConfigObjet from ConfigObjet order by NumConfigObjet")),
              (QStringList{"Cat Accueil", "Cat Accueil 1"}));
    ASSERT_NE(f.NodeSel, nullptr);
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("pa0$"));
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(f.con->CommandTimeout, 30);
}

// The catalogue's editor left without saving ("Oui" to leave without saving): the page made for
// it goes with its line, its cell and its catalogue, and the tree shows none.
TEST_F(ObjetsPrincipalTest, ACatalogueLeftWithoutSavingLeavesNoPage)
{
    frmPrincipal f;
    Ouvrir(f);
    GestionnaireDeTest gestionnaire;
    GestionnaireObjets::Portee porteeGestionnaire(gestionnaire);
    CatalogueDeTest catalogue;
    ObjetCatalogue::Portee porteeCatalogue(catalogue);
    EnregistrementTemporaire genre{webConfigObjet::Type, [] { return std::make_unique<webConfigObjet>(); }};
    const QString compte = QStringLiteral("select (select count(*) from Page) || '|' || (select count(*) from Ligne) || '|' "
                                          "|| (select count(*) from [Case]) || '|' || (select count(*) from ConfigObjet)");
    const QStringList avant = lignes(f, compte);

    f.NodeSel = f.NoeudParCle(QStringLiteral("tyAccueil"));
    f.Page_Catalogue_Click();
    EXPECT_EQ(gestionnaire.appels.size(), 1);
    EXPECT_EQ(lignes(f, compte), avant);
    EXPECT_EQ(lignes(f, QStringLiteral("select count(*) from Page where NomPage like 'Catalogue%'")), QStringList{"0"});
    f.charge_tree();
    for (QTreeWidgetItemIterator i(f.TreeGeneral); *i; ++i)
        EXPECT_FALSE((*i)->text(0).startsWith(QStringLiteral("Catalogue"))) << qPrintable((*i)->text(0));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(ObjetsPrincipalTest, CatalogueEntriesAreEnabledWhileCatalogueObjectsCanBeMade)
{
    frmPrincipal f;
    Ouvrir(f);
    QAction* page = f.MenuArbre.value(QStringLiteral("Page_Catalogue"));
    QAction* ligne = f.MenuObjets.value(QStringLiteral("Ligne_Catalogue"));
    const auto etats = [&]() -> QString {
        f.PreparerMenuArbre(1);
        emit f.mnu_liste->aboutToShow();
        QString e = QString::number(page->isEnabled()) + QString::number(ligne->isEnabled());
        f.PreparerMenuArbre(2);
        return e + QString::number(page->isEnabled());
    };
    EXPECT_EQ(etats(), "000");
    {
        CatalogueDeTest catalogue;
        ObjetCatalogue::Portee porteeCatalogue(catalogue);
        EXPECT_EQ(etats(), "110"); // on a category only
    }
    EXPECT_EQ(etats(), "000");
}

TEST_F(ObjetsPrincipalTest, ProductCommandsActOnTheSelectedEntry)
{
    frmPrincipal f;
    Ouvrir(f);
    EditeurDeTest editeur;
    EditeurProduit::Portee portee(editeur);
    f.con->Execute(QStringLiteral("insert into Groupement (NumGroupement, CodeGroupement, NumObjet) values (4, 'Livres', 1)"));
    f.con->Execute(QStringLiteral("insert into [Table] (NumTable, CodeTable, NumGroupement) values (3, 'Romans', 4)"));
    f.con->Execute(QStringLiteral("create table Table3 (num integer primary key, titre text)"));
    f.con->Execute(QStringLiteral("insert into Table3 (num, titre) values (12, 'A')"));
    f.con->Execute(QStringLiteral("insert into Produits (NomTable, NumTable, NumPage, NumLigne) values ('Table3', 12, 2, -1)"));

    // No entry: nothing, no message.
    f.modifier_objet_Click();
    f.Supprimer_objet_Click();
    f.detacherpage_Click();
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_TRUE(editeur.appels.isEmpty());

    QListWidgetItem entree;
    entree.setData(Qt::UserRole, QStringLiteral("Table3_12_2_-1"));
    f.LigneSel = &entree;
    Limiter();
    f.modifier_objet_Click();
    f.Supprimer_objet_Click();
    f.detacherpage_Click();
    EXPECT_EQ(messages.Textes(), (QStringList{"Pas de droits pour modifier cet objet !", "Pas de droits pour supprimer cet objet !",
                                              "Pas de droits pour modifier la gestion des objets"}));
    EXPECT_EQ(lignes(f, QStringLiteral("select count(*) from Produits")), QStringList{"1"});
    utilisateur.TouteCateg();
    messages.Effacer();

    f.sauve = true;
    f.modifier_objet_Click();
    EXPECT_EQ(editeur.appels, QStringList{"Table3|12|VezuzIde"});
    EXPECT_FALSE(f.sauve);

    // The question: No keeps the record, Yes deletes it.
    messages.Reponses << vbNo << vbYes;
    f.Supprimer_objet_Click();
    EXPECT_EQ(lignes(f, QStringLiteral("select count(*) from Table3")), QStringList{"1"});
    f.Supprimer_objet_Click();
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages.at(0).texte, QStringLiteral("Êtes-vous sûr de vouloir supprimer cette donnée ?"));
    EXPECT_EQ(messages.Messages.at(0).titre, QStringLiteral("Suppression"));
    EXPECT_EQ(messages.Messages.at(0).icone, vbQuestion);
    EXPECT_EQ(lignes(f, QStringLiteral("select count(*) from Table3")), QStringList{"0"});
    EXPECT_EQ(lignes(f, QStringLiteral("select count(*) from Produits")), QStringList{"0"});
    EXPECT_EQ(f.con->CommandTimeout, 30);
    f.LigneSel = nullptr;
}

TEST_F(ObjetsPrincipalTest, RegenerationCommandsSeeTheWindowsTree)
{
    frmPrincipal f;
    ASSERT_EQ(ArbreSite::Courant(), &f.ArbreSiteFenetre);
    Ouvrir(f);
    f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    f.charge_tree();
    ArbreSite& arbre = f.ArbreSiteFenetre;
    f.NodeSel = f.NoeudParCle(QStringLiteral("tyAccueil"));
    EXPECT_EQ(arbre.CleSelection(), QStringLiteral("tyAccueil"));
    EXPECT_EQ(arbre.Enfants(QStringLiteral("tyAccueil")), (QStringList{"pa0$", "pa2", "pa3", "pa4"}));
    EXPECT_EQ(arbre.Texte(QStringLiteral("pa2")), QStringLiteral("Page 1"));

    // "Forcer la génération" on the category marks its pages and their nodes.
    messages.Reponses << vbYes;
    RegenerationSite::force_generation_Click();
    EXPECT_EQ(arbre.Texte(QStringLiteral("pa2")), QStringLiteral("Page 1 *"));
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("pa0$"))->text(0), QStringLiteral("Accueil (Page d'accueil) *"));
    EXPECT_EQ(lignes(f, QStringLiteral("select count(*) from Page where ModifPage = True and TypePage = 'Accueil'")),
              QStringList{"4"});
    EXPECT_TRUE(f.NoeudParCle(QStringLiteral("tyAccueil"))->isExpanded());

    // The whole site: rebuilt, the root selected again.
    f.NodeSel = f.NoeudParCle(QStringLiteral("racine"));
    messages.Reponses << vbYes;
    RegenerationSite::force_generation_Click();
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("racine"));
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("pa1$"))->text(0), QStringLiteral("NonDispo (Page d'erreur) *"));
    EXPECT_EQ(f.NbExport, 5);
}

} // namespace
