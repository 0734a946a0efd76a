#pragma once

#include <QImage>
#include <QString>

// Draws the studio's logo that every generated page shows under its frame, data/logoOrvane.gif:
// 88 by 31 pixels, the product's name in white on blue.
class DessinLogoSite
{
public:
    static const QString Legende; // "Orvane Studio", the caption drawn

    // The logo; throws std::runtime_error when its caption cannot be drawn (see PoliceDessin).
    static QImage Dessiner();
    // Writes it below `ressources`; returns the number of pictures written.
    static int Generer(const QString& ressources);
};
