/*
 * Checks the game timer against a clock the tests drive by hand. SetUp points Clock's source at a
 * capture-less lambda that reads fakeNow, each test moves fakeNow directly or through AtActual,
 * and TearDown puts the former source back. The cases cover a fresh and a reset timer, pauses,
 * time stops that freeze game time and are booked only at the first query after they end, and the
 * 12-byte record that Store writes and Load reads back.
 */
#include "engine/GameTimer.h"

#include "platform/ByteReader.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

// File-scope so the lambda passed to Clock::SetSource can read it without capturing anything.
uint32_t fakeNow = 0;

// The clock starts well above 0: 0 means "none" in several of the timer's fields.
class GameTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset for each test, since the global outlives every fixture.
        fakeNow = 777000;
        // SetSource hands back the source it replaces, which is kept so TearDown can restore it.
        previous = Clock::SetSource([] { return fakeNow; });
    }
    void TearDown() override { Clock::SetSource(previous); }

    // Moves the clock so that the running timer's actual time becomes `actual`.
    void AtActual(GameTimer& timer, uint32_t actual) { fakeNow += actual - timer.GetActualTime(); }

    Clock::Source previous = nullptr;
};

}

TEST_F(GameTimerTest, ANewTimerIsPausedAtZeroAndAResetRunsFromNow)
{
    GameTimer timer;
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_EQ(timer.GetActualTime(), 0u);
    timer.Reset();
    EXPECT_FALSE(timer.IsPaused());
    fakeNow += 1000;
    EXPECT_EQ(timer.GetActualTime(), 1000u);
    EXPECT_EQ(timer.GetGameTime(), 1000u);
    // With no stop frozen, 1000 ms give 71 tics on both counts.
    EXPECT_EQ(timer.GetActualTics(), 71u);
    EXPECT_EQ(timer.GetGameTics(), 71u);
    // GetTicks answers the raw clock, 778000 here, not the time since Reset.
    EXPECT_EQ(timer.GetTicks(), fakeNow);
}

TEST_F(GameTimerTest, PausesAreLeftOutAndASecondPauseKeepsTheFirstValue)
{
    GameTimer timer;
    timer.Reset();
    fakeNow += 2000;
    timer.Pause();
    fakeNow += 3000;
    timer.Pause(); // already paused: the frozen value stays 2000
    EXPECT_EQ(timer.GetActualTime(), 2000u);
    fakeNow += 2000;
    timer.Resume();
    // A second Resume changes nothing, just as the second Pause did.
    timer.Resume();
    fakeNow += 500;
    // 7500 ms of clock, 5000 of them paused.
    EXPECT_EQ(timer.GetActualTime(), 2500u);
    EXPECT_EQ(timer.GetGameTime(), 2500u);
}

TEST_F(GameTimerTest, ATimeStopFreezesTheGameTimeUntilTheFirstQueryAfterItEnds)
{
    GameTimer timer;
    timer.Reset();
    // An earlier stop that ended: 42857 ms booked into the total.
    AtActual(timer, 1000);
    timer.StartTimeStop();
    AtActual(timer, 1000 + GameTimer::TimeStopDuration);
    // The stop's end is reached exactly, yet this query still answers the frozen 1000 and books
    // the stop.
    EXPECT_EQ(timer.GetGameTime(), 1000u);
    EXPECT_FALSE(timer.IsTimeStopRunning());
    const uint32_t earlierTotal = GameTimer::TimeStopDuration;

    AtActual(timer, 50000);
    // 50000 − 42857 = 7143, so only the booked stop is left out.
    EXPECT_EQ(timer.GetGameTime(), 50000 - earlierTotal);
    EXPECT_EQ(timer.StartTimeStop(), 50000u);
    EXPECT_EQ(timer.GetRemainingTimeStop(), 42857);
    AtActual(timer, 60000);
    EXPECT_EQ(timer.GetGameTime(), 50000 - earlierTotal);
    // 42857 − (60000 − 50000) = 32857.
    EXPECT_EQ(timer.GetRemainingTimeStop(), 32857);
    // Not queried until long after the end: the remaining time runs negative...
    AtActual(timer, 110000);
    // 42857 − 60000 = −17143, so the remaining time is signed.
    EXPECT_EQ(timer.GetRemainingTimeStop(), -17143);
    // ...and the first query books all 60000 ms and still answers the frozen value.
    EXPECT_EQ(timer.GetGameTime(), 50000 - earlierTotal);
    EXPECT_EQ(timer.GetRemainingTimeStop(), 0);
    AtActual(timer, 110500);
    // Game time runs again: 50500 − 42857.
    EXPECT_EQ(timer.GetGameTime(), 50500 - earlierTotal);
}

