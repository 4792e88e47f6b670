/*
 * Emulates the PC's interval timer, the PC speaker and an OPL chip, and mixes them into
 * interleaved 16-bit output. The main thread starts the back end with StartAudio or
 * StartAudioOffline, then sets the timer rate and writes chip registers under the audio lock.
 * SDL's thread, or an offline caller, asks BEL_ST_AudioMixerCallback for frames. That callback
 * advances simulated time tick by tick and calls the installed timer service at each tick's start.
 * Each source then generates the samples that time needs, and they are resampled to the output
 * rate and summed with per-source gains.
 */
#include "audio/AudioBackEnd.h"

#include "audio/BackEndSettings.h"
#include "audio/PcSpeakerGenerator.h"
#include "audio/RepetitionResampler.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <adplug/nukedopl.h>
}

namespace {
// Input clock of the emulated timer, in Hz.
constexpr uint32_t TimerClock = 1193182;
// Sample rate of the OPL emulation; its source is resampled unless the output rate matches.
constexpr uint32_t OplRate = 49716;
// Size of the fixed source array; AddAudioSource refuses more, and StartMixer adds at most two.
constexpr int MaxSources = 4;
// Chip frames generated per call into the stereo scratch buffer, which holds twice this many
// samples.
constexpr uint32_t OplBlockFrames = 2048;
// Output rate and buffer length used when no device is open, so the timer still has a rate to
// count in.
constexpr uint32_t SilentRate = 500;

using Generator = void (*)(int16_t* buffer, uint32_t count);

// One mixer input. The source buffer holds samples at the source's own rate that the
// simulated time has produced; the output buffer holds them converted to the output rate
// until they are mixed.
struct AudioSource {
    Generator generator = nullptr;
    uint32_t sourceRate = 0;
    std::vector<int16_t> sourceBuffer;
    uint32_t sourceFill = 0;
    std::vector<int16_t> outputBuffer;
    uint32_t outputFill = 0;
    // Remainder of step times sourceRate not yet turned into a whole due sample. It stays below
    // the output rate, so no time is lost across steps.
    uint64_t fraction = 0;
    // Source samples the simulated time needs in the source buffer: grows as time is
    // simulated and shrinks as samples move out. Register writes can put the buffer ahead
    // of it (negative slack), and then the generator waits until time catches up.
    int64_t due = 0;
    // Set when the rates differ; equal rates copy samples straight through.
    bool resample = false;
    RepetitionResampler resampler;
    float leftGain = 1.0f;
    float rightGain = 1.0f;
    float volumeFactor = 1.0f;
};

struct BackEnd {
    SDL_AudioDeviceID device = 0;
    bool deviceOpen = false;
    // Gates BE_ST_OPL2Write. It is set only when deviceOpen is true and FM emulation was
    // requested.
    bool oplActive = false;
    uint32_t outputRate = SilentRate;
    int32_t channels = 1;
    // Length given to each source's output buffer, and the limit on extra frames in the mixer
    // callback.
    uint32_t outputLength = SilentRate;
    SDL_mutex* lock = nullptr;

    // The emulated interval timer, counted in output samples.
    uint64_t divisorProduct = 65536ull * SilentRate;
    // Tick index modulo TimerClock, which TickLength uses to spread the fractional samples across
    // ticks.
    uint32_t tickCounter = 0;
    // Length of the current tick in output samples.
    uint32_t samplesInTick = 0;
    uint32_t samplesPlayedOfTick = 0;
    // Output frames simulated but not yet mixed.
    uint32_t framesAhead = 0;
    TimerService timerService = nullptr;

    AudioSource sources[MaxSources];
    int sourceCount = 0;
    // Index of the OPL source, or -1 while none is added.
    int oplSource = -1;

    PcSpeakerGenerator pcSpeaker;
    opl3_chip oplChip{};
    // Stereo scratch output of the chip; only the left samples are kept.
    int16_t oplFrames[2 * OplBlockFrames]{};

