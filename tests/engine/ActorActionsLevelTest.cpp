// The actions that change the level or leave it: the wall changer, the exploding wall, the
// gate, the teleporters, the exits and the ending.
#include "engine/Level.h"
#include "tests/engine/ActorActionsKit.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

using namespace ActorActionsKit;

// Kind 52 appears, then every 2000 ms steps a neighbouring wall through 6 -> 7 -> 8 -> 6; the
// last step sends it to a slot and leaves kind 51 in its cell.
TEST(LevelActions, OsselWallChangerStepsTheWallSequenceAndLeavesKind51)
{
    auto play = Ossel();
    Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f);
    level.SetWallTile(5, 4, 6);
    Actor& changer = play->PlaceBlocking(52, 5.5f, 5.5f);
    play->ActorFrame(20); // appears at once (a delay of 0 tics)
    ASSERT_EQ(changer.GetState(), ActorState::Appearing);
    play->ActorFrame(20);
    EXPECT_EQ(level.GetWallTile(5, 4), 7);
    EXPECT_TRUE(changer.IsSolid());
    const uint32_t stepped = play->GameMs();
    play->ActorFrame(1979);
    EXPECT_EQ(level.GetWallTile(5, 4), 7);
    play->ActorFrame(stepped + 2000 - play->GameMs());
    EXPECT_EQ(level.GetWallTile(5, 4), 8);
    EXPECT_EQ(level.GetBlockingActor(5, 5), &changer);
    play->ActorFrame(2000);
    EXPECT_EQ(level.GetWallTile(5, 4), 6);
    const Actor* successor = level.GetBlockingActor(5, 5);
    ASSERT_NE(successor, nullptr);
    EXPECT_EQ(successor->GetDefinition().id, 51);
    EXPECT_EQ(successor->GetTileX(), 5);
    EXPECT_EQ(successor->GetTileY(), 5);
    EXPECT_FLOAT_EQ(successor->GetX(), 5.5f);
    EXPECT_EQ(level.GetNonBlockingActor(0), &changer);
    EXPECT_TRUE(changer.IsActionDone());
    // Done: the wall stays.
    play->ActorFrame(2000);
    EXPECT_EQ(level.GetWallTile(5, 4), 6);
}

// Kind 52 steps the wall 66 -> 68 -> 21, 2000 ms apart, and leaves kind 51 in its cell; with
// the slots full the last step waits.
TEST(LevelActions, WyrmfallowWallChangerStepsItsSequence)
{
    for (const bool fullSlots : {false, true}) {
        SCOPED_TRACE(fullSlots);
        auto play = Wyrmfallow();
        Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f);
        level.SetWallTile(4, 5, 66);
        Actor& changer = play->PlaceBlocking(52, 5.5f, 5.5f);
        play->ActorFrame(20);
        play->ActorFrame(20);
        EXPECT_EQ(level.GetWallTile(4, 5), 68);
        if (fullSlots)
            while (level.GetNonBlockingActor(94) == nullptr)
                play->PlaceNonBlocking(1, 1.5f, 1.5f);
        play->ActorFrame(1999);
        EXPECT_EQ(level.GetWallTile(4, 5), 68);
        play->ActorFrame(1);
        EXPECT_EQ(level.GetWallTile(4, 5), fullSlots ? 68 : 21);
        const Actor* inCell = level.GetBlockingActor(5, 5);
        ASSERT_NE(inCell, nullptr);
        EXPECT_EQ(inCell->GetDefinition().id, fullSlots ? 52 : 51);
        EXPECT_EQ(changer.IsActionDone(), !fullSlots);
    }
}

// A gate empties its wall tile while the player is within its size + 0.9 and restores the
// value in scratch1 otherwise, every frame.
TEST(LevelActions, TheGateOpensWhileThePlayerIsNear)
{
    RunningGameHarness play(Kinds());
    Level& level = play.UseWalledLevel(16, 12, 12.5f, 5.5f);
    Actor& gate = play.PlaceBlocking(Own::Gate, 5.5f, 5.5f);
    gate.SetScratch1(3);
    play.ActorFrame(20);
    EXPECT_EQ(level.GetWallTile(5, 5), 3);
    for (const float x : {6.8f, 4.2f, 7.0f}) {
        play.Player().SetX(x);
        play.ActorFrame(20);
        EXPECT_EQ(level.GetWallTile(5, 5), x == 7.0f ? 3 : 0) << x;
    }
}

