#pragma once
#include <cstdint>

// The colour the screen border takes for a moment when the running game signals an event.
class BorderFlash {
public:
    static constexpr uint16_t GetBorderWidth() { return 4; }
    static constexpr uint16_t GetBorderHeight() { return 3; }

    BorderFlash() = default;

    // A new start replaces a running flash. The value is an EGA palette register value.
    void Start(uint32_t now, uint8_t paletteValue, uint32_t duration);
    // The flash colour up to and including the end time, then 0 (black).
    uint32_t GetColour(uint32_t now) const { return now <= endTime ? colour : 0; }

private:
    uint32_t colour = 0;
    uint32_t endTime = 0;
};
