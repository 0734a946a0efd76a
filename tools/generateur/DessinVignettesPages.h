#pragma once

#include <QString>

// Draws the thumbnail of each built-in page model, modeles/<FichierImageModele> (BMP files, as
// the models name them): a page with its lines and, in each line, its slots (lines of text, a
// picture, a table) at their widths.
class DessinVignettesPages
{
public:
    // Writes every thumbnail below `ressources`; returns the number written.
    static int Generer(const QString& ressources);
};