// Kind 5 sends the game to the level in the high byte of the floor below it; in the first
// game to the next level, or to the wall value - 181 on an area tile.
TEST(LevelActions, OsselExitSetsTheTargetLevel)
{
    struct Case {
        int32_t gameId;
        uint16_t ownWall;
        uint8_t target;
    };
    for (const Case& c : {Case{1, 0, 3}, Case{0, 190, 3}, Case{4, 0, 8}, Case{4, 190, 9}, Case{4, 181, 0}}) {
        SCOPED_TRACE(c.gameId);
        SCOPED_TRACE(c.ownWall);
        auto play = Ossel(c.gameId);
        auto planes = TestLevels::Walled(16, 12, 3, 7);
        Level& level = play->UseLevel(std::move(planes), 5.5f, 5.5f);
        level.SetWallTile(5, 5, c.ownWall);
        level.SetFloorTile(5, 6, 0x0300);
        play->PlaceBlocking(5, 5.5f, 5.5f);
        play->Active().GetProgress().targetLevel = 7;
        play->ActorFrame(20);
        play->ActorFrame(20);
        EXPECT_EQ(play->Active().GetProgress().targetLevel, c.target);
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundMenuToggled(1)"), 1);
    }
}

// The exit gate waits unseen, appears with actor sound D, waits for the player's touch, sends
// the game to the level below it and waits again: states 5, 6, 10, 11, 10.
TEST(LevelActions, ThornreachExitGate)
{
    auto play = Thornreach();
    Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f);
    level.SetFloorTile(5, 6, 0x0400);
    Actor& gate = play->PlaceBlocking(5, 5.5f, 5.5f);
    gate.SetScratch2(14); // 200 ms
    std::vector<ActorState> states{gate.GetState()};
    for (int i = 0; i < 60; i++) {
        if (i == 30) {
            play->Player().SetX(5.5f);
            play->Player().SetY(5.6f);
        }
        play->ActorFrame(20);
        if (states.back() != gate.GetState())
            states.push_back(gate.GetState());
    }
    const std::vector<ActorState> expected = {ActorState::Default, ActorState::Appearing, ActorState::WaitingItem,
                                              ActorState::Touched, ActorState::WaitingItem};
    ASSERT_GE(states.size(), expected.size());
    EXPECT_EQ(std::vector<ActorState>(states.begin(), states.begin() + 5), expected);
    EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlayActorSoundD"), 1);
    EXPECT_EQ(play->Active().GetProgress().targetLevel, 4);
}

TEST(LevelActions, StartEndingEntersTheEndingAtStepTen)
{
    RunningGameHarness play(Kinds());
    play.UseWalledLevel(16, 12, 12.5f, 5.5f);
    Actor& ending = play.PlaceBlocking(Own::Ending, 5.5f, 5.5f);
    play.ActorFrame(20);
    EXPECT_EQ(play.Active().GetState(), ActiveGameState::EndingSequence);
    EXPECT_EQ(play.Active().GetProgress().endingStep, 10);
    EXPECT_FALSE(ending.IsActionDone());
}

class LevelActionsInEachGame : public ::testing::TestWithParam<ActionGame> {};

