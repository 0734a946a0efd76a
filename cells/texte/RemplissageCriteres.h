#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>

class WebTexte;

// Fills the field markers of a text bound to a data table with the values of one record for the
// studio's preview. The filling reads the designed tables and may preview the page objects that
// a record names (RemplissageCriteresDonnees), so the studio installs it through this seam; with
// none installed the preview shows the markers as they are.
class RemplissageCriteres : public Raccord<RemplissageCriteres>
{
public:
    virtual ~RemplissageCriteres() = default;
    // `corps`: the body with its numeric markers ("&lt;cri_" number "&gt;"); returns it filled
    // with the values of record `numproduit` of data table `numtable`.
    virtual QString RemplacerValeurCritere(WebTexte& texte, const QString& corps, int32_t numtable,
                                           int32_t numproduit) = 0;
};
