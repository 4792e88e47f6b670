/*
 * Tests MapArchive, which loads a GAMEMAPS file from a folder using a layout produced by
 * MapArchiveWriter::Forge. It gives levels from the start, from a saved record read through
 * ByteReader, or from DOS saved-game planes. The fixture writes the forged file into a TempFolder,
 * and PatchHeader rewrites one little-endian 16-bit header field on disk so that a new Open sees
 * the damage. Damage in the map file is fatal and is caught with CatchFatal, whereas a damaged
 * saved record yields null plus a refusal text.
 */
#include "data/MapArchive.h"

#include "platform/ByteReader.h"
#include "platform/Log.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/MapArchiveWriter.h"

#include <gtest/gtest.h>

namespace {
class MapArchiveTest : public ::testing::Test {
protected:
    // Every test starts from three forged levels; a test that needs other levels calls Forge
    // again, which replaces both the data and the file.
    void SetUp() override { Forge(MapArchiveWriter::Forge(3, false, "GAMEMAPS.TST")); }

    // The forged data is kept alive for the whole test because decoded levels point into its
    // layout; the address checks of levelInfo and wallInfos rely on this.
    void Forge(std::unique_ptr<MapArchiveWriter::Forged> made)
    {
        forged = std::move(made);
        folder.Write("gamemaps.tst", forged->file);
    }
    // Each call builds a new archive that reads whatever file is on disk at that moment, so it
    // picks up every earlier Forge or PatchHeader.
    MapArchive Open() { return MapArchive(forged->layout, folder.Path()); }

    // Patches a 16-bit field of level n's header in the file on disk.
    void PatchHeader(size_t level, size_t field, uint16_t value)
    {
        // Each patch starts again from the pristine forged bytes, so it undoes any earlier patch;
        // in a loop of cases, each case therefore damages exactly one field.
        std::vector<uint8_t> file = forged->file;
        // Offsets are relative to the level's header. The tests use field 12 for plane 0's length,
        // 16 for plane 2's length, 18 for the width and 20 for the height, and read the plane
        // offsets at 0 and 8.
        const size_t at = forged->layout.levelOffsets[level] + field;
        file[at] = static_cast<uint8_t>(value);
        file[at + 1] = static_cast<uint8_t>(value >> 8);
        folder.Write("gamemaps.tst", file);
    }

    TempFolder folder;
    std::unique_ptr<MapArchiveWriter::Forged> forged;
};

// The record holds an index byte, then width and height as little-endian words, then wall and
// floor planes of width × height words, then a 32-bit timestamp. Wall word i is i and floor word i
// is 1000 + i, so the tests can recognise every value.
std::vector<uint8_t> SavedRecord(uint8_t index, uint16_t width, uint16_t height, uint32_t lightning)
{
    std::vector<uint8_t> out{index};
    AppendU16LE(out, width);
    AppendU16LE(out, height);
    for (int plane = 0; plane < 2; plane++)
        for (uint32_t i = 0; i < static_cast<uint32_t>(width) * height; i++)
            AppendU16LE(out, static_cast<uint16_t>(plane * 1000 + i));
    AppendU32LE(out, lightning);
    return out;
}
}

TEST_F(MapArchiveTest, EveryLevelDecodesToItsPlanes)
{
    // Level 3 is 128 wide, the largest allowed; its plane 2 ends the file exactly.
    std::vector<MapArchiveWriter::Level> levels;
    for (uint16_t n = 0; n < 3; n++)
        levels.push_back(MapArchiveWriter::MakeLevel(n, false));
    levels.push_back(MapArchiveWriter::MakeLevel(3, 128, 3));
    Forge(MapArchiveWriter::Forge(levels, "GAMEMAPS.TST"));
    const MapArchive archive = Open();
    ASSERT_EQ(archive.GetNumberOfLevels(), 4);
    for (uint8_t n = 0; n < 4; n++) {
        const auto level = archive.GetLevelFromStart(n);
        EXPECT_EQ(Log::Instance().GetMessages().back(), "Loading map " + std::to_string(n) + " from start");
        EXPECT_EQ(level->levelIndex, n);
        EXPECT_EQ(level->width, levels[n].width);
        EXPECT_EQ(level->height, levels[n].height);
        EXPECT_EQ(level->wallPlane, levels[n].wallPlane);
        EXPECT_EQ(level->floorPlane, levels[n].floorPlane);
        // The level keeps a pointer to the layout's entry rather than a copy, so the two addresses
        // must match.
        EXPECT_EQ(level->levelInfo, &forged->layout.levelInfos[n]);
        EXPECT_EQ(level->wallInfos, &forged->layout.wallInfos);
        // Levels loaded from the start always begin with a zero lightning timestamp.
        EXPECT_EQ(level->lightningStartTimestamp, 0u);
    }
    EXPECT_EQ(archive.GetExplodedWallTile(false), 15);
    EXPECT_EQ(archive.GetExplodedWallTile(true), 29);
}

