#include "games/wyrmfallow/WyrmfallowDataFiles.h"

#include "games/wyrmfallow/WyrmfallowStandIns.h"

// Wyrmfallow's data-file layouts. Everything here is built on first use and never changes,
// so no start-up order between source files matters.

namespace {

// Signed offsets into AUDIO.WYF: PC-speaker sounds 0-34, AdLib sounds 35-69, chunks 70-104
// unused, tune 0 at chunk 105; the last entry is the size of the file. The unused chunks' offset
// lies past the tune's, so the list does not rise there.
const std::vector<int32_t>& SoundChunkOffsets()
{
    static const std::vector<int32_t> offsets{
        0, 29, 203, 328, 398, 445, 510, 624, 688, 701, // 0-9
        735, 793, 864, 949, 983, 992, 1001, 1067, 1097, 1284, // 10-19
        1313, 1365, 1445, 1491, 1538, 1547, 1579, 1740, 1845, 1938, // 20-29
        2055, 2160, 2250, 2350, 2362, 2428, 2469, 2662, 2799, 2889, // 30-39
        2957, 3046, 3172, 3255, 3286, 3396, 3517, 3607, 3672, 3724, // 40-49
        3745, 3765, 3814, 3853, 4059, 4101, 4166, 4267, 4367, 4424, // 50-59
        4448, 4499, 4519, 4542, 4583, 4773, 4910, 5015, 5127, 5159, // 60-69
        6325, 6325, 6325, 6325, 6325, 6325, 6325, 6325, 6325, 6325, // 70-79
        6325, 6325, 6325, 6325, 6325, 6325, 6325, 6325, 6325, 6325, // 80-89
        6325, 6325, 6325, 6325, 6325, 6325, 6325, 6325, 6325, 6325, // 90-99
        6325, 6325, 6325, 6325, 6325, 5300, 7104, // 100-106
    };
    return offsets;
}

// Level name, sky colour, ground colour, lightning, start flash.
const std::vector<LevelInfo>& LevelInfos()
{
    static const std::vector<LevelInfo> levels{
        {"", 0, 12, 1, 1}, // 0
        {"", 0, 0, 1, 0}, // 1
        {"", 1, 2, 0, 0}, // 2
        {"", 9, 2, 0, 0}, // 3
        {"", 0, 4, 0, 0}, // 4
        {"", 1, 12, 0, 0}, // 5
        {"", 12, 4, 0, 0}, // 6
        {"", 0, 6, 0, 0}, // 7
        {"", 1, 6, 0, 0}, // 8
        {"", 9, 4, 0, 0}, // 9
        {"", 0, 4, 0, 0}, // 10
        {"", 0, 15, 0, 0}, // 11
        {"", 0, 1, 0, 0}, // 12
        {"", 1, 9, 0, 0}, // 13
        {"", 0, 4, 0, 0}, // 14
        {"", 0, 4, 0, 0}, // 15
        {"", 1, 2, 0, 0}, // 16
    };
    return levels;
}

// West/east textures, north/south textures, wall type; indexed by wall-plane value.
const std::vector<WallInfo>& WallInfos()
{
    static const std::vector<WallInfo> walls{
        {{0}, {0}, 0}, // 0
        {{232, 233, 234, 235}, {236, 237, 238, 239}, 1}, // 1: animated
        {{233, 234, 235, 232}, {237, 238, 239, 236}, 1}, // 2: animated
        {{234, 235, 232, 233}, {238, 239, 236, 237}, 1}, // 3: animated
        {{235, 232, 233, 234}, {239, 236, 237, 238}, 1}, // 4: animated
        {{240, 241, 242, 243}, {240, 241, 242, 243}, 1}, // 5: animated
        {{241, 242, 243, 240}, {241, 242, 243, 240}, 1}, // 6: animated
        {{242, 243, 240, 241}, {242, 243, 240, 241}, 1}, // 7: animated
        {{243, 240, 241, 242}, {243, 240, 241, 242}, 1}, // 8: animated
        {{244}, {244}, 3}, // 9: door
        {{245}, {246}, 1}, // 10
        {{331}, {332}, 1}, // 11
        {{247}, {248}, 1}, // 12
        {{249}, {249}, 1}, // 13
        {{250}, {250}, 1}, // 14
        {{315}, {315}, 3}, // 15: door
        {{251}, {324}, 1}, // 16
        {{252}, {252}, 1}, // 17
        {{253}, {253}, 1}, // 18
        {{254}, {255}, 1}, // 19
        {{256}, {257}, 1}, // 20
        {{337}, {338}, 1}, // 21: last value of both wall-tile sequences
        {{258}, {259}, 1}, // 22
        {{260}, {262}, 1}, // 23
        {{261}, {263}, 1}, // 24
        {{264}, {265}, 1}, // 25
        {{266}, {267}, 1}, // 26
        {{316}, {316}, 3}, // 27: door
        {{299}, {300}, 1}, // 28
        {{268}, {269}, 1}, // 29
        {{317}, {317}, 3}, // 30: door
        {{318}, {319}, 1}, // 31
        {{270}, {271}, 1}, // 32
        {{272}, {273}, 1}, // 33
        {{274}, {275}, 1}, // 34
        {{320}, {321}, 1}, // 35
        {{276}, {277}, 1}, // 36
        {{0}, {0}, 0}, // 37
        {{278}, {279}, 1}, // 38
        {{280}, {281}, 1}, // 39
        {{322}, {322}, 3}, // 40: door
        {{282}, {283}, 1}, // 41
        {{323}, {323}, 3}, // 42: door
        {{284}, {284}, 3}, // 43: door
        {{301}, {302}, 1}, // 44
        {{285}, {285}, 3}, // 45: door
        {{325}, {326}, 3}, // 46: door
        {{327}, {328}, 3}, // 47: door
        {{329}, {330}, 1}, // 48
        {{286}, {286}, 3}, // 49: door
        {{287, 288, 289}, {290, 291, 292}, 1}, // 50: animated
        {{288, 289, 287}, {291, 292, 290}, 1}, // 51: animated
        {{289, 287, 288}, {292, 290, 291}, 1}, // 52: animated
        {{293, 294, 295}, {296, 297, 298}, 1}, // 53: animated
        {{294, 295, 293}, {297, 298, 296}, 1}, // 54: animated
        {{295, 293, 294}, {298, 296, 297}, 1}, // 55: animated
        {{303, 304, 305}, {306, 307, 308}, 1}, // 56: animated
        {{304, 305, 303}, {307, 308, 306}, 1}, // 57: animated
        {{305, 303, 304}, {308, 306, 307}, 1}, // 58: animated
        {{309, 310, 311}, {309, 310, 311}, 1}, // 59: animated; exploding-wall step 1 (first tile)
        {{310, 311, 309}, {310, 311, 309}, 1}, // 60: animated; exploding-wall step 2 (first tile)
        {{311, 309, 310}, {311, 309, 310}, 1}, // 61: animated; exploding-wall step 3 (first tile)
        {{312, 313, 314}, {312, 313, 314}, 1}, // 62: animated; exploding-wall step 1 (second tile)
        {{313, 314, 312}, {313, 314, 312}, 1}, // 63: animated; exploding-wall step 2 (second tile)
        {{314, 312, 313}, {314, 312, 313}, 1}, // 64: animated; exploding-wall step 3 (second tile)
        {{344}, {344}, 2}, // 65: ending
        {{333}, {333}, 1}, // 66: first value of a wall-tile sequence
        {{334}, {334}, 1}, // 67: first value of a wall-tile sequence
        {{335}, {335}, 1}, // 68: second value of a wall-tile sequence
        {{336}, {336}, 1}, // 69: second value of a wall-tile sequence
        {{0}, {0}, 8}, // 70: blocks, no faces
        {{339}, {339}, 1}, // 71
        {{340}, {340}, 1}, // 72
        {{341}, {341}, 1}, // 73
        {{342}, {342}, 1}, // 74
        {{343}, {343}, 1}, // 75
        {{345, 346}, {345, 346}, 3}, // 76: door, animated
        {{346, 345}, {346, 345}, 3}, // 77: door, animated
    };
    return walls;
}

} // namespace

