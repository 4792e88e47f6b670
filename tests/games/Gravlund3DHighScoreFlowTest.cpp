// Gravlund 3-D's high scores through the running game: the game object as the registry makes it
// over the generator's folder, the running game with its own menu, frames driven as the frame
// loop drives them on a fake clock. A death, Escape, a typed name and Enter put the score in the
// table; the title's score page shows it, and the configuration folder's CONFIG.G3D keeps it.
#include "data/MapArchive.h"
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "games/gravlund3d/GameGravlund3D.h"
#include "games/gravlund3d/Gravlund3DMenu.h"
#include "games/gravlund3d/MenuLookGrv3D.h"
#include "gui/GuiKeys.h"
#include "gui/HighScores.h"
#include "platform/Log.h"
#include "tests/games/EditionRun.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Failures name the entries instead of dumping their bytes.
static void PrintTo(const HighScoreEntry& entry, std::ostream* out)
{
    *out << "{\"" << entry.name << "\", " << entry.score << ", " << entry.level << "}";
}

namespace {

using State = ActiveGameState;

// Where the table's rows lie: the name at x 60 from y 68, one row every 16 pixels.
constexpr int16_t TableNameX = 60;
constexpr int16_t TableFirstRowY = 68;
constexpr int16_t TableRowHeight = 16;
// The generated first level: the player starts at (4, 6); the level bonus stands at (3, 2).
constexpr float BesideTheBonusX = 3.5f;
constexpr float BesideTheBonusY = 3.0f;
constexpr uint32_t LevelBonusOfTheFirstLevel = 100;
// The last level: the goal item stands at (4, 1), straight ahead of the start.
constexpr float BesideTheGoalY = 2.0f;
constexpr uint32_t GoalPoints = 100000;
constexpr uint8_t LastEndingStep = 12;
// The menu's page ids.
constexpr uint16_t MainPage = 3;
constexpr uint16_t LoadPage = 9;
constexpr uint16_t ScorePage = 11;

// The table draws digits as the font's glyphs 129 to 138.
std::string TableDigits(uint32_t value)
{
    std::string digits = std::to_string(value);
    for (char& c : digits)
        c = static_cast<char>(c + 81);
    return digits;
}

// The glyphs of table row `row` in the order drawn (name, level, score), from the RenderText
// call that drew the table (the one with a glyph at the first row's name position); none when
// no table was drawn. `firstX` gets the row's first glyph's x.
std::optional<std::string> TableRow(const RecordingRenderer& renderer, int row, int16_t* firstX = nullptr)
{
    const auto y = static_cast<int16_t>(TableFirstRowY + row * TableRowHeight);
    for (const RecordingRenderer::Call* call : renderer.CallsNamed("RenderText")) {
        const bool isTable = std::any_of(call->glyphs.begin(), call->glyphs.end(), [](const GlyphItem& glyph) {
            return glyph.x == TableNameX && glyph.y == TableFirstRowY;
        });
        if (!isTable)
            continue;
        std::string text;
        for (const GlyphItem& glyph : call->glyphs) {
            if (glyph.y != y)
                continue;
            if (text.empty() && firstX)
                *firstX = glyph.x;
            text.push_back(static_cast<char>(glyph.character));
        }
        return text;
    }
    return std::nullopt;
}

// One run of the program's first game: the game object and the running game over a
// configuration folder that outlives it, frames as the frame loop runs them (Think, then Draw),
// the renderer keeping the calls of the last frame only.
class Gravlund3DRun : public EditionRun {
public:
    explicit Gravlund3DRun(const std::filesystem::path& configFolder) : EditionRun(GameId::Gravlund3D, configFolder) {}

    GameGravlund3D& Game() { return dynamic_cast<GameGravlund3D&>(EditionRun::Game()); }
    Gravlund3DMenu& Menu() { return dynamic_cast<Gravlund3DMenu&>(*Active().GetMenu()); }
    const HighScores& Scores() { return Game().GetHighScores(); }
    uint16_t Page() { return Menu().GetPages().GetCurrentPageId(); }
    Actor* Player() { return Active().GetLevel() ? Active().GetLevel()->GetPlayer() : nullptr; }
};

class Gravlund3DHighScoreFlow : public ::testing::Test {
protected:
    // Moves the shown list's selection down to the row labelled `label`, as the page draws it,
    // and chooses it.
    static void Choose(Gravlund3DRun& run, const std::string& label)
    {
        run.Choose(label, MenuLookGrv3D::GetLabelColour(true), 10);
    }

