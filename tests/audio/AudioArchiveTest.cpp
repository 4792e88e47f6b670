/*
 * Checks that AudioArchive reads back what SoundArchiveWriter generates, then drives AudioPlayer
 * through the offline back end. ForgedArchive builds a dictionary, the chunk offsets and an
 * AudioArchiveLayout from a SoundArchiveContent, and writes the file into a temporary folder. The
 * layout holds pointers to the struct's own offsets and dictionary, so editing forged.offsets
 * changes what the next AudioArchive sees. The tests cover both music header forms, the
 * chunk-to-sound mapping, empty and damaged chunks, fatal errors (through the message CatchFatal
 * returns), and an archive made over bytes in memory.
 */
#include "audio/AudioArchive.h"
#include "audio/AudioBackEnd.h"
#include "audio/AudioPlayer.h"
#include "audio/SoundManager.h"
#include "platform/Log.h"
#include "tests/audio/OfflineAudio.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/SoundArchiveWriter.h"
#include "tools/forge/SyntheticSounds.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A generated sound file in a temporary folder with the layout that describes it.
struct ForgedArchive {
    ForgedArchive(const SoundArchiveContent& content, int32_t soundCount, bool extendedHeader,
                  const std::string& diskName = "audio.tst")
    {
        // The dictionary must come first, since packing the offsets needs it; the layout in turn
        // needs both, and Rewrite needs the layout.
        dictionary = SoundArchiveWriter::BuildDictionary(content, soundCount, extendedHeader);
        offsets = SoundArchiveWriter::PackOffsets(content, dictionary, soundCount, extendedHeader);
        // The layout points at this object's offsets and dictionary, so a copy of the struct would
        // still refer to the original's members.
        layout = AudioArchiveLayout{"AUDIO.TST", &offsets, dictionary.data(), soundCount, extendedHeader};
        Rewrite(content, diskName);
    }
    // Writes again with the existing layout; content that no longer fits that layout makes Write
    // throw invalid_argument.
    void Rewrite(const SoundArchiveContent& content, const std::string& diskName = "audio.tst")
    {
        folder.Write(diskName, SoundArchiveWriter::Write(layout, content));
    }

    TempFolder folder;
    HuffmanDictionary dictionary{};
    std::vector<int32_t> offsets;
    AudioArchiveLayout layout{};
};

// With length 0 the range is empty, so a null data pointer still gives an empty vector.
std::vector<uint8_t> Bytes(const uint8_t* data, uint32_t length) { return std::vector<uint8_t>(data, data + length); }

class AudioArchiveRoundTripTest : public ::testing::TestWithParam<bool> {};

TEST_P(AudioArchiveRoundTripTest, EverySoundAndTuneReadsBackAsWritten)
{
    // The parameter selects the extended music header, so each case runs once with each form.
    const bool extendedHeader = GetParam();
    const SoundArchiveContent content = SyntheticSounds::Make(5, 2);
    ForgedArchive forged(content, 5, extendedHeader);
    AudioArchive archive(forged.layout, forged.folder.Path());
    EXPECT_EQ(Log::Instance().GetMessages().back(), "Loading AUDIO.TST");

    for (uint16_t i = 0; i < 5; i++) {
        const PCSpeakerSound* pc = archive.GetPcSpeakerSound(i);
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(Bytes(pc->GetData(), pc->GetLength()), content.pcSpeakerSounds[i]->data);
        EXPECT_EQ(pc->GetPriority(), content.pcSpeakerSounds[i]->priority);

        const AdlibSound* adlib = archive.GetAdlibSound(i);
        ASSERT_NE(adlib, nullptr);
        EXPECT_EQ(Bytes(adlib->GetData(), adlib->GetLength()), content.adlibSounds[i]->data);
        // The instrument is compared as exactly 16 bytes.
        EXPECT_EQ(Bytes(adlib->GetInstrument(), 16),
                  std::vector<uint8_t>(content.adlibSounds[i]->instrument.begin(), content.adlibSounds[i]->instrument.end()));
        EXPECT_EQ(adlib->GetBlock(), content.adlibSounds[i]->block);
        // The same pointer on a second call shows that the decoded sound is kept, not rebuilt.
        EXPECT_EQ(archive.GetPcSpeakerSound(i), pc); // cached
        EXPECT_EQ(archive.GetAdlibSound(i), adlib);
    }
    for (uint16_t t = 0; t < 2; t++) {
        const DataChunk* tune = archive.GetMusic(t);
        ASSERT_NE(tune, nullptr);
        const std::vector<uint8_t> expanded = SoundArchiveWriter::ExpandTune(content.tunes[t], extendedHeader);
        // A tune chunk holds only the events: the expanded tune minus a 2-byte header, or minus 38
        // bytes with the extended header.
        const size_t eventsAt = extendedHeader ? 38 : 2;
        EXPECT_EQ(Bytes(tune->GetChunk(), tune->GetSize()), std::vector<uint8_t>(expanded.begin() + eventsAt, expanded.end()));
        EXPECT_EQ(archive.GetMusic(t), tune);
    }
}

