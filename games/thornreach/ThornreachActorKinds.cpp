#include "games/thornreach/ThornreachActorKinds.h"

#include "games/thornreach/ThornreachAnimations.h"

#include <utility>
#include <vector>

// Thornreach's actor kinds, one row per kind in id order. Each kind places from one object
// code at every difficulty, so its three spawn codes are equal. Built on first use, after the
// state maps it copies, and never changed, so no start-up order between source files matters.

namespace {

using enum ActorState;

std::vector<ActorDefinition> Kinds()
{
    const ThornreachAnimations::StateMapsByKind& monster = ThornreachAnimations::GetMonsterStateMaps();
    const ThornreachAnimations::StateMapsByKind& other = ThornreachAnimations::GetOtherStateMaps();

    // The sizes 0.333 and 0.4 are the floats nearest to them; every other size is exact.
    return {
        // id, spawn codes, health, size, radar category, radar colour, state map, initial state, damage, hurt sound, speed, action parameter, projectile
        {1, {52, 52, 52}, 1, 0.078125f, 1, 15, other.at(1), SolidFixture, 0, 21, 0, 0, 0}, // obstacle
        {2, {53, 53, 53}, 1, 0.078125f, 1, 15, other.at(2), SolidFixture, 0, 21, 0, 0, 0}, // obstacle
        {4, {0, 0, 0}, 1, 0.0390625f, 1, 15, other.at(4), Dead, 0, 0, 0, 0, 0}, // exploding wall
        {5, {38, 38, 38}, 1, 0.333f, 1, 15, other.at(5), Default, 0, 0, 0, 0, 0}, // exit gate
        {11, {0, 0, 0}, 100, 0.4f, 0, 15, other.at(11), Walking, 0, 0, 0, 0, 70}, // player
        {20, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(20), Default, 0, 0, 0, 0, 0}, // explosion
        {21, {5, 5, 5}, 1, 0.2734375f, 1, 15, other.at(21), WaitingItem, 0, 29, 0, 0, 0}, // Zapper charge
        {22, {6, 6, 6}, 1, 0.2734375f, 1, 15, other.at(22), WaitingItem, 0, 29, 0, 0, 0}, // Xterminator
        {23, {7, 7, 7}, 1, 0.2734375f, 1, 15, other.at(23), WaitingItem, 0, 29, 0, 0, 0}, // potion
        {24, {49, 49, 49}, 1, 0.2734375f, 1, 15, other.at(24), WaitingItem, 0, 29, 0, 0, 0}, // chest
        {25, {49, 49, 49}, 1, 0.2734375f, 1, 15, other.at(25), WaitingItem, 0, 29, 0, 0, 0}, // chest
        {26, {57, 57, 57}, 1, 0.2734375f, 1, 15, other.at(26), WaitingItem, 0, 29, 0, 0, 0}, // time stop
        {27, {48, 48, 48}, 1, 0.2734375f, 1, 15, other.at(27), WaitingItem, 0, 29, 0, 0, 0}, // chest
        {35, {8, 8, 8}, 1, 0.2734375f, 1, 15, other.at(35), WaitingItem, 0, 0, 0, 0, 0}, // key 0
        {36, {9, 9, 9}, 1, 0.2734375f, 1, 15, other.at(36), WaitingItem, 0, 0, 0, 1, 0}, // key 1
        {37, {10, 10, 10}, 1, 0.2734375f, 1, 15, other.at(37), WaitingItem, 0, 0, 0, 2, 0}, // key 2
        {38, {11, 11, 11}, 1, 0.2734375f, 1, 15, other.at(38), WaitingItem, 0, 0, 0, 3, 0}, // key 3
        {40, {40, 40, 40}, 1, 0.2734375f, 1, 15, other.at(40), WaitingItem, 0, 0, 0, 0, 0}, // gem 0
        {41, {43, 43, 43}, 1, 0.2734375f, 1, 15, other.at(41), WaitingItem, 0, 0, 0, 3, 0}, // gem 3
        {42, {41, 41, 41}, 1, 0.2734375f, 1, 15, other.at(42), WaitingItem, 0, 0, 0, 1, 0}, // gem 1
        {43, {42, 42, 42}, 1, 0.2734375f, 1, 15, other.at(43), WaitingItem, 0, 0, 0, 2, 0}, // gem 2
        {44, {44, 44, 44}, 1, 0.2734375f, 1, 15, other.at(44), WaitingItem, 0, 0, 0, 4, 0}, // gem 4
        {52, {26, 26, 26}, 100, 0.1953125f, 8, 15, monster.at(52), Walking, 0, 22, 2048, 0, 82}, // monster
        {53, {24, 24, 24}, 10, 0.1875f, 2, 15, monster.at(53), Walking, 10, 22, 4096, 0, 0}, // monster
        {54, {13, 13, 13}, 13, 0.109375f, 4, 12, monster.at(54), Default, 0, 22, 2200, 0, 73}, // monster
        {55, {29, 29, 29}, 16, 0.2734375f, 5, 6, monster.at(55), Default, 0, 22, 3000, 0, 75}, // monster
        {56, {17, 17, 17}, 12, 0.2734375f, 3, 9, monster.at(56), Walking, 0, 22, 3072, 0, 76}, // monster
        {57, {15, 15, 15}, 30, 0.2734375f, 7, 5, monster.at(57), Walking, 15, 22, 2048, 0, 0}, // monster
        {58, {21, 21, 21}, 20, 0.1953125f, 4, 4, monster.at(58), Walking, 0, 22, 1800, 0, 77}, // monster
        {59, {23, 23, 23}, 10, 0.2734375f, 8, 15, monster.at(59), Walking, 0, 22, 1536, 0, 72}, // monster
        {60, {14, 14, 14}, 10, 0.15625f, 5, 7, monster.at(60), Walking, 0, 22, 1500, 0, 74}, // monster
        {61, {27, 27, 27}, 15, 0.2734375f, 7, 13, monster.at(61), Walking, 0, 22, 3500, 0, 0}, // monster
        {62, {30, 30, 30}, 30, 0.2734375f, 3, 1, monster.at(62), Walking, 15, 22, 2048, 0, 0}, // monster
        {63, {12, 12, 12}, 15, 0.25f, 6, 2, monster.at(63), Default, 7, 22, 1000, 0, 0}, // monster
        {64, {22, 22, 22}, 15, 0.2734375f, 5, 14, monster.at(64), Walking, 10, 22, 2500, 0, 0}, // monster
        {65, {28, 28, 28}, 15, 0.1953125f, 5, 8, monster.at(65), Default, 0, 22, 2200, 0, 78}, // monster
        {66, {20, 20, 20}, 12, 0.15625f, 5, 14, monster.at(66), Walking, 0, 22, 2036, 0, 79}, // monster
        {67, {19, 19, 19}, 25, 0.2734375f, 3, 9, monster.at(67), Walking, 0, 22, 1700, 0, 80}, // monster
        {68, {16, 16, 16}, 15, 0.078125f, 7, 13, monster.at(68), Walking, 0, 22, 3000, 0, 81}, // monster
        {69, {18, 18, 18}, 20, 0.15625f, 4, 4, monster.at(69), Walking, 10, 22, 2048, 0, 0}, // monster
        {70, {0, 0, 0}, 1, 0.0546875f, 2, 15, other.at(70), FlyingMissile, 1, 0, 10000, 0, 0}, // player's shot
        {71, {0, 0, 0}, 1, 0.1875f, 2, 15, other.at(70), FlyingMissile, 3, 0, 10000, 0, 0}, // Xterminator's shot
        {72, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(72), FlyingMissile, 3, 0, 10000, 0, 0}, // missile of 59
        {73, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(73), FlyingMissile, 2, 0, 10000, 0, 0}, // missile of 54
        {74, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(74), FlyingMissile, 3, 0, 8000, 0, 0}, // missile of 60
        {75, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(75), FlyingMissile, 5, 0, 10000, 0, 0}, // missile of 55
        {76, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(76), FlyingMissile, 7, 0, 10000, 0, 0}, // missile of 56
        {77, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(77), Appearing, 7, 0, 8500, 0, 0}, // missile of 58
        {78, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(78), FlyingMissile, 5, 0, 10000, 0, 0}, // missile of 65
        {79, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(79), FlyingMissile, 7, 0, 10000, 0, 0}, // missile of 66
        {80, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(80), FlyingMissile, 15, 0, 7000, 0, 0}, // missile of 67
        {81, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(81), FlyingMissile, 5, 0, 5000, 0, 0}, // missile of 68
        {82, {0, 0, 0}, 1, 0.2734375f, 1, 15, other.at(82), FlyingMissile, 25, 0, 10000, 0, 0}, // missile of 52
        {90, {36, 36, 36}, 1, 0.078125f, 1, 15, other.at(90), SolidFixture, 0, 21, 0, 0, 0}, // obstacle
        {91, {45, 45, 45}, 1, 0.078125f, 1, 15, other.at(91), SolidFixture, 0, 21, 0, 0, 0}, // obstacle
        {92, {46, 46, 46}, 1, 0.078125f, 1, 15, other.at(92), SolidFixture, 0, 21, 0, 0, 0}, // obstacle
        {93, {50, 50, 50}, 1, 0.078125f, 1, 15, other.at(93), SolidFixture, 0, 21, 0, 0, 0}, // obstacle
        {94, {31, 31, 31}, 1, 0.078125f, 1, 15, other.at(94), SolidFixture, 0, 21, 0, 0, 0}, // obstacle
        {95, {32, 32, 32}, 1, 0.2734375f, 1, 15, other.at(95), Default, 0, 0, 0, 0, 0}, // door
        {96, {37, 37, 37}, 1, 0.078125f, 1, 15, other.at(96), SolidFixture, 0, 21, 0, 0, 0}, // obstacle
        {97, {51, 51, 51}, 1, 0.078125f, 1, 15, other.at(97), SolidFixture, 0, 21, 0, 0, 0}, // obstacle
        {98, {47, 47, 47}, 20, 0.2734375f, 1, 15, other.at(98), FlatGate, 94, 21, 0, 0, 0}, // hazard
    };
}

} // namespace

const ActorDefinitionMap& GetThornreachActorDefinitions()
{
    static const ActorDefinitionMap definitions = [] {
        ActorDefinitionMap map;
        for (ActorDefinition& kind : Kinds())
            map.emplace(kind.id, std::move(kind));
        return map;
    }();
    return definitions;
}
