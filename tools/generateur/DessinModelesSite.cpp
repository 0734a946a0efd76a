/*
 * Paints each entry of a fixed template table as a grey picture and, in step with it, a mask of
 * tint weights, then saves both at full size and reduced, with a text description beside them. The
 * layout functions send their shapes to one canvas that fills both images from the same path, so
 * the outlines of picture and mask agree. Shapes are opaque, so order matters: bands first, then
 * what lies over them. The band sizes drawn are also the ones written to the description. A save
 * that fails ends the run with an exception.
 */
#include "tools/generateur/DessinModelesSite.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <stdexcept>

namespace {

constexpr int Largeur = 800;
constexpr int Hauteur = 600;
// Both sizes are 4:3 and the reduction is 0.35 each way (800 to 280, 600 to 210), so reduite can
// ignore the aspect ratio without distorting; a change to one dimension needs the others to
// follow.
constexpr int LargeurMiniature = 280;
constexpr int HauteurMiniature = 210;

enum class Style { Horizon, Vagues, Epure };

// In each entry ox and oy repeat largeur and hauteur, because the site area starts where the bands
// end; nothing checks that they agree. pages and categ only go into the description: what is
// painted depends on style, so the two must be kept consistent by hand.
struct Gabarit {
    const char* nom;
    Style style;
    const char* pages; // "HAUT" or "GAUCHE"
    const char* categ;
    int hauteur;       // of a band at the top
    int largeur;       // of a band at a side
    int ox, oy, dx, dy;
    const char* btPages;
    const char* btCateg;
    int btHaut, btGauche, btMaskHaut, btMaskGauche;
};

const Gabarit Gabarits[] = {
    {"Horizon", Style::Horizon, "GAUCHE", "HAUT", 90, 160, 160, 90, Largeur, Hauteur,
     "\\modeles\\Rectangles\\rect01.png", "\\modeles\\Ovales\\ov03.png", 230, 210, 40, 90},
    {"Vagues", Style::Vagues, "HAUT", "GAUCHE", 70, 180, 180, 70, Largeur, Hauteur,
     "\\modeles\\Ovales\\ov05.png", "\\modeles\\Rectangles\\rect14.png", 220, 235, 60, 70},
    {"Epure", Style::Epure, "HAUT", "HAUT", 60, 0, 0, 60, Largeur, Hauteur,
     "\\modeles\\Themes\\th02.png", "\\modeles\\Rectangles\\rect08.png", 200, 200, 30, 30},
};

// The picture and its mask, painted together: each shape has a grey for the picture and a tint
// weight for the mask.
class Toile
{
public:
    Toile() : image(Largeur, Hauteur, QImage::Format_RGB32), masque(Largeur, Hauteur, QImage::Format_RGB32)
    {
        // A new QImage has undefined pixels, so both are filled. Black in the mask means that
        // whatever no shape covers takes no tint.
        image.fill(QColor(246, 246, 246));
        masque.fill(Qt::black);
    }

    // teinte runs from 0 to 255 and replaces the weight already there instead of adding to it: the
    // emblem of horizon, at 120, lowers the 255 of the corner under it. Only smoothed edges mix
    // old and new values.
    void remplir(const QPainterPath& forme, const QBrush& gris, int teinte)
    {
        peindre(image, forme, gris);
        peindre(masque, forme, QColor(teinte, teinte, teinte));
    }

    void remplir(const QRectF& zone, const QBrush& gris, int teinte)
    {
        QPainterPath forme;
        forme.addRect(zone);
        remplir(forme, gris, teinte);
    }

    void trait(const QLineF& ligne, int gris, int teinte, qreal epaisseur)
    {
        for (auto [cible, valeur] : {std::pair{&image, gris}, std::pair{&masque, teinte}}) {
            QPainter p(cible);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(valeur, valeur, valeur), epaisseur));
            p.drawLine(ligne);
        }
    }

    QImage image;
    QImage masque;

private:
    static void peindre(QImage& cible, const QPainterPath& forme, const QBrush& pinceau)
    {
        QPainter p(&cible);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(pinceau);
        p.drawPath(forme);
    }
};

// The end points are in picture coordinates, not relative to the shape filled, and the end greys
// continue beyond them. A horizontal gradient from (0, 0) therefore also suits a column that
// starts lower down.
QLinearGradient degrade(QPointF de, QPointF a, int grisDebut, int grisFin)
{
    QLinearGradient g(de, a);
    g.setColorAt(0, QColor(grisDebut, grisDebut, grisDebut));
    g.setColorAt(1, QColor(grisFin, grisFin, grisFin));
    return g;
}

