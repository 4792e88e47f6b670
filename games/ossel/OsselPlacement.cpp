#include "games/ossel/OsselPlacement.h"

namespace OsselPlacement {

const std::vector<PlacementRow>& GetCodeTable()
{
    using enum PlacementRule;
    // codes from difficulty 0, 1, 2; kind; rule; its two parameters
    static const std::vector<PlacementRow> rows{
        {{5, 0, 0}, 21, Plain, 0, 0},                 /* Zapper */
        {{6, 0, 0}, 22, Plain, 0, 0},                 /* Xterminator */
        {{7, 0, 0}, 23, Plain, 0, 0},                 /* cure potion */
        {{8, 0, 0}, 35, Plain, 0, 0},                 /* key 0 */
        {{9, 0, 0}, 36, Plain, 0, 0},                 /* key 1 */
        {{10, 0, 0}, 37, Plain, 0, 0},                /* key 2 */
        {{11, 0, 0}, 38, Plain, 0, 0},                /* key 3 */
        {{12, 0, 0}, 27, Plain, 0, 0},                /* scroll 0 */
        {{13, 0, 0}, 28, Plain, 0, 0},                /* scroll 1 */
        {{14, 0, 0}, 29, Plain, 0, 0},                /* scroll 2 */
        {{15, 0, 0}, 30, Plain, 0, 0},                /* scroll 3 */
        {{16, 0, 0}, 31, Plain, 0, 0},                /* scroll 4 */
        {{17, 0, 0}, 32, Plain, 0, 0},                /* scroll 5 */
        {{18, 0, 0}, 33, Plain, 0, 0},                /* scroll 6 */
        {{19, 0, 0}, 34, Plain, 0, 0},                /* scroll 7 */
        {{20, 24, 30}, 56, Plain, 0, 0},              /* monster */
        {{21, 0, 0}, 24, Chest, 0, 0},                /* chest, 25 on levels of ground colour 1 */
        {{22, 36, 41}, 54, Plain, 0, 0},              /* monster */
        {{23, 37, 42}, 53, Plain, 0, 0},              /* monster */
        {{25, 38, 43}, 58, Plain, 0, 0},              /* monster */
        {{26, 39, 44}, 55, Plain, 0, 0},              /* monster */
        {{27, 40, 45}, 59, Plain, 0, 0},              /* monster */
        {{28, 0, 0}, 62, LeavesKind, 35, 0},          /* monster that leaves key 0 */
        {{29, 0, 0}, 39, Plain, 0, 0},                /* key 0, another picture */
        {{31, 0, 0}, 6, Plain, 0, 0},                 /* teleporter */
        {{32, 0, 0}, 7, Plain, 0, 0},                 /* teleporter */
        {{33, 0, 0}, 8, Plain, 0, 0},                 /* teleporter */
        {{34, 0, 0}, 9, Plain, 0, 0},                 /* teleporter */
        {{35, 0, 0}, 10, Plain, 0, 0},                /* teleporter */
        {{46, 0, 0}, 1, Plain, 0, 0},                 /* still object */
        {{47, 0, 0}, 2, Plain, 0, 0},                 /* still object */
        {{48, 0, 0}, 3, Plain, 0, 0},                 /* still object */
        {{49, 50, 51}, 57, BelowOrRandomDelay, 120, 300}, /* monster that waits before it appears */
        {{52, 53, 0}, 50, BelowOrCarriedDelay, 0, 0}, /* monster that waits before it appears */
        {{54, 0, 0}, 5, Plain, 0, 0},                 /* level exit */
        {{55, 56, 0}, 51, Plain, 0, 0},               /* monster */
        {{57, 0, 0}, 26, Plain, 0, 0},                /* time stop */
        {{58, 0, 0}, 40, Plain, 0, 0},                /* gem */
        {{59, 0, 0}, 41, Plain, 0, 0},                /* gem */
        {{60, 0, 0}, 42, Plain, 0, 0},                /* gem */
        {{61, 0, 0}, 43, Plain, 0, 0},                /* gem */
        {{62, 0, 0}, 44, Plain, 0, 0},                /* gem */
        {{63, 64, 65}, 61, RandomDelay, 300, 300},    /* monster that waits before it appears */
        {{66, 67, 68}, 60, Plain, 0, 0},              /* monster */
        {{69, 70, 71}, 52, WallChangerDelay, 0, 0},   /* wall changer, placed only beside a changing wall */
    };
    return rows;
}

} // namespace OsselPlacement
