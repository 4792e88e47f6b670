/*
 * Steps one shared 32-bit state per call, returning its bits 16 to 30.
 */
#include "platform/Random.h"

namespace {
uint32_t state = 1;
}

void Random::Seed(uint32_t seed) { state = seed; }

int Random::Next()
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}
