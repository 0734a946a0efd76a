// The generated site's button menus as the embedded browser shows them: a site whose menus have
// buttons made by the image editor's button maker from shipped models (the selected ones in
// black), generated as static pages. On a page of a category, every label of both menus, plain
// and selected, shows as BoutonsMenusDeTest.h says: its text inside its button, in its class's
// look, reading on the picture under it.
#include "studio/generation/BoutonsMenus.h"
#include "tests/studio/generation/BoutonsMenusDeTest.h"
#include "tests/studio/generation/SiteDeTest.h"

namespace {

using namespace boutons_menus;

class MenusBoutonsGeneresTest : public SiteDeTest
{
protected:
    CreateurDirect createur;
    CreateurBoutons::Portee portee{createur};
};

TEST_F(MenusBoutonsGeneresTest, EveryButtonLabelOfAPageShowsInsideItsButtonAndReadsOnIt)
{
    const WebUtils wu;
    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect14.png");
    site.TypBoutonDetail = QStringLiteral("\\modeles\\Ovales\\ov11.png");
    site.CompCateg = site.CompPages = 1;
    site.TailleMenuCategories = 40;
    site.TailleMenuPages = 150;
    site.CouleurCaseMenuCategories = site.CouleurMenuCategories = wu.HexaToLong(QStringLiteral("#CCCC99"));
    site.CouleurCaseMenuPages = site.CouleurMenuPages = wu.HexaToLong(QStringLiteral("#88B0B0"));
    site.CouleurCaseMenuCategoriessel = 0;
    site.CouleurCaseMenuPagessel = 0;
    site.StyleCategories = QString::number(StyleDeMenu(con, 901, "#6E6E6E", "#707053"));
    site.StylePages = QString::number(StyleDeMenu(con, 902, "#575757", "#615731"));
    BoutonsMenus::GenererSite(site, QStringLiteral("Categ"));
    BoutonsMenus::GenererSite(site, QStringLiteral("Detail"));
    site.Enregistrer();
    generer(QStringLiteral("Statique"));

    // The home page (its category selected) and page 2 of "Rubrique", a category without a home
    // page and so out of the category menu (the page selected in its page menu).
    const struct {
        const char* page;
        QStringList attendus;
    } pages[] = {{"pages/0.html", {"categ_sel:Accueil", "categ:Membres", "page_sel:Accueil"}},
                 {"pages/2.html", {"categ:Accueil", "page_sel:Articles", "page:Vide"}}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        QStringList vus;
        for (const Libelle& l : LireLibelles(DansLaFenetre(dossier + QLatin1Char('/') + QLatin1String(p.page), ScriptLibelles))) {
            vus << l.cellule + QLatin1Char(':') + l.texte;
            VerifierLibelle(l, dossier + QStringLiteral("/img"));
        }
        for (const QString& attendu : p.attendus)
            EXPECT_TRUE(vus.contains(attendu)) << vus.join(u' ').toStdString();
    }
}

} // namespace
