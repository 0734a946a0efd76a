// The one HTML escaping and its variants.
#include "webutils/TexteHtml.h"

#include <gtest/gtest.h>

namespace {

struct CasEchappement {
    const char* texte;
    TexteHtml::Echappement echappement;
    const char* attendu;
};

TEST(TexteHtml, EachVariantEscapesItsOwnCharacters)
{
    using enum TexteHtml::Echappement;
    const CasEchappement cas[] = {
        // Markup: what QString::toHtmlEscaped writes; an entity already written is escaped again.
        {"a'b&amp;<>\"", Balisage, "a'b&amp;amp;&lt;&gt;&quot;"},
        {"été € \u0153 \u4e2d", Balisage, "été € \u0153 \u4e2d"},
        // A generated page: the apostrophe too, and what Windows-1252 lacks as a reference
        // (the euro and the oe ligature it has; a character beyond 0xFFFF is one reference).
        {"l'été & <b>\"", PageGeneree, "l&#39;été &amp; &lt;b&gt;&quot;"},
        {"€ \u0153 \u4e2d \U0001F600", PageGeneree, "€ \u0153 &#20013; &#128512;"},
        // An address: its '&' kept, the rest escaped.
        {"page.php?a=1&amp;b=\"<x>\"&c='d'", Adresse, "page.php?a=1&amp;b=&quot;&lt;x&gt;&quot;&c='d'"},
        // A text with markers: they stay for the template.
        {"a & \"<TIMEAUTO>\"", AvecMarqueurs, "a &amp; &quot;<TIMEAUTO>&quot;"},
    };
    for (const CasEchappement& c : cas)
        EXPECT_EQ(TexteHtml::Echapper(QString::fromUtf8(c.texte), c.echappement), QString::fromUtf8(c.attendu))
            << c.texte;
    EXPECT_EQ(TexteHtml::Echapper(QStringLiteral("<&>")), QStringLiteral("<&>").toHtmlEscaped());
}

TEST(TexteHtml, ReferencesHorsPageLeavesTheMarkup)
{
    EXPECT_EQ(TexteHtml::ReferencesHorsPage(QString::fromUtf8("<p title=\"l'été\">\u4e2d &amp; €</p>")),
              QString::fromUtf8("<p title=\"l'été\">&#20013; &amp; €</p>"));
}

} // namespace
