// The designer window and its table, grouping and criterion dialogs, driven offscreen on a real
// new project holding a small design.
#include "cells/FichiersTemporairesObjet.h"
#include "cells/GestionnaireObjets.h"
#include "cells/OccupationStudio.h"
#include "cells/Tessera.h"
#include "metabase/SchemaConcepteur.h"
#include "metabase/WebMetaBase.h"
#include "metabase/ui/CadreDroitsTable.h"
#include "metabase/ui/FenetresMetaBaseStudio.h"
#include "metabase/ui/frmCritere.h"
#include "metabase/ui/frmDetailChamp.h"
#include "metabase/ui/frmMetaBase.h"
#include "metabase/ui/frmType.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "tests/metabase/PetiteConceptionDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Writes the rows in display order with "*" after a selected one, so a single comparison checks
// contents, order and selection together: a list with BD selected above Romans reads "BD*",
// "Romans". An empty list gives an empty QStringList.
QStringList textes(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text() + (liste->item(i)->isSelected() ? QStringLiteral("*") : QString());
    return t;
}

// Which of the window's commands are enabled, as "name" or "-name".
QStringList etats(const frmMetaBase& f)
{
    // The order of the buttons here is part of the contract, since tests slice the result: mid(5)
    // starts at cmdMoins, and mid(2, 4) runs from Modchamp to cmdMoins. A button inserted in the
    // middle would shift those slices.
    QStringList t;
    for (QWidget* b : std::initializer_list<QWidget*>{f.modcateg, f.supcateg, f.Modchamp, f.SupChamp, f.cmdPlus,
                                                      f.cmdMoins, f.cmdup, f.cmddown, f.cmdPropChampCateg})
        t << (b->isEnabled() ? QString() : QStringLiteral("-")) + b->objectName();
    return t;
}

// Selects a row with a real mouse click, so the window's own selection handling runs. The text
// must match one row exactly; a missing or duplicate text fails the assertion. That assertion
// leaves this helper alone, so the calling test carries on with its old selection.
void choisir(QListWidget* liste, const QString& texte)
{
    const QList<QListWidgetItem*> items = liste->findItems(texte, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << texte.toStdString();
    // An item view takes its mouse events on the viewport, and visualItemRect is expressed in the
    // viewport's coordinates, so the click has to be sent there and not to the list itself.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(items.first()).center());
}

// Where the click opens a modal dialog, it comes back once that dialog has closed. The dialog's
// handler must therefore be registered before the call, and what the dialog wrote can be checked
// right after it.
void cliquer(QAbstractButton* bouton)
{
    // A check box or an option takes clicks on its mark and caption only, at its left.
    if (qobject_cast<QCheckBox*>(bouton) || qobject_cast<QRadioButton*>(bouton))
        QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(6, bouton->height() / 2));
    else
        QTest::mouseClick(bouton, Qt::LeftButton);
}

// Called from inside a handler, while the window is open, so the layout audited is the one
// displayed. The object name labels the audit, and a failure prints its full report.
void auditer(QWidget* fenetre)
{
    AuditDisposition audit(fenetre->objectName());
    audit.Verifier(fenetre);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
}

// One window object serves all the openings of a test, so a second call to concevoir also shows
// what the first left behind in it. Modal windows are driven by handlers registered ahead of time;
// the database is then read through the fixture's helpers, inside the handler for the work in
// progress and after it for what was kept.
class ConcepteurUi : public PetiteConceptionDeTest
{
protected:
    // Opens the designer on the project, runs the action on the shown window, then cancels it
    // unless the action closed it.
    void concevoir(const std::function<void(frmMetaBase&)>& action)
    {
        // The handler has to be in place before Ouvrir, which does not return until the window is
        // closed. That is also why capturing the action by reference is enough here: the handler
        // runs while this call is still on the stack.
        QuandFenetreModale<frmMetaBase>([&](frmMetaBase& f) {
            action(f);
            if (f.isVisible())
                cliquer(f.CmdAnnuler);
        });
        fenetre.Ouvrir(&con(), &vezuzIde, QStringLiteral("Mon site.ovx"));
    }
    // Answers the next modal dialog of type D with the action.
    template<typename D>
    static void ensuite(std::function<void(D&)> action)
    {
        // The action is copied into the handler because this function returns before the dialog
        // opens. A reference capture, as in concevoir, would dangle by the time the dialog
        // appears.
        QuandFenetreModale<D>([action](D& d) { action(d); });
    }

    // Every row of the design tables on `projet` and of the rights on `droits`.
    static QStringList conception(Connexion& projet, Connexion& droits)
    {
        // Builds a snapshot to compare before and after an opening, one string per table such as
        // "Critere:row/row". Sorting by the first column keeps the result independent of storage
        // order. The Texte and Ligne tables and the text files are not part of it, so a test that
        // cares about them checks them separately.
        QStringList rangs;
        // Table is a reserved word in SQL, hence the brackets around that name.
        for (const char* table :
             {"Groupement", "[Table]", "Critere", "Champs", "Valeur", "Relation", "ListeDe", "Produits", "TypeData"})
            rangs << QString::fromLatin1(table) + u':'
                         + LignesDe(projet, QStringLiteral("select * from %1 order by 1").arg(QLatin1String(table)))
                               .join(u'/');
        rangs << QStringLiteral("DroitTable:")
                     + LignesDe(droits, QStringLiteral("select * from DroitTable order by 1, 2")).join(u'/');
        return rangs;
    }

