/*
 * Drives the page model chooser through its own handlers, against a test library and a project
 * base, and checks what it shows and what it hands back. The fixture opens the window, runs an
 * action on it while it is modal, then closes it; a validated choice comes out as a page number, a
 * source folder, a source name and an open connection. Some tests carry that choice on into a
 * project page, where it becomes the input of CopierFrom. Others check the shipped library, the
 * update of an older base, a click made during loading, and the separate preview window.
 */
#include "cells/ObjetsTessera.h"
#include "paint/CListeModele.h"
#include "paint/ListeLigne.h"
#include "paint/SourcesModeles.h"
#include "paint/cModele.h"
#include "paint/listemodele.h"
#include "paint/ui/OrvanePcls.h"
#include "paint/ui/frmModelePage.h"
#include "paint/ui/frmNomProjet.h"
#include "paint/ui/frmPrevisuPage.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "studio/commandes/PreparationBases.h"
#include "studio/pages/webpage.h"
#include "studio/project/InfoProjet.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "studio/ui/site/ModelesDePagesStudio.h"
#include "tests/paint/ui/BibliothequeModelesDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/usage/AuditDisposition.h"

#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>

namespace {

// Holds the four outputs of the chooser as members, so that a test can read them after ouvrir has
// returned and the window is gone. The test library, the project connection and the recorded
// messages come from the base fixture.
class frmModelePageTest : public BibliothequeModelesDeTest
{
protected:
    // Opens the chooser through the library's entry and runs `action` on it while it shows.
    bool ouvrir(const std::function<void(frmModelePage&)>& action, const QString& chemin = ProgramFolder::Path())
    {
        // Armed before the entry is called, because that call returns once the window has closed.
        // A failed ASSERT inside an action leaves the action alone, and the closing step below
        // still runs, so the test does not hang on an open window.
        QuandFenetreModale<frmModelePage>([&](frmModelePage& fenetre) {
            action(fenetre);
            // Whatever the action left, the window closes.
            if (fenetre.isVisible())
                fenetre.CmdAnnuler_Click();
        });
        return OrvanePcls().OuvrirModelePage(con(), n, chemin, chemdest, nomdest, condest);
    }

    // Flattens the tree into one string per node, parents before their children: a dash for each
    // ancestor, then the key held in the user role, a bar and the visible text. A category two
    // levels down reads "--ty_0_101|Vitrine".
    static QStringList arbre(frmModelePage& fenetre)
    {
        QStringList noeuds;
        for (QTreeWidgetItemIterator it(fenetre.TreeViewBouton); *it; ++it) {
            QString profondeur;
            for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                profondeur += QLatin1Char('-');
            noeuds << profondeur + (*it)->data(0, Qt::UserRole).toString() + QLatin1Char('|') + (*it)->text(0);
        }
        return noeuds;
    }

    // Points at the model of that index and clicks it.
    static void cliquer(frmModelePage& fenetre, int indice)
    {
        // The click carries no position, so the move must come first to say which cell is meant.
        // Cells stand 132 by 166 pixels apart, four to a row, after a margin of 5. Index 6 is
        // column 2 of row 1 and gives x = 264 + 5 + 60 = 329 and y = 166 + 80 = 246.
        fenetre.PictureBouton_MouseMove(132 * (indice % 4) + 5 + 60, 166 * (indice / 4) + 80);
        fenetre.PictureBouton_Click();
    }

    // Sums up the paging controls in one string: position, count, then an arrow for each enabled
    // button and a dash for each disabled one. "2/3 <>" is page 2 of 3 with both ways open, "1/1
    // --" a single page.
    static QString pagination(frmModelePage& fenetre)
    {
        return fenetre.labeldeb->text() + QLatin1Char('/') + fenetre.labelfin->text() +
               (fenetre.cmdprev->isEnabled() ? QStringLiteral(" <") : QStringLiteral(" -")) +
               (fenetre.cmdnext->isEnabled() ? QStringLiteral(">") : QStringLiteral("-"));
    }

