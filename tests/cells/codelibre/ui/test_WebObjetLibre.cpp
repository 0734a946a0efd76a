// The free-code editor on a project made by the creation code: opening, the name and code taken
// by Valider, the verification tab, the caret on a file marker, the marker inserted through the
// chooser, the attached-files page (an incomplete file, the folder list, folder and file
// deletions, the root's buttons), the two small dialogs and the layout.
#include "cells/ObjetsTessera.h"
#include "cells/codelibre/WebObjLibre.h"
#include "cells/codelibre/ui/ControleObjetLibreEditeur.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "cells/codelibre/ui/WebObjetLibre.h"
#include "cells/codelibre/ui/frm_newrep.h"
#include "cells/codelibre/ui/frmaddfichier.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Base of the editor's tests. A test stores a free code with libre(), loads it into the editor
// with ouvrir(), then works the widgets and reads both the editor and `objet`. Dialogs do not wait
// for a user: the chooser and the folder name answer from the lists below, message boxes and
// source files from `messages`, so an answer must be queued before the click that asks for it.
class EditeurLibre : public ProjetNeufDeTest
{
protected:
    // A stored free code named `nom` with `code`, then changed by `regler` and saved.
    int32_t libre(const QString& nom, const QString& code = {}, const std::function<void(WebObjLibre&)>& regler = {})
    {
        // The number comes from Initialiser, and the object is opened under it before being
        // filled. `regler` runs after the name and code are set and before the save, so the files
        // and folders it adds are stored in the same save.
        WebObjLibre o;
        const int32_t numero = o.Initialiser(&con());
        o.Ouvrir(numero, &con());
        o.NomLibre = nom;
        o.codesrc = code;
        if (regler)
            regler(o);
        o.Enregistrer();
        return numero;
    }

    // The object loaded as the object manager loads it, opened in the editor made once per test.
    WebObjetLibre& ouvrir(int32_t numero)
    {
        // The former object is destroyed here: references taken from its lists must not be used
        // after a second call.
        objet = std::make_unique<WebObjLibre>();
        objet->Ouvrir(numero, &con());
        // The editor and its scripted answers are made once, then Initialize and Ouvrir run on it
        // again for each object. Tests that loop over cases therefore also check that nothing of
        // the previous object stays shown.
        if (!editeur) {
            editeur = std::make_unique<WebObjetLibre>();
            scripter(*editeur);
        }
        editeur->Initialize(&con());
        editeur->Ouvrir(objet.get());
        return *editeur;
    }

    // The chooser and the folder-name dialog answer from the test's lists.
    void scripter(WebObjetLibre& e)
    {
        // A position is counted from 1 and -1 means cancelled, so an empty list plays a user who
        // cancels.
        e.choisirFichier = [this](WebObjLibre&) { return choixFichiers.isEmpty() ? -1 : choixFichiers.takeFirst(); };
        e.nommerRepertoire = [this](const QString& propose) {
            // The proposed name is noted before the answer is chosen, so a cancelled dialog leaves
            // its trace too.
            proposes << propose;
            return nomsRepertoires.isEmpty() ? QString() : nomsRepertoires.takeFirst();
        };
    }

    // A source file of the test folder.
    QString source(const QString& nom)
    {
        // Writes a one-byte file, replacing one of the same name. The QFile closes when the
        // function ends, so the content is on disk once the caller has the path.
        const QString chemin = programme.Projets() + QLatin1Char('/') + nom;
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return chemin;
    }

    // Files added through the model, each a stored source in folder `rep` (the root when empty).
    void fichiers(WebObjLibre& o, const QStringList& noms, const QString& rep = {})
    {
        // The name serves both as the file's name in the list and as that of its source. The order
        // of `noms` is the order of the positions that the tests use with Item(1), Item(2) and so
        // on.
        for (const QString& n : noms)
            o.ListFichiers().Add(n, source(n), rep.isEmpty() ? o.NumRacine() : rep, o.NumeroNouveauFichier());
    }

    // Chooses a row as a user would, by its position from 1: position 2 is topLevelItem(1).
    // Selecting a row in code does not send itemClicked, so the signal is sent by hand.
    static void cliquer(QTreeWidget* grille, int position)
    {
        // A failed ASSERT leaves only this helper; the test goes on without the click.
        ASSERT_GE(position, 1);
        ASSERT_LE(position, grille->topLevelItemCount());
        QTreeWidgetItem* ligne = grille->topLevelItem(position - 1);
        grille->setCurrentItem(ligne);
        emit grille->itemClicked(ligne, 0);
    }

    // Searches all levels for the exact text of the first column and gives the first match, or
    // null. Folder nodes are shown with a final "/", which the text must include.
    static QTreeWidgetItem* noeud(QTreeWidget* arbre, const QString& texte)
    {
        const QList<QTreeWidgetItem*> trouves = arbre->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
        return trouves.isEmpty() ? nullptr : trouves.first();
    }

    // Makes a folder the one that the add, rename and delete commands aim at.
    static void cliquerNoeud(WebObjetLibre& e, const QString& texte)
    {
        QTreeWidgetItem* n = noeud(e.TreeFichier, texte);
        ASSERT_NE(n, nullptr) << texte.toStdString();
        e.TreeFichier->setCurrentItem(n);
        emit e.TreeFichier->itemClicked(n, 0);
    }

    // The grid as text, one row per string: marker, name and folder path joined by "|".
    QStringList rangees() const
    {
        QStringList r;
        for (int i = 0; i < editeur->GrilleFichiers->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* l = editeur->GrilleFichiers->topLevelItem(i);
            r << l->text(0) + QLatin1Char('|') + l->text(1) + QLatin1Char('|') + l->text(2);
        }
        return r;
    }

