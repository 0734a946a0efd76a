#pragma once

#include <cstdint>

class WebSite;

// The window in which the user edits the site's appearance on a loaded WebSite. The studio
// installs its dialog once at start-up; WebSite::Ouvrir opens the installed one when asked to
// display the settings. Tests install a fake.
class EditeurApparenceSite
{
public:
    virtual ~EditeurApparenceSite() = default;

    // Edits `site` in place (members stay edited in memory even when cancelled; a confirmation
    // saves the record). Returns -1, or 0 when a confirmed edit changed a menu setting or the
    // colour around the site.
    virtual int32_t Ouvrir(WebSite& site) = 0;

    // The editor in use, or none.
    static EditeurApparenceSite* Courant() { return s_courant; }
    static void Installer(EditeurApparenceSite* editeur) { s_courant = editeur; }

private:
    inline static EditeurApparenceSite* s_courant = nullptr;
};

// Installs an editor for the life of the scope and puts the previous one back.
class EditeurApparenceSiteScope
{
public:
    explicit EditeurApparenceSiteScope(EditeurApparenceSite& editeur)
        : m_precedent(EditeurApparenceSite::Courant())
    {
        EditeurApparenceSite::Installer(&editeur);
    }
    ~EditeurApparenceSiteScope() { EditeurApparenceSite::Installer(m_precedent); }
    EditeurApparenceSiteScope(const EditeurApparenceSiteScope&) = delete;
    EditeurApparenceSiteScope& operator=(const EditeurApparenceSiteScope&) = delete;

private:
    EditeurApparenceSite* m_precedent;
};
