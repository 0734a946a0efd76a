#include "studio/ui/site/AssistantsGraphiquesStudio.h"

#include "studio/ui/site/frmAssistantGraphique.h"
#include "studio/ui/site/frmDownloadModele.h"

#include <QApplication>

AssistantsGraphiquesStudio::AssistantsGraphiquesStudio() = default;
AssistantsGraphiquesStudio::~AssistantsGraphiquesStudio() = default;

bool AssistantsGraphiquesStudio::AssistantGraphique(WebSite& site)
{
    // No owner: the window stands centred on the screen, modal for the whole program.
    if (!m_assistant)
        m_assistant = std::make_unique<frmAssistantGraphique>();
    return m_assistant->Ouvrir(site);
}

void AssistantsGraphiquesStudio::TelechargerModeles()
{
    frmDownloadModele fenetre(QApplication::activeWindow());
    fenetre.Ouvrir();
}
