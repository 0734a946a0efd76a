// The parameters of preview links, read from the link's last path segment only, by exact name.
#include "studio/preview/LireParametreUrl.h"

#include <gtest/gtest.h>

namespace {

TEST(LireParametreUrl, ATableOfLinks)
{
    struct Cas
    {
        const char* url;
        const char* nom;
        const char* attendu;
    };
    const Cas cas[] = {
        {"C:/t/page=12&nomcateg=3", "nomcateg", "3"},
        {"C:/t/page=12&nomcateg=3", "page", "12"},
        {"C:/t/page=12&nomcateg=3", "spage", "-2"},
        {"ovxapercu:///page=12&nomcateg=3&spage=1", "spage", "1"},
        // "page" never matches inside "spage" or "newpage".
        {"ovxapercu:///nomcateg=3&spage=0", "page", "-2"},
        {"ovxapercu:///nomcateg=3&spage=0&newpage=4", "page", "-2"},
        {"ovxapercu:///spage=2&page=5", "page", "5"},
        {"ovxapercu:///page=5&newpage=4", "newpage", "4"},
        // A value runs to the next "&", the anchor of "ligne" included.
        {"ovxapercu:///page=1&nomcateg=2&spage=0&starget=_self&ligne=.html#7", "ligne", ".html#7"},
        {"ovxapercu:///page=1&nomcateg=2&spage=0&starget=_self&ligne=.html#7", "starget", "_self"},
        {"ovxapercu:///page=1&nomcateg=2&spage=0&ligne=.html#7&NumProdCourant=3", "NumProdCourant", "3"},
        {"ovxapercu:///self=0", "self", "0"},
        {"ovxapercu:///self=0", "page", "-2"},
        {"ovxapercu:///page=", "page", ""},
        // Only the last segment counts: a folder named like a parameter is not read.
        {"/tmp/page=9/self=2", "page", "-2"},
        {"/tmp/page=9/self=2", "self", "2"},
        {"ovxapercu:///page=1&ligne=.html#a/b", "ligne", ".html#a/b"},
        // Case matters; no pair, no value.
        {"ovxapercu:///Page=1", "page", "-2"},
        {"ovxapercu:///temp.html", "page", "-2"},
        {"", "page", "-2"},
        {"ovxapercu:///page=1", "", "-2"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LireParametreUrl(QString::fromUtf8(c.url), QString::fromUtf8(c.nom)), QString::fromUtf8(c.attendu))
            << c.url << " " << c.nom;
}

} // namespace
