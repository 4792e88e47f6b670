#pragma once
#include "platform/GameId.h"

#include <string>

// The program's options: a game to start directly and the ini and log paths. Options are
// compared whole and without regard to case; anything else is ignored.
class CommandLineParser {
public:
    void Parse(int argc, const char* const* argv);

    GameId GetGameId() const { return gameId; }
    const std::string& GetIniFilePath() const { return iniFilePath; }
    const std::string& GetLogFilePath() const { return logFilePath; }

private:
    std::string iniFilePath;
    std::string logFilePath;
    GameId gameId = GameIdNone;
};
