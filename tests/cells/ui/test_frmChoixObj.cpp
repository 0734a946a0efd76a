// The object picker driven offscreen on a real project: its tree branch by branch, its result
// boxes, its buttons and its seam.
#include "cells/Tessera.h"
#include "cells/ui/FenetresCellules.h"
#include "cells/ui/frmChoixObj.h"
#include "tests/cells/arbres/ProjetChoix.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/MessageRecorder.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class ChoixObjTest : public ::testing::Test
{
protected:
    // The calling cell as its Ouvrir leaves it.
    Tessera cellule(const QString& type, int numero, int numcase = 1000, int numligne = 100, int typePage = 4)
    {
        Tessera c;
        c.numcase = numcase;
        c.numligne = numligne;
        c.TypeObjetCase = type;
        c.NumObjetCase = numero;
        c.TypePage = int16_t(typePage);
        c.ConnexionCase = &p.projet.Con();
        return c;
    }

    static QTreeWidgetItem* item(frmChoixObj& f, const QString& cle)
    {
        for (QTreeWidgetItemIterator it(f.ArbreObjet); *it; ++it)
            if ((*it)->data(0, Qt::UserRole + 1).toString() == cle)
                return *it;
        return nullptr;
    }
    // The user opens the node.
    static void developper(frmChoixObj& f, const QString& cle)
    {
        QTreeWidgetItem* noeud = item(f, cle);
        ASSERT_TRUE(noeud) << cle.toStdString();
        noeud->setExpanded(true);
    }
    static void cliquer(frmChoixObj& f, const QString& cle)
    {
        QTreeWidgetItem* noeud = item(f, cle);
        ASSERT_TRUE(noeud) << cle.toStdString();
        f.ArbreObjet->scrollToItem(noeud);
        QTest::mouseClick(f.ArbreObjet->viewport(), Qt::LeftButton, {}, f.ArbreObjet->visualItemRect(noeud).center());
    }
    // "key | text | icon" of the node's children; the view shows the same texts.
    static QStringList enfants(frmChoixObj& f, const QString& cle)
    {
        QStringList vues;
        if (QTreeWidgetItem* noeud = item(f, cle))
            for (int i = 0; i < noeud->childCount(); ++i)
                vues << noeud->child(i)->text(0);
        QStringList textes;
        for (const QString& enfant : f.Arbre.Enfants(cle))
            textes << f.Arbre.Noeud(enfant)->texte;
        EXPECT_EQ(vues, textes) << cle.toStdString();
        return ProjetChoix::Enfants(f.Arbre, cle);
    }

    ProjetChoix p;
    ScopedMessageRecorder messages;
};

QStringList racines(const ModeleArbre& modele)
{
    QStringList lignes;
    for (const QString& cle : modele.Racines())
        lignes << cle + " | " + modele.Noeud(cle)->texte + " | " + modele.Noeud(cle)->icone;
    return lignes;
}

// What "Non référencé" lists for the image cell: tables, images, texts, search boxes, counters,
// Flash objects, e-mail forms and data-table objects, each kind by name; what tables hold, what a
// cell shows and the kinds the picker does not offer are left out.
const QStringList AutresImage{
    "case_0_Tableau_2 | (Tableau) Tarifs | tableau",
    "case_0_Image_5 | (Image) Affiche | img",
    "case_0_Image_3 | (Image) Fond | img",
    "case_0_Image_6 | (Image) Photo | img",
    "case_0_Texte_5 | (Texte avancé) Fiche libre | txtavance",
    "case_0_Texte_3 | (Texte) Notes | txt",
    "case_0_Recherche_3 | (Recherche) Zone | recherche",
    "case_0_Compteur_2 | (Compteur) Clics | compteur",
    "case_0_Flash_2 | (Flash) Intro | flash",
    "case_0_Email_1 | (Email) Contact | email",
    "case_0_ConfigObjet_2 | (Recherche produits) Chercher produits | configObjet",
};

