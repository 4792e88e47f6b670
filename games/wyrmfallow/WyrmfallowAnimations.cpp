/*
 * Builds every Wyrmfallow actor kind's state map from constants and returns them all in one
 * struct. Animations that several kinds play are first made as named locals and then placed under
 * their state key in each map that needs them, so editing one changes all of those kinds at once.
 * The return uses designated initializers, which C++ requires to follow the member order of
 * WyrmfallowStateMaps. That is why kind41 comes after kind43 here, as it does in the struct, and
 * moving a member in one place but not the other stops the build. Nothing is kept between calls.
 */
#include "games/wyrmfallow/WyrmfallowAnimations.h"

// Wyrmfallow's animations. A frame is {picture, tics, action}; an animation is {frames, next
// state}; a state map lists one state per line in key order. Pictures are graphics-archive
// chunks (0 draws nothing), tics are 1/70 s.

WyrmfallowStateMaps MakeWyrmfallowStateMaps()
{
    using A = ActorAction;
    using S = ActorState;

    // Animations that several kinds play, each written once.
    // The puff a missile ends in, and the explosion's.
    const ActorAnimation missilePuff{{{90, 7, A::None}, {91, 7, A::None}, {92, 7, A::None}, {0, 7, A::Remove}}, S::Dying};
    // The same puff for an item shot to pieces: Shatter scatters explosions as it begins.
    const ActorAnimation itemShatter{{{90, 7, A::Shatter}, {91, 7, A::None}, {92, 7, A::None}, {0, 7, A::Remove}}, S::Dying};
    // Opening a chest: the first frame runs OpenChest, and the second, 6 tics later, runs Remove,
    // so the whole animation takes 12 tics, about 0.17 s at 70 tics a second. Both frames use
    // picture 0, so nothing is drawn while it plays. Kinds 24 and 25 play it when touched. Their
    // waiting animations and pictures differ, but both use itemShatter for Dying.
    const ActorAnimation chestOpened{{{0, 6, A::OpenChest}, {0, 6, A::Remove}}, S::Touched};
    // Taking a gem runs GiveGem, then Remove 6 tics later, with nothing drawn. The five gem kinds
    // 40 to 44 share it. Each waits with WaitForTouch rather than WaitForPickUp, swapping two
    // pictures every 30 tics for a 60-tic cycle. Unlike the pick-up items, their maps have no
    // Dying entry.
    const ActorAnimation gemTouched{{{0, 6, A::GiveGem}, {0, 6, A::Remove}}, S::Touched};
    // Taking a key runs GiveKey, then Remove 6 tics later. Kinds 35 to 38 share it. Each waits on
    // a single picture of its own, 73 to 76, re-run every 6 tics with WaitForTouch. Like the gems,
    // the keys have no Dying entry.
    const ActorAnimation keyTouched{{{0, 6, A::GiveKey}, {0, 6, A::Remove}}, S::Touched};
    // Monster missiles of kinds 59 and 61 in flight.
    const ActorAnimation enemyMissileFlight{{{88, 8, A::EnemyMissile}, {89, 8, A::EnemyMissile}}, S::FlyingMissile};
    // Waiting unseen and not solid (kinds 50 and 52).
    const ActorAnimation waitUnseen{{{0, 13, A::WaitThenAppear}}, S::Default};
    // Kind 51's states, which kind 65 plays once it has stepped out.
    const ActorAnimation kind51Walking{{{22, 10, A::Chase}, {23, 10, A::Chase}, {24, 10, A::Chase}, {25, 10, A::Chase}}, S::Walking};
    // Attack wind-up and recovery, shared by kinds 51 and 65. Pictures 26 and 27 show for 12 tics
    // each, and Attack runs when the third frame starts, 24 tics in. Picture 22 then holds for 40
    // tics before Walking resumes. The full cycle is 12+12+12+40 = 76 tics, about 1.09 s, and no
    // frame in it runs Chase.
    const ActorAnimation kind51Attacking{{{26, 12, A::None}, {27, 12, A::None}, {28, 12, A::Attack}, {22, 40, A::None}}, S::Walking};
    // A hit shows picture 29 for 8 tics with no action, then goes straight back to Walking.
    // Picture 29 is also the first dying frame, so pain and the start of death look the same for
    // their first tics.
    const ActorAnimation kind51Pain{{{29, 8, A::None}}, S::Walking};
    // Dying steps through pictures 29, 30 and 31 at 18 tics each, 54 tics or about 0.77 s in all,
    // then moves to Dead. Unlike the Dying animations of kinds 58 and 60, it never reaches Remove.
    const ActorAnimation kind51Dying{{{29, 18, A::None}, {30, 18, A::None}, {31, 18, A::None}}, S::Dead};
    // The corpse shows picture 31, the last dying frame, so the change from Dying to Dead shows no
    // jump. Its next state is Dead itself, so this one frame repeats every 16 tics.
    const ActorAnimation kind51Dead{{{31, 16, A::None}}, S::Dead};

    // Kind 65 reuses kind 51's five animations and adds two of its own: Default, which waits on
    // picture 225 with WaitThenAppearAgain, and Appearing, which ends in the shared Walking. Kind
    // 52's Appearing holds for 4400 tics, about 62.9 s, on AdvanceWallSequence before Remove. Kind
    // 55's Dying builds a flicker from short frames: 25+25+15+15 tics, then twelve 6-tic frames
    // (72), then 30, 40 and 30. That is 252 tics or 3.6 s, with PlayActorSoundA at tic 182. One
    // map serves kinds 70 and 71, and another serves kinds 6 to 10.
    return WyrmfallowStateMaps{
        // Obstacle, items, melee monsters and flat scenery.
        .kind12 = {
            {S::SolidFixture, {{{219, 20, A::None}}, S::SolidFixture}},
        },
        .kind21 = {
            {S::Dying, itemShatter},
            {S::WaitingItem, {{{62, 8, A::WaitForPickUp}, {63, 8, A::WaitForPickUp}, {64, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, {{{0, 6, A::GiveZapper}, {0, 6, A::Remove}}, S::Touched}},
        },
        .kind24 = {
            {S::Dying, itemShatter},
            {S::WaitingItem, {{{87, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, chestOpened},
        },
        .kind54 = {
            {S::Walking, {{{200, 25, A::Chase}, {201, 25, A::Chase}}, S::Walking}},
            {S::Attacking, {{{200, 25, A::None}, {201, 25, A::Attack}}, S::Walking}},
            {S::Pain, {{{202, 30, A::None}, {200, 50, A::None}}, S::Walking}},
            {S::Dying, {{{202, 40, A::None}, {203, 50, A::None}, {204, 20, A::None}}, S::Dead}},
            {S::Dead, {{{204, 20, A::None}}, S::Dead}},
            {S::Appearing, {{{198, 30, A::None}, {199, 30, A::None}}, S::Walking}},
            {S::Hidden, {{{196, 55, A::None}, {196, 10, A::SidestepThenAppear}, {197, 30, A::None}}, S::Hidden}},
            {S::SecondHidden, {{{194, 55, A::None}, {194, 10, A::SidestepThenAppear}, {195, 30, A::None}}, S::SecondHidden}},
        },
        .kind58 = {
            {S::Walking, {{{110, 6, A::None}, {111, 6, A::Chase}, {112, 6, A::Chase}, {113, 6, A::Chase}}, S::Walking}},
            {S::Attacking, {{{113, 5, A::Attack}, {113, 75, A::Flee}}, S::Walking}},
            {S::Dying, {{{114, 18, A::None}, {115, 18, A::None}, {0, 18, A::Remove}}, S::Dying}},
        },
        .kind63 = {
            {S::Walking, {{{139, 20, A::Chase}, {140, 20, A::Chase}, {141, 20, A::Chase}}, S::Walking}},
            {S::Attacking, {{{142, 20, A::None}, {140, 15, A::Attack}}, S::Walking}},
            {S::Pain, {{{139, 15, A::None}}, S::Walking}},
            {S::Dying, {{{143, 40, A::None}, {144, 10, A::None}, {145, 10, A::None}}, S::Dead}},
            {S::Dead, {{{144, 10, A::None}, {145, 10, A::None}}, S::Dead}},
            {S::Default, {{{137, 10, A::WaitThenAppear}}, S::Default}},
            {S::Appearing, {{{138, 45, A::None}}, S::Walking}},
        },
        .kind80 = {{S::FlatGate, {{{205, 20, A::None}}, S::FlatGate}}},
        .kind81 = {{S::FlatGate, {{{206, 20, A::None}}, S::FlatGate}}},
        .kind82 = {{S::FlatGate, {{{207, 20, A::None}}, S::FlatGate}}},
        .kind83 = {{S::FlatGate, {{{208, 20, A::None}}, S::FlatGate}}},
        .kind84 = {{S::FlatGate, {{{209, 20, A::None}}, S::FlatGate}}},
        .kind85 = {{S::FlatGate, {{{210, 20, A::None}}, S::FlatGate}}},
        .kind86 = {{S::FlatGate, {{{211, 20, A::None}}, S::FlatGate}}},
        .kind87 = {{S::FlatGate, {{{212, 20, A::None}}, S::FlatGate}}},
        .kind88 = {{S::FlatGate, {{{213, 20, A::None}}, S::FlatGate}}},
        .kind89 = {{S::FlatGate, {{{214, 20, A::None}}, S::FlatGate}}},
        .kind90 = {{S::FlatGate, {{{215, 20, A::None}}, S::FlatGate}}},
        .kind91 = {{S::FlatGate, {{{216, 20, A::None}}, S::FlatGate}}},
        .kind92 = {{S::FlatGate, {{{217, 20, A::None}}, S::FlatGate}}},

        // Blasts, obstacles, time stop, gems, shooters and their missiles, the hazard.
        .kind4 = {
            {S::Dead, {{{0, 20, A::ExplodeNeighbourWalls}, {0, 20, A::ExplodingWallStep1}, {0, 20, A::ExplodingWallStep2}, {0, 8, A::ClearTile}, {0, 8, A::Remove}}, S::Dead}},
        },
        .kind14 = {
            {S::SolidFixture, {{{223, 20, A::None}, {224, 20, A::None}}, S::SolidFixture}},
        },
        .kind15 = {
            {S::SolidFixture, {{{230, 20, A::None}}, S::SolidFixture}},
        },
        .kind20 = {
            {S::Dying, missilePuff},
            {S::Default, {{{0, 2, A::WaitThenDie}}, S::Default}},
        },
        .kind26 = {
            {S::Dying, itemShatter},
            {S::WaitingItem, {{{68, 6, A::WaitForPickUp}, {69, 6, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, {{{0, 6, A::StartTimeStop}, {0, 6, A::Remove}}, S::Touched}},
        },
        .kind40 = {
            {S::WaitingItem, {{{77, 30, A::WaitForTouch}, {78, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, gemTouched},
        },
        .kind42 = {
            {S::WaitingItem, {{{79, 30, A::WaitForTouch}, {80, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, gemTouched},
        },
        .kind43 = {
            {S::WaitingItem, {{{81, 30, A::WaitForTouch}, {82, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, gemTouched},
        },
        .kind41 = {
            {S::WaitingItem, {{{83, 30, A::WaitForTouch}, {84, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, gemTouched},
        },
        .kind44 = {
            {S::WaitingItem, {{{85, 30, A::WaitForTouch}, {86, 30, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, gemTouched},
        },
        .kind60 = {
            {S::Walking, {{{39, 20, A::ChaseRandomTarget}, {40, 20, A::ChaseRandomTarget}, {41, 20, A::ChaseRandomTarget}, {40, 20, A::ChaseRandomTarget}}, S::Walking}},
            {S::Attacking, {{{47, 20, A::Attack}}, S::Walking}},
            {S::Pain, {{{42, 8, A::None}, {43, 8, A::None}}, S::Walking}},
            {S::Dying, {{{44, 22, A::None}, {45, 22, A::None}, {0, 22, A::Remove}}, S::Dying}},
        },
        .kind61 = {
            {S::Walking, {{{183, 12, A::ChaseThenHide}, {184, 12, A::ChaseThenHide}, {185, 12, A::ChaseThenHide}, {186, 12, A::ChaseThenHide}}, S::Walking}},
            {S::Attacking, {{{187, 10, A::None}, {188, 20, A::None}, {189, 10, A::Attack}}, S::Walking}},
            {S::Pain, {{{190, 10, A::None}}, S::Walking}},
            {S::Dying, {{{191, 27, A::None}, {192, 29, A::None}, {193, 44, A::None}, {179, 26, A::None}, {178, 23, A::None}, {0, 22, A::Remove}}, S::Dying}},
            {S::Default, {{{178, 13, A::LurkThenAppear}, {179, 15, A::LurkThenAppear}, {0, 35, A::LurkThenAppear}}, S::Default}},
            {S::Appearing, {{{179, 15, A::None}, {180, 20, A::None}, {181, 20, A::None}, {182, 20, A::None}}, S::Walking}},
            {S::Hiding, {{{182, 20, A::None}, {181, 20, A::None}, {180, 20, A::None}}, S::Default}},
            {S::Hidden, {{{180, 45, A::None}}, S::Default}},
        },
        .kind73 = {
            {S::Dying, missilePuff},
            {S::FlyingMissile, {{{48, 8, A::EnemyMissile}, {49, 8, A::EnemyMissile}}, S::FlyingMissile}},
        },
        .kind76 = {
            {S::Dying, missilePuff},
            {S::FlyingMissile, enemyMissileFlight},
        },
        .kind93 = {
            {S::Dying, {{{0, 7, A::Remove}}, S::Dying}},
            {S::FlatGate, {{{226, 10, A::TouchDamage}, {227, 10, A::TouchDamage}, {228, 10, A::TouchDamage}, {229, 10, A::TouchDamage}}, S::FlatGate}},
        },

        // The player, items, keys, monsters and missiles. The player's frames are never stepped;
        // its state 3 is what lets it take damage.
        .kind11 = {
            {S::Walking, {{{0, 8, A::None}}, S::Walking}},
            {S::Dying, {{{0, 8, A::None}}, S::Dying}},
        },
        .kind22 = {
            {S::Dying, itemShatter},
            {S::WaitingItem, {{{65, 8, A::WaitForPickUp}, {66, 8, A::WaitForPickUp}, {67, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, {{{0, 6, A::GiveXterminator}, {0, 6, A::Remove}}, S::Touched}},
        },
        .kind23 = {
            {S::Dying, itemShatter},
            {S::WaitingItem, {{{72, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, {{{0, 6, A::GivePotion}, {0, 6, A::Remove}}, S::Touched}},
        },
        .kind35 = {
            {S::WaitingItem, {{{73, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, keyTouched},
        },
        .kind36 = {
            {S::WaitingItem, {{{74, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, keyTouched},
        },
        .kind37 = {
            {S::WaitingItem, {{{75, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, keyTouched},
        },
        .kind38 = {
            {S::WaitingItem, {{{76, 6, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, keyTouched},
        },
        .kind51 = {
            {S::Walking, kind51Walking},
            {S::Attacking, kind51Attacking},
            {S::Pain, kind51Pain},
            {S::Dying, kind51Dying},
            {S::Dead, kind51Dead},
        },
        .kind65 = {
            {S::Walking, kind51Walking},
            {S::Attacking, kind51Attacking},
            {S::Pain, kind51Pain},
            {S::Dying, kind51Dying},
            {S::Dead, kind51Dead},
            {S::Default, {{{225, 20, A::WaitThenAppearAgain}}, S::Default}},
            {S::Appearing, {{{225, 20, A::None}}, S::Walking}},
        },
        .kind56 = {
            {S::Walking, {{{93, 20, A::Chase}, {94, 20, A::Chase}, {95, 20, A::Chase}, {96, 20, A::Chase}}, S::Walking}},
            {S::Attacking, {{{97, 20, A::None}, {98, 20, A::None}, {99, 30, A::Attack}}, S::Walking}},
            {S::Pain, {{{100, 15, A::Chase}}, S::Walking}},
            {S::Dying, {{{100, 9, A::None}, {101, 9, A::None}, {100, 9, A::None}, {101, 9, A::None}, {100, 9, A::None}, {101, 9, A::None}, {100, 9, A::None}, {101, 9, A::None}, {100, 9, A::None}, {101, 9, A::None}, {100, 9, A::None}, {101, 9, A::None}, {102, 20, A::None}, {103, 10, A::None}}, S::Dead}},
            {S::Dead, {{{103, 16, A::None}}, S::Dead}},
        },
        .kind59 = {
            {S::Walking, {{{104, 20, A::ChaseRandomTarget}, {105, 20, A::ChaseRandomTarget}}, S::Walking}},
            {S::Attacking, {{{107, 30, A::Attack}, {104, 10, A::ChaseRandomTarget}}, S::Walking}},
            {S::Pain, {{{106, 10, A::None}}, S::Walking}},
            {S::Dying, {{{108, 20, A::None}}, S::Dead}},
            {S::Dead, {{{109, 20, A::None}}, S::Dead}},
        },
        .kind62 = {
            {S::Walking, {{{116, 20, A::Chase}, {117, 20, A::Chase}}, S::Walking}},
            {S::Attacking, {{{118, 30, A::Attack}, {116, 50, A::None}}, S::Walking}},
            {S::Pain, {{{119, 6, A::None}}, S::Walking}},
            {S::Dying, {{{120, 22, A::None}, {121, 22, A::None}, {122, 22, A::None}, {123, 22, A::None}, {124, 22, A::None}, {124, 1, A::SpawnActorByValue}}, S::Dead}},
            {S::Dead, {{{125, 20, A::None}}, S::Dead}},
        },
        .kind64 = {
            {S::Walking, {{{158, 10, A::ChaseRandomTarget}, {159, 10, A::ChaseRandomTarget}, {160, 10, A::ChaseRandomTarget}, {161, 10, A::ChaseRandomTarget}}, S::Walking}},
            {S::Attacking, {{{162, 15, A::None}, {163, 15, A::Attack}, {159, 10, A::None}}, S::Walking}},
            {S::Pain, {{{164, 15, A::None}}, S::Walking}},
            {S::Dying, {{{165, 55, A::None}}, S::Dead}},
            {S::Dead, {{{166, 20, A::None}}, S::Dead}},
        },
        .kinds70And71 = {
            {S::Dying, missilePuff},
            {S::FlyingMissile, {{{88, 8, A::PlayerMissile}, {89, 8, A::PlayerMissile}}, S::FlyingMissile}},
        },
        .kind72 = {
            {S::Dying, missilePuff},
            {S::FlyingMissile, enemyMissileFlight},
        },
        .kind74 = {
            {S::Dying, missilePuff},
            {S::FlyingMissile, {{{126, 8, A::EnemyMissile}}, S::FlyingMissile}},
        },
        .kind75 = {
            {S::Dying, missilePuff},
            {S::FlyingMissile, {{{167, 12, A::EnemyMissile}}, S::FlyingMissile}},
        },

        // Obstacles, the exit gate, teleporters, scenery, the chest, touch monsters, the wall changer.
        .kind1 = {{S::SolidFixture, {{{32, 8, A::None}}, S::SolidFixture}}},
        .kind2 = {{S::SolidFixture, {{{33, 8, A::None}}, S::SolidFixture}}},
        .kind3 = {{S::SolidFixture, {{{34, 8, A::None}}, S::SolidFixture}}},
        .kind5 = {
            {S::WaitingItem, {{{218, 20, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, {{{218, 8, A::ExitLevel}}, S::WaitingItem}},
        },
        .kinds6To10 = {
            {S::WaitingItem, {{{35, 10, A::WaitForTouch}, {36, 10, A::WaitForTouch}, {37, 10, A::WaitForTouch}, {38, 10, A::WaitForTouch}}, S::WaitingItem}},
            {S::Touched, {{{35, 8, A::Teleport}}, S::WaitingItem}},
        },
        .kind13 = {
            {S::Default, {{{220, 20, A::None}, {221, 20, A::None}, {222, 20, A::None}}, S::Default}},
        },
        .kind25 = {
            {S::Dying, itemShatter},
            {S::WaitingItem, {{{70, 8, A::WaitForPickUp}, {71, 8, A::WaitForPickUp}}, S::WaitingItem}},
            {S::Touched, chestOpened},
        },
        .kind50 = {
            {S::Walking, {{{54, 13, A::Chase}, {55, 13, A::Chase}, {56, 13, A::Chase}}, S::Walking}},
            {S::Attacking, {{{58, 15, A::Attack}, {54, 20, A::None}}, S::Walking}},
            {S::Pain, {{{57, 15, A::None}}, S::Walking}},
            {S::Dying, {{{59, 16, A::None}, {60, 16, A::None}, {61, 16, A::None}}, S::Dead}},
            {S::Dead, {{{61, 16, A::None}}, S::Dead}},
            {S::Default, waitUnseen},
            {S::Appearing, {{{50, 24, A::None}, {51, 24, A::None}, {52, 24, A::None}, {53, 24, A::None}, {56, 1, A::None}}, S::Walking}},
        },
        .kind52 = {
            {S::Default, waitUnseen},
            {S::Appearing, {{{0, 4400, A::AdvanceWallSequence}, {0, 12, A::Remove}}, S::Appearing}},
        },
        .kind53 = {
            {S::Walking, {{{170, 13, A::Chase}, {171, 13, A::Chase}}, S::Walking}},
            {S::Attacking, {{{172, 15, A::Attack}, {173, 15, A::Attack}, {174, 15, A::None}}, S::Walking}},
            {S::Pain, {{{169, 15, A::None}}, S::Walking}},
            {S::Dying, {{{175, 45, A::None}, {176, 25, A::None}}, S::Dead}},
            {S::Dead, {{{175, 15, A::FlickerAndHurt}, {176, 15, A::FlickerAndHurt}, {177, 15, A::FlickerAndHurt}}, S::Dead}},
            {S::Default, {{{168, 13, A::WaitSolidThenAppear}}, S::Default}},
            {S::Appearing, {{{169, 50, A::None}}, S::Walking}},
        },
        .kind55 = {
            {S::Walking, {{{146, 13, A::Chase}, {147, 13, A::Chase}, {148, 13, A::Chase}, {149, 13, A::Chase}}, S::Walking}},
            {S::Attacking, {{{150, 20, A::None}, {151, 20, A::Attack}, {146, 40, A::None}}, S::Walking}},
            {S::Pain, {{{152, 14, A::None}}, S::Walking}},
            {S::Dying, {{{153, 25, A::None}, {154, 25, A::None}, {153, 15, A::None}, {154, 15, A::None}, {153, 6, A::None}, {154, 6, A::None}, {153, 6, A::None}, {154, 6, A::None}, {153, 6, A::None}, {154, 6, A::None}, {153, 6, A::None}, {154, 6, A::None}, {153, 6, A::None}, {154, 6, A::None}, {153, 6, A::None}, {154, 6, A::None}, {155, 30, A::None}, {156, 40, A::PlayActorSoundA}, {157, 30, A::None}}, S::Dead}},
            {S::Dead, {{{157, 30, A::None}}, S::Dead}},
        },
        .kind57 = {
            {S::Walking, {{{127, 20, A::Chase}, {127, 20, A::Chase}, {127, 20, A::Chase}}, S::Walking}},
            {S::Attacking, {{{130, 10, A::None}, {131, 8, A::None}, {132, 10, A::Attack}, {127, 25, A::None}}, S::Walking}},
            {S::Pain, {{{134, 10, A::None}}, S::Walking}},
            {S::Dying, {{{134, 10, A::None}, {135, 65, A::None}, {136, 30, A::None}}, S::Dead}},
            {S::Dead, {{{136, 30, A::None}}, S::Dead}},
            {S::Default, {{{133, 20, A::WaitSolidThenAppear}}, S::Default}},
            {S::Appearing, {{{133, 1, A::None}}, S::Walking}},
        },
    };
}