// Kind 4 on a secret tile: the tile takes the exploded-wall tile and its next two (15, 16, 17,
// or 29, 30, 31 on ground colour 1) while secret neighbours explode in turn, then clears, and
// the exploding actor goes; the secret areas found follow.
TEST_P(LevelActionsInEachGame, TheExplodingWallRunsThroughTheExplodedTilesAndClears)
{
    for (const int32_t ground : {3, 1}) {
        SCOPED_TRACE(ground);
        auto play = GetParam().play();
        Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f, 0.0f, ground);
        level.SetWallTile(5, 5, 9);
        level.SetFloorTile(5, 5, 0x1207);
        level.SetWallTile(6, 5, 9);
        play->Active().GetStatistics().Init(level);
        ASSERT_EQ(play->Active().GetStatistics().GetSecretsTotal(), 1);
        level.ExplodeWall(5, 5, play->GameMs(), play->Kind(4));
        std::vector<uint16_t> walls;
        for (int i = 0; i < 300 && level.GetBlockingActor(5, 5); i++) {
            play->ActorFrame(20);
            if (walls.empty() || walls.back() != level.GetWallTile(5, 5))
                walls.push_back(level.GetWallTile(5, 5));
        }
        const uint16_t base = ground == 1 ? 29 : 15;
        EXPECT_EQ(walls, (std::vector<uint16_t>{base, uint16_t(base + 1), uint16_t(base + 2), 0}));
        EXPECT_EQ(level.GetBlockingActor(5, 5), nullptr);
        EXPECT_EQ(level.GetFloorTile(5, 5), 0);
        // The neighbour caught fire in the first frame and ends a frame later.
        play->ActorFramesUntil([&] { return level.GetBlockingActor(6, 5) == nullptr; });
        EXPECT_EQ(level.GetWallTile(6, 5), 0);
        EXPECT_EQ(play->Active().GetStatistics().GetSecretsFound(), 1);
    }
}

// The first frame of kind 4 keeps the floor's low byte (an object code) and drops its high byte.
TEST_P(LevelActionsInEachGame, TheExplodingWallKeepsTheFloorsLowByte)
{
    auto play = GetParam().play();
    Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f);
    level.SetWallTile(5, 5, 9);
    level.SetFloorTile(5, 5, 0xFC07);
    level.ExplodeWall(5, 5, play->GameMs(), play->Kind(4));
    play->ActorFrame(20);
    EXPECT_EQ(level.GetWallTile(5, 5), 15);
    EXPECT_EQ(level.GetFloorTile(5, 5), 0x07);
}


INSTANTIATE_TEST_SUITE_P(Games, LevelActionsInEachGame, ::testing::Values(OsselGame, WyrmfallowGame, ThornreachGame),
                         ActionGameName);


class TeleportersInEachGame : public ::testing::TestWithParam<ActionGame> {};

// Touching a teleporter takes the player to the other teleporters of its spawn code in
// reading order, the last one found winning; then the fade and the teleport sound.
TEST_P(TeleportersInEachGame, TakeThePlayerToTheLastPartnerInReadingOrder)
{
    for (uint16_t kind = 6; kind <= 10; kind++) {
        SCOPED_TRACE(kind);
        auto play = GetParam().play();
        // Facing north with the border wall ahead, so stepping out of a teleporter goes nowhere.
        play->UseWalledLevel(20, 12, 3.5f, 5.6f, 0.0f);
        play->PlaceBlocking(kind, 3.5f, 5.5f);
        play->PlaceBlocking(kind, 8.5f, 1.5f);
        play->PlaceBlocking(kind, 12.5f, 1.5f);
        play->PlaceBlocking(kind == 10 ? 6 : kind + 1, 16.5f, 1.5f); // another pair's code
        play->ActorFrame(20); // touched
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTeleport"), 0);
        play->ActorFrame(20); // teleports
        EXPECT_FLOAT_EQ(play->Player().GetX(), 12.5f);
        EXPECT_FLOAT_EQ(play->Player().GetY(), 1.5f);
        EXPECT_TRUE(play->Active().GetProgress().fadeRequested);
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTeleport"), 1);
    }
}

// Without a partner the player stays, but the fade and sound still come.
TEST_P(TeleportersInEachGame, WithoutAPartnerThePlayerStays)
{
    auto play = GetParam().play();
    play->UseWalledLevel(20, 12, 3.5f, 5.6f, 0.0f);
    play->PlaceBlocking(6, 3.5f, 5.5f);
    play->ActorFrame(20);
    play->ActorFrame(20);
    EXPECT_FLOAT_EQ(play->Player().GetX(), 3.5f);
    EXPECT_FLOAT_EQ(play->Player().GetY(), 5.6f);
    EXPECT_TRUE(play->Active().GetProgress().fadeRequested);
    EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTeleport"), 1);
}


INSTANTIATE_TEST_SUITE_P(Games, TeleportersInEachGame, ::testing::Values(OsselGame, WyrmfallowGame),
                         ActionGameName);
