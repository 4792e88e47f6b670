// Wyrmfallow's DOS saved-game converter, asked about object records written out as the DOS
// program stores them and read back through the record reader.
#include "games/wyrmfallow/SavedGameConverterWyrmfallow.h"

#include "engine/DosSavedGameObject.h"
#include "games/wyrmfallow/WyrmfallowActorKinds.h"
#include "platform/ByteReader.h"
#include "tests/support/BytePatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One 80-byte record with the three fields the converter reads; every other byte holds noise
// that must not matter.
std::vector<uint8_t> Record(uint16_t objectClass, uint32_t state, uint16_t scratch1)
{
    std::vector<uint8_t> bytes(DosSavedGameObject::RecordSize, 0xA5);
    PutU16LE(bytes, 4, objectClass);
    PutU16LE(bytes, 8, static_cast<uint16_t>(state));
    PutU16LE(bytes, 10, static_cast<uint16_t>(state >> 16));
    PutU16LE(bytes, 72, scratch1);
    return bytes;
}

struct Case {
    uint16_t objectClass;
    uint32_t state;
    uint16_t scratch1;
    uint16_t expectedId;
};

// Both ends of every row and the values just outside them. A state is the DOS program's 32-bit
// reference, the rows name its high half.
const Case Cases[] = {
    // Classes decided by the class alone, whatever the state.
    {1, 0x00000000, 0, 11},
    {1, 0x1C020001, 0, 11},
    {3, 0x12345678, 0, 64},
    {4, 0, 0, 58},
    {5, 0, 0, 51},
    {6, 0, 0, 55},
    {7, 0, 0, 57},
    {8, 0, 0, 59},
    {9, 0, 0, 70},
    {10, 0, 0, 71},
    {11, 0, 0, 72},
    {14, 0, 0, 62},
    {15, 0, 0, 75},
    {17, 0, 0, 50},
    {18, 0, 0, 63},
    {19, 0, 0, 61},
    {21, 0, 0, 60},
    {22, 0, 0, 52},
    {23, 0, 0, 73},
    {24, 0, 0, 53},
    {25, 0, 0, 74},
    {26, 0, 0, 56},
    {27, 0xFFFFFFFF, 0, 26},
    {30, 0, 0, 76},
    {31, 0, 0, 54},
    {32, 0x1C030000, 0, 54},
    // Classes that are never an actor.
    {0, 0x1C020000, 0, 0},
    {13, 0x1C020000, 0, 0},
    {29, 0x1CFD0000, 0, 0},
    {34, 0x1C150000, 0, 0},
    {35, 0, 0, 0},
    {0xFFFF, 0x1C020000, 0, 0},
    // Class 2: items, keys, gems, the explosion.
    {2, 0x1BFB0000, 0, 0},
    {2, 0x1BFC0000, 0, 21},
    {2, 0x1BFE0000, 0, 21},
    {2, 0x1BFF0000, 0, 22},
    {2, 0x1C010000, 0, 22},
    {2, 0x1C020000, 0, 23},
    {2, 0x1C030000, 0, 35},
    {2, 0x1C040000, 0, 36},
    {2, 0x1C050000, 0, 37},
    {2, 0x1C060000, 0, 38},
    {2, 0x1C070000, 0, 24},
    {2, 0x1C080000, 0, 25},
    {2, 0x1C090000, 0, 25},
    {2, 0x1C0A0000, 0, 40},
    {2, 0x1C0B0000, 0, 41},
    {2, 0x1C0C0000, 0, 42},
    {2, 0x1C0D0000, 0, 43},
    {2, 0x1C0E0000, 0, 44},
    {2, 0x1C0F0000, 0, 40},
    {2, 0x1C100000, 0, 41},
    {2, 0x1C110000, 0, 42},
    {2, 0x1C120000, 0, 43},
    {2, 0x1C130000, 0, 44},
    {2, 0x1C140000, 0, 20},
    {2, 0x1C150000, 0, 0},
    {2, 0x1C170000, 0, 0},
    {2, 0x1C180000, 0, 26},
    {2, 0x1C190000, 0, 26},
    {2, 0x1C1A0000, 0, 0},
    // Class 12: the non-blocking objects.
    {12, 0x1BF60000, 0, 0},
    {12, 0x1BF70000, 0, 70},
    {12, 0x1BF90000, 0, 70},
    {12, 0x1BFA0000, 0, 0},
    {12, 0x1C140000, 0, 21},
    {12, 0x1C1A0000, 0, 4},
    {12, 0x1C1D0000, 0, 4},
    {12, 0x1C1F0000, 0, 4},
    {12, 0x1C200000, 0, 0},
    {12, 0x1C2D0000, 0, 55},
    {12, 0x1C350000, 0, 55},
    {12, 0x1C4A0000, 0, 61},
    {12, 0x1C4E0000, 0, 61},
    {12, 0x1C5C0000, 0, 51},
    {12, 0x1C5E0000, 0, 51},
    {12, 0x1C680000, 0, 60},
    {12, 0x1C6A0000, 0, 60},
    {12, 0x1C760000, 0, 64},
    {12, 0x1C770000, 0, 64},
    {12, 0x1C7E0000, 0, 59},
    {12, 0x1C7F0000, 0, 59},
    {12, 0x1C900000, 0, 54},
    {12, 0x1C920000, 0, 54},
    {12, 0x1C9C0000, 0, 56},
    {12, 0x1C9F0000, 0, 56},
    {12, 0x1CA50000, 0, 62},
    {12, 0x1CAB0000, 0, 62},
    {12, 0x1CB20000, 0, 58},
    {12, 0x1CB30000, 0, 58},
    {12, 0x1CBE0000, 0, 57},
    {12, 0x1CBF0000, 0, 57},
    {12, 0x1CC80000, 0, 63},
    {12, 0x1CCA0000, 0, 63},
    {12, 0x1CD50000, 0, 50},
    {12, 0x1CD70000, 0, 50},
    {12, 0x1CE00000, 0, 53},
    {12, 0x1CE40000, 0, 53},
    {12, 0x1CE50000, 0, 0},
    // Class 16: the exit gate whatever its scratch word, the teleporters by theirs.
    {16, 0x1C240000, 0, 5},
    {16, 0x1C240000, 3, 5},
    {16, 0x1C240000, 0xFFFF, 5},
    {16, 0x1C200000, 1, 6},
    {16, 0x1C210000, 2, 7},
    {16, 0x1C210000, 3, 8},
    {16, 0x1C220000, 4, 9},
    {16, 0x1C230000, 5, 10},
    {16, 0x1C230000, 1, 6},
    {16, 0x1C210000, 0, 0},
    {16, 0x1C210000, 6, 0},
    {16, 0x1C210000, 0x0101, 0},
    {16, 0x1C1F0000, 1, 0},
    {16, 0x1C250000, 1, 0},
    // Class 20: the player's shot and the explosion.
    {20, 0x1BF60000, 0, 0},
    {20, 0x1BF70000, 0, 70},
    {20, 0x1BF90000, 0, 70},
    {20, 0x1BFA0000, 0, 0},
    {20, 0x1BFB0000, 0, 20},
    {20, 0x1BFC0000, 0, 0},
    // Class 28: the hazard and the monster that waits out of play.
    {28, 0x1CFC0000, 0, 0},
    {28, 0x1CFD0000, 0, 93},
    {28, 0x1D020000, 0, 93},
    {28, 0x1D030000, 0, 65},
    {28, 0x1D040000, 0, 0},
    // Class 33: scenery and monsters that wait in view.
    {33, 0x1C140000, 0, 0},
    {33, 0x1C150000, 0, 1},
    {33, 0x1C160000, 0, 2},
    {33, 0x1C170000, 0, 3},
    {33, 0x1C180000, 0, 0},
    {33, 0x1CB40000, 0, 0},
    {33, 0x1CB50000, 0, 57},
    {33, 0x1CB60000, 0, 57},
    {33, 0x1CB70000, 0, 0},
    {33, 0x1CDB0000, 0, 53},
    {33, 0x1CF50000, 0, 0},
    {33, 0x1CF60000, 0, 12},
    {33, 0x1CF70000, 0, 13},
    {33, 0x1CF90000, 0, 13},
    {33, 0x1CFA0000, 0, 14},
    {33, 0x1CFB0000, 0, 14},
    {33, 0x1CFC0000, 0, 15},
    {33, 0x1CFD0000, 0, 0},
};

