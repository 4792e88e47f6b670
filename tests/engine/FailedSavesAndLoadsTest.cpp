// Saves and loads the player asks for in the menu that fail: a damaged saved game, a DOS
// saved game the import refuses, a save the disk will not take. Each is logged, told to the
// menu for the player to see, and costs nothing: the program goes on, the menu stays open with
// its saved games, and the game in progress (or the title) is as it was.
#include "engine/ActiveGame.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeMenu.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using State = ActiveGameState;

std::string Failure(MenuCommand command, const std::string& message)
{
    return "ShowFailure(" + std::to_string(static_cast<int>(command)) + "," + message + ")";
}

class FailedSavesAndLoads : public ::testing::Test {
protected:
    FailedSavesAndLoads() : run({.levels = {HandMadeLevels::HallWithChasersAndItem()}}) {}

    // Playing the hall, with a good save "good" and that save cut to half its size as "half";
    // then moved and scored past what either holds.
    void PlayWithTwoSaves()
    {
        run.StartPlaying();
        ASSERT_TRUE(run.Active().SaveGame("good"));
        const std::filesystem::path good = run.Active().GetSavedGamesFolder() / "good.sav";
        std::vector<uint8_t> bytes = ReadFileBytes(good);
        bytes.resize(bytes.size() / 2);
        halfPath = good.parent_path() / "half.sav";
        ASSERT_TRUE(WriteFileReplacing(halfPath, bytes));
        run.Player().SetX(5.5f);
        run.Active().GetScore() = PlayerScore(777);
    }

    // The menu open, the command given with `name`, one frame: the program must go on.
    void Command(MenuCommand command, const std::string& name)
    {
        run.Menu().SetActive(true);
        run.Menu().ClearCalls();
        run.Menu().QueueCommand(command, name);
        EXPECT_EQ(CatchFatal([&] { EXPECT_FALSE(run.Frame()); }), "");
    }

    RunningGameHarness run;
    std::filesystem::path halfPath;
};

}

TEST_F(FailedSavesAndLoads, ADamagedSaveIsToldAndTheGameInProgressGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(PlayWithTwoSaves());
    const Level* playing = &run.CurrentLevel();
    const std::vector<std::string> names = run.Active().GetSavedGameNames();

    Command(MenuCommand::LoadGame, "half");
    // Half of this hall's saved game ends in its planes.
    const std::string message = "Failed to read plane info from saved game (" + halfPath.string() + ")";
    EXPECT_EQ(run.Menu().GetCalls(), std::vector<std::string>{Failure(MenuCommand::LoadGame, message)});
    EXPECT_EQ(Log::Instance().GetMessages().back(), "WARNING: " + message);
    EXPECT_TRUE(run.Menu().IsActive());
    EXPECT_EQ(&run.CurrentLevel(), playing);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
    EXPECT_FLOAT_EQ(run.Player().GetX(), 5.5f);
    EXPECT_EQ(run.Active().GetScore().GetScore(), 777u);
    EXPECT_EQ(run.Active().GetSavedGameNames(), names);

    // The good one still loads from the same menu.
    Command(MenuCommand::LoadGame, "good");
    EXPECT_EQ(run.Menu().GetCalls(), std::vector<std::string>{"SetActive(0)"});
    EXPECT_NE(&run.CurrentLevel(), playing);
    EXPECT_FLOAT_EQ(run.Player().GetX(), 2.5f);
}

// From the title a refused load leaves the title; the DOS import's refusal is told the same way
// and keeps its own log line.
TEST_F(FailedSavesAndLoads, OnTheTitleARefusedLoadLeavesTheTitle)
{
    ASSERT_NO_FATAL_FAILURE(PlayWithTwoSaves());
    run.Menu().SetActive(true);
    run.Menu().QueueCommand(MenuCommand::EndGame);
    run.Frame();
    ASSERT_EQ(run.Active().GetState(), State::IntroTitle);

    struct Case {
        MenuCommand command;
        std::string name;
        std::string message;
        std::string logged;
    };
    const std::string damaged = "Failed to read plane info from saved game (" + halfPath.string() + ")";
    const std::string missing =
        "Unable to open file " + (run.Active().GetSavedGamesFolder() / "missing.sav").string();
    const Case cases[] = {
        {MenuCommand::LoadGame, "half", damaged, "WARNING: " + damaged},
        {MenuCommand::LoadGame, "missing", missing, "WARNING: " + missing},
        {MenuCommand::LoadDosGame, "SAVEGAM9.TST", "Unable to load DOS saved game SAVEGAM9.TST",
         "ERROR: Unable to load DOS saved game SAVEGAM9.TST"},
    };
    for (const Case& c : cases) {
        Command(c.command, c.name);
        EXPECT_EQ(run.Menu().GetCalls(), std::vector<std::string>{Failure(c.command, c.message)}) << c.name;
        EXPECT_EQ(Log::Instance().GetMessages().back(), c.logged) << c.name;
        EXPECT_TRUE(run.Menu().IsActive()) << c.name;
        EXPECT_EQ(run.Active().GetState(), State::IntroTitle) << c.name;
        EXPECT_EQ(run.Active().GetLevel(), nullptr) << c.name;
    }
}

// A save the disk does not take is told where the player chose it; the game is not counted as
// saved under that name.
TEST_F(FailedSavesAndLoads, ASaveThatCannotBeWrittenIsToldAndNotListed)
{
    ASSERT_NO_FATAL_FAILURE(PlayWithTwoSaves());
    const std::filesystem::path folder = run.Active().GetSavedGamesFolder();
    // A folder where the file should go takes no file, whoever runs the test.
    std::filesystem::create_directories(folder / "blocked.sav");
    Command(MenuCommand::SaveGame, "blocked");
    const std::string message = "Unable to write to file " + (folder / "blocked.sav").string();
    EXPECT_EQ(run.Menu().GetCalls(), std::vector<std::string>{Failure(MenuCommand::SaveGame, message)});
    EXPECT_EQ(Log::Instance().GetMessages().back(), "WARNING: " + message);
    EXPECT_TRUE(run.Menu().IsActive());
    EXPECT_EQ(CountOf(run.Active().GetSavedGameNames(), "blocked"), 0);

    // The saved-games folder cannot be made where a file stands.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(WriteFileReplacing(folder, {1}));
    Command(MenuCommand::SaveGame, "later");
    EXPECT_EQ(run.Menu().GetCalls(),
              std::vector<std::string>{Failure(MenuCommand::SaveGame, "Unable to create path " + folder.string())});
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}
