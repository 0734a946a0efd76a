// The main window's site tree on a real new project: the rebuild's nodes, images, expansion,
// selection and status text, and the task-link switch by kind.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/WebLigne.h"
#include "platform/db/Connexion.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "studio/project/OrvaneUser.h"
#include "studio/generation/RegenerationSite.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/publication/HoteTransfertPrincipal.h"
#include "studio/ui/principal/PanneauxEdition.h"
#include "studio/pages/webpage.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetArbreDeTest.h"
#include "tests/support/VueArbre.h"

#include <QDir>
#include <functional>
#include <QMap>
#include <QPixmap>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QMenu>
#include <QTest>
#include "platform/messages/MessageService.h"
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// Every node as "key|text|image|selected image", indented by depth, "+" when expanded.
QStringList arbre(const QTreeWidget* tree)
{
    QStringList lignes;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int profondeur = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++profondeur;
        lignes << QString(profondeur, u' ') + frmPrincipal::CleNoeud(*it) + u'|' + (*it)->text(0) + u'|'
                + frmPrincipal::ImageNoeud(*it) + u'|' + frmPrincipal::ImageSelNoeud(*it) + ((*it)->isExpanded() ? QStringLiteral("+") : QString());
    }
    return lignes;
}

// The tree pictures of the program folder, by file name.
QMap<QString, QByteArray> imagesLivrees()
{
    QMap<QString, QByteArray> images;
    const QDir dossier(Chemin::Joindre(ProgramFolder::Path(), QStringLiteral("bmp/arbre")));
    for (const QString& nom : dossier.entryList(QDir::Files)) {
        QFile fichier(dossier.filePath(nom));
        if (fichier.open(QIODevice::ReadOnly))
            images.insert(nom, fichier.readAll());
    }
    return images;
}

// The shipped pictures, read before the fixture points the program folder elsewhere.
struct ImagesLivrees {
    const QMap<QString, QByteArray> images = imagesLivrees();
};

class ArbrePrincipalTest : public ImagesLivrees, public ProjetArbreDeTest
{
protected:
    ArbrePrincipalTest()
    {
        // The private program folder of the creation gets the shipped tree pictures.
        for (auto it = images.cbegin(); it != images.cend(); ++it)
            programme.Ecrire(QStringLiteral("bmp/arbre/") + it.key(), it.value());
    }
    DialoguesPagesVides dialogues;
    DeplacementObjets::Portee deplacement{dialogues};
    ModelesDePages::Portee modeles{dialogues};
};