TEST_F(ChoixObjTest, PremierNiveau)
{
    Tessera c = cellule("Image", 1);
    frmChoixObj f;
    f.Preparer(c);
    EXPECT_EQ(racines(f.Arbre), (QStringList{"autres | Non référencé | page_nsel", "catal | Catalogue | page_nsel",
                                             "page_22 | Boutique | page_nsel",
                                             "page_20 | Accueil (Page d'accueil) | page_nsel",
                                             "page_21 | NonDispo (Page d'erreur) | page_nsel",
                                             "page_23 | Contacts | page_nsel"}));
    // No advanced table, no news box, no text of another data table on the cell's page.
    EXPECT_EQ(enfants(f, "page_22"), (QStringList{"case_1000_Image_1 | (Image) Logo | img",
                                                  "case_1001_Tableau_1 | (Tableau) Grille | tableau",
                                                  "case_1003_Texte_1 | (Texte) Bienvenue | txt"}));
    EXPECT_EQ(enfants(f, "case_1001_Tableau_1"), QStringList{"objta_1_1001 |  | objet"});
    EXPECT_EQ(f.Arbre.Selection(), "case_1000_Image_1");
    EXPECT_EQ(f.ArbreObjet->currentItem(), item(f, "case_1000_Image_1"));
    EXPECT_EQ(enfants(f, "autres"), QStringList{"chautres |  | objet"});
    EXPECT_EQ(enfants(f, "page_20"), QStringList{"ch20 |  | objet"});
    // Each opening starts with no choice.
    EXPECT_EQ(f.type->text(), "");
    EXPECT_EQ(f.num->text(), "");
    EXPECT_TRUE(f.cmdValider->isEnabled());
    // Tables of other tables are recorded by kind and number, twice when two tables hold them;
    // a news box is not recorded.
    EXPECT_EQ(f.Contexte.ObjetsDansTableaux.count("Image_4"), 2);
    EXPECT_FALSE(f.DejaDansCollection("News", "1"));
    EXPECT_TRUE(f.DejaDansCollection("Tableau", "12"));
    EXPECT_TRUE(f.ObjetDejaDansArbre("Tableau", "1", "autres"));
    EXPECT_FALSE(f.ObjetDejaDansArbre("Tableau", "2", "autres"));
}

