// Ossel's DOS saved-game objects through the import's loader: every entry of the converter's
// table, under every class that takes its kind from the entry, becomes the actor the
// converter names, in its state and frame where the kind has them, in the grid or the slots.
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "games/ossel/OsselDosStateTable.h"
#include "games/ossel/SavedGameConverterOssel.h"
#include "tests/games/DosImportKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tile (3, 5) lies inside the open 8 x 8 level and away from the player at (1, 1).
constexpr uint16_t TileX = 3;
constexpr uint16_t TileY = 5;

// Hit points keep the DosRecord default of 30, which the sweep below checks.
DosSavedGameObject Record(uint16_t objectClass, uint16_t statePointer, uint16_t scratch1, uint16_t x, uint16_t y)
{
    return MakeDosObject(
        {.objectClass = objectClass, .state16 = statePointer, .scratch1 = scratch1, .tileX = x, .tileY = y});
}

// The player and one object, imported into a fresh level.
std::unique_ptr<Level> Import(const SavedGameConverterOssel& converter, const DosSavedGameObject& object)
{
    return ImportIntoOpenLevel(converter, GetOsselActorDefinitions(), {object});
}

// Version 0 selects the v1.13 pointer of the entry; any other version selects the v1.24 one.
uint16_t PointerOf(int32_t version, size_t entry)
{
    const OsselDosStateTable::Entry& e = OsselDosStateTable::GetEntries()[entry];
    return version == 0 ? e.pointerV113 : e.pointerV124;
}

TEST(DosImportOssel, EveryEntryOfTheTableThroughTheLoader)
{
    const ActorDefinitionMap& kinds = GetOsselActorDefinitions();
    size_t placed = 0;
    // Every entry runs under both converter versions, four classes and three scratch values, each
    // case in a fresh level.
    for (int32_t version : {0, 1}) {
        const SavedGameConverterOssel converter(version);
        for (size_t entry = 0; entry < OsselDosStateTable::EntryCount; entry++)
            for (uint16_t objectClass : {2, 12, 15, 26})
                for (uint16_t scratch1 : {0, 3, 7}) {
                    SCOPED_TRACE("version " + std::to_string(version) + " entry " + std::to_string(entry) +
                                 " class " + std::to_string(objectClass) + " scratch1 " + std::to_string(scratch1));
                    const DosSavedGameObject object =
                        Record(objectClass, PointerOf(version, entry), scratch1, TileX, TileY);
                    // A fresh level per case means slot 0 and the tile's cell can hold only this
                    // object.
                    const std::unique_ptr<Level> level = Import(converter, object);
                    // The expected kind, state and frame come from the converter itself, so the
                    // test checks that the loader agrees with the converter rather than checking
                    // fixed ids.
                    const uint16_t id = converter.GetActorIdForObject(object);
                    const Actor* inGrid = level->GetBlockingActor(TileX, TileY);
                    const Actor* inSlot = level->GetNonBlockingActor(0);
                    // Id 0 means the object must appear in neither place.
                    if (id == 0) {
                        EXPECT_EQ(inGrid, nullptr);
                        EXPECT_EQ(inSlot, nullptr);
                        continue;
                    }
                    const ActorDefinition& kind = kinds.at(id);
                    // Class 12, or a kind that starts as a flying missile, goes to a slot;
                    // everything else goes on the grid.
                    const bool toSlot = objectClass == 12 || kind.initialState == ActorState::FlyingMissile;
                    const Actor* actor = toSlot ? inSlot : inGrid;
                    ASSERT_NE(actor, nullptr);
                    // The place not chosen must stay empty, so an object is never put in both.
                    EXPECT_EQ(toSlot ? inGrid : inSlot, nullptr);
                    placed++;
                    EXPECT_EQ(actor->GetDefinition().id, id);
                    // The x position is the tile centre, 3 + 0.5 = 3.5.
                    EXPECT_EQ(actor->GetX(), TileX + 0.5f);
                    EXPECT_EQ(actor->GetHealth(), 30);
                    EXPECT_EQ(actor->GetScratch1(), scratch1);
                    const ActorState state = converter.GetActorStateId(object);
                    const uint16_t frame = converter.GetAnimationFrame(object);
                    ASSERT_TRUE(kind.HasState(state)) << "every kind the table names has the entry's state";
                    EXPECT_EQ(actor->GetState(), state);
                    const size_t frames = kind.FindAnimation(state)->frames.size();
                    // A frame past the animation's length falls back to 0; for example, frame 3 of
                    // a 2-frame animation is expected as 0.
                    EXPECT_EQ(actor->GetFrameIndex(), frame < frames ? frame : 0);
                }
    }
    // Guards against the loop passing only because nearly every case became no actor.
    EXPECT_GT(placed, 400u);
}

// Fixed expectations written out by hand, not taken from the converter, each case loaded at tile
// (4, 2).
struct HandChecked {
    const char* name;
    int32_t version;
    uint16_t objectClass;
    uint16_t statePointer;
    uint16_t scratch1;
    uint16_t kind;
    bool inSlot;
    ActorState state;
    uint16_t frame;
};

TEST(DosImportOssel, HandCheckedObjects)
{
    using S = ActorState;
    // The two 0x1EEC cases share a class and pointer but differ by version, and so expect Dying
    // under version 1 but FlyingMissile under version 0.
    const HandChecked cases[] = {
        {"entry 19: scroll 0", 0, 2, 0x20D8, 7, 27, false, S::WaitingItem, 0},
        {"entry 19 in v1.24", 1, 2, 0x2092, 14, 34, false, S::WaitingItem, 0},
        {"entry 45: teleporter 5", 0, 15, 0x21DC, 5, 10, false, S::WaitingItem, 0},
        {"entry 212 in v1.13", 0, 12, 0x286A, 0, 58, true, S::Dying, 1},
        {"entry 212 in v1.24", 1, 12, 0x2824, 0, 58, true, S::Dying, 1},
        {"v1.24's shared pointer 0x1EEC", 1, 9, 0x1EEC, 0, 70, true, S::Dying, 0},
        {"0x1EEC is no pointer of v1.13", 0, 9, 0x1EEC, 0, 70, true, S::FlyingMissile, 0},
        {"entry 44: exploding wall past its frames", 0, 12, 0x21D2, 0, 4, true, S::Dead, 0},
    };
    for (const HandChecked& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedGameConverterOssel converter(c.version);
        const std::unique_ptr<Level> level = Import(converter, Record(c.objectClass, c.statePointer, c.scratch1, 4, 2));
        const Actor* actor = c.inSlot ? level->GetNonBlockingActor(0) : level->GetBlockingActor(4, 2);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(actor->GetDefinition().id, c.kind);
        EXPECT_EQ(actor->GetState(), c.state);
        EXPECT_EQ(actor->GetFrameIndex(), c.frame);
        // The player record is imported alongside each case and must have become kind 11.
        EXPECT_EQ(level->GetPlayer()->GetDefinition().id, 11);
    }
}

}
