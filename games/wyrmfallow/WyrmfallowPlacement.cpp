/*
 * Gives each object code the kind it places, a placement rule and that rule's two parameters, as
 * one table that is built on the first call to GetCodeTable and shared by every later caller.
 */
#include "games/wyrmfallow/WyrmfallowPlacement.h"

namespace WyrmfallowPlacement {

// The table is a function-local static, so it is built once, on the first call; the standard makes
// that first build safe if threads race. The returned reference stays valid until the program
// ends. The rows run in rising code order and no code appears twice. Only the first of the three
// numbers in each row's leading triple is ever set here; the other two are zero in every row.
const std::vector<PlacementRow>& GetCodeTable()
{
    using enum PlacementRule;
    // code; kind; rule; its two parameters. Codes 12 to 19, 29 and 48 place nothing.
    static const std::vector<PlacementRow> rows{
        {{5, 0, 0}, 21, Plain, 0, 0},
        {{6, 0, 0}, 22, Plain, 0, 0},
        {{7, 0, 0}, 23, Plain, 0, 0},
        {{8, 0, 0}, 35, Plain, 0, 0},
        {{9, 0, 0}, 36, Plain, 0, 0},
        {{10, 0, 0}, 37, Plain, 0, 0},
        {{11, 0, 0}, 38, Plain, 0, 0},
        {{20, 0, 0}, 56, Plain, 0, 0},
        {{21, 0, 0}, 57, BelowOrCarriedDelay, 0, 0},
        {{22, 0, 0}, 55, Plain, 0, 0},
        {{23, 0, 0}, 64, Plain, 0, 0},
        {{24, 0, 0}, 61, RandomDelay, 300, 300},
        {{25, 0, 0}, 58, Plain, 0, 0},
        {{26, 0, 0}, 60, Plain, 0, 0},
        {{27, 0, 0}, 59, Plain, 0, 0},
        {{28, 0, 0}, 62, NeighbourParameters, 0, 0},
        {{30, 0, 0}, 63, BelowOrRandomDelay, 120, 300},
        {{31, 0, 0}, 6, Plain, 0, 0},
        {{32, 0, 0}, 7, Plain, 0, 0},
        {{33, 0, 0}, 8, Plain, 0, 0},
        {{34, 0, 0}, 9, Plain, 0, 0},
        {{35, 0, 0}, 10, Plain, 0, 0},
        {{36, 0, 0}, 50, BelowOrCarriedDelay, 0, 0},
        {{37, 0, 0}, 51, Plain, 0, 0},
        {{38, 0, 0}, 52, WallChangerDelay, 0, 0},
        {{39, 0, 0}, 26, Plain, 0, 0},
        {{40, 0, 0}, 40, Plain, 0, 0},
        {{41, 0, 0}, 42, Plain, 0, 0},
        {{42, 0, 0}, 43, Plain, 0, 0},
        {{43, 0, 0}, 41, Plain, 0, 0},
        {{44, 0, 0}, 44, Plain, 0, 0},
        {{45, 0, 0}, 1, Plain, 0, 0},
        {{46, 0, 0}, 2, Plain, 0, 0},
        {{47, 0, 0}, 3, Plain, 0, 0},
        {{49, 0, 0}, 24, Chest, 0, 0}, /* 25 on levels of ground colour 1 */
        {{50, 0, 0}, 53, BelowOrCarriedDelay, 0, 0},
        {{51, 0, 0}, 54, RandomDelay, 0, 600},
        {{52, 0, 0}, 80, Plain, 0, 0},
        {{53, 0, 0}, 5, Plain, 0, 0},
        {{54, 0, 0}, 12, Plain, 0, 0},
        {{55, 0, 0}, 13, Plain, 0, 0},
        {{56, 0, 0}, 14, Plain, 0, 0},
        {{57, 0, 0}, 92, Plain, 0, 0},
        {{58, 0, 0}, 15, Plain, 0, 0},
        {{59, 0, 0}, 93, Plain, 0, 0},
        {{60, 0, 0}, 81, Plain, 0, 0},
        {{61, 0, 0}, 82, Plain, 0, 0},
        {{62, 0, 0}, 83, Plain, 0, 0},
        {{63, 0, 0}, 84, Plain, 0, 0},
        {{64, 0, 0}, 85, Plain, 0, 0},
        {{65, 0, 0}, 65, BelowOrRandomDelay, 180, 240},
        {{66, 0, 0}, 91, Plain, 0, 0},
        {{67, 0, 0}, 86, Plain, 0, 0},
        {{68, 0, 0}, 87, Plain, 0, 0},
        {{69, 0, 0}, 88, Plain, 0, 0},
        {{70, 0, 0}, 89, Plain, 0, 0},
        {{71, 0, 0}, 90, Plain, 0, 0},
    };
    // Callers get a reference, not a copy, so any caller that copies the vector pays for all of
    // the rows.
    return rows;
}

} // namespace WyrmfallowPlacement
