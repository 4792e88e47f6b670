#pragma once
#include "engine/DosSavedGameLayout.h"

#include <cstdint>
#include <vector>

// What Thornreach's DOS saved games hold and which actor kind each of their objects becomes.
// Built on first use and handed out by reference for the whole run.
namespace ThornreachDosSavedGames {

// Objects of these two classes are told apart by their state reference alone.
constexpr uint16_t ItemObjectClass = 2;
constexpr uint16_t ShotObjectClass = 36;
// Objects of this class belong in the level's non-blocking slots.
constexpr uint16_t NonBlockingObjectClass = 33;

struct ObjectClassRow {
    uint16_t objectClass;
    uint16_t actorId;
};

struct StateReferenceRow {
    std::vector<uint32_t> states; // the DOS program's 32-bit state references
    uint16_t actorId;
};

const DosSavedGameLayout& GetLayout();
// Every class but the two above; a class not listed has no kind.
const std::vector<ObjectClassRow>& GetClassTable();
const std::vector<StateReferenceRow>& GetItemStateTable();
const std::vector<StateReferenceRow>& GetShotStateTable();

} // namespace ThornreachDosSavedGames
