#include "tests/support/PolicesDeTest.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
// The faces fonts-dejavu-core installs: only these are seen, even where fonts-dejavu-extra puts
// its own in the same folder.
constexpr const char* Dossier = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* Faces[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",  "DejaVuSerif.ttf",
                                 "DejaVuSerif-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"};
} // namespace

void PolicesDeTest::Installer(const std::string& dossier)
{
    std::string acceptees;
    for (const char* face : Faces) {
        if (!std::filesystem::exists(std::string(Dossier) + face)) {
            std::fprintf(stderr, "%s%s is missing: scripts/install-deps installs it (fonts-dejavu-core)\n", Dossier, face);
            std::exit(1);
        }
        acceptees += std::string("      <glob>") + Dossier + face + "</glob>\n";
    }
    const std::string fichier = dossier + "/fonts.conf";
    std::ofstream(fichier) << R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>)" << Dossier << R"(</dir>
  <cachedir>)" << dossier << R"(/cache</cachedir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <selectfont>
    <rejectfont><glob>*</glob></rejectfont>
    <acceptfont>
)" << acceptees << R"(    </acceptfont>
  </selectfont>
  <!-- Debian's rendering: grey antialiasing, slight hinting. -->
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
  </match>
  <!-- Fontconfig's own sorting of the usual Latin families into serif, sans-serif and monospace;
       sans-serif for any other. -->
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/45-latin.conf</include>
  <include ignore_missing="yes">/usr/share/fontconfig/conf.avail/49-sansserif.conf</include>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
</fontconfig>
)";
    setenv("FONTCONFIG_FILE", fichier.c_str(), 1);
}
