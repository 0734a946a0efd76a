#pragma once

#include <QString>
#include <cstdint>

// The three pictures of a page (background, previous-link and next-link pictures) as the page
// panel chooses and retouches them, without any window. A picture value is empty (none), the
// bare name of a file of the project's donnees folder (stored by the page's save), or the full
// path of a file chosen since the page was opened.
//
// Every file of donnees that these routines create or let the image editor rewrite is recorded
// in donnees/temp first (FichiersTemporairesObjet), so that closing the project without saving
// gives the folder back as it was saved.
class ImagesPage
{
public:
    enum Genre { Fond, Precedente, Suivante };

    // "imgfond", "imgprec", "imgsuiv": the picture's code in file names and columns.
    static QString Code(Genre genre);

    // True when the text after the path's last "." is "bmp", in any case.
    static bool EstBmp(const QString& chemin);

    // The value the page takes for the file `choisi`: the file itself, or for a BMP picture its
    // PNG conversion at full size, "temp_<code>_<numpage>.png" in donnees (its full path). A
    // conversion that makes the file marks it new_; one that replaces it keeps its saved content
    // as copie_. Raises Erreur when there is no project folder or the conversion fails.
    static QString Preparer(const QString& choisi, Genre genre, int32_t numpage);

    // `choisi` converted to a PNG at full size as the file `nom` of donnees; returns its full
    // path. A conversion that makes the file marks it new_; one that replaces it keeps its saved
    // content as copie_, both before it writes. Raises Erreur when there is no project folder; a
    // failed conversion leaves the file as it was saved once the work is undone.
    static QString ConvertirEnPng(const QString& choisi, const QString& nom);

    // The file a picture value names: a full path as it is, a bare name in donnees.
    static QString Fichier(const QString& valeur);

    // Before the image editor may rewrite `chemin`: a file of donnees keeps its saved content as
    // copie_ (once until the project is saved; a file created since then needs none).
    static void ProtegerAvantRetouche(const QString& chemin);
};
