// A damaged saved game chosen from the load page of each menu, with its real keys, under the
// running game of an edition as the registry makes it: the program goes on, the menu stays
// open on its load page and tells why in a box until the next key, the game in progress (or
// the title) is as it was, and the other saved game still loads from the same page. A save the
// disk does not take is told the same way on the save page. Angles that play never makes load
// brought into its range.
#include "data/MapArchive.h"
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "games/gravlund3d/Gravlund3DMenu.h"
#include "games/gravlund3d/MenuLookGrv3D.h"
#include "gui/ExtraMenu.h"
#include "gui/GuiElementBase.h"
#include "gui/GuiKeys.h"
#include "platform/ByteReader.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "render/Font.h"
#include "tests/games/EditionRun.h"
#include "tests/support/BytePatch.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/LogMessages.h"
#include "tests/support/OwnFileSystem.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using State = ActiveGameState;

// The Gravlund 3-D menu's page ids.
constexpr uint16_t G3DMainPage = 3;
constexpr uint16_t G3DLoadPage = 9;
constexpr uint16_t G3DSavePage = 10;

using MenuRun = EditionRun;

class FailedSavesAndLoadsInTheMenus : public ::testing::Test {
protected:
    // A saved game "GOOD" of the edition's first level and "HALF", the same cut to half its
    // size, in the configuration folder before the run that lists them starts.
    void WriteSaves(GameId id) { WriteSaves(id, configFolder.Path()); }
    void WriteSaves(GameId id, const std::filesystem::path& folderOfTheRun)
    {
        EditionRun first(id, folderOfTheRun);
        first.Active().StartLevel(0);
        ASSERT_TRUE(first.Active().SaveGame("GOOD"));
        const std::filesystem::path folder = first.Active().GetSavedGamesFolder();
        std::vector<uint8_t> bytes = ReadFileBytes(folder / "GOOD.sav");
        bytes.resize(bytes.size() / 2);
        half = folder / "HALF.sav";
        ASSERT_TRUE(WriteFileReplacing(half, bytes));
    }

    // The refusal of HALF as the log holds it, without "WARNING: ", which names the file.
    std::string LoggedRefusal()
    {
        const std::string last = Log::Instance().GetMessages().back();
        EXPECT_EQ(last.rfind("WARNING: ", 0), 0u) << last;
        EXPECT_NE(last.find("(" + half.string() + ")"), std::string::npos) << last;
        return last.substr(std::string("WARNING: ").size());
    }

    // Lines and the message alike without their spaces: the lines break at spaces and cut
    // the file's path where it overflows.
    static std::string WithoutSpaces(const std::vector<std::string>& lines)
    {
        std::string joined;
        for (const std::string& line : lines)
            joined += line;
        std::erase(joined, ' ');
        return joined;
    }

    // Gravlund 3-D's control panel: moves the shown list's selection down to the row labelled
    // `label` and chooses it.
    static void Choose(MenuRun& run, const std::string& label)
    {
        run.Choose(label, MenuLookGrv3D::GetLabelColour(true), 10);
    }

    // From Gravlund 3-D's title through its control panel into a normal game, played a few
    // frames, the menu hidden.
    static void StartGravlund3DGame(MenuRun& run)
    {
        run.Frames(3);
        run.Tap(GuiKeys::Return);
        ASSERT_TRUE(run.MenuShown());
        run.Frames(40); // past the first showing's loading box
        ASSERT_NO_FATAL_FAILURE(Choose(run, "NEW GAME"));
        ASSERT_NO_FATAL_FAILURE(Choose(run, "BEGIN NORMAL GAME"));
        ASSERT_TRUE(
            run.RunUntil([&] { return run.Active().GetState() == State::Playing && run.Active().GetLevel(); }));
        run.Frames(5);
        ASSERT_FALSE(run.MenuShown());
    }

    // From Ossel's title: Escape shows the main page, its second row the load page.
    static void OpenOsselsLoadPage(MenuRun& run, ExtraMenu& menu)
    {
        run.Frames(3);
        ASSERT_EQ(run.Active().GetState(), State::IntroTitle);
        run.Tap(GuiKeys::Escape);
        ASSERT_EQ(menu.GetMenu().GetCurrentPageId(), ExtraMenu::MainPage);
        run.Tap(GuiKeys::Down); // Load Game
        run.Tap(GuiKeys::Return);
        ASSERT_EQ(menu.GetMenu().GetCurrentPageId(), ExtraMenu::LoadPage);
    }

    TestClock clock;
    FatalErrorTrap fatalErrorsFailTheTest;
    TempFolder configFolder;
    std::filesystem::path half;
};

