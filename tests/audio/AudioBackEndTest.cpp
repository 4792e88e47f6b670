#include "audio/AudioBackEnd.h"
#include "audio/BackEndSettings.h"
#include "audio/RepetitionResampler.h"
#include "tests/audio/OfflineAudio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr uint64_t TimerClock = 1193182;

// The timer service flips the speaker on every tick, so each tick start shows in the
// rendered output as a change of level.
bool serviceLevel = false;
void ToggleSpeakerEachTick()
{
    serviceLevel = !serviceLevel;
    SetPcSpeakerLevel(serviceLevel);
}

std::vector<uint32_t> LevelChanges(const std::vector<int16_t>& samples)
{
    std::vector<uint32_t> positions;
    int16_t previous = 0;
    for (uint32_t i = 0; i < samples.size(); i++) {
        if (samples[i] != previous)
            positions.push_back(i);
        previous = samples[i];
    }
    return positions;
}

struct TimerCase {
    int32_t rate;
    uint16_t divisor;
    uint32_t bufferFrames;
};

class EmulatedTimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(EmulatedTimerTest, ServiceRunsAtTheStartOfEveryTick)
{
    const TimerCase c = GetParam();
    OfflineAudio audio(c.rate, true, c.bufferFrames);
    serviceLevel = false;
    SetTimerRate(c.divisor);
    InstallTimerService(ToggleSpeakerEachTick);
    const std::vector<uint32_t> changes = LevelChanges(audio.Render(static_cast<uint32_t>(c.rate)));

    std::vector<uint32_t> expected;
    const uint64_t n = static_cast<uint64_t>(c.divisor) * static_cast<uint64_t>(c.rate);
    for (uint64_t k = 0; k * n / TimerClock < static_cast<uint64_t>(c.rate); k++)
        expected.push_back(static_cast<uint32_t>(k * n / TimerClock));
    EXPECT_EQ(changes, expected);
    for (size_t k = 1; k < changes.size(); k++) {
        const uint32_t length = changes[k] - changes[k - 1];
        EXPECT_TRUE(length == n / TimerClock || length == n / TimerClock + 1) << "tick " << k << " lasts " << length;
    }
    RemoveTimerService();
}

INSTANTIATE_TEST_SUITE_P(RatesAndDivisors, EmulatedTimerTest,
                         ::testing::Values(TimerCase{48000, 8514, 1024}, TimerCase{48000, 2128, 1024},
                                           TimerCase{44100, 8514, 1024}, TimerCase{44100, 2128, 333},
                                           TimerCase{48000, 8514, 97}));

TEST(EmulatedTimerCountTest, OneHundredFortyOneCallsInTheFirstSecondAt8514)
{
    OfflineAudio audio(48000);
    serviceLevel = false;
    SetTimerRate(8514);
    InstallTimerService(ToggleSpeakerEachTick);
    EXPECT_EQ(LevelChanges(audio.Render(48000)).size(), 141u);
}

TEST(EmulatedTimerCountTest, ShorteningTheRateInsideATickEndsThatTick)
{
    OfflineAudio audio(48000, false);
    serviceLevel = false;
    SetTimerRate(8514); // ticks of 342 or 343 samples
    InstallTimerService(ToggleSpeakerEachTick);
    std::vector<int16_t> samples = audio.Render(300);
    SetTimerRate(2128); // 300 samples played already pass the new length of 85
    const std::vector<int16_t> more = audio.Render(400);
    samples.insert(samples.end(), more.begin(), more.end());

    const std::vector<uint32_t> changes = LevelChanges(samples);
    const uint64_t n = 2128ull * 48000;
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0], 0u);
    EXPECT_EQ(changes[1], 300u);
    EXPECT_EQ(changes[2], 300u + (2 * n / TimerClock - n / TimerClock));
}

// The speaker as a small integer model: a square wave flipping whenever the phase, grown
// by twice the timer clock per sample, passes D x rate.
std::vector<int16_t> SpeakerModel(uint32_t divisor, uint32_t rate, uint32_t count)
{
    std::vector<int16_t> out(count);
    const uint64_t half = static_cast<uint64_t>(divisor) * rate;
    uint64_t phase = 0;
    int16_t level = 0;
    for (uint32_t i = 0; i < count; i++) {
        out[i] = level;
        phase += 2 * TimerClock;
        if (phase >= half) {
            phase %= half;
            level = level < 4096 ? 8192 : 0;
        }
    }
    return out;
}

