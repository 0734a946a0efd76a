// The roads' studio: a road whose studio does not start stops at once, saying why, instead of
// going on against a window with no project.
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/usage/StudioReel.h"

#include <QLockFile>
#include <stdexcept>

TEST_F(StudioReelTest, ARoadWhoseStudioDoesNotStartStopsThereSayingWhy)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    // Another studio of this user holds the lock: this one does not start.
    QLockFile autre(frmPrincipal::FichierVerrou());
    ASSERT_TRUE(autre.tryLock(0));
    bool suite = false;
    try {
        Ouvrir(fichier);
        suite = true;
    } catch (const std::runtime_error& arret) {
        EXPECT_STREQ(arret.what(), "the studio did not start: Attention, une autre instance d'Orvane Studio est "
                                   "actuellement lancée. Veuillez utiliser celle en cours actuellement");
    }
    EXPECT_FALSE(suite) << "the road went on";
}
