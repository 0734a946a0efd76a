/*
 * Renders each distinct button model named by the built-in themes as a small image, together with
 * a greyscale mask of its shape. Generer first collects the model paths and a colour for each,
 * then looks up a drawing routine by the file's base name, paints on a transparent canvas and
 * saves both images. The drawing routines share one signature and a fixed canvas size, and most
 * build a path and pass it to remplir for shading, sometimes to reflet for a gloss. Because the
 * mask comes from the alpha channel, whatever a routine leaves unpainted is also outside the mask.
 */
#include "tools/generateur/DessinBoutons.h"

#include "studio/site/ThemesSite.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace {

// Several shapes combine these with plain numbers chosen for 120 by 32, such as the puffs of nuage
// or the curve points of feuille. Changing the size means going over those numbers as well.
constexpr int Largeur = 120;
constexpr int Hauteur = 32;

using Dessin = std::function<void(QPainter&, const QColor&)>;

QRectF cadre(qreal marge = 1.5)
{
    return QRectF(marge, marge, Largeur - 2 * marge, Hauteur - 2 * marge);
}

QLinearGradient degradeVertical(const QColor& haut, const QColor& bas)
{
    // The gradient spans the whole canvas, not the shape, so shapes with different margins get the
    // same shade at the same height.
    QLinearGradient g(0, 0, 0, Hauteur);
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    return g;
}

// Fills a shape with a soft vertical gradient of the colour and outlines it.
void remplir(QPainter& p, const QPainterPath& forme, const QColor& c, qreal trait = 1.2)
{
    // The pen and the gradient brush stay set after the call. A caller that goes on drawing must
    // choose its own, and needs NoBrush for a shape that is only outlined.
    p.setPen(QPen(c.darker(150), trait));
    p.setBrush(degradeVertical(c.lighter(118), c.darker(108)));
    p.drawPath(forme);
}

// A light reflection over the upper half of a shape.
void reflet(QPainter& p, const QPainterPath& forme, int opacite = 110)
{
    // Saving and restoring the painter keeps the clip and the white brush from affecting what the
    // caller draws next.
    p.save();
    p.setClipPath(forme);
    QLinearGradient g(0, 0, 0, Hauteur / 2.0);
    // The white never fades to nothing: an opacity of 10 remains at mid-height, which leaves a
    // faint edge there like a glass reflection.
    g.setColorAt(0, QColor(255, 255, 255, opacite));
    g.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, Largeur, Hauteur / 2.0));
    p.restore();
}

QPainterPath rectangleArrondi(qreal rayon, qreal marge = 1.5)
{
    QPainterPath forme;
    forme.addRoundedRect(cadre(marge), rayon, rayon);
    return forme;
}

QPainterPath pilule(qreal marge = 1.5)
{
    // A radius of half the height turns both ends into half circles: 14.5 for the default margin,
    // 12 for a margin of 4.
    return rectangleArrondi((Hauteur - 2 * marge) / 2.0, marge);
}

// --- Rectangles -------------------------------------------------------------------------------

void rectangleSimple(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(c);
    p.drawRect(QRectF(0.5, 0.5, Largeur - 1, Hauteur - 1));
}

void rectangleBarre(QPainter& p, const QColor& c)
{
    QPainterPath forme = rectangleArrondi(2, 0.5);
    remplir(p, forme, c, 1);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    // At y = 2.5 a 1-wide line covers exactly one pixel row, so antialiasing does not blur it.
    p.drawLine(QPointF(2, 2.5), QPointF(Largeur - 2, 2.5));
}

void rectangleRelief(QPainter& p, const QColor& c)
{
    const QPainterPath forme = rectangleArrondi(4);
    remplir(p, forme, c);
    p.setBrush(Qt::NoBrush);
    // A light line near the top and a dark one near the bottom make the button look raised.
    p.setPen(QPen(c.lighter(150), 1.5));
    p.drawLine(QPointF(5, 3.5), QPointF(Largeur - 5, 3.5));
    p.setPen(QPen(c.darker(135), 1.5));
    p.drawLine(QPointF(5, Hauteur - 3.5), QPointF(Largeur - 5, Hauteur - 3.5));
}

