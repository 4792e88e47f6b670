/*
 * Pins how FpsCounter turns frame times in milliseconds into a rate. Windows are measured from
 * clock 0, and the first window only counts, reporting 0 however many frames it held. Each later
 * window closes on the first update at least 1000 ms after it opened and reports its frames times
 * 1000 over the elapsed time, rounded down.
 */
#include "engine/FpsCounter.h"

#include <gtest/gtest.h>

TEST(FpsCounterTest, TheFirstWindowOnlyCountsAndEachLaterOneGivesItsRate)
{
    FpsCounter counter;
    counter.Update(5000);
    EXPECT_EQ(counter.GetFrameRate(), 0u);
    uint32_t now = 5000;
    for (int frame = 1; frame <= 62; ++frame) {
        now += 16;
        counter.Update(now);
    }
    EXPECT_EQ(now, 5992u);
    EXPECT_EQ(counter.GetFrameRate(), 0u) << "no full second yet";
    counter.Update(6008); // 63 frames in 1008 ms
    EXPECT_EQ(counter.GetFrameRate(), 62u);

    for (int frame = 1; frame <= 9; ++frame)
        counter.Update(6008 + 100 * frame);
    EXPECT_EQ(counter.GetFrameRate(), 62u);
    counter.Update(7008); // 10 frames in 1000 ms
    EXPECT_EQ(counter.GetFrameRate(), 10u);
    counter.Update(10008); // a long stall: 1 frame in 3000 ms
    EXPECT_EQ(counter.GetFrameRate(), 0u);
}

TEST(FpsCounterTest, FramesBeforeTheClockReachesOneSecondFallInTheFirstWindow)
{
    FpsCounter counter;
    for (uint32_t now = 0; now < 1000; now += 10)
        counter.Update(now);
    counter.Update(1000);
    EXPECT_EQ(counter.GetFrameRate(), 0u) << "the first window only counts";
    for (uint32_t now = 1020; now < 2000; now += 20)
        counter.Update(now);
    counter.Update(2000);
    EXPECT_EQ(counter.GetFrameRate(), 50u);
}

TEST(FpsCounterTest, KeepsCountingAcrossTheMillisecondCounterWrapping)
{
    FpsCounter counter;
    counter.Update(0xFFFFF000u);
    counter.Update(0xFFFFFE00u); // 512 ms before the counter wraps, a new window starts
    for (uint32_t i = 1; i < 25; ++i)
        counter.Update(0xFFFFFE00u + 40 * i); // past 0 from the 13th frame on
    counter.Update(0xFFFFFE00u + 1000);
    EXPECT_EQ(counter.GetFrameRate(), 25u);
}