TEST_F(ArbrePrincipalTest, RebuildShowsTheProjectAndWritesTheStatus)
{
    frmPrincipal f;
    Ouvrir(f);
    f.categsel2 = QStringLiteral("Accueil");
    f.nompagesel = QStringLiteral("Page 2 *");
    QSignalSpy clics(f.TreeGeneral, &QTreeWidget::itemClicked);
    const int onglet = f.OngletsFonction->currentIndex();
    f.charge_tree();

    EXPECT_EQ(arbre(f.TreeGeneral),
              (QStringList{"racine|Mon site|site|site+",
                           " tyAccueil|Accueil|sel_visible_nprotect|nsel_visible_nprotect+",
                           "  pa0$|Accueil (Page d'accueil) *|psel_nvisible_nprotect|pnsel_nvisible_nprotect",
                           "  pa2|Page 1 *|psel_visible_nprotect|pnsel_visible_nprotect",
                           "  pa3|Page 2 *|psel_visible_nprotect|pnsel_visible_nprotect",
                           "  pa4|Page 3 *|psel_nvisible_nprotect|pnsel_nvisible_nprotect",
                           " tyAutres pages|Autres pages|rep_sel|rep_nsel",
                           "  pa1$|NonDispo (Page d'erreur) *|psel_nvisible_nprotect|pnsel_nvisible_nprotect",
                           "Produits|Produits|site|site+"}));
    // The data objects close the tree.
    EXPECT_EQ(f.TreeGeneral->topLevelItemCount(), 2);
    ASSERT_NE(f.NodeSel, nullptr);
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("pa3"));
    EXPECT_EQ(f.TreeGeneral->currentItem(), f.NodeSel);
    EXPECT_EQ(f.nompagesel, QString());
    EXPECT_EQ(f.categsel2, QStringLiteral("Accueil"));
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("pa4"))->text(0), QStringLiteral("Page 3 *"));
    // Selecting from here is not a click: nothing of the click's handling ran.
    EXPECT_EQ(clics.count(), 0);
    EXPECT_EQ(f.OngletsFonction->currentIndex(), onglet);

    EXPECT_EQ(f.NbExport, 5);
    EXPECT_EQ(f.PanneauStatut1->text(), QStringLiteral("5 pages chargées (5 à exporter)"));
    EXPECT_TRUE(f.PanneauStatut1->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(f.label_site1.value(5)->isEnabled()); // no intro page yet
    EXPECT_EQ(f.con->CommandTimeout, 30);
    EXPECT_TRUE(messages.Messages.isEmpty());

    // The pictures of each node are drawn, in both states.
    for (QTreeWidgetItemIterator it(f.TreeGeneral); *it; ++it) {
        const QIcon icone = (*it)->icon(0);
        EXPECT_FALSE(icone.isNull()) << frmPrincipal::CleNoeud(*it).toStdString();
    }

    // An intro page and a line: the intro link goes off, the current line is selected, the
    // autosave part follows the counts.
    f.con->Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, ModifPage) values (9, 'Intro', 'Introduction', True)"));
    f.con->Execute(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne, PageNext) values (30, '$Titre', 3, 1, True)"));
    f.InfosProjet.SauvegardeAuto = 10;
    f.TimerSaveAuto.start();
    f.charge_tree();
    EXPECT_EQ(frmPrincipal::CleNoeud(f.TreeGeneral->topLevelItem(0)->child(0)), QStringLiteral("pi9"));
    EXPECT_FALSE(f.label_site1.value(5)->isEnabled());
    EXPECT_TRUE(f.PanneauStatut1->text().startsWith(QStringLiteral("5 pages chargées (5 à exporter) - ")));
    EXPECT_TRUE(f.PanneauStatut1->text().endsWith(QStringLiteral(" minutes avant la sauvegarde automatique")));
    // The user's selection stays: not the new line that the rebuild could select, nor a page of
    // nompagesel (emptied by the first match).
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("pa3"));
    EXPECT_EQ(f.TreeGeneral->currentItem(), f.NodeSel);
    EXPECT_EQ(arbre(f.TreeGeneral).filter(QStringLiteral("li30")),
              QStringList{"   li30|Titre|bt_ligne_cochee_nsel|bt_ligne_cochee_sel"});
}

// A transfer and a generation's marks bring the tree up to date and leave what the user sees: the
// nodes expanded and the one selected stay, by their keys, whatever an earlier command left for
// the rebuild to open or select.
TEST_F(ArbrePrincipalTest, TransferAndGenerationKeepTheExpandedNodesAndTheSelection)
{
    frmPrincipal f;
    Ouvrir(f);
    f.charge_tree();
    HoteTransfertPrincipal transfert(f);
    const std::pair<const char*, std::function<void()>> rebuilds[] = {
        {"transfer", [&] { transfert.RetirerMarquesArbre(); }},
        {"generation", [&] { f.ArbreSiteFenetre.Recharger(); }},
        {"generation mode", [&] { RegenerationSite::mnu_statique_Click(); }},
    };
    for (const auto& [nom, reconstruire] : rebuilds) {
        // A page deletion and a page click left these for the rebuild.
        f.categsel2 = QStringLiteral("Accueil");
        f.nompagesel = f.NoeudParCle(QStringLiteral("pa3"))->text(0);
        f.NoeudParCle(QStringLiteral("tyAccueil"))->setExpanded(false);
        f.SelectionnerNoeud(QStringLiteral("tyAutres pages"));
        const QStringList vue = arbre(f.TreeGeneral);
        reconstruire();
        EXPECT_EQ(arbre(f.TreeGeneral), vue) << nom;
        EXPECT_EQ(frmPrincipal::CleNoeud(f.TreeGeneral->currentItem()), QStringLiteral("tyAutres pages")) << nom;
        EXPECT_EQ(f.NodeSel, f.TreeGeneral->currentItem()) << nom;
    }
}

