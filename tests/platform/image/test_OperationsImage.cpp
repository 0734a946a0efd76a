// The editor's pixel operations on small pictures whose every pixel is known.
#include "platform/base/Erreur.h"
#include "platform/image/OperationsImage.h"

#include <QByteArrayView>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace OrvaneImageLib;

namespace {

using Lignes = std::vector<std::vector<QRgb>>;

QImage image(const Lignes& lignes, QImage::Format format = QImage::Format_RGB32)
{
    QImage resultat(int(lignes.front().size()), int(lignes.size()), format);
    for (int y = 0; y < resultat.height(); ++y)
        for (int x = 0; x < resultat.width(); ++x)
            resultat.setPixel(x, y, lignes[size_t(y)][size_t(x)]);
    return resultat;
}

Lignes pixels(const QImage& image)
{
    Lignes lignes(size_t(image.height()), std::vector<QRgb>(size_t(image.width())));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lignes[size_t(y)][size_t(x)] = image.pixel(x, y);
    return lignes;
}

// Six distinct colours in 3 columns and 2 rows:   A B C
//                                                  D E F
const QRgb A = qRgb(255, 0, 0), B = qRgb(0, 255, 0), C = qRgb(0, 0, 255);
const QRgb D = qRgb(10, 20, 30), E = qRgb(200, 100, 50), F = qRgb(255, 255, 255);

QImage sixCouleurs()
{
    return image({{A, B, C}, {D, E, F}});
}

struct CasTransformation {
    const char* nom;
    std::function<void(QImage&)> operation;
    Lignes attendu;
};

class TransformationsExactes : public testing::TestWithParam<CasTransformation>
{
};

TEST_P(TransformationsExactes, EveryPixelLandsWhereExpected)
{
    QImage travail = sixCouleurs();
    GetParam().operation(travail);
    EXPECT_EQ(pixels(travail), GetParam().attendu);
    EXPECT_EQ(travail.format(), QImage::Format_RGB32);
}

INSTANTIATE_TEST_SUITE_P(
    OperationsImage, TransformationsExactes,
    testing::Values(
        CasTransformation{"Renverser", OvxRenverser, {{D, E, F}, {A, B, C}}},
        CasTransformation{"Retourner", OvxRetourner, {{C, B, A}, {F, E, D}}},
        CasTransformation{"Inverser", OvxInverser, {{F, E, D}, {C, B, A}}},
        CasTransformation{"Negatif",
                          OvxNegatif,
                          {{qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(255, 255, 0)},
                           {qRgb(245, 235, 225), qRgb(55, 155, 205), qRgb(0, 0, 0)}}},
        // (299 r + 587 g + 114 b + 500) / 1000: red 76, green 150, blue 29.
        CasTransformation{"NiveauGris",
                          OvxNiveauGris,
                          {{qRgb(76, 76, 76), qRgb(150, 150, 150), qRgb(29, 29, 29)},
                           {qRgb(18, 18, 18), qRgb(124, 124, 124), qRgb(255, 255, 255)}}},
        CasTransformation{"CropFromTheMiddle",
                          [](QImage& i) {
                              QImage destination(2, 2, QImage::Format_RGB32);
                              OvxCrop(destination, i, 1, 0);
                              i = destination;
                          },
                          {{B, C}, {E, F}}},
        // A clockwise quarter turn: the left column becomes the top row, read bottom up.
        CasTransformation{"RotateQuarterClockwise",
                          [](QImage& i) {
                              QImage destination(2, 3, QImage::Format_RGB32);
                              OvxRotate(destination, 1.0, 1.5, i, 0xFFFFFF, 90, 2);
                              i = destination;
                          },
                          {{D, A}, {E, B}, {F, C}}},
        CasTransformation{"RotateQuarterAnticlockwiseNearest",
                          [](QImage& i) {
                              QImage destination(2, 3, QImage::Format_RGB32);
                              OvxRotate(destination, 1.0, 1.5, i, 0xFFFFFF, -90, 0);
                              i = destination;
                          },
                          {{C, F}, {B, E}, {A, D}}},
        CasTransformation{"RotateHalfTurnIsInverser",
                          [](QImage& i) {
                              QImage destination(3, 2, QImage::Format_RGB32);
                              OvxRotate(destination, 1.5, 1.0, i, 0xFFFFFF, 180, 2);
                              i = destination;
                          },
                          {{F, E, D}, {C, B, A}}}),
    [](const testing::TestParamInfo<CasTransformation>& info) { return std::string(info.param.nom); });

TEST(OperationsImage, AlphaAndFormatAreKeptByTheColourOperations)
{
    QImage travail = image({{qRgba(255, 0, 0, 40), qRgba(0, 0, 0, 255)}}, QImage::Format_ARGB32);
    OvxNegatif(travail);
    EXPECT_EQ(travail.format(), QImage::Format_ARGB32);
    EXPECT_EQ(travail.pixel(0, 0), qRgba(0, 255, 255, 40));
    EXPECT_EQ(travail.pixel(1, 0), qRgba(255, 255, 255, 255));

    QImage rgb888 = image({{A, D}}, QImage::Format_RGB888);
    OvxNiveauGris(rgb888);
    EXPECT_EQ(rgb888.format(), QImage::Format_RGB888);
    EXPECT_EQ(pixels(rgb888), (Lignes{{qRgb(76, 76, 76), qRgb(18, 18, 18)}}));
}

// Opaque red beside transparent black: the operations that mix neighbours give half-transparent
// pixels at the border, and each of them stays pure red, the hidden black lending no colour.
TEST(OperationsImage, MixingOperationsWeighEachColourByItsOpacity)
{
    const QRgb rouge = qRgb(255, 0, 0), vide = qRgba(0, 0, 0, 0);
    const Lignes damier = {{rouge, rouge, vide, vide, rouge, rouge}, {rouge, rouge, vide, vide, rouge, rouge},
                           {vide, vide, rouge, rouge, vide, vide},   {vide, vide, rouge, rouge, vide, vide},
                           {rouge, rouge, vide, vide, rouge, rouge}, {rouge, rouge, vide, vide, rouge, rouge}};
    const struct {
        const char* nom;
        std::function<void(QImage&)> operation;
    } cas[] = {
        {"smooth", [](QImage& i) { OvxFiltre(i, FiltreLisser); }},
        {"smooth more", [](QImage& i) { OvxFiltre(i, FiltreLisserDavantage); }},
        {"blur", [](QImage& i) { OvxBlur(i, 0, 1); }},
        {"mosaic", [](QImage& i) { OvxMosaique(i, 3); }},
        {"smooth rotation", [](QImage& i) {
             QImage destination(i.size(), i.format());
             destination.fill(Qt::transparent);
             OvxRotate(destination, 3, 3, i, 0xFFFFFF, 30, 2);
             i = destination;
         }},
    };
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const auto& c : cas) {
            QImage travail = image(damier, format);
            c.operation(travail);
            EXPECT_EQ(travail.format(), format) << c.nom;
            int melanges = 0;
            for (const auto& ligne : pixels(travail.convertToFormat(QImage::Format_ARGB32)))
                for (const QRgb p : ligne) {
                    if (qAlpha(p) == 0)
                        continue;
                    melanges += qAlpha(p) < 255;
                    EXPECT_EQ(p & RGB_MASK, rouge & RGB_MASK) << c.nom << " alpha " << qAlpha(p) << " in " << format;
                }
            EXPECT_GT(melanges, 0) << c.nom;
        }
    }
}