// Each row opens the picker for a cell, expands nodes in order as the user does and reads the
// children of nodes.
TEST_F(ChoixObjTest, BranchesParCelluleEtAction)
{
    struct Cas {
        const char* nom;
        const char* type;
        int numero;
        int numcase;
        int numligne;
        std::vector<const char*> actions;
        std::vector<std::pair<const char*, QStringList>> attendus;
        const char* selection;
    };
    const Cas cas[] = {
        {"image cell: objects in no cell", "Image", 1, 1000, 100, {"autres"},
         {{"autres", AutresImage}, {"case_0_Tableau_2", {"objta_2_0 |  | objet"}}},
         "case_1000_Image_1"},
        {"pages: each object once in the tree, by the page opened first", "Image", 1, 1000, 100,
         {"page_21", "page_20"},
         {{"page_21", {"case_1030_Image_2 | (Image) Bandeau | img"}},
          {"page_20", {"case_1011_Texte_2 | (Texte Avance) Fiche | txtavance",
                       "case_1012_Recherche_1 | (Recherche) Chercher | recherche",
                       "case_1014_ConfigObjet_3 | (Saisie produits) Saisie | configObjet"}}},
         "case_1000_Image_1"},
        {"a table's contents: capitals read, news skipped", "Image", 1, 1000, 100, {"case_1001_Tableau_1"},
         {{"case_1001_Tableau_1", {"1_1001_Image_4 | (Image) Vignette | img",
                                   "1_1001_Texte_2 | (Texte avancé) Fiche | txtavance",
                                   "1_1001_Recherche_2 | (Recherche) Recherche B | recherche"}}},
         "case_1000_Image_1"},
        {"a table's contents: what a page shows already is left out", "Image", 1, 1000, 100,
         {"page_20", "case_1001_Tableau_1"},
         {{"case_1001_Tableau_1", {"1_1001_Image_4 | (Image) Vignette | img",
                                   "1_1001_Recherche_2 | (Recherche) Recherche B | recherche"}}},
         "case_1000_Image_1"},
        {"a table in a table, to any depth", "Image", 1, 1000, 100,
         {"autres", "case_0_Tableau_2", "2_0_Tableau_12"},
         {{"case_0_Tableau_2", {"2_0_Image_4 | (Image) Vignette | img", "2_0_Tableau_12 | (Tableau) Sous-table | tableau"}},
          {"2_0_Tableau_12", {"12_0_Compteur_1 | (Compteur) Visites | compteur"}}},
         "case_1000_Image_1"},
        {"catalogue: no table that holds a table, no data-table object, no object of a table", "Image", 1, 1000,
         100, {"catal", "case_1023_Tableau_4"},
         {{"catal", {"case_1020_Flash_1 | (Flash) Anim | flash",
                     "case_1021_Texte_7 | (Texte avancé) Texte catalogue | txtavance",
                     "case_1023_Tableau_4 | (Tableau) Catalogue simple | tableau"}},
          {"case_1023_Tableau_4", {}}},
         "case_1000_Image_1"},
        // Table 12 lies in table 2: from its cell, tables leave the branches loaded afterwards.
        {"table inside a table, page first", "Tableau", 12, 1043, 104, {"page_22", "catal", "autres"},
         {{"page_23", {"case_1041_Email_2 | (Email) Formulaire | email",
                       "case_1042_Tableau_5 | (Tableau) Horaires | tableau",
                       "case_1043_Tableau_12 | (Tableau) Sous-table | tableau"}},
          {"case_1043_Tableau_12", {"12_1043_Compteur_1 | (Compteur) Visites | compteur"}},
          {"page_22", {"case_1000_Image_1 | (Image) Logo | img", "case_1003_Texte_1 | (Texte) Bienvenue | txt"}},
          {"catal", {"case_1020_Flash_1 | (Flash) Anim | flash",
                     "case_1021_Texte_7 | (Texte avancé) Texte catalogue | txtavance"}},
          {"autres", {"case_0_Image_5 | (Image) Affiche | img", "case_0_Image_3 | (Image) Fond | img",
                      "case_0_Image_6 | (Image) Photo | img",
                      "case_0_Texte_5 | (Texte avancé) Fiche libre | txtavance",
                      "case_0_Texte_3 | (Texte) Notes | txt", "case_0_Recherche_3 | (Recherche) Zone | recherche",
                      "case_0_Compteur_2 | (Compteur) Clics | compteur", "case_0_Flash_2 | (Flash) Intro | flash",
                      "case_0_Email_1 | (Email) Contact | email",
                      "case_0_ConfigObjet_2 | (Recherche produits) Chercher produits | configObjet"}}},
         "case_1043_Tableau_12"},
        {"table inside a table, catalogue first", "Tableau", 12, 1043, 104, {"catal", "page_22"},
         {{"catal", {"case_1020_Flash_1 | (Flash) Anim | flash",
                     "case_1021_Texte_7 | (Texte avancé) Texte catalogue | txtavance",
                     "case_1023_Tableau_4 | (Tableau) Catalogue simple | tableau"}},
          {"page_22", {"case_1000_Image_1 | (Image) Logo | img", "case_1003_Texte_1 | (Texte) Bienvenue | txt"}}},
         "case_1043_Tableau_12"},
        // Table 2 holds table 12: that does not hide table 1. What table 1 holds is offered
        // elsewhere, since it is the calling table.
        {"table 12 in another table does not hide table 1", "Tableau", 1, 1001, 100, {"autres"},
         {{"case_1001_Tableau_1", {"1_1001_Image_4 | (Image) Vignette | img",
                                   "1_1001_Texte_2 | (Texte avancé) Fiche | txtavance",
                                   "1_1001_Recherche_2 | (Recherche) Recherche B | recherche"}},
          {"autres", {"case_0_Tableau_2 | (Tableau) Tarifs | tableau", "case_0_Image_5 | (Image) Affiche | img",
                      "case_0_Image_3 | (Image) Fond | img", "case_0_Image_6 | (Image) Photo | img",
                      "case_0_Texte_5 | (Texte avancé) Fiche libre | txtavance",
                      "case_0_Texte_3 | (Texte) Notes | txt", "case_0_Recherche_3 | (Recherche) Zone | recherche",
                      "case_0_Compteur_2 | (Compteur) Clics | compteur", "case_0_Flash_2 | (Flash) Intro | flash",
                      "case_0_Email_1 | (Email) Contact | email",
                      "case_0_ConfigObjet_2 | (Recherche produits) Chercher produits | configObjet"}}},
         "case_1001_Tableau_1"},
        // A cell on no line holding table 2, which no cell shows: its node is selected and opened.
        {"the cell's own table among the objects in no cell", "Tableau", 2, 0, -1, {"autres"},
         {{"case_0_Tableau_2", {"2_0_Image_4 | (Image) Vignette | img", "2_0_Tableau_12 | (Tableau) Sous-table | tableau"}}},
         "case_0_Tableau_2"},
        // The cell holds text 6, which is not offered: image 6 is not taken for it.
        {"the cell's own object by kind and number", "Texte", 6, 0, -1, {"autres"}, {}, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Tessera appelante = cellule(c.type, c.numero, c.numcase, c.numligne);
        frmChoixObj f;
        f.Preparer(appelante);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        for (const char* cle : c.actions)
            developper(f, cle);
        for (const auto& [cle, attendu] : c.attendus)
            EXPECT_EQ(enfants(f, cle), attendu) << cle;
        EXPECT_EQ(f.Arbre.Selection(), c.selection);
        if (*c.selection) {
            EXPECT_TRUE(item(f, c.selection)->isExpanded());
        }
        EXPECT_TRUE(f.ArbreObjet->isEnabled());
        f.hide();
    }
    EXPECT_EQ(messages.Textes(), QStringList());
    // Browsing a table with no content file makes none.
    EXPECT_FALSE(QFileInfo::exists(p.projet.Donnees("4.tab")));
    EXPECT_FALSE(QFileInfo::exists(p.projet.Donnees("5.tab")));
}

TEST_F(ChoixObjTest, UneBrancheSeLitUneFois)
{
    Tessera c = cellule("Image", 1);
    frmChoixObj f;
    f.Preparer(c);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (const char* cle : {"autres", "page_20", "catal", "page_22"}) {
        developper(f, cle);
        item(f, cle)->setExpanded(false);
    }
    const QStringList avant = f.Arbre.Cles();
    for (const char* cle : {"autres", "page_20", "catal", "page_22"})
        developper(f, cle);
    EXPECT_EQ(f.Arbre.Cles(), avant);
    EXPECT_EQ(enfants(f, "autres"), AutresImage);
    // A page with nothing left to offer loses its placeholder and stays empty.
    developper(f, "page_21");
    EXPECT_EQ(enfants(f, "page_21"), QStringList());
    developper(f, "page_23");
    EXPECT_EQ(enfants(f, "page_23"), (QStringList{"case_1041_Email_2 | (Email) Formulaire | email",
                                                  "case_1042_Tableau_5 | (Tableau) Horaires | tableau",
                                                  "case_1043_Tableau_12 | (Tableau) Sous-table | tableau"}));
}

// The objects a read finds go into the tree at once, not an item at a time: the view is told
// once for the whole branch.
TEST_F(ChoixObjTest, UneBrancheLueEntreDansLArbreEnUneFois)
{
    Tessera c = cellule("Image", 1);
    frmChoixObj f;
    f.Preparer(c);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    int insertions = 0;
    QObject::connect(f.ArbreObjet->model(), &QAbstractItemModel::rowsInserted, &f, [&] { ++insertions; });
    developper(f, "autres");
    EXPECT_EQ(enfants(f, "autres"), AutresImage);
    EXPECT_EQ(insertions, 1);
}

// Clicks on the tree and the buttons fill and check the two result boxes.
TEST_F(ChoixObjTest, ClicsEtBoutons)
{
    Tessera c = cellule("Image", 1);
    frmChoixObj f;
    f.Preparer(c);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    developper(f, "autres");
    developper(f, "case_0_Tableau_2");

    const struct {
        const char* cle;
        const char* type;
        const char* num;
        bool valider;
    } clics[] = {
        {"case_0_Image_3", "Image", "3", true},
        {"case_0_Tableau_2", "Tableau", "2", false},   // a table is browsed, not picked
        {"2_0_Image_4", "Image", "4", true},            // an object inside a table
        {"page_22", "", "", true},                      // a page or a root chooses nothing
        {"case_1003_Texte_1", "Texte", "1", true},
        {"autres", "", "", true},
    };
    for (const auto& clic : clics) {
        SCOPED_TRACE(clic.cle);
        cliquer(f, clic.cle);
        EXPECT_EQ(f.type->text(), clic.type);
        EXPECT_EQ(f.num->text(), clic.num);
        EXPECT_EQ(f.cmdValider->isEnabled(), clic.valider);
    }
    // Nothing chosen: the warning, and the dialog stays.
    QTest::mouseClick(f.cmdValider, Qt::LeftButton);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages.at(0).texte, " Pour valider, vous devez sélectionner un objet dans la liste");
    EXPECT_EQ(messages.Messages.at(0).icone, vbExclamation);
    EXPECT_EQ(messages.Messages.at(0).boutons, vbOKOnly);
    EXPECT_EQ(messages.Messages.at(0).titre, "Orvane Studio");
    EXPECT_TRUE(f.isVisible());

    cliquer(f, "case_0_Flash_2");
    QTest::mouseClick(f.cmdValider, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.BoiteType(), "Flash");
    EXPECT_EQ(f.BoiteNum(), "2");
    EXPECT_EQ(messages.Messages.size(), 1);

    // Opened again, it has forgotten that choice: validating at once warns.
    f.Preparer(c);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.cmdValider, Qt::LeftButton);
    EXPECT_EQ(messages.Messages.size(), 2);
    EXPECT_TRUE(f.isVisible());
}