    // Held by the fixture and not created in concevoir, so that a test can set DetailChamp before
    // the opening and look at the controls after it.
    frmMetaBase fenetre;
};

// The studio's busy count, as the main window keeps it.
class OccupationDeTest : public OccupationStudio
{
public:
    void Entrer() override { ++occupations; }
    void Sortir() override { --occupations; }
    // Goes to 1 while the designer is open and must come back to 0 once it closes; any other final
    // value means Entrer and Sortir were not paired.
    int occupations = 0;
};

TEST_F(ConcepteurUi, OuvertureListesEtBoutons)
{
    // Removing type 9 first makes the count of nine taken inside the window a check on the state
    // the opening leaves, not on the untouched fixture.
    sql("delete from TypeData where NumTypeData = 9");
    concevoir([&](frmMetaBase& f) {
        EXPECT_EQ(f.windowTitle(), "Configuration");
        EXPECT_EQ(lignes("select count(*) from TypeData"), QStringList{"9"});
        EXPECT_EQ(f.TypeObjet->currentText(), "Livres");
        EXPECT_EQ(f.TypeObjet->count(), 2);
        // Two tables: the first is selected and the used list stays empty.
        EXPECT_EQ(textes(f.ListCategs), (QStringList{"BD*", "Romans"}));
        EXPECT_EQ(textes(f.ListChampsCateg), QStringList{});
        EXPECT_EQ(textes(f.ListChamps), (QStringList{"Auteur", "Titre"}));
        // BD is selected, so it can be changed or deleted. The other seven commands need a
        // selected criterion or a selected field, and there is neither yet.
        EXPECT_EQ(etats(f), (QStringList{"modcateg", "supcateg", "-Modchamp", "-SupChamp", "-cmdPlus", "-cmdMoins",
                                         "-cmdup", "-cmddown", "-cmdPropChampCateg"}));
        auditer(&f);

        // A table with fields: the one in the middle can go both ways.
        choisir(f.ListCategs, "Romans");
        EXPECT_EQ(textes(f.ListChampsCateg), (QStringList{"Titre", "Prix", "Auteur"}));
        EXPECT_EQ(textes(f.ListChamps), QStringList{});
        choisir(f.ListChampsCateg, "Prix");
        EXPECT_EQ(etats(f), (QStringList{"modcateg", "supcateg", "-Modchamp", "-SupChamp", "-cmdPlus", "cmdMoins",
                                         "cmdup", "cmddown", "cmdPropChampCateg"}));
        // Moving Prix up exchanges it with Titre, and the new positions are in the database at
        // once, numbered from 0. The selection follows the field, so the next click acts on Prix
        // again.
        cliquer(f.cmdup);
        EXPECT_EQ(textes(f.ListChampsCateg), (QStringList{"Prix*", "Titre", "Auteur"}));
        EXPECT_EQ(champs(10), (QStringList{"Prix|0", "Titre|1", "Auteur|2"}));
        EXPECT_FALSE(f.cmdup->isEnabled());
        EXPECT_TRUE(f.cmddown->isEnabled());
        // Two clicks take Prix from position 0 to 1, then to 2. The second one works because Prix
        // is still selected and, in the middle, cmddown stays enabled; on the last row it is
        // disabled.
        cliquer(f.cmddown);
        cliquer(f.cmddown);
        EXPECT_EQ(textes(f.ListChampsCateg), (QStringList{"Titre", "Auteur", "Prix*"}));
        EXPECT_FALSE(f.cmddown->isEnabled());

        // Sorting by name: stored, nothing selected; unchecking changes nothing.
        cliquer(f.CheckTrierAlpha);
        EXPECT_EQ(textes(f.ListChampsCateg), (QStringList{"Auteur", "Prix", "Titre"}));
        EXPECT_EQ(champs(10), (QStringList{"Auteur|0", "Prix|1", "Titre|2"}));
        EXPECT_EQ(etats(f).mid(5), (QStringList{"-cmdMoins", "-cmdup", "-cmddown", "-cmdPropChampCateg"}));
        cliquer(f.CheckTrierAlpha);
        EXPECT_EQ(champs(10), (QStringList{"Auteur|0", "Prix|1", "Titre|2"}));

        // "<--" takes the field out of the table and back among the possible criteria.
        choisir(f.ListChampsCateg, "Prix");
        cliquer(f.cmdMoins);
        EXPECT_EQ(textes(f.ListChampsCateg), (QStringList{"Auteur", "Titre"}));
        EXPECT_EQ(textes(f.ListChamps), QStringList{"Prix"});
        // The gap left by Prix at position 1 is closed: Titre moves from 2 to 1, so the positions
        // stay consecutive from 0.
        EXPECT_EQ(champs(10), (QStringList{"Auteur|0", "Titre|1"}));
        EXPECT_EQ(dependances(), QStringList{"V33"});

        // A grouping with one table: nothing selected, every criterion of the grouping possible.
        f.TypeObjet->setCurrentIndex(1);
        // Qt sends activated when the user picks an entry, not when the index is set by code, so
        // the test has to emit it for the window to load the other grouping.
        emit f.TypeObjet->activated(1);
        EXPECT_EQ(textes(f.ListCategs), QStringList{"Vinyles"});
        EXPECT_EQ(textes(f.ListChamps), QStringList{"Format"});
        choisir(f.ListChamps, "Format");
        EXPECT_EQ(etats(f).mid(2, 4), (QStringList{"Modchamp", "SupChamp", "-cmdPlus", "-cmdMoins"}));
        // Format was selected with no table to put it in, so cmdPlus stayed disabled. Choosing the
        // table keeps the criterion selected, and the pair of selections is what enables the
        // button.
        choisir(f.ListCategs, "Vinyles");
        EXPECT_EQ(textes(f.ListChamps), QStringList{"Format*"});
        EXPECT_TRUE(f.cmdPlus->isEnabled());
    });
}

