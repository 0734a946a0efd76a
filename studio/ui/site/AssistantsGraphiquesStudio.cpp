#include "studio/ui/site/AssistantsGraphiquesStudio.h"

#include "studio/ui/site/frmDownloadModele.h"

#include <QApplication>

bool AssistantsGraphiquesStudio::AssistantGraphique(WebSite&)
{
    return false;
}

void AssistantsGraphiquesStudio::TelechargerModeles()
{
    frmDownloadModele fenetre(QApplication::activeWindow());
    fenetre.Ouvrir();
}
