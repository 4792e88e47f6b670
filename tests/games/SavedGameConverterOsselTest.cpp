// Ossel's converter of DOS saved-game objects, fed 80-byte object records built here: the
// state pointers of both editions, the state and frame of every entry, the kind of every
// object class, the kinds decided by the state pointer and by scratch1, and their fit with
// the game's own actor kinds.
#include "engine/DosSavedGameObject.h"
#include "games/ossel/OsselActorKinds.h"
#include "games/ossel/OsselDosStateTable.h"
#include "games/ossel/SavedGameConverterOssel.h"
#include "platform/ByteReader.h"
#include "tests/support/BytePatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// Edition numbers passed to the converter. Only 0 selects the v1.13 column; any other value, such
// as 7 in the pointer cases, reads v1.24.
constexpr int32_t V113 = 0;
constexpr int32_t V124 = 1;

// A record whose other bytes are all set, so that reading any field but these three shows.
DosSavedGameObject Record(uint16_t objectClass, uint16_t statePointer, uint16_t scratch1 = 0)
{
    // 0xEE fills every byte, and only class (offset 4), state pointer (offset 6) and scratch1
    // (offset 72) are overwritten. An answer that read any other field would therefore see 0xEE
    // bytes.
    std::vector<uint8_t> bytes(DosSavedGameObject::RecordSize, 0xEE);
    PutU16LE(bytes, 4, objectClass);
    PutU16LE(bytes, 6, statePointer);
    PutU16LE(bytes, 72, scratch1);
    ByteReader reader(bytes);
    DosSavedGameObject object;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions returning
    // void.
    EXPECT_TRUE(DosSavedGameObject::Read(reader, object));
    return object;
}

// v1.13 pointer of entry i; v1.24 is 0x46 lower but for entry 5, which shares entry 4's.
uint16_t PointerV113(int i)
{
    // Entries 0 to 4 step by 10 from 0x1F0A, so entry 4 is 0x1F32. Entries 5 and 6 stand apart.
    // Entries 7 to 123 step by 10 from 0x2060, so entry 19 is 0x20D8 and entry 45 is 0x21DC. From
    // entry 124 the steps start again at 0x24FA, so entry 212 is 0x286A.
    if (i <= 4)
        return static_cast<uint16_t>(0x1F0A + 10 * i);
    if (i == 5)
        return 0x1F48;
    if (i == 6)
        return 0x1F52;
    if (i <= 123)
        return static_cast<uint16_t>(0x2060 + 10 * (i - 7));
    return static_cast<uint16_t>(0x24FA + 10 * (i - 124));
}

uint16_t PointerV124(int i)
{
    // Entry 4 gives 0x1F32 - 0x46 = 0x1EEC, and entry 5 is set to the same value, so two entries
    // share one v1.24 pointer. Entry 6 gives 0x1F52 - 0x46 = 0x1F0C.
    return i == 5 ? 0x1EEC : static_cast<uint16_t>(PointerV113(i) - 0x46);
}

uint16_t Pointer(int32_t version, int i)
{
    return version == V113 ? PointerV113(i) : PointerV124(i);
}

