#include "games/gravlund3d/Gravlund3DPlacement.h"

namespace Gravlund3DPlacement {

Placement PlacementFor(uint16_t floorValue, int32_t difficulty)
{
    // In this game a value with a high byte is never an object code.
    if (floorValue == 0 || floorValue > 0xFF)
        return {};
    for (const CodeRow& row : GetCodeTable()) {
        for (int32_t from = 0; from < static_cast<int32_t>(row.codes.size()); from++) {
            if (row.codes[from] != floorValue)
                continue;
            if (from > 0 && difficulty < from)
                return {};
            return {row.what, row.kindId, row.playerAngle, row.direction};
        }
    }
    return {};
}

} // namespace Gravlund3DPlacement
