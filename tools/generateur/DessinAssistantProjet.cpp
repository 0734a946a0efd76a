/*
 * Draws a wizard's banner, step discs, arrows, folders, buttons and small icons with vector shapes
 * and saves them as PNG files in one subfolder. Generer runs from top to bottom: each picture is
 * painted by a callback given to dessiner, then saved and counted by the local ecrire lambda.
 * Shapes needed in several looks or sizes have their own routines, steered by flags or a target
 * rectangle. Those used once are written directly in Generer. The painting routines leave their
 * pen and brush set on the painter, so the order of calls within a picture matters.
 */
#include "tools/generateur/DessinAssistantProjet.h"

#include "tools/generateur/ToileDessin.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>
#include <stdexcept>

namespace {

const QColor Bleu(46, 92, 184);
const QColor BleuClair(120, 166, 236);
const QColor Gris(168, 168, 168);
const QColor GrisClair(222, 222, 222);

QImage dessiner(int largeur, int hauteur, const std::function<void(QPainter&)>& dessin)
{
    return ToileDessin::Peindre(largeur, hauteur, dessin);
}

// Text is centred on one line unless the caller passes other flags. Unlike the namesake in the
// graphic wizard's generator, no word wrap is asked for, so the rectangle must be wide enough.
void texte(QPainter& p, const QRectF& place, const QString& mots, int taille, bool gras, const QColor& couleur,
           Qt::Alignment alignement = Qt::AlignCenter)
{
    ToileDessin::Texte(p, place, mots, taille, gras, couleur, int(alignement));
}

// A round arrow pointing left or right, coloured when available, grey when not.
void fleche(QPainter& p, bool droite, bool active)
{
    // The circle's centre is (23, 19), the middle of the 46 by 38 picture that Generer asks for.
    // All points of the arrow are measured from it.
    const QRectF cercle(7, 3, 32, 32);
    QRadialGradient fond(cercle.center() - QPointF(6, 6), 26);
    fond.setColorAt(0, active ? BleuClair : GrisClair);
    fond.setColorAt(1, active ? Bleu : Gris);
    p.setPen(QPen(active ? Bleu.darker(130) : Gris.darker(120), 1.2));
    p.setBrush(fond);
    p.drawEllipse(cercle);
    QPainterPath pointe;
    const double c = cercle.center().x();
    const double m = cercle.center().y();
    // The sign mirrors the arrow about the centre line. Pointing right, the tail is at x = 15 and
    // the tip at 34; pointing left, they are at 31 and 12. One outline therefore serves both
    // directions.
    const double s = droite ? 1 : -1;
    pointe.moveTo(c - 8 * s, m - 4);
    pointe.lineTo(c + 1 * s, m - 4);
    pointe.lineTo(c + 1 * s, m - 10);
    pointe.lineTo(c + 11 * s, m);
    pointe.lineTo(c + 1 * s, m + 10);
    pointe.lineTo(c + 1 * s, m + 4);
    pointe.lineTo(c - 8 * s, m + 4);
    pointe.closeSubpath();
    p.setPen(Qt::NoPen);
    // The pointer stays white in both states; only the disc behind it shows whether the arrow is
    // available.
    p.setBrush(Qt::white);
    p.drawPath(pointe);
}

// The outline is the same for both values of ouvert, which only selects a lighter gradient. The
// tab starts 15% below the top of r and the body at 28%, so the visible folder is a little lower
// than its rectangle.
void dossierJaune(QPainter& p, const QRectF& r, bool ouvert)
{
    QPainterPath forme;
    forme.moveTo(r.left(), r.top() + r.height() * 0.15);
    forme.lineTo(r.left() + r.width() * 0.38, r.top() + r.height() * 0.15);
    forme.lineTo(r.left() + r.width() * 0.48, r.top() + r.height() * 0.28);
    forme.lineTo(r.right(), r.top() + r.height() * 0.28);
    forme.lineTo(r.right(), r.bottom());
    forme.lineTo(r.left(), r.bottom());
    forme.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, ouvert ? QColor(255, 240, 160) : QColor(255, 226, 120));
    g.setColorAt(1, ouvert ? QColor(240, 190, 60) : QColor(228, 174, 40));
    p.setPen(QPen(QColor(160, 110, 20), 1.2));
    p.setBrush(g);
    p.drawPath(forme);
}

