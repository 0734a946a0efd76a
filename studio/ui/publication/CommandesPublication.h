#pragma once

#include "platform/base/Raccord.h"

class frmPrincipal;

// Publishing as the main window starts it: the transfer of the generation folder and the
// online backup of the project. While none is installed their links, entries and tool button
// are disabled.
class CommandesPublication : public Raccord<CommandesPublication>
{
public:
    virtual ~CommandesPublication() = default;

    // Returns when the transfer has ended.
    virtual void Transfert_Click(frmPrincipal& fenetre) = 0;
    virtual void sauveligne_projet_Click(frmPrincipal& fenetre) = 0;
};
