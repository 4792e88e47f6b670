#pragma once
#include "audio/AudioBackEnd.h"
#include "audio/BackEndSettings.h"
#include "audio/SoundManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Starts the back end without a sound card for one test and pulls its output through the
// real mixer, one device buffer at a time.
class OfflineAudio {
public:
    explicit OfflineAudio(int32_t rate = 48000, bool opl = true, uint32_t bufferFrames = 1024, int32_t channels = 2)
        : bufferFrames(bufferFrames), channels(channels)
    {
        ApplyBackEndDefaults();
        OfflineAudioFormat format;
        format.outputRate = rate;
        format.channels = channels;
        format.bufferFrames = bufferFrames;
        format.oplEmulation = opl;
        StartAudioOffline(format);
    }
    ~OfflineAudio()
    {
        StopSoundSystem();
        StopAudio();
    }
    OfflineAudio(const OfflineAudio&) = delete;
    OfflineAudio& operator=(const OfflineAudio&) = delete;

    // The left channel of the next `frames` frames.
    std::vector<int16_t> Render(uint32_t frames)
    {
        std::vector<int16_t> left;
        left.reserve(frames);
        std::vector<int16_t> buffer(static_cast<size_t>(bufferFrames) * channels);
        while (left.size() < frames) {
            const uint32_t count = std::min<uint32_t>(bufferFrames, frames - static_cast<uint32_t>(left.size()));
            BEL_ST_AudioMixerCallback(buffer.data(), count);
            for (uint32_t f = 0; f < count; f++)
                left.push_back(buffer[static_cast<size_t>(f) * channels]);
        }
        return left;
    }

private:
    uint32_t bufferFrames;
    int32_t channels;
};
