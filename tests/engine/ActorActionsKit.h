#pragma once
// What the action tests build on: running games over each game's own kinds, small kinds of
// the tests' own for the actions no game's kinds single out, the walker's step, and random
// draws that start no attack by chance.
#include "engine/ActorDefinition.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <cstdint>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

namespace ActorActionsKit {

// Tiles a walker covers in a frame of `ms` at `speed`.
float Step(uint32_t ms, uint32_t speed);

// Seeds the random source so that none of the next draws starts a chaser's attack by chance
// (those come at draws divisible by 5000 / dt or 1000 / dt, both multiples of 50 here).
void SeedWithoutChanceAttacks(int draws = 32);

// Running games over a game's own kinds (and its changing walls), in the playing state.
std::unique_ptr<RunningGameHarness> Ossel(int32_t gameId = 1);
std::unique_ptr<RunningGameHarness> Wyrmfallow();
std::unique_ptr<RunningGameHarness> Thornreach();

constexpr float OsselSize = 0.2734375f;

// A game whose kinds a parameterised action test runs on.
struct ActionGame {
    const char* name;
    std::unique_ptr<RunningGameHarness> (*play)();
};
inline void PrintTo(const ActionGame& game, std::ostream* os) { *os << game.name; }
inline std::string ActionGameName(const ::testing::TestParamInfo<ActionGame>& info) { return info.param.name; }

const ActionGame OsselGame{"Ossel", [] { return Ossel(); }};
const ActionGame WyrmfallowGame{"Wyrmfallow", &Wyrmfallow};
const ActionGame ThornreachGame{"Thornreach", &Thornreach};

// Puts the actor into its first frame that runs `action`.
void EnterFrameOf(Actor& actor, ActorState state, ActorAction action, uint32_t now);

// The tests' own kinds, beside Ossel's, for actions that no game's kinds here single out.
namespace Own {
constexpr uint16_t Bouncer = 100;
constexpr uint16_t HintWalker = 101;
constexpr uint16_t Sinker = 102;
constexpr uint16_t Hider = 103;
constexpr uint16_t Burner = 104;       // TouchDamage
constexpr uint16_t Flicker = 105;      // FlickerAndHurt in its dead state
constexpr uint16_t FrameStepper = 106; // StepFrameByValue
constexpr uint16_t Sidestepper = 107;
constexpr uint16_t Noisy = 108; // the four actor sounds
constexpr uint16_t Points = 109;
constexpr uint16_t LevelBonus = 110;
constexpr uint16_t Gate = 111;
constexpr uint16_t Ending = 112;
constexpr uint16_t SolidWaiter = 113;
constexpr uint16_t WaiterAgain = 114;
constexpr uint16_t Unknown = 115;
} // namespace Own

// Ossel's kinds and the tests' own.
ActorDefinitionMap Kinds();

} // namespace ActorActionsKit