void rectangleLisere(QPainter& p, const QColor& c)
{
    remplir(p, rectangleArrondi(1, 0.5), c, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(150));
    // The band lies over the left end of the finished button, just inside its outline.
    p.drawRect(QRectF(1, 1, 6, Hauteur - 2));
}

void rectangleBrillant(QPainter& p, const QColor& c)
{
    const QPainterPath forme = rectangleArrondi(6);
    remplir(p, forme, c);
    reflet(p, forme, 140);
}

void rectangleDoubleCadre(QPainter& p, const QColor& c)
{
    remplir(p, rectangleArrondi(3, 0.5), c, 1);
    // Without this, the inner frame would be filled with the gradient left by remplir and cover
    // the button with a second layer.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.lighter(160), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, Largeur - 7, Hauteur - 7), 2, 2);
}

// --- Ovals ------------------------------------------------------------------------------------

void piluleSimple(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c.darker(150), 1.2));
    p.setBrush(c);
    p.drawPath(pilule());
}

void piluleBrillante(QPainter& p, const QColor& c)
{
    const QPainterPath forme = pilule();
    remplir(p, forme, c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    // No clip is needed: the bar starts 10 pixels in and its 6-pixel corners stay within the
    // pill's round ends. It spans y = 3.5 to 16.5.
    p.drawRoundedRect(QRectF(10, 3.5, Largeur - 20, Hauteur / 2.0 - 3), 6, 6);
}

void piluleContour(QPainter& p, const QColor& c)
{
    // The pure colour goes to the thick outline and a pale tint inside. The larger margin of 2.5
    // makes room for the 3-wide pen, whose outer edge is then 1 pixel from the border.
    p.setPen(QPen(c, 3));
    p.setBrush(c.lighter(165));
    p.drawPath(pilule(2.5));
}

void ellipse(QPainter& p, const QColor& c)
{
    QPainterPath forme;
    forme.addEllipse(cadre());
    // The light is centred at 35% of the height, a little above the middle, so the ellipse looks
    // domed.
    QRadialGradient g(Largeur / 2.0, Hauteur * 0.35, Largeur / 2.0);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c.darker(115));
    p.setPen(QPen(c.darker(150), 1.2));
    p.setBrush(g);
    p.drawPath(forme);
}

void piluleCreuse(QPainter& p, const QColor& c)
{
    const QPainterPath forme = pilule();
    p.setPen(QPen(c.darker(150), 1.2));
    // Dark above and light below is the reverse of remplir, which makes the pill look hollow.
    p.setBrush(degradeVertical(c.darker(125), c.lighter(115)));
    p.drawPath(forme);
}

void piluleLiseree(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c.darker(170), 1.2));
    p.setBrush(degradeVertical(c.darker(115), c.lighter(125)));
    p.drawPath(pilule());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    // The same pill with a margin of 4 gives a white line that runs parallel to the outer edge;
    // NoBrush keeps the gradient beneath visible.
    p.drawPath(pilule(4));
}

// --- Artistic shapes -----------------------------------------------------------------------

void nuage(QPainter& p, const QColor& c)
{
    QPainterPath forme;
    forme.addRoundedRect(QRectF(6, 7, Largeur - 12, Hauteur - 14), 8, 8);
    // Four puffs along the top, three along the bottom, between them.
    for (int i = 0; i < 4; ++i) {
        QPainterPath bosse;
        bosse.addEllipse(QPointF(21 + i * 26.0, 10 + (i % 2) * 2), 13, 8.5);
        if (i < 3)
            bosse.addEllipse(QPointF(34 + i * 26.0, Hauteur - 10 - (i % 2) * 2), 13, 8);
        // Uniting the puffs with the body gives one outline. Added as separate shapes, they would
        // each show their own edge inside the cloud. The top puffs are centred at x = 21, 47, 73
        // and 99, the bottom ones at 34, 60 and 86.
        forme = forme.united(bosse);
    }
    remplir(p, forme, c);
    reflet(p, forme, 90);
}

