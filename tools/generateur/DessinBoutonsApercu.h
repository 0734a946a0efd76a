#pragma once

#include <QString>

// Draws the six picture buttons of the preview window, each in its normal and hover state:
// bmp/apercu/<name>.png and bmp/apercu/<name>_survol.png (37 × 36, transparent ground) for
// precedent, accueil, suivant, imprimer, source and fermer.
class DessinBoutonsApercu
{
public:
    // Writes every picture below `ressources`; returns the number of files written.
    static int Generer(const QString& ressources);
};
