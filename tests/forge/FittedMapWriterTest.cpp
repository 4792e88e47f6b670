// The fitted map writer on a small layout of its own: the codes that find no room on every
// level are spread over the levels, none lost; what cannot fit at all fails loudly.
#include "data/MapArchive.h"
#include "tests/support/FatalErrorTrap.h"
#include "tools/forge/FittedMapWriter.h"
#include "tools/forge/MapArchiveWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace {

using Role = ActorCodeTable::Role;
using Reads = ActorCodeTable::Reads;

// `things` codes from 12 on, each reading the floor below it, and an exit gate.
ActorCodeTable Codes(uint16_t things)
{
    ActorCodeTable table{"GAMEMAPS.TST", {}, 5, 0, 5, false, false};
    table.codes.push_back({2, Role::Start, Reads::Nothing, 0, 0, 0});
    table.codes.push_back({8, Role::Key, Reads::Nothing, 0, 0, 0});
    table.codes.push_back({9, Role::Gate, Reads::Below, 0, 0, 0});
    for (uint16_t code = 12; code < 12 + things; code++)
        table.codes.push_back({code, Role::Thing, Reads::Below, 0, static_cast<uint16_t>(code << 8), 0});
    return table;
}

// Four levels whose headers lie at the front, with `room` bytes for the planes after them.
MapArchiveLayout Layout(uint32_t room)
{
    MapArchiveLayout layout;
    layout.fileName = "GAMEMAPS.TST";
    for (uint32_t level = 0; level < 4; level++) {
        layout.levelOffsets.push_back(level * MapArchiveWriter::headerSize);
        layout.levelInfos.push_back({"", 1, 2, 0, 0});
    }
    layout.levelOffsets.push_back(4 * MapArchiveWriter::headerSize + room);
    layout.wallInfos = {{{1}, {1}, 0}, {{2}, {2}, 1}, {{3}, {3}, 2}, {{4}, {4}, 3}};
    layout.explodingWallTiles = {1, 1};
    return layout;
}

// How often each code stands in the decoded file, over all levels.
std::map<uint16_t, int> CodesInFile(const MapArchiveLayout& layout, const FittedMapWriter::Result& written)
{
    FatalErrorTrap trap;
    const MapArchive archive(layout, written.file);
    std::map<uint16_t, int> counts;
    for (uint16_t level = 0; level < archive.GetNumberOfLevels(); level++) {
        const auto planes = archive.GetLevelFromStart(static_cast<uint8_t>(level));
        EXPECT_EQ(planes->floorPlane, written.levels.at(level).floorPlane);
        for (const FittedMapWriter::PlacedCode& placed : written.levels.at(level).codes) {
            EXPECT_EQ(planes->floorPlane[placed.tile.y * planes->width + placed.tile.x], placed.code);
            counts[placed.code]++;
        }
    }
    return counts;
}

TEST(FittedMapWriterTest, CodesThatDoNotFitEveryLevelAreSpreadOverTheLevels)
{
    struct Case {
        const char* what;
        uint16_t things;
        uint32_t room;
        bool spreads;
    };
    const Case cases[] = {
        {"room for everything", 60, 20000, false},
        {"a file short of room", 60, 2400, true},
        {"more codes than a zoo holds", 160, 20000, true},
    };
    for (const Case& c : cases) {
        const ActorCodeTable codes = Codes(c.things);
        const MapArchiveLayout layout = Layout(c.room);
        const FittedMapWriter::Result written = FittedMapWriter::Write(layout, codes);
        EXPECT_EQ(written.spread > 1, c.spreads) << c.what << ": spread " << written.spread;
        ASSERT_EQ(written.file.size(), layout.levelOffsets.back()) << c.what;
        const std::map<uint16_t, int> counts = CodesInFile(layout, written);
        for (uint16_t code = 12; code < 12 + c.things; code++) {
            const int count = counts.count(code) ? counts.at(code) : 0;
            EXPECT_GE(count, 1) << c.what << ": code " << code;
            if (!c.spreads) {
                EXPECT_EQ(count, 4) << c.what << ": code " << code;
            }
        }
        // On every level the start, the key and the gate, on the last none.
        EXPECT_EQ(counts.at(1), 4) << c.what;
        EXPECT_EQ(counts.at(2), 4) << c.what;
        EXPECT_EQ(counts.at(8), 4) << c.what;
        EXPECT_GE(counts.at(9), 3) << c.what;
        for (const FittedMapWriter::PlacedCode& placed : written.levels.back().codes)
            EXPECT_NE(placed.code, 9) << c.what;
    }
}

