#include "games/wyrmfallow/WyrmfallowActorKinds.h"

#include "games/wyrmfallow/WyrmfallowAnimations.h"

#include <utility>
#include <vector>

namespace {

constexpr float Standard = 0.2734375f; // 35/128: most kinds' half extent

std::vector<ActorDefinition> MakeRows()
{
    using S = ActorState;
    const WyrmfallowStateMaps m = MakeWyrmfallowStateMaps();

    // id, spawn codes by difficulty, health, size, radar category, radar colour, animations,
    // initial state, damage, hurt sound, speed, action parameter, projectile
    return {
        // Obstacle, items, melee monsters and flat scenery.
        {12, {54, 54, 54}, 1, Standard, 1, 15, m.kind12, S::SolidFixture, 0, 21, 0, 0, 0}, // solid obstacle
        {21, {5, 5, 5}, 1, Standard, 1, 15, m.kind21, S::WaitingItem, 0, 29, 0, 0, 0}, // Zapper charge
        {24, {49, 49, 49}, 1, Standard, 1, 15, m.kind24, S::WaitingItem, 0, 29, 0, 0, 0}, // chest
        {54, {51, 51, 51}, 10, Standard, 0, 7, m.kind54, S::SecondHidden, 4, 22, 1947, 0, 0}, // waits sidestepping, strikes
        {58, {25, 25, 25}, 1, Standard, 0, 8, m.kind58, S::Walking, 4, 22, 2000, 0, 0}, // strikes and runs away
        {63, {30, 30, 30}, 15, Standard, 5, 6, m.kind63, S::Default, 2, 22, 1900, 0, 0}, // waits, strikes
        {80, {52, 52, 52}, 1, Standard, 1, 15, m.kind80, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {81, {60, 60, 60}, 1, Standard, 1, 15, m.kind81, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {82, {61, 61, 61}, 1, Standard, 1, 15, m.kind82, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {83, {62, 62, 62}, 1, Standard, 1, 15, m.kind83, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {84, {63, 63, 63}, 1, Standard, 1, 15, m.kind84, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {85, {64, 64, 64}, 1, Standard, 1, 15, m.kind85, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {86, {67, 67, 67}, 1, Standard, 1, 15, m.kind86, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {87, {68, 68, 68}, 1, Standard, 1, 15, m.kind87, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {88, {69, 69, 69}, 1, Standard, 1, 15, m.kind88, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {89, {70, 70, 70}, 1, Standard, 1, 15, m.kind89, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {90, {71, 71, 71}, 1, Standard, 1, 15, m.kind90, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {91, {66, 66, 66}, 1, Standard, 1, 15, m.kind91, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery
        {92, {57, 57, 57}, 1, Standard, 1, 15, m.kind92, S::FlatGate, 0, 0, 0, 0, 0}, // flat scenery

        // Blasts, obstacles, time stop, gems, shooters and their missiles, the hazard.
        {4, {0, 0, 0}, 1, 0.0390625f, 1, 15, m.kind4, S::Dead, 0, 0, 0, 0, 0}, // exploding wall
        {14, {56, 56, 56}, 1, Standard, 1, 15, m.kind14, S::SolidFixture, 0, 21, 0, 0, 0}, // solid obstacle, animated
        {15, {58, 58, 58}, 1, Standard, 1, 15, m.kind15, S::SolidFixture, 0, 21, 0, 0, 0}, // solid obstacle
        {20, {0, 0, 0}, 1, Standard, 1, 15, m.kind20, S::Default, 0, 0, 0, 0, 0}, // explosion
        {26, {39, 39, 39}, 1, Standard, 1, 15, m.kind26, S::WaitingItem, 0, 29, 0, 0, 0}, // time-stop item
        {40, {40, 40, 40}, 1, Standard, 1, 15, m.kind40, S::WaitingItem, 0, 0, 0, 0, 0}, // gem 0
        {41, {43, 43, 43}, 1, Standard, 1, 15, m.kind41, S::WaitingItem, 0, 0, 0, 3, 0}, // gem 3
        {42, {41, 41, 41}, 1, Standard, 1, 15, m.kind42, S::WaitingItem, 0, 0, 0, 1, 0}, // gem 1
        {43, {42, 42, 42}, 1, Standard, 1, 15, m.kind43, S::WaitingItem, 0, 0, 0, 2, 0}, // gem 2
        {44, {44, 44, 44}, 1, Standard, 1, 15, m.kind44, S::WaitingItem, 0, 0, 0, 4, 0}, // gem 4
        {60, {26, 26, 26}, 15, Standard, 4, 4, m.kind60, S::Walking, 0, 22, 1200, 0, 73}, // wandering shooter
        {61, {24, 24, 24}, 20, Standard, 3, 1, m.kind61, S::Default, 0, 22, 2200, 0, 76}, // lurking shooter
        {73, {0, 0, 0}, 1, Standard, 1, 15, m.kind73, S::FlyingMissile, 1, 0, 5000, 0, 0}, // missile of kind 60
        {76, {0, 0, 0}, 1, Standard, 1, 15, m.kind76, S::FlyingMissile, 7, 0, 10000, 0, 0}, // missile of kind 61
        {93, {59, 59, 59}, 20, Standard, 1, 15, m.kind93, S::FlatGate, 20, 21, 0, 0, 0}, // hazard that hurts on touch

        // The player, items, keys, monsters and missiles.
        {11, {0, 0, 0}, 100, 0.4f, 0, 15, m.kind11, S::Walking, 0, 0, 0, 0, 70}, // the player
        {22, {6, 6, 6}, 1, Standard, 1, 15, m.kind22, S::WaitingItem, 0, 29, 0, 0, 0}, // Xterminator
        {23, {7, 7, 7}, 1, Standard, 1, 15, m.kind23, S::WaitingItem, 0, 29, 0, 0, 0}, // cure potion
        {35, {8, 8, 8}, 1, Standard, 1, 15, m.kind35, S::WaitingItem, 0, 0, 0, 0, 0}, // key 0, red
        {36, {9, 9, 9}, 1, Standard, 1, 15, m.kind36, S::WaitingItem, 0, 0, 0, 1, 0}, // key 1, yellow
        {37, {10, 10, 10}, 1, Standard, 1, 15, m.kind37, S::WaitingItem, 0, 0, 0, 2, 0}, // key 2, green
        {38, {11, 11, 11}, 1, Standard, 1, 15, m.kind38, S::WaitingItem, 0, 0, 0, 3, 0}, // key 3, blue
        {51, {37, 37, 37}, 12, Standard, 5, 14, m.kind51, S::Walking, 6, 22, 2036, 0, 0}, // melee monster
        {56, {20, 20, 20}, 50, Standard, 4, 4, m.kind56, S::Walking, 15, 22, 2048, 0, 0}, // melee, chases in pain
        {59, {27, 27, 27}, 12, Standard, 4, 12, m.kind59, S::Walking, 0, 22, 3072, 0, 72}, // ranged, wanders
        {62, {28, 28, 28}, 100, Standard, 8, 15, m.kind62, S::Walking, 0, 22, 2048, 0, 74}, // ranged, may leave a key
        {64, {23, 23, 23}, 12, 0.234375f, 3, 9, m.kind64, S::Walking, 0, 22, 2500, 0, 75}, // ranged, wanders
        {65, {65, 65, 65}, 12, Standard, 1, 14, m.kind65, S::Default, 6, 22, 2036, 0, 0}, // waits, then as kind 51
        {70, {0, 0, 0}, 1, 0.0546875f, 2, 15, m.kinds70And71, S::FlyingMissile, 1, 0, 10000, 0, 0}, // player's shot
        {71, {0, 0, 0}, 1, 0.1875f, 2, 15, m.kinds70And71, S::FlyingMissile, 3, 0, 10000, 0, 0}, // Xterminator missile
        {72, {0, 0, 0}, 1, Standard, 1, 15, m.kind72, S::FlyingMissile, 2, 0, 10000, 0, 0}, // missile of kind 59
        {74, {0, 0, 0}, 1, Standard, 1, 15, m.kind74, S::FlyingMissile, 25, 0, 10000, 0, 0}, // missile of kind 62
        {75, {0, 0, 0}, 1, Standard, 1, 15, m.kind75, S::FlyingMissile, 3, 0, 6500, 0, 0}, // missile of kind 64

        // Obstacles, the exit gate, teleporters, scenery, the chest, touch monsters, the wall changer.
        {1, {45, 45, 45}, 1, Standard, 1, 15, m.kind1, S::SolidFixture, 0, 21, 0, 0, 0}, // solid obstacle
        {2, {46, 46, 46}, 1, Standard, 1, 15, m.kind2, S::SolidFixture, 0, 21, 0, 0, 0}, // solid obstacle
        {3, {47, 47, 47}, 1, Standard, 1, 15, m.kind3, S::SolidFixture, 0, 21, 0, 0, 0}, // solid obstacle
        {5, {53, 53, 53}, 1, 0.333f, 1, 15, m.kind5, S::WaitingItem, 0, 21, 0, 0, 0}, // exit gate
        {6, {31, 31, 31}, 1, 0.333f, 1, 15, m.kinds6To10, S::WaitingItem, 0, 21, 0, 1, 0}, // teleporter
        {7, {32, 32, 32}, 1, 0.333f, 1, 15, m.kinds6To10, S::WaitingItem, 0, 21, 0, 2, 0}, // teleporter
        {8, {33, 33, 33}, 1, 0.333f, 1, 15, m.kinds6To10, S::WaitingItem, 0, 21, 0, 3, 0}, // teleporter
        {9, {34, 34, 34}, 1, 0.333f, 1, 15, m.kinds6To10, S::WaitingItem, 0, 21, 0, 4, 0}, // teleporter
        {10, {35, 35, 35}, 1, 0.333f, 1, 15, m.kinds6To10, S::WaitingItem, 0, 21, 0, 5, 0}, // teleporter
        {13, {55, 55, 55}, 1, Standard, 1, 15, m.kind13, S::Default, 0, 21, 0, 0, 0}, // animated scenery
        {25, {49, 49, 49}, 1, Standard, 1, 15, m.kind25, S::WaitingItem, 0, 29, 0, 0, 0}, // chest, ground colour 1
        {50, {36, 36, 36}, 5, Standard, 7, 13, m.kind50, S::Default, 8, 22, 2500, 0, 0}, // waits unseen, fights
        {52, {38, 38, 38}, 1, Standard, 1, 14, m.kind52, S::Default, 6, 22, 0, 51, 0}, // wall changer
        {53, {50, 50, 50}, 12, Standard, 5, 6, m.kind53, S::Default, 7, 22, 2500, 0, 0}, // waits in view, hurtful remains
        {55, {22, 22, 22}, 10, Standard, 6, 10, m.kind55, S::Walking, 8, 22, 2500, 0, 0}, // fights by touch
        {57, {21, 21, 21}, 12, Standard, 6, 2, m.kind57, S::Default, 15, 22, 3000, 0, 0}, // waits in view, fights
    };
}

} // namespace

const ActorDefinitionMap& GetWyrmfallowActorDefinitions()
{
    static const ActorDefinitionMap definitions = [] {
        ActorDefinitionMap map;
        for (ActorDefinition& definition : MakeRows())
            map.emplace(definition.id, std::move(definition));
        return map;
    }();
    return definitions;
}
