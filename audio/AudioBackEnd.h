#pragma once
#include <cstdint>

// The layer between the sound manager and SDL's audio device: the PC's interval timer
// emulated in output samples, the PC speaker, the AdLib chip (Nuked OPL3) and the mixer
// that runs on SDL's audio thread. A plain module over module-level state; it prints its
// own console messages and never uses the program's log.

void StartAudio();
void StopAudio();

// The one audio lock: recursive, made with the device; does nothing while no device is open.
void LockAudio();
void UnlockAudio();

// Holds the audio lock for its lifetime.
class AudioLockGuard {
public:
    AudioLockGuard() { LockAudio(); }
    ~AudioLockGuard() { UnlockAudio(); }
    AudioLockGuard(const AudioLockGuard&) = delete;
    AudioLockGuard& operator=(const AudioLockGuard&) = delete;
};

// 0 means 65536. A tick lasts divisor / 1193182 seconds.
void SetTimerRate(uint16_t divisor);
using TimerService = void (*)();
void InstallTimerService(TimerService service);
void RemoveTimerService();

bool IsAudioDeviceOpen();
// A device is open and the FM emulation runs: the sound manager's AdLib card.
bool IsOplActive();

// The following three are called with the audio lock held.
void BE_ST_OPL2Write(uint8_t reg, uint8_t value);
void SetPcSpeakerLevel(bool on);
void StartPcSpeakerTone(uint16_t divisor);

// Kind 0 to standard output, 1 "Warning: " and 2 "Error: " to standard error, others nothing.
void PrintBackEndMessage(int kind, const char* format, ...) __attribute__((format(printf, 2, 3)));

// --- Driving the mixer without a sound card -------------------------------------------
// The render tool, the tests and the benchmarks start the back end as if SDL had handed
// out a device of this format and then pull the output themselves through the mixer.
struct OfflineAudioFormat {
    int32_t outputRate = 48000;
    int32_t channels = 2;
    uint32_t bufferFrames = 1024;
    bool oplEmulation = true;
};
void StartAudioOffline(const OfflineAudioFormat& format);

// Fills `frames` interleaved frames; the SDL callback calls it with the device's buffer.
void BEL_ST_AudioMixerCallback(int16_t* stream, uint32_t frames);

int32_t GetOutputRate();
int32_t GetOutputChannels();

// Sees every register write that reaches the chip (on the thread that makes it, with the
// audio lock held). Returns the observer installed before.
using OplWriteObserver = void (*)(uint8_t reg, uint8_t value);
OplWriteObserver SetOplWriteObserver(OplWriteObserver observer);
