#include "tools/forge/ActorCodeTable.h"

// The four games' object codes as their placement reads them. The kinds named in each row's
// tag are the game's actor kind ids; the values east and below are the generator's choice of
// parameters (delays in units of 30 tics, key drops, health, direction hints).

namespace {

using Role = ActorCodeTable::Role;
using Reads = ActorCodeTable::Reads;

} // namespace

const ActorCodeTable& ActorCodeTable::Ossel()
{
    // Both editions of Ossel place by this table.
    static const ActorCodeTable table{
        "GAMEMAPS.OSL",
        {
        // code, role, reads, east, below, wall
        {2,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 90 */
        {3,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 180 */
        {4,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 270 */
        {5,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* Zapper charge 21 */
        {6,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* Xterminator 22 */
        {7,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* cure potion 23 */
        {8,      Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 0 */
        {9,      Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 1 */
        {10,     Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 2 */
        {11,     Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 3 */
        {12,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 27 */
        {13,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 28 */
        {14,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 29 */
        {15,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 30 */
        {16,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 31 */
        {17,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 32 */
        {18,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 33 */
        {19,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 34 */
        {20,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 56 from difficulty 0 */
        {21,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* chest 24, or 25 where the ground colour is 1 */
        {22,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 54 from difficulty 0 */
        {23,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 53 from difficulty 0 */
        {24,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 56 from difficulty 1 */
        {25,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 58 from difficulty 0 */
        {26,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 55 from difficulty 0 */
        {27,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 59 from difficulty 0 */
        {28,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 62, leaves key 35 when it dies */
        {29,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* key 39, counted as key 0 */
        {30,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 56 from difficulty 2 */
        {31,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 6 */
        {32,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 7 */
        {33,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 8 */
        {34,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 9 */
        {35,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 10 */
        {36,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 54 from difficulty 1 */
        {37,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 53 from difficulty 1 */
        {38,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 58 from difficulty 1 */
        {39,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 55 from difficulty 1 */
        {40,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 59 from difficulty 1 */
        {41,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 54 from difficulty 2 */
        {42,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 53 from difficulty 2 */
        {43,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 58 from difficulty 2 */
        {44,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 55 from difficulty 2 */
        {45,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 59 from difficulty 2 */
        {46,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* solid obstacle 1 */
        {47,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* solid obstacle 2 */
        {48,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* solid obstacle 3 */
        {49,     Role::Thing,      Reads::Below,        0,      0x0300, 0}, /* monster 57 from difficulty 0, delay A: 90 tics */
        {50,     Role::Thing,      Reads::Below,        0,      0,      0}, /* monster 57 from difficulty 1, delay A: random */
        {51,     Role::Thing,      Reads::Below,        0,      0x0200, 0}, /* monster 57 from difficulty 2, delay A: 60 tics */
        {52,     Role::Thing,      Reads::Below,        0,      0x0400, 0}, /* monster 50 from difficulty 0, delay B: 120 tics */
        {53,     Role::Thing,      Reads::Below,        0,      0,      0}, /* monster 50 from difficulty 1, delay B: random */
        {54,     Role::Gate,       Reads::Below,        0,      0,      0}, /* level exit 5 to the level the floor below names */
        {55,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 51 from difficulty 0 */
        {56,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 51 from difficulty 1 */
        {57,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* time stop 26 */
        {58,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 40 */
        {59,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 41 */
        {60,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 42 */
        {61,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 43 */
        {62,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 44 */
        {63,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 61 from difficulty 0, delay C */
        {64,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 61 from difficulty 1, delay C */
        {65,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 61 from difficulty 2, delay C */
        {66,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 60 from difficulty 0 */
        {67,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 60 from difficulty 1 */
        {68,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 60 from difficulty 2 */
        {69,     Role::Thing,      Reads::ChangingWall, 0x0200, 0,      6}, /* wall changer 52 from difficulty 0, delay D: 60 tics */
        {70,     Role::Thing,      Reads::ChangingWall, 0,      0,      41}, /* wall changer 52 from difficulty 1, delay D: random */
        {71,     Role::Thing,      Reads::ChangingWall, 0x0100, 0,      42}, /* wall changer 52 from difficulty 2, delay D: 30 tics */
        },
        47,
        46,
        7,
        false,
        false,
        0,
        {{15, 34 /* picture 299 */}, {11, 49 /* 235 */}, {1, 59 /* 255 */}, {0, 37 /* 211 */}}};
    return table;
}

const ActorCodeTable& ActorCodeTable::Wyrmfallow()
{
    // The same kinds at every difficulty.
    static const ActorCodeTable table{
        "GAMEMAPS.WYF",
        {
        // code, role, reads, east, below, wall
        {2,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 90 */
        {3,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 180 */
        {4,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 270 */
        {5,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* Zapper charge 21 */
        {6,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* Xterminator 22 */
        {7,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* potion 23 */
        {8,      Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 0 */
        {9,      Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 1 */
        {10,     Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 2 */
        {11,     Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 3 */
        {12,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {13,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {14,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {15,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {16,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {17,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {18,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {19,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {20,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 56 */
        {21,     Role::Thing,      Reads::Below,        0,      0x0400, 0}, /* monster 57, rule A: 120 tics */
        {22,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 55 */
        {23,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 64 */
        {24,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* lurking shooter 61 */
        {25,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 58 */
        {26,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* shooter 60 */
        {27,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 59 */
        {28,     Role::Thing,      Reads::EastAndBelow, 0x0100, 0x0200, 0}, /* monster 62, rule D: leaves key 35, health 20 */
        {29,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {30,     Role::Thing,      Reads::Below,        0,      0x0300, 0}, /* monster 63, rule B: 90 tics */
        {31,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 6 */
        {32,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 7 */
        {33,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 8 */
        {34,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 9 */
        {35,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 10 */
        {36,     Role::Thing,      Reads::Below,        0,      0,      0}, /* monster 50, rule A: random */
        {37,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 51 */
        {38,     Role::Thing,      Reads::ChangingWall, 0x0300, 0,      66}, /* wall changer 52, rule E: 90 tics */
        {39,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* time stop 26 */
        {40,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 40 */
        {41,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 42 */
        {42,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 43 */
        {43,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 41 */
        {44,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 44 */
        {45,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* still obstacle 1 */
        {46,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* still obstacle 2 */
        {47,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* still obstacle 3 */
        {48,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {49,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* chest 24, or 25 where the ground colour is 1 */
        {50,     Role::Thing,      Reads::Below,        0,      0x0200, 0}, /* monster 53, rule A: 60 tics */
        {51,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 54 */
        {52,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 80 */
        {53,     Role::Gate,       Reads::Below,        0,      0,      0}, /* exit gate 5 to the level the floor below names */
        {54,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* solid obstacle 12 */
        {55,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scenery 13 */
        {56,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* solid obstacle 14 */
        {57,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 92 */
        {58,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* solid obstacle 15 */
        {59,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* hazard 93 */
        {60,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 81 */
        {61,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 82 */
        {62,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 83 */
        {63,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 84 */
        {64,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 85 */
        {65,     Role::Thing,      Reads::Below,        0,      0,      0}, /* monster 65, rule C: random */
        {66,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 91 */
        {67,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 86 */
        {68,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 87 */
        {69,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 88 */
        {70,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 89 */
        {71,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* flat scenery 90 */
        {0xFA00, Role::ClearEast,  Reads::East,         0x0007, 0,      0}, /* clears the potion east of it */
        },
        58,
        54,
        7,
        false,
        false,
        0,
        {{15, 29 /* picture 269 */}, {11, 25 /* 265 */}, {1, 19 /* 255 */}, {0, 32 /* 271 */}}};
    return table;
}

const ActorCodeTable& ActorCodeTable::Thornreach()
{
    // The same kinds at every difficulty.
    static const ActorCodeTable table{
        "GAMEMAPS.THR",
        {
        // code, role, reads, east, below, wall
        {2,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 90 */
        {3,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 180 */
        {4,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 270 */
        {5,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* Zapper charge 21 */
        {6,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* Xterminator 22 */
        {7,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* potion 23 */
        {8,      Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 0 */
        {9,      Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 1 */
        {10,     Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 2 */
        {11,     Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 3 */
        {12,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 63 */
        {13,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 54 */
        {14,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 60 */
        {15,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 57 */
        {16,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 68 */
        {17,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 56 */
        {18,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 69 */
        {19,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 67 */
        {20,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 66 */
        {21,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 58 */
        {22,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 64 */
        {23,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 59 */
        {24,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* bouncing monster 53, heading north */
        {25,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* bouncing monster 53, heading west */
        {26,     Role::Thing,      Reads::EastAndBelow, 0x0100, 0x0700, 0}, /* monster 52: leaves key 35, health 70 */
        {27,     Role::Thing,      Reads::Below,        0,      0x0200, 0}, /* floor-hint walker 61, starting east */
        {28,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 65 */
        {29,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 55 */
        {30,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 62 */
        {31,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* obstacle 94 */
        {32,     Role::Thing,      Reads::OwnWall,      0,      0,      3}, /* door 95 in a plain wall of its own */
        {33,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {34,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {35,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {36,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* obstacle 90 */
        {37,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* obstacle 96 */
        {38,     Role::Gate,       Reads::EastAndBelow, 0x0200, 0,      0}, /* exit gate 5, shown after 2 s */
        {39,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* time stop 26 */
        {40,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 40 */
        {41,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 42 */
        {42,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 43 */
        {43,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 41 */
        {44,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* gem 44 */
        {45,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* obstacle 91 */
        {46,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* obstacle 92 */
        {47,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* hazard 98 */
        {48,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* chest 27 */
        {49,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* chest 24, or 25 where the ground colour is 1 */
        {50,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* obstacle 93 */
        {51,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* obstacle 97 */
        {52,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* obstacle 1 */
        {53,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* obstacle 2 */
        {0xFA00, Role::ClearEast,  Reads::East,         0x0007, 0,      0}, /* clears the potion east of it */
        },
        37,
        36,
        7,
        false,
        false,
        0,
        {{15, 27 /* picture 269 */}, {11, 25 /* 265 */}, {1, 12 /* 240 */}, {0, 28 /* 271 */}}};
    return table;
}

const ActorCodeTable& ActorCodeTable::Gravlund3D()
{
    // Doors here open on touch and never lead out: exits are gates.
    static const ActorCodeTable table{
        "GAMEMAPS.G3D",
        {
        // code, role, reads, east, below, wall
        {2,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 90 */
        {3,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 180 */
        {4,      Role::Start,      Reads::Nothing,      0,      0,      0}, /* start facing 270 */
        {5,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* Zapper 21 */
        {6,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* Xterminator 22 */
        {7,      Role::Thing,      Reads::Nothing,      0,      0,      0}, /* potion 23 */
        {8,      Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 0 */
        {9,      Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 1 */
        {10,     Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 2 */
        {11,     Role::Key,        Reads::Nothing,      0,      0,      0}, /* key 3 */
        {12,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 27 */
        {13,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 28 */
        {14,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 29 */
        {15,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 30 */
        {16,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 31 */
        {17,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 32 */
        {18,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 33 */
        {19,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* scroll 34 */
        {20,     Role::Goal,       Reads::Nothing,      0,      0,      0}, /* goal item 45: points, then the ending */
        {21,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* level bonus 24 */
        {22,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 54 from difficulty 0 */
        {23,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 53 from difficulty 0 */
        {24,     Role::Gate,       Reads::Nothing,      0,      0,      0}, /* exit gate 5 to the next level */
        {25,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 58 from difficulty 0 */
        {26,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 55 from difficulty 0 */
        {27,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 59 from difficulty 0 */
        {28,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 62 */
        {29,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* bouncing hazard 56, heading north */
        {30,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* bouncing hazard 56, heading west */
        {31,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 6 */
        {32,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 7 */
        {33,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 8 */
        {34,     Role::Teleporter, Reads::Nothing,      0,      0,      0}, /* teleporter 9 */
        {35,     Role::Nothing,    Reads::Nothing,      0,      0,      0}, /* nothing */
        {36,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 54 from difficulty 1 */
        {37,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 53 from difficulty 1 */
        {38,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 58 from difficulty 1 */
        {39,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 55 from difficulty 1 */
        {40,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 59 from difficulty 1 */
        {41,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 54 from difficulty 2 */
        {42,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 53 from difficulty 2 */
        {43,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 58 from difficulty 2 */
        {44,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 55 from difficulty 2 */
        {45,     Role::Thing,      Reads::Nothing,      0,      0,      0}, /* monster 59 from difficulty 2 */
        },
        21,
        0,
        7,
        true,
        true,
        5 /* light cyan north and south, light red west and east */};
    return table;
}

const ActorCodeTable* ActorCodeTable::ForMapFile(const std::string& mapFileName)
{
    for (const ActorCodeTable* table : {&Ossel(), &Wyrmfallow(), &Thornreach(), &Gravlund3D()})
        if (table->mapFileName == mapFileName)
            return table;
    return nullptr;
}
