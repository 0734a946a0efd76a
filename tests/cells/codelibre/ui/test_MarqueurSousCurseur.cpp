// What the caret of the free-code box lies in: a file marker selected whole with its number, a
// tag that only looks like a marker, or nothing.
#include "cells/codelibre/ui/MarqueurSousCurseur.h"

#include <gtest/gtest.h>

namespace {

TEST(MarqueurSousCurseur, CaretPlacesInAndAroundStretches)
{
    const QString code = QStringLiteral("ab<fi3>cd<fiche x>e<b>f<fi12 >g");
    const struct
    {
        const char* apres; // the caret stands right after this text
        bool trouve;
        const char* partie;
        bool marqueur;
        std::optional<int32_t> numero;
    } cas[] = {
        {"ab<f", true, "<fi3>", true, 3},
        {"ab<fi", true, "<fi3>", true, 3},
        {"ab<fi3", true, "<fi3>", true, 3},
        {"ab<", false, "", false, {}},   // right after the "<"
        {"ab", false, "", false, {}},    // before the marker
        {"ab<fi3>", false, "", false, {}}, // right after the ">"
        {"ab<fi3>cd<fic", true, "<fiche x>", true, {}},
        {"ab<fi3>cd<fiche x>e<", false, "", false, {}},
        {"ab<fi3>cd<fiche x>e<b", true, "<b>", false, {}},
        {"ab<fi3>cd<fiche x>e<b>f<fi1", true, "<fi12 >", true, 12},
        {"", false, "", false, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.apres);
        const qsizetype curseur = QString::fromUtf8(c.apres).size();
        const auto m = MarqueurSousCurseur::Trouver(code, curseur);
        ASSERT_EQ(m.has_value(), c.trouve);
        if (!m)
            continue;
        EXPECT_EQ(code.mid(m->debut, m->longueur), QString::fromUtf8(c.partie));
        EXPECT_EQ(m->estMarqueur, c.marqueur);
        EXPECT_EQ(m->numero, c.numero);
    }
}

TEST(MarqueurSousCurseur, ATagOtherThanAMarkerIsNoMarker)
{
    const QString code = QStringLiteral("<FI3> <img src=x>");
    for (qsizetype p : {2, 3, 8}) {
        const auto m = MarqueurSousCurseur::Trouver(code, p);
        ASSERT_TRUE(m.has_value()) << p;
        EXPECT_FALSE(m->estMarqueur) << p;
        EXPECT_FALSE(m->numero.has_value()) << p;
    }
}

} // namespace