// What the player is told of a saved game that is refused: what is wrong, then the file.
constexpr const char* CutShort = "The saved game is incomplete: its file was cut short";
constexpr const char* LevelNotInGame = "The saved game is of a level that this edition of the game does not have";
constexpr const char* ImpossibleSize = "The saved game is damaged: its level has an impossible size";
constexpr const char* ThingsDoNotFit = "The saved game is damaged: things in it do not fit on its level";
constexpr const char* MadeByNewerVersion =
    "The saved game was made by a newer version of Hollowdeep and cannot be loaded by this one";

std::string OfFile(const std::string& text, const std::filesystem::path& file)
{
    return text + " (" + file.string() + ")";
}

}

// The first game's control panel, over a game in progress: the load asks first, then fails.
TEST_F(FailedSavesAndLoadsInTheMenus, Gravlund3DKeepsTheGameInProgressAndTellsWhy)
{
    ASSERT_NO_FATAL_FAILURE(WriteSaves(GameId::Gravlund3D));
    MenuRun run(GameId::Gravlund3D, configFolder.Path());
    auto& menu = dynamic_cast<Gravlund3DMenu&>(*run.Active().GetMenu());
    const auto page = [&] { return menu.GetPages().GetCurrentPageId(); };
    ASSERT_NO_FATAL_FAILURE(StartGravlund3DGame(run));
    const Level* playing = run.Active().GetLevel();
    const Actor& player = *playing->GetPlayer();
    const float playerX = player.GetX();
    const float playerY = player.GetY();

    // Escape, LOAD GAME, HALF, and y to the question whether to leave the game.
    run.Tap(GuiKeys::Escape);
    ASSERT_EQ(page(), G3DMainPage);
    ASSERT_NO_FATAL_FAILURE(Choose(run, "LOAD GAME"));
    ASSERT_EQ(page(), G3DLoadPage);
    ASSERT_NO_FATAL_FAILURE(Choose(run, "HALF"));
    ASSERT_EQ(menu.GetOpenConfirmation(), Gravlund3DMenu::Confirmation::InGame);
    run.Tap(GuiKeys::LetterY);

    const std::string refusal = LoggedRefusal();
    EXPECT_TRUE(run.MenuShown());
    EXPECT_EQ(page(), G3DLoadPage);
    EXPECT_EQ(menu.GetOpenConfirmation(), Gravlund3DMenu::Confirmation::None);
    EXPECT_EQ(menu.GetFailureTitle(), "GAME NOT LOADED");
    EXPECT_EQ(WithoutSpaces(menu.GetFailureLines()), WithoutSpaces({refusal}));
    EXPECT_TRUE(run.FindText("GAME NOT LOADED")) << "the box is drawn";
    EXPECT_TRUE(run.FindText(menu.GetFailureLines().front())) << "with its message";
    run.Frames(30);
    EXPECT_EQ(menu.GetFailureTitle(), "GAME NOT LOADED") << "it waits for a key";

    // Any key closes it; the page lists both saves, and the game in progress is as it was.
    run.Tap(' ');
    EXPECT_TRUE(menu.GetFailureTitle().empty());
    EXPECT_FALSE(run.FindText("GAME NOT LOADED"));
    EXPECT_TRUE(run.FindText("GOOD"));
    EXPECT_TRUE(run.FindText("HALF"));
    EXPECT_EQ(run.Active().GetLevel(), playing);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
    EXPECT_FLOAT_EQ(player.GetX(), playerX);
    EXPECT_FLOAT_EQ(player.GetY(), playerY);

    // The good one loads from the same page.
    ASSERT_NO_FATAL_FAILURE(Choose(run, "GOOD"));
    run.Tap(GuiKeys::LetterY);
    EXPECT_FALSE(run.MenuShown());
    EXPECT_NE(run.Active().GetLevel(), playing);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}

// The later games' menu, from the title: the title goes on.
TEST_F(FailedSavesAndLoadsInTheMenus, TheExtraMenuKeepsTheTitleAndTellsWhy)
{
    ASSERT_NO_FATAL_FAILURE(WriteSaves(GameId::OsselV124));
    MenuRun run(GameId::OsselV124, configFolder.Path());
    auto& menu = dynamic_cast<ExtraMenu&>(*run.Active().GetMenu());
    const auto page = [&] { return menu.GetMenu().GetCurrentPageId(); };
    const std::vector<std::string>& names = run.Active().GetSavedGameNames();
    ASSERT_EQ(names, (std::vector<std::string>{"GOOD", "HALF"}));

    run.Frames(3);
    ASSERT_EQ(run.Active().GetState(), State::IntroTitle);
    run.Tap(GuiKeys::Escape);
    ASSERT_TRUE(run.MenuShown());
    ASSERT_EQ(page(), ExtraMenu::MainPage);
    run.Tap(GuiKeys::Down); // Load Game
    run.Tap(GuiKeys::Return);
    ASSERT_EQ(page(), ExtraMenu::LoadPage);
    run.Tap(GuiKeys::Down); // HALF
    run.Tap(GuiKeys::Return);

    const std::string refusal = LoggedRefusal();
    EXPECT_TRUE(run.MenuShown());
    EXPECT_EQ(page(), ExtraMenu::LoadPage);
    EXPECT_EQ(menu.GetFailureTitle(), "Game Not Loaded");
    EXPECT_EQ(WithoutSpaces(menu.GetFailureLines()), WithoutSpaces({refusal}));
    EXPECT_TRUE(run.FindText("Game Not Loaded")) << "the box is drawn";
    EXPECT_EQ(run.Active().GetState(), State::IntroTitle);
    EXPECT_EQ(run.Active().GetLevel(), nullptr);

    run.Tap(' ');
    EXPECT_TRUE(menu.GetFailureTitle().empty());
    EXPECT_TRUE(run.FindText("GOOD"));
    EXPECT_TRUE(run.FindText("HALF"));
    EXPECT_EQ(run.Active().GetState(), State::IntroTitle);

    run.Tap(GuiKeys::Up); // GOOD
    run.Tap(GuiKeys::Return);
    EXPECT_FALSE(run.MenuShown());
    ASSERT_NE(run.Active().GetLevel(), nullptr);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}

