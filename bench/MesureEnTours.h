#pragma once

#include <functional>
#include <vector>

// Two works compared so that their ratio holds on a shared, loaded machine, where a process's
// speed changes from one moment to the next (the other programs take the processors, the caches
// and the memory bus): the two run in alternation within each turn, a few hundredths of a second
// of either at a time, each first in every other bout, so that both meet the same moments; a turn
// lasts long enough that its moments even out (a quarter of a second of each side at least), and
// the figure is the median of the turns' ratios, which one bad turn does not move. Timed by the
// processor time of the process (every thread's, user and system), what the code costs whatever
// the other programs take of the processors, unless another clock is asked. A run before the
// turns, not counted, warms the caches and sets how many runs a bout takes.
namespace MesureEnTours {

// Fil: the processor time of the calling thread alone, for work that keeps to it in a process
// whose other threads (an embedded browser's) work at their own moments.
enum class Horloge { Processeur, Fil, Murale };

// One work: `faire` is timed; `avant` and `apres` run around each run of it, outside the time.
struct Travail {
    std::function<void()> faire;
    std::function<void()> avant = {};
    std::function<void()> apres = {};
};

struct Reglages {
    int tours = 9;
    // The least time of each side in a turn, in seconds of the clock used.
    double dureeTour = 0.25;
    Horloge horloge = Horloge::Processeur;
};

struct Resultat {
    double notre = 0;     // median time of one run of ours, in milliseconds
    double reference = 0; // the same for the reference
    double rapport = 0;   // median of the turns' ratios
    double rapportMin = 0;
    double rapportMax = 0;
    int runsNotre = 1; // runs a turn
    int runsReference = 1;
    int tours = 0;
    Horloge horloge = Horloge::Processeur;
};

Resultat Comparer(const Travail& notre, const Travail& reference, const Reglages& reglages = {});

// One work alone, for a figure printed for information: the median time of one run, in
// milliseconds, over turns as long as Comparer's.
double MedianeDe(const Travail& travail, const Reglages& reglages = {});

// Prints "<nom>: X ms, reference Y ms (...)" with the spread of the turns' ratios.
void Afficher(const char* nom, const Resultat& resultat);

// The processor time, user and system of every thread, this process has spent so far, in seconds.
double TempsProcesseur();
// The time of `horloge` now, in seconds from an arbitrary start.
double Maintenant(Horloge horloge);

double Mediane(std::vector<double> valeurs);

} // namespace MesureEnTours