    // Registers a project through the nested name dialog. Both answers are prepared before
    // cmd_new_Click, which opens that dialog: the path waits in the queue for the search button,
    // and the handler waits for the dialog itself.
    void enregistrer(frmModelePage& fenetre, const QString& fichier)
    {
        messages.Chemins.enqueue(fichier);
        QuandFenetreModale<frmNomProjet>([](frmNomProjet& dialogue) {
            dialogue.CommandRechercheOV_Click();
            dialogue.Valider_Click();
        });
        fenetre.cmd_new_Click();
    }

    // Starting values that differ from the results of a validation, so the cancel test can tell
    // untouched outputs from written ones.
    int32_t n = -7;
    QString chemdest = QStringLiteral("avant");
    QString nomdest = QStringLiteral("avant");
    std::unique_ptr<Connexion> condest;
};

} // namespace

TEST_F(frmModelePageTest, TreeShowsTheLibraryAndTheRegisteredProjectsWithTheirOfferedCategories)
{
    con().Execute(QStringLiteral("insert into ProjetModele (nom, chemin) values ('Autre', ?)"), {dossierAutre()});
    // This folder does not exist: the project must still be listed, but with no category under it.
    con().Execute(QStringLiteral("insert into ProjetModele (nom, chemin) values ('Disparu', '/nulle/part')"));
    QStringList noeuds;
    ouvrir([&](frmModelePage& fenetre) { noeuds = arbre(fenetre); });
    // The number after "ty_" is the source, 0 for the library and 1 for the first registered
    // project, and the last number is the category. The library's own node is keyed by its name, a
    // project's node by its folder.
    EXPECT_EQ(noeuds, (QStringList{
                          "racine|Projets OV",
                          "-Modeles de pages|Projet modèle",
                          "--ty_0_101|Vitrine",
                          "--ty_0_102|Services",
                          "--ty_0_103|Vide",
                          "-" + dossierAutre() + "|Autre",
                          "--ty_1_301|Galerie",
                          "-/nulle/part|Disparu",
                      }));
}