TEST_F(ConcepteurUi, ChampAjouteEtProprietesParLeDialogueDesChamps)
{
    QStringList appels;
    // Stands in for the field dialog: it gets the number of the field to edit, or -1 for a new
    // one, and returns the number of the field it handled. It reads the table, criterion and field
    // from the window, as the calls recorded here show.
    fenetre.DetailChamp = [&](Connexion& c, FenetreConcepteur& f, int32_t numChamp) -> int32_t {
        appels << QStringLiteral("%1|%2|%3|%4").arg(numChamp).arg(f.NumTableSelectionnee()).arg(f.NumCritereSelectionne())
                      .arg(f.NomChampSelectionne());
        if (numChamp != -1)
            return numChamp;
        // Position 1 puts the new field after Prix, which BD already holds at 0. The row must
        // exist on return, since the window then reloads its lists and shows Titre among the used
        // fields.
        c.Execute(QStringLiteral("insert into Champs (NumChamp, NumTable, NumCritere, Position, NumTypeData) values "
                                 "(40, ?, ?, 1, 2)"),
                  {f.NumTableSelectionnee(), f.NumCritereSelectionne()});
        return 40;
    };
    concevoir([&](frmMetaBase& f) {
        choisir(f.ListChamps, "Titre");
        EXPECT_TRUE(f.cmdPlus->isEnabled());
        EXPECT_FALSE(f.cmdMoins->isEnabled());
        cliquer(f.cmdPlus);
        EXPECT_EQ(textes(f.ListChampsCateg), (QStringList{"Prix", "Titre"}));
        EXPECT_EQ(textes(f.ListChamps), QStringList{"Auteur"});
        choisir(f.ListChampsCateg, "Titre");
        cliquer(f.cmdPropChampCateg);
        EXPECT_EQ(textes(f.ListChampsCateg), (QStringList{"Prix", "Titre*"}));
        EXPECT_FALSE(f.cmddown->isEnabled());
    });
    // The first call comes from cmdPlus: no field yet, table 11 (BD), criterion 20 (Titre), empty
    // field name. The second comes from the properties button: field 40 in the same table, no
    // possible criterion selected, field name Titre.
    EXPECT_EQ(appels, (QStringList{"-1|11|20|", "40|11|-1|Titre"}));
}

TEST_F(ConcepteurUi, GroupementsEtTablesParLeDialogueDesTypes)
{
    concevoir([&](frmMetaBase& f) {
        ensuite<frmType>([&](frmType& d) {
            EXPECT_EQ(d.windowTitle(), "Définition d'un groupement pour Livres");
            // The same dialog serves groupings and tables. For a grouping the catalogue frame and
            // the rights box are disabled; further down, opened for a table, it has the rights box
            // enabled.
            EXPECT_FALSE(d.FrameCatalogue->isEnabled());
            EXPECT_FALSE(d.CheckGestAcces->isEnabled());
            EXPECT_EQ(d.nomtype->text(), "");
            auditer(&d);
            // The existing grouping is called Disques, so this refusal shows that names are
            // compared without regard to case. The dialog stays open, and the second name can be
            // typed in the same visit.
            d.nomtype->setText("disques");
            cliquer(d.CmdValider);
            EXPECT_TRUE(d.isVisible());
            d.nomtype->setText("Jeux d'été");
            cliquer(d.CmdValider);
        });
        cliquer(f.CmdAjouteGroupement);
        EXPECT_EQ(messages.Textes(),
                  QStringList{"Attention, ce nom de groupement est déjà utilisé, veuillez en choisir un autre."});
        EXPECT_EQ(lignes("select CodeGroupement from Groupement order by NumGroupement"),
                  (QStringList{"Livres", "Disques", "Jeux d'été"}));
        // Creating a grouping adds it to the box without switching to it: the count goes from 2 to
        // 3, but Livres remains current and the next table is created in Livres.
        EXPECT_EQ(f.TypeObjet->currentText(), "Livres");
        EXPECT_EQ(f.TypeObjet->count(), 3);

        // A new table: an empty name is refused, then the table is written and selected.
        messages.Effacer();
        ensuite<frmType>([&](frmType& d) {
            EXPECT_EQ(d.windowTitle(), "Définition d'un type pour Livres");
            EXPECT_EQ(d.TextNomLigne->text(), "(Aucune ligne modèle sélectionnée)");
            EXPECT_TRUE(d.TextNomLigne->isReadOnly());
            EXPECT_TRUE(d.CheckGestAcces->isEnabled());
            EXPECT_FALSE(d.CheckGestAcces->isChecked());
            auditer(&d);
            cliquer(d.CmdValider);
            d.nomtype->setText("Polars");
            cliquer(d.CmdValider);
        });
        cliquer(f.addcateg);
        EXPECT_EQ(messages.Textes(), QStringList{"Le nom du Type doit être renseigné"});
        EXPECT_EQ(textes(f.ListCategs), (QStringList{"BD", "Polars*", "Romans"}));
        // The new table takes the number after 12, the highest in the fixture.
        EXPECT_EQ(lignes("select NumTable, CodeTableSQL from [Table] where CodeTable = 'Polars'"),
                  QStringList{"13|Polars"});

        // Renamed through "&Modifier": it stays selected; Annuler writes nothing.
        ensuite<frmType>([&](frmType& d) {
            EXPECT_EQ(d.nomtype->text(), "Polars");
            d.nomtype->setText("Policiers");
            cliquer(d.CmdValider);
        });
        cliquer(f.modcateg);
        EXPECT_EQ(textes(f.ListCategs), (QStringList{"BD", "Policiers*", "Romans"}));
        ensuite<frmType>([&](frmType& d) {
            d.nomtype->setText("Autre");
            cliquer(d.CmdAnnuler);
        });
        cliquer(f.modcateg);
        EXPECT_EQ(lignes("select CodeTable from [Table] where NumTable = 13"), QStringList{"Policiers"});
    });
}