// A save the disk does not take is told on the save page where the player chose it; the game
// goes on unsaved and the name joins no list.
TEST_F(FailedSavesAndLoadsInTheMenus, Gravlund3DTellsAFailedSaveOnItsSavePage)
{
    MenuRun run(GameId::Gravlund3D, configFolder.Path());
    auto& menu = dynamic_cast<Gravlund3DMenu&>(*run.Active().GetMenu());
    ASSERT_NO_FATAL_FAILURE(StartGravlund3DGame(run));
    const Level* playing = run.Active().GetLevel();

    run.Tap(GuiKeys::Escape);
    ASSERT_NO_FATAL_FAILURE(Choose(run, "SAVE GAME"));
    ASSERT_EQ(menu.GetPages().GetCurrentPageId(), G3DSavePage);
    run.Tap(GuiKeys::Return); // the new name's slot, typing
    for (int32_t key : {'b', 'l', 'o', 'c', 'k'})
        run.Tap(key);
    const std::string name = menu.GetNameOfSaveGame();
    ASSERT_FALSE(name.empty());
    // A folder where the file should go takes no file, whoever runs the test.
    const std::filesystem::path blocked = run.Active().GetSavedGamesFolder() / (name + ".sav");
    std::filesystem::create_directories(blocked);
    run.Tap(GuiKeys::Return);

    const std::string message = "Unable to write to file " + blocked.string();
    EXPECT_EQ(Log::Instance().GetMessages().back(), "WARNING: " + message);
    EXPECT_TRUE(run.MenuShown());
    EXPECT_EQ(menu.GetPages().GetCurrentPageId(), G3DSavePage);
    EXPECT_EQ(menu.GetFailureTitle(), "GAME NOT SAVED");
    EXPECT_EQ(WithoutSpaces(menu.GetFailureLines()), WithoutSpaces({message}));
    run.Frame();
    EXPECT_TRUE(run.FindText("GAME NOT SAVED")) << "the box is drawn";
    EXPECT_FALSE(run.FindText("Saving")) << "no notice of a save";
    EXPECT_TRUE(run.Active().GetSavedGameNames().empty());

    run.Tap(' ');
    EXPECT_TRUE(menu.GetFailureTitle().empty());
    EXPECT_EQ(run.Active().GetLevel(), playing);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}

