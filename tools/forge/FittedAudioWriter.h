#pragma once
#include "audio/AudioArchiveLayout.h"
#include "tools/forge/SoundArchiveWriter.h"

#include <cstdint>
#include <vector>

// Writes a whole sound file (AUDIO) for a game's own layout, whose chunk slots are fixed:
// every PC-speaker sound, every AdLib sound and the tune get the longest content that fits
// their slot under the layout's dictionary; the sound-archive writer places them.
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

    // Content of a given length, its steps taken from `steps` (the dictionary's cheap bytes).
    static ForgePcSpeakerSound PcSpeakerSound(uint32_t index, uint32_t length, const std::vector<uint8_t>& steps);
    static ForgeAdlibSound AdlibSound(uint32_t index, uint32_t length, const std::vector<uint8_t>& steps);
    // An instrument set-up, then notes of a scale on channel 0, two events per note.
    static ForgeTune Tune(uint32_t events);
};
