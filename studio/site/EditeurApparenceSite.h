#pragma once

#include "platform/base/Raccord.h"

#include <cstdint>

class WebSite;

// The window in which the user edits the site's appearance on a loaded WebSite. The studio
// installs its dialog once at start-up; WebSite::Ouvrir opens the installed one when asked to
// display the settings. Tests install a fake.
class EditeurApparenceSite : public Raccord<EditeurApparenceSite>
{
public:
    virtual ~EditeurApparenceSite() = default;

    // Edits `site` in place (members stay edited in memory even when cancelled; a confirmation
    // saves the record). Returns -1, or 0 when a confirmed edit changed a menu setting or the
    // colour around the site.
    virtual int32_t Ouvrir(WebSite& site) = 0;
};
