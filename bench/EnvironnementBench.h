#pragma once

// The environment of a bench's run, set first thing in its main, before anything reads it: a
// temporary folder of the run's own (TMPDIR), checked empty at its exit as the tests' is, a file
// left there failing the run as a measure that could not be taken; and, where the caller gives
// none, Qt's private runtime folder inside it, removed at the exit before that check.
namespace EnvironnementBench
{
void Installer(const char* programme);
} // namespace EnvironnementBench
