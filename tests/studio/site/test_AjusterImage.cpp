// Pictures shrunk in place to fit a box, in their real format; pictures within the box, empty
// files and boxes of nothing are left alone.

#include "studio/site/AjusterImage.h"
#include "tests/studio/generation/ProjetGeneration.h"

#include <QImageReader>

namespace {

using AjusterImageTest = ProjetGeneration;

TEST_F(AjusterImageTest, PicturesFitTheirBox)
{
    struct Cas
    {
        const char* nom;
        const char* format;
        QSize taille;
        int mode, largeur, hauteur;
        QSize attendue;
    };
    const QList<Cas> cas{
        {"a.png", "PNG", {1600, 1200}, 0, 0, 0, {640, 480}},
        {"b.jpg", "JPEG", {1000, 500}, 0, 0, 0, {640, 320}}, // 64 %
        // One side past the box is enough: the larger ratio decides.
        {"c.png", "PNG", {2000, 300}, 0, 0, 0, {640, 96}},
        {"d.png", "PNG", {640, 480}, 0, 0, 0, {640, 480}},
        {"e.bmp", "BMP", {1000, 1000}, 3, 100, 50, {50, 50}},
        // A PNG named .gif stays a PNG; 900 / 600 = 1.5 gives 67 %, 603 pixels.
        {"f.gif", "PNG", {900, 900}, 1, 0, 0, {603, 603}},
        {"g.png", "PNG", {400, 300}, 3, 0, 100, {400, 300}}, // no width: nothing
        {"h.png", "PNG", {4000, 3000}, 7, 0, 0, {4000, 3000}},
        {"i.jpg", "JPEG", {2048, 1536}, 2, 0, 0, {1024, 768}},
        // A BMP stays a BMP whatever its name says.
        {"j.jpg", "BMP", {1000, 1000}, 3, 100, 50, {50, 50}},
        {"k.png", "BMP", {1600, 1200}, 0, 0, 0, {640, 480}},
    };
    for (const Cas& c : cas) {
        QString chemin = image(donnees(c.nom), c.taille.width(), c.taille.height(), c.format);
        const QByteArray format = QByteArray(c.format).toLower();
        AjusterImage(chemin, int16_t(c.mode), c.largeur, c.hauteur);
        EXPECT_EQ(chemin, donnees(c.nom));
        QImageReader lecteur(chemin);
        lecteur.setDecideFormatFromContent(true);
        EXPECT_EQ(lecteur.size(), c.attendue) << c.nom;
        EXPECT_EQ(lecteur.format(), format) << c.nom;
    }
}

TEST_F(AjusterImageTest, EmptyOrMissingFiles)
{
    QString vide = donnees("vide.jpg");
    QFile(vide).open(QIODevice::WriteOnly);
    AjusterImage(vide, 0);
    EXPECT_EQ(vide, QString());

    QString absent = donnees("absent.jpg");
    AjusterImage(absent, 0);
    EXPECT_EQ(absent, donnees("absent.jpg"));
    EXPECT_FALSE(QFile::exists(absent));
}

} // namespace
