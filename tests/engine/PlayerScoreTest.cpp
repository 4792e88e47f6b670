/*
 * Checks PlayerScore, which keeps a score plus pending points and moves the pending points into
 * the score in steps, one step per Update(now) call that returns true. The cases show the steps:
 * 1000 while more than 1000 are pending, 100 while more than 100, 20 while more than 20, otherwise
 * the whole rest at once. A step happens only when now is more than 100 ms after the last step, or
 * below it.
 */
#include "engine/PlayerScore.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
struct Step {
    uint32_t now;
    bool moved;
    uint32_t score;
};

// Feeds each time to Update in order and, after each call, checks both whether points moved and
// the resulting score.
void RunSteps(PlayerScore& score, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        EXPECT_EQ(score.Update(step.now), step.moved) << "at " << step.now;
        EXPECT_EQ(score.GetScore(), step.score) << "at " << step.now;
    }
}
}

TEST(PlayerScoreTest, BonusArrivesInStepsOfThousandsHundredsAndTwentiesMoreThan100MsApart)
{
    // Traces: 1234 moves as 1000, 100, 100, 20, then 14. 150 moves as 100, 20, 20, 10. Exactly
    // 1000 pending moves only 100. Time 101 is the first past the initial 0 + 100, and 202 the
    // first past 101 + 100.
    const struct {
        const char* name;
        uint32_t points;
        std::vector<Step> steps;
    } cases[] = {
        { "1234", 1234,
            { { 100, false, 0 }, { 101, true, 1000 }, { 150, false, 1000 }, { 201, false, 1000 },
                { 202, true, 1100 }, { 303, true, 1200 }, { 404, true, 1220 }, { 505, true, 1234 },
                { 606, false, 1234 } } },
        { "5", 5, { { 500, true, 5 }, { 700, false, 5 } } },
        { "150", 150, { { 500, true, 100 }, { 601, true, 120 }, { 702, true, 140 }, { 803, true, 150 } } },
        { "exactly 1000 and 100", 1000,
            { { 500, true, 100 }, { 601, true, 200 }, { 5000, true, 300 } } },
        { "none", 0, { { 500, false, 0 }, { 5000, false, 0 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerScore score;
        score.AddPoints(c.points);
        RunSteps(score, c.steps);
    }
}

TEST(PlayerScoreTest, PointsAddedWhileCountingJoinThePending)
{
    // The constructor sets the starting score to 40. The 1210 pending points then move as 1000,
    // 100, 100 and the last 10.
    PlayerScore score(40);
    score.AddPoints(10);
    score.AddPoints(1200);
    EXPECT_EQ(score.GetPendingPoints(), 1210u);
    RunSteps(score, { { 1000, true, 1040 }, { 1101, true, 1140 }, { 1202, true, 1240 }, { 1303, true, 1250 } });
    EXPECT_EQ(score.GetPendingPoints(), 0u);
}

TEST(PlayerScoreTest, CountingGoesOnAtOnceWhenALevelStartRestartsTheClock)
{
    PlayerScore score;
    score.AddPoints(300);
    // After the step at 90000, time 20 lies below the last step's time, so it moves points at
    // once. The next step then needs a time past 120.
    RunSteps(score, { { 90000, true, 100 } });
    // The new level's clock starts again from 0, below the last transfer time.
    RunSteps(score, { { 20, true, 200 }, { 60, false, 200 }, { 121, true, 220 } });
}

TEST(PlayerScoreTest, FlushAndReset)
{
    PlayerScore score(7);
    score.AddPoints(1234);
    // Flush moves all 1234 pending points at once, so the following Update finds nothing to move.
    score.Flush();
    EXPECT_EQ(score.GetScore(), 1241u);
    EXPECT_EQ(score.GetPendingPoints(), 0u);
    EXPECT_FALSE(score.Update(10000));

    score.AddPoints(50);
    EXPECT_TRUE(score.Update(20000));
    score.AddPoints(50);
    score.Reset();
    EXPECT_EQ(score.GetScore(), 0u);
    EXPECT_EQ(score.GetPendingPoints(), 0u);
    score.AddPoints(5);
    // Time 100 is not past 0 + 100, and 101 is.
    EXPECT_FALSE(score.Update(100)) << "the last transfer time went back to 0 with the reset";
    EXPECT_TRUE(score.Update(101));
}