    // The folder list as "path=number", where the number is the part after "_" in the folder's
    // number: folder 7_2 named images gives "/Objets/obj7/images/=2".
    QStringList entreesListe() const
    {
        QStringList r;
        for (int i = 0; i < editeur->listrepfichier->count(); ++i)
            r << editeur->listrepfichier->itemText(i) + QLatin1Char('=') +
                     editeur->listrepfichier->itemData(i).toString();
        return r;
    }

    // textCursor() gives a copy, so moving it does nothing until setTextCursor puts it back; that
    // last call is what makes the editor look at the caret's place.
    void placerCurseur(int position)
    {
        QTextCursor c = editeur->codertf->textCursor();
        c.setPosition(position);
        editeur->codertf->setTextCursor(c);
    }

    // The same for an editor that the object manager made: `editeur` is null there, as ouvrir()
    // was not called.
    static void placerCurseurDans(WebObjetLibre& e, int position)
    {
        QTextCursor c = e.codertf->textCursor();
        c.setPosition(position);
        e.codertf->setTextCursor(c);
    }

    // Declared before the editor so that it is destroyed after it: the editor keeps working on
    // this object until its own end.
    std::unique_ptr<WebObjLibre> objet;
    std::unique_ptr<WebObjetLibre> editeur;
    // Answers of the file chooser, taken from the front.
    QList<int> choixFichiers;
    // Names typed in the folder dialog, taken from the front; an empty list cancels.
    QStringList nomsRepertoires;
    // What the editor offered as the starting name, one entry per opening of the folder dialog.
    QStringList proposes;
};

TEST_F(EditeurLibre, OpensOnTheNameCodeFilesAndFolders)
{
    WebObjetLibre& e = ouvrir(libre("Bandeau", "<p>x</p>", [&](WebObjLibre& o) { fichiers(o, {"a.png", "b.css"}); }));
    EXPECT_EQ(e.NomLibre->text(), "Bandeau");
    EXPECT_TRUE(e.codertf->toPlainText().startsWith("<p>x</p>"));
    EXPECT_EQ(e.nbfile->text(), "2");
    const int32_t n = objet->NumObjLibre;
    // The editor shows the root with a capital, "/Objets/", where getFullPath writes "/objets/";
    // the comparisons are case-sensitive.
    const QString racine = QStringLiteral("/Objets/obj%1/").arg(n);
    ASSERT_EQ(objet->ListFichiers().Count(), 2);
    // The outer parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    EXPECT_EQ(rangees(), (QStringList{objet->ListFichiers().Item(1).Marqueur() + "|a.png|" + racine,
                                      objet->ListFichiers().Item(2).Marqueur() + "|b.css|" + racine}));
    EXPECT_EQ(e.GrilleFichiers->currentItem(), nullptr);
    EXPECT_EQ(e.optionsonglets->currentWidget(), e.FrameCodeSource);
    EXPECT_FALSE(e.cmdSupprimer->isEnabled());
    EXPECT_FALSE(e.detail_fichier->isEnabled());
    // No file is chosen at opening, yet the root folder is already current, so a folder can be
    // added without a click in the tree.
    EXPECT_EQ(e.IndexFichier, -1);
    ASSERT_NE(e.NoeudCourant, nullptr);
    EXPECT_EQ(e.NoeudCourant->text(0), racine);
}

TEST_F(EditeurLibre, ValiderTakesTheNameAndCodeOrRefusesAnEmptyName)
{
    // Two stored objects share the name, so a third one asking for it gets the suffix 3.
    libre("Pub");
    libre("Pub");
    const struct
    {
        const char* nom;
        int16_t code;
        // The name that the object holds after Valider. A refusal returns -2 and leaves the name,
        // the code and Modif as they were.
        const char* retenu;
    } cas[] = {
        {"", -2, "Moi"},           // nothing written
        {"Moi", 0, "Moi"},         // only the object itself bears it
        {"Pub", 0, "Pub_3"},       // two others bear it
        {"   ", 0, "   "},         // spaces are a name
        {"l'été", 0, "l'été"},     // a quote is a value, not SQL
    };
    const int32_t moi = libre("Moi", "avant");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Reloads the stored object for each row, so a row does not start from the name typed in
        // the previous one.
        WebObjetLibre& e = ouvrir(moi);
        e.NomLibre->setText(QString::fromUtf8(c.nom));
        e.codertf->setPlainText(QStringLiteral("<b>après</b>"));
        // Cleared after the typing, so that what is read below can only come from Valider.
        objet->Modif = false;
        EXPECT_EQ(e.Valider(), c.code);
        EXPECT_EQ(objet->NomLibre, QString::fromUtf8(c.retenu));
        EXPECT_EQ(objet->codesrc.startsWith("<b>après</b>"), c.code == 0);
        EXPECT_EQ(objet->Modif, c.code == 0);
    }
}

TEST_F(EditeurLibre, CodeComesBackWithItsWindowsLineEndsUnchanged)
{
    // Numbers the names so that the three objects do not compete for one.
    int n = 0;
    // The text box gives its lines back separated by "\n" alone, so Valider has to restore "\r\n".
    // The empty code checks that nothing is made up.
    for (const char* code : {"<p>\r\n  <b>x</b>\r\n</p>", "une ligne", ""}) {
        SCOPED_TRACE(code);
        WebObjetLibre& e = ouvrir(libre(QStringLiteral("Lignes %1").arg(++n), QString::fromUtf8(code)));
        // The reference is the code as it was read, not the literal: reading a saved code back can
        // add a final line end.
        const QString lu = objet->codesrc;
        ASSERT_EQ(e.Valider(), 0);
        EXPECT_EQ(objet->codesrc, lu);
        EXPECT_TRUE(objet->VerifModif());
    }
}