TEST_F(ArbrePrincipalTest, TreePicturesAreTheThirtyNineKeys)
{
    QStringList attendues = {"site", "rep_sel", "rep_nsel", "bt_ligne_nsel", "bt_ligne_sel", "bt_ligne_cochee_nsel",
                             "bt_ligne_cochee_sel"};
    for (const char* prefixe : {"sel", "nsel", "psel", "pnsel"})
        for (const char* v : {"visible", "nvisible"})
            for (const char* p : {"protect", "nprotect"})
                for (const char* nac : {"", "_nac"})
                    attendues << QStringLiteral("%1_%2_%3%4").arg(prefixe, v, p, nac);
    ASSERT_EQ(attendues.size(), 39);
    for (const QString& cle : attendues) {
        QPixmap image;
        image.loadFromData(images.value(cle + QStringLiteral(".png")), "PNG");
        EXPECT_EQ(image.size(), QSize(16, 16)) << cle.toStdString();
    }
    EXPECT_EQ(images.size(), 39);
}

TEST_F(ArbrePrincipalTest, LinkSwitchTurnsOneKindAndTheLinePanelControls)
{
    frmPrincipal f;
    // The line panel's controls, as the panel names them.
    QList<QWidget*> controles;
    for (const char* nom : {"Labelnomligne", "CommandNouveau", "Labelpositionligne", "ComboPositionLigne"}) {
        auto* w = new QLabel(f.FrameLigne);
        w->setObjectName(QString::fromLatin1(nom));
        controles << w;
    }
    auto etat = [&f](std::initializer_list<int> liens) {
        QList<bool> e;
        for (int index : liens)
            e << f.label_site1.value(index)->isEnabled();
        return e;
    };
    const std::initializer_list<int> rubrique = {6, 7, 8, 10};
    const std::initializer_list<int> page = {4, 12, 14, 15, 16, 17};
    const std::initializer_list<int> ligne = {18, 19, 20, 21, 23};
    f.ActiverLiensTaches(QStringLiteral("rubrique"), false);
    f.ActiverLiensTaches(QStringLiteral("ligne"), true);
    for (int fois = 0; fois < 2; ++fois) {
        f.ActiverLiensTaches(QStringLiteral("page"), true);
        EXPECT_EQ(etat(page), QList<bool>(6, true));
        EXPECT_EQ(etat(rubrique), QList<bool>(4, false));
        EXPECT_EQ(etat(ligne), QList<bool>(5, true));
    }
    for (int fois = 0; fois < 2; ++fois) {
        f.ActiverLiensTaches(QStringLiteral("ligne"), false);
        EXPECT_EQ(etat(ligne), QList<bool>(5, false));
        EXPECT_FALSE(f.Frame2->isEnabled());
        for (QWidget* w : controles)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(etat(page), QList<bool>(6, true));
    }
    f.ActiverLiensTaches(QStringLiteral("ligne"), true);
    for (QWidget* w : controles)
        EXPECT_TRUE(w->isEnabled());
}

