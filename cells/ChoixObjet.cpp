/*
 * Holds the current chooser in one bare pointer, null until set.
 */
#include "ChoixObjet.h"

namespace {
ChoixObjet* g_courant = nullptr;
}

ChoixObjet* ChoixObjet::Courant()
{
    return g_courant;
}

void ChoixObjet::SetCourant(ChoixObjet* choix)
{
    g_courant = choix;
}