TEST_F(frmModelePageTest, ListsACategoryAndPagesAModelOfSevenLines)
{
    ouvrir([&](frmModelePage& fenetre) {
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_0_101")));
        // Fatal on purpose of the cells used below: they run up to index 4, which needs five
        // models in the list.
        ASSERT_EQ(fenetre.NombreModeles(), 5);
        QStringList noms;
        for (const auto& modele : *fenetre.Liste().listemodele())
            noms << QString::number(modele->NumModele) + QLatin1Char(' ') + modele->NomModele;
        EXPECT_EQ(noms, (QStringList{"201 Une colonne", "202 Deux colonnes", "203 Sept lignes", "204 Trois lignes",
                                     "205 Sans ligne"}));
        // Two rows: 166 x 2 + 5 pixels.
        EXPECT_EQ(fenetre.PictureBouton->Image.size(), QSize(533, 337));
        // Listing a category selects nothing, so there is nothing to validate until a model is
        // clicked.
        EXPECT_FALSE(fenetre.CommandValider->isEnabled());

        cliquer(fenetre, 2);
        EXPECT_EQ(fenetre.NomModele->text(), QStringLiteral("Sept lignes"));
        EXPECT_EQ(fenetre.NbLigne->text(), QStringLiteral("7"));
        EXPECT_TRUE(fenetre.CommandValider->isEnabled());
        // Band 1 of the thumbnail of cell 2 (x = 269, y = 5): the text icon, then the image
        // icon, then the news icon.
        auto bande = [&] { return fenetre.PictureBouton->Image.pixelColor(269 + 6 + 12, 5 + 18 + 12); };
        // The steps run in order on the same window, each from the state the last one left; the
        // null command checks the state right after the click. On the middle page the expected
        // buttons depend on the way in: "2/3 ->" when coming from page 1, "2/3 <-" when coming
        // back from page 3. The end pages set both buttons. The icon colour shows that the
        // thumbnail was redrawn and not just the labels.
        const std::vector<std::pair<void (frmModelePage::*)(), std::pair<QString, QColor>>> etapes = {
            {nullptr, {"1/3 ->", CouleurIcone(5)}},
            {&frmModelePage::cmdnext_Click, {"2/3 ->", CouleurIcone(0)}},
            {&frmModelePage::cmdnext_Click, {"3/3 <-", CouleurIcone(6)}},
            {&frmModelePage::cmdprev_Click, {"2/3 <-", CouleurIcone(0)}},
            {&frmModelePage::cmdprev_Click, {"1/3 ->", CouleurIcone(5)}},
        };
        for (const auto& [commande, attendu] : etapes) {
            if (commande)
                (fenetre.*commande)();
            EXPECT_EQ(pagination(fenetre), attendu.first);
            EXPECT_EQ(bande(), attendu.second) << attendu.first.toStdString();
        }

        // The paging position stays with its model.
        fenetre.cmdnext_Click();
        // Model 3 has three lines and fits on one page. Model 4 has none, and its count is 0 while
        // the position still reads 1.
        cliquer(fenetre, 3);
        EXPECT_EQ(pagination(fenetre), QStringLiteral("1/1 --"));
        cliquer(fenetre, 4);
        EXPECT_EQ(pagination(fenetre), QStringLiteral("1/0 --"));
        // Coming back to a model finds its page 2 again, and selecting it works out both buttons
        // afresh: "2/3 <>", where paging there had given "2/3 ->".
        cliquer(fenetre, 2);
        EXPECT_EQ(pagination(fenetre), QStringLiteral("2/3 <>"));

        // The empty end of the last row: nothing selected, nothing to validate.
        cliquer(fenetre, 6);
        // Five models fill cells 0 to 4, so cell 6 lies inside the drawn image but holds no model.
        // Clicking it drops the earlier selection instead of keeping it.
        EXPECT_FALSE(fenetre.CommandValider->isEnabled());
        EXPECT_EQ(fenetre.NomModele->text(), QString());
        EXPECT_EQ(fenetre.IndiceSelectionne(), -1);
        // Called directly, past the disabled button: the handler itself must refuse an empty
        // selection and leave the window open.
        fenetre.CommandValider_Click();
        EXPECT_TRUE(fenetre.isVisible());

        // An empty category lists nothing.
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_0_103")));
        EXPECT_EQ(fenetre.NombreModeles(), 0);
        // With no row the height is 166 x 0 + 5, so either a null image or one no taller than the
        // margin is accepted.
        EXPECT_EQ(fenetre.PictureBouton->Image.isNull() || fenetre.PictureBouton->Image.height() <= 5, true);
    });
}

TEST_F(frmModelePageTest, ValidationHandsBackTheListedSourceEvenAfterAnotherRegistration)
{
    const bool choisi = ouvrir([&](frmModelePage& fenetre) {
        // This category lists Contact then Recherche, so index 1 is page 207, the number expected
        // after validation.
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_0_102")));
        cliquer(fenetre, 1);
        // The registration happens between the selection and the validation, and adds a source to
        // the tree. The choice must still point at the library.
        enregistrer(fenetre, fichierAutre);
        ASSERT_NE(fenetre.Noeud(dossierAutre()), nullptr);
        // The root and a project node leave the list and the selection alone.
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("racine")));
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(dossierAutre()));
        EXPECT_EQ(fenetre.NombreModeles(), 2);
        fenetre.CommandValider_Click();
    });
    ASSERT_TRUE(choisi);
    EXPECT_EQ(n, 207);
    EXPECT_EQ(nomdest, QStringLiteral("Modeles de pages"));
    EXPECT_EQ(chemdest, dossierBibliotheque());
    // The connection outlives the window: the caller's unique_ptr now owns it, and it can still be
    // queried.
    ASSERT_TRUE(condest && condest->EstOuvert());
    EXPECT_EQ(LignesDe(*condest, QStringLiteral("select NomPage from Page where NumPage = 207")),
              QStringList{"Recherche"});
    // The source is only read.
    EXPECT_THROW(condest->Execute(QStringLiteral("delete from Page")), Erreur);
    // The new registration went into the project's own base, not into the library the page was
    // chosen from.
    EXPECT_EQ(LignesDe(con(), QStringLiteral("select nom, chemin from ProjetModele")),
              QStringList{"Autre|" + dossierAutre()});
}

