// The row, column and size dialogs of the advanced table, driven offscreen: the states they open
// in, their red limit messages, what they hand back, and what they keep from one use to the next.
#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/tableauavance/ui/frmAjoutLC.h"
#include "cells/tableauavance/ui/frmInsertionTableau.h"
#include "cells/tableauavance/ui/frmSuppLC.h"
#include "tests/cells/tableauavance/TableauEnMemoire.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/ImpressionQt.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Only the grid is set up; the table gets neither number nor connection, as the dialogs are tested
// on counts and selection alone.
WebAdvancedTab grille(int32_t lignes, int32_t colonnes)
{
    WebAdvancedTab t;
    t.InitMatrice(lignes, colonnes);
    return t;
}

struct ReponseAjout {
    int32_t resultat;
    QString quoi;
    int32_t nombre;
    QString ou;
};

ReponseAjout ajouter(const WebAdvancedTab& t, std::function<void(frmAjoutLC&)> action)
{
    // The action must be armed before Ouvrir, which does not return until the dialog closes. Every
    // action therefore has to end with a click on confirm or cancel, or the test would hang. The
    // dialog is a shared instance, so its state can carry over from one test to the next.
    QuandFenetreModale<frmAjoutLC>([action](frmAjoutLC& d) { action(d); });
    ReponseAjout r{};
    r.resultat = frmAjoutLC::Instance().Ouvrir(t, r.quoi, r.nombre, r.ou);
    return r;
}

void cliquer(QWidget* controle)
{
    // A radio button reacts only to clicks on its indicator or text, which sit at the left. The
    // centre of a wide button could miss both, so the click goes 4 pixels from the left edge at
    // mid height.
    QTest::mouseClick(controle, Qt::LeftButton, {}, QPoint(4, controle->height() / 2));
}

TEST(DialogueAjoutLC, OuvreSurLeGenreQueLeTableauPeutPrendre)
{
    const struct {
        int32_t lignes, colonnes;
        bool enLignes;
        const char* titre;
        const char* endroit1;
        const char* endroit2;
        // What is left up to 10 in the kind shown: 10 - 7 = 3 columns, 10 - 4 = 6 rows, 10 - 4 = 6
        // columns. Columns are proposed whenever they have room; rows come first only when there
        // are already 10 columns.
        int maximum;
    } cas[] = {
        {4, 7, false, "Nombre de colonnes :", "à gauche de la case sélectionnée", "à droite de la case sélectionnée", 3},
        {4, 10, true, "Nombre de lignes :", "au dessus de la case sélectionnée", "en dessous de la case sélectionnée", 6},
        {10, 4, false, "Nombre de colonnes :", "à gauche de la case sélectionnée", "à droite de la case sélectionnée", 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.lignes << " x " << c.colonnes);
        const WebAdvancedTab t = grille(c.lignes, c.colonnes);
        const ReponseAjout r = ajouter(t, [&](frmAjoutLC& d) {
            EXPECT_EQ(d.windowTitle(), "Ajout de lignes ou colonnes");
            EXPECT_EQ(d.OptionL->isChecked(), c.enLignes);
            EXPECT_EQ(d.nombre->title(), QString::fromUtf8(c.titre));
            EXPECT_EQ(d.endroit1->text(), QString::fromUtf8(c.endroit1));
            EXPECT_EQ(d.endroit2->text(), QString::fromUtf8(c.endroit2));
            EXPECT_EQ(d.ajout->text(), c.enLignes ? "lignes" : "colonnes");
            EXPECT_EQ(d.n->text(), "1");
            EXPECT_EQ(d.trop->text(), "");
            EXPECT_TRUE(d.CommandValider->isEnabled());
            // The count can never take the table past 10, from the opening on.
            EXPECT_EQ(d.UpDown->maximum(), c.maximum);
            // 9 is above the maximum in all three cases, so the counter is held at 3, 6 and 6 and
            // the box must show the held value, not the one asked for.
            d.UpDown->setValue(9);
            EXPECT_EQ(d.n->text(), QString::number(c.maximum));
            cliquer(d.endroit1);
            cliquer(d.CommandValider);
        });
        EXPECT_EQ(r.resultat, 1);
        EXPECT_EQ(r.quoi, c.enLignes ? "ligne" : "colonne");
        EXPECT_EQ(r.nombre, c.maximum);
        EXPECT_EQ(r.ou, c.enLignes ? "haut" : "gauche");
    }
}

