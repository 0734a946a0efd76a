#include "tests/support/TemporairesDeTest.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// The run's private folder and the temporary folder in it; written once, read at exit.
std::string prive;
std::string temporaire;

// Runs after main and after the statics made during the run (a handler registered before them
// runs after their destructors), so that what they remove at exit is gone. Written without Qt,
// whose own statics may already be destroyed.
void verifier()
{
    std::error_code erreur;
    std::string restes;
    int nombre = 0;
    for (auto it = fs::recursive_directory_iterator(temporaire, erreur); !erreur && it != fs::recursive_directory_iterator();
         it.increment(erreur)) {
        // Every entry at the top is named, and the first forty below.
        const fs::path relatif = fs::relative(it->path(), temporaire, erreur);
        if (it.depth() == 0 || nombre < 40)
            restes += "  " + relatif.string() + (it->is_directory(erreur) ? "/" : "") + "\n";
        ++nombre;
    }
    fs::remove_all(prive, erreur);
    if (nombre == 0)
        return;
    std::fflush(stdout);
    std::fprintf(stderr, "FAILED: %d entries left in the temporary folder by this test program:\n%s", nombre,
                 restes.c_str());
    std::fflush(stderr);
    _exit(1);
}
} // namespace

std::string TemporairesDeTest::Installer(const char* programme)
{
    const char* systeme = std::getenv("TMPDIR");
    std::string modele = std::string(systeme && *systeme ? systeme : "/tmp") + "/orvane-tests-"
        + fs::path(programme).filename().string() + "-XXXXXX";
    if (!mkdtemp(modele.data())) {
        std::perror(modele.c_str());
        std::exit(1);
    }
    prive = modele;
    temporaire = prive + "/tmp";
    fs::create_directory(temporaire);
    setenv("TMPDIR", temporaire.c_str(), 1);
    std::atexit(verifier);
    return prive;
}
