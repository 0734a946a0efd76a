// Every effect of the image editor on a 3000 × 2000 picture, as the editor runs it: the effect on
// the real picture, then the history snapshot (the picture written as BMP into the program's
// private temporary folder). Beside each, GraphicsMagick's nearest own operation on the same
// picture, in the same run. Prints the median of each and their ratio (goal: at most 2), then one
// snapshot against a plain write of the same BMP bytes, encoded beforehand (goal: at most 1.2).
// Exits 1 when a goal is missed.
#include "bench/Objectifs.h"
#include "paint/EffetsImage.h"
#include "platform/image/EcritureBmp.h"
#include "platform/files/ProgramFolder.h"

#include <Magick++.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int Largeur = 3000;
constexpr int Hauteur = 2000;
constexpr int Essais = 5;

// A photograph-like picture: smooth gradients with grain, so that no effect meets a flat case.
QImage imageDeDepart()
{
    QImage image(Largeur, Hauteur, QImage::Format_RGB32);
    std::mt19937 hasard(7);
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < Hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Largeur; ++x) {
            const int r = std::clamp(x * 255 / Largeur + grain(hasard), 0, 255);
            const int g = std::clamp(y * 255 / Hauteur + grain(hasard), 0, 255);
            const int b = std::clamp((x + y) * 255 / (Largeur + Hauteur) + grain(hasard), 0, 255);
            ligne[x] = qRgb(r, g, b);
        }
    }
    return image;
}

double mediane(std::vector<double> temps)
{
    std::sort(temps.begin(), temps.end());
    return temps[temps.size() / 2];
}

double mesurer(const std::function<void()>& action)
{
    std::vector<double> temps;
    for (int i = 0; i < Essais; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        action();
        temps.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
    return mediane(temps);
}

QString instantane()
{
    return ProgramFolder::TempPath() + QStringLiteral("/imgpaint_1.bmp");
}

// The snapshot as the editor writes it.
void ecrireInstantane(const QImage& image)
{
    if (!OrvaneImageLib::EcrireBmp(image, instantane()))
        std::fprintf(stderr, "snapshot not written\n");
}

// A plain write: the same BMP bytes, encoded beforehand, written to a file in one call.
void ecrireOctets(const QByteArray& octets, const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size())
        std::fprintf(stderr, "plain BMP not written\n");
}

struct Effet {
    const char* nom;
    std::function<bool(QImage&)> notre;
    std::function<void(Magick::Image&)> magick;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    Magick::InitializeMagick(*argv);
    const QImage depart = imageDeDepart();
    const QImage rgba = depart.convertToFormat(QImage::Format_RGBA8888);
    const Magick::Image departMagick(unsigned(Largeur), unsigned(Hauteur), "RGBA", Magick::CharPixel, rgba.constBits());

