// Windows that follow what the user does, on the real display: the pictures chosen together in
// the slideshow's file dialog are all added; the panel of a page deleted from the tree goes with
// it; the tree keeps what the user folded, opened and selected across a change of generation mode
// and a generation, so that the next page is added to the category the user chose; the table's
// rights dialog keeps its size and its allowed groups once a member is added; the page shown is
// previewed again once the design is validated; the records window shows every column whole.
#include "cells/diaporama/ui/ControleDiaporamaEditeur.h"
#include "cells/diaporama/ui/WebDiaporamaCtr.h"
#include "cells/ui/frmTessera.h"
#include "metabase/ui/CadreDroitsTable.h"
#include "metabase/ui/frmEnregistrements.h"
#include "platform/db/Connexion.h"
#include "platform/ui/MessageBoxService.h"
#include "studio/generation/GenerationSite.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/apercu/VueApercu.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "studio/ui/projet/frmCreerUser.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/ConcepteurReel.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{
// Each test makes a project, opens it and works the main window with real clicks and keys, then
// compares the widgets and the database with what was noted before. Dialogs are worked by handlers
// registered ahead of the click that opens them; these note problems in a list that the test
// checks after the dialogs are gone. Answers to questions are queued in the message recorder
// before the action that asks them, except in the slideshow test, where a derived recorder lets
// the real file dialog through. The last test builds on the designer's fixture, since it first has
// to make a table.
constexpr int GenreDiaporama = 11;

// The recorder, with the real file dialogs for the pictures.
class FichiersAffiches : public MessageRecorder
{
public:
    QString ChoisirFichierOuvrir(const QString& legende, const QString& filtre, const QString& dossier) override
    {
        // The base class is called for its record of the request, counted later in Demandes; its
        // own answer is dropped for the real dialog's. Rendus then holds exactly one entry,
        // whatever the dialog returned.
        MessageRecorder::ChoisirFichierOuvrir(legende, filtre, dossier);
        Rendus = QStringList{MessageBoxService().ChoisirFichierOuvrir(legende, filtre, dossier)};
        return Rendus.first();
    }
    QStringList ChoisirFichiersOuvrir(const QString& legende, const QString& filtre, const QString& dossier) override
    {
        MessageRecorder::ChoisirFichiersOuvrir(legende, filtre, dossier);
        Rendus = MessageBoxService().ChoisirFichiersOuvrir(legende, filtre, dossier);
        return Rendus;
    }
    // Replaced by each call, not added to: only the last dialog's result can be read here.
    QStringList Rendus; // what the dialog gave, in its order
};

// Vue turns the tree into plain strings, so that two states compare with one equality. The
// selection is not part of it and needs its own check.
class FenetresSuiventTest : public StudioReelTest
{
protected:
    // The site tree as the user sees it: every node's key, "+" when expanded.
    static QStringList Vue(const QTreeWidget* arbre)
    {
        QStringList vue;
        // The iterator takes only a non-const tree, hence the cast; nothing is changed. It also
        // visits the children of folded nodes, in tree order, so a node added, lost, moved, folded
        // or opened changes the list: "tyAccueil+" becomes "tyAccueil" once folded.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(arbre)); *it; ++it)
            vue << frmPrincipal::CleNoeud(*it) + ((*it)->isExpanded() ? QStringLiteral("+") : QString());
        return vue;
    }
};

