#include "bench/MesureEnTours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace MesureEnTours {

namespace {

// How long a bout of one side lasts, in seconds: short enough that the two sides meet the same
// moments of the machine, long enough that the clock's readings cost nothing beside it.
constexpr double DureeBout = 0.02;

// `runs` runs of the work, only `faire` timed; in seconds.
double executer(const Travail& travail, int runs, Horloge horloge)
{
    double total = 0;
    for (int i = 0; i < runs; ++i) {
        if (travail.avant)
            travail.avant();
        const double debut = Maintenant(horloge);
        travail.faire();
        total += Maintenant(horloge) - debut;
        if (travail.apres)
            travail.apres();
    }
    return total;
}

// The runs a bout takes, from the time of one run measured after the warming one.
int runsParBout(const Travail& travail, Horloge horloge)
{
    executer(travail, 1, horloge);
    const double un = executer(travail, 1, horloge);
    return un > 0 ? std::clamp(int(DureeBout / un), 1, 100000) : 100000;
}

} // namespace

double TempsProcesseur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double Maintenant(Horloge horloge)
{
    if (horloge == Horloge::Processeur)
        return TempsProcesseur();
    timespec t{};
    clock_gettime(horloge == Horloge::Fil ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double Mediane(std::vector<double> valeurs)
{
    if (valeurs.empty())
        return 0;
    std::sort(valeurs.begin(), valeurs.end());
    const size_t n = valeurs.size();
    return n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

Resultat Comparer(const Travail& notre, const Travail& reference, const Reglages& reglages)
{
    const Horloge horloge = reglages.horloge;
    const int parBoutNotre = runsParBout(notre, horloge);
    const int parBoutReference = runsParBout(reference, horloge);
    std::vector<double> temps, tempsReference, rapports;
    int runsNotre = 0, runsReference = 0;
    for (int tour = 0; tour < reglages.tours; ++tour) {
        double a = 0, b = 0;
        runsNotre = runsReference = 0;
        // Bouts in alternation, each side first in every other one, until both sides had their
        // time in the turn.
        for (int bout = 0; bout == 0 || a < reglages.dureeTour || b < reglages.dureeTour; ++bout) {
            if ((bout + tour) % 2 == 0) {
                a += executer(notre, parBoutNotre, horloge);
                b += executer(reference, parBoutReference, horloge);
            } else {
                b += executer(reference, parBoutReference, horloge);
                a += executer(notre, parBoutNotre, horloge);
            }
            runsNotre += parBoutNotre;
            runsReference += parBoutReference;
        }
        a /= runsNotre;
        b /= runsReference;
        temps.push_back(a * 1e3);
        tempsReference.push_back(b * 1e3);
        // A reference that the clock does not see gives no ratio: the figure then misses its goal.
        rapports.push_back(b > 0 ? a / b : std::numeric_limits<double>::infinity());
    }
    Resultat resultat;
    resultat.tours = reglages.tours;
    resultat.horloge = horloge;
    resultat.runsNotre = runsNotre;
    resultat.runsReference = runsReference;
    resultat.notre = Mediane(temps);
    resultat.reference = Mediane(tempsReference);
    resultat.rapport = Mediane(rapports);
    resultat.rapportMin = *std::min_element(rapports.begin(), rapports.end());
    resultat.rapportMax = *std::max_element(rapports.begin(), rapports.end());
    return resultat;
}

double MedianeDe(const Travail& travail, const Reglages& reglages)
{
    const int parBout = runsParBout(travail, reglages.horloge);
    std::vector<double> temps;
    for (int tour = 0; tour < reglages.tours; ++tour) {
        double total = 0;
        int runs = 0;
        do {
            total += executer(travail, parBout, reglages.horloge);
            runs += parBout;
        } while (total < reglages.dureeTour);
        temps.push_back(total / runs * 1e3);
    }
    return Mediane(temps);
}

void Afficher(const char* nom, const Resultat& r)
{
    const char* horloge = r.horloge == Horloge::Processeur ? "processor time"
        : r.horloge == Horloge::Fil                        ? "processor time of the thread"
                                                           : "wall clock";
    std::printf("%s: %.2f ms, reference %.2f ms (%s, medians of %d turns of %d and %d runs, in alternation); "
                "ratios of the turns %.2f to %.2f\n",
                nom, r.notre, r.reference, horloge, r.tours, r.runsNotre, r.runsReference, r.rapportMin, r.rapportMax);
    std::fflush(stdout);
}

} // namespace MesureEnTours
