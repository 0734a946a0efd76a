#pragma once

#include "platform/base/Erreur.h"

#include <utility>

// Runs a step that may fail without stopping the work around it: true when the step ran through,
// false when it raised an Erreur. Only Erreur is caught: it is how the program, its database and
// its files report a failure that the rest of a work can live with. Anything else (no memory left,
// a broken invariant of the standard library) is a fault that must reach the caller, not be
// passed over as one more failed step.
template<typename Etape>
bool Essayer(Etape&& etape)
{
    try {
        std::forward<Etape>(etape)();
        return true;
    } catch (const Erreur&) {
        return false;
    }
}