TEST_F(FenetresSuiventTest, PicturesChosenTogetherInTheSlideshowsFileDialogAreAllAdded)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    const QString vitrine = DossierDePhotos(QStringLiteral("vitrine"));
    QStringList problemes;
    QStringList listees;
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    // Declared outside the block below, so that it outlives the Portee that refers to it and can
    // still be read for the final checks.
    FichiersAffiches choix;
    {
        MessageService::Portee portee(choix);
        Ajouter(GenreDiaporama, [&](frmTessera& t) {
            WebDiaporamaCtr* d = Editeur<ControleDiaporamaEditeur>(t, problemes);
            if (!d)
                return;
            // In the pictures' folder, two of them named together in the dialog, the third left out.
            QuandFenetreModale<QFileDialog>([&](QFileDialog& fichiers) {
                if (!EcranReel::AttendreActive(&fichiers))
                    problemes << QStringLiteral("the file dialog is not active");
                // This is the object name of the name field in Qt's own file dialog; a native
                // system dialog has no such child.
                auto* nom = fichiers.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                // Typing a path can open the completion list, which would take the Return meant
                // for the dialog. Escape is sent only while that list is visible, because without
                // it the key would close the file dialog itself.
                const auto fermerCompletion = [&] {
                    if (nom && nom->completer() && nom->completer()->popup()->isVisible()) {
                        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
                        EcranReel::Attendre([&] { return !nom->completer()->popup()->isVisible(); });
                    }
                };
                if (!nom || !Taper(nom, vitrine))
                    problemes << QStringLiteral("folder not typed");
                fermerCompletion();
                EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                // Return on a folder's name enters the folder and leaves the dialog open. The
                // names typed next are relative to the current folder, so the change is waited
                // for; comparing QDir objects avoids depending on how the path is written.
                if (!EcranReel::Attendre([&] { return QDir(fichiers.directory()) == QDir(vitrine); }))
                    problemes << QStringLiteral("folder not opened: ") + fichiers.directory().path();
                // Quotes around each name are how Qt's dialog takes several files in one field.
                if (!nom || !Taper(nom, QStringLiteral("\"photo3.jpg\" \"photo1.jpg\"")))
                    problemes << QStringLiteral("names not typed");
                fermerCompletion();
                Etape(QStringLiteral("fichiers"));
                auto* boutons = fichiers.findChild<QDialogButtonBox*>();
                // The button is found by its standard role, so its label and language do not
                // matter.
                if (!boutons || !EcranReel::CliquerPourFermer(&fichiers, boutons->button(QDialogButtonBox::Open)))
                    problemes << QStringLiteral("the file dialog stayed open");
            });
            EcranReel::CliquerSouris(d->cmdNouveau);
            if (!EcranReel::Attendre([&] { return d->GrilleImages->topLevelItemCount() == 2; }))
                problemes << QStringLiteral("pictures listed: %1").arg(d->GrilleImages->topLevelItemCount());
            // The names are copied out while the editor is still open, before ValiderGestionnaire
            // validates its window.
            for (int i = 0; i < d->GrilleImages->topLevelItemCount(); ++i)
                listees << d->GrilleImages->topLevelItem(i)->text(0);
            AuditDisposition audit(QStringLiteral("frmTessera"));
            audit.Verifier(&t);
            problemes << audit.Defauts();
            Etape(QStringLiteral("diaporama"));
            ValiderGestionnaire(t, problemes);
        });
    }
    EXPECT_EQ(problemes, QStringList());
    // Both pictures listed, in the order the dialog gave them.
    QStringList rendus;
    // The dialog gives whole paths but the list shows file names, so the folders are taken off
    // before comparing.
    for (const QString& chemin : choix.Rendus)
        rendus << QFileInfo(chemin).fileName();
    EXPECT_EQ(listees, rendus);
    // The order has been checked just above against the dialog's own. Sorting now leaves only the
    // question of which files were given, whatever order the dialog chose.
    rendus.sort();
    EXPECT_EQ(rendus, (QStringList{QStringLiteral("photo1.jpg"), QStringLiteral("photo3.jpg")}));
    // One request for both pictures, not one for each.
    EXPECT_EQ(choix.Demandes.size(), 1);
}

