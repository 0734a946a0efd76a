/*
 * Paints a 16 by 16 bullet in memory and saves it as a GIF through the image library, creating the
 * target folder first.
 */
#include "tools/generateur/DessinPuceCatalogue.h"

#include "platform/image/OrvaneImageLib.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

int DessinPuceCatalogue::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    dossier.mkpath(QStringLiteral("bmp"));

    // A blue disc holding a white arrow pointing right, on white: the line's cells have no
    // background of their own.
    QImage puce(16, 16, QImage::Format_RGB32);
    puce.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter p(&puce);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(35, 75, 125), 1));
        p.setBrush(QColor(70, 130, 180));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        // The tip is at y = 8, level with the centre of the disc.
        QPainterPath fleche;
        fleche.moveTo(6, 4.5);
        fleche.lineTo(11, 8);
        fleche.lineTo(6, 11.5);
        fleche.closeSubpath();
        // Without a pen the arrow gets no blue outline.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(fleche);
    }
    OrvaneImageLib::OvxSaveImage(puce, dossier.filePath(QStringLiteral("bmp/puce.gif")), OrvaneImageLib::TypeGif, 0, 0,
                                 -1, -1, -1);
    return 1;
}
