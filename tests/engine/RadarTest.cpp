#include "engine/Radar.h"

#include "engine/Actor.h"
#include "engine/PlayerInventory.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Actors of one kind whose radar category and colour a test chooses.
class RadarTest : public ::testing::Test {
protected:
    RadarTest() : inventory(game)
    {
        kind = game.Definitions().at(FakeKind::MeleeChaser);
        player = std::make_unique<Actor>(30.5f, 30.5f, 0, game.GetPlayerActorDefinition());
    }

    // An active living actor of `category` at (x, y).
    std::unique_ptr<Actor> At(float x, float y, int32_t category = 0, int32_t colour = 12)
    {
        definitions.push_back(std::make_unique<ActorDefinition>(kind));
        definitions.back()->radarCategory = category;
        definitions.back()->radarColour = colour;
        auto actor = std::make_unique<Actor>(x, y, 0, *definitions.back());
        actor->SetActive(true);
        return actor;
    }

    std::vector<std::unique_ptr<Actor>> One(std::unique_ptr<Actor> actor)
    {
        std::vector<std::unique_ptr<Actor>> list;
        list.push_back(std::move(actor));
        return list;
    }

    uint16_t BlipsOf(std::vector<std::unique_ptr<Actor>> actors, uint32_t now = 0)
    {
        radar.Begin(*player, inventory, now);
        radar.AddActors(actors);
        return radar.GetBlipCount();
    }

    FakeGame game;
    PlayerInventory inventory;
    ActorDefinition kind;
    std::vector<std::unique_ptr<ActorDefinition>> definitions;
    std::unique_ptr<Actor> player;
    Radar radar;
};

}

// An actor exactly 17 tiles straight ahead shows nothing; one at 16.9 shows straight up.
TEST_F(RadarTest, ShowsActorsNearerThanSeventeenTiles)
{
    EXPECT_EQ(BlipsOf(One(At(30.5f, 13.5f))), 0);
    ASSERT_EQ(BlipsOf(One(At(30.5f, 13.6f))), 1);
    EXPECT_NEAR(radar.GetBlip(0).x, 0.0f, 1e-5);
    EXPECT_NEAR(radar.GetBlip(0).y, -16.9f, 1e-4);
    EXPECT_EQ(radar.GetBlip(0).colour, 12);
    // Diagonally 12 and 12 tiles off (about 16.97) still shows; 12 and 12.1 does not.
    EXPECT_EQ(BlipsOf(One(At(42.5f, 42.5f))), 1);
    EXPECT_EQ(BlipsOf(One(At(42.5f, 42.6f))), 0);
}

// The player's facing points up: an actor ahead of him shows above the centre, one to his
// right to the right of it.
TEST_F(RadarTest, TurnsWithThePlayer)
{
    struct Case {
        float angle;
        float x, y;
        float blipX, blipY;
    };
    const Case cases[] = {
        {0, 35.5f, 30.5f, 5, 0},   {0, 30.5f, 35.5f, 0, 5},    {90, 35.5f, 30.5f, 0, -5},
        {90, 30.5f, 35.5f, 5, 0},  {180, 30.5f, 25.5f, 0, 5},  {270, 25.5f, 30.5f, 0, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.angle << ", actor at " << c.x << "," << c.y);
        player->SetAngle(c.angle);
        ASSERT_EQ(BlipsOf(One(At(c.x, c.y))), 1);
        EXPECT_NEAR(radar.GetBlip(0).x, c.blipX, 1e-4);
        EXPECT_NEAR(radar.GetBlip(0).y, c.blipY, 1e-4);
    }
}

TEST_F(RadarTest, SkipsEmptyInactiveAndDeadEntries)
{
    std::vector<std::unique_ptr<Actor>> actors;
    actors.push_back(nullptr);
    actors.push_back(At(31.5f, 30.5f));
    actors.back()->SetActive(false);
    actors.push_back(At(32.5f, 30.5f));
    actors.back()->SetHealth(0);
    actors.push_back(At(33.5f, 30.5f));
    ASSERT_EQ(BlipsOf(std::move(actors)), 1);
    EXPECT_NEAR(radar.GetBlip(0).x, 3.0f, 1e-5);
    EXPECT_EQ(radar.GetBlip(5).colour, 0) << "past the count a blip of zeros";
}