TEST_F(FenetresSuiventTest, ThePanelsAndTheTreeFollowADeletionAndKeepTheUsersViewAcrossAGeneration)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    const QString rubrique = QStringLiteral("Nos pains");
    AjouterRubrique(rubrique);
    const QString cleRubrique = CleArbre::DeCategorie(rubrique);

    // "Page 2", shown, then deleted from its menu in the tree: the next page of its category takes
    // its place in the tree and the panels.
    const QString page = CleArbre::DePage(LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage = 'Page 2'")).value(0).toInt());
    // Read by name from the database, so no page number is assumed. This is the page expected to
    // take over once "Page 2" is gone.
    const QString suivante = CleArbre::DePage(LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage = 'Page 3'")).value(0).toInt());
    Cliquer(f.NoeudParCle(page));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.Framepage->isVisible(); }));
    // Queued before the menu entry is used, because the deletion asks for its confirmation while
    // that entry runs.
    messages.Reponses << vbYes;
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(page), f.MenuArbre.value(QStringLiteral("supprime_page"))));
    // The node is looked up by key on each try; a pointer kept from before would dangle once the
    // item is deleted.
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.NoeudParCle(page); }));
    EXPECT_TRUE(EcranReel::Attendre([&] { return frmPrincipal::CleNoeud(f.NodeSel) == suivante && f.Framepage->isVisible(); }))
        << "the deleted page's place went to " << qPrintable(frmPrincipal::CleNoeud(f.NodeSel));
    Etape(QStringLiteral("page-supprimee"));

    // "Accueil" folded by its arrow, "Nos pains" chosen.
    QTreeWidgetItem* accueil = f.NoeudParCle(QStringLiteral("tyAccueil"));
    // The arrow toggles: had the node been folded already, the click below would open it.
    ASSERT_TRUE(accueil && accueil->isExpanded());
    // The item's rectangle begins after its indentation, and the arrow is drawn in the step just
    // left of it. Half an indentation back falls in the middle: with a left edge at 40 and an
    // indentation of 20, the click is at x = 30.
    const QRect ligne = f.TreeGeneral->visualItemRect(accueil);
    EcranReel::CliquerSouris(f.TreeGeneral->viewport(),
                             QPoint(ligne.left() - f.TreeGeneral->indentation() / 2, ligne.center().y()));
    ASSERT_TRUE(EcranReel::Attendre([&] { return !f.NoeudParCle(QStringLiteral("tyAccueil"))->isExpanded(); }));
    Cliquer(f.NoeudParCle(cleRubrique));
    // Taken after the folding and the choice of category, and before the mode changes, so it is
    // the state that the generation must leave as it is.
    const QStringList vue = Vue(f.TreeGeneral);
    Etape(QStringLiteral("vue"));

    // The generation mode changed, then the site generated with no transfer: the tree stays.
    QAction* mode = f.Menus.value(QStringLiteral("mnu_statique_ssl"));
    ASSERT_TRUE(mode && mode->isEnabled());
    mode->trigger();
    // Old messages are cleared first, so that the transfer question found below can only come from
    // this generation.
    messages.Effacer();
    messages.Reponses << vbNo; // no transfer now
    f.PictureToolBar_MouseDown(5, Qt::LeftButton);
    // The question being recorded does not by itself mean the work is over, so the wait also needs
    // the generation to have ended and the progress bar to be hidden.
    ASSERT_TRUE(EcranReel::Attendre(
        [&] {
            return messages.Textes().contains(GenerationSite::QuestionTransfert)
                   && !f.HoteGenerationFenetre.GenerationEnCours() && !f.BarreDefilement->isVisible();
        },
        300000))
        << qPrintable(messages.Textes().join(u'|'));
    Etape(QStringLiteral("genere"));
    EXPECT_EQ(Vue(f.TreeGeneral), vue);
    // The tree's current item and the window's NodeSel are held separately, so each is checked
    // against the category.
    EXPECT_EQ(frmPrincipal::CleNoeud(f.TreeGeneral->currentItem()), cleRubrique);
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NodeSel), cleRubrique);

    // The next page, from the task link, goes into the category chosen.
    LienTache* ajout = f.label_site1.value(7);
    ASSERT_TRUE(ajout && ajout->isVisible() && ajout->isEnabled());
    EcranReel::CliquerSouris(ajout, QPoint(4, 4));
    // A page carries its category's label in TypePage, so the count is made on the label. On
    // failure the names and categories of all pages are printed, which shows where the new one
    // went.
    EXPECT_TRUE(EcranReel::Attendre([&] {
        return LignesDe(*f.con, QStringLiteral("select count(*) from Page where TypePage = ?"), {rubrique}) == QStringList{"1"};
    })) << qPrintable(LignesDe(*f.con, QStringLiteral("select NomPage, TypePage from Page")).join(u' '));
    Etape(QStringLiteral("page-ajoutee"));
}

// Adds nothing to the designer's fixture; it gives the test below a suite name in this file.
class FenetresConcepteurTest : public ConcepteurReelTest
{
};

