/*
 * Fatal errors throw FatalErrorException while the trap lives; destruction restores the previous
 * handler.
 */
#include "tests/support/FatalErrorTrap.h"

namespace {
[[noreturn]] void ThrowFatal(const FailureReport& failure) { throw FatalErrorException(failure); }
}

FatalErrorTrap::FatalErrorTrap() : previous(Log::SetFatalHandler(&ThrowFatal)) {}

FatalErrorTrap::~FatalErrorTrap() { Log::SetFatalHandler(previous); }
