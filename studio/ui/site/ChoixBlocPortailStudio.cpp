/*
 * Opens the portal block chooser, reusing one window between calls.
 */
#include "studio/ui/site/ChoixBlocPortailStudio.h"

#include "studio/ui/site/frmModelePortail.h"

ChoixBlocPortailStudio::ChoixBlocPortailStudio() = default;
// unique_ptr needs the complete window type here to delete it.
ChoixBlocPortailStudio::~ChoixBlocPortailStudio() = default;

bool ChoixBlocPortailStudio::Ouvrir(WebSite& site)
{
    if (!m_fenetre)
        m_fenetre = std::make_unique<frmModelePortail>();
    return m_fenetre->Ouvrir(site);
}
