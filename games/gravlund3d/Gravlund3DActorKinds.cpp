#include "games/gravlund3d/Gravlund3DActorKinds.h"

#include "games/gravlund3d/Gravlund3DAnimations.h"

// Built on first use, after the animations it copies, so no start-up order between source
// files matters.

const ActorDefinitionMap& GetGravlund3DActorDefinitions()
{
    static const ActorDefinitionMap definitions = [] {
        using enum ActorState;
        const auto animations = [](uint16_t ownerKind) { return Gravlund3DAnimations::GetStateMap(ownerKind); };
        // id, spawn codes from difficulty 0/1/2, health, size, radar category, radar colour, animations, initial state, damage, hurt sound, speed, action parameter, projectile
        const ActorDefinition kinds[]{
            {4, {0, 0, 0}, 1, 0.0390625f, 1, 15, animations(4), Dead, 0, 0, 0, 0, 0}, // exploding wall
            {5, {24, 24, 24}, 1, 0.333f, 1, 15, animations(5), WaitingItem, 0, 0, 0, 0, 0}, // exit gate
            {6, {31, 31, 31}, 1, 0.333f, 1, 15, animations(6), WaitingItem, 0, 21, 0, 1, 0}, // teleporter
            {7, {32, 32, 32}, 1, 0.333f, 1, 15, animations(6), WaitingItem, 0, 21, 0, 2, 0}, // teleporter
            {8, {33, 33, 33}, 1, 0.333f, 1, 15, animations(6), WaitingItem, 0, 21, 0, 3, 0}, // teleporter
            {9, {34, 34, 34}, 1, 0.333f, 1, 15, animations(6), WaitingItem, 0, 21, 0, 4, 0}, // teleporter
            {11, {0, 0, 0}, 100, 0.4f, 0, 15, animations(11), Walking, 0, 0, 0, 0, 70}, // the player
            {20, {0, 0, 0}, 1, 0.2734375f, 1, 15, animations(20), Default, 0, 0, 0, 0, 0}, // explosion
            {21, {5, 5, 5}, 1, 0.2734375f, 1, 15, animations(21), WaitingItem, 0, 0, 0, 0, 0}, // Zapper
            {22, {6, 6, 6}, 1, 0.2734375f, 1, 15, animations(22), WaitingItem, 0, 0, 0, 0, 0}, // Xterminator
            {23, {7, 7, 7}, 1, 0.2734375f, 1, 15, animations(23), WaitingItem, 0, 0, 0, 0, 0}, // potion
            {24, {21, 21, 21}, 1, 0.2734375f, 1, 15, animations(24), WaitingItem, 0, 0, 0, 0, 0}, // level bonus
            {27, {12, 12, 12}, 1, 0.2734375f, 1, 15, animations(27), WaitingItem, 0, 0, 0, 0, 0}, // scroll 0
            {28, {13, 13, 13}, 1, 0.2734375f, 1, 15, animations(27), WaitingItem, 0, 0, 0, 1, 0}, // scroll 1
            {29, {14, 14, 14}, 1, 0.2734375f, 1, 15, animations(27), WaitingItem, 0, 0, 0, 2, 0}, // scroll 2
            {30, {15, 15, 15}, 1, 0.2734375f, 1, 15, animations(27), WaitingItem, 0, 0, 0, 3, 0}, // scroll 3
            {31, {16, 16, 16}, 1, 0.2734375f, 1, 15, animations(27), WaitingItem, 0, 0, 0, 4, 0}, // scroll 4
            {32, {17, 17, 17}, 1, 0.2734375f, 1, 15, animations(27), WaitingItem, 0, 0, 0, 5, 0}, // scroll 5
            {33, {18, 18, 18}, 1, 0.2734375f, 1, 15, animations(27), WaitingItem, 0, 0, 0, 6, 0}, // scroll 6
            {34, {19, 19, 19}, 1, 0.2734375f, 1, 15, animations(27), WaitingItem, 0, 0, 0, 7, 0}, // scroll 7
            {35, {8, 8, 8}, 1, 0.2734375f, 1, 15, animations(35), WaitingItem, 0, 0, 0, 0, 0}, // key 0
            {36, {9, 9, 9}, 1, 0.2734375f, 1, 15, animations(36), WaitingItem, 0, 0, 0, 1, 0}, // key 1
            {37, {10, 10, 10}, 1, 0.2734375f, 1, 15, animations(37), WaitingItem, 0, 0, 0, 2, 0}, // key 2
            {38, {11, 11, 11}, 1, 0.2734375f, 1, 15, animations(38), WaitingItem, 0, 0, 0, 3, 0}, // key 3
            {45, {20, 20, 20}, 1, 0.2734375f, 1, 15, animations(45), WaitingItem, 0, 0, 0, 100000, 0}, // goal item: points, then the ending
            {53, {23, 37, 42}, 3, 0.25f, 6, 2, animations(53), Walking, 4, 22, 1536, 100, 0}, // melee monster
            {54, {22, 36, 41}, 10, 0.3125f, 6, 10, animations(54), Walking, 8, 22, 2500, 400, 0}, // melee monster
            {55, {26, 39, 44}, 50, 0.25f, 3, 1, animations(55), Walking, 15, 22, 2048, 1000, 0}, // melee monster
            {56, {29, 29, 29}, 10, 0.1875f, 2, 15, animations(56), Walking, 10, 22, 4096, 0, 0}, // bouncing hazard (code 30 too)
            {58, {25, 38, 43}, 1, 0.1875f, 0, 8, animations(58), Walking, 4, 22, 2000, 100, 0}, // melee monster that flees after its bite
            {59, {27, 40, 45}, 5, 0.25f, 8, 15, animations(59), Walking, 0, 22, 2048, 600, 72}, // ranged monster roaming to the map corners
            {62, {28, 28, 28}, 100, 0.4375f, 8, 15, animations(62), Walking, 0, 22, 2048, 10000, 72}, // ranged monster
            {70, {0, 0, 0}, 1, 0.0546875f, 2, 15, animations(70), FlyingMissile, 1, 0, 10000, 0, 0}, // the player's missile
            {71, {0, 0, 0}, 1, 0.1875f, 2, 15, animations(71), FlyingMissile, 3, 0, 10000, 0, 0}, // charged shot, Zapper and Xterminator missile
            {72, {0, 0, 0}, 1, 0.109375f, 1, 15, animations(72), FlyingMissile, 4, 0, 10000, 0, 0}, // monster missile
        };
        ActorDefinitionMap map;
        for (const ActorDefinition& kind : kinds)
            map.emplace(kind.id, kind);
        return map;
    }();
    return definitions;
}
