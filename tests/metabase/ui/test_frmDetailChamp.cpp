// The field dialog driven offscreen on a real new project: the state a new or stored field opens
// in, the size check, the panels of each type, the copy of another field's values, the values
// and extensions, the relation and relation-list panels with their style samples, and the rows
// a save writes.
#include "metabase/ValeursChamp.h"
#include "metabase/ui/PanneauFichiersAutres.h"
#include "metabase/ui/PanneauListeDe.h"
#include "metabase/ui/PanneauRelation.h"
#include "metabase/ui/PanneauValeurUnique.h"
#include "metabase/ui/PanneauValeurs.h"
#include "metabase/ui/frmDetailChamp.h"
#include "metabase/ui/frmSaisieValeur.h"
#include "metabase/ui/frmValeursSaisies.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "tests/metabase/ConceptionDeTest.h"
#include "tests/metabase/ui/FenetreConcepteurDeTest.h"
#include "tests/style/BibliothequeStylesDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Entries come back in display order, so comparing the result with a literal list checks order as
// well as content. An empty list gives an empty QStringList.
QStringList entreesListe(const QListWidget* liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->item(i)->text();
    return textes;
}

// Every entry counts, including a "(Aucun)" line that stands for no row, so an expected list must
// name it too.
QStringList entreesCombo(const QComboBox* combo)
{
    QStringList textes;
    for (int i = 0; i < combo->count(); ++i)
        textes << combo->itemText(i);
    return textes;
}

// ligne must be an existing row, scrolled into view. With double_ set, a plain click comes first,
// so the row is already the current one when the double click arrives.
void cliquerEntree(QListWidget* liste, int ligne, bool double_ = false)
{
    // visualItemRect answers in viewport coordinates, which is why the clicks below go to
    // viewport() and not to the list itself.
    const QPoint point = liste->visualItemRect(liste->item(ligne)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, point);
    if (double_)
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, point);
}

// The value box answers `texte` (validated) once it shows.
void repondreSaisie(const QString& texte)
{
    // This must be called before the click that opens the box, because that click does not return
    // until the box closes. texte is captured by value since the handler runs after this function
    // has returned.
    QuandFenetreModale<frmSaisieValeur>([texte](frmSaisieValeur& boite) {
        boite.val->setText(texte);
        boite.CommandValider->click();
    });
}

class DetailChampTest : public ConceptionDeTest
{
protected:
    // The base runs first, since the lines after it already create rows in the project. Ouvrages
    // is the current table until a test chooses another.
    void SetUp() override
    {
        ConceptionDeTest::SetUp();
        livres = groupement("Livres");
        ouvrages = table("Ouvrages", livres);
        auteurs = table("Auteurs", livres);
        fenetre.groupement = livres;
        choisirTable(ouvrages, "Ouvrages");
    }

    // Changes only what the window reports as current and writes nothing in the project. The name
    // given here ends up in the dialog's title.
    void choisirTable(int32_t numTable, const QString& nom)
    {
        fenetre.table = numTable;
        fenetre.nomTable = nom;
    }

    // Needed before opening a new field (-1), which takes its name, type and display from this
    // criterion. A stored field is opened by its number instead.
    void choisirCritere(int32_t numCritere, const QString& nom)
    {
        fenetre.critere = numCritere;
        fenetre.nomCritere = nom;
    }

    // Opens the dialog on field num and runs the action on it once shown.
    int32_t ouvrir(int32_t num, std::function<void(frmDetailChamp&)> action)
    {
        // The handler is armed first because Ouvrir blocks while the dialog shows. The action has
        // to end by closing the dialog, with CmdValider or CmdAnnuler, or the call never comes
        // back. The result is the number of the field saved, -1 for a new field cancelled, and the
        // unchanged number for a stored field cancelled.
        QuandFenetreModale<frmDetailChamp>([action](frmDetailChamp& d) { action(d); });
        frmDetailChamp dialogue;
        return dialogue.Ouvrir(con(), fenetre, num);
    }

    // Gives the row as one text with its columns joined by "|". value(0) yields an empty string
    // when the field has no row, so a missing field fails the comparison instead of reading past
    // the end.
    QString ligneChamp(int32_t num)
    {
        return lignes(QStringLiteral("select NumTypeData, Position, numdatapres, taillechamp, CheckChamp, "
                                     "ControleChamp, RequisChamp from Champs where NumChamp = %1")
                          .arg(num))
            .value(0);
    }

    // Which panels show, by their names.
    static QStringList panneaux(frmDetailChamp& d)
    {
        // isVisible also needs the dialog itself to be on screen, so this is only meaningful
        // inside an action given to ouvrir. Names come in the fixed order of the list below,
        // whatever order the panels were shown in.
        QStringList visibles;
        // The casts give the braced list a single element type, which it needs because the panels
        // belong to different classes.
        for (QWidget* p : {static_cast<QWidget*>(d.frmunique), static_cast<QWidget*>(d.frmmul),
                           static_cast<QWidget*>(d.frameproduit), static_cast<QWidget*>(d.FrameListeDe),
                           static_cast<QWidget*>(d.frameFichAutres)})
            if (p->isVisible())
                visibles << p->objectName();
        return visibles;
    }

    // Passed to the dialog as its designer window. Besides the current choice it carries the
    // effacements counter, which goes up by one when a field is saved and stays put on a cancel.
    FenetreConcepteurDeTest fenetre;
    // Numbers are -1 until SetUp fills them, the same value that means "new field" to ouvrir.
    int32_t livres = -1, ouvrages = -1, auteurs = -1;
};