TEST_F(MapArchiveTest, PlanesLargerThanTheLevelAreCut)
{
    // With the height one less, the level is one row shorter while its plane data on disk is not.
    // Only the first width × (height − 1) words are kept, which drops exactly one row of width
    // words from the end.
    PatchHeader(1, 20, static_cast<uint16_t>(forged->levels[1].height - 1));
    const auto level = Open().GetLevelFromStart(1);
    const auto& written = forged->levels[1].wallPlane;
    EXPECT_EQ(level->wallPlane, std::vector<uint16_t>(written.begin(), written.end() - forged->levels[1].width));
}

TEST_F(MapArchiveTest, DamagedHeadersAreFatalWithTheirMessages)
{
    const std::string size = std::to_string(forged->file.size());
    struct Case {
        size_t field;
        uint16_t value;
        std::string message;
    };
    // The plane offsets are read from the file so that the expected messages can quote them.
    const uint32_t plane0 = LoadU32LE(forged->file.data() + forged->layout.levelOffsets[2]);
    const uint32_t plane2 = LoadU32LE(forged->file.data() + forged->layout.levelOffsets[2] + 8);
    const uint16_t width = forged->levels[2].width;
    const uint16_t height = forged->levels[2].height;
    // A length of 60000 runs past the file's end, and 129 exceeds the largest size of 128 while 0
    // is below the smallest. A width of 100 with the old height needs 2 × 100 × height bytes, more
    // than plane 0 holds (2 bytes per tile of the forged size).
    const Case cases[] = {
        {12, 60000, "Corrupt plane 0 info for level 2 in GAMEMAPS.TST (plane0Offset: " + std::to_string(plane0) +
                        " ,plane0Length: 60000 ,total size: " + size + ")"},
        {16, 60000, "Corrupt plane 2 info for level 2 in GAMEMAPS.TST (plane2Offset: " + std::to_string(plane2) +
                        " ,plane2Length: 60000 ,total size: " + size + ")"},
        {18, 129, "Map width (129) too large for level 2 in GAMEMAPS.TST"},
        {20, 129, "Map height (129) too large for level 2 in GAMEMAPS.TST"},
        {18, 0, "Map width (0) too small for level 2 in GAMEMAPS.TST"},
        {20, 0, "Map height (0) too small for level 2 in GAMEMAPS.TST"},
        {18, 100, "Plane 0 of level 2 in GAMEMAPS.TST is " + std::to_string(2 * width * height) +
                      " bytes in size, which is too small for a level with a width of 100 and a height of " +
                      std::to_string(height)},
    };
    for (const Case& c : cases) {
        PatchHeader(2, c.field, c.value);
        const MapArchive archive = Open();
        EXPECT_EQ(CatchFatal([&] { archive.GetLevelFromStart(2); }), c.message);
    }
    // Only indexes 0 to 2 exist in the three-level file, so index 3 is fatal.
    EXPECT_EQ(CatchFatal([&] { Open().GetLevelFromStart(3); }),
              "Level index 3 is out of range for GAMEMAPS.TST, which contains only 3 levels");
}

TEST_F(MapArchiveTest, FloorPlanesTooSmallAreFatal)
{
    // Swap in a plane 2 of a smaller level: plane 0 still fits, plane 2 does not.
    std::vector<uint8_t> file = forged->file;
    const size_t header = forged->layout.levelOffsets[2];
    const size_t header0 = forged->layout.levelOffsets[0];
    // Copies level 0's plane 2 offset (header bytes 8 to 11) and length (bytes 16 and 17) into
    // level 2, so level 2's floor plane points at level 0's smaller floor plane.
    for (size_t i = 0; i < 4; i++)
        file[header + 8 + i] = file[header0 + 8 + i];
    file[header + 16] = file[header0 + 16];
    file[header + 17] = file[header0 + 17];
    folder.Write("gamemaps.tst", file);
    const auto& level = forged->levels[2];
    EXPECT_EQ(CatchFatal([&] { Open().GetLevelFromStart(2); }),
              "Plane 2 of level 2 in GAMEMAPS.TST is " + std::to_string(2 * forged->levels[0].floorPlane.size()) +
                  " bytes in size, which is too small for a level with a width of " + std::to_string(level.width) +
                  " and a height of " + std::to_string(level.height));
}

TEST_F(MapArchiveTest, MissingShortAndLongerFiles)
{
    TempFolder empty;
    // A folder without the file is fatal, and the message names the full path of GAMEMAPS.TST
    // inside it.
    EXPECT_EQ(CatchFatal([&] { MapArchive(forged->layout, empty.Path()); }),
              "Failed to open " + (empty.Path() / "GAMEMAPS.TST").string());
    // The message one before the last is "Loading GAMEMAPS.TST", so loading is logged before the
    // open fails and one more message follows it.
    EXPECT_EQ(Log::Instance().GetMessages().end()[-2], "Loading GAMEMAPS.TST");
    std::vector<uint8_t> file = forged->file;
    file.pop_back();
    folder.Write("gamemaps.tst", file);
    // The archive asks for the forged file's full size, so a file just one byte short is fatal,
    // and the message quotes the full size rather than the bytes actually present.
    EXPECT_EQ(CatchFatal([&] { Open(); }),
              "Failed to read " + std::to_string(forged->file.size()) + " bytes from GAMEMAPS.TST");
    file = forged->file;
    file.resize(file.size() + 50, 0xEE);
    folder.Write("gamemaps.tst", file);
    // Fifty trailing bytes are ignored, and the last plane of the last level still decodes as
    // written.
    EXPECT_EQ(Open().GetLevelFromStart(2)->floorPlane, forged->levels[2].floorPlane);
}

