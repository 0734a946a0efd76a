#pragma once

#include <QString>
#include <cstdint>

// One file attached to a free code. `chemin` is the full path of the source file while the file
// was chosen in the current edit (it then holds a separator), otherwise the name it is stored
// under in donnees. `Numfichier` is the number of its row and the number its marker "<fiN>"
// carries in the code; a file added in the editor gets the number it will keep at its first
// save (WebObjLibre::NumeroNouveauFichier).
class Fichiers
{
public:
    QString nomfichier;
    QString chemin;
    QString numrepdest;
    int32_t Numfichier = -1;

    // True while chemin is a source path not copied into donnees yet.
    bool Choisi() const;
    // The marker the code holds for this file: "<fi" + Numfichier + ">".
    QString Marqueur() const { return MarqueurDe(Numfichier); }
    static QString MarqueurDe(int32_t numfichier);
};
