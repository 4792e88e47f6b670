// CPU time of the mixer for one second of output at 48000 Hz with AdLib music and an AdLib
// effect playing, beside the FM chip alone generating one second at its own 49716 Hz in the
// same run. The mixer's share on top of the chip is the resampling, the speaker, the timer
// and the sound manager; it should stay within 1.3 times the chip alone. The run also
// counts heap allocations made inside the mixer callback, which must be none.
#include "audio/AdlibSound.h"
#include "audio/AudioBackEnd.h"
#include "audio/BackEndSettings.h"
#include "audio/SoundManager.h"
#include "tools/forge/SoundArchiveWriter.h"
#include "tools/forge/SyntheticSounds.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

extern "C" {
#include <adplug/nukedopl.h>
}

namespace {
std::atomic<bool> countingAllocations{false};
std::atomic<uint64_t> allocations{0};
}

// Counts allocations; malloc and free underneath, so the pairing is right.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (countingAllocations.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
constexpr uint32_t OplRate = 49716;
constexpr int32_t OutputRate = 48000;

// The chip as the music leaves it: three voices sounding.
void KeyOnThreeVoices(opl3_chip& chip)
{
    const ForgeTune tune = SyntheticSounds::MakeTune(1);
    for (const ForgeMusicEvent& event : tune.events)
        OPL3_WriteReg(&chip, event.reg, event.value);
    OPL3_WriteReg(&chip, 0xA0, 0x44);
    OPL3_WriteReg(&chip, 0xB0, 0x32);
}

void BM_OplChipAloneOneSecond(benchmark::State& state)
{
    static opl3_chip chip;
    OPL3_Reset(&chip, OplRate);
    KeyOnThreeVoices(chip);
    std::vector<int16_t> frames(2 * 2048);
    std::vector<int16_t> left(OplRate);
    for (auto _ : state) {
        for (uint32_t done = 0; done < OplRate;) {
            const uint32_t block = std::min<uint32_t>(2048, OplRate - done);
            OPL3_GenerateStream(&chip, frames.data(), block);
            for (uint32_t i = 0; i < block; i++)
                left[done + i] = frames[2 * i];
            done += block;
        }
        benchmark::DoNotOptimize(left.data());
    }
}
BENCHMARK(BM_OplChipAloneOneSecond)->Unit(benchmark::kMillisecond);

void BM_MixerMusicAndEffectOneSecond(benchmark::State& state)
{
    ApplyBackEndDefaults();
    OfflineAudioFormat format;
    format.outputRate = OutputRate;
    StartAudioOffline(format);
    StartSoundSystem();
    SetMusicMode(MusicMode::Adlib);
    SetSoundMode(SoundMode::Adlib);

    std::vector<uint8_t> tune;
    for (const ForgeMusicEvent& event : SyntheticSounds::MakeTune(8).events) {
        tune.push_back(event.reg);
        tune.push_back(event.value);
        tune.push_back(static_cast<uint8_t>(event.delay));
        tune.push_back(static_cast<uint8_t>(event.delay >> 8));
    }
    StartMusicStream(tune.data(), static_cast<uint32_t>(tune.size()));
    const SoundArchiveContent content = SyntheticSounds::Make(4, 0);
    const std::vector<uint8_t> effectChunk = SoundArchiveWriter::ExpandAdlibSound(*content.adlibSounds[3]);
    const AdlibSound effect(effectChunk.data(), static_cast<uint32_t>(effectChunk.size()));

    std::vector<int16_t> buffer(2 * 1024);
    allocations = 0;
    for (auto _ : state) {
        for (int32_t done = 0; done < OutputRate;) {
            if (!IsSoundEffectPlaying())
                StartAdlibSound(effect); // the main thread's part, outside the callback
            const uint32_t count = static_cast<uint32_t>(std::min<int32_t>(1024, OutputRate - done));
            countingAllocations = true;
            BEL_ST_AudioMixerCallback(buffer.data(), count);
            countingAllocations = false;
            done += static_cast<int32_t>(count);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["allocations_in_mixer"] = static_cast<double>(allocations.load());
    StopMusicStream();
    StopSoundSystem();
    StopAudio();
}
BENCHMARK(BM_MixerMusicAndEffectOneSecond)->Unit(benchmark::kMillisecond);

// Prints the mixer's time as a multiple of the chip's after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                cpuTimes[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const
    {
        const auto chip = cpuTimes.find("BM_OplChipAloneOneSecond");
        const auto mixer = cpuTimes.find("BM_MixerMusicAndEffectOneSecond");
        if (chip == cpuTimes.end() || mixer == cpuTimes.end() || chip->second <= 0)
            return;
        std::printf("Mixer per second of 48000 Hz output: %.3f ms CPU; chip alone per second at 49716 Hz: %.3f ms "
                    "CPU; ratio %.2f (target at most 1.30)\n",
                    mixer->second, chip->second, mixer->second / chip->second);
    }

private:
    std::map<std::string, double> cpuTimes;
};
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
