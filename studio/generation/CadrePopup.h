#pragma once

#include <QString>

class WebSite;

// The frame of the pages that open in a window of their own: the template cfg/main_popup.sps
// filled with the site's title, colours, search texts and the td.BG background rule. For the
// generated site the pictures are named "../img/" and their lower-cased copy; for the preview by
// their address in the project's data folder. Other markers (the page body) are left for the
// caller; a template that cannot be read gives the empty text.
class CadrePopup
{
public:
    static QString Exporter(const WebSite& site, bool previsu);
};
