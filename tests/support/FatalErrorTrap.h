#pragma once
#include "platform/Log.h"

#include <stdexcept>
#include <string>

// A fatal error in a test throws this instead of ending the process.
struct FatalErrorException : std::runtime_error {
    explicit FatalErrorException(const std::string& message) : std::runtime_error(message) {}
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

// Runs `body` and returns the fatal message it raised, or "" when it raised none.
template <typename F> std::string CatchFatal(F&& body)
{
    FatalErrorTrap trap;
    try {
        body();
    } catch (const FatalErrorException& e) {
        return e.what();
    }
    return "";
}
