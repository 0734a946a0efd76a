// The members of the site record that generate the site's frame, style sheets and pictures;
// the work is done by the classes of studio/generation.
#include "studio/site/WebSite.h"

#include "studio/generation/BoutonsMenus.h"
#include "studio/generation/CadreIntro.h"
#include "studio/generation/CadrePopup.h"
#include "studio/generation/CadreSite.h"
#include "studio/generation/FeuilleStylesMenus.h"
#include "studio/generation/ReglesFond.h"
#include "studio/preview/CadreApercu.h"

// The variant is fixed to the preview one, so a caller chooses only `imgfond`.
QString WebSite::GenererStyleFond(bool imgfond) const
{
    return ReglesFond::Generer(*this, ReglesFond::Variante::Previsu, imgfond);
}

QString WebSite::genererFichierCss(bool previsu, const QString& stringstyle) const
{
    return FeuilleStylesMenus::Generer(*this, previsu, stringstyle);
}

QString WebSite::ExporterStatique(const InfoProjet& projet) const
{
    return CadreSite::Exporter(*this, projet);
}

QString WebSite::ExporterStatiquePopup(bool previsu) const
{
    return CadrePopup::Exporter(*this, previsu);
}

// The one member here that is not const: it hands the site over as a modifiable object, so it
// cannot be called on a const site.
void WebSite::GenereBouton(const QString& quoi)
{
    BoutonsMenus::GenererSite(*this, quoi);
}

// Shares its generator with PrevisuIntro; the final false marks the export and true the preview,
// so a change in CadreIntro::Exporter reaches both.
QString WebSite::ExporterIntro(const InfoProjet& projet) const
{
    return CadreIntro::Exporter(*this, projet, false);
}

QString WebSite::PrevisuIntro(const InfoProjet& projet) const
{
    return CadreIntro::Exporter(*this, projet, true);
}

// The site preview has its own entry point, CadreApercu, where the intro uses one entry point and
// a flag.
QString WebSite::Previsu(const InfoProjet& projet) const
{
    return CadreApercu::Generer(*this, projet);
}