// Compares the table against the formulas above for both columns. The hand-checked values then
// guard the formulas themselves, so an error shared by a formula and the table still shows.
TEST(SavedGameConverterOssel, TableHolds213EntriesOfBothEditions)
{
    const auto& entries = OsselDosStateTable::GetEntries();
    ASSERT_EQ(entries.size(), 213u);
    for (int i = 0; i < 213; i++) {
        EXPECT_EQ(entries[i].pointerV113, PointerV113(i)) << "entry " << i;
        EXPECT_EQ(entries[i].pointerV124, PointerV124(i)) << "entry " << i;
    }
    struct HandChecked {
        int entry;
        uint16_t v113;
        uint16_t v124;
    };
    // These cover each branch of PointerV113: the first run, the two lone entries 5 and 6, the
    // middle run (entries 19 and 45) and the last run (entry 212), along with v1.24's shared
    // 0x1EEC.
    const HandChecked handChecked[] = {
        {0, 0x1F0A, 0x1EC4}, {4, 0x1F32, 0x1EEC}, {5, 0x1F48, 0x1EEC}, {6, 0x1F52, 0x1F0C},
        {19, 0x20D8, 0x2092}, {45, 0x21DC, 0x2196}, {212, 0x286A, 0x2824},
    };
    for (const HandChecked& c : handChecked) {
        EXPECT_EQ(entries[c.entry].pointerV113, c.v113) << "entry " << c.entry;
        EXPECT_EQ(entries[c.entry].pointerV124, c.v124) << "entry " << c.entry;
    }
}

// Entries first to last, inclusive, share one state. firstFrame is either their common frame or
// the frame of entry first.
struct StateRange {
    int first;
    int last;
    ActorState state;
    int firstFrame;
    bool framesCount; // frames count up from firstFrame; otherwise all take firstFrame
};

// State and frame of each entry, as ranges of entries.
const std::vector<StateRange>& StateRanges()
{
    using S = ActorState;
    // The ranges run in entry order from 0 to 212. The covered count at the end of the next test
    // checks only their total, so a gap offset by an overlap would not show there.
    static const std::vector<StateRange> ranges{
        {0, 1, S::FlyingMissile, 0, true}, {2, 4, S::Dying, 0, true}, {5, 5, S::Walking, 0, false},
        {6, 6, S::Dying, 0, false},
        {7, 9, S::WaitingItem, 0, true}, {10, 12, S::WaitingItem, 0, true}, {13, 21, S::WaitingItem, 0, false},
        {22, 22, S::WaitingItem, 1, false}, {23, 27, S::WaitingItem, 0, false}, {28, 32, S::WaitingItem, 1, false},
        {33, 33, S::Dying, 0, false}, {34, 36, S::SolidFixture, 0, false}, {37, 38, S::WaitingItem, 0, true},
        {39, 44, S::Dead, 0, true}, {45, 48, S::WaitingItem, 0, true}, {49, 49, S::WaitingItem, 0, false},
        {50, 50, S::Attacking, 3, false}, {51, 54, S::Walking, 0, true}, {55, 57, S::Attacking, 0, true},
        {58, 58, S::Pain, 0, false}, {59, 60, S::Dying, 0, true}, {61, 61, S::Dying, 0, false},
        {62, 64, S::Default, 0, true}, {65, 65, S::Hidden, 0, false}, {66, 69, S::Appearing, 0, true},
        {70, 72, S::Hiding, 0, true}, {73, 76, S::Walking, 0, true}, {77, 80, S::Attacking, 0, true},
        {81, 81, S::Pain, 0, false}, {82, 86, S::Dying, 0, true},
        {87, 87, S::Appearing, 0, false}, {88, 88, S::Attacking, 1, false}, {89, 89, S::Default, 0, false},
        {90, 93, S::Appearing, 0, true}, {94, 96, S::Walking, 0, true}, {97, 98, S::Dying, 0, true},
        {99, 99, S::Dead, 0, false}, {100, 100, S::Attacking, 0, false}, {101, 101, S::Pain, 0, false},
        {102, 102, S::Default, 0, false}, {103, 105, S::Appearing, 0, true}, {106, 111, S::Walking, 0, true},
        {112, 114, S::Attacking, 0, true}, {115, 115, S::Pain, 0, false}, {116, 121, S::Dying, 0, true},
        {122, 122, S::Default, 0, false}, {123, 123, S::Appearing, 1, false},
        {124, 124, S::Attacking, 3, false}, {125, 128, S::Walking, 0, true}, {129, 131, S::Attacking, 0, true},
        {132, 132, S::Pain, 0, false}, {133, 134, S::Dying, 0, true}, {135, 135, S::Dead, 0, false},
        {136, 136, S::Attacking, 0, false}, {137, 140, S::Walking, 0, true}, {141, 142, S::Pain, 0, true},
        {143, 145, S::Dying, 0, true}, {146, 147, S::FlyingMissile, 0, true},
        {148, 148, S::Attacking, 3, false}, {149, 152, S::Walking, 0, true}, {153, 155, S::Attacking, 0, true},
        {156, 156, S::Pain, 0, false}, {157, 158, S::Dying, 0, true}, {159, 159, S::Dead, 0, false},
        {160, 160, S::Attacking, 3, false}, {161, 164, S::Walking, 0, true}, {165, 167, S::Attacking, 0, true},
        {168, 168, S::Pain, 0, false}, {169, 170, S::Dying, 0, true}, {171, 171, S::Dead, 0, false},
        {172, 172, S::Attacking, 1, false}, {173, 174, S::Walking, 0, true}, {175, 175, S::Attacking, 0, false},
        {176, 176, S::Pain, 0, false}, {177, 177, S::Dying, 0, false}, {178, 178, S::Dead, 0, false},
        {179, 180, S::FlyingMissile, 0, true},
        {181, 181, S::Attacking, 3, false}, {182, 185, S::Walking, 0, true}, {186, 188, S::Attacking, 0, true},
        {189, 189, S::Pain, 0, false}, {190, 191, S::Dying, 0, true}, {192, 192, S::Dead, 0, false},
        {193, 193, S::Attacking, 1, false}, {194, 195, S::Walking, 0, true}, {196, 196, S::Attacking, 0, false},
        {197, 197, S::Pain, 0, false}, {198, 203, S::Dying, 0, true}, {204, 204, S::Dead, 0, false},
        {205, 205, S::FlyingMissile, 0, false},
        {206, 209, S::Walking, 0, true}, {210, 210, S::Attacking, 0, false}, {211, 212, S::Dying, 0, true},
    };
    return ranges;
}

