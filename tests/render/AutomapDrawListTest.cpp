/*
 * Checks the automap draw lists: the isometric one turns framed tiles into coloured quads and
 * gathers wall faces, floor tiles and sprites, and the top-down one groups wall pictures by
 * picture and markers by colour. Each test fills a list, then calls BeginFrame and checks that
 * per-frame content is emptied while map keys stay reachable through at().
 */
#include "render/IsoAutomapDrawList.h"
#include "render/TopDownAutomapDrawList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const ViewArea kView{0, 120, 320, 120};

std::vector<float> Corners(const ColouredQuad& q)
{
    return {q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4};
}

void ExpectCorners(const ColouredQuad& q, const std::vector<float>& expected)
{
    const std::vector<float> seen = Corners(q);
    // Sizes are asserted first so the indexed loop stays in range; the tolerance allows for float
    // results such as 3.2.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
}

} // namespace

TEST(AutomapDrawListTest, FramedTileIsOneQuadOrAnInnerQuadInFourTrapezoids)
{
    IsoAutomapDrawList list(nullptr, kView);
    // Fill and frame share colour 7, so the tile is a single quad over the whole unit square from
    // (3, 4) to (4, 5).
    list.AddFramedTile(3, 4, 7, 7);
    ASSERT_EQ(list.GetColouredQuads().size(), 1u);
    ASSERT_EQ(list.GetColouredQuads().at(7).size(), 1u);
    ExpectCorners(list.GetColouredQuads().at(7)[0], {3, 4, 4, 4, 4, 5, 3, 5});

    list.BeginFrame(1.0f, 0.0f, 0.0f);
    list.AddFramedTile(3, 4, 7, 2);
    const auto& fill = list.GetColouredQuads().at(2);
    const auto& frame = list.GetColouredQuads().at(7);
    ASSERT_EQ(fill.size(), 1u);
    ASSERT_EQ(frame.size(), 4u);
    // With the colours differing, the fill is inset by 0.2 on every side and each frame piece
    // joins an outer edge to the matching inner edge, in the order top, right, bottom, left.
    ExpectCorners(fill[0], {3.2f, 4.2f, 3.8f, 4.2f, 3.8f, 4.8f, 3.2f, 4.8f});
    ExpectCorners(frame[0], {3, 4, 4, 4, 3.8f, 4.2f, 3.2f, 4.2f});       // top
    ExpectCorners(frame[1], {4, 4, 4, 5, 3.8f, 4.8f, 3.8f, 4.2f});       // right
    ExpectCorners(frame[2], {4, 5, 3, 5, 3.2f, 4.8f, 3.8f, 4.8f});       // bottom
    ExpectCorners(frame[3], {3, 5, 3, 4, 3.2f, 4.2f, 3.2f, 4.8f});       // left
}

TEST(AutomapDrawListTest, IsometricFrameStartsEmptyWithTheSpritesAlongTheXAxis)
{
    IsoAutomapDrawList list(nullptr, kView);
    list.AddSouthWallFace(2, 3, 9);
    list.AddEastWallFace(2, 3, 9);
    list.AddFramedTile(1, 1, 4, 4);
    list.GetFloorAndSky().AddTile(MakeTilePosition(1, 1));
    list.GetSprites().AddSprite(nullptr, 5.0f, 5.0f, 0);
    const auto& faces = list.GetWalls().at(9);
    ASSERT_EQ(faces.size(), 2u);
    // The south face's x runs from 3 back to 2 and the east face's y from 3 to 4; both land under
    // colour 9 in the order they were added.
    EXPECT_EQ(faces[0].x1, 3);
    EXPECT_EQ(faces[0].x2, 2);
    EXPECT_EQ(faces[1].y1, 3);
    EXPECT_EQ(faces[1].y2, 4);

    list.BeginFrame(10.0f, 4.0f, 6.0f);
    EXPECT_FLOAT_EQ(list.GetAspectRatioLimit(), 10.0f);
    EXPECT_FLOAT_EQ(list.GetOriginX(), 4.0f);
    EXPECT_FLOAT_EQ(list.GetOriginY(), 6.0f);
    EXPECT_TRUE(list.GetWalls().at(9).empty());
    EXPECT_TRUE(list.GetColouredQuads().at(4).empty());
    EXPECT_TRUE(list.GetFloorAndSky().GetTiles().empty());
    EXPECT_TRUE(list.GetSprites().GetSprites().empty());
    EXPECT_FLOAT_EQ(list.GetSprites().GetCameraX(), 100.0f);
    EXPECT_FLOAT_EQ(list.GetSprites().GetCameraY(), 100.0f);
    // Sorted by distance from the line y = 100: the one further north is drawn first.
    list.GetSprites().AddSprite(nullptr, 5.0f, 8.0f, 1);
    list.GetSprites().AddSprite(nullptr, 50.0f, 3.0f, 2);
    list.SortSprites();
    EXPECT_EQ(list.GetSprites().GetSprites()[0].orientation, 2);
    // Sprite 2 at y 3 lies 97 from y 100 and sprite 1 at y 8 lies 92, so the larger distance comes
    // first.
    EXPECT_FLOAT_EQ(list.GetSprites().GetSprites()[0].distance, 97.0f);
}

TEST(AutomapDrawListTest, TopDownFrameGroupsPicturesAndMarkersAndStartsEmpty)
{
    TopDownAutomapDrawList list(nullptr, kView, nullptr, nullptr);
    const Picture* a = reinterpret_cast<const Picture*>(0x1000);
    list.BeginFrame(1.3333334f, 64, 2.0f, 3.0f);
    list.AddWallPicture(a, MakeTilePosition(0, 64));
    list.AddWallPicture(a, MakeTilePosition(64, 64));
    list.AddColourMarker(12, MakeTilePosition(16, 16));
    list.AddColourMarker(3, MakeTilePosition(80, 16));
    list.GetFloorTiles().AddTile(MakeTilePosition(0, 0));
    list.GetWallTiles().AddTile(0, 0, 1);
    list.SetPlayerPosition(2.5f, 3.5f, 90.0f);
    EXPECT_EQ(list.GetTileSize(), 64);
    EXPECT_EQ(list.GetWallPictures().at(a).size(), 2u);
    // Markers are keyed by colour in ascending order, so 3 comes first although 12 was added
    // first.
    EXPECT_EQ(list.GetColourMarkers().begin()->first, 3); // ascending colours
    EXPECT_FLOAT_EQ(list.GetPlayerAngle(), 90.0f);

    list.BeginFrame(10.0f, 16, 0.0f, 0.0f);
    // The new tile size replaces 64; pictures, markers and both tile lists are emptied while their
    // keys stay present.
    EXPECT_EQ(list.GetTileSize(), 16);
    EXPECT_TRUE(list.GetWallPictures().at(a).empty());
    EXPECT_TRUE(list.GetColourMarkers().at(12).empty());
    EXPECT_TRUE(list.GetFloorTiles().GetTiles().empty());
    EXPECT_TRUE(list.GetWallTiles().GetTiles().empty());
    EXPECT_FLOAT_EQ(list.GetPlayerX(), 2.5f); // the player stays until set again
}
