/*
 * Turns each entry of kModeles into three files that share a stem: a page design as JPEG, its
 * thumbnail as PNG and a text description that names both. Generer draws the design once and
 * scales the thumbnail from it, and sends all bytes through ecrire, which throws on failure. The
 * three colours of an entry drive the drawing and the description alike, so the two agree.
 */
#include "tools/generateur/DessinModelesGraphiques.h"

#include "platform/files/FichierTexte.h"
#include "platform/image/ImageGraphicsMagick.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <stdexcept>

namespace {

const DessinModelesGraphiques::Modele kModeles[] = {
    {"Bleu", "ocean", "Océan", QColor(0x1E, 0x4E, 0x7A), QColor(0x2F, 0x6F, 0xA8), QColor(0xDD, 0xE8, 0xF2)},
    {"Bleu", "glacier", "Glacier", QColor(0x5A, 0x8F, 0xB8), QColor(0x7F, 0xB0, 0xD6), QColor(0xF2, 0xF7, 0xFB)},
    {"Nature", "foret", "Forêt", QColor(0x2E, 0x5E, 0x2A), QColor(0x4C, 0x86, 0x3F), QColor(0xE6, 0xEF, 0xDD)},
    {"Nature", "sable", "Sable", QColor(0xA6, 0x7C, 0x3D), QColor(0xC9, 0xA2, 0x62), QColor(0xF7, 0xEF, 0xE0)},
};

// Gives a hash sign and six capital digits, such as #1E4E7A for the band of "ocean".
QString hexa(const QColor& couleur)
{
    return couleur.name(QColor::HexRgb).toUpper();
}

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    // Empty bytes are refused before the file is opened, so a failed encoding does not truncate an
    // existing file.
    if (octets.isEmpty() || !fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || fichier.write(octets) != octets.size())
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

} // namespace

QImage DessinModelesGraphiques::Dessiner(const Modele& modele)
{
    QImage image(780, 560, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Start and end share the same y, so the colour changes only from left to right, from a darker
    // to a lighter shade of the band.
    QLinearGradient degrade(0, 0, 780, 0);
    degrade.setColorAt(0, modele.bandeau.darker(130));
    degrade.setColorAt(1, modele.bandeau.lighter(140));
    p.fillRect(QRect(0, 0, 780, 110), degrade);
    p.setPen(Qt::NoPen);
    p.setBrush(modele.bandeau.lighter(160));
    // The circles grow from radius 18 to 34 while their centres move from x = 520 to 740, so the
    // last one ends at 774, inside the 780 pixels.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(520 + i * 55, 55), 18 + i * 4, 18 + i * 4);
    // The menu column fills the rest of the height, 110 + 450 = 560; the sizes below depend on the
    // same 170 and 110.
    p.fillRect(QRect(0, 110, 170, 450), modele.menu);
    p.setBrush(modele.menu.lighter(130));
    for (int i = 0; i < 6; ++i)
        p.drawRoundedRect(QRectF(14, 130 + i * 42, 142, 30), 6, 6);
    p.fillRect(QRect(170, 110, 610, 4), modele.bandeau.darker(120));
    p.setBrush(modele.page);
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(200, 140 + i * 95, 550, 70));
    return image;
}

QByteArray DessinModelesGraphiques::Description(const Modele& modele)
{
    // The names built from the stem must match those that Generer writes, or the description would
    // point to files that do not exist.
    const QString stem = QString::fromLatin1(modele.fichier);
    const QString texte = QStringLiteral("NAME:") + QString::fromUtf8(modele.nom) + QStringLiteral("\r\n")
        + QStringLiteral("MODELENAME:") + stem + QStringLiteral(".jpg\r\n")
        + QStringLiteral("MODELEMINNAME:") + stem + QStringLiteral("_min.png\r\n")
        + QStringLiteral("bgcolorHOR:") + hexa(modele.bandeau) + QStringLiteral("\r\n")
        + QStringLiteral("bgcolorVERT:") + hexa(modele.menu) + QStringLiteral("\r\n")
        + QStringLiteral("bgcolorSITE:") + hexa(modele.page) + QStringLiteral("\r\n");
    return FichierTexte::Encoder(texte);
}

int DessinModelesGraphiques::Generer(const QString& ressources)
{
    int ecrits = 0;
    for (const Modele& modele : kModeles) {
        const QDir dossier(QDir(ressources).filePath(QStringLiteral("ModSiteGraphics/") + QLatin1String(modele.categorie)));
        const QString stem = QString::fromLatin1(modele.fichier);
        const QImage image = Dessiner(modele);
        ecrire(dossier.filePath(stem + QStringLiteral(".jpg")), ImageGraphicsMagick::Encoder(image, "jpg", false, false));
        // 195 x 140 is exactly a quarter of 780 x 560, so ignoring the aspect ratio distorts
        // nothing; a change to one size must be carried over to the other.
        const QImage vignette = image.scaled(195, 140, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ecrire(dossier.filePath(stem + QStringLiteral("_min.png")),
               ImageGraphicsMagick::Encoder(vignette, "png", false, false));
        ecrire(dossier.filePath(stem + QStringLiteral(".ovg")), Description(modele));
        ecrits += 3;
    }
    return ecrits;
}
