// Thornreach's DOS saved-game converter, fed with 80-byte object records as a saved game
// holds them, and the game's constant description of those saved games.
#include "games/thornreach/SavedGameConverterThornreach.h"

#include "engine/DosSavedGameObject.h"
#include "games/thornreach/ThornreachActorKinds.h"
#include "games/thornreach/ThornreachDosSavedGames.h"
#include "platform/ByteReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A record whose class and 32-bit state reference are the given ones and whose every other
// byte follows `filler`, so that an answer read from any other field would change with it.
std::vector<uint8_t> Record(uint16_t objectClass, uint32_t state32, uint8_t filler)
{
    // filler + 37 * i makes neighbouring bytes differ, and the three fillers used per case make
    // every such byte differ between runs.
    std::vector<uint8_t> bytes(DosSavedGameObject::RecordSize);
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] = static_cast<uint8_t>(filler + 37 * i);
    // The class goes little-endian at offsets 4 and 5, and the 32-bit state reference
    // little-endian at offsets 8 to 11.
    bytes[4] = static_cast<uint8_t>(objectClass);
    bytes[5] = static_cast<uint8_t>(objectClass >> 8);
    for (int i = 0; i < 4; i++)
        bytes[8 + i] = static_cast<uint8_t>(state32 >> (8 * i));
    return bytes;
}

DosSavedGameObject Parse(const std::vector<uint8_t>& bytes)
{
    ByteReader reader(bytes);
    DosSavedGameObject object;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in void functions.
    EXPECT_TRUE(DosSavedGameObject::Read(reader, object));
    return object;
}

struct Case {
    uint16_t objectClass;
    uint32_t state32;
    uint16_t actorId;
};

// A class that the class table decides is given an item's state reference, to show that the
// reference plays no part for it.
constexpr uint32_t AnyState = 0x1C190000;

// Class-2 and class-36 kinds come from the whole 32-bit reference: 0x1C130001 and 0x1C13FFFF give
// no kind, although their upper half is a valid entry. A reference from the other class's table,
// such as 0x1C0E0000 under class 2 or 0x1C120000's kind-20 meaning only under class 36, is looked
// up only in the object's own class table.
const Case Cases[] = {
    // The class table.
    {1, AnyState, 11},
    {3, AnyState, 63},
    {4, AnyState, 59},
    {5, AnyState, 64},
    {6, AnyState, 72},
    {7, AnyState, 54},
    {8, AnyState, 73},
    {9, AnyState, 56},
    {10, AnyState, 66},
    {11, AnyState, 67},
    {12, AnyState, 80},
    {13, AnyState, 58},
    {14, AnyState, 77},
    {15, AnyState, 76},
    {16, AnyState, 79},
    {17, AnyState, 60},
    {18, AnyState, 74},
    {19, AnyState, 57},
    {20, AnyState, 69},
    {21, AnyState, 53},
    {22, AnyState, 68},
    {23, AnyState, 61},
    {24, AnyState, 65},
    {25, AnyState, 78},
    {26, AnyState, 55},
    {27, AnyState, 75},
    {28, AnyState, 62},
    {29, AnyState, 70},
    {30, AnyState, 52},
    {31, AnyState, 26},
    {34, AnyState, 5},
    {37, AnyState, 71},
    {38, AnyState, 81},
    {39, AnyState, 82},
    // Classes without a kind, whatever the state reference.
    {0, AnyState, 0},
    {32, AnyState, 0},
    {33, AnyState, 0},
    {35, AnyState, 0},
    {40, AnyState, 0},
    {41, 0x1C0E0000, 0},
    {1000, AnyState, 0},
    {0xFFFF, AnyState, 0},
    // Class 2 by state reference; the gems follow the references, not the gem numbers.
    {2, 0x1C130000, 21},
    {2, 0x1C140000, 21},
    {2, 0x1C150000, 21},
    {2, 0x1C160000, 22},
    {2, 0x1C170000, 22},
    {2, 0x1C180000, 22},
    {2, 0x1C190000, 23},
    {2, 0x1C1A0000, 35},
    {2, 0x1C1B0000, 36},
    {2, 0x1C1C0000, 37},
    {2, 0x1C1D0000, 38},
    {2, 0x1C1E0000, 24},
    {2, 0x1C1F0000, 27},
    {2, 0x1C200000, 25},
    {2, 0x1C210000, 25},
    {2, 0x1C230000, 40},
    {2, 0x1C240000, 41},
    {2, 0x1C250000, 42},
    {2, 0x1C260000, 43},
    {2, 0x1C270000, 44},
    {2, 0x1C280000, 20},
    {2, 0x1C290000, 26},
    {2, 0x1C2A0000, 26},
    // Between, beside and outside the class-2 entries, and the other class's references.
    {2, 0x1C220000, 0},
    {2, 0x1C120000, 0},
    {2, 0x1C2B0000, 0},
    {2, 0x1C130001, 0},
    {2, 0x1C13FFFF, 0},
    {2, 0x1C0E0000, 0},
    {2, 0x00000000, 0},
    {2, 0x0000001C, 0},
    // Class 36 by state reference.
    {36, 0x1C0E0000, 70},
    {36, 0x1C0F0000, 70},
    {36, 0x1C100000, 70},
    {36, 0x1C120000, 20},
    {36, 0x1C110000, 0},
    {36, 0x1C0D0000, 0},
    {36, 0x1C130000, 0},
    {36, 0x1C0E0001, 0},
    {36, 0x00000000, 0},
};