bool StateDecides(uint16_t objectClass)
{
    for (uint16_t c : {2, 12, 16, 20, 28, 33})
        if (objectClass == c)
            return true;
    return false;
}

std::vector<DosSavedGameObject> ReadAll(const std::vector<uint8_t>& bytes)
{
    ByteReader reader(bytes);
    std::vector<DosSavedGameObject> objects;
    DosSavedGameObject object;
    while (DosSavedGameObject::Read(reader, object))
        objects.push_back(object);
    EXPECT_EQ(reader.Remaining(), 0u);
    return objects;
}

// The cases as one run of records, as they follow each other in a saved game; each state that
// names a kind is also written with its low half set, which names none.
TEST(SavedGameConverterWyrmfallowTest, RecordsMapToTheirKinds)
{
    std::vector<uint8_t> bytes;
    std::vector<Case> expected;
    for (const Case& c : Cases) {
        const auto add = [&](const Case& row) {
            const std::vector<uint8_t> record = Record(row.objectClass, row.state, row.scratch1);
            bytes.insert(bytes.end(), record.begin(), record.end());
            expected.push_back(row);
        };
        add(c);
        if (StateDecides(c.objectClass) && c.expectedId != 0) {
            add({c.objectClass, c.state | 0x0001, c.scratch1, 0});
            add({c.objectClass, c.state | 0x8000, c.scratch1, 0});
        }
    }

    const std::vector<DosSavedGameObject> objects = ReadAll(bytes);
    ASSERT_EQ(objects.size(), expected.size());
    const SavedGameConverterWyrmfallow converter;
    const ISavedGameConverter& asGame = converter;
    for (size_t i = 0; i < objects.size(); i++) {
        const Case& c = expected[i];
        ASSERT_EQ(objects[i].objectClass, c.objectClass);
        EXPECT_EQ(asGame.GetActorIdForObject(objects[i]), c.expectedId)
            << "class " << c.objectClass << " state 0x" << std::hex << c.state << " scratch " << std::dec
            << c.scratch1;
        EXPECT_EQ(asGame.GetActorStateId(objects[i]), ActorState::Walking);
        EXPECT_EQ(asGame.GetAnimationFrame(objects[i]), 0);
    }
}

// Whatever a record holds, the answer is no kind or one of the game's kinds, and never one of
// the flat scenery, which only the floor plane places.
TEST(SavedGameConverterWyrmfallowTest, EveryAnswerIsAKindOfTheGame)
{
    const ActorDefinitionMap& kinds = GetWyrmfallowActorDefinitions();
    const SavedGameConverterWyrmfallow converter;
    DosSavedGameObject object;
    for (uint16_t objectClass = 0; objectClass <= 36; objectClass++)
        for (uint32_t high = 0x1BE0; high <= 0x1D20; high++)
            for (uint16_t scratch1 = 0; scratch1 <= 6; scratch1++) {
                object.objectClass = objectClass;
                object.state32 = high << 16;
                object.scratch1 = scratch1;
                const uint16_t id = converter.GetActorIdForObject(object);
                if (id == 0)
                    continue;
                EXPECT_EQ(kinds.count(id), 1u) << objectClass << " " << high << ": " << id;
                EXPECT_FALSE(id >= 80 && id <= 92) << objectClass << " " << high << ": " << id;
            }
}

} // namespace
