#include "games/ossel/OsselDataFiles.h"

#include "games/ossel/OsselStandIns.h"

// Ossel's data-file layouts. Both editions share the sound and map layouts; only the
// graphics layout follows the edition. Everything here is built on first use and never
// changes, so no start-up order between source files matters.

namespace {

// Signed offsets into AUDIO.OSL: PC-speaker sounds 0-33, AdLib sounds 34-67, chunks 68-101
// unused, tune 0 at chunk 102; the last entry is the size of the file. Chunk 102 lies before
// the unused chunks' offset, so the list does not rise there.
const std::vector<int32_t>& SoundChunkOffsets()
{
    static const std::vector<int32_t> offsets{
        0, 29, 203, 328, 398, 444, 509, 623, 687, 700, // 0-9
        734, 792, 863, 948, 982, 991, 1000, 1066, 1096, 1283, // 10-19
        1312, 1364, 1444, 1490, 1536, 1545, 1577, 1737, 1842, 1933, // 20-29
        2050, 2155, 2244, 2344, 2360, 2401, 2595, 2731, 2821, 2889, // 30-39
        2978, 3104, 3187, 3218, 3328, 3448, 3539, 3604, 3656, 3677, // 40-49
        3697, 3746, 3785, 3991, 4033, 4099, 4199, 4300, 4357, 4381, // 50-59
        4433, 4453, 4476, 4517, 4707, 4845, 4950, 5063, 6090, 6090, // 60-69
        6090, 6090, 6090, 6090, 6090, 6090, 6090, 6090, 6090, 6090, // 70-79
        6090, 6090, 6090, 6090, 6090, 6090, 6090, 6090, 6090, 6090, // 80-89
        6090, 6090, 6090, 6090, 6090, 6090, 6090, 6090, 6090, 6090, // 90-99
        6090, 6090, 5099, 6904, // 100-103
    };
    return offsets;
}

// Level name, sky colour, ground colour, lightning, start flash.
const std::vector<LevelInfo>& LevelInfos()
{
    static const std::vector<LevelInfo> levels{
        {"The Towne Cemetery", 0, 2, 1, 1}, // 0
        {"The Garden of Tears", 0, 2, 1, 0}, // 1
        {"The Den of Zombies", 0, 2, 0, 0}, // 2
        {"The Mausoleum Grounds", 0, 2, 1, 0}, // 3
        {"The Main Floor of the Mausoleum", 8, 7, 0, 0}, // 4
        {"The Hall of Sealed Urns", 4, 5, 0, 0}, // 5 (title of our own)
        {"The Crypt of Zovodaz the Undead", 0, 8, 0, 0}, // 6
        {"The Subterranean Vault", 0, 6, 0, 0}, // 7
        {"The Ancient Aqueduct", 0, 1, 0, 0}, // 8
        {"The Orc Mines", 0, 8, 0, 0}, // 9
        {"The Lair of the Troll", 0, 6, 0, 0}, // 10
        {"The Demon's Inferno", 0, 4, 0, 0}, // 11
        {"The Battleground of the Titans", 0, 8, 0, 0}, // 12
        {"The Coven of Mages", 0, 12, 0, 0}, // 13
        {"The Inner Sanctum", 6, 14, 0, 0}, // 14
        {"The Haunt of Zovodaz", 0, 8, 0, 0}, // 15
        {"The Passage to the Surface", 0, 8, 0, 0}, // 16
        {"The Ember Vault", 0, 12, 0, 0}, // 17 (title of our own)
        {"The Lightless Pit", 0, 0, 0, 0}, // 18 (title of our own)
        {"Tile Tester 3", 0, 7, 0, 0}, // 19
        {"Tile Tester 1", 0, 8, 0, 0}, // 20
        {"Tile Tester 2", 0, 8, 0, 0}, // 21
        {"Good Map To Use", 0, 6, 0, 0}, // 22
    };
    return levels;
}

// West/east textures, north/south textures, wall type; indexed by wall-plane value.
const std::vector<WallInfo>& WallInfos()
{
    static const std::vector<WallInfo> walls{
        {{0}, {0}, 0}, // 0
        {{267, 268}, {269, 270}, 1}, // 1
        {{199}, {199}, 1}, // 2
        {{200}, {201}, 1}, // 3
        {{202}, {202}, 1}, // 4
        {{203}, {203}, 1}, // 5
        {{204}, {205}, 1}, // 6
        {{206}, {207}, 1}, // 7
        {{208}, {209}, 1}, // 8
        {{278, 279}, {278, 279}, 1}, // 9
        {{279, 278}, {279, 278}, 1}, // 10
        {{280}, {281}, 1}, // 11
        {{282}, {283}, 1}, // 12
        {{284, 286}, {285, 287}, 1}, // 13
        {{286, 284}, {287, 285}, 1}, // 14
        {{193, 194}, {193, 194}, 1}, // 15
        {{194, 193}, {194, 193}, 1}, // 16
        {{195, 195}, {195, 195}, 1}, // 17
        {{288}, {288}, 3}, // 18
        {{289}, {289}, 4}, // 19
        {{258, 260}, {259, 261}, 1}, // 20
        {{263, 265}, {264, 266}, 1}, // 21
        {{260, 258}, {261, 259}, 1}, // 22
        {{265, 263}, {266, 264}, 1}, // 23
        {{275}, {275}, 3}, // 24
        {{273}, {273}, 3}, // 25
        {{276}, {276}, 3}, // 26
        {{277}, {277}, 3}, // 27
        {{262}, {262}, 2}, // 28
        {{196, 197}, {196, 197}, 1}, // 29
        {{197, 196}, {197, 196}, 1}, // 30
        {{198, 196}, {198, 196}, 1}, // 31
        {{294}, {295}, 1}, // 32
        {{296}, {297}, 1}, // 33
        {{298}, {299}, 1}, // 34
        {{300}, {300}, 1}, // 35
        {{290, 291}, {292, 293}, 3}, // 36
        {{210}, {211}, 1}, // 37
        {{212}, {213}, 1}, // 38
        {{215}, {214}, 1}, // 39
        {{216}, {217}, 1}, // 40
        {{218}, {219}, 1}, // 41
        {{220}, {221}, 1}, // 42
        {{222}, {223}, 1}, // 43
        {{224}, {225}, 1}, // 44
        {{226}, {227}, 1}, // 45
        {{230}, {231}, 1}, // 46
        {{271}, {272}, 1}, // 47
        {{232}, {233}, 1}, // 48
        {{234}, {235}, 1}, // 49
        {{236}, {237}, 1}, // 50
        {{238}, {239}, 3}, // 51
        {{240}, {241}, 1}, // 52
        {{242}, {243}, 1}, // 53
        {{244}, {245}, 3}, // 54
        {{246}, {247}, 1}, // 55
        {{248}, {249}, 3}, // 56
        {{250}, {251}, 1}, // 57
        {{252}, {253}, 1}, // 58
        {{254}, {255}, 1}, // 59
        {{256}, {257}, 1}, // 60
        {{303, 301}, {304, 302}, 1}, // 61
        {{301, 303}, {302, 304}, 1}, // 62
        {{305}, {305}, 1}, // 63
        {{306}, {306}, 1}, // 64
        {{307}, {307}, 1}, // 65
        {{308}, {308}, 1}, // 66
        {{309}, {309}, 1}, // 67
        {{310}, {310}, 1}, // 68
        {{311}, {311}, 1}, // 69
    };
    return walls;
}

} // namespace

