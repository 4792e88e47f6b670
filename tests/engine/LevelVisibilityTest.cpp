// What the level sees from a viewpoint: the sweep of sight rays on hand-made levels, single
// rays at grid lines and corners, the fog of war, and termination on random levels.
#include "engine/Level.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/SightTestLevels.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Tile = std::pair<int, int>;
using TileSet = std::set<Tile>;

TileSet VisibleTiles(const Level& level)
{
    TileSet tiles;
    for (uint16_t y = 0; y < level.GetHeight(); y++)
        for (uint16_t x = 0; x < level.GetWidth(); x++)
            if (level.IsTileVisible(x, y))
                tiles.insert({x, y});
    return tiles;
}

TileSet ExploredTiles(const Level& level)
{
    TileSet tiles;
    for (uint16_t y = 0; y < level.GetHeight(); y++)
        for (uint16_t x = 0; x < level.GetWidth(); x++)
            if (level.IsTileExplored(x, y))
                tiles.insert({x, y});
    return tiles;
}

TileSet Rectangle(int x0, int y0, int x1, int y1)
{
    TileSet tiles;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            tiles.insert({x, y});
    return tiles;
}

// The room, and the walls around it without the ring's four corners: no ray reaches an
// edge of a corner tile.
TileSet RoomAndItsWalls()
{
    TileSet tiles = Rectangle(2, 2, 6, 6);
    for (const Tile& corner : {Tile{2, 2}, Tile{6, 2}, Tile{2, 6}, Tile{6, 6}})
        tiles.erase(corner);
    return tiles;
}

class ClosedRoom : public ::testing::TestWithParam<std::pair<float, float>> {};

TEST_P(ClosedRoom, ShowsExactlyItsFloorAndExploresItsWalls)
{
    Level level(SightTestLevels::FromRows(SightTestLevels::RoomInRing()));
    const auto [x, y] = GetParam();
    level.UpdateVisibility(x, y);
    EXPECT_EQ(VisibleTiles(level), Rectangle(3, 3, 5, 5));
    EXPECT_EQ(ExploredTiles(level), RoomAndItsWalls());
}

// Tile centres, points near the walls, and points on grid lines and grid corners.
INSTANTIATE_TEST_SUITE_P(Viewpoints, ClosedRoom,
                         ::testing::Values(std::pair{4.5f, 4.5f}, std::pair{3.1f, 3.1f}, std::pair{5.9f, 3.2f},
                                           std::pair{3.05f, 5.95f}, std::pair{4.0f, 4.0f}, std::pair{5.0f, 3.5f},
                                           std::pair{3.5f, 5.0f}));

TEST(LevelVisibility, SeeThroughWallShowsWhatLiesBehindItAndASecretWallDoesNot)
{
    Level seeThrough(SightTestLevels::FromRows(SightTestLevels::RoomInRing('8')));
    seeThrough.UpdateVisibility(4.5f, 4.5f);
    EXPECT_TRUE(seeThrough.IsTileVisible(7, 4));
    EXPECT_TRUE(seeThrough.IsTileExplored(8, 4));
    EXPECT_TRUE(seeThrough.IsTileVisible(6, 4)) << "its own tile counts as floor seen";

    Level secret(SightTestLevels::FromRows(SightTestLevels::RoomInRing('9')));
    secret.UpdateVisibility(4.5f, 4.5f);
    EXPECT_EQ(VisibleTiles(secret), Rectangle(3, 3, 5, 5));
    EXPECT_TRUE(secret.IsTileExplored(6, 4));
    EXPECT_FALSE(secret.IsTileExplored(7, 4));
}

TEST(LevelVisibility, WallValuesWithoutARowAreOpenToSight)
{
    // Areas (values above 180 without a row of the wall table) count as floor.
    Level level(SightTestLevels::FromRows({
        "#######",
        "#A.C.A#",
        "#AACAA#",
        "#.CCC.#",
        "#######",
    }));
    level.UpdateVisibility(1.5f, 1.5f);
    EXPECT_EQ(VisibleTiles(level), Rectangle(1, 1, 5, 3));
}

struct RayCase {
    const char* name;
    float px, py, tx, ty;
    SightEdge face;
    std::vector<SightEdge> marked;
    std::vector<SightEdge> notMarked;
};

class SightRay : public ::testing::TestWithParam<RayCase> {};