INSTANTIATE_TEST_SUITE_P(MusicHeaders, AudioArchiveRoundTripTest, ::testing::Values(false, true));

// Sound count 34 with 104 offsets, as the second game has it.
TEST(AudioArchiveTest, ChunksMapToSoundsAndTunes)
{
    SoundArchiveContent content = SyntheticSounds::Make(34, 1);
    for (int i = 0; i < 34; i++) {
        // The first byte of each sound identifies its chunk: PC sound i holds i and adlib sound i
        // holds 100 + i, so a wrong mapping shows as a wrong value.
        content.pcSpeakerSounds[i]->data.assign(3, static_cast<uint8_t>(i));
        content.adlibSounds[i]->data.assign(2, static_cast<uint8_t>(100 + i));
    }
    ForgedArchive forged(content, 34, true);
    ASSERT_EQ(forged.offsets.size(), 104u);
    AudioArchive archive(forged.layout, forged.folder.Path());

    EXPECT_EQ(archive.GetPcSpeakerSound(5)->GetData()[0], 5);
    EXPECT_EQ(archive.GetAdlibSound(5)->GetData()[0], 105);
    // Adlib sound 5 is chunk 34 + 5 = 39, and its size is the difference between the next offset
    // and its own.
    EXPECT_EQ(archive.GetChunkSize(39), forged.offsets[40] - forged.offsets[39]);
    EXPECT_GT(archive.GetChunkSize(102), 0);
    ASSERT_NE(archive.GetMusic(0), nullptr);
    // Music t maps to chunk 102 + t, so with 104 offsets tune 1 would land on chunk 103.
    EXPECT_EQ(archive.GetMusic(1), nullptr); // chunk 103 is the closing entry
    EXPECT_EQ(archive.GetChunkSize(103), 0);
    // An index past the offsets gives size 0 rather than an error.
    EXPECT_EQ(archive.GetChunkSize(500), 0);
    // Index 34 is one past the 34 sounds of each kind.
    EXPECT_EQ(archive.GetPcSpeakerSound(34), nullptr);
    EXPECT_EQ(archive.GetAdlibSound(34), nullptr);
    EXPECT_EQ(archive.GetMusic(34), nullptr);
}

TEST(AudioArchiveTest, EmptyChunksGiveEmptySoundsOrNone)
{
    SoundArchiveContent content = SyntheticSounds::Make(3, 1);
    content.adlibSounds[0]->data.clear();      // 23 expanded bytes: an empty sound
    content.pcSpeakerSounds[1]->data.clear();  // 6 expanded bytes: an empty sound
    content.pcSpeakerSounds[2] = std::nullopt; // no chunk bytes at all: none
    content.tunes[0].events.clear();
    ForgedArchive forged(content, 3, true);
    AudioArchive archive(forged.layout, forged.folder.Path());

    const AdlibSound* adlib = archive.GetAdlibSound(0);
    ASSERT_NE(adlib, nullptr);
    EXPECT_EQ(adlib->GetLength(), 0u);
    // An empty adlib sound has no data pointer and a zero modulator character.
    EXPECT_EQ(adlib->GetData(), nullptr);
    EXPECT_EQ(adlib->GetModulatorCharacter(), 0);
    ASSERT_NE(archive.GetPcSpeakerSound(1), nullptr);
    EXPECT_EQ(archive.GetPcSpeakerSound(1)->GetLength(), 0u);
    EXPECT_EQ(archive.GetPcSpeakerSound(2), nullptr);
    ASSERT_NE(archive.GetMusic(0), nullptr);
    EXPECT_EQ(archive.GetMusic(0)->GetSize(), 0u); // header only

    // A negative offset marks an empty chunk.
    forged.offsets[0] = -1;
    // The file is unchanged; only the offset table the layout points to now marks chunk 0 (PC
    // sound 0) as empty.
    AudioArchive marked(forged.layout, forged.folder.Path());
    EXPECT_EQ(marked.GetChunkSize(0), 0);
    EXPECT_EQ(marked.GetPcSpeakerSound(0), nullptr);
}

