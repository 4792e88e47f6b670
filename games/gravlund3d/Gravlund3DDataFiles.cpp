#include "games/gravlund3d/Gravlund3DDataFiles.h"

#include "games/gravlund3d/Gravlund3DStandIns.h"

// Gravlund 3-D's data-file layouts. Everything here is built on first use and never changes,
// so no start-up order between source files matters.

namespace {

// Level name, sky colour, ground colour, lightning, start flash.
const std::vector<LevelInfo>& LevelInfos()
{
    static const std::vector<LevelInfo> levels{
        {"The Approach", 0, 8, 0, 0}, // 0
        {"Zovodaz's Keep", 0, 8, 0, 0}, // 1
        {"Ground Floor", 0, 8, 0, 0}, // 2
        {"Second Floor", 0, 8, 0, 0}, // 3
        {"Third Floor", 0, 8, 0, 0}, // 4
        {"Tower One", 0, 8, 0, 0}, // 5
        {"Tower Two", 0, 8, 0, 0}, // 6
        {"Secret Halls", 0, 8, 0, 0}, // 7
        {"Access Floor", 0, 8, 0, 0}, // 8
        {"The Dungeon", 0, 8, 0, 0}, // 9
        {"Lower Dungeon", 0, 8, 0, 0}, // 10
        {"Gravlund", 0, 8, 0, 0}, // 11
        {"Lower Reaches", 0, 8, 0, 0}, // 12
        {"The Warrens", 0, 8, 0, 0}, // 13
        {"Hidden Caverns", 0, 8, 0, 0}, // 14
        {"The Fens of Insanity", 0, 8, 0, 0}, // 15
        {"Chaos Corridors", 0, 8, 0, 0}, // 16
        {"The Labyrinth", 0, 8, 0, 0}, // 17
        {"Halls of Blood", 0, 8, 0, 0}, // 18
        {"Zovodaz's Lair", 0, 8, 0, 0}, // 19
    };
    return levels;
}

// West/east textures, north/south textures, wall type; indexed by wall-plane value.
const std::vector<WallInfo>& WallInfos()
{
    static const std::vector<WallInfo> walls{
        {{0}, {0}, 0}, // 0 (open)
        {{137}, {138}, 1}, // 1 (wall)
        {{140}, {139}, 1}, // 2 (wall)
        {{142}, {141}, 1}, // 3 (wall)
        {{144}, {143}, 1}, // 4 (wall)
        {{146}, {145}, 1}, // 5 (wall)
        {{148}, {147}, 1}, // 6 (wall)
        {{150}, {149}, 1}, // 7 (wall)
        {{137}, {138}, 9}, // 8 (secret wall)
        {{140}, {139}, 9}, // 9 (secret wall)
        {{142}, {141}, 9}, // 10 (secret wall)
        {{144}, {143}, 9}, // 11 (secret wall)
        {{146}, {145}, 9}, // 12 (secret wall)
        {{148}, {147}, 9}, // 13 (secret wall)
        {{150}, {149}, 9}, // 14 (secret wall)
        {{134}, {134}, 1}, // 15 (wall)
        {{135}, {135}, 1}, // 16 (wall)
        {{136}, {136}, 1}, // 17 (wall)
        {{151, 152}, {151, 152}, 4}, // 18 (door, key 0)
        {{152, 151}, {152, 151}, 4}, // 19 (door, key 0)
        {{151, 152}, {151, 152}, 4}, // 20 (door, key 0)
        {{152, 151}, {152, 151}, 4}, // 21 (door, key 0)
        {{153, 154}, {153, 154}, 5}, // 22 (door, key 1)
        {{154, 153}, {154, 153}, 5}, // 23 (door, key 1)
        {{153, 154}, {153, 154}, 5}, // 24 (door, key 1)
        {{154, 153}, {154, 153}, 5}, // 25 (door, key 1)
        {{155, 156}, {155, 156}, 6}, // 26 (door, key 2)
        {{156, 155}, {156, 155}, 6}, // 27 (door, key 2)
        {{155, 156}, {155, 156}, 6}, // 28 (door, key 2)
        {{156, 155}, {156, 155}, 6}, // 29 (door, key 2)
        {{157, 158}, {157, 158}, 7}, // 30 (door, key 3)
        {{158, 157}, {158, 157}, 7}, // 31 (door, key 3)
        {{157, 158}, {157, 158}, 7}, // 32 (door, key 3)
        {{158, 157}, {158, 157}, 7}, // 33 (door, key 3)
    };
    return walls;
}

} // namespace

namespace Gravlund3DDataFiles {

const AudioArchiveLayout& GetAudioArchiveLayout()
{
    static const AudioArchiveLayout layout{
        "AUDIO.G3D", &Gravlund3DStandIns::GetSoundChunkOffsets(), Gravlund3DStandIns::GetSoundDictionary(), 30, false};
    return layout;
}

const GraphicsArchiveLayout& GetGraphicsArchiveLayout()
{
    // Chunk indices, in order: first picture, transparent pictures after and before, first
    // masked picture, first sprite, 8x8 tiles, masked 8x8 tiles, first and last 16x16 tile,
    // first and last masked 16x16 tile, first and last level text, hand picture.
    static const GraphicsArchiveLayout layout{"EGAGRAPH.G3D",
                                               &Gravlund3DStandIns::GetGraphicsChunkOffsets(),
                                               Gravlund3DStandIns::GetGraphicsDictionary(),
                                               5, 58, 133, 160, 163, 166, 167, 168, 382, 385, 429, 456, 475, 161};
    return layout;
}

const MapArchiveLayout& GetMapArchiveLayout()
{
    // Level-header offsets, then the size of the file. A blasted secret wall
    // shows walls 15-17 on every level.
    static const MapArchiveLayout layout{
        "GAMEMAPS.G3D",
        {389, 851, 1568, 2159, 2829, 3490, 4271, 5023, 5316, 6018,
         6753, 7416, 8331, 9151, 9848, 10558, 11353, 11948, 12682, 14246, 14288},
        LevelInfos(),
        WallInfos(),
        {15, 15}};
    return layout;
}

const std::vector<std::vector<uint16_t>>& GetWallTileSequences()
{
    static const std::vector<std::vector<uint16_t>> sequences{std::vector<uint16_t>{0}};
    return sequences;
}

const ExtraMenuContent& GetExtraMenu()
{
    static const ExtraMenuContent menu{"", {"NotAvailable"}};
    return menu;
}

} // namespace Gravlund3DDataFiles
