/*
 * Paints the small logo from the caption Legende, encodes it as GIF through ImageGraphicsMagick
 * and writes the bytes over any earlier logo file.
 */
#include "tools/generateur/DessinLogoSite.h"

#include "platform/image/ImageGraphicsMagick.h"
#include "tools/generateur/PoliceDessin.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <stdexcept>

const QString DessinLogoSite::Legende = QStringLiteral("Orvane Studio");

QImage DessinLogoSite::Dessiner()
{
    QImage image(88, 31, QImage::Format_RGB32);
    image.fill(QColor(30, 78, 122));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, 84, 27));
    p.setFont(PoliceDessin::Police(13, true));
    // The caption is split at its first space: "Orvane" goes on the upper line in bold, and
    // whatever follows, here "Studio", goes below it in a smaller font.
    const QString nom = Legende.section(QLatin1Char(' '), 0, 0);
    const QString suite = Legende.section(QLatin1Char(' '), 1);
    PoliceDessin::Ecrire(p, QRectF(3, 2, 82, 16), Qt::AlignHCenter | Qt::AlignBottom, nom);
    p.setFont(PoliceDessin::Police(9));
    PoliceDessin::Ecrire(p, QRectF(3, 17, 82, 11), Qt::AlignHCenter | Qt::AlignTop, suite);
    return image;
}

int DessinLogoSite::Generer(const QString& ressources)
{
    const QString chemin = QDir(ressources).filePath(QStringLiteral("data/logoOrvane.gif"));
    QDir().mkpath(QFileInfo(chemin).path());
    const QByteArray octets = ImageGraphicsMagick::Encoder(Dessiner(), "gif", false, false);
    QFile fichier(chemin);
    // The empty check comes first, so a failed encoding throws before the file is opened and
    // truncated. A write that stores fewer bytes than were encoded throws as well.
    if (octets.isEmpty() || !fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || fichier.write(octets) != octets.size())
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
    return 1;
}
