// What the user has just done shows at once, on the real display. The site tree keeps each
// category open or folded as the user left it when a page is added from a category's menu, and
// the page shown stays selected and shown when the generation mode changes, also after the arrow
// of another page was clicked to show its lines. A text on the line canvas, changed through
// "&Modifier" and its editor's own validation after the generation mode changed, stays drawn on
// the canvas and shows its new words in the preview pane.
#include "cells/WebLigne.h"
#include "cells/texte/ui/OrvaneWebTexte.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "studio/pages/webpage.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/support/FenetreModale.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/VueArbre.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>

namespace
{
class SuiviImmediatTest : public StudioReelTest
{
protected:
    QStringList VueArbre() { return ::VueArbre(Fenetre()); }

    // The arrow of the node of that key clicked with the real mouse, to open or fold it.
    void CliquerFleche(const QString& cle)
    {
        frmPrincipal& f = Fenetre();
        QTreeWidgetItem* noeud = f.NoeudParCle(cle);
        ASSERT_NE(noeud, nullptr) << qPrintable(cle);
        const bool ouvert = noeud->isExpanded();
        f.TreeGeneral->scrollToItem(noeud);
        const QRect rangee = f.TreeGeneral->visualItemRect(noeud);
        EcranReel::CliquerSouris(f.TreeGeneral->viewport(),
                                 QPoint(rangee.left() - f.TreeGeneral->indentation() / 2, rangee.center().y()));
        ASSERT_TRUE(EcranReel::Attendre([&] { return f.NoeudParCle(cle) && f.NoeudParCle(cle)->isExpanded() != ouvert; }));
    }

    // The text of the page the preview pane shows, blanks folded; empty while it loads.
    QString Volet()
    {
        return ResultatScript(Fenetre().BrowserPage, QStringLiteral("document.readyState == 'complete' && document.body ? "
                                                                   "document.body.innerText.replace(/\\s+/g, ' ') : ''"))
            .toString();
    }
};

TEST_F(SuiviImmediatTest, TheTreeKeepsTheUsersViewWhenAPageIsAddedAndTheModeChanges)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    const auto page = [&](const char* nom) {
        return LignesDe(*f.con, QStringLiteral("select NumPage from Page where NomPage = ?"), {QString::fromLatin1(nom)})
            .value(0)
            .toInt();
    };
    const QString page2 = CleArbre::DePage(page("Page 2"));
    const QString page3 = CleArbre::DePage(page("Page 3"));
    const QString rubrique = CleArbre::DeCategorie(QStringLiteral("Nos pains"));
    const QString autres = CleArbre::DeCategorie(QStringLiteral("Autres pages"));
    AjouterRubrique(QStringLiteral("Nos pains"));
    // Each page titled by its number, so that the pane tells which one it shows.
    f.con->Execute(QStringLiteral("update Page set TitrePage = 'Titre ' & NumPage"));
    // A line on page 3, so that its node has an arrow.
    AjouterLigne(f.NoeudParCle(page3));
    ASSERT_FALSE(HasFatalFailure());

    // The user opens "Autres pages" by its arrow and shows page 2.
    CliquerFleche(autres);
    ASSERT_FALSE(HasFatalFailure());
    Cliquer(f.NoeudParCle(page2));
    ASSERT_TRUE(EcranReel::Attendre([&] { return Volet().contains(QStringLiteral("Titre %1").arg(page("Page 2"))); }))
        << qPrintable(Volet());
    QStringList vue = VueArbre();
    ASSERT_TRUE(vue.contains(page2 + QStringLiteral("+@#"))) << qPrintable(vue.join(u' '));
    Etape(QStringLiteral("page-2"));

    // A page added to "Nos pains" from its menu: shown at once, its category open, every other
    // node as the user left it.
    ASSERT_TRUE(MenuArbre(f.NoeudParCle(rubrique), f.MenuArbre.value(QStringLiteral("ajouter_page"))));
    const int nouvelle = LignesDe(*f.con, QStringLiteral("select NumPage from Page where TypePage = 'Nos pains'")).value(0).toInt();
    ASSERT_GT(nouvelle, 0);
    const QString cleNouvelle = CleArbre::DePage(nouvelle);
    EXPECT_TRUE(EcranReel::Attendre([&] { return f.Page() && f.Page()->numpage == nouvelle && !f.Framepage->isHidden(); }));
    Etape(QStringLiteral("page-ajoutee"));
    QStringList attendue = vue;
    attendue.replaceInStrings(QStringLiteral("@#"), QString());
    const int indexRubrique = attendue.indexOf(rubrique);
    ASSERT_GE(indexRubrique, 0) << qPrintable(attendue.join(u' '));
    attendue[indexRubrique] = rubrique + QLatin1Char('+');
    attendue.insert(indexRubrique + 1, cleNouvelle + QStringLiteral("+@#"));
    EXPECT_EQ(VueArbre(), attendue);

