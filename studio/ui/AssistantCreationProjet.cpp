/*
 * Runs the project-creation assistant over the main window, or without a parent when none is
 * current, and returns its result.
 */
#include "studio/ui/AssistantCreationProjet.h"

#include "studio/ui/FenetrePrincipale.h"
#include "studio/ui/frmAssistantCreationProjet.h"

QString AssistantCreationProjet::Ouvrir()
{
    FenetrePrincipale* principale = FenetrePrincipale::Courant();
    frmAssistantCreationProjet assistant(principale ? principale->Fenetre() : nullptr);
    return assistant.Ouvrir();
}
