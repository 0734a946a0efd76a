#pragma once

#include "studio/ui/projet/AssistantProjet.h"

// The new-project wizard as the start screen and the main window reach it: one window per run,
// owned by the main window when there is one.
class AssistantCreationProjet : public AssistantProjet
{
public:
    QString Ouvrir() override;
};
