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

// Labels longer than the menu's share of the page: the buttons widen to hold the longest on one
// line, each label whole inside its button.
TEST_F(MenusBoutonsGeneresTest, LongButtonLabelsStayOnOneLineInsideTheirButton)
{
    categorie(5, QStringLiteral("Recherche sur Fromages"), true, false);
    categorie(6, QStringLiteral("Catalogue 1 (Nos produits)"), true, false);
    page(8, QStringLiteral("$Recherche sur Fromages"), QStringLiteral("Recherche sur Fromages"));
    page(9, QStringLiteral("$Catalogue 1 (Nos produits)"), QStringLiteral("Catalogue 1 (Nos produits)"));
    ligne(8, 1, false);
    ligne(9, 1, false);
    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect14.png");
    site.CompCateg = 1;
    site.TailleMenuCategories = 40;
    site.CouleurCaseMenuCategoriessel = 0;
    site.StyleCategories = QString::number(StyleDeMenu(con, 901, "#6E6E6E", "#707053"));
    BoutonsMenus::GenererSite(site, QStringLiteral("Categ"));
    site.Enregistrer();
    generer(QStringLiteral("Statique"));

    QStringList vus;
    for (const Libelle& l : LireLibelles(DansLaFenetre(dossier + QStringLiteral("/pages/8.html"), ScriptLibelles))) {
        vus << l.texte;
        VerifierLibelle(l, dossier + QStringLiteral("/img"));
        // Every button of the row is its picture's size, made for the longest label in the
        // font the page draws it in.
        const QImage bouton(dossier + QStringLiteral("/img/") + l.cellule + QStringLiteral(".png"));
        EXPECT_NEAR(l.case_.width(), bouton.width(), 2.5) << l.texte.toStdString();
        EXPECT_NEAR(l.case_.height(), bouton.height(), 2.5) << l.texte.toStdString();
    }
    for (const char* libelle : {"Recherche sur Fromages", "Catalogue 1 (Nos produits)"})
        EXPECT_TRUE(vus.contains(QString::fromUtf8(libelle))) << vus.join(u'|').toStdString();
}

} // namespace
