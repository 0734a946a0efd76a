/*
 * Paints a set of PNG pictures with QPainter and saves them under bmp/fenetres of the given
 * folder. Generer owns one Ecrivain, which supplies a cleared canvas, runs the drawing lambda it
 * is handed at once, saves the result and counts it. The helpers before Generer draw the shapes
 * that several pictures share, placed from the rectangle they receive. They leave their pen, brush
 * or font set on the painter, so the order of calls inside a lambda decides both what lies on top
 * and what the next step inherits. A picture that cannot be saved throws and ends the run, while
 * the files already written stay.
 */
#include "tools/generateur/DessinFenetresDemarrage.h"

#include "tools/generateur/PoliceDessin.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

// Bleu and BleuClair are the two ends of the banner, loading and about gradients, so changing one
// of them recolours all three.
const QColor Bleu(22, 64, 140);
const QColor BleuClair(86, 142, 214);
const QColor Gris(150, 150, 150);

// Holds the output folder and the running count for one call of Generer.
class Ecrivain
{
public:
    explicit Ecrivain(const QString& ressources) : m_dossier(QDir(ressources).filePath(QStringLiteral("bmp/fenetres")))
    {
        // The result is not looked at here: if the folder cannot be made, the first save fails and
        // throws.
        QDir().mkpath(m_dossier);
    }

