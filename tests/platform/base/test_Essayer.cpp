/*
 * Checks a wrapper that runs one step and answers true, or false if the step throws an Erreur, so
 * later steps still run. Other exceptions pass through to the caller.
 */
#include "platform/base/Essayer.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

TEST(Essayer, AFailedStepIsPassedOverAndReported)
{
    int etapes = 0;
    EXPECT_TRUE(Essayer([&] { ++etapes; }));
    EXPECT_FALSE(Essayer([&] {
        ++etapes;
        throw Erreur::Standard(Erreur::FichierIntrouvable, QStringLiteral("/a"));
    }));
    EXPECT_TRUE(Essayer([&] { ++etapes; }));
    EXPECT_EQ(etapes, 3);
}

TEST(Essayer, FaultsOtherThanErreurReachTheCaller)
{
    EXPECT_THROW(Essayer([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(Essayer([] { throw std::out_of_range("x"); }), std::out_of_range);
}