    // Output frames the callback has filled, which serves as the warning limiter's clock.
    uint64_t framesMixed = 0;
    bool warnedOnce = false;
    uint64_t lastWarningFrame = 0;
    OplWriteObserver observer = nullptr;
};

// Never destroyed: exit() runs the static destructors while SDL's audio thread may still be
// mixing (Xlib ends the program so when the X server goes away), and the thread must not find
// its buffers freed. What the mixer holds stays reachable, so it is no leak.
union BackEndStorage {
    BackEnd value;
    constexpr BackEndStorage() : value() {}
    ~BackEndStorage() {}
};
// constinit makes the storage constant-initialized, so it exists before any dynamic initializer
// could reach the back end.
constinit BackEndStorage backEndStorage;
constinit BackEnd& backEnd = backEndStorage.value;

// Buffer warnings repeat every pass while a source is starved or flooded; one a second is enough.
bool BufferWarningAllowed()
{
    // The interval is counted in mixed output frames, so it measures one second of audio rather
    // than wall time. The first warning always passes.
    if (backEnd.warnedOnce && backEnd.framesMixed - backEnd.lastWarningFrame < backEnd.outputRate)
        return false;
    backEnd.warnedOnce = true;
    backEnd.lastWarningFrame = backEnd.framesMixed;
    return true;
}

void GeneratePcSpeakerSamples(int16_t* buffer, uint32_t count) { backEnd.pcSpeaker.Generate(buffer, count); }

void GenerateOplSamples(int16_t* buffer, uint32_t count)
{
    // Generates in blocks no larger than the scratch buffer and keeps only the left channel, since
    // every source is mono.
    while (count > 0) {
        const uint32_t block = std::min(count, OplBlockFrames);
        OPL3_GenerateStream(&backEnd.oplChip, backEnd.oplFrames, block);
        for (uint32_t i = 0; i < block; i++)
            buffer[i] = backEnd.oplFrames[2 * i];
        buffer += block;
        count -= block;
    }
}

void ResetOplChip() { OPL3_Reset(&backEnd.oplChip, OplRate); }

// Drops all sources and restarts the timer and warning counters. samplesInTick is set afterwards
// by the SetTimerRate call in StartMixer.
void ResetMixer(uint32_t outputRate, int32_t channels)
{
    backEnd.outputRate = outputRate;
    backEnd.channels = channels;
    backEnd.sourceCount = 0;
    backEnd.oplSource = -1;
    backEnd.tickCounter = 0;
    backEnd.samplesPlayedOfTick = 0;
    backEnd.framesAhead = 0;
    backEnd.framesMixed = 0;
    backEnd.warnedOnce = false;
}

// Volume 15 gives 1.0 and 11 gives about 0.37 (e to the -1); 0 or below mutes the source.
float VolumeFactor(int32_t volume) { return volume <= 0 ? 0.0f : std::exp((volume - 15) / 4.0f); }

int AddAudioSource(uint32_t sourceRate, uint32_t outputLength, int32_t volume, Generator generator)
{
    if (backEnd.sourceCount == MaxSources)
        return -1;
    AudioSource& source = backEnd.sources[backEnd.sourceCount];
    source.generator = generator;
    source.sourceRate = sourceRate;
    // The source buffer holds as many source samples as the output length spans. For example, 4096
    // output samples at 48000 Hz with the chip at 49716 Hz give 4242.
    source.sourceBuffer.assign(static_cast<uint64_t>(outputLength) * sourceRate / backEnd.outputRate, 0);
    source.sourceFill = 0;
    source.outputBuffer.assign(outputLength, 0);
    source.outputFill = 0;
    source.fraction = 0;
    source.due = 0;
    // The PC speaker runs at the output rate, so it skips the resampler.
    source.resample = sourceRate != backEnd.outputRate;
    if (source.resample)
        source.resampler.Reset(backEnd.outputRate, sourceRate);
    source.leftGain = 1.0f;
    source.rightGain = 1.0f;
    source.volumeFactor = VolumeFactor(volume);
    return backEnd.sourceCount++;
}

// Releases the buffers' memory but keeps the array, so StartMixer can add sources again.
void FreeAudioSources()
{
    for (AudioSource& source : backEnd.sources) {
        source.sourceBuffer = {};
        source.outputBuffer = {};
        source.resampler = {};
        source.sourceFill = 0;
        source.outputFill = 0;
    }
    backEnd.sourceCount = 0;
    backEnd.oplSource = -1;
}

uint32_t TickLength(uint32_t tick)
{
    // 128-bit arithmetic keeps tick * n from overflowing. The difference of two floored quotients
    // gives each tick the floor or ceiling of n / TimerClock, and over a full cycle the ticks sum
    // to exactly n. At 2636.4 samples per tick, about two ticks in five get 2637.
    const unsigned __int128 n = backEnd.divisorProduct;
    return static_cast<uint32_t>((tick + 1) * n / TimerClock - tick * n / TimerClock);
}

void BeginNextTick()
{
    // At tick TimerClock - 1 the next boundary is exactly n, so wrapping there repeats the pattern
    // of tick lengths without drift.
    backEnd.tickCounter = backEnd.tickCounter + 1 == TimerClock ? 0 : backEnd.tickCounter + 1;
    backEnd.samplesInTick = TickLength(backEnd.tickCounter);
    backEnd.samplesPlayedOfTick = 0;
}

// Brings a source's buffer up to what `step` more simulated frames require.
void GenerateDue(int index, AudioSource& source, uint32_t step)
{
    // The remainder carries into the next step. At 48000 Hz output and 49716 Hz source, a
    // 100-frame step gives 4971600: 103 more samples due and 27600 carried.
    const uint64_t total = static_cast<uint64_t>(step) * source.sourceRate + source.fraction;
    source.due += static_cast<int64_t>(total / backEnd.outputRate);
    source.fraction = total % backEnd.outputRate;
    const int64_t capacity = static_cast<int64_t>(source.sourceBuffer.size());
    if (source.due > capacity) {
        if (BufferWarningAllowed())
            PrintBackEndMessage(0, "BEL_ST_AudioMixerCallback: Overflow for source %d; Want %u, have %u\n", index,
                                static_cast<unsigned>(source.due), static_cast<unsigned>(capacity));
        // The clamp keeps the generator inside the buffer; samples beyond capacity are never
        // generated.
        source.due = capacity;
    }
    if (source.due > source.sourceFill) {
        const uint32_t missing = static_cast<uint32_t>(source.due) - source.sourceFill;
        source.generator(source.sourceBuffer.data() + source.sourceFill, missing);
        source.sourceFill += missing;
    }
}

// Simulates emulated time until it covers `target` frames ahead of the output, calling the
// timer service at the start of every tick.
void AdvanceTime(uint32_t target)
{
    while (backEnd.framesAhead < target) {
        // A rate change can leave the current tick shorter than what it has played already.
        if (backEnd.samplesPlayedOfTick != 0 && backEnd.samplesPlayedOfTick >= backEnd.samplesInTick)
            BeginNextTick();
        // The service runs at a tick's first sample before any of that tick's samples are
        // generated, so register writes it makes land at the tick's start.
        if (backEnd.samplesPlayedOfTick == 0 && backEnd.timerService)
            backEnd.timerService();
        const uint32_t leftInTick = backEnd.samplesInTick > backEnd.samplesPlayedOfTick
                                        ? backEnd.samplesInTick - backEnd.samplesPlayedOfTick
                                        : 0;
        // A step never crosses a tick boundary, so every source is generated exactly up to each
        // service call.
        const uint32_t step = std::min(target - backEnd.framesAhead, leftInTick);
        backEnd.framesAhead += step;
        for (int i = 0; i < backEnd.sourceCount; i++)
            GenerateDue(i, backEnd.sources[i], step);
        backEnd.samplesPlayedOfTick += step;
        if (backEnd.samplesPlayedOfTick >= backEnd.samplesInTick)
            BeginNextTick();
    }
}

// Converts up to framesRemaining frames into the output buffer's free room. It then shifts the
// unconsumed source samples to the front and lowers due by the same count, so due stays measured
// from the buffer start.
void MoveToOutput(AudioSource& source, uint32_t framesRemaining)
{
    const uint32_t room = static_cast<uint32_t>(source.outputBuffer.size()) - source.outputFill;
    const uint32_t wanted = std::min(framesRemaining, room);
    int16_t* output = source.outputBuffer.data() + source.outputFill;
    uint32_t consumed = 0;
    uint32_t produced = 0;
    if (!source.resample) {
        // Without resampling, one source sample is one output frame.
        consumed = produced = std::min(wanted, source.sourceFill);
        std::copy_n(source.sourceBuffer.data(), consumed, output);
    } else {
        const RepetitionResampler::Result result =
            source.resampler.Resample(source.sourceBuffer.data(), source.sourceFill, output, wanted);
        consumed = result.consumed;
        produced = result.produced;
    }
    if (consumed > 0) {
        std::copy(source.sourceBuffer.data() + consumed, source.sourceBuffer.data() + source.sourceFill,
                  source.sourceBuffer.data());
        source.sourceFill -= consumed;
        source.due -= consumed;
    }
    source.outputFill += produced;
}

// The caller must pass no more frames than every source's outputFill; the callback's ready count
// guarantees this. After mixing, the mixed frames are dropped from each output buffer.
void MixFrames(int16_t* stream, uint32_t frames)
{
    const int32_t channels = backEnd.channels;
    for (uint32_t f = 0; f < frames; f++) {
        int32_t left = 0;
        int32_t right = 0;
        for (int i = 0; i < backEnd.sourceCount; i++) {
            const AudioSource& source = backEnd.sources[i];
            const float x = source.outputBuffer[f] * source.volumeFactor;
            left = static_cast<int32_t>(left + x * source.leftGain);
            right = static_cast<int32_t>(right + x * source.rightGain);
        }
        int16_t* frame = stream + static_cast<size_t>(f) * channels;
        // Sums are clamped rather than wrapped, so loud mixes clip instead of flipping sign.
        frame[0] = static_cast<int16_t>(std::clamp(left, -32768, 32767));
        // Mono output keeps only the left sum, and channels past two get silence.
        if (channels > 1)
            frame[1] = static_cast<int16_t>(std::clamp(right, -32768, 32767));
        for (int32_t c = 2; c < channels; c++)
            frame[c] = 0;
    }
    for (int i = 0; i < backEnd.sourceCount; i++) {
        AudioSource& source = backEnd.sources[i];
        std::copy(source.outputBuffer.data() + frames, source.outputBuffer.data() + source.outputFill,
                  source.outputBuffer.data());
        source.outputFill -= frames;
    }
}

void SdlAudioCallback(void*, Uint8* stream, int length)
{
    // SDL passes a length in bytes, with one 16-bit sample per channel in each frame, so 4096
    // bytes of stereo make 1024 frames.
    const uint32_t frames = static_cast<uint32_t>(length) / (2u * static_cast<uint32_t>(backEnd.channels));
    BEL_ST_AudioMixerCallback(reinterpret_cast<int16_t*>(stream), frames);
}

uint16_t RequestedSampleCount(int32_t frequency)
{
    // The result is the smallest power of two at or above a 64th of the rate, capped at 32768:
    // 48000 Hz gives 750 and thus 1024 samples.
    const int32_t perTick = frequency / 64;
    uint32_t samples = 1;
    while (samples < static_cast<uint32_t>(perTick) && samples < 32768)
        samples <<= 1;
    return static_cast<uint16_t>(samples);
}

bool OpenAudioDevice(SDL_AudioSpec& obtained)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        PrintBackEndMessage(1, "SDL audio system initialization failed,\n%s\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = GetBackEndConfig().sndSampleRate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = RequestedSampleCount(wanted.freq);
    wanted.callback = SdlAudioCallback;
    PrintBackEndMessage(0, "Initializing audio subsystem, requested: freq %d, format %u, channels %d, samples %u\n",
                        wanted.freq, static_cast<unsigned>(wanted.format), static_cast<int>(wanted.channels),
                        static_cast<unsigned>(wanted.samples));
    // SDL may pick another rate; the mixer then runs at the obtained rate.
    backEnd.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (backEnd.device == 0) {
        PrintBackEndMessage(1, "Cannot open SDL audio device,\n%s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    backEnd.lock = SDL_CreateMutex();
    // A lock failure closes the device again, so nothing is left half-started.
    if (!backEnd.lock) {
        PrintBackEndMessage(2, "Cannot create recursive mutex for SDL audio callback,\n%s\nClosing SDL audio subsystem\n",
                            SDL_GetError());
        SDL_CloseAudioDevice(backEnd.device);
        backEnd.device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    PrintBackEndMessage(0,
                        "Audio subsystem initialized, obtained: freq %d, format %u, channels %d, samples %u, "
                        "size %u\n",
                        obtained.freq, static_cast<unsigned>(obtained.format), static_cast<int>(obtained.channels),
                        static_cast<unsigned>(obtained.samples), static_cast<unsigned>(obtained.size));
    return true;
}

// The part of the start shared by the real device and the offline one.
void StartMixer(uint32_t outputRate, int32_t channels, uint32_t outputLength, bool oplEmulation)
{
    const BackEndConfig& config = GetBackEndConfig();
    backEnd.outputLength = outputLength;
    ResetMixer(outputRate, channels);
    // The PC speaker is always source 0 and runs at the output rate.
    AddAudioSource(outputRate, outputLength, config.pcSpeakerVolume, GeneratePcSpeakerSamples);
    backEnd.pcSpeaker = PcSpeakerGenerator();
    backEnd.pcSpeaker.SetOutputRate(outputRate);
    // The silent fallback never sets deviceOpen, so it mixes only the speaker.
    if (backEnd.deviceOpen && oplEmulation) {
        ResetOplChip();
        backEnd.oplSource = AddAudioSource(OplRate, 2 * outputLength, config.oplVolume, GenerateOplSamples);
        backEnd.oplActive = true;
    }
    // Divisor 0 starts the timer at its slowest rate now that outputRate is set.
    SetTimerRate(0);
}
}

void StartAudio()
{
    backEnd.deviceOpen = false;
    backEnd.oplActive = false;
    const BackEndConfig& config = GetBackEndConfig();
    SDL_AudioSpec obtained{};
    if (config.sndSubsystem != 0 && OpenAudioDevice(obtained)) {
        backEnd.deviceOpen = true;
        // obtained.size is in bytes, so size / 2 counts 16-bit samples across all channels; a size
        // of 0 falls back to the sample count.
        const uint32_t sampleCount = obtained.size != 0 ? obtained.size / 2 : obtained.samples;
        StartMixer(static_cast<uint32_t>(obtained.freq), obtained.channels, 2 * sampleCount, config.oplEmulation != 0);
        // Unpausing comes last, so the first callback finds its sources in place.
        SDL_PauseAudioDevice(backEnd.device, 0);
    } else {
        // With sound off or no device, a 500 Hz mono mixer without OPL keeps the timer state
        // valid.
        StartMixer(SilentRate, 1, SilentRate, false);
    }
}

void StartAudioOffline(const OfflineAudioFormat& format)
{
    backEnd.deviceOpen = false;
    backEnd.oplActive = false;
    backEnd.device = 0;
    // Offline, a created lock is what sets deviceOpen, which enables locking and OPL. device stays
    // 0 so StopAudio skips the SDL device calls.
    backEnd.lock = SDL_CreateMutex();
    backEnd.deviceOpen = backEnd.lock != nullptr;
    if (!backEnd.deviceOpen) {
        StartMixer(SilentRate, 1, SilentRate, false);
        return;
    }
    // A channel count or rate of zero or below becomes 1. The buffer length is twice the frames
    // times the channels, so 1024 stereo frames give 4096.
    const uint32_t channels = static_cast<uint32_t>(std::max(1, format.channels));
    StartMixer(static_cast<uint32_t>(std::max(1, format.outputRate)), static_cast<int32_t>(channels),
               2 * std::max(1u, format.bufferFrames) * channels, format.oplEmulation);
}

void StopAudio()
{
    // There is nothing to undo when neither a device nor an offline lock was made.
    if (!backEnd.deviceOpen)
        return;
    if (backEnd.device != 0) {
        SDL_PauseAudioDevice(backEnd.device, 1);
        // Closing first joins the callback thread, so nothing can touch the buffers or the
        // lock while they go.
        SDL_CloseAudioDevice(backEnd.device);
        backEnd.device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    FreeAudioSources();
    SDL_DestroyMutex(backEnd.lock);
    backEnd.lock = nullptr;
    backEnd.deviceOpen = false;
    backEnd.oplActive = false;
    // Cleared so a later start never calls a service left from this run.
    backEnd.timerService = nullptr;
}

void LockAudio()
{
    if (backEnd.deviceOpen)
        SDL_LockMutex(backEnd.lock);
}

void UnlockAudio()
{
    if (backEnd.deviceOpen)
        SDL_UnlockMutex(backEnd.lock);
}

void SetTimerRate(uint16_t divisor)
{
    AudioLockGuard guard;
    // Divisor 0 stands for the timer's 65536, which at 48000 Hz gives 2636 samples per tick.
    const uint64_t ticks = divisor == 0 ? 65536u : divisor;
    backEnd.divisorProduct = ticks * backEnd.outputRate;
    // The current tick is shortened or lengthened at once; a new length below samplesPlayedOfTick
    // is caught by AdvanceTime.
    backEnd.samplesInTick = static_cast<uint32_t>(backEnd.divisorProduct / TimerClock);
}

void InstallTimerService(TimerService service)
{
    AudioLockGuard guard;
    backEnd.timerService = service;
}

void RemoveTimerService()
{
    AudioLockGuard guard;
    backEnd.timerService = nullptr;
}

bool IsAudioDeviceOpen() { return backEnd.deviceOpen; }

bool IsOplActive() { return backEnd.oplActive; }

void BE_ST_OPL2Write(uint8_t reg, uint8_t value)
{
    // oplSource is valid only while the chip runs, so writes stop here before indexing it.
    if (!backEnd.oplActive)
        return;
    OPL3_WriteReg(&backEnd.oplChip, reg, value);
    if (backEnd.observer)
        backEnd.observer(reg, value);
    // Every write moves the chip's output on by 4 samples (about 80 microseconds), as the
    // delays after a write to the real card did.
    AudioSource& source = backEnd.sources[backEnd.oplSource];
    const uint32_t room = static_cast<uint32_t>(source.sourceBuffer.size()) - source.sourceFill;
    uint32_t count = 4;
    // When the buffer is full, the delay samples are dropped and a warning is printed instead.
    if (room < count) {
        if (BufferWarningAllowed())
            PrintBackEndMessage(1, "BE_ST_OPL2Write overflow, want %u, have %u\n", count, room);
        count = room;
    }
    GenerateOplSamples(source.sourceBuffer.data() + source.sourceFill, count);
    source.sourceFill += count;
}

void SetPcSpeakerLevel(bool on) { backEnd.pcSpeaker.SetLevel(on); }

void StartPcSpeakerTone(uint16_t divisor) { backEnd.pcSpeaker.StartTone(divisor); }

void PrintBackEndMessage(int kind, const char* format, ...)
{
    FILE* stream = nullptr;
    const char* prefix = "";
    switch (kind) {
    case 0:
        stream = stdout;
        break;
    case 1:
        stream = stderr;
        prefix = "Warning: ";
        break;
    case 2:
        stream = stderr;
        prefix = "Error: ";
        break;
    default:
        return;
    }
    std::fputs(prefix, stream);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stream, format, arguments);
    va_end(arguments);
    // Flushed at once, so each message appears even when the stream is buffered.
    std::fflush(stream);
}

void BEL_ST_AudioMixerCallback(int16_t* stream, uint32_t frames)
{
    uint32_t remaining = frames;
    // Frames simulated past the end of this buffer; only output rates far below the chip's
    // rate, where several chip samples in a row map to no output frame, ever need them.
    uint32_t extra = 0;
    while (remaining > 0) {
        // With no sources the loop ends and the whole buffer is filled with silence.
        if (backEnd.sourceCount == 0)
            break;
        // Only advancing time and moving to output hold the lock. Main-thread register writes
        // touch the source buffers, not the output buffers that mixing reads.
        LockAudio();
        // framesAhead already counts what earlier passes simulated, so only the shortfall up to
        // remaining plus extra is simulated now.
        AdvanceTime(remaining + extra);
        for (int i = 0; i < backEnd.sourceCount; i++)
            MoveToOutput(backEnd.sources[i], remaining);
        UnlockAudio();

        uint32_t ready = remaining;
        // Only as many frames as every source has ready can be mixed.
        for (int i = 0; i < backEnd.sourceCount; i++)
            ready = std::min(ready, backEnd.sources[i].outputFill);
        if (ready == 0) {
            // When nothing is ready, one more frame is simulated ahead on each pass, and the loop
            // gives up after outputLength extra frames.
            if (++extra > backEnd.outputLength)
                break;
            continue;
        }
        MixFrames(stream, ready);
        // The mixed frames are no longer ahead of the output.
        backEnd.framesAhead -= std::min(backEnd.framesAhead, ready);
        remaining -= ready;
        stream += static_cast<size_t>(ready) * backEnd.channels;
    }
    // Never reached with sane rates; a buffer the sources cannot fill is played as silence.
    std::fill_n(stream, static_cast<size_t>(remaining) * backEnd.channels, int16_t{0});
    // The warning limiter reads the count on the main thread too.
    LockAudio();
    backEnd.framesMixed += frames;
    UnlockAudio();
}

int32_t GetOutputRate() { return static_cast<int32_t>(backEnd.outputRate); }

int32_t GetOutputChannels() { return backEnd.channels; }

OplWriteObserver SetOplWriteObserver(OplWriteObserver observer)
{
    // The swap happens under the audio lock, which register writes hold, so it never lands in the
    // middle of a write.
    AudioLockGuard guard;
    const OplWriteObserver previous = backEnd.observer;
    backEnd.observer = observer;
    return previous;
}