    // Runs `dessin` before returning and does not keep it, so a lambda may capture the caller's
    // locals by reference.
    void ecrire(const QString& nom, int largeur, int hauteur, const std::function<void(QPainter&)>& dessin)
    {
        QImage image(largeur, hauteur, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so without this fill the parts left unpainted would
        // hold noise instead of being see-through.
        image.fill(Qt::transparent);
        {
            // The painter has its own block so that it has finished with the image before the save
            // below.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            dessin(p);
        }
        const QString chemin = QDir(m_dossier).filePath(nom);
        if (!image.save(chemin, "PNG"))
            throw std::runtime_error(QString("cannot write " + chemin).toStdString());
        // Reached only after a successful save, so the count equals the files written.
        ++m_nombre;
    }

    int nombre() const { return m_nombre; }

private:
    QString m_dossier;
    int m_nombre = 0;
};

// The product's mark: three stacked tiles, as a site's lines of cells.
void marque(QPainter& p, const QRectF& zone)
{
    // The tiles step down by 1.25 h and the last ends at 3.5 h, just inside the zone. For a height
    // of 36, h is 10, the tops are at 0, 12.5 and 25, and the stack ends at 35.
    const double h = zone.height() / 3.6;
    const QColor couleurs[] = {QColor(240, 150, 40), BleuClair, QColor(90, 180, 110)};
    for (int i = 0; i < 3; ++i) {
        // Each tile is 84% of the width and shifted 8% further right than the one above, so the
        // third ends exactly on the right edge (16% + 84%).
        const QRectF tuile(zone.left() + i * zone.width() * 0.08, zone.top() + i * h * 1.25, zone.width() * 0.84, h);
        p.setPen(QPen(couleurs[i].darker(140), 1));
        p.setBrush(couleurs[i]);
        p.drawRoundedRect(tuile, h * 0.25, h * 0.25);
    }
}

void texte(QPainter& p, const QRectF& zone, const QString& mots, int taille, bool gras, const QColor& couleur,
           Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setFont(PoliceDessin::Police(taille, gras));
    p.setPen(couleur);
    PoliceDessin::Ecrire(p, zone, int(alignement), mots);
}

// The back is drawn first and in a darker shade, then the slanted front covers its lower part,
// which is what makes the folder look open.
void dossierOuvert(QPainter& p, const QRectF& z, const QColor& couleur)
{
    QPainterPath dos;
    dos.moveTo(z.left(), z.top() + z.height() * 0.15);
    dos.lineTo(z.left() + z.width() * 0.4, z.top() + z.height() * 0.15);
    dos.lineTo(z.left() + z.width() * 0.5, z.top() + z.height() * 0.3);
    dos.lineTo(z.right(), z.top() + z.height() * 0.3);
    dos.lineTo(z.right(), z.bottom());
    dos.lineTo(z.left(), z.bottom());
    dos.closeSubpath();
    p.setPen(QPen(couleur.darker(150), 1));
    p.setBrush(couleur.darker(115));
    p.drawPath(dos);
    QPainterPath face;
    face.moveTo(z.left() + z.width() * 0.12, z.top() + z.height() * 0.45);
    // The front sticks out 5% beyond the right of `z`, so the caller must leave room: a zone from
    // 2 to 22 reaches 23 on a canvas of 24.
    face.lineTo(z.right() + z.width() * 0.05, z.top() + z.height() * 0.45);
    face.lineTo(z.right() - z.width() * 0.08, z.bottom());
    face.lineTo(z.left(), z.bottom());
    face.closeSubpath();
    p.setBrush(couleur);
    p.drawPath(face);
}

void rond(QPainter& p, const QRectF& z, const QColor& couleur)
{
    // The light spot sits up and left of the centre. Beyond 70% of the width the gradient stays at
    // its last colour, so the lower right rim shows plain `couleur`.
    QRadialGradient g(z.center() - QPointF(z.width() * 0.2, z.height() * 0.2), z.width() * 0.7);
    g.setColorAt(0, couleur.lighter(150));
    g.setColorAt(1, couleur);
    p.setPen(QPen(couleur.darker(150), 1.2));
    p.setBrush(g);
    p.drawEllipse(z);
}

// The four steps of opening a project: the project file, the database, the user, the interface.
void symboleEtape(QPainter& p, int etape, const QRectF& z, const QColor& trait)
{
    // This pen and the empty brush serve all the cases below, which draw outlines only.
    p.setPen(QPen(trait, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = z.center();
    // Both axes are scaled by half the width, so `z` has to be square for the symbol to keep its
    // proportions.
    const double r = z.width() / 2;
    switch (etape) {
    case 1: { // a page with a folded corner
        QPainterPath page;
        page.moveTo(c.x() - r * 0.45, c.y() - r * 0.6);
        page.lineTo(c.x() + r * 0.2, c.y() - r * 0.6);
        page.lineTo(c.x() + r * 0.45, c.y() - r * 0.35);
        page.lineTo(c.x() + r * 0.45, c.y() + r * 0.6);
        page.lineTo(c.x() - r * 0.45, c.y() + r * 0.6);
        page.closeSubpath();
        p.drawPath(page);
        p.drawLine(QPointF(c.x() - r * 0.25, c.y()), QPointF(c.x() + r * 0.25, c.y()));
        p.drawLine(QPointF(c.x() - r * 0.25, c.y() + r * 0.25), QPointF(c.x() + r * 0.25, c.y() + r * 0.25));
        break;
    }
    case 2: { // a stack of disks
        const double w = r * 1.0, h = r * 0.32;
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRectF(c.x() - w / 2, c.y() - r * 0.6 + i * r * 0.42, w, h));
        // The sides run from the middle of the top disk (about -0.44 r) to the middle of the
        // bottom one (0.24 r + 0.16 r = 0.4 r), where the ellipses are widest.
        p.drawLine(QPointF(c.x() - w / 2, c.y() - r * 0.45), QPointF(c.x() - w / 2, c.y() + r * 0.4));
        p.drawLine(QPointF(c.x() + w / 2, c.y() - r * 0.45), QPointF(c.x() + w / 2, c.y() + r * 0.4));
        break;
    }
    case 3: // a person
        p.drawEllipse(QPointF(c.x(), c.y() - r * 0.3), r * 0.25, r * 0.25);
        // Qt counts arc angles in sixteenths of a degree from three o'clock, so 180 * 16 is the
        // upper half: the shoulders.
        p.drawArc(QRectF(c.x() - r * 0.5, c.y(), r, r * 0.9), 0, 180 * 16);
        break;
    // Step 4 lands here, as would any number outside 1 to 3.
    default: // a window
        p.drawRect(QRectF(c.x() - r * 0.55, c.y() - r * 0.45, r * 1.1, r * 0.9));
        p.drawLine(QPointF(c.x() - r * 0.55, c.y() - r * 0.2), QPointF(c.x() + r * 0.55, c.y() - r * 0.2));
        p.drawLine(QPointF(c.x() - r * 0.15, c.y() - r * 0.2), QPointF(c.x() - r * 0.15, c.y() + r * 0.45));
        break;
    }
}

// The stroke follows the size, 3.36 pixels for a zone of 28 and 1.8 for one of 15. The brush is
// not reset and drawPath fills open paths too, so the caller must leave a brush that matches the
// background; both uses leave the green of the disc.
void coche(QPainter& p, const QRectF& z, const QColor& couleur)
{
    p.setPen(QPen(couleur, z.width() * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath trait;
    trait.moveTo(z.left() + z.width() * 0.28, z.top() + z.height() * 0.52);
    trait.lineTo(z.left() + z.width() * 0.44, z.top() + z.height() * 0.68);
    trait.lineTo(z.left() + z.width() * 0.74, z.top() + z.height() * 0.34);
    p.drawPath(trait);
}

void croix(QPainter& p, const QRectF& z, const QColor& couleur)
{
    p.setPen(QPen(couleur, z.width() * 0.12, Qt::SolidLine, Qt::RoundCap));
    // The same two offsets serve both axes, so the zone must be square. For a width of 28 the arms
    // run from 8.96 to 19.04.
    const double a = z.width() * 0.32, b = z.width() * 0.68;
    p.drawLine(QPointF(z.left() + a, z.top() + a), QPointF(z.left() + b, z.top() + b));
    p.drawLine(QPointF(z.left() + b, z.top() + a), QPointF(z.left() + a, z.top() + b));
}

} // namespace

// Each call repaints the whole set and replaces files of the same names.
int DessinFenetresDemarrage::Generer(const QString& ressources)
{
    Ecrivain e(ressources);

    // Start screen.
    e.ecrire(QStringLiteral("demarrage_logo.png"), 360, 48, [](QPainter& p) {
        // Gradient points are in picture pixels, so the 360 has to follow the width of the canvas.
        QLinearGradient g(0, 0, 360, 0);
        g.setColorAt(0, Bleu);
        g.setColorAt(1, BleuClair);
        p.fillRect(0, 0, 360, 48, g);
        marque(p, QRectF(10, 6, 36, 36));
        texte(p, QRectF(56, 0, 300, 48), QStringLiteral("Orvane Studio"), 22, true, Qt::white);
    });
    e.ecrire(QStringLiteral("demarrage_assistant.png"), 24, 24, [](QPainter& p) {
        p.setPen(QPen(QColor(120, 80, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 20), QPointF(15, 9));
        QPainterPath etoile;
        const QPointF c(17.5, 6.5);
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between the radii 5.5 and 2.2 to give five
            // branches. As y grows downwards, starting at -90 degrees puts the first tip at the
            // top, at (17.5, 1).
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double r = i % 2 ? 2.2 : 5.5;
            const QPointF point(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
            // The first point opens the path; a lineTo there would draw an extra edge from (0, 0).
            i ? etoile.lineTo(point) : etoile.moveTo(point);
        }
        etoile.closeSubpath();
        p.setPen(QPen(QColor(200, 140, 0), 1));
        p.setBrush(QColor(255, 210, 40));
        p.drawPath(etoile);
    });
    const QColor jaune(245, 200, 80);
    e.ecrire(QStringLiteral("parcourir1.png"), 24, 24, [](QPainter& p) { dossierOuvert(p, QRectF(2, 3, 20, 17), QColor(200, 200, 200)); });
    e.ecrire(QStringLiteral("parcourir2.png"), 24, 24, [&](QPainter& p) { dossierOuvert(p, QRectF(2, 3, 20, 17), jaune); });
    e.ecrire(QStringLiteral("parcourir3.png"), 24, 24, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        // The same light blue at alpha 70 of 255, painted before the folder so that it glows
        // behind it.
        p.setBrush(QColor(BleuClair.red(), BleuClair.green(), BleuClair.blue(), 70));
        p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
        dossierOuvert(p, QRectF(2, 3, 20, 17), jaune.lighter(115));
    });
    e.ecrire(QStringLiteral("ok.png"), 32, 32, [](QPainter& p) {
        rond(p, QRectF(2, 2, 28, 28), QColor(60, 150, 70));
        coche(p, QRectF(2, 2, 28, 28), Qt::white);
    });
    e.ecrire(QStringLiteral("annuler.png"), 32, 32, [](QPainter& p) {
        rond(p, QRectF(2, 2, 28, 28), QColor(190, 60, 50));
        croix(p, QRectF(2, 2, 28, 28), Qt::white);
    });
    // The site dialog's page-background position grid: 1005 twips, 3 x 3 cells.
    e.ecrire(QStringLiteral("grille_position.png"), 67, 67, [](QPainter& p) {
        // At 15 twips to the pixel, 1005 twips make the 67 pixels of this square.
        p.fillRect(0, 0, 67, 67, Qt::white);
        p.setPen(QPen(QColor(150, 160, 180), 1));
        for (int i = 0; i <= 3; ++i) {
            // The lines fall at 0, 22, 44 and 66. The limit of 66, the last pixel of the picture,
            // keeps the closing line visible.
            const int x = std::min(66, i * 22);
            p.drawLine(x, 0, x, 66);
            p.drawLine(0, x, 66, x);
        }
    });

    // Loading window: 6600 x 4485 twips, the steps band from 3285 twips down.
    e.ecrire(QStringLiteral("chargement_fond.png"), 440, 300, [](QPainter& p) {
        // The gradient below covers only the top 200 rows; this white is what remains for the
        // lower 100.
        p.fillRect(0, 0, 440, 300, Qt::white);
        QLinearGradient g(0, 0, 0, 200);
        g.setColorAt(0, Bleu);
        g.setColorAt(1, BleuClair);
        p.fillRect(0, 0, 440, 200, g);
        marque(p, QRectF(40, 50, 90, 90));
        texte(p, QRectF(150, 60, 280, 40), QStringLiteral("Orvane Studio"), 30, true, Qt::white);
        texte(p, QRectF(152, 100, 280, 24), QStringLiteral("Version 3.5"), 14, false, QColor(220, 230, 250));
        p.setPen(QPen(QColor(200, 210, 230), 1));
        p.drawLine(0, 200, 440, 200);
    });
    // The numbers match the cases of symboleEtape and go into the file names, so both must change
    // together. Each step gives two files.
    for (int etape = 1; etape <= 4; ++etape) {
        e.ecrire(QStringLiteral("etape%1_avenir.png").arg(etape), 45, 45, [etape](QPainter& p) {
            rond(p, QRectF(3, 3, 39, 39), QColor(225, 225, 225));
            symboleEtape(p, etape, QRectF(3, 3, 39, 39), Gris);
        });
        e.ecrire(QStringLiteral("etape%1_fait.png").arg(etape), 45, 45, [etape](QPainter& p) {
            rond(p, QRectF(3, 3, 39, 39), BleuClair);
            symboleEtape(p, etape, QRectF(3, 3, 39, 39), Qt::white);
            // symboleEtape leaves a white pen behind, which would put a ring around the green
            // badge. The badge comes last so that it covers the lower right of the disc.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 150, 70));
            p.drawEllipse(QRectF(28, 28, 15, 15));
            coche(p, QRectF(28, 28, 15, 15), Qt::white);
        });
    }

    // About box.
    e.ecrire(QStringLiteral("apropos.png"), 120, 120, [](QPainter& p) {
        QLinearGradient g(0, 0, 120, 120);
        g.setColorAt(0, Bleu);
        g.setColorAt(1, BleuClair);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(4, 4, 112, 112), 14, 14);
        marque(p, QRectF(24, 20, 72, 72));
        // The text area starts at 92, right where the mark ends (20 + 72), and spans the full
        // width so that the word is centred on the plate.
        texte(p, QRectF(0, 92, 120, 22), QStringLiteral("Orvane"), 14, true, Qt::white, Qt::AlignCenter);
    });
    // 18 when all goes well: nine single pictures before the about box or in it, one of them the
    // loading background, plus the eight of the steps, and the picture just written.
    return e.nombre();
}
