/*
 * Holds every animation of Thornreach's actors as flat rows of kind, state and animation, and
 * groups them into one state map per kind. MonsterRows and OtherRows each build a fresh vector;
 * GroupByKind turns a vector into a map keyed by kind id; GetMonsterStateMaps and
 * GetOtherStateMaps each run that pair once, on their first call, and keep the result in a
 * function-local static. The only animation shared across calls is BreakUp's static, which each
 * row that names it copies. The kinds table looks each kind up with at(), which throws
 * std::out_of_range for a kind missing from the list it reads.
 */
#include "games/thornreach/ThornreachAnimations.h"

#include <utility>
#include <vector>

// Thornreach's animations, one row per state. An animation that several kinds share is one
// constant written once; animations that only look alike are written out for each kind, as
// the game has them. Built on first use and never changed, so no start-up order between
// source files matters.

namespace {

using enum ActorAction;
using enum ActorState;

// One line of either list: the actor kind id, the state the animation plays in, and the animation
// itself, held by value so a shared constant such as BreakUp() or crawlerPain is copied into each
// row that names it.
struct StateRow {
    uint16_t kind;
    ActorState state;
    ActorAnimation animation;
};

// Takes the rows by value so their animations can be moved into the maps instead of copied; the
// temporary vector the getters pass initialises the parameter directly.
ThornreachAnimations::StateMapsByKind GroupByKind(std::vector<StateRow> rows)
{
    ThornreachAnimations::StateMapsByKind maps;
    // maps[row.kind] makes an empty state map the first time a kind appears, so a kind's rows need
    // not be adjacent in the list.
    for (StateRow& row : rows)
        maps[row.kind].emplace(row.state, std::move(row.animation));
    return maps;
}

// Four explosions scattered where it breaks up, then gone: monster 53's death, and the end
// of the items and of five missile kinds.
const ActorAnimation& BreakUp()
{
    // Built on the first call and returned by reference for the whole run. Four frames of 7 tics:
    // Shatter is on the first frame and Remove on the fourth, 21 tics after it starts. It differs
    // from OtherRows' vanish only in that first action.
    static const ActorAnimation animation{{{61, 7, Shatter}, {62, 7, None}, {63, 7, None}, {0, 7, Remove}}, Dying};
    return animation;
}

// Monster kinds 52 to 69. A kind with no row for a state has no animation for it: 53, 55, 63, 65
// and 67 have no Pain row and 61 has no Attacking row. Kinds 54, 55, 58, 63, 65 and 66 end their
// Dying with Remove and name Dying as the next state, where the others hand over to a Dead state
// that holds the body.
std::vector<StateRow> MonsterRows()
{
    // Kinds 61 and 68 look alike; these three states are the same constants in both.
    const ActorAnimation crawlerPain{{{90, 8, None}, {91, 8, None}}, Walking};
    // Three frames of 22 tics, 66 in all, with the sound on the second; it then hands over to
    // Dead, which for 61 and 68 is crawlerDead.
    const ActorAnimation crawlerDying{{{92, 22, None}, {93, 22, PlayActorSoundB}, {94, 22, None}}, Dead};
    // A single frame that names Dead as its own next state, so the body stays on picture 95 for as
    // long as the actor remains.
    const ActorAnimation crawlerDead{{{95, 22, None}}, Dead};

    // The next state is what an animation hands over to after its last frame; a state that names
    // itself loops. Example: 52 Walking loops pictures 197 and 198 every 40 tics, and 52 Dying
    // runs five 22-tic frames then a 1-tic SpawnActorByValue frame, 111 tics before Dead. 66
    // Attacking is the only monster attack that goes to Pain: 12 + 20 + 1 + 20 = 53 tics, then
    // Pain's 10, so 66 walks again 63 tics after the attack starts. Kinds 54, 63 and 65 cycle
    // through Default, Appearing and Hiding: Appearing leads to Walking and Hiding back to
    // Default.
    return {
        // kind, state, {frames {picture, tics, action}, next state}
        {52, Walking, {{{197, 20, Chase}, {198, 20, Chase}}, Walking}},
        {52, Attacking, {{{199, 30, Attack}, {197, 50, None}}, Walking}},
        {52, Pain, {{{200, 6, None}}, Walking}},
        {52, Dying, {{{201, 22, None}, {202, 22, None}, {203, 22, None}, {204, 22, None}, {205, 22, None}, {205, 1, SpawnActorByValue}}, Dead}},
        {52, Dead, {{{206, 20, None}}, Dead}},
        {53, Walking, {{{59, 8, Bounce}, {60, 8, Bounce}}, Walking}},
        {53, Attacking, {{{59, 1, Attack}}, Walking}},
        {53, Dying, BreakUp()},
        {54, Walking, {{{41, 15, ChaseThenHide}, {43, 15, ChaseThenHide}, {44, 15, ChaseThenHide}}, Walking}},
        {54, Attacking, {{{41, 1, Attack}}, Walking}},
        {54, Pain, {{{40, 10, ChaseThenHide}}, Walking}},
        {54, Dying, {{{45, 30, PlayActorSoundA}, {46, 30, None}, {47, 30, None}, {0, 30, Remove}}, Dying}},
        {54, Default, {{{37, 13, LurkThenAppear}, {37, 15, LurkThenAppear}}, Default}},
        {54, Appearing, {{{39, 20, None}, {40, 20, None}}, Walking}},
        {54, Hiding, {{{40, 20, None}, {39, 20, None}}, Default}},
        {55, Walking, {{{64, 20, ChaseRandomTarget}}, Walking}},
        {55, Attacking, {{{64, 20, Attack}}, Walking}},
        {55, Dying, {{{0, 1, Remove}}, Dying}},
        {55, Default, {{{0, 13, WaitThenAppear}}, Default}},
        {55, Appearing, {{{64, 1, None}}, Walking}},
        {56, Walking, {{{98, 20, ChaseRandomTarget}, {99, 20, ChaseRandomTarget}, {100, 20, ChaseRandomTarget}}, Walking}},
        {56, Attacking, {{{101, 20, None}, {101, 1, Attack}, {102, 30, None}}, Walking}},
        {56, Pain, {{{101, 10, None}}, Walking}},
        {56, Dying, {{{103, 40, None}, {104, 30, PlayActorSoundB}}, Dead}},
        {56, Dead, {{{105, 20, None}}, Dead}},
        {57, Walking, {{{187, 20, Chase}, {188, 20, Chase}, {189, 20, Chase}, {190, 20, Chase}}, Walking}},
        {57, Attacking, {{{191, 20, None}, {192, 20, None}, {193, 30, Attack}}, Walking}},
        {57, Pain, {{{194, 30, None}}, Walking}},
        {57, Dying, {{{194, 40, None}, {195, 30, PlayActorSoundC}}, Dead}},
        {57, Dead, {{{196, 20, None}}, Dead}},
        {58, Walking, {{{135, 15, ChaseRandomTarget}, {136, 15, ChaseRandomTarget}, {137, 15, ChaseRandomTarget}, {138, 15, ChaseRandomTarget}}, Walking}},
        {58, Attacking, {{{139, 10, None}, {140, 15, None}, {140, 1, Attack}, {139, 10, None}}, Walking}},
        {58, Pain, {{{139, 10, None}}, Walking}},
        {58, Dying, {{{141, 45, PlayActorSoundA}, {142, 30, None}, {143, 25, None}, {144, 20, None}, {0, 10, Remove}}, Dying}},
        {59, Walking, {{{159, 20, ChaseRandomTarget}, {160, 20, ChaseRandomTarget}, {161, 20, ChaseRandomTarget}, {162, 20, ChaseRandomTarget}}, Walking}},
        {59, Attacking, {{{166, 20, Attack}, {166, 20, ChaseRandomTarget}}, Walking}},
        {59, Pain, {{{168, 15, None}}, Walking}},
        {59, Dying, {{{169, 45, PlayActorSoundB}, {170, 30, None}, {171, 15, None}, {163, 15, None}}, Dead}},
        {59, Dead, {{{163, 20, None}}, Dead}},
        {60, Walking, {{{178, 15, ChaseRandomTarget}, {179, 15, ChaseRandomTarget}, {180, 15, ChaseRandomTarget}}, Walking}},
        {60, Attacking, {{{181, 20, None}, {182, 20, None}, {182, 1, Attack}, {181, 15, Attack}}, Walking}},
        {60, Pain, {{{178, 10, None}}, Walking}},
        {60, Dying, {{{183, 35, PlayActorSoundB}, {184, 10, None}}, Dead}},
        {60, Dead, {{{184, 20, None}}, Dead}},
        {61, Walking, {{{87, 20, FollowFloorHints}, {88, 20, FollowFloorHints}, {89, 20, FollowFloorHints}, {88, 20, FollowFloorHints}}, Walking}},
        {61, Pain, crawlerPain},
        {61, Dying, crawlerDying},
        {61, Dead, crawlerDead},
        {62, Walking, {{{224, 20, Chase}, {225, 20, Chase}, {226, 20, Chase}, {227, 20, Chase}}, Walking}},
        {62, Attacking, {{{228, 20, None}, {229, 20, None}, {230, 30, Attack}, {224, 40, None}}, Walking}},
        {62, Pain, {{{231, 15, Chase}}, Walking}},
        {62, Dying, {{{232, 40, None}, {233, 30, PlayActorSoundC}}, Dead}},
        {62, Dead, {{{234, 16, None}}, Dead}},
        {63, Walking, {{{28, 12, ChaseThenHide}, {29, 12, ChaseThenHide}}, Walking}},
        {63, Attacking, {{{30, 10, None}, {28, 10, Attack}}, Walking}},
        {63, Dying, {{{31, 8, None}, {32, 8, None}, {31, 8, None}, {32, 8, None}, {31, 8, None}, {32, 8, None}, {32, 30, None}, {33, 40, None}, {34, 30, PlayActorSoundA}, {35, 20, None}, {0, 1, Remove}}, Dying}},
        {63, Default, {{{21, 25, LurkThenAppear}, {22, 20, LurkThenAppear}, {23, 20, LurkThenAppear}}, Default}},
        {63, Appearing, {{{26, 20, None}, {27, 15, None}}, Walking}},
        {63, Hiding, {{{27, 15, None}, {26, 20, None}}, Default}},
        {63, Hidden, {{{24, 40, None}}, Default}},
        {63, SecondHidden, {{{25, 40, None}}, Default}},
        {64, Walking, {{{149, 13, Chase}, {150, 13, Chase}, {151, 13, Chase}, {152, 13, Chase}}, Walking}},
        {64, Attacking, {{{154, 15, None}, {155, 20, None}, {149, 30, Attack}}, Walking}},
        {64, Pain, {{{153, 14, Chase}}, Walking}},
        {64, Dying, {{{156, 18, None}, {157, 15, PlayActorSoundC}}, Dead}},
        {64, Dead, {{{158, 16, None}}, Dead}},
        {65, Walking, {{{208, 10, ChaseThenHide}, {209, 10, ChaseThenHide}, {208, 10, ChaseThenHide}, {210, 10, ChaseThenHide}}, Walking}},
        {65, Attacking, {{{213, 15, None}, {214, 1, Attack}, {214, 20, None}}, Walking}},
        {65, Dying, {{{215, 50, PlayActorSoundB}, {216, 30, None}, {0, 22, Remove}}, Dying}},
        {65, Default, {{{0, 20, LurkThenAppear}}, Default}},
        {65, Appearing, {{{217, 30, None}}, Walking}},
        {65, Hiding, {{{217, 30, None}}, Default}},
        {66, Walking, {{{123, 10, ChaseRandomTarget}, {124, 10, ChaseRandomTarget}, {125, 10, ChaseRandomTarget}, {126, 10, ChaseRandomTarget}}, Walking}},
        {66, Attacking, {{{127, 12, None}, {128, 20, None}, {128, 1, Attack}, {129, 20, None}}, Pain}},
        {66, Pain, {{{127, 10, None}}, Walking}},
        {66, Dying, {{{130, 40, None}, {131, 30, None}, {132, 20, PlayActorSoundC}, {0, 15, Remove}}, Dying}},
        {67, Walking, {{{112, 15, ChaseRandomTarget}, {113, 15, ChaseRandomTarget}, {114, 15, ChaseRandomTarget}, {115, 15, ChaseRandomTarget}}, Walking}},
        {67, Attacking, {{{112, 15, None}, {117, 15, None}, {117, 1, Attack}, {112, 15, None}}, Walking}},
        {67, Dying, {{{119, 8, None}, {120, 8, None}, {119, 8, None}, {120, 8, None}, {119, 8, None}, {120, 8, None}, {119, 8, None}, {120, 8, None}, {119, 8, None}, {120, 8, None}, {119, 8, None}, {120, 8, None}, {119, 8, None}, {120, 8, None}, {121, 25, PlayActorSoundA}, {122, 20, None}}, Dead}},
        {67, Dead, {{{122, 20, None}}, Dead}},
        {68, Walking, {{{87, 20, ChaseRandomTarget}, {88, 20, ChaseRandomTarget}, {89, 20, ChaseRandomTarget}, {88, 20, ChaseRandomTarget}}, Walking}},
        {68, Attacking, {{{87, 1, Attack}, {87, 20, None}}, Walking}},
        {68, Pain, crawlerPain},
        {68, Dying, crawlerDying},
        {68, Dead, crawlerDead},
        {69, Walking, {{{0, 25, ChaseThenSink}}, Walking}},
        {69, Attacking, {{{0, 1, Attack}, {0, 40, None}}, Walking}},
        {69, Pain, {{{172, 8, None}, {173, 8, None}, {177, 8, None}}, Walking}},
        {69, Dying, {{{174, 40, None}, {175, 30, PlayActorSoundC}}, Dead}},
        {69, Dead, {{{176, 20, None}}, Dead}},
        {69, Hidden, {{{172, 8, StepFrameByValue}, {173, 8, StepFrameByValue}, {177, 8, StepFrameByValue}}, Walking}},
    };
}

// The player, effects, items, missiles and fixtures. The locals below are rebuilt on each call,
// which happens once through GetOtherStateMaps; kind 70's rows also serve kind 71, which the kinds
// table maps to other.at(70).
std::vector<StateRow> OtherRows()
{
    // A missile that ends without breaking up.
    const ActorAnimation vanish{{{61, 7, None}, {62, 7, None}, {63, 7, None}, {0, 7, Remove}}, Dying};
    // Touched: the first frame gives the item, the second takes the actor away.
    const ActorAnimation keyTouched{{{0, 6, GiveKey}, {0, 6, Remove}}, Touched};
    // Same shape as keyTouched, with GiveGem on the first 6-tic frame and Remove on the second;
    // gems 40 to 44 use it after looping one 30-tic WaitForTouch frame.
    const ActorAnimation gemTouched{{{0, 6, GiveGem}, {0, 6, Remove}}, Touched};
    // Used by chests 24 and 25; chest 27 writes the same two frames out in its own row.
    const ActorAnimation chestTouched{{{0, 6, OpenChest}, {0, 6, Remove}}, Touched};

    // Worked examples: exit gate 5 loops a 13-tic WaitThenAppear frame in Default; its Appearing
    // plays one tic with PlayActorSoundD and hands to WaitingItem, whose six 6-tic frames loop
    // every 36 tics; its Touched runs ExitLevel and returns to WaitingItem, so the gate stays.
    // Missile 77 starts in Appearing in the kinds table, plays 18 tics there, then flies. Kind 4's
    // Dead runs 20 + 20 + 20 + 8 + 8 = 76 tics, with ClearTile on the fourth frame and Remove on
    // the fifth. Hazard 98 loops four 10-tic TouchDamage frames, 40 tics a round.
    return {
        // kind, state, {frames {picture, tics, action}, next state}
        // The player and the effects.
        {11, Walking, {{{0, 8, None}}, Walking}},
        {11, Dying, {{{0, 8, None}}, Dying}},
        {20, Dying, {{{61, 7, None}, {62, 7, None}, {63, 7, None}, {0, 7, Remove}}, Dying}},
        {20, Default, {{{0, 2, WaitThenDie}}, Default}},
        {4, Dead, {{{0, 20, ExplodeNeighbourWalls}, {0, 20, ExplodingWallStep1}, {0, 20, ExplodingWallStep2}, {0, 8, ClearTile}, {0, 8, Remove}}, Dead}},
        // Pick-up items.
        {21, Dying, BreakUp()},
        {21, WaitingItem, {{{65, 8, WaitForPickUp}, {66, 8, WaitForPickUp}, {67, 8, WaitForPickUp}}, WaitingItem}},
        {21, Touched, {{{0, 6, GiveZapper}, {0, 6, Remove}}, Touched}},
        {22, Dying, BreakUp()},
        {22, WaitingItem, {{{68, 8, WaitForPickUp}, {69, 8, WaitForPickUp}, {70, 8, WaitForPickUp}}, WaitingItem}},
        {22, Touched, {{{0, 6, GiveXterminator}, {0, 6, Remove}}, Touched}},
        {23, Dying, BreakUp()},
        {23, WaitingItem, {{{48, 8, WaitForPickUp}}, WaitingItem}},
        {23, Touched, {{{0, 6, GivePotion}, {0, 6, Remove}}, Touched}},
        {24, Dying, BreakUp()},
        {24, WaitingItem, {{{58, 8, WaitForPickUp}}, WaitingItem}},
        {24, Touched, chestTouched},
        {25, Dying, BreakUp()},
        {25, WaitingItem, {{{83, 8, WaitForPickUp}, {84, 8, WaitForPickUp}}, WaitingItem}},
        {25, Touched, chestTouched},
        {26, Dying, BreakUp()},
        {26, WaitingItem, {{{71, 6, WaitForPickUp}, {72, 6, WaitForPickUp}}, WaitingItem}},
        {26, Touched, {{{0, 6, StartTimeStop}, {0, 6, Remove}}, Touched}},
        {27, Dying, BreakUp()},
        {27, WaitingItem, {{{86, 8, WaitForPickUp}}, WaitingItem}},
        {27, Touched, {{{0, 6, OpenChest}, {0, 6, Remove}}, Touched}},
        {35, WaitingItem, {{{49, 6, WaitForTouch}}, WaitingItem}},
        {35, Touched, keyTouched},
        {36, WaitingItem, {{{50, 6, WaitForTouch}}, WaitingItem}},
        {36, Touched, keyTouched},
        {37, WaitingItem, {{{51, 6, WaitForTouch}}, WaitingItem}},
        {37, Touched, keyTouched},
        {38, WaitingItem, {{{52, 6, WaitForTouch}}, WaitingItem}},
        {38, Touched, keyTouched},
        {40, WaitingItem, {{{53, 30, WaitForTouch}}, WaitingItem}},
        {40, Touched, gemTouched},
        {41, WaitingItem, {{{56, 30, WaitForTouch}}, WaitingItem}},
        {41, Touched, gemTouched},
        {42, WaitingItem, {{{54, 30, WaitForTouch}}, WaitingItem}},
        {42, Touched, gemTouched},
        {43, WaitingItem, {{{55, 30, WaitForTouch}}, WaitingItem}},
        {43, Touched, gemTouched},
        {44, WaitingItem, {{{57, 30, WaitForTouch}}, WaitingItem}},
        {44, Touched, gemTouched},
        // Missiles; 71 flies with this map of 70's.
        {70, Dying, vanish},
        {70, FlyingMissile, {{{59, 8, PlayerMissile}, {60, 8, PlayerMissile}}, FlyingMissile}},
        {72, Dying, vanish},
        {72, FlyingMissile, {{{164, 8, EnemyMissile}, {165, 8, EnemyMissile}}, FlyingMissile}},
        {73, Dying, vanish},
        {73, FlyingMissile, {{{36, 8, EnemyMissile}, {42, 8, EnemyMissile}}, FlyingMissile}},
        {74, Dying, vanish},
        {74, FlyingMissile, {{{185, 10, EnemyMissile}, {185, 10, EnemyMissile}}, FlyingMissile}},
        {75, Dying, BreakUp()},
        {75, FlyingMissile, {{{59, 10, EnemyMissile}, {60, 10, EnemyMissile}}, FlyingMissile}},
        {76, Dying, BreakUp()},
        {76, FlyingMissile, {{{106, 8, EnemyMissile}, {107, 8, EnemyMissile}}, FlyingMissile}},
        {77, Dying, BreakUp()},
        {77, Appearing, {{{145, 6, EnemyMissile}, {146, 6, EnemyMissile}, {145, 6, EnemyMissile}}, FlyingMissile}},
        {77, FlyingMissile, {{{147, 6, EnemyMissile}, {148, 6, EnemyMissile}}, FlyingMissile}},
        {78, Dying, vanish},
        {78, FlyingMissile, {{{211, 8, EnemyMissile}, {212, 8, EnemyMissile}}, FlyingMissile}},
        {79, Dying, BreakUp()},
        {79, FlyingMissile, {{{133, 10, EnemyMissile}, {134, 10, EnemyMissile}}, FlyingMissile}},
        {80, Dying, BreakUp()},
        {80, FlyingMissile, {{{59, 10, EnemyMissile}, {60, 10, EnemyMissile}}, FlyingMissile}},
        {81, Dying, vanish},
        {81, FlyingMissile, {{{96, 8, EnemyMissile}, {97, 8, EnemyMissile}}, FlyingMissile}},
        {82, Dying, vanish},
        {82, FlyingMissile, {{{207, 8, EnemyMissile}}, FlyingMissile}},
        // Fixtures.
        {1, SolidFixture, {{{81, 8, None}}, SolidFixture}},
        {2, SolidFixture, {{{82, 8, None}}, SolidFixture}},
        {90, SolidFixture, {{{74, 20, None}}, SolidFixture}},
        {91, SolidFixture, {{{76, 20, None}}, SolidFixture}},
        {92, SolidFixture, {{{77, 20, None}}, SolidFixture}},
        {93, SolidFixture, {{{78, 20, None}}, SolidFixture}},
        {94, SolidFixture, {{{73, 20, None}}, SolidFixture}},
        {96, SolidFixture, {{{75, 20, None}}, SolidFixture}},
        {97, SolidFixture, {{{79, 20, None}, {80, 20, None}}, SolidFixture}},
        {95, Default, {{{0, 10, OpenWhilePlayerNear}}, Default}},
        {5, Default, {{{0, 13, WaitThenAppear}}, Default}},
        {5, Appearing, {{{0, 1, PlayActorSoundD}}, WaitingItem}},
        {5, WaitingItem, {{{218, 6, WaitForTouch}, {219, 6, WaitForTouch}, {220, 6, WaitForTouch}, {221, 6, WaitForTouch}, {222, 6, WaitForTouch}, {223, 6, WaitForTouch}}, WaitingItem}},
        {5, Touched, {{{218, 6, ExitLevel}}, WaitingItem}},
        {98, Dying, {{{0, 7, Remove}}, Dying}},
        {98, FlatGate, {{{108, 10, TouchDamage}, {109, 10, TouchDamage}, {110, 10, TouchDamage}, {111, 10, TouchDamage}}, FlatGate}},
    };
}

} // namespace

namespace ThornreachAnimations {

// Returns the same map on every call; C++ initialises the function-local static once, even when
// first calls race, and the reference stays valid until the program ends. The kinds table reads it
// with at() for kinds 52 to 69.
const StateMapsByKind& GetMonsterStateMaps()
{
    static const StateMapsByKind maps = GroupByKind(MonsterRows());
    return maps;
}

// Same pattern as the monster maps; the two maps are separate statics, so building one does not
// build the other.
const StateMapsByKind& GetOtherStateMaps()
{
    static const StateMapsByKind maps = GroupByKind(OtherRows());
    return maps;
}

} // namespace ThornreachAnimations