TEST_F(EditeurLibre, VerifierTabShowsTheCodeColouredByTag)
{
    WebObjetLibre& e = ouvrir(libre("Vue"));
    e.codertf->setPlainText(QStringLiteral("<table><tr><td>case</td></tr></table>"));
    // The view is filled when its tab is shown, so the code must be in the box before this.
    e.optionsonglets->setCurrentWidget(e.FrameCodeVerifier);
    const QString texte = e.codeverif->toPlainText();
    // The case is ignored because the formatter may write tags in capitals. The first "td" is the
    // one of "<td>", as "table" and "tr" do not contain it.
    const qsizetype td = texte.indexOf(QLatin1String("TD"), 0, Qt::CaseInsensitive);
    ASSERT_GT(td, 0);
    QTextCursor c(e.codeverif->document());
    // At td + 1 the cursor reads the "t" of the tag, which must have the blue, non-bold look of
    // the table tags.
    c.setPosition(int(td + 1));
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    // The code box itself is never coloured.
    QTextCursor code(e.codertf->document());
    // Reads the "t" of "<table>", a character that the other view shows in blue.
    code.setPosition(2);
    EXPECT_NE(code.charFormat().foreground().color(), QColor(0, 0, 255));
}

TEST_F(EditeurLibre, CaretInAMarkerSelectsItWholeAndNamesTheFile)
{
    // The marker is put on the third file, so an editor that always named the first one would
    // fail.
    WebObjetLibre& e = ouvrir(libre("Curseur", {}, [&](WebObjLibre& o) { fichiers(o, {"un.png", "deux.png", "logo.png"}); }));
    const Fichiers& logo = objet->ListFichiers().Item(3);
    const QString code = "ab" + logo.Marqueur() + "cd<fiche x>e";
    e.codertf->setPlainText(code);

    placerCurseur(4); // between the "f" and the "i"
    // No click or key is needed: the move of the caret alone selects the marker and looks up its
    // number among the files.
    EXPECT_EQ(e.codertf->textCursor().selectedText(), logo.Marqueur());
    EXPECT_EQ(e.file_selected->text(), "logo.png");

    placerCurseur(3); // right after the "<"
    // A caret that leaves the marker must also clear the name shown before, not only drop the
    // selection.
    EXPECT_FALSE(e.codertf->textCursor().hasSelection());
    EXPECT_EQ(e.file_selected->text(), "");

    // The caret lands after "<fi": the text starts like a marker but no number follows, so there
    // is no file to name and the caret is left where it was put.
    const int fiche = int(code.indexOf("<fiche")) + 3;
    placerCurseur(fiche); // a tag named like a marker, without a number
    EXPECT_FALSE(e.codertf->textCursor().hasSelection());
    EXPECT_EQ(e.codertf->textCursor().position(), fiche);
    EXPECT_EQ(e.file_selected->text(), "");
}

TEST_F(EditeurLibre, InsertedMarkerCarriesTheFilesNumberAndIsSelected)
{
    WebObjetLibre& e = ouvrir(libre("Insertion", {}, [&](WebObjLibre& o) { fichiers(o, {"un.png", "deux.png"}); }));
    e.codertf->setPlainText(QStringLiteral("<img src=\"\">"));
    // "<img src=\"" is 10 characters long, so the caret stands between the two quotes.
    placerCurseur(10);
    // The position in the list, not the file's number; the marker inserted must carry the latter.
    choixFichiers << 2;
    e.addfichier->click();
    const QString marqueur = objet->ListFichiers().Item(2).Marqueur();
    EXPECT_EQ(e.codertf->toPlainText(), "<img src=\"" + marqueur + "\">");
    EXPECT_EQ(e.codertf->textCursor().selectedText(), marqueur);
    EXPECT_EQ(e.file_selected->text(), "deux.png");

    // A cancelled chooser changes nothing.
    e.codertf->setPlainText(QStringLiteral("x"));
    // The only answer was used by the first click, so the chooser now gives -1.
    e.addfichier->click();
    EXPECT_EQ(e.codertf->toPlainText(), "x");
}

TEST_F(EditeurLibre, AnIncompleteFileBlocksAnotherChoiceAndANewFile)
{
    WebObjetLibre& e = ouvrir(libre("Incomplet", {}, [&](WebObjLibre& o) { fichiers(o, {"un.png", "deux.png"}); }));
    // A new file is added to the list at once, with a name made from its position but no source.
    // That missing source makes it incomplete, and it stays the selected file until it is
    // completed or deleted.
    e.cmdNouveau->click();
    ASSERT_EQ(objet->ListFichiers().Count(), 3);
    const Fichiers& nouveau = objet->ListFichiers().Item(3);
    EXPECT_EQ(nouveau.nomfichier, "nouveau 3");
    EXPECT_EQ(nouveau.chemin, "");
    EXPECT_EQ(nouveau.numrepdest, objet->NumRacine());
    // The number must lie above those already given, as markers in the code refer to files by it.
    EXPECT_GT(nouveau.Numfichier, objet->ListFichiers().Item(2).Numfichier);
    EXPECT_EQ(e.IndexFichier, 3);
    EXPECT_EQ(e.LibelleFichier->text(), "nouveau 3");
    EXPECT_TRUE(e.cmdSupprimer->isEnabled());

    // The refusal must come before the addition: the list keeps its three files.
    e.cmdNouveau->click();
    EXPECT_EQ(objet->ListFichiers().Count(), 3);
    EXPECT_EQ(messages.Textes(), QStringList{"Certains paramètres du fichier sont manquants"});

    // The click itself moves the grid's current row to the first one, so on refusal the editor
    // must also put it back on row 3, index 2 here.
    cliquer(e.GrilleFichiers, 1);
    EXPECT_EQ(messages.Textes().size(), 2);
    EXPECT_EQ(e.IndexFichier, 3);
    EXPECT_EQ(e.GrilleFichiers->currentItem(), e.GrilleFichiers->topLevelItem(2));

    // With a source the file is complete; its name typed goes into the list and the grid.
    messages.Chemins << source("trois.png");
    e.CommandRech->click();
    EXPECT_EQ(nouveau.chemin, programme.Projets() + "/trois.png");
    // The name goes into the list as it is typed, without waiting for Valider.
    e.LibelleFichier->setText(QStringLiteral("Trois"));
    EXPECT_EQ(nouveau.nomfichier, "Trois");
    EXPECT_EQ(e.GrilleFichiers->topLevelItem(2)->text(1), "Trois");
    cliquer(e.GrilleFichiers, 1);
    EXPECT_EQ(e.IndexFichier, 1);
    EXPECT_EQ(e.LibelleFichier->text(), "un.png");

    // A name emptied blocks the next choice but not a change of tab.
    e.LibelleFichier->clear();
    cliquer(e.GrilleFichiers, 2);
    EXPECT_EQ(e.IndexFichier, 1);
    e.optionsonglets->setCurrentWidget(e.FrameCodeSource);
    EXPECT_EQ(e.optionsonglets->currentWidget(), e.FrameCodeSource);
}

