#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Draws the graphic models shipped in ModSiteGraphics/<category>/: for each, the site's layout at
// full size (JPEG), its thumbnail (PNG) and its description file (.ovg, Windows-1252, CR LF).
class DessinModelesGraphiques
{
public:
    struct Modele {
        const char* categorie;
        const char* fichier; // the names' stem
        const char* nom;
        QColor bandeau; // the header band and the top menu
        QColor menu; // the side menu
        QColor page; // around the site
    };

    // The site's layout: a header band, a side menu and the content area, 780 by 560 pixels.
    static QImage Dessiner(const Modele& modele);
    // The description file's bytes.
    static QByteArray Description(const Modele& modele);
    // Writes every model below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
