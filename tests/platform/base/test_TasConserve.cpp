// The heap a generation keeps: a page's text made and dropped again and again is served from
// memory already in place, without its pages being faulted in anew at each page.
#include "platform/base/TasConserve.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

// AddressSanitizer serves malloc and free itself, with its own reuse rules: the C library's heap
// that this test measures is not there.
#if defined(__SANITIZE_ADDRESS__)
#define TAS_SOUS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAS_SOUS_ASAN 1
#endif
#endif

namespace {

long defautsMineurs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Makes a block of this size, writes every byte of it and drops it.
void ecrireEtLacher(size_t taille)
{
    auto* bloc = static_cast<char*>(std::malloc(taille));
    ASSERT_NE(bloc, nullptr);
    std::memset(bloc, 'x', taille);
    volatile char lu = bloc[taille - 1];
    (void)lu;
    std::free(bloc);
}

TEST(TasConserve, ALargeTextMadeAgainAndAgainReusesTheSameMemory)
{
#ifdef TAS_SOUS_ASAN
    GTEST_SKIP() << "AddressSanitizer replaces the C library's allocator whose reuse this test measures";
#endif
    // Larger than any block this process freed before, so that the C library's own threshold,
    // raised by such frees, cannot be what keeps it.
    constexpr size_t Taille = 6 * 1024 * 1024;
    constexpr int Pages = int(Taille / 4096);
    TasConserve tas;
    ecrireEtLacher(Taille);
    const long avant = defautsMineurs();
    for (int fois = 0; fois < 10; ++fois)
        ecrireEtLacher(Taille);
    // A block mapped afresh each time would fault all its pages in again: ten times Pages.
    EXPECT_LT(defautsMineurs() - avant, Pages / 4);
}

} // namespace
