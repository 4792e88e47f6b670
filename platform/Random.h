#pragma once
#include <cstdint>

// The random source: the linear congruential generator of the Windows C library the games'
// logic was tuned on, so values are 0 to 32767 on every platform (glibc's rand() is not).
namespace Random {
void Seed(uint32_t seed);
int Next(); // 0 to 32767
}
