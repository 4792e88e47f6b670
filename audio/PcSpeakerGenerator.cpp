/*
 * Makes the speaker's samples. Without a tone it holds a level; with one it makes a square wave
 * that flips whenever a phase, growing by twice the timer clock per sample, passes divisor times
 * rate.
 */
#include "audio/PcSpeakerGenerator.h"

namespace {
// Twice the timer's input clock: the phase counts half periods in clock units times the rate.
constexpr uint64_t PhaseStep = 2 * 1193182;
}

void PcSpeakerGenerator::SetLevel(bool on)
{
    toneOn = false;
    level = on ? HighLevel : 0;
}

void PcSpeakerGenerator::StartTone(uint16_t divisor)
{
    toneOn = true;
    level = 0;
    phase = 0;
    // Divisor 1193 at 48000 Hz flips every 24 samples, giving a 1000 Hz tone.
    halfPeriodProduct = (divisor == 0 ? 65536u : divisor) * static_cast<uint64_t>(outputRate);
}

void PcSpeakerGenerator::Generate(int16_t* buffer, uint32_t count)
{
    if (!toneOn) {
        for (uint32_t i = 0; i < count; i++)
            buffer[i] = level;
        return;
    }
    for (uint32_t i = 0; i < count; i++) {
        buffer[i] = level;
        phase += PhaseStep;
        if (phase >= halfPeriodProduct) {
            phase %= halfPeriodProduct;
            level = level < HighLevel / 2 ? HighLevel : 0;
        }
    }
}
