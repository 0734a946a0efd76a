#pragma once

#include <QString>
#include <cstdint>

// Where one link of a page object leads: the columns of a row of Liens, under the names the
// text object has always given them. A text keeps its current link in these members.
struct LienObjet {
    int32_t numlien = 0; // NumLienPage: the target page, -1 for none, -2 the back link
    int32_t numLienLigne = 0;
    QString autrelien;       // a web address
    QString CheminAutreLien; // a file chosen outside the project, not yet copied into donnees
    QString FileAutreLien;   // the linked file's name in donnees
    bool LinkWindows = false; // the link opens a new window

    // Whether the link opens a new window when its author asked for none: a page of the site,
    // or the page before, opens in the same window; an outside address or a file keeps opening
    // in a new one.
    bool NouvelleFenetreParDefaut() const
    {
        return !autrelien.isEmpty() || !FileAutreLien.isEmpty() || !CheminAutreLien.isEmpty();
    }
};
