/*
 * Checks the edition registry against hand-written tables that are paired with it by index, so the
 * registry's order matters throughout. Each edition's identity, command-line option, store-pack
 * folder, file sizes and page counts are checked first. The detection rows and command-line
 * options must then come from the same rows in the same order. Each edition's game object is made
 * over an empty folder, and its name, menu content and actor definitions must point into the row
 * rather than be copies. Every level the map generator writes for each edition's layout must load
 * into a Level and survive a store-and-reload round trip byte for byte.
 */
#include "games/GameEditions.h"

#include "audio/AudioArchiveLayout.h"
#include "data/GraphicsArchiveLayout.h"
#include "data/MapArchive.h"
#include "engine/GameContent.h"
#include "engine/IGame.h"
#include "engine/Level.h"
#include "engine/LevelStatistics.h"
#include "gui/ExtraMenuContent.h"
#include "platform/ByteReader.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/FittedMapWriter.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

// Counts and byte sums worked out from the published size lists, so a mistyped row shows.
TEST(GameEditions, HoldEveryEditionsIdentityFilesAndSizes)
{
    // One row per edition. packFolder is null where the edition has no store-pack subfolder, files
    // counts the rows of its file table, and pages is the length of its page file list.
    struct Expected {
        GameId id;
        const char* name;
        const char* option;
        const char* packFolder;
        size_t files;
        uint64_t totalBytes;
        size_t pages;
    };
    // Must stay in registry order, since the loop pairs each row with the edition at the same
    // index. totalBytes is the sum of the size member of every file row.
    const Expected expected[] = {
        {GameId::OsselV113, "Gravlund Ossel v1.13", "--ossel_sw13", nullptr, 15, 446600, 23},
        {GameId::OsselV124, "Gravlund Ossel v1.24", "--ossel", "Ossel", 15, 438413, 20},
        {GameId::Wyrmfallow, "Gravlund Wyrmfallow v1.02", "--wyrmfallow", "Wyrmfallow", 17, 472762, 20},
        {GameId::Thornreach, "Gravlund Thornreach v1.01", "--thornreach", "Thornreach", 17, 502442, 19},
        {GameId::Gravlund3D, "Gravlund 3-D v1.22", "--ruinway", "Grv3D", 3, 276249, 0},
    };
    const std::span<const GameEdition> editions = GetGameEditions();
    // Asserted rather than expected so that indexing `expected` below can never run past its end.
    ASSERT_EQ(editions.size(), std::size(expected));
    for (size_t i = 0; i < editions.size(); i++) {
        const GameEdition& edition = editions[i];
        const Expected& e = expected[i];
        EXPECT_EQ(edition.id, e.id);
        // The lookup must give back the address of the registry entry itself, which later tests
        // rely on when they compare pointers into a row.
        EXPECT_EQ(FindGameEdition(e.id), &edition);
        EXPECT_STREQ(edition.name, e.name);
        EXPECT_STREQ(edition.commandLineOption, e.option);
        EXPECT_STREQ(edition.storePackSubFolder, e.packFolder);
        // The uint64_t zero sets the accumulator's type, so the sum is carried in 64 bits whatever
        // type the sizes have.
        const uint64_t total = std::accumulate(edition.files->begin(), edition.files->end(), uint64_t{0},
            [](uint64_t sum, const auto& row) { return sum + row.second; });
        EXPECT_EQ(edition.files->size(), e.files) << e.id;
        EXPECT_EQ(total, e.totalBytes) << e.id;
        EXPECT_EQ(edition.pageFiles->size(), e.pages) << e.id;
        // Each archive's layout names a file the folder is recognised by, at the layout's size.
        EXPECT_EQ(edition.files->at(edition.map->fileName), edition.map->levelOffsets.back()) << e.id;
        EXPECT_EQ(edition.files->count(edition.graphics->fileName), 1u) << e.id;
        EXPECT_EQ(edition.files->count(edition.audio->fileName), 1u) << e.id;
        // Only the two Ossel editions carry help text.
        EXPECT_EQ(edition.helpText, e.id == GameId::OsselV113 || e.id == GameId::OsselV124);
    }
    // Both the None id and a value outside the enumeration find no edition and give null rather
    // than failing.
    EXPECT_EQ(FindGameEdition(GameId::None), nullptr);
    EXPECT_EQ(FindGameEdition(static_cast<GameId>(-1)), nullptr);
    // Spot checks of single rows. The same file name carries different sizes in the two Ossel
    // editions, so a swapped table would show here.
    EXPECT_EQ(FindGameEdition(GameId::Gravlund3D)->files->at("GAMEMAPS.G3D"), 14288u);
    EXPECT_EQ(FindGameEdition(GameId::OsselV113)->files->at("SHP12.OSL"), 9182u);
    EXPECT_EQ(FindGameEdition(GameId::OsselV124)->files->at("SHP12.OSL"), 1652u);
    EXPECT_EQ(FindGameEdition(GameId::Thornreach)->files->at("SHP14.THR"), 1668u);
}

