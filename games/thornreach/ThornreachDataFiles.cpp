#include "games/thornreach/ThornreachDataFiles.h"

#include "games/thornreach/ThornreachStandIns.h"

// Thornreach's data-file layouts. Everything here is built on first use and never changes,
// so no start-up order between source files matters.

namespace {

// Level name, sky colour, ground colour, lightning, start flash.
const std::vector<LevelInfo>& LevelInfos()
{
    static const std::vector<LevelInfo> levels{
        {"", 1, 2, 0, 0}, // 0
        {"", 0, 2, 0, 0}, // 1
        {"", 2, 12, 0, 0}, // 2
        {"", 12, 1, 0, 0}, // 3
        {"", 1, 3, 0, 0}, // 4
        {"", 0, 15, 0, 0}, // 5
        {"", 11, 2, 0, 0}, // 6
        {"", 11, 1, 0, 0}, // 7
        {"", 0, 2, 1, 0}, // 8
        {"", 0, 1, 0, 0}, // 9
        {"", 0, 1, 1, 0}, // 10
        {"", 12, 3, 0, 0}, // 11
        {"", 4, 0, 0, 0}, // 12
        {"", 0, 0, 0, 0}, // 13
        {"", 0, 0, 0, 0}, // 14
        {"", 0, 0, 0, 0}, // 15
        {"", 0, 4, 0, 0}, // 16
        {"", 0, 2, 1, 0}, // 17
    };
    return levels;
}

// West/east textures, north/south textures, wall type; indexed by wall-plane value.
const std::vector<WallInfo>& WallInfos()
{
    static const std::vector<WallInfo> walls{
        {{0}, {0}, 0}, // 0 (open)
        {{0}, {0}, 0}, // 1 (open)
        {{0}, {0}, 0}, // 2 (open)
        {{345}, {347}, 1}, // 3 (wall)
        {{346}, {348}, 1}, // 4 (wall)
        {{247, 248, 249, 250}, {247, 248, 249, 250}, 1}, // 5 (wall)
        {{248, 249, 250, 247}, {248, 249, 250, 247}, 1}, // 6 (wall)
        {{249, 250, 247, 248}, {249, 250, 247, 248}, 1}, // 7 (wall)
        {{250, 247, 248, 249}, {250, 247, 248, 249}, 1}, // 8 (wall)
        {{236}, {236}, 1}, // 9 (wall)
        {{237}, {237}, 1}, // 10 (wall)
        {{238}, {238}, 1}, // 11 (wall)
        {{239}, {240}, 1}, // 12 (wall)
        {{241, 242}, {241, 242}, 1}, // 13 (wall)
        {{242, 241}, {242, 241}, 1}, // 14 (wall)
        {{243}, {244}, 1}, // 15 (wall)
        {{245}, {246}, 1}, // 16 (wall)
        {{251}, {251}, 3}, // 17 (door)
        {{252}, {253}, 1}, // 18 (wall)
        {{349}, {350}, 1}, // 19 (wall)
        {{254}, {255}, 1}, // 20 (wall)
        {{256}, {257}, 1}, // 21 (wall)
        {{258}, {259}, 1}, // 22 (wall)
        {{260}, {261}, 1}, // 23 (wall)
        {{262}, {263}, 1}, // 24 (wall)
        {{264}, {265}, 1}, // 25 (wall)
        {{266}, {267}, 1}, // 26 (wall)
        {{268}, {269}, 1}, // 27 (wall)
        {{270}, {271}, 1}, // 28 (wall)
        {{272}, {273}, 1}, // 29 (wall)
        {{274}, {275}, 3}, // 30 (door)
        {{276}, {277}, 3}, // 31 (door)
        {{0}, {0}, 0}, // 32 (open)
        {{0}, {0}, 0}, // 33 (open)
        {{278}, {279}, 1}, // 34 (wall)
        {{280}, {281}, 3}, // 35 (door)
        {{282}, {283}, 1}, // 36 (wall)
        {{284}, {285}, 1}, // 37 (wall)
        {{286}, {287}, 1}, // 38 (wall)
        {{288}, {289}, 1}, // 39 (wall)
        {{290}, {291}, 1}, // 40 (wall)
        {{292}, {293}, 1}, // 41 (wall)
        {{367}, {367}, 1}, // 42 (wall)
        {{368}, {368}, 1}, // 43 (wall)
        {{351}, {351}, 2}, // 44 (ending)
        {{0}, {0}, 0}, // 45 (open)
        {{294}, {295}, 3}, // 46 (door)
        {{296}, {297}, 3}, // 47 (door)
        {{298}, {299}, 3}, // 48 (door)
        {{300}, {301}, 3}, // 49 (door)
        {{302}, {303}, 1}, // 50 (wall)
        {{304}, {305}, 1}, // 51 (wall)
        {{0}, {0}, 0}, // 52 (open)
        {{0}, {0}, 0}, // 53 (open)
        {{306}, {307}, 1}, // 54 (wall)
        {{308}, {309}, 1}, // 55 (wall)
        {{369}, {369}, 1}, // 56 (wall)
        {{310}, {310}, 3}, // 57 (door)
        {{311}, {311}, 3}, // 58 (door)
        {{353, 354, 355}, {353, 354, 355}, 1}, // 59 (wall)
        {{354, 355, 353}, {354, 355, 353}, 1}, // 60 (wall)
        {{355, 353, 354}, {355, 353, 354}, 1}, // 61 (wall)
        {{356, 357, 358}, {356, 357, 358}, 1}, // 62 (wall)
        {{357, 358, 356}, {357, 358, 356}, 1}, // 63 (wall)
        {{358, 356, 357}, {358, 356, 357}, 1}, // 64 (wall)
        {{312}, {313}, 1}, // 65 (wall)
        {{314}, {315}, 1}, // 66 (wall)
        {{0}, {0}, 0}, // 67 (open)
        {{318}, {319}, 1}, // 68 (wall)
        {{316}, {317}, 1}, // 69 (wall)
        {{0}, {0}, 8}, // 70 (invisible wall)
        {{320}, {321}, 3}, // 71 (door)
        {{0}, {0}, 0}, // 72 (open)
        {{322, 323, 324}, {325, 326, 327}, 1}, // 73 (wall)
        {{323, 324, 322}, {326, 327, 325}, 1}, // 74 (wall)
        {{324, 322, 323}, {327, 325, 326}, 1}, // 75 (wall)
        {{328, 329, 330}, {331, 332, 333}, 1}, // 76 (wall)
        {{329, 330, 328}, {332, 333, 331}, 1}, // 77 (wall)
        {{330, 328, 329}, {333, 331, 332}, 1}, // 78 (wall)
        {{334}, {335}, 1}, // 79 (wall)
        {{0}, {0}, 0}, // 80 (open)
        {{336, 337, 338}, {339, 340, 341}, 1}, // 81 (wall)
        {{337, 338, 336}, {340, 341, 339}, 1}, // 82 (wall)
        {{338, 336, 337}, {341, 339, 340}, 1}, // 83 (wall)
        {{359}, {360}, 1}, // 84 (wall)
        {{363}, {364}, 3}, // 85 (door)
        {{361}, {362}, 1}, // 86 (wall)
        {{365}, {366}, 1}, // 87 (wall)
        {{0}, {0}, 0}, // 88 (open)
        {{0}, {0}, 0}, // 89 (open)
        {{0}, {0}, 0}, // 90 (open)
        {{0}, {0}, 0}, // 91 (open)
        {{0}, {0}, 0}, // 92 (open)
        {{0}, {0}, 0}, // 93 (open)
        {{352}, {352}, 3}, // 94 (door)
    };
    return walls;
}

} // namespace

