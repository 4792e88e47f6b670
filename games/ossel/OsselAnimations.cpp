/*
 * Builds the animations of every Ossel state map once and hands out read-only references to them.
 * BuildStateMaps creates a few animations that several kinds share, then returns one braced list
 * that maps each OsselStateMap to its rows of state and animation. Each animation is a list of
 * frames, each frame being a picture, a tic count and an action, followed by the state to enter
 * after the last frame. GetOsselStateMap keeps the result in a function-local static, so the table
 * is built on the first call and left unchanged after that.
 */
#include "games/ossel/OsselAnimations.h"

#include <map>

// Ossel's animations: one row per state, each state map's states in ascending order. A next
// state equal to the row's own state makes the animation loop.

namespace {

using A = ActorAction;
using M = OsselStateMap;
using S = ActorState;

// Runs once, from the getter below; the animations shared by name are copied into each map.
std::map<OsselStateMap, ActorStateMap> BuildStateMaps()
{
    // Animations that several kinds show alike.
    // {frames: {picture, tics, action}, next state}
    const ActorAnimation burst{{{144, 7, A::None}, {145, 7, A::None}, {146, 7, A::None}, {0, 7, A::Remove}}, S::Dying};
    // Identical to burst except that the first frame runs Shatter instead of None. Both last 4
    // frames of 7 tics, 28 tics in all. The six pickups (ZapperCharge, Xterminator, CurePotion,
    // Chest24, Chest25, TimeStop) use shatter for Dying. Explosion and the four missile maps use
    // burst.
    const ActorAnimation shatter{{{144, 7, A::Shatter}, {145, 7, A::None}, {146, 7, A::None}, {0, 7, A::Remove}}, S::Dying};
    // Chest24 and Chest25 use this as their Touched row. It runs OpenChest for 6 tics, then Remove
    // for 6 tics, and then names Touched again as the next state.
    const ActorAnimation openChest{{{0, 6, A::OpenChest}, {0, 6, A::Remove}}, S::Touched};
    // Key35 to Key39 all use this one Touched row. Only their WaitingItem pictures differ (125-128
    // and 141).
    const ActorAnimation giveKey{{{0, 6, A::GiveKey}, {0, 6, A::Remove}}, S::Touched};
    // Gem40 to Gem44 share this Touched row. Their WaitingItem rows alternate two pictures at 30
    // tics each, which makes a 60-tic cycle.
    const ActorAnimation giveGem{{{0, 6, A::GiveGem}, {0, 6, A::Remove}}, S::Touched};
    // Monster50, WallChanger and Monster57 use this as their Default row. Each of them also has an
    // Appearing row. Monster61 instead has its own three-frame Default row built on
    // LurkThenAppear.
    const ActorAnimation waitUnseen{{{0, 13, A::WaitThenAppear}}, S::Default};

    // A state with no row here has no animation for that map. For example, Monster58 has no Pain
    // row and Monster60 has no Dead row. Order in this list does not matter because std::map sorts
    // by key. If a key appeared twice in the outer list, only its first entry would be kept.
    // Worked timings: Monster50 Attacking shows picture 88 for 15 tics with Attack, then 84 for 20
    // tics, and returns to Walking after 35 tics. Monster62 Dying runs five 22-tic frames and then
    // a 1-tic SpawnActorByValue frame before Dead, 111 tics in all. WallChanger Appearing holds
    // AdvanceWallSequence for 2400 tics before its Remove frame.
    return {
        // map: {state, {frames: {picture, tics, action}, next state}}
        {M::Obstacle1, {
            {S::SolidFixture, {{{47, 8, A::None}}, S::SolidFixture}},
        }},
        {M::Obstacle2, {
            {S::SolidFixture, {{{48, 8, A::None}}, S::SolidFixture}},
        }},
        {M::Obstacle3, {
            {S::SolidFixture, {{{49, 8, A::None}}, S::SolidFixture}},
        }},
        {M::ExplodingWall, {
            {S::Dead, {{{0, 20, A::ExplodeNeighbourWalls}, {0, 20, A::ExplodingWallStep1}, {0, 20, A::ExplodingWallStep2}, {0, 8, A::ClearTile}, {0, 8, A::Remove}}, S::Dead}},
        }},
        {M::LevelExit, {
            {S::WaitingItem, {{{119, 8, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, {{{119, 8, A::ExitLevel}}, S::WaitingItem}},
        }},
        {M::Teleporter, {
            {S::WaitingItem, {{{66, 10, A::WaitForTouch}, {67, 10, A::WaitForTouch}, {68, 10, A::WaitForTouch}, {69, 10, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, {{{66, 8, A::Teleport}}, S::WaitingItem}},
        }},
        {M::Player, {
            {S::Walking, {{{0, 8, A::None}}, S::Walking}},
            {S::Dying, {{{0, 8, A::None}}, S::Dying}},
        }},
        {M::Explosion, {
            {S::Dying, burst},
            {S::Default, {{{0, 2, A::WaitThenDie}}, S::Default}},
        }},
        {M::ZapperCharge, {
            {S::Dying, shatter},
            {S::WaitingItem, {{{113, 8, A::WaitForPickUp}, {114, 8, A::WaitForPickUp}, {115, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, {{{0, 6, A::GiveZapper}, {0, 6, A::Remove}}, S::Touched}},
        }},
        {M::Xterminator, {
            {S::Dying, shatter},
            {S::WaitingItem, {{{116, 8, A::WaitForPickUp}, {117, 8, A::WaitForPickUp}, {118, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, {{{0, 6, A::GiveXterminator}, {0, 6, A::Remove}}, S::Touched}},
        }},
        {M::CurePotion, {
            {S::Dying, shatter},
            {S::WaitingItem, {{{124, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, {{{0, 6, A::GivePotion}, {0, 6, A::Remove}}, S::Touched}},
        }},
        {M::Chest24, {
            {S::Dying, shatter},
            {S::WaitingItem, {{{140, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, openChest},
        }},
        {M::Chest25, {
            {S::Dying, shatter},
            {S::WaitingItem, {{{122, 8, A::WaitForPickUp}, {123, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, openChest},
        }},
        {M::TimeStop, {
            {S::Dying, shatter},
            {S::WaitingItem, {{{120, 6, A::WaitForPickUp}, {121, 6, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, {{{0, 6, A::StartTimeStop}, {0, 6, A::Remove}}, S::Touched}},
        }},
        {M::Scroll, {
            {S::WaitingItem, {{{139, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, {{{0, 6, A::GiveScroll}, {0, 6, A::Remove}}, S::Touched}},
        }},
        {M::Key35, {
            {S::WaitingItem, {{{125, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveKey},
        }},
        {M::Key36, {
            {S::WaitingItem, {{{126, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveKey},
        }},
        {M::Key37, {
            {S::WaitingItem, {{{127, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveKey},
        }},
        {M::Key38, {
            {S::WaitingItem, {{{128, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveKey},
        }},
        {M::Key39, {
            {S::WaitingItem, {{{141, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveKey},
        }},
        {M::Gem40, {
            {S::WaitingItem, {{{129, 30, A::WaitForTouch}, {130, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveGem},
        }},
        {M::Gem41, {
            {S::WaitingItem, {{{135, 30, A::WaitForTouch}, {136, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveGem},
        }},
        {M::Gem42, {
            {S::WaitingItem, {{{131, 30, A::WaitForTouch}, {132, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveGem},
        }},
        {M::Gem43, {
            {S::WaitingItem, {{{133, 30, A::WaitForTouch}, {134, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveGem},
        }},
        {M::Gem44, {
            {S::WaitingItem, {{{137, 30, A::WaitForTouch}, {138, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, giveGem},
        }},
        {M::Monster50, {
            {S::Walking, {{{84, 13, A::Chase}, {85, 13, A::Chase}, {86, 13, A::Chase}}, S::Walking}},
            {S::Attacking, {{{88, 15, A::Attack}, {84, 20, A::None}}, S::Walking}},
            {S::Pain, {{{87, 15, A::None}}, S::Walking}},
            {S::Dying, {{{89, 16, A::None}, {90, 16, A::None}, {91, 16, A::None}}, S::Dead}},
            {S::Dead, {{{91, 16, A::None}}, S::Dead}},
            {S::Default, waitUnseen},
            {S::Appearing, {{{80, 24, A::None}, {81, 24, A::None}, {82, 24, A::None}, {83, 24, A::None}, {86, 1, A::None}}, S::Walking}},
        }},
        {M::Monster51, {
            {S::Walking, {{{30, 10, A::Chase}, {31, 10, A::Chase}, {32, 10, A::Chase}, {33, 10, A::Chase}}, S::Walking}},
            {S::Attacking, {{{34, 12, A::None}, {35, 12, A::None}, {36, 12, A::Attack}, {30, 40, A::None}}, S::Walking}},
            {S::Pain, {{{37, 18, A::None}}, S::Walking}},
            {S::Dying, {{{37, 18, A::None}, {38, 18, A::None}, {39, 18, A::None}}, S::Dead}},
            {S::Dead, {{{39, 16, A::None}}, S::Dead}},
        }},
        {M::WallChanger, {
            {S::Default, waitUnseen},
            {S::Appearing, {{{0, 2400, A::AdvanceWallSequence}, {0, 12, A::Remove}}, S::Appearing}},
        }},
        {M::Monster53, {
            {S::Walking, {{{92, 20, A::Chase}, {93, 20, A::Chase}, {94, 20, A::Chase}, {95, 20, A::Chase}}, S::Walking}},
            {S::Attacking, {{{96, 20, A::None}, {97, 20, A::None}, {97, 30, A::Attack}, {92, 40, A::None}}, S::Walking}},
            {S::Pain, {{{98, 15, A::None}}, S::Walking}},
            {S::Dying, {{{99, 18, A::None}, {99, 18, A::None}, {101, 18, A::None}}, S::Dead}},
            {S::Dead, {{{101, 16, A::None}}, S::Dead}},
        }},
        {M::Monster54, {
            {S::Walking, {{{102, 13, A::Chase}, {103, 13, A::Chase}, {104, 13, A::Chase}, {105, 13, A::Chase}}, S::Walking}},
            {S::Attacking, {{{107, 15, A::None}, {108, 15, A::None}, {109, 30, A::Attack}, {102, 40, A::None}}, S::Walking}},
            {S::Pain, {{{106, 14, A::Chase}}, S::Walking}},
            {S::Dying, {{{110, 18, A::None}, {111, 18, A::None}, {112, 18, A::None}}, S::Dead}},
            {S::Dead, {{{112, 16, A::None}}, S::Dead}},
        }},
        {M::Monster55, {
            {S::Walking, {{{147, 20, A::Chase}, {148, 20, A::Chase}, {149, 20, A::Chase}, {150, 20, A::Chase}}, S::Walking}},
            {S::Attacking, {{{151, 20, A::None}, {152, 20, A::None}, {153, 30, A::Attack}, {147, 40, A::None}}, S::Walking}},
            {S::Pain, {{{154, 14, A::Chase}}, S::Walking}},
            {S::Dying, {{{155, 40, A::None}, {156, 30, A::None}, {157, 30, A::None}}, S::Dead}},
            {S::Dead, {{{157, 16, A::None}}, S::Dead}},
        }},
        {M::Monster56, {
            {S::Walking, {{{158, 20, A::Chase}, {159, 20, A::Chase}, {160, 20, A::Chase}, {161, 20, A::Chase}}, S::Walking}},
            {S::Attacking, {{{162, 20, A::None}, {163, 20, A::None}, {164, 30, A::Attack}, {158, 40, A::None}}, S::Walking}},
            {S::Pain, {{{165, 15, A::Chase}}, S::Walking}},
            {S::Dying, {{{166, 40, A::None}, {167, 30, A::None}, {168, 30, A::None}}, S::Dead}},
            {S::Dead, {{{168, 16, A::None}}, S::Dead}},
        }},
        {M::Monster57, {
            {S::Walking, {{{40, 10, A::None}, {41, 10, A::Chase}, {42, 10, A::Chase}, {43, 10, A::Chase}, {42, 10, A::Chase}, {41, 10, A::Chase}}, S::Walking}},
            {S::Attacking, {{{44, 35, A::None}, {42, 20, A::Attack}}, S::Walking}},
            {S::Pain, {{{45, 5, A::None}}, S::Walking}},
            {S::Dying, {{{46, 9, A::None}, {43, 9, A::None}, {46, 9, A::None}, {43, 9, A::None}, {46, 9, A::None}, {0, 11, A::Remove}}, S::Dying}},
            {S::Default, waitUnseen},
            {S::Appearing, {{{46, 7, A::None}, {0, 7, A::None}, {46, 7, A::None}}, S::Walking}},
        }},
        {M::Monster58, {
            {S::Walking, {{{175, 6, A::None}, {176, 6, A::Chase}, {177, 6, A::Chase}, {178, 6, A::Chase}}, S::Walking}},
            {S::Attacking, {{{178, 5, A::Attack}, {178, 75, A::Flee}}, S::Walking}},
            {S::Dying, {{{179, 18, A::None}, {180, 18, A::None}, {0, 18, A::Remove}}, S::Dying}},
        }},
        {M::Monster59, {
            {S::Walking, {{{169, 20, A::ChaseRandomTarget}, {170, 20, A::ChaseRandomTarget}}, S::Walking}},
            {S::Attacking, {{{172, 30, A::Attack}, {169, 10, A::ChaseRandomTarget}}, S::Walking}},
            {S::Pain, {{{171, 10, A::None}}, S::Walking}},
            {S::Dying, {{{173, 20, A::None}}, S::Dead}},
            {S::Dead, {{{174, 20, A::None}}, S::Dead}},
        }},
        {M::Monster60, {
            {S::Walking, {{{70, 20, A::ChaseRandomTarget}, {71, 20, A::ChaseRandomTarget}, {72, 20, A::ChaseRandomTarget}, {71, 20, A::ChaseRandomTarget}}, S::Walking}},
            {S::Attacking, {{{70, 40, A::Attack}}, S::Walking}},
            {S::Pain, {{{73, 8, A::None}, {74, 8, A::None}}, S::Walking}},
            {S::Dying, {{{75, 22, A::None}, {76, 22, A::None}, {0, 22, A::Remove}}, S::Dying}},
        }},
        {M::Monster61, {
            {S::Walking, {{{55, 12, A::ChaseThenHide}, {56, 12, A::ChaseThenHide}, {57, 12, A::ChaseThenHide}, {58, 12, A::ChaseThenHide}}, S::Walking}},
            {S::Attacking, {{{59, 10, A::None}, {60, 20, A::None}, {61, 10, A::Attack}}, S::Walking}},
            {S::Pain, {{{62, 10, A::None}}, S::Walking}},
            {S::Dying, {{{63, 27, A::None}, {64, 29, A::None}, {65, 44, A::None}, {51, 26, A::None}, {50, 23, A::None}, {0, 22, A::Remove}}, S::Dying}},
            {S::Default, {{{50, 13, A::LurkThenAppear}, {51, 15, A::LurkThenAppear}, {0, 18, A::LurkThenAppear}}, S::Default}},
            {S::Appearing, {{{51, 15, A::None}, {52, 20, A::None}, {53, 20, A::None}, {54, 20, A::None}}, S::Walking}},
            {S::Hiding, {{{54, 20, A::None}, {53, 20, A::None}, {52, 20, A::None}}, S::Default}},
            {S::Hidden, {{{52, 45, A::None}}, S::Default}},
        }},
        {M::Monster62, {
            {S::Walking, {{{181, 20, A::Chase}, {182, 20, A::Chase}}, S::Walking}},
            {S::Attacking, {{{183, 30, A::Attack}, {181, 50, A::None}}, S::Walking}},
            {S::Pain, {{{184, 6, A::None}}, S::Walking}},
            {S::Dying, {{{185, 22, A::None}, {186, 22, A::None}, {187, 22, A::None}, {188, 22, A::None}, {189, 22, A::None}, {189, 1, A::SpawnActorByValue}}, S::Dead}},
            {S::Dead, {{{190, 20, A::None}}, S::Dead}},
        }},
        {M::PlayerMissile, {
            {S::Dying, burst},
            {S::FlyingMissile, {{{142, 8, A::PlayerMissile}, {143, 8, A::PlayerMissile}}, S::FlyingMissile}},
        }},
        {M::Missile72, {
            {S::Dying, burst},
            {S::FlyingMissile, {{{142, 8, A::EnemyMissile}, {143, 8, A::EnemyMissile}}, S::FlyingMissile}},
        }},
        {M::Missile73, {
            {S::Dying, burst},
            {S::FlyingMissile, {{{78, 8, A::EnemyMissile}, {79, 8, A::EnemyMissile}}, S::FlyingMissile}},
        }},
        {M::Missile74, {
            {S::Dying, burst},
            {S::FlyingMissile, {{{191, 8, A::EnemyMissile}}, S::FlyingMissile}},
        }},
    };
}

} // namespace

// Returns a reference into the static table, and that reference stays valid for the rest of the
// run. Every enumerator except Count has an entry. Passing Count, or any value cast outside the
// list, makes at throw std::out_of_range.
const ActorStateMap& GetOsselStateMap(OsselStateMap map)
{
    // A function-local static is built on the first call only. Since C++11, callers that arrive at
    // the same time wait until construction finishes. This is why no start-up order between source
    // files matters here.
    static const std::map<OsselStateMap, ActorStateMap> maps = BuildStateMaps();
    // at is used because operator[] cannot be called on a const map. On a non-const map,
    // operator[] would insert an empty state map for an unknown key instead of failing.
    return maps.at(map);
}