// Damaged saved games chosen from Ossel's load page one after another: the box says what is
// wrong with each in the player's words and names its file; the log keeps the readers' own
// account before the player's words. The good one then loads, and the log does not say that
// its level started anew.
TEST_F(FailedSavesAndLoadsInTheMenus, DamagedSavedGamesAreToldInThePlayersWords)
{
    ASSERT_NO_FATAL_FAILURE(WriteSaves(GameId::OsselV124));
    const std::filesystem::path folder = half.parent_path();
    const std::vector<uint8_t> good = ReadFileBytes(folder / "GOOD.sav");
    const size_t width = LoadU16LE(&good[40]);
    const size_t tiles = width * LoadU16LE(&good[42]);
    const size_t grid = 87 + 4 * tiles; // the first blocking actor's record
    const uint16_t gridCount = LoadU16LE(&good[85 + 4 * tiles]);
    ASSERT_GT(gridCount, 0);
    const size_t slotCount = grid + 37 * size_t{gridCount};
    const size_t firstCell = good[grid + 11] * width + good[grid + 10];

    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::string detail;
        const char* words;
    };
    const Case cases[] = {
        {"cut inside the inventory", [](auto& f) { f.resize(30); }, "Failed to read level index from saved game",
         CutShort},
        {"cut inside the planes", [&](auto& f) { f.resize(44 + 3 * tiles); }, "Failed to read plane info from saved game",
         CutShort},
        {"cut inside the lightning time", [&](auto& f) { f.resize(44 + 4 * tiles + 2); },
         "Failed to lightningStartTimestamp from saved game", CutShort},
        {"cut inside the player's record", [&](auto& f) { f.resize(48 + 4 * tiles + 20); },
         "Damaged saved game: the player's record is cut short", CutShort},
        {"cut inside a blocking actor's record", [&](auto& f) { f.resize(grid + 36); },
         "Damaged saved game: blocking actor 0 is cut short", CutShort},
        {"cut inside the fog of war", [&](auto& f) { f.resize(f.size() - 16 - tiles / 2); },
         "Failed to read fog of war map from saved game", CutShort},
        {"a level the map file lacks", [](auto& f) { f[39] = 200; }, "", LevelNotInGame}, // detail below
        {"a level wider than any", [](auto& f) { PutU16LE(f, 40, 65535); }, "Map width (65535) too large for saved game",
         ImpossibleSize},
        {"more things than a level holds", [&](auto& f) { PutU16LE(f, slotCount, 65535); },
         "Saved game contains 65535 non-blocking actors, while 100 is the maximum", ThingsDoNotFit},
        {"a thing outside the level", [&](auto& f) { PutU32LE(f, grid + 2, std::bit_cast<uint32_t>(1000.0f)); },
         "Damaged saved game: the blocking actor of cell " + std::to_string(firstCell) + " lies outside the level",
         ThingsDoNotFit},
        {"a newer minor version", [](auto& f) { f[12] = 6; },
         "Saved game version 0.6 is newer than 0.5, the newest this program reads", MadeByNewerVersion},
        {"a newer major version", [](auto& f) { f[11] = 2, f[12] = 0; },
         "Saved game version 2.0 is newer than 0.5, the newest this program reads", MadeByNewerVersion},
    };
    // Named D01, D02 and so on, they come before GOOD and HALF on the load page.
    std::vector<std::filesystem::path> files;
    for (size_t i = 0; i < std::size(cases); i++) {
        std::vector<uint8_t> bytes = good;
        cases[i].damage(bytes);
        files.push_back(folder / ((i < 9 ? "D0" : "D") + std::to_string(i + 1) + ".sav"));
        std::ofstream(files.back(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            static_cast<std::streamsize>(bytes.size()));
    }

    MenuRun run(GameId::OsselV124, configFolder.Path());
    auto& menu = dynamic_cast<ExtraMenu&>(*run.Active().GetMenu());
    const MapArchive& maps = *run.Game().GetMapArchive();
    const std::string noSuchLevel = "Read level index 200 from saved game, but " + maps.GetFileName() +
                                    " contains only " + std::to_string(maps.GetNumberOfLevels()) + " levels";
    ASSERT_NO_FATAL_FAILURE(OpenOsselsLoadPage(run, menu));
    for (size_t i = 0; i < std::size(cases); i++) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string detail = c.detail.empty() ? noSuchLevel : c.detail;
        const size_t count = MessageCount();
        run.Tap(GuiKeys::Return);
        const std::string told = OfFile(c.words, files[i]);
        EXPECT_EQ(menu.GetFailureTitle(), "Game Not Loaded");
        EXPECT_EQ(WithoutSpaces(menu.GetFailureLines()), WithoutSpaces({told}));
        EXPECT_TRUE(run.FindText(menu.GetFailureLines().front())) << "the box is drawn";
        const std::vector<std::string> logged = MessagesSince(count);
        ASSERT_GE(logged.size(), 3u);
        EXPECT_EQ(logged.front(), "Loading saved game " + files[i].string());
        EXPECT_EQ(logged[logged.size() - 2], "WARNING: " + OfFile(detail, files[i]));
        EXPECT_EQ(logged.back(), "WARNING: " + told);
        EXPECT_EQ(run.Active().GetState(), State::IntroTitle);
        EXPECT_EQ(run.Active().GetLevel(), nullptr);
        run.Tap(' '); // closes the box
        run.Tap(GuiKeys::Down);
    }

    // GOOD: its level is read from the file; the fresh copy that counts the level's statistics
    // is no start of the level.
    const size_t count = MessageCount();
    run.Tap(GuiKeys::Return);
    ASSERT_NE(run.Active().GetLevel(), nullptr);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
    const std::vector<std::string> logged = MessagesSince(count);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Loading map 0 from saved game"), 1);
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("from start"), std::string::npos) << line;
}

