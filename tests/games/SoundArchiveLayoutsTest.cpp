/*
 * Fits each of the four games' sound layouts with synthetic sounds and one tune, writes them as an
 * archive file in a temporary folder, and opens that folder with the audio archive reader. The
 * test then compares each non-empty PC speaker and AdLib sound, and the tune, with what was
 * written. Each parameter pairs a game's name with the function that returns its layout.
 */
#include "audio/AudioArchive.h"
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/ossel/OsselDataFiles.h"
#include "games/thornreach/ThornreachDataFiles.h"
#include "games/wyrmfallow/WyrmfallowDataFiles.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/SoundArchiveWriter.h"
#include "tools/forge/SyntheticSounds.h"

#include <gtest/gtest.h>

namespace {
struct GameLayout {
    const char* name;
    const AudioArchiveLayout& (*get)();
};

class SoundArchiveLayoutsTest : public ::testing::TestWithParam<GameLayout> {};

// The generator fills each game's sound layout, and the reader finds every sound and the
// tune where the layout puts them.
TEST_P(SoundArchiveLayoutsTest, GeneratedFileReadsBackThroughTheGamesLayout)
{
    const AudioArchiveLayout& layout = GetParam().get();
    const SoundArchiveContent content = SyntheticSounds::FitTo(layout);
    TempFolder folder;
    const std::vector<uint8_t> file = SoundArchiveWriter::Write(layout, content);
    // The file must end exactly at the layout's last chunk offset, so the offset table spans the
    // whole written file.
    ASSERT_EQ(static_cast<int64_t>(file.size()), layout.chunkOffsets->back());
    folder.Write(layout.fileName, file);
    AudioArchive archive(layout, folder.Path());

    // filled counts PC speaker and AdLib sounds separately, so one index can add up to 2.
    int filled = 0;
    for (int32_t i = 0; i < layout.soundCount; i++) {
        const uint16_t index = static_cast<uint16_t>(i);
        if (content.pcSpeakerSounds[i] && !content.pcSpeakerSounds[i]->data.empty()) {
            const PCSpeakerSound* sound = archive.GetPcSpeakerSound(index);
            ASSERT_NE(sound, nullptr) << i;
            EXPECT_EQ(std::vector<uint8_t>(sound->GetData(), sound->GetData() + sound->GetLength()),
                      content.pcSpeakerSounds[i]->data);
            filled++;
        }
        if (content.adlibSounds[i] && !content.adlibSounds[i]->data.empty()) {
            const AdlibSound* sound = archive.GetAdlibSound(index);
            ASSERT_NE(sound, nullptr) << i;
            EXPECT_EQ(std::vector<uint8_t>(sound->GetData(), sound->GetData() + sound->GetLength()),
                      content.adlibSounds[i]->data);
            filled++;
        }
    }
    // Since each index adds at most 2, exceeding soundCount means more than half of the 2 ×
    // soundCount possible slots held data.
    EXPECT_GT(filled, layout.soundCount); // most sounds fit the stand-in places
    ASSERT_EQ(content.tunes.size(), 1u);
    const DataChunk* tune = archive.GetMusic(0);
    ASSERT_NE(tune, nullptr);
    // The tune chunk holds 4 bytes per event, and it must not be empty.
    EXPECT_EQ(tune->GetSize(), 4 * content.tunes[0].events.size());
    EXPECT_GT(tune->GetSize(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Games, SoundArchiveLayoutsTest,
                         ::testing::Values(GameLayout{"Ossel", OsselDataFiles::GetAudioArchiveLayout},
                                           GameLayout{"Wyrmfallow", WyrmfallowDataFiles::GetAudioArchiveLayout},
                                           GameLayout{"Thornreach", ThornreachDataFiles::GetAudioArchiveLayout},
                                           GameLayout{"Gravlund3D", Gravlund3DDataFiles::GetAudioArchiveLayout}),
                         [](const auto& info) { return std::string(info.param.name); });
}