TEST_P(SightRay, StopsAtTheFaceItHitsAndMarksTheEdgesItCrossed)
{
    const RayCase& c = GetParam();
    // An 8 x 8 hall with a pillar at (2, 2).
    Level level(SightTestLevels::FromRows({
        "########",
        "#......#",
        "#.#....#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "########",
    }));
    const SightEdge face = level.CastVisibilityRay(c.px, c.py, c.tx, c.ty);
    EXPECT_EQ(face.vertical, c.face.vertical);
    EXPECT_EQ(face.x, c.face.x);
    EXPECT_EQ(face.y, c.face.y);
    EXPECT_FALSE(level.IsEdgeVisible(face)) << "a ray leaves its own face to the sweep";
    for (const SightEdge& edge : c.marked)
        EXPECT_TRUE(level.IsEdgeVisible(edge)) << edge.vertical << " " << edge.x << "," << edge.y;
    for (const SightEdge& edge : c.notMarked)
        EXPECT_FALSE(level.IsEdgeVisible(edge)) << edge.vertical << " " << edge.x << "," << edge.y;
}

INSTANTIATE_TEST_SUITE_P(
    Rays, SightRay,
    ::testing::Values(
        // Both sequences reach the pillar at the same distance: the vertical face wins.
        RayCase{"ThroughACorner", 1.5f, 1.5f, 3.5f, 3.5f, {true, 2, 2}, {}, {}},
        RayCase{"East", 1.5f, 3.5f, 8.0f, 3.5f, {true, 7, 3},
                {{true, 2, 3}, {true, 3, 3}, {true, 4, 3}, {true, 5, 3}, {true, 6, 3}}, {}},
        RayCase{"North", 4.5f, 5.5f, 4.5f, 0.0f, {false, 4, 1},
                {{false, 4, 2}, {false, 4, 3}, {false, 4, 4}, {false, 4, 5}}, {}},
        // Two horizontal crossings, then into the pillar through its west face.
        RayCase{"IntoThePillarsWestFace", 1.5f, 4.3f, 2.7f, 0.7f, {true, 2, 2}, {{false, 1, 4}, {false, 1, 3}},
                {{false, 2, 2}}},
        // Within the pillar's column: only horizontal crossings, up to its south face.
        RayCase{"UpToThePillarsSouthFace", 2.3f, 4.5f, 2.9f, 0.5f, {false, 2, 3}, {{false, 2, 4}}, {}},
        // Above the pillar's corner to the north border.
        RayCase{"PastTheCorner", 1.2f, 2.1f, 4.4f, 0.5f, {false, 3, 1}, {{false, 1, 2}, {true, 3, 1}},
                {{true, 4, 0}}}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST(LevelVisibility, FogOfWarIsKeptWhileVisibilityFollowsTheViewpoint)
{
    // Two rooms with no way of seeing from one into the other.
    Level level(SightTestLevels::FromRows({
        "#########",
        "#...#...#",
        "#...#...#",
        "#...#...#",
        "#########",
    }));
    level.UpdateVisibility(2.5f, 2.5f);
    const TileSet westRoom = Rectangle(1, 1, 3, 3);
    EXPECT_EQ(VisibleTiles(level), westRoom);
    level.UpdateVisibility(6.5f, 2.5f);
    EXPECT_EQ(VisibleTiles(level), Rectangle(5, 1, 7, 3));
    const TileSet explored = ExploredTiles(level);
    for (const Tile& tile : westRoom)
        EXPECT_TRUE(explored.count(tile)) << tile.first << "," << tile.second;
    EXPECT_FALSE(level.IsEdgeVisible({true, 2, 2})) << "the edges are this frame's";
}

// A level just built or loaded has had no sight update: nothing is seen until the first one,
// and a tile marked seen before it stays seen.
TEST(LevelVisibility, NothingIsSeenBeforeTheFirstUpdate)
{
    const ActorDefinitionMap kinds = MakeFakeActorDefinitions();
    const Actor actor(4.5f, 2.5f, 0, kinds.at(FakeKind::StillObject));
    const auto room = [] {
        return SightTestLevels::FromRows({"#########", "#.......#", "#.......#", "#.......#", "#########"});
    };

    Level level(room());
    EXPECT_TRUE(VisibleTiles(level).empty());
    EXPECT_FALSE(level.IsEdgeVisible({true, 4, 2}));
    EXPECT_FALSE(level.IsActorInView(actor));
    level.UpdateVisibility(2.5f, 2.5f);
    EXPECT_EQ(VisibleTiles(level), Rectangle(1, 1, 7, 3));
    EXPECT_TRUE(level.IsEdgeVisible({true, 4, 2}));
    EXPECT_TRUE(level.IsActorInView(actor));

    Level marked(room());
    marked.MarkTileVisible(3, 3);
    EXPECT_EQ(VisibleTiles(marked), (TileSet{{3, 3}}));
    EXPECT_FALSE(marked.IsActorInView(actor));
}

TEST(LevelVisibility, EmptyHallIsSeenWholeFromAnywhereInside)
{
    std::mt19937 random(17);
    for (const auto& [w, h] : {std::pair{3, 3}, std::pair{5, 12}, std::pair{20, 7}, std::pair{64, 64}}) {
        Level level(TestLevels::Walled(static_cast<uint16_t>(w), static_cast<uint16_t>(h)));
        for (int i = 0; i < 20; i++) {
            // Whole, half and arbitrary positions, grid lines and corners among them.
            const int grain = i % 3 == 0 ? 1 : i % 3 == 1 ? 2 : 1000;
            std::uniform_int_distribution<int> xs(grain, (w - 1) * grain - 1), ys(grain, (h - 1) * grain - 1);
            const float x = static_cast<float>(xs(random)) / static_cast<float>(grain);
            const float y = static_cast<float>(ys(random)) / static_cast<float>(grain);
            level.UpdateVisibility(x, y);
            EXPECT_EQ(VisibleTiles(level), Rectangle(1, 1, w - 2, h - 2))
                << w << "x" << h << " from (" << x << ", " << y << ")";
        }
        EXPECT_EQ(ExploredTiles(level).size(), static_cast<size_t>(w * h - 4)) << "all but the four corners";
    }
}

// Random 32 x 32 levels of every wall value, half of them without their outer ring of walls,
// seen from anywhere (inside walls too, as a camera behind the player may be).
TEST(LevelVisibility, FinishesOnEveryRandomLevelAndKeepsItsRules)
{
    for (uint32_t seed = 1; seed <= 300; seed++) {
        std::mt19937 random(seed);
        const bool openRing = seed % 2 == 0;
        std::uniform_int_distribution<int> percent(0, 99), value(0, 11), area(181, 185);
        std::vector<std::string> rows(32, std::string(32, '.'));
        const int density = 10 + static_cast<int>(seed % 5) * 12;
        const char values[] = "0123456789ab";
        for (int y = 0; y < 32; y++) {
            for (int x = 0; x < 32; x++) {
                const bool border = x == 0 || y == 0 || x == 31 || y == 31;
                if (border)
                    rows[y][x] = openRing ? (percent(random) < 50 ? '.' : '8') : '#';
                else if (percent(random) < density)
                    rows[y][x] = values[value(random)];
                else if (percent(random) < 10)
                    rows[y][x] = static_cast<char>('A' + area(random) - 181);
            }
        }
        Level level(SightTestLevels::FromRows(rows));
        std::uniform_real_distribution<float> position(0.0f, 32.0f);
        TileSet explored;
        for (int frame = 0; frame < 4; frame++) {
            const float x = frame == 3 ? 16.0f : position(random);
            const float y = frame == 3 ? 16.0f : position(random);
            level.UpdateVisibility(x, y);
            const TileSet visible = VisibleTiles(level);
            const TileSet nowExplored = ExploredTiles(level);
            for (const Tile& tile : visible)
                ASSERT_TRUE(nowExplored.count(tile)) << "seed " << seed << ": a seen floor tile is explored";
            for (const Tile& tile : explored)
                ASSERT_TRUE(nowExplored.count(tile)) << "seed " << seed << ": the fog of war never returns";
            explored = nowExplored;
            const int tx = static_cast<int>(x);
            const int ty = static_cast<int>(y);
            const char own = rows[ty][tx];
            const bool openTile = own == '.' || own == '0' || own == '8' || (own >= 'A' && own <= 'E');
            if (!openRing && openTile && tx > 0 && ty > 0 && tx < 31 && ty < 31) {
                EXPECT_TRUE(level.IsTileVisible(static_cast<uint16_t>(tx), static_cast<uint16_t>(ty)))
                    << "seed " << seed << ": the viewpoint's own tile from (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(LevelVisibility, ViewpointOutsideTheLevelSeesNothingAndDoesNotHang)
{
    Level level(TestLevels::Walled(8, 8));
    for (const auto& [x, y] : {std::pair{-3.0f, 4.0f}, std::pair{4.0f, 40.0f}, std::pair{1e9f, 1e9f}}) {
        level.UpdateVisibility(x, y);
        EXPECT_TRUE(VisibleTiles(level).empty());
    }
}

} // namespace