TEST_F(frmModelePageTest, ValidationFromARegisteredProjectNamesItsFolderWithoutSeparator)
{
    con().Execute(QStringLiteral("insert into ProjetModele (nom, chemin) values ('Autre', ?)"), {dossierAutre()});
    ASSERT_TRUE(ouvrir([&](frmModelePage& fenetre) {
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_1_301")));
        cliquer(fenetre, 0);
        fenetre.CommandValider_Click();
    }));
    EXPECT_EQ(n, 401);
    EXPECT_EQ(nomdest, QStringLiteral("Autre"));
    // A registered project's folder comes back as it is stored, with no final separator, whereas
    // the library's folder ends with one. Code that joins a file name to chemdest has to allow for
    // both.
    EXPECT_EQ(chemdest, dossierAutre());
    // Page 401 belongs to the registered project, so finding its line shows that condest is open
    // on that base and not on the library.
    EXPECT_EQ(LignesDe(*condest, QStringLiteral("select count(*) from Ligne where numpage = 401")), QStringList{"1"});
}

TEST_F(frmModelePageTest, RefusesASecondProjectOfTheSameName)
{
    con().Execute(QStringLiteral("insert into ProjetModele (nom, chemin) values ('Autre', ?)"), {dossierAutre()});
    // Both lie in another folder than the registered project, so the name alone decides. The
    // second is cut at its first dot to AUTRE, which equals Autre once case is ignored.
    const QString nomsVoisins[] = {QStringLiteral("/ailleurs/Autre.ovx"), QStringLiteral("/ailleurs/AUTRE.old.ovx")};
    ouvrir([&](frmModelePage& fenetre) {
        for (const QString& fichier : nomsVoisins)
            enregistrer(fenetre, fichier);
    });
    // Two refusals in the same window give two messages. The count is fatal, so the loop below
    // never passes by running over an empty list.
    ASSERT_EQ(messages.Messages.size(), 2);
    for (const auto& message : messages.Messages) {
        EXPECT_EQ(message.texte, QStringLiteral("Attention, ce projet a déjà été ajouté"));
        EXPECT_EQ(message.titre, QStringLiteral("Ajout d'un projet OV"));
        EXPECT_EQ(message.icone, vbInformation);
    }
    EXPECT_EQ(LignesDe(con(), QStringLiteral("select nom from ProjetModele")), QStringList{"Autre"});

    // A name cut at its first dot, a quote kept as it is.
    ouvrir([&](frmModelePage& fenetre) { enregistrer(fenetre, QStringLiteral("/sites/Demo/l'ami.old.ovx")); });
    // The stored row gives the rule in full: "/sites/Demo/l'ami.old.ovx" becomes the name "l'ami"
    // and the folder "/sites/Demo". A quote like this one would end the text early in a statement
    // built by joining strings.
    EXPECT_EQ(LignesDe(con(), QStringLiteral("select nom, chemin from ProjetModele")),
              (QStringList{"Autre|" + dossierAutre(), "l'ami|/sites/Demo"}));
}

