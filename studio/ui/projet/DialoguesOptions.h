#pragma once

#include "platform/base/Raccord.h"

class Connexion;

// The options dialog and the forum administrator dialog, as the main window's task links and
// menu open them. While none is installed those links and entries are disabled.
class DialoguesOptions : public Raccord<DialoguesOptions>
{
public:
    virtual ~DialoguesOptions() = default;

    // Opens the options dialog on the project connection, on the tab that the task link's index
    // names (24 the transfer tab, 31 the users tab).
    virtual void Ouvrir(Connexion* con, int onglet) = 0;
    // "Administration du forum".
    virtual void AdministrationForum() = 0;
};