namespace {

// Where the actor records of a saved game of the current version begin: the player's, then
// the grid's and the slots' after their counts.
std::vector<size_t> ActorRecords(const std::vector<uint8_t>& file)
{
    const size_t tiles = size_t{LoadU16LE(&file[40])} * LoadU16LE(&file[42]);
    std::vector<size_t> records{48 + 4 * tiles};
    size_t at = 85 + 4 * tiles;
    for (int counted = 0; counted < 2; counted++) {
        const uint16_t count = LoadU16LE(&file[at]);
        at += 2;
        for (uint16_t i = 0; i < count; i++, at += 37)
            records.push_back(at);
    }
    return records;
}

// Gravlund 3-D's selected saved game is lit in even seconds only: frames until it lights up
// anew, so that a second of moves shows where the selection is.
void WhenTheSelectionLightsUp(EditionRun& run)
{
    const auto lit = [&run] {
        for (const RecordingRenderer::Call* call : run.renderer.CallsNamed("RenderText"))
            for (const GlyphItem& glyph : call->glyphs)
                if (glyph.colour == MenuLookGrv3D::GetLabelColour(true))
                    return true;
        return false;
    };
    ASSERT_TRUE(run.RunUntil([&] { return !lit(); }, 100));
    ASSERT_TRUE(run.RunUntil(lit, 100));
}

// Writes `bytes` as the saved game `name` of the run's game.
void WriteSave(EditionRun& run, const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path path = run.Active().GetSavedGamesFolder() / (name + ".sav");
    ASSERT_TRUE(WriteFileReplacing(path, bytes)) << path;
}

}

// Angles that play keeps within 0 to 360, saved far outside it on the player and on every
// other actor (one of them a shot in flight), then loaded from the load page of each edition
// in play: each actor faces the way its angle points, within the range, and the frames after
// the load turn the view, the radar's needle or the compass by it with nothing undefined.
TEST_F(FailedSavesAndLoadsInTheMenus, AnglesOutsidePlayAreBroughtIntoRangeFacingTheSameWay)
{
    struct Case {
        const char* name;
        float saved;
        float loaded;
    };
    const Case cases[] = {
        {"A1", 3.4e38f, 224.0f}, {"A2", -3.4e38f, 136.0f}, {"A3", 1e30f, 120.0f}, {"A4", 720.0f, 0.0f},
        {"A5", -90.0f, 270.0f},
    };
    for (const GameId id :
         {GameId::OsselV113, GameId::OsselV124, GameId::Wyrmfallow, GameId::Thornreach, GameId::Gravlund3D}) {
        SCOPED_TRACE(static_cast<int>(id));
        TempFolder folder;
        size_t savedActors = 0;
        {
            EditionRun first(id, folder.Path());
            first.Active().StartLevel(0);
            Level& level = *first.Active().GetLevel();
            const ActorDefinitionMap& kinds = first.Game().GetActorDefinitions();
            const auto shot = kinds.find(first.Game().GetPlayerActorDefinition().projectileId);
            ASSERT_NE(shot, kinds.end());
            const Actor& player = *level.GetPlayer();
            level.AddNonBlockingActor(std::make_unique<Actor>(player.GetX(), player.GetY(), 0, shot->second));
            ASSERT_TRUE(first.Active().SaveGame("BASE"));
            const std::filesystem::path base = first.Active().GetSavedGamesFolder() / "BASE.sav";
            const std::vector<uint8_t> good = ReadFileBytes(base);
            std::filesystem::remove(base);
            const std::vector<size_t> records = ActorRecords(good);
            savedActors = records.size();
            ASSERT_GE(savedActors, 3u) << "the player, the grid's actors and the shot";
            for (const Case& c : cases) {
                std::vector<uint8_t> bytes = good;
                for (const size_t record : records)
                    PutU32LE(bytes, record + 33, std::bit_cast<uint32_t>(c.saved));
                ASSERT_NO_FATAL_FAILURE(WriteSave(first, c.name, bytes));
            }
        }

        MenuRun run(id, folder.Path());
        const bool gravlund3D = id == GameId::Gravlund3D;
        if (gravlund3D)
            ASSERT_NO_FATAL_FAILURE(StartGravlund3DGame(run));
        else
            ASSERT_NO_FATAL_FAILURE(run.StartNoviceGame());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Level* before = run.Active().GetLevel();
            run.Tap(GuiKeys::Escape);
            ASSERT_TRUE(run.MenuShown());
            // The menu opens on the page it was left on, the load page after a load.
            if (gravlund3D) {
                const auto& menu = dynamic_cast<Gravlund3DMenu&>(*run.Active().GetMenu());
                if (menu.GetPages().GetCurrentPageId() != G3DLoadPage) {
                    ASSERT_NO_FATAL_FAILURE(Choose(run, "LOAD GAME"));
                }
                ASSERT_NO_FATAL_FAILURE(WhenTheSelectionLightsUp(run));
                ASSERT_NO_FATAL_FAILURE(Choose(run, c.name));
                run.Tap(GuiKeys::LetterY);
            } else {
                const int32_t selected = GetElementTextColour(true, true);
                if (dynamic_cast<ExtraMenu&>(*run.Active().GetMenu()).GetMenu().GetCurrentPageId() !=
                    ExtraMenu::LoadPage) {
                    ASSERT_NO_FATAL_FAILURE(run.Choose("Load Game", selected));
                }
                ASSERT_NO_FATAL_FAILURE(run.Choose(c.name, selected));
            }
            ASSERT_FALSE(run.MenuShown()) << "loaded";
            const Level* level = run.Active().GetLevel();
            ASSERT_NE(level, before);
            EXPECT_EQ(run.Active().GetState(), State::Playing);
            EXPECT_EQ(level->GetPlayer()->GetAngle(), c.loaded) << "the player";
            size_t others = 0;
            const auto expectLoaded = [&](const std::unique_ptr<Actor>& actor, const char* what) {
                if (!actor)
                    return;
                others++;
                EXPECT_EQ(actor->GetAngle(), c.loaded) << what;
            };
            for (const std::unique_ptr<Actor>& actor : level->GetBlockingActors())
                expectLoaded(actor, "a grid actor");
            for (const std::unique_ptr<Actor>& actor : level->GetNonBlockingActors())
                expectLoaded(actor, "a slot actor");
            EXPECT_EQ(others + 1, savedActors) << "every actor but the player";
            run.Frames(3);
        }
    }
}

