// The player's walk on its own: a level and a recording world, no running game around it.
#include "engine/Actor.h"
#include "engine/Level.h"
#include "engine/PlayerMotion.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/TestLevels.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class RecordingWorld final : public IPlayerMotionWorld {
public:
    void MovePlayer(uint16_t angleOffset, float) override
    {
        calls.push_back("MovePlayer(" + std::to_string(angleOffset) + ")");
    }
    void TouchDoor(uint16_t x, uint16_t y) override
    {
        calls.push_back("TouchDoor(" + std::to_string(x) + "," + std::to_string(y) + ")");
    }
    void ReachEnding() override { calls.emplace_back("ReachEnding"); }
    bool MayPlayStepSound() const override { return false; }
    bool IsMessageShown() const override { return messageShown; }

    bool messageShown = false;
    std::vector<std::string> calls;
};

struct MotionYard {
    explicit MotionYard(float x, float y, float angle) : level(TestLevels::Walled(10, 8))
    {
        auto player = std::make_unique<Actor>(x, y, 0, kinds.at(FakeKind::Player));
        player->SetAngle(angle);
        level.SetPlayer(std::move(player));
    }
    Actor& Player() { return *level.GetPlayer(); }

    FakeGame game;
    Settings settings;
    PlayerInput input;
    ActorDefinitionMap kinds = MakeFakeActorDefinitions();
    Level level;
    PlayerMotion motion{game, settings, input};
    RecordingWorld world;
};

// Walking north-west into the west wall: the west axis is refused, the north one goes on,
// so the player slides along the wall.
TEST(PlayerMotion, ADiagonalWalkIntoAWallSlidesAlongIt)
{
    MotionYard yard(1.5f, 4.5f, 315.0f);
    yard.motion.Move(yard.level, 0, 0.5f, 0, yard.world);
    EXPECT_FLOAT_EQ(yard.Player().GetX(), 1.5f);
    EXPECT_LT(yard.Player().GetY(), 4.5f);
}

// A message shown by the first axis's tiles (a door saying why it stays shut) holds the
// walk: the second axis does not move.
TEST(PlayerMotion, AMessageShownStopsTheWalkAfterItsFirstAxis)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        MotionYard yard(4.5f, 4.5f, 45.0f);
        yard.world.messageShown = shown;
        yard.motion.Move(yard.level, 0, 0.3f, 0, yard.world);
        EXPECT_GT(yard.Player().GetX(), 4.5f);
        if (shown)
            EXPECT_FLOAT_EQ(yard.Player().GetY(), 4.5f);
        else
            EXPECT_LT(yard.Player().GetY(), 4.5f);
    }
}

// A touched wall refuses the player and open floor lets him stand; neither is a door or
// the ending, so the world is told nothing.
TEST(PlayerMotion, AWallRefusesAndOpenFloorAllowsWithoutTellingTheWorld)
{
    MotionYard yard(4.5f, 4.5f, 0.0f);
    EXPECT_FALSE(yard.motion.TryEnterTile(yard.level, 0, 4, 0.9f, 4.5f, yard.world));
    EXPECT_TRUE(yard.motion.TryEnterTile(yard.level, 5, 4, 4.5f, 4.5f, yard.world));
    EXPECT_TRUE(yard.world.calls.empty());
}

} // namespace
