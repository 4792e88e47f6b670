/*
 * A registry of every supported edition. Each edition has a table of its expected data file names
 * and sizes, and one GameEdition row that ties together its option, launcher entry, settings key,
 * archive layouts, menu, content and factory. GetGameEditions builds all of this once in
 * function-local statics. The lookup and the detection and command-line views all walk that same
 * array in its fixed order. Rows keep pointers into the static size tables and into objects
 * returned by reference from the layout getters.
 */
#include "games/GameEditions.h"

#include "engine/IGame.h"
#include "games/gravlund3d/GameGravlund3D.h"
#include "games/gravlund3d/Gravlund3DContent.h"
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/ossel/GameOssel.h"
#include "games/ossel/OsselContent.h"
#include "games/ossel/OsselDataFiles.h"
#include "games/thornreach/GameThornreach.h"
#include "games/thornreach/ThornreachContent.h"
#include "games/thornreach/ThornreachDataFiles.h"
#include "games/wyrmfallow/GameWyrmfallow.h"
#include "games/wyrmfallow/WyrmfallowContent.h"
#include "games/wyrmfallow/WyrmfallowDataFiles.h"

#include <array>

namespace {

// One expected data file: its name and the size it should have.
struct FileSize {
    const char* name;
    uint32_t size;
};

// The two tables that follow list the same names in the same order; only EGAGRAPH, SHP02, SHP03,
// SHP11 and SHP12 differ in size.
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

// Three files here, against fifteen or seventeen in the other tables.
constexpr FileSize gravlund3DFiles[] = {
    {"AUDIO.G3D", 5062},
    {"EGAGRAPH.G3D", 256899},
    {"GAMEMAPS.G3D", 14288},
};

// N comes from the array's type, so each table is built without a separate count.
template <size_t N> GameFileSizeTable MakeTable(const FileSize (&rows)[N])
{
    GameFileSizeTable table;
    for (const FileSize& row : rows)
        table.emplace(row.name, row.size);
    return table;
}

// Every game class is made the same way over its row; Gravlund 3-D alone also keeps the
// configuration folder.
template <class Game>
std::unique_ptr<IGame> Create(const GameEdition& edition, const std::filesystem::path& gameFolder,
                              const std::filesystem::path&, IRenderer* renderer)
{
    // Has the same signature as CreateGravlund3D so that every row stores one factory type; the
    // configuration folder parameter is accepted and ignored.
    return std::make_unique<Game>(edition, gameFolder, renderer);
}

std::unique_ptr<IGame> CreateGravlund3D(const GameEdition& edition, const std::filesystem::path& gameFolder,
                                        const std::filesystem::path& configFolder, IRenderer* renderer)
{
    // The one factory that passes the configuration folder on; GameGravlund3D reads and writes its
    // high-score file there.
    return std::make_unique<GameGravlund3D>(edition, gameFolder, configFolder, renderer);
}

// A static empty list, so the pageFiles pointer stays valid for the whole program, just like the
// menus' own lists.
const std::vector<std::string>& NoPageFiles()
{
    static const std::vector<std::string> none;
    return none;
}

}