void coupDePinceau(QPainter& p, const QColor& c)
{
    QPainterPath forme;
    forme.moveTo(10, 4);
    // The uneven control points make the long edges slightly wavy, and the ends are cut at a
    // slant.
    forme.cubicTo(40, 1, 80, 6, Largeur - 4, 3);
    forme.lineTo(Largeur - 12, Hauteur - 4);
    forme.cubicTo(80, Hauteur - 1, 40, Hauteur - 6, 3, Hauteur - 3);
    forme.closeSubpath();
    remplir(p, forme, c);
}

void feuille(QPainter& p, const QColor& c)
{
    QPainterPath forme;
    forme.moveTo(2, Hauteur / 2.0);
    // The control points lie outside the canvas at -4, but the curve only approaches them: at its
    // middle y = 0.25 × 16 + 0.75 × -4 = 1, so the leaf still fits.
    forme.cubicTo(30, -4, 90, -4, Largeur - 2, Hauteur / 2.0);
    forme.cubicTo(90, Hauteur + 4, 30, Hauteur + 4, 2, Hauteur / 2.0);
    remplir(p, forme, c);
    p.setPen(QPen(c.lighter(140), 1));
    p.drawLine(QPointF(8, Hauteur / 2.0), QPointF(Largeur - 8, Hauteur / 2.0));
}

void ruban(QPainter& p, const QColor& c)
{
    QPainterPath forme;
    forme.moveTo(1, 2);
    forme.lineTo(Largeur - 1, 2);
    // The middle of each end is drawn 10 pixels inwards, at x = 109 here and 11 on the other side,
    // which cuts the ribbon's notches.
    forme.lineTo(Largeur - 11, Hauteur / 2.0);
    forme.lineTo(Largeur - 1, Hauteur - 2);
    forme.lineTo(1, Hauteur - 2);
    forme.lineTo(11, Hauteur / 2.0);
    forme.closeSubpath();
    remplir(p, forme, c);
    reflet(p, forme, 80);
}

void volute(QPainter& p, const QColor& c)
{
    QPainterPath forme;
    forme.moveTo(16, 1.5);
    forme.lineTo(Largeur - 1.5, 1.5);
    forme.lineTo(Largeur - 1.5, Hauteur - 16);
    forme.quadTo(Largeur - 1.5, Hauteur - 1.5, Largeur - 16, Hauteur - 1.5);
    forme.lineTo(1.5, Hauteur - 1.5);
    forme.lineTo(1.5, 16);
    // Only the upper left and lower right corners are rounded. This last curve ends on the
    // starting point, so the path is closed without closeSubpath.
    forme.quadTo(1.5, 1.5, 16, 1.5);
    remplir(p, forme, c);
    reflet(p, forme, 100);
}

void etiquette(QPainter& p, const QColor& c)
{
    QPainterPath forme;
    forme.addRoundedRect(QRectF(1.5, 1.5, Largeur - 20, Hauteur - 3), 4, 4);
    QPainterPath pointe;
    pointe.moveTo(Largeur - 24, 1.5);
    pointe.lineTo(Largeur - 1.5, Hauteur / 2.0);
    pointe.lineTo(Largeur - 24, Hauteur - 1.5);
    pointe.closeSubpath();
    QPainterPath trou;
    trou.addEllipse(QPointF(11, Hauteur / 2.0), 3.5, 3.5);
    // The body reaches x = 101.5 and the tip starts at 96, so they overlap and unite into one
    // piece. The hole is subtracted rather than painted, which leaves it transparent and therefore
    // black in the mask.
    remplir(p, forme.united(pointe).subtracted(trou), c);
}

// --- Textures ------------------------------------------------------------------------------

void metalBrosse(QPainter& p, const QColor& c)
{
    const QPainterPath forme = rectangleArrondi(3);
    remplir(p, forme, c);
    p.save();
    p.setClipPath(forme);
    // A constant seed gives the same streaks on each run, so regenerating does not change the
    // picture.
    QRandomGenerator hasard(101);
    for (int y = 2; y < Hauteur - 2; ++y) {
        // One streak per pixel row, with an opacity from 0 to 59 out of 255. The clip keeps the
        // full-width lines inside the rounded corners.
        const int clair = hasard.bounded(60);
        p.setPen(QPen(QColor(255, 255, 255, clair), 1));
        p.drawLine(QPointF(0, y + 0.5), QPointF(Largeur, y + 0.5));
    }
    p.restore();
    reflet(p, forme, 70);
}