// Three new fields are saved one after another, each from a criterion of another type, and both
// the opening state and the stored row are compared.
TEST_F(DetailChampTest, UnNouveauChampPartDuCritere)
{
    // A format without a name must stay out of the combo: the expected entries below hold the
    // named ones only, plus "(Aucun)".
    sql("insert into TypeControle (NomTypeControle, MasqueTypeControle) values (Null, '###')");
    // These three fields take positions 0 to 2, so the first new one lands on 3. They are created
    // out of alphabetical order to show that the label list sorts by name, and the field put in
    // Auteurs must not appear in that list.
    champ(ouvrages, critere("Titre", 2, livres), 2);
    champ(ouvrages, critere("Auteur principal", 2, livres), 2);
    champ(ouvrages, critere("Prix", 4, livres), 4);
    champ(auteurs, critere("Nom", 2, livres), 2);
    const int32_t postal = nombre("select NumTypeControle from TypeControle where NomTypeControle = 'Code postal'");
    // One case links a criterion to what the dialog must show and write. For "Résumé", type 2
    // opens option 0, and a null display opens choice 2; the row "2|3|0|25|2|-1|0" then reads type
    // 2, position 3, presentation 0, default size 25, display 2, no format and not required.
    const struct {
        const char* nom;
        int type;
        QVariant affichage;
        int option;
        int caseAffichage;
        const char* panneau;
        bool format;
        const char* ligne; // NumTypeData|Position|numdatapres|taillechamp|CheckChamp|ControleChamp|RequisChamp
    } cas[] = {
        {"Résumé", 2, QVariant(), 0, 2, "frmunique", true, "2|3|0|25|2|-1|0"},
        {"Collection", 3, 1, 1, 1, "frmmul", false, "3|4|0|25|1|-1|0"},
        {"Couverture", 9, 0, 7, 0, "frameFichAutres", false, "9|5|%1|25|0|-1|0"},
    };
    // "Auteur principal" sorts first among the Texte fields, so it is the label proposed by
    // default. Its number is expected in numdatapres, where the other types keep their
    // presentation.
    const int32_t libelle = nombre("select NumChamp from Champs, Critere where Champs.NumCritere = Critere.NumCritere "
                                   "and CodeCritere = 'Auteur principal'");
    // The order of the cases matters: each save adds a field, so positions go 3, 4, 5, and the
    // label list of the last case includes the "Résumé" stored by the first.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The window is given the name "choisi" on purpose: the dialog must show the criterion's
        // own name, read from the project, and not this one.
        choisirCritere(critere(QString::fromUtf8(c.nom), c.type, livres, c.affichage), "choisi");
        const int avant = fenetre.effacements;
        const int32_t num = ouvrir(-1, [&](frmDetailChamp& d) {
            EXPECT_EQ(d.windowTitle(), "Caractéristiques du critère dans Ouvrages");
            EXPECT_EQ(d.nomcritere->text(), QString::fromUtf8(c.nom));
            EXPECT_FALSE(d.nomcritere->isEnabled());
            EXPECT_EQ(d.Taillechampx->text(), "25");
            EXPECT_TRUE(d.optype[c.option]->isChecked());
            EXPECT_TRUE(d.CheckAffiche[c.caseAffichage]->isChecked());
            EXPECT_EQ(panneaux(d), QStringList{c.panneau});
            // Format and required flag go with Texte only, so they are enabled for the first case
            // and disabled for the two others.
            EXPECT_EQ(d.ComboTypeControle->isEnabled(), c.format);
            EXPECT_EQ(d.CheckObligatoire->isEnabled(), c.format);
            EXPECT_FALSE(d.CheckObligatoire->isChecked());
            EXPECT_EQ(d.ComboTypeControle->currentText(), "(Aucun)");
            EXPECT_EQ(entreesCombo(d.ComboTypeControle),
                      (QStringList{"(Aucun)", "Code postal (#####)", "Date (##/##/####)", "Heure (##:##)",
                                   "Téléphone (## ## ## ## ##)"}));
            // Each entry carries its NumTypeControle as data. That number, not the entry's index,
            // is what ControleChamp stores.
            EXPECT_EQ(d.ComboTypeControle->itemData(1).toInt(), postal);
            if (c.type == 9) {
                // The label list: the table's Texte fields by name, the first chosen.
                EXPECT_EQ(entreesCombo(d.frameFichAutres->ComboChampLibelle),
                          (QStringList{"Auteur principal", "Résumé", "Titre"}));
                EXPECT_EQ(d.frameFichAutres->ComboChampLibelle->currentIndex(), 0);
            }
            d.CmdValider->click();
        });
        QString ligne = QString::fromLatin1(c.ligne);
        // Only the "Couverture" row holds %1; on the two others replace changes nothing.
        EXPECT_EQ(ligneChamp(num), ligne.replace(QStringLiteral("%1"), QString::number(libelle)));
        EXPECT_EQ(fenetre.effacements, avant + 1);
    }

    // A "Fichier autre" field of a table without Texte fields keeps no label.
    choisirTable(auteurs, "Auteurs");
    // Turns the only field of Auteurs from Texte into a list, which leaves the table with nothing
    // to offer as a label. The combo is then empty and numdatapres becomes -1.
    sql("update Champs set NumTypeData = 3 where NumTable = ? and Position >= 0", {auteurs});
    choisirCritere(critere("Portrait", 9, livres), "Portrait");
    const int32_t num = ouvrir(-1, [](frmDetailChamp& d) {
        EXPECT_EQ(d.frameFichAutres->ComboChampLibelle->count(), 0);
        d.CmdValider->click();
    });
    EXPECT_EQ(ligneChamp(num), "9|1|-1|25|2|-1|0");
}

