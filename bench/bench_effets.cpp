// Every effect of the image editor on a 3000 × 2000 picture, as the editor runs it, against the
// fastest library doing the same job in the same run, every side on one core and one thread: the
// bench holds itself to the first core it may run on (`taskset -c 3 bench_effets` measures on core
// 3), where the effects, which spread over the cores the process may use, keep to one band, QImage
// keeps to its one thread and GraphicsMagick is held to one:
//  - where QImage has the operation itself (mirror, rotation by 30 degrees, scaling, negative, grey
//    levels), the effect alone against QImage's own, each on a copy of the picture made before the
//    clock starts, QImage's working in place where it can (goal: at most 2); the quarter turns
//    (90, 180 and 270 degrees, the usual turns of photos) likewise, with a goal of their own;
//  - the others against GraphicsMagick's nearest operation, each on a picture that shares its
//    pixels with the starting one until it writes them, as the editor's and Magick++'s do (goal:
//    at most 2);
//  - the history snapshot the editor writes after an effect (the picture as BMP into the program's
//    private temporary folder) against a plain write of the same BMP bytes, encoded beforehand
//    (goal: 1.2).
// Each ratio is taken in turns by processor time (MesureEnTours): ours and the baseline in
// alternation, the median of the turns' ratios. "Coloriser" keeps every pixel's lightness and sets
// its hue and saturation; it is set against GraphicsMagick's modulate keeping the lightness (100)
// and changing saturation and hue, the same work on each pixel (to hue, saturation and lightness,
// lightness kept, and back), which turns the hue and scales the saturation where Coloriser sets them.
// Exits 1 when a goal is missed.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "paint/EffetsImage.h"
#include "platform/image/EcritureBmp.h"
#include "platform/files/ProgramFolder.h"

#include <Magick++.h>
#include <magick/resource.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <sched.h>
#include <vector>

namespace {

constexpr int Largeur = 3000;
constexpr int Hauteur = 2000;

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

// The effect or QImage's operation on a copy of `depart` made before the clock starts, as the
// editor's picture is never shared when an effect runs.
MesureEnTours::Travail surUneCopie(const QImage& depart, const std::function<void(QImage&)>& operation)
{
    auto image = std::make_shared<QImage>();
    return {[image, operation] { operation(*image); }, [image, &depart] { *image = depart.copy(); },
            [image] { *image = QImage(); }};
}

// The first core this process may run on, to which it then keeps; -1 when the system tells none.
int garderUnCoeur()
{
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (sched_getaffinity(0, sizeof permis, &permis) != 0)
        return -1;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (!CPU_ISSET(c, &permis))
            continue;
        cpu_set_t un;
        CPU_ZERO(&un);
        CPU_SET(c, &un);
        return sched_setaffinity(0, sizeof un, &un) == 0 ? c : -1;
    }
    return -1;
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
    // The baseline: QImage's own operation doing the same job where it has one, on the picture
    // it is given as the effect works on its own (in place where QImage can work in place),
    // otherwise GraphicsMagick's nearest.
    std::function<void(Magick::Image&)> magick;
    std::function<void(QImage&)> qimage = {};
};

} // namespace

