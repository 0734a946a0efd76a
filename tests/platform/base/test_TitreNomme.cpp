#include "platform/base/TitreNomme.h"

#include <gtest/gtest.h>

// A title built from a name that may be empty never stops on its linking word.
TEST(TitreNomme, NamesWhatItIsAboutOrStopsBeforeTheLinkingWord)
{
    const struct {
        const char* nom;
        const char* titre;
    } cas[] = {{"Livres", "Définition d'un type pour Livres"}, {"", "Définition d'un type"}, {"  ", "Définition d'un type"}};
    for (const auto& c : cas)
        EXPECT_EQ(TitreNomme(QStringLiteral("Définition d'un type"), QStringLiteral("pour"), QString::fromUtf8(c.nom)),
                  QString::fromUtf8(c.titre))
            << c.nom;
}
