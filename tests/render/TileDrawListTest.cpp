/*
 * Checks the positions and tile indices that TileDrawList emits for frames, bars, markers and
 * numbers, comparing each whole list in emission order, so a change in the order items are added
 * fails even where the drawn picture would look the same.
 */
#include "render/TileDrawList.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {
using Tile = std::tuple<int, int, int>; // x, y, tile

std::vector<Tile> TilesOf(const TileDrawList& list)
{
    std::vector<Tile> tiles;
    for (const TileItem& item : list.GetTiles()) {
        tiles.emplace_back(item.x, item.y, item.tile);
    }
    return tiles;
}
}

TEST(TileDrawList, FramesAndBars)
{
    // The list is built with no atlas; these tests read only positions and indices.
    TileDrawList list(nullptr);
    list.AddFrame(1, 1, 2, 1);
    EXPECT_EQ((std::vector<Tile> { { 0, 0, 0 }, { 0, 16, 6 }, { 8, 0, 1 }, { 8, 16, 7 }, { 16, 0, 1 }, { 16, 16, 7 },
                  { 24, 0, 2 }, { 24, 16, 8 }, { 0, 8, 3 }, { 24, 8, 5 } }),
        TilesOf(list));

    list.Clear();
    list.AddBar(10, 20, 3);
    EXPECT_EQ((std::vector<Tile> { { 10, 20, 0 }, { 10, 28, 3 }, { 10, 36, 6 }, { 26, 20, 2 }, { 26, 28, 5 },
                  { 26, 36, 8 }, { 18, 20, 1 }, { 18, 28, 4 }, { 18, 36, 7 } }),
        TilesOf(list));

    list.Clear();
    list.AddBar(0, 0, 1); // both ends on one column, the right one last
    EXPECT_EQ((std::vector<Tile> { { 0, 0, 0 }, { 0, 8, 3 }, { 0, 16, 6 }, { 0, 0, 2 }, { 0, 8, 5 }, { 0, 16, 8 } }),
        TilesOf(list));
}

TEST(TileDrawList, MarkersAndNumbers)
{
    TileDrawList list(nullptr);
    const bool states[4][2] = { { true, true }, { true, false }, { false, true }, { false, false } };
    for (const auto& s : states) {
        list.AddSelectionMarker(1, 2, s[0], s[1]);
    }
    for (const auto& s : states) {
        list.AddRadioMarker(1, 2, s[0], s[1]);
    }
    std::vector<int> tiles;
    for (const TileItem& item : list.GetTiles()) {
        tiles.push_back(item.tile);
    }
    // A false second flag gives one index lower; a false first flag adds 4 for selection markers
    // but only 2 for radio markers.
    EXPECT_EQ((std::vector<int> { 93, 92, 97, 96, 93, 92, 95, 94 }), tiles);

    list.Clear();
    // Numbers end 8 pixels left of x: -7 is two tiles at 84 and 92, a minus at 22 and digit d at
    // 25 + d.
    list.AddNumber(100, 50, -7);
    EXPECT_EQ((std::vector<Tile> { { 84, 50, 22 }, { 92, 50, 32 } }), TilesOf(list));
    list.Clear();
    list.AddNumber(40, 0, 109);
    EXPECT_EQ((std::vector<Tile> { { 16, 0, 26 }, { 24, 0, 25 }, { 32, 0, 34 } }), TilesOf(list));
}
