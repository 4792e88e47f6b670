/*
 * Checks the one shared Log: its file, its in-memory message list and its fatal errors. Each
 * message goes to both the list and, when a path is set, to the file, which starts with a header
 * line. Because the instance lives for the whole process, message checks look only at the newest
 * entries, and each test that sets a file ends with StartFile({}). FatalError ends the process
 * with code 1, so it is run either under EXPECT_EXIT, whose statement runs in a separate process,
 * or inside CatchFatal or CatchFatalReport, which hand back what a fatal error handler received.
 */
#include "platform/Log.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

TEST(LogTest, FileHoldsHeaderThenOneLinePerMessage)
{
    TempFolder folder;
    const auto path = folder.Path() / "Hollowdeep_log.txt";
    Log::Instance().StartFile(path);
    Log::Instance().Append("first");
    Log::Instance().Append("second");
    EXPECT_EQ(ReadFileText(path), "=== Hollowdeep Log file ===\nfirst\nsecond\n");
    const auto& messages = Log::Instance().GetMessages();
    // Earlier tests leave their messages in the shared list, so only the last two entries are
    // checked.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], "first");
    EXPECT_EQ(messages.back(), "second");
    // Ending with an empty path is how each test here leaves the shared log, so the next test does
    // not start out writing into this folder.
    Log::Instance().StartFile({});
}

TEST(LogTest, FatalErrorLogsPrefixAndReachesTheHandler)
{
    // The handler gets the bare text; only the logged line carries the "FATAL ERROR: " prefix.
    const std::string message = CatchFatal([] { Log::Instance().FatalError("disk on fire"); });
    EXPECT_EQ(message, "disk on fire");
    EXPECT_EQ(Log::Instance().GetMessages().back(), "FATAL ERROR: disk on fire");
}

// A fatal error told twice: the log keeps the program's account, the box (standard error
// without one) shows only the player's words, and a handler gets both.
TEST(LogTest, AFatalErrorShowsThePlayersWordsAndLogsTheDetail)
{
    // detail is the program's account, which goes to the log; forPlayer is the text shown to the
    // player.
    const FailureReport told("Failed to read 512 bytes from EGAGRAPH.TST",
                             "EGAGRAPH.TST is shorter than its tables say: the file is cut short or damaged");
    const FailureReport caught = CatchFatalReport([&] { Log::Instance().FatalError(told); });
    EXPECT_EQ(caught.detail, told.detail);
    EXPECT_EQ(caught.forPlayer, told.forPlayer);
    EXPECT_EQ(Log::Instance().GetMessages().back(), "FATAL ERROR: " + told.detail);

    TempFolder folder;
    const auto path = folder.Path() / "Hollowdeep_log.txt";
    const auto end = [&] {
        Log::Instance().StartFile(path);
        Log::Instance().FatalError(told);
    };
    // The pattern is anchored at both ends, so standard error must hold the player's words after
    // "Hollowdeep: " and nothing of the detail.
    EXPECT_EXIT(end(), testing::ExitedWithCode(1),
                "^Hollowdeep: EGAGRAPH.TST is shorter than its tables say: the file is cut short or damaged\n$");
    // The file was written by the exiting process and stays on disk, so the parent can read the
    // detail line that ended it.
    EXPECT_EQ(ReadFileText(path), "=== Hollowdeep Log file ===\nFATAL ERROR: " + told.detail + "\n");
}

TEST(LogTest, FatalErrorEndsTheProcessWithCodeOne)
{
    // An empty pattern accepts any output; only the exit code is checked.
    EXPECT_EXIT(Log::Instance().FatalError("gone"), testing::ExitedWithCode(1), "");
}

TEST(LogTest, FileIsOpenedAgainForEveryMessage)
{
    TempFolder folder;
    const auto path = folder.Path() / "Hollowdeep_log.txt";
    Log::Instance().StartFile(path);
    EXPECT_EQ(ReadFileText(path), "=== Hollowdeep Log file ===\n");
    Log::Instance().Append("one");
    // A file removed behind the log's back is created again by the next message.
    std::filesystem::remove(path);
    Log::Instance().Append("two");
    // Only "two": the removed file is created again without the header.
    EXPECT_EQ(ReadFileText(path), "two\n");
    // Starting again empties the file.
    Log::Instance().StartFile(path);
    EXPECT_EQ(ReadFileText(path), "=== Hollowdeep Log file ===\n");
    Log::Instance().StartFile({});
}

TEST(LogTest, UnopenablePathKeepsTheMessagesInMemory)
{
    TempFolder folder;
    const auto path = folder.Path() / "no-such-folder" / "Hollowdeep_log.txt";
    // The missing folder is not created, and the message is still kept in the list.
    Log::Instance().StartFile(path);
    Log::Instance().Append("kept in memory");
    EXPECT_EQ(Log::Instance().GetMessages().back(), "kept in memory");
    EXPECT_FALSE(std::filesystem::exists(path));
    Log::Instance().StartFile(folder.Path()); // a folder cannot be written either
    Log::Instance().Append("still kept");
    EXPECT_EQ(Log::Instance().GetMessages().back(), "still kept");
    Log::Instance().StartFile({});
}

TEST(LogTest, FatalErrorWritesThePrefixedLineLast)
{
    TempFolder folder;
    const auto path = folder.Path() / "Hollowdeep_log.txt";
    Log::Instance().StartFile(path);
    Log::Instance().Append("loading");
    CatchFatal([] { Log::Instance().FatalError("bad map file"); });
    // The fatal line goes to the file after the earlier lines, so the file ends with it.
    EXPECT_EQ(ReadFileText(path), "=== Hollowdeep Log file ===\nloading\nFATAL ERROR: bad map file\n");
    Log::Instance().StartFile({});
}

namespace {
struct AbortsWhenDestroyed {
    // As a function-local static, its destructor would run during a normal exit and turn that exit
    // into an abort.
    ~AbortsWhenDestroyed() { std::abort(); }
};

[[noreturn]] void FatalWhileAnotherThreadRuns()
{
    // Static destructors or exit handlers running while the other thread still works
    // would abort here instead of exiting with code 1.
    static AbortsWhenDestroyed guard;
    // Any exit handler running would also abort, so exit code 1 shows that these handlers were
    // skipped.
    std::atexit([] { std::abort(); });
    // Waiting for the flag makes sure the other thread is really running when the fatal error
    // comes.
    std::atomic<bool> started = false;
    // Detached and looping forever, the thread is still working when the process ends.
    std::thread([&started] {
        started = true;
        for (;;)
            std::this_thread::yield();
    }).detach();
    while (!started)
        std::this_thread::yield();
    Log::Instance().FatalError("audio device lost");
}
}

TEST(LogTest, FatalErrorExitsWithCodeOneWithoutRunningDestructors)
{
    // With HOLLOWDEEP_NO_MESSAGE_BOX the box's text, the bare message, goes to standard error.
    EXPECT_EXIT(FatalWhileAnotherThreadRuns(), testing::ExitedWithCode(1), "Hollowdeep: audio device lost");
}
