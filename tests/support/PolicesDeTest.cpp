/*
 * Checks that six font files exist, then points Fontconfig at the test configuration.
 */
#include "tests/support/PolicesDeTest.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

void PolicesDeTest::Installer()
{
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf",
                             "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"}) {
        const std::filesystem::path chemin = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / face;
        // With a face missing, Fontconfig would pick another and the measured widths would change.
        if (!std::filesystem::exists(chemin)) {
            std::fprintf(stderr, "%s is missing: scripts/install-deps installs it (fonts-dejavu-core)\n", chemin.c_str());
            std::exit(1);
        }
    }
    // The final 1 replaces a value already set in the environment.
    setenv("FONTCONFIG_FILE", ORVANE_POLICES_DE_TEST, 1);
}
