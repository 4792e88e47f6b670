#include "tests/support/FatalErrorTrap.h"

namespace {
[[noreturn]] void ThrowFatal(const std::string& message) { throw FatalErrorException(message); }
}

FatalErrorTrap::FatalErrorTrap() : previous(Log::SetFatalHandler(&ThrowFatal)) {}

FatalErrorTrap::~FatalErrorTrap() { Log::SetFatalHandler(previous); }
