/*
 * Runs the separately built hollowdeep-audio command-line tool as a child process and checks the
 * WAV files it writes. SetUp finds the tool through the HOLLOWDEEP_BINARY_DIR environment variable
 * and skips each test when it is missing. Run shells out and turns the exit status into a plain
 * code, and ReadLeft checks the header fields and returns the left channel samples. Each test
 * writes into its own TempFolder.
 */
#include "platform/ByteReader.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// Runs the built hollowdeep-audio tool and measures the WAV file it writes.
class AudioToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A missing variable or binary makes the test skip instead of fail.
        const char* binaryDir = std::getenv("HOLLOWDEEP_BINARY_DIR");
        if (!binaryDir || !std::filesystem::exists(std::filesystem::path(binaryDir) / "hollowdeep-audio"))
            GTEST_SKIP() << "hollowdeep-audio is not built";
        tool = (std::filesystem::path(binaryDir) / "hollowdeep-audio").string();
    }

    int Run(const std::string& arguments)
    {
        // The tool path is wrapped in single quotes so spaces in it don't split the command;
        // output is discarded, so only the exit status is observed.
        const std::string command = "'" + tool + "' " + arguments + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        // A run that did not exit normally, such as one ended by a signal, yields -1, which never
        // equals an expected code of 0, 1 or 2.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The left channel of a 16-bit stereo WAV file at `rate`.
    std::vector<int16_t> ReadLeft(const std::filesystem::path& path, uint32_t rate)
    {
        const std::vector<uint8_t> bytes = ReadFileBytes(path);
        // The fixed offsets read below assume a plain 44-byte header with the data chunk straight
        // after the format chunk; a shorter file fails and gives no samples.
        EXPECT_GE(bytes.size(), 44u);
        if (bytes.size() < 44)
            return {};
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
        EXPECT_EQ(LoadU16LE(&bytes[22]), 2);    // channels
        EXPECT_EQ(LoadU32LE(&bytes[24]), rate); // sample rate
        EXPECT_EQ(LoadU16LE(&bytes[34]), 16);   // bits
        const uint32_t dataBytes = LoadU32LE(&bytes[40]);
        // The data size must cover every byte after the header, so any extra chunk or trailing
        // byte fails here.
        EXPECT_EQ(dataBytes + 44, bytes.size());
        std::vector<int16_t> left;
        // Each stereo frame is 4 bytes with the left sample first; a trailing partial frame is
        // ignored.
        for (size_t at = 44; at + 4 <= bytes.size(); at += 4)
            left.push_back(static_cast<int16_t>(LoadU16LE(&bytes[at])));
        return left;
    }

    std::string tool;
    TempFolder folder;
};

TEST_F(AudioToolTest, RendersASpeakerEffectUntilItEnds)
{
    const auto out = folder.Path() / "pc.wav";
    ASSERT_EQ(Run("--forge --pc 1 --out '" + out.string() + "'"), 0);
    const std::vector<int16_t> left = ReadLeft(out, 48000);
    // Generated PC-speaker sound 1 has 14 steps: it sounds for 13 ticks of divisor 8514.
    const uint64_t n = 8514ull * 48000;
    size_t last = 0;
    for (size_t i = 0; i < left.size(); i++) {
        // Only 0 and the single speaker level 8192 may appear, so the output carries no mixing or
        // filtering of the speaker signal.
        ASSERT_TRUE(left[i] == 0 || left[i] == 8192) << i;
        if (left[i] != 0)
            last = i;
    }
    // Tick k starts at sample k * 8514 * 48000 / 1193182, about 342.5 * k, so the last sounding
    // sample must fall inside tick 12, between 4110 and 4452.
    EXPECT_LT(last, 13 * n / 1193182);
    EXPECT_GT(last, 12 * n / 1193182);
}

TEST_F(AudioToolTest, RendersMusicForTheGivenTimeAndRefusesBadRequests)
{
    const auto out = folder.Path() / "music.wav";
    ASSERT_EQ(Run("--forge --game wyrmfallow --music 0 --seconds 2 --rate 44100 --out '" + out.string() + "'"), 0);
    const std::vector<int16_t> left = ReadLeft(out, 44100);
    // 2 seconds at 44100 Hz is exactly 88200 frames, so the tool renders music for the time asked.
    EXPECT_EQ(left.size(), 88200u);
    // A peak above 1000 shows the music actually sounded instead of the file holding silence.
    EXPECT_GT(*std::max_element(left.begin(), left.end()), 1000);

    // The tests expect code 2 for a missing output file or an unknown game, and code 1 for music
    // index 5 on forged data.
    EXPECT_EQ(Run("--forge --music 0"), 2);                              // no output file
    EXPECT_EQ(Run("--game nosuchgame --folder . --pc 0 --out x.wav"), 2); // unknown game
    EXPECT_EQ(Run("--forge --music 5 --out '" + (folder.Path() / "none.wav").string() + "'"), 1);
}
}
