// Every pair of colours the studio ships, read as the program reads them, against the contrast
// a reader needs: the menu texts and line titles of each built-in theme on their own cell and
// bar colours, and the defaults a site gets where neither the user nor a theme chose.
#include "cells/plansite/webplansite.h"
#include "paint/GenerateurBoutons.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/site/ChargeModeleSite.h"
#include "studio/site/WebSite.h"
#include "studio/site/FondTitreLigne.h"
#include "studio/site/ThemesSite.h"
#include "studio/site/cModeleSite.h"
#include "studio/site/themesite.h"
#include "style/WebStyle.h"
#include "tests/support/ProjetStudioDeTest.h"
#include "webutils/Contraste.h"
#include "webutils/WebUtils.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// What browsers give a link that no style colours: #0000EE.
constexpr int32_t LienParDefaut = 0xEE0000;

// The colours of `bouton` under the letters of `libelle` in `police` at 96 dots per inch, its line
// centred on the button as a browser centres it, moved `decalage` pixels down: every pixel that a
// letter covers, even in part.
std::vector<int32_t> SousLeLibelle(const QImage& bouton, const QString& libelle, const QFont& police, int decalage)
{
    QImage lettres(bouton.size(), QImage::Format_ARGB32_Premultiplied);
    lettres.setDotsPerMeterX(3780);
    lettres.setDotsPerMeterY(3780);
    lettres.fill(Qt::transparent);
    {
        QPainter peintre(&lettres);
        peintre.setFont(police);
        peintre.drawText(QRect(QPoint(0, decalage), bouton.size()), Qt::AlignCenter, libelle);
    }
    std::vector<int32_t> couleurs;
    for (int y = 0; y < bouton.height(); ++y)
        for (int x = 0; x < bouton.width(); ++x)
            if (qAlpha(lettres.pixel(x, y)) > 0) {
                const QRgb p = bouton.pixel(x, y);
                couleurs.push_back(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
            }
    return couleurs;
}

// The colour the sheet gives the rule that starts with `selecteur`.
int32_t CouleurDeRegle(const QString& feuille, const QString& selecteur)
{
    const QRegularExpression regle(QStringLiteral("(?:^|\\n)") + QRegularExpression::escape(selecteur)
                                   + QStringLiteral("[^{]*\\{[^}]*\\bcolor: #([0-9A-Fa-f]{6});"));
    const QRegularExpressionMatch m = regle.match(feuille);
    return m.hasMatch() ? WebUtils().HexaToLong(QLatin1Char('#') + m.captured(1)) : -1;
}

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

// Each built-in theme's menus drawn with buttons: its own button models and each shipped
// template's, painted in its cell colours; the selected button in the cell colour (a site that
// never chose one) or in black. The label colours of the generated menus' style sheet read at 3:1
// on the button pictures' colours under a label of each menu (on 95 in 100 of the pixels under
// its text), the plain label on the plain button and the selected one on the selected button.
TEST_F(ContrasteCouleursTest, LesLibellesDesBoutonsDeChaqueThemeSeLisentSurLeursImages)
{
    InitThemesSite(con);
    const WebUtils wu;
    QTemporaryDir stockage;
    ASSERT_TRUE(stockage.isValid());
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), stockage.path());
    const QString img = stockage.filePath(QStringLiteral("img")) + QLatin1Char('/');
    QDir().mkpath(img);
    con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, "
                               "SystemCategorie, MenuSiteCategorie) values (2, 'Nos pains', 1, 0, True)"));
    con.Execute(QStringLiteral("insert into Page (NumPage, NomPage, LibellePage, TypePage, PositionPage, "
                               "VisibleMenuPage) values (3, '$Nos pains', 'Nos pains', 'Nos pains', 1, True)"));

    // The button models: the theme's own, then each template's.
    QList<QPair<QString, QString>> modeles{{QString(), QString()}};
    const QDir dossierModeles(ProgramFolder::Fichier(QStringLiteral("\\ModSite")));
    for (const QString& nom : dossierModeles.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        cModeleSite modele;
        ChargeModeleSite(modele, dossierModeles.filePath(nom) + QLatin1Char('/'), QStringLiteral("desc.mod"));
        modeles.append({modele.TypeBouton, modele.TypeBoutonDetail});
    }
    ASSERT_GT(modeles.size(), 1);
    WebSite().Initialiser(con, false);

    int mesures = 0;
    for (int numero = 1; numero <= int(ThemesIntegres.size()); ++numero) {
        themesite t;
        t.Ouvrir(con, numero);
        const auto style = [&](int32_t num, const QString& police, int32_t taille, const QString& texte,
                               const QString& lien) {
            con.Execute(QStringLiteral("delete from Style where NumStyle = ?"), {num});
            con.Execute(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                       "FontColorStyle, IsLink, LinkFontColorStyle) values (?, 'menu', ?, ?, ?, True, ?)"),
                        {num, police, taille, wu.HexaToLong(texte), wu.HexaToLong(lien)});
            WebStyle s;
            s.Ouvrir(num, &con);
            return s;
        };
        const WebStyle rubriques = style(901, t.FontNameStyleR, t.FontSizeStyleR, t.FontColorStyleR, t.LinkFontColorStyleR);
        const WebStyle pages = style(902, t.FontNameStyleP, t.FontSizeStyleP, t.FontColorStyleP, t.LinkFontColorStyleP);
        for (const auto& [boutonCateg, boutonPages] : modeles) {
            for (const bool noir : {false, true}) {
                const QString nom = t.NomThemeSite + QStringLiteral(", ")
                    + (boutonCateg.isEmpty() ? t.TypBouton : boutonCateg) + QStringLiteral(" / ")
                    + (boutonPages.isEmpty() ? t.TypBoutonDetail : boutonPages)
                    + (noir ? QStringLiteral(", choisi en noir") : QStringLiteral(", choisi comme les autres"));
                SCOPED_TRACE(nom.toStdString());
                WebSite site;
                ASSERT_TRUE(site.Ouvrir(con, false));
                site.TypBouton = boutonCateg.isEmpty() ? t.TypBouton : boutonCateg;
                site.TypBoutonDetail = boutonPages.isEmpty() ? t.TypBoutonDetail : boutonPages;
                site.CompCateg = site.CompPages = 1;
                site.StyleCategories = QStringLiteral("901");
                site.StylePages = QStringLiteral("902");
                site.CouleurCaseMenuCategories = wu.HexaToLong(t.CouleurCaseMenuCategories);
                site.CouleurCaseMenuPages = wu.HexaToLong(t.CouleurCaseMenuPages);
                site.CouleurMenuCategories = wu.HexaToLong(t.CouleurMenuCategories);
                site.CouleurMenuPages = wu.HexaToLong(t.CouleurMenuPages);

                // The pictures as the button maker makes them, where the site's sheet finds them.
                for (const bool categ : {true, false}) {
                    GenerateurBoutons::Travail travail;
                    travail.typegen = categ ? QStringLiteral("Categ") : QStringLiteral("Pages");
                    travail.con = &con;
                    travail.Comp = 1;
                    travail.lgmax = 120;
                    travail.TypBouton = categ ? site.TypBouton : site.TypBoutonDetail;
                    travail.sfichbouton = img;
                    travail.chemin = ProgramFolder::Path();
                    travail.CouleurCaseMenu = categ ? site.CouleurCaseMenuCategories : site.CouleurCaseMenuPages;
                    travail.CouleurMenu = categ ? site.CouleurMenuCategories : site.CouleurMenuPages;
                    travail.CouleurCaseMenuSel = noir ? 0 : travail.CouleurCaseMenu;
                    travail.ft = (categ ? rubriques : pages).StyleToFont(false);
                    GenerateurBoutons(travail).Generer();
                }
                ASSERT_EQ(FeuilleStylesMenus::Generer(site, false, QString()), QStringLiteral("./styles.css"));
                const QString feuille = FichierTexte::Lire(stockage.filePath(QStringLiteral("pages/styles.css")));

                const struct {
                    const char* regle;
                    const char* image;
                    const WebStyle& style;
                } libelles[] = {
                    {"A.LienMenu,", "categ.png", rubriques},
                    {"A.LienMenu:hover, A.LienMenu2", "categ_sel.png", rubriques},
                    {"A.detail,", "page.png", pages},
                    {"A.detail:hover, A.detail2", "page_sel.png", pages},
                };
                for (const auto& l : libelles) {
                    SCOPED_TRACE(l.regle);
                    const int32_t couleur = CouleurDeRegle(feuille, QString::fromLatin1(l.regle));
                    ASSERT_NE(couleur, -1) << feuille.toStdString();
                    const QImage bouton(img + QLatin1String(l.image));
                    ASSERT_FALSE(bouton.isNull());
                    // Another font, or the same rounded otherwise, may set the line a pixel higher or lower.
                    for (const int decalage : {0, -1, 1}) {
                        SCOPED_TRACE(decalage);
                        const std::vector<int32_t> fond =
                            SousLeLibelle(bouton, QStringLiteral("Nos pains"), l.style.StyleToFont(false), decalage);
                        ASSERT_FALSE(fond.empty());
                        EXPECT_GE(Contraste::RapportAtteint(couleur, fond, 0.95), Contraste::SeuilTitres)
                            << WebStyle::ColorToHexa(couleur).toStdString();
                    }
                    ++mesures;
                }
            }
        }
    }
    EXPECT_EQ(mesures, int(ThemesIntegres.size()) * int(modeles.size()) * 2 * 4);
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
