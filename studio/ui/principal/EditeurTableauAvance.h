#pragma once

#include "platform/base/Raccord.h"

#include <cstdint>

class Connexion;

// The advanced-table editor as the line editor opens it on a cell's table (the main window's
// tabprinc). While none is installed, cells holding an advanced table are not edited.
class EditeurTableauAvance : public Raccord<EditeurTableauAvance>
{
public:
    virtual ~EditeurTableauAvance() = default;

    // Opens the editor modally on advanced table `num` of the project open on `con` and returns
    // when the user closes it.
    virtual void Ouvrir(int32_t num, Connexion& con) = 0;
    // The size figure of the table last opened: its preview's length and its objects' sizes.
    virtual int32_t TailleObjet() = 0;
};
