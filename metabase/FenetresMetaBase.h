#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class Connexion;

// The designer's two windows as WebMetaBase opens them: each shown modally, returning once
// closed. None installed (generation without a display): nothing opens.
class FenetresMetaBase : public Raccord<FenetresMetaBase>
{
public:
    virtual ~FenetresMetaBase() = default;

    // The designer window on the project and VezuzIde connections and the project file's name;
    // true when it was validated (the design applied to the project database).
    virtual bool OuvrirConcepteur(Connexion* con, Connexion* conobjweb, const QString& fichier) = 0;
    // The record-entry window on designed table `nobj`, record `numob` (-1: new), over the
    // project connection `scon`; the objects it shows that need it open on `conobjweb`.
    virtual void OuvrirListeDonnees(const QString& nobj, int32_t numob, Connexion* scon, Connexion* conobjweb) = 0;
};
