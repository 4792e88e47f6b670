#include "render/BorderFlash.h"

void BorderFlash::Start(uint32_t now, uint8_t paletteValue, uint32_t duration)
{
    endTime = now + duration;
    // Bit 4 of a 6-bit palette value is the intensity bit of the 16-colour set: it
    // becomes bit 3 of the colour index.
    colour = ((paletteValue >> 1) & 8u) | (paletteValue & 7u);
}