// A fill from a transparent pixel takes only the transparent region, and makes it opaque; the
// opaque pixels of the same hidden colour stay as they were.
TEST(OperationsImage, AFillMatchesAlphaTooAndPaintsOpaque)
{
    const QRgb noir = qRgb(0, 0, 0), vide = qRgba(0, 0, 0, 0), mi = qRgba(0, 0, 0, 120);
    QImage travail = image({{vide, vide, noir}, {vide, mi, noir}}, QImage::Format_ARGB32);
    OvxRemplirZoneFinal(travail, 0, 0, 0, 0, 0, 0, 0, 255, 10, 0);
    const QRgb bleu = qRgb(0, 0, 255);
    EXPECT_EQ(pixels(travail), (Lignes{{bleu, bleu, noir}, {bleu, mi, noir}}));
}

TEST(OperationsImage, ACropRunningPastTheSourceLeavesTransparentPixels)
{
    QImage destination(2, 2, QImage::Format_ARGB32);
    OvxCrop(destination, sixCouleurs(), 2, 1);
    EXPECT_EQ(pixels(destination), (Lignes{{F, 0}, {0, 0}}));
}

TEST(OperationsImage, ARotationCoversOnlyWhatTheTurnedSourceReaches)
{
    // A 2 × 2 square turned by 45 degrees in a 4 × 4 picture: the corners stay the background.
    const QRgb fond = qRgb(1, 2, 3);
    QImage destination(4, 4, QImage::Format_RGB32);
    destination.fill(fond);
    OvxRotate(destination, 2, 2, image({{A, A}, {A, A}}), 0xFFFFFF, 45, 0);
    EXPECT_EQ(destination.pixel(0, 0), fond);
    EXPECT_EQ(destination.pixel(3, 3), fond);
    EXPECT_EQ(destination.pixel(1, 1), A);
    EXPECT_EQ(destination.pixel(2, 2), A);
}

