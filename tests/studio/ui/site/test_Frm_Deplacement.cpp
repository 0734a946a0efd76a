// The move dialog on real new projects, offscreen: pages moved to another category, lines moved
// or copied to another page, the rows they leave, and the dialog's lists and captions.
#include "studio/ui/site/Frm_Deplacement.h"

#include "platform/db/Connexion.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/ui/principal/CommandesStructureStudio.h"
#include "studio/ui/principal/LienTache.h"
#include "studio/ui/principal/ProgrammeStudio.h"
#include "studio/ui/principal/frmCopierObjet.h"
#include "studio/ui/site/RattachementModele.h"
#include "studio/ui/site/frmModele.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/studio/ui/principal/EtatsCommandes.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetArbreDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A new project "Mon site" (Accueil: $Accueil 0, Page 1 = 2, Page 2 = 3, Page 3 = 4; Autres
// pages at -1 with $NonDispo 1) and, added here: "L'atelier" for members only with its home page
// and two pages, "Contact" with its home page, "Archives" out of the menu (position 0), three
// lines on Page 1 (B holding one empty cell) and one on Bancs. The created pages carry no access
// value (Null) until something sets one.
class ProjetDeplacement
{
public:
    // Builds the project, then adds the rows each test counts on. The preparation runs last, so it
    // can change the rows inserted just before it as well as those of the new project.
    explicit ProjetDeplacement(const char* preparation = nullptr)
    {
        QString nom = QStringLiteral("Mon site");
        EXPECT_TRUE(creation.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
        Connexion& con = creation.Con();
        // "L'atelier" and "Contact" have menu positions 2 and 3, while "Archives" has 0. That 0
        // keeps "Archives" out of the targets offered for a page, yet it is still listed as a
        // category when a line is moved.
        con.Execute(QStringLiteral(
            "insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, ControleAccesCategorie, "
            "SystemCategorie, MenuSiteCategorie) values (5, 'L''atelier', 2, True, False, True), "
            "(6, 'Contact', 3, False, False, True), (7, 'Archives', 0, False, False, False)"));
        // The pages of "L'atelier" carry access 1 like their category, and $Contact carries 0, so
        // the access a moved page ends up with shows which category it was taken from. An
        // apostrophe is doubled inside the SQL text.
        con.Execute(QStringLiteral(
            "insert into Page (NumPage, NomPage, TypePage, PositionPage, AccesPage, ModifPage, VisibleMenuPage, "
            "SpecifiquePage) values (10, '$L''atelier', 'L''atelier', 1, 1, False, False, 'Standard'), "
            "(11, 'Outils', 'L''atelier', 2, 1, False, True, 'Standard'), "
            "(12, 'Bancs', 'L''atelier', 3, 1, False, True, 'Standard'), "
            "(13, '$Contact', 'Contact', 1, 0, False, False, 'Standard')"));
        // Three lines in a row on page 2 make renumbering visible: when B leaves position 2, C has
        // to come down from 3 to 2. Line T already holds position 1 on page 12, so a line arriving
        // there must take 2.
        con.Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values "
                                   "(40, 'A', 2, 1), (41, 'B', 2, 2), (42, 'C', 2, 3), (43, 'T', 12, 1)"));
        con.Execute(QStringLiteral("insert into [Case] (NumCase, NomCase, NumLigne, PositionCase, NumObjetCase, "
                                   "TypeObjetCase) values (60, 'Objet 1', 41, 1, -1, '')"));
        if (preparation)
            con.Execute(QString::fromUtf8(preparation));
    }

    Connexion& con() { return creation.Con(); }
    QStringList lignes(const QString& sql) { return LignesDe(creation.Con(), sql); }

    // Must stay declared before creation: the constructor passes the programme's project folder to
    // creation, and members are destroyed in reverse order, so the folder's owner goes last.
    ProgrammeCreation programme;
    CreationProjet creation;
};

// Keeps the order of the list, so comparing the result checks the sorting of the entries as well
// as their presence.
QStringList textesListe(const QComboBox* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->itemText(i);
    return textes;
}

