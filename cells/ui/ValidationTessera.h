#pragma once

#include "platform/base/Raccord.h"

// The validation of the object manager window that hosts the text editor: once the editor page
// has delivered the edited body, the editor presses it, and the window calls the editor's
// Valider and saves the text.
class ValidationTessera : public Raccord<ValidationTessera>
{
public:
    virtual ~ValidationTessera() = default;
    virtual void CommandValider_Click() = 0;
};
