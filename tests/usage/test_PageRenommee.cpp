// A page renamed in the page panel on the real display, its name and its menu label typed, then
// right away a new page added to its category from the category's menu in the tree, as a user
// quick with the mouse does it, again and again: each time the page is added to that category
// and shown, the renamed page keeps what was typed, and no page lands anywhere else.
#include "platform/db/Connexion.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/PanneauPage.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/support/LignesDe.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace
{
class PageRenommeeTest : public StudioReelTest
{
protected:
    // The box's text replaced by `texte`, typed after a click in the box.
    static void Retaper(QLineEdit* boite, const QString& texte)
    {
        EcranReel::CliquerSouris(boite);
        EcranReel::Attendre([&] { return boite->hasFocus(); });
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        EcranReel::Taper(texte, 10);
        EcranReel::Attendre([&] { return boite->text() == texte; }, 10000);
    }
};

TEST_F(PageRenommeeTest, APageIsAddedEachTimeRightAfterAnotherPageOfItsCategoryIsRenamed)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    const QString rubrique = QStringLiteral("Nos pains");
    AjouterRubrique(rubrique);
    const QString cleRubrique = CleArbre::DeCategorie(rubrique);
    QAction* ajouter = f.MenuArbre.value(QStringLiteral("ajouter_page"));
    ASSERT_NE(ajouter, nullptr);
    const QString pagesRubrique = QStringLiteral("select NumPage from Page where TypePage = ? order by NumPage");
    const QString toutesPages = QStringLiteral("select count(*) from Page");
    PanneauPage& panneau = f.PanneauProprietesPage();

    // The category's first page, added from its menu and shown in the page panel.
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(cleRubrique), ajouter));
    ASSERT_TRUE(EcranReel::Attendre([&] { return LignesDe(*f.con, pagesRubrique, {rubrique}).size() == 1; }, 20000));
    ASSERT_TRUE(EcranReel::Attendre([&] { return panneau.NomPage->isVisible() && panneau.NomPage->isEnabled(); }));

    for (int tour = 1; tour <= 3; ++tour) {
        SCOPED_TRACE(tour);
        const QStringList avant = LignesDe(*f.con, pagesRubrique, {rubrique});
        const int total = LignesDe(*f.con, toutesPages).value(0).toInt();
        const QString renommee = avant.last();
        ASSERT_EQ(frmPrincipal::CleNoeud(f.NodeSel), QStringLiteral("pa") + renommee);
        const QString nom = QStringLiteral("Pain de mie %1").arg(tour);
        const QString libelle = QStringLiteral("Mie %1").arg(tour);
        Retaper(panneau.NomPage, nom);
        Retaper(panneau.LibellepageText, libelle);
        EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
        Etape(QStringLiteral("page-renommee"));

        // At once, while the label's deferred save waits: the category's "Ajouter une page".
        ASSERT_TRUE(MenuArbre(f.NoeudParCle(cleRubrique), ajouter));
        EXPECT_TRUE(EcranReel::Attendre(
            [&] { return LignesDe(*f.con, pagesRubrique, {rubrique}).size() == avant.size() + 1; }, 20000))
            << "no page added to the category: " << qPrintable(messages.Textes().join(u'|'));
        const QString ajoutee = LignesDe(*f.con, pagesRubrique, {rubrique}).value(avant.size());
        EXPECT_EQ(LignesDe(*f.con, toutesPages), QStringList{QString::number(total + 1)});
        // Shown as a click on its node shows it, in the category still open.
        EXPECT_TRUE(EcranReel::Attendre(
            [&] {
                return frmPrincipal::CleNoeud(f.NodeSel) == QStringLiteral("pa") + ajoutee
                       && panneau.NomPage->text() == QLatin1String("Nouveau");
            },
            10000));
        QTreeWidgetItem* noeudRubrique = f.NoeudParCle(cleRubrique);
        ASSERT_NE(noeudRubrique, nullptr);
        EXPECT_TRUE(noeudRubrique->isExpanded());
        Etape(QStringLiteral("page-ajoutee"));
        EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select NomPage, LibellePage from Page where NumPage = ?"), {renommee}),
                  QStringList{nom + QLatin1Char('|') + libelle});
    }
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