void briques(QPainter& p, const QColor& c)
{
    const QPainterPath forme = rectangleArrondi(2, 0.5);
    remplir(p, forme, c, 1);
    p.save();
    p.setClipPath(forme);
    p.setPen(QPen(c.lighter(150), 1));
    const int rang = 8;
    for (int y = rang; y < Hauteur; y += rang)
        p.drawLine(QPointF(0, y + 0.5), QPointF(Largeur, y + 0.5));
    // Odd rows shift by half a brick: joints fall at 0, 20, 40 in the first row and at 10, 30, 50
    // in the second. Each is one row high, so the rows do not line up.
    for (int y = 0, ligne = 0; y < Hauteur; y += rang, ++ligne)
        for (int x = (ligne % 2) * 10; x < Largeur; x += 20)
            p.drawLine(QPointF(x + 0.5, y), QPointF(x + 0.5, y + rang));
    p.restore();
}

void feuillage(QPainter& p, const QColor& c)
{
    const QPainterPath forme = rectangleArrondi(5);
    remplir(p, forme, c);
    p.save();
    p.setClipPath(forme);
    QRandomGenerator hasard(606);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const QColor teinte = hasard.bounded(2) ? c.lighter(125) : c.darker(120);
        // Partial opacity lets overlapping leaves and the base gradient show through each other.
        p.setBrush(QColor(teinte.red(), teinte.green(), teinte.blue(), 120));
        // Each leaf moves and turns the coordinate system. Restoring it after each one keeps the
        // shifts from adding up and carrying later leaves off the button.
        p.save();
        p.translate(hasard.bounded(Largeur), hasard.bounded(Hauteur));
        p.rotate(hasard.bounded(180));
        p.drawEllipse(QPointF(0, 0), 4, 1.8);
        p.restore();
    }
    p.restore();
    reflet(p, forme, 80);
}

// --- Tabs ---------------------------------------------------------------------------------

void onglet(QPainter& p, const QColor& c)
{
    QPainterPath forme;
    // Only the top corners are rounded; the base is flat and close to the canvas edge, as a tab
    // sits on what lies under it.
    forme.moveTo(1.5, Hauteur - 0.5);
    forme.lineTo(1.5, 10);
    forme.quadTo(1.5, 1.5, 10, 1.5);
    forme.lineTo(Largeur - 10, 1.5);
    forme.quadTo(Largeur - 1.5, 1.5, Largeur - 1.5, 10);
    forme.lineTo(Largeur - 1.5, Hauteur - 0.5);
    forme.closeSubpath();
    remplir(p, forme, c);
    reflet(p, forme, 120);
}

const QHash<QString, Dessin>& dessins()
{
    // Built at the first call and shared afterwards. The keys are model file names without
    // extension; a theme that names a model not listed here makes Generer throw, so a new model
    // needs its entry.
    static const QHash<QString, Dessin> table = {
        {QStringLiteral("rect01"), rectangleSimple},   {QStringLiteral("rect05"), rectangleBarre},
        {QStringLiteral("rect08"), rectangleRelief},   {QStringLiteral("rect10"), rectangleLisere},
        {QStringLiteral("rect14"), rectangleBrillant}, {QStringLiteral("rect17"), rectangleDoubleCadre},
        {QStringLiteral("ov03"), piluleSimple},        {QStringLiteral("ov05"), piluleBrillante},
        {QStringLiteral("ov10"), piluleContour},       {QStringLiteral("ov11"), ellipse},
        {QStringLiteral("ov12"), piluleCreuse},        {QStringLiteral("ov13"), piluleLiseree},
        {QStringLiteral("art02"), nuage},              {QStringLiteral("art05"), coupDePinceau},
        {QStringLiteral("art08"), feuille},            {QStringLiteral("art09"), ruban},
        {QStringLiteral("art10"), volute},             {QStringLiteral("art11"), etiquette},
        {QStringLiteral("t01"), metalBrosse},          {QStringLiteral("t05"), briques},
        {QStringLiteral("t06"), feuillage},            {QStringLiteral("th02"), onglet},
    };
    return table;
}

