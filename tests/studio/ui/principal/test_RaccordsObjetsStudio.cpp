#include "studio/project/ServicesPrincipal.h"
#include "studio/ui/principal/RaccordsObjetsStudio.h"
#include "studio/ui/principal/frmPrincipal.h"

#include <gtest/gtest.h>

namespace {

struct ServicesCompteurs final : ServicesPrincipal
{
    int occupations = 0;
    void ChargerArbre() override {}
    void Occuper() override { ++occupations; }
    void Liberer() override { --occupations; }
    QRect CadreChargement() const override { return {}; }
};

} // namespace

// The object manager holds the main window's busy count while shown, and without a main window
// (so without a logged-in user) site-wide deletion is refused.
TEST(RaccordsObjetsStudioTest, BusyCountGoesToTheMainWindowAndNoUserIsNoAdministrator)
{
    RaccordsObjetsStudio raccords;
    DroitsGestionObjets::Portee droits(raccords);
    OccupationStudio::Portee occupation(raccords);
    ServicesCompteurs services;
    ServicesPrincipal::Portee portee(services);

    {
        OccupationStudio::Tenue tenue;
        EXPECT_EQ(services.occupations, 1);
    }
    EXPECT_EQ(services.occupations, 0);
    EXPECT_FALSE(DroitsGestionObjets::Administrateur());
}

// The e-mail forms get the address of the main window's open project, and none without it.
TEST(RaccordsObjetsStudioTest, TheFormsGetTheOpenProjectsAddress)
{
    RaccordsObjetsStudio raccords;
    AdresseMailSite::Portee adresse(raccords);
    EXPECT_EQ(AdresseMailSite::Courante(), "");
    frmPrincipal fenetre;
    FenetrePrincipale::Portee principale(fenetre);
    fenetre.InfosProjet.EmailReponse = QStringLiteral(" contact@boulangerie.example ");
    EXPECT_EQ(AdresseMailSite::Courante(), "contact@boulangerie.example");
}