// What the user sees and does in the open dialog: the lists are read, then the category (line
// mode) and the target are chosen by their text; an empty target cancels, a target missing from
// the list clicks OK on what is selected.
struct ChoixDeplacement {
    // Left empty for a page, whose target is itself a category; the category list is then not
    // touched.
    QString rubrique;
    QString cible;
};

// Filled while the dialog is open and checked after it has closed, because its lists are reused by
// the next opening.
struct VuDeplacement {
    QStringList rubriques, cibles;
    QString libelle, legendeNom, legendeListe;
    bool rubriquesActives = false;
};

// Plays the user's part inside the open dialog. It must end by clicking one of the two buttons,
// since the call that opened the dialog is waiting for it to close.
void choisirDans(Frm_Deplacement& d, const ChoixDeplacement& choix, VuDeplacement& vu)
{
    vu.libelle = d.libelobj->text();
    vu.legendeNom = d.Labelnomobjet->text();
    vu.legendeListe = d.Labelliste->text();
    // Both the list and its caption have to be enabled for this to be true; one greyed without the
    // other would fail the line tests.
    vu.rubriquesActives = d.listrubrique->isEnabled() && d.Labelrubrique->isEnabled();
    vu.rubriques = textesListe(d.listrubrique);
    if (!choix.rubrique.isEmpty())
        d.listrubrique->setCurrentIndex(d.listrubrique->findText(choix.rubrique));
    // Read after the category is chosen, because in line mode the targets are the pages of that
    // category.
    vu.cibles = textesListe(d.list);
    // Cancelling comes after the reading, so the cancelled cases check the captions and lists too.
    if (choix.cible.isEmpty()) {
        d.Annuler->click();
        return;
    }
    // With an empty list findText gives -1, the selection is left alone and OK is clicked with
    // nothing chosen. The case where no other category is in the menu relies on this.
    if (const int index = d.list->findText(choix.cible); index >= 0)
        d.list->setCurrentIndex(index);
    d.transferer->click();
}

// Each row reads number, category, position and access, as in "3|L'atelier|4|1". Ordering by
// NumPage keeps a page on the same row of the expected list wherever it has been moved.
const char* const PagesEtudiees = "select NumPage, TypePage, PositionPage, AccesPage from Page "
                                  "where NumPage in (2, 3, 4, 10, 11, 12, 13) order by NumPage";

} // namespace

