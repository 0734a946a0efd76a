#pragma once

#include "studio/ui/site/AssistantsGraphiques.h"

// The studio's graphic-model download window behind the main window's commands. The graphic
// wizard is not there yet: it answers false, the site untouched.
class AssistantsGraphiquesStudio final : public AssistantsGraphiques
{
public:
    bool AssistantGraphique(WebSite& site) override;
    void TelechargerModeles() override;
};
