/*
 * Stresses the sound manager from two threads at once. A spawned thread calls the mixer callback
 * in a loop, 256 frames per call, while the main thread runs 3000 rounds of mode switches, effect
 * starts and music starts and stops. The only assertion is that some frames were mixed, so the
 * test's findings come from the race detector watching state touched from both sides. The offline
 * back end and the sound system must both be started before the mixer thread begins. The thread
 * must be joined before the OfflineAudio destructor stops the sound system.
 */
#include "audio/AdlibSound.h"
#include "audio/AudioBackEnd.h"
#include "audio/PCSpeakerSound.h"
#include "audio/SoundManager.h"
#include "platform/ByteReader.h"
#include "tests/audio/OfflineAudio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {
// The main thread changes everything the sound manager shares while a second thread
// pulls output through the mixer as SDL's audio thread would. Run under ThreadSanitizer.
TEST(AudioThreadTest, MainThreadChangesSoundsWhileTheMixerRuns)
{
    // A 256-frame device buffer matches the 256 frames the mixer thread asks for per call, and
    // chip emulation is on so the Adlib paths run as well.
    OfflineAudio audio(48000, true, 256);
    StartSoundSystem();

    // Speaker chunk: a 32-bit length of 40, a 16-bit priority of 1, then 40 data bytes 0, 7, 14,
    // ..., with i * 7 cut to 8 bits (39 * 7 = 273 becomes 17).
    std::vector<uint8_t> pcChunk;
    AppendU32LE(pcChunk, 40);
    AppendU16LE(pcChunk, 1);
    for (int i = 0; i < 40; i++)
        pcChunk.push_back(static_cast<uint8_t>(i * 7));
    const PCSpeakerSound pcSound(pcChunk.data(), static_cast<uint32_t>(pcChunk.size()));

    // Adlib chunk: length 30, priority 1, then 17 bytes (16 instrument bytes and the block byte,
    // the last being 0x11 * 16 cut to 0x10), then 30 data bytes.
    std::vector<uint8_t> adChunk;
    AppendU32LE(adChunk, 30);
    AppendU16LE(adChunk, 1);
    for (int i = 0; i < 17; i++)
        adChunk.push_back(static_cast<uint8_t>(0x11 * i));
    for (int i = 0; i < 30; i++)
        adChunk.push_back(static_cast<uint8_t>(i * 9));
    const AdlibSound adSound(adChunk.data(), static_cast<uint32_t>(adChunk.size()));

    // Music stream of 64 four-byte events: a register byte cycling through 0xA1 to 0xA8, a value
    // byte, then a little-endian 16-bit delay of 0, 1 or 2.
    std::vector<uint8_t> tune;
    for (int i = 0; i < 64; i++) {
        tune.push_back(static_cast<uint8_t>(0xA1 + i % 8));
        tune.push_back(static_cast<uint8_t>(i));
        AppendU16LE(tune, static_cast<uint16_t>(i % 3));
    }

    std::atomic<bool> stop{false};
    std::atomic<uint64_t> framesMixed{0};
    // The thread shares only stop and framesMixed with the main thread directly, both atomic;
    // everything else it touches is reached through the mixer callback.
    std::thread mixer([&] {
        // Two interleaved channels per frame, matching the default channel count OfflineAudio
        // passes to the back end.
        std::vector<int16_t> buffer(2 * 256);
        while (!stop.load()) {
            BEL_ST_AudioMixerCallback(buffer.data(), 256);
            framesMixed += 256;
        }
    });

    const SoundMode modes[] = {SoundMode::PcSpeaker, SoundMode::Adlib, SoundMode::Off, SoundMode::Adlib};
    // Sound mode cycles PcSpeaker, Adlib, Off, Adlib; music mode changes on every fifth round,
    // Adlib on multiples of 10 and Off otherwise.
    for (int i = 0; i < 3000; i++) {
        SetSoundMode(modes[i % 4]);
        if (i % 5 == 0)
            SetMusicMode(i % 10 == 0 ? MusicMode::Adlib : MusicMode::Off);
        StartPcSpeakerSound(pcSound);
        StartAdlibSound(adSound);
        if (i % 7 == 0)
            StartMusicStream(tune.data(), static_cast<uint32_t>(tune.size()));
        if (i % 11 == 0)
            StopMusicStream();
        IsSoundEffectPlaying();
        // Let the mixer run between bursts without sleeping.
        const uint64_t seen = framesMixed.load();
        // Only every 50th round waits, spinning until the mixer finishes at least one more call;
        // round 0 is among them, which guarantees framesMixed is above 0 by the final expectation.
        while (i % 50 == 0 && framesMixed.load() == seen)
            std::this_thread::yield();
    }
    // The thread must be joined here: a joinable std::thread that is destroyed terminates the
    // program, and OfflineAudio's destructor then stops the sound system the thread is calling
    // into.
    stop = true;
    mixer.join();
    EXPECT_GT(framesMixed.load(), 0u);
}
}