// A picture of scattered colours; with `alpha`, a third of its pixels transparent, a third opaque
// and the rest in between.
QImage melee(int largeur, int hauteur, bool alpha)
{
    QImage resultat(largeur, hauteur, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    uint32_t graine = 777;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            graine = graine * 1103515245u + 12345u;
            const int opacite = !alpha ? 255 : graine % 3 == 0 ? 0 : graine % 3 == 1 ? 255 : int(graine >> 24);
            resultat.setPixel(x, y,
                              qRgba(int(graine >> 24), int((graine >> 16) & 0xFF), (x * 7 + y * 3) & 0xFF, opacite));
        }
    return resultat;
}

// The smooth turn pixel by pixel: the destination pixel's centre taken back through the inverse
// turn, and the four source pixels around that point mixed by weights in 1/256 of a pixel, each
// colour weighed by its opacity where the source has alpha; a point past the source's outer pixel
// centres takes the border pixels.
QImage tourneeAttendue(const QImage& source, QImage destination, double angle)
{
    const double s = std::sin(angle * M_PI / 180.0), c = std::cos(angle * M_PI / 180.0);
    const int ls = source.width(), hs = source.height();
    const bool transparence = source.hasAlphaChannel();
    for (int y = 0; y < destination.height(); ++y)
        for (int x = 0; x < destination.width(); ++x) {
            const double dx = x + 0.5 - destination.width() / 2.0, dy = y + 0.5 - destination.height() / 2.0;
            const double fx = c * dx + s * dy + ls / 2.0 - 0.5;
            const double fy = -s * dx + c * dy + hs / 2.0 - 0.5;
            if (fx < -0.5 || fy < -0.5 || fx > ls - 0.5 || fy > hs - 0.5)
                continue;
            const int x0 = std::clamp(int(std::floor(fx)), 0, ls - 1), y0 = std::clamp(int(std::floor(fy)), 0, hs - 1);
            const int x1 = std::min(x0 + 1, ls - 1), y1 = std::min(y0 + 1, hs - 1);
            const int ax = int(std::clamp(fx - x0, 0.0, 1.0) * 256 + 0.5);
            const int ay = int(std::clamp(fy - y0, 0.0, 1.0) * 256 + 0.5);
            const QRgb p[4] = {source.pixel(x0, y0), source.pixel(x1, y0), source.pixel(x0, y1), source.pixel(x1, y1)};
            const int w[4] = {(256 - ax) * (256 - ay), ax * (256 - ay), (256 - ax) * ay, ax * ay};
            int64_t a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const int64_t poids = int64_t(w[k]) * (transparence ? qAlpha(p[k]) : 1);
                a += poids;
                r += poids * qRed(p[k]);
                g += poids * qGreen(p[k]);
                b += poids * qBlue(p[k]);
            }
            if (!transparence)
                destination.setPixel(x, y,
                                     qRgb(int((r + 32768) >> 16), int((g + 32768) >> 16), int((b + 32768) >> 16)));
            else
                destination.setPixel(x, y, a == 0 ? 0
                                                  : qRgba(int((r + a / 2) / a), int((g + a / 2) / a),
                                                          int((b + a / 2) / a), int((a + 32768) >> 16)));
        }
    return destination;
}