uint16_t toneDivisor = 0;
void StartToneOnce()
{
    if (toneDivisor != 0)
        StartPcSpeakerTone(toneDivisor);
    toneDivisor = 0;
}

struct ToneCase {
    int32_t rate;
    uint16_t divisor;
};

class PcSpeakerToneTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(PcSpeakerToneTest, MatchesTheModelAndHasTheRightEdgesPerSecond)
{
    const ToneCase c = GetParam();
    OfflineAudio audio(c.rate, false);
    toneDivisor = c.divisor;
    InstallTimerService(StartToneOnce);
    const std::vector<int16_t> samples = audio.Render(static_cast<uint32_t>(c.rate));
    RemoveTimerService();

    const std::vector<int16_t> model = SpeakerModel(c.divisor, static_cast<uint32_t>(c.rate), samples.size());
    uint32_t mismatches = 0;
    for (size_t i = 0; i < samples.size(); i++)
        mismatches += samples[i] != model[i];
    EXPECT_EQ(mismatches, 0u);

    const double expectedEdges = 2.0 * TimerClock / c.divisor;
    const double edges = static_cast<double>(LevelChanges(samples).size());
    EXPECT_NEAR(edges, expectedEdges, 2.0); // the last flip of the second shows in the next sample
}

INSTANTIATE_TEST_SUITE_P(Divisors, PcSpeakerToneTest,
                         ::testing::Values(ToneCase{48000, 60}, ToneCase{48000, 1000}, ToneCase{48000, 15240},
                                           ToneCase{44100, 15300}, ToneCase{44100, 4567}));

TEST(MixerVolumeTest, VolumeScalesTheSourceExponentially)
{
    const struct {
        int32_t volume;
        int16_t level;
    } cases[] = {{15, 8192}, {11, 3013}, {0, 0}};
    for (const auto& c : cases) {
        ApplyBackEndDefaults();
        GetBackEndConfig().pcSpeakerVolume = c.volume;
        StartAudioOffline(OfflineAudioFormat{});
        {
            AudioLockGuard guard;
            SetPcSpeakerLevel(true);
        }
        int16_t buffer[2 * 64];
        BEL_ST_AudioMixerCallback(buffer, 64);
        EXPECT_EQ(buffer[0], c.level) << "volume " << c.volume;
        EXPECT_EQ(buffer[127], c.level) << "volume " << c.volume;
        StopAudio();
    }
    ApplyBackEndDefaults();
}

// A sustained carrier sine on channel 0 with the modulator attenuated to silence.
void WriteSustainedTone(uint16_t fnum, uint8_t block)
{
    AudioLockGuard guard;
    const uint8_t writes[][2] = {
        {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
        {0x80, 0x00}, {0x83, 0x00}, {0xE0, 0x00}, {0xE3, 0x00}, {0xC0, 0x00},
    };
    for (const auto& w : writes)
        BE_ST_OPL2Write(w[0], w[1]);
    BE_ST_OPL2Write(0xA0, static_cast<uint8_t>(fnum & 0xFF));
    BE_ST_OPL2Write(0xB0, static_cast<uint8_t>(0x20 | (block << 2) | (fnum >> 8)));
}

// Frequency from the first and last rising zero crossings, interpolated between samples.
double MeasureFrequency(const std::vector<int16_t>& samples, size_t skip, double rate)
{
    double first = -1;
    double last = -1;
    int crossings = 0;
    for (size_t i = skip + 1; i < samples.size(); i++) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            const double t = static_cast<double>(i - 1) + samples[i - 1] / static_cast<double>(samples[i - 1] - samples[i]);
            if (first < 0)
                first = t;
            last = t;
            crossings++;
        }
    }
    if (crossings < 2)
        return 0;
    return (crossings - 1) * rate / (last - first);
}

struct OplCase {
    int32_t rate;
    uint16_t fnum;
    uint8_t block;
};

class OplToneTest : public ::testing::TestWithParam<OplCase> {};

