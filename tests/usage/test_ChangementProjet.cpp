// Going from one project to another and back: nothing of the closed project stays on screen, in
// the panels or behind the commands.
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

namespace
{
class ChangementProjetTest : public StudioReelTest
{
protected:
    // The recent project of that file, from the File menu.
    void OuvrirRecent(const QString& fichier)
    {
        frmPrincipal& f = Fenetre();
        for (int i = 1; i <= 4; ++i)
            if (f.m_clsMRU->GetName(i) == fichier) {
                QAction* entree = f.findChild<QAction*>(QStringLiteral("MRU%1").arg(i));
                ASSERT_NE(entree, nullptr);
                entree->trigger();
                ASSERT_TRUE(EcranReel::Attendre(
                    [&] { return f.FichierProjet() == fichier && f.TreeGeneral->topLevelItemCount() > 0
                                 && f.NombreOccupations() == 0; }));
                return;
            }
        FAIL() << "no recent entry for " << qPrintable(fichier);
    }
};

TEST_F(ChangementProjetTest, AnotherProjectOpenedLeavesNothingOfTheFirstBehindItsCommands)
{
    const QString fromagerie = CreerProjet(QStringLiteral("Fromagerie Durand"));
    const QString boulangerie = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(boulangerie);
    frmPrincipal& f = Fenetre();
    LigneAvecTexte(QStringLiteral("Pains au levain"));
    ASSERT_FALSE(HasFatalFailure());
    messages.Reponses << vbNo; // the question of the unsaved work

    OuvrirRecent(fromagerie);
    ASSERT_FALSE(HasFatalFailure());
    Etape(QStringLiteral("second-projet"));
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Voulez-vous enregistrer le projet ?")});
    EXPECT_EQ(f.TreeGeneral->topLevelItem(0)->text(0), QStringLiteral("Fromagerie Durand"));
    CanevasLigne* canevas = f.Canevas();
    for (int i = 0; i < CanevasLigne::Nombre; ++i)
        EXPECT_FALSE(canevas->pivobj(i).visible) << i;
    EXPECT_EQ(f.ObjetSelectionne, -1);
    EXPECT_EQ(f.TextObjSel->text(), QString());
    EXPECT_FALSE(f.CommandModifier->isEnabled() && f.CommandModifier->isVisible());

    // "Modifier" given anyway, as a click that reaches it would: nothing opens, nothing breaks.
    messages.Effacer();
    f.CommandModifier_Click();
    EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Veuillez sélectionner un objet.")});

    // And back: the first project shows its own tree, without the unsaved line.
    messages.Reponses << vbNo;
    OuvrirRecent(boulangerie);
    ASSERT_FALSE(HasFatalFailure());
    Etape(QStringLiteral("retour"));
    EXPECT_EQ(f.TreeGeneral->topLevelItem(0)->text(0), QStringLiteral("Boulangerie Martin"));
    EXPECT_EQ(PremierNoeud(QStringLiteral("li")), nullptr);
}
} // namespace