// Every pixel of a smooth turn, inside, on the border and outside the turned picture, opaque and
// with alpha, against the pixel by pixel formula.
TEST(OperationsImage, ASmoothTurnMixesTheFourSourcePixelsAroundEachPoint)
{
    for (const bool alpha : {false, true}) {
        const QImage source = melee(23, 17, alpha);
        for (const double angle : {30.0, -45.0, 137.0}) {
            QImage fond(31, 29, source.format());
            fond.fill(qRgba(1, 2, 3, alpha ? 4 : 255));
            QImage tournee = fond;
            OvxRotate(tournee, tournee.width() / 2.0, tournee.height() / 2.0, source, 0xFFFFFF, angle, 2);
            EXPECT_EQ(pixels(tournee), pixels(tourneeAttendue(source, fond, angle))) << angle << " alpha " << alpha;
        }
    }
}

// Along long rows the source point is stepped, not computed again for each pixel: the bytes of
// large turns, where the stepped points round a few weights otherwise than the formula above,
// are kept as they are.
TEST(OperationsImage, LargeSmoothTurnsKeepTheirBytes)
{
    const struct {
        bool alpha;
        double angle;
        quint64 empreinte;
    } cas[] = {{false, 30, 10832451134966199234ull},
               {false, 137, 2891076479522054731ull},
               {true, 30, 11149757432111457388ull},
               {true, 137, 9550355933881022294ull}};
    for (const auto& c : cas) {
        const QImage source = melee(1500, 400, c.alpha);
        QImage tournee(1400, 1400, source.format());
        tournee.fill(qRgba(1, 2, 3, c.alpha ? 4 : 255));
        OvxRotate(tournee, tournee.width() / 2.0, tournee.height() / 2.0, source, 0xFFFFFF, c.angle, 2);
        // FNV-1a over the pixels.
        quint64 empreinte = 14695981039346656037ull;
        for (int y = 0; y < tournee.height(); ++y)
            for (const uchar octet : QByteArrayView(tournee.constScanLine(y), tournee.width() * 4)) {
                empreinte ^= octet;
                empreinte *= 1099511628211ull;
            }
        EXPECT_EQ(empreinte, c.empreinte) << c.angle << " alpha " << c.alpha;
    }
}

// Blues of 100 with 105 and 111 at the top left; a row of 130 cuts the bottom 100s off.
//   105 111 100 100
//   100 100 100 100
//   130 130 130 130
//   100 130 100 100
Lignes nuances()
{
    auto bleu = [](int b) { return qRgb(0, 0, b); };
    return {{bleu(105), bleu(111), bleu(100), bleu(100)},
            {bleu(100), bleu(100), bleu(100), bleu(100)},
            {bleu(130), bleu(130), bleu(130), bleu(130)},
            {bleu(100), bleu(130), bleu(100), bleu(100)}};
}

TEST(OperationsImage, FillTakesTheConnectedPixelsWithinTheTolerance)
{
    const QRgb R = qRgb(255, 0, 0);
    auto bleu = [](int b) { return qRgb(0, 0, b); };
    const struct {
        int x, y, tolerance;
        Lignes attendu;
    } cas[] = {
        // Tolerance 0: only the exact 100s joined to the start; the bottom ones are cut off.
        {2, 0, 0,
         {{bleu(105), bleu(111), R, R}, {R, R, R, R}, {bleu(130), bleu(130), bleu(130), bleu(130)},
          {bleu(100), bleu(130), bleu(100), bleu(100)}}},
        // Tolerance 10: 105 joins, 111 stays out.
        {2, 0, 10,
         {{R, bleu(111), R, R}, {R, R, R, R}, {bleu(130), bleu(130), bleu(130), bleu(130)},
          {bleu(100), bleu(130), bleu(100), bleu(100)}}},
        // A start pixel outside the tolerance fills nothing.
        {1, 2, 10, nuances()},
        // A start outside the picture fills nothing.
        {4, 0, 255, nuances()},
    };
    for (const auto& c : cas) {
        QImage travail = image(nuances());
        OvxRemplirZoneFinal(travail, c.x, c.y, 0, 0, 100, 255, 0, 0, c.tolerance);
        EXPECT_EQ(pixels(travail), c.attendu) << "start " << c.x << "," << c.y << " tolerance " << c.tolerance;
    }
}