TEST_F(GameTimerTest, AStopStartedAt10000AndFirstQueriedAt60000BooksFiftySeconds)
{
    GameTimer timer;
    timer.Reset();
    AtActual(timer, 10000);
    timer.StartTimeStop();
    AtActual(timer, 60000);
    EXPECT_EQ(timer.GetGameTime(), 10000u);
    AtActual(timer, 61000);
    // 61000 − 11000 = 50000, so the booked span runs from the stop's start to the first query.
    EXPECT_EQ(timer.GetGameTime(), 11000u); // 50000 ms left out
}

TEST_F(GameTimerTest, ASecondStopExtendsTheFreezeFromItsOwnStart)
{
    GameTimer timer;
    timer.Reset();
    AtActual(timer, 10000);
    timer.StartTimeStop();
    AtActual(timer, 30000);
    timer.StartTimeStop();
    // The second stop restarts the countdown from 30000.
    AtActual(timer, 30000 + GameTimer::TimeStopDuration - 1);
    EXPECT_EQ(timer.GetGameTime(), 10000u);
    AtActual(timer, 30000 + GameTimer::TimeStopDuration + 100);
    EXPECT_EQ(timer.GetGameTime(), 10000u);
    AtActual(timer, 30000 + GameTimer::TimeStopDuration + 200);
    // The span from 10000 to 30000 + TimeStopDuration + 100 is booked, which leaves 10100.
    EXPECT_EQ(timer.GetGameTime(), 10100u);
}

TEST_F(GameTimerTest, AStopStartedAtActualTimeZeroCountsAsNone)
{
    GameTimer timer;
    timer.Reset();
    EXPECT_EQ(timer.StartTimeStop(), 0u);
    EXPECT_FALSE(timer.IsTimeStopRunning());
    EXPECT_EQ(timer.GetRemainingTimeStop(), 0);
    fakeNow += 5000;
    EXPECT_EQ(timer.GetGameTime(), 5000u);
}

TEST_F(GameTimerTest, StoringDuringAStopAndLoadingLaterRestoresTheActualTimeAndTheStop)
{
    GameTimer timer;
    timer.Reset();
    AtActual(timer, 80000);
    timer.StartTimeStop();
    AtActual(timer, 90000);
    std::vector<uint8_t> bytes;
    timer.Store(bytes);
    // Three little-endian 32-bit words: the actual time, the stop's start, and a third word that
    // is 0 here.
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(LoadU32LE(&bytes[0]), 90000u);
    EXPECT_EQ(LoadU32LE(&bytes[4]), 80000u);
    EXPECT_EQ(LoadU32LE(&bytes[8]), 0u);

    // The clock jumps before loading, so the loaded times must come from the record.
    fakeNow += 1234567;
    GameTimer loaded;
    ByteReader reader(bytes);
    EXPECT_TRUE(loaded.Load(reader));
    EXPECT_FALSE(loaded.IsPaused());
    EXPECT_EQ(loaded.GetActualTime(), 90000u);
    // The stop carries over: 42857 − (90000 − 80000).
    EXPECT_EQ(loaded.GetRemainingTimeStop(), 32857);
    EXPECT_EQ(loaded.GetGameTime(), 80000u);

    // A short record gives what it holds and zeros for the rest.
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 6);
    ByteReader shortReader(cut);
    GameTimer partial;
    partial.Reset();
    AtActual(partial, 500);
    partial.StartTimeStop();
    ASSERT_TRUE(partial.IsTimeStopRunning());
    // The full first word still restores 90000, and the cut second word leaves no stop.
    EXPECT_FALSE(partial.Load(shortReader));
    EXPECT_EQ(partial.GetActualTime(), 90000u);
    EXPECT_FALSE(partial.IsTimeStopRunning());
}
