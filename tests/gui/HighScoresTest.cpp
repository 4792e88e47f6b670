/*
 * Checks the high-score table against its CONFIG.G3D file and its typing rules: the exact default
 * bytes, a load and save that keep bytes the table does not use, warnings that leave the table as
 * it was on a bad file, where AddScore places a score, and name editing with its blinking cursor.
 * Files go through a TempFolder, and each warning is read as the last Log message.
 */
#include "gui/HighScores.h"
#include "platform/ByteReader.h"
#include "platform/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {
// Layout used throughout: a 6-byte header, seven 64-byte entries each starting with a 58-byte name
// field, then 20 further bytes at offset 454, for 6 + 7 × 64 + 20 = 474 bytes.
std::vector<uint8_t> DefaultFileBytes()
{
    // The tag fills bytes 0 to 3; bytes 4 and 5 hold the version low byte first, which is what
    // WithVersion overwrites.
    std::vector<uint8_t> bytes{'G', '3', 'D', 0, 1, 0};
    const std::string name = "Sir Razevozu";
    for (size_t i = 0; i < 58; i++)
        bytes.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    // These six bytes close the first entry: with the 58-byte name they make its 64 bytes.
    bytes.insert(bytes.end(), {244, 1, 0, 0, 0, 0});
    // Pads the other six entries and the 20 trailing bytes with zeros.
    bytes.resize(474, 0);
    return bytes;
}

TEST(HighScoresTest, DefaultTableIsWrittenByteForByte)
{
    TempFolder folder;
    HighScores scores;
    ASSERT_TRUE(scores.SaveConfigFile(folder.Path()));
    EXPECT_EQ(ReadFileBytes(folder.Path() / "CONFIG.G3D"), DefaultFileBytes());
}

TEST(HighScoresTest, ReadBackKeepsEntriesAndTheTwentyKeptBytes)
{
    TempFolder folder;
    auto bytes = DefaultFileBytes();
    bytes[0] = 'X'; // the tag is not examined
    for (size_t i = 0; i < 20; i++)
        bytes[454 + i] = static_cast<uint8_t>(i + 100);
    const std::string second = "Second";
    // The second entry's name begins at 6 + 64 = 70.
    std::copy(second.begin(), second.end(), bytes.begin() + 6 + 64);
    bytes[6 + 64 + 58] = 0x39; // score 12345
    bytes[6 + 64 + 59] = 0x30;
    // Offset 62 within an entry is the level, read back as 4 below.
    bytes[6 + 64 + 62] = 4;
    folder.Write("CONFIG.G3D", bytes);

    HighScores scores;
    ASSERT_TRUE(scores.LoadConfigFile(folder.Path()));
    EXPECT_EQ(scores.GetEntries()[1], (HighScoreEntry{"Second", 12345, 4}));
    // The 20 trailing bytes were set to 100 to 119, so the last one reads 119.
    EXPECT_EQ(scores.GetKeptBytes()[19], 119);

    TempFolder out;
    ASSERT_TRUE(scores.SaveConfigFile(out.Path()));
    auto written = ReadFileBytes(out.Path() / "CONFIG.G3D");
    // Saving writes the default tag whatever tag was read, so this is the one byte that differs
    // from the file loaded.
    bytes[0] = 'G';
    EXPECT_EQ(written, bytes);
}

TEST(HighScoresTest, NameWithoutTerminatorIsCutTo57Characters)
{
    TempFolder folder;
    auto bytes = DefaultFileBytes();
    // All 58 name bytes are non-zero; loading keeps 57 of them, one short of the field.
    std::fill(bytes.begin() + 6, bytes.begin() + 6 + 58, 'A');
    folder.Write("CONFIG.G3D", bytes);
    HighScores scores;
    ASSERT_TRUE(scores.LoadConfigFile(folder.Path()));
    EXPECT_EQ(scores.GetEntries()[0].name, std::string(57, 'A'));
}

struct BadFileCase {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string warning;
};

class HighScoresBadFileTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(HighScoresBadFileTest, WarnsAndKeepsTheTable)
{
    TempFolder folder;
    folder.Write("CONFIG.G3D", GetParam().bytes);
    HighScores scores;
    // Changing the table first means a load that wrongly replaced it would show in the comparison
    // below.
    scores.AddScore(900, 2);
    const auto before = scores.GetEntries();
    EXPECT_FALSE(scores.LoadConfigFile(folder.Path()));
    EXPECT_EQ(Log::Instance().GetMessages().back(), GetParam().warning);
    EXPECT_EQ(scores.GetEntries(), before);
}

