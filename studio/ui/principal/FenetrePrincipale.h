#pragma once

#include "platform/base/Raccord.h"

class QString;
class QWidget;
class clsRecentlyUsedList;

// What the start screen and the project wizard need of the main window: the window that owns
// them, its project opening and its recent-projects list. The main window installs itself.
class FenetrePrincipale : public Raccord<FenetrePrincipale>
{
public:
    virtual ~FenetrePrincipale() = default;

    virtual QWidget* Fenetre() = 0;

    // Opens the project file `fichier` of the folder `dossier`.
    virtual void OuvrirFich(const QString& dossier, const QString& fichier) = 0;

    // The list behind the File menu's recent entries.
    virtual clsRecentlyUsedList& ProjetsRecents() = 0;
};