// Class 0 is used for every record, so state and frame are checked as following from the pointer
// alone.
TEST(SavedGameConverterOssel, EveryEntryAnswersItsStateAndFrameInBothEditions)
{
    int covered = 0;
    for (const StateRange& range : StateRanges())
        for (int i = range.first; i <= range.last; i++, covered++)
            for (int32_t version : {V113, V124}) {
                const SavedGameConverterOssel converter(version);
                const DosSavedGameObject object = Record(0, Pointer(version, i));
                ActorState state = range.state;
                // In a counting range the frame is firstFrame plus the offset into the range: in
                // {39, 44, Dead, 0, true}, entry 44 gets frame 5. A fixed range gives every entry
                // firstFrame.
                int frame = range.framesCount ? range.firstFrame + i - range.first : range.firstFrame;
                // In v1.24 entries 4 and 5 share 0x1EEC, which answers state 3, frame 0.
                if (version == V124 && (i == 4 || i == 5)) {
                    state = ActorState::Dying;
                    frame = 0;
                }
                EXPECT_EQ(converter.GetActorStateId(object), state) << "entry " << i << " version " << version;
                EXPECT_EQ(converter.GetAnimationFrame(object), frame) << "entry " << i << " version " << version;
            }
    // 213 entries, each checked once per edition.
    EXPECT_EQ(covered, 213);
}

struct PointerCase {
    const char* name;
    int32_t version;
    uint16_t statePointer;
    ActorState state;
    uint16_t frame;
};