namespace ThornreachDataFiles {

const AudioArchiveLayout& GetAudioArchiveLayout()
{
    static const AudioArchiveLayout layout{
        "AUDIO.THR", &ThornreachStandIns::GetSoundChunkOffsets(), ThornreachStandIns::GetSoundDictionary(), 37, true};
    return layout;
}

const GraphicsArchiveLayout& GetGraphicsArchiveLayout()
{
    // Chunk indices, in order: first picture, transparent pictures after and before, first
    // masked picture, first sprite, 8x8 tiles, masked 8x8 tiles, first and last 16x16 tile,
    // first and last masked 16x16 tile, first and last level text, hand picture.
    static const GraphicsArchiveLayout layout{"EGAGRAPH.THR",
                                               &ThornreachStandIns::GetGraphicsChunkOffsets(),
                                               ThornreachStandIns::GetGraphicsDictionary(),
                                               4, 20, 235, 371, 372, 373, 374, 375, 589, 592, 662, 663, 680, 371};
    return layout;
}

const MapArchiveLayout& GetMapArchiveLayout()
{
    // Level-header offsets, then the size of the file. A blasted secret wall
    // shows walls 59-61, or 62-64 on a level whose ground colour is 1.
    static const MapArchiveLayout layout{
        "GAMEMAPS.THR",
        {1036, 2086, 2605, 3437, 4393, 5504, 6188, 6979, 9571,
         10520, 11497, 12498, 15059, 15536, 16488, 17179, 18002, 18813, 18855},
        LevelInfos(),
        WallInfos(),
        {59, 62}};
    return layout;
}

const std::vector<std::vector<uint16_t>>& GetWallTileSequences()
{
    static const std::vector<std::vector<uint16_t>> sequences{std::vector<uint16_t>{0}};
    return sequences;
}


const ExtraMenuContent& GetHintMenu()
{
    static const ExtraMenuContent menu{"Hints & Solutions", {
        "HINT01.HNT",
        "HINT02.HNT",
        "HINT03.HNT",
        "HINT04.HNT",
        "HINT05.HNT",
        "HINT06.HNT",
        "HINT07.HNT",
        "HINT08.HNT",
        "HINT09.HNT",
        "HINT10.HNT",
        "HINT11.HNT",
        "HINT12.HNT",
        "HINT13.HNT",
        "HINT14.HNT",
        "HINT15.HNT",
        "HINT16.HNT",
        "HINT17.HNT",
        "HINT18.HNT",
        "HINT19.HNT",
    }};
    return menu;
}

} // namespace ThornreachDataFiles