    // From the title (or the shown menu) through "NEW GAME" and "BEGIN NORMAL GAME" into the
    // first level, playing.
    static void StartNormalGame(Gravlund3DRun& run)
    {
        if (!run.MenuShown()) {
            run.Frames(3);
            ASSERT_EQ(run.Active().GetState(), State::IntroTitle);
            run.Tap(GuiKeys::Return); // the first game's title opens its menu
            ASSERT_TRUE(run.MenuShown());
            run.Frames(40); // past the first showing's loading box
        }
        ASSERT_EQ(run.Page(), MainPage);
        ASSERT_NO_FATAL_FAILURE(Choose(run, "NEW GAME"));
        ASSERT_NO_FATAL_FAILURE(Choose(run, "BEGIN NORMAL GAME"));
        ASSERT_FALSE(run.MenuShown());
        ASSERT_EQ(run.Active().GetProgress().difficulty, 1);
        ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetState() == State::Playing && run.Player(); }));
        run.Frame(); // the first frame after a level start only takes the times
    }

    // Points (the level bonus, still being counted), death, Escape: the high-score page with a
    // new row `row`, below every entry with a score not lower, its name being typed.
    static void DieAndOpenTheScorePage(Gravlund3DRun& run, uint8_t row)
    {
        ActiveGame& active = run.Active();
        Actor& player = *active.GetLevel()->GetPlayer();
        player.SetX(BesideTheBonusX);
        player.SetY(BesideTheBonusY);
        ASSERT_TRUE(run.RunUntil([&] { return active.GetScore().GetScore() > 0; }, 100));
        ASSERT_GT(active.GetScore().GetPendingPoints(), 0u) << "some points are still being counted";

        // Death: the clock stops, the menu stays hidden until Escape.
        player.SetHealth(0);
        run.Frames(3);
        EXPECT_TRUE(active.GetTimer().IsPaused());
        EXPECT_FALSE(run.MenuShown());

        // Escape: the pending points count at once.
        run.Tap(GuiKeys::Escape);
        ASSERT_TRUE(run.MenuShown());
        ASSERT_EQ(run.Page(), ScorePage);
        EXPECT_EQ(active.GetScore().GetScore(), LevelBonusOfTheFirstLevel);
        EXPECT_EQ(active.GetScore().GetPendingPoints(), 0u);
        const auto& entries = run.Scores().GetEntries();
        EXPECT_EQ(entries[0], (HighScoreEntry{"Sir Razevozu", 500, 0}));
        ASSERT_EQ(entries[row], (HighScoreEntry{"", LevelBonusOfTheFirstLevel, 1}));
        EXPECT_EQ(entries[row + 1], (HighScoreEntry{"", 0, 0}));
        EXPECT_EQ(run.Scores().GetTypingIndex(), row);
    }

    // Out of the page and the menu with Escape, back to the dead player's game, and Escape
    // once more: the same death's score page.
    static void LeaveAndComeBack(Gravlund3DRun& run)
    {
        run.Tap(GuiKeys::Escape);
        ASSERT_EQ(run.Page(), MainPage);
        run.Tap(GuiKeys::Escape);
        ASSERT_FALSE(run.MenuShown());
        ASSERT_EQ(run.Active().GetState(), State::Playing);
        ASSERT_TRUE(run.Player() && run.Player()->IsDead());
        run.Frames(5);
        run.Tap(GuiKeys::Escape);
        ASSERT_TRUE(run.MenuShown());
        ASSERT_EQ(run.Page(), ScorePage);
    }

    TestClock clock;
    TempFolder configFolder;
};

