#include "platform/base/TasConserve.h"

#include <atomic>
#include <malloc.h>

namespace {

// What the C library does by default (its M_TRIM_THRESHOLD and M_MMAP_THRESHOLD): it gives back
// the free top of its heap past 128 KB, and serves each block of 128 KB or more with a mapping of
// its own, unmapped at its free.
constexpr int SeuilParDefaut = 128 * 1024;
// While a run lives, up to this much free memory stays at the top of the heap...
constexpr int SeuilConserve = 64 * 1024 * 1024;
// ...and blocks up to this size (the largest the library allows) come from the heap too. Fixing
// one threshold stops the library from raising the other as it goes: texts of 128 KB or more
// would otherwise be mapped afresh at each use, and each of their pages faulted in again.
constexpr int SeuilBlocsConserves = 32 * 1024 * 1024;

std::atomic<int> g_portees{0};

} // namespace

TasConserve::TasConserve()
{
    if (g_portees.fetch_add(1) == 0) {
        mallopt(M_TRIM_THRESHOLD, SeuilConserve);
        mallopt(M_MMAP_THRESHOLD, SeuilBlocsConserves);
    }
}

TasConserve::~TasConserve()
{
    if (g_portees.fetch_sub(1) == 1) {
        mallopt(M_MMAP_THRESHOLD, SeuilParDefaut);
        mallopt(M_TRIM_THRESHOLD, SeuilParDefaut);
        malloc_trim(0);
    }
}