TEST_P(OplToneTest, SustainedToneHasTheChipsFrequency)
{
    const OplCase c = GetParam();
    OfflineAudio audio(c.rate);
    ASSERT_TRUE(IsOplActive());
    WriteSustainedTone(c.fnum, c.block);
    const std::vector<int16_t> samples = audio.Render(static_cast<uint32_t>(2 * c.rate));
    const double expected = c.fnum * 49716.0 / std::pow(2.0, 20 - c.block);
    EXPECT_NEAR(MeasureFrequency(samples, static_cast<size_t>(c.rate) / 10, c.rate), expected, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Tones, OplToneTest,
                         ::testing::Values(OplCase{48000, 580, 4}, OplCase{44100, 345, 3}, OplCase{48000, 1000, 6},
                                           OplCase{44100, 700, 5}));

// Each register write moves the chip on by 4 samples, and the mixer then generates only
// what the simulated time still lacks: a burst of writes before a key-off delays the key-off
// in the output by 4 chip samples per write.
size_t EndOfToneAfterBurst(int burstWrites)
{
    OfflineAudio audio(48000);
    WriteSustainedTone(580, 4);
    audio.Render(4800);
    {
        AudioLockGuard guard;
        BE_ST_OPL2Write(0x83, 0x0F); // fastest release
        for (int i = 0; i < burstWrites; i++)
            BE_ST_OPL2Write(0x08, 0x00);
        BE_ST_OPL2Write(0xB0, 0x00); // key off
    }
    const std::vector<int16_t> samples = audio.Render(4800);
    size_t last = 0;
    for (size_t i = 0; i < samples.size(); i++)
        if (std::abs(samples[i]) > 500)
            last = i;
    return last;
}

TEST(OplChipTest, RegisterWritesAdvanceTheChipByFourSamplesEach)
{
    const size_t control = EndOfToneAfterBurst(0);
    const size_t delayed = EndOfToneAfterBurst(300);
    EXPECT_LT(control, 400u);
    EXPECT_NEAR(static_cast<double>(delayed - control), 1200 * 48000.0 / 49716.0, 20.0);
}

TEST(OplChipTest, ChipThatWasNeverKeyedOnIsSilent)
{
    OfflineAudio audio(48000);
    const std::vector<int16_t> samples = audio.Render(4800);
    for (int16_t s : samples)
        ASSERT_EQ(s, 0);
}

TEST(RepeatTableTest, ChipRateToCommonOutputRates)
{
    const struct {
        uint32_t outputRate;
        uint32_t dropped;
    } cases[] = {{48000, 1716}, {44100, 5616}};
    for (const auto& c : cases) {
        const std::vector<uint32_t> table = BuildRepeatTable(c.outputRate, 49716);
        ASSERT_EQ(table.size(), 49716u);
        EXPECT_EQ(std::accumulate(table.begin(), table.end(), 0u), c.outputRate);
        EXPECT_EQ(static_cast<uint32_t>(std::count(table.begin(), table.end(), 0u)), c.dropped);
        EXPECT_EQ(static_cast<uint32_t>(std::count(table.begin(), table.end(), 1u)), 49716 - c.dropped);
        // Dropped samples are spread out: never two in a row.
        for (size_t i = 1; i < table.size(); i++)
            ASSERT_FALSE(table[i] == 0 && table[i - 1] == 0) << c.outputRate << " at " << i;
    }
}

TEST(RepeatTableTest, ResamplerDropsRepeatsAndCarriesAcrossCalls)
{
    RepetitionResampler down;
    down.Reset(2, 3); // entries 0, 1, 1
    const int16_t source[] = {10, 11, 12, 13, 14, 15};
    int16_t out[8] = {};
    RepetitionResampler::Result r = down.Resample(source, 6, out, 8);
    EXPECT_EQ(r.consumed, 6u);
    EXPECT_EQ(r.produced, 4u);
    EXPECT_EQ((std::vector<int16_t>(out, out + 4)), (std::vector<int16_t>{11, 12, 14, 15}));

    RepetitionResampler up;
    up.Reset(3, 2); // entries 1, 2
    const int16_t a[] = {1, 2};
    r = up.Resample(a, 2, out, 2);
    EXPECT_EQ(r.consumed, 2u);
    EXPECT_EQ(r.produced, 2u);
    r = up.Resample(a, 0, out, 5); // the pending repeat of 2 comes first
    EXPECT_EQ(r.consumed, 0u);
    EXPECT_EQ(r.produced, 1u);
    EXPECT_EQ(out[0], 2);
    const int16_t b[] = {3, 4};
    r = up.Resample(b, 2, out, 5);
    EXPECT_EQ(r.consumed, 2u);
    EXPECT_EQ((std::vector<int16_t>(out, out + r.produced)), (std::vector<int16_t>{3, 4, 4}));
}

TEST(MixerTest, LowOutputRateAlwaysFillsTheBuffer)
{
    // At 2000 Hz most chip samples map to no output frame; the mixer must still finish.
    OfflineAudio audio(2000, true, 64);
    WriteSustainedTone(580, 4);
    const std::vector<int16_t> samples = audio.Render(4000);
    EXPECT_EQ(samples.size(), 4000u);
    EXPECT_NE(*std::max_element(samples.begin(), samples.end()), 0);
}

class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name(name)
    {
        const char* old = std::getenv(name);
        hadValue = old != nullptr;
        if (old)
            previous = old;
        setenv(name, value, 1);
    }
    ~EnvironmentVariable()
    {
        if (hadValue)
            setenv(name.c_str(), previous.c_str(), 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::string name;
    std::string previous;
    bool hadValue = false;
};

TEST(AudioDeviceTest, WithoutADeviceTheBackEndIsSilentAndInert)
{
    EnvironmentVariable driver("SDL_AUDIODRIVER", "hollowdeep-no-such-driver");
    ApplyBackEndDefaults();
    StartAudio();
    EXPECT_FALSE(IsAudioDeviceOpen());
    EXPECT_FALSE(IsOplActive());
    EXPECT_EQ(GetOutputRate(), 500);
    EXPECT_EQ(GetOutputChannels(), 1);
    int writes = 0;
    static int* counter = nullptr;
    counter = &writes;
    SetOplWriteObserver([](uint8_t, uint8_t) { ++*counter; });
    LockAudio();
    LockAudio();
    BE_ST_OPL2Write(0xB0, 0x20);
    UnlockAudio();
    UnlockAudio();
    EXPECT_EQ(writes, 0);
    SetOplWriteObserver(nullptr);
    StopAudio();
}

TEST(AudioDeviceTest, OpensTheDeviceAtTheRequestedFormat)
{
    EnvironmentVariable driver("SDL_AUDIODRIVER", "dummy");
    ApplyBackEndDefaults();
    StartAudio();
    ASSERT_TRUE(IsAudioDeviceOpen());
    EXPECT_TRUE(IsOplActive());
    EXPECT_EQ(GetOutputRate(), 48000);
    EXPECT_EQ(GetOutputChannels(), 2);
    StopAudio();
    EXPECT_FALSE(IsAudioDeviceOpen());
    EXPECT_FALSE(IsOplActive());
}
}

// A program can end through exit() while SDL's audio thread is still mixing: Xlib ends it so
// when the X server goes away. The static destructors that exit() runs must leave the mixer's
// buffers to that thread; under AddressSanitizer a freed one is reported and fails the exit.
namespace {
std::atomic<uint64_t> buffersMixedAtExit{0};
std::atomic<bool> exitWatchArmed{false};

// Made before the back end's own state (this file is linked before the audio library), so
// destroyed after it: the mixer then gets a few more buffers in, as it would in a program
// whose exit takes a moment longer.
struct ExitWatch {
    ~ExitWatch()
    {
        if (!exitWatchArmed.load())
            return;
        const uint64_t seen = buffersMixedAtExit.load();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (buffersMixedAtExit.load() < seen + 3 && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
    }
} exitWatch;
}

TEST(AudioExitTest, ExitWhileTheMixerRunsLeavesItsBuffersAlone)
{
    // The child is this program started again; its leak check at exit would stop the still
    // running mixer thread, so it is left out there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string saved = options ? options : "";
    setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    EXPECT_EXIT(
        {
            ApplyBackEndDefaults();
            OfflineAudioFormat format;
            format.bufferFrames = 256;
            StartAudioOffline(format);
            // Never joined: the thread mixes until the process ends, as SDL's would.
            static std::thread* mixer = new std::thread([] {
                std::vector<int16_t> buffer(2 * 256);
                for (;;) {
                    BEL_ST_AudioMixerCallback(buffer.data(), 256);
                    buffersMixedAtExit++;
                }
            });
            (void)mixer;
            while (buffersMixedAtExit.load() < 10)
                std::this_thread::yield();
            exitWatchArmed = true;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    if (options)
        setenv("ASAN_OPTIONS", saved.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
}
