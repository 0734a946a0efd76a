#pragma once

#include "platform/base/Raccord.h"

class WebSite;

// The graphic wizard and the graphic-model download, as the main window starts them. While
// none is installed their links and entries are disabled.
class AssistantsGraphiques : public Raccord<AssistantsGraphiques>
{
public:
    virtual ~AssistantsGraphiques() = default;

    // Runs the graphic wizard modally on the site; the chosen settings are copied onto it when
    // the wizard ends with its result. False when it was cancelled.
    virtual bool AssistantGraphique(WebSite& site) = 0;
    // Opens the graphic-model download dialog modally.
    virtual void TelechargerModeles() = 0;
};
