/*
 * Builds Ossel's table of actor kinds once and serves it keyed by id. Kinds() lists every kind as
 * an ActorDefinition whose animations are one of the shared Ossel state maps.
 * GetOsselActorDefinitions moves the rows into a map on its first call and returns that same map
 * on every later call.
 */
#include "games/ossel/OsselActorKinds.h"

#include "games/ossel/OsselAnimations.h"

#include <vector>

// Ossel's actor kinds in ascending id. A monster's three spawn codes place it from difficulty
// 0, 1 and 2 on; items, exits and teleporters react to the player's touch from state 10.

namespace {

// Returns a new vector on each call. Rows that share a state map tell their kinds apart by the
// action parameter: the five teleporters take 1 to 5 and the eight scrolls take 0 to 7. The keys
// and gems each have their own maps but still carry a parameter, which for the gems runs 0, 3, 1,
// 2, 4 in id order. The ids have gaps, so no code may index kinds by position.
std::vector<ActorDefinition> Kinds()
{
    using M = OsselStateMap;
    using S = ActorState;
    // Shortens each row's state-map lookup; it passes on the reference that GetOsselStateMap
    // returns rather than making a map of its own.
    const auto map = [](OsselStateMap m) -> const ActorStateMap& { return GetOsselStateMap(m); };
    // The projectile column names kinds from this same table: the player fires 70, while monsters
    // 59, 60 and 62 fire 72, 73 and 74. Kind 71 reuses the player missile's map but is larger
    // (0.1875) and does 3 damage instead of 1. Items use hurt sound 29 or 0 and monsters use 22.
    // Monsters 50 and 51 have 0 as their third spawn code, and the two chests share code 21.
    return {
        // id, spawn codes, health, size, radar category, radar colour, animations, initial state, damage, hurt sound, speed, action parameter, projectile
        {1, {46, 46, 46}, 1, 0.2734375f, 1, 15, map(M::Obstacle1), S::SolidFixture, 0, 21, 0, 0, 0}, /* solid obstacle */
        {2, {47, 47, 47}, 1, 0.2734375f, 1, 15, map(M::Obstacle2), S::SolidFixture, 0, 21, 0, 0, 0}, /* solid obstacle */
        {3, {48, 48, 48}, 1, 0.2734375f, 1, 15, map(M::Obstacle3), S::SolidFixture, 0, 21, 0, 0, 0}, /* solid obstacle */
        {4, {0, 0, 0}, 1, 0.0390625f, 1, 15, map(M::ExplodingWall), S::Dead, 0, 0, 0, 0, 0}, /* exploding wall */
        {5, {54, 54, 54}, 1, 0.333f, 1, 15, map(M::LevelExit), S::WaitingItem, 0, 21, 0, 0, 0}, /* level exit */
        {6, {31, 31, 31}, 1, 0.333f, 1, 15, map(M::Teleporter), S::WaitingItem, 0, 21, 0, 1, 0}, /* teleporter */
        {7, {32, 32, 32}, 1, 0.333f, 1, 15, map(M::Teleporter), S::WaitingItem, 0, 21, 0, 2, 0}, /* teleporter */
        {8, {33, 33, 33}, 1, 0.333f, 1, 15, map(M::Teleporter), S::WaitingItem, 0, 21, 0, 3, 0}, /* teleporter */
        {9, {34, 34, 34}, 1, 0.333f, 1, 15, map(M::Teleporter), S::WaitingItem, 0, 21, 0, 4, 0}, /* teleporter */
        {10, {35, 35, 35}, 1, 0.333f, 1, 15, map(M::Teleporter), S::WaitingItem, 0, 21, 0, 5, 0}, /* teleporter */
        {11, {0, 0, 0}, 100, 0.4f, 0, 15, map(M::Player), S::Walking, 0, 0, 0, 0, 70}, /* player */
        {20, {0, 0, 0}, 1, 0.2734375f, 1, 15, map(M::Explosion), S::Default, 0, 0, 0, 0, 0}, /* explosion */
        {21, {5, 5, 5}, 1, 0.2734375f, 1, 15, map(M::ZapperCharge), S::WaitingItem, 0, 29, 0, 0, 0}, /* Zapper charge */
        {22, {6, 6, 6}, 1, 0.2734375f, 1, 15, map(M::Xterminator), S::WaitingItem, 0, 29, 0, 0, 0}, /* Xterminator */
        {23, {7, 7, 7}, 1, 0.2734375f, 1, 15, map(M::CurePotion), S::WaitingItem, 0, 29, 0, 0, 0}, /* cure potion */
        {24, {21, 21, 21}, 1, 0.2734375f, 1, 15, map(M::Chest24), S::WaitingItem, 0, 29, 0, 0, 0}, /* chest */
        {25, {21, 21, 21}, 1, 0.2734375f, 1, 15, map(M::Chest25), S::WaitingItem, 0, 29, 0, 0, 0}, /* chest */
        {26, {57, 57, 57}, 1, 0.2734375f, 1, 15, map(M::TimeStop), S::WaitingItem, 0, 29, 0, 0, 0}, /* time-stop item */
        {27, {12, 12, 12}, 1, 0.2734375f, 1, 15, map(M::Scroll), S::WaitingItem, 0, 0, 0, 0, 0}, /* scroll */
        {28, {13, 13, 13}, 1, 0.2734375f, 1, 15, map(M::Scroll), S::WaitingItem, 0, 0, 0, 1, 0}, /* scroll */
        {29, {14, 14, 14}, 1, 0.2734375f, 1, 15, map(M::Scroll), S::WaitingItem, 0, 0, 0, 2, 0}, /* scroll */
        {30, {15, 15, 15}, 1, 0.2734375f, 1, 15, map(M::Scroll), S::WaitingItem, 0, 0, 0, 3, 0}, /* scroll */
        {31, {16, 16, 16}, 1, 0.2734375f, 1, 15, map(M::Scroll), S::WaitingItem, 0, 0, 0, 4, 0}, /* scroll */
        {32, {17, 17, 17}, 1, 0.2734375f, 1, 15, map(M::Scroll), S::WaitingItem, 0, 0, 0, 5, 0}, /* scroll */
        {33, {18, 18, 18}, 1, 0.2734375f, 1, 15, map(M::Scroll), S::WaitingItem, 0, 0, 0, 6, 0}, /* scroll */
        {34, {19, 19, 19}, 1, 0.2734375f, 1, 15, map(M::Scroll), S::WaitingItem, 0, 0, 0, 7, 0}, /* scroll */
        {35, {8, 8, 8}, 1, 0.2734375f, 1, 15, map(M::Key35), S::WaitingItem, 0, 0, 0, 0, 0}, /* key */
        {36, {9, 9, 9}, 1, 0.2734375f, 1, 15, map(M::Key36), S::WaitingItem, 0, 0, 0, 1, 0}, /* key */
        {37, {10, 10, 10}, 1, 0.2734375f, 1, 15, map(M::Key37), S::WaitingItem, 0, 0, 0, 2, 0}, /* key */
        {38, {11, 11, 11}, 1, 0.2734375f, 1, 15, map(M::Key38), S::WaitingItem, 0, 0, 0, 3, 0}, /* key */
        {39, {29, 29, 29}, 1, 0.2734375f, 1, 15, map(M::Key39), S::WaitingItem, 0, 0, 0, 4, 0}, /* key */
        {40, {58, 58, 58}, 1, 0.2734375f, 1, 15, map(M::Gem40), S::WaitingItem, 0, 0, 0, 0, 0}, /* gem */
        {41, {59, 59, 59}, 1, 0.2734375f, 1, 15, map(M::Gem41), S::WaitingItem, 0, 0, 0, 3, 0}, /* gem */
        {42, {60, 60, 60}, 1, 0.2734375f, 1, 15, map(M::Gem42), S::WaitingItem, 0, 0, 0, 1, 0}, /* gem */
        {43, {61, 61, 61}, 1, 0.2734375f, 1, 15, map(M::Gem43), S::WaitingItem, 0, 0, 0, 2, 0}, /* gem */
        {44, {62, 62, 62}, 1, 0.2734375f, 1, 15, map(M::Gem44), S::WaitingItem, 0, 0, 0, 4, 0}, /* gem */
        {50, {53, 52, 0}, 5, 0.2734375f, 7, 13, map(M::Monster50), S::Default, 8, 22, 2500, 0, 0}, /* monster */
        {51, {55, 56, 0}, 12, 0.2734375f, 5, 14, map(M::Monster51), S::Walking, 6, 22, 2036, 0, 0}, /* monster */
        {52, {69, 70, 71}, 1, 0.2734375f, 1, 14, map(M::WallChanger), S::Default, 6, 22, 0, 51, 0}, /* wall changer */
        {53, {23, 37, 42}, 6, 0.25f, 6, 2, map(M::Monster53), S::Walking, 4, 22, 1536, 0, 0}, /* monster */
        {54, {22, 36, 41}, 14, 0.2734375f, 6, 10, map(M::Monster54), S::Walking, 8, 22, 2500, 0, 0}, /* monster */
        {55, {26, 39, 44}, 50, 0.2734375f, 3, 1, map(M::Monster55), S::Walking, 15, 22, 2048, 0, 0}, /* monster */
        {56, {20, 24, 30}, 50, 0.2734375f, 4, 4, map(M::Monster56), S::Walking, 15, 22, 2048, 0, 0}, /* monster */
        {57, {49, 50, 51}, 5, 0.2734375f, 5, 6, map(M::Monster57), S::Default, 2, 22, 1900, 0, 0}, /* monster */
        {58, {25, 38, 43}, 1, 0.2734375f, 0, 8, map(M::Monster58), S::Walking, 4, 22, 2000, 0, 0}, /* monster */
        {59, {27, 40, 45}, 5, 0.2734375f, 8, 15, map(M::Monster59), S::Walking, 0, 22, 3072, 0, 72}, /* monster */
        {60, {66, 67, 68}, 14, 0.2734375f, 4, 4, map(M::Monster60), S::Walking, 0, 22, 1200, 0, 73}, /* monster */
        {61, {63, 64, 65}, 18, 0.2734375f, 3, 9, map(M::Monster61), S::Default, 7, 22, 2200, 0, 0}, /* monster */
        {62, {28, 28, 28}, 100, 0.2734375f, 8, 15, map(M::Monster62), S::Walking, 0, 22, 2048, 0, 74}, /* monster */
        {70, {0, 0, 0}, 1, 0.0546875f, 2, 15, map(M::PlayerMissile), S::FlyingMissile, 1, 0, 10000, 0, 0}, /* player missile */
        {71, {0, 0, 0}, 1, 0.1875f, 2, 15, map(M::PlayerMissile), S::FlyingMissile, 3, 0, 10000, 0, 0}, /* Xterminator missile */
        {72, {0, 0, 0}, 1, 0.2734375f, 1, 15, map(M::Missile72), S::FlyingMissile, 2, 0, 10000, 0, 0}, /* monster missile */
        {73, {0, 0, 0}, 1, 0.2734375f, 1, 15, map(M::Missile73), S::FlyingMissile, 1, 0, 5000, 0, 0}, /* monster missile */
        {74, {0, 0, 0}, 1, 0.2734375f, 1, 15, map(M::Missile74), S::FlyingMissile, 25, 0, 10000, 0, 0}, /* monster missile */
    };
}

} // namespace

const ActorDefinitionMap& GetOsselActorDefinitions()
{
    // C++ runs this initialising lambda exactly once, even when first calls happen together, and
    // the map lives until the program exits, so callers may keep the reference.
    static const ActorDefinitionMap definitions = [] {
        ActorDefinitionMap byId;
        // Kinds() returns a temporary vector, so each row can be moved into the map instead of
        // copied. No id repeats in the table, so every row gets its own entry.
        for (ActorDefinition& kind : Kinds())
            byId.emplace(kind.id, std::move(kind));
        return byId;
    }();
    return definitions;
}
