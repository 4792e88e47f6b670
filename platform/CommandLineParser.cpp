/*
 * Walks the arguments after the program name once, checking each against every game option and
 * against the argument before it. When several game options appear, the last one wins. A path
 * option takes the argument that follows it. Unknown arguments and null entries are passed over.
 */
#include "platform/CommandLineParser.h"

namespace {
// Only the argument is folded to lower case, and only ASCII A to Z, so an option text holding a
// capital letter can never match.
bool EqualsIgnoringCase(const std::string& argument, const std::string& option)
{
    if (argument.size() != option.size())
        return false;
    for (size_t i = 0; i < argument.size(); i++) {
        char c = argument[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != option[i])
            return false;
    }
    return true;
}
}

void CommandLineParser::Parse(int argc, const char* const* argv, std::span<const CommandLineGameOption> gameOptions)
{
    if (!argv)
        return;
    for (int i = 1; i < argc; i++) {
        if (!argv[i])
            continue;
        const std::string argument = argv[i];
        for (const CommandLineGameOption& option : gameOptions) {
            if (option.option && EqualsIgnoringCase(argument, option.option))
                gameId = option.gameId;
        }
        // The argument after --ini or --log is its value even when it looks like an option.
        const std::string previous = argv[i - 1] ? argv[i - 1] : "";
        if (EqualsIgnoringCase(previous, "--ini"))
            iniFilePath = argument;
        if (EqualsIgnoringCase(previous, "--log"))
            logFilePath = argument;
    }
}