TEST_F(EditeurLibre, FolderListReadsEachFoldersWholePath)
{
    WebObjetLibre& e = ouvrir(libre("Dossiers"));
    const int32_t n = objet->NumObjLibre;
    // The first folder goes under the root, current at opening. The click on "images/" then makes
    // it current, so "petites" becomes its child.
    nomsRepertoires << "images";
    e.cmd_add_rep->click();
    cliquerNoeud(e, "images/");
    nomsRepertoires << "petites";
    e.cmd_add_rep->click();
    // A new folder starts from an empty proposal, unlike a renaming, which offers the current
    // name.
    EXPECT_EQ(proposes, (QStringList{"", ""}));
    // The root holds number 1, so the two folders added get 2 and 3, and the list follows that
    // order.
    EXPECT_EQ(entreesListe(), (QStringList{QStringLiteral("/Objets/obj%1/=1").arg(n),
                                           QStringLiteral("/Objets/obj%1/images/=2").arg(n),
                                           QStringLiteral("/Objets/obj%1/images/petites/=3").arg(n)}));
    ASSERT_NE(noeud(e.TreeFichier, "petites/"), nullptr);
    EXPECT_EQ(noeud(e.TreeFichier, "petites/")->parent(), noeud(e.TreeFichier, "images/"));

    // A file put in petites shows its whole site path.
    messages.Chemins << source("p.png");
    e.cmdNouveau->click();
    e.CommandRech->click();
    // Setting the index in code does not send activated, which Qt keeps for a user's choice. Index
    // 2 is the third entry, petites, so the file receives the folder number ending in "_3".
    e.listrepfichier->setCurrentIndex(2);
    emit e.listrepfichier->activated(2);
    EXPECT_EQ(objet->ListFichiers().Item(1).numrepdest, QStringLiteral("%1_3").arg(n));
    EXPECT_EQ(e.GrilleFichiers->topLevelItem(0)->text(2), objet->getFullPath(QStringLiteral("%1_3").arg(n)));

    // Renaming proposes the name without "/"; a name that would break the site's paths is no
    // name, spaces are kept.
    const struct
    {
        // The rows follow one another on the same folder: the four refused names leave "petites/"
        // in place, and only the last one changes it.
        const char* tape;
        const char* affiche;
    } renommages[] = {
        {"mini / x", "petites/"}, {"a\\b", "petites/"}, {"..", "petites/"}, {"", "petites/"},
        {" mes images ", " mes images /"},
    };
    cliquerNoeud(e, "petites/");
    for (const auto& r : renommages) {
        SCOPED_TRACE(r.tape);
        QTreeWidgetItem* courant = e.NoeudCourant;
        // The renamed folder must still be the current one after each dialog, or the next renaming
        // would have no target.
        ASSERT_NE(courant, nullptr);
        nomsRepertoires << QString::fromUtf8(r.tape);
        e.cmd_mod_rep->click();
        EXPECT_NE(noeud(e.TreeFichier, QString::fromUtf8(r.affiche)), nullptr);
        // The selected file stays selected and shown in its folder.
        EXPECT_EQ(e.GrilleFichiers->currentItem(), e.GrilleFichiers->topLevelItem(0));
        // The list's text changes with the name but its number does not, so the file keeps its
        // folder.
        EXPECT_EQ(e.listrepfichier->currentData().toInt(), 3);
    }
    // Skips the two proposals of the additions. The five others are alike because each renaming
    // began while the folder was still called petites.
    EXPECT_EQ(proposes.mid(2), (QStringList{"petites", "petites", "petites", "petites", "petites"}));
    // Additions follow the same rule as renamings: "a/b" is no name, so the count stays at 3, root
    // included.
    nomsRepertoires << "a/b";
    e.cmd_add_rep->click();
    EXPECT_EQ(objet->ListRep().Count(), 3);
    nomsRepertoires << "icones";
    e.cmd_add_rep->click();
    EXPECT_EQ(objet->ListRep().Count(), 4);
    // Adding a folder must not move the list away from the folder of the selected file.
    EXPECT_EQ(e.listrepfichier->currentData().toInt(), 3);
}

