// Gravlund 3-D's DOS saved-game objects, read from 80-byte records, turned into kinds, states
// and frames; and the tables checked against the kinds they name.
#include "engine/DosSavedGameObject.h"
#include "games/gravlund3d/Gravlund3DActorKinds.h"
#include "games/gravlund3d/Gravlund3DDosSavedGames.h"
#include "games/gravlund3d/SavedGameConverterGravlund3D.h"
#include "platform/ByteReader.h"
#include "tests/support/BytePatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using enum ActorState;

// One expected answer per record: the three inputs are written into the record, and the last three
// fields are what the converter's three getters must return for it.
struct Case {
    uint16_t objectClass;
    uint16_t state16;
    uint16_t scratch1;
    // 0 stands for no kind, as the rows under "Classes without a kind" show; class 2 state 6204
    // and class 12 state 6084 also give 0.
    uint16_t kindId;
    ActorState state;
    uint16_t frame;
};

// Records writes these rows in this order, and the first test reads them back in the same order
// from one reader, so record i always pairs with row i; a new row needs nothing else. Inside each
// state block, values step by 10 per frame: class 12 state 6204 is kind 4 Dead frame 0, and 6254
// is frame 5. Values between blocks, such as 6089, and values past the last block, such as 0xFFFF,
// fall back to Walking frame 0.
const Case cases[]{
    // class, state16, scratch1 -> kind, state, frame
    // The class table: the kind follows from the class alone.
    {1, 0, 0, 11, Walking, 0},
    {3, 6474, 0, 53, Walking, 0},
    {4, 6954, 0, 58, Walking, 1},
    {6, 6354, 0, 54, Walking, 0},
    {7, 6624, 0, 55, Walking, 3},
    {8, 6744, 0, 59, Walking, 1},
    {9, 6006, 0, 70, FlyingMissile, 0},
    {10, 6016, 0, 71, FlyingMissile, 1},
    {11, 6704, 0, 72, FlyingMissile, 0},
    {13, 6174, 9, 56, WaitingItem, 0},
    {14, 6834, 0, 62, Walking, 1},
    // Classes without a kind.
    {0, 6084, 0, 0, WaitingItem, 0},
    {5, 6354, 3, 0, Walking, 0},
    {16, 0, 0, 0, Walking, 0},
    {33, 6424, 0, 0, Pain, 0},
    {0xFFFF, 0, 0, 0, Walking, 0},
    // Class 2: items by state.
    {2, 6084, 0, 21, WaitingItem, 0},
    {2, 6094, 0, 21, WaitingItem, 1},
    {2, 6104, 0, 22, WaitingItem, 0},
    {2, 6114, 0, 22, WaitingItem, 1},
    {2, 6124, 0, 23, WaitingItem, 0},
    {2, 6134, 0, 35, WaitingItem, 0},
    {2, 6144, 0, 36, WaitingItem, 0},
    {2, 6154, 0, 37, WaitingItem, 0},
    {2, 6164, 0, 38, WaitingItem, 0},
    {2, 6184, 0, 24, WaitingItem, 0},
    {2, 6194, 0, 45, WaitingItem, 0},
    {2, 6204, 0, 0, Dead, 0},
    {2, 6089, 0, 0, Walking, 0},
    // Class 2, the scroll: scratch1 7-13 choose scrolls 0-6, anything else scroll 7.
    {2, 6174, 7, 27, WaitingItem, 0},
    {2, 6174, 8, 28, WaitingItem, 0},
    {2, 6174, 9, 29, WaitingItem, 0},
    {2, 6174, 10, 30, WaitingItem, 0},
    {2, 6174, 11, 31, WaitingItem, 0},
    {2, 6174, 12, 32, WaitingItem, 0},
    {2, 6174, 13, 33, WaitingItem, 0},
    {2, 6174, 14, 34, WaitingItem, 0},
    {2, 6174, 0, 34, WaitingItem, 0},
    {2, 6174, 6, 34, WaitingItem, 0},
    {2, 6174, 0xFFFF, 34, WaitingItem, 0},
    // Class 12: its 25 values.
    {12, 6204, 0, 4, Dead, 0},
    {12, 6214, 0, 4, Dead, 1},
    {12, 6224, 0, 4, Dead, 2},
    {12, 6234, 0, 4, Dead, 3},
    {12, 6244, 0, 4, Dead, 4},
    {12, 6254, 0, 4, Dead, 5},
    {12, 6434, 0, 54, Dying, 0},
    {12, 6444, 0, 54, Dying, 1},
    {12, 6454, 0, 54, Dead, 0},
    {12, 6554, 0, 53, Dying, 0},
    {12, 6564, 0, 53, Dying, 1},
    {12, 6574, 0, 53, Dead, 0},
    {12, 6674, 0, 55, Dying, 0},
    {12, 6684, 0, 55, Dying, 1},
    {12, 6694, 0, 55, Dead, 0},
    {12, 6794, 0, 59, Dying, 0},
    {12, 6804, 0, 59, Dead, 0},
    {12, 6884, 0, 62, Dying, 0},
    {12, 6894, 0, 62, Dying, 1},
    {12, 6904, 0, 62, Dying, 2},
    {12, 6914, 0, 62, Dying, 3},
    {12, 6924, 0, 62, Dying, 4},
    {12, 6934, 0, 62, Dead, 0},
    {12, 6994, 0, 58, Dying, 0},
    {12, 7004, 0, 58, Dying, 1},
    {12, 6084, 0, 0, WaitingItem, 0},
    {12, 6424, 0, 0, Pain, 0},
    // Class 15: the exit gate when scratch1 is 0, else a teleporter by state.
    {15, 6264, 0, 5, WaitingItem, 0},
    {15, 0, 0, 5, Walking, 0},
    {15, 6264, 1, 6, WaitingItem, 0},
    {15, 6274, 1, 7, WaitingItem, 1},
    {15, 6284, 2, 8, WaitingItem, 2},
    {15, 6294, 3, 9, WaitingItem, 3},
    {15, 6304, 4, 6, WaitingItem, 0},
    {15, 6314, 1, 7, WaitingItem, 1},
    {15, 6324, 1, 8, WaitingItem, 2},
    {15, 6334, 0xFFFF, 9, WaitingItem, 3},
    {15, 6254, 1, 0, Dead, 5},
    {15, 6344, 1, 0, Attacking, 3},
    // The state/frame blocks whatever the class, and what lies between and beyond them.
    {9, 6026, 0, 70, Dying, 0},
    {9, 6036, 0, 70, FlyingMissile, 0},
    {9, 6046, 0, 70, FlyingMissile, 1},
    {9, 6056, 0, 70, Walking, 0},
    {9, 6010, 0, 70, Walking, 0},
    {6, 6344, 0, 54, Attacking, 3},
    {6, 6394, 0, 54, Attacking, 0},
    {6, 6424, 0, 54, Pain, 0},
    {3, 6464, 0, 53, Attacking, 3},
    {3, 6544, 0, 53, Pain, 0},
    {7, 6584, 0, 55, Attacking, 3},
    {7, 6664, 0, 55, Pain, 0},
    {11, 6714, 0, 72, FlyingMissile, 1},
    {8, 6724, 0, 59, Attacking, 3},
    {8, 6754, 0, 59, Attacking, 0},
    {8, 6784, 0, 59, Pain, 0},
    {14, 6814, 0, 62, Attacking, 3},
    {14, 6874, 0, 62, Pain, 0},
    {4, 6944, 0, 58, Walking, 0},
    {4, 6974, 0, 58, Walking, 3},
    {4, 6984, 0, 58, Attacking, 0},
    {4, 7014, 0, 58, Walking, 0},
    {4, 7024, 0, 58, Walking, 1},
    {4, 7034, 0, 58, Walking, 0},
    {4, 0xFFFF, 0, 58, Walking, 0},
};