    // Page 2 shown again, the lines of page 3 folded by its arrow, then the dynamic mode chosen
    // from the menus: page 2 stays selected and shown, the tree as it was.
    Cliquer(f.NoeudParCle(page2));
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.Page() && f.Page()->numpage == page("Page 2"); }));
    CliquerFleche(page3);
    ASSERT_FALSE(HasFatalFailure());
    vue = VueArbre();
    ModeDynamique();
    ASSERT_FALSE(HasFatalFailure());
    Etape(QStringLiteral("mode-dynamique"));
    EXPECT_EQ(VueArbre(), vue);
    EXPECT_EQ(f.Page()->numpage, page("Page 2"));
    EXPECT_FALSE(f.Framepage->isHidden());
    EXPECT_TRUE(Volet().contains(QStringLiteral("Titre %1").arg(page("Page 2")))) << qPrintable(Volet());
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST_F(SuiviImmediatTest, ATextChangedAfterTheModeChangedStaysOnTheCanvas)
{
    Ouvrir(CreerProjet(QStringLiteral("Boulangerie Martin")));
    frmPrincipal& f = Fenetre();
    LigneAvecTexte(QStringLiteral("Pain au levain"));
    ASSERT_FALSE(HasFatalFailure());
    const int32_t ligne = f.NumLigneOuverte;
    ASSERT_GT(ligne, 0);
    CanevasLigne* canevas = f.Canevas();
    const auto vignettes = [&] {
        QStringList vues;
        for (int i = 1; i < CanevasLigne::Nombre; ++i)
            if (canevas->pivobj(i).visible)
                vues << canevas->pivobj(i).bulle;
        return vues;
    };
    const QStringList avant = vignettes();
    ASSERT_EQ(avant.size(), 1);

    ModeDynamique();
    ASSERT_FALSE(HasFatalFailure());
    Etape(QStringLiteral("mode-dynamique"));

    // The text's cell clicked, "&Modifier", new words validated by the editor's own button.
    bool valide = false;
    QuandFenetreModale<frmTessera>([&](frmTessera& t) {
        EcranReel::AttendreActive(&t);
        OrvaneWebTexte* controle = EditeurTexte(t);
        if (!controle || !EcrireParagraphe(*controle, QStringLiteral("Pain de campagne le samedi"))) {
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
            return;
        }
        const QVariantList bouton = ResultatScript(controle->Vue(),
                                                   QStringLiteral("var r = document.getElementById('valider').getBoundingClientRect();"
                                                                  "[r.x + r.width / 2, r.y + r.height / 2]"))
                                        .toList();
        QWidget* vue = controle->Vue()->focusProxy() ? controle->Vue()->focusProxy() : controle->Vue();
        EcranReel::CliquerSouris(vue, QPoint(bouton.value(0).toInt(), bouton.value(1).toInt()));
        valide = EcranReel::Attendre([&] { return !t.isVisible(); });
        if (!valide)
            QTest::mouseClick(t.CommandAnnuler, Qt::LeftButton);
    });
    const std::optional<QPoint> cellule = PremiereCase();
    ASSERT_TRUE(cellule) << "no cell drawn";
    EcranReel::CliquerSouris(canevas, *cellule);
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.ObjetSelectionne != -1 && f.CommandModifier->isEnabled(); }));
    EcranReel::CliquerSouris(f.CommandModifier);
    ASSERT_TRUE(EcranReel::Attendre([&] { return valide && QApplication::activeModalWidget() == nullptr; }))
        << "the text editor did not validate";
    EXPECT_TRUE(EcranReel::Attendre([&] { return Volet().contains(QStringLiteral("Pain de campagne le samedi")); }))
        << qPrintable(Volet());
    Etape(QStringLiteral("texte-modifie"));
    EXPECT_EQ(vignettes(), avant);
    EXPECT_EQ(f.NumLigneOuverte, ligne);
    EXPECT_EQ(f.Ligne()->numligne, ligne);
    EXPECT_EQ(messages.Textes(), QStringList());
}
} // namespace
