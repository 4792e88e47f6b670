#pragma once
#include "audio/AudioArchiveLayout.h"

#include <cstdint>
#include <vector>

// Writes a whole sound file (AUDIO) for a game's own layout, whose chunk slots are fixed:
// every PC-speaker sound, every AdLib sound and the tune get the longest content that fits
// their slot under the layout's dictionary. The unused chunks between the AdLib sounds and
// the tunes get no bytes.
class FittedAudioWriter {
public:
    struct Result {
        std::vector<uint8_t> file;
        std::vector<uint32_t> pcSpeakerLengths; // data bytes per sound
        std::vector<uint32_t> adlibLengths;
        std::vector<uint32_t> tuneEvents; // events per tune
    };

    // Throws std::runtime_error naming the chunk when not even the shortest content fits.
    static Result Write(const AudioArchiveLayout& layout);

    static std::vector<uint8_t> PcSpeakerSound(uint32_t index, uint32_t length, const std::vector<uint8_t>& tones);
    static std::vector<uint8_t> AdlibSound(uint32_t index, uint32_t length, const std::vector<uint8_t>& notes);
    static std::vector<uint8_t> Tune(uint32_t events, bool extendedHeader);
};
