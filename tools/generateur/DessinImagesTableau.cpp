/*
 * Paints a single paste icon in memory, saves it as a PNG below the given folder and reports one
 * file; a failed save throws, so a returned count means that the picture is on disk.
 */
#include "tools/generateur/DessinImagesTableau.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <stdexcept>

namespace {

const QColor Trait(45, 62, 80);

} // namespace

int DessinImagesTableau::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    dossier.mkpath(QStringLiteral("bmp/tableau"));

    // CmdPaste: a clipboard holding a small grid of cells.
    QImage coller(24, 24, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so this fill is what makes the area around the
    // clipboard transparent.
    coller.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before save
        // reads it.
        QPainter p(&coller);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Trait, 1.2));
        p.setBrush(QColor(190, 140, 80));
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 19), 2, 2);
        p.setBrush(QColor(200, 205, 210));
        p.drawRoundedRect(QRectF(8.5, 1.5, 7, 4), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 7.5, 11, 12));
        p.setPen(QPen(QColor(70, 130, 180), 1));
        for (double y : {11.5, 15.5})
            p.drawLine(QPointF(6.5, y), QPointF(17.5, y));
        p.drawLine(QPointF(12, 7.5), QPointF(12, 19.5));
    }
    const QString chemin = dossier.filePath(QStringLiteral("bmp/tableau/coller.png"));
    if (!coller.save(chemin, "PNG"))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
    return 1;
}
