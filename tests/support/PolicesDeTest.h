#pragma once

// The fonts that tests draw and measure text with: tests/support/polices.conf, the faces of
// fonts-dejavu-core alone, whatever else the machine has, in Qt and in the embedded browser alike
// (tests/usage/ecran-reel gives the roads' window manager the same), so that a width measured or a
// picture drawn is the same on every machine.
namespace PolicesDeTest
{
// Points FONTCONFIG_FILE at that configuration, for this program and the processes it starts;
// call before the application is made. Ends the program when a face is missing.
void Installer();
} // namespace PolicesDeTest