// A file that ends inside a part its version holds, the timer (in every version) or the score
// (from 0.4), has lost it and is refused as cut short; a version 0.3 file, which ends after
// its timer, loads. From the title's load page of Ossel and Wyrmfallow; the title goes on.
TEST_F(FailedSavesAndLoadsInTheMenus, ASaveCutInItsTimerOrScoreIsRefused)
{
    const std::string noTimer = "Failed to read timer from saved game";
    const std::string noScore = "Failed to read score from saved game";
    struct Case {
        const char* name;
        const char* file;
        bool version03;
        size_t cut; // bytes taken from the end
        const std::string& detail;
    };
    const Case cases[] = {
        {"without a timer", "C1", false, 16, noTimer},
        {"cut inside the timer", "C2", false, 10, noTimer},
        {"cut inside the score", "C3", false, 2, noScore},
        {"one byte short", "C4", false, 1, noScore},
        {"a version 0.3 file cut inside its timer", "C5", true, 5, noTimer},
    };
    for (const GameId id : {GameId::OsselV124, GameId::Wyrmfallow}) {
        SCOPED_TRACE(static_cast<int>(id));
        TempFolder folder;
        std::filesystem::path saves;
        {
            EditionRun first(id, folder.Path());
            first.Active().StartLevel(0);
            first.Active().GetScore() = PlayerScore(4321);
            ASSERT_TRUE(first.Active().SaveGame("GOOD"));
            saves = first.Active().GetSavedGamesFolder();
            const std::vector<uint8_t> good = ReadFileBytes(saves / "GOOD.sav");
            // Version 0.3: neither fog of war nor score.
            const size_t tiles = size_t{LoadU16LE(&good[40])} * LoadU16LE(&good[42]);
            std::vector<uint8_t> v03(good.begin(), good.end() - static_cast<std::ptrdiff_t>(16 + tiles));
            v03.insert(v03.end(), good.end() - 16, good.end() - 4);
            v03[12] = 3;
            ASSERT_NO_FATAL_FAILURE(WriteSave(first, "V03", v03));
            for (const Case& c : cases) {
                std::vector<uint8_t> bytes = c.version03 ? v03 : good;
                bytes.resize(bytes.size() - c.cut);
                ASSERT_NO_FATAL_FAILURE(WriteSave(first, c.file, bytes));
            }
        }

        MenuRun run(id, folder.Path());
        auto& menu = dynamic_cast<ExtraMenu&>(*run.Active().GetMenu());
        const int32_t selected = GetElementTextColour(true, true);
        ASSERT_NO_FATAL_FAILURE(OpenOsselsLoadPage(run, menu));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::filesystem::path file = saves / (std::string(c.file) + ".sav");
            const size_t count = MessageCount();
            ASSERT_NO_FATAL_FAILURE(run.Choose(c.file, selected));
            const std::string told = OfFile(CutShort, file);
            EXPECT_EQ(menu.GetFailureTitle(), "Game Not Loaded");
            EXPECT_EQ(WithoutSpaces(menu.GetFailureLines()), WithoutSpaces({told}));
            const std::vector<std::string> logged = MessagesSince(count);
            ASSERT_GE(logged.size(), 3u);
            EXPECT_EQ(logged.front(), "Loading saved game " + file.string());
            EXPECT_EQ(logged[logged.size() - 2], "WARNING: " + OfFile(c.detail, file));
            EXPECT_EQ(logged.back(), "WARNING: " + told);
            EXPECT_EQ(run.Active().GetState(), State::IntroTitle);
            EXPECT_EQ(run.Active().GetLevel(), nullptr);
            run.Tap(' '); // closes the box
            ASSERT_EQ(menu.GetMenu().GetCurrentPageId(), ExtraMenu::LoadPage);
        }

        ASSERT_NO_FATAL_FAILURE(run.Choose("V03", selected));
        EXPECT_FALSE(run.MenuShown());
        ASSERT_NE(run.Active().GetLevel(), nullptr);
        EXPECT_EQ(run.Active().GetState(), State::Playing);
        EXPECT_EQ(run.Active().GetScore().GetScore(), 0u) << "the score stays as it was";
    }
}

