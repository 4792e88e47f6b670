#pragma once
#include "platform/Log.h"

#include <stdexcept>
#include <string>
#include <utility>

// A fatal error in a test throws this instead of ending the process: the detail the log
// gets as its message, and the player's words the error box would show.
struct FatalErrorException : std::runtime_error {
    explicit FatalErrorException(const FailureReport& failure)
        : std::runtime_error(failure.detail), forPlayer(failure.forPlayer)
    {
    }
    std::string forPlayer;
};

// Installs the throwing fatal handler for its lifetime.
class FatalErrorTrap {
public:
    FatalErrorTrap();
    ~FatalErrorTrap();
    FatalErrorTrap(const FatalErrorTrap&) = delete;
    FatalErrorTrap& operator=(const FatalErrorTrap&) = delete;

private:
    Log::FatalHandler previous;
};

// Runs `body` and returns the fatal error it raised, detail and player's words, or an empty
// report when it raised none.
template <typename F> FailureReport CatchFatalReport(F&& body)
{
    FatalErrorTrap trap;
    try {
        body();
    } catch (const FatalErrorException& e) {
        return FailureReport(e.what(), e.forPlayer);
    }
    return {};
}

// Runs `body` and returns the fatal message (the detail) it raised, or "" when it raised none.
template <typename F> std::string CatchFatal(F&& body) { return CatchFatalReport(std::forward<F>(body)).detail; }
