#pragma once

#include "style/BibliothequeStyles.h"
#include "style/EditeurStyle.h"

// The windows of the style library behind the seams that styles and collections call; the
// program installs one at start.
class FenetresStyle final : public EditeurStyle, public BibliothequeStyles
{
public:
    void Ouvrir(WebStyle& style, bool modif) override;
    void Ouvrir(CollectionStyle& collection) override;

    // Installs this object behind both seams.
    void Installer();
};