TEST(OperationsImage, FillWithAColourInsideTheToleranceStillEnds)
{
    QImage travail = image({{qRgb(0, 0, 100), qRgb(0, 0, 100)}});
    OvxRemplirZoneFinal(travail, 0, 0, 0, 0, 100, 0, 0, 101, 10);
    EXPECT_EQ(pixels(travail), (Lignes{{qRgb(0, 0, 101), qRgb(0, 0, 101)}}));
}

TEST(OperationsImage, MosaicAveragesEachTileIncludingCutTiles)
{
    // 3 × 2 in tiles of 2: the tile (0-1, 0-1) and the cut tile (2, 0-1).
    QImage travail = image({{qRgb(0, 0, 0), qRgb(100, 0, 0), qRgb(0, 10, 0)},
                            {qRgb(0, 0, 0), qRgb(101, 4, 0), qRgb(0, 21, 0)}});
    OvxMosaique(travail, 2);
    // (0 + 100 + 0 + 101) / 4 = 50.25 -> 50; (0 + 0 + 0 + 4) / 4 = 1; (10 + 21) / 2 = 15.5 -> 16.
    const QRgb gauche = qRgb(50, 1, 0), droite = qRgb(0, 16, 0);
    EXPECT_EQ(pixels(travail), (Lignes{{gauche, gauche, droite}, {gauche, gauche, droite}}));

    QImage intacte = sixCouleurs();
    OvxMosaique(intacte, 1);
    EXPECT_EQ(pixels(intacte), pixels(sixCouleurs()));
}

TEST(OperationsImage, FrameLightensTopLeftAndDarkensBottomRight)
{
    const QRgb g = qRgb(100, 100, 100);
    QImage travail(4, 4, QImage::Format_RGB32);
    travail.fill(g);
    OvxCadre(travail, 1);
    const QRgb L = qRgb(178, 178, 178), S = qRgb(50, 50, 50);
    EXPECT_EQ(pixels(travail), (Lignes{{L, L, L, L}, {L, g, g, S}, {L, g, g, S}, {L, S, S, S}}));
}

TEST(OperationsImage, RedEyeKeepsTheGivenShareOfTheExcessRed)
{
    const struct {
        float coefficient;
        QRgb attendu;
    } cas[] = {{1.0f, qRgb(200, 40, 60)}, {0.0f, qRgb(60, 40, 60)}, {0.5f, qRgb(130, 40, 60)}};
    for (const auto& c : cas) {
        QImage travail = image({{qRgb(200, 40, 60), qRgb(20, 40, 60)}});
        OvxAntiYeuxRouges(travail, c.coefficient);
        EXPECT_EQ(pixels(travail), (Lignes{{c.attendu, qRgb(20, 40, 60)}})) << c.coefficient;
    }
}

TEST(OperationsImage, NoiseTouchesTheAskedShareOfPixelsAndRepeatsItself)
{
    QImage uni(100, 100, QImage::Format_RGB32);
    uni.fill(qRgb(0, 0, 0));
    QImage premiere = uni;
    OvxBruit(premiere, 30, 0x00FFFFFF);
    int touches = 0;
    for (const auto& ligne : pixels(premiere))
        for (QRgb p : ligne)
            touches += p == qRgb(255, 255, 255);
    EXPECT_NEAR(touches, 3000, 300);
    QImage seconde = uni;
    OvxBruit(seconde, 30, 0x00FFFFFF);
    EXPECT_EQ(premiere, seconde);

    QImage sansBruit = uni;
    OvxBruit(sansBruit, 0);
    EXPECT_EQ(sansBruit, uni);
}