// Each case gets a new project but the same dialog object, so anything left over from one opening
// would show in the next case.
TEST(Frm_Deplacement, MovesAPageToTheEndOfAnotherCategoryWithItsAccess)
{
    ScopedMessageRecorder messages;
    struct Cas {
        const char* nom;
        const char* preparation;
        int page;
        const char* nomPage;
        const char* categorie;
        const char* cible; // empty: cancelled
        // Expected targets in menu order, without the page's own category and without those whose
        // position is 0.
        QStringList liste;
        // The label of the category the page went to, or empty when nothing was moved.
        QString reponse;
        QStringList pages;
    };
    // In the first case Page 2 (number 3) leaves position 3 of Accueil, so page 4 goes from 4 to
    // 3. "L'atelier" already has three pages, so the newcomer takes position 4 and access 1. In
    // the second, page 11 leaves position 2, page 12 goes from 3 to 2, and page 11 lands behind
    // $Contact at 2 with access 0. In the last, only the page's own category keeps a menu
    // position, so the list is empty and OK changes no row.
    const QList<Cas> cas = {
        {"into a members-only category holding its home page and two pages", nullptr, 3, "Page 2", "Accueil",
         "L'atelier", {"L'atelier", "Contact"}, "L'atelier",
         {"2|Accueil|2|Null", "3|L'atelier|4|1", "4|Accueil|3|Null", "10|L'atelier|1|1", "11|L'atelier|2|1",
          "12|L'atelier|3|1", "13|Contact|1|0"}},
        {"out of a members-only category named with an apostrophe", nullptr, 11, "Outils", "L'atelier", "Contact",
         {"Accueil", "Contact"}, "Contact",
         {"2|Accueil|2|Null", "3|Accueil|3|Null", "4|Accueil|4|Null", "10|L'atelier|1|1", "11|Contact|2|0",
          "12|L'atelier|2|1", "13|Contact|1|0"}},
        {"cancelled", nullptr, 3, "Page 2", "Accueil", "", {"L'atelier", "Contact"}, "",
         {"2|Accueil|2|Null", "3|Accueil|3|Null", "4|Accueil|4|Null", "10|L'atelier|1|1", "11|L'atelier|2|1",
          "12|L'atelier|3|1", "13|Contact|1|0"}},
        {"with every other category out of the menu", "update Categorie set PositionCategorie = 0 where NumCategorie <> 5",
         11, "Outils", "L'atelier", "Accueil", {}, "",
         {"2|Accueil|2|Null", "3|Accueil|3|Null", "4|Accueil|4|Null", "10|L'atelier|1|1", "11|L'atelier|2|1",
          "12|L'atelier|3|1", "13|Contact|1|0"}},
    };
    Frm_Deplacement dialogue;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ProjetDeplacement projet(c.preparation);
        VuDeplacement vu;
        // The action has to be set up before Ouvrir, which comes back only with the dialog's
        // answer.
        QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) {
            choisirDans(d, {QString(), QString::fromUtf8(c.cible)}, vu);
        });
        // The empty fifth argument selects the page mode; "Ligne" there selects the line mode. The
        // last argument asks for a copy instead of a move.
        const QString reponse = dialogue.Ouvrir(QString::fromUtf8(c.nomPage), c.page, projet.con(),
                                                QString::fromUtf8(c.categorie), QString(), false);
        EXPECT_EQ(reponse, c.reponse);
        EXPECT_EQ(vu.cibles, c.liste);
        EXPECT_EQ(vu.libelle, QString::fromUtf8(c.nomPage));
        EXPECT_EQ(vu.legendeNom, QStringLiteral("Nom de la page"));
        EXPECT_EQ(vu.legendeListe, QStringLiteral("Rubrique"));
        // For a page the target list holds the categories, so the separate category list must be
        // both greyed and empty.
        EXPECT_FALSE(vu.rubriquesActives);
        EXPECT_TRUE(vu.rubriques.isEmpty());
        EXPECT_EQ(projet.lignes(QString::fromLatin1(PagesEtudiees)), c.pages);
        EXPECT_FALSE(dialogue.isVisible());
    }
    // No case may raise a message, not even OK on an empty list.
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