// Closed shape between a sine edge around `base` and the flat line `bas`. periode is in pixels and
// phase is a fraction of a period; y grows downwards, so a positive sine lowers the edge. With
// base 560, amplitude 10 and phase 0.1, the edge starts at about y = 565.9.
QPainterPath vague(qreal base, qreal amplitude, qreal periode, qreal phase, qreal bas)
{
    QPainterPath forme;
    forme.moveTo(0, bas);
    // The width, 800, is a multiple of the step, so the last point falls on the right edge;
    // otherwise the closing side would slope.
    for (int x = 0; x <= Largeur; x += 4)
        forme.lineTo(x, base + amplitude * qSin((x / periode + phase) * 2 * M_PI));
    forme.lineTo(Largeur, bas);
    forme.closeSubpath();
    return forme;
}

void horizon(Toile& t, const Gabarit& g)
{
    // Category band at the top, page column at the left, the emblem in the corner.
    t.remplir(QRectF(0, 0, Largeur, g.hauteur), degrade({0, 0}, {0, qreal(g.hauteur)}, 205, 165), 255);
    // For a band 90 high the lines fall at y = 78, 66 and 54, counted up from its lower edge.
    for (int i = 1; i <= 3; ++i)
        t.trait(QLineF(g.largeur, g.hauteur - 12.0 * i, Largeur, g.hauteur - 12.0 * i), 215, 200, 1);
    t.remplir(QRectF(0, g.hauteur, g.largeur, Hauteur - g.hauteur),
              degrade({0, 0}, {qreal(g.largeur), 0}, 190, 172), 235);
    // A pen 3 wide centred 1.5 inside the edge covers x = 157 to 160, so the line stays within the
    // column.
    t.trait(QLineF(g.largeur - 1.5, g.hauteur, g.largeur - 1.5, Hauteur), 225, 180, 3);
    // The corner goes over the left end of the band, so it must be painted after it.
    t.remplir(QRectF(0, 0, g.ox, g.oy), degrade({0, 0}, {qreal(g.ox), qreal(g.oy)}, 150, 125), 255);
    // A path fills by the odd-even rule by default, so the inner circle cuts a hole and a ring
    // from radius 18 to 28 remains.
    QPainterPath embleme;
    embleme.addEllipse(QPointF(g.ox / 2.0, g.oy / 2.0), 28, 28);
    embleme.addEllipse(QPointF(g.ox / 2.0, g.oy / 2.0), 18, 18);
    t.remplir(embleme, QColor(230, 230, 230), 120);
    // A soft horizon across the foot of the site area.
    t.remplir(vague(Hauteur - 40, 10, 700, 0.1, Hauteur).intersected([&] {
                  // The wave spans the whole width; intersecting it with the site area keeps it
                  // off the page column, which is already painted.
                  QPainterPath zone;
                  zone.addRect(g.ox, g.oy, g.dx - g.ox, g.dy - g.oy);
                  return zone;
              }()),
              QColor(225, 225, 225), 70);
}

void vagues(Toile& t, const Gabarit& g)
{
    // Page band at the top in three waves, category column at the left, waves in the corner.
    t.remplir(QRectF(0, 0, Largeur, g.hauteur), degrade({0, 0}, {0, qreal(g.hauteur)}, 185, 160), 255);
    // With a band 70 high this edge moves between y = 46 and 58 and the next between 58 and 66.
    // Both shapes reach down to the foot of the band, so the second must come later to show as a
    // step below the first.
    t.remplir(vague(g.hauteur - 18, 6, 260, 0.0, g.hauteur), QColor(175, 175, 175), 235);
    t.remplir(vague(g.hauteur - 8, 4, 180, 0.35, g.hauteur), QColor(200, 200, 200), 210);
    // The right edge swings between x = 164 and 176 with a period of 180 pixels, so it stays
    // inside the 180 declared as largeur.
    QPainterPath colonne;
    colonne.moveTo(0, g.hauteur);
    for (int y = g.hauteur; y <= Hauteur; y += 4)
        colonne.lineTo(g.largeur - 10 + 6 * qSin(y / 90.0 * M_PI), y);
    colonne.lineTo(0, Hauteur);
    colonne.closeSubpath();
    t.remplir(colonne, degrade({0, 0}, {qreal(g.largeur), 0}, 178, 196), 240);
    // Painted after the waves, which run across the full width and would otherwise cross the
    // corner.
    t.remplir(QRectF(0, 0, g.ox, g.oy), degrade({0, 0}, {0, qreal(g.oy)}, 140, 120), 255);
    // Radii 14, 11 and 8 at x = 40, 90 and 140 keep the discs apart; overlapping ones would leave
    // holes, as they share one odd-even path.
    QPainterPath ecume;
    for (int i = 0; i < 3; ++i)
        ecume.addEllipse(QPointF(40 + i * 50, g.oy / 2.0), 14 - i * 3, 14 - i * 3);
    t.remplir(ecume, QColor(235, 235, 235), 110);
}

