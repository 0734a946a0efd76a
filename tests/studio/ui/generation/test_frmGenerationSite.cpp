// The generation's progress window: its first captions, modal over the main window, the title
// by step code (kept for other codes), the operation and detail texts, the progress bar handed
// to the main window, and the window gone at the end.
#include "studio/ui/generation/AffichageGeneration.h"
#include "studio/ui/generation/frmGenerationSite.h"
#include "tests/studio/generation/SiteDeTest.h"

#include <QLabel>

namespace {

TEST(frmGenerationSite, CaptionsByStepAndModalOverTheMainWindow)
{
    QWidget principale;
    principale.resize(800, 600);
    principale.show();
    HoteDeTest hote;
    HoteGeneration::Portee portee(hote);
    AffichageGeneration affichage(&principale);
    affichage.OuvrirFenetre();
    frmGenerationSite* fenetre = affichage.Fenetre();
    ASSERT_NE(fenetre, nullptr);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(fenetre->windowTitle(), "Traitement des styles");
    EXPECT_EQ(fenetre->TexteOperation->text(), "Optimisation des styles en cours...");
    EXPECT_EQ(fenetre->lab->text(), "");
    EXPECT_EQ(fenetre->windowModality(), Qt::WindowModal);
    EXPECT_EQ(fenetre->parentWidget(), &principale);
    EXPECT_EQ(fenetre->size(), QSize(385, 76));

    const QList<QPair<int, QString>> titres{
        {2, "Exportation des styles du site"}, {3, "Exportation de l'interface du site"},
        {4, "Exportation des rubriques du site"}, {5, "Génération des pages du site"},
        {7, "Génération des pages du site"}, {6, "Création de l'index de recherche"},
        {0, "Création de l'index de recherche"},
    };
    for (const auto& [code, titre] : titres) {
        affichage.AfficheGeneration(code, QStringLiteral("Opération %1").arg(code), QStringLiteral("Détail %1").arg(code));
        EXPECT_EQ(fenetre->windowTitle(), titre) << code;
        EXPECT_EQ(fenetre->TexteOperation->text(), QStringLiteral("Opération %1").arg(code));
        EXPECT_EQ(fenetre->lab->text(), QStringLiteral("Détail %1").arg(code));
    }

    affichage.Barre(true, 12, 5);
    EXPECT_TRUE(hote.barreVisible);
    EXPECT_EQ(hote.barreMaximum, 12);
    EXPECT_EQ(hote.barreValeur, 5);

    affichage.FermerFenetre();
    EXPECT_EQ(affichage.Fenetre(), nullptr);
    EXPECT_TRUE(principale.findChildren<frmGenerationSite*>().isEmpty());
}

} // namespace
