#pragma once

#include "platform/ui/Sablier.h"

#include <optional>

// The hourglass that a model raises and lowers by a flag through its seam (the generation's host,
// the graphic wizard's controls, the transfer's window): up from the first true to the next false,
// and down at the latest when its owner goes.
class SablierBascule
{
public:
    void Basculer(bool actif)
    {
        if (!actif)
            m_sablier.reset();
        else if (!m_sablier)
            m_sablier.emplace();
    }

private:
    std::optional<Sablier> m_sablier;
};
