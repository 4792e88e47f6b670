#pragma once
#include "engine/ActorState.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What the DOS program's saved games of Ossel mean by an object's state pointer (the word at
// byte 6 of its record). The pointers differ between the editions, the meaning does not.
namespace OsselDosStateTable {

struct Entry {
    uint16_t pointerV113; // GameId 0, the shareware edition
    uint16_t pointerV124; // GameId 1
    ActorState state;
    uint16_t frame;       // within the state's animation
    uint16_t objectClass; // the class whose kind this entry decides; 0 none
    uint16_t actorId;     // that kind, or the base that scratch1 is added to
    // When not 0, the kind is actorId + scratch1 for scratch1 from scratchLow to scratchHigh,
    // and no kind for any other scratch1.
    uint16_t scratchLow;
    uint16_t scratchHigh;
};

constexpr std::size_t EntryCount = 213;
constexpr std::size_t ClassCount = 27; // classes 27 and above give no kind
constexpr uint16_t KindFromEntry = 0xFFFF; // in the class table: the entry decides

const std::array<Entry, EntryCount>& GetEntries();
// The kind each object class 0-26 gives whatever its state, 0 none, or KindFromEntry.
const std::array<uint16_t, ClassCount>& GetClassKinds();

} // namespace OsselDosStateTable
