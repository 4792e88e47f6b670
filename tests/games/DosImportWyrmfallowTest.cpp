// Wyrmfallow's DOS saved-game objects loaded by the running game through its DOS saved-game
// list with the real game object: every row of the converter's state-decided classes becomes
// its kind, in the grid or the slots, in state 0 where the kind has one and otherwise in the
// state it was made in; a state reference whose low half is not 0 becomes nothing.
#include "engine/Level.h"
#include "games/wyrmfallow/SavedGameConverterWyrmfallow.h"
#include "games/wyrmfallow/WyrmfallowActorKinds.h"
#include "platform/GameId.h"
#include "tests/games/DosImportKit.h"
#include "tests/games/GameObjectKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = ActorState;

// Named values for a row's inSlot column.
constexpr bool Grid = false;
constexpr bool Slot = true;

// The high halves from first to last make the kind; the state is the one the imported actor
// shows, at frame 0.
struct Row {
    // firstH to lastH is an inclusive range of high halves of the state reference; every value in
    // it must give the same kind.
    uint16_t objectClass;
    uint16_t firstH;
    uint16_t lastH;
    uint16_t scratch1;
    uint16_t kind;
    bool inSlot;
    S state;
};

// Each row is one load; for example, the first row makes three objects, for 0x1BFC, 0x1BFD and
// 0x1BFE. One kind may appear in several rows, as 40 does for 0x1C0A and 0x1C0F, and class 16
// chooses among kinds 6 to 10 by scratch word over one range.
const Row Rows[] = {
    {2, 0x1BFC, 0x1BFE, 0, 21, Grid, S::WaitingItem},
    {2, 0x1BFF, 0x1C01, 0, 22, Grid, S::WaitingItem},
    {2, 0x1C02, 0x1C02, 0, 23, Grid, S::WaitingItem},
    {2, 0x1C03, 0x1C03, 0, 35, Grid, S::WaitingItem},
    {2, 0x1C04, 0x1C04, 0, 36, Grid, S::WaitingItem},
    {2, 0x1C05, 0x1C05, 0, 37, Grid, S::WaitingItem},
    {2, 0x1C06, 0x1C06, 0, 38, Grid, S::WaitingItem},
    {2, 0x1C07, 0x1C07, 0, 24, Grid, S::WaitingItem},
    {2, 0x1C08, 0x1C09, 0, 25, Grid, S::WaitingItem},
    {2, 0x1C0A, 0x1C0A, 0, 40, Grid, S::WaitingItem},
    {2, 0x1C0F, 0x1C0F, 0, 40, Grid, S::WaitingItem},
    {2, 0x1C0B, 0x1C0B, 0, 41, Grid, S::WaitingItem},
    {2, 0x1C10, 0x1C10, 0, 41, Grid, S::WaitingItem},
    {2, 0x1C0C, 0x1C0C, 0, 42, Grid, S::WaitingItem},
    {2, 0x1C11, 0x1C11, 0, 42, Grid, S::WaitingItem},
    {2, 0x1C0D, 0x1C0D, 0, 43, Grid, S::WaitingItem},
    {2, 0x1C12, 0x1C12, 0, 43, Grid, S::WaitingItem},
    {2, 0x1C0E, 0x1C0E, 0, 44, Grid, S::WaitingItem},
    {2, 0x1C13, 0x1C13, 0, 44, Grid, S::WaitingItem},
    {2, 0x1C14, 0x1C14, 0, 20, Grid, S::Default},
    {2, 0x1C18, 0x1C19, 0, 26, Grid, S::WaitingItem},
    {12, 0x1BF7, 0x1BF9, 0, 70, Slot, S::FlyingMissile},
    {12, 0x1C14, 0x1C14, 0, 21, Slot, S::WaitingItem},
    {12, 0x1C1A, 0x1C1F, 0, 4, Slot, S::Dead},
    {12, 0x1C2D, 0x1C35, 0, 55, Slot, S::Walking},
    {12, 0x1C4A, 0x1C4E, 0, 61, Slot, S::Walking},
    {12, 0x1C5C, 0x1C5E, 0, 51, Slot, S::Walking},
    {12, 0x1C68, 0x1C6A, 0, 60, Slot, S::Walking},
    {12, 0x1C76, 0x1C77, 0, 64, Slot, S::Walking},
    {12, 0x1C7E, 0x1C7F, 0, 59, Slot, S::Walking},
    {12, 0x1C90, 0x1C92, 0, 54, Slot, S::Walking},
    {12, 0x1C9C, 0x1C9F, 0, 56, Slot, S::Walking},
    {12, 0x1CA5, 0x1CAB, 0, 62, Slot, S::Walking},
    {12, 0x1CB2, 0x1CB3, 0, 58, Slot, S::Walking},
    {12, 0x1CBE, 0x1CBF, 0, 57, Slot, S::Walking},
    {12, 0x1CC8, 0x1CCA, 0, 63, Slot, S::Walking},
    {12, 0x1CD5, 0x1CD7, 0, 50, Slot, S::Walking},
    {12, 0x1CE0, 0x1CE4, 0, 53, Slot, S::Walking},
    {16, 0x1C24, 0x1C24, 6, 5, Grid, S::WaitingItem}, // the exit gate, whatever the scratch word
    {16, 0x1C20, 0x1C23, 1, 6, Grid, S::WaitingItem},
    {16, 0x1C20, 0x1C23, 2, 7, Grid, S::WaitingItem},
    {16, 0x1C20, 0x1C23, 3, 8, Grid, S::WaitingItem},
    {16, 0x1C20, 0x1C23, 4, 9, Grid, S::WaitingItem},
    {16, 0x1C20, 0x1C23, 5, 10, Grid, S::WaitingItem},
    {20, 0x1BF7, 0x1BF9, 0, 70, Slot, S::FlyingMissile}, // a missile kind, whatever its class
    {20, 0x1BFB, 0x1BFB, 0, 20, Grid, S::Default},
    {28, 0x1CFD, 0x1D02, 0, 93, Grid, S::FlatGate},
    {28, 0x1D03, 0x1D03, 0, 65, Grid, S::Walking},
    {33, 0x1C15, 0x1C15, 0, 1, Grid, S::SolidFixture},
    {33, 0x1C16, 0x1C16, 0, 2, Grid, S::SolidFixture},
    {33, 0x1C17, 0x1C17, 0, 3, Grid, S::SolidFixture},
    {33, 0x1CB5, 0x1CB6, 0, 57, Grid, S::Walking},
    {33, 0x1CDB, 0x1CDB, 0, 53, Grid, S::Walking},
    {33, 0x1CF6, 0x1CF6, 0, 12, Grid, S::SolidFixture},
    {33, 0x1CF7, 0x1CF9, 0, 13, Grid, S::Default},
    {33, 0x1CFA, 0x1CFB, 0, 14, Grid, S::SolidFixture},
    {33, 0x1CFC, 0x1CFC, 0, 15, Grid, S::SolidFixture},
};

