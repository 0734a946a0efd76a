// The criterion picker on a new project with designed tables: the fields of one table listed by
// their label in the order of the table, the label validated or nothing.
#include "cells/donnees/ui/FrmCritereTexte.h"
#include "tests/metabase/ConceptionDeTest.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"

#include <QListWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ChoixCritere : public ConceptionDeTest
{
protected:
    void SetUp() override
    {
        ConceptionDeTest::SetUp();
        const int32_t livres = groupement("Livres");
        romans = table("Romans", livres);
        vide = table("Vide", livres);
        const int32_t titre = critere("Titre", 2, livres);
        const int32_t auteur = critere("Auteur", 2, livres);
        const int32_t auteurBis = critere("Auteur", 3, livres);
        const int32_t annee = critere("Année", 2, livres);
        // Placed in this order: the list follows the positions, not the criteria's numbers.
        champ(romans, annee, 2);
        champ(romans, auteur, 2);
        champ(romans, titre, 2);
        champ(romans, auteurBis, 3);
        sql("update Champs set checkchamp = 3 where NumCritere = ?", {titre}); // shown whatever its use
    }

    // Opens the picker on `table` and runs `action` on it once shown; returns its answer.
    QString choisir(int32_t numTable, const std::function<void(FrmCritereTexte&)>& action)
    {
        QuandFenetreModale<FrmCritereTexte>([&](FrmCritereTexte& f) {
            listes << QStringList();
            for (int i = 0; i < f.ListesCriteres->count(); ++i)
                listes.last() << f.ListesCriteres->item(i)->text();
            selection << f.ListesCriteres->currentRow();
            action(f);
        });
        FrmCritereTexte dialogue;
        EXPECT_EQ(dialogue.windowTitle(), "Critères possibles");
        return dialogue.Ouvrir(&con(), numTable);
    }

    int32_t romans = 0, vide = 0;
    QList<QStringList> listes;
    QList<int> selection;
};

TEST_F(ChoixCritere, ListsTheTablesFieldsAndReturnsTheOneValidated)
{
    EXPECT_EQ(choisir(romans,
                      [](FrmCritereTexte& f) {
                          EXPECT_EQ(f.size(), QSize(265, 210));
                          AuditDisposition audit(QStringLiteral("FrmCritereTexte"));
                          audit.Verifier(&f);
                          EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
                          f.CommandValider->click();
                      }),
              "Année");
    EXPECT_EQ(listes.value(0), (QStringList{"Année", "Auteur", "Titre", "Auteur"}));
    EXPECT_EQ(selection.value(0), 0);

    EXPECT_EQ(choisir(romans,
                      [](FrmCritereTexte& f) {
                          f.ListesCriteres->setCurrentRow(3);
                          f.CommandValider->click();
                      }),
              "Auteur");
    EXPECT_EQ(choisir(romans,
                      [](FrmCritereTexte& f) {
                          f.ListesCriteres->setCurrentRow(2);
                          f.CommandAnnuler->click();
                      }),
              "");
    EXPECT_EQ(choisir(romans, [](FrmCritereTexte& f) { f.reject(); }), "");
}

TEST_F(ChoixCritere, TableWithoutFieldsGivesNothing)
{
    EXPECT_EQ(choisir(vide, [](FrmCritereTexte& f) { f.CommandValider->click(); }), "");
    EXPECT_EQ(listes.value(0), QStringList{});
    EXPECT_EQ(selection.value(0), -1);
}

} // namespace
