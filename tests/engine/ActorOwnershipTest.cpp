// Who owns an actor while the actions move it: wall changers and killed monsters facing full
// slots, a missing successor kind, actors removing themselves, walkers in the slots. These
// run under AddressSanitizer and the leak checker, which catch a use after free or a leak.
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

namespace {

// Fills the free slots below 95 (those an effect or a monster may take) with still obstacles
// (kind 1), leaving `keepFree` slots of them empty.
void FillSlots(RunningGameHarness& play, int keepFree = 0)
{
    for (int slot = 0; slot < 95 - keepFree; slot++)
        if (!play.CurrentLevel().GetNonBlockingActor(static_cast<uint16_t>(slot)))
            play.PlaceNonBlocking(1, 1.5f, 1.5f);
}

// A changer at (5, 5) stepping the wall north of it from 6; runs it to its last step.
Actor& StartChanger(RunningGameHarness& play, uint16_t kind)
{
    Level& level = play.UseWalledLevel(16, 12, 12.5f, 9.5f);
    level.SetWallTile(5, 4, 6);
    Actor& changer = play.PlaceBlocking(kind, 5.5f, 5.5f);
    play.ActorFrame(20); // appears
    play.ActorFrame(20); // 6 -> 7
    play.ActorFrame(2000); // 7 -> 8
    EXPECT_EQ(level.GetWallTile(5, 4), 8);
    return changer;
}

} // namespace

// With every slot taken the changer's last step waits, wall and changer unchanged, and it
// finishes in the first frame a slot is free.
TEST(ActorOwnership, AWallChangerFacingFullSlotsWaitsForOne)
{
    RunningGameHarness play(GetOsselActorDefinitions());
    Actor& changer = StartChanger(play, 52);
    Level& level = play.CurrentLevel();
    FillSlots(play);
    for (int i = 0; i < 3; i++) {
        play.ActorFrame(2000);
        EXPECT_EQ(level.GetWallTile(5, 4), 8);
        EXPECT_EQ(level.GetBlockingActor(5, 5), &changer);
        EXPECT_FALSE(changer.IsActionDone());
    }
    level.RemoveActor(level.GetNonBlockingActor(40));
    play.ActorFrame(20);
    EXPECT_EQ(level.GetWallTile(5, 4), 6);
    EXPECT_EQ(level.GetNonBlockingActor(40), &changer);
    ASSERT_NE(level.GetBlockingActor(5, 5), nullptr);
    EXPECT_EQ(level.GetBlockingActor(5, 5)->GetDefinition().id, 51);
}

// A changer whose successor kind does not exist still leaves its cell (empty now) for a slot.
TEST(ActorOwnership, AWallChangerWithoutItsSuccessorKindLeavesItsCellEmpty)
{
    ActorDefinitionMap kinds = GetOsselActorDefinitions();
    kinds.at(52).actionParameter = 99;
    RunningGameHarness play(kinds);
    Actor& changer = StartChanger(play, 52);
    Level& level = play.CurrentLevel();
    play.ActorFrame(2000);
    EXPECT_EQ(level.GetWallTile(5, 4), 6);
    EXPECT_EQ(level.GetBlockingActor(5, 5), nullptr);
    EXPECT_EQ(level.GetNonBlockingActor(0), &changer);
    EXPECT_TRUE(changer.IsActionDone());
    // In its slot it stays done, and its Remove frame takes it away in the end.
    ASSERT_TRUE(play.ActorFramesUntil([&] { return level.GetNonBlockingActor(0) == nullptr; }, 50, 2000));
    EXPECT_EQ(level.GetWallTile(5, 4), 6);
}

