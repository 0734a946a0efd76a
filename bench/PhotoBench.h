#pragma once

#include <QImage>
#include <algorithm>
#include <random>

// A photograph-like picture for the benchmarks: smooth gradients with grain, the same for every
// run.
inline QImage PhotoBench(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    std::mt19937 hasard(11);
    std::uniform_int_distribution<int> grain(-10, 10);
    for (int y = 0; y < hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x)
            ligne[x] = qRgb(std::clamp(x * 255 / largeur + grain(hasard), 0, 255),
                            std::clamp(y * 255 / hauteur + grain(hasard), 0, 255),
                            std::clamp((x + y) * 255 / (largeur + hauteur) + grain(hasard), 0, 255));
    }
    return image;
}