TEST_F(frmModelePageTest, PreviewsOnlyTheLibrarysGeneratedPages)
{
    con().Execute(QStringLiteral("insert into ProjetModele (nom, chemin) values ('Autre', ?)"), {dossierAutre()});
    QStringList vues;
    ouvrir([&](frmModelePage& fenetre) {
        // Replaces the preview step with a recorder, so the double clicks open no second window
        // and the paths can be compared.
        fenetre.Previsualiser = [&](const QString& chemin) { vues << chemin; };
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_0_101")));
        cliquer(fenetre, 1);
        fenetre.PictureBouton_DblClick();
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_1_301")));
        // A double click on a registered project's model asks for no preview, which is why a
        // single path is expected below.
        cliquer(fenetre, 0);
        fenetre.PictureBouton_DblClick();
    });
    EXPECT_EQ(vues, QStringList{dossierBibliotheque() + QStringLiteral("Site Export/_OrvaneTrans/pages/202.html")});
}

TEST_F(frmModelePageTest, CancelLeavesTheOutputsAsTheyWere)
{
    const bool choisi = ouvrir([&](frmModelePage& fenetre) {
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_0_101")));
        cliquer(fenetre, 0);
        // The model is already selected when the window is cancelled, so this shows that selection
        // alone writes no output; validation does.
        fenetre.CmdAnnuler_Click();
    });
    EXPECT_FALSE(choisi);
    EXPECT_EQ(n, -7);
    EXPECT_EQ(chemdest, QStringLiteral("avant"));
    EXPECT_EQ(nomdest, QStringLiteral("avant"));
    EXPECT_EQ(condest, nullptr);
}

TEST_F(frmModelePageTest, WindowsKeepTheirControlsClear)
{
    ouvrir([&](frmModelePage& fenetre) {
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_0_101")));
        cliquer(fenetre, 2);
        AuditDisposition audit(QStringLiteral("frmModelePage"));
        audit.Verifier(&fenetre);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    });

    frmNomProjet dialogue;
    // Here too the handler comes before Ouvrir, further down, which shows the dialog. It ends with
    // a cancel, so the path typed for the audit is not returned and the answer is an empty string.
    QuandFenetreModale<frmNomProjet>([](frmNomProjet& d) {
        d.chemin->setText(QStringLiteral("/sites/Demo/demo.ovx"));
        AuditDisposition audit(QStringLiteral("frmNomProjet"));
        audit.Verifier(&d);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        d.Annuler_Click();
    });
    EXPECT_EQ(dialogue.Ouvrir(), QString());

    frmPrevisuPage apercu;
    // Shown with show() and not through Ouvrir, which would wait for the window to close, so the
    // audit can follow directly.
    apercu.show();
    AuditDisposition audit(QStringLiteral("frmPrevisuPage"));
    audit.Verifier(&apercu);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    apercu.close();
}

TEST_F(frmModelePageTest, TheChosenLibraryPageCopiesIntoAProjectPage)
{
    ASSERT_TRUE(ouvrir([&](frmModelePage& fenetre) {
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_0_101")));
        cliquer(fenetre, 1);
        fenetre.CommandValider_Click();
    }));
    // Counted before the copy and compared after it, to show that copying adds no line to the
    // library and removes none.
    const QStringList lignesModeles = LignesDe(*condest, QStringLiteral("select count(*) from Ligne"));
    webpage page;
    const int32_t numero = page.Initialiser(QStringLiteral("Accueil"), &con(), false, -1, QStringLiteral("Standard"));
    page.NomPage = QStringLiteral("Copie");
    page.LibellePage = QStringLiteral("Copie");
    bool bouton = false;
    page.Enregistrer(bouton);
    // The source connection is lent as a plain pointer; the fixture keeps ownership and uses it
    // again below.
    page.CopierFrom(n, chemdest, condest.get());
    // Reads the copied cells through the project's connection and the new page's number. Model 202
    // has two columns, hence two cells of 50 in position order.
    EXPECT_EQ(LignesDe(con(),
                       QStringLiteral("select c.TypeObjetCase, c.LargeurCase from Ligne l, Case c where "
                                      "c.numligne = l.numligne and l.numpage = ? order by c.PositionCase"),
                       {numero}),
              (QStringList{"Texte|50", "Image|50"}));
    // The library is as it was.
    EXPECT_EQ(LignesDe(*condest, QStringLiteral("select count(*) from Ligne")), lignesModeles);
}

