#include "games/thornreach/ThornreachPlacement.h"

#include "engine/ActorState.h"

namespace ThornreachPlacement {

const std::vector<PlacementRow>& GetCodeTable()
{
    using enum PlacementRule;
    constexpr uint16_t north = static_cast<uint16_t>(Direction::North);
    constexpr uint16_t west = static_cast<uint16_t>(Direction::West);
    // code; kind; rule; its two parameters. Codes 33, 34 and 35 place nothing.
    static const std::vector<PlacementRow> rows{
        {{5, 0, 0}, 21, Plain, 0, 0},                /* Zapper charge */
        {{6, 0, 0}, 22, Plain, 0, 0},                /* Xterminator */
        {{7, 0, 0}, 23, Plain, 0, 0},                /* potion */
        {{8, 0, 0}, 35, Plain, 0, 0},                /* key 0 */
        {{9, 0, 0}, 36, Plain, 0, 0},                /* key 1 */
        {{10, 0, 0}, 37, Plain, 0, 0},               /* key 2 */
        {{11, 0, 0}, 38, Plain, 0, 0},               /* key 3 */
        {{12, 0, 0}, 63, RandomDelay, 240, 180},     /* lurking melee monster */
        {{13, 0, 0}, 54, TwoRandomDelays, 100, 60},  /* lurking monster with missiles */
        {{14, 0, 0}, 60, Plain, 0, 0},               /* monster with missiles */
        {{15, 0, 0}, 57, Plain, 0, 0},               /* melee monster */
        {{16, 0, 0}, 68, Plain, 0, 0},               /* monster with missiles */
        {{17, 0, 0}, 56, Plain, 0, 0},               /* monster with missiles */
        {{18, 0, 0}, 69, Plain, 0, 0},               /* sinking melee monster */
        {{19, 0, 0}, 67, Plain, 0, 0},               /* monster with missiles */
        {{20, 0, 0}, 66, Plain, 0, 0},               /* monster with missiles */
        {{21, 0, 0}, 58, Plain, 0, 0},               /* monster with missiles */
        {{22, 0, 0}, 64, Plain, 0, 0},               /* melee monster */
        {{23, 0, 0}, 59, Plain, 0, 0},               /* monster with missiles */
        {{24, 0, 0}, 53, Facing, north, 0},          /* bouncing monster, up and down */
        {{25, 0, 0}, 53, Facing, west, 0},           /* bouncing monster, across */
        {{26, 0, 0}, 52, NeighbourParameters, 0, 0}, /* strong monster with missiles */
        {{27, 0, 0}, 61, SouthHint, 0, 0},           /* monster following the floor's hints */
        {{28, 0, 0}, 65, TwoRandomDelays, 100, 60},  /* lurking monster with missiles */
        {{29, 0, 0}, 55, TwoRandomDelays, 100, 60},  /* hidden monster with missiles */
        {{30, 0, 0}, 62, Plain, 0, 0},               /* melee monster */
        {{31, 0, 0}, 94, Plain, 0, 0},               /* obstacle */
        {{32, 0, 0}, 95, OpeningWall, 0, 0},         /* wall that opens while the player is near */
        {{36, 0, 0}, 90, Plain, 0, 0},               /* obstacle */
        {{37, 0, 0}, 96, Plain, 0, 0},               /* obstacle */
        {{38, 0, 0}, 5, EastTicks, 70, 0},           /* exit gate, shows itself after a delay */
        {{39, 0, 0}, 26, Plain, 0, 0},               /* time stop */
        {{40, 0, 0}, 40, Plain, 0, 0},               /* gem 0 */
        {{41, 0, 0}, 42, Plain, 0, 0},               /* gem 1 */
        {{42, 0, 0}, 43, Plain, 0, 0},               /* gem 2 */
        {{43, 0, 0}, 41, Plain, 0, 0},               /* gem 3 */
        {{44, 0, 0}, 44, Plain, 0, 0},               /* gem 4 */
        {{45, 0, 0}, 91, Plain, 0, 0},               /* obstacle */
        {{46, 0, 0}, 92, Plain, 0, 0},               /* obstacle */
        {{47, 0, 0}, 98, Plain, 0, 0},               /* hazard that hurts on touch */
        {{48, 0, 0}, 27, Plain, 0, 0},               /* chest */
        {{49, 0, 0}, 24, Chest, 0, 0},               /* chest, 25 on levels of ground colour 1 */
        {{50, 0, 0}, 93, Plain, 0, 0},               /* obstacle */
        {{51, 0, 0}, 97, Plain, 0, 0},               /* obstacle */
        {{52, 0, 0}, 1, Plain, 0, 0},                /* obstacle */
        {{53, 0, 0}, 2, Plain, 0, 0},                /* obstacle */
    };
    return rows;
}

} // namespace ThornreachPlacement