int main(int argc, char** argv)
{
    EnvironnementBench::Installer(argv[0]);
    // Before any thread starts: every thread made later keeps to the same core.
    const int coeur = garderUnCoeur();
    if (coeur < 0) {
        std::printf("the bench could not keep to one core\n");
        return Objectifs::EchecDeLaMesure;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Magick::InitializeMagick(*argv);
    MagickLib::SetMagickResourceLimit(MagickLib::ThreadsResource, 1);
    const QImage depart = imageDeDepart();
    const QImage rgba = depart.convertToFormat(QImage::Format_RGBA8888);
    const Magick::Image departMagick(unsigned(Largeur), unsigned(Hauteur), "RGBA", Magick::CharPixel, rgba.constBits());

    using namespace EffetsImage;
    const Effet effets[] = {
        {"Coloriser", [](QImage& i) { return Coloriser(i, 1, 2.0f, 0.8f, 0.5f); },
         [](Magick::Image& i) { i.modulate(100, 80, 150); }},
        {"NiveauGris", NiveauGris, {},
         [](QImage& i) { i = i.convertToFormat(QImage::Format_Grayscale8); }},
        {"Negatif", Negatif, {}, [](QImage& i) { i.invertPixels(); }},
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
        {"Mosaique", [](QImage& i) { return Mosaique(i, 10); }, {},
         [](QImage& i) { i = i.scaled(Largeur / 10, Hauteur / 10).scaled(Largeur, Hauteur); }},
        {"Contours", Contours, [](Magick::Image& i) { i.edge(1); }},
        {"Emboss", Emboss, [](Magick::Image& i) { i.emboss(1, 0.5); }},
        {"Renverser", Renverser, {}, [](QImage& i) { i.mirror(false, true); }},
        {"Retourner", Retourner, {}, [](QImage& i) { i.mirror(true, false); }},
        {"Inverser", Inverser, {}, [](QImage& i) { i.mirror(true, true); }},
        {"Rotation", [](QImage& i) { return Rotation(i, 30, 0xFFFFFF); }, {},
         [](QImage& i) { i = i.transformed(QTransform().rotate(30), Qt::SmoothTransformation); }},
        // The quarter turns, the usual ones for photos, against QImage's own quarter turns.
        {"Rotation 90", [](QImage& i) { return Rotation(i, 90, 0xFFFFFF); }, {},
         [](QImage& i) { i = i.transformed(QTransform().rotate(90)); }},
        {"Rotation 180", [](QImage& i) { return Rotation(i, 180, 0xFFFFFF); }, {},
         [](QImage& i) { i = i.transformed(QTransform().rotate(180)); }},
        {"Rotation 270", [](QImage& i) { return Rotation(i, 270, 0xFFFFFF); }, {},
         [](QImage& i) { i = i.transformed(QTransform().rotate(270)); }},
        {"Redimensionner", [](QImage& i) { return Redimensionner(i, 2000, 1333); },
         {},
         [](QImage& i) { i = i.scaled(2000, 1333, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); }},
    };

    std::printf("all on cpu %d, one thread each side\n", coeur);
    std::printf("%-20s %10s %10s %8s\n", "effect", "ours ms", "base ms", "ratio");
    double pireQImage = 0, pireMagick = 0, pireQuart = 0;
    for (const Effet& effet : effets) {
        MesureEnTours::Resultat mesure;
        const char* contre = "";
        if (effet.qimage) {
            mesure = MesureEnTours::Comparer(surUneCopie(depart, [&effet](QImage& i) { effet.notre(i); }),
                                             surUneCopie(depart, effet.qimage));
            pireQImage = std::max(pireQImage, mesure.rapport);
            if (std::strncmp(effet.nom, "Rotation ", 9) == 0)
                pireQuart = std::max(pireQuart, mesure.rapport);
            contre = "QImage";
        } else {
            // Each on a picture that shares the starting one's pixels: the copy is the effect's.
            mesure = MesureEnTours::Comparer({[&depart, &effet] {
                                                 QImage image = depart;
                                                 effet.notre(image);
                                             }},
                                             {[&departMagick, &effet] {
                                                 Magick::Image image = departMagick;
                                                 effet.magick(image);
                                             }});
            pireMagick = std::max(pireMagick, mesure.rapport);
            contre = "GraphicsMagick";
        }
        std::printf("%-20s %10.1f %10.1f %8.2f  (%s; ratios of the turns %.2f to %.2f)\n", effet.nom, mesure.notre,
                    mesure.reference, mesure.rapport, contre, mesure.rapportMin, mesure.rapportMax);
    }
    Objectifs objectifs;
    objectifs.AuPlus("worst effect / QImage's own operation", pireQImage, 2);
    objectifs.AuPlus("worst quarter turn / QImage's own", pireQuart, 2);
    objectifs.AuPlus("worst effect / GraphicsMagick", pireMagick, 2);

    const QString simple = ProgramFolder::TempPath() + QStringLiteral("/simple.bmp");
    ecrireInstantane(depart);
    QFile encode(instantane());
    encode.open(QIODevice::ReadOnly);
    const QByteArray octets = encode.readAll();
    // Both write files of the same size into the same folder.
    const MesureEnTours::Resultat ecriture = MesureEnTours::Comparer({[&depart] { ecrireInstantane(depart); }},
                                                                     {[&octets, &simple] { ecrireOctets(octets, simple); }});
    MesureEnTours::Afficher("snapshot against a plain BMP write", ecriture);
    objectifs.AuPlus("snapshot / plain BMP write", ecriture.rapport, 1.2);
    return objectifs.CodeDeSortie();
}
