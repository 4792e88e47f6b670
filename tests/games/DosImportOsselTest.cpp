// Ossel's DOS saved-game objects through the import's loader: every entry of the converter's
// table, under every class that takes its kind from the entry, becomes the actor the
// converter names, in its state and frame where the kind has them, in the grid or the slots.
#include "engine/DosSavedGame.h"
#include "engine/DosSavedGameActorLoader.h"
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "games/ossel/OsselDosStateTable.h"
#include "games/ossel/SavedGameConverterOssel.h"
#include "platform/ByteReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr uint16_t Side = 8;
constexpr uint16_t TileX = 3;
constexpr uint16_t TileY = 5;

void Put16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value)
{
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

// An 80-byte record at tile (x, y), its other bytes set so that reading any unread field shows.
DosSavedGameObject Record(uint16_t objectClass, uint16_t statePointer, uint16_t scratch1, uint16_t x, uint16_t y)
{
    std::vector<uint8_t> bytes(DosSavedGameObject::RecordSize, 0);
    Put16(bytes, 0, 1);
    Put16(bytes, 4, objectClass);
    Put16(bytes, 6, statePointer);
    Put16(bytes, 28 + 2, x); // whole tiles in the high word, plus half a tile
    Put16(bytes, 28, 0x8000);
    Put16(bytes, 32 + 2, y);
    Put16(bytes, 32, 0x8000);
    Put16(bytes, 36, x);
    Put16(bytes, 38, y);
    Put16(bytes, 46, 30);
    Put16(bytes, 72, scratch1);
    ByteReader reader(bytes);
    DosSavedGameObject object;
    EXPECT_TRUE(DosSavedGameObject::Read(reader, object));
    return object;
}

LevelPlanes OpenLevel()
{
    static const LevelInfo info{"Open", 0, 2, 0, 0};
    static const std::vector<WallInfo> walls;
    LevelPlanes planes;
    planes.width = Side;
    planes.height = Side;
    planes.wallPlane.assign(Side * Side, 0);
    planes.floorPlane.assign(Side * Side, 0);
    planes.levelInfo = &info;
    planes.wallInfos = &walls;
    return planes;
}

// The player and one object, imported into a fresh level.
std::unique_ptr<Level> Import(const SavedGameConverterOssel& converter, const DosSavedGameObject& object)
{
    DosSavedGame save;
    save.playerHealth = 100;
    save.objects = {Record(1, 0, 0, 1, 1), object};
    auto level = std::make_unique<Level>(OpenLevel());
    EXPECT_TRUE(level->SpawnActorsFromDosSave(save, converter, GetOsselActorDefinitions()));
    return level;
}

uint16_t PointerOf(int32_t version, size_t entry)
{
    const OsselDosStateTable::Entry& e = OsselDosStateTable::GetEntries()[entry];
    return version == 0 ? e.pointerV113 : e.pointerV124;
}

TEST(DosImportOssel, EveryEntryOfTheTableThroughTheLoader)
{
    const ActorDefinitionMap& kinds = GetOsselActorDefinitions();
    size_t placed = 0;
    for (int32_t version : {0, 1}) {
        const SavedGameConverterOssel converter(version);
        for (size_t entry = 0; entry < OsselDosStateTable::EntryCount; entry++)
            for (uint16_t objectClass : {2, 12, 15, 26})
                for (uint16_t scratch1 : {0, 3, 7}) {
                    SCOPED_TRACE("version " + std::to_string(version) + " entry " + std::to_string(entry) +
                                 " class " + std::to_string(objectClass) + " scratch1 " + std::to_string(scratch1));
                    const DosSavedGameObject object =
                        Record(objectClass, PointerOf(version, entry), scratch1, TileX, TileY);
                    const std::unique_ptr<Level> level = Import(converter, object);
                    const uint16_t id = converter.GetActorIdForObject(object);
                    const Actor* inGrid = level->GetBlockingActor(TileX, TileY);
                    const Actor* inSlot = level->GetNonBlockingActor(0);
                    if (id == 0) {
                        EXPECT_EQ(inGrid, nullptr);
                        EXPECT_EQ(inSlot, nullptr);
                        continue;
                    }
                    const ActorDefinition& kind = kinds.at(id);
                    const bool toSlot = objectClass == 12 || kind.initialState == ActorState::FlyingMissile;
                    const Actor* actor = toSlot ? inSlot : inGrid;
                    ASSERT_NE(actor, nullptr);
                    EXPECT_EQ(toSlot ? inGrid : inSlot, nullptr);
                    placed++;
                    EXPECT_EQ(actor->GetDefinition().id, id);
                    EXPECT_EQ(actor->GetX(), TileX + 0.5f);
                    EXPECT_EQ(actor->GetHealth(), 30);
                    EXPECT_EQ(actor->GetScratch1(), scratch1);
                    const ActorState state = converter.GetActorStateId(object);
                    const uint16_t frame = converter.GetAnimationFrame(object);
                    ASSERT_TRUE(kind.HasState(state)) << "every kind the table names has the entry's state";
                    EXPECT_EQ(actor->GetState(), state);
                    const size_t frames = kind.FindAnimation(state)->frames.size();
                    EXPECT_EQ(actor->GetFrameIndex(), frame < frames ? frame : 0);
                }
    }
    EXPECT_GT(placed, 400u);
}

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
        EXPECT_EQ(level->GetPlayer()->GetDefinition().id, 11);
    }
}

}
