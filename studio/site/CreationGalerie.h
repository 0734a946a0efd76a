#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class Connexion;

// The database and file work of the image gallery, without any window: every picture of a
// folder becomes an image object in a cell of its own, a given number of cells a line, in new
// lines at the end of a page; optionally each is shown as a thumbnail whose click opens the
// picture enlarged. Files are written into the project's donnees folder under free names only:
// a file already there is never replaced, and each file written is marked "new_" in donnees/temp.
class CreationGalerie
{
public:
    struct Options
    {
        QString dossier;       // the folder of the pictures
        int parLigne = 4;      // cells a line, 0 to 4 (0: one picture a line)
        bool vignette = false; // thumbnails
        int32_t largeur = 0;   // the thumbnails' box, in pixels
        int32_t hauteur = 0;
    };

    // True for a picture file name: extension jpg, jpeg, gif, png or bmp in any case.
    static bool EstImage(const QString& nom);
    // The picture files lying directly in the folder, by name; none when it does not exist.
    static QStringList Images(const QString& dossier);
    static int CompterImages(const QString& dossier);
    // The cell width for n pictures a line: 100, 50, 30, 25; 100 for 0.
    static int16_t LargeurCellule(int parLigne);
    // `nom` when no entry of `dossier` holds it (whatever the case), else the name with "_2",
    // "_3"... before its extension.
    static QString NomLibre(const QString& dossier, const QString& nom);

    // Progress: the maximum (every file of the folder) once, then one step a picture.
    std::function<void(int maximum)> Debut;
    std::function<void()> Pas;

    // Builds the gallery at the end of page `numPage`; the data folder is the open project's.
    // A folder that does not exist gets only the first, empty line. Database errors reach the
    // caller; what was made before stays.
    void Creer(Connexion& con, int32_t numPage, const Options& options);
};
