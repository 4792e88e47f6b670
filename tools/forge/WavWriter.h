#pragma once
#include <cstdint>
#include <vector>

// 16-bit PCM WAV files of rendered sound, for listening and for tests that measure them.
class WavWriter {
public:
    static std::vector<uint8_t> Encode(const std::vector<int16_t>& interleaved, uint32_t rate, uint16_t channels);
};