// The panels, recording what the clicks asked of them.
class PanneauxNotes final : public PanneauxEdition
{
public:
    QStringList Appels;
    void ChargerProprietesPage(frmPrincipal& f) override
    {
        Appels << QStringLiteral("ChargerProprietesPage %1").arg(f.Page()->numpage);
    }
    void OuvrirLigne(frmPrincipal&, WebLigne& ligne, bool modification, int32_t numTable) override
    {
        Appels << QStringLiteral("OuvrirLigne %1 %2 %3").arg(ligne.numligne).arg(modification).arg(numTable);
    }
    void RafraichirApercu(frmPrincipal&, bool pointeur) override
    {
        Appels << QStringLiteral("RafraichirApercu %1").arg(pointeur);
    }
};

// The node click by kind: tab, task links, what is loaded, what the panels are asked.
TEST_F(ArbrePrincipalTest, NodeClickLoadsTheNodeAndSwitchesTabAndLinks)
{
    PanneauxNotes panneaux;
    PanneauxEdition::Portee portee(panneaux);
    frmPrincipal f;
    Ouvrir(f);
    f.con->Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                  "SystemCategorie) values (5, 'L''été', 2, False)"));
    f.con->Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, ModifPage) values (9, 'Intro', 'Introduction', True)"));
    f.con->Execute(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne) values (30, 'Haut', 3, 1)"));
    f.charge_tree();
    f.show();
    f.Frameprinc->show();
    auto liens = [&f](std::initializer_list<int> numeros) {
        QString e;
        for (int n : numeros)
            e += f.label_site1.value(n)->isEnabled() ? u'1' : u'0';
        return e;
    };
    auto cliquer = [&f, &panneaux](const char* cle) {
        panneaux.Appels.clear();
        QTreeWidgetItem* noeud = f.NoeudParCle(QString::fromUtf8(cle));
        EXPECT_NE(noeud, nullptr) << cle;
        f.TreeGeneral_NodeClick(noeud);
        EXPECT_EQ(f.NodeSel, noeud);
        EXPECT_EQ(f.TreeGeneral->currentItem(), noeud);
        EXPECT_EQ(f.con->CommandTimeout, 30);
    };
    const auto rubrique = {10, 6, 7, 8};
    const auto page = {12, 17, 14, 16, 15, 4};
    const auto ligne = {18, 23, 19, 20, 21};

    cliquer("racine");
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 0);
    EXPECT_EQ(liens(rubrique) + liens(page) + liens(ligne), QStringLiteral("000000000000000"));
    EXPECT_EQ(f.PanneauStatut1->text(), QStringLiteral("5 pages chargées (5 à exporter)"));

    // Accueil (category 0) cannot be deleted and keeps the generation button's tip.
    f.PictureToolBar[4]->setToolTip(QStringLiteral("avant"));
    cliquer("tyAccueil");
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 1);
    EXPECT_EQ(liens(rubrique), QStringLiteral("1011"));
    EXPECT_EQ(liens(page) + liens(ligne), QStringLiteral("00000000000"));
    EXPECT_EQ(f.PictureToolBar[4]->toolTip(), QStringLiteral("avant"));
    EXPECT_TRUE(f.NoeudParCle(QStringLiteral("tyAccueil"))->isExpanded());
    cliquer("tyL'été");
    EXPECT_EQ(liens(rubrique), QStringLiteral("1111"));
    EXPECT_EQ(f.PictureToolBar[4]->toolTip(), QStringLiteral("Forcer la génération"));

    // A page: the category links stay as they were.
    cliquer("pa3");
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 2);
    EXPECT_EQ(f.Page()->numpage, 3);
    EXPECT_EQ(f.nompagesel, QStringLiteral("Page 2 *"));
    EXPECT_EQ(liens(rubrique) + liens(page) + liens(ligne), QStringLiteral("1111111111" "00000"));
    EXPECT_EQ(panneaux.Appels, (QStringList{"ChargerProprietesPage 3", "RafraichirApercu 0"}));
    EXPECT_TRUE(f.Framepage->isVisibleTo(&f));
    cliquer("pa0$");
    EXPECT_EQ(f.Page()->numpage, 0);

    // A line, then the same line again: nothing is reloaded the second time.
    cliquer("li30");
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 3);
    EXPECT_EQ(f.Ligne()->numligne, 30);
    EXPECT_EQ(f.Page()->numpage, 3);
    EXPECT_EQ(f.LigneSelectionnee, 1);
    EXPECT_EQ(liens(page) + liens(ligne), QStringLiteral("000000" "11111"));
    EXPECT_EQ(panneaux.Appels, (QStringList{"ChargerProprietesPage 3", "OuvrirLigne 30 0 -1", "RafraichirApercu 1"}));
    cliquer("li30");
    EXPECT_TRUE(panneaux.Appels.isEmpty());
    EXPECT_EQ(f.LigneSelectionnee, 0);

    // The intro page: no copy or move, lines may be added.
    cliquer("pi9");
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 2);
    EXPECT_EQ(f.Page()->numpage, 9);
    EXPECT_EQ(liens(page), QStringLiteral("011011"));
    EXPECT_EQ(liens(ligne), QStringLiteral("10000"));
    EXPECT_FALSE(f.Frame2->isVisibleTo(&f));
    // After the intro page the line opens again.
    cliquer("li30");
    EXPECT_EQ(panneaux.Appels.size(), 3);

    // A data node brings the line content frame and the "Produits" tab.
    auto* objet = new QTreeWidgetItem(f.TreeGeneral, {QStringLiteral("Produits")});
    objet->setData(0, Qt::UserRole, QStringLiteral("Produits"));
    cliquer("Produits");
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 6);
    EXPECT_TRUE(panneaux.Appels.isEmpty());
    EXPECT_TRUE(f.Frame2->isVisibleTo(&f));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// The commands that rebuild the tree leave it as the user had it: a change of generation mode