// A branch whose reading fails keeps what it added, says why under "Erreur" and gives the tree and
// the pointer back.
TEST_F(ChoixObjTest, UneLectureQuiEchoue)
{
    Tessera c = cellule("Image", 1);
    frmChoixObj f;
    f.Preparer(c);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    p.sql("DROP TABLE Recherche");
    developper(f, "autres");
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages.at(0).texte.contains("Recherche")) << messages.Messages.at(0).texte.toStdString();
    EXPECT_EQ(messages.Messages.at(0).titre, "Erreur");
    EXPECT_EQ(messages.Messages.at(0).icone, vbCritical);
    EXPECT_EQ(enfants(f, "autres").size(), 6); // the table, the images and the texts
    EXPECT_TRUE(f.ArbreObjet->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ChoixObjTest, UneCelluleTableauCommenceSansValidation)
{
    Tessera c = cellule("Tableau", 1, 1001);
    frmChoixObj f;
    f.Preparer(c);
    EXPECT_FALSE(f.cmdValider->isEnabled());
    // Its own table is left out of the collection.
    EXPECT_FALSE(f.DejaDansCollection("Recherche", "2"));
    EXPECT_EQ(f.Contexte.ObjetsDansTableaux.count("Image_4"), 1);
}

TEST_F(ChoixObjTest, LaFenetre)
{
    frmChoixObj f;
    EXPECT_EQ(f.windowTitle(), "Choix de l'objet à afficher");
    EXPECT_EQ(f.FrameArbre->title(), "Objets existants");
    EXPECT_TRUE(f.FrameArbre->font().bold());
    EXPECT_FALSE(f.ArbreObjet->font().bold());
    EXPECT_EQ(f.FrameLegende->title(), "Légende");
    QStringList legendes;
    for (QLabel* l : f.FrameLegende->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!l->text().isEmpty())
            legendes << l->text();
    EXPECT_EQ(legendes, (QStringList{"Objet texte", "Objet image", "Objet tableau", "Objet recherche", "Objet compteur",
                                     "Objet Flash", "Objet Config", "Objet E-mail", "Objet News", "Objet Libre"}));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_FALSE(f.type->isVisible());
    EXPECT_FALSE(f.num->isVisible());
}

