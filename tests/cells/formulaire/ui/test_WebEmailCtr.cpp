// The e-mail form editor on a project made by the creation code: opening (priorities, fields,
// no field), fields and values added, moved and deleted, kinds and flags, the style boxes and the
// colour, the width, Valider with namesakes; the editor hosted by the object manager, whose save
// writes the rows; its layout.
#include "cells/ObjetsTessera.h"
#include "cells/formulaire/ui/ControleEmailEditeur.h"
#include "cells/formulaire/ui/WebEmailCtr.h"
#include "cells/formulaire/webemail.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "tests/style/BibliothequeStylesDeTest.h"
#include "tests/support/ProjetNeufDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

// A field as the tests describe it: label, kind and values.
struct ChampDeTest {
    QString libelle;
    // A field given by its label alone, such as {"Nom"}, is thus a text box.
    int type = Champ::Saisie;
    // Their order gives their positions, from 1.
    QStringList valeurs;
};

// The rows of a grid, each as its cells joined by '|'.
QStringList rangees(const QTreeWidget* grille)
{
    // Rows come in the order shown, which follows the positions, whereas champs() and valeurs()
    // follow the indexes. A test of a move needs both.
    QStringList r;
    for (int i = 0; i < grille->topLevelItemCount(); ++i) {
        QStringList cellules;
        for (int c = 0; c < grille->columnCount(); ++c)
            cellules << grille->topLevelItem(i)->text(c);
        r << cellules.join(QLatin1Char('|'));
    }
    return r;
}

// The row of the grid selected, "" when none.
QString selection(const QTreeWidget* grille)
{
    const QList<QTreeWidgetItem*> choisies = grille->selectedItems();
    // The second column holds the label of a field or the text of a value, so one helper serves
    // both grids.
    return choisies.isEmpty() ? QString() : choisies.first()->text(1);
}

// Chooses the row whose second column reads `texte`, as a click does.
void cliquer(QTreeWidget* grille, const QString& texte)
{
    // The text must stand on one row only; two fields of the same label cannot be chosen this way.
    const QList<QTreeWidgetItem*> trouvees = grille->findItems(texte, Qt::MatchExactly, 1);
    // A failed ASSERT leaves this helper, not the test that called it, which goes on with the row
    // chosen before.
    ASSERT_EQ(trouvees.size(), 1) << texte.toStdString();
    // Making the row current changes the selection as well, and the editor reacts to that as it
    // would to a click.
    grille->setCurrentItem(trouvees.first());
}

// Each field of the form as "position label kind", in index order.
QStringList champs(webemail& e)
{
    // The order is that of the indexes, which a move leaves alone. With Ville moved above Nom the
    // list reads "2 Nom 0", "1 Ville 2".
    QStringList r;
    for (const auto& c : e.ColChamp())
        r << QStringLiteral("%1 %2 %3").arg(c->PositionChamp).arg(c->LibelleChamp).arg(c->TypeChamp);
    return r;
}

// The values of a field as "position text", in index order.
QStringList valeurs(Champ& c)
{
    // Index order here too, so a moved value keeps its place in the list and only its number
    // changes.
    QStringList r;
    for (const auto& v : c.ColValeur())
        r << QStringLiteral("%1 %2").arg(v->PositionValeur).arg(v->ContenuValeur);
    return r;
}

// Stores a form, loads it again into an object of its own and opens the editor on that object.
// Tests can then compare three things: what the boxes show, what the object holds and, after a
// save, what the rows contain.
class EditeurEmail : public ProjetNeufDeTest
{
protected:
    // A stored form with these fields, then changed by `regler` and saved.
    int32_t formulaire(const QString& nom, const std::vector<ChampDeTest>& liste = {},
                       const std::function<void(webemail&)>& regler = {})
    {
        webemail e;
        // The number returned is needed to open the form, and later by the caller to load it
        // again.
        const int32_t numero = e.Initialiser(&con());
        e.Ouvrir(numero, &con());
        e.NomEmail = nom;
        int16_t position = 0;
        for (const ChampDeTest& c : liste) {
            // The number -1 marks a field that has no row yet. Positions start from 1 because the
            // counter is raised before it is used.
            Champ& champ = e.ColChamp().Add(-1, c.libelle, c.type, numero, ++position, nullptr, false, false);
            int16_t place = 0;
            for (const QString& v : c.valeurs)
                champ.ColValeur().Add(-1, v, -1, ++place);
        }
        // Runs after the fields are added and before the save, so it can change the form or its
        // fields. Left out, the function is empty and tests false.
        if (regler)
            regler(e);
        // The object ends with this method, so the tests only find what the save has written.
        e.Enregistrer();
        return numero;
    }

    // The form loaded as the object manager loads it and opened in a fresh editor.
    WebEmailCtr& ouvrir(int32_t numero)
    {
        // Loaded from the rows and not taken over from formulaire(), so that a setting lost by the
        // save or the load shows in the editor.
        objet = std::make_unique<webemail>();
        objet->Ouvrir(numero, &con());
        editeur = std::make_unique<WebEmailCtr>();
        // The connection is given before the form, in the order that the hosting tests follow as
        // well.
        editeur->Initialize(&con());
        editeur->Ouvrir(objet.get());
        // The reference lasts until the next call, which replaces the editor. Tests that call this
        // method again then go through the editeur member or take the new reference.
        return *editeur;
    }

    // Four fields: a text, a list of three values, an e-mail address and a yes/no.
    WebEmailCtr& quatreChamps()
    {
        // Indexes and positions both run from 1 to 4, and the kinds in order are 0, 2, 5 and 4,
        // the numbers read in the expected lists. Only Ville has values.
        return ouvrir(formulaire("Contact", {{"Nom"},
                                             {"Ville", Champ::ListeChoix, {"Lyon", "Paris", "Nice"}},
                                             {"Adresse", Champ::Email},
                                             {"Abonné", Champ::OuiNon}}));
    }

    // Counts from 1 in load order, whatever the positions have become.
    Champ& champ(int indice) { return objet->ColChamp().Item(indice); }

    // The editor works directly on this object. It is declared first and so destroyed after the
    // editor.
    std::unique_ptr<webemail> objet;
    std::unique_ptr<WebEmailCtr> editeur;
};