TEST(FittedMapWriterTest, WhatCannotFitFailsLoudly)
{
    try {
        FittedMapWriter::Write(Layout(400), Codes(10));
        FAIL() << "four levels in 400 bytes";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("GAMEMAPS.TST"), std::string::npos) << e.what();
    }
    // No table of codes for a map file of no known game.
    EXPECT_THROW(FittedMapWriter::Write(Layout(20000)), std::runtime_error);
    // A game without doors has no way into its zoo.
    MapArchiveLayout doorless = Layout(20000);
    doorless.wallInfos.pop_back();
    EXPECT_THROW(FittedMapWriter::Write(doorless, Codes(10)), std::runtime_error);
}

// A game's table may name the plain wall of the levels' west column (the one the automap's
// statistics stand over at the start); the other walls stay the first plain wall, and a west
// wall that is no plain wall fails loudly.
TEST(FittedMapWriterTest, TheWestColumnIsTheTablesWestWall)
{
    MapArchiveLayout layout = Layout(20000);
    layout.wallInfos.push_back({{5}, {5}, 1});
    ActorCodeTable codes = Codes(10);
    codes.westWall = 4;
    for (const FittedMapWriter::Plan& plan : FittedMapWriter::Write(layout, codes).levels) {
        for (uint16_t y = 0; y < plan.height; y++) {
            EXPECT_EQ(plan.wallPlane[size_t{y} * plan.width], 4) << "(0, " << y << ")";
            EXPECT_EQ(plan.wallPlane[size_t{y} * plan.width + plan.width - 1], 1) << "(31, " << y << ")";
        }
        EXPECT_EQ(plan.wallPlane[1], 1) << "(1, 0)";
    }
    codes.westWall = 2;
    EXPECT_THROW(FittedMapWriter::Write(layout, codes), std::runtime_error);
}

// Where a game's table names backdrop walls, each level takes those of the colours its ground
// calls for: the west column's rows 0-4 behind the automap's labels, its other rows and the
// hall's east wall (but the side door) behind the values; other walls are left as they were.
// A colour the table lacks, or a backdrop that is no plain wall, fails loudly.
TEST(FittedMapWriterTest, BackdropWallsStandWhereTheAutomapsStatisticsDo)
{
    MapArchiveLayout layout = Layout(20000);
    // Grounds: red (labels light red), blue, yellow (values dark grey), green.
    const int32_t grounds[] = {4, 1, 14, 2};
    for (size_t level = 0; level < 4; level++)
        layout.levelInfos[level].groundColour = grounds[level];
    for (uint16_t picture : {5, 6, 7, 8})
        layout.wallInfos.push_back({{picture}, {picture}, 1});
    ActorCodeTable codes = Codes(10);
    codes.backdropWalls = {{15, 4}, {11, 5}, {1, 6}, {0, 7}};
    // Label wall and value wall by level.
    const std::pair<uint16_t, uint16_t> expected[] = {{7, 6}, {4, 7}, {4, 4}, {4, 6}};
    const FittedMapWriter::Result plain = FittedMapWriter::Write(layout, Codes(10));
    const FittedMapWriter::Result written = FittedMapWriter::Write(layout, codes);
    for (size_t level = 0; level < 4; level++) {
        const FittedMapWriter::Plan& plan = written.levels.at(level);
        const auto at = [&](const FittedMapWriter::Plan& p, uint16_t x, uint16_t y) {
            return p.wallPlane[size_t{y} * p.width + x];
        };
        for (uint16_t y = 0; y < plan.height; y++) {
            for (uint16_t x = 0; x < plan.width; x++) {
                uint16_t want = at(plain.levels.at(level), x, y);
                if (x == 0)
                    want = y <= 4 ? expected[level].first : expected[level].second;
                else if (x == plan.sideDoor.x && y >= 1 && y <= 12 && y != plan.sideDoor.y)
                    want = expected[level].second;
                EXPECT_EQ(at(plan, x, y), want) << "level " << level << " (" << x << ", " << y << ")";
            }
        }
    }
    codes.backdropWalls.erase(0);
    EXPECT_THROW(FittedMapWriter::Write(layout, codes), std::runtime_error) << "no black wall for the red ground";
    codes.backdropWalls[0] = 3; // a door
    EXPECT_THROW(FittedMapWriter::Write(layout, codes), std::runtime_error);
}

} // namespace
