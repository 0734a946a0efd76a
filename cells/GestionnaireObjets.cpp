/*
 * Keeps the process-wide pointer behind Courant, null until SetCourant installs a manager; nothing
 * here deletes it.
 */
#include "GestionnaireObjets.h"

namespace {
GestionnaireObjets* g_courant = nullptr;
}

GestionnaireObjets* GestionnaireObjets::Courant()
{
    return g_courant;
}

void GestionnaireObjets::SetCourant(GestionnaireObjets* gestionnaire)
{
    g_courant = gestionnaire;
}