// Very pale cell colours would draw a button that does not stand out: they are deepened a little.
QColor couleurDuBouton(const char* hexa)
{
    QColor c(QString::fromLatin1(hexa));
    // Lightness runs from 0 to 255. White, at 255, is divided by 1.18 and becomes a grey of about
    // 216, while a colour at exactly 215 is left alone.
    if (c.lightness() > 215)
        c = c.darker(118);
    return c;
}

QImage masqueDe(const QImage& bouton)
{
    QImage masque(bouton.size(), QImage::Format_RGB32);
    for (int y = 0; y < bouton.height(); ++y)
        for (int x = 0; x < bouton.width(); ++x) {
            // The opacity becomes a grey level: white where the button is solid, black where it is
            // absent, and in between along the antialiased edges.
            const int a = qAlpha(bouton.pixel(x, y));
            masque.setPixel(x, y, qRgb(a, a, a));
        }
    return masque;
}

void enregistrer(const QImage& image, const QString& chemin)
{
    // The result is not tested here, since a folder that could not be made shows up as a failed
    // save just below.
    QDir().mkpath(QFileInfo(chemin).path());
    if (!image.save(chemin, "PNG"))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

} // namespace

int DessinBoutons::Generer(const QString& ressources)
{
    // The first theme naming a model gives it its colour: the category-menu cell colour for a
    // category button, the page-menu one for a page button.
    QStringList chemins;
    // The hash serves to find repeated models and their colour; it has no order of its own, so
    // chemins keeps the models in the order in which the themes name them.
    QHash<QString, QColor> couleurs;
    for (const ThemeIntegre& theme : ThemesIntegres) {
        const std::pair<const char*, const char*> boutons[] = {{theme.TypBouton, theme.CouleurCaseMenuCategories},
                                                               {theme.TypBoutonDetail, theme.CouleurCaseMenuPages}};
        for (const auto& [chemin, couleur] : boutons) {
            // The separators are unified before the lookup, so the path serves both as key and as
            // file location.
            const QString relatif = QString::fromLatin1(chemin).replace(QLatin1Char('\\'), QLatin1Char('/'));
            // A model met again keeps its first colour and is drawn only once.
            if (!couleurs.contains(relatif)) {
                chemins << relatif;
                couleurs.insert(relatif, couleurDuBouton(couleur));
            }
        }
    }

    for (const QString& relatif : chemins) {
        const QFileInfo fichier(relatif);
        const QString nom = fichier.completeBaseName();
        // The base name alone selects the drawing, so models of the same name in different folders
        // share a shape but keep their own colours and files.
        const auto dessin = dessins().constFind(nom);
        if (dessin == dessins().constEnd())
            throw std::runtime_error(QString("no drawing for " + nom).toStdString());

        QImage bouton(Largeur, Hauteur, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Clearing it to transparent is also what gives the
        // mask its black surround.
        bouton.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read, so all drawing is
            // finished when the button is saved and its mask computed.
            QPainter p(&bouton);
            p.setRenderHint(QPainter::Antialiasing);
            (*dessin)(p, couleurs.value(relatif));
        }
        // No separator is added, so either the model path must begin with a slash or ressources
        // must end with one.
        const QString dossier = ressources + fichier.path();
        enregistrer(bouton, dossier + QLatin1Char('/') + fichier.fileName());
        // The mask goes to a mask folder beside the button: rect01.png gives mask/rect01_mask.png.
        enregistrer(masqueDe(bouton), dossier + QStringLiteral("/mask/") + nom + QStringLiteral("_mask.")
                                          + fichier.suffix());
    }
    // This counts models, not files: each one has produced a button and its mask.
    return int(chemins.size());
}