TEST(AudioArchiveTest, DamagedExpandedLengthGivesNoSound)
{
    const SoundArchiveContent content = SyntheticSounds::Make(2, 0);
    ForgedArchive forged(content, 2, false);
    // The bytes are built again here so that single bytes can be patched before they are written.
    std::vector<uint8_t> file = SoundArchiveWriter::Write(forged.layout, content);
    // With 2 sounds, chunk 1 is PC sound 1 and chunk 2 is adlib sound 0; byte 3 is the top byte of
    // the length at each chunk's start.
    file[static_cast<size_t>(forged.offsets[1]) + 3] = 0x7F; // a length of two billion bytes
    file[static_cast<size_t>(forged.offsets[2]) + 3] = 0xFF; // a negative length
    forged.folder.Write("audio.tst", file);
    AudioArchive archive(forged.layout, forged.folder.Path());
    EXPECT_EQ(archive.GetPcSpeakerSound(1), nullptr);
    EXPECT_EQ(Log::Instance().GetMessages().back(), "WARNING: Damaged chunk 1 in AUDIO.TST");
    EXPECT_EQ(archive.GetAdlibSound(0), nullptr);
    // The damage stays local: the untouched PC sound 0 still loads.
    EXPECT_NE(archive.GetPcSpeakerSound(0), nullptr);
}

TEST(AudioArchiveTest, FatalErrorsNameTheProblem)
{
    const SoundArchiveContent content = SyntheticSounds::Make(5, 1);
    ForgedArchive forged(content, 5, false);
    const std::vector<uint8_t> file = SoundArchiveWriter::Write(forged.layout, content);

    // Too few offsets: refused before the file is opened (here there is none).
    TempFolder empty;
    std::vector<int32_t> shortOffsets(forged.offsets.begin(), forged.offsets.begin() + 10);
    AudioArchiveLayout shortLayout = forged.layout;
    shortLayout.chunkOffsets = &shortOffsets;
    // CatchFatal returns the fatal message, or an empty string when the code runs without one.
    EXPECT_EQ(CatchFatal([&] { AudioArchive archive(shortLayout, empty.Path()); }),
              "Insufficient entries (10) in AUDIO.TST for 5 PC and adlib sounds");

    EXPECT_EQ(CatchFatal([&] { AudioArchive archive(forged.layout, empty.Path()); }),
              "Failed to open " + (empty.Path() / "AUDIO.TST").string());

    TempFolder shortFile;
    // One byte short: the archive reads exactly the layout's size, so the message names the full
    // written length.
    shortFile.Write("AUDIO.TST", std::vector<uint8_t>(file.begin(), file.end() - 1));
    EXPECT_EQ(CatchFatal([&] { AudioArchive archive(forged.layout, shortFile.Path()); }),
              "Failed to read " + std::to_string(file.size()) + " bytes from AUDIO.TST");

    // A longer file is fine: only the layout's bytes are read.
    TempFolder longFile;
    std::vector<uint8_t> longer = file;
    longer.resize(file.size() + 100, 0xEE);
    longFile.Write("AUDIO.TST", longer);
    EXPECT_EQ(CatchFatal([&] { AudioArchive archive(forged.layout, longFile.Path()); }), "");
}

// Made over bytes already in memory (a generated file), the archive reads what it reads from
// disk, and holds the file to the layout's size the same way.
TEST(AudioArchiveTest, AFileInMemoryReadsAsTheSameFileOnDisk)
{
    const SoundArchiveContent content = SyntheticSounds::Make(3, 1);
    ForgedArchive forged(content, 3, true);
    const std::vector<uint8_t> file = SoundArchiveWriter::Write(forged.layout, content);
    AudioArchive onDisk(forged.layout, forged.folder.Path());
    AudioArchive inMemory(forged.layout, file);
    for (uint16_t i = 0; i < 3; i++) {
        const PCSpeakerSound* pc = inMemory.GetPcSpeakerSound(i);
        const AdlibSound* adlib = inMemory.GetAdlibSound(i);
        ASSERT_NE(pc, nullptr);
        ASSERT_NE(adlib, nullptr);
        EXPECT_EQ(Bytes(pc->GetData(), pc->GetLength()),
                  Bytes(onDisk.GetPcSpeakerSound(i)->GetData(), onDisk.GetPcSpeakerSound(i)->GetLength()));
        EXPECT_EQ(Bytes(adlib->GetData(), adlib->GetLength()),
                  Bytes(onDisk.GetAdlibSound(i)->GetData(), onDisk.GetAdlibSound(i)->GetLength()));
    }
    ASSERT_NE(inMemory.GetMusic(0), nullptr);
    EXPECT_EQ(Bytes(inMemory.GetMusic(0)->GetChunk(), inMemory.GetMusic(0)->GetSize()),
              Bytes(onDisk.GetMusic(0)->GetChunk(), onDisk.GetMusic(0)->GetSize()));

    const std::vector<uint8_t> cut(file.begin(), file.end() - 1);
    EXPECT_EQ(CatchFatal([&] { AudioArchive archive(forged.layout, cut); }),
              "Failed to read " + std::to_string(file.size()) + " bytes from AUDIO.TST");
    std::vector<uint8_t> longer = file;
    longer.resize(file.size() + 100, 0xEE);
    EXPECT_EQ(CatchFatal([&] { AudioArchive archive(forged.layout, longer); }), "");
}