TEST_F(Gravlund3DHighScoreFlow, ADeathEntersTheScoreOnceTheTitleShowsItAndTheConfigurationFolderKeepsIt)
{
    const std::filesystem::path configFile = configFolder.Path() / HighScores::configFileName;
    const HighScoreEntry entered{"ZED", LevelBonusOfTheFirstLevel, 1};
    std::array<HighScoreEntry, HighScores::entryCount> run0Entries;
    {
        Gravlund3DRun run(configFolder.Path());
        ActiveGame& active = run.Active();
        const auto& entries = run.Scores().GetEntries();
        ASSERT_NO_FATAL_FAILURE(StartNormalGame(run));
        ASSERT_NO_FATAL_FAILURE(DieAndOpenTheScorePage(run, 1));
        int16_t rowX = 0;
        EXPECT_EQ(TableRow(run.renderer, 1, &rowX),
                  run.Scores().GetDisplayName(1, TestClock::Now()) + TableDigits(1) + TableDigits(LevelBonusOfTheFirstLevel));

        // Leaving the page and the menu and coming back to the same death enters nothing more.
        for (int again = 0; again < 2; again++) {
            ASSERT_NO_FATAL_FAILURE(LeaveAndComeBack(run));
            EXPECT_EQ(entries[1], (HighScoreEntry{"", LevelBonusOfTheFirstLevel, 1}));
            EXPECT_EQ(entries[2], (HighScoreEntry{"", 0, 0}));
            EXPECT_EQ(run.Scores().GetTypingIndex(), 1);
        }

        // The name, then Enter: the game ends on the title with the page still shown.
        for (int32_t key : {'z', 'e', 'd'})
            run.Tap(key);
        EXPECT_EQ(entries[1].name, "ZED");
        run.Tap(GuiKeys::Return);
        EXPECT_EQ(active.GetState(), State::IntroTitle);
        EXPECT_EQ(active.GetLevel(), nullptr);
        EXPECT_TRUE(run.MenuShown());
        EXPECT_EQ(run.Page(), ScorePage);
        EXPECT_EQ(run.Scores().GetTypingIndex(), HighScores::entryCount);
        EXPECT_EQ(entries[1], entered);
        EXPECT_EQ(entries[2], (HighScoreEntry{"", 0, 0}));

        // Out of the menu, the title's cycle comes to its score page, which shows the entry.
        run.Tap(GuiKeys::Escape);
        run.Tap(GuiKeys::Escape);
        ASSERT_FALSE(run.MenuShown());
        ASSERT_TRUE(run.RunUntil([&] { return TableRow(run.renderer, 0).has_value(); }, 200, 100))
            << "the title never showed its score page";
        EXPECT_GE(active.GetTimer().GetActualTime(), 10000u);
        EXPECT_EQ(TableRow(run.renderer, 0), "Sir Razevozu" + TableDigits(0) + TableDigits(500));
        EXPECT_EQ(TableRow(run.renderer, 1, &rowX), "ZED" + TableDigits(1) + TableDigits(LevelBonusOfTheFirstLevel));
        EXPECT_EQ(rowX, TableNameX);
        EXPECT_EQ(TableRow(run.renderer, 2), TableDigits(0) + TableDigits(0));

        // Nothing is written while the game object lives.
        EXPECT_FALSE(std::filesystem::exists(configFile));
        run0Entries = run.Scores().GetEntries();
    }

    // The game object is gone: the configuration folder's file holds the table.
    const std::vector<uint8_t> written = ReadFileBytes(configFile);
    ASSERT_EQ(written.size(), HighScores::configFileSize);
    const size_t entry1 = 6 + 64;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&written[entry1]), 4), std::string("ZED\0", 4));
    HighScores readBack;
    ASSERT_TRUE(readBack.LoadConfigFile(configFolder.Path()));
    EXPECT_EQ(readBack.GetEntries(), run0Entries);

    // The next run reads it back and shows it on the title's score page.
    Gravlund3DRun next(configFolder.Path());
    EXPECT_EQ(next.Scores().GetEntries()[1], entered);
    ASSERT_TRUE(next.RunUntil([&] { return TableRow(next.renderer, 1).has_value(); }, 200, 100));
    EXPECT_EQ(TableRow(next.renderer, 1), "ZED" + TableDigits(1) + TableDigits(LevelBonusOfTheFirstLevel));
}