std::span<const GameEdition> GetGameEditions()
{
    // Built on first use: the layouts are themselves made on first use, so no start-up order
    // of translation units matters.
    static const GameFileSizeTable sizes[] = {MakeTable(osselV113Files), MakeTable(osselV124Files),
        MakeTable(wyrmfallowFiles), MakeTable(thornreachFiles), MakeTable(gravlund3DFiles)};
    // Each row's .files points into sizes by index, so sizes and these rows must stay in the same
    // order. Each launcherLabel begins with the digit in its launcherKey. The array length is
    // GameIdCount, so a row is expected for every id.
    static const std::array<GameEdition, GameIdCount> editions = {{
        {.id = GameId::OsselV113,
         .name = "Gravlund Ossel v1.13",
         .title = "Gravlund Ossel v1.13 Shareware",
         .commandLineOption = "--ossel_sw13",
         .launcherLabel = "6. Gravlund Ossel v1.13",
         .launcherKey = '6',
         .storePackSubFolder = nullptr,
         .folderSetting = SettingPathOsselV113,
         .files = &sizes[0],
         .graphics = &OsselDataFiles::GetGraphicsArchiveLayout(OsselDataFiles::SharewareEdition),
         .map = &OsselDataFiles::GetMapArchiveLayout(),
         .audio = &OsselDataFiles::GetAudioArchiveLayout(),
         .extraMenu = &OsselDataFiles::GetCatalogueMenu(),
         .pageFiles = &OsselDataFiles::GetCatalogueMenu().pageFiles,
         .helpText = true,
         .content = &OsselContent::Get(true),
         .factory = Create<GameOssel>},
        {.id = GameId::OsselV124,
         .name = "Gravlund Ossel v1.24",
         .title = "Gravlund Ossel v1.24 Registered",
         .commandLineOption = "--ossel",
         .launcherLabel = "2. Gravlund Ossel v1.24",
         .launcherKey = '2',
         .storePackSubFolder = "Ossel",
         .folderSetting = SettingPathOsselV124,
         .files = &sizes[1],
         .graphics = &OsselDataFiles::GetGraphicsArchiveLayout(OsselDataFiles::FullEdition),
         .map = &OsselDataFiles::GetMapArchiveLayout(),
         .audio = &OsselDataFiles::GetAudioArchiveLayout(),
         .extraMenu = &OsselDataFiles::GetHintMenu(),
         .pageFiles = &OsselDataFiles::GetHintMenu().pageFiles,
         .helpText = true,
         .content = &OsselContent::Get(false),
         .factory = Create<GameOssel>},
        {.id = GameId::Wyrmfallow,
         .name = "Gravlund Wyrmfallow v1.02",
         .title = "Gravlund Wyrmfallow v1.02",
         .commandLineOption = "--wyrmfallow",
         .launcherLabel = "3. Gravlund Wyrmfallow v1.02",
         .launcherKey = '3',
         .storePackSubFolder = "Wyrmfallow",
         .folderSetting = SettingPathWyrmfallowV102,
         .files = &sizes[2],
         .graphics = &WyrmfallowDataFiles::GetGraphicsArchiveLayout(),
         .map = &WyrmfallowDataFiles::GetMapArchiveLayout(),
         .audio = &WyrmfallowDataFiles::GetAudioArchiveLayout(),
         .extraMenu = &WyrmfallowDataFiles::GetHintMenu(),
         .pageFiles = &WyrmfallowDataFiles::GetHintMenu().pageFiles,
         .helpText = false,
         .content = &WyrmfallowContent::Get(),
         .factory = Create<GameWyrmfallow>},
        {.id = GameId::Thornreach,
         .name = "Gravlund Thornreach v1.01",
         .title = "Gravlund Thornreach v1.01",
         .commandLineOption = "--thornreach",
         .launcherLabel = "4. Gravlund Thornreach v1.01",
         .launcherKey = '4',
         .storePackSubFolder = "Thornreach",
         .folderSetting = SettingPathThornreachV101,
         .files = &sizes[3],
         .graphics = &ThornreachDataFiles::GetGraphicsArchiveLayout(),
         .map = &ThornreachDataFiles::GetMapArchiveLayout(),
         .audio = &ThornreachDataFiles::GetAudioArchiveLayout(),
         .extraMenu = &ThornreachDataFiles::GetHintMenu(),
         .pageFiles = &ThornreachDataFiles::GetHintMenu().pageFiles,
         .helpText = false,
         .content = &ThornreachContent::Get(),
         .factory = Create<GameThornreach>},
        {.id = GameId::Gravlund3D,
         .name = "Gravlund 3-D v1.22",
         .title = "Gravlund 3-D v1.22",
         .commandLineOption = "--ruinway",
         .launcherLabel = "1. Gravlund 3-D: The Ruinway v1.22",
         .launcherKey = '1',
         .storePackSubFolder = "Grv3D",
         .folderSetting = SettingPathGravlund3DV122,
         .files = &sizes[4],
         .graphics = &Gravlund3DDataFiles::GetGraphicsArchiveLayout(),
         .map = &Gravlund3DDataFiles::GetMapArchiveLayout(),
         .audio = &Gravlund3DDataFiles::GetAudioArchiveLayout(),
         // Its own menu has no extra entry, so the folder holds no pages.
         .extraMenu = &Gravlund3DDataFiles::GetExtraMenu(),
         .pageFiles = &NoPageFiles(),
         .helpText = false,
         .content = &Gravlund3DContent::Get(),
         .factory = CreateGravlund3D},
    }};
    // The array is static, so the span over it stays valid for the program's whole run.
    return editions;
}

// A linear search over the few rows; a returned pointer stays valid for the program's whole run.
const GameEdition* FindGameEdition(GameId id)
{
    for (const GameEdition& edition : GetGameEditions())
        if (edition.id == id)
            return &edition;
    // Reached only when no row carries this id.
    return nullptr;
}

std::vector<GameDetectionRow> GetGameDetectionRows()
{
    std::vector<GameDetectionRow> rows;
    // Each row copies only the fields detection needs; files still points into the static tables,
    // so the rows can outlive this call.
    for (const GameEdition& edition : GetGameEditions())
        rows.push_back({edition.id, edition.name, edition.files, edition.storePackSubFolder, edition.folderSetting});
    return rows;
}

std::vector<CommandLineGameOption> GetCommandLineGameOptions()
{
    std::vector<CommandLineGameOption> options;
    // One option per edition in registry order; for example "--ossel" maps to GameId::OsselV124.
    for (const GameEdition& edition : GetGameEditions())
        options.push_back({edition.commandLineOption, edition.id});
    return options;
}
