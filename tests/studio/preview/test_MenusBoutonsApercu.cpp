// The preview's button menus as the embedded browser shows them in a window of the preview's
// size: the site's button pictures made by the image editor's button maker from shipped models
// (the selected ones in black), a theme's menu styles. Every label of both menus, plain and
// selected, shows its text inside its button picture, in the look the menus' style sheet gives
// its class, and reads at 3:1 on the picture's colours under it (on 95 in 100 of the pixels under
// its text: the corners of its box may reach a shaped button's outline); a page just added, not
// labelled yet, shows its name.
#include "cells/FichiersTemporairesObjet.h"
#include "paint/GenerateurBoutons.h"
#include "studio/generation/BoutonsMenus.h"
#include "studio/generation/CreateurBoutons.h"
#include "studio/preview/OrvaneBrowser.h"
#include "style/WebStyle.h"
#include "tests/studio/generation/ProjetGeneration.h"
#include "tests/support/NavigateurDeTest.h"
#include "webutils/Contraste.h"
#include "webutils/WebUtils.h"

#include <QEventLoop>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// The image editor's button maker, without its progress window.
class CreateurDirect : public CreateurBoutons
{
public:
    std::optional<int32_t> CreerBoutons(const Demande& d) override
    {
        GenerateurBoutons::Travail t;
        t.typegen = d.typegen;
        t.con = d.con;
        t.Comp = d.Comp;
        t.lgmax = d.lgmax;
        t.htmax = d.htmax;
        t.TypBouton = d.TypBouton;
        t.sfichbouton = d.sfichbouton;
        t.chemin = d.chemin;
        t.CouleurCaseMenu = d.CouleurCaseMenu;
        t.CouleurMenu = d.CouleurMenu;
        t.CouleurCaseMenuSel = d.CouleurCaseMenuSel;
        t.ft = d.ft;
        t.HautPlus = d.HautPlus;
        t.LongPlus = d.LongPlus;
        return GenerateurBoutons(t).Generer();
    }
    std::optional<int32_t> CreerBoutonsUnePage(const Demande&) override { return std::nullopt; }
};

// Each button label of the page: its cell's class, its link's class, its text, the boxes of its
// text and of its cell, its colour and underline, one label a line, fields apart by "|".
const QString ScriptLibelles = QStringLiteral(R"(
(function() {
  var lignes = [];
  document.querySelectorAll('td.categ, td.categ_sel, td.page, td.page_sel').forEach(function(td) {
    var a = td.querySelector('a, font');
    if (!a) { lignes.push(td.className + '|-'); return; }
    var r = document.createRange();
    r.selectNodeContents(a);
    var t = r.getBoundingClientRect(), c = td.getBoundingClientRect(), s = getComputedStyle(a);
    lignes.push([td.className, a.className, a.textContent, t.left, t.top, t.width, t.height,
                 c.left, c.top, c.width, c.height, s.color, s.textDecorationLine].join('|'));
  });
  return lignes.join('\n');
})())");

// The value of `script` once the page file at `chemin` is shown in a window as wide as the
// studio's preview.
QString DansLaFenetre(const QString& chemin, const QString& script)
{
    QWebEngineView vue;
    vue.resize(1000, 700);
    vue.show();
    QEventLoop boucle;
    bool charge = false;
    QObject::connect(vue.page(), &QWebEnginePage::loadFinished, &boucle, [&](bool) {
        charge = true;
        boucle.quit();
    });
    vue.load(QUrl::fromLocalFile(chemin));
    if (!charge)
        boucle.exec();
    const std::optional<QVariant> reponse = ReponseScript(vue.page(), script);
    return reponse ? reponse->toString() : QString();
}

struct Libelle
{
    QString cellule, classe, texte;
    QRectF boite, case_;
    int32_t couleur = -1;
    QString soulignement;
};

QList<Libelle> lire(const QString& vu)
{
    QList<Libelle> libelles;
    for (const QString& ligne : vu.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = ligne.split(u'|');
        Libelle l;
        l.cellule = c.value(0);
        if (c.size() == 13) {
            l.classe = c[1];
            l.texte = c[2];
            l.boite = QRectF(c[3].toDouble(), c[4].toDouble(), c[5].toDouble(), c[6].toDouble());
            l.case_ = QRectF(c[7].toDouble(), c[8].toDouble(), c[9].toDouble(), c[10].toDouble());
            // "rgb(r, g, b)"
            const QStringList rvb = QString(c[11]).remove(QStringLiteral("rgb(")).remove(u')').split(u',');
            if (rvb.size() == 3)
                l.couleur = rvb[0].trimmed().toInt() | (rvb[1].trimmed().toInt() << 8) | (rvb[2].trimmed().toInt() << 16);
            l.soulignement = c[12];
        }
        libelles << l;
    }
    return libelles;
}

class MenusBoutonsApercuTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        con.Execute(QStringLiteral("DELETE FROM Page"));
        con.Execute(QStringLiteral("DELETE FROM Categorie"));
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, PositionCategorie, MenuSiteCategorie) "
                                   "VALUES (1, 'Accueil', 1, True), (2, 'Nos pains', 2, True)"));
        page(10, "$Accueil", "Accueil", "Accueil", 1);
        page(20, "$Nos pains", "Nos pains", "Nos pains", 1);
        page(21, "Tarifs", "Tarifs", "Nos pains", 2);
        // A page just added: named, not labelled yet.
        page(22, "Nouveau", "", "Nos pains", 3);
        builder.ConnexionWebBrowser = &con;
    }

    void page(int num, const char* nom, const char* libelle, const char* categorie, int position)
    {
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, LibellePage, TypePage, PositionPage, VisibleMenuPage, "
                                   "PagePopup, TitrePage, StyleTitrePage, StyleLien, CouleurPageUse) "
                                   "VALUES (?, ?, ?, ?, ?, True, False, 'Titre', -1, -1, False)"),
                    {num, QString::fromUtf8(nom), QString::fromUtf8(libelle), QString::fromUtf8(categorie), position});
    }

    int32_t style(int32_t num, const char* police, int taille, const char* texte, const char* lien)
    {
        const WebUtils wu;
        con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, "
                                   "IsLink, LinkFontColorStyle) VALUES (?, 'menu', ?, ?, ?, True, ?)"),
                    {num, QString::fromUtf8(police), taille, wu.HexaToLong(QString::fromUtf8(texte)),
                     wu.HexaToLong(QString::fromUtf8(lien))});
        return num;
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
        site.StyleCategories = QString::number(style(++numStyle, "Verdana", 10, c.couleurs[0], c.couleurs[1]));
        site.StylePages = QString::number(style(++numStyle, "Verdana", 10, c.couleurs[2], c.couleurs[3]));
        BoutonsMenus::GenererSite(site, QStringLiteral("Categ"));
        BoutonsMenus::GenererSite(site, QStringLiteral("Detail"));
        site.Enregistrer();

        // The new page of "Nos pains" previewed: its category and itself selected.
        int32_t num = 22;
        const QString temp = builder.Apercu(num, 2, con, 0, QString(), false, -1);
        ASSERT_FALSE(temp.isEmpty());
        const QList<Libelle> libelles = lire(DansLaFenetre(temp, ScriptLibelles));
        QStringList vus;
        for (const Libelle& l : libelles) {
            vus << l.cellule + QLatin1Char(':') + l.texte;
            SCOPED_TRACE(QString(l.cellule + QStringLiteral(" ") + l.texte).toStdString());
            EXPECT_FALSE(l.texte.isEmpty()) << "no label";
            if (l.texte.isEmpty())
                continue;
            // Styled by the sheet: not a browser's default link.
            EXPECT_EQ(l.soulignement, QStringLiteral("none"));
            EXPECT_NE(l.couleur, 0xEE0000);
            // Inside its button picture, centred in its cell.
            const QImage bouton(FichiersTemporairesObjet::DossierDonnees() + QLatin1Char('/') + l.cellule
                                + QStringLiteral(".png"));
            ASSERT_FALSE(bouton.isNull());
            const QRectF image(l.case_.center() - QPointF(bouton.width() / 2.0, bouton.height() / 2.0),
                               QSizeF(bouton.size()));
            EXPECT_TRUE(image.adjusted(-0.5, -0.5, 0.5, 0.5).contains(l.boite))
                << "label " << l.boite.x() << "," << l.boite.y() << " " << l.boite.width() << "x" << l.boite.height()
                << ", button " << image.x() << "," << image.y() << " " << image.width() << "x" << image.height();
            // The picture's colours under the text.
            std::vector<int32_t> fond;
            const QRect sous = l.boite.translated(-image.topLeft()).toAlignedRect() & bouton.rect();
            for (int y = sous.top(); y <= sous.bottom(); ++y)
                for (int x = sous.left(); x <= sous.right(); ++x) {
                    const QRgb p = bouton.pixel(x, y);
                    fond.push_back(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
                }
            ASSERT_FALSE(fond.empty());
            EXPECT_GE(Contraste::RapportAtteint(l.couleur, fond, 0.95), Contraste::SeuilTitres)
                << WebStyle::ColorToHexa(l.couleur).toStdString();
        }
        vus.sort();
        EXPECT_EQ(vus, QStringList({"categ:Accueil", "categ_sel:Nos pains", "page:Nos pains", "page:Tarifs",
                                    "page_sel:Nouveau"}));
    }
}

} // namespace
