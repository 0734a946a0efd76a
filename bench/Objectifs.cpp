#include "bench/Objectifs.h"

#include <cstdio>

void Objectifs::AuPlus(const char* nom, double mesure, double limite, const char* unite, int decimales)
{
    Noter(nom, mesure, limite, unite, decimales, false);
}

void Objectifs::Sous(const char* nom, double mesure, double limite, const char* unite, int decimales)
{
    Noter(nom, mesure, limite, unite, decimales, true);
}

void Objectifs::Noter(const char* nom, double mesure, double limite, const char* unite, int decimales, bool strict)
{
    // A figure that is not a number (a division by a zero baseline) never meets its goal.
    const bool atteint = strict ? mesure < limite : mesure <= limite;
    if (!atteint)
        ++manques_;
    std::printf("goal %s: %.*f%s (%s %g%s) %s\n", nom, decimales, mesure, unite, strict ? "under" : "at most", limite,
                unite, atteint ? "ok" : "MISSED");
    std::fflush(stdout);
}
