// The font-family written into the site's style sheets ends with a generic family that looks like
// the font, so a visitor without it keeps sans-serif, serif or fixed-width letters.
#include "style/PoliceCss.h"

#include <gtest/gtest.h>

namespace {

TEST(PoliceCssTest, TheFontThenItsGenericFamily)
{
    const struct
    {
        const char* police;
        const char* famille;
    } cas[] = {
        {"Tahoma", "Tahoma, sans-serif"},
        {"Arial", "Arial, sans-serif"},
        {"Times New Roman", "Times New Roman, serif"},
        {"\"Times New Roman\"", "\"Times New Roman\", serif"},
        {"georgia", "georgia, serif"},
        {"Courier New", "Courier New, monospace"},
        {"Comic Sans MS", "Comic Sans MS, cursive"},
        {"Police inconnue", "Police inconnue, sans-serif"},
        // The RTF converter's names come with a leading space.
        {" Verdana", " Verdana, sans-serif"},
        // A list is completed after its last font; one that ends with a generic family is kept.
        {"Verdana, Tahoma", "Verdana, Tahoma, sans-serif"},
        {"Georgia, serif", "Georgia, serif"},
        {"sans-serif", "sans-serif"},
        {"Monospace", "Monospace"},
        {"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PoliceCss::Famille(QString::fromUtf8(c.police)), QString::fromUtf8(c.famille)) << c.police;
}

} // namespace