TEST(SavedGameConverterOssel, PointersAreLookedUpInTheEditionsColumnOnly)
{
    // Every pointer that matches no entry in the chosen edition's column answers Walking frame 0.
    // That includes the other edition's pointers, a pointer one past an entry, and zero. 0x2824 is
    // v1.24 entry 212, the second entry of range 211 to 212, so frame 1. 0x236C is 0x2060 + 10 *
    // 78, which is entry 85: frame 3 of range 82 to 86.
    const PointerCase cases[] = {
        {"v1.13 entry 4", V113, 0x1F32, ActorState::Dying, 2},
        {"v1.13 entry 5", V113, 0x1F48, ActorState::Walking, 0},
        {"v1.24 entries 4 and 5", V124, 0x1EEC, ActorState::Dying, 0},
        {"v1.24 entry 0 given to v1.13", V113, 0x1EC4, ActorState::Walking, 0},
        {"v1.13 entry 0 given to v1.24", V124, 0x1F0A, ActorState::Walking, 0},
        {"between two entries", V113, 0x1F0B, ActorState::Walking, 0},
        {"zero", V113, 0, ActorState::Walking, 0},
        {"any edition but 0 reads v1.24", 7, 0x2824, ActorState::Dying, 1},
        {"v1.13 entry 85", V113, 0x236C, ActorState::Dying, 3},
    };
    for (const PointerCase& c : cases) {
        const SavedGameConverterOssel converter(c.version);
        // Class 12 takes its kind from the entry, yet its state and frame come out the same as for
        // class 0 in the test above.
        const DosSavedGameObject object = Record(12, c.statePointer);
        EXPECT_EQ(converter.GetActorStateId(object), c.state) << c.name;
        EXPECT_EQ(converter.GetAnimationFrame(object), c.frame) << c.name;
    }
}

// For these classes the kind follows from the class alone. Classes 2, 12, 15 and 26 are left out
// because their kind depends on the entry. Classes 0, 13, 27, 28 and 0xFFFF give no kind.
TEST(SavedGameConverterOssel, FixedClassesGiveTheirKindWhateverTheState)
{
    struct ClassCase {
        uint16_t objectClass;
        uint16_t actorId;
    };
    const ClassCase cases[] = {
        {0, 0}, {1, 11}, {3, 53}, {4, 58}, {5, 51}, {6, 51}, {7, 55}, {8, 59}, {9, 70}, {10, 71},
        {11, 72}, {13, 0}, {14, 62}, {16, 50}, {17, 57}, {18, 61}, {19, 20}, {20, 60}, {21, 52},
        {22, 73}, {23, 74}, {24, 56}, {25, 26}, {27, 0}, {28, 0}, {0xFFFF, 0},
    };
    for (int32_t version : {V113, V124}) {
        const SavedGameConverterOssel converter(version);
        for (const ClassCase& c : cases)
            for (uint16_t pointer : {uint16_t{0}, Pointer(version, 19), Pointer(version, 59), uint16_t{0xFFFF}})
                EXPECT_EQ(converter.GetActorIdForObject(Record(c.objectClass, pointer, 9)), c.actorId)
                    << "class " << c.objectClass << " pointer " << pointer << " version " << version;
    }
}

// One run of entries for one class. When scratchLow is not 0, scratch1 decides the kind, and
// values outside scratchLow to scratchHigh give no kind.
struct EntryKinds {
    uint16_t objectClass;
    int first;
    int last;
    uint16_t firstId;
    bool idsCount;        // ids count up from firstId over the entries; otherwise all take it
    uint16_t scratchLow;  // not 0: the kind is firstId + scratch1 for scratch1 in range, else 0
    uint16_t scratchHigh;
};