// A monster killed while the slots are full leaves its cell and is destroyed by the level;
// the monsters found follow.
TEST(ActorOwnership, AMonsterKilledWhileTheSlotsAreFullIsDestroyed)
{
    RunningGameHarness play(GetOsselActorDefinitions());
    Level& level = play.UseWalledLevel(16, 12, 2.5f, 10.5f);
    Actor& target = play.PlaceBlocking(55, 8.5f, 5.5f);
    target.SetHealth(1);
    play.Active().GetStatistics().Init(level);
    play.PlaceNonBlocking(71, 8.0f, 5.5f).SetAngle(90);
    FillSlots(play);
    play.ActorFrame(20);
    // It may have stepped into the next cell before the missile came: no cell holds it.
    for (const auto& cell : level.GetBlockingActors())
        EXPECT_TRUE(!cell || cell->GetDefinition().id != 55);
    for (const auto& slot : level.GetNonBlockingActors())
        EXPECT_TRUE(!slot || slot->GetDefinition().id != 55);
    EXPECT_EQ(play.Active().GetStatistics().GetMonstersFound(), 1);
    // Frames go on without it.
    for (int i = 0; i < 20; i++)
        play.ActorFrame(50);
}

// Actors that remove themselves, from the grid and from the slots, are gone after their
// action without their memory being touched again.
TEST(ActorOwnership, ActorsRemovingThemselves)
{
    ActorDefinitionMap kinds = GetOsselActorDefinitions();
    ActorDefinition vanishing = kinds.at(1);
    vanishing.id = 120;
    vanishing.animations.at(ActorState::SolidFixture).frames.front().action = ActorAction::Remove;
    kinds.emplace(120, vanishing);
    RunningGameHarness play(kinds);
    Level& level = play.UseWalledLevel(16, 12, 12.5f, 9.5f);
    play.PlaceBlocking(120, 5.5f, 5.5f);
    play.PlaceNonBlocking(120, 6.5f, 5.5f);
    Actor& direct = play.PlaceBlocking(120, 7.5f, 5.5f);
    play.Active().RunActorAction(direct);
    EXPECT_EQ(level.GetBlockingActor(7, 5), nullptr);
    play.ActorFrame(20);
    EXPECT_EQ(level.GetBlockingActor(5, 5), nullptr);
    EXPECT_EQ(level.GetNonBlockingActor(0), nullptr);
}

// A walker among the slots (a monster some action spawned there) walks without a grid cell and
// leaves the blocking actor standing on its tile alone.
TEST(ActorOwnership, AWalkerInTheSlotsLeavesTheGridAlone)
{
    ActorDefinitionMap kinds = GetOsselActorDefinitions();
    kinds.at(51).damage = 0; // walks on without chance attacks
    RunningGameHarness play(kinds);
    Level& level = play.UseWalledLevel(16, 12, 2.5f, 5.5f);
    Actor& obstacle = play.PlaceBlocking(1, 8.5f, 5.5f);
    Actor& walker = play.PlaceNonBlocking(51, 8.5f, 5.5f);
    for (int i = 0; i < 30; i++)
        play.ActorFrame(20);
    EXPECT_LT(walker.GetX(), 8.0f);
    EXPECT_EQ(level.GetBlockingActor(8, 5), &obstacle);
    EXPECT_EQ(level.GetNonBlockingActor(0), &walker);
    for (uint16_t x = 1; x < 8; x++)
        EXPECT_EQ(level.GetBlockingActor(x, 5), nullptr) << x;
}

// Chasers crowding in on the player: each stands in the cell of its own tile, never two in one.
TEST(ActorOwnership, TwoWalkersNeverShareACell)
{
    RunningGameHarness play(GetOsselActorDefinitions());
    Level& level = play.UseWalledLevel(16, 12, 5.5f, 2.5f);
    Actor& first = play.PlaceBlocking(51, 4.5f, 5.5f);
    Actor& second = play.PlaceBlocking(51, 6.5f, 5.5f);
    Actor& third = play.PlaceBlocking(53, 5.5f, 7.5f);
    for (int i = 0; i < 200; i++) {
        play.ActorFrame(20);
        ASSERT_EQ(level.GetBlockingActor(first.GetTileX(), first.GetTileY()), &first);
        ASSERT_EQ(level.GetBlockingActor(second.GetTileX(), second.GetTileY()), &second);
        ASSERT_EQ(level.GetBlockingActor(third.GetTileX(), third.GetTileY()), &third);
        int held = 0;
        for (const auto& cell : level.GetBlockingActors())
            held += cell ? 1 : 0;
        ASSERT_EQ(held, 3);
    }
}