// Detection and the command line take their rows from the registry one for one and in its order,
// and each launcher key is unique.
TEST(GameEditions, HandTheirRowsDownToDetectionAndTheCommandLine)
{
    const std::vector<GameDetectionRow> rows = GetGameDetectionRows();
    const std::vector<CommandLineGameOption> options = GetCommandLineGameOptions();
    // Fixed at five so that indexing GetGameEditions() by the same i stays inside the registry,
    // whose size the first test pins to five.
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_EQ(options.size(), 5u);
    std::set<char> keys;
    for (size_t i = 0; i < rows.size(); i++) {
        const GameEdition& edition = GetGameEditions()[i];
        EXPECT_EQ(rows[i].id, edition.id);
        // Compared as pointers: the detection row must refer to the edition's own file table, not
        // to a copy of it.
        EXPECT_EQ(rows[i].files, edition.files);
        EXPECT_EQ(rows[i].storePackSubFolder, edition.storePackSubFolder);
        EXPECT_EQ(options[i].gameId, edition.id);
        EXPECT_STREQ(options[i].option, edition.commandLineOption);
        keys.insert(edition.launcherKey);
        // The launcher label starts with its own key character.
        EXPECT_EQ(edition.launcherLabel[0], edition.launcherKey);
    }
    // A set drops duplicates, so getting back five members proves the five editions' keys are
    // distinct.
    EXPECT_EQ(keys, (std::set<char>{'1', '2', '3', '4', '6'}));
}

// Making a game object reads no data file, so a folder without any will do.
TEST(GameEditions, MakeEachEditionsGameObject)
{
    TempFolder gameFolder, configFolder;
    for (const GameEdition& edition : GetGameEditions()) {
        ASSERT_NE(edition.factory, nullptr);
        // No renderer is passed; building the object must not need one, because nothing is drawn
        // or read yet.
        const std::unique_ptr<IGame> game = edition.CreateGame(gameFolder.Path(), configFolder.Path(), nullptr);
        ASSERT_NE(game, nullptr) << edition.name;
        EXPECT_EQ(game->GetId(), edition.id);
        // rfind with position 0 is a prefix test. For example, "Gravlund Ossel v1.13 Shareware"
        // begins with "Gravlund Ossel v1.13" and passes.
        EXPECT_EQ(game->GetName().rfind(edition.name, 0), 0u) << game->GetName();
        // The object keeps no copy: what tells the edition apart is its row's.
        EXPECT_EQ(&game->GetName(), &edition.title) << edition.name;
        // Pointer comparisons: the menu content and actor definitions the object hands out are the
        // row's own objects.
        EXPECT_EQ(&game->GetExtraMenuContent(), edition.extraMenu) << edition.name;
        EXPECT_EQ(&game->GetActorDefinitions(), edition.content->actorDefinitions) << edition.name;
    }
}

// The rest of each row: the game object's title, the setting that remembers the folder
// (always the id + 10, "path" + the edition in the ini file), the menu's extra entry and the
// pages the generator writes, which are that entry's own list.
TEST(GameEditions, NameTheirTitleFolderSettingMenuAndContent)
{
    // The title the object reports, the ini key of the setting that stores the edition's folder,
    // and the title of the extra menu entry (empty for Gravlund 3-D).
    struct Expected {
        GameId id;
        const char* title;
        const char* iniKey;
        const char* menuTitle;
    };
    const Expected expected[] = {
        {GameId::OsselV113, "Gravlund Ossel v1.13 Shareware", "pathosselv113", "Demo"},
        {GameId::OsselV124, "Gravlund Ossel v1.24 Registered", "pathosselv124", "Hints & Solutions"},
        {GameId::Wyrmfallow, "Gravlund Wyrmfallow v1.02", "pathwyrmfallowv102", "Hints & Solutions"},
        {GameId::Thornreach, "Gravlund Thornreach v1.01", "paththornreachv101", "Hints & Solutions"},
        {GameId::Gravlund3D, "Gravlund 3-D v1.22", "pathgravlund3dv122", ""},
    };
    // A default Settings is used only to look up the ini key behind each folder setting id.
    Settings settings;
    const std::vector<GameDetectionRow> rows = GetGameDetectionRows();
    ASSERT_EQ(GetGameEditions().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); i++) {
        const GameEdition& edition = GetGameEditions()[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(edition.name);
        EXPECT_EQ(edition.id, e.id);
        EXPECT_EQ(edition.title, e.title);
        EXPECT_EQ(edition.folderSetting, static_cast<SettingId>(static_cast<int32_t>(e.id) + 10));
        EXPECT_EQ(settings.GetVariable(edition.folderSetting).GetIniKey(), e.iniKey);
        // The detection row carries the same folder setting, so a detected folder is stored under
        // the edition's own key.
        EXPECT_EQ(rows[i].folderSetting, edition.folderSetting);
        ASSERT_NE(edition.extraMenu, nullptr);
        EXPECT_EQ(edition.extraMenu->title, e.menuTitle);
        // Even Gravlund 3-D's menu content lists at least one page, although its row lists none.
        EXPECT_FALSE(edition.extraMenu->pageFiles.empty());
        // For every other edition, the row's page list is the menu's list itself (the same
        // address), so the generator and the menu can never disagree.
        if (e.id == GameId::Gravlund3D)
            EXPECT_TRUE(edition.pageFiles->empty()) << "its own menu has no extra entry";
        else
            EXPECT_EQ(edition.pageFiles, &edition.extraMenu->pageFiles);
        ASSERT_NE(edition.content, nullptr);
    }
    // The two Ossel editions share their kinds and placement; what else tells them apart is in
    // their rows and in one rule (the shareware title's F10 key, tested with the game objects).
    const GameContent& shareware = *FindGameEdition(GameId::OsselV113)->content;
    const GameContent& full = *FindGameEdition(GameId::OsselV124)->content;
    // The two Ossel editions refer to the same actor definitions and the same placement. The F10
    // rule and the graphics layout below are what set them apart.
    EXPECT_EQ(shareware.actorDefinitions, full.actorDefinitions);
    EXPECT_EQ(shareware.placement, full.placement);
    EXPECT_NE(shareware.rules.extraPageOnF10AtTitle, full.rules.extraPageOnF10AtTitle);
    EXPECT_NE(FindGameEdition(GameId::OsselV113)->graphics, FindGameEdition(GameId::OsselV124)->graphics);
}

