/*
 * Holds the fixed registry of the editions: a row per edition with its display name, store pack
 * sub-folder and folder setting, plus a list of data-file sizes per edition. Lookups by GameId
 * index these arrays, and an id outside 0 to GameIdCount-1 falls back to the first row. The size
 * lists become map tables on the first call to GetGameFileSizeTable and are returned by reference
 * after that.
 */
#include "platform/GameFileSizeTable.h"

#include <array>

namespace {

struct FileSize {
    const char* name;
    uint32_t size;
};

struct GameRow {
    const char* name;
    const char* storePackSubFolder;
    SettingId folderSettingId;
};

// Indexed by GameId.
constexpr std::array<GameRow, GameIdCount> gameRows = {{
    {"Gravlund Ossel v1.13", nullptr, SettingPathOsselV113},
    {"Gravlund Ossel v1.24", "Ossel", SettingPathOsselV124},
    {"Gravlund Wyrmfallow v1.02", "Wyrmfallow", SettingPathWyrmfallowV102},
    {"Gravlund Thornreach v1.01", "Thornreach", SettingPathThornreachV101},
    {"Gravlund 3-D v1.22", "Grv3D", SettingPathGravlund3DV122},
}};

// The order within each list does not matter, because MakeTable puts the names into a map, which
// sorts them.
constexpr FileSize osselV113Files[] = {
    {"AUDIO.OSL", 6904},
    {"EGAGRAPH.OSL", 336143},
    {"GAMEMAPS.OSL", 20433},
    {"SHP01.OSL", 1376},
    {"SHP02.OSL", 15181},
    {"SHP03.OSL", 13158},
    {"SHP04.OSL", 12648},
    {"SHP05.OSL", 724},
    {"SHP06.OSL", 9182},
    {"SHP07.OSL", 9930},
    {"SHP08.OSL", 398},
    {"SHP09.OSL", 417},
    {"SHP10.OSL", 329},
    {"SHP11.OSL", 10595},
    {"SHP12.OSL", 9182},
};

constexpr FileSize osselV124Files[] = {
    {"AUDIO.OSL", 6904},
    {"EGAGRAPH.OSL", 335994},
    {"GAMEMAPS.OSL", 20433},
    {"SHP01.OSL", 1376},
    {"SHP02.OSL", 14912},
    {"SHP03.OSL", 13186},
    {"SHP04.OSL", 12648},
    {"SHP05.OSL", 724},
    {"SHP06.OSL", 9182},
    {"SHP07.OSL", 9930},
    {"SHP08.OSL", 398},
    {"SHP09.OSL", 417},
    {"SHP10.OSL", 329},
    {"SHP11.OSL", 10328},
    {"SHP12.OSL", 1652},
};

constexpr FileSize wyrmfallowFiles[] = {
    {"AUDIO.WYF", 7104},
    {"EGAGRAPH.WYF", 355832},
    {"GAMEMAPS.WYF", 17653},
    {"SHP1.WYF", 1376},
    {"SHP2.WYF", 3991},
    {"SHP3.WYF", 15036},
    {"SHP4.WYF", 15568},
    {"SHP5.WYF", 13234},
    {"SHP6.WYF", 10861},
    {"SHP7.WYF", 9414},
    {"SHP8.WYF", 749},
    {"SHP9.WYF", 9182},
    {"SHP10.WYF", 9930},
    {"SHP11.WYF", 398},
    {"SHP12.WYF", 417},
    {"SHP13.WYF", 329},
    {"SHP14.WYF", 1688},
};

constexpr FileSize thornreachFiles[] = {
    {"AUDIO.THR", 7366},
    {"EGAGRAPH.THR", 382078},
    {"GAMEMAPS.THR", 18855},
    {"SHP1.THR", 1376},
    {"SHP2.THR", 6329},
    {"SHP3.THR", 13187},
    {"SHP4.THR", 13592},
    {"SHP5.THR", 12698},
    {"SHP6.THR", 11131},
    {"SHP7.THR", 13266},
    {"SHP8.THR", 640},
    {"SHP9.THR", 9182},
    {"SHP10.THR", 9930},
    {"SHP11.THR", 398},
    {"SHP12.THR", 417},
    {"SHP13.THR", 329},
    {"SHP14.THR", 1668},
};

// With only three files, a missing Gravlund 3-D copy scores at most 6, while the seventeen-file
// editions can reach 34.
constexpr FileSize gravlund3DFiles[] = {
    {"AUDIO.G3D", 5062},
    {"EGAGRAPH.G3D", 256899},
    {"GAMEMAPS.G3D", 14288},
};

// The array is taken by reference so N is deduced. A name listed twice keeps its first size, since
// emplace does not overwrite an existing key.
template <size_t N> GameFileSizeTable MakeTable(const FileSize (&rows)[N])
{
    GameFileSizeTable table;
    for (const FileSize& row : rows)
        table.emplace(row.name, row.size);
    return table;
}

size_t RowIndex(GameId id)
{
    // An id below 0 or not below GameIdCount maps to row 0, so the first edition's name, table and
    // setting are returned instead of reading outside the arrays.
    return id >= 0 && id < GameIdCount ? static_cast<size_t>(id) : 0;
}

}

const std::vector<GameId>& GetGameIds()
{
    // The ids are listed in the same order as the rows above.
    static const std::vector<GameId> ids = {GameIdOsselV113, GameIdOsselV124, GameIdWyrmfallow, GameIdThornreach,
        GameIdGravlund3D};
    return ids;
}

const GameFileSizeTable& GetGameFileSizeTable(GameId id)
{
    // Built on first use so no other translation unit's start-up order matters.
    static const std::array<GameFileSizeTable, GameIdCount> tables = {
        MakeTable(osselV113Files),
        MakeTable(osselV124Files),
        MakeTable(wyrmfallowFiles),
        MakeTable(thornreachFiles),
        MakeTable(gravlund3DFiles),
    };
    return tables[RowIndex(id)];
}

const char* GetGameName(GameId id)
{
    return gameRows[RowIndex(id)].name;
}

const char* GetStorePackSubFolder(GameId id)
{
    // Null for the first Ossel edition, and therefore also for any out-of-range id, which maps to
    // that row.
    return gameRows[RowIndex(id)].storePackSubFolder;
}

SettingId GetGameFolderSettingId(GameId id)
{
    return gameRows[RowIndex(id)].folderSettingId;
}