// Category 1 never shows, 3-7 each with its own gem, 8 with all five; others always.
TEST_F(RadarTest, CategoriesAndGems)
{
    struct Case {
        int32_t category;
        std::vector<uint8_t> gems;
        bool shown;
    };
    const Case cases[] = {
        {0, {}, true},        {1, {}, false},          {1, {0, 1, 2, 3, 4}, false},
        {3, {}, false},       {3, {2}, true},          {4, {0}, true},
        {4, {1, 2, 3, 4}, false}, {5, {3}, true},      {6, {1}, true},
        {7, {4}, true},       {7, {0, 1, 2, 3}, false}, {8, {0, 1, 2, 3}, false},
        {8, {0, 1, 2, 3, 4}, true}, {9, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << ", " << c.gems.size() << " gems");
        PlayerInventory held(game);
        for (const uint8_t gem : c.gems)
            held.AddGem(gem);
        radar.Begin(*player, held, 0);
        const auto actors = One(At(31.5f, 30.5f, c.category));
        radar.AddActors(actors);
        EXPECT_EQ(radar.GetBlipCount(), c.shown ? 1 : 0);
    }
}

// Category 2 cycles through 4, 9 and 14, one colour per tic of 14.3 ms of each second.
TEST_F(RadarTest, CategoryTwoCyclesItsColourEveryTic)
{
    const std::pair<uint32_t, int32_t> cases[] = {
        {0, 4}, {14, 4}, {15, 9}, {28, 9}, {29, 14}, {43, 4}, {1015, 9}, {999, 4}, {2986, 14},
    };
    for (const auto& [now, colour] : cases) {
        ASSERT_EQ(BlipsOf(One(At(31.5f, 30.5f, 2, 12)), now), 1);
        EXPECT_EQ(radar.GetBlip(0).colour, colour) << now;
    }
}

// At most 60 blips: the grid fills them first and the slots then get none.
TEST_F(RadarTest, HoldsAtMostSixtyBlips)
{
    std::vector<std::unique_ptr<Actor>> grid;
    for (int i = 0; i < 70; i++)
        grid.push_back(At(25.0f + 0.1f * static_cast<float>(i), 31.5f));
    std::vector<std::unique_ptr<Actor>> slots;
    slots.push_back(At(31.5f, 29.5f));
    radar.Begin(*player, inventory, 0);
    radar.AddActors(grid);
    EXPECT_EQ(radar.GetBlipCount(), 60);
    radar.AddActors(slots);
    EXPECT_EQ(radar.GetBlipCount(), 60);
    EXPECT_NEAR(radar.GetBlip(59).x, -(30.5f - (25.0f + 5.9f)), 1e-4);

    // A new frame starts empty.
    radar.Begin(*player, inventory, 0);
    EXPECT_EQ(radar.GetBlipCount(), 0);
    radar.AddActors(slots);
    EXPECT_EQ(radar.GetBlipCount(), 1);
}

// Every frame of play the radar takes the grid, then the slots.
TEST(RadarInPlay, TheRunningGameFillsTheRadarEveryFrameOfPlay)
{
    RunningGameHarness::Setup setup;
    setup.levels = {HandMadeLevels::Hall(20, 20, 10, 10)};
    setup.levels[0].floorPlane[5 * 20 + 10] = 20; // a melee chaser five tiles north
    RunningGameHarness run(setup);
    run.StartPlaying();
    Actor* monster = run.CurrentLevel().GetBlockingActor(10, 5);
    ASSERT_NE(monster, nullptr);
    monster->SetActive(true);
    run.Frame();
    ASSERT_GE(run.Active().GetRadar().GetBlipCount(), 1);
    EXPECT_NEAR(run.Active().GetRadar().GetBlip(0).x, monster->GetX() - run.Player().GetX(), 1e-4);
    EXPECT_NEAR(run.Active().GetRadar().GetBlip(0).y, monster->GetY() - run.Player().GetY(), 1e-4);
}
