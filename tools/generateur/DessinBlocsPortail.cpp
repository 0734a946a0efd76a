/*
 * Paints decorated strips and buttons from two colours per block and writes them in the image
 * format that each file name asks for. Two constant tables drive the work: one holds the blocks
 * with their folder and colours, the other lists which picture each block has and refers to its
 * block by index. Generer walks the second table, has Dessiner paint the picture,
 * ImageGraphicsMagick encode it, and ecrire put the bytes on disk. Adding a picture takes only a
 * new table row.
 */
#include "tools/generateur/DessinBlocsPortail.h"

#include "platform/image/ImageGraphicsMagick.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <stdexcept>

namespace {

struct Bloc {
    const char* dossier;
    QColor fond;
    QColor trait;
};

// Rows of kFichiers refer to these by position, so inserting or reordering blocks means
// renumbering the bloc values there.
const Bloc kBlocs[] = {
    {"Azur", QColor(0x2F, 0x6F, 0xA8), QColor(0x14, 0x3A, 0x5E)},
    {"Ardoise", QColor(0x5B, 0x63, 0x6E), QColor(0x2A, 0x2E, 0x33)},
    {"Esquisse", QColor(0xC9, 0xA2, 0x62), QColor(0x6E, 0x52, 0x28)},
};

// The extension in nom matters: Generer takes the encoding format from it.
struct Fichier {
    int bloc; // in kBlocs
    DessinBlocsPortail::Role role;
    const char* nom;
};

// Azur has all four pictures, Ardoise only its buttons, Esquisse no page button.
const Fichier kFichiers[] = {
    {0, DessinBlocsPortail::Haut, "imghm.gif"},
    {0, DessinBlocsPortail::Rubrique, "imgrub.gif"},
    {0, DessinBlocsPortail::Page, "imgpag.gif"},
    {0, DessinBlocsPortail::Bas, "imgbm.gif"},
    {1, DessinBlocsPortail::Rubrique, "imgrub.jpg"},
    {1, DessinBlocsPortail::Page, "imgpag.jpg"},
    {2, DessinBlocsPortail::Haut, "imghm.png"},
    {2, DessinBlocsPortail::Rubrique, "imgrub.png"},
};

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    // Empty data is tested first, so a failed encoding throws before the file is opened and an
    // existing file is not truncated. A short write counts as a failure too.
    if (octets.isEmpty() || !fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || fichier.write(octets) != octets.size())
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

} // namespace

QImage DessinBlocsPortail::Dessiner(Role role, const QColor& fond, const QColor& trait)
{
    // Twice the menu's width; buttons high enough to stay above the smallest button height.
    const QSize taille = role == Haut ? QSize(280, 80) : role == Bas ? QSize(280, 40) : QSize(280, 64);
    QImage image(taille, QImage::Format_ARGB32);
    // The white ground makes the picture opaque, so what lies outside the rounded corners is white
    // rather than transparent.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cadre = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    QLinearGradient degrade(0, 0, 0, taille.height());
    if (role == Haut || role == Bas) {
        // The header is rounded at the top, the footer at the bottom: the other half of the
        // rounded shape lies outside the picture, so both meet the buttons flat.
        const QRectF forme = role == Haut ? cadre.adjusted(0, 0, 0, cadre.height())
                                           : cadre.adjusted(0, -cadre.height(), 0, 0);
        // lighter(100) leaves a colour unchanged, so the pale end is the outer one and the plain
        // colour meets the buttons. For the header, the frame from 2 to 78 is stretched down to
        // 154, far beyond the 80-high picture, and its lower corners never show.
        degrade.setColorAt(0, fond.lighter(role == Haut ? 150 : 100));
        degrade.setColorAt(1, fond.lighter(role == Haut ? 100 : 150));
        p.setPen(QPen(trait, 3));
        p.setBrush(degrade);
        p.drawRoundedRect(forme, 18, 18);
        // Only the header has ornaments: four discs centred at x = 40, 106, 172 and 238, at
        // mid-height.
        if (role == Haut) {
            p.setPen(Qt::NoPen);
            p.setBrush(fond.lighter(180));
            for (int i = 0; i < 4; ++i)
                p.drawEllipse(QPointF(40 + i * 66, 40), 10, 10);
        }
        return image;
    }
    // A factor below 100 makes lighter darken, so a category button ends slightly darker than its
    // base colour. A page button runs from 170 to 120 and is paler throughout.
    degrade.setColorAt(0, fond.lighter(role == Rubrique ? 140 : 170));
    degrade.setColorAt(1, fond.lighter(role == Rubrique ? 95 : 120));
    p.setPen(QPen(trait, 3));
    p.setBrush(degrade);
    p.drawRect(cadre);
    p.setPen(QPen(fond.lighter(190), 2));
    p.drawLine(cadre.topLeft() + QPointF(4, 4), cadre.topRight() + QPointF(-4, 4));
    return image;
}

int DessinBlocsPortail::Generer(const QString& ressources)
{
    int ecrits = 0;
    for (const Fichier& f : kFichiers) {
        const Bloc& bloc = kBlocs[f.bloc];
        const QDir dossier(QDir(ressources).filePath(QStringLiteral("BlocsPortail/") + QLatin1String(bloc.dossier)));
        const QString nom = QLatin1String(f.nom);
        // The text after the last dot is the format, for instance gif for imghm.gif, so name and
        // content always agree.
        const QByteArray format = nom.section(QLatin1Char('.'), -1).toLatin1();
        ecrire(dossier.filePath(nom),
               ImageGraphicsMagick::Encoder(Dessiner(f.role, bloc.fond, bloc.trait), format, false, false));
        ++ecrits;
    }
    // A full run returns 8, one for each row of kFichiers.
    return ecrits;
}