TEST_F(ConcepteurUi, GererLesDroitsEnregistreLaTableUneFois)
{
    concevoir([&](frmMetaBase& f) {
        ensuite<frmType>([&](frmType& d) {
            // With no name the box stays clear and nothing is written.
            cliquer(d.CheckGestAcces);
            EXPECT_FALSE(d.CheckGestAcces->isChecked());
            EXPECT_FALSE(d.FrameUtilisateurs->isVisible());
            d.nomtype->setText("Essais");
            // Checking the box writes the table immediately, which is why the dialog already has
            // number 13 before OK. The rights need that number: they are recorded under names such
            // as Table10.
            cliquer(d.CheckGestAcces);
            EXPECT_TRUE(d.CheckGestAcces->isChecked());
            EXPECT_TRUE(d.FrameUtilisateurs->isVisible());
            EXPECT_EQ(d.Numero(), 13);
            // The rights texts name the table as typed, before and after the save.
            EXPECT_EQ(d.FrameUtilisateurs->NomType(), "Essais");
            // OK goes on as the change of the table just written: no second table.
            d.nomtype->setText("Essais d'été");
            EXPECT_EQ(d.FrameUtilisateurs->NomType(), "Essais d'été");
            cliquer(d.CmdValider);
            EXPECT_FALSE(d.isVisible());
        });
        cliquer(f.addcateg);
        // The SQL name follows the final title, with the space and the apostrophe turned into
        // underscores and the accents dropped: "Essais d'été" becomes Essais_d_ete. A single row
        // shows that the save by the box and the save by OK hit the same table.
        EXPECT_EQ(lignes("select NumTable, CodeTable, CodeTableSQL from [Table] where NumTable > 12"),
                  QStringList{"13|Essais d'été|Essais_d_ete"});
        // The rows that go with a new table must not be doubled by the second save either: one in
        // Produits and one in Champs.
        EXPECT_EQ(lignes("select count(*) from Produits where NomTable = 'Table13'"), QStringList{"1"});
        EXPECT_EQ(lignes("select count(*) from Champs where NumTable = 13"), QStringList{"1"});
    });
    EXPECT_EQ(messages.Textes(), QStringList{"Le nom du Type doit être renseigné"});
    EXPECT_EQ(messages.Messages.value(0).titre, "Champ vide");

    // A table with rights opens with the box checked and its frame shown.
    concevoir([&](frmMetaBase& f) {
        ensuite<frmType>([&](frmType& d) {
            EXPECT_TRUE(d.CheckGestAcces->isChecked());
            EXPECT_TRUE(d.FrameUtilisateurs->isVisible());
            cliquer(d.CmdAnnuler);
        });
        choisir(f.ListCategs, "Romans");
        cliquer(f.modcateg);
    });
}

// The object manager as the table's dialog opens it: the cells it was shown, as kind|object.
class GestionnaireDeTest : public GestionnaireObjets
{
public:
    void Ouvrir(Tessera& cellule, bool, int32_t, int32_t) override
    {
        ouvertes << cellule.TypeObjetCase + QLatin1Char('|') + QString::number(cellule.NumObjetCase);
    }
    void DechargeArbres() override {}
    QStringList ouvertes;
};

