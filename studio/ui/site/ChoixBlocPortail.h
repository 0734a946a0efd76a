#pragma once

#include "platform/base/Raccord.h"

class WebSite;

// The portal block chooser that the site appearance dialog opens from its "Bloc..." button. While
// none is installed the button stays disabled.
class ChoixBlocPortail : public Raccord<ChoixBlocPortail>
{
public:
    virtual ~ChoixBlocPortail() = default;

    // Shows the chooser modally on the site record, edited in place (the caller saves it). True
    // when a block's pictures were written into the record.
    virtual bool Ouvrir(WebSite& site) = 0;
};
