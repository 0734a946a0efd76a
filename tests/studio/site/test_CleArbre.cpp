// The site tree's node keys: written and read in one place, their text as the tree holds it.
#include "studio/site/CleArbre.h"
#include "tests/support/ImpressionQt.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs a key built by a factory with its literal text. Writing is checked on the built
// key, reading on a second key made from the text alone, so matching errors in both directions
// cannot cancel out.
TEST(CleArbre, EachKindWritesItsKeyAndReadsItBack)
{
    // The type "Introduction" decides the prefix and drops the flag: 7 with true gives "pi7",
    // while 8 of type "Accueil" with true gives "pa8$".
    const struct {
        CleArbre cle;
        const char* texte;
        CleArbre::Genre genre;
        // Stays 0 for keys without a number; the 2 ending "tyÉté 2" belongs to the label.
        int32_t numero;
        bool page;
    } cas[] = {
        {CleArbre::DeRacine(), "racine", CleArbre::Racine, 0, false},
        {CleArbre::DeCategorie(QStringLiteral("Été 2")), "tyÉté 2", CleArbre::Categorie, 0, false},
        {CleArbre::DePage(12), "pa12", CleArbre::Page, 12, true},
        {CleArbre::DePage(3, true), "pa3$", CleArbre::Page, 3, true},
        {CleArbre::DeIntroduction(7), "pi7", CleArbre::Introduction, 7, true},
        {CleArbre::DePageDeType(7, QStringLiteral("Introduction"), true), "pi7", CleArbre::Introduction, 7, true},
        {CleArbre::DePageDeType(8, QStringLiteral("Accueil"), true), "pa8$", CleArbre::Page, 8, true},
        {CleArbre::DeLigne(40), "li40", CleArbre::Ligne, 40, false},
        {CleArbre::DeGroupement(2), "ba2", CleArbre::Groupement, 2, false},
        {CleArbre::DeTable(5), "sp5", CleArbre::Table, 5, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.cle.Texte(), QString::fromUtf8(c.texte));
        const CleArbre relue(QString::fromUtf8(c.texte));
        EXPECT_EQ(relue.Sorte(), c.genre) << c.texte;
        EXPECT_EQ(relue.Numero(), c.numero) << c.texte;
        EXPECT_EQ(relue.EstUnePage(), c.page) << c.texte;
    }
    EXPECT_EQ(CleArbre(QStringLiteral("tyÉté 2")).Libelle(), QStringLiteral("Été 2"));
    // The final "$" alone carries this flag, and the number still reads as 3.
    EXPECT_TRUE(CleArbre(QStringLiteral("pa3$")).PageDuStudio());
    EXPECT_FALSE(CleArbre(QStringLiteral("pa3")).PageDuStudio());
    EXPECT_EQ(CleArbre(QStringLiteral("pi7")).Prefixe(), QStringLiteral("pi"));
    // The data nodes' other keys, and no key at all.
    EXPECT_EQ(CleArbre(QStringLiteral("Produits")).Sorte(), CleArbre::Autre);
    // A null string is no key, distinct from unrecognised text, which gives Autre.
    EXPECT_EQ(CleArbre(QString()).Sorte(), CleArbre::Aucun);
}

} // namespace
