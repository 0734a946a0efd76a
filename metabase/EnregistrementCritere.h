#pragma once

#include "metabase/ListesConcepteur.h"

#include <QString>
#include <QVector>
#include <cstdint>

class Connexion;

// How the criterion dialog reads and writes its row of Critere in the project database.
namespace EnregistrementCritere {

// The data types a criterion may propose (all but the hidden field's), by number.
QVector<ListesConcepteur::Entree> Types(Connexion& con);

// A criterion's proposed type (-1 when it has none) and use (0 to 3, 2 when Null).
struct Proposition {
    bool Trouve = false;
    int32_t Type = -1;
    int Usage = 2;
};
Proposition LireCritere(Connexion& con, int32_t numCritere);

// Checks a name (its identifier must be neither one of the site tables' own columns nor longer
// than the server takes), then writes a new criterion (numCritere -1) or changes one of grouping
// nomGroupement. A refused name shows its message and writes nothing: the result is then -1;
// otherwise it is the criterion's number. A changed identifier keeps the one the criterion's
// columns bear until the design is applied again.
int32_t EnregistreCritere(Connexion& con, const QString& nomGroupement, const QString& nom, int32_t numCritere,
                          int32_t type, int usage);

} // namespace EnregistrementCritere