// The row's objects lie along y = 3 in order; each has a twin on y = 5 whose reference has
// the same high half and a low half that is not 0.
constexpr uint16_t FirstX = 2;
constexpr uint16_t RowY = 3;
constexpr uint16_t TwinY = 5;
// Low halves for the twins, taken in turn by i % 3, so each row tries up to three different
// non-zero lows.
constexpr uint16_t TwinLows[] = {0x0001, 0x8000, 0xFFFF};

// Everything runs in one DosImportGame, with a separately named save per row.
TEST(DosImportWyrmfallow, EveryStateRowThroughTheRunningGame)
{
    DosImportGame running(GameId::Wyrmfallow);
    for (const Row& row : Rows) {
        SCOPED_TRACE("class " + std::to_string(row.objectClass) + " from " + std::to_string(row.firstH) +
                     " scratch " + std::to_string(row.scratch1));
        std::vector<DosSavedGameObject> objects;
        // Inclusive count; for example, 0x1C2D to 0x1C35 gives 9 objects.
        const uint16_t count = static_cast<uint16_t>(row.lastH - row.firstH + 1);
        for (uint16_t i = 0; i < count; i++) {
            // The high half goes in the top 16 bits and the low half is 0; for example, 0x1C03
            // gives 0x1C030000.
            const uint32_t state = static_cast<uint32_t>(row.firstH + i) << 16;
            const auto x = static_cast<uint16_t>(FirstX + i);
            objects.push_back(MakeDosObject({.objectClass = row.objectClass, .state32 = state,
                                             .scratch1 = row.scratch1, .tileX = x, .tileY = RowY}));
            // The twin keeps the high half but gets a non-zero low half (for i = 1, 0x8000) and
            // must become nothing, so only `count` actors are expected, not twice that.
            objects.push_back(MakeDosObject({.objectClass = row.objectClass, .state32 = state | TwinLows[i % 3],
                                             .scratch1 = row.scratch1, .tileX = x, .tileY = TwinY}));
        }
        const Level* level = running.Load(objects);
        ASSERT_NE(level, nullptr);
        const size_t inGrid = CountBlockingActors(*level);
        const size_t inSlots = CountNonBlockingActors(*level);
        // Only the row's y = 3 objects may appear, all in the grid or all in the slots as the row
        // says.
        EXPECT_EQ(inGrid, row.inSlot ? 0u : count);
        EXPECT_EQ(inSlots, row.inSlot ? count : 0u);
        // When the counts are wrong, the per-actor checks are skipped, because slot indexes would
        // no longer line up with the records.
        if (inGrid + inSlots != count)
            continue;
        for (uint16_t i = 0; i < count; i++) {
            const auto x = static_cast<uint16_t>(FirstX + i);
            // Slot index i matches record i only because the twins in between become no actor.
            const Actor* actor = row.inSlot ? level->GetNonBlockingActor(i) : level->GetBlockingActor(x, RowY);
            EXPECT_NE(actor, nullptr) << i;
            if (!actor)
                continue;
            EXPECT_EQ(actor->GetDefinition().id, row.kind) << i;
            EXPECT_EQ(actor->GetTileX(), x) << "the slots keep the order of the records";
            EXPECT_EQ(actor->GetTileY(), RowY);
            EXPECT_EQ(actor->GetState(), row.state) << i;
            EXPECT_EQ(actor->GetFrameIndex(), 0) << i;
            EXPECT_EQ(actor->GetScratch1(), row.scratch1) << i;
        }
    }
}