// Same scheme as the page test, with a category to choose first and, for a copy, a second dialog
// asking what to do with the content.
TEST(Frm_Deplacement, MovesOrCopiesALineToTheEndOfAPage)
{
    ScopedMessageRecorder messages;
    struct Cas {
        const char* nom;
        int ligne;
        const char* nomLigne;
        bool copie;
        ChoixDeplacement choix;
        // Used only by the copy cases: options 0 and 1 both give a copy with one cell, option 2 a
        // copy with none.
        int contenu; // the option of the copy question
        // The number of the target page as text, followed by "$" when it is a category's home
        // page: page 10 gives "10$", page 12 gives "12".
        QString reponse;
        QStringList lignes;
        int cellulesCopie; // cells of "Copie de B"; -1: no copy
    };
    // Moving B off page 2 closes the gap, so C goes from 3 to 2. Moving A to the end of its own
    // page first frees position 1, giving B 1, C 2, A 3 and not 4. A copy leaves the source rows
    // as they were and goes last: 2 behind T on page 12, 4 behind C on page 2.
    const QList<Cas> cas = {
        {"moved to a page without lines", 41, "B", false, {"Accueil", "Page 2"}, 0, "3",
         {"A|2|1", "C|2|2", "B|3|1", "T|12|1"}, -1},
        {"moved to the end of its own page", 40, "A", false, {"Accueil", "Page 1"}, 0, "2",
         {"B|2|1", "C|2|2", "A|2|3", "T|12|1"}, -1},
        {"moved to a category home page", 42, "C", false, {"L'atelier", "L'atelier (Page d'accueil)"}, 0, "10$",
         {"A|2|1", "B|2|2", "C|10|1", "T|12|1"}, -1},
        {"copied without content", 41, "B", true, {"L'atelier", "Bancs"}, 2, "12",
         {"A|2|1", "B|2|2", "C|2|3", "T|12|1", "Copie de B|12|2"}, 0},
        {"copied with the same content", 41, "B", true, {"Accueil", "Page 2"}, 0, "3",
         {"A|2|1", "B|2|2", "C|2|3", "Copie de B|3|1", "T|12|1"}, 1},
        {"copied onto its own page", 41, "B", true, {"Accueil", "Page 1"}, 1, "2",
         {"A|2|1", "B|2|2", "C|2|3", "Copie de B|2|4", "T|12|1"}, 1},
        {"cancelled", 41, "B", false, {"Accueil", ""}, 0, "", {"A|2|1", "B|2|2", "C|2|3", "T|12|1"}, -1},
    };
    frmCopierObjet question;
    // Declared after question so that it is destroyed first, while the dialog it refers to still
    // exists.
    webpage::QuestionCopie::Portee porteeQuestion(question);
    Frm_Deplacement dialogue;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ProjetDeplacement projet;
        // The function holds a reference to this iteration's project, so it has to be set again
        // for each case and must not be called once the project is gone.
        dialogue.ConnexionVezuzIde = [&projet] { return projet.creation.ConVezuzIde(); };
        VuDeplacement vu;
        int questions = 0;
        QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) {
            // The copy question opens while the move dialog is still handling its OK click, so its
            // answer is prepared before choisirDans clicks. For a move nothing is prepared and the
            // count must stay 0.
            if (c.copie) {
                QuandFenetreModale<frmCopierObjet>([&](frmCopierObjet& q) {
                    ++questions;
                    q.findChild<QAbstractButton*>(QStringLiteral("Option%1").arg(c.contenu))->click();
                    q.findChild<QAbstractButton*>(QStringLiteral("CmdOk"))->click();
                });
            }
            choisirDans(d, c.choix, vu);
        });
        const QString reponse = dialogue.Ouvrir(QString::fromUtf8(c.nomLigne), c.ligne, projet.con(),
                                                QStringLiteral("Accueil"), QStringLiteral("Ligne"), c.copie);
        EXPECT_EQ(reponse, c.reponse);
        EXPECT_EQ(questions, c.copie ? 1 : 0);
        EXPECT_EQ(vu.libelle, QString::fromUtf8(c.nomLigne));
        EXPECT_EQ(vu.legendeNom, QStringLiteral("Nom de la ligne"));
        EXPECT_EQ(vu.legendeListe, QStringLiteral("Page"));
        EXPECT_TRUE(vu.rubriquesActives);
        // Every category, system ones too, in menu order; the pages of the chosen one.
        EXPECT_EQ(vu.rubriques, (QStringList{"Autres pages", "Archives", "Accueil", "L'atelier", "Contact"}));
        // A home page is listed without its "$" and with "(Page d'accueil)" behind the name. The
        // page that already holds the line is offered too, which the moves within "Page 1" need.
        const QStringList pagesAttendues = c.choix.rubrique == QLatin1String("Accueil")
            ? QStringList{"Accueil (Page d'accueil)", "Page 1", "Page 2", "Page 3"}
            : QStringList{"L'atelier (Page d'accueil)", "Outils", "Bancs"};
        EXPECT_EQ(vu.cibles, pagesAttendues);
        EXPECT_EQ(projet.lignes(QStringLiteral("select NomLigne, NumPage, PositionLigne from Ligne "
                                               "order by NumPage, PositionLigne")),
                  c.lignes);
        // The count is also 0 when there is no copy at all, so it proves an empty copy only
        // together with the line rows checked above. Cases with -1 skip it.
        const QStringList cellules = projet.lignes(QStringLiteral(
            "select count(*) from [Case] where NumLigne in (select NumLigne from Ligne where NomLigne = 'Copie de B')"));
        if (c.cellulesCopie >= 0) {
            EXPECT_EQ(cellules, QStringList{QString::number(c.cellulesCopie)});
        }
    }
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}