class SavedGameConverterThornreachCase : public testing::TestWithParam<Case> {};

// Every case, for every filler, answers Walking frame 0, so the kind is the only answer that
// varies here.
TEST_P(SavedGameConverterThornreachCase, AnswersFromClassAndStateReferenceAlone)
{
    const Case& c = GetParam();
    const SavedGameConverterThornreach converter;
    for (uint8_t filler : {0x00, 0xA5, 0xFF}) {
        const DosSavedGameObject object = Parse(Record(c.objectClass, c.state32, filler));
        EXPECT_EQ(converter.GetActorIdForObject(object), c.actorId) << "filler " << int(filler);
        EXPECT_EQ(converter.GetActorStateId(object), ActorState::Walking) << "filler " << int(filler);
        EXPECT_EQ(converter.GetAnimationFrame(object), 0) << "filler " << int(filler);
    }
    // A kind of 0 is not looked up, since it means no kind.
    if (c.actorId != 0) {
        EXPECT_TRUE(GetThornreachActorDefinitions().count(c.actorId)) << "kind " << c.actorId;
    }
}

// Names each instance by its inputs, for example Class2_State1C130000. Since gtest rejects
// duplicate names, each (class, reference) pair may appear only once in Cases. The longest name
// fits in 48 bytes.
INSTANTIATE_TEST_SUITE_P(Objects, SavedGameConverterThornreachCase, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             char name[48];
                             std::snprintf(name, sizeof name, "Class%u_State%08X", unsigned(info.param.objectClass),
                                           unsigned(info.param.state32));
                             return std::string(name);
                         });

// Checks all 65536 possible classes. Items and shots are skipped because their kind depends on the
// reference, and every class named in Cases is skipped too.
TEST(SavedGameConverterThornreach, EveryClassTheCasesDoNotListHasNoKind)
{
    std::map<uint16_t, uint16_t> listed;
    for (const Case& c : Cases)
        if (c.objectClass != ThornreachDosSavedGames::ItemObjectClass &&
            c.objectClass != ThornreachDosSavedGames::ShotObjectClass)
            listed[c.objectClass] = c.actorId;
    const SavedGameConverterThornreach converter;
    // A uint32_t counter lets the loop end after 0xFFFF; a uint16_t one would wrap to 0 and never
    // stop.
    for (uint32_t objectClass = 0; objectClass <= 0xFFFF; objectClass++) {
        if (objectClass == ThornreachDosSavedGames::ItemObjectClass ||
            objectClass == ThornreachDosSavedGames::ShotObjectClass || listed.count(objectClass))
            continue;
        const DosSavedGameObject object = Parse(Record(static_cast<uint16_t>(objectClass), AnyState, 0x5A));
        // ASSERT stops at the first failing class, so a broken table gives one failure rather than
        // thousands.
        ASSERT_EQ(converter.GetActorIdForObject(object), 0) << "class " << objectClass;
    }
}

TEST(SavedGameConverterThornreach, EveryKindItCanAnswerExists)
{
    const ActorDefinitionMap& kinds = GetThornreachActorDefinitions();
    // 34 class rows match the 34 kind-giving class cases. The 17 item rows cover the 24 class-2
    // references listed, because several references share a row (21, 22, 25 and 26 each take more
    // than one).
    EXPECT_EQ(ThornreachDosSavedGames::GetClassTable().size(), 34u);
    EXPECT_EQ(ThornreachDosSavedGames::GetItemStateTable().size(), 17u);
    for (const auto& row : ThornreachDosSavedGames::GetClassTable())
        EXPECT_TRUE(kinds.count(row.actorId)) << "class " << row.objectClass;
    for (const auto* table : {&ThornreachDosSavedGames::GetItemStateTable(), &ThornreachDosSavedGames::GetShotStateTable()})
        for (const auto& row : *table) {
            EXPECT_TRUE(kinds.count(row.actorId)) << "kind " << row.actorId;
            for (uint32_t state : row.states)
                EXPECT_EQ(state & 0xFFFF, 0u) << std::hex << state;
        }
}

TEST(ThornreachDosSavedGames, LayoutRecord)
{
    const DosSavedGameLayout& layout = ThornreachDosSavedGames::GetLayout();
    EXPECT_EQ(layout.title, "GRAVLUND  THORNREACH 3-D");
    // The title's length is checked separately, so trailing or doubled spaces show.
    EXPECT_EQ(layout.title.size(), 24u);
    EXPECT_EQ(layout.versionText, "0.01");
    EXPECT_EQ(layout.listA, (std::vector<int32_t>{17, 18, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 16}));
    EXPECT_EQ(layout.listB, (std::vector<int32_t>{1,  4, 10, 11, 14, 12, 13, 15, 19, 26, 27, 0, 2,
                                                  6, 8, 9,  16, 17, 18, 20, 21, 22, 23, 24, 25}));

    // List A holds 4 to 20 once each; list B 0 to 27 once each but 3, 5 and 7.
    std::vector<int32_t> a = layout.listA;
    std::vector<int32_t> b = layout.listB;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<int32_t> expectedA;
    for (int32_t n = 4; n <= 20; n++)
        expectedA.push_back(n);
    std::vector<int32_t> expectedB;
    for (int32_t n = 0; n <= 27; n++)
        if (n != 3 && n != 5 && n != 7)
            expectedB.push_back(n);
    EXPECT_EQ(a, expectedA);
    EXPECT_EQ(b, expectedB);
}

} // namespace