// "Créer" gives the table its default catalogue line, which its catalogue row names and the box
// shows; "Modifier" opens the object manager on the line's text that lists the table's fields.
TEST_F(ConcepteurUi, LaLigneDeCatalogueSeCreeEtSeModifieDepuisLaTable)
{
    GestionnaireDeTest gestionnaire;
    // Declared after the manager, so it is destroyed first and the manager outlives the scope in
    // which it is installed.
    GestionnaireObjets::Portee portee{gestionnaire};
    concevoir([&](frmMetaBase& f) {
        ensuite<frmType>([&](frmType& d) {
            EXPECT_EQ(d.TextNomLigne->text(), "(Aucune ligne modèle sélectionnée)");
            EXPECT_TRUE(d.CmdAjouter->isEnabled());
            EXPECT_FALSE(d.CmdModif->isEnabled());
            cliquer(d.CmdAjouter);
            EXPECT_EQ(d.TextNomLigne->text(), "Produits 1");
            EXPECT_TRUE(d.CmdModif->isEnabled());
            cliquer(d.CmdModif);
            // "Créer" has already written the line, so cancelling this dialog does not take it
            // back; the checks after the window closes still find it.
            cliquer(d.CmdAnnuler);
        });
        choisir(f.ListCategs, "Romans");
        cliquer(f.modcateg);
        // Kept with the design: the designer's "Annuler" would undo the line too.
        cliquer(f.CmdValider);
    });
    // With no row, value(0) gives an empty string and toInt gives 0, so the query on Ligne finds
    // nothing and the comparison fails cleanly.
    const QString ligne = lignes("select NumLigne from Produits where NumTable = -1 and NomTable = 'Table10'").value(0);
    EXPECT_EQ(LignesDe(con(), "select nomligne, numpage from Ligne where NumLigne = ?", {ligne.toInt()}),
              QStringList{"Produits 1|-1"});
    EXPECT_EQ(gestionnaire.ouvertes,
              lignes("select 'Texte|' & NumTexte from Texte where NumTableCritere = 10 and NomTexte = 'txt_catalogue_10'"));
    // Needed beside the comparison above: if the text did not exist and nothing had been opened,
    // two empty lists would compare equal.
    EXPECT_EQ(gestionnaire.ouvertes.size(), 1);
}

// "Supprimer", once confirmed, leaves the table without a catalogue line, which the design's
// application no longer makes again; the buttons follow whether the table has a line, and
// "Créer" gives it one again.
TEST_F(ConcepteurUi, LaLigneDeCatalogueSeSupprimeDepuisLaTable)
{
    const QString question = frmType::QuestionSuppression;
    // Reads the default catalogue row of a table, the one with NumTable = -1. Three results
    // matter: a positive line number, -1 when the line was deleted on purpose, and 0 when there is
    // no row at all.
    const auto ligneDe = [this](int table) {
        return lignes(QStringLiteral("select NumLigne from Produits where NumTable = -1 and NomTable = 'Table%1'").arg(table))
            .value(0)
            .toInt();
    };
    const auto boutons = [](const frmType& d) {
        QStringList t;
        for (const QPushButton* b : {d.CmdAjouter, d.CmdModif, d.CmdSupp})
            t << (b->isEnabled() ? QString() : QStringLiteral("-")) + b->objectName();
        return t;
    };
    // The design's application gives every table its default line.
    concevoir([&](frmMetaBase& f) { cliquer(f.CmdValider); });
    const int32_t ligne = ligneDe(10);
    const int32_t autre = ligneDe(11);
    ASSERT_GT(ligne, 0);
    ASSERT_GT(autre, 0);
    // The line must have cells beforehand, otherwise the count of 0 after the deletion would prove
    // nothing.
    ASSERT_GT(lignes(QStringLiteral("select count(*) from [Case] where NumLigne = %1").arg(ligne)).value(0).toInt(), 0);

    concevoir([&](frmMetaBase& f) {
        ensuite<frmType>([&](frmType& d) {
            EXPECT_EQ(d.TextNomLigne->text(), LignesDe(con(), "select nomligne from Ligne where NumLigne = ?", {ligne}).value(0));
            EXPECT_EQ(boutons(d), (QStringList{"-CmdAjouter", "CmdModif", "CmdSupp"}));
            // The answers are used in order, one per question: the first click on CmdSupp gets No
            // and leaves the line in place, the second gets Yes and deletes it.
            messages.Reponses << vbNo << vbYes;
            cliquer(d.CmdSupp);
            EXPECT_EQ(ligneDe(10), ligne);
            cliquer(d.CmdSupp);
            EXPECT_EQ(d.TextNomLigne->text(), "(Aucune ligne modèle sélectionnée)");
            EXPECT_EQ(boutons(d), (QStringList{"CmdAjouter", "-CmdModif", "-CmdSupp"}));
            cliquer(d.CmdValider);
        });
        choisir(f.ListCategs, "Romans");
        cliquer(f.modcateg);
        cliquer(f.CmdValider);
    });
    EXPECT_EQ(messages.Textes(), (QStringList{question, question}));
    for (const MessageRecorder::Message& m : messages.Messages) {
        EXPECT_EQ(m.icone, vbQuestion);
        EXPECT_EQ(m.boutons, vbYesNo);
    }
    // The row in Produits stays, with -1 in place of the line number. That mark is what lets the
    // next application of the design tell a line deleted on purpose from one not made yet.
    const QStringList sansLigne{"-1"};
    EXPECT_EQ(lignes("select NumLigne from Produits where NumTable = -1 and NomTable = 'Table10'"), sansLigne);
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from Ligne where NumLigne = %1").arg(ligne)), QStringList{"0"});
    EXPECT_EQ(lignes(QStringLiteral("select count(*) from [Case] where NumLigne = %1").arg(ligne)), QStringList{"0"});
    // Deleting the line of table 10 must leave the one of table 11 with its own number.
    EXPECT_EQ(ligneDe(11), autre);

    // Applied again, the design leaves the table without its line.
    concevoir([&](frmMetaBase& f) { cliquer(f.CmdValider); });
    EXPECT_EQ(lignes("select NumLigne from Produits where NumTable = -1 and NomTable = 'Table10'"), sansLigne);

    // "Créer" makes it again, and the design's application keeps it up to date from then on.
    concevoir([&](frmMetaBase& f) {
        ensuite<frmType>([&](frmType& d) {
            EXPECT_EQ(boutons(d), (QStringList{"CmdAjouter", "-CmdModif", "-CmdSupp"}));
            cliquer(d.CmdAjouter);
            EXPECT_EQ(boutons(d), (QStringList{"-CmdAjouter", "CmdModif", "CmdSupp"}));
            cliquer(d.CmdValider);
        });
        choisir(f.ListCategs, "Romans");
        cliquer(f.modcateg);
        cliquer(f.CmdValider);
    });
    EXPECT_GT(ligneDe(10), 0);
    // The line is known through Produits; NumLigneModele in the table's own row reads -1 even
    // though a line exists again.
    EXPECT_EQ(lignes("select NumLigneModele from [Table] where NumTable = 10"), sansLigne);
    EXPECT_EQ(messages.Textes(), (QStringList{question, question}));
}

