/*
 * Swaps a hand-set tick source into the program clock and restores the previous source afterwards.
 */
#include "tests/support/TestClock.h"

namespace {
uint32_t now = 0;
uint32_t Ticks() { return now; }
} // namespace

TestClock::TestClock(uint32_t startMs) : previous(Clock::SetSource(&Ticks)) { now = startMs; }

TestClock::~TestClock() { Clock::SetSource(previous); }

uint32_t TestClock::Now() { return now; }

void TestClock::Advance(uint32_t ms) { now += ms; }