TEST_F(EditeurEmail, OpensOnTheFormsSettings)
{
    const int32_t numero = formulaire("Contact", {}, [](webemail& e) {
        e.DestinataireEmail = QStringLiteral("moi@exemple.fr");
        e.SujetEmail = QStringLiteral("Bonjour");
        e.TexteBouton = QStringLiteral("Partez");
        e.SmtpOrvane = false;
        e.LargeurChamps = 320;
        // Red is the low byte of a stored colour, so 0x0000FF is shown as #FF0000.
        e.CouleurChamps = 0x0000FF;
    });
    WebEmailCtr& e = ouvrir(numero);
    EXPECT_EQ(e.TextNom->text(), "Contact");
    EXPECT_EQ(e.TextEmail->text(), "moi@exemple.fr");
    EXPECT_EQ(e.TextSujet->text(), "Bonjour");
    EXPECT_EQ(e.TexteBouton->text(), "Partez");
    EXPECT_FALSE(e.CheckSmtpOrvane->isChecked());
    EXPECT_EQ(e.SliderLargeurChamps->value(), 320);
    EXPECT_EQ(e.TextLargeurChamps->text(), "320");
    EXPECT_EQ(e.TextCouleurChamps->text(), "#FF0000");
    // The box only displays the colour; the button beside it is the way to change it.
    EXPECT_FALSE(e.TextCouleurChamps->isEnabled());

    // The boxes write into the object as they change; the subject waits for Valider.
    e.TextEmail->setText("lui@exemple.fr");
    e.TexteBouton->setText("Go");
    e.TextSujet->setText("Autre sujet");
    e.CheckSmtpOrvane->click();
    EXPECT_EQ(objet->DestinataireEmail, "lui@exemple.fr");
    EXPECT_EQ(objet->TexteBouton, "Go");
    // Still the stored subject, as the box's text is only taken over by Valider.
    EXPECT_EQ(objet->SujetEmail, "Bonjour");
    EXPECT_TRUE(objet->SmtpOrvane);
    // Valider returns 0 when it accepts the form, and only then is the subject written.
    EXPECT_EQ(e.Valider(), 0);
    EXPECT_EQ(objet->SujetEmail, "Autre sujet");
    EXPECT_TRUE(objet->Modif);
}

TEST_F(EditeurEmail, PriorityShownAndKept)
{
    // Three stored values have an entry in the list. The others show a blank, and neither opening
    // nor Valider may replace them by one of the three.
    const struct {
        int32_t stockee;
        QString affichee;
    } cas[] = {{1, "Haute"}, {3, "Normale"}, {5, "Basse"}, {2, ""}, {0, ""}, {7, ""}, {-1, ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.stockee);
        WebEmailCtr& e = ouvrir(formulaire("Contact", {}, [&](webemail& o) { o.Priority = c.stockee; }));
        EXPECT_EQ(e.lstniveau->currentText(), c.affichee);
        EXPECT_EQ(objet->Priority, c.stockee);
        EXPECT_EQ(e.Valider(), 0);
        // Checked again after Valider, which could have written back the blank choice.
        EXPECT_EQ(objet->Priority, c.stockee);
    }
    // Starts from a priority that shows no entry, so the first choice below is a real change.
    WebEmailCtr& e = ouvrir(formulaire("Contact", {}, [](webemail& o) { o.Priority = 2; }));
    const struct {
        int entree;
        int32_t priorite;
    } choix[] = {{2, 5}, {0, 1}, {1, 3}};
    // The entries 0, 1 and 2 stand for the priorities 1, 3 and 5. The order 2, 0, 1 makes each
    // step a change of entry, without which the box would signal nothing.
    for (const auto& c : choix) {
        e.lstniveau->setCurrentIndex(c.entree);
        EXPECT_EQ(objet->Priority, c.priorite);
    }
}

TEST_F(EditeurEmail, FormWithoutFieldsOpensWithNothingCurrent)
{
    // A form with fields shown first: the editor keeps nothing of it for the next one.
    quatreChamps();
    WebEmailCtr& e = *editeur;
    const int32_t vide = formulaire("Vide");
    // The object is replaced here and not through ouvrir(), which would build a new editor and so
    // hide anything left over from the first form.
    objet = std::make_unique<webemail>();
    objet->Ouvrir(vide, &con());
    e.Ouvrir(objet.get());
    EXPECT_EQ(e.GrilleChamps->topLevelItemCount(), 0);
    // The value -1 means that no field is current.
    EXPECT_EQ(objet->ColChamp().IdSelected, -1);
    EXPECT_FALSE(e.cmdSupprimer->isEnabled());
    EXPECT_FALSE(e.cmdPosPlus->isEnabled());
    EXPECT_FALSE(e.cmdPosMoins->isEnabled());
    EXPECT_TRUE(e.cmdNouveau->isEnabled());
    EXPECT_FALSE(e.FrameDetailChamp->isEnabled());
    EXPECT_EQ(e.TextLibelle->text(), "");
    EXPECT_EQ(e.ComboTypes->currentIndex(), -1);
    // Commands with nothing to act on change nothing.
    e.cmdSupprimer_Click();
    // The commands are called directly because a disabled button ignores click(), which would
    // leave their own tests for an empty selection untried.
    e.DeplacerChamp(1);
    e.cmdAjouterValeur_Click();
    EXPECT_EQ(objet->ColChamp().Count(), 0);
    // The delete command stops before its question when there is nothing to delete.
    EXPECT_EQ(messages.Textes(), QStringList{});
}