TEST_F(ConcepteurUi, CriteresParLeDialogueDesCriteres)
{
    SchemaConcepteur::VerifierTypesDonnees(con());
    // Criterion 21 is Auteur. Type 4 and use 1 differ from what a new criterion shows, "Texte" for
    // instance, so the second dialog below can be seen to load the stored values and not its
    // defaults.
    sql("update Critere set TypeCritere = 4, CheckCritere = 1 where NumCritere = 21");
    concevoir([&](frmMetaBase& f) {
        ensuite<frmCritere>([&](frmCritere& d) {
            EXPECT_EQ(d.windowTitle(), "Critère");
            EXPECT_EQ(d.nomcritere->maxLength(), 25);
            EXPECT_EQ(d.ListeType->count(), 8);
            EXPECT_EQ(d.ListeType->currentText(), "Texte");
            auditer(&d);
            d.nomcritere->setText("Prix!");
            cliquer(d.CmdValider);
            EXPECT_TRUE(d.isVisible());
            d.nomcritere->setText("Éditeur");
            d.ListeType->setCurrentIndex(d.ListeType->findText("Oui/Non"));
            cliquer(d.CheckAffiche[1]);
            cliquer(d.CmdValider);
        });
        cliquer(f.Addchamp);
        EXPECT_EQ(messages.Textes(), QStringList{"Veuillez vérifier la syntaxe du nom de votre critère.\r\n"
                                                 "Les caractères . , ! ne sont pas autorisés"});
        // Éditeur comes between Auteur and Titre, so the accent is ignored in sorting; by
        // character code it would come after Titre.
        EXPECT_EQ(textes(f.ListChamps), (QStringList{"Auteur", "Éditeur*", "Titre"}));
        // "Oui/Non" is stored as type 4, the second box of CheckAffiche as use 1, and the
        // criterion belongs to grouping 1, Livres. Unlike the SQL name of a table, that of a
        // criterion keeps its accent.
        EXPECT_EQ(lignes("select CodeCritereSQL, TypeCritere, CheckCritere, NumGroupement from Critere where "
                         "CodeCritere = 'Éditeur'"),
                  QStringList{"Éditeur|4|1|1"});

        // An existing criterion shows its own type and use; cancelled, it stays selected.
        choisir(f.ListChamps, "Auteur");
        ensuite<frmCritere>([&](frmCritere& d) {
            EXPECT_EQ(d.nomcritere->text(), "Auteur");
            EXPECT_EQ(d.ListeType->currentText(), "Oui/Non");
            EXPECT_TRUE(d.CheckAffiche[1]->isChecked());
            cliquer(d.CmdAnnuler);
        });
        cliquer(f.Modchamp);
        EXPECT_EQ(textes(f.ListChamps), (QStringList{"Auteur*", "Éditeur", "Titre"}));
        // A cancelled creation selects nothing.
        ensuite<frmCritere>([&](frmCritere& d) { cliquer(d.CmdAnnuler); });
        cliquer(f.Addchamp);
        // Auteur was selected before this creation, and the cancel does not bring that selection
        // back, unlike the cancel of a change.
        EXPECT_EQ(textes(f.ListChamps), (QStringList{"Auteur", "Éditeur", "Titre"}));
    });
}