TEST_F(frmModelePageTest, AProjectOfTheVersionBeforeGainsTheRegistrationTable)
{
    // Takes the base back to the state before the table existed. Terminer comes next, before the
    // base is updated through its file path instead of the fixture's connection.
    con().Execute(QStringLiteral("drop table ProjetModele"));
    projet.Terminer();
    const QString base = Chemin::Resoudre(programme.Projets(QStringLiteral("Mon site")),
                                          QStringLiteral("database/Mon site.mdb"));
    InfoProjet info;
    info.VersionBase = QStringLiteral("4.11");
    EXPECT_TRUE(PreparationBases::MettreAJourStructure(base, QStringLiteral("Mon site"), info));

    // A fresh connection, so the test sees what the update left in the file. The insertion below
    // would fail without the new table.
    Connexion ouverte;
    ouverte.Open(base);
    EXPECT_TRUE(SourcesModeles::Enregistrer(ouverte, {QStringLiteral("Autre"), dossierAutre()}));
    // The second name differs from the first only in case, and its folder is another one: it is
    // refused with false, not with an error, and the first row stays.
    EXPECT_FALSE(SourcesModeles::Enregistrer(ouverte, {QStringLiteral("autre"), QStringLiteral("/ailleurs")}));
    EXPECT_EQ(LignesDe(ouverte, QStringLiteral("select nom, chemin from ProjetModele")),
              QStringList{"Autre|" + dossierAutre()});
}

TEST_F(frmModelePageTest, TheShippedLibraryOffersModelsOfOneToFourCellsALine)
{
    const QString livre = programme.Livre();
    auto source = SourcesModeles::Ouvrir(SourcesModeles::DossierBibliotheque(livre), SourcesModeles::NomBibliotheque);
    const QStringList categories = LignesDe(
        *source, QStringLiteral("select LibelleCategorie from Categorie where positionCategorie > 0 order by "
                                "positionCategorie"));
    EXPECT_GE(categories.size(), 3);
    int septLignes = 0;
    for (const QString& categorie : categories) {
        // Pages are tied to their category by its label, not by a number, so the label read above
        // serves as the key here.
        const QStringList pages =
            LignesDe(*source, QStringLiteral("select NumPage from Page where TypePage = ?"), {categorie});
        EXPECT_FALSE(pages.isEmpty()) << categorie.toStdString();
        for (const QString& page : pages) {
            // Its static page, whose pictures resolve, for the preview.
            const QString genere = SourcesModeles::DossierBibliotheque(livre) +
                                   QStringLiteral("Site Export/_OrvaneTrans/pages/") + page + QStringLiteral(".html");
            // Latin-1 turns each byte into one character and cannot fail on the page's real
            // encoding, which is enough here because the closing tag searched for is plain ASCII.
            const QString html = QString::fromLatin1(FichierTexte::LireOctets(genere));
            EXPECT_TRUE(html.contains(QLatin1String("</html>"), Qt::CaseInsensitive)) << genere.toStdString();
            static const QRegularExpression image(QStringLiteral("src=\"(\\.\\./img/[^\"]+)\""));
            for (auto it = image.globalMatch(html); it.hasNext();) {
                // The picture path is relative to the page, so it is resolved from the page's own
                // folder: "../img/" leads from pages to its sibling img.
                const QString relatif = it.next().captured(1);
                EXPECT_TRUE(QFileInfo::exists(QFileInfo(genere).dir().filePath(relatif))) << relatif.toStdString();
            }
            cModele modele;
            modele.OuvrirPage(*source, page.toInt());
            // The comparison adds 1 or 0. The total runs over the whole library, where a single
            // model of seven lines is expected, enough to need the paging buttons.
            septLignes += modele.ListeLigne()->Count() == 7;
            for (const auto& ligne : *modele.ListeLigne()) {
                EXPECT_GE(ligne->ListeObjet()->Count(), 1);
                EXPECT_LE(ligne->ListeObjet()->Count(), 4);
                for (const auto& objet : *ligne->ListeObjet())
                    EXPECT_TRUE(objet->TypeObjet == QLatin1String("Texte") || objet->TypeObjet == QLatin1String("Image"));
            }
        }
    }
    EXPECT_EQ(septLignes, 1);

    // The frame is a little smaller than the 132 by 166 spacing of the cells, which leaves a gap
    // between neighbours. A missing file fails as well, since a null image has size 0 by 0.
    EXPECT_EQ(QImage(livre + QStringLiteral("/bmp/modelespage/cadre.png")).size(), QSize(130, 160));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(QImage(livre + QStringLiteral("/bmp/modelespage/icone_%1.png").arg(i)).size(), QSize(24, 24)) << i;
}

