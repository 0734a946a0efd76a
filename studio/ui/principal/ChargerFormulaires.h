#pragma once

#include <QStringList>

// The names of the windows that ChargerFormulaires loads, in its order.
const QStringList& NomsFormulaires();

// Brings every secondary window of the studio into memory, for a walk over the loaded windows:
// in a fixed order, each declared window is shown (modeless, without an owner) and hidden at
// once; one that is loaded already is only shown and hidden again, so none has two instances.
// Windows stay loaded and hidden. Errors of a window's loading reach the caller.
void ChargerFormulaires();
