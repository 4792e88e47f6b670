#include "games/GameEditions.h"

#include "engine/IGame.h"
#include "games/gravlund3d/GameGravlund3D.h"
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/ossel/GameOssel.h"
#include "games/ossel/OsselDataFiles.h"
#include "games/thornreach/GameThornreach.h"
#include "games/thornreach/ThornreachDataFiles.h"
#include "games/wyrmfallow/GameWyrmfallow.h"
#include "games/wyrmfallow/WyrmfallowDataFiles.h"

#include <array>

namespace {

struct FileSize {
    const char* name;
    uint32_t size;
};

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

constexpr FileSize gravlund3DFiles[] = {
    {"AUDIO.G3D", 5062},
    {"EGAGRAPH.G3D", 256899},
    {"GAMEMAPS.G3D", 14288},
};

template <size_t N> GameFileSizeTable MakeTable(const FileSize (&rows)[N])
{
    GameFileSizeTable table;
    for (const FileSize& row : rows)
        table.emplace(row.name, row.size);
    return table;
}

std::unique_ptr<IGame> CreateOsselV113(const std::filesystem::path& gameFolder, const std::filesystem::path&,
                                       IRenderer* renderer)
{
    return std::make_unique<GameOssel>(GameIdOsselV113, gameFolder, renderer);
}

std::unique_ptr<IGame> CreateOsselV124(const std::filesystem::path& gameFolder, const std::filesystem::path&,
                                       IRenderer* renderer)
{
    return std::make_unique<GameOssel>(GameIdOsselV124, gameFolder, renderer);
}

std::unique_ptr<IGame> CreateWyrmfallow(const std::filesystem::path& gameFolder, const std::filesystem::path&,
                                        IRenderer* renderer)
{
    return std::make_unique<GameWyrmfallow>(gameFolder, renderer);
}

std::unique_ptr<IGame> CreateThornreach(const std::filesystem::path& gameFolder, const std::filesystem::path&,
                                        IRenderer* renderer)
{
    return std::make_unique<GameThornreach>(gameFolder, renderer);
}

std::unique_ptr<IGame> CreateGravlund3D(const std::filesystem::path& gameFolder,
                                        const std::filesystem::path& configFolder, IRenderer* renderer)
{
    return std::make_unique<GameGravlund3D>(gameFolder, configFolder, renderer);
}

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
    static const std::array<GameEdition, GameIdCount> editions = {{
        // id, name, option, launcher label and key, pack folder, files,
        // graphics, map and sound layouts, page files, help text, factory
        {GameIdOsselV113, "Gravlund Ossel v1.13", "--ossel_sw13", "6. Gravlund Ossel v1.13", '6', nullptr, &sizes[0],
         &OsselDataFiles::GetGraphicsArchiveLayout(GameIdOsselV113), &OsselDataFiles::GetMapArchiveLayout(),
         &OsselDataFiles::GetAudioArchiveLayout(), &OsselDataFiles::GetCataloguePageFiles(), true, CreateOsselV113},
        {GameIdOsselV124, "Gravlund Ossel v1.24", "--ossel", "2. Gravlund Ossel v1.24", '2', "Ossel", &sizes[1],
         &OsselDataFiles::GetGraphicsArchiveLayout(GameIdOsselV124), &OsselDataFiles::GetMapArchiveLayout(),
         &OsselDataFiles::GetAudioArchiveLayout(), &OsselDataFiles::GetHintPageFiles(), true, CreateOsselV124},
        {GameIdWyrmfallow, "Gravlund Wyrmfallow v1.02", "--wyrmfallow", "3. Gravlund Wyrmfallow v1.02", '3',
         "Wyrmfallow", &sizes[2], &WyrmfallowDataFiles::GetGraphicsArchiveLayout(),
         &WyrmfallowDataFiles::GetMapArchiveLayout(), &WyrmfallowDataFiles::GetAudioArchiveLayout(),
         &WyrmfallowDataFiles::GetHintPageFiles(), false, CreateWyrmfallow},
        {GameIdThornreach, "Gravlund Thornreach v1.01", "--thornreach", "4. Gravlund Thornreach v1.01", '4',
         "Thornreach", &sizes[3], &ThornreachDataFiles::GetGraphicsArchiveLayout(),
         &ThornreachDataFiles::GetMapArchiveLayout(), &ThornreachDataFiles::GetAudioArchiveLayout(),
         &ThornreachDataFiles::GetHintPageFiles(), false, CreateThornreach},
        {GameIdGravlund3D, "Gravlund 3-D v1.22", "--ruinway", "1. Gravlund 3-D: The Ruinway v1.22", '1', "Grv3D",
         &sizes[4], &Gravlund3DDataFiles::GetGraphicsArchiveLayout(), &Gravlund3DDataFiles::GetMapArchiveLayout(),
         &Gravlund3DDataFiles::GetAudioArchiveLayout(), &NoPageFiles(), false, CreateGravlund3D},
    }};
    return editions;
}

const GameEdition* FindGameEdition(GameId id)
{
    for (const GameEdition& edition : GetGameEditions())
        if (edition.id == id)
            return &edition;
    return nullptr;
}

std::vector<GameDetectionRow> GetGameDetectionRows()
{
    std::vector<GameDetectionRow> rows;
    for (const GameEdition& edition : GetGameEditions())
        rows.push_back({edition.id, edition.name, edition.files, edition.storePackSubFolder});
    return rows;
}

std::vector<CommandLineGameOption> GetCommandLineGameOptions()
{
    std::vector<CommandLineGameOption> options;
    for (const GameEdition& edition : GetGameEditions())
        options.push_back({edition.commandLineOption, edition.id});
    return options;
}