std::vector<uint8_t> WithVersion(uint16_t version)
{
    auto bytes = DefaultFileBytes();
    bytes[4] = static_cast<uint8_t>(version);
    bytes[5] = static_cast<uint8_t>(version >> 8);
    return bytes;
}

// The all-zero short and long files would also fail the version check, yet they report the size,
// so size is checked before version. Versions 0 and 2 show that both neighbours of 1 are refused.
INSTANTIATE_TEST_SUITE_P(Files, HighScoresBadFileTest,
    testing::Values(
        BadFileCase{"Short", std::vector<uint8_t>(473, 0),
                    "WARNING: CONFIG.G3D has the wrong file size (expected: 474, actual: 473)"},
        BadFileCase{"Long", std::vector<uint8_t>(475, 0),
                    "WARNING: CONFIG.G3D has the wrong file size (expected: 474, actual: 475)"},
        BadFileCase{"Version2", WithVersion(2), "WARNING: CONFIG.G3D has an unsupported version (expected: 1, found: 2)"},
        BadFileCase{"Version0", WithVersion(0), "WARNING: CONFIG.G3D has an unsupported version (expected: 1, found: 0)"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

TEST(HighScoresTest, MissingFileIsReported)
{
    TempFolder folder;
    HighScores scores;
    // An absent file is a failed load, with the full path in the warning.
    EXPECT_FALSE(scores.LoadConfigFile(folder.Path()));
    EXPECT_EQ(Log::Instance().GetMessages().back(),
              "WARNING: File not found: " + (folder.Path() / "CONFIG.G3D").string());
}

TEST(HighScoresTest, AddScorePlacesBelowEqualScores)
{
    HighScores scores;
    // 500 ties the default first entry's score and goes below it, so typing moves to row 1, which
    // starts with an empty name.
    EXPECT_TRUE(scores.AddScore(500, 3));
    EXPECT_EQ(scores.GetTypingIndex(), 1);
    EXPECT_EQ(scores.GetEntries()[0].name, "Sir Razevozu");
    EXPECT_EQ(scores.GetEntries()[1], (HighScoreEntry{"", 500, 3}));

    // 1000 beats every row, takes row 0 and pushes the rest down, so the earlier 500 now sits at
    // row 2.
    EXPECT_TRUE(scores.AddScore(1000, 1));
    EXPECT_EQ(scores.GetTypingIndex(), 0);
    EXPECT_EQ(scores.GetEntries()[2].score, 500u);

    HighScores fresh;
    // Past the first entry the default table holds zeros, so a score of 0 only ties the last row,
    // lands below it and off the table. Typing index 7 then means no row is being typed.
    EXPECT_FALSE(fresh.AddScore(0, 1));
    EXPECT_EQ(fresh.GetTypingIndex(), 7);
}

TEST(HighScoresTest, WorstEntryIsLostWhenTheTableIsFull)
{
    HighScores scores;
    // Starting from 500 and six zeros, each score lands below every larger one; once 70 is in, the
    // table reads 500, 70, 60, 50, 40, 30, 20.
    for (uint32_t s = 10; s <= 70; s += 10)
        scores.AddScore(s, 1);
    EXPECT_EQ(scores.GetEntries()[6].score, 20u); // 10 was pushed out
    EXPECT_EQ(scores.GetEntries()[0].score, 500u);
}

TEST(HighScoresTest, TypingLimitsAndCursorBlink)
{
    HighScores scores;
    scores.AddCharacter("x"); // nothing being typed
    EXPECT_EQ(scores.GetEntries()[0].name, "Sir Razevozu");

    ASSERT_TRUE(scores.AddScore(600, 1));
    scores.RemoveCharacter(); // empty name: nothing
    EXPECT_EQ(scores.GetEntries()[0].name, "");
    for (int i = 0; i < 60; i++)
        scores.AddCharacter("A");
    EXPECT_EQ(scores.GetEntries()[0].name.size(), 57u);
    scores.RemoveCharacter();
    EXPECT_EQ(scores.GetEntries()[0].name.size(), 56u);
    scores.AddCharacter("BC"); // 56 + 2 = 58: refused
    EXPECT_EQ(scores.GetEntries()[0].name.size(), 56u);

    // The cursor is appended to the row being typed and not to others; it shows at 2500 ms and not
    // at 3500 ms.
    EXPECT_EQ(scores.GetDisplayName(0, 2500), std::string(56, 'A') + "|");
    EXPECT_EQ(scores.GetDisplayName(0, 3500), std::string(56, 'A'));
    EXPECT_EQ(scores.GetDisplayName(1, 2500), "Sir Razevozu");
    // StopEditing ends typing, so no row gets the cursor afterwards.
    scores.StopEditing();
    EXPECT_EQ(scores.GetDisplayName(0, 2500), std::string(56, 'A'));
}
}
