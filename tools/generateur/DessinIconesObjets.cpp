/*
 * Paints 16-pixel icons and saves them as PNG files under bmp/objets. A table in Generer pairs
 * each file name with a drawing function, and a single loop gives each one a clean canvas, runs
 * it, saves the image and counts it. tuile and page do not draw: they return functions that do so
 * later, when the loop calls them.
 */
#include "tools/generateur/DessinIconesObjets.h"

#include "tools/generateur/PoliceDessin.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

const QColor Trait(45, 62, 80);

// A rounded tile of `fond` with a short label: every kind reads at a glance.
std::function<void(QPainter&)> tuile(QColor fond, const char* lettres)
{
    // Only the pointer is captured, so the label has to outlive the returned function; the string
    // literals used below do.
    return [fond, lettres](QPainter& p) {
        p.setPen(QPen(Trait, 1));
        p.setBrush(fond);
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        // Two characters need the smaller size to fit: "I" gets 10 and "Tb" gets 7. strlen counts
        // bytes, so an accented letter would count as two.
        p.setFont(PoliceDessin::Police(std::strlen(lettres) > 1 ? 7 : 10, true));
        // The label takes the pen's colour, so the dark outline pen must be replaced after the
        // tile is drawn.
        p.setPen(Qt::white);
        PoliceDessin::Ecrire(p, QRectF(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(lettres));
    };
}

// A sheet of paper with a folded corner, filled when selected.
std::function<void(QPainter&)> page(bool selectionnee)
{
    return [selectionnee](QPainter& p) {
        p.setPen(QPen(Trait, 1));
        p.setBrush(selectionnee ? QColor(250, 215, 120) : QColor(245, 245, 245));
        const QPolygonF feuille{{2.5, 0.5}, {10.5, 0.5}, {13.5, 3.5}, {13.5, 15.5}, {2.5, 15.5}};
        p.drawPolygon(feuille);
        // With the slanted edge of the polygon, these two lines form the folded corner.
        p.drawLine(QPointF(10.5, 0.5), QPointF(10.5, 3.5));
        p.drawLine(QPointF(10.5, 3.5), QPointF(13.5, 3.5));
        p.setPen(QPen(QColor(150, 160, 170), 1));
        for (double y : {6.5, 9.5, 12.5})
            p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
    };
}

} // namespace

int DessinIconesObjets::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    dossier.mkpath(QStringLiteral("bmp/objets"));
    // To add an icon, add a row. The key becomes the file name, so it must be unique: a second row
    // with the same key would overwrite the first file and still be counted.
    const QList<std::pair<const char*, std::function<void(QPainter&)>>> icones{
        {"page_nsel", page(false)},
        {"page_sel", page(true)},
        {"objet", [](QPainter& p) {
             // A dotted, unfilled square, see-through inside, unlike the tiles.
             p.setPen(QPen(Trait, 1, Qt::DotLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2.5, 2.5, 11, 11));
         }},
        {"img", tuile(QColor(70, 130, 180), "I")},
        {"txt", tuile(QColor(60, 60, 60), "T")},
        {"txtavance", tuile(QColor(150, 60, 140), "T+")},
        {"tableau", tuile(QColor(60, 140, 90), "Tb")},
        {"tabavance", tuile(QColor(30, 100, 60), "Ta")},
        {"recherche", tuile(QColor(200, 120, 30), "R")},
        {"compteur", tuile(QColor(120, 120, 40), "C")},
        {"email", tuile(QColor(180, 60, 60), "@")},
        {"flash", tuile(QColor(220, 70, 20), "F")},
        {"news", tuile(QColor(40, 110, 160), "N")},
        {"libre", tuile(QColor(90, 90, 150), "</")},
        {"plansite", tuile(QColor(100, 150, 60), "P")},
        {"configObjet", tuile(QColor(130, 80, 40), "D")},
        {"diaporama", tuile(QColor(190, 150, 30), "Di")},
        {"lt", [](QPainter& p) {
             // The two strokes meet at (5, 8) and form an arrowhead pointing left.
             p.setPen(QPen(Trait, 1.5));
             p.drawLine(QPointF(11, 3), QPointF(5, 8));
             p.drawLine(QPointF(5, 8), QPointF(11, 13));
         }},
    };
    int ecrits = 0;
    for (const auto& [nom, dessin] : icones) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner block closes the painter before the save reads the image.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            dessin(p);
        }
        const QString chemin = dossier.filePath(QStringLiteral("bmp/objets/") + QLatin1String(nom) + QStringLiteral(".png"));
        if (!image.save(chemin, "PNG"))
            throw std::runtime_error(QString("cannot write " + chemin).toStdString());
        ++ecrits;
    }
    return ecrits;
}