namespace {

// The failure box of the last frame, the text with `title` and the bars drawn since the text
// before it, lies on the 320 x 200 screen.
void ExpectTheBoxOnTheScreen(const RecordingRenderer& renderer, const std::string& title)
{
    const RecordingRenderer::Call* box = nullptr;
    std::vector<const RecordingRenderer::Call*> bars;
    for (const RecordingRenderer::Call& call : renderer.calls) {
        if (call.name == "Render2DBar")
            bars.push_back(&call);
        if (call.name != "RenderText")
            continue;
        if (call.Text().find(title) != std::string::npos) {
            box = &call;
            break;
        }
        bars.clear();
    }
    ASSERT_NE(box, nullptr) << "no box";
    EXPECT_GE(bars.size(), 5u) << "its face and frame";
    for (const RecordingRenderer::Call* bar : bars) {
        const auto& a = bar->args; // x, y, width, height, colour
        EXPECT_GE(a[0], 0);
        EXPECT_GE(a[1], 0);
        EXPECT_LE(a[0] + a[2], 320);
        EXPECT_LE(a[1] + a[3], 200);
    }
    for (const GlyphItem& glyph : box->glyphs) {
        EXPECT_GE(glyph.x, 0);
        EXPECT_GE(glyph.y, 0);
        EXPECT_LE(glyph.x + box->font->GetCharacterWidth(glyph.character), 320);
        EXPECT_LE(glyph.y + box->font->GetHeight(), 200);
    }
}

}

// A configuration folder with a path of over a thousand characters: the box keeps to the
// screen in both menus, with its title, what is wrong, the end of the file's path and the hint
// to press a key; the path gives up its middle.
TEST_F(FailedSavesAndLoadsInTheMenus, TheBoxKeepsToTheScreenWhateverThePathsLength)
{
    std::filesystem::path longFolder = configFolder.Path();
    while (longFolder.string().size() < 1000)
        longFolder /= std::string(200, 'c');
    std::filesystem::create_directories(longFolder);
    for (const GameId id : {GameId::OsselV124, GameId::Gravlund3D}) {
        SCOPED_TRACE(static_cast<int>(id));
        ASSERT_NO_FATAL_FAILURE(WriteSaves(id, longFolder));
        ASSERT_GT(half.string().size(), 1000u);
        MenuRun run(id, longFolder);
        std::string title;
        std::string hint;
        std::vector<std::string> lines;
        if (id == GameId::Gravlund3D) {
            auto& menu = dynamic_cast<Gravlund3DMenu&>(*run.Active().GetMenu());
            ASSERT_NO_FATAL_FAILURE(StartGravlund3DGame(run));
            run.Tap(GuiKeys::Escape);
            ASSERT_NO_FATAL_FAILURE(Choose(run, "LOAD GAME"));
            ASSERT_NO_FATAL_FAILURE(Choose(run, "HALF"));
            run.Tap(GuiKeys::LetterY);
            title = menu.GetFailureTitle();
            lines = menu.GetFailureLines();
            hint = "PRESS A KEY";
            EXPECT_EQ(title, "GAME NOT LOADED");
        } else {
            auto& menu = dynamic_cast<ExtraMenu&>(*run.Active().GetMenu());
            ASSERT_NO_FATAL_FAILURE(OpenOsselsLoadPage(run, menu));
            run.Tap(GuiKeys::Down); // HALF
            run.Tap(GuiKeys::Return);
            title = menu.GetFailureTitle();
            lines = menu.GetFailureLines();
            hint = "Press a key";
            EXPECT_EQ(title, "Game Not Loaded");
        }
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), 10u);
        EXPECT_TRUE(run.FindText(title));
        EXPECT_TRUE(run.FindText(hint));
        for (const std::string& line : lines)
            EXPECT_TRUE(run.FindText(line)) << line;
        // What is wrong stands whole at the start; the path keeps its start and its end.
        const std::string shown = WithoutSpaces(lines);
        const std::string words = WithoutSpaces({std::string(CutShort) + " ("});
        EXPECT_EQ(shown.substr(0, words.size()), words);
        EXPECT_NE(shown.find("..."), std::string::npos) << shown;
        EXPECT_EQ(shown.substr(shown.size() - 10), "/HALF.sav)");
        ExpectTheBoxOnTheScreen(run.renderer, title);
        // The log keeps the whole path.
        EXPECT_EQ(Log::Instance().GetMessages().back(), "WARNING: " + OfFile(CutShort, half));
    }
}

