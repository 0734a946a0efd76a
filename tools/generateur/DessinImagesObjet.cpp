/*
 * Paints one sample landscape, saved as a GIF in bmp, and a series of 24-pixel tool icons, saved
 * as PNG files in bmp/image. paysage scales to the rectangle it gets, so the same scene serves the
 * large picture and several icons. The icons sit in a table of names and drawing functions; a loop
 * renders each with icone and stores it with enregistrer. Inside a drawing, later shapes cover
 * earlier ones, and pen and brush stay set until changed.
 */
#include "tools/generateur/DessinImagesObjet.h"

#include "platform/image/OrvaneImageLib.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <stdexcept>

namespace {

const QColor Trait(45, 62, 80);
const QColor Bleu(70, 130, 180);
const QColor Ciel(176, 214, 240);
const QColor Vert(96, 160, 80);
const QColor Soleil(245, 200, 60);

// A framed landscape: sky, a sun and two hills.
void paysage(QPainter& p, const QRectF& r)
{
    // The frame thickens with the picture but does not go under one pixel: a width of 91 gives
    // about 3.8, while the icons, at most 15 wide, get 1.
    p.setPen(QPen(Trait, std::max(1.0, r.width() / 24)));
    p.setBrush(Ciel);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(Soleil);
    // Both radii come from the width, so the sun stays round in a rectangle that is not square.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3), r.width() * 0.1, r.width() * 0.1);
    QPainterPath collines;
    collines.moveTo(r.left(), r.bottom());
    collines.lineTo(r.left(), r.top() + r.height() * 0.75);
    // The two curves meet in a dip at 55% of the width. Their control points, at 35% and 50% of
    // the height, pull the line up into a higher left hill and a lower right one.
    collines.quadTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.35, r.left() + r.width() * 0.55,
                    r.top() + r.height() * 0.7);
    collines.quadTo(r.left() + r.width() * 0.8, r.top() + r.height() * 0.5, r.right(), r.top() + r.height() * 0.72);
    collines.lineTo(r.right(), r.bottom());
    collines.closeSubpath();
    p.setBrush(Vert);
    p.drawPath(collines);
}

QImage icone(const std::function<void(QPainter&)>& dessin)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    // Needed because a new image has undefined pixels and the drawings leave part of the square
    // bare.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    dessin(p);
    return image;
}

void enregistrer(const QImage& image, const QString& chemin)
{
    if (!image.save(chemin, "PNG"))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

} // namespace

