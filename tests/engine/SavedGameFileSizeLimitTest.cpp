// Saving under a file-size limit (ulimit -f): the write fails like one on a full disk, the
// running game reports it in the log, the old saved game stays and nothing is left beside it.
#include "platform/GameFiles.h"
#include "tests/support/LogMessages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the child process reports through its exit code.
enum ChildResult : int { SaveRefusedAndLogged = 0, SaveSucceeded = 1, WrongLog = 2, NoLimit = 3 };

TEST(SavedGameFileSizeLimit, ASaveThatPassesTheLimitFailsAndKeepsTheOldSave)
{
    RunningGameHarness::Setup setup;
    setup.levels = {HandMadeLevels::Hall(8, 8, 4, 4)};
    RunningGameHarness run(setup);
    run.StartPlaying();
    ASSERT_TRUE(run.Active().SaveGame("slot"));
    const std::filesystem::path saved = run.Active().GetSavedGamesFolder() / "slot.sav";
    const std::vector<uint8_t> old = ReadFileBytes(saved);
    ASSERT_GT(old.size(), 200u);
    run.Player().SetHealth(3); // what the new save would change

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Chosen from the menu as a player does, under a limit the new file passes, in a
        // process set up as the program sets itself up at start.
        IgnoreFileSizeLimitSignal();
        const rlimit limit {100, 100};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(NoLimit);
        const size_t count = MessageCount();
        run.Active().OpenMenu();
        run.Menu().QueueCommand(MenuCommand::SaveGame, "slot");
        run.Frame();
        for (const std::string& call : run.Menu().GetCalls())
            if (call.rfind("NotifyGameSaved(", 0) == 0)
                _exit(SaveSucceeded);
        const std::vector<std::string> expected {"WARNING: Unable to write to file " + saved.string()};
        _exit(MessagesSince(count) == expected ? SaveRefusedAndLogged : WrongLog);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), SaveRefusedAndLogged);
    EXPECT_EQ(ReadFileBytes(saved), old);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(run.Active().GetSavedGamesFolder()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string> {"slot.sav"}) << "no temporary file is left";
}

} // namespace
