#include "platform/CommandLineParser.h"

#include "games/GameEditions.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CommandLineParserTest, OptionsTable)
{
    const struct {
        std::vector<const char*> arguments; // after the program's path
        GameId gameId;
        const char* ini;
        const char* log;
    } cases[] = {
        {{}, GameIdNone, "", ""},
        {{"--ruinway"}, GameIdGravlund3D, "", ""},
        {{"--Ruinway"}, GameIdGravlund3D, "", ""},
        {{"--OSSEL"}, GameIdOsselV124, "", ""},
        {{"--wyrmfallow"}, GameIdWyrmfallow, "", ""},
        {{"--thornreach"}, GameIdThornreach, "", ""},
        {{"--ossel_SW13"}, GameIdOsselV113, "", ""},
        {{"--ossel", "--thornreach"}, GameIdThornreach, "", ""},
        {{"--INI", "my.ini"}, GameIdNone, "my.ini", ""},
        {{"--ini", "--ossel"}, GameIdOsselV124, "--ossel", ""},
        {{"--log", "a.txt", "--Log", "b.txt"}, GameIdNone, "", "b.txt"},
        {{"--ini", "x.ini", "--log", "--ini"}, GameIdNone, "x.ini", "--ini"},
        {{"--wyrmfallow", "--log"}, GameIdWyrmfallow, "", ""},
        {{"--ini"}, GameIdNone, "", ""},
        {{"--osse", "--ossel2", "ossel", "-ossel", " --ossel"}, GameIdNone, "", ""},
        {{"--ini=my.ini", "--ruinway"}, GameIdGravlund3D, "", ""},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv = {"/usr/bin/hollowdeep"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string shown;
        for (const char* argument : c.arguments)
            shown += std::string(argument) + " ";
        CommandLineParser parser;
        parser.Parse(static_cast<int>(argv.size()), argv.data(), GetCommandLineGameOptions());
        EXPECT_EQ(parser.GetGameId(), c.gameId) << shown;
        EXPECT_EQ(parser.GetIniFilePath(), c.ini) << shown;
        EXPECT_EQ(parser.GetLogFilePath(), c.log) << shown;
    }
}