namespace {

// Fills the file system at `folder` to its last byte.
void Fill(const std::filesystem::path& folder)
{
    const int file = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::vector<char> block(4096, 'f');
    while (file >= 0 && write(file, block.data(), block.size()) > 0) {
    }
    if (file >= 0)
        close(file);
}

// The user nobody, whom folder permissions bind.
bool BecomeNobody()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody && setgroups(0, nullptr) == 0 && setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) == 0 &&
           setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) == 0;
}

}

// A save the system refuses, on Ossel's save page with a name typed as the player types it:
// the box says why (a full disk, a read-only disk for a new file and for one written over, the
// file-size limit, a read-only file, a folder the player may not write in), and so does the log. Each refusal is made for real in
// a child process of its own, so that the disk and the limits of the test stay as they were.
TEST_F(FailedSavesAndLoadsInTheMenus, AFailedSaveSaysWhyTheSystemRefusedIt)
{
    MenuRun run(GameId::OsselV124, configFolder.Path());
    auto& menu = dynamic_cast<ExtraMenu&>(*run.Active().GetMenu());
    ASSERT_NO_FATAL_FAILURE(run.StartNoviceGame());
    run.Tap(GuiKeys::Escape);
    run.Tap(GuiKeys::Down);
    run.Tap(GuiKeys::Down); // Save Game
    run.Tap(GuiKeys::Return);
    ASSERT_EQ(menu.GetMenu().GetCurrentPageId(), ExtraMenu::SavePage);
    const std::filesystem::path folder = run.Active().GetSavedGamesFolder();
    std::filesystem::create_directories(folder);

    enum class Outcome : int { Told = 0, NotTold = 1, NoWayThere = 2 };
    struct Case {
        const char* name;
        std::function<bool()> refuse; // in the child; false when the refusal cannot be made
        const char* why;
    };
    const Case cases[] = {
        {"a full disk", [&] { return MountOwnFileSystem(folder, 0, "size=16k") && (Fill(folder), true); },
         "the disk is full"},
        {"a read-only disk", [&] { return MountOwnFileSystem(folder, MS_RDONLY, "size=16k"); },
         "the disk is read-only"},
        // The saved game there has every write bit: the disk refuses, not the file.
        {"an overwrite on a read-only disk",
         [&] {
             if (!MountOwnFileSystem(folder, 0, "size=16k"))
                 return false;
             std::ofstream(folder / "SAVE.sav") << "old";
             return RemountReadOnly(folder);
         },
         "the disk is read-only"},
        {"the file-size limit",
         [] {
             IgnoreFileSizeLimitSignal();
             const rlimit limit{100, 100};
             return setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         "the file would be larger than the system allows"},
        {"a read-only file",
         [&] {
             std::ofstream(folder / "SAVE.sav") << "old";
             std::filesystem::permissions(folder / "SAVE.sav", std::filesystem::perms::owner_read);
             return true;
         },
         "the file is read-only"},
        {"a folder the player may not write in",
         [&] {
             std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                      std::filesystem::perms::others_read |
                                                      std::filesystem::perms::others_exec);
             return geteuid() != 0 || BecomeNobody();
         },
         "there is no permission to write in its folder"},
    };
    const std::filesystem::path saved = folder / "SAVE.sav";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string told = "Unable to write to file " + saved.string() + ": " + c.why;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The name typed, the refusal made, Return: what the box and the log say.
            run.Tap(GuiKeys::Return);
            for (const int32_t key : {SDLK_s, SDLK_a, SDLK_v, SDLK_e})
                run.Tap(key);
            if (!c.refuse())
                _exit(static_cast<int>(Outcome::NoWayThere));
            run.Tap(GuiKeys::Return);
            const bool wasTold = menu.GetFailureTitle() == "Game Not Saved" &&
                              WithoutSpaces(menu.GetFailureLines()) == WithoutSpaces({told}) &&
                              run.FindText(menu.GetFailureLines().back()) &&
                              Log::Instance().GetMessages().back() == "WARNING: " + told;
            _exit(static_cast<int>(wasTold ? Outcome::Told : Outcome::NotTold));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
        std::filesystem::remove(saved);
        ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
        if (WEXITSTATUS(status) == static_cast<int>(Outcome::NoWayThere)) {
            std::cout << "[   NOTE   ] no way to " << c.name << " here: the case was not tried\n";
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(Outcome::Told)) << "the box should say: " << told;
        EXPECT_FALSE(std::filesystem::exists(folder / "SAVE.sav.tmp"));
    }
    EXPECT_TRUE(run.Active().GetSavedGameNames().empty());
}
