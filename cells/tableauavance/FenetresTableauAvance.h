#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class WebAdvancedTab;

// The windows an advanced table opens: its editor and the size dialog of a new table. With none
// installed nothing opens, and a table that asks for its size is not created.
class FenetresTableauAvance : public Raccord<FenetresTableauAvance>
{
public:
    virtual ~FenetresTableauAvance() = default;

    // The editor on `tableau`, modal; it saves or deletes the table itself before it closes.
    // `newobject`: the table was created for this editing.
    virtual void Ouvrir(WebAdvancedTab& tableau, bool newobject) = 0;
    // The size dialog, showing the values given and handing back the user's choice (rows and
    // columns from 1 to 10, a name); 1 when the user confirmed, 0 when not.
    virtual int32_t OuvrirTaille(int32_t& nblignes, int32_t& nbcolonnes, QString& nom) = 0;
};