// Kinds that classes 2, 12, 15 and 26 take from the state pointer's entry.
const std::vector<EntryKinds>& KindsByEntry()
{
    // Entries 23 to 27 and 28 to 32 both count up from 40, so two entries can name the same kind,
    // for example 23 and 28 both give 40.
    static const std::vector<EntryKinds> rows{
        // class, entries, first id, counting, scratch1 range
        {2, 7, 9, 21, false, 0, 0}, {2, 10, 12, 22, false, 0, 0}, {2, 13, 13, 23, false, 0, 0},
        {2, 14, 14, 39, false, 0, 0}, {2, 15, 18, 35, true, 0, 0}, {2, 19, 19, 20, false, 7, 14},
        {2, 20, 20, 24, false, 0, 0}, {2, 21, 22, 25, false, 0, 0}, {2, 23, 27, 40, true, 0, 0},
        {2, 28, 32, 40, true, 0, 0}, {2, 33, 33, 20, false, 0, 0}, {2, 37, 38, 26, false, 0, 0},
        {12, 39, 44, 4, false, 0, 0}, {12, 59, 61, 54, false, 0, 0}, {12, 82, 84, 61, false, 0, 0},
        {12, 97, 99, 50, false, 0, 0}, {12, 116, 121, 57, false, 0, 0}, {12, 133, 135, 51, false, 0, 0},
        {12, 143, 145, 60, false, 0, 0}, {12, 157, 159, 53, false, 0, 0}, {12, 169, 171, 55, false, 0, 0},
        {12, 177, 178, 59, false, 0, 0}, {12, 190, 192, 56, false, 0, 0}, {12, 198, 204, 62, false, 0, 0},
        {12, 211, 212, 58, false, 0, 0},
        {15, 45, 48, 5, false, 1, 5}, {15, 49, 49, 5, false, 0, 0},
        {26, 34, 36, 1, true, 0, 0},
    };
    return rows;
}

// The first row matching class and entry decides, and any other class or entry gives 0. Class 2
// entry 19 with scratch1 7 gives 20 + 7 = 27, and with 14 gives 34, while 6 or 15 give 0. Class 15
// entries 45 to 48 with scratch1 5 give 5 + 5 = 10, and with 0 give 0. Class 26 entries 34 to 36
// give 1, 2 and 3.
uint16_t ExpectedKind(uint16_t objectClass, int entry, uint16_t scratch1)
{
    for (const EntryKinds& row : KindsByEntry()) {
        if (row.objectClass != objectClass || entry < row.first || entry > row.last)
            continue;
        const auto id = static_cast<uint16_t>(row.idsCount ? row.firstId + entry - row.first : row.firstId);
        if (row.scratchLow == 0)
            return id;
        return scratch1 >= row.scratchLow && scratch1 <= row.scratchHigh ? static_cast<uint16_t>(id + scratch1) : 0;
    }
    return 0;
}

TEST(SavedGameConverterOssel, ClassesTwelveFifteenTwoAndTwentySixTakeTheirKindFromTheEntry)
{
    for (int32_t version : {V113, V124}) {
        const SavedGameConverterOssel converter(version);
        for (uint16_t objectClass : {2, 12, 15, 26})
            for (int i = 0; i < 213; i++)
                for (uint16_t scratch1 : {0, 1, 5, 6, 7, 14, 15, 0xFFFF})
                    EXPECT_EQ(converter.GetActorIdForObject(Record(objectClass, Pointer(version, i), scratch1)),
                              ExpectedKind(objectClass, i, scratch1))
                        << "class " << objectClass << " entry " << i << " scratch1 " << scratch1 << " version "
                        << version;
        // A pointer of no entry gives no kind.
        for (uint16_t objectClass : {2, 12, 15, 26})
            EXPECT_EQ(converter.GetActorIdForObject(Record(objectClass, 0x1F0B, 9)), 0);
    }
}

struct KindCase {
    const char* name;
    uint16_t objectClass;
    // Looked up in the v1.13 column; the test below builds only a v1.13 converter.
    uint16_t statePointer; // v1.13
    uint16_t scratch1;
    uint16_t actorId;
    ActorState state;
    uint16_t frame;
};