// A load that fails while the player lies dead starts no game: his death keeps its one entry.
// A game that does start ends in an entry of its own.
TEST_F(Gravlund3DHighScoreFlow, AFailedLoadAfterADeathEntersNoSecondScore)
{
    // Too short for a saved game's header.
    const std::filesystem::path broken = configFolder.Write("Grv3D/BROKEN.sav", std::string("HDSAV"));
    Gravlund3DRun run(configFolder.Path());
    ASSERT_NO_FATAL_FAILURE(StartNormalGame(run));
    ASSERT_NO_FATAL_FAILURE(DieAndOpenTheScorePage(run, 1));

    run.Tap(GuiKeys::Escape);
    ASSERT_EQ(run.Page(), MainPage);
    ASSERT_NO_FATAL_FAILURE(Choose(run, "LOAD GAME"));
    ASSERT_EQ(run.Page(), LoadPage);
    ASSERT_NO_FATAL_FAILURE(Choose(run, "BROKEN")); // no game runs while the player is dead: it loads at once
    ASSERT_TRUE(run.MenuShown()) << "the broken saved game loaded";
    EXPECT_EQ(Log::Instance().GetMessages().back(), "WARNING: Unable to read header from " + broken.string());
    ASSERT_TRUE(run.Player() && run.Player()->IsDead());
    run.Tap(GuiKeys::Escape);
    ASSERT_EQ(run.Page(), MainPage);
    run.Tap(GuiKeys::Escape);
    ASSERT_FALSE(run.MenuShown());
    run.Frames(5);
    run.Tap(GuiKeys::Escape);
    ASSERT_EQ(run.Page(), ScorePage);
    const auto& entries = run.Scores().GetEntries();
    EXPECT_EQ(entries[1], (HighScoreEntry{"", LevelBonusOfTheFirstLevel, 1}));
    EXPECT_EQ(entries[2], (HighScoreEntry{"", 0, 0}));
    EXPECT_EQ(run.Scores().GetTypingIndex(), 1);

    run.Tap(GuiKeys::Escape);
    ASSERT_NO_FATAL_FAILURE(StartNormalGame(run));
    ASSERT_NO_FATAL_FAILURE(DieAndOpenTheScorePage(run, 2));
    EXPECT_EQ(entries[1], (HighScoreEntry{"", LevelBonusOfTheFirstLevel, 1}));
}

// The other way a game ends: the goal item of the last level, its points and the ending
// picture. Any key there opens the score page, once for the ending however often the player
// leaves it and presses a key again.
TEST_F(Gravlund3DHighScoreFlow, TheEndingEntersItsScoreOnceAfterAnyKey)
{
    Gravlund3DRun run(configFolder.Path());
    ActiveGame& active = run.Active();
    const auto& entries = run.Scores().GetEntries();
    ASSERT_NO_FATAL_FAILURE(StartNormalGame(run));
    const auto last = static_cast<uint8_t>(run.Game().GetMapArchive()->GetNumberOfLevels() - 1);
    active.GetProgress().targetLevel = last;
    ASSERT_TRUE(run.RunUntil([&] {
        return active.GetState() == State::Playing && active.GetLevel() && active.GetLevel()->GetLevelIndex() == last;
    }));
    run.Frame();
    run.Player()->SetY(BesideTheGoalY); // straight ahead of the start
    ASSERT_TRUE(run.RunUntil([&] {
        return active.GetState() == State::EndingSequence && active.GetProgress().endingStep == LastEndingStep;
    }, 2000));
    run.Frames(3);
    EXPECT_FALSE(run.MenuShown()) << "the ending picture waits for a key";

    run.Tap(' ');
    ASSERT_TRUE(run.MenuShown());
    ASSERT_EQ(run.Page(), ScorePage);
    const uint32_t score = active.GetScore().GetScore();
    EXPECT_GE(score, GoalPoints);
    EXPECT_EQ(active.GetScore().GetPendingPoints(), 0u);
    const HighScoreEntry ending{"", score, static_cast<uint16_t>(last + 1)};
    EXPECT_EQ(entries[0], ending);
    EXPECT_EQ(entries[1], (HighScoreEntry{"Sir Razevozu", 500, 0}));

    for (int again = 0; again < 2; again++) {
        run.Tap(GuiKeys::Escape);
        ASSERT_EQ(run.Page(), MainPage);
        run.Tap(GuiKeys::Escape);
        ASSERT_FALSE(run.MenuShown());
        ASSERT_EQ(active.GetState(), State::EndingSequence);
        run.Frames(5);
        run.Tap(' ');
        ASSERT_TRUE(run.MenuShown());
        ASSERT_EQ(run.Page(), ScorePage);
        EXPECT_EQ(entries[0], ending);
        EXPECT_EQ(entries[1], (HighScoreEntry{"Sir Razevozu", 500, 0}));
        EXPECT_EQ(entries[2], (HighScoreEntry{"", 0, 0}));
    }
    run.Tap('q');
    run.Tap(GuiKeys::Return);
    EXPECT_EQ(active.GetState(), State::IntroTitle);
    EXPECT_EQ(entries[0], (HighScoreEntry{"Q", score, static_cast<uint16_t>(last + 1)}));
}

} // namespace