void epure(Toile& t, const Gabarit& g)
{
    // One band at the top for both menus, a thin rule under it.
    t.remplir(QRectF(0, 0, Largeur, g.hauteur), degrade({0, 0}, {0, qreal(g.hauteur)}, 182, 170), 255);
    t.remplir(QRectF(24, 14, 32, 32), QColor(150, 150, 150), 255);
    // Centred 2 below the band with a width of 3, the rule covers y = 60.5 to 63.5 and so lies
    // just inside the site area.
    t.trait(QLineF(0, g.hauteur + 2, Largeur, g.hauteur + 2), 200, 160, 3);
}

void ecrireDescription(const QString& chemin, const Gabarit& g)
{
    // arg() fills the lowest marker left, so the calls must follow the numbering. The four strings
    // go in one call, which keeps a % inside one of them from being taken for a marker.
    const QString texte = QStringLiteral(
                              "NAME:%1\r\nOX:%2\r\nOY:%3\r\nDX:%4\r\nDY:%5\r\nHAUTEUR:%6\r\nLARGEUR:%7\r\n"
                              "PAGES:%8\r\nCATEG:%9\r\nBT_PAGES:%10\r\nBT_CATEG:%11\r\nBT_HAUT:%12\r\n"
                              "BT_GAUCHE:%13\r\nBTMASK_HAUT:%14\r\nBTMASK_GAUCHE:%15\r\n")
                              .arg(QString::fromLatin1(g.nom))
                              .arg(g.ox)
                              .arg(g.oy)
                              .arg(g.dx)
                              .arg(g.dy)
                              .arg(g.hauteur)
                              .arg(g.largeur)
                              .arg(QString::fromLatin1(g.pages), QString::fromLatin1(g.categ),
                                   QString::fromLatin1(g.btPages), QString::fromLatin1(g.btCateg))
                              .arg(g.btHaut)
                              .arg(g.btGauche)
                              .arg(g.btMaskHaut)
                              .arg(g.btMaskGauche);
    // Opened without the Text flag, so the CR LF pairs are written as they stand on every
    // platform.
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(texte.toLatin1()) < 0)
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

void enregistrer(const QImage& image, const QString& chemin)
{
    if (!image.save(chemin, "PNG"))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

QImage reduite(const QImage& image)
{
    return image.scaled(LargeurMiniature, HauteurMiniature, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int DessinModelesSite::Generer(const QString& ressources)
{
    for (const Gabarit& g : Gabarits) {
        Toile toile;
        switch (g.style) {
        case Style::Horizon:
            horizon(toile, g);
            break;
        case Style::Vagues:
            vagues(toile, g);
            break;
        case Style::Epure:
            epure(toile, g);
            break;
        }
        const QString dossier = ressources + QStringLiteral("/ModSite/") + QString::fromLatin1(g.nom);
        // The result is not tested here: if the folder cannot be made, the first save below
        // throws.
        QDir().mkpath(dossier);
        enregistrer(toile.image.convertToFormat(QImage::Format_Grayscale8), dossier + QStringLiteral("/modele.png"));
        enregistrer(toile.masque.convertToFormat(QImage::Format_Grayscale8),
                    dossier + QStringLiteral("/modele_mask.png"));
        enregistrer(reduite(toile.image).convertToFormat(QImage::Format_Grayscale8),
                    dossier + QStringLiteral("/miniature.png"));
        enregistrer(reduite(toile.masque).convertToFormat(QImage::Format_Grayscale8),
                    dossier + QStringLiteral("/miniature_mask.png"));
        ecrireDescription(dossier + QStringLiteral("/desc.mod"), g);
    }
    // Counts templates, not files: each one gives four pictures and a description.
    return int(std::size(Gabarits));
}
