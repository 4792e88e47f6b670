#include "platform/Log.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(LogTest, FileHoldsHeaderThenOneLinePerMessage)
{
    TempFolder folder;
    const auto path = folder.Path() / "Hollowdeep_log.txt";
    Log::Instance().StartFile(path);
    Log::Instance().Append("first");
    Log::Instance().Append("second");
    EXPECT_EQ(ReadFileText(path), "=== Hollowdeep Log file ===\nfirst\nsecond\n");
    const auto& messages = Log::Instance().GetMessages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], "first");
    EXPECT_EQ(messages.back(), "second");
    Log::Instance().StartFile({});
}

TEST(LogTest, FatalErrorLogsPrefixAndReachesTheHandler)
{
    const std::string message = CatchFatal([] { Log::Instance().FatalError("disk on fire"); });
    EXPECT_EQ(message, "disk on fire");
    EXPECT_EQ(Log::Instance().GetMessages().back(), "FATAL ERROR: disk on fire");
}

TEST(LogTest, FatalErrorEndsTheProcessWithCodeOne)
{
    EXPECT_EXIT(Log::Instance().FatalError("gone"), testing::ExitedWithCode(1), "");
}
