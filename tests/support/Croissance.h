#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>

// The cost of `travail` against that of `reference`, a work known to grow with its input
// (the same work on a smaller input, or an input as long taken the plain way), with no limit on
// time: the least processor time of a few runs of each, taken in turn. The time is the thread's
// own, which other programs on a loaded machine do not lengthen. A test bounds the ratio well
// away from what a cost growing with the square of the input would give.
inline double RapportDurees(const std::function<void()>& reference, const std::function<void()>& travail, int essais = 3)
{
    const auto duree = [](const std::function<void()>& f) {
        const auto maintenant = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
        };
        const long long debut = maintenant();
        f();
        return std::max(maintenant() - debut, 1LL);
    };
    long long minReference = std::numeric_limits<long long>::max(), minTravail = minReference;
    for (int i = 0; i < essais; ++i) {
        minReference = std::min(minReference, duree(reference));
        minTravail = std::min(minTravail, duree(travail));
    }
    return double(minTravail) / double(minReference);
}
