#include "tests/support/TemporairesDeTest.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// The program's name and its temporary folder; written once, read at exit.
std::string nom;
std::string temporaire;
int codeDEchec = 1;

// Runs after main and after the statics made during the run (a handler registered before them
// runs after their destructors), so that what they remove at exit is gone. Written without Qt,
// whose own statics may already be destroyed.
void verifier()
{
    std::error_code erreur;
    std::string restes;
    int nombre = 0;
    const fs::recursive_directory_iterator fin;
    for (auto it = fs::recursive_directory_iterator(temporaire, erreur); !erreur && it != fin; it.increment(erreur)) {
        // Every entry at the top is named, and the first forty below.
        const fs::path relatif = fs::relative(it->path(), temporaire, erreur);
        if (it.depth() == 0 || nombre < 40)
            restes += "  " + relatif.string() + (it->is_directory(erreur) ? "/" : "") + "\n";
        ++nombre;
    }
    fs::remove_all(temporaire, erreur);
    if (nombre == 0)
        return;
    std::fflush(stdout);
    std::fprintf(stderr, "FAILED: %d entries left in the temporary folder by %s:\n%s", nombre, nom.c_str(),
                 restes.c_str());
    std::fflush(stderr);
    _exit(codeDEchec);
}
} // namespace

void TemporairesDeTest::Installer(const char* programme, int codeEchec)
{
    codeDEchec = codeEchec;
    const char* systeme = std::getenv("TMPDIR");
    const std::string dossier = systeme && *systeme ? systeme : "/tmp";
    const auto creer = [](std::string modele) {
        if (!mkdtemp(modele.data())) {
            std::perror(modele.c_str());
            std::exit(1);
        }
        return modele;
    };
    nom = fs::path(programme).filename().string();
    // A short name: the paths the roads show (a project under a temporary home) stay as long as
    // a user's.
    temporaire = creer(dossier + "/o-XXXXXX");
    setenv("TMPDIR", temporaire.c_str(), 1);
    std::atexit(verifier);
}