// keeps every node open or folded and the page shown selected, also after the arrow of another
// page was clicked to show its lines; a page added from a category's menu is selected and shown
// as a click shows it, and the other categories stay as they were.
TEST_F(ArbrePrincipalTest, CommandsThatRebuildTheTreeKeepTheUsersViewOrShowTheNodeTheyGive)
{
    PanneauxNotes panneaux;
    PanneauxEdition::Portee portee(panneaux);
    frmPrincipal f;
    Ouvrir(f);
    f.con->Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, SystemCategorie) values (5, 'Blog', 2, False)"));
    f.con->Execute(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne) values (30, 'Haut', 2, 1)"));
    f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
    f.charge_tree();
    f.show();
    f.Frameprinc->show();
    f.TreeGeneral->resize(255, 500);
    f.MontrerMenuArbre = [](QMenu*, const QPoint&) {};
    QWidget* zone = f.TreeGeneral->viewport();
    auto rangee = [&f](const char* cle) { return f.TreeGeneral->visualItemRect(f.NoeudParCle(QString::fromLatin1(cle))); };

    // The user's view: "Autres pages" opened, "Blog" folded, page 2 clicked, then the lines of
    // page 1 shown by its arrow.
    f.NoeudParCle(QStringLiteral("tyAccueil"))->setExpanded(true);
    f.NoeudParCle(QStringLiteral("tyAutres pages"))->setExpanded(true);
    f.NoeudParCle(QStringLiteral("tyBlog"))->setExpanded(false);
    QTest::mouseClick(zone, Qt::LeftButton, {}, rangee("pa3").center());
    const QRect page1 = rangee("pa2");
    QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(page1.left() - f.TreeGeneral->indentation() / 2, page1.center().y()));
    ASSERT_TRUE(f.NoeudParCle(QStringLiteral("pa2"))->isExpanded());
    const QStringList vue = VueArbre(f);
    EXPECT_TRUE(vue.contains(QStringLiteral("pa3+@#"))) << vue.join(u' ').toStdString();
    panneaux.Appels.clear();

    // "Dynamique": every page marked for generation, the tree as it was, the page shown still.
    RegenerationSite::mnu_dynamique_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("pa2"))->text(0), QStringLiteral("Page 1 *"));
    EXPECT_EQ(VueArbre(f), vue);
    EXPECT_EQ(f.Page()->numpage, 3);
    EXPECT_EQ(panneaux.Appels, QStringList());

    // "Ajouter une page" from Blog's menu: the new page shown as a click shows it, in its category
    // opened; every other node as it was.
    QTest::mouseClick(zone, Qt::RightButton, {}, rangee("tyBlog").center());
    f.MenuArbre.value(QStringLiteral("ajouter_page"))->trigger();
    QCoreApplication::processEvents();
    const QString nouvelle = LignesDe(*f.con, QStringLiteral("select NumPage from Page where TypePage = 'Blog'")).value(0);
    ASSERT_FALSE(nouvelle.isEmpty());
    EXPECT_EQ(f.Page()->numpage, nouvelle.toInt());
    EXPECT_EQ(panneaux.Appels, (QStringList{QStringLiteral("ChargerProprietesPage ") + nouvelle, "RafraichirApercu 0"}));
    QStringList attendue = vue;
    attendue.replaceInStrings(QStringLiteral("@#"), QString());
    attendue[attendue.indexOf(QStringLiteral("tyBlog"))] = QStringLiteral("tyBlog+");
    attendue.insert(attendue.indexOf(QStringLiteral("tyBlog+")) + 1, QStringLiteral("pa%1+@#").arg(nouvelle));
    EXPECT_EQ(VueArbre(f), attendue);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// Presses on the tree: a right click selects without the node click and shows its kind's menu
