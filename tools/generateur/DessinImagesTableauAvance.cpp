/*
 * Draws a square tile at 24 and 48 pixels for each entry of Genres, then two resize grips, and
 * saves them as PNG files in one folder. Generer creates that folder and passes each image from
 * tuile or poignee to enregistrer, which throws on a failed save, so a count is returned only when
 * every file was written. An entry's position in Genres becomes part of its file names, so
 * reordering the table renames the pictures.
 */
#include "tools/generateur/DessinImagesTableauAvance.h"

#include "tools/generateur/PoliceDessin.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace {

const QColor Trait(45, 62, 80);

struct Genre {
    const char* fichier; // the 16-pixel icon of bmp/objets it enlarges
    QColor fond;
    const char* lettres;
};

// In the order of the editor's icon index; colours and labels as the object trees' icons.
const Genre Genres[] = {
    {"img", QColor(70, 130, 180), "I"},      {"compteur", QColor(120, 120, 40), "C"},
    {"diaporama", QColor(190, 150, 30), "Di"}, {"recherche", QColor(200, 120, 30), "R"},
    {"tableau", QColor(60, 140, 90), "Tb"},  {"txt", QColor(60, 60, 60), "T"},
    {"news", QColor(40, 110, 160), "N"},     {"flash", QColor(220, 70, 20), "F"},
    {"email", QColor(180, 60, 60), "@"},     {"libre", QColor(90, 90, 150), "</"},
    {"plansite", QColor(100, 150, 60), "P"},
};

void enregistrer(const QImage& image, const QString& chemin)
{
    if (!image.save(chemin, "PNG"))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

// A 24-bit tile on white: the canvas copies icons over the cell, so nothing is transparent.
QImage tuile(const Genre& genre, int taille)
{
    QImage image(taille, taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The outline grows with the tile: 1.5 pixels at 24 and 3 at 48. The rectangle is inset by
    // half of it so that the stroke stays inside the image.
    const double trait = taille / 16.0;
    p.setPen(QPen(Trait, trait));
    p.setBrush(genre.fond);
    p.drawRoundedRect(QRectF(trait / 2, trait / 2, taille - trait, taille - trait), taille / 5.0, taille / 5.0);
    // Longer labels need a smaller font to fit: at 24 pixels "Tb" gets int(10.8) = 10, while "T"
    // gets int(14.88) = 14.
    const bool deux = std::strlen(genre.lettres) > 1;
    p.setFont(PoliceDessin::Police(int(taille * (deux ? 0.45 : 0.62)), true));
    p.setPen(Qt::white);
    PoliceDessin::Ecrire(p, QRectF(0, 0, taille, taille), Qt::AlignCenter, QString::fromUtf8(genre.lettres));
    return image;
}

// A grip across its boundary: a dark bar with a light edge, `largeur` x `hauteur`.
QImage poignee(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 40));
    QPainter p(&image);
    p.setPen(QColor(150, 220, 150));
    p.drawRect(0, 0, largeur - 1, hauteur - 1);
    p.setPen(QColor(20, 60, 20));
    // The groove follows the longer side and stops short of the border: a 7 x 12 grip has it at x
    // = 3, from y = 2 to y = 9.
    if (largeur < hauteur)
        p.drawLine(largeur / 2, 2, largeur / 2, hauteur - 3);
    else
        p.drawLine(2, hauteur / 2, largeur - 3, hauteur / 2);
    return image;
}

} // namespace

int DessinImagesTableauAvance::Generer(const QString& ressources)
{
    QDir dossier(ressources);
    dossier.mkpath(QStringLiteral("bmp/tableauavance"));
    const auto chemin = [&dossier](const QString& nom) {
        return dossier.filePath(QStringLiteral("bmp/tableauavance/") + nom + QStringLiteral(".png"));
    };
    int ecrits = 0;
    for (int index = 0; index < int(std::size(Genres)); ++index) {
        for (int taille : {24, 48}) {
            // The size comes first, then the index: entry 1 gives genre24_1 and genre48_1.
            enregistrer(tuile(Genres[index], taille), chemin(QStringLiteral("genre%1_%2").arg(taille).arg(index)));
            ++ecrits;
        }
    }
    enregistrer(poignee(7, 12), chemin(QStringLiteral("poignee_colonne")));
    enregistrer(poignee(12, 7), chemin(QStringLiteral("poignee_ligne")));
    return ecrits + 2;
}
