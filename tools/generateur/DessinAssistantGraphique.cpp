/*
 * Paints a fixed set of small PNG pictures in code and saves them under one subfolder of the
 * resource folder. Generer makes the folder, then hands each picture to a local lambda that saves
 * and counts it. The pictures come from dessiner, which passes a drawing callback to
 * ToileDessin::Peindre and returns the finished image. The page, photograph and crossed-page
 * routines share one signature, so mode can place any of them in the same tile. A flag passed down
 * to them picks the coloured or the grey palette.
 */
#include "tools/generateur/DessinAssistantGraphique.h"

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

// These constants are local to this source file. The project wizard's generator has its own set
// under the same names with other values, for instance Gris is 150 here and 168 there, so a change
// here does not reach it.
const QColor Bleu(46, 92, 184);
const QColor BleuClair(120, 166, 236);
const QColor Gris(150, 150, 150);
const QColor GrisClair(228, 228, 228);
const QColor Orange(236, 150, 40);

QImage dessiner(int largeur, int hauteur, const std::function<void(QPainter&)>& dessin)
{
    return ToileDessin::Peindre(largeur, hauteur, dessin);
}

// Word wrap is always on, so a caption wider than its rectangle goes on to a second line instead
// of running out of it.
void texte(QPainter& p, const QRectF& place, const QString& mots, int taille, bool gras, const QColor& couleur)
{
    ToileDessin::Texte(p, place, mots, taille, gras, couleur, int(Qt::AlignCenter | Qt::TextWordWrap));
}

// A small page: a menu band on top and at the left, text lines in the rest.
void pageModele(QPainter& p, const QRectF& r, bool actif)
{
    // All measures below are fractions of r, so the page keeps its proportions in any rectangle.
    // Only the colours depend on actif.
    p.setPen(QPen(actif ? Bleu.darker(130) : Gris, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(actif ? Bleu : Gris);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.22));
    p.setBrush(actif ? BleuClair : GrisClair.darker(115));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.22, r.width() * 0.25, r.height() * 0.78));
    p.setPen(QPen(actif ? Gris : GrisClair.darker(110), 1.4));
    // Lines start at 36% of the height, below the 22% band, and repeat every 14% until 3 pixels
    // from the bottom. In the 40-high rectangle used by mode, with its top at 8.5, they fall at
    // 22.9, 28.5, 34.1, 39.7 and 45.3, the limit being 45.5.
    for (double y = r.top() + r.height() * 0.36; y < r.bottom() - 3; y += r.height() * 0.14)
        p.drawLine(QPointF(r.left() + r.width() * 0.32, y), QPointF(r.right() - 4, y));
}

// A landscape photograph cut by two dashed lines.
void imagePerso(QPainter& p, const QRectF& r, bool actif)
{
    QLinearGradient ciel(r.topLeft(), r.bottomLeft());
    ciel.setColorAt(0, actif ? QColor(130, 190, 250) : GrisClair);
    ciel.setColorAt(1, actif ? QColor(230, 245, 255) : Qt::white);
    p.setPen(QPen(actif ? Bleu.darker(130) : Gris, 1));
    p.setBrush(ciel);
    p.drawRect(r);
    // The hill is closed along the bottom edge. Its control point at 35% only pulls the curve: the
    // middle of the crest lies near 52% of the height, since 0.25 × 0.70 + 0.5 × 0.35 + 0.25 ×
    // 0.68 = 0.52.
    QPainterPath colline;
    colline.moveTo(r.left(), r.bottom());
    colline.lineTo(r.left(), r.top() + r.height() * 0.7);
    colline.quadTo(r.center().x(), r.top() + r.height() * 0.35, r.right(), r.top() + r.height() * 0.68);
    colline.lineTo(r.right(), r.bottom());
    colline.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(actif ? QColor(70, 160, 70) : Gris);
    p.drawPath(colline);
    p.setBrush(actif ? Orange : GrisClair.darker(120));
    // Both sides are taken from the width, which keeps the sun a circle when the rectangle is not
    // square.
    p.drawEllipse(QRectF(r.right() - r.width() * 0.3, r.top() + 5, r.width() * 0.16, r.width() * 0.16));
    // The dashed cuts come last so that they run over the sky, the hill and the sun.
    p.setPen(QPen(actif ? Qt::white : GrisClair, 1.5, Qt::DashLine));
    p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.25), QPointF(r.right(), r.top() + r.height() * 0.25));
    p.drawLine(QPointF(r.left() + r.width() * 0.3, r.top()), QPointF(r.left() + r.width() * 0.3, r.bottom()));
}

