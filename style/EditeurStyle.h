#pragma once

#include "platform/base/Raccord.h"

class WebStyle;

// The style editor window (frmStyle) as a style sees it. It edits the style modally; with modif
// false the style is a row that Initialiser has just added, which a cancel deletes (numstyle -1).
// With none installed the style is left as it is.
class EditeurStyle : public Raccord<EditeurStyle>
{
public:
    virtual ~EditeurStyle() = default;
    virtual void Ouvrir(WebStyle& style, bool modif) = 0;
};
