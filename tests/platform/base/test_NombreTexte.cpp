#include "platform/base/NombreTexte.h"

#include <gtest/gtest.h>

TEST(NombreTexte, ReadsTrimmedNumbersAndTheFrenchCommaOnlyWhenAsked)
{
    struct Cas
    {
        const char* texte;
        std::optional<double> point; // without the decimal comma
        std::optional<double> virgule; // with it
    };
    const Cas cas[] = {
        {"12", 12, 12},
        {"  -7 ", -7, -7},
        {"2.5", 2.5, 2.5},
        {"2,5", std::nullopt, 2.5},
        {" 0,25\t", std::nullopt, 0.25},
        {"1e3", 1000, 1000},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"12px", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"1,2,3", std::nullopt, std::nullopt},
    };
    for (const Cas& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        EXPECT_EQ(NombreTexte::Lire(texte), c.point) << c.texte;
        EXPECT_EQ(NombreTexte::Lire(texte, true), c.virgule) << c.texte;
    }
}
