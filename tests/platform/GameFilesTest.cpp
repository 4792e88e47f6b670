#include "platform/GameFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

TEST(GameFilesTest, ResolvesNamesWhateverTheirCase)
{
    TempFolder folder;
    folder.Write("egagraph.g3d", std::string("abc"));
    folder.Write("GAMEMAPS.G3D", std::string("x"));
    EXPECT_EQ(ResolveGameFile(folder.Path(), "EGAGRAPH.G3D"), folder.Path() / "egagraph.g3d");
    EXPECT_EQ(ResolveGameFile(folder.Path(), "GAMEMAPS.G3D"), folder.Path() / "GAMEMAPS.G3D");
    EXPECT_EQ(ResolveGameFile(folder.Path(), "AUDIO.G3D"), folder.Path() / "AUDIO.G3D");
    EXPECT_EQ(ResolveGameFile(folder.Path() / "missing", "AUDIO.G3D"), folder.Path() / "missing" / "AUDIO.G3D");
}

TEST(GameFilesTest, ReadWholeFileRefusesLargeFilesBeforeReading)
{
    TempFolder folder;
    const auto path = folder.Write("data.bin", std::vector<uint8_t>{1, 2, 3, 4});
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadWholeFile(path, 4, bytes), ReadFileResult::Ok);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(ReadWholeFile(path, 3, bytes), ReadFileResult::TooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(ReadWholeFile(folder.Path() / "none", 10, bytes), ReadFileResult::Missing);
    EXPECT_EQ(ReadWholeFile(folder.Path(), 10, bytes), ReadFileResult::Missing);
}

TEST(GameFilesTest, ReadFileStartReadsAtMostTheBytesAsked)
{
    TempFolder folder;
    const auto path = folder.Write("data.bin", std::vector<uint8_t>{1, 2, 3, 4});
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadFileStart(path, 3, bytes), ReadFileResult::Ok);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadFileStart(path, 1000000000, bytes), ReadFileResult::Ok);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(ReadFileStart(folder.Path() / "none", 10, bytes), ReadFileResult::Missing);
    EXPECT_EQ(ReadFileStart(folder.Path(), 10, bytes), ReadFileResult::Missing);
}