TEST_F(MapArchiveTest, SavedLevelRecordsAndTheirFailures)
{
    const MapArchive archive = Open();
    std::vector<uint8_t> record = SavedRecord(1, 128, 2, 123456);
    record.push_back(0x77); // what follows the record stays unread
    ByteReader reader(record);
    std::string refusal;
    const auto level = archive.GetLevelFromSavedGame(reader, refusal);
    ASSERT_NE(level, nullptr) << refusal;
    // Exactly one record is consumed, leaving the trailing 0x77 unread in the reader.
    EXPECT_EQ(reader.Remaining(), 1u);
    EXPECT_EQ(level->levelIndex, 1);
    EXPECT_EQ(level->width, 128);
    // A 128 × 2 level has 256 wall words, so the last one, word 255, holds 255.
    EXPECT_EQ(level->wallPlane[255], 255);
    EXPECT_EQ(level->floorPlane[0], 1000);
    EXPECT_EQ(level->lightningStartTimestamp, 123456u);
    EXPECT_EQ(level->levelInfo, &forged->layout.levelInfos[1]);

    const std::vector<uint8_t> good = SavedRecord(2, 3, 2, 9);
    struct Case {
        std::vector<uint8_t> bytes;
        std::string message;
    };
    // The good 3 × 2 record is 5 header bytes, 12 wall bytes, 12 floor bytes and 4 timestamp
    // bytes. Cutting it at 5 + 12 + 11 leaves the floor one byte short, and dropping the last byte
    // breaks the timestamp; {2, 3, 0, 2} stops halfway through the height.
    const Case cases[] = {
        {{}, "Failed to read level index from saved game"},
        {SavedRecord(3, 3, 2, 9), "Read level index 3 from saved game, but GAMEMAPS.TST contains only 3 levels"},
        {{2, 3, 0, 2}, "Failed to read level width and height from saved game"},
        {SavedRecord(2, 129, 1, 0), "Map width (129) too large for saved game"},
        {SavedRecord(2, 1, 129, 0), "Map height (129) too large for saved game"},
        {SavedRecord(2, 0, 2, 0), "Damaged saved game: the level is 0 by 2 tiles"},
        {SavedRecord(2, 3, 0, 0), "Damaged saved game: the level is 3 by 0 tiles"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 5 + 12 + 11), "Failed to read plane info from saved game"},
        {std::vector<uint8_t>(good.begin(), good.end() - 1), "Failed to lightningStartTimestamp from saved game"},
    };
    // A damaged record is refused, not fatal: the caller decides what the player is told.
    for (const Case& c : cases) {
        // The log size is recorded first so the out-of-range index case can show that nothing was
        // logged for it.
        const size_t logged = Log::Instance().GetMessages().size();
        ByteReader bad(c.bytes);
        std::string badRefusal;
        // An empty result from CatchFatal shows that no fatal error was raised; the refusal text
        // is the only report.
        EXPECT_EQ(CatchFatal([&] { EXPECT_EQ(archive.GetLevelFromSavedGame(bad, badRefusal), nullptr); }), "");
        EXPECT_EQ(badRefusal, c.message);
        if (c.message.rfind("Read level index", 0) == 0) { // nothing logged before this check
            EXPECT_EQ(Log::Instance().GetMessages().size(), logged);
        }
    }
}

TEST_F(MapArchiveTest, DosSavedGamePlanesTakeTheHeaderSize)
{
    const MapArchive archive = Open();
    const auto& size = forged->levels[1];
    const std::vector<uint16_t> wall(5, 7);
    const std::vector<uint16_t> floor(100000, 9);
    // The planes take their size from level 1's header and not from the vectors given. The 5-word
    // wall plane is padded with zeros, and the 100000-word floor plane is cut to the same size as
    // the wall plane.
    const auto level = archive.GetLevelFromDosSavedGame(0x0101, "SAVEGAM0.OSL", wall, floor);
    EXPECT_EQ(Log::Instance().GetMessages().back(), "Loading map SAVEGAM0.OSL from DOS saved game");
    EXPECT_EQ(level->levelIndex, 1);
    ASSERT_EQ(level->wallPlane.size(), static_cast<size_t>(size.width) * size.height);
    EXPECT_EQ(level->wallPlane[4], 7);
    EXPECT_EQ(level->wallPlane[5], 0); // short planes are filled with 0
    EXPECT_EQ(level->floorPlane.size(), level->wallPlane.size());
}
