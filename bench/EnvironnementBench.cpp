#include "bench/EnvironnementBench.h"

#include "bench/Objectifs.h"
#include "tests/support/TemporairesDeTest.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
std::string runtime;

void retirerRuntime()
{
    std::error_code erreur;
    std::filesystem::remove_all(runtime, erreur);
}
} // namespace

void EnvironnementBench::Installer(const char* programme)
{
    TemporairesDeTest::Installer(programme, Objectifs::EchecDeLaMesure);
    const char* existant = std::getenv("XDG_RUNTIME_DIR");
    if (existant && *existant)
        return;
    // Made mode 0700, as Qt wants it.
    std::string modele = std::string(std::getenv("TMPDIR")) + "/runtime-XXXXXX";
    if (!mkdtemp(modele.data()))
        return;
    runtime = modele;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // Registered after the check of the folder, so run before it.
    std::atexit(retirerRuntime);
}