TEST(SoundArchiveWriterTest, ChunksThatDoNotFitTheirPlaceAreRefused)
{
    const SoundArchiveContent content = SyntheticSounds::Make(2, 1);
    ForgedArchive forged(content, 2, false);
    SoundArchiveContent bigger = content;
    // Growing sound 0 to 200 bytes overruns the space its offsets allow in a layout made for the
    // original content.
    bigger.pcSpeakerSounds[0]->data.push_back(1);
    bigger.pcSpeakerSounds[0]->data.resize(200, 7);
    EXPECT_THROW(SoundArchiveWriter::Write(forged.layout, bigger), std::invalid_argument);
    SoundArchiveContent tooMany = content;
    // Three tunes do not fit a layout built for one.
    tooMany.tunes.resize(3);
    EXPECT_THROW(SoundArchiveWriter::Write(forged.layout, tooMany), std::invalid_argument);
}

class AudioPlayerTest : public ::testing::Test {
protected:
    // Member order matters: content is declared before forged, whose initializer reads it, and
    // audio comes first so it is destroyed last.
    AudioPlayerTest() : content(SyntheticSounds::Make(3, 1)), forged(content, 3, true)
    {
        archive = std::make_unique<AudioArchive>(forged.layout, forged.folder.Path());
        // The archive is created before the sound system starts.
        StartSoundSystem();
    }

    OfflineAudio audio;
    SoundArchiveContent content;
    ForgedArchive forged;
    std::unique_ptr<AudioArchive> archive;
};

TEST_F(AudioPlayerTest, PlaysTheSoundOfTheCurrentMode)
{
    AudioPlayer player(archive.get());
    // The counter is static so that the capture-free observer lambda can reach it; it is reset
    // because a static keeps its value across runs.
    static int keyOns = 0;
    keyOns = 0;
    // Counts writes to register 0xB0 with bit 0x20 set, the key-on writes.
    SetOplWriteObserver([](uint8_t reg, uint8_t value) { keyOns += reg == 0xB0 && (value & 0x20); });

    player.Play(1); // mode Off: nothing
    EXPECT_FALSE(player.IsPlaying());

    SetSoundMode(SoundMode::PcSpeaker);
    player.Play(1);
    EXPECT_TRUE(player.IsPlaying());
    const std::vector<int16_t> samples = audio.Render(4800);
    EXPECT_NE(*std::max_element(samples.begin(), samples.end()), 0);
    // A PC speaker sound produces output without keying the OPL chip.
    EXPECT_EQ(keyOns, 0);

    SetSoundMode(SoundMode::Adlib);
    // Changing the sound mode stops the sound that is playing.
    EXPECT_FALSE(player.IsPlaying());
    player.Play(2);
    EXPECT_TRUE(player.IsPlaying());
    audio.Render(4800);
    EXPECT_GT(keyOns, 0);
    player.Play(3); // no such sound: the current one plays on
    EXPECT_TRUE(player.IsPlaying());
    SetOplWriteObserver(nullptr);
}

TEST_F(AudioPlayerTest, MusicStartsOnlyInAdlibMusicMode)
{
    AudioPlayer player(archive.get());
    static int musicWrites = 0;
    musicWrites = 0;
    // Writes to registers 0xA1 and 0xA2 are counted as music activity.
    SetOplWriteObserver([](uint8_t reg, uint8_t) { musicWrites += reg == 0xA1 || reg == 0xA2; });
    player.StartMusic(0);
    audio.Render(4800);
    EXPECT_EQ(musicWrites, 0);

    // The mode change reports success; music that starts before it writes nothing.
    ASSERT_TRUE(SetMusicMode(MusicMode::Adlib));
    player.StartMusic(0);
    audio.Render(48000);
    EXPECT_GT(musicWrites, 0);
    player.StopMusic();
    // After StopMusic a further second of rendering must add no such writes.
    const int written = musicWrites;
    audio.Render(48000);
    EXPECT_EQ(musicWrites, written);
    SetOplWriteObserver(nullptr);
}
}
