#pragma once

#include <QString>
#include <cstdint>

class webpage;

// The body of one sub-page of a page for the studio's previews: a style block for the page's
// title and link classes and its lines' title styles, the page table (opened and closed here)
// and in it the body the site shows (CorpsPage), its lines drawn as the page view draws them,
// its links leading to the preview's own sub-page links. Pictures are read in place through file
// URLs; nothing is written. Every step runs on its own, so a text is always returned.
class CorpsApercu
{
public:
    // numli goes to every line (the line shown in full, the others faded; 0: none).
    static QString Generer(webpage& page, int32_t spage, int32_t numli);

    // The preview link of a sub-page: "page=12&nomcateg=3&spage=1".
    static QString Lien(int32_t numpage, int32_t numcateg, int32_t spage);
};
