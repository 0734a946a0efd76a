#pragma once

#include "platform/base/Raccord.h"

class WebSite;

// The graphic wizard and the graphic-model download, as the main window starts them. While
// none is installed their links and entries are disabled.
class AssistantsGraphiques : public Raccord<AssistantsGraphiques>
{
public:
    virtual ~AssistantsGraphiques() = default;

    // Runs the graphic wizard modally on the site, which it edits in place without saving it.
    // True once the wizard has closed.
    virtual bool AssistantGraphique(WebSite& site) = 0;
    // Opens the graphic-model download dialog modally.
    virtual void TelechargerModeles() = 0;
};