// The first category is chosen at opening, its pages listed; each opening starts afresh, whatever
// the mode of the one before.
TEST(Frm_Deplacement, EachOpeningRefillsTheListsOfItsMode)
{
    ScopedMessageRecorder messages;
    ProjetDeplacement projet;
    Frm_Deplacement dialogue;
    QStringList vus;
    // First opening, in line mode with no starting category: the first category in the list is
    // selected and its single page is already listed before any choice is made.
    QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) {
        vus << d.listrubrique->currentText() << textesListe(d.list).join(u',');
        d.Annuler->click();
    });
    EXPECT_EQ(dialogue.Ouvrir(QStringLiteral("T"), 43, projet.con(), QString(), QStringLiteral("Ligne"), false),
              QString());
    // Second opening of the same object, in page mode. OK is clicked without choosing, so the move
    // goes to whatever the dialog selected by itself.
    QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) {
        vus << QString::number(d.listrubrique->count()) << d.list->currentText() << d.Labelliste->text();
        d.transferer->click();
    });
    EXPECT_EQ(dialogue.Ouvrir(QStringLiteral("Bancs"), 12, projet.con(), QStringLiteral("L'atelier"), QString(), false),
              QStringLiteral("Accueil"));
    // The first two texts come from the line opening, the other three from the page opening. The
    // "0" shows that the categories listed the first time were cleared.
    EXPECT_EQ(vus, (QStringList{"Autres pages", "NonDispo (Page d'accueil)", "0", "Accueil", "Rubrique"}));
    // Accueil already holds its home page and three pages, so "Bancs" becomes the fifth, and its
    // access drops from 1 to 0 on leaving the members-only category.
    EXPECT_EQ(projet.lignes(QStringLiteral("select TypePage, PositionPage, AccesPage from Page where NumPage = 12")),
              QStringList{"Accueil|5|0"});
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST(Frm_Deplacement, LayoutOfBothModesWithLongNames)
{
    ScopedMessageRecorder messages;
    // In page mode the long name appears as the object's name; in line mode it also appears among
    // the pages of Accueil, so both places have to fit it.
    ProjetDeplacement projet("update Page set NomPage = 'Nos pains spéciaux et viennoiseries du dimanche matin' "
                             "where NumPage = 3");
    Frm_Deplacement dialogue;
    QStringList defauts;
    QString titre;
    QSize taille;
    // Both openings are cancelled, so the same name and number can serve for either mode without
    // changing a row.
    for (const QString& genre : {QString(), QStringLiteral("Ligne")}) {
        QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) {
            titre = d.windowTitle();
            taille = d.size();
            // Each flag test must give zero; for the second, neither the minimise nor the maximise
            // bit may be set.
            EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(d.windowFlags() & Qt::WindowMinMaxButtonsHint);
            EXPECT_EQ(d.transferer->size(), QSize(30, 30));
            EXPECT_EQ(d.transferer->cursor().shape(), Qt::PointingHandCursor);
            AuditDisposition audit(QStringLiteral("Frm_Deplacement ") + genre);
            audit.Verifier(&d);
            // Defects are gathered over both modes and reported together at the end, each audit
            // being named after its mode.
            defauts << audit.Defauts();
            d.Annuler->click();
        });
        dialogue.Ouvrir(QStringLiteral("Nos pains spéciaux et viennoiseries du dimanche matin"), 3, projet.con(),
                        QStringLiteral("Accueil"), genre, false);
    }
    // The title and size compared here are those of the last opening, the line mode, as each pass
    // overwrites them.
    EXPECT_EQ(titre, QStringLiteral("Déplacement d'objets"));
    EXPECT_GE(taille.width(), 403);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
}