// One record per case, the fields the converter must not read filled with values that would
// change the answers if it did.
std::vector<uint8_t> Records()
{
    // The buffer is zeroed, so every byte not written below reads as 0. Record i starts at i *
    // RecordSize.
    std::vector<uint8_t> bytes(std::size(cases) * DosSavedGameObject::RecordSize, 0);
    for (size_t i = 0; i < std::size(cases); i++) {
        const size_t at = i * DosSavedGameObject::RecordSize;
        // Offset 0 is set to a nonzero value, so a zero here cannot make a record look empty.
        PutU16LE(bytes, at + 0, 1);
        PutU16LE(bytes, at + 4, cases[i].objectClass);
        PutU16LE(bytes, at + 6, cases[i].state16);
        // 6904 is itself a class-12 state: it gives kind 62, Dying, frame 2. If state or frame
        // came from offset 8 instead of offset 6, nearly every row would fail.
        PutU16LE(bytes, at + 8, 6904); // state32
        // 7 and 13, written at offsets 46 and 74, are both scratch1 values that pick scrolls. If
        // the converter took scratch1 from either offset, the scroll rows (for example scratch1 0,
        // which expects kind 34) would change.
        PutU16LE(bytes, at + 46, 7);
        // scratch1 goes at offset 72, which is the field that picks the scroll for class 2 and
        // splits exit from teleporter for class 15.
        PutU16LE(bytes, at + 72, cases[i].scratch1);
        PutU16LE(bytes, at + 74, 13);
    }
    return bytes;
}

