/*
 * Animation tables for every actor kind that has one. Each owner kind maps its states to a list of
 * frames, each frame a picture, a tic count and an action, followed by the state that comes after
 * the last frame. The whole table is built once in a function-local static. GetStateMap returns
 * one kind's entry by reference and reports an unknown kind through FatalError. Kinds share
 * entries: the actor definitions pass 6 for all four teleporters and 27 for all eight scrolls.
 */
#include "games/gravlund3d/Gravlund3DAnimations.h"

#include "platform/Log.h"

#include <string>

// Built on first use, so no start-up order between source files matters.

namespace Gravlund3DAnimations {

// Items loop WaitForTouch frames in WaitingItem. Once touched, a Give or Add action runs on an
// invisible frame, Remove follows 6 tics later, and Touched names itself as its next state.
// Monsters loop Chase frames while Walking, go back to Walking after Attacking and Pain, and pass
// from Dying to Dead, which repeats one still frame. Kind 58 removes itself from Dying instead.
// For kind 53 an attack lasts 20 + 50 + 40 = 110 tics, with the bite on the second frame, 20 tics
// in. The exploding wall's Dead sequence takes 20 + 20 + 20 + 8 + 8 = 76 tics before Remove.
const std::map<uint16_t, ActorStateMap>& GetStateMaps()
{
    using enum ActorAction;
    using enum ActorState;
    // owner kind: {state, {{frames as {picture, tics, action}}, next state}}; picture 0 draws nothing
    static const std::map<uint16_t, ActorStateMap> maps{
        // Missiles
        {70, { // the player's missile
            {Dying, {{{96, 8, None}, {0, 8, Remove}}, Dying}},
            {FlyingMissile, {{{95, 8, PlayerMissile}, {96, 8, PlayerMissile}}, FlyingMissile}},
        }},
        {71, { // charged shot, Zapper and Xterminator missile
            {Dying, {{{98, 8, None}, {0, 8, Remove}}, Dying}},
            {FlyingMissile, {{{97, 8, PlayerMissile}, {98, 8, PlayerMissile}}, FlyingMissile}},
        }},
        {72, { // monster missile
            {Dying, {{{96, 8, None}, {0, 8, Remove}}, Dying}},
            {FlyingMissile, {{{95, 8, EnemyMissile}, {96, 8, EnemyMissile}}, FlyingMissile}},
        }},
        // The player, the exploding wall and the explosion
        {11, { // the player: state 3 is what lets it take damage
            {Walking, {{{0, 8, None}}, Walking}},
            {Dying, {{{0, 8, None}}, Dying}},
        }},
        {4, { // exploding wall
            {Dead, {{{0, 20, ExplodeNeighbourWalls}, {0, 20, ExplodingWallStep1}, {0, 20, ExplodingWallStep2}, {0, 8, ClearTile}, {0, 8, Remove}}, Dead}},
        }},
        {20, { // explosion
            {Dying, {{{95, 8, None}, {0, 8, Remove}}, Dying}},
            {Default, {{{0, 2, WaitThenDie}}, Default}},
        }},
        // Exit gate and teleporters
        {5, { // exit gate
            {WaitingItem, {{{80, 6, WaitForTouch}, {81, 6, WaitForTouch}, {82, 6, WaitForTouch}, {83, 6, WaitForTouch}}, WaitingItem}},
            {Touched, {{{80, 12, ExitLevel}}, WaitingItem}},
        }},
        {6, { // teleporters 6-9
            {WaitingItem, {{{80, 12, WaitForTouch}, {81, 12, WaitForTouch}, {82, 12, WaitForTouch}, {83, 12, WaitForTouch}}, WaitingItem}},
            {Touched, {{{80, 8, Teleport}}, WaitingItem}},
        }},
        // Items
        {21, { // Zapper
            {WaitingItem, {{{84, 8, WaitForTouch}, {85, 8, WaitForTouch}}, WaitingItem}},
            {Touched, {{{0, 6, GiveZapper}, {0, 6, Remove}}, Touched}},
        }},
        {22, { // Xterminator
            {WaitingItem, {{{86, 8, WaitForTouch}, {87, 8, WaitForTouch}}, WaitingItem}},
            {Touched, {{{0, 6, GiveXterminator}, {0, 6, Remove}}, Touched}},
        }},
        {23, { // potion
            {WaitingItem, {{{88, 8, WaitForTouch}}, WaitingItem}},
            {Touched, {{{0, 6, GivePotion}, {0, 6, Remove}}, Touched}},
        }},
        {24, { // level bonus
            {WaitingItem, {{{94, 8, WaitForTouch}}, WaitingItem}},
            {Touched, {{{0, 6, AddLevelBonus}, {0, 6, Remove}}, Touched}},
        }},
        {27, { // scrolls 27-34
            {WaitingItem, {{{93, 6, WaitForTouch}}, WaitingItem}},
            {Touched, {{{0, 6, GiveScroll}, {0, 6, Remove}}, Touched}},
        }},
        {35, { // key 0
            {WaitingItem, {{{89, 6, WaitForTouch}}, WaitingItem}},
            {Touched, {{{0, 6, GiveKey}, {0, 6, Remove}}, Touched}},
        }},
        {36, { // key 1
            {WaitingItem, {{{90, 6, WaitForTouch}}, WaitingItem}},
            {Touched, {{{0, 6, GiveKey}, {0, 6, Remove}}, Touched}},
        }},
        {37, { // key 2
            {WaitingItem, {{{91, 6, WaitForTouch}}, WaitingItem}},
            {Touched, {{{0, 6, GiveKey}, {0, 6, Remove}}, Touched}},
        }},
        {38, { // key 3
            {WaitingItem, {{{92, 6, WaitForTouch}}, WaitingItem}},
            {Touched, {{{0, 6, GiveKey}, {0, 6, Remove}}, Touched}},
        }},
        {45, { // goal item: points, then the ending
            {WaitingItem, {{{132, 8, WaitForTouch}}, WaitingItem}},
            {Touched, {{{132, 1, AddPoints}, {132, 60, StartEnding}}, Touched}},
        }},
        // Monsters
        {53, { // melee monster, health 3
            {Walking, {{{59, 20, Chase}, {60, 20, Chase}, {61, 20, Chase}, {62, 20, Chase}}, Walking}},
            {Attacking, {{{63, 20, None}, {64, 50, Attack}, {59, 40, None}}, Walking}},
            {Pain, {{{65, 10, None}}, Walking}},
            {Dying, {{{66, 8, AddPoints}, {66, 8, None}}, Dead}},
            {Dead, {{{68, 16, None}}, Dead}},
        }},
        {54, { // melee monster, health 10
            {Walking, {{{69, 13, Chase}, {70, 13, Chase}, {71, 13, Chase}, {72, 13, Chase}}, Walking}},
            {Attacking, {{{74, 20, None}, {75, 50, Attack}, {69, 40, None}}, Walking}},
            {Pain, {{{73, 8, None}}, Walking}},
            {Dying, {{{77, 8, AddPoints}, {78, 8, None}}, Dead}},
            {Dead, {{{79, 16, None}}, Dead}},
        }},
        {55, { // melee monster, health 50
            {Walking, {{{99, 20, Chase}, {100, 20, Chase}, {101, 20, Chase}, {102, 20, Chase}}, Walking}},
            {Attacking, {{{103, 20, None}, {104, 20, Attack}, {105, 30, None}, {99, 40, None}}, Walking}},
            {Pain, {{{106, 10, None}}, Walking}},
            {Dying, {{{107, 20, AddPoints}, {108, 20, None}, {109, 10, None}}, Dead}},
            {Dead, {{{109, 10, None}}, Dead}},
        }},
        {58, { // melee monster that flees after its bite; leaves no body
            {Walking, {{{116, 6, None}, {117, 6, Chase}, {118, 6, Chase}, {119, 6, Chase}}, Walking}},
            {Attacking, {{{119, 5, Attack}, {119, 75, Flee}}, Walking}},
            {Dying, {{{120, 18, AddPoints}, {121, 18, None}, {0, 18, Remove}}, Dying}},
        }},
        {59, { // ranged monster roaming between the player and the map corners
            {Walking, {{{110, 20, ChaseRandomTarget}, {111, 20, ChaseRandomTarget}}, Walking}},
            {Attacking, {{{113, 20, None}, {113, 30, Attack}, {110, 100, None}}, Walking}},
            {Pain, {{{112, 10, None}}, Walking}},
            {Dying, {{{114, 20, AddPoints}}, Dead}},
            {Dead, {{{115, 20, None}}, Dead}},
        }},
        {62, { // ranged monster, health 100
            {Walking, {{{122, 20, Chase}, {123, 20, Chase}}, Walking}},
            {Attacking, {{{124, 20, None}, {124, 30, Attack}, {122, 50, None}}, Walking}},
            {Pain, {{{125, 6, None}}, Walking}},
            {Dying, {{{126, 20, AddPoints}, {127, 20, None}, {128, 20, None}, {129, 20, None}, {130, 20, None}}, Dead}},
            {Dead, {{{131, 20, None}}, Dead}},
        }},
        {56, { // bouncing hazard: no state 3, so it takes no damage
            {Walking, {{{97, 8, Bounce}, {98, 8, Bounce}}, Walking}},
            {Attacking, {{{97, 1, Attack}}, Walking}},
        }},
    };
    // The static lives until the program exits, so references handed out by GetStateMap stay
    // valid.
    return maps;
}

// Called once per actor definition, with the kind whose animations that definition uses, while the
// definitions are built.
const ActorStateMap& GetStateMap(uint16_t ownerKind)
{
    const auto& maps = GetStateMaps();
    // A plain find, so asking for a missing kind never adds an empty entry to the shared table.
    const auto it = maps.find(ownerKind);
    // A missing kind is logged through FatalError with the kind's number in the message.
    if (it == maps.end())
        Log::Instance().FatalError("Gravlund 3-D has no animations of kind " + std::to_string(ownerKind));
    // The entry is returned by reference into the static table, not copied.
    return it->second;
}

} // namespace Gravlund3DAnimations
