#include "platform/app/LauncherGameRows.h"

#include <array>

namespace {

constexpr std::array<LauncherGameRow, 4> packRows = {{
    {"1. Gravlund 3-D: The Ruinway v1.22", '1', GameIdGravlund3D},
    {"2. Gravlund Ossel v1.24", '2', GameIdOsselV124},
    {"3. Gravlund Wyrmfallow v1.02", '3', GameIdWyrmfallow},
    {"4. Gravlund Thornreach v1.01", '4', GameIdThornreach},
}};

constexpr std::array<LauncherGameRow, 2> sharewareRows = {{
    {"5. Gravlund Ossel v1.12", '5', GameIdNone}, // listed only: nothing plays this edition
    {"6. Gravlund Ossel v1.13", '6', GameIdOsselV113},
}};

}

std::span<const LauncherGameRow> GetLauncherPackRows()
{
    return packRows;
}

std::span<const LauncherGameRow> GetLauncherSharewareRows()
{
    return sharewareRows;
}