TEST_F(EditeurLibre, CancelledSourceChoiceKeepsTheSource)
{
    WebObjetLibre& e = ouvrir(libre("Source", {}, [&](WebObjLibre& o) { fichiers(o, {"un.png"}); }));
    cliquer(e.GrilleFichiers, 1);
    const QString stocke = objet->ListFichiers().Item(1).chemin;
    ASSERT_FALSE(stocke.isEmpty());
    e.CommandRech->click(); // the recorder cancels
    EXPECT_EQ(objet->ListFichiers().Item(1).chemin, stocke);
    EXPECT_EQ(e.CheminFichier->text(), stocke);
    // Shows that a source was really asked for; without it the test would also pass if the button
    // did nothing.
    EXPECT_EQ(messages.Demandes.size(), 1);
}

TEST_F(EditeurLibre, RootFolderCanBeNeitherRenamedNorDeleted)
{
    // A second folder is stored so that the buttons can be seen switching on for "css/" and off
    // again for the root.
    WebObjetLibre& e = ouvrir(libre("Racine", {}, [](WebObjLibre& o) {
        o.ListRep().Add(o.ListRep().NouveauNumero(o.NumObjLibre), "css", o.NumRacine(), o.NumObjLibre);
    }));
    const QString racine = QStringLiteral("/Objets/obj%1/").arg(objet->NumObjLibre);
    EXPECT_FALSE(e.cmd_mod_rep->isEnabled());
    EXPECT_FALSE(e.cmd_sup_rep->isEnabled());
    EXPECT_TRUE(e.cmd_add_rep->isEnabled());
    cliquerNoeud(e, "css/");
    EXPECT_TRUE(e.cmd_mod_rep->isEnabled());
    EXPECT_TRUE(e.cmd_sup_rep->isEnabled());
    cliquerNoeud(e, racine);
    EXPECT_FALSE(e.cmd_mod_rep->isEnabled());
    EXPECT_FALSE(e.cmd_sup_rep->isEnabled());
    const int avant = objet->ListRep().Count();
    // Were the deletion to ask its question, this answer would accept it; the guard has to come
    // before the question.
    messages.Reponses << vbYes;
    // A disabled button ignores click(), so the handlers are called directly to check that they
    // refuse the root themselves. No message and no proposal means that neither dialog was opened.
    e.cmd_sup_rep_Click();
    e.cmd_mod_rep_Click();
    EXPECT_EQ(objet->ListRep().Count(), avant);
    EXPECT_TRUE(messages.Textes().isEmpty());
    EXPECT_TRUE(proposes.isEmpty());
}

// The folder tree answers real clicks from the opening on, with or without a selected file; a
// file deletion turns it off with the file's properties until a file is chosen again.
TEST_F(EditeurLibre, TheFolderTreeAnswersClicksUnlessAFileWasJustDeleted)
{
    WebObjetLibre& e = ouvrir(libre("Arbre", {}, [&](WebObjLibre& o) {
        for (const char* nom : {"css", "js"})
            o.ListRep().Add(o.ListRep().NouveauNumero(o.NumObjLibre), QString::fromLatin1(nom), o.NumRacine(),
                            o.NumObjLibre);
        fichiers(o, {"a.css", "b.png"});
    }));
    // Real mouse events need a window that is shown and laid out, with the files page in front,
    // unlike the signals that the other tests send by hand.
    e.resize(500, 700);
    e.show();
    e.optionsonglets->setCurrentWidget(e.FrameFichiers);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const QString racine = QStringLiteral("/Objets/obj%1/").arg(objet->NumObjLibre);
    const auto texte = [&](const char* t) { return *t ? QString::fromLatin1(t) : racine; }; // "": the root
    // The steps run in order on one editor and each starts from what the previous one left: "js/"
    // is clicked in the second step and is therefore the folder deleted in the third.
    const struct
    {
        const char* etape;
        std::function<void()> faire;
        bool actif;
        int fichier;         // IndexFichier afterwards
        const char* clique;  // the node clicked with the mouse
        const char* retenu;  // the folder the commands then aim at
    } cas[] = {
        {"opened", [] {}, true, -1, "css/", "css/"},
        {"a file selected", [&] { cliquer(e.GrilleFichiers, 1); }, true, 1, "js/", "js/"},
        {"the folder deleted", [&] {
             messages.Reponses << vbYes;
             e.cmd_sup_rep->click();
         }, true, 1, "css/", "css/"},
        {"the file deleted", [&] {
             // With the tree disabled, the click on the root is lost and the commands still aim at
             // "css/". The deleted file was the first, so "b.png" then takes position 1.
             messages.Reponses << vbYes;
             e.cmdSupprimer->click();
         }, false, -1, "", "css/"},
        {"another file chosen", [&] { cliquer(e.GrilleFichiers, 1); }, true, 1, "", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.etape);
        c.faire();
        EXPECT_EQ(e.TreeFichier->isEnabled(), c.actif);
        EXPECT_EQ(e.IndexFichier, c.fichier);
        EXPECT_EQ(e.detail_fichier->isEnabled(), c.fichier != -1);
        QTreeWidgetItem* n = noeud(e.TreeFichier, texte(c.clique));
        ASSERT_NE(n, nullptr);
        // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and
        // not to the tree widget.
        QTest::mouseClick(e.TreeFichier->viewport(), Qt::LeftButton, {}, e.TreeFichier->visualItemRect(n).center());
        ASSERT_NE(e.NoeudCourant, nullptr);
        EXPECT_EQ(e.NoeudCourant->text(0), texte(c.retenu));
    }
    // What is left is the root and css; the root counts as a folder of the list.
    EXPECT_EQ(objet->ListRep().Count(), 2);
    EXPECT_EQ(objet->ListFichiers().Count(), 1);
}

