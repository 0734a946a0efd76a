#pragma once

#include "platform/base/Raccord.h"

#include <QString>

class Tessera;

// The object chooser window (frmChoixObj): "Choix de l'objet à afficher".
class ChoixObjet : public Raccord<ChoixObjet>
{
public:
    virtual ~ChoixObjet() = default;

    // Shows the window modally; it reads the cell's connections, TypePage, kind, number and line.
    virtual void Ouvrir(Tessera& instance, bool flag) = 0;
    // The two hidden boxes after the window closed: the kind string and the object number
    // (a whole number as text); both empty when the choice was cancelled.
    virtual QString BoiteType() const = 0;
    virtual QString BoiteNum() const = 0;
};