TEST_F(frmModelePageTest, AShippedModelBringsItsObjectsAndTheirFilesIntoTheProject)
{
    // The kinds the studio registers at start.
    EnregistrerObjetsTessera();
    const QString livre = programme.Livre();
    // "Texte et image" of the first category: a text of 60 percent and a picture of 40.
    ASSERT_TRUE(ouvrir(
        [&](frmModelePage& fenetre) {
            // The shipped categories are reached by position, through the library's node, so the
            // test does not depend on their numbers.
            QTreeWidgetItem* bibliotheque = fenetre.Noeud(SourcesModeles::NomBibliotheque);
            ASSERT_NE(bibliotheque, nullptr);
            fenetre.TreeViewBouton_NodeClick(bibliotheque->child(0));
            cliquer(fenetre, 1);
            // Checked before validating, so a change in the order of the shipped models shows up
            // here and not as a puzzling difference in the copied cells.
            EXPECT_EQ(fenetre.NomModele->text(), QStringLiteral("Texte et image"));
            fenetre.CommandValider_Click();
        },
        livre));
    EXPECT_EQ(chemdest, SourcesModeles::DossierBibliotheque(livre));

    webpage page;
    const int32_t numero = page.Initialiser(QStringLiteral("Accueil"), &con(), false, -1, QStringLiteral("Standard"));
    page.NomPage = QStringLiteral("Offre");
    page.LibellePage = QStringLiteral("Offre");
    bool bouton = false;
    page.Enregistrer(bouton);
    page.CopierFrom(n, chemdest, condest.get());

    // The fields of a row are joined by bars. The object number varies, so the checks below
    // compare the start of each row, then cut out the third field: "Texte|60|12" would give "12".
    const QStringList cases = LignesDe(con(),
                                       QStringLiteral("select c.TypeObjetCase, c.LargeurCase, c.NumObjetCase from Ligne l, "
                                                      "Case c where c.numligne = l.numligne and l.numpage = ? order by "
                                                      "c.PositionCase"),
                                       {numero});
    ASSERT_EQ(cases.size(), 2) << cases.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cases.at(0).startsWith(QLatin1String("Texte|60|")));
    EXPECT_TRUE(cases.at(1).startsWith(QLatin1String("Image|40|")));
    const QString texte = cases.at(0).section(QLatin1Char('|'), 2);
    const QString image = cases.at(1).section(QLatin1Char('|'), 2);
    EXPECT_NE(texte, QStringLiteral("-1"));
    EXPECT_NE(image, QStringLiteral("-1"));
    // The copies are the project's own rows, and their files are in its donnees folder.
    EXPECT_TRUE(QFileInfo::exists(Chemin::Resoudre(programme.Projets(QStringLiteral("Mon site")),
                                                   QStringLiteral("donnees/") + texte + QStringLiteral(".html"))));
    EXPECT_EQ(LignesDe(con(), QStringLiteral("select count(*) from Texte where NumTexte = ?"), {texte.toInt()}),
              QStringList{"1"});
    // A text's file is named after its number, but a picture's file name has to be read from its
    // row. The count is checked first because at(0) needs a row.
    const QStringList fichier =
        LignesDe(con(), QStringLiteral("select fichierimage from Image where numimage = ?"), {image.toInt()});
    ASSERT_EQ(fichier.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(Chemin::Resoudre(programme.Projets(QStringLiteral("Mon site")),
                                                   QStringLiteral("donnees/") + fichier.at(0))))
        << fichier.at(0).toStdString();
}