// The blue button that opens the template chooser: a page with a palette.
void boutonModele(QPainter& p, bool survol)
{
    QRadialGradient fond(QPointF(20, 18), 40);
    fond.setColorAt(0, survol ? QColor(170, 206, 255) : BleuClair);
    fond.setColorAt(1, survol ? BleuClair : Bleu);
    p.setPen(QPen(Bleu.darker(140), 1.5));
    p.setBrush(fond);
    p.drawRoundedRect(QRectF(2, 2, 48, 48), 10, 10);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12.5, 10.5, 22, 30));
    // The four discs form a two by two grid: i % 2 gives the column and i / 2 the row, so i = 3
    // lands at (34, 34). They reach 42, past the page's right edge at 34.5, but stay within the
    // button, which ends at 50.
    const QColor couleurs[] = {QColor(220, 60, 60), QColor(60, 170, 60), QColor(240, 190, 40), QColor(60, 100, 220)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(couleurs[i]);
        p.drawEllipse(QRectF(26 + (i % 2) * 8, 26 + (i / 2) * 8, 8, 8));
    }
    // The text lines fall at y = 16, 21 and 26. Pen and brush were changed by the discs, so the
    // pen has to be set again here.
    p.setPen(QPen(Gris, 1.5));
    for (int y = 16; y <= 26; y += 5)
        p.drawLine(QPointF(15, y), QPointF(30, y));
}

// The picture of a step: a numbered disc.
void etape(QPainter& p, int numero)
{
    // The gradient centre is above and left of the disc's centre at (36, 36), which puts the light
    // on the upper left.
    QRadialGradient fond(QPointF(28, 26), 48);
    fond.setColorAt(0, BleuClair);
    fond.setColorAt(1, Bleu);
    p.setPen(QPen(Bleu.darker(140), 2));
    p.setBrush(fond);
    p.drawEllipse(QRectF(4, 4, 64, 64));
    // The number gets the disc's own rectangle, so centred alignment puts it in the middle
    // whatever the digit's width.
    texte(p, QRectF(4, 4, 64, 64), QString::number(numero), 38, true, Qt::white);
}

} // namespace

