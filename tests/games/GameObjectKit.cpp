#include "tests/games/GameObjectKit.h"

#include "data/LevelInfo.h"
#include "data/LevelPlanes.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/command/Editions.h"

#include <map>

const std::filesystem::path& GeneratedEditionFolder(GameId id)
{
    static std::map<GameId, std::unique_ptr<TempFolder>> folders;
    auto& folder = folders[id];
    if (!folder) {
        folder = std::make_unique<TempFolder>();
        EditionFolderWriter::Write(GetEditionFiles(id), folder->Path());
    }
    return folder->Path();
}

std::unique_ptr<Level> MakeLevel(uint16_t width, uint16_t height, const std::vector<TileValue>& floors,
                                 const std::vector<TileValue>& walls, int32_t groundColour)
{
    // One row per ground colour, kept for the program's life as the levels point at them.
    static std::map<int32_t, LevelInfo> infos;
    LevelInfo& info = infos[groundColour];
    info = {"Test level", 0, groundColour, 0, 0};
    LevelPlanes planes;
    planes.width = width;
    planes.height = height;
    planes.wallPlane.assign(static_cast<size_t>(width) * height, 0);
    planes.floorPlane.assign(static_cast<size_t>(width) * height, 0);
    for (const TileValue& tile : floors)
        planes.floorPlane.at(static_cast<size_t>(tile.y) * width + tile.x) = tile.value;
    for (const TileValue& tile : walls)
        planes.wallPlane.at(static_cast<size_t>(tile.y) * width + tile.x) = tile.value;
    planes.levelInfo = &info;
    return std::make_unique<Level>(std::move(planes));
}

size_t CountBlockingActors(const Level& level)
{
    size_t count = 0;
    for (const auto& actor : level.GetBlockingActors())
        count += actor != nullptr;
    return count;
}

size_t CountNonBlockingActors(const Level& level)
{
    size_t count = 0;
    for (const auto& actor : level.GetNonBlockingActors())
        count += actor != nullptr;
    return count;
}
