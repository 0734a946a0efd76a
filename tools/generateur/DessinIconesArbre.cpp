/*
 * Paints the tree's 16-pixel icons and saves each as bmp/arbre/<key>.png. Generer passes a key and
 * a drawing function to its local lambda, which has the image made by dessiner, written by
 * enregistrer and then counted. Seven keys are spelled out; the others are built by nested loops
 * that combine a shape with three independent marks. Shapes are painted before marks, because the
 * marks are meant to lie on top.
 */
#include "tools/generateur/DessinIconesArbre.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <stdexcept>

namespace {

constexpr int Cote = 16;

void enregistrer(const QImage& image, const QString& chemin)
{
    // No format is given, so Qt takes it from the file extension; the path must end in .png.
    if (!image.save(chemin))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

QImage dessiner(const std::function<void(QPainter&)>& dessin)
{
    QImage image(Cote, Cote, QImage::Format_ARGB32);
    // Clears the undefined pixels of a new image, so that the area around a shape stays
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    dessin(p);
    return image;
}

// A folder; brighter when selected.
void dossier(QPainter& p, bool selection)
{
    QPainterPath forme;
    // The half-pixel coordinates make a pen one pixel wide fill whole pixels: at x = 1.5 it covers
    // 1 to 2. On whole numbers, antialiasing would smear it over two columns.
    forme.moveTo(1.5, 3.5);
    forme.lineTo(6.5, 3.5);
    forme.lineTo(8.5, 5.5);
    forme.lineTo(14.5, 5.5);
    forme.lineTo(14.5, 13.5);
    forme.lineTo(1.5, 13.5);
    forme.closeSubpath();
    p.setPen(QPen(QColor(150, 105, 20), 1));
    p.setBrush(selection ? QColor(255, 214, 90) : QColor(232, 180, 60));
    p.drawPath(forme);
}

// A sheet with a folded corner.
void feuille(QPainter& p, bool selection)
{
    QPainterPath forme;
    forme.moveTo(3.5, 1.5);
    forme.lineTo(10.5, 1.5);
    forme.lineTo(13.5, 4.5);
    forme.lineTo(13.5, 14.5);
    forme.lineTo(3.5, 14.5);
    forme.closeSubpath();
    p.setPen(QPen(QColor(90, 100, 120), 1));
    p.setBrush(selection ? QColor(205, 225, 255) : Qt::white);
    p.drawPath(forme);
    // The outline cuts the corner diagonally; these two lines close the triangle that reads as the
    // fold.
    p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
}

// The marks: hidden from the menu (grey veil), protected (padlock), no access (red bar).
void marques(QPainter& p, bool visible, bool protege, bool nac)
{
    // White at alpha 110 of 255 over the entire square, transparent parts included. It comes first
    // so that it pales the shape but not the padlock or the bar.
    if (!visible)
        p.fillRect(QRectF(0, 0, Cote, Cote), QColor(255, 255, 255, 110));
    if (protege) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(200, 160, 40));
        p.drawRect(QRectF(9.5, 10.5, 6, 5));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree, so this is the upper half of the ellipse: the
        // shackle above the body.
        p.drawArc(QRectF(10.5, 7.5, 4, 5), 0, 180 * 16);
    }
    if (nac) {
        p.setPen(QPen(QColor(200, 30, 30), 2));
        // Drawn last, so the bar stays visible across the padlock when both marks apply.
        p.drawLine(QPointF(1, 15), QPointF(15, 1));
    }
}

// The tick for `saut` starts and ends near the bar's edges and goes over it, so it must follow the
// rectangle.
void ligne(QPainter& p, bool selection, bool saut)
{
    p.setPen(QPen(QColor(70, 90, 130), 1));
    p.setBrush(selection ? QColor(120, 170, 240) : QColor(200, 210, 225));
    p.drawRect(QRectF(1.5, 5.5, 13, 5));
    if (saut) {
        p.setPen(QPen(QColor(20, 130, 40), 2));
        p.drawLine(QPointF(4, 8), QPointF(7, 11));
        p.drawLine(QPointF(7, 11), QPointF(12, 4));
    }
}

void site(QPainter& p)
{
    p.setPen(QPen(QColor(30, 80, 150), 1));
    p.setBrush(QColor(110, 170, 230));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
}

} // namespace

int DessinIconesArbre::Generer(const QString& ressources)
{
    QDir dossierArbre(ressources + QStringLiteral("/bmp/arbre"));
    // Creates the folder itself with its missing parents; QDir alone creates nothing on disk.
    dossierArbre.mkpath(QStringLiteral("."));
    int n = 0;
    auto ecrire = [&](const QString& cle, const std::function<void(QPainter&)>& dessin) {
        // A failed save throws out of Generer here, before the count goes up.
        enregistrer(dessiner(dessin), dossierArbre.filePath(cle + QStringLiteral(".png")));
        ++n;
    };
    ecrire(QStringLiteral("site"), site);
    // As with the categories below, "sel" takes the plain look and "nsel" the bright one.
    ecrire(QStringLiteral("rep_sel"), [](QPainter& p) { dossier(p, false); });
    ecrire(QStringLiteral("rep_nsel"), [](QPainter& p) { dossier(p, true); });
    // For lines the "nsel" picture is the normal one.
    ecrire(QStringLiteral("bt_ligne_nsel"), [](QPainter& p) { ligne(p, false, false); });
    ecrire(QStringLiteral("bt_ligne_sel"), [](QPainter& p) { ligne(p, true, false); });
    ecrire(QStringLiteral("bt_ligne_cochee_nsel"), [](QPainter& p) { ligne(p, false, true); });
    ecrire(QStringLiteral("bt_ligne_cochee_sel"), [](QPainter& p) { ligne(p, true, true); });
    // For categories and pages the "sel" picture is the normal one.
    for (const QString& prefixe : {QStringLiteral("sel"), QStringLiteral("nsel"), QStringLiteral("psel"), QStringLiteral("pnsel")}) {
        const bool page = prefixe.startsWith(QLatin1Char('p'));
        // True for "nsel" and "pnsel", false for "sel" and "psel"; the leading p has no effect on
        // this test.
        const bool selection = prefixe.contains(QLatin1String("nsel"));
        for (bool visible : {true, false})
            for (bool protege : {true, false})
                for (bool nac : {false, true}) {
                    // For example "psel" with visible true, protege false and nac true gives
                    // "psel_visible_nprotect_nac", a plain sheet with the red bar.
                    const QString cle = prefixe + (visible ? QStringLiteral("_visible") : QStringLiteral("_nvisible"))
                        + (protege ? QStringLiteral("_protect") : QStringLiteral("_nprotect"))
                        + (nac ? QStringLiteral("_nac") : QString());
                    ecrire(cle, [=](QPainter& p) {
                        if (page)
                            feuille(p, selection);
                        else
                            dossier(p, selection);
                        marques(p, visible, protege, nac);
                    });
                }
    }
    // Seven named pictures and 4 prefixes x 8 combinations give 39.
    return n;
}