namespace {

// A minimal actor definition with id 11. It is held in a function-local static so that the actor
// made from it, and the kinds map, can keep references to it for the whole program.
const ActorDefinition& PlayerKind()
{
    static const ActorDefinition kind{11, {0, 0, 0}, 100, 0.3f, 1, 0,
        {{ActorState::Walking, {{{0, 0, ActorAction::None}}, ActorState::Walking}}}, ActorState::Walking, 0, 0, 0, 0,
        70};
    return kind;
}

}

// Runs the generator's map for every edition's layout through Level and through a store, reload
// and store again cycle.
TEST(GameEditions, EveryLevelOfEveryGeneratedEditionBecomesALevel)
{
    // The saved actors are resolved by kind id, so the reload needs the player's kind under 11.
    const ActorDefinitionMap kinds = {{11, PlayerKind()}};
    for (const GameEdition& edition : GetGameEditions()) {
        const MapArchiveLayout& layout = *edition.map;
        // The generator writes a map file fitted to the layout, and the archive reads it straight
        // back without any folder.
        const MapArchive archive(layout, FittedMapWriter::Write(layout).file);
        for (uint16_t index = 0; index < archive.GetNumberOfLevels(); index++) {
            SCOPED_TRACE(std::string(edition.name) + " level " + std::to_string(index));
            std::unique_ptr<LevelPlanes> planes = archive.GetLevelFromStart(static_cast<uint8_t>(index));
            // Width and height are read before the planes are moved into the Level, after which
            // `planes` no longer holds them.
            const uint16_t width = planes->width;
            const uint16_t height = planes->height;
            Level level(std::move(*planes));
            EXPECT_EQ(level.GetWidth(), width);
            EXPECT_EQ(level.GetHeight(), height);
            EXPECT_EQ(level.GetLevelIndex(), index);
            // The level must refer to the layout's own info row for that index, not to a copy.
            EXPECT_EQ(&level.GetLevelInfo(), &layout.levelInfos[index]);
            // A freshly made level has no lightning start yet, so the value set below is known to
            // come from the saved record.
            EXPECT_EQ(level.GetLightningStartTimestamp(), 0u);
            // The generator's halls have two named areas and a secret wall.
            EXPECT_EQ(level.GetAreaLabels().count(1), 1u);
            EXPECT_EQ(level.GetAreaLabels().count(2), 1u);
            EXPECT_GE(LevelStatistics::CountSecretAreas(level), 1);

            // ...and comes back whole from a saved record.
            level.SetPlayer(std::make_unique<Actor>(1.5f, 1.5f, 0, PlayerKind()));
            // Offset by the index so that each level stores a different value and a swapped field
            // would change the bytes.
            level.SetLightningStartTimestamp(1000u + index);
            std::vector<uint8_t> stored;
            ASSERT_TRUE(level.StoreToFile(stored));
            ByteReader reader(stored);
            std::string refusal;
            // The reader is consumed in the order StoreToFile wrote: the planes first, then the
            // actors, then the fog of war. A different order would misread the record.
            Level loaded(std::move(*archive.GetLevelFromSavedGame(reader, refusal)));
            EXPECT_TRUE(loaded.LoadActorsFromSavedGame(reader, kinds, refusal)) << refusal;
            EXPECT_TRUE(loaded.LoadFogOfWar(reader, refusal)) << refusal;
            // Nothing may be left unread, so the three loads together account for every stored
            // byte.
            EXPECT_EQ(reader.Remaining(), 0u);
            std::vector<uint8_t> again;
            loaded.StoreToFile(again);
            // Storing the reloaded level again must give identical bytes, which shows the record
            // loses nothing.
            EXPECT_EQ(again, stored);
        }
    }
}
