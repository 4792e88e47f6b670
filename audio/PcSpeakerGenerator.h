#pragma once
#include <cstdint>

// The PC speaker as the timer drove it: a square wave of 1193182 / D Hz between 0 and 8192
// while a tone plays, else a constant level.
class PcSpeakerGenerator {
public:
    static constexpr int16_t HighLevel = 8192;

    void SetOutputRate(uint32_t rate) { outputRate = rate; }
    void SetLevel(bool on);
    // Divisor 0 stands for 65536, as on the timer chip.
    void StartTone(uint16_t divisor);
    void Generate(int16_t* buffer, uint32_t count);

private:
    bool toneOn = false;
    int16_t level = 0;
    uint64_t phase = 0;
    uint64_t halfPeriodProduct = 1;
    uint32_t outputRate = 1;
};