// Refused sizes keep the dialog open with one message and write no row; accepted ones are stored
// as whole numbers.
TEST_F(DetailChampTest, LaTailleDoitEtreUnNombreAutreQueZero)
{
    choisirCritere(critere("Titre", 2, livres), "Titre");
    // The check bears on the number typed, before rounding: "0" is refused, while "0.5" passes and
    // is stored as 0 and "1.5" as 2. A negative size is accepted as it is.
    const struct {
        const char* texte;
        const char* taille; // empty: refused
    } cas[] = {{"0", ""}, {"", ""}, {"abc", ""}, {"-5", "-5"}, {"1.5", "2"}, {"0.5", "0"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        messages.Effacer();
        // This tests for the terminating zero character, so for an empty string. The expected size
        // "0" begins with the character '0', which is not zero, and counts as accepted.
        const bool refusee = *c.taille == 0;
        const int32_t num = ouvrir(-1, [&](frmDetailChamp& d) {
            d.Taillechampx->setText(QString::fromLatin1(c.texte));
            d.CmdValider->click();
            if (refusee) {
                EXPECT_TRUE(d.isVisible());
                ASSERT_EQ(messages.Messages.size(), 1);
                EXPECT_EQ(messages.Messages[0].texte, "Vous devez saisir une valeur numérique pour la taille");
                EXPECT_EQ(messages.Messages[0].titre, "Erreur");
                EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
                // A refusal does not close the dialog, so it has to be cancelled here for Ouvrir
                // to return, with -1.
                d.CmdAnnuler->click();
            }
        });
        if (refusee) {
            EXPECT_EQ(num, -1);
            EXPECT_EQ(nombre("select count(*) from Champs where Position >= 0"), 0);
        } else {
            EXPECT_EQ(nombre("select taillechamp from Champs where NumChamp = ?", {num}), QString(c.taille).toInt());
            // Removing the accepted field leaves the table as it was, so the cases do not depend
            // on one another and a refused case can count on finding no field.
            ChampsTable::SupprimeChampComplet(num, con());
        }
    }
}

// A stored Texte field is walked through the types, then saved as a list, to see what each change
// of type keeps and what it drops.
TEST_F(DetailChampTest, ChaqueTypeMontreSonPanneauEtSeulLeTexteGardeUnFormat)
{
    const int32_t titre = critere("Titre", 2, livres);
    // Isbn comes first so that the field under test is not at position 0; the row saved at the end
    // must still have position 1.
    champ(ouvrages, critere("Isbn", 2, livres), 2);
    const int32_t num = champ(ouvrages, titre, 2, 1);
    const int32_t date = nombre("select NumTypeControle from TypeControle where NomTypeControle = 'Date'");
    // Every value differs from what a new field opens with (no format, not required, size 25), so
    // the checks below can only pass if the dialog has read the stored row.
    sql("update Champs set ControleChamp = ?, RequisChamp = 1, CheckChamp = 3, taillechamp = 12 where NumChamp = ?",
        {date, num});
    // For a stored field the dialog shows the window's nomChamp, not the criterion's name as it
    // does for a new one.
    fenetre.nomChamp = QStringLiteral("Titre (texte)");
    // Option 0 is last because the field already opens as Texte: coming back to it after the
    // others shows what the change of type has erased. Options 4 and 6 have no panel. Option 8 is
    // left out since it opens a window of its own.
    const struct {
        int option;
        QStringList panneaux;
    } cas[] = {
        {1, {"frmmul"}},  {2, {"frmunique"}},       {3, {"frameproduit"}},    {4, {}},
        {5, {"FrameListeDe"}}, {6, {}}, {7, {"frameFichAutres"}}, {0, {"frmunique"}},
    };
    const int32_t nouveau = ouvrir(num, [&](frmDetailChamp& d) {
        EXPECT_EQ(d.nomcritere->text(), "Titre (texte)");
        EXPECT_EQ(d.Taillechampx->text(), "12");
        EXPECT_TRUE(d.CheckAffiche[3]->isChecked());
        EXPECT_TRUE(d.frmunique->ModePresentationTexte[1]->isChecked());
        EXPECT_EQ(d.ComboTypeControle->currentText(), "Date (##/##/####)");
        EXPECT_TRUE(d.CheckObligatoire->isChecked());
        for (const auto& c : cas) {
            SCOPED_TRACE(c.option);
            // Cleared on each pass so that the messages compared below come from this click alone.
            messages.Effacer();
            d.optype[c.option]->click();
            EXPECT_EQ(panneaux(d), c.panneaux);
            EXPECT_EQ(d.ComboTypeControle->isEnabled(), c.option == 0);
            EXPECT_EQ(d.CheckObligatoire->isEnabled(), c.option == 0);
            // Texte and Oui/Non share the panel frmunique: the first shows the free text box, the
            // second the two-entry list. Neither is visible under the other types.
            EXPECT_EQ(d.frmunique->defaultvalue->isVisible(), c.option == 0);
            EXPECT_EQ(d.frmunique->listbool->isVisible(), c.option == 2);
            // No relation points at the books: the list panel shows empty, with the message.
            EXPECT_EQ(messages.Textes(),
                      c.option == 5 ? QStringList{"Impossible de définir un champ de type 'liste de relation'\r\n"
                                                  "car il n'existe pas de relation correspondante"}
                                    : QStringList());
            if (c.option == 5) {
                EXPECT_EQ(messages.Messages[0].titre, "Ajout impossible");
                EXPECT_EQ(messages.Messages[0].icone, vbInformation);
            }
        }
        // Back to Texte the mask and required flag are gone; as a list, the field keeps none.
        EXPECT_EQ(d.ComboTypeControle->currentText(), "(Aucun)");
        EXPECT_FALSE(d.CheckObligatoire->isChecked());
        // The entry is looked up by the format's number, so the test does not depend on its place
        // in the combo.
        d.ComboTypeControle->setCurrentIndex(d.ComboTypeControle->findData(date));
        d.CheckObligatoire->click();
        // Reading the working field before saving proves that the format and flag were really set,
        // so their absence from the saved row comes from the change to a list just below.
        EXPECT_EQ(d.Champ().ControleChamp, date);
        EXPECT_EQ(d.Champ().RequisChamp, 1);
        d.optype[1]->click();
        // The apostrophe checks that the value gets through the SQL unharmed: it must come back as
        // "l'eau" and not doubled or cut.
        repondreSaisie("l'eau");
        d.frmmul->cmdajout->click();
        repondreSaisie("b");
        d.frmmul->cmdajout->click();
        d.frmmul->ModePresentationliste[2]->click();
        d.CmdValider->click();
    });
    // Validating a stored field writes it under a new number. Callers must go on with the number
    // Ouvrir returns, not with the one they passed.
    EXPECT_NE(nouveau, num);
    // Type 3 at the former position 1, presentation 2 from the list mode clicked last, size 12 and
    // display 3 carried over, and neither format nor required flag.
    EXPECT_EQ(ligneChamp(nouveau), "3|1|2|12|3|-1|0");
    EXPECT_EQ(ValeursChamp::Valeurs(nouveau, con()), (QStringList{"l'eau", "b"}));
    // Opened again, the list shows the values as typed.
    fenetre.effacements = 0;
    // Cancelling a stored field gives back the same number, asks for no effacement and leaves its
    // row in place.
    EXPECT_EQ(ouvrir(nouveau,
                     [](frmDetailChamp& d) {
                         EXPECT_EQ(entreesListe(d.frmmul->ListeValue), (QStringList{"l'eau", "b"}));
                         EXPECT_TRUE(d.frmmul->ModePresentationliste[2]->isChecked());
                         d.CmdAnnuler->click();
                     }),
              nouveau);
    EXPECT_EQ(fenetre.effacements, 0);
    EXPECT_EQ(nombre("select count(*) from Champs where NumChamp = ?", {nouveau}), 1);
}

// Option 8 lists the fields of other tables made from the same criterion and copies the type and
// values of the one chosen.
TEST_F(DetailChampTest, ValeursDejaDefiniesCopieLesValeursDUnAutreChamp)
{
    // The same criterion is used by two tables, as a list in one and as Texte in the other, so the
    // window has two entries to offer when a third table opens it.
    const int32_t genre = critere("Genre", 3, livres);
    const int32_t liste = champ(ouvrages, genre, 3);
    ValeursChamp::AjouteValeur("Roman", liste, con());
    ValeursChamp::AjouteValeur("Conte", liste, con());
    const int32_t recent = critere("Récent", 4, livres);
    const int32_t ouiNon = champ(ouvrages, recent, 4);
    ValeursChamp::AjouteValeur("Non", ouiNon, con());
    // Not the fixture's auteurs: this is an extra table that only serves as a second source, while
    // the new fields go into "Auteurs".
    const int32_t auteursTable = table("Écrivains du monde entier", livres);
    champ(auteursTable, genre, 2);
    choisirTable(auteurs, "Auteurs");

    // The list, cancelled, a validation with no choice, then a copy.
    choisirCritere(genre, "Genre");
    QStringList vus;
    // Opens a new field, picks option 8, lets choix act on the values window, then apres checks
    // the dialog before it is saved. The inner handler is armed inside the outer action because
    // the click on option 8 blocks until the values window closes. Capturing by reference holds,
    // since everything runs before ouvrir returns.
    auto copier = [&](std::function<void(frmValeursSaisies&)> choix, std::function<void(frmDetailChamp&)> apres) {
        return ouvrir(-1, [&](frmDetailChamp& d) {
            QuandFenetreModale<frmValeursSaisies>([&](frmValeursSaisies& v) {
                EXPECT_EQ(v.windowTitle(), "Valeurs déjà existantes");
                // Kept outside the lambda so that the entries can be compared after the window is
                // gone.
                vus = entreesListe(v.Listeval);
                choix(v);
            });
            d.optype[8]->click();
            apres(d);
            d.CmdValider->click();
        });
    };
    // Cancelling puts the field on Texte, not back on the list type its criterion opens with, and
    // the saved row therefore starts with "2|".
    int32_t num = copier([](frmValeursSaisies& v) { v.CmdAnnuler->click(); },
                         [](frmDetailChamp& d) {
                             EXPECT_TRUE(d.optype[0]->isChecked());
                             EXPECT_EQ(panneaux(d), QStringList{"frmunique"});
                             EXPECT_TRUE(d.ComboTypeControle->isEnabled());
                         });
    EXPECT_EQ(vus, (QStringList{"Ouvrages (Liste déroulante) ", "Écrivains du monde entier (Texte)"}));
    // 8 characters for the table, a space, 18 for the type in its brackets and a closing space
    // make 28. The trailing space belongs to the entry.
    EXPECT_EQ(vus[0].size(), 28);
    EXPECT_EQ(ligneChamp(num).left(2), "2|");

    // Validating with no entry chosen leaves option 8 checked over an empty list panel, and the
    // field is saved as a list (type 3) without values.
    num = copier([](frmValeursSaisies& v) { v.CmdValider->click(); },
                 [](frmDetailChamp& d) {
                     EXPECT_TRUE(d.optype[8]->isChecked());
                     EXPECT_EQ(panneaux(d), QStringList{"frmmul"});
                     EXPECT_EQ(d.frmmul->ListeValue->count(), 0);
                 });
    EXPECT_EQ(ligneChamp(num).left(2), "3|");
    EXPECT_EQ(ValeursChamp::Valeurs(num, con()), QStringList());

    num = copier(
        [](frmValeursSaisies& v) {
            // Row 0 is the list in Ouvrages, so the copy moves the dialog from option 8 to option
            // 1 and brings its two values in their order.
            cliquerEntree(v.Listeval, 0);
            EXPECT_TRUE(v.CmdValider->isEnabled());
            v.CmdValider->click();
        },
        [](frmDetailChamp& d) {
            EXPECT_TRUE(d.optype[1]->isChecked());
            EXPECT_EQ(panneaux(d), QStringList{"frmmul"});
            EXPECT_EQ(entreesListe(d.frmmul->ListeValue), (QStringList{"Roman", "Conte"}));
            EXPECT_TRUE(d.frmmul->checkall->isEnabled());
        });
    EXPECT_EQ(ligneChamp(num).left(2), "3|");
    EXPECT_EQ(ValeursChamp::Valeurs(num, con()), (QStringList{"Roman", "Conte"}));

    // A yes/no default copied stays chosen.
    choisirCritere(recent, "Récent");
    // The source here is a Oui/Non field whose single value is its default, so copying must tick
    // the default box and select "Non", and saving must write it again.
    num = copier([](frmValeursSaisies& v) { cliquerEntree(v.Listeval, 0); v.CmdValider->click(); },
                 [](frmDetailChamp& d) {
                     EXPECT_TRUE(d.optype[2]->isChecked());
                     EXPECT_TRUE(d.frmunique->checkdefault->isChecked());
                     EXPECT_EQ(d.frmunique->listbool->currentItem()->text(), "Non");
                 });
    EXPECT_EQ(ValeursChamp::Valeurs(num, con()), QStringList{"Non"});
}

// Follows one field through three types: its list is filled and emptied, then it is saved as
// Texte, reopened, and saved as Oui/Non.
TEST_F(DetailChampTest, ListeDeValeursEtValeurUnique)
{
    choisirCritere(critere("Genre", 3, livres), "Genre");
    ouvrir(-1, [&](frmDetailChamp& d) {
        PanneauValeurs& p = *d.frmmul;
        EXPECT_FALSE(p.cmdmodif->isEnabled());
        EXPECT_FALSE(p.cmdsup->isEnabled());
        // An empty value is refused in the box, which stays open.
        QuandFenetreModale<frmSaisieValeur>([&](frmSaisieValeur& boite) {
            EXPECT_EQ(boite.windowTitle(), "Saisissez une valeur");
            // Clicked while still empty: the box warns and stays open, so the same handler can go
            // on to type a value and validate again.
            boite.CommandValider->click();
            EXPECT_EQ(messages.Textes(), QStringList{"Veuillez saisir une valeur."});
            EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
            EXPECT_TRUE(boite.isVisible());
            boite.val->setText("Roman");
            boite.CommandValider->click();
        });
        p.cmdajout->click();
        EXPECT_EQ(p.ListeValue->currentItem()->text(), "Roman");
        EXPECT_TRUE(p.cmdmodif->isEnabled());
        // Selecting everything is offered from two entries up: it is disabled with "Roman" alone
        // and enabled once "Conte" is added.
        EXPECT_FALSE(p.checkall->isEnabled());
        repondreSaisie("Conte");
        p.cmdajout->click();
        EXPECT_TRUE(p.checkall->isEnabled());
        // A double click changes the entry; a cancelled box leaves it.
        repondreSaisie("Nouvelle");
        // Row 1 is "Conte". The double click opens the box already armed, whose answer replaces
        // the entry instead of adding one.
        cliquerEntree(p.ListeValue, 1, true);
        QuandFenetreModale<frmSaisieValeur>([](frmSaisieValeur& boite) {
            // When changing an entry, the box opens on its present text; cancelling then leaves
            // the list as it was.
            EXPECT_EQ(boite.val->text(), "Nouvelle");
            boite.CommandAnnuler->click();
        });
        p.cmdmodif->click();
        EXPECT_EQ(entreesListe(p.ListeValue), (QStringList{"Roman", "Nouvelle"}));

        p.checkall->click();
        // With several entries selected, deletion is possible but modification is not, as it works
        // on a single entry.
        EXPECT_EQ(p.ListeValue->selectedItems().size(), 2);
        EXPECT_TRUE(p.cmdsup->isEnabled());
        EXPECT_FALSE(p.cmdmodif->isEnabled());
        messages.Effacer();
        // Answers are queued before the click that asks the question. The first, No, leaves both
        // entries; the second, Yes, removes both at once, after a single question.
        messages.Reponses << vbNo;
        p.cmdsup->click();
        EXPECT_EQ(p.ListeValue->count(), 2);
        messages.Reponses << vbYes;
        p.cmdsup->click();
        ASSERT_EQ(messages.Messages.size(), 2);
        EXPECT_EQ(messages.Messages[1].texte, "Êtes-vous sûr de vouloir supprimer cette valeur ?");
        EXPECT_EQ(messages.Messages[1].style, vbQuestion | vbYesNo);
        EXPECT_EQ(messages.Messages[1].titre, "Orvane Studio");
        EXPECT_EQ(p.ListeValue->count(), 0);
        // An emptied list also unticks the select-all box; left ticked, it would claim a selection
        // over nothing.
        EXPECT_FALSE(p.checkall->isChecked());
        EXPECT_FALSE(p.checkall->isEnabled());
        EXPECT_FALSE(p.cmdsup->isEnabled());

        // As Texte: a default typed is kept even unticked; as Oui/Non only when ticked.
        d.optype[0]->click();
        EXPECT_FALSE(d.frmunique->defaultvalue->isEnabled());
        d.frmunique->checkdefault->click();
        EXPECT_TRUE(d.frmunique->defaultvalue->isEnabled());
        d.frmunique->defaultvalue->setText("l'eau");
        // The second click unticks the box but leaves the text in it, and for Texte it is that
        // text that decides: "l'eau" is stored all the same.
        d.frmunique->checkdefault->click();
        d.CmdValider->click();
    });
    // The field just saved has the highest number, since each validation writes a new one. This
    // replaces the return value of ouvrir, ignored here.
    const int32_t texte = nombre("select max(NumChamp) from Champs");
    EXPECT_EQ(ValeursChamp::Valeurs(texte, con()), QStringList{"l'eau"});
    ouvrir(texte, [](frmDetailChamp& d) {
        // The tick itself is not stored; it is worked out on opening from the presence of a value.
        EXPECT_TRUE(d.frmunique->checkdefault->isChecked());
        EXPECT_TRUE(d.frmunique->defaultvalue->isEnabled());
        EXPECT_EQ(d.frmunique->defaultvalue->text(), "l'eau");
        // Oui/Non: "Oui" proposed, written only when ticked.
        d.optype[2]->click();
        EXPECT_EQ(d.frmunique->listbool->currentItem()->text(), "Oui");
        // The box is still ticked from the Texte default, so it has to be cleared here. Unlike
        // Texte, Oui/Non then writes no value, although "Oui" is selected.
        d.frmunique->checkdefault->setChecked(false);
        d.CmdValider->click();
    });
    const int32_t ouiNon = nombre("select max(NumChamp) from Champs");
    EXPECT_EQ(ValeursChamp::Valeurs(ouiNon, con()), QStringList());
    // Written straight to the table to get a stored "Non", which reopening must show as a ticked
    // default and saving must carry to the new number.
    ValeursChamp::AjouteValeur("Non", ouiNon, con());
    ouvrir(ouiNon, [](frmDetailChamp& d) {
        EXPECT_TRUE(d.frmunique->checkdefault->isChecked());
        EXPECT_TRUE(d.frmunique->listbool->isEnabled());
        EXPECT_EQ(d.frmunique->listbool->currentItem()->text(), "Non");
        d.CmdValider->click();
    });
    EXPECT_EQ(ValeursChamp::Valeurs(nombre("select max(NumChamp) from Champs"), con()), QStringList{"Non"});
}

// Kinds are cleaned first and measured afterwards, and the same reading applies to those already
// stored.
TEST_F(DetailChampTest, ExtensionsDeTroisCaracteres)
{
    choisirCritere(critere("Document", 9, livres), "Document");
    ouvrir(-1, [&](frmDetailChamp& d) {
        PanneauFichiersAutres& p = *d.frameFichAutres;
        // A kind is stored as the site's checks read it: without a dot or spaces, in small
        // letters; its three characters are counted so.
        for (const char* extension : {"gz", "docx", ".gz", " gz", "pdf", ".ODT"}) {
            // Each pass opens a new box, even after a refusal: the message does not bring the
            // previous one back.
            repondreSaisie(extension);
            p.CmdajoutExtension->click();
        }
        // ".gz" and " gz" have three characters as typed but only two once cleaned, so they are
        // refused like "gz" and "docx". ".ODT" has four as typed and passes as "odt".
        EXPECT_EQ(entreesListe(p.ListExtension), (QStringList{"pdf", "odt"}));
        const QString refus = QStringLiteral("L'extension que vous avez saisie n'est pas valide (3 caractères max) !");
        EXPECT_EQ(messages.Textes(), (QStringList{refus, refus, refus, refus}));
        EXPECT_EQ(messages.Messages[0].titre, "Erreur");
        EXPECT_EQ(messages.Messages[0].icone, vbInformation);
        // Changing to a wrong length leaves the entry.
        repondreSaisie("tx");
        // Row 1 is "odt". After "tx" is refused it is still the current entry, so the button below
        // can change it to "txt" without a new click.
        cliquerEntree(p.ListExtension, 1, true);
        repondreSaisie("txt");
        p.CmdModifExtension->click();
        EXPECT_EQ(entreesListe(p.ListExtension), (QStringList{"pdf", "txt"}));
        cliquerEntree(p.ListExtension, 0);
        // Queued for the confirmation that the deletion asks.
        messages.Reponses << vbYes;
        p.CmdSuppExtension->click();
        EXPECT_EQ(entreesListe(p.ListExtension), QStringList{"txt"});
        // Deletion depends on a selection, not on the list being filled: "txt" remains, but
        // nothing is selected any more.
        EXPECT_FALSE(p.CmdSuppExtension->isEnabled());
        d.CmdValider->click();
    });
    const int32_t num = nombre("select max(NumChamp) from Champs");
    EXPECT_EQ(ValeursChamp::Valeurs(num, con()), QStringList{"txt"});
    // Kinds an earlier designer stored with a dot or a space show, and are stored again, as read.
    sql("insert into Valeur (CodeValeur, NumChamp) values ('.doc', ?), (' ZIP ', ?)", {num, num});
    ouvrir(num, [](frmDetailChamp& d) {
        EXPECT_EQ(entreesListe(d.frameFichAutres->ListExtension), (QStringList{"txt", "doc", "zip"}));
        d.CmdValider->click();
    });
    EXPECT_EQ(ValeursChamp::Valeurs(nombre("select max(NumChamp) from Champs"), con()),
              (QStringList{"txt", "doc", "zip"}));
}

// Kinds the site refuses whatever the list says (they run script on the server or in a
// browser) are told to the designer: at once when typed, and when a list of an earlier version
// that names them is validated.
TEST_F(DetailChampTest, AKindTheSiteRefusesIsToldToTheDesigner)
{
    // The list the site's pages refuse, which the dialog reads.
    programme.Copier(QStringLiteral("VezuzIde/class_db.php"));
    choisirCritere(critere("Document", 9, livres), "Document");
    ouvrir(-1, [&](frmDetailChamp& d) {
        PanneauFichiersAutres& p = *d.frameFichAutres;
        // Each named as the site reads it.
        for (const char* extension : {"xsd", "pdf", "RSS", "kml", " .Php"}) {
            // All five have three characters once cleaned, so the length check lets them through
            // and a refusal can only come from the site's list.
            repondreSaisie(extension);
            p.CmdajoutExtension->click();
        }
        EXPECT_EQ(entreesListe(p.ListExtension), QStringList{"pdf"});
        const auto refus = [](const char* extension) {
            return QStringLiteral("Les fichiers «\u00a0%1\u00a0» ne seront jamais acceptés par le site : ce genre de fichier peut "
                                  "exécuter des scripts sur le serveur ou dans le navigateur.")
                .arg(QLatin1String(extension));
        };
        // Four messages for five entries, in the order typed. The last names "php", showing that "
        // .Php" is cleaned before it is compared.
        EXPECT_EQ(messages.Textes(), (QStringList{refus("xsd"), refus("rss"), refus("kml"), refus("php")}));
        EXPECT_EQ(messages.Messages[0].titre, "Extension refusée");
        EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
        d.CmdValider->click();
    });
    const int32_t num = nombre("select max(NumChamp) from Champs");
    EXPECT_EQ(ValeursChamp::Valeurs(num, con()), QStringList{"pdf"});

    // Added directly to the table, which skips the checks made on typing; that is how a stored
    // list can hold such kinds, here with four letters.
    ValeursChamp::AjouteValeur("xhtm", num, con());
    ValeursChamp::AjouteValeur("atom", num, con());
    // Drops the refusals of the first part, so the comparison below sees only what validating
    // says.
    messages.Messages.clear();
    // Validating gives one message naming both kinds, in the plural form, and the dialog still
    // closes: it warns without holding the designer back.
    ouvrir(num, [](frmDetailChamp& d) { d.CmdValider->click(); });
    EXPECT_EQ(messages.Textes(),
              QStringList{QStringLiteral("Les fichiers «\u00a0xhtm\u00a0» et «\u00a0atom\u00a0» ne seront jamais acceptés par le site : ces "
                                         "genres de fichiers peuvent exécuter des scripts sur le serveur ou dans le "
                                         "navigateur.")});
}

// Books point at their author; a second grouping's table is not offered.
class RelationsChampTest : public DetailChampTest
{
protected:
    // Adds to the fixture what must be offered and what must not. "Ecrits" is a relation list and
    // may not describe a table, "Clients" belongs to another grouping, and each of the two texts
    // is tied to one table so that only the right one is proposed.
    void SetUp() override
    {
        DetailChampTest::SetUp();
        nom = champ(auteurs, critere("Nom", 2, livres), 2);
        champ(auteurs, critere("Biographie", 2, livres), 2);
        ecritsCritere = critere("Ecrits", 7, livres);
        champ(auteurs, ecritsCritere, 7);
        titre = champ(ouvrages, critere("Titre", 2, livres), 2);
        table("Clients", groupement("Ventes"));
        sql("insert into Texte (NomTexte, NumTableCritere) values ('Fiche livre', ?)", {ouvrages});
        sql("insert into Texte (NomTexte, NumTableCritere) values ('Fiche auteur', ?)", {auteurs});
        ficheLivre = nombre("select NumTexte from Texte where NomTexte = 'Fiche livre'");
    }

    // Numbers of the fields, criterion and text that the expected rows are built from.
    int32_t nom = -1, titre = -1, ecritsCritere = -1, ficheLivre = -1;
};

// A relation is saved to another table, then reopened and turned towards its own table.
TEST_F(RelationsChampTest, UneRelationVersUneTableDuGroupement)
{
    choisirCritere(critere("Auteur", 5, livres), "Auteur");
    const int32_t num = ouvrir(-1, [&](frmDetailChamp& d) {
        PanneauRelation& p = *d.frameproduit;
        EXPECT_EQ(entreesCombo(p.ComboListeProduit), (QStringList{"Auteurs", "Ouvrages"}));
        EXPECT_EQ(p.ComboListeProduit->currentText(), "Auteurs");
        // Relation lists describe nothing.
        EXPECT_EQ(entreesCombo(p.ComboChampReferent), (QStringList{"Biographie", "Nom"}));
        EXPECT_TRUE(p.optionRelationAff[0]->isChecked());
        // Index 1 is "Nom", the entries being sorted by name. Leaving the default would not show
        // that the choice is stored.
        p.ComboChampReferent->setCurrentIndex(1);
        p.optionRelationAff[2]->click();
        d.CmdValider->click();
    });
    // Subtracting the field's number gives 0 when the relation starts from it. As there is no
    // where clause, the single expected row also proves that one relation was written and no more.
    EXPECT_EQ(lignes(QStringLiteral("select TableDepRelation, ChampDepRelation - %1, TableArrRelation, "
                                    "ChampArrRelation, AffichageRelation from Relation")
                         .arg(num)),
              QStringList{QStringLiteral("%1|0|%2|%3|2").arg(ouvrages).arg(auteurs).arg(nom)});
    const int32_t encore = ouvrir(num, [&](frmDetailChamp& d) {
        EXPECT_EQ(d.frameproduit->ComboListeProduit->currentText(), "Auteurs");
        EXPECT_EQ(d.frameproduit->ComboChampReferent->currentText(), "Nom");
        EXPECT_TRUE(d.frameproduit->optionRelationAff[2]->isChecked());
        // Its own table, described by its title.
        d.frameproduit->ComboListeProduit->setCurrentIndex(1);
        // Changing the table refills the describing fields. The relation field being edited is in
        // Ouvrages too, but it is not offered, which leaves "Titre".
        EXPECT_EQ(entreesCombo(d.frameproduit->ComboChampReferent), QStringList{"Titre"});
        d.CmdValider->click();
    });
    // The relation is looked up by the number returned by this second save, as the field has
    // changed number.
    EXPECT_EQ(lignes(QStringLiteral("select TableArrRelation, ChampArrRelation, AffichageRelation from Relation "
                                    "where ChampDepRelation = %1")
                         .arg(encore)),
              QStringList{QStringLiteral("%1|%2|2").arg(ouvrages).arg(titre)});
}

// A new field whose criterion is a relation list stops before showing when no relation points at
// its table. This differs from choosing that type in an open dialog, which shows an empty panel
// with the same message.
TEST_F(RelationsChampTest, UneListeDeRelationSansRelationNeSOuvrePas)
{
    choisirTable(auteurs, "Auteurs");
    choisirCritere(ecritsCritere, "Ecrits");
    // Ouvrir is called directly, without the fixture's helper, because no window appears and an
    // armed handler would have nothing to act on.
    frmDetailChamp dialogue;
    EXPECT_EQ(dialogue.Ouvrir(con(), fenetre, -1), -1);
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(messages.Textes(), QStringList{"Impossible de définir un champ de type 'liste de relation'\r\n"
                                             "car il n'existe pas de relation correspondante"});
}

// Covers what the panel offers, how the two styles follow the two check boxes, how the samples are
// drawn, and what is stored and shown again.
TEST_F(RelationsChampTest, UneListeDeRelationEtSesStyles)
{
    // This relation from Ouvrages to Auteurs is what makes a relation list possible in Auteurs; it
    // is offered below as "Ouvrages (Auteur)".
    const int32_t auteur = champ(ouvrages, critere("Auteur", 5, livres), 5);
    relation(auteur, auteurs, nom);
    // A white link style, a form style of components adding up to 450, bold and italic.
    sql("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
        "FontItalicStyle, FontUnderlineStyle, IsLink) values (901, 'Blanc', 'Verdana', 30, 16777215, 0, 0, -1, -1)");
    // The colour is one number, with 256 and 65536 as the weights of the second and third
    // components: three times 150 gives the grey expected below. In the same way 16777215 is 255
    // in all three, so white.
    sql("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
        "FontItalicStyle, FontUnderlineStyle, IsLink) values (902, 'Gris', 'Courier New', 8, ?, -1, -1, 0, 0)",
        {150 + 150 * 256 + 150 * 65536});
    BibliothequeStylesDeTest bibliotheque;
    // Declared after bibliotheque, so destroyed before it: the scope never outlives the library it
    // refers to.
    BibliothequeStyles::Portee portee(bibliotheque);
    choisirTable(auteurs, "Auteurs");
    choisirCritere(ecritsCritere, "Ecrits");
    const int32_t num = ouvrir(-1, [&](frmDetailChamp& d) {
        PanneauListeDe& p = *d.FrameListeDe;
        EXPECT_EQ(entreesCombo(p.ComboTypeListeDe), QStringList{"Ouvrages (Auteur)"});
        EXPECT_EQ(entreesCombo(p.comboTexteAvanceListeDe), QStringList{"Fiche livre"});
        // Unlike the relation panel, this list is not sorted by name and does include the relation
        // field.
        EXPECT_EQ(entreesCombo(p.ComboChampDescriptListede), (QStringList{"Titre", "Auteur"}));
        EXPECT_EQ(p.ComboChampDescriptListede->currentText(), "Titre");
        EXPECT_EQ(p.CmdModifTexteAvance->text(), "&Modifier");
        EXPECT_EQ(p.TextStyleTitrePage->text(), "(Aucun)");
        EXPECT_EQ(p.TextStyleLien->text(), "(Aucun)");
        // Each style button waits for its check box: the form style for modifications, the link
        // style for modifications or deletions.
        EXPECT_FALSE(p.CommandStyleTitrePage->isEnabled());
        EXPECT_FALSE(p.CommandStyleLien->isEnabled());

        p.ModifPossible->click();
        p.SuppPossible->click();
        EXPECT_TRUE(p.CommandStyleTitrePage->isEnabled());
        // Answers for the next two style choices, taken in order: 902 for the form, then 901 for
        // the link.
        bibliotheque.choix = {902, 901};
        p.CommandStyleTitrePage->click();
        p.CommandStyleLien->click();
        // Records what each call asked for: an ordinary style for the form, a link style for the
        // link.
        EXPECT_EQ(bibliotheque.liens, (QList<bool>{false, true}));
        EXPECT_EQ(p.TextStyleTitrePage->text(), "Gris");
        EXPECT_EQ(p.TextStyleTitrePage->font().family(), "Courier New");
        EXPECT_TRUE(p.TextStyleTitrePage->font().bold());
        EXPECT_TRUE(p.TextStyleTitrePage->font().italic());
        // The sample keeps the panel's own size although the style says 8; only family, weight,
        // slant, underline and colour are taken from it.
        EXPECT_EQ(p.TextStyleTitrePage->font().pointSizeF(), p.font().pointSizeF());
        EXPECT_EQ(p.TextStyleTitrePage->palette().color(QPalette::WindowText), QColor(150, 150, 150));
        // The background follows the text's brightness: the grey, adding up to 450, stays on
        // white, while the white link, at 765, gets black so that it can be read.
        EXPECT_EQ(p.TextStyleTitrePage->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(p.TextStyleLien->text(), "Blanc");
        EXPECT_TRUE(p.TextStyleLien->font().underline());
        EXPECT_EQ(p.TextStyleLien->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(p.TextStyleLien->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(p.TextStyleLien->alignment(), Qt::AlignCenter);

        // Without modifications the form style goes; the deletions keep the link style.
        p.ModifPossible->click();
        EXPECT_EQ(p.TextStyleTitrePage->text(), "(Aucun)");
        // The link style survives because SuppPossible is still ticked; it goes only when both
        // boxes are off.
        EXPECT_EQ(p.TextStyleLien->text(), "Blanc");
        EXPECT_TRUE(p.CommandStyleLien->isEnabled());
        EXPECT_FALSE(p.CommandStyleTitrePage->isEnabled());
        // Ticking the box again enables the button but does not bring back the style that was
        // cleared.
        p.ModifPossible->click();
        // Both answers have been used, so this choice counts as cancelled and the sample stays on
        // "(Aucun)".
        p.CommandStyleTitrePage->click(); // cancelled: none
        EXPECT_EQ(p.TextStyleTitrePage->text(), "(Aucun)");
        bibliotheque.choix = {902};
        p.CommandStyleTitrePage->click();
        d.CmdValider->click();
    });
    // Both boxes are stored as 1, followed by the form style 902 and the link style 901.
    EXPECT_EQ(lignes(QStringLiteral("select NumTableListeDe, NumTexteAvance, NumChampListeDeArr, "
                                    "NumChampListeDeArrPres, ModifPossibleListeDe, SuppPossibleListeDe, "
                                    "StyleFormListeDe, StyleLienListeDe from ListeDe where NumChampListeDeDep = %1")
                         .arg(num)),
              QStringList{QStringLiteral("%1|%2|%3|%4|1|1|902|901").arg(ouvrages).arg(ficheLivre).arg(auteur).arg(titre)});

    // Opened again it shows what was stored; unticking both clears both styles.
    const int32_t encore = ouvrir(num, [&](frmDetailChamp& d) {
        PanneauListeDe& p = *d.FrameListeDe;
        EXPECT_TRUE(p.ModifPossible->isChecked());
        EXPECT_TRUE(p.SuppPossible->isChecked());
        EXPECT_EQ(p.TextStyleTitrePage->text(), "Gris");
        EXPECT_EQ(p.TextStyleLien->text(), "Blanc");
        EXPECT_EQ(p.comboTexteAvanceListeDe->currentText(), "Fiche livre");
        EXPECT_EQ(p.ComboChampDescriptListede->currentText(), "Titre");
        // Index 1 is "Auteur", so the describing field changes along with the styles and the saved
        // row must show its number.
        p.ComboChampDescriptListede->setCurrentIndex(1);
        p.SuppPossible->click();
        p.ModifPossible->click();
        EXPECT_EQ(p.TextStyleTitrePage->text(), "(Aucun)");
        EXPECT_EQ(p.TextStyleLien->text(), "(Aucun)");
        EXPECT_FALSE(p.CommandStyleLien->isEnabled());
        d.CmdValider->click();
    });
    // A cleared style is stored as -1, and both boxes as 0.
    EXPECT_EQ(lignes(QStringLiteral("select NumChampListeDeArrPres, ModifPossibleListeDe, SuppPossibleListeDe, "
                                    "StyleFormListeDe, StyleLienListeDe from ListeDe where NumChampListeDeDep = %1")
                         .arg(encore)),
              QStringList{QStringLiteral("%1|0|0|-1|-1").arg(auteur)});
}

// Runs the layout audit on the dialog under each type listed, then on the two windows that it
// opens.
TEST_F(RelationsChampTest, ChaquePanneauPasseLAuditDeDisposition)
{
    champ(ouvrages, critere("Auteur", 5, livres), 5);
    // The highest number is the Auteur field just added. Without this relation, option 5 would
    // raise its message and be audited with an empty panel.
    relation(nombre("select max(NumChamp) from Champs"), auteurs, nom);
    choisirTable(auteurs, "Auteurs");
    choisirCritere(critere("Notes", 2, livres), "Notes");
    ouvrir(-1, [&](frmDetailChamp& d) {
        // Option 8 is left out because it opens another window, which is audited on its own
        // further down.
        for (int option : {0, 1, 2, 3, 4, 5, 7}) {
            d.optype[option]->click();
            // A new audit on each pass keeps the defects of one type from being reported under the
            // next.
            AuditDisposition audit(QStringLiteral("frmDetailChamp"));
            audit.Verifier(&d);
            EXPECT_TRUE(audit.Defauts().isEmpty()) << option << "\n" << audit.Rapport().toStdString();
        }
        QuandFenetreModale<frmSaisieValeur>([](frmSaisieValeur& boite) {
            AuditDisposition audit(QStringLiteral("frmSaisieValeur"));
            audit.Verifier(&boite);
            EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
            boite.CommandAnnuler->click();
        });
        // The panel frmmul is hidden at this point, option 7 being chosen last. click() still
        // works on a hidden button as long as it is enabled, so the value box opens.
        d.frmmul->cmdajout->click();
        QuandFenetreModale<frmValeursSaisies>([](frmValeursSaisies& v) {
            AuditDisposition audit(QStringLiteral("frmValeursSaisies"));
            audit.Verifier(&v);
            EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
            v.CmdAnnuler->click();
        });
        // No field uses the criterion "Notes", so the values window opens, and is audited, with
        // nothing to offer.
        d.optype[8]->click();
        d.CmdAnnuler->click();
    });
}

} // namespace
