#pragma once
#include <cstdint>

// The millisecond clock (SDL ticks). Everything that times with SDL milliseconds reads it
// here, so tests can drive time by hand instead of sleeping.
namespace Clock {
using Source = uint32_t (*)();

uint32_t GetTicks();
// Replaces the clock; nullptr restores SDL's. Returns the previous source.
Source SetSource(Source source);
}