// The cell asks through the seam that the cells' windows install: a cancel gives -1 and "", a
// validation the choice; each opening starts afresh.
TEST_F(ChoixObjTest, ParLaCellule)
{
    FenetresCellules fenetres;
    fenetres.Installer();
    ASSERT_EQ(ChoixObjet::Courant(), &fenetres);
    Tessera c = cellule("Image", 1);
    int32_t num = 0;
    QString str = "x";

    QuandFenetreModale<frmChoixObj>([](frmChoixObj& f) {
        f.type->setText("Image");
        f.num->setText("3");
        QTest::mouseClick(f.cmdAnnuler, Qt::LeftButton);
    });
    c.OuvrirChoixObjet(num, str);
    EXPECT_EQ(num, -1);
    EXPECT_EQ(str, "");

    QuandFenetreModale<frmChoixObj>([this](frmChoixObj& f) {
        developper(f, "autres");
        cliquer(f, "case_0_Texte_3");
        QTest::mouseClick(f.cmdValider, Qt::LeftButton);
    });
    c.OuvrirChoixObjet(num, str);
    EXPECT_EQ(num, 3);
    EXPECT_EQ(str, "Texte");

    QuandFenetreModale<frmChoixObj>([](frmChoixObj& f) {
        EXPECT_EQ(f.type->text(), "");
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    c.OuvrirChoixObjet(num, str);
    EXPECT_EQ(num, -1);
    EXPECT_EQ(str, "");
    ChoixObjet::Installer(nullptr);
    EditeurMap::Installer(nullptr);
    ChoixCorrectionLargeur::Installer(nullptr);
    FenetresTableauAvance::Installer(nullptr);
}

} // namespace