TEST(SavedGameConverterOssel, HandCheckedObjects)
{
    using S = ActorState;
    // 0x20D8 is entry 19, 0x21DC entry 45, 0x2204 entry 49, 0x2268 entry 59, 0x227C entry 61 and
    // 0x21D2 entry 44. Entry 61 is a remains entry of kind 54 whose state is Dying, despite the
    // case name. Entry 19 names a kind only for class 2, so class 12 gets 0 there, while its state
    // and frame still come from the entry.
    const KindCase cases[] = {
        {"scroll 0", 2, 0x20D8, 7, 27, S::WaitingItem, 0},
        {"scroll 7", 2, 0x20D8, 14, 34, S::WaitingItem, 0},
        {"below the scrolls", 2, 0x20D8, 6, 0, S::WaitingItem, 0},
        {"above the scrolls", 2, 0x20D8, 15, 0, S::WaitingItem, 0},
        {"teleporter without a number", 15, 0x21DC, 0, 0, S::WaitingItem, 0},
        {"teleporter 5", 15, 0x21DC, 5, 10, S::WaitingItem, 0},
        {"exit whatever scratch1", 15, 0x2204, 1234, 5, S::WaitingItem, 0},
        {"dying kind 54", 12, 0x2268, 0, 54, S::Dying, 0},
        {"dead kind 54", 12, 0x227C, 0, 54, S::Dying, 0},
        {"entry 85 names no kind", 12, 0x236C, 0, 0, S::Dying, 3},
        {"exploding wall past its frames", 12, 0x21D2, 0, 4, S::Dead, 5},
        {"an item entry under class 12", 12, 0x20D8, 7, 0, S::WaitingItem, 0},
    };
    const SavedGameConverterOssel converter(V113);
    for (const KindCase& c : cases) {
        const DosSavedGameObject object = Record(c.objectClass, c.statePointer, c.scratch1);
        EXPECT_EQ(converter.GetActorIdForObject(object), c.actorId) << c.name;
        EXPECT_EQ(converter.GetActorStateId(object), c.state) << c.name;
        EXPECT_EQ(converter.GetAnimationFrame(object), c.frame) << c.name;
    }
}

// Every kind the converter names exists in the game with the state it answers, and the frame
// fits that state's animation but for one entry, which the import leaves at frame 0.
TEST(SavedGameConverterOssel, AnswersFitTheGamesKinds)
{
    const ActorDefinitionMap& kinds = GetOsselActorDefinitions();
    const SavedGameConverterOssel converter(V113);
    std::set<int> framesPastTheEnd;
    // Covers classes 0 to 26, which includes all four entry-driven classes, every entry and
    // scratch1 values 0 to 15, in the v1.13 column.
    for (uint16_t objectClass = 0; objectClass < 27; objectClass++)
        for (int i = 0; i < 213; i++)
            for (uint16_t scratch1 = 0; scratch1 <= 15; scratch1++) {
                const DosSavedGameObject object = Record(objectClass, PointerV113(i), scratch1);
                const uint16_t id = converter.GetActorIdForObject(object);
                if (id == 0)
                    continue;
                const auto kind = kinds.find(id);
                ASSERT_NE(kind, kinds.end()) << "class " << objectClass << " entry " << i;
                // GetClassKinds is indexed by class, so it must have at least 27 entries. Only
                // entry-driven classes go on to the state check, because a fixed class can meet
                // any entry's state.
                if (OsselDosStateTable::GetClassKinds()[objectClass] != OsselDosStateTable::KindFromEntry)
                    continue; // a fixed class's kind is named whatever the state
                const ActorAnimation* animation = kind->second.FindAnimation(converter.GetActorStateId(object));
                ASSERT_NE(animation, nullptr) << "class " << objectClass << " entry " << i;
                if (converter.GetAnimationFrame(object) >= animation->frames.size())
                    framesPastTheEnd.insert(i);
            }
    // Entry 44 is frame 5 of kind 4's five-frame Dead animation, the same case as the exploding
    // wall in the hand-checked objects.
    EXPECT_EQ(framesPastTheEnd, (std::set<int>{44}));
}

} // namespace
