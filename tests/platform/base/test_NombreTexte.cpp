/*
 * Checks how text becomes a number and how numbers become French text. Reading returns an
 * optional, so refused text stays distinct from a real zero; sizes and counts go the other way,
 * into strings with French separators and agreement. Each test walks a table of cases and prints
 * the failing input.
 */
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
    // "2,5" is refused by default and gives 2.5 once the comma is allowed, while the point is
    // accepted either way.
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

TEST(NombreTexte, FileSizesReadAsPeopleSayThem)
{
    // Kilobytes round to the nearest: 512 / 1024 = 0.5 gives 1. 1048064 / 1024 = 1023.5 would
    // round to 1024 Ko, so it moves to 1,0 Mo.
    const struct {
        int64_t octets;
        const char* texte;
    } cas[] = {
        {0, "0\u00a0Ko"},
        {511, "0\u00a0Ko"},
        {512, "1\u00a0Ko"},
        {2830, "3\u00a0Ko"},
        {421888, "412\u00a0Ko"},
        {1048063, "1023\u00a0Ko"},
        {1048064, "1,0\u00a0Mo"},
        {1048576, "1,0\u00a0Mo"},
        // The picture that showed "1630.494140625 ko".
        {1669626, "1,6\u00a0Mo"},
        {10433331, "9,9\u00a0Mo"},
        {10433332, "10,0\u00a0Mo"},
        {int64_t(5) * 1024 * 1024 * 1024, "5\u202f120,0\u00a0Mo"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NombreTexte::Taille(c.octets), QString::fromUtf8(c.texte)) << c.octets;
}

TEST(NombreTexte, CountsAgreeTheirNounAsFrenchDoes)
{
    const struct {
        int64_t nombre;
        // The plural starts at an absolute value of 2, so 0 and -1 stay singular.
        const char* texte;
    } cas[] = {{0, "0 octet"}, {1, "1 octet"}, {2, "2 octets"}, {1023, "1023 octets"}, {-1, "-1 octet"}, {-2, "-2 octets"}};
    for (const auto& c : cas)
        EXPECT_EQ(NombreTexte::Compte(c.nombre, QStringLiteral("octet"), QStringLiteral("octets")), QString::fromUtf8(c.texte))
            << c.nombre;
}
