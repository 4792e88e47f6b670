// Thornreach's DOS saved-game objects loaded by the running game through its DOS saved-game
// list with the real game object: kind 77, a missile that does not start flying, goes to the
// grid; class 33, this game's non-blocking class, is no actor at all; an object on a cell
// already taken is left out.
#include "engine/Level.h"
#include "games/thornreach/SavedGameConverterThornreach.h"
#include "games/thornreach/ThornreachActorKinds.h"
#include "platform/GameId.h"
#include "tests/games/DosImportKit.h"
#include "tests/games/GameObjectKit.h"

#include <gtest/gtest.h>

namespace {

using S = ActorState;

constexpr uint16_t TileX = 4;
constexpr uint16_t TileY = 2;

struct Case {
    const char* name;
    uint16_t objectClass;
    uint32_t state32;
    uint16_t kind; // 0: the object becomes no actor
    bool inSlot;
    S state;
};

TEST(DosImportThornreach, ObjectsThroughTheRunningGame)
{
    const Case cases[] = {
        {"class 14: kind 77 starts in state 6, so it takes a grid cell", 14, 0, 77, false, S::Appearing},
        {"class 6: kind 72 starts flying and takes a slot", 6, 0, 72, true, S::FlyingMissile},
        {"class 36, 0x1C0E0000: the player's missile", 36, 0x1C0E0000, 70, true, S::FlyingMissile},
        {"class 37: the Xterminator missile", 37, 0, 71, true, S::FlyingMissile},
        {"class 3: kind 63 walks from state 0", 3, 0, 63, false, S::Walking},
        {"class 34: the exit gate keeps its state 5", 34, 0, 5, false, S::Default},
        {"class 2, 0x1C240000: kind 41", 2, 0x1C240000, 41, false, S::WaitingItem},
        {"class 2, 0x1C240001: no actor", 2, 0x1C240001, 0, false, S::Walking},
        {"class 33 is the slot class but no actor", 33, 0x1C130000, 0, false, S::Walking},
        {"class 33 with the player's missile's reference", 33, 0x1C0E0000, 0, false, S::Walking},
    };
    DosImportGame running(GameId::Thornreach);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Actor* actor = LoadAlone(
            running, {.objectClass = c.objectClass, .state32 = c.state32, .tileX = TileX, .tileY = TileY}, c.kind,
            c.inSlot);
        if (!actor)
            continue;
        EXPECT_EQ(actor->GetState(), c.state);
        EXPECT_EQ(actor->GetFrameIndex(), 0);
    }
}

TEST(DosImportThornreach, AnObjectOnATakenCellIsLeftOut)
{
    const SavedGameConverterThornreach converter;
    const std::unique_ptr<Level> level = ImportIntoOpenLevel(
        converter, GetThornreachActorDefinitions(),
        {
            MakeDosObject({.objectClass = 3, .tileX = TileX, .tileY = TileY, .hitPoints = 7}), // kind 63
            MakeDosObject({.objectClass = 2, .state32 = 0x1C1A0000, .tileX = TileX, .tileY = TileY}),
            MakeDosObject({.objectClass = 14, .tileX = TileX, .tileY = TileY}),  // kind 77 wants the cell too
            MakeDosObject({.objectClass = 6, .tileX = TileX, .tileY = TileY}),   // a flying missile needs none
            MakeDosObject({.objectClass = 2, .state32 = 0x1C1A0000, .tileX = TileX + 1, .tileY = TileY}),
        });
    ASSERT_EQ(CountBlockingActors(*level), 2u);
    const Actor* first = level->GetBlockingActor(TileX, TileY);
    EXPECT_EQ(first->GetDefinition().id, 63) << "the first on a cell keeps it";
    EXPECT_EQ(first->GetHealth(), 7);
    EXPECT_EQ(level->GetBlockingActor(TileX + 1, TileY)->GetDefinition().id, 35);
    ASSERT_EQ(CountNonBlockingActors(*level), 1u);
    EXPECT_EQ(level->GetNonBlockingActor(0)->GetDefinition().id, 72);
}

} // namespace
