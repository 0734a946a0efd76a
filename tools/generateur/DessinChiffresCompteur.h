#pragma once

#include <QImage>
#include <QString>

// Draws the hit counter's picture sets of the program folder, Compteurs/<set>/0.gif to 9.gif:
// "Classic", white digits on the black drums of a mechanical counter, and "Lcd", the lit
// segments of a green display.
class DessinChiffresCompteur
{
public:
    static constexpr int Largeur = 15;
    static constexpr int Hauteur = 20;

    static QImage Classic(int chiffre);
    static QImage Lcd(int chiffre);

    // Writes both sets below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
