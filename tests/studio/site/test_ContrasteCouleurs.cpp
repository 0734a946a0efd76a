// Every pair of colours the studio ships, read as the program reads them, against the contrast
// a reader needs: the menu texts and line titles of each built-in theme on their own cell and
// bar colours, and the defaults a site gets where neither the user nor a theme chose.
#include "cells/plansite/webplansite.h"
#include "platform/db/Connexion.h"
#include "studio/site/FondTitreLigne.h"
#include "studio/site/ThemesSite.h"
#include "studio/site/themesite.h"
#include "tests/support/ProjetStudioDeTest.h"
#include "webutils/Contraste.h"
#include "webutils/WebUtils.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// What browsers give a link that no style colours: #0000EE.
constexpr int32_t LienParDefaut = 0xEE0000;

class ContrasteCouleursTest : public ::testing::Test
{
protected:
    ProjetStudioDeTest projet;
    Connexion& con = projet.Con();
};

// A theme's menus draw each label on its button, painted in the menu's cell colour: the plain
// label in the text colour, the selected one and the one under the pointer in the link colour.
// A line title is written on the title bar.
TEST_F(ContrasteCouleursTest, ChaqueThemeIntegreSeLitSurSesCasesEtSesBarres)
{
    InitThemesSite(con);
    const WebUtils wu;
    for (int numero = 1; numero <= int(ThemesIntegres.size()); ++numero) {
        themesite t;
        t.Ouvrir(con, numero);
        const struct {
            const char* paire;
            const QString& texte;
            const QString& fond;
        } paires[] = {
            {"rubriques", t.FontColorStyleR, t.CouleurCaseMenuCategories},
            {"rubrique choisie ou survolée", t.LinkFontColorStyleR, t.CouleurCaseMenuCategories},
            {"pages", t.FontColorStyleP, t.CouleurCaseMenuPages},
            {"page choisie ou survolée", t.LinkFontColorStyleP, t.CouleurCaseMenuPages},
            {"titre de ligne", t.FontColorStyleT, t.CouleurFondTitreLigne},
        };
        for (const auto& p : paires) {
            SCOPED_TRACE(QString(t.NomThemeSite + QStringLiteral(", ") + QString::fromUtf8(p.paire) + QStringLiteral(": ")
                          + p.texte + QStringLiteral(" sur ") + p.fond)
                             .toStdString());
            ASSERT_FALSE(p.texte.isEmpty());
            ASSERT_FALSE(p.fond.isEmpty());
            EXPECT_GE(Contraste::Rapport(wu.HexaToLong(p.texte), wu.HexaToLong(p.fond)), Contraste::SeuilTitres);
        }
    }
}

// A site dressed with the user's own picture has no theme and no title style: a new line's bar
// must still show the page's black title text. A title style or a theme gives its own colours.
TEST_F(ContrasteCouleursTest, LaBarreDUneNouvelleLigneSansThemeSeLitSousSonTitre)
{
    EXPECT_GE(Contraste::Rapport(FondTitreLigne::NouvelleLigne(con, -1, -1), Contraste::Noir), Contraste::SeuilTexte);
    // A theme number with no row, a style number with no row: the same defaults.
    EXPECT_GE(Contraste::Rapport(FondTitreLigne::NouvelleLigne(con, 40, 0), Contraste::Noir), Contraste::SeuilTexte);

    // A pale title style: a dark bar.
    con.Execute(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontColorStyle) values (7, 'Pâle', ?)"),
                {0xBDFFFF});
    EXPECT_GE(Contraste::Rapport(FondTitreLigne::NouvelleLigne(con, -1, 7), 0xBDFFFF), Contraste::SeuilTexte);

    // A theme gives its own bar, whatever the style.
    InitThemesSite(con);
    EXPECT_EQ(FondTitreLigne::NouvelleLigne(con, 14, 7), WebUtils().HexaToLong(QStringLiteral("#003399")));
}

// A new sitemap's category rows: the default links on the default background.
TEST_F(ContrasteCouleursTest, LesLiensParDefautDUnNouveauPlanDeSiteSeLisentSurSesRubriques)
{
    con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                               "SystemCategorie, MenuSiteCategorie) values (2, 'Fromages', 1, 0, True)"));
    webplansite plan;
    const int32_t numero = plan.Initialiser(&con);
    ASSERT_TRUE(plan.Ouvrir(numero, &con));
    EXPECT_EQ(plan.StyleRubrique, -1);

    const QString html = plan.Previsu();
    const QRegularExpressionMatch rubrique = QRegularExpression(
        QStringLiteral("<tr><td align=\"left\" bgcolor=\"#([0-9A-F]{6})\"><a class=\"liendefaut\"[^>]*>Fromages</a>"))
        .match(html);
    ASSERT_TRUE(rubrique.hasMatch()) << html.toStdString();
    const int32_t fond = WebUtils().HexaToLong(rubrique.captured(1));
    EXPECT_GE(Contraste::Rapport(LienParDefaut, fond), Contraste::SeuilTexte) << rubrique.captured(1).toStdString();
}

} // namespace