    using namespace EffetsImage;
    const Effet effets[] = {
        {"Coloriser", [](QImage& i) { return Coloriser(i, 1, 2.0f, 0.8f, 0.5f); },
         [](Magick::Image& i) { i.colorize(50, Magick::ColorRGB(0.2, 0.8, 0.2)); }},
        {"NiveauGris", NiveauGris, [](Magick::Image& i) { i.type(Magick::GrayscaleType); }},
        {"Negatif", Negatif, [](Magick::Image& i) { i.negate(); }},
        {"AntiYeuxRouges", [](QImage& i) { return AntiYeuxRouges(i, 50); },
         [](Magick::Image& i) { i.levelChannel(Magick::RedChannel, 0, MaxRGB, 0.8); }},
        {"Assombrir", Assombrir, [](Magick::Image& i) { i.modulate(85, 100, 100); }},
        {"AssombrirDavantage", AssombrirDavantage, [](Magick::Image& i) { i.modulate(70, 100, 100); }},
        {"Eclaircir", Eclaircir, [](Magick::Image& i) { i.modulate(115, 100, 100); }},
        {"EclaircirDavantage", EclaircirDavantage, [](Magick::Image& i) { i.modulate(130, 100, 100); }},
        {"Contraster", Contraster, [](Magick::Image& i) { i.contrast(1); }},
        {"ContrasterDavantage", ContrasterDavantage, [](Magick::Image& i) {
             i.contrast(1);
             i.contrast(1);
         }},
        {"Cadre", [](QImage& i) { return Cadre(i, 40); },
         [](Magick::Image& i) { i.raise(Magick::Geometry(40, 40), true); }},
        {"Lisser", Lisser, [](Magick::Image& i) {
             const double noyau[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
             i.convolve(3, noyau);
         }},
        {"LisserDavantage", LisserDavantage, [](Magick::Image& i) {
             std::vector<double> noyau(25, 1.0);
             i.convolve(5, noyau.data());
         }},
        {"Bruit", [](QImage& i) { return Bruit(i, 50); }, [](Magick::Image& i) { i.addNoise(Magick::UniformNoise); }},
        {"Flou", Flou, [](Magick::Image& i) { i.blur(0, 1); }},
        {"FlouDavantage", FlouDavantage, [](Magick::Image& i) {
             i.blur(0, 1);
             i.blur(0, 1);
         }},
        {"Mosaique", [](QImage& i) { return Mosaique(i, 10); }, [](Magick::Image& i) {
             i.sample(Magick::Geometry(Largeur / 10, Hauteur / 10));
             i.sample(Magick::Geometry(Largeur, Hauteur));
         }},
        {"Contours", Contours, [](Magick::Image& i) { i.edge(1); }},
        {"Emboss", Emboss, [](Magick::Image& i) { i.emboss(1, 0.5); }},
        {"Renverser", Renverser, [](Magick::Image& i) { i.flip(); }},
        {"Retourner", Retourner, [](Magick::Image& i) { i.flop(); }},
        {"Inverser", Inverser, [](Magick::Image& i) { i.rotate(180); }},
        {"Rotation", [](QImage& i) { return Rotation(i, 30, 0xFFFFFF); }, [](Magick::Image& i) { i.rotate(30); }},
        {"Redimensionner", [](QImage& i) { return Redimensionner(i, 2000, 1333); },
         [](Magick::Image& i) { i.resize(Magick::Geometry(2000, 1333)); }},
    };

    std::printf("%-20s %12s %12s %8s\n", "effect", "ours+snap ms", "GM ms", "ratio");
    double pire = 0;
    for (const Effet& effet : effets) {
        const double notre = mesurer([&] {
            QImage image = depart;
            effet.notre(image);
            ecrireInstantane(image);
        });
        const double magick = mesurer([&] {
            Magick::Image image = departMagick;
            effet.magick(image);
        });
        const double ratio = notre / magick;
        pire = std::max(pire, ratio);
        std::printf("%-20s %12.1f %12.1f %8.2f%s\n", effet.nom, notre, magick, ratio, ratio > 2 ? "  above goal 2" : "");
    }
    Objectifs objectifs;
    objectifs.AuPlus("worst effect / GraphicsMagick", pire, 2);

    const QString simple = ProgramFolder::TempPath() + QStringLiteral("/simple.bmp");
    ecrireInstantane(depart);
    QFile encode(instantane());
    encode.open(QIODevice::ReadOnly);
    const QByteArray octets = encode.readAll();
    // Taken in turns, many times: both write files of the same size into the same folder.
    std::vector<double> tempsInstantane, tempsSimple;
    for (int i = 0; i < 4 * Essais; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        ecrireInstantane(depart);
        tempsInstantane.push_back(double(chrono.nsecsElapsed()) / 1e6);
        chrono.restart();
        ecrireOctets(octets, simple);
        tempsSimple.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
    const double instant = mediane(tempsInstantane);
    const double bmp = mediane(tempsSimple);
    std::printf("snapshot %.1f ms, plain BMP write %.1f ms\n", instant, bmp);
    objectifs.AuPlus("snapshot / plain BMP write", instant / bmp, 1.2);
    return objectifs.CodeDeSortie();
}