TEST_F(ConcepteurUi, SuppressionsConfirmees)
{
    const QString question = QStringLiteral("Êtes-vous sûr de vouloir supprimer cet objet ?");
    concevoir([&](frmMetaBase& f) {
        choisir(f.ListCategs, "Romans");
        // Two answers for two clicks: No must leave table 10 in place, Yes must delete it together
        // with its rights.
        messages.Reponses << vbNo << vbYes;
        cliquer(f.supcateg);
        EXPECT_EQ(lignes("select count(*) from [Table] where NumTable = 10"), QStringList{"1"});
        cliquer(f.supcateg);
        EXPECT_EQ(lignes("select count(*) from [Table] where NumTable = 10"), QStringList{"0"});
        EXPECT_EQ(textes(f.ListCategs), QStringList{"BD"});
        EXPECT_EQ(droits(), (QStringList{"Table11", "Table12"}));

        choisir(f.ListChamps, "Titre");
        messages.Reponses << vbYes;
        cliquer(f.SupChamp);
        // With BD alone in the grouping, no table is selected after the deletion, so the list
        // shows the grouping's criteria in full. That is why Prix appears although BD uses it.
        EXPECT_EQ(textes(f.ListChamps), (QStringList{"Auteur", "Prix"}));

        messages.Reponses << vbYes;
        // Deleting Livres takes BD and its rights along, and the window moves on to the remaining
        // grouping, Disques.
        cliquer(f.CmdSuppGroupement);
        EXPECT_EQ(f.TypeObjet->currentText(), "Disques");
        EXPECT_EQ(textes(f.ListCategs), QStringList{"Vinyles"});
        EXPECT_EQ(droits(), QStringList{"Table12"});
    });
    EXPECT_EQ(messages.Textes(),
              (QStringList{question, question, question,
                           "Êtes-vous sûr de vouloir supprimer ce groupement ?\r\nCela entraînera la suppression de "
                           "toutes les tables reliées à ce groupement !"}));
    for (const MessageRecorder::Message& m : messages.Messages) {
        EXPECT_EQ(m.icone, vbQuestion);
        EXPECT_EQ(m.boutons, vbYesNo);
        EXPECT_EQ(m.titre, "Orvane Studio");
    }
    // Cancelled, the rights are back with the tables.
    EXPECT_EQ(droits(), (QStringList{"Table10", "Table11", "Table12"}));
}

// « Ajouter » of the tables says what to make first when there is no grouping to hold the table.
TEST_F(ConcepteurUi, AjouterUneTableSansGroupementDitQuoiFaireDAbord)
{
    concevoir([&](frmMetaBase& f) {
        // The fixture holds two groupings, and the tables go with them, so two confirmed deletions
        // leave an empty design.
        for (int i = 0; i < 2; ++i) {
            messages.Reponses << vbYes;
            cliquer(f.CmdSuppGroupement);
        }
        // A failed assertion returns from this lambda alone; concevoir then still cancels the
        // window, so the test cannot hang on it.
        ASSERT_EQ(f.TypeObjet->count(), 0);
        messages.Effacer();
        // No handler is registered for frmType: the message takes the place of the dialog.
        cliquer(f.addcateg);
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte,
                  "Une table se range dans un groupement : créez d'abord un groupement avec le bouton «\u00a0Ajouter\u00a0» du "
                  "cadre «\u00a0Groupement\u00a0».");
        EXPECT_EQ(messages.Messages[0].icone, vbExclamation);
        EXPECT_EQ(messages.Messages[0].titre, "Ajouter une table");
        EXPECT_EQ(lignes("select count(*) from [Table]"), QStringList{"0"});
    });
}