TEST_F(EditeurLibre, DeletingAFolderMovesItsFilesToTheRoot)
{
    // Kept outside the lambda because the deleted folders' numbers are compared with the new
    // folder's at the end.
    QString css, sous;
    WebObjetLibre& e = ouvrir(libre("Suppression", {}, [&](WebObjLibre& o) {
        css = o.ListRep().NouveauNumero(o.NumObjLibre);
        o.ListRep().Add(css, "css", o.NumRacine(), o.NumObjLibre);
        sous = o.ListRep().NouveauNumero(o.NumObjLibre);
        o.ListRep().Add(sous, "themes", css, o.NumObjLibre);
        fichiers(o, {"a.css"}, css);
        // One file in the folder, one in its sub-folder and one already in the root: all three
        // must end up in the root.
        fichiers(o, {"b.css"}, sous);
        fichiers(o, {"c.png"});
    }));
    cliquerNoeud(e, "css/");
    // A refusal must leave the folder in place, and the selection as well, since the second
    // attempt below does not click the node again.
    messages.Reponses << vbNo;
    e.cmd_sup_rep->click();
    EXPECT_NE(objet->ListRep().Trouver(css), nullptr);
    EXPECT_EQ(messages.Messages.last().titre, "Suppression d'un répertoire");
    EXPECT_EQ(messages.Messages.last().texte, "Êtes-vous sûr de vouloir supprimer ce répertoire ?");

    messages.Reponses << vbYes;
    e.cmd_sup_rep->click();
    EXPECT_EQ(objet->ListRep().Trouver(css), nullptr);
    // The sub-folder goes with its parent; left behind, it would have a parent that no longer
    // exists.
    EXPECT_EQ(objet->ListRep().Trouver(sous), nullptr);
    for (const Fichiers& f : objet->ListFichiers())
        EXPECT_EQ(f.numrepdest, objet->NumRacine()) << f.nomfichier.toStdString();
    EXPECT_EQ(noeud(e.TreeFichier, "css/"), nullptr);
    EXPECT_EQ(noeud(e.TreeFichier, "themes/"), nullptr);
    // Only the root is left in the list of folders offered for a file.
    EXPECT_EQ(entreesListe().size(), 1);
    // The folder commands fall back to the root.
    ASSERT_NE(e.NoeudCourant, nullptr);
    EXPECT_EQ(e.NoeudCourant->text(0), QStringLiteral("/Objets/obj%1/").arg(objet->NumObjLibre));
    // A new folder then takes a number never given before.
    nomsRepertoires << "js";
    e.cmd_add_rep->click();
    // The folder just added is the last of the list. It hangs from the root because the deletion
    // made the root current.
    const RepertoireFichier& js = objet->ListRep().Item(objet->ListRep().Count());
    EXPECT_EQ(objet->ListRep().Position(js.numrep), objet->ListRep().Count());
    EXPECT_NE(js.numrep, css);
    EXPECT_NE(js.numrep, sous);
    EXPECT_EQ(js.parent, objet->NumRacine());
    EXPECT_NE(noeud(e.TreeFichier, "js/"), nullptr);
}

TEST_F(EditeurLibre, AFileWhoseFolderIsGoneMovesToTheRootWhenShown)
{
    const struct
    {
        int dossiers; // folders besides the root
        int suffixe;  // the folder number the file names
        // The root is number 1 and the added folders follow: 2 folders give numbers 2 and 3, so 5
        // is gone and 3 is found; 11 folders give 2 to 12, so 10 is found, which checks a suffix
        // of two digits. With no folder, 2 is gone.
        bool gardé;
    } cas[] = {{2, 5, false}, {11, 10, true}, {2, 3, true}, {0, 2, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.suffixe);
        WebObjetLibre& e = ouvrir(libre("Perdu", {}, [&](WebObjLibre& o) { fichiers(o, {"a.png"}); }));
        const int32_t n = objet->NumObjLibre;
        for (int i = 0; i < c.dossiers; ++i)
            objet->ListRep().Add(objet->ListRep().NouveauNumero(n), QStringLiteral("d%1").arg(i), objet->NumRacine(), n);
        const QString dossier = QStringLiteral("%1_%2").arg(n).arg(c.suffixe);
        objet->ListFichiers().Item(1).numrepdest = dossier;
        // The folders were added to the object directly, without the editor, so its tree and list
        // must be loaded again before the click.
        e.ChargerArbreRepertoires();
        // The correction happens when the file is chosen.
        cliquer(e.GrilleFichiers, 1);
        EXPECT_EQ(objet->ListFichiers().Item(1).numrepdest, c.gardé ? dossier : objet->NumRacine());
        if (c.gardé)
            EXPECT_EQ(e.listrepfichier->currentData().toInt(), c.suffixe);
        else
            EXPECT_EQ(e.listrepfichier->currentIndex(), -1);
    }
}

TEST_F(EditeurLibre, DeletingAFileRemovesEveryOneOfItsMarkers)
{
    WebObjetLibre& e = ouvrir(libre("Marqueurs", {}, [&](WebObjLibre& o) { fichiers(o, {"un.png", "deux.png"}); }));
    const QString un = objet->ListFichiers().Item(1).Marqueur();
    const QString deux = objet->ListFichiers().Item(2).Marqueur();
    // The second file's marker appears three times, twice in attributes and once bare at the end;
    // the first file's marker stands between them to check that it is left alone.
    e.codertf->setPlainText("<img src=\"" + deux + "\">" + un + "<a href=\"" + deux + "\">" + deux);
    cliquer(e.GrilleFichiers, 2);
    messages.Reponses << vbNo;
    e.cmdSupprimer->click();
    EXPECT_EQ(objet->ListFichiers().Count(), 2);
    EXPECT_EQ(messages.Messages.last().titre, "Suppression d'un fichier");
    EXPECT_EQ(messages.Messages.last().texte, "Êtes-vous sûr de vouloir supprimer ce fichier ?");

    messages.Reponses << vbYes;
    e.cmdSupprimer->click();
    EXPECT_EQ(e.codertf->toPlainText(), "<img src=\"\">" + un + "<a href=\"\">");
    ASSERT_EQ(objet->ListFichiers().Count(), 1);
    EXPECT_EQ(objet->ListFichiers().Item(1).nomfichier, "un.png");
    EXPECT_EQ(e.IndexFichier, -1);
    // The selection is held twice, by the editor and by the list of files, and both must be
    // cleared.
    EXPECT_EQ(objet->ListFichiers().IdSelected, -1);
    EXPECT_EQ(e.LibelleFichier->text(), "");
    EXPECT_FALSE(e.detail_fichier->isEnabled());
}

