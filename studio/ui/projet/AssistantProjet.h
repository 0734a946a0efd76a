#pragma once

#include "platform/base/Raccord.h"

#include <QString>

// The new-project wizard as the start screen and the main window call it.
class AssistantProjet : public Raccord<AssistantProjet>
{
public:
    virtual ~AssistantProjet() = default;

    // Runs the wizard modally; returns the full path of the project file it created, or an
    // empty text when the user left it.
    virtual QString Ouvrir() = 0;
};