int DessinAssistantProjet::Generer(const QString& ressources)
{
    const QDir racine(ressources);
    const QString dossier = racine.filePath(QStringLiteral("assistant"));
    // An existing folder counts as success, so repeated runs simply overwrite the pictures.
    if (!QDir().mkpath(dossier))
        throw std::runtime_error(QString("cannot make " + dossier).toStdString());
    int ecrits = 0;
    const auto ecrire = [&](const char* nom, const QImage& image) {
        const QString chemin = QDir(dossier).filePath(QLatin1String(nom));
        // save reports failure through its result only. Turning it into an exception keeps an
        // incomplete set from being returned as a normal count.
        if (!image.save(chemin, "PNG"))
            throw std::runtime_error(QString("cannot write " + chemin).toStdString());
        ++ecrits;
    };

    ecrire("banniere.png", dessiner(598, 56, [](QPainter& p) {
               QLinearGradient g(0, 0, 598, 0);
               g.setColorAt(0, Bleu);
               g.setColorAt(1, QColor(150, 190, 245));
               p.fillRect(QRect(0, 0, 598, 56), g);
               p.setPen(QPen(QColor(255, 255, 255, 90), 1));
               // The slanted strokes start every 14 pixels from x = 380 to 590 and lean 40 to the
               // right over the full height. Those starting beyond 558 run off the picture and are
               // cut at its edge. The title is drawn afterwards, over them.
               for (int x = 380; x < 598; x += 14)
                   p.drawLine(x, 56, x + 40, 0);
               texte(p, QRectF(18, 0, 560, 56), QStringLiteral("Assistant de création de projet"), 22, true, Qt::white,
                     Qt::AlignLeft | Qt::AlignVCenter);
           }));
    for (int i = 1; i <= 3; ++i) {
        // The bytes are kept in a named variable because ecrire takes a raw pointer, which must
        // stay valid during the call.
        const QByteArray nom = QStringLiteral("etape%1.png").arg(i).toLatin1();
        ecrire(nom.constData(), dessiner(72, 72, [i](QPainter& p) { etape(p, i); }));
    }
    ecrire("structure.png", dessiner(64, 100, [](QPainter& p) {
               // Trunk and branches are drawn before any folder because dossierJaune replaces the
               // pen. Drawing each branch together with its folder would give the later branches
               // the folder's brown outline.
               p.setPen(QPen(Gris.darker(130), 1.2));
               p.drawLine(QPointF(14, 22), QPointF(14, 88));
               for (int y = 40; y <= 88; y += 24)
                   p.drawLine(QPointF(14, y), QPointF(26, y));
               // The root folder's bottom edge is at y = 22, exactly where the trunk starts.
               dossierJaune(p, QRectF(4, 6, 22, 16), true);
               // The same steps as the branches, 40, 64 and 88, are used again. Each folder spans
               // y - 8 to y + 7, so its branch meets it near mid-height; both loops must change
               // together.
               for (int y = 40; y <= 88; y += 24)
                   dossierJaune(p, QRectF(28, y - 8, 20, 15), false);
           }));
    ecrire("fleche_structure.png", dessiner(28, 28, [](QPainter& p) {
               QPainterPath pointe;
               // The arrow is symmetric about y = 14, the middle of the 28-high picture: the shaft
               // spans 10 to 18 and the head 4 to 24.
               pointe.moveTo(3, 10);
               pointe.lineTo(14, 10);
               pointe.lineTo(14, 4);
               pointe.lineTo(25, 14);
               pointe.lineTo(14, 24);
               pointe.lineTo(14, 18);
               pointe.lineTo(3, 18);
               pointe.closeSubpath();
               p.setPen(QPen(Bleu.darker(130), 1));
               p.setBrush(BleuClair);
               p.drawPath(pointe);
           }));
    // The flags of fleche are direction, then availability; the files ending in _off are the grey
    // ones.
    ecrire("fleche_gauche.png", dessiner(46, 38, [](QPainter& p) { fleche(p, false, true); }));
    ecrire("fleche_gauche_off.png", dessiner(46, 38, [](QPainter& p) { fleche(p, false, false); }));
    ecrire("fleche_droite.png", dessiner(46, 38, [](QPainter& p) { fleche(p, true, true); }));
    ecrire("fleche_droite_off.png", dessiner(46, 38, [](QPainter& p) { fleche(p, true, false); }));
    ecrire("dossier.png", dessiner(36, 36, [](QPainter& p) { dossierJaune(p, QRectF(3, 5, 30, 26), false); }));
    // The highlight tile goes under the folder. The folder keeps the same rectangle as in
    // dossier.png, so it does not jump when one picture replaces the other.
    ecrire("dossier_survol.png", dessiner(36, 36, [](QPainter& p) {
               p.setPen(QPen(BleuClair, 1.5));
               p.setBrush(QColor(225, 236, 252));
               p.drawRoundedRect(QRectF(1, 1, 34, 34), 5, 5);
               dossierJaune(p, QRectF(3, 5, 30, 26), true);
           }));
    ecrire("modele.png", dessiner(52, 52, [](QPainter& p) { boutonModele(p, false); }));
    ecrire("modele_survol.png", dessiner(52, 52, [](QPainter& p) { boutonModele(p, true); }));
    ecrire("valider.png", dessiner(80, 40, [](QPainter& p) {
               QLinearGradient g(0, 0, 0, 40);
               g.setColorAt(0, QColor(120, 196, 110));
               g.setColorAt(1, QColor(52, 130, 50));
               p.setPen(QPen(QColor(30, 90, 30), 1));
               p.setBrush(g);
               // The half-pixel inset makes the 1-wide outline fall exactly on the picture's outer
               // pixels, from 0 to 80 and 0 to 40.
               p.drawRoundedRect(QRectF(0.5, 0.5, 79, 39), 7, 7);
               texte(p, QRectF(0, 0, 80, 40), QStringLiteral("Valider"), 15, true, Qt::white);
           }));
    ecrire("projet_existant.png", dessiner(28, 28, [](QPainter& p) {
               dossierJaune(p, QRectF(2, 4, 24, 20), true);
               // The small arrow is three strokes meeting at (22, 12); round caps hide the joint.
               // It must follow the folder, whose fill would cover it.
               p.setPen(QPen(Bleu, 2.2, Qt::SolidLine, Qt::RoundCap));
               p.drawLine(QPointF(14, 12), QPointF(22, 12));
               p.drawLine(QPointF(19, 9), QPointF(22, 12));
               p.drawLine(QPointF(19, 15), QPointF(22, 12));
           }));
    ecrire("loupe.png", dessiner(24, 24, [](QPainter& p) {
               p.setPen(QPen(QColor(70, 70, 70), 2.2));
               p.setBrush(QColor(210, 230, 255));
               p.drawEllipse(QRectF(3, 3, 12, 12));
               p.setPen(QPen(QColor(90, 60, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
               // The handle starts on the lens's outer rim. The lens has its centre at (9, 9) and
               // a radius of 6 plus half the 2.2 pen, so at 45 degrees the rim is at 9 + 7.1 ×
               // 0.707, about 14.
               p.drawLine(QPointF(14, 14), QPointF(21, 21));
           }));
    ecrire("outils.png", dessiner(24, 24, [](QPainter& p) {
               p.setPen(QPen(QColor(110, 110, 120), 3.2, Qt::SolidLine, Qt::RoundCap));
               p.drawLine(QPointF(5, 19), QPointF(15, 9));
               p.setPen(QPen(QColor(110, 110, 120), 1.5));
               p.setBrush(QColor(200, 200, 210));
               p.drawEllipse(QRectF(13, 3, 9, 9));
               p.setPen(Qt::NoPen);
               p.setBrush(Qt::transparent);
               // Clear mode erases the covered pixels whatever the brush colour, which cuts the
               // jaw out of the head; a transparent brush in the normal mode would change nothing.
               // The painter keeps this mode, so any shape added after it would erase as well.
               p.setCompositionMode(QPainter::CompositionMode_Clear);
               p.drawEllipse(QRectF(16, 2, 5, 5));
           }));
    // A full run returns 18.
    return ecrits;
}
