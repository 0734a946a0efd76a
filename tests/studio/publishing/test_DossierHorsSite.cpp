// The folder above the site's public one, from the folders the FTP client stands in and the
// site's address.
#include "studio/publishing/DossierHorsSite.h"
#include "tests/support/ImpressionQt.h"

#include <gtest/gtest.h>

TEST(DossierHorsSite, IsAboveThePublicFolderAndInsideTheLoginFolder)
{
    const struct {
        const char* connexion;
        const char* site;
        const char* adresse;
        const char* attendu;
    } cas[] = {
        {"/", "/www", "", "/"},
        {"/", "/www", "http://exemple.fr/", "/"},
        {"/home/moi", "/home/moi/public_html/boutique", "exemple.fr/boutique", "/home/moi"},
        {"/", "/a/b/c", "exemple.fr", "/a/b"},
        // The site is the public folder and the login one: nothing above it is known to be reached.
        {"/", "/", "", ""},
        {"/home/moi", "/home/moi", "exemple.fr", ""},
        {"/", "/www", "exemple.fr/www", ""},
        {"/", "/boutique", "exemple.fr/a/boutique", ""},
        // A site outside the login folder.
        {"/home/moi", "/home/autre/www", "", ""},
        {"/home/moi", "/home", "", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DossierHorsSite::Trouver(QLatin1String(c.connexion), QLatin1String(c.site), QLatin1String(c.adresse)),
                  QLatin1String(c.attendu))
            << c.connexion << " " << c.site << " " << c.adresse;
}