TEST(DialogueAjoutLC, LeGenrePleinAfficheLaLimiteEnRouge)
{
    const struct {
        int32_t lignes, colonnes;
        bool cliquerLignes; // the full kind
        const char* message;
    } cas[] = {
        {4, 10, false, "Un tableau ne peut pas excéder 10 colonnes !"},
        {10, 4, true, "Un tableau ne peut pas excéder 10 lignes !"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.message);
        const WebAdvancedTab t = grille(c.lignes, c.colonnes);
        const ReponseAjout r = ajouter(t, [&](frmAjoutLC& d) {
            // The full kind is clicked first to bring up the message and disable the controls,
            // then the free one to check that they come back within the same opening.
            QRadioButton* plein = c.cliquerLignes ? d.OptionL : d.OptionC;
            QRadioButton* libre = c.cliquerLignes ? d.OptionC : d.OptionL;
            cliquer(plein);
            EXPECT_EQ(d.trop->text(), QString::fromUtf8(c.message));
            for (QWidget* w : {static_cast<QWidget*>(d.CommandValider), static_cast<QWidget*>(d.n),
                               static_cast<QWidget*>(d.UpDown), static_cast<QWidget*>(d.ou),
                               static_cast<QWidget*>(d.endroit2)})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            cliquer(libre);
            EXPECT_EQ(d.trop->text(), "");
            EXPECT_TRUE(d.CommandValider->isEnabled());
            EXPECT_TRUE(d.ou->isEnabled());
            // The side text stands for its option.
            cliquer(d.endroit2);
            EXPECT_TRUE(d.Option2->isChecked());
            cliquer(d.CommandAnnuler);
        });
        EXPECT_EQ(r.resultat, 0);
        // The side is handed back even after a cancel, so only the result tells a caller whether
        // to act on it. It is named for the free kind: columns when the rows are full, hence
        // "droite", and rows otherwise, hence "bas".
        EXPECT_EQ(r.ou, c.cliquerLignes ? "droite" : "bas");
    }
}

TEST(DialogueAjoutLC, ChangerDeGenreRecalculeLeMaximum)
{
    const WebAdvancedTab t = grille(8, 3);
    const ReponseAjout r = ajouter(t, [](frmAjoutLC& d) {
        EXPECT_EQ(d.UpDown->maximum(), 7);
        d.UpDown->setValue(5);
        cliquer(d.OptionL);
        // With 3 columns there was room for 7, and 5 was accepted. With 8 rows only 2 fit, so
        // switching kind pulls the count already entered down to 2.
        EXPECT_EQ(d.UpDown->maximum(), 2);
        EXPECT_EQ(d.n->text(), "2");
        cliquer(d.endroit1);
        cliquer(d.CommandValider);
    });
    EXPECT_EQ(r.resultat, 1);
    EXPECT_EQ(r.quoi, "ligne");
    EXPECT_EQ(r.nombre, 2);
    EXPECT_EQ(r.ou, "haut");
}

