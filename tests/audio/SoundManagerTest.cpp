/*
 * Tests the sound manager's control functions against the real mixer with no sound card: start-up,
 * sound and music mode switches, effect start rules, when effects and music step, and how chunks
 * become records. Adlib behaviour is checked by recording each register write through the write
 * observer, either with WriteRecorder or with capture-less lambdas writing into statics.
 * PC-speaker behaviour is checked on samples rendered by OfflineAudio. Chunks are built by hand
 * with the same little-endian header the record types read. Each test creates its own OfflineAudio
 * and calls StartSoundSystem, and builds the recorder after any writes it does not want to see.
 */
#include "audio/AdlibSound.h"
#include "audio/AudioBackEnd.h"
#include "audio/PCSpeakerSound.h"
#include "audio/SoundManager.h"
#include "platform/ByteReader.h"
#include "tests/audio/OfflineAudio.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
using Write = std::pair<int, int>;
using Writes = std::vector<Write>;

// The observer is given a free function or capture-less lambda, so the target vector is reached
// through this global; it is null outside a WriteRecorder's life, and only one recorder may exist
// at a time.
Writes* recorded = nullptr;
void RecordWrite(uint8_t reg, uint8_t value) { recorded->push_back({reg, value}); }

// Records the register writes that reach the chip while it lives.
class WriteRecorder {
public:
    WriteRecorder()
    {
        recorded = &writes;
        SetOplWriteObserver(RecordWrite);
    }
    // The observer is removed before the pointer is cleared, so no write can reach RecordWrite
    // with a null target.
    ~WriteRecorder()
    {
        SetOplWriteObserver(nullptr);
        recorded = nullptr;
    }
    // Returns the writes since the last Take and leaves the list empty, so each expectation sees
    // only the writes of one step.
    Writes Take() { return std::exchange(writes, {}); }

private:
    Writes writes;
};

// Speaker chunk layout: 32-bit stored length, 16-bit priority of 7, then the data bytes;
// storedLength may differ from data.size() to test how records are cut to what the chunk holds.
std::vector<uint8_t> PcSpeakerChunk(const std::vector<uint8_t>& data, uint32_t storedLength)
{
    std::vector<uint8_t> chunk;
    AppendU32LE(chunk, storedLength);
    AppendU16LE(chunk, 7);
    chunk.insert(chunk.end(), data.begin(), data.end());
    return chunk;
}

// Adlib chunk layout: 32-bit length, 16-bit priority of 3, 16 instrument bytes, a block byte, then
// the data. The distinct instrument values 1 to 16 let a test see which byte reached which
// register.
std::vector<uint8_t> AdlibChunk(const std::vector<uint8_t>& data, uint8_t block)
{
    std::vector<uint8_t> chunk;
    AppendU32LE(chunk, static_cast<uint32_t>(data.size()));
    AppendU16LE(chunk, 3);
    for (uint8_t i = 1; i <= 16; i++)
        chunk.push_back(i); // instrument bytes 1..16 in file order
    chunk.push_back(block);
    chunk.insert(chunk.end(), data.begin(), data.end());
    return chunk;
}

PCSpeakerSound MakePcSpeaker(const std::vector<uint8_t>& data)
{
    const std::vector<uint8_t> chunk = PcSpeakerChunk(data, static_cast<uint32_t>(data.size()));
    return PCSpeakerSound(chunk.data(), static_cast<uint32_t>(chunk.size()));
}

AdlibSound MakeAdlib(const std::vector<uint8_t>& data, uint8_t block)
{
    const std::vector<uint8_t> chunk = AdlibChunk(data, block);
    return AdlibSound(chunk.data(), static_cast<uint32_t>(chunk.size()));
}

// The ten writes expected when the effect instrument is cleared: registers 0x20, 0x40, 0x60, 0x80
// and 0xE0, then each of them plus 3, all set to 0.
const Writes SilentInstrumentWrites = {{0x20, 0}, {0x40, 0}, {0x60, 0}, {0x80, 0}, {0xE0, 0},
                                       {0x23, 0}, {0x43, 0}, {0x63, 0}, {0x83, 0}, {0xE3, 0}};