// An empty page crossed out.
void pageVide(QPainter& p, const QRectF& r, bool actif)
{
    p.setPen(QPen(actif ? Bleu.darker(130) : Gris, 1, Qt::DashLine));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(actif ? QColor(200, 50, 50) : Gris, 3, Qt::SolidLine, Qt::RoundCap));
    // The insets differ so that the cross is square in a 6:5 rectangle: 48 by 40 leaves 24 by 24,
    // and 120 by 100 leaves 60 by 60. The diagonals then run at 45 degrees.
    const QRectF croix = r.adjusted(r.width() * 0.25, r.height() * 0.2, -r.width() * 0.25, -r.height() * 0.2);
    p.drawLine(croix.topLeft(), croix.bottomRight());
    p.drawLine(croix.topRight(), croix.bottomLeft());
}

// A mode picture of the left column: a framed tile, its drawing and its caption.
QImage mode(const QString& legende, bool actif, void (*dessin)(QPainter&, const QRectF&, bool))
{
    // The tile's background must be painted before dessin is called, or it would cover the
    // drawing. An unchosen tile gets no frame or background here and keeps what Peindre provides.
    return dessiner(104, 92, [&](QPainter& p) {
        if (actif) {
            QLinearGradient fond(0, 0, 0, 92);
            fond.setColorAt(0, QColor(225, 236, 252));
            fond.setColorAt(1, QColor(196, 216, 248));
            p.setPen(QPen(Bleu, 2));
            p.setBrush(fond);
            // The pen is 2 wide and centred on the outline, so a 1 pixel inset keeps the whole
            // stroke inside the 104 by 92 picture.
            p.drawRoundedRect(QRectF(1, 1, 102, 90), 8, 8);
        }
        dessin(p, QRectF(28.5, 8.5, 48, 40), actif);
        // The drawing ends at 48.5 and the caption box runs from 52 to 90, which leaves room for
        // wrapped text. The chosen look is also bold.
        texte(p, QRectF(2, 52, 100, 38), legende, 12, actif, actif ? Bleu.darker(140) : Gris.darker(130));
    });
}

// The blue button that opens a chooser: a sphere with a pointing hand's arrow.
void boutonBleu(QPainter& p, bool survol, bool dossier)
{
    // The gradient centre lies up and left of the disc's centre at (24, 24), which gives the
    // impression of a lit sphere. Highlighting moves the shades one step up: the normal centre
    // colour becomes the rim colour.
    QRadialGradient fond(QPointF(18, 16), 38);
    fond.setColorAt(0, survol ? QColor(190, 220, 255) : BleuClair);
    fond.setColorAt(1, survol ? BleuClair : Bleu);
    p.setPen(QPen(Bleu.darker(140), 1.5));
    p.setBrush(fond);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (dossier) {
        // An open folder: the picture file to take.
        QPainterPath forme;
        forme.moveTo(13, 17);
        forme.lineTo(21, 17);
        forme.lineTo(23, 20);
        forme.lineTo(35, 20);
        forme.lineTo(35, 32);
        forme.lineTo(13, 32);
        forme.closeSubpath();
        p.drawPath(forme);
    } else {
        // Three small pages: the templates to choose from.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(12 + i * 8, 14 + i * 3, 10, 14));
        // Pages are 10 wide but 8 apart, so neighbours overlap by 2. With no outline their white
        // bodies merge, and these blue bands, each 3 lower than the last, are what tells them
        // apart.
        p.setBrush(Bleu);
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(12 + i * 8, 14 + i * 3, 10, 3));
    }
}

} // namespace

