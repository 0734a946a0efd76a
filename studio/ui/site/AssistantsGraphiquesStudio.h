#pragma once

#include "studio/ui/site/AssistantsGraphiques.h"

#include <memory>

class frmAssistantGraphique;

// The studio's graphic wizard and graphic-model download behind the main window's commands. The
// wizard's window is made once and hidden between uses, so it keeps its last cut point.
class AssistantsGraphiquesStudio final : public AssistantsGraphiques
{
public:
    AssistantsGraphiquesStudio();
    ~AssistantsGraphiquesStudio() override;

    bool AssistantGraphique(WebSite& site) override;
    void TelechargerModeles() override;

private:
    std::unique_ptr<frmAssistantGraphique> m_assistant;
};
