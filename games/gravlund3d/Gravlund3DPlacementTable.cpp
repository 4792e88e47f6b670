#include "games/gravlund3d/Gravlund3DPlacement.h"

// Built on first use, so no start-up order between source files matters.

namespace Gravlund3DPlacement {

const std::vector<CodeRow>& GetCodeTable()
{
    using enum What;
    using enum Direction;
    // codes from difficulty 0/1/2, what, kind, player angle, direction
    static const std::vector<CodeRow> table{
        {{1, 0, 0}, PlayerStart, 11, 0.0f, None}, // player start facing north
        {{2, 0, 0}, PlayerStart, 11, 90.0f, None}, // player start facing east
        {{3, 0, 0}, PlayerStart, 11, 180.0f, None}, // player start facing south
        {{4, 0, 0}, PlayerStart, 11, 270.0f, None}, // player start facing west
        {{5, 0, 0}, Actor, 21, 0.0f, None}, // Zapper
        {{6, 0, 0}, Actor, 22, 0.0f, None}, // Xterminator
        {{7, 0, 0}, Actor, 23, 0.0f, None}, // potion
        {{8, 0, 0}, Actor, 35, 0.0f, None}, // key 0
        {{9, 0, 0}, Actor, 36, 0.0f, None}, // key 1
        {{10, 0, 0}, Actor, 37, 0.0f, None}, // key 2
        {{11, 0, 0}, Actor, 38, 0.0f, None}, // key 3
        {{12, 0, 0}, Actor, 27, 0.0f, None}, // scroll 0
        {{13, 0, 0}, Actor, 28, 0.0f, None}, // scroll 1
        {{14, 0, 0}, Actor, 29, 0.0f, None}, // scroll 2
        {{15, 0, 0}, Actor, 30, 0.0f, None}, // scroll 3
        {{16, 0, 0}, Actor, 31, 0.0f, None}, // scroll 4
        {{17, 0, 0}, Actor, 32, 0.0f, None}, // scroll 5
        {{18, 0, 0}, Actor, 33, 0.0f, None}, // scroll 6
        {{19, 0, 0}, Actor, 34, 0.0f, None}, // scroll 7
        {{20, 0, 0}, Actor, 45, 0.0f, None}, // goal item: points, then the ending
        {{21, 0, 0}, Actor, 24, 0.0f, None}, // level bonus
        {{22, 36, 41}, Actor, 54, 0.0f, None}, // melee monster, health 10
        {{23, 37, 42}, Actor, 53, 0.0f, None}, // melee monster, health 3
        {{24, 0, 0}, Actor, 5, 0.0f, None}, // exit gate
        {{25, 38, 43}, Actor, 58, 0.0f, None}, // melee monster that flees after its bite
        {{26, 39, 44}, Actor, 55, 0.0f, None}, // melee monster, health 50
        {{27, 40, 45}, Actor, 59, 0.0f, None}, // ranged monster roaming to the map corners
        {{28, 0, 0}, Actor, 62, 0.0f, None}, // ranged monster, health 100
        {{29, 0, 0}, Actor, 56, 0.0f, North}, // bouncing hazard heading north
        {{30, 0, 0}, Actor, 56, 0.0f, West}, // bouncing hazard heading west
        {{31, 0, 0}, Actor, 6, 0.0f, None}, // teleporter
        {{32, 0, 0}, Actor, 7, 0.0f, None}, // teleporter
        {{33, 0, 0}, Actor, 8, 0.0f, None}, // teleporter
        {{34, 0, 0}, Actor, 9, 0.0f, None}, // teleporter
    };
    return table;
}

} // namespace Gravlund3DPlacement