namespace OsselDataFiles {

const AudioArchiveLayout& GetAudioArchiveLayout()
{
    static const AudioArchiveLayout layout{
        "AUDIO.OSL", &SoundChunkOffsets(), OsselStandIns::GetSoundDictionary(), 34, true};
    return layout;
}

const GraphicsArchiveLayout& GetGraphicsArchiveLayout(int32_t edition)
{
    // Chunk indices, in order: first picture, transparent pictures after and before, first
    // masked picture, first sprite, 8x8 tiles, masked 8x8 tiles, first and last 16x16 tile,
    // first and last masked 16x16 tile, first and last level text, hand picture.
    static const GraphicsArchiveLayout shareware{"EGAGRAPH.OSL",
                                                  &OsselStandIns::GetSharewareGraphicsChunkOffsets(),
                                                  OsselStandIns::GetSharewareGraphicsDictionary(),
                                                  4, 29, 192, 313, 314, 315, 316, 317, 531, 534, 604, 605, 624, 313};
    static const GraphicsArchiveLayout full{"EGAGRAPH.OSL",
                                             &OsselStandIns::GetFullGraphicsChunkOffsets(),
                                             OsselStandIns::GetFullGraphicsDictionary(),
                                             4, 29, 192, 313, 314, 315, 316, 317, 531, 534, 604, 605, 624, 313};
    return edition == SharewareEdition ? shareware : full;
}

const MapArchiveLayout& GetMapArchiveLayout()
{
    // Level-header offsets of levels 0-22, then the size of the file. A blasted secret wall
    // shows walls 15-17, or 29-31 on the level whose ground colour is 1.
    static const MapArchiveLayout layout{
        "GAMEMAPS.OSL",
        {1048, 2036, 3056, 4040, 5000, 6034, 7128, 8300, 9260, 10669, 11880, 12961,
         13595, 14813, 15703, 16108, 16759, 17942, 18935, 19144, 19372, 19648, 20391, 20433},
        LevelInfos(),
        WallInfos(),
        {15, 29}};
    return layout;
}

const std::vector<std::vector<uint16_t>>& GetWallTileSequences()
{
    static const std::vector<std::vector<uint16_t>> sequences{
        {6, 7, 8, 6},
        {41, 43, 41},
        {42, 44, 42},
    };
    return sequences;
}


const ExtraMenuContent& GetCatalogueMenu()
{
    // Names of our own: upper-case DOS names of three to seven letters with the extension GVL.
    static const ExtraMenuContent menu{"Demo", {
        "ORDER.GVL",
        "INTRO.GVL",
        "STORY.GVL",
        "ARMORY.GVL",
        "BESTIAR.GVL",
        "CRYPTS.GVL",
        "FEATURE.GVL",
        "GRAVES.GVL",
        "HEROES.GVL",
        "JOURNEY.GVL",
        "KEYS.GVL",
        "LEGEND.GVL",
        "MAGIC.GVL",
        "NIGHT.GVL",
        "POTIONS.GVL",
        "QUEST.GVL",
        "RUINS.GVL",
        "SCROLLS.GVL",
        "TOMBS.GVL",
        "UNDEAD.GVL",
        "VAULTS.GVL",
        "WARDS.GVL",
        "ZOVODAZ.GVL",
    }};
    return menu;
}

const ExtraMenuContent& GetHintMenu()
{
    static const ExtraMenuContent menu{"Hints & Solutions", {
        "HINTGO1.HNT",
        "HINTGO2.HNT",
        "CEMETRY.HNT",
        "GARDEN.HNT",
        "MAUSGND.HNT",
        "MAUSOL.HNT",
        "CRYPT.HNT",
        "DEN.HNT",
        "SUBVALT.HNT",
        "AQUDUCT.HNT",
        "ORCMINE.HNT",
        "TROLLS.HNT",
        "INFERNO.HNT",
        "TITANS.HNT",
        "COVEN.HNT",
        "SANCTUM.HNT",
        "HAUNT.HNT",
        "PASSAGE.HNT",
        "VICTORY.HNT",
        "HINTGO3.HNT",
    }};
    return menu;
}

} // namespace OsselDataFiles
