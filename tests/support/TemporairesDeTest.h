#pragma once

// The temporary folder of one test program's run: a folder of its own under the system's, which
// TMPDIR names for the program and every process it starts. At the program's exit whatever is
// left in it is named on the error output, removed, and the program fails: a test, or a bench,
// removes what it makes. Programs run side by side each have their own, so none is blamed for
// another's files.
namespace TemporairesDeTest
{
// Makes the folder and points TMPDIR at it; call first in main, before anything reads TMPDIR.
// `codeEchec` is the exit code of a run that left something there.
void Installer(const char* programme, int codeEchec = 1);
} // namespace TemporairesDeTest
