#pragma once

#include <QString>

class WebSite;

// A graphic model's description file (.ovg): Windows-1252 text, one "KEY:value" a line, lines
// ending CR LF or LF. The key is everything before the first ":", the value everything after it,
// both kept exactly; unknown keys and lines without ":" are ignored, a later line wins. The two
// picture names are relative to the file's folder and stored with that folder in front.
class FichierOvg
{
public:
    QString bgcolorsite; // page body colour, RRGGBB with or without "#"
    QString bgcolorhor; // menu background for a menu across the top
    QString bgcolorvert; // menu background for a menu at the side
    QString modeleminname; // the thumbnail, full path
    QString modelename; // the full-size picture, full path
    QString ovg; // the model's name

    // Empties the record and reads the file into it. False, the record left empty, when the file
    // cannot be read.
    bool Ouvrir(const QString& chemin);

    // Gives the site the model's colours: a menu across the top takes bgcolorhor, a menu at a side
    // bgcolorvert, another keeps its colour; the page body takes bgcolorsite. An empty colour is
    // black; one too long to be a colour is not applied.
    void AppliquerCouleurs(WebSite& site) const;

    // Whether a picture value stays inside the model's folder: relative, no "..".
    static bool NomImageSur(const QString& valeur);
    // Whether a path names a model file (extension "ovg", case ignored).
    static bool EstModele(const QString& chemin);
};