TEST_F(EditeurEmail, FieldsListedWithTheFirstCurrent)
{
    WebEmailCtr& e = quatreChamps();
    // Field positions are shown on two digits, those of values on one.
    EXPECT_EQ(rangees(e.GrilleChamps), (QStringList{"01|Nom|Champ de saisie", "02|Ville|Liste de choix",
                                                    "03|Adresse|E-mail", "04|Abonné|Oui/Non"}));
    EXPECT_EQ(e.GrilleChamps->headerItem()->text(2), "Type de champ");
    EXPECT_EQ(e.ComboTypes->count(), 7);
    EXPECT_EQ(e.ComboTypes->itemText(6), "Fichier");
    // An index counted from 1, not a row of the grid, which counts from 0.
    EXPECT_EQ(objet->ColChamp().IdSelected, 1);
    EXPECT_EQ(selection(e.GrilleChamps), "Nom");
    EXPECT_TRUE(e.FrameDetailChamp->isEnabled());
    EXPECT_EQ(e.TextLibelle->text(), "Nom");
    EXPECT_EQ(e.ComboTypes->currentText(), "Champ de saisie");
    EXPECT_TRUE(e.cmdSupprimer->isEnabled());
    // The button "+" moves towards the top, that is to a smaller position, so the first field
    // cannot use it.
    EXPECT_FALSE(e.cmdPosPlus->isEnabled());
    EXPECT_TRUE(e.cmdPosMoins->isEnabled());
    // The editor is not shown in this test, so isVisible() would be false for all its boxes.
    // isVisibleTo() tells whether a box would appear along with the editor.
    EXPECT_FALSE(e.ListValeurs->isVisibleTo(&e));

    // A list field shows its values, the first current and in the value box.
    cliquer(e.GrilleChamps, "Ville");
    EXPECT_EQ(objet->ColChamp().IdSelected, 2);
    EXPECT_TRUE(e.ListValeurs->isVisibleTo(&e));
    EXPECT_EQ(rangees(e.ListValeurs), (QStringList{"1|Lyon", "2|Paris", "3|Nice"}));
    EXPECT_EQ(selection(e.ListValeurs), "Lyon");
    EXPECT_EQ(e.TextValeur->text(), "Lyon");
    // Opening a field chooses its first value in the object too, not only in the grid.
    EXPECT_EQ(champ(2).ColValeur().IdSelected, 1);
    EXPECT_FALSE(e.cmdMonterValeur->isEnabled());
    EXPECT_TRUE(e.cmdDescendreValeur->isEnabled());

    // The label typed goes into the field and the grid at once.
    e.TextLibelle->setText("Commune");
    EXPECT_EQ(champ(2).LibelleChamp, "Commune");
    // value() gives an empty string for a missing row, which makes the check fail where an index
    // would stop the program.
    EXPECT_EQ(rangees(e.GrilleChamps).value(1), "02|Commune|Liste de choix");
    // Rewriting the row's text must not lose the selection, or the next letter typed would have no
    // field to go to.
    EXPECT_EQ(selection(e.GrilleChamps), "Commune");
}

TEST_F(EditeurEmail, PositionsOfTenAndMoreStandAsTheyAre)
{
    // Ten fields are the fewest that reach a position of two digits: 9 is padded to "09" and 10
    // stands as it is.
    std::vector<ChampDeTest> liste;
    for (int i = 1; i <= 10; ++i)
        liste.push_back({QStringLiteral("c%1").arg(i)});
    WebEmailCtr& e = ouvrir(formulaire("Long", liste));
    EXPECT_EQ(rangees(e.GrilleChamps).value(8), "09|c9|Champ de saisie");
    EXPECT_EQ(rangees(e.GrilleChamps).value(9), "10|c10|Champ de saisie");
}

TEST_F(EditeurEmail, AddedFieldIsNewAndCurrent)
{
    WebEmailCtr& e = quatreChamps();
    e.cmdNouveau->click();
    ASSERT_EQ(objet->ColChamp().Count(), 5);
    // The new field takes the last index, after the four loaded.
    const Champ& nouveau = champ(5);
    EXPECT_EQ(nouveau.LibelleChamp, "nouveau 5");
    // Added at the end, one after the last position.
    EXPECT_EQ(nouveau.PositionChamp, 5);
    EXPECT_EQ(nouveau.TypeChamp, Champ::Saisie);
    // No row exists for it until the form is saved.
    EXPECT_EQ(nouveau.numchamp, -1);
    EXPECT_EQ(nouveau.NumEmail, objet->NumEmail);
    EXPECT_FALSE(nouveau.ChampRequis);
    EXPECT_FALSE(nouveau.ChampReply);
    EXPECT_EQ(objet->ColChamp().IdSelected, 5);
    EXPECT_EQ(rangees(e.GrilleChamps).value(4), "05|nouveau 5|Champ de saisie");
    EXPECT_EQ(selection(e.GrilleChamps), "nouveau 5");
    EXPECT_EQ(e.TextLibelle->text(), "nouveau 5");
    // The label is selected so that the first letter typed replaces it.
    EXPECT_EQ(e.TextLibelle->selectedText(), "nouveau 5");
    EXPECT_EQ(e.ComboTypes->currentText(), "Champ de saisie");
    // As the last field it can go up but not down.
    EXPECT_TRUE(e.cmdPosPlus->isEnabled());
    EXPECT_FALSE(e.cmdPosMoins->isEnabled());
    EXPECT_TRUE(e.cmdSupprimer->isEnabled());

    // After a deletion the next field takes the count's label again.
    messages.Reponses << vbYes;
    cliquer(e.GrilleChamps, "Ville");
    e.cmdSupprimer->click();
    e.cmdNouveau->click();
    // Five fields less one leave four, so the next label is built from 4 + 1 and "nouveau 5" comes
    // a second time: labels need not be unique. The deletion also moved the later positions down
    // by one, which is why the new field is at 5 and not 6.
    EXPECT_EQ(champs(*objet), (QStringList{"1 Nom 0", "2 Adresse 5", "3 Abonné 4", "4 nouveau 5 0", "5 nouveau 5 0"}));

    // The only field of an empty form cannot move.
    ouvrir(formulaire("Vide"));
    // Goes through the member, since the reference taken above belongs to the editor just
    // replaced.
    editeur->cmdNouveau->click();
    EXPECT_EQ(champ(1).LibelleChamp, "nouveau 1");
    EXPECT_TRUE(editeur->FrameDetailChamp->isEnabled());
    EXPECT_FALSE(editeur->cmdPosPlus->isEnabled());
    EXPECT_FALSE(editeur->cmdPosMoins->isEnabled());
}

