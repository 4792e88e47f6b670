#include "games/wyrmfallow/SavedGameConverterWyrmfallow.h"

#include "engine/DosSavedGameObject.h"

namespace {

// Classes whose kind does not depend on the object's state.
struct ClassRow {
    uint16_t objectClass;
    uint16_t actorId;
};

// object class, actor id
constexpr ClassRow ClassRows[] = {
    {1, 11}, // the player
    {3, 64},
    {4, 58},
    {5, 51},
    {6, 55},
    {7, 57},
    {8, 59},
    {9, 70},
    {10, 71},
    {11, 72},
    {14, 62},
    {15, 75},
    {17, 50},
    {18, 63},
    {19, 61},
    {21, 60},
    {22, 52},
    {23, 73},
    {24, 53},
    {25, 74},
    {26, 56},
    {27, 26},
    {30, 76},
    {31, 54},
    {32, 54},
};

constexpr int32_t AnyScratch = -1;

// Classes whose kind the DOS program's state reference decides: the high half of that
// reference from first to last inclusive (its low half must be 0), and for the teleporters
// also the first scratch word.
struct StateRow {
    uint16_t objectClass;
    uint16_t firstState;
    uint16_t lastState;
    int32_t scratch1;
    uint16_t actorId;
};

// object class, first state, last state, scratch word, actor id
constexpr StateRow StateRows[] = {
    {2, 0x1BFC, 0x1BFE, AnyScratch, 21},
    {2, 0x1BFF, 0x1C01, AnyScratch, 22},
    {2, 0x1C02, 0x1C02, AnyScratch, 23},
    {2, 0x1C03, 0x1C03, AnyScratch, 35},
    {2, 0x1C04, 0x1C04, AnyScratch, 36},
    {2, 0x1C05, 0x1C05, AnyScratch, 37},
    {2, 0x1C06, 0x1C06, AnyScratch, 38},
    {2, 0x1C07, 0x1C07, AnyScratch, 24},
    {2, 0x1C08, 0x1C09, AnyScratch, 25},
    {2, 0x1C0A, 0x1C0A, AnyScratch, 40},
    {2, 0x1C0F, 0x1C0F, AnyScratch, 40},
    {2, 0x1C0B, 0x1C0B, AnyScratch, 41},
    {2, 0x1C10, 0x1C10, AnyScratch, 41},
    {2, 0x1C0C, 0x1C0C, AnyScratch, 42},
    {2, 0x1C11, 0x1C11, AnyScratch, 42},
    {2, 0x1C0D, 0x1C0D, AnyScratch, 43},
    {2, 0x1C12, 0x1C12, AnyScratch, 43},
    {2, 0x1C0E, 0x1C0E, AnyScratch, 44},
    {2, 0x1C13, 0x1C13, AnyScratch, 44},
    {2, 0x1C14, 0x1C14, AnyScratch, 20}, // the explosion
    {2, 0x1C18, 0x1C19, AnyScratch, 26},
    {12, 0x1BF7, 0x1BF9, AnyScratch, 70},
    {12, 0x1C14, 0x1C14, AnyScratch, 21},
    {12, 0x1C1A, 0x1C1F, AnyScratch, 4}, // the exploding wall
    {12, 0x1C2D, 0x1C35, AnyScratch, 55},
    {12, 0x1C4A, 0x1C4E, AnyScratch, 61},
    {12, 0x1C5C, 0x1C5E, AnyScratch, 51},
    {12, 0x1C68, 0x1C6A, AnyScratch, 60},
    {12, 0x1C76, 0x1C77, AnyScratch, 64},
    {12, 0x1C7E, 0x1C7F, AnyScratch, 59},
    {12, 0x1C90, 0x1C92, AnyScratch, 54},
    {12, 0x1C9C, 0x1C9F, AnyScratch, 56},
    {12, 0x1CA5, 0x1CAB, AnyScratch, 62},
    {12, 0x1CB2, 0x1CB3, AnyScratch, 58},
    {12, 0x1CBE, 0x1CBF, AnyScratch, 57},
    {12, 0x1CC8, 0x1CCA, AnyScratch, 63},
    {12, 0x1CD5, 0x1CD7, AnyScratch, 50},
    {12, 0x1CE0, 0x1CE4, AnyScratch, 53},
    {16, 0x1C24, 0x1C24, AnyScratch, 5}, // the exit gate
    {16, 0x1C20, 0x1C23, 1, 6}, // the teleporters
    {16, 0x1C20, 0x1C23, 2, 7},
    {16, 0x1C20, 0x1C23, 3, 8},
    {16, 0x1C20, 0x1C23, 4, 9},
    {16, 0x1C20, 0x1C23, 5, 10},
    {20, 0x1BF7, 0x1BF9, AnyScratch, 70},
    {20, 0x1BFB, 0x1BFB, AnyScratch, 20},
    {28, 0x1CFD, 0x1D02, AnyScratch, 93},
    {28, 0x1D03, 0x1D03, AnyScratch, 65},
    {33, 0x1C15, 0x1C15, AnyScratch, 1},
    {33, 0x1C16, 0x1C16, AnyScratch, 2},
    {33, 0x1C17, 0x1C17, AnyScratch, 3},
    {33, 0x1CB5, 0x1CB6, AnyScratch, 57},
    {33, 0x1CDB, 0x1CDB, AnyScratch, 53},
    {33, 0x1CF6, 0x1CF6, AnyScratch, 12},
    {33, 0x1CF7, 0x1CF9, AnyScratch, 13},
    {33, 0x1CFA, 0x1CFB, AnyScratch, 14},
    {33, 0x1CFC, 0x1CFC, AnyScratch, 15},
};

constexpr uint16_t NonBlockingClass = 12;

} // namespace

uint16_t SavedGameConverterWyrmfallow::GetActorIdForObject(const DosSavedGameObject& object) const
{
    for (const ClassRow& row : ClassRows)
        if (row.objectClass == object.objectClass)
            return row.actorId;

    // The DOS program stored a pointer to its state record; one whose low half is not 0 is
    // none of the states the rows name.
    if ((object.state32 & 0xFFFFu) != 0)
        return 0;
    const auto state = static_cast<uint16_t>(object.state32 >> 16);
    for (const StateRow& row : StateRows)
        if (row.objectClass == object.objectClass && state >= row.firstState && state <= row.lastState &&
            (row.scratch1 == AnyScratch || row.scratch1 == object.scratch1))
            return row.actorId;
    return 0;
}

ActorState SavedGameConverterWyrmfallow::GetActorStateId(const DosSavedGameObject&) const
{
    return ActorState::Walking;
}

uint16_t SavedGameConverterWyrmfallow::GetAnimationFrame(const DosSavedGameObject&) const
{
    return 0;
}

bool SavedGameConverterWyrmfallow::IsNonBlockingObjectClass(uint16_t objectClass) const
{
    return objectClass == NonBlockingClass;
}
