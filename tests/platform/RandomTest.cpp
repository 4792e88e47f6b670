#include "platform/Random.h"

#include <gtest/gtest.h>

TEST(RandomTest, MatchesTheWindowsGeneratorAndStaysWithin15Bits)
{
    Random::Seed(1);
    // The first values of the Windows C library's rand() after srand(1).
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected)
        EXPECT_EQ(Random::Next(), value);
    for (int i = 0; i < 100000; i++) {
        const int v = Random::Next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}
