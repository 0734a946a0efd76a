#pragma once

#include "studio/ui/site/ChoixBlocPortail.h"

#include <memory>

class frmModelePortail;

// The portal block chooser behind the appearance dialog's "Bloc..." button: one window, made at
// its first opening and kept hidden between openings.
class ChoixBlocPortailStudio final : public ChoixBlocPortail
{
public:
    ChoixBlocPortailStudio();
    ~ChoixBlocPortailStudio() override;

    bool Ouvrir(WebSite& site) override;

private:
    std::unique_ptr<frmModelePortail> m_fenetre;
};
