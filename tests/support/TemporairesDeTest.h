#pragma once

// The temporary folder of one test program's run: a folder of its own under the system's, which
// TMPDIR names for the program and every process it starts. At the program's exit whatever is
// left in it is named on the error output, removed, and the program fails: a test removes what it
// makes. Programs run side by side each have their own, so none is blamed for another's files.
namespace TemporairesDeTest
{
// Makes the folder and points TMPDIR at it; call first in main, before anything reads TMPDIR.
void Installer(const char* programme);
} // namespace TemporairesDeTest
