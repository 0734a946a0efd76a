// The editor's effects on a picture: the values on which they stop, the rotation sizes and the
// frame limit.
#include "paint/EffetsImage.h"

#include <QImage>
#include <QList>
#include <QTransform>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A checkerboard whose top left pixel stands out, so that no turn or mirror gives it back.
QImage damier(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(220, 40, 30) : qRgb(30, 60, 200));
    image.setPixel(0, 0, qRgb(1, 2, 3));
    return image;
}

TEST(EffetsImage, RotationSizesAreTheBoundingBoxesTheEditorComputes)
{
    const struct {
        int largeur, hauteur, angle;
        QSize attendue;
    } cas[] = {
        {100, 50, 90, {50, 100}},   {100, 50, -90, {50, 100}}, {100, 50, 45, {106, 106}},
        {100, 50, 180, {100, 50}},  {100, 50, 1, {101, 52}},   {200, 100, 30, {223, 186}},
        {200, 100, -30, {223, 186}}, {640, 480, 15, {742, 630}}, {100, 100, 45, {141, 142}},
        // A one-pixel picture turned a quarter would come out 0 high: it keeps one pixel.
        {1, 1, 90, {1, 1}},         {1, 5, 90, {5, 1}},
        // Odd sides lose a pixel to the rounded centre, as the editor has always sized them.
        {3, 2, 90, {2, 2}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EffetsImage::TailleRotation(c.largeur, c.hauteur, c.angle), c.attendue)
            << c.largeur << " x " << c.hauteur << " by " << c.angle;
}

TEST(EffetsImage, FrameLimitIsHalfTheShortSideRoundedHalfToEven)
{
    const struct {
        int largeur, hauteur, limite;
    } cas[] = {{5, 9, 2}, {9, 3, 2}, {1, 40, 0}, {100, 50, 25}, {7, 7, 4}, {11, 20, 6}};
    for (const auto& c : cas)
        EXPECT_EQ(EffetsImage::LimiteCadre(QImage(c.largeur, c.hauteur, QImage::Format_RGB32)), c.limite)
            << c.largeur << " x " << c.hauteur;
}

// Each effect with a value: the stop values leave the picture as it was and answer false; the
// others change it and answer true.
TEST(EffetsImage, StopValuesLeaveThePictureAlone)
{
    const struct {
        const char* nom;
        std::function<bool(QImage&)> effet;
        bool applique;
    } cas[] = {
        {"Coloriser cancelled", [](QImage& i) { return EffetsImage::Coloriser(i, 0, 2, 1, 0.5f); }, false},
        {"Coloriser", [](QImage& i) { return EffetsImage::Coloriser(i, 1, 2, 1, 0.5f); }, true},
        {"AntiYeuxRouges cancelled", [](QImage& i) { return EffetsImage::AntiYeuxRouges(i, -1); }, false},
        {"AntiYeuxRouges 100", [](QImage& i) { return EffetsImage::AntiYeuxRouges(i, 100); }, true},
        {"Cadre -1", [](QImage& i) { return EffetsImage::Cadre(i, -1); }, false},
        {"Cadre 0", [](QImage& i) { return EffetsImage::Cadre(i, 0); }, false},
        {"Cadre 1", [](QImage& i) { return EffetsImage::Cadre(i, 1); }, true},
        {"Bruit 0", [](QImage& i) { return EffetsImage::Bruit(i, 0); }, false},
        {"Bruit 50", [](QImage& i) { return EffetsImage::Bruit(i, 50); }, true},
        {"Mosaique 0", [](QImage& i) { return EffetsImage::Mosaique(i, 0); }, false},
        {"Mosaique 2", [](QImage& i) { return EffetsImage::Mosaique(i, 2); }, true},
        {"Rotation 0", [](QImage& i) { return EffetsImage::Rotation(i, 0, 0xFFFFFF); }, false},
        {"Rotation 90", [](QImage& i) { return EffetsImage::Rotation(i, 90, 0xFFFFFF); }, true},
        {"Redimensionner same", [](QImage& i) { return EffetsImage::Redimensionner(i, 6, 4); }, false},
        {"Redimensionner 0", [](QImage& i) { return EffetsImage::Redimensionner(i, 0, 4); }, false},
        {"Redimensionner", [](QImage& i) { return EffetsImage::Redimensionner(i, 3, 2); }, true},
    };
    for (const auto& c : cas) {
        QImage image = damier(6, 4);
        EXPECT_EQ(c.effet(image), c.applique) << c.nom;
        EXPECT_EQ(image != damier(6, 4), c.applique) << c.nom;
    }
}

// The effects without a value always apply and change a picture that has something to change.
TEST(EffetsImage, EffectsWithoutValueApply)
{
    const struct {
        const char* nom;
        bool (*effet)(QImage&);
    } cas[] = {
        {"NiveauGris", EffetsImage::NiveauGris},   {"Negatif", EffetsImage::Negatif},
        {"Assombrir", EffetsImage::Assombrir},     {"AssombrirDavantage", EffetsImage::AssombrirDavantage},
        {"Eclaircir", EffetsImage::Eclaircir},     {"EclaircirDavantage", EffetsImage::EclaircirDavantage},
        {"Contraster", EffetsImage::Contraster},   {"ContrasterDavantage", EffetsImage::ContrasterDavantage},
        {"Lisser", EffetsImage::Lisser},           {"LisserDavantage", EffetsImage::LisserDavantage},
        {"Flou", EffetsImage::Flou},               {"FlouDavantage", EffetsImage::FlouDavantage},
        {"Contours", EffetsImage::Contours},       {"Emboss", EffetsImage::Emboss},
        {"Renverser", EffetsImage::Renverser},     {"Retourner", EffetsImage::Retourner},
        {"Inverser", EffetsImage::Inverser},
    };
    for (const auto& c : cas) {
        QImage image = damier(7, 5);
        EXPECT_TRUE(c.effet(image)) << c.nom;
        EXPECT_NE(image, damier(7, 5)) << c.nom;
        EXPECT_EQ(image.size(), QSize(7, 5)) << c.nom;
    }
}

TEST(EffetsImage, MoreBlurIsTheLightBlurTwice)
{
    QImage deuxFois = damier(9, 9), davantage = damier(9, 9);
    EffetsImage::Flou(deuxFois);
    EffetsImage::Flou(deuxFois);
    EffetsImage::FlouDavantage(davantage);
    EXPECT_EQ(davantage, deuxFois);
}

TEST(EffetsImage, RotationFillsTheCornersWithTheFillColourAndTurnsQuarterExactly)
{
    // A clockwise quarter turn of a 4 × 2 picture: pixel (x, y) goes to (1 - y, x).
    const QImage depart = damier(4, 2);
    QImage image = depart;
    EXPECT_TRUE(EffetsImage::Rotation(image, 90, 0x0000FF));
    ASSERT_EQ(image.size(), QSize(2, 4));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixel(1 - y, x), depart.pixel(x, y)) << x << "," << y;

    // 45 degrees: the corners of the larger picture show the fill colour, red here.
    QImage carre = damier(20, 20);
    EXPECT_TRUE(EffetsImage::Rotation(carre, 45, 0x0000FF));
    EXPECT_EQ(carre.size(), QSize(28, 28));
    EXPECT_EQ(carre.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(carre.pixel(27, 27), qRgb(255, 0, 0));
    EXPECT_EQ(carre.format(), QImage::Format_RGB32);
}

// Quarter turns of a 3 x 2 picture whose six pixels all differ, in the editor's sizes: turned a
// quarter, the odd side loses its first column to the rounded centre (see the sizes above); a half
// turn keeps the size.
// Then a larger picture, over several bands and tiles, with transparency, against QImage's own turn.
TEST(EffetsImage, QuarterTurnsGiveTheExactPixels)
{
    const QRgb A = qRgb(10, 0, 0), B = qRgb(20, 0, 0), C = qRgb(30, 0, 0);
    const QRgb D = qRgb(0, 40, 0), E = qRgb(0, 50, 0), F = qRgb(0, 60, 0);
    QImage petite(3, 2, QImage::Format_RGB32);
    const QRgb lignes[2][3] = {{A, B, C}, {D, E, F}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            petite.setPixel(x, y, lignes[y][x]);
    const struct {
        int angle;
        QList<QList<QRgb>> attendu;
    } cas[] = {
        {90, {{E, B}, {F, C}}},
        {180, {{F, E, D}, {C, B, A}}},
        {270, {{C, F}, {B, E}}},
        {-90, {{C, F}, {B, E}}},
    };
    for (const auto& c : cas) {
        QImage image = petite;
        EXPECT_TRUE(EffetsImage::Rotation(image, c.angle, 0xFFFFFF)) << c.angle;
        QList<QList<QRgb>> obtenu;
        for (int y = 0; y < image.height(); ++y) {
            obtenu.append(QList<QRgb>());
            for (int x = 0; x < image.width(); ++x)
                obtenu.last().append(image.pixel(x, y));
        }
        EXPECT_EQ(obtenu, c.attendu) << c.angle;
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << c.angle;
    }

    QImage grande(300, 260, QImage::Format_ARGB32);
    for (int y = 0; y < grande.height(); ++y)
        for (int x = 0; x < grande.width(); ++x)
            grande.setPixel(x, y, qRgba(x % 256, y % 256, (x * 7 + y * 3) % 256, (x + y) % 2 ? 255 : 90));
    for (const int angle : {90, 180, 270}) {
        QImage image = grande;
        EXPECT_TRUE(EffetsImage::Rotation(image, angle, 0xFFFFFF));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(image, grande.transformed(QTransform().rotate(angle))) << angle;
    }
}

TEST(EffetsImage, ResizeScalesToTheAskedSize)
{
    QImage image = damier(6, 4);
    EXPECT_TRUE(EffetsImage::Redimensionner(image, 12, 2));
    EXPECT_EQ(image.size(), QSize(12, 2));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
}

} // namespace