Writes Concat(std::initializer_list<Writes> parts)
{
    Writes all;
    for (const Writes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(SoundManagerTest, StartUpResetsTheChipInOrder)
{
    OfflineAudio audio;
    // The recorder is built before StartSoundSystem so the whole reset sequence is captured and
    // compared exactly, order included.
    WriteRecorder recorder;
    StartSoundSystem();
    Writes expected = {{0x04, 0x60}, {0x04, 0x80}, {0x02, 0xFF}, {0x04, 0x21}, {0x04, 0x60}, {0x04, 0x80}};
    for (int reg = 0x01; reg <= 0xF5; reg++)
        expected.push_back({reg, 0});
    expected.push_back({0x01, 0x20});
    expected.push_back({0x08, 0x00});
    EXPECT_EQ(recorder.Take(), expected);
    // After start-up both modes are Off, so nothing plays until a mode is set.
    EXPECT_EQ(GetSoundMode(), SoundMode::Off);
    EXPECT_EQ(GetMusicMode(), MusicMode::Off);
    StartSoundSystem(); // a second start does nothing
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(SoundManagerTest, AdlibEffectLoadsItsInstrumentAndStepsPerTick)
{
    OfflineAudio audio;
    StartSoundSystem();
    WriteRecorder recorder;
    SetSoundMode(SoundMode::Adlib);
    // Switching to Adlib writes 0 to 0xBD and clears the effect instrument before any effect
    // starts.
    EXPECT_EQ(recorder.Take(), Concat({{{0xBD, 0}}, SilentInstrumentWrites}));

    const AdlibSound sound = MakeAdlib({0x50, 0, 0x60}, 11); // block 11 counts as 3
    StartAdlibSound(sound);
    // Starting writes 0xB0 = 0 first. Then odd instrument bytes 1, 3, 5, 7 and 9 go to 0x20, 0x40,
    // 0x60, 0x80 and 0xE0, and even bytes 2 to 10 go to those registers plus 3; bytes 11 to 16 are
    // not written.
    EXPECT_EQ(recorder.Take(), (Writes{{0xB0, 0}, {0x20, 1}, {0x40, 3}, {0x60, 5}, {0x80, 7}, {0xE0, 9},
                                        {0x23, 2}, {0x43, 4}, {0x63, 6}, {0x83, 8}, {0xE3, 10}}));
    EXPECT_TRUE(IsSoundEffectPlaying());
    for (int tick = 0; tick < 4; tick++)
        SoundTimerService();
    // Four ticks for three data bytes. Tick 0 writes 0x50 to 0xA0 and 0x2C to 0xB0, where 0x2C =
    // 0x20 | (3 << 2) with block 3. Tick 1 plays the 0 byte as 0xB0 = 0 only, tick 2 plays 0x60,
    // and tick 3 writes 0xB0 = 0 and ends the effect.
    EXPECT_EQ(recorder.Take(), (Writes{{0xA0, 0x50}, {0xB0, 0x2C}, {0xB0, 0}, {0xA0, 0x60}, {0xB0, 0x2C}, {0xB0, 0}}));
    EXPECT_FALSE(IsSoundEffectPlaying());
}

TEST(SoundManagerTest, ModeSwitchesSilenceTheOldOutput)
{
    OfflineAudio audio;
    StartSoundSystem();
    WriteRecorder recorder;
    SetSoundMode(SoundMode::Adlib);
    recorder.Take();
    SetSoundMode(SoundMode::PcSpeaker);
    // Leaving Adlib writes 0xB0 = 0, 0xBD = 0 and 0xB0 = 0 again, then clears the instrument, so
    // the chip is left silent for speaker mode.
    EXPECT_EQ(recorder.Take(), Concat({{{0xB0, 0}, {0xBD, 0}, {0xB0, 0}}, SilentInstrumentWrites}));
    EXPECT_EQ(GetSoundMode(), SoundMode::PcSpeaker);
    SetSoundMode(SoundMode::PcSpeaker); // same mode: nothing for the chip
    EXPECT_TRUE(recorder.Take().empty());
    // Going from speaker to Off touches no chip register.
    SetSoundMode(SoundMode::Off);
    EXPECT_TRUE(recorder.Take().empty());
}

// Rendered through the mixer, a speaker effect of k bytes sounds from the first tick to
// the start of tick k - 1, where its last step switches the speaker off.
TEST(SoundManagerTest, PcSpeakerEffectOfKBytesSoundsForKMinusOneTicks)
{
    OfflineAudio audio(48000, false);
    StartSoundSystem();
    SetSoundMode(SoundMode::PcSpeaker);
    // Seven bytes, k = 7: the 0 at index 3 is the silent tick checked below, and the effect stops
    // sounding at the start of tick 6.
    const PCSpeakerSound sound = MakePcSpeaker({20, 20, 40, 0, 40, 255, 33});
    StartPcSpeakerSound(sound);
    const std::vector<int16_t> samples = audio.Render(4000);

    const uint64_t n = 8514ull * 48000;
    // Tick k starts at sample k * 8514 * 48000 / 1193182, about 342.5 * k, so tick 6 starts at
    // sample 2055.
    const size_t end = static_cast<size_t>(6 * n / 1193182);
    size_t lastSound = 0;
    for (size_t i = 0; i < samples.size(); i++)
        if (samples[i] != 0)
            lastSound = i;
    EXPECT_LT(lastSound, end);
    EXPECT_GT(lastSound, end - 20); // divisor 33 x 60 flips every ~40 samples
    EXPECT_FALSE(IsSoundEffectPlaying());
    // Tick 3 plays byte 0: silence from its start to tick 4.
    const size_t tick3 = static_cast<size_t>(3 * n / 1193182);
    const size_t tick4 = static_cast<size_t>(4 * n / 1193182);
    for (size_t i = tick3; i < tick4; i++)
        ASSERT_EQ(samples[i], 0) << i;
}

TEST(SoundManagerTest, EffectStartRules)
{
    OfflineAudio audio(48000, false);
    StartSoundSystem();
    SetSoundMode(SoundMode::PcSpeaker);

    // An effect of length 0 has no step and ends at once.
    const PCSpeakerSound empty = MakePcSpeaker({});
    StartPcSpeakerSound(empty);
    EXPECT_FALSE(IsSoundEffectPlaying());

    // Two effects started in one tick: only the second plays.
    const PCSpeakerSound first = MakePcSpeaker({10, 10, 10, 10});
    const PCSpeakerSound second = MakePcSpeaker({0, 0});
    StartPcSpeakerSound(first);
    StartPcSpeakerSound(second);
    // The second start replaces the first before any tick runs, and its two zero bytes sound
    // nothing, so all 1000 samples, about three ticks, are silent and the effect has ended.
    std::vector<int16_t> samples = audio.Render(1000);
    for (int16_t s : samples)
        ASSERT_EQ(s, 0);
    EXPECT_FALSE(IsSoundEffectPlaying());

    // A first byte of 255 keeps what the speaker did before; a later 255 is a real tone.
    {
        // The speaker level is state the mixer reads, so it is set while holding the audio lock.
        AudioLockGuard guard;
        SetPcSpeakerLevel(true);
    }
    const PCSpeakerSound held = MakePcSpeaker({255, 255, 0, 255, 255});
    StartPcSpeakerSound(held);
    EXPECT_TRUE(IsSoundEffectPlaying());
    samples = audio.Render(1800);
    const uint64_t n = 8514ull * 48000;
    // Maps effect step k to an index in this render. The first 1000 samples covered ticks 0 to 2,
    // so step 0 falls on tick 3 at sample 1027, which is index 27 here.
    const auto tickStart = [&](uint64_t k) { return static_cast<size_t>((k + 3) * n / 1193182) - 1000; };
    for (size_t i = 0; i < tickStart(2); i++)
        ASSERT_EQ(samples[i], 8192) << i;
    for (size_t i = tickStart(2); i < tickStart(3); i++)
        ASSERT_EQ(samples[i], 0) << i;
    // Divisor 15300 flips every 307.7 samples: once before the effect ends a tick later.
    std::vector<size_t> edges;
    for (size_t i = tickStart(3) + 1; i < samples.size(); i++)
        if (samples[i] != samples[i - 1])
            edges.push_back(i - tickStart(3));
    // The first edge is the tick-3 tone flipping at 307.7, rounded up to 308; the second is the
    // speaker going silent when step 4 begins, at index 342 or 343 from step 3.
    EXPECT_EQ(edges, (std::vector<size_t>{308, tickStart(4) - tickStart(3)}));
}

TEST(SoundManagerTest, EffectsStepEveryFourthCallWhileTheMusicModeIsAdlib)
{
    OfflineAudio audio;
    StartSoundSystem();
    // Adlib music needs the chip, which OfflineAudio emulates by default.
    ASSERT_TRUE(SetMusicMode(MusicMode::Adlib));
    SetSoundMode(SoundMode::Adlib);
    WriteRecorder recorder;
    const AdlibSound sound = MakeAdlib({1, 2, 3, 4, 5, 6, 7, 8}, 2);
    StartAdlibSound(sound);
    recorder.Take();
    // Each data byte is nonzero and writes 0xA0 once per step, so counting those writes counts
    // steps: 16 calls give 4.
    for (int call = 0; call < 16; call++)
        SoundTimerService();
    int steps = 0;
    for (const Write& w : recorder.Take())
        steps += w.first == 0xA0;
    EXPECT_EQ(steps, 4);
}

// One music stream event as stored: register, value, then a little-endian 16-bit delay in service
// calls before the next event; a delay of 0 plays the next event in the same call.
struct Event {
    uint8_t reg;
    uint8_t value;
    uint16_t delay;
};

std::vector<uint8_t> Events(const std::vector<Event>& events)
{
    std::vector<uint8_t> bytes;
    for (const Event& e : events) {
        bytes.push_back(e.reg);
        bytes.push_back(e.value);
        AppendU16LE(bytes, e.delay);
    }
    return bytes;
}

TEST(SoundManagerTest, MusicEventsAreTimedInTicksAndLoop)
{
    OfflineAudio audio;
    StartSoundSystem();
    ASSERT_TRUE(SetMusicMode(MusicMode::Adlib));
    // Trace: call 0 writes 1 and waits 2 calls; call 2 writes 2 and, with delay 0, also 3. The
    // tune restarts at call 3, so the pattern repeats every 3 calls.
    std::vector<uint8_t> tune = Events({{0xA1, 1, 2}, {0xA1, 2, 0}, {0xA1, 3, 3}});
    tune.push_back(0xA1); // a partial event is never read
    tune.push_back(0x99);
    StartMusicStream(tune.data(), static_cast<uint32_t>(tune.size()));

    // Static so the capture-less observer lambda can reach them; call is the loop counter itself,
    // so each logged write carries the call that produced it.
    static std::vector<std::pair<int, int>>* log = nullptr; // (service call, value)
    static int call = 0;
    std::vector<std::pair<int, int>> seen;
    log = &seen;
    call = 0;
    SetOplWriteObserver([](uint8_t reg, uint8_t value) {
        if (reg == 0xA1)
            log->push_back({call, value});
    });
    for (call = 0; call < 8; call++)
        SoundTimerService();
    SetOplWriteObserver(nullptr);
    // Call 2 plays the last event and the tune starts over at call 3; its delay is dropped.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 1}, {2, 2}, {2, 3}, {3, 1}, {5, 2}, {5, 3}, {6, 1}}));

    // Stopping keys off the music channels.
    WriteRecorder recorder;
    StopMusicStream();
    // Stopping writes 0xBD = 0 and then 0 to each register from 0xB1 to 0xBA; 0xB0, which effects
    // use, is not touched.
    Writes expected = {{0xBD, 0}};
    for (int reg = 0xB1; reg <= 0xBA; reg++)
        expected.push_back({reg, 0});
    EXPECT_EQ(recorder.Take(), expected);
    SoundTimerService();
    EXPECT_TRUE(recorder.Take().empty());
}

// One music event per tick, counted over one rendered second, shows the timer's rate.
TEST(SoundManagerTest, TimerRateFollowsTheMusicMode)
{
    OfflineAudio audio;
    StartSoundSystem();
    const std::vector<uint8_t> tune = Events({{0xA2, 1, 1}});
    static int events = 0;
    events = 0;
    SetOplWriteObserver([](uint8_t reg, uint8_t) { events += reg == 0xA2; });

    ASSERT_TRUE(SetMusicMode(MusicMode::Adlib));
    StartMusicStream(tune.data(), static_cast<uint32_t>(tune.size()));
    // The one-event tune with delay 1 loops, so each tick writes 0xA2 once; 1193182 / 2128 is
    // 560.7 ticks per second, so 561 tick starts land in the first second.
    audio.Render(48000);
    EXPECT_EQ(events, 561); // ticks of 2128 starting inside the first second

    // Music mode Off: effects step at about 140 Hz; the tune is not advanced.
    ASSERT_TRUE(SetMusicMode(MusicMode::Off));
    SetSoundMode(SoundMode::PcSpeaker);
    // 400 zero bytes keep the effect silent but still playing for 400 steps.
    std::vector<uint8_t> long0(400, 0);
    const PCSpeakerSound silence = MakePcSpeaker(long0);
    events = 0;
    StartPcSpeakerSound(silence);
    audio.Render(48000);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(IsSoundEffectPlaying());
    audio.Render(2 * 48000); // 400 steps at 140.14 Hz take 2.85 s
    EXPECT_FALSE(IsSoundEffectPlaying());
    SetOplWriteObserver(nullptr);
}

TEST(SoundManagerTest, WithoutTheChipAdlibMusicIsRefused)
{
    OfflineAudio audio(48000, false);
    StartSoundSystem();
    // Without the chip, Adlib music is refused and the music mode stays Off, while Adlib effects
    // are accepted and tracked as playing.
    EXPECT_FALSE(SetMusicMode(MusicMode::Adlib));
    EXPECT_EQ(GetMusicMode(), MusicMode::Off);
    EXPECT_TRUE(SetSoundMode(SoundMode::Adlib)); // granted, but silent
    const AdlibSound sound = MakeAdlib({1, 2}, 0);
    StartAdlibSound(sound);
    EXPECT_TRUE(IsSoundEffectPlaying());
    // Changing the sound mode ends the running effect.
    SetSoundMode(SoundMode::Off);
    EXPECT_FALSE(IsSoundEffectPlaying());
}

TEST(SoundRecordTest, ChunksAreCutToWhatTheyHold)
{
    // The header claims 1000 bytes but only 3 follow it, so the record is cut to 3.
    const std::vector<uint8_t> pcChunk = PcSpeakerChunk({1, 2, 3}, 1000);
    const PCSpeakerSound pc(pcChunk.data(), static_cast<uint32_t>(pcChunk.size()));
    EXPECT_EQ(pc.GetLength(), 3u);
    EXPECT_EQ(pc.GetPriority(), 7);
    EXPECT_EQ(pc.GetData()[2], 3);
    // With only the 6 header bytes, no data remains: the length is 0 and the data pointer is null.
    const PCSpeakerSound tiny(pcChunk.data(), 6);
    EXPECT_EQ(tiny.GetLength(), 0u);
    EXPECT_EQ(tiny.GetData(), nullptr);

    const std::vector<uint8_t> adChunk = AdlibChunk({9}, 5);
    const AdlibSound adlib(adChunk.data(), static_cast<uint32_t>(adChunk.size()));
    EXPECT_EQ(adlib.GetLength(), 1u);
    EXPECT_EQ(adlib.GetBlock(), 5);
    // The instrument bytes are 1 to 16, so a carrier wave of 10 is the tenth byte, the one the
    // start test sees written to 0xE3.
    EXPECT_EQ(adlib.GetCarrierWave(), 10);
    // 23 bytes is the 6-byte header plus 16 instrument bytes and the block byte; with no data the
    // whole record reads as empty, block and instrument included.
    const AdlibSound bare(adChunk.data(), 23); // header only: empty
    EXPECT_EQ(bare.GetLength(), 0u);
    EXPECT_EQ(bare.GetBlock(), 0);
    EXPECT_EQ(bare.GetModulatorCharacter(), 0);
}
}