TEST_F(FenetresConcepteurTest, RightsDialogKeepsItsSizePreviewFollowsTheDesignRecordsShowWhole)
{
    Ouvrir(CreerProjet(QStringLiteral("Fromagerie Lefèvre")));
    frmPrincipal& f = Fenetre();
    QStringList problemes;

    // "Page 1" shown, its preview loaded.
    auto* apercu = qobject_cast<VueApercu*>(f.BrowserPage);
    ASSERT_NE(apercu, nullptr);
    const QString page = CleArbre::DePage(LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage = 'Page 1'")).value(0).toInt());
    Cliquer(f.NoeudParCle(page));
    ASSERT_TRUE(EcranReel::Attendre([&] { return apercu->url().path().endsWith(QLatin1String("temp.html")) && apercu->PageChargee(); }));
    // Set only after the first load is complete, so that a count above 0 later means a load begun
    // since.
    QSignalSpy chargements(apercu, &QWebEngineView::loadStarted);

    // A table of three fields, its rights managed: a group made, a member added to it.
    bool valide = false;
    // Only registered here; it runs when the menu entry further down opens the designer. All the
    // design work, with its nested dialogs, happens inside it.
    QuandFenetreModale<frmMetaBase>([&](frmMetaBase& m) {
        Montrer(&m, problemes);
        GroupementEtTable(m, QStringLiteral("Fromagerie"), QStringLiteral("Fromages"), problemes);
        // The order matters: these become the last three columns of the table, which the inserts
        // further down reach by position.
        const std::pair<const char*, const char*> criteres[] = {{"Nom", "Texte"}, {"Prix", "Texte"}, {"En stock", "Oui/Non"}};
        for (const auto& [nom, type] : criteres) {
            Critere(m, QString::fromUtf8(nom), QString::fromUtf8(type), 2, problemes);
            Placer(m, QString::fromUtf8(nom), problemes, [&](frmDetailChamp& d) { EcranReel::CliquerSouris(d.CmdValider); });
        }
        if (!EcranReel::Attendre([&] { return m.ListChampsCateg->count() == 3; }))
            problemes << QStringLiteral("fields placed: %1").arg(m.ListChampsCateg->count());
        Dialogue<frmType>(m.modcateg, problemes, [&](frmType& d) {
            Cocher(d.CheckGestAcces);
            if (!EcranReel::Attendre([&] { return d.FrameUtilisateurs->isVisible(); }))
                problemes << QStringLiteral("rights not shown");
            auto* arbre = d.FrameUtilisateurs->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
            auto* ajoute = d.FrameUtilisateurs->findChild<QPushButton*>(QStringLiteral("CmdAjoute"));
            auto* autorises = d.FrameUtilisateurs->findChild<QWidget*>(QStringLiteral("FrameCateg"));
            // Tree items are not widgets, so the click goes to the viewport at the item's
            // rectangle. The item must be in an opened branch, as Qt gives no usable rectangle for
            // a hidden one.
            const auto cliquerNoeud = [&](QTreeWidgetItem* noeud) {
                EcranReel::CliquerSouris(arbre->viewport(), arbre->visualItemRect(noeud).center());
            };
            // What the add button does depends on the node chosen: on the root it makes a group,
            // named by the queued input; on a group, further down, it opens the member's dialog.
            cliquerNoeud(arbre->topLevelItem(0));
            messages.Saisies << QStringLiteral("Clients");
            EcranReel::CliquerSouris(ajoute);
            if (!EcranReel::Attendre([&] { return arbre->topLevelItem(0)->childCount() == 1; }))
                problemes << QStringLiteral("no group made");
            cliquerNoeud(arbre->topLevelItem(0)->child(0));
            if (!EcranReel::Attendre([&] { return arbre->currentItem() == arbre->topLevelItem(0)->child(0) && autorises->isVisible(); }))
                problemes << QStringLiteral("group not chosen");
            // Measured once the group is chosen and its allowed groups are shown, so that only the
            // member's dialog comes between this size and the one compared with it.
            const QSize taille = d.size();
            Etape(QStringLiteral("groupe"));
            // The member's dialog, left at once.
            QuandFenetreModale<frmCreerUser>([&](frmCreerUser& membre) {
                // The key goes to whichever window is active: sent too early, Escape would reach
                // the rights dialog behind.
                EcranReel::AttendreActive(&membre);
                EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            });
            EcranReel::CliquerSouris(ajoute);
            // The size is compared only after the rights dialog is the active modal window again,
            // not while the member's dialog is still closing.
            if (!EcranReel::Attendre([&] { return QApplication::activeModalWidget() == &d && autorises->isVisible(); }))
                problemes << QStringLiteral("the allowed groups are hidden after a member was added");
            if (d.size() != taille)
                problemes << QStringLiteral("the rights dialog went from %1x%2 to %3x%4")
                                 .arg(taille.width()).arg(taille.height()).arg(d.size().width()).arg(d.size().height());
            Montrer(&d, problemes);
            EcranReel::CliquerSouris(d.CmdValider);
        });
        valide = EcranReel::CliquerPourFermer(&m, m.CmdValider, 120000);
    });
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(QStringLiteral("Produits")), f.MenuObjets.value(QStringLiteral("GestDonnées"))));
    // Before the designer opens there is no modal window either, so that condition alone could
    // pass at once; valide shows that the handler ran to its end and the window closed.
    ASSERT_TRUE(EcranReel::Attendre([&] { return valide && !QApplication::activeModalWidget(); }, 120000));
    EXPECT_EQ(problemes, QStringList());
    // The page shown is previewed again, as after an object's change.
    EXPECT_TRUE(EcranReel::Attendre([&] { return chargements.count() > 0 && apercu->PageChargee(); }))
        << "the preview was not built again";
    Etape(QStringLiteral("concue"));

    // Two cheeses; the records window, from the table's menu, shows every column whole.
    const QStringList colonnes = LignesDe(*f.con, QStringLiteral("select name from pragma_table_info('Table1') order by cid"));
    ASSERT_EQ(colonnes.size(), 5) << qPrintable(colonnes.join(u' '));
    // Long names make the first column far wider than its heading. Column names cannot be bound as
    // SQL parameters, so they are put into the text, while the cheese's name is bound.
    for (const char* nom : {"Chèvre cendré façon Sainte-Maure de Touraine, affiné trois semaines en cave",
                            "Tomme de Savoie fermière au lait cru, croûte fleurie, de la vallée des Bauges"})
        f.con->Execute(QStringLiteral("insert into Table1 (%1, %2, %3) values (?, '12,50', '1')").arg(colonnes.at(2), colonnes.at(3), colonnes.at(4)),
                       {QString::fromUtf8(nom)});
    // The design's problems have been reported just above; emptied, the list will hold only those
    // of the records window.
    problemes.clear();
    bool vu = false;
    QuandFenetreModale<frmEnregistrements>([&](frmEnregistrements& e) {
        vu = true;
        Montrer(&e, problemes);
        QTreeWidget* liste = e.ListeEnregistrements;
        // Two rows were inserted, and of the table's five columns only the three fields are to be
        // shown.
        if (liste->topLevelItemCount() != 2 || liste->columnCount() != 3)
            problemes << QStringLiteral("rows %1, columns %2").arg(liste->topLevelItemCount()).arg(liste->columnCount());
        // A scroll bar's maximum is what does not fit in the view, so 0 means that every column is
        // seen whole.
        if (liste->horizontalScrollBar()->maximum() != 0)
            problemes << QStringLiteral("columns cut by %1 pixels").arg(liste->horizontalScrollBar()->maximum());
        // Showing the columns whole must not push the window off the screen. The frame geometry
        // counts the title bar and borders, and the available geometry leaves out the desktop's
        // panels.
        if (!e.screen()->availableGeometry().contains(e.frameGeometry()))
            problemes << QStringLiteral("out of the screen");
        if (!EcranReel::CliquerPourFermer(&e, e.CmdFermer))
            problemes << QStringLiteral("the records window did not close");
    });
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(QStringLiteral("sp1")), f.MenuObjets.value(QStringLiteral("EnregistrementsTable"))));
    ASSERT_TRUE(EcranReel::Attendre([&] { return vu && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(problemes, QStringList());
}
} // namespace
