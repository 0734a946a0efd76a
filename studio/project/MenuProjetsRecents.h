#pragma once

#include <QStringList>

// The File-menu items that a recent-projects list fills: the main window implements it over
// its menu; the start screen's own list has none.
class MenuProjetsRecents
{
public:
    virtual ~MenuProjetsRecents() = default;

    // Shows one item per caption ("&1 Demo.ovx", ...), item k standing for entry k, and the
    // separator before them only when there is at least one.
    virtual void AfficherProjetsRecents(const QStringList& libelles) = 0;
};
