#include "platform/base/TasConserve.h"

#include <atomic>
#include <malloc.h>

namespace {

// What the C library gives back by default (its M_TRIM_THRESHOLD); while a run lives, up to
// this much free memory stays at the top of the heap.
constexpr int SeuilParDefaut = 128 * 1024;
constexpr int SeuilConserve = 64 * 1024 * 1024;

std::atomic<int> g_portees{0};

} // namespace

TasConserve::TasConserve()
{
    if (g_portees.fetch_add(1) == 0)
        mallopt(M_TRIM_THRESHOLD, SeuilConserve);
}

TasConserve::~TasConserve()
{
    if (g_portees.fetch_sub(1) == 1) {
        mallopt(M_TRIM_THRESHOLD, SeuilParDefaut);
        malloc_trim(0);
    }
}