int DessinImagesObjet::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    // mkpath also creates the parents, so bmp exists for the GIF as well.
    dossier.mkpath(QStringLiteral("bmp/image"));

    // This format has no transparency, and the white fill shows as a margin around the frame.
    QImage nouvelle(100, 75, QImage::Format_RGB32);
    nouvelle.fill(Qt::white);
    {
        // The painter is closed by the end of this block, before the image is handed over for
        // saving.
        QPainter p(&nouvelle);
        p.setRenderHint(QPainter::Antialiasing);
        paysage(p, QRectF(4.5, 4.5, 91, 66));
    }
    OrvaneImageLib::OvxSaveImage(nouvelle, dossier.filePath(QStringLiteral("bmp/new_img.gif")), OrvaneImageLib::TypeGif, 0,
                                 0, -1, -1, -1);

    // The first member of each row becomes the file name, and the number of rows feeds the
    // returned count.
    const QList<std::pair<const char*, std::function<void(QPainter&)>>> icones{
        // ChercherFichier: an open folder.
        {"ouvrir", [](QPainter& p) {
             p.setPen(QPen(Trait, 1.2));
             p.setBrush(QColor(230, 190, 90));
             p.drawRect(QRectF(2.5, 6.5, 17, 13));
             p.setBrush(QColor(250, 215, 120));
             // The slanted front is drawn over the back from 10.5 down and reaches further right,
             // to 22.5, which opens the folder.
             QPolygonF rabat{{5.5, 10.5}, {22.5, 10.5}, {19.5, 19.5}, {2.5, 19.5}};
             p.drawPolygon(rabat);
         }},
        // CmdScan: a flatbed scanner with its light bar.
        {"scanner", [](QPainter& p) {
             p.setPen(QPen(Trait, 1.2));
             p.setBrush(QColor(200, 205, 210));
             p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(120, 220, 120));
             p.drawRect(QRectF(5, 12, 14, 2));
             // The light bar was drawn without an outline, so the pen must be set again for the
             // lid. The lid's lower edge at 9.5 is the top of the body.
             p.setPen(QPen(Trait, 1.2));
             p.setBrush(QColor(240, 240, 240));
             p.drawRect(QRectF(4.5, 4.5, 15, 5));
         }},
        // CmdBiblio: a stack of pictures.
        {"bibliotheque", [](QPainter& p) {
             p.setPen(QPen(Trait, 1));
             p.setBrush(QColor(235, 235, 235));
             // From back to front, each picture lies further left and lower; the landscape comes
             // last and stays fully visible.
             p.drawRect(QRectF(7.5, 2.5, 14, 11));
             p.drawRect(QRectF(5, 5, 14, 11));
             paysage(p, QRectF(2.5, 8.5, 14, 12));
         }},
        // CmdRetouche: a picture and a brush.
        {"retoucher", [](QPainter& p) {
             paysage(p, QRectF(2.5, 6.5, 15, 13));
             p.setPen(QPen(QColor(140, 90, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(21, 3), QPointF(14, 12));
             // The red tip starts at (14, 12), where the handle ends, and its wider stroke covers
             // the joint.
             p.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(14, 12), QPointF(12.5, 14));
         }},
        // CommandBouton: a rounded web button.
        {"bouton", [](QPainter& p) {
             p.setPen(QPen(Trait, 1.2));
             p.setBrush(Bleu);
             // A radius of 5 is half the height of 10, so both ends are half circles.
             p.drawRoundedRect(QRectF(1.5, 7.5, 21, 10), 5, 5);
             p.setPen(QPen(Qt::white, 1.5));
             p.drawLine(QPointF(7, 12.5), QPointF(17, 12.5));
         }},
        // cmdajuster: a picture with arrows to its corners.
        {"ajuster", [](QPainter& p) {
             paysage(p, QRectF(6.5, 6.5, 11, 11));
             p.setPen(QPen(Trait, 1.5));
             // Two arrows point outwards, to the top left and the bottom right; the four lines
             // after the shafts are their heads.
             p.drawLine(QPointF(2, 2), QPointF(6, 6));
             p.drawLine(QPointF(22, 22), QPointF(18, 18));
             p.drawLine(QPointF(2, 2), QPointF(2, 6));
             p.drawLine(QPointF(2, 2), QPointF(6, 2));
             p.drawLine(QPointF(22, 22), QPointF(22, 18));
             p.drawLine(QPointF(22, 22), QPointF(18, 22));
         }},
        // cmdvignette: a big picture and its small copy.
        {"vignette", [](QPainter& p) {
             paysage(p, QRectF(1.5, 1.5, 15, 12));
             // The copy starts at 14.5, below the big picture's edge at 13.5, so the two frames do
             // not touch.
             paysage(p, QRectF(14.5, 14.5, 8, 7));
         }},
        // Map list: add, change, remove an area.
        {"zone_ajout", [](QPainter& p) {
             p.setPen(QPen(Trait, 1.2, Qt::DashLine));
             // No fill, so the area stays see-through within its dashes.
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2.5, 2.5, 14, 14));
             p.setPen(QPen(QColor(40, 150, 40), 2.5));
             // The plus is centred on (18, 18), close to the area's corner at 16.5, and painted
             // after it to stay readable.
             p.drawLine(QPointF(18, 13), QPointF(18, 23));
             p.drawLine(QPointF(13, 18), QPointF(23, 18));
         }},
        {"zone_modif", [](QPainter& p) {
             p.setPen(QPen(Trait, 1.2, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             // An ellipse here, where the add and remove icons use a square, helps to tell the
             // three apart.
             p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
             p.setPen(QPen(QColor(200, 140, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(22, 10), QPointF(12, 20));
         }},
        {"zone_supp", [](QPainter& p) {
             p.setPen(QPen(Trait, 1.2, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(2.5, 2.5, 14, 14));
             p.setPen(QPen(QColor(200, 40, 40), 2.5));
             p.drawLine(QPointF(13, 13), QPointF(22, 22));
             p.drawLine(QPointF(22, 13), QPointF(13, 22));
         }},
    };
    for (const auto& [nom, dessin] : icones)
        enregistrer(icone(dessin), dossier.filePath(QStringLiteral("bmp/image/%1.png").arg(QLatin1String(nom))));
    // The landscape was saved outside the loop, hence the 1; with the ten rows above the result is
    // 11.
    return 1 + int(icones.size());
}
