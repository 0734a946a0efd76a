// The page panel's rules without a window: addresses per mode, node texts, popup sizes.
#include "studio/pages/ReglesPanneauPage.h"

#include "tests/support/ImpressionQt.h"

#include <gtest/gtest.h>

namespace {

// An ordinary page lies under pages/ and is named by its number; the intro page drops both and
// becomes index at the root. An empty site address is replaced by the words "Adresse du site".
TEST(ReglesPanneauPageTest, AddressesFollowTheModeAndTheFinalSlash)
{
    const struct {
        const char* site;
        const char* mode;
        int32_t page;
        bool intro;
        const char* adresse;
    } cas[] = {
        {"http://a.fr/", "Statique", 12, false, "http://a.fr/pages/12.html"},
        {"http://a.fr", "Statique", 12, false, "http://a.fr/pages/12.html"},
        {"", "Statique", 12, false, "Adresse du site/pages/12.html"},
        {"http://a.fr", "Dynamique", 12, false, "http://a.fr/pages/12.php"},
        {"http://a.fr", "Statique_ssl", 12, false, "http://a.fr/pages/12.html"},
        // The intro page follows the same rule: one "/" before index.
        {"http://a.fr/", "Statique", 5, true, "http://a.fr/index.html"},
        {"http://a.fr", "Dynamique", 5, true, "http://a.fr/index.php"},
        {"", "Statique", 5, true, "Adresse du site/index.html"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.adresse);
        // The mode reaches the address only through its extension: php for Dynamique, html for the
        // two static modes listed here.
        EXPECT_EQ(ReglesPanneauPage::AdressePage(QString::fromLatin1(c.site), c.page,
                                                 ReglesPanneauPage::ExtensionPage(QString::fromLatin1(c.mode)), c.intro),
                  QString::fromLatin1(c.adresse));
    }
}

// The "$" marks a home page, whose text loses that sign and gains the suffix. Its label replaces
// its name only when visible and modif are both true; modif alone adds the star.
TEST(ReglesPanneauPageTest, NodeTextsOfPagesAndHomePages)
{
    const struct {
        const char* nom;
        const char* libelle;
        bool visible;
        bool modif;
        const char* texte;
    } cas[] = {
        {"Contact", "Nous joindre", true, true, "Contact *"},
        {"Contact", "Nous joindre", true, false, "Contact"},
        {"$Accueil", "Bienvenue", true, true, "Bienvenue (Page d'accueil) *"},
        {"$Accueil", "Bienvenue", false, true, "Accueil (Page d'accueil) *"},
        {"$Accueil", "$Accueil", true, true, "Accueil (Page d'accueil) *"},
        {"$Accueil", "Bienvenue", true, false, "Accueil (Page d'accueil)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(ReglesPanneauPage::TexteNoeud(QString::fromUtf8(c.nom), QString::fromUtf8(c.libelle), c.visible,
                                                c.modif),
                  QString::fromUtf8(c.texte));
    }
}

// Spaces around the number are accepted, but trailing letters are not. Halves go to the even
// neighbour, so 12.5 gives 12 and 13.5 gives 14. One above 2147483647 is refused instead of
// wrapping.
TEST(ReglesPanneauPageTest, PopupSizesAreNumbersThatFit32Bits)
{
    const struct {
        const char* texte;
        bool nombre;
        int32_t valeur;
    } cas[] = {
        {"640", true, 640},   {" 12 ", true, 12},      {"12.5", true, 12},         {"13.5", true, 14},
        {"-3", true, -3},     {"", false, 0},          {"abc", false, 0},          {"12px", false, 0},
        {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"99999999999", false, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        // Reset for each row, so a value read earlier cannot make a later row pass.
        int32_t valeur = 0;
        EXPECT_EQ(ReglesPanneauPage::LireTaille(QString::fromLatin1(c.texte), valeur), c.nombre);
        // After a refusal only the return value is checked; what the output argument then holds is
        // left open.
        if (c.nombre)
            EXPECT_EQ(valeur, c.valeur);
    }
}

} // namespace