// Compares the editor with itself rather than with fixed sizes: wide mode must enlarge the tabs
// and push the name to the right, and mode 0 must bring back exactly the first width.
TEST_F(EditeurLibre, PositionnerCentresTheNameAndWidensTheTabs)
{
    WebObjetLibre& e = ouvrir(libre("Place"));
    e.resize(900, 500);
    e.show();
    const int normale = e.optionsonglets->width();
    e.Positionner(1, 12000);
    // Lets the pending layout events run before the positions are read.
    QTest::qWait(1);
    EXPECT_GT(e.optionsonglets->width(), normale);
    EXPECT_GT(e.CadreDescription->x(), 100);
    e.Positionner(0, 12000);
    QTest::qWait(1);
    EXPECT_EQ(e.optionsonglets->width(), normale);
    EXPECT_LT(e.CadreDescription->x(), 20);
}

TEST_F(EditeurLibre, EachTabFitsItsPlace)
{
    WebObjetLibre& e = ouvrir(libre("Mise en page", {}, [&](WebObjLibre& o) { fichiers(o, {"un.png"}); }));
    e.show();
    // Fills and enables the file's properties, so the files page is measured with its content.
    cliquer(e.GrilleFichiers, 1);
    for (QWidget* page : std::initializer_list<QWidget*>{e.FrameCodeSource, e.FrameCodeVerifier, e.FrameFichiers, e.FrameScript}) {
        SCOPED_TRACE(page->objectName().toStdString());
        e.optionsonglets->setCurrentWidget(page);
        QTest::qWait(1);
        // A new audit for each tab, so that the defects reported belong to the tab named in the
        // trace.
        AuditDisposition audit(QStringLiteral("WebObjetLibre"));
        audit.Verifier(&e);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    }
}

// --- The two small dialogs -------------------------------------------------------------------------

TEST_F(EditeurLibre, FolderNameDialogGivesTheTextOrNothing)
{
    const struct
    {
        const char* propose;
        // Null leaves the proposed text as it is, while "" empties it; the two must not be
        // confused.
        const char* tape;
        bool valider;
        // Cancelling and validating an empty text both give "", which is why callers take an empty
        // result as no name.
        const char* rendu;
    } cas[] = {
        {"", "images", true, "images"},
        {"petites", nullptr, true, "petites"},
        {"petites", "autre", false, ""},
        {"", "", true, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.propose);
        frm_newrep dialogue;
        // Registered before Ouvrir, which returns only once the dialog is closed; the function
        // must therefore press one of the two buttons.
        QuandFenetreModale<frm_newrep>([&](frm_newrep& d) {
            EXPECT_EQ(d.nomrep->text(), QString::fromUtf8(c.propose));
            if (c.tape)
                d.nomrep->setText(QString::fromUtf8(c.tape));
            AuditDisposition audit(QStringLiteral("frm_newrep"));
            audit.Verifier(&d);
            EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
            (c.valider ? d.CommandValider : d.CommandAnnuler)->click();
        });
        EXPECT_EQ(dialogue.Ouvrir(QString::fromUtf8(c.propose)), QString::fromUtf8(c.rendu));
    }
}

TEST_F(EditeurLibre, FileChooserGivesThePositionChosenOrMinusOne)
{
    WebObjLibre o;
    o.Ouvrir(libre("Choix", {}, [&](WebObjLibre& l) { fichiers(l, {"un.png", "deux.png"}); }), &con());
    frmaddfichier dialogue;
    QuandFenetreModale<frmaddfichier>([&](frmaddfichier& d) {
        EXPECT_EQ(d.windowTitle(), "Choix du fichier à insérer");
        ASSERT_EQ(d.GrilleFichiers->topLevelItemCount(), 2);
        EXPECT_EQ(d.GrilleFichiers->selectedItems().size(), 0);
        // Nothing is chosen at opening, so validation waits for a click on a row.
        EXPECT_FALSE(d.CommandValider->isEnabled());
        AuditDisposition audit(QStringLiteral("frmaddfichier"));
        audit.Verifier(&d);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        // Row index 1 is the second file, and the dialog gives positions counted from 1, hence the
        // 2 expected below.
        QTreeWidgetItem* ligne = d.GrilleFichiers->topLevelItem(1);
        d.GrilleFichiers->setCurrentItem(ligne);
        emit d.GrilleFichiers->itemClicked(ligne, 1);
        EXPECT_TRUE(d.CommandValider->isEnabled());
        d.CommandValider->click();
    });
    EXPECT_EQ(dialogue.Ouvrir(o), 2);

    // The same dialog is opened again, so -1 also shows that the earlier choice of 2 is not
    // remembered.
    QuandFenetreModale<frmaddfichier>([](frmaddfichier& d) { d.CommandAnnuler->click(); });
    EXPECT_EQ(dialogue.Ouvrir(o), -1);

    // With no attached file the chooser can only be cancelled.
    WebObjLibre vide;
    vide.Ouvrir(libre("Vide"), &con());
    QuandFenetreModale<frmaddfichier>([](frmaddfichier& d) {
        EXPECT_EQ(d.GrilleFichiers->topLevelItemCount(), 0);
        EXPECT_FALSE(d.CommandValider->isEnabled());
        d.CommandAnnuler->click();
    });
    EXPECT_EQ(dialogue.Ouvrir(vide), -1);
}

