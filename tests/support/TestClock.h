#pragma once
#include "platform/Clock.h"

#include <cstdint>

// The program's millisecond clock, driven by hand for as long as one of these lives: it starts
// at `startMs` and moves only when a test advances it, so frames never depend on the machine's
// speed. One at a time; the clock before it comes back when it goes.
class TestClock {
public:
    explicit TestClock(uint32_t startMs = 1000);
    ~TestClock();
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    static uint32_t Now();
    static void Advance(uint32_t ms);

private:
    Clock::Source previous;
};