// The program installs both structure dialogs: no entry of the tree menus and no task link of the
// main window stays off for want of them, and those that need them are the move and attach ones.
TEST(ProgrammeDialoguesStructure, NoEntryOrLinkIsOffForWantOfTheMoveOrAttachDialog)
{
    // Declared before the program so that it is still there when the program is destroyed.
    DossierDeTest config(DossierDeTest::Config);
    ScopedMessageRecorder messages;
    ProgrammeStudio programme(*qApp);
    frmPrincipal& f = programme.Fenetre();
    // Stops the test at once if a dialog is not installed, as the lists below would say nothing
    // useful without it.
    ASSERT_NE(DeplacementObjets::Courant(), nullptr);
    ASSERT_NE(RattachementModele::Courant(), nullptr);

    // Links 20 and 21 are the ones the tree test further down clicks to move and to copy a line.
    EXPECT_EQ(CommandesDependantes<DeplacementObjets>(f),
              (QStringList{"envoyer_vers 2 on", "lien 16 on", "lien 20 on", "lien 21 on"}));
    EXPECT_EQ(CommandesDependantes<RattachementModele>(f), (QStringList{"RattacherA 2 on", "RattacherA 3 on"}));
}

namespace {

// The main window on a new project with a members-only category "Produits" ($Produits 7, Tarifs 8,
// a model page) and lines A, B on "Page 1"; the program's structure commands and both dialogs.
class StructureParDialoguesTest : public FenetreArbreDeTest
{
protected:
    // The base class is built before any member here, so the preparation is passed as a static
    // function that needs nothing from this object.
    StructureParDialoguesTest() : FenetreArbreDeTest(&produits) {}

    static void produits(Connexion& con)
    {
        con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                                   "SystemCategorie, MenuSiteCategorie, ControleAccesCategorie) values "
                                   "(5, 'Produits', 2, False, True, True)"));
        // The model page "Tarifs" differs from the others on purpose in alignment (CENTER) and
        // line limit (8), so values copied from it can be recognised.
        con.Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PositionPage, ModifPage, "
                                   "VisibleMenuPage, SpecifiquePage, AccesPage, ModelePage, aligntitrepage, "
                                   "MaxLignePage) values (7, '$Produits', 'Produits', 1, False, False, 'Standard', 1, "
                                   "False, 'LEFT', 5), (8, 'Tarifs', 'Produits', 2, False, True, 'Standard', 1, True, "
                                   "'CENTER', 8)"));
        con.Execute(QStringLiteral("insert into Ligne (NumLigne, NomLigne, NumPage, PositionLigne) values "
                                   "(40, 'A', 2, 1), (41, 'B', 2, 2)"));
        // Clears the mark on every page, so a ModifPage found True later was set by the commands
        // under test.
        con.Execute(QStringLiteral("update Page set ModifPage = False"));
    }

    // The menu has to be prepared for the kind of node first; the entry is read afterwards, in the
    // state it has for that node.
    QAction* entreeMenu(const QString& cle, const char* nom)
    {
        f.PreparerMenuArbre(frmPrincipal::GenreMenuArbre(f.NoeudParCle(cle)));
        return f.MenuArbre.value(QString::fromLatin1(nom));
    }

    // The order of these members matters: each Portee comes after the dialog it is given and is
    // therefore destroyed before it.
    CommandesStructure::Portee programme{*CommandesStructureStudio::Raccordement()};
    frmCopierObjet question;
    webpage::QuestionCopie::Portee porteeQuestion{question};
    Frm_Deplacement deplacement;
    DeplacementObjets::Portee porteeDeplacement{deplacement};
    frmModele rattachement;
    RattachementModele::Portee porteeRattachement{rattachement};
};

} // namespace

