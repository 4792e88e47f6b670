#pragma once
#include "audio/AudioArchiveLayout.h"
#include "tools/forge/SoundArchiveWriter.h"

#include <cstdint>

// Made-up sound effects and a short looping tune, so the sound system can be heard and
// measured without any game's files.
class SyntheticSounds {
public:
    // Every PC-speaker and AdLib sound of the count, and `tuneCount` tunes.
    static SoundArchiveContent Make(int32_t soundCount, int32_t tuneCount);
    // The same sounds, each cut short until its coded chunk fits the layout's place for it
    // (a sound that cannot fit at all is left out), and tune 0.
    static SoundArchiveContent FitTo(const AudioArchiveLayout& layout);
    // A tune playing a melody on channel 1 and a bass line on channel 2, `bars` times over.
    static ForgeTune MakeTune(int32_t bars);
};
