// The preview's button menus as the embedded browser shows them in a window of the preview's
// size: the site's button pictures made by the image editor's button maker from shipped models
// (the selected ones in black), a theme's menu styles. Every label of both menus, plain and
// selected, shows as BoutonsMenusDeTest.h says: its text inside its button, in its class's look,
// reading on the picture under it; a page just added, not labelled yet, shows its name.
#include "cells/FichiersTemporairesObjet.h"
#include "studio/generation/BoutonsMenus.h"
#include "studio/preview/OrvaneBrowser.h"
#include "tests/studio/generation/BoutonsMenusDeTest.h"
#include "tests/studio/generation/ProjetGeneration.h"

namespace {

using namespace boutons_menus;

class MenusBoutonsApercuTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        rubriques({"Accueil", "Nos pains"});
        ajouterPage({10, "$Accueil", "Accueil", "Accueil", 1});
        ajouterPage({20, "$Nos pains", "Nos pains", "Nos pains", 1});
        ajouterPage({21, "Tarifs", "Tarifs", "Nos pains", 2});
        // A page just added: named, not labelled yet.
        ajouterPage({22, "Nouveau", "", "Nos pains", 3});
        // A catalogue's search page: the longest label a shop's menu holds.
        ajouterPage({23, "Recherche sur Fromages", "Recherche sur Fromages", "Nos pains", 4});
        builder.ConnexionWebBrowser = &con;
    }

    CreateurDirect createur;
    CreateurBoutons::Portee portee{createur};
    OrvaneBrowser builder;
};

TEST_F(MenusBoutonsApercuTest, EveryButtonLabelShowsInsideItsButtonAndReadsOnIt)
{
    const WebUtils wu;
    const struct Cas {
        const char* nom;
        int categories; // position of the category menu
        int pages; // position of the page menu
        const char* boutonCateg;
        const char* boutonPages;
        const char* caseCateg;
        const char* casePages;
        // The menu styles: plain and selected colours of the categories, then of the pages.
        const char* couleurs[4];
    } cas[] = {
        {"sable: rubriques en colonne, pages en ligne", 2, 0, "\\modeles\\Rectangles\\rect14.png",
         "\\modeles\\Rectangles\\rect01.png", "#CCCC99", "#D9D9BB", {"#6E6E6E", "#707053", "#7A7A5B", "#787878"}},
        {"désert: rubriques en ligne, pages en colonne", 0, 2, "\\modeles\\Artistiques\\art08.png",
         "\\modeles\\Rectangles\\rect01.png", "#E6E6CC", "#F3F3E6", {"#003366", "#828282", "#639494", "#8C8C8C"}},
    };
    int numStyle = 900;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        site.PositionMenuCategories = c.categories;
        site.PositionMenuPages = c.pages;
        site.menugroupe = false;
        site.TypBouton = QString::fromUtf8(c.boutonCateg);
        site.TypBoutonDetail = QString::fromUtf8(c.boutonPages);
        site.CompCateg = site.CompPages = 1;
        site.TailleMenuCategories = c.categories == 0 ? 40 : 150;
        site.TailleMenuPages = c.pages == 0 ? 40 : 150;
        site.CouleurCaseMenuCategories = wu.HexaToLong(QString::fromUtf8(c.caseCateg));
        site.CouleurCaseMenuPages = wu.HexaToLong(QString::fromUtf8(c.casePages));
        site.CouleurMenuCategories = site.CouleurCaseMenuCategories;
        site.CouleurMenuPages = site.CouleurCaseMenuPages;
        site.CouleurCaseMenuCategoriessel = 0;
        site.CouleurCaseMenuPagessel = 0;
        site.StyleCategories = QString::number(StyleDeMenu(con, ++numStyle, c.couleurs[0], c.couleurs[1]));
        site.StylePages = QString::number(StyleDeMenu(con, ++numStyle, c.couleurs[2], c.couleurs[3]));
        BoutonsMenus::GenererSite(site, QStringLiteral("Categ"));
        BoutonsMenus::GenererSite(site, QStringLiteral("Detail"));
        site.Enregistrer();

        // The new page of "Nos pains" previewed: its category and itself selected.
        int32_t num = 22;
        const QString temp = builder.Apercu(num, 2, con, 0, QString(), false, -1);
        ASSERT_FALSE(temp.isEmpty());
        const QList<Libelle> libelles = LireLibelles(DansLaFenetre(temp, ScriptLibelles));
        QStringList vus;
        for (const Libelle& l : libelles) {
            vus << l.cellule + QLatin1Char(':') + l.texte;
            VerifierLibelle(l, FichiersTemporairesObjet::DossierDonnees());
        }
        vus.sort();
        EXPECT_EQ(vus, QStringList({"categ:Accueil", "categ_sel:Nos pains", "page:Nos pains", "page:Recherche sur Fromages",
                                    "page:Tarifs", "page_sel:Nouveau"}));
    }
}

} // namespace