int DessinAssistantGraphique::Generer(const QString& ressources)
{
    const QString dossier = QDir(ressources).filePath(QStringLiteral("assistantgraphique"));
    // mkpath also succeeds when the folder is already there, so the generator can be run again
    // over its earlier output.
    if (!QDir().mkpath(dossier))
        throw std::runtime_error(QString("cannot make " + dossier).toStdString());
    int ecrits = 0;
    const auto ecrire = [&](const char* nom, const QImage& image) {
        const QString chemin = QDir(dossier).filePath(QLatin1String(nom));
        // The format is given explicitly and does not depend on the file name. A failure stops the
        // run by exception; pictures saved before it stay on disk and no count is returned.
        if (!image.save(chemin, "PNG"))
            throw std::runtime_error(QString("cannot write " + chemin).toStdString());
        ++ecrits;
    };

    const QString modele = QStringLiteral("Modèle prédéfini");
    const QString perso = QStringLiteral("Image personnelle");
    const QString aucun = QStringLiteral("Aucun modèle");
    // Each pair shares its caption and drawing routine, so the two looks differ only through the
    // flag and cannot drift apart in layout.
    ecrire("mode_modele_actif.png", mode(modele, true, pageModele));
    ecrire("mode_modele.png", mode(modele, false, pageModele));
    ecrire("mode_perso_actif.png", mode(perso, true, imagePerso));
    ecrire("mode_perso.png", mode(perso, false, imagePerso));
    ecrire("mode_aucun_actif.png", mode(aucun, true, pageVide));
    ecrire("mode_aucun.png", mode(aucun, false, pageVide));
    // The first flag of boutonBleu is the highlight and the second the icon: true draws the
    // folder, false the three pages.
    ecrire("bouton_perso_survol.png", dessiner(48, 48, [](QPainter& p) { boutonBleu(p, true, true); }));
    ecrire("bouton_perso.png", dessiner(48, 48, [](QPainter& p) { boutonBleu(p, false, true); }));
    ecrire("bouton_modele_survol.png", dessiner(48, 48, [](QPainter& p) { boutonBleu(p, true, false); }));
    ecrire("bouton_modele.png", dessiner(48, 48, [](QPainter& p) { boutonBleu(p, false, false); }));
    // The greyed page is centred: 100.5 + 120 leaves 99.5 of the 320 width on its right. It ends
    // at 120.5, above the text box that starts at 132.
    ecrire("aucun_modele.png", dessiner(320, 220, [&](QPainter& p) {
               pageVide(p, QRectF(100.5, 20.5, 120, 100), false);
               texte(p, QRectF(10, 132, 300, 80),
                     QStringLiteral("Votre site n'utilise aucun modèle graphique : choisissez un modèle "
                                    "prédéfini ou votre propre image dans la colonne de gauche."),
                     13, false, Gris.darker(150));
           }));
    ecrire("valider.png", dessiner(96, 36, [](QPainter& p) {
               QLinearGradient g(0, 0, 0, 36);
               g.setColorAt(0, QColor(120, 196, 110));
               g.setColorAt(1, QColor(52, 130, 50));
               p.setPen(QPen(QColor(30, 90, 30), 1));
               p.setBrush(g);
               p.drawRoundedRect(QRectF(0.5, 0.5, 95, 35), 7, 7);
               texte(p, QRectF(0, 0, 96, 36), QStringLiteral("Valider"), 15, true, Qt::white);
           }));
    // A full run returns 12: six mode tiles, four buttons, the empty-page picture and the
    // validation button.
    return ecrits;
}
