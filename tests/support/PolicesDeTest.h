#pragma once

#include <string>

// The fonts that tests draw and measure text with: the faces of fonts-dejavu-core, which
// scripts/install-deps installs, whatever else the machine has. Every family resolves to one of
// them (a serif family to DejaVu Serif, a fixed-width one to DejaVu Sans Mono, any other to DejaVu
// Sans), in Qt and in the embedded browser alike, so that a width measured or a picture drawn is
// the same on every machine.
namespace PolicesDeTest
{
// Writes the font configuration into `dossier` and points FONTCONFIG_FILE at it, for this
// program and the processes it starts; call before the application is made.
void Installer(const std::string& dossier);
} // namespace PolicesDeTest
