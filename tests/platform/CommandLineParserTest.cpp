/*
 * Tests that CommandLineParser picks the game edition and the ini and log paths out of the
 * arguments, using a table of argument lists and the results each should give.
 */
#include "platform/CommandLineParser.h"

#include "games/GameEditions.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CommandLineParserTest, OptionsTable)
{
    // Option names match without regard to case and the last game option wins. --ini and --log
    // take the next argument whatever it is, a trailing path option with nothing after it is
    // ignored, and near misses or the --ini=path form set nothing.
    const struct {
        std::vector<const char*> arguments; // after the program's path
        GameId gameId;
        const char* ini;
        const char* log;
    } cases[] = {
        {{}, GameId::None, "", ""},
        {{"--ruinway"}, GameId::Gravlund3D, "", ""},
        {{"--Ruinway"}, GameId::Gravlund3D, "", ""},
        {{"--OSSEL"}, GameId::OsselV124, "", ""},
        {{"--wyrmfallow"}, GameId::Wyrmfallow, "", ""},
        {{"--thornreach"}, GameId::Thornreach, "", ""},
        {{"--ossel_SW13"}, GameId::OsselV113, "", ""},
        {{"--ossel", "--thornreach"}, GameId::Thornreach, "", ""},
        {{"--INI", "my.ini"}, GameId::None, "my.ini", ""},
        {{"--ini", "--ossel"}, GameId::OsselV124, "--ossel", ""},
        {{"--log", "a.txt", "--Log", "b.txt"}, GameId::None, "", "b.txt"},
        {{"--ini", "x.ini", "--log", "--ini"}, GameId::None, "x.ini", "--ini"},
        {{"--wyrmfallow", "--log"}, GameId::Wyrmfallow, "", ""},
        {{"--ini"}, GameId::None, "", ""},
        {{"--osse", "--ossel2", "ossel", "-ossel", " --ossel"}, GameId::None, "", ""},
        {{"--ini=my.ini", "--ruinway"}, GameId::Gravlund3D, "", ""},
    };
    for (const auto& c : cases) {
        // The program's path goes first, as main receives it, so the table lists only the real
        // arguments.
        std::vector<const char*> argv = {"/usr/bin/hollowdeep"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string shown;
        for (const char* argument : c.arguments)
            shown += std::string(argument) + " ";
        // A new parser for each case keeps one case's options from carrying into the next.
        CommandLineParser parser;
        parser.Parse(static_cast<int>(argv.size()), argv.data(), GetCommandLineGameOptions());
        EXPECT_EQ(parser.GetGameId(), c.gameId) << shown;
        EXPECT_EQ(parser.GetIniFilePath(), c.ini) << shown;
        EXPECT_EQ(parser.GetLogFilePath(), c.log) << shown;
    }
}