// Class 2 takes the grid cell of (4, 2), class 12 on the same tile still gets a slot, and class 33
// on that tile is left out of the grid, so only one grid actor remains.
TEST(DosImportWyrmfallow, Class12GoesToASlotBesideTheGridActorOfItsTile)
{
    const SavedGameConverterWyrmfallow converter;
    const std::unique_ptr<Level> level =
        ImportIntoOpenLevel(converter, GetWyrmfallowActorDefinitions(),
                            {
                                MakeDosObject({.objectClass = 2, .state32 = 0x1C030000, .tileX = 4, .tileY = 2}),
                                MakeDosObject({.objectClass = 12, .state32 = 0x1C1D0000, .tileX = 4, .tileY = 2}),
                                MakeDosObject({.objectClass = 33, .state32 = 0x1C150000, .tileX = 4, .tileY = 2}),
                                MakeDosObject({.objectClass = 13, .state32 = 0x1C1D0000, .tileX = 5, .tileY = 2}),
                            });
    ASSERT_EQ(CountBlockingActors(*level), 1u) << "class 33 is no slot class here; class 13 is no actor";
    EXPECT_EQ(level->GetBlockingActor(4, 2)->GetDefinition().id, 35);
    ASSERT_EQ(CountNonBlockingActors(*level), 1u);
    EXPECT_EQ(level->GetNonBlockingActor(0)->GetDefinition().id, 4);
    EXPECT_EQ(level->GetNonBlockingActor(0)->GetState(), S::Dead);
}

} // namespace