// --- Hosted by the object manager ----------------------------------------------------------------

class EditeurLibreHeberge : public EditeurLibre
{
protected:
    // The object types and the controls are registered before any test, since the manager and
    // Creer find the free code by its name "ObjetLibre".
    void SetUp() override
    {
        EditeurLibre::SetUp();
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
        // Gives 0 if the project has no such page.
        page = lignes(QStringLiteral("select NumPage from Page where NomPage = 'Page 1'")).value(0).toInt();
    }

    // Runs `action` inside the manager, on the editor that the manager made. That editor is not
    // `editeur`, so the helpers that read `editeur` cannot be used in there.
    void heberger(int32_t numero, const std::function<void(frmTessera&, WebObjetLibre&)>& action)
    {
        OuvrirGestionnaire<ControleObjetLibreEditeur>(con(), QStringLiteral("ObjetLibre"), numero, page, action);
    }

    int32_t page = 0;
};

TEST_F(EditeurLibreHeberge, RegisteredAsTheFreeCodeControl)
{
    QWidget panneau;
    // The control is asked for by name only, as code that does not know the editor's class would
    // do.
    auto controle = RegistreControles::Creer(QStringLiteral("ObjetLibre"), &panneau);
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(controle->Widget()->parent(), &panneau);
    EXPECT_TRUE(controle->AvecPositionner());
    WebObjLibre o;
    o.Ouvrir(libre("Code"), &con());
    controle->Initialize(&con(), page, nullptr);
    // Marks the control as modified before the opening; the last checks show that neither Ouvrir
    // nor Valider resets the mark.
    controle->SetModifie(1);
    controle->Ouvrir(&o, nullptr);
    EXPECT_EQ(controle->Objet(), &o);
    EXPECT_EQ(controle->Valider(), 0);
    EXPECT_EQ(controle->Modifie(), 1);
    // Valider passes through the control to the editor, which marks the object itself as changed.
    EXPECT_TRUE(o.Modif);
}

TEST_F(EditeurLibreHeberge, FitsTheManagersPlace)
{
    // A file is attached so that the files page has a row to lay out.
    heberger(libre("Place", {}, [&](WebObjLibre& o) { fichiers(o, {"un.png"}); }), [&](frmTessera&, WebObjetLibre& e) {
        ASSERT_TRUE(e.isVisible());
        for (QWidget* page : std::initializer_list<QWidget*>{e.FrameCodeSource, e.FrameFichiers}) {
            e.optionsonglets->setCurrentWidget(page);
            QTest::qWait(1);
            AuditDisposition audit(QStringLiteral("WebObjetLibre"));
            audit.Verifier(&e);
            EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        }
        // geometry() is in the parent's coordinates, so it can be compared directly with the
        // parent's own rectangle.
        EXPECT_TRUE(e.parentWidget()->rect().contains(e.geometry()));
    });
}

TEST_F(EditeurLibreHeberge, AcceptedCodeIsSavedWithItsNewFileAndFolder)
{
    const int32_t numero = libre("Bandeau", "<p>avant</p>");
    const QString image = source("logo.png");
    heberger(numero, [&](frmTessera& f, WebObjetLibre& e) {
        // Needed here because ouvrir(), which sets the scripted answers, is not used; without it
        // the real dialogs would open.
        scripter(e);
        nomsRepertoires << "images";
        // Added first, so the folder is entry 1 of the list, after the root, when the file is put
        // in it below.
        e.cmd_add_rep->click();
        messages.Chemins << image;
        e.cmdNouveau->click();
        e.LibelleFichier->setText("Logo");
        e.CommandRech->click();
        e.listrepfichier->setCurrentIndex(1);
        emit e.listrepfichier->activated(1);
        e.codertf->setPlainText(QStringLiteral("<img src=\"\">"));
        // Between the quotes of src, after 10 characters.
        placerCurseurDans(e, 10);
        choixFichiers << 1;
        e.addfichier->click();
        // The manager's own validation takes the editor's content and saves it.
        f.CommandValider_Click();
    });
    // Read again from the database into a new object, so that only what was really stored is
    // checked.
    WebObjLibre relu;
    relu.Ouvrir(numero, &con());
    ASSERT_EQ(relu.ListFichiers().Count(), 1);
    const Fichiers& logo = relu.ListFichiers().Item(1);
    EXPECT_EQ(logo.nomfichier, "Logo");
    // The marker was written before the file was ever saved, so the number it carries must be the
    // one under which the file is stored.
    EXPECT_TRUE(relu.codesrc.startsWith("<img src=\"" + logo.Marqueur() + "\">")) << relu.codesrc.toStdString();
    EXPECT_EQ(relu.getFullPath(logo.numrepdest), QStringLiteral("/objets/obj%1/images/").arg(numero));
    // A message would mean that a step was refused on the way; its text is printed on failure.
    EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join('\n').toStdString();
}

TEST_F(EditeurLibreHeberge, AnEmptyNameIsRefusedWithTheManagersMessage)
{
    const int32_t numero = libre("Nom");
    heberger(numero, [&](frmTessera& f, WebObjetLibre& e) {
        // The editor only returns its refusal code; the manager turns it into the message expected
        // below.
        e.NomLibre->clear();
        f.CommandValider_Click();
    });
    EXPECT_TRUE(messages.Textes().contains("Le nom de l'objet ne doit pas être vide"));
    // Read straight from the table, to show that the refused validation wrote nothing over the
    // stored name.
    EXPECT_EQ(lignes(QStringLiteral("select NomLibre from ObjetLibre where NumObjLibre = %1").arg(numero)),
              QStringList{"Nom"});
}

} // namespace
