#pragma once

// Button menus as the embedded browser shows them, for the preview's and the generated site's
// tests: the image editor's button maker installed without its window, the labels of a page
// read from a window of the preview's size, and what every label must show.
#include "paint/GenerateurBoutons.h"
#include "platform/db/Connexion.h"
#include "studio/generation/CreateurBoutons.h"
#include "style/WebStyle.h"
#include "tests/support/NavigateurDeTest.h"
#include "webutils/Contraste.h"
#include "webutils/WebUtils.h"

#include <QEventLoop>
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <vector>

namespace boutons_menus {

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
// text and of its cell, its colour and underline, the number of lines it is drawn on, one label a
// line, fields apart by "|".
inline const QString ScriptLibelles = QStringLiteral(R"(
(function() {
  var lignes = [];
  document.querySelectorAll('td.categ, td.categ_sel, td.page, td.page_sel').forEach(function(td) {
    var a = td.querySelector('a, font');
    if (!a) { lignes.push(td.className + '|-'); return; }
    var r = document.createRange();
    r.selectNodeContents(a);
    var t = r.getBoundingClientRect(), c = td.getBoundingClientRect(), s = getComputedStyle(a);
    var rangs = {};
    Array.prototype.forEach.call(r.getClientRects(), function(b) { rangs[Math.round(b.top)] = true; });
    lignes.push([td.className, a.className, a.textContent, t.left, t.top, t.width, t.height,
                 c.left, c.top, c.width, c.height, s.color, s.textDecorationLine,
                 Object.keys(rangs).length].join('|'));
  });
  return lignes.join('\n');
})())");

// The value of `script` once the page file at `chemin` is shown in a window as wide as the
// studio's preview.
inline QString DansLaFenetre(const QString& chemin, const QString& script)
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
    int lignes = 0;
};

inline QList<Libelle> LireLibelles(const QString& vu)
{
    QList<Libelle> libelles;
    for (const QString& ligne : vu.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = ligne.split(u'|');
        Libelle l;
        l.cellule = c.value(0);
        if (c.size() == 14) {
            l.classe = c[1];
            l.texte = c[2];
            l.boite = QRectF(c[3].toDouble(), c[4].toDouble(), c[5].toDouble(), c[6].toDouble());
            l.case_ = QRectF(c[7].toDouble(), c[8].toDouble(), c[9].toDouble(), c[10].toDouble());
            // "rgb(r, g, b)"
            const QStringList rvb = QString(c[11]).remove(QStringLiteral("rgb(")).remove(u')').split(u',');
            if (rvb.size() == 3)
                l.couleur = rvb[0].trimmed().toInt() | (rvb[1].trimmed().toInt() << 8) | (rvb[2].trimmed().toInt() << 16);
            l.soulignement = c[12];
            l.lignes = c[13].toInt();
        }
        libelles << l;
    }
    return libelles;
}

// A link style of a menu: its plain and its link colours, "#RRGGBB".
inline int32_t StyleDeMenu(Connexion& con, int32_t num, const char* texte, const char* lien)
{
    const WebUtils wu;
    con.Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, "
                               "IsLink, LinkFontColorStyle) VALUES (?, 'menu', 'Verdana', 10, ?, True, ?)"),
                {num, wu.HexaToLong(QString::fromUtf8(texte)), wu.HexaToLong(QString::fromUtf8(lien))});
    return num;
}

// What a button label must show, its button pictures in `images`: its text on one line, in the
// look the menus' style sheet gives its class (not a browser's default link), inside its button
// picture (drawn over its whole cell), reading at 3:1 on the picture's colours under it (on 95 in
// 100 of the pixels under its text: the corners of its box may reach a shaped button's outline).
inline void VerifierLibelle(const Libelle& l, const QString& images)
{
    SCOPED_TRACE(QString(l.cellule + QStringLiteral(" ") + l.texte).toStdString());
    EXPECT_FALSE(l.texte.isEmpty()) << "no label";
    if (l.texte.isEmpty())
        return;
    EXPECT_EQ(l.soulignement, QStringLiteral("none"));
    EXPECT_NE(l.couleur, 0xEE0000);
    EXPECT_EQ(l.lignes, 1) << "lines";
    const QImage naturel(images + QLatin1Char('/') + l.cellule + QStringLiteral(".png"));
    ASSERT_FALSE(naturel.isNull());
    // The picture is stretched over its cell: a cell narrower than its picture (a menu column
    // narrower than its longest label) or wider (a label drawn wider than measured) keeps its
    // label on the button.
    const QRectF image = l.case_;
    const QImage bouton = naturel.scaled(image.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_TRUE(image.adjusted(-0.5, -0.5, 0.5, 0.5).contains(l.boite))
        << "label " << l.boite.x() << "," << l.boite.y() << " " << l.boite.width() << "x" << l.boite.height()
        << ", button " << image.x() << "," << image.y() << " " << image.width() << "x" << image.height();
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

} // namespace boutons_menus