TEST_F(ConcepteurUi, ValidationAppliqueLaConceptionALaBaseDuProjet)
{
    const QString colonnes = QStringLiteral("select name from pragma_table_info('Table10') order by cid");
    // Cancelled, nothing of the design is applied nor kept.
    concevoir([&](frmMetaBase& f) {
        choisir(f.ListCategs, "Romans");
        cliquer(f.CheckTrierAlpha);
        cliquer(f.CmdAnnuler);
    });
    EXPECT_EQ(lignes(colonnes), QStringList{});
    EXPECT_EQ(champs(10), (QStringList{"Titre|0", "Prix|1", "Auteur|2"}));
    concevoir([&](frmMetaBase& f) {
        EXPECT_FALSE(f.CheckTrierAlpha->isChecked());
        choisir(f.ListCategs, "Romans");
        cliquer(f.CheckTrierAlpha);
        cliquer(f.CmdValider);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(messages.Textes(), QStringList{});
    // The two service columns come first. The criteria columns do not follow the sorted field
    // positions: the sort gives Auteur, Prix, Titre, while the columns remain Titre, Prix, Auteur.
    EXPECT_EQ(lignes(colonnes), (QStringList{"num", "numUtilisateur", "Titre", "Prix", "Auteur"}));
    EXPECT_EQ(champs(10), (QStringList{"Auteur|0", "Prix|1", "Titre|2"}));
    // Validated, the window starts afresh.
    EXPECT_FALSE(fenetre.CheckTrierAlpha->isChecked());

    const QString dossier = Settings::GetSetting("Parametres", "sauvegarde");
    EXPECT_EQ(frmMetaBase::CheminBase(dossier, "Mon site.ovx"), programme.Projets("Mon site/Database/Mon site.mdb"));
    // The database sits in the Database folder under the project's folder and takes the project
    // file's name with .mdb for extension. Here the folder given is already the project's own, so
    // site is not added a second time.
    EXPECT_EQ(frmMetaBase::CheminBase("/srv/Projets/site", "site.ovx"), "/srv/Projets/site/Database/site.mdb");
}

// Work in every dialog, then Annuler: the design, the rights and the text bodies are as before
// the opening, the studio's earlier unsaved work stays, and saving commits nothing of the rest.
TEST_F(ConcepteurUi, AnnulerRendLaConceptionDAvantLOuverture)
{
    // A text bound to Romans shows the marker of Prix, which the designer deletes.
    sql("insert into Texte (NumTexte, NomTexte, NumTableCritere) values (5, 'Fiche', 10)");
    // The body of a text is a file named after its number, outside the database, so no transaction
    // can bring it back: the cancel has to restore it by other means.
    const QString corps = Chemin::Joindre(FichiersTemporairesObjet::DossierDonnees(), "5.html");
    QDir().mkpath(Chemin::Dossier(corps));
    // The marker names the criterion by number, 22 being Prix, and is stored with its angle
    // brackets escaped as HTML.
    const QByteArray fiche("<p>Prix : &lt;cri_22&gt; euros</p>\r\n");
    FichierTexte::EcrireOctets(corps, fiche);
    // Both connections hold the studio's unsaved work, as after an opening of the project.
    const int niveau = con().BeginTrans();
    vezuzIde.BeginTrans();
    sql("insert into Texte (NumTexte, NomTexte, NumTableCritere) values (6, 'Brouillon', -1)");
    // Taken after the studio's own work has begun and before the window opens, this is the state
    // that the cancel has to give back.
    const QStringList avant = conception(con(), vezuzIde);
    OccupationDeTest occupation;
    OccupationStudio::Portee portee(occupation);

    concevoir([&](frmMetaBase& f) {
        // The autosave waits while the window is open.
        EXPECT_EQ(occupation.occupations, 1);
        ensuite<frmType>([&](frmType& d) {
            d.nomtype->setText("Polars");
            cliquer(d.CheckGestAcces);
            cliquer(d.CmdValider);
        });
        cliquer(f.addcateg);
        ensuite<frmCritere>([&](frmCritere& d) {
            d.nomcritere->setText("Éditeur");
            cliquer(d.CmdValider);
        });
        cliquer(f.Addchamp);
        choisir(f.ListChamps, "Auteur");
        ensuite<frmCritere>([&](frmCritere& d) {
            d.nomcritere->setText("Écrivain");
            cliquer(d.CmdValider);
        });
        cliquer(f.Modchamp);
        choisir(f.ListChamps, "Éditeur");
        // DetailChamp is not set in this test, so the real field dialog opens and is accepted as
        // it stands.
        ensuite<frmDetailChamp>([&](frmDetailChamp& d) { d.CmdValider->click(); });
        cliquer(f.cmdPlus);
        EXPECT_EQ(textes(f.ListChampsCateg), QStringList{"Éditeur"});
        // One answer for the deletion of Prix, one for that of BD.
        messages.Reponses << vbYes << vbYes;
        choisir(f.ListChamps, "Prix");
        cliquer(f.SupChamp);
        // Romans shows both changes: Prix is gone with the positions closed up, and Auteur,
        // renamed through its criterion, appears as Écrivain at 1.
        EXPECT_EQ(champs(10), (QStringList{"Titre|0", "Écrivain|1"}));
        choisir(f.ListCategs, "BD");
        cliquer(f.supcateg);
        choisir(f.ListCategs, "Romans");
        cliquer(f.CheckTrierAlpha);
        EXPECT_EQ(textes(f.ListCategs), (QStringList{"Polars", "Romans*"}));
        // The deletion of Prix must really have rewritten the file; without this check, finding
        // the original bytes after the cancel could mean that nothing had ever changed.
        EXPECT_NE(FichierTexte::LireOctets(corps), fiche);
        EXPECT_EQ(droits(), (QStringList{"Table10", "Table12"}));
        cliquer(f.CmdAnnuler);
    });
    EXPECT_EQ(messages.Textes(), (QStringList{"Êtes-vous sûr de vouloir supprimer cet objet ?",
                                              "Êtes-vous sûr de vouloir supprimer cet objet ?"}));
    EXPECT_EQ(occupation.occupations, 0);
    EXPECT_EQ(conception(con(), vezuzIde), avant);
    EXPECT_EQ(FichierTexte::LireOctets(corps), fiche);
    EXPECT_EQ(con().NiveauTransaction(), niveau);
    EXPECT_EQ(vezuzIde.NiveauTransaction(), 1);
    EXPECT_EQ(lignes("select NomTexte from Texte where NumTexte = 6"), QStringList{"Brouillon"});

    // Saved, the files hold the work of before the opening alone.
    while (con().NiveauTransaction() > 0)
        con().CommitTrans();
    vezuzIde.CommitTrans();
    // New connections opened on the files see what was committed and nothing else, which the
    // connections used so far could not prove.
    Connexion projet;
    projet.Open(con().Fichier());
    Connexion droitsRelus;
    droitsRelus.Open(vezuzIde.Fichier());
    EXPECT_EQ(conception(projet, droitsRelus), avant);
    EXPECT_EQ(LignesDe(projet, QStringLiteral("select NomTexte from Texte where NumTexte = 6")), QStringList{"Brouillon"});
}

TEST_F(ConcepteurUi, LeStudioOuvreLeConcepteurParWebMetaBase)
{
    FenetresMetaBaseStudio fenetres;
    FenetresMetaBase::Portee portee(fenetres);
    QStringList vus;
    // WebMetaBase opens a window of its own, not the fixture's, so it is caught by its type and
    // closed in the handler; otherwise Ouvrir would not return.
    QuandFenetreModale<frmMetaBase>([&](frmMetaBase& f) {
        vus << textes(f.ListCategs);
        cliquer(f.CmdAnnuler);
    });
    WebMetaBase metabase;
    metabase.Ouvrir(&con(), &vezuzIde, QStringLiteral("Mon site.ovx"), "serveur", "base", "login", "secret", true);
    EXPECT_EQ(vus, (QStringList{"BD*", "Romans"}));
    // WebMetaBase keeps the address of the connection it was given, so the connection must outlive
    // any use made of it through this object.
    EXPECT_EQ(metabase.ConnexionMetaBase, &con());
}

} // namespace
