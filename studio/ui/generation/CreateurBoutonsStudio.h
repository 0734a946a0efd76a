#pragma once

#include "studio/generation/CreateurBoutons.h"

// The menu buttons of site generation, made by the image editor library's button generator
// (OrvanePcls): the menu's buttons in its generator window, one page's without a window.
class CreateurBoutonsStudio : public CreateurBoutons
{
public:
    std::optional<int32_t> CreerBoutons(const Demande& demande) override;
    std::optional<int32_t> CreerBoutonsUnePage(const Demande& demande) override;
};