TEST(DialogueSuppLC, NommeLaSelectionEtGardeLeDernierChoix)
{
    WebAdvancedTab t = grille(3, 4);
    // The bounds are first row, first column, last row, last column: row 2 alone over columns 1 to
    // 2, which gives one singular caption and one plural. The second selection, rows 1 to 3 of
    // column 3, swaps them.
    selectionner(t, 2, 1, 2, 2);
    const auto supprimer = [&t](std::function<void(frmSuppLC&)> action) {
        QuandFenetreModale<frmSuppLC>([action](frmSuppLC& d) { action(d); });
        // A value the dialog cannot return, so that the kind seen afterwards is known to have been
        // written by it, on cancel as well.
        QString quoi = QStringLiteral("?");
        const int32_t resultat = frmSuppLC::Instance().Ouvrir(t, quoi);
        return std::pair{resultat, quoi};
    };
    auto r = supprimer([](frmSuppLC& d) {
        EXPECT_EQ(d.windowTitle(), "Suppression de lignes ou colonnes");
        EXPECT_EQ(d.OptionL->text(), "la ligne de la sélection");
        EXPECT_EQ(d.OptionC->text(), "les 2 colonnes de la sélection");
        cliquer(d.OptionC);
        cliquer(d.CommandValider);
    });
    EXPECT_EQ(r, (std::pair{1, QStringLiteral("colonne")}));

    selectionner(t, 1, 3, 3, 3);
    r = supprimer([](frmSuppLC& d) {
        EXPECT_EQ(d.OptionL->text(), "les 3 lignes de la sélection");
        EXPECT_EQ(d.OptionC->text(), "la colonne de la sélection");
        // Nothing in this opening chose columns; the option is still checked from the previous one
        // because both use the same instance.
        EXPECT_TRUE(d.OptionC->isChecked());
        cliquer(d.CommandAnnuler);
    });
    EXPECT_EQ(r, (std::pair{0, QStringLiteral("colonne")}));
}

TEST(DialogueInsertionTableau, CorrigeLesNombresEtGardeLesDerniers)
{
    // Counts survive between openings, so the 2 expected below holds only if nothing else in the
    // process has opened this dialog and changed them.
    frmInsertionTableau& dialogue = frmInsertionTableau::Instance();
    const struct {
        const char* tape;
        const char* affiche;
    } corrections[] = {
        {"15", "2"}, {"0", "1"}, {"abc", "1"}, {"7", "7"}, {"", ""},
    };
    // The 1 x 1 passed in is not what the box shows, which is 2; the name, by contrast, is taken
    // from the caller.
    int32_t lignes = 1, colonnes = 1;
    QString nom = QStringLiteral("Grille");
    QuandFenetreModale<frmInsertionTableau>([&](frmInsertionTableau& d) {
        EXPECT_EQ(d.windowTitle(), "Ajout d'un tableau");
        EXPECT_EQ(d.NomTab->text(), "Grille");
        EXPECT_EQ(d.nombrelignes->text(), "2");
        // The window's own focus: whether the platform has activated it yet does not matter.
        EXPECT_EQ(d.focusWidget(), d.NomTab);
        for (const auto& c : corrections) {
            d.nombrelignes->setText(QString::fromUtf8(c.tape));
            EXPECT_EQ(d.nombrelignes->text(), QString::fromUtf8(c.affiche)) << c.tape;
        }
        // The up-down shows in its box; an empty box counts it at confirmation.
        d.UpDownColonne->setValue(4);
        EXPECT_EQ(d.nombrecolonnes->text(), "4");
        d.nombrecolonnes->clear();
        d.NomTab->setText(QStringLiteral("Sous"));
        cliquer(d.CommandValider);
    });
    EXPECT_EQ(dialogue.Ouvrir(lignes, colonnes, nom), 1);
    EXPECT_EQ(lignes, 7);
    EXPECT_EQ(colonnes, 4);
    EXPECT_EQ(nom, "Sous");

    // The next opening shows the counts left, not those passed in.
    lignes = colonnes = 1;
    QuandFenetreModale<frmInsertionTableau>([](frmInsertionTableau& d) {
        EXPECT_EQ(d.nombrelignes->text(), "");
        EXPECT_EQ(d.UpDownLigne->value(), 7);
        // The counter does not go below 1, and setting it fills the box that had been left empty.
        d.UpDownLigne->setValue(0);
        EXPECT_EQ(d.nombrelignes->text(), "1");
        cliquer(d.CommandAnnuler);
    });
    EXPECT_EQ(dialogue.Ouvrir(lignes, colonnes, nom), 0);
    EXPECT_EQ(lignes, 1);
    // The caller had set 1, so this 4 comes from the dialog: counts are written back on cancel
    // too, and the returned 0 is the only sign that they were not confirmed.
    EXPECT_EQ(colonnes, 4);
}

} // namespace