TEST_F(frmModelePageTest, ACategoryClickedWhileAnotherLoadsWaitsForItsEnd)
{
    ouvrir([&](frmModelePage& fenetre) {
        // Delivered by the events that the loading of "Vitrine" lets run.
        QMetaObject::invokeMethod(
            &fenetre,
            [&] {
                // Proves that this call ran in the middle of the first loading. Had it been
                // delivered later, the test would no longer cover a click made during a load.
                EXPECT_TRUE(fenetre.EnChargement());
                fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_0_102")));
            },
            Qt::QueuedConnection);
        fenetre.TreeViewBouton_NodeClick(fenetre.Noeud(QStringLiteral("ty_0_101")));
        EXPECT_FALSE(fenetre.EnChargement());
        // The second category may be loaded by a queued event, so events run once more before the
        // list is read.
        QCoreApplication::processEvents();
        QStringList noms;
        for (const auto& modele : *fenetre.Liste().listemodele())
            noms << modele->NomModele;
        // The last click wins, and the list holds that category alone, with nothing left over from
        // Vitrine. Two models make one row, so the image is 166 + 5 = 171 high.
        EXPECT_EQ(noms, (QStringList{"Contact", "Recherche"}));
        EXPECT_EQ(fenetre.NombreModeles(), 2);
        EXPECT_EQ(fenetre.PictureBouton->Image.size(), QSize(533, 171));
    });
}

// The program opens the chooser behind the page wizard; gone, it leaves the seam to none.
TEST(ProgrammeModelesDePages, InstallsThePageTemplateChooser)
{
    DossierDeTest config(DossierDeTest::Config);
    ScopedMessageRecorder messages;
    {
        // The inner block ends the program object's life before the last check, because its
        // destruction is what clears the installed chooser.
        ProgrammeStudio programme(*qApp);
        EXPECT_EQ(ModelesDePages::Courant(), ModelesDePagesStudio::Raccordement());
    }
    EXPECT_EQ(ModelesDePages::Courant(), nullptr);
}

TEST_F(frmModelePageTest, ThePreviewShowsThePageMaximisedUntilClosed)
{
    const QString page = dossierBibliotheque() + QStringLiteral("Site Export/_OrvaneTrans/pages/201.html");
    frmPrevisuPage apercu;
    QUrl montree;
    bool agrandie = false;
    // Armed before Ouvrir, which returns when the window closes, so the timer fires while the page
    // shows. The address and the maximised state are copied out before close(). With apercu as its
    // context, the timer cannot fire once the window is destroyed.
    QTimer::singleShot(200, &apercu, [&] {
        montree = apercu.Web->url();
        agrandie = apercu.isMaximized();
        apercu.close();
    });
    apercu.Ouvrir(page);
    EXPECT_EQ(montree, QUrl::fromLocalFile(page));
    EXPECT_TRUE(agrandie);
    EXPECT_FALSE(apercu.isVisible());
}
