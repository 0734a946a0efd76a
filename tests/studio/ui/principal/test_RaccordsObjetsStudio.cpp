#include "studio/project/ServicesPrincipal.h"
#include "studio/ui/principal/RaccordsObjetsStudio.h"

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