// The steps share one project and build on each other: the positions expected for the lines depend
// on the moves made before them.
TEST_F(StructureParDialoguesTest, PagesAndLinesMovedAndCopiedAndAPageAttachedFromTheTree)
{
    // The tree menu moves "Page 2" into the members-only category: the page is protected.
    choisir(QStringLiteral("pa3"));
    QAction* deplacer = entreeMenu(QStringLiteral("pa3"), "envoyer_vers");
    ASSERT_TRUE(deplacer->isEnabled());
    VuDeplacement vu;
    QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) { choisirDans(d, {QString(), "Produits"}, vu); });
    deplacer->trigger();
    // Accueil is missing because it is the page's own category.
    EXPECT_EQ(vu.cibles, QStringList{"Produits"});
    // Position 3 comes after $Produits and "Tarifs", and access 1 comes from the members-only
    // category.
    EXPECT_EQ(lignes(QStringLiteral("select TypePage, PositionPage, AccesPage from Page where NumPage = 3")),
              QStringList{"Produits|3|1"});
    // The tree must follow the database: the node keeps its key but now hangs under the other
    // category.
    EXPECT_EQ(f.NoeudParCle(QStringLiteral("pa3"))->parent(), f.NoeudParCle(QStringLiteral("tyProduits")));

    // Task link 20 moves line B to "Tarifs"; link 21 copies line A there without content.
    cliquer(QStringLiteral("li41"));
    ASSERT_TRUE(f.label_site1.value(20)->isEnabled());
    QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) { choisirDans(d, {"Produits", "Tarifs"}, vu); });
    f.label_site1_Click(20);
    cliquer(QStringLiteral("li40"));
    // Two dialogs are nested here, so the answer to the copy question is set before choisirDans
    // clicks OK in the outer one.
    QuandFenetreModale<Frm_Deplacement>([&](Frm_Deplacement& d) {
        QuandFenetreModale<frmCopierObjet>([](frmCopierObjet& q) {
            q.findChild<QAbstractButton*>(QStringLiteral("Option2"))->click();
            q.findChild<QAbstractButton*>(QStringLiteral("CmdOk"))->click();
        });
        choisirDans(d, {"Produits", "Tarifs"}, vu);
    });
    f.label_site1_Click(21);
    // B arrives first on page 8 and takes position 1, so the copy of A takes 2. The original A
    // stays alone on page 2.
    EXPECT_EQ(lignes(QStringLiteral("select NomLigne, NumPage, PositionLigne from Ligne order by NumPage, PositionLigne")),
              (QStringList{"A|2|1", "B|8|1", "Copie de A|8|2"}));
    EXPECT_NE(f.NoeudParCle(QStringLiteral("li41")), nullptr);
    // A move keeps the line's number, so key "li41" still finds it, now under page 8.
    EXPECT_EQ(frmPrincipal::CleNoeud(f.NoeudParCle(QStringLiteral("li41"))->parent()), QStringLiteral("pa8"));

    // The tree menu attaches "Page 1" to the model page "Tarifs".
    choisir(QStringLiteral("pa2"));
    QAction* rattacher = entreeMenu(QStringLiteral("pa2"), "RattacherA");
    ASSERT_TRUE(rattacher->isEnabled());
    QStringList modeles;
    // Index 0 is the entry for no model, so index 1 is "Tarifs", the only page marked as a model.
    QuandFenetreModale<frmModele>([&](frmModele& d) {
        for (int i = 0; i < d.listpage->count(); ++i)
            modeles << d.listpage->itemText(i);
        d.listpage->setCurrentIndex(1);
        d.CmdValider->click();
    });
    rattacher->trigger();
    EXPECT_EQ(modeles, (QStringList{"(aucun modèle)", "Tarifs"}));
    // The attached page stores the model's number, 8, and takes over its alignment and line limit.
    EXPECT_EQ(lignes(QStringLiteral("select ReferentPage, aligntitrepage, MaxLignePage, ModifPage from Page "
                                    "where NumPage = 2")),
              QStringList{"8|CENTER|8|True"});
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(u'\n').toStdString();
}