TEST_F(EditeurEmail, FieldsMoveByTheirPositions)
{
    // The positions are listed in index order and the labels in row order. For "second up", Ville
    // goes from 2 to 1 and Nom from 1 to 2, while the list still begins with Nom. The cases at
    // either end expect no change.
    const struct {
        const char* nom;
        QString courant;
        int sens; // -1: "+", 1: "-"
        QStringList positions; // of Nom, Ville, Adresse, Abonné
        QStringList grille; // the labels in the order of the rows
    } cas[] = {
        {"second up", "Ville", -1, {"2 Nom 0", "1 Ville 2", "3 Adresse 5", "4 Abonné 4"}, {"Ville", "Nom", "Adresse", "Abonné"}},
        {"second down", "Ville", 1, {"1 Nom 0", "3 Ville 2", "2 Adresse 5", "4 Abonné 4"}, {"Nom", "Adresse", "Ville", "Abonné"}},
        {"first up", "Nom", -1, {"1 Nom 0", "2 Ville 2", "3 Adresse 5", "4 Abonné 4"}, {"Nom", "Ville", "Adresse", "Abonné"}},
        {"last down", "Abonné", 1, {"1 Nom 0", "2 Ville 2", "3 Adresse 5", "4 Abonné 4"}, {"Nom", "Ville", "Adresse", "Abonné"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new form for each case, so that one move does not shift the starting positions of the
        // next.
        WebEmailCtr& e = quatreChamps();
        cliquer(e.GrilleChamps, c.courant);
        (c.sens < 0 ? e.cmdPosPlus : e.cmdPosMoins)->click();
        EXPECT_EQ(champs(*objet), c.positions);
        QStringList ordre;
        for (const QString& r : rangees(e.GrilleChamps))
            ordre << r.section(QLatin1Char('|'), 1, 1);
        EXPECT_EQ(ordre, c.grille);
        // The rows change places, so the selection must follow the field and not the row number.
        EXPECT_EQ(selection(e.GrilleChamps), c.courant); // the moved field stays current
    }

    // Moved up to the top: "+" is then disabled, "-" enabled.
    WebEmailCtr& e = quatreChamps();
    // From position 3, two moves lead to 1. The second click works only if the field stayed
    // current after the first.
    cliquer(e.GrilleChamps, "Adresse");
    e.cmdPosPlus->click();
    e.cmdPosPlus->click();
    EXPECT_EQ(rangees(e.GrilleChamps).value(0), "01|Adresse|E-mail");
    EXPECT_FALSE(e.cmdPosPlus->isEnabled());
    EXPECT_TRUE(e.cmdPosMoins->isEnabled());
    // Indexes never change: the form keeps its load order until saved.
    EXPECT_EQ(champ(3).LibelleChamp, "Adresse");
}

TEST_F(EditeurEmail, DeletedFieldTakesItsValuesAndClosesTheGap)
{
    WebEmailCtr& e = quatreChamps();
    cliquer(e.GrilleChamps, "Ville");

    // Answers are queued before the click, because the question is asked and answered during it.
    messages.Reponses << vbNo;
    e.cmdSupprimer->click();
    EXPECT_EQ(objet->ColChamp().Count(), 4);
    // The messages are read by index below, which needs this one to exist.
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Êtes-vous sûr de vouloir supprimer ce champ ?");
    // A plain yes/no question, with no icon.
    EXPECT_EQ(messages.Messages[0].boutons, vbYesNo);
    EXPECT_EQ(messages.Messages[0].icone, 0);
    EXPECT_EQ(messages.Messages[0].titre, "Orvane Studio");

    messages.Reponses << vbYes;
    e.cmdSupprimer->click();
    // Adresse goes from 3 to 2 and Abonné from 4 to 3; the gap is closed in the object at once,
    // before any save.
    EXPECT_EQ(champs(*objet), (QStringList{"1 Nom 0", "2 Adresse 5", "3 Abonné 4"}));
    EXPECT_EQ(rangees(e.GrilleChamps),
              (QStringList{"01|Nom|Champ de saisie", "02|Adresse|E-mail", "03|Abonné|Oui/Non"}));
    // No field is current and nothing shows as one.
    EXPECT_EQ(objet->ColChamp().IdSelected, -1);
    EXPECT_EQ(selection(e.GrilleChamps), "");
    // The details are disabled, so nothing can be typed into the field that has gone.
    EXPECT_FALSE(e.FrameDetailChamp->isEnabled());
    EXPECT_FALSE(e.ListValeurs->isVisibleTo(&e));
    EXPECT_FALSE(e.cmdPosPlus->isEnabled());
    EXPECT_FALSE(e.cmdPosMoins->isEnabled());
    EXPECT_EQ(e.TextLibelle->text(), "");

    // Saved: the list's values went with it.
    objet->Enregistrer();
    // Ville was the only field with values, so the table must be empty once its deletion is saved.
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from EMAIL_Valeur")), QStringList{"0"});
    EXPECT_EQ(lignes(QStringLiteral("select LibelléChamp, PositionChamp from EMAIL_Champ where NumEmail = %1 "
                                    "order by PositionChamp")
                         .arg(objet->NumEmail)),
              (QStringList{"Nom|1", "Adresse|2", "Abonné|3"}));

    // Every field deleted: the delete button goes off with the last row.
    for (const char* nom : {"Nom", "Adresse", "Abonné"}) {
        // Each deletion leaves no field current, so the next one needs its own answer and its own
        // click on a row.
        messages.Reponses << vbYes;
        cliquer(e.GrilleChamps, nom);
        e.cmdSupprimer->click();
    }
    EXPECT_EQ(objet->ColChamp().Count(), 0);
    EXPECT_FALSE(e.cmdSupprimer->isEnabled());
}

TEST_F(EditeurEmail, OneReplyAddressAtMost)
{
    // Two address fields to pass the mark between, and a list that becomes an address field at the
    // end.
    WebEmailCtr& e = ouvrir(formulaire("Contact", {{"Adresse", Champ::Email}, {"Autre adresse", Champ::Email},
                                                   {"Liste", Champ::ListeChoix, {"a"}}}));
    EXPECT_TRUE(e.champrep->isEnabled());
    e.champrep->click();
    EXPECT_TRUE(champ(1).ChampReply);
    cliquer(e.GrilleChamps, "Autre adresse");
    EXPECT_FALSE(e.champrep->isChecked());
    // Marking the second address takes the mark off the first, although that field is not the one
    // shown.
    e.champrep->click();
    EXPECT_FALSE(champ(1).ChampReply);
    EXPECT_TRUE(champ(2).ChampReply);
    // A second click takes the mark away, and no other field receives it: a form may have no reply
    // address.
    e.champrep->click();
    EXPECT_FALSE(champ(2).ChampReply);

    // A kind changed takes the field's own mark away, and no other field's.
    e.champrep->click();
    cliquer(e.GrilleChamps, "Adresse");
    // Written into the object because the boxes cannot produce this state: ticking one field
    // unmarks the other.
    champ(1).ChampReply = true; // as a stored form may hold it
    // The kind is no longer an address, so the mark goes from this field, while the one on the
    // other field stays.
    e.ComboTypes->setCurrentIndex(Champ::Saisie);
    EXPECT_FALSE(champ(1).ChampReply);
    EXPECT_TRUE(champ(2).ChampReply);
    cliquer(e.GrilleChamps, "Liste");
    // Becoming an address field does not give the mark, nor take it from the field that has it.
    e.ComboTypes->setCurrentIndex(Champ::Email);
    EXPECT_FALSE(champ(3).ChampReply);
    EXPECT_TRUE(champ(2).ChampReply);
}

TEST_F(EditeurEmail, EachKindOffersItsOwnBoxes)
{
    // The field has values from the start although a text box does not use them, so the loop can
    // see whether a change of kind loses them.
    WebEmailCtr& e = ouvrir(formulaire("Contact", {{"Champ", Champ::Saisie, {"x", "y"}}}));
    // One field passes through the seven kinds in turn, so the boxes must also be switched back
    // off when a kind no longer offers them.
    for (int type = 0; type < 7; ++type) {
        SCOPED_TRACE(type);
        e.ComboTypes->setCurrentIndex(type);
        EXPECT_EQ(champ(1).TypeChamp, type);
        // The third column of the grid is rewritten with the kind's name as soon as the kind
        // changes.
        EXPECT_EQ(rangees(e.GrilleChamps).value(0).section(QLatin1Char('|'), 2), Champ::NomsTypes().value(type));
        EXPECT_EQ(e.champoui->isEnabled(), type == Champ::OuiNon);
        EXPECT_EQ(e.champrep->isEnabled(), type == Champ::Email);
        EXPECT_TRUE(e.champreq->isEnabled());
        // The two kinds with a choice between values are the ones that show the list and its
        // boxes.
        const bool liste = type == Champ::ListeChoix || type == Champ::CasesACocher;
        EXPECT_EQ(e.ListValeurs->isVisibleTo(&e), liste);
        EXPECT_EQ(e.cmdAjouterValeur->isVisibleTo(&e), liste);
        EXPECT_EQ(e.TextValeur->isVisibleTo(&e), liste);
        if (liste) {
            EXPECT_EQ(rangees(e.ListValeurs), (QStringList{"1|x", "2|y"}));
        }
        // Hidden values stay with the field.
        EXPECT_EQ(valeurs(champ(1)), (QStringList{"1 x", "2 y"}));
    }

    // A box that the kind does not offer cannot be ticked.
    e.ComboTypes->setCurrentIndex(Champ::Saisie);
    // click() on a disabled box does nothing, as with the mouse. The two flags must therefore stay
    // false in the field.
    e.champoui->click();
    e.champrep->click();
    EXPECT_FALSE(champ(1).ValOuiNon);
    EXPECT_FALSE(champ(1).ChampReply);
    // The same box now answers, which shows that the refusal came from the kind.
    e.ComboTypes->setCurrentIndex(Champ::OuiNon);
    e.champoui->click();
    e.champreq->click();
    EXPECT_TRUE(champ(1).ValOuiNon);
    EXPECT_TRUE(champ(1).ChampRequis);
    e.champreq->click();
    EXPECT_FALSE(champ(1).ChampRequis);
}

TEST_F(EditeurEmail, ValuesAddedEditedMovedAndDeleted)
{
    WebEmailCtr& e = quatreChamps();
    cliquer(e.GrilleChamps, "Ville");

    e.cmdAjouterValeur->click();
    // The reference stays in use for the rest of the test, through additions, moves and deletions
    // of values.
    Champ& ville = champ(2);
    ASSERT_EQ(ville.ColValeur().Count(), 4);
    // Index 4, as the field was loaded with three values.
    const valeur& nouvelle = ville.ColValeur().Item(4);
    EXPECT_EQ(nouvelle.ContenuValeur, "Nouvelle valeur");
    EXPECT_EQ(nouvelle.PositionValeur, 4);
    // Without a row until the form is saved, as for a new field.
    EXPECT_EQ(nouvelle.NumValeur, -1);
    EXPECT_EQ(ville.ColValeur().IdSelected, 4);
    EXPECT_EQ(selection(e.ListValeurs), "Nouvelle valeur");
    EXPECT_EQ(e.TextValeur->text(), "Nouvelle valeur");
    // Selected so that typing replaces the proposed text.
    EXPECT_EQ(e.TextValeur->selectedText(), "Nouvelle valeur");
    EXPECT_TRUE(e.cmdMonterValeur->isEnabled());
    EXPECT_FALSE(e.cmdDescendreValeur->isEnabled());

    // The text typed goes into the value and its row.
    e.TextValeur->setText("Brest");
    // Read through the reference taken before, so the text went into the existing value and not
    // into a new one.
    EXPECT_EQ(nouvelle.ContenuValeur, "Brest");
    EXPECT_EQ(rangees(e.ListValeurs).value(3), "4|Brest");

    // Moves swap positions; past either end nothing changes.
    e.cmdMonterValeur->click();
    // Brest and Nice have exchanged 4 and 3. The first list keeps the index order, the grid below
    // shows the order of the positions.
    EXPECT_EQ(valeurs(ville), (QStringList{"1 Lyon", "2 Paris", "4 Nice", "3 Brest"}));
    EXPECT_EQ(rangees(e.ListValeurs), (QStringList{"1|Lyon", "2|Paris", "3|Brest", "4|Nice"}));
    EXPECT_EQ(selection(e.ListValeurs), "Brest");
    cliquer(e.ListValeurs, "Lyon");
    EXPECT_EQ(e.TextValeur->text(), "Lyon");
    EXPECT_FALSE(e.cmdMonterValeur->isEnabled());
    // Called directly, as the button is disabled on the first value. The move has no value above
    // to change places with and does nothing.
    e.DeplacerValeur(-1);
    e.cmdDescendreValeur->click();
    // Only the downward click counted: Lyon went from 1 to 2 and Paris from 2 to 1.
    EXPECT_EQ(valeurs(ville), (QStringList{"2 Lyon", "1 Paris", "4 Nice", "3 Brest"}));
    cliquer(e.ListValeurs, "Nice");
    EXPECT_FALSE(e.cmdDescendreValeur->isEnabled());
    // The same at the other end, Nice being last with position 4.
    e.DeplacerValeur(1);
    EXPECT_EQ(valeurs(ville), (QStringList{"2 Lyon", "1 Paris", "4 Nice", "3 Brest"}));

    // Deleted: "No" keeps it; "Yes" closes the gap and leaves no value current.
    cliquer(e.ListValeurs, "Lyon");
    // The first click takes No, the second Yes.
    messages.Reponses << vbNo << vbYes;
    e.cmdSupprimerValeur->click();
    EXPECT_EQ(ville.ColValeur().Count(), 4);
    e.cmdSupprimerValeur->click();
    EXPECT_EQ(messages.Textes(), (QStringList{"Êtes-vous sûr de vouloir supprimer cette valeur ?",
                                              "Êtes-vous sûr de vouloir supprimer cette valeur ?"}));
    // Lyon was at 2: Paris before it keeps 1, Brest goes from 3 to 2 and Nice from 4 to 3.
    EXPECT_EQ(valeurs(ville), (QStringList{"1 Paris", "3 Nice", "2 Brest"}));
    EXPECT_EQ(rangees(e.ListValeurs), (QStringList{"1|Paris", "2|Brest", "3|Nice"}));
    EXPECT_EQ(ville.ColValeur().IdSelected, -1);
    EXPECT_EQ(selection(e.ListValeurs), "");
    EXPECT_EQ(e.TextValeur->text(), "");
    // With no value current the box is closed to typing, since the text would have nowhere to go.
    EXPECT_FALSE(e.TextValeur->isEnabled());
    EXPECT_FALSE(e.cmdSupprimerValeur->isEnabled());
    // Neither call may act or ask with no value current; a question here would find no answer
    // queued.
    e.DeplacerValeur(-1);
    e.cmdSupprimerValeur_Click();
    EXPECT_EQ(ville.ColValeur().Count(), 3);

    // Another field's values never show in the value box.
    e.cmdAjouterValeur->click();
    // Ville still has its new value current when the user leaves it for another field.
    cliquer(e.GrilleChamps, "Nom");
    // Nom becomes a kind that shows values but has none, so the value box must be emptied.
    e.ComboTypes->setCurrentIndex(Champ::CasesACocher);
    EXPECT_EQ(rangees(e.ListValeurs), QStringList{});
    EXPECT_EQ(e.TextValeur->text(), "");
    EXPECT_FALSE(e.TextValeur->isEnabled());
    // setText() also works on a disabled box and signals the change. The text must not reach the
    // value that was current in Ville.
    e.TextValeur->setText("perdu");
    EXPECT_EQ(valeurs(ville), (QStringList{"1 Paris", "3 Nice", "2 Brest", "4 Nouvelle valeur"}));
}

TEST_F(EditeurEmail, NameMadeUniqueByValider)
{
    // The forms already stored under these names, the name typed, the name the object then holds
    // and the code returned. One namesake gives the suffix _2 and two give _3. An apostrophe is
    // compared and kept like any other letter, and an empty name is refused with -2.
    const struct {
        const char* nom;
        QStringList autres;
        QString saisi, stocke;
        int16_t code;
    } cas[] = {
        {"free", {"Autre"}, "Contact", "Contact", 0},
        {"two namesakes", {"Contact", "Contact"}, "Contact", "Contact_3", 0},
        {"apostrophe", {"L'équipe"}, "L'équipe", "L'équipe_2", 0},
        {"apostrophe alone", {}, "Aujourd'hui", "Aujourd'hui", 0},
        {"empty", {"Contact"}, "", "Avant", -2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Removes the forms of the previous case, which would otherwise count as namesakes.
        sql("delete from EMAIL");
        for (const QString& autre : c.autres)
            formulaire(autre);
        // Stored under a name that none of the cases types, with a width that differs from the
        // slider's later value.
        WebEmailCtr& e = ouvrir(formulaire("Avant", {}, [](webemail& o) { o.LargeurChamps = 200; }));
        e.TextNom->setText(c.saisi);
        e.TextSujet->setText("Sujet saisi");
        e.TextEmail->setText("");
        e.SliderLargeurChamps->setValue(300);
        // The subject and the width are written only if the name is accepted; a refusal leaves
        // both as they were loaded.
        EXPECT_EQ(e.Valider(), c.code);
        EXPECT_EQ(e.TextNom->text(), c.saisi); // the box keeps what was typed
        if (c.code == 0) {
            EXPECT_EQ(objet->NomEmail, c.stocke);
            EXPECT_EQ(objet->SujetEmail, "Sujet saisi");
            EXPECT_EQ(objet->DestinataireEmail, ""); // no recipient is accepted
            EXPECT_EQ(objet->LargeurChamps, 300);
            EXPECT_TRUE(objet->Modif);
        } else {
            // The subject of a new form, never changed by this test before Valider.
            EXPECT_EQ(objet->SujetEmail, "Message depuis le site");
            EXPECT_EQ(objet->LargeurChamps, 200);
            // A refused form is not marked as changed, so it does not pass for one to save.
            EXPECT_FALSE(objet->Modif);
        }
    }
}

TEST_F(EditeurEmail, WidthWrittenOnlyByValider)
{
    WebEmailCtr& e = ouvrir(formulaire("Contact", {}, [](webemail& o) { o.LargeurChamps = 150; }));
    EXPECT_EQ(e.SliderLargeurChamps->minimum(), 0);
    EXPECT_EQ(e.SliderLargeurChamps->maximum(), 500);
    // The number beside the slider follows at once while the object keeps its 150 until Valider.
    e.SliderLargeurChamps->setValue(420);
    EXPECT_EQ(e.TextLargeurChamps->text(), "420");
    EXPECT_EQ(objet->LargeurChamps, 150);
    EXPECT_EQ(e.Valider(), 0);
    EXPECT_EQ(objet->LargeurChamps, 420);

    // A stored width the slider cannot show is read out and kept unless the slider moves.
    ouvrir(formulaire("Large", {}, [](webemail& o) { o.LargeurChamps = 640; }));
    // The slider stops at 500, so its own position cannot stand for 640. The number shown comes
    // from the form, and Valider leaves the width alone because the slider was not moved.
    EXPECT_EQ(editeur->TextLargeurChamps->text(), "640");
    EXPECT_EQ(editeur->Valider(), 0);
    EXPECT_EQ(objet->LargeurChamps, 640);
}

TEST_F(EditeurEmail, StyleBoxesAndTheirLibrary)
{
    // 200 + 200 + 51 = 451 shows on black, 200 + 200 + 50 = 450 on white.
    const int32_t clair = 200 | (200 << 8) | (51 << 16);
    // One unit of blue less than the other colour, to stand on the other side of the limit. Red is
    // the low byte and blue the third.
    const int32_t sombre = 200 | (200 << 8) | (50 << 16);
    // The two styles also differ in font and in weight, slant and underline, so a box that took
    // the wrong style would show it.
    sql("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, FontBoldStyle, "
        "FontItalicStyle, FontUnderlineStyle, IsLink) values (7, 'Clair', 'Verdana', 10, ?, -1, 0, 0, 0), "
        "(8, 'Sombre', 'Courier', 10, ?, 0, -1, -1, 0)",
        {clair, sombre});
    BibliothequeStylesDeTest bibliotheque;
    // Puts the test's library in place of the real one until the end of the test.
    BibliothequeStyles::Portee portee(bibliotheque);

    WebEmailCtr& e = ouvrir(formulaire("Contact"));
    // Without a style, both boxes fall back to plain Arial, black on white.
    for (QLineEdit* boite : {e.TextStyleFormulaire, e.TextStyleChamps}) {
        EXPECT_EQ(boite->text(), "(Aucun)");
        EXPECT_EQ(boite->font().family(), "Arial");
        EXPECT_FALSE(boite->font().bold());
        EXPECT_TRUE(boite->styleSheet().contains("color: black; background-color: white"))
            << boite->styleSheet().toStdString();
    }

    // The answers of four openings in order: style 7 for the labels, style 8 for the inputs, then
    // -1, which cancels, for each of them.
    bibliotheque.choix = {7, 8, -1, -1};
    e.CommandStyleFormulaire->click();
    e.CommandStyleChamps->click();
    EXPECT_EQ(objet->StyleFormulaire, 7);
    EXPECT_EQ(objet->StyleChamps, 8);
    EXPECT_EQ(e.TextStyleFormulaire->text(), "Clair");
    EXPECT_TRUE(e.TextStyleFormulaire->font().bold());
    EXPECT_TRUE(e.TextStyleFormulaire->styleSheet().contains("background-color: black"));
    EXPECT_EQ(e.TextStyleChamps->text(), "Sombre");
    EXPECT_EQ(e.TextStyleChamps->font().family(), "Courier");
    EXPECT_TRUE(e.TextStyleChamps->font().italic());
    EXPECT_TRUE(e.TextStyleChamps->font().underline());
    EXPECT_TRUE(e.TextStyleChamps->styleSheet().contains("background-color: white"));

    // Cancelled: the styles stay.
    e.CommandStyleFormulaire->click();
    e.CommandStyleChamps->click();
    EXPECT_EQ(objet->StyleFormulaire, 7);
    EXPECT_EQ(objet->StyleChamps, 8);
    EXPECT_EQ(e.TextStyleChamps->text(), "Sombre");
    // One entry for each opening of the library, the two cancelled ones included, and none with
    // the flag set.
    EXPECT_EQ(bibliotheque.liens, (QList<bool>{false, false, false, false}));

    // A style gone from the project shows none.
    ouvrir(formulaire("Autre", {}, [](webemail& o) { o.StyleChamps = 99; }));
    EXPECT_EQ(editeur->TextStyleChamps->text(), "(Aucun)");
}

TEST_F(EditeurEmail, ColourChosenOrKept)
{
    WebEmailCtr& e = ouvrir(formulaire("Contact"));
    EXPECT_EQ(e.TextCouleurChamps->text(), "#FFFFFF");
    // Two answers for the colour box: a colour, then -1 for a cancelled choice.
    messages.Couleurs << 0x336699 << -1;
    e.CommandCouleurChamps->click();
    EXPECT_EQ(objet->CouleurChamps, 0x336699);
    // The bytes are read from the low one up: 0x99 is red, 0x66 green and 0x33 blue.
    EXPECT_EQ(e.TextCouleurChamps->text(), "#996633");
    EXPECT_TRUE(e.TextCouleurChamps->styleSheet().contains("background-color: #996633"))
        << e.TextCouleurChamps->styleSheet().toStdString();
    e.CommandCouleurChamps->click();
    EXPECT_EQ(objet->CouleurChamps, 0x336699);
    EXPECT_EQ(e.TextCouleurChamps->text(), "#996633");
    ASSERT_EQ(messages.Demandes.size(), 2);
    // The colour box opens on the form's current colour, white at first and then the one just
    // chosen.
    EXPECT_EQ(messages.Demandes[0].couleur, 0xFFFFFF);
    EXPECT_EQ(messages.Demandes[1].couleur, 0x336699);
}

TEST_F(EditeurEmail, FitsItsPlace)
{
    // Both layouts are tried, with the value boxes hidden and with them shown.
    for (bool liste : {false, true}) {
        SCOPED_TRACE(liste);
        WebEmailCtr& e = ouvrir(formulaire("Contact", {{"Ville", liste ? Champ::ListeChoix : Champ::Email, {"Lyon"}}}));
        // The editor has to be shown for its boxes to take their final places before the audit
        // measures them.
        e.show();
        EXPECT_EQ(e.size(), QSize(428, 439));
        AuditDisposition audit(QStringLiteral("WebEmailCtr"));
        audit.Verifier(&e);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        EXPECT_LE(e.minimumSizeHint().height(), 433); // the object manager's place
    }
}

// The editor hosted by the object manager: its place there, its refusal shown as the window's message, an
// accepted form saved with its fields and values.
class EditeurEmailHeberge : public EditeurEmail
{
protected:
    // The kinds of objects and their controls are registered before any test asks for the control
    // by its name "Email".
    void SetUp() override
    {
        EditeurEmail::SetUp();
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
        // The number is looked up by the page's name, and the manager needs it to open an object.
        page = lignes(QStringLiteral("select NumPage from Page where NomPage = 'Page 1'")).value(0).toInt();
    }

    // Opens the manager on a stored form and hands the window and its editor to the action. Checks
    // on the stored rows come after this call, once the action is over.
    void heberger(int32_t numero, const std::function<void(frmTessera&, WebEmailCtr&)>& action)
    {
        OuvrirGestionnaire<ControleEmailEditeur>(con(), QStringLiteral("Email"), numero, page, action);
    }

    // Filled by SetUp, after the project exists.
    int32_t page = 0;
};

TEST_F(EditeurEmailHeberge, RegisteredAsTheEmailControl)
{
    // Declared before the control, so that the parent is still there for as long as the control is
    // used.
    QWidget panneau;
    auto controle = RegistreControles::Creer(QStringLiteral("Email"), &panneau);
    // Stops the test here, since the next lines go through the pointer.
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(controle->Widget()->parent(), &panneau);
    webemail e;
    e.Ouvrir(formulaire("Contact", {{"Nom"}}), &con());
    controle->Initialize(&con(), page, nullptr);
    // Set before the form is opened, to see that neither Ouvrir nor Valider resets what the window
    // has written.
    controle->SetModifie(1);
    controle->Ouvrir(&e, nullptr);
    EXPECT_EQ(controle->Objet(), &e);
    EXPECT_EQ(controle->Modifie(), 1); // kept as the window wrote it
    EXPECT_EQ(controle->Valider(), 0);
    EXPECT_EQ(controle->Modifie(), 1);
    // The form's own mark of a change, set by Valider apart from the control's.
    EXPECT_TRUE(e.Modif);
}

TEST_F(EditeurEmailHeberge, FitsTheManagersPlace)
{
    // Check boxes with values bring out the list and its buttons, the fuller of the two layouts.
    const int32_t numero = formulaire("Contact", {{"Ville", Champ::CasesACocher, {"Lyon", "Paris"}}});
    heberger(numero, [&](frmTessera&, WebEmailCtr& e) {
        // The window is really open here, so isVisible() can be used. A failed ASSERT only leaves
        // the action.
        ASSERT_TRUE(e.isVisible());
        EXPECT_TRUE(e.ListValeurs->isVisible());
        AuditDisposition audit(QStringLiteral("WebEmailCtr"));
        audit.Verifier(&e);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        // The editor must lie wholly inside the place its parent gives it, or an edge would be cut
        // off.
        EXPECT_TRUE(e.parentWidget()->rect().contains(e.geometry()));
    });
}

TEST_F(EditeurEmailHeberge, EmptyNameShowsTheManagersMessage)
{
    const int32_t numero = formulaire("Contact", {{"Nom"}});
    // Taken before the window opens, to compare the rows with after the refusal.
    const QStringList avant = lignes(QStringLiteral("select NomEmail, SujetEmail from EMAIL"));
    heberger(numero, [&](frmTessera& f, WebEmailCtr& e) {
        e.TextNom->clear();
        e.TextSujet->setText("Changé");
        f.CommandValider_Click();
        // A refusal keeps the window open, so the user can correct the name.
        EXPECT_TRUE(f.isVisible());
    });
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Le nom de l'objet ne doit pas être vide");
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    // The new subject was typed but never stored: the refusal stops the save as a whole.
    EXPECT_EQ(lignes(QStringLiteral("select NomEmail, SujetEmail from EMAIL")), avant);
}

TEST_F(EditeurEmailHeberge, AcceptedFormIsSavedWithItsFieldsAndValues)
{
    // Exists only to hold the name "Contact", which the second form then asks for and receives as
    // Contact_2.
    formulaire("Contact");
    const int32_t numero = formulaire("Devis", {{"Nom"}, {"Produit", Champ::ListeChoix, {"Table", "Chaise"}}});
    // Queued before the window opens, for the click on the colour button inside the action.
    messages.Couleurs << 0x00FF00;
    heberger(numero, [&](frmTessera& f, WebEmailCtr& e) {
        EXPECT_EQ(e.TextNom->text(), "Devis");
        e.TextNom->setText("Contact");
        e.TextEmail->setText("ventes@exemple.fr");
        e.TextSujet->setText("Demande de devis");
        e.TexteBouton->setText("Demander");
        // Entry 0 is the priority 1 read in the row below.
        e.lstniveau->setCurrentIndex(0);
        // One click turns the setting off, as the form was created with it on; the row then holds
        // False.
        e.CheckSmtpOrvane->click();
        e.CommandCouleurChamps->click();
        e.SliderLargeurChamps->setValue(180);
        // The list moved above the name, a value added, the name field required.
        cliquer(e.GrilleChamps, "Produit");
        // Produit goes from 2 to 1 and Nom takes 2.
        e.cmdPosPlus->click();
        // The added value becomes current, so the text set next goes into it and not into "Table".
        e.cmdAjouterValeur->click();
        e.TextValeur->setText("Banc d'essai");
        cliquer(e.GrilleChamps, "Nom");
        e.champreq->click();
        // The new field becomes current as well, and the label, the kind and the mark that follow
        // are its own.
        e.cmdNouveau->click();
        e.TextLibelle->setText("Courriel");
        e.ComboTypes->setCurrentIndex(Champ::Email);
        // The kind must be set before this click, because the box is disabled for a text field.
        e.champrep->click();
        f.CommandValider_Click();
    });
    // An accepted form is saved without any message, the name's new suffix included.
    EXPECT_EQ(messages.Textes(), QStringList{});
    // The row gives the values after the save: the name with its suffix, and the colour 0x00FF00
    // as 65280.
    EXPECT_EQ(lignes(QStringLiteral("select NomEmail, DestinataireEmail, SujetEmail, TexteBouton, Priority, SmtpOrvane, "
                                    "CouleurChamps, LargeurChamps from EMAIL where NumEmail = %1")
                         .arg(numero)),
              QStringList{"Contact_2|ventes@exemple.fr|Demande de devis|Demander|1|False|65280|180"});
    // Saved positions follow the move and not the order of loading: the list is first, the
    // required name second and the added address third, with the reply mark.
    EXPECT_EQ(lignes(QStringLiteral("select LibelléChamp, TypeChamp, PositionChamp, ChampRequis, ChampReply "
                                    "from EMAIL_Champ where NumEmail = %1 order by PositionChamp")
                         .arg(numero)),
              (QStringList{"Produit|2|1|False|False", "Nom|0|2|True|False", "Courriel|5|3|False|True"}));
    // Values are reached through their field. This proves that each was stored under the field's
    // number, and that the apostrophe typed in the last one survives the save.
    EXPECT_EQ(lignes(QStringLiteral("select v.ContenuValeur, v.PositionValeur from EMAIL_Valeur v, EMAIL_Champ c "
                                    "where v.NumChamp = c.NumChamp and c.NumEmail = %1 order by v.PositionValeur")
                         .arg(numero)),
              (QStringList{"Table|1", "Chaise|2", "Banc d'essai|3"}));
}

} // namespace
