#pragma once
#include "engine/ActorDefinition.h"

#include <cstdint>

// One actor kind of each family the running game's actions deal with, with ids and spawn
// codes as the second game uses them where it has such a kind.
namespace FakeKind {
constexpr uint16_t StillObject = 1;     // state 12, solid, no behaviour
constexpr uint16_t ExplodingWall = 4;   // state 4: explodes its neighbours, clears its tile, goes
constexpr uint16_t Exit = 5;            // waits for a touch, then ExitLevel
constexpr uint16_t Teleporter = 6;      // waits for a touch, then Teleport; pairs by spawn code 31
constexpr uint16_t Player = 11;         // fires kind 70 (charged: 71)
constexpr uint16_t Explosion = 20;      // waits scratch2 tics, then dies and goes
constexpr uint16_t Item = 21;           // waiting item; touched: GiveZapper, Remove; shattered in state 3
constexpr uint16_t Key = 35;            // key 0: GiveKey, Remove
constexpr uint16_t MeleeChaser = 50;    // damage 5, chases and attacks
constexpr uint16_t RangedShooter = 51;  // damage 0, fires kind 72
constexpr uint16_t WallChanger = 52;    // waits, then steps wall sequences; leaves kind 1 behind
constexpr uint16_t PlayerMissile = 70;
constexpr uint16_t ChargedMissile = 71;
constexpr uint16_t EnemyMissile = 72;
} // namespace FakeKind

// A fresh copy each call, so a test may change its own.
ActorDefinitionMap MakeFakeActorDefinitions();