// with the entries of that kind; a click on an empty area goes back to the site level; Delete
// acts on the right-clicked line.
TEST_F(ArbrePrincipalTest, RightClickMenusEmptyAreaAndDeleteKey)
{
    PanneauxNotes panneaux;
    PanneauxEdition::Portee portee(panneaux);
    frmPrincipal f;
    Ouvrir(f);
    f.con->Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, ModifPage) values (9, 'Intro', 'Introduction', True)"));
    f.con->Execute(QStringLiteral("insert into Ligne (numligne, nomligne, numpage, PositionLigne) values (30, 'Haut', 3, 1), (31, 'Bas', 3, 2)"));
    f.con->Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, SystemCategorie) values (5, 'Blog', 2, False)"));
    f.charge_tree();
    f.show();
    f.Frameprinc->show();
    f.TreeGeneral->expandAll();
    f.TreeGeneral->resize(255, 500); // the layout gives the tree no height before a project opens
    QStringList menus;
    f.MontrerMenuArbre = [&menus](QMenu* menu, const QPoint&) { menus << menu->objectName(); };
    auto droit = [&f](const char* cle) {
        QTreeWidgetItem* noeud = f.NoeudParCle(QString::fromLatin1(cle));
        f.TreeGeneral->scrollToItem(noeud);
        QTest::mouseClick(f.TreeGeneral->viewport(), Qt::RightButton, {}, f.TreeGeneral->visualItemRect(noeud).center());
        return noeud;
    };
    auto etats = [&f]() -> QString {
        QString e;
        for (const char* nom : {"Inter_Site", "modif_categ", "assistant_page", "cmd_galerie", "ajouter_page", "modif_page",
                                "supprime_page", "RattacherA", "CopierPage", "envoyer_vers", "force_generation",
                                "pas_forcer_generation", "Apercumenu"})
            e += f.MenuArbre.value(QString::fromLatin1(nom))->isEnabled() ? u'1' : u'0';
        return e + (f.MenuArbre.value(QStringLiteral("Page_Catalogue"))->isVisible() ? u'v' : u'h');
    };

    // A left click opens the page; right clicks then leave the panels alone.
    QTreeWidgetItem* page = f.NoeudParCle(QStringLiteral("pa2"));
    QTest::mouseClick(f.TreeGeneral->viewport(), Qt::LeftButton, {}, f.TreeGeneral->visualItemRect(page).center());
    ASSERT_NE(f.Page(), nullptr);
    EXPECT_EQ(f.Page()->numpage, 2);
    EXPECT_EQ(panneaux.Appels.size(), 2);
    panneaux.Appels.clear();

    // Entries available now: the categories, pages, previews and the page commands.
    EXPECT_EQ(f.NodeSel, droit("racine"));
    EXPECT_EQ(etats(), QStringLiteral("0100000000000h"));
    droit("pa3");
    EXPECT_EQ(etats(), QStringLiteral("0001011011001h"));
    droit("pa0$");
    EXPECT_EQ(etats(), QStringLiteral("0001010010001h")); // "Modifier la page" kept from the page menu
    droit("racine");
    droit("pi9");
    EXPECT_EQ(etats(), QStringLiteral("0001001000001h")); // kept disabled from the root menu
    droit("tyBlog");
    EXPECT_EQ(etats(), QStringLiteral("0010100000000v"));
    EXPECT_EQ(menus, (QStringList{"mnu_tree", "mnu_tree", "mnu_tree", "mnu_tree", "mnu_tree", "mnu_tree"}));
    // No menu on Accueil and on a line; the line becomes the target all the same.
    droit("tyAccueil");
    QTreeWidgetItem* ligne = droit("li31");
    EXPECT_EQ(menus.size(), 6);
    EXPECT_EQ(f.NodeSel, ligne);
    EXPECT_EQ(f.TreeGeneral->currentItem(), ligne);
    EXPECT_EQ(f.Page()->numpage, 2);
    EXPECT_TRUE(panneaux.Appels.isEmpty());

    // Delete removes the right-clicked line after the question naming it.
    messages.Reponses << vbYes;
    QTest::keyClick(f.TreeGeneral, Qt::Key_Delete);
    EXPECT_EQ(messages.Textes(), QStringList{"Êtes-vous sûr de vouloir supprimer la ligne 'Bas' ?"});
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select numligne from Ligne where numpage = 3")), QStringList{"30"});

    // An empty area: the site level, every kind link off.
    f.SelectionOnglet(3, true);
    QTest::mouseClick(f.TreeGeneral->viewport(), Qt::LeftButton, {}, QPoint(5, f.TreeGeneral->viewport()->height() - 3));
    EXPECT_EQ(f.NodeSel, nullptr);
    EXPECT_EQ(f.OngletsFonction->currentIndex(), 0);
    EXPECT_FALSE(f.label_site1.value(12)->isEnabled());

    // Collapsing and expanding write the expanded-state table until the next rebuild.
    f.NoeudParCle(QStringLiteral("tyBlog"))->setExpanded(true);
    EXPECT_TRUE(f.EtatsArbre.LireEtatNoeud(QStringLiteral("tyBlog")));
    f.NoeudParCle(QStringLiteral("tyBlog"))->setExpanded(false);
    EXPECT_FALSE(f.EtatsArbre.LireEtatNoeud(QStringLiteral("tyBlog")));
}

TEST_F(ArbrePrincipalTest, KeyFields)
{
    const struct {
        const char* texte;
        int n;
        const char* champ;
    } cas[] = {
        {"Table3_12_5_-1", 1, "Table3"}, {"Table3_12_5_-1", 2, "12"}, {"Table3_12_5_-1", 3, "5"},
        {"Table3_12_5_-1", 4, "-1"},     {"Table3_12_5_-1", 0, ""},   {"Table3_12_5_-1", 5, ""},
        {"a_b", 3, ""},                  {"a_", 2, ""},               {"a_b", 2, "b"},
        {"a_b_c_d_e", 4, "d"},           {"abc", 1, ""},              {"", 1, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(frmPrincipal::ChampCle(QString::fromUtf8(c.texte), c.n), QString::fromUtf8(c.champ))
            << c.texte << " " << c.n;
}

} // namespace