namespace WyrmfallowDataFiles {

const AudioArchiveLayout& GetAudioArchiveLayout()
{
    static const AudioArchiveLayout layout{
        "AUDIO.WYF", &SoundChunkOffsets(), WyrmfallowStandIns::GetSoundDictionary(), 35, true};
    return layout;
}

const GraphicsArchiveLayout& GetGraphicsArchiveLayout()
{
    // Chunk indices, in order: first picture, transparent pictures after and before, first
    // masked picture, first sprite, 8x8 tiles, masked 8x8 tiles, first and last 16x16 tile,
    // first and last masked 16x16 tile, first and last level text, hand picture.
    static const GraphicsArchiveLayout layout{"EGAGRAPH.WYF",
                                               &WyrmfallowStandIns::GetGraphicsChunkOffsets(),
                                               WyrmfallowStandIns::GetGraphicsDictionary(),
                                               4, 21, 231, 348, 349, 350, 351, 352, 566, 569, 639, 640, 656, 348};
    return layout;
}

const MapArchiveLayout& GetMapArchiveLayout()
{
    // Level-header offsets, then the size of the file. A blasted secret wall
    // shows walls 59-61, or 62-64 on a level whose ground colour is 1.
    static const MapArchiveLayout layout{
        "GAMEMAPS.WYF",
        {1120, 2353, 3366, 4537, 5662, 6754, 7734, 8865, 9788,
         10860, 11812, 12725, 14221, 15502, 16521, 17060, 17611, 17653},
        LevelInfos(),
        WallInfos(),
        {59, 62}};
    return layout;
}


const std::vector<std::vector<uint16_t>>& GetWallTileSequences()
{
    static const std::vector<std::vector<uint16_t>> sequences{
        {66, 68, 21},
        {67, 69, 21},
    };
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
        "HINT20.HNT",
    }};
    return menu;
}

} // namespace WyrmfallowDataFiles
