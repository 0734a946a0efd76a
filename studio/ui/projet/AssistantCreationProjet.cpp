/*
 * Builds a new wizard dialog on each call, destroyed on return, and passes back the path its modal
 * run yields.
 */
#include "studio/ui/projet/AssistantCreationProjet.h"

#include "studio/ui/principal/FenetrePrincipale.h"
#include "studio/ui/projet/frmAssistantCreationProjet.h"

QString AssistantCreationProjet::Ouvrir()
{
    FenetrePrincipale* principale = FenetrePrincipale::Courant();
    frmAssistantCreationProjet assistant(principale ? principale->Fenetre() : nullptr);
    return assistant.Ouvrir();
}