TEST(OperationsImage, FiltersChangeAPictureAndAnUnknownCodeIsRefused)
{
    QImage depart(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            depart.setPixel(x, y, (x + y) % 2 ? qRgb(200, 150, 100) : qRgb(40, 60, 80));
    for (int code : {1, 5, 8, 10, 11, 12, 13, 14, 15, 16}) {
        QImage travail = depart;
        OvxFiltre(travail, code);
        EXPECT_NE(travail, depart) << code;
        EXPECT_EQ(travail.size(), depart.size()) << code;
        EXPECT_EQ(travail.format(), depart.format()) << code;
    }
    QImage travail = depart;
    try {
        OvxFiltre(travail, 2);
        FAIL() << "code 2 accepted";
    } catch (const Erreur& e) {
        EXPECT_EQ(e.Number(), Erreur::ArgumentIncorrect);
    }
}

TEST(OperationsImage, LightenDarkenAndContrastMoveComponentsTheRightWay)
{
    const struct {
        int code;
        bool plusClair; // on a component of 100
    } cas[] = {{10, true}, {14, true}, {11, false}, {15, false}, {13, false}, {12, false}};
    for (const auto& c : cas) {
        QImage travail = image({{qRgb(100, 100, 100)}});
        OvxFiltre(travail, c.code);
        EXPECT_EQ(qRed(travail.pixel(0, 0)) > 100, c.plusClair) << c.code;
    }
    // "More" goes further than the plain filter.
    QImage clair = image({{qRgb(100, 100, 100)}}), plusClair = clair;
    OvxFiltre(clair, 10);
    OvxFiltre(plusClair, 14);
    EXPECT_GT(qRed(plusClair.pixel(0, 0)), qRed(clair.pixel(0, 0)));
}

TEST(OperationsImage, SmoothingIsTheMeanOfTheNeighbourhood)
{
    // The centre of a 3 × 3 picture whose only white pixel is in the middle: 255 / 9 = 28.3.
    QImage travail(3, 3, QImage::Format_RGB32);
    travail.fill(qRgb(0, 0, 0));
    travail.setPixel(1, 1, qRgb(255, 255, 255));
    OvxFiltre(travail, FiltreLisser);
    EXPECT_EQ(travail.pixel(1, 1), qRgb(28, 28, 28));
    // A corner averages its 4 neighbours within the picture: 255 / 4 = 63.75.
    EXPECT_EQ(travail.pixel(0, 0), qRgb(64, 64, 64));
}

TEST(OperationsImage, KernelFiltersOnFlatAndPointPictures)
{
    const struct {
        const char* nom;
        std::function<void(QImage&)> filtre;
        QRgb plat; // what a flat grey (90, 90, 90) picture becomes everywhere
    } cas[] = {
        {"contours", [](QImage& i) { OvxFiltre(i, FiltreContours); }, qRgb(0, 0, 0)},
        {"emboss", [](QImage& i) { OvxFiltre(i, FiltreEmboss); }, qRgb(128, 128, 128)},
        {"blur", [](QImage& i) { OvxBlur(i); }, qRgb(90, 90, 90)},
        {"smooth more", [](QImage& i) { OvxFiltre(i, FiltreLisserDavantage); }, qRgb(90, 90, 90)},
    };
    for (const auto& c : cas) {
        QImage plat(6, 5, QImage::Format_RGB32);
        plat.fill(qRgb(90, 90, 90));
        c.filtre(plat);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(plat.pixel(x, y), c.plat) << c.nom << " " << x << "," << y;
    }
    // One white point on black: the Laplacian keeps it and darkens its neighbours to 0; the
    // relief lights the pixels above and left of it and darkens those below and right.
    const QRgb N = qRgb(0, 0, 0), W = qRgb(255, 255, 255);
    QImage point = image({{N, N, N}, {N, W, N}, {N, N, N}});
    OvxFiltre(point, FiltreContours);
    EXPECT_EQ(pixels(point), (Lignes{{N, N, N}, {N, W, N}, {N, N, N}}));
    QImage relief = image({{N, N, N}, {N, W, N}, {N, N, N}});
    OvxFiltre(relief, FiltreEmboss);
    const QRgb G = qRgb(128, 128, 128);
    EXPECT_EQ(pixels(relief), (Lignes{{W, W, G}, {W, G, N}, {G, N, N}}));
}

// Large pictures are worked in bands of rows at once: the seams between bands must not show.
TEST(OperationsImage, LargePicturesGiveWhatPixelByPixelWorkGives)
{
    QImage depart(301, 523, QImage::Format_RGB32);
    uint32_t graine = 12345;
    for (int y = 0; y < depart.height(); ++y)
        for (int x = 0; x < depart.width(); ++x) {
            graine = graine * 1103515245u + 12345u;
            depart.setPixel(x, y, qRgb(int(graine >> 24), int((graine >> 16) & 0xFF), (x * 7 + y * 3) & 0xFF));
        }

    // The mean of the 5 × 5 square cut by the edges, computed pixel by pixel.
    QImage lisse = depart;
    OvxFiltre(lisse, FiltreLisserDavantage);
    for (int y = 0; y < depart.height(); ++y)
        for (int x = 0; x < depart.width(); ++x) {
            int s[3] = {0, 0, 0}, n = 0;
            for (int j = std::max(0, y - 2); j <= std::min(depart.height() - 1, y + 2); ++j)
                for (int i = std::max(0, x - 2); i <= std::min(depart.width() - 1, x + 2); ++i) {
                    const QRgb p = depart.pixel(i, j);
                    s[0] += qRed(p);
                    s[1] += qGreen(p);
                    s[2] += qBlue(p);
                    ++n;
                }
            ASSERT_EQ(lisse.pixel(x, y), qRgb((s[0] + n / 2) / n, (s[1] + n / 2) / n, (s[2] + n / 2) / n))
                << x << "," << y;
        }

    // A quarter turn: pixel (x, y) lands on (height - 1 - y, x).
    QImage tournee(depart.height(), depart.width(), QImage::Format_RGB32);
    OvxRotate(tournee, depart.height() / 2.0, depart.width() / 2.0, depart, 0xFFFFFF, 90, 2);
    for (int y = 0; y < depart.height(); ++y)
        for (int x = 0; x < depart.width(); ++x)
            ASSERT_EQ(tournee.pixel(depart.height() - 1 - y, x), depart.pixel(x, y)) << x << "," << y;

    // A blur of a picture symmetric top to bottom stays symmetric.
    QImage symetrique = depart;
    for (int y = 0; y < depart.height() / 2; ++y)
        for (int x = 0; x < depart.width(); ++x)
            symetrique.setPixel(x, depart.height() - 1 - y, symetrique.pixel(x, y));
    OvxBlur(symetrique, 0, 2);
    EXPECT_EQ(symetrique, symetrique.mirrored(false, true));
}

TEST(OperationsImage, ColourisingTakesTheHueAndKeepsTheLightness)
{
    // Mid grey coloured pure red (hue 0, saturation 1, lightness 0.5 moves nothing).
    QImage travail = image({{qRgb(128, 128, 128), qRgb(0, 0, 0)}});
    OvxColoriser(travail, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(pixels(travail), (Lignes{{qRgb(255, 1, 1), qRgb(0, 0, 0)}}));
    // Hue 4 is blue.
    QImage bleu = image({{qRgb(128, 128, 128)}});
    OvxColoriser(bleu, 4.0f, 0.5f, 1.0f);
    EXPECT_EQ(qBlue(bleu.pixel(0, 0)), 255);
    EXPECT_LT(qRed(bleu.pixel(0, 0)), 5);
}

TEST(OperationsImage, NullPicturesAreLeftAlone)
{
    QImage vide;
    OvxNegatif(vide);
    OvxFiltre(vide, FiltreContours);
    OvxBlur(vide);
    OvxMosaique(vide, 4);
    OvxCadre(vide, 2);
    OvxRemplirZoneFinal(vide, 0, 0, 0, 0, 0, 1, 1, 1, 0);
    EXPECT_TRUE(vide.isNull());
}

} // namespace
