#pragma once

#include <QString>

// Where a button model lives. Models are stored as the chooser hands them back, relative to the
// program folder ("\modeles\Rectangles\rect05.png", either separator). The user's own models,
// stored as "\modeles\Personnalises\...", live in the user's data folder, since the program
// folder is not the user's to write in; every other model lives in the program folder. The
// chooser, the button generator and whatever else reads a stored model go through here.
class CheminModele
{
public:
    // UserDataPath()/modeles/Personnalises.
    static QString DossierPersonnalises();

    // The file of a stored model; `programme` is the program folder. A stored text that does not
    // start with "\modeles" is taken relative to the program folder as it is.
    static QString Fichier(const QString& stocke, const QString& programme);

    // True for a stored model of the user's own folder (the name compared without regard to case).
    static bool EstPersonnalise(const QString& stocke);
};
