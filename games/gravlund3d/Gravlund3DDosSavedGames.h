#pragma once
#include "engine/ActorState.h"
#include "engine/DosSavedGameLayout.h"

#include <cstdint>
#include <vector>

// Gravlund 3-D's DOS saved games: their layout record and the tables that turn the DOS
// program's object classes and state references into kinds, states and frames. Built on
// first use and constant afterwards.
namespace Gravlund3DDosSavedGames {

const DosSavedGameLayout& GetLayout();

// Object class to kind, for the classes whose kind does not depend on the state.
struct ClassRow {
    uint16_t objectClass;
    uint16_t kindId;
};
const std::vector<ClassRow>& GetClassTable();

// State references to kind, for the classes whose kind does.
struct StateRow {
    std::vector<uint16_t> states;
    uint16_t kindId;
};
const std::vector<StateRow>& GetItemStates();       // class 2
const std::vector<StateRow>& GetRemainsStates();    // class 12: exploding walls and monsters' remains
const std::vector<StateRow>& GetTeleporterStates(); // class 15 with a non-zero scratch1

constexpr uint16_t ItemClass = 2;
constexpr uint16_t RemainsClass = 12;
constexpr uint16_t GateClass = 15;
// The scroll state: scratch1 7-13 names scrolls 0-6 (kinds 27-33); any other value scroll 7.
constexpr uint16_t ScrollState = 6174;
constexpr uint16_t FirstScrollScratch = 7;
constexpr uint16_t LastScrollScratch = 13;
constexpr uint16_t FirstScrollKind = 27;
constexpr uint16_t ExitGateKind = 5;

// A run of state references firstState, firstState + 10, ... and what each gives.
struct StateFrame {
    ActorState state;
    uint16_t frame;
};
struct StateBlock {
    uint16_t firstState;
    std::vector<StateFrame> steps;
};
constexpr uint16_t StateBlockStep = 10;
const std::vector<StateBlock>& GetStateBlocks();

} // namespace Gravlund3DDosSavedGames
