// Gravlund 3-D's DOS saved-game objects loaded by the running game through its DOS saved-game
// list with the real game object: the state and frame the converter names are taken only where
// the kind has them, and class 12 fills the non-blocking slots in the order of the records.
#include "engine/Level.h"
#include "games/gravlund3d/Gravlund3DActorKinds.h"
#include "games/gravlund3d/SavedGameConverterGravlund3D.h"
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
    uint16_t state16;
    uint16_t scratch1;
    uint16_t kind; // 0: the object becomes no actor
    bool inSlot;
    S state;
    uint16_t frame;
};

TEST(DosImportGravlund3D, StatesAndFramesThroughTheRunningGame)
{
    const Case cases[] = {
        // Frames past the animation leave the first frame.
        {"6254: the exploding wall's frame 5 of five", 12, 6254, 0, 4, true, S::Dead, 0},
        {"6244: the exploding wall's last frame", 12, 6244, 0, 4, true, S::Dead, 4},
        {"6344: frame 3 of kind 54's three-frame attack", 6, 6344, 0, 54, false, S::Attacking, 0},
        {"6344: frame 3 of kind 55's four-frame attack", 7, 6344, 0, 55, false, S::Attacking, 3},
        {"6724: frame 3 of kind 62's three-frame attack", 14, 6724, 0, 62, false, S::Attacking, 0},
        {"6094: the Zapper's second frame", 2, 6094, 0, 21, false, S::WaitingItem, 1},
        {"6334 with scratch 0: the exit gate's last frame", 15, 6334, 0, 5, false, S::WaitingItem, 3},
        {"6284 with scratch 3: teleporter 8's third frame", 15, 6284, 3, 8, false, S::WaitingItem, 2},
        {"6364: kind 53 walking at frame 1", 3, 6364, 0, 53, false, S::Walking, 1},
        {"6010 lies between a block's steps", 3, 6010, 0, 53, false, S::Walking, 0},
        {"6174 with scratch 9: scroll 2", 2, 6174, 9, 29, false, S::WaitingItem, 0},
        // A state the kind lacks keeps the one it was made in, at its first frame.
        {"6026: kind 56 has no dying state", 13, 6026, 0, 56, false, S::Walking, 0},
        {"6016: kind 56 has no missile state; its frame 1 is not walking's", 13, 6016, 0, 56, false, S::Walking, 0},
        {"6424: kind 58 has no pain state", 4, 6424, 0, 58, false, S::Walking, 0},
        {"6454: kind 58 has no dead state", 4, 6454, 0, 58, false, S::Walking, 0},
        {"6094: kind 58 has no item state; its frame 1 is not walking's", 4, 6094, 0, 58, false, S::Walking, 0},
        {"6444: kind 58 dying at frame 1", 4, 6444, 0, 58, false, S::Dying, 1},
        // Class 12 and the missiles go to the slots.
        {"class 12, 6434: kind 54 dying", 12, 6434, 0, 54, true, S::Dying, 0},
        {"class 12, 6904: kind 62 dying at frame 2", 12, 6904, 0, 62, true, S::Dying, 2},
        {"class 12, 6804: kind 59 dead", 12, 6804, 0, 59, true, S::Dead, 0},
        {"class 12, 7004: kind 58 dying at frame 1", 12, 7004, 0, 58, true, S::Dying, 1},
        {"class 9, 6016: the player's missile at frame 1", 9, 6016, 0, 70, true, S::FlyingMissile, 1},
        {"class 11, 6036: the monster missile", 11, 6036, 0, 72, true, S::FlyingMissile, 0},
        // Objects that become no actor.
        {"class 12, 6084: no value of its table", 12, 6084, 0, 0, false, S::Walking, 0},
        {"class 33 is not this game's non-blocking class", 33, 6434, 0, 0, false, S::Walking, 0},
    };
    DosImportGame running(GameId::Gravlund3D);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DosRecord record{
            .objectClass = c.objectClass, .state16 = c.state16, .scratch1 = c.scratch1, .tileX = TileX, .tileY = TileY};
        const Actor* actor = LoadAlone(running, record, c.kind, c.inSlot);
        if (!actor)
            continue;
        EXPECT_EQ(actor->GetState(), c.state);
        EXPECT_EQ(actor->GetFrameIndex(), c.frame);
        EXPECT_EQ(actor->GetX(), TileX + 0.5f);
        EXPECT_EQ(actor->GetHealth(), 30);
    }
}

TEST(DosImportGravlund3D, Class12TakesTheSlotsInTheOrderOfTheRecords)
{
    const SavedGameConverterGravlund3D converter;
    const std::unique_ptr<Level> level = ImportIntoOpenLevel(
        converter, GetGravlund3DActorDefinitions(),
        {
            MakeDosObject({.objectClass = 3, .state16 = 6354, .tileX = TileX, .tileY = TileY}),   // kind 53
            MakeDosObject({.objectClass = 12, .state16 = 6434, .tileX = TileX, .tileY = TileY}),  // on its cell
            MakeDosObject({.objectClass = 12, .state16 = 6204, .tileX = 1, .tileY = 1}),          // on the player's
            MakeDosObject({.objectClass = 12, .state16 = 6084, .tileX = TileX, .tileY = TileY}),  // no actor
            MakeDosObject({.objectClass = 9, .state16 = 6006, .tileX = 6, .tileY = 6}),           // a missile
            MakeDosObject({.objectClass = 12, .state16 = 6994, .tileX = TileX, .tileY = TileY}),
            MakeDosObject({.objectClass = 4, .state16 = 6944, .tileX = TileX, .tileY = TileY}),   // a taken cell
        });
    ASSERT_EQ(CountBlockingActors(*level), 1u);
    EXPECT_EQ(level->GetBlockingActor(TileX, TileY)->GetDefinition().id, 53);
    const uint16_t slots[] = {54, 4, 70, 58};
    ASSERT_EQ(CountNonBlockingActors(*level), std::size(slots));
    for (uint16_t slot = 0; slot < std::size(slots); slot++) {
        ASSERT_NE(level->GetNonBlockingActor(slot), nullptr) << slot;
        EXPECT_EQ(level->GetNonBlockingActor(slot)->GetDefinition().id, slots[slot]) << slot;
    }
    EXPECT_EQ(level->GetNonBlockingActor(1)->GetTileX(), 1);
}

} // namespace