// Reads every record in turn and checks the kind, state and frame for each one.
TEST(SavedGameConverterGravlund3DTest, ObjectsBecomeKindsStatesAndFrames)
{
    const std::vector<uint8_t> bytes = Records();
    ByteReader reader(bytes);
    const SavedGameConverterGravlund3D converter;
    for (const Case& c : cases) {
        DosSavedGameObject object;
        // ASSERT stops the test on a failed read, because every later record would then be out of
        // step with its row.
        ASSERT_TRUE(DosSavedGameObject::Read(reader, object));
        // The EXPECT lines below print only the values; this trace adds the row's inputs to each
        // failure.
        SCOPED_TRACE(testing::Message() << "class " << c.objectClass << " state16 " << c.state16 << " scratch1 "
                                        << c.scratch1);
        EXPECT_EQ(converter.GetActorIdForObject(object), c.kindId);
        EXPECT_EQ(converter.GetActorStateId(object), c.state);
        EXPECT_EQ(converter.GetAnimationFrame(object), c.frame);
    }
    // Every byte has been used by the reads, so the record count and RecordSize agree with the
    // buffer built by Records.
    EXPECT_EQ(reader.Remaining(), 0u);
}

// Every kind the tables name exists, and the state each state reference gives is one that
// kind has; only 6254 names a frame past the exploding wall's five, which the engine ignores.
TEST(SavedGameConverterGravlund3DTest, TablesNameKindsAndStatesTheGameHas)
{
    using namespace Gravlund3DDosSavedGames;
    // Maps each kind id to its definition; count() of 1 means the id is present.
    const ActorDefinitionMap& kinds = GetGravlund3DActorDefinitions();
    const SavedGameConverterGravlund3D converter;
    for (const ClassRow& row : GetClassTable())
        EXPECT_EQ(kinds.count(row.kindId), 1u) << "class " << row.objectClass;
    // The three tables are visited in this order, and the total checked at the end adds their
    // sizes: 12 item states, 25 remains states and 8 teleporter states.
    const std::vector<StateRow>* tables[]{&GetItemStates(), &GetRemainsStates(), &GetTeleporterStates()};
    size_t values = 0;
    for (const auto* table : tables) {
        for (const StateRow& row : *table) {
            ASSERT_EQ(kinds.count(row.kindId), 1u) << row.kindId;
            const ActorDefinition& kind = kinds.at(row.kindId);
            for (uint16_t state16 : row.states) {
                values++;
                DosSavedGameObject object;
                // Only state16 is set; every other field keeps the object's default. So this
                // checks that state and frame follow from state16 alone.
                object.state16 = state16;
                const ActorAnimation* animation = kind.FindAnimation(converter.GetActorStateId(object));
                // The state the converter answers must be one the row's kind has an animation for;
                // otherwise the frame check below would dereference null.
                ASSERT_NE(animation, nullptr) << state16;
                // State 6254 gives frame 5 of kind 4's Dead animation, which has five frames, so 5
                // equals frames.size() rather than being below it.
                if (state16 != 6254)
                    EXPECT_LT(converter.GetAnimationFrame(object), animation->frames.size()) << state16;
                else
                    EXPECT_EQ(converter.GetAnimationFrame(object), animation->frames.size());
            }
        }
    }
    // 12 + 25 + 8 = 45. A row dropped from or added to any table changes this count.
    EXPECT_EQ(values, 12u + 25u + 8u);
}

TEST(SavedGameConverterGravlund3DTest, LayoutHasEmptyTextsAndItsTwoLists)
{
    const DosSavedGameLayout& layout = Gravlund3DDosSavedGames::GetLayout();
    EXPECT_TRUE(layout.title.empty());
    EXPECT_TRUE(layout.versionText.empty());
    // List A runs 0 to 15 without 4 and 12; list B runs 0 to 27 without 4 and 6.
    EXPECT_EQ(layout.listA, (std::vector<int32_t>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15}));
    EXPECT_EQ(layout.listB, (std::vector<int32_t>{0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                  19, 20, 21, 22, 23, 24, 25, 26, 27}));
}

} // namespace
