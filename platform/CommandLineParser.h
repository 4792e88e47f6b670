#pragma once
#include "platform/GameId.h"

#include <span>
#include <string>

// An option that starts one game without the launcher, in lower case.
struct CommandLineGameOption {
    const char* option;
    GameId gameId;
};

// The program's options: a game to start directly and the ini and log paths. Options are
// compared whole and without regard to case; anything else is ignored. The game options are
// handed in by the program, which reads them from the editions' registry.
class CommandLineParser {
public:
    void Parse(int argc, const char* const* argv, std::span<const CommandLineGameOption> gameOptions);

    GameId GetGameId() const { return gameId; }
    const std::string& GetIniFilePath() const { return iniFilePath; }
    const std::string& GetLogFilePath() const { return logFilePath; }

private:
    std::string iniFilePath;
    std::string logFilePath;
    GameId gameId = GameId::None;
};
