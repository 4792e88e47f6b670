/*
 * Checks the state kept by Scene3DDrawList and SpriteDrawList without drawing anything. BeginFrame
 * sets the camera, view settings and flags. It empties the sprites, the wall faces and the floor
 * tiles, but it keeps the floor colour. A sprite's distance is its depth along the camera's view
 * direction. Sorting puts sprites far to near, and ties come out in a fixed order that is not
 * insertion order. Wall faces are grouped by texture, and tile positions pack two signed halves.
 */
#include "render/Scene3DDrawList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const ViewArea ossel{0, 120, 320, 120};

// Collects the distances in the list's current order, so a comparison also checks the sort order.
std::vector<float> Distances(const SpriteDrawList& list)
{
    std::vector<float> result;
    for (const SpriteItem& item : list.GetSprites())
        result.push_back(item.distance);
    return result;
}

// Compares the two endpoints only, so the direction a segment runs is part of the match.
bool SameFace(const FaceSegment& a, const FaceSegment& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

} // namespace

TEST(Scene3DDrawListTest, CameraStandsBehindThePlayerOnlyWhenAsked)
{
    Scene3DDrawList list(ossel);
    // The last flag moves the camera 0.4 behind the player. At angle 0 the view points towards
    // smaller y, so the camera moves from 20.5 to 20.9.
    list.BeginFrame(1.3333334f, 10.5f, 20.5f, 0.0f, true, 30, false, true);
    EXPECT_NEAR(list.GetCameraX(), 10.5f, 1e-5f);
    EXPECT_NEAR(list.GetCameraY(), 20.9f, 1e-5f);
    EXPECT_FLOAT_EQ(list.GetCameraAngle(), 0.0f);
    // The sprites are measured from the moved camera.
    EXPECT_NEAR(list.GetSprites().GetCameraY(), 20.9f, 1e-5f);

    list.BeginFrame(1.3333334f, 10.5f, 20.5f, 90.0f, true, 30, false, true);
    EXPECT_NEAR(list.GetCameraX(), 10.1f, 1e-5f); // looking east, so the camera is to the west
    EXPECT_NEAR(list.GetCameraY(), 20.5f, 1e-5f);

    // The fifth argument turns depth shading off and the seventh asks for original resolution. The
    // last argument leaves the camera on the player.
    list.BeginFrame(10.0f, 10.5f, 20.5f, 90.0f, false, 40, true, false);
    EXPECT_FLOAT_EQ(list.GetCameraX(), 10.5f);
    EXPECT_FLOAT_EQ(list.GetCameraY(), 20.5f);
    EXPECT_FLOAT_EQ(list.GetAspectRatioLimit(), 10.0f);
    EXPECT_FALSE(list.IsDepthShadingEnabled());
    EXPECT_EQ(list.GetFieldOfView(), 40);
    EXPECT_TRUE(list.IsOriginalResolution());

    // Moving the camera keeps the frame's angle and contents.
    list.AddNorthWallFace(1, 1, 5);
    // The 0.4 step follows the angle passed here, 180, so the camera moves from y 4 to 3.6. The
    // stored angle stays at the frame's 90.
    list.SetCameraPosition(3.0f, 4.0f, 180.0f, true);
    EXPECT_NEAR(list.GetCameraX(), 3.0f, 1e-5f);
    EXPECT_NEAR(list.GetCameraY(), 3.6f, 1e-5f);
    EXPECT_FLOAT_EQ(list.GetCameraAngle(), 90.0f);
    EXPECT_EQ(list.GetWalls().at(5).size(), 1u);
}

TEST(Scene3DDrawListTest, ConstructionDefaults)
{
    const Scene3DDrawList list(ViewArea{0, 144, 264, 144});
    EXPECT_EQ(list.GetViewArea().width, 264);
    EXPECT_FLOAT_EQ(list.GetAspectRatioLimit(), 1.0f);
    EXPECT_FLOAT_EQ(list.GetCameraX(), 1.0f);
    EXPECT_FLOAT_EQ(list.GetCameraAngle(), 1.0f);
    EXPECT_TRUE(list.IsDepthShadingEnabled());
    EXPECT_EQ(list.GetFieldOfView(), 25);
    EXPECT_FALSE(list.IsOriginalResolution());
    EXPECT_EQ(list.GetFloorAndSky().GetFloorColour(), 0);
    EXPECT_FALSE(list.GetFloorAndSky().GetNoSky());
}

TEST(Scene3DDrawListTest, SidePointAndSpriteDistances)
{
    SpriteDrawList list;
    list.SetCamera(5.0f, 5.0f, 0.0f);
    // The side point lies one unit to the left of the camera: west when the camera looks north,
    // and north when it looks east.
    EXPECT_NEAR(list.GetSideX(), 4.0f, 1e-6f);
    EXPECT_NEAR(list.GetSideY(), 5.0f, 1e-6f);
    list.AddSprite(nullptr, 5.0f, 2.0f, 0);
    list.AddSprite(nullptr, 7.0f, 5.0f, 0);
    // The depth is the absolute distance along the view axis, so this sprite gets |5 - 8| = 3 even
    // though it is behind the camera.
    list.AddSprite(nullptr, 5.0f, 8.0f, 0); // behind the camera: still a positive depth
    EXPECT_NEAR(list.GetSprites()[0].distance, 3.0f, 1e-5f);
    EXPECT_NEAR(list.GetSprites()[1].distance, 0.0f, 1e-5f);
    EXPECT_NEAR(list.GetSprites()[2].distance, 3.0f, 1e-5f);

    // Looking east the depth runs along x.
    list.SetCamera(5.0f, 5.0f, 90.0f);
    // SetCamera also empties the sprite list.
    EXPECT_TRUE(list.GetSprites().empty());
    EXPECT_NEAR(list.GetSideX(), 5.0f, 1e-6f);
    EXPECT_NEAR(list.GetSideY(), 4.0f, 1e-6f);
    list.AddSprite(nullptr, 9.0f, 3.0f, 0);
    EXPECT_NEAR(list.GetSprites()[0].distance, 4.0f, 1e-5f);
}

TEST(Scene3DDrawListTest, SortsFarToNearWithTheProcedureOrderForTies)
{
    struct Case {
        std::vector<float> depths;
        std::vector<float> sorted;
        // Each sprite carries its index before sorting as its orientation; the tie orders
        // are traced by hand through the partitioning procedure.
        std::vector<int> orientationsAfter;
    };
    // Ties are not kept in insertion order. For example, the three depth-2 sprites 0, 1 and 3 come
    // out as 1, 3, 0.
    const Case cases[] = {
        {{1, 3, 2}, {3, 2, 1}, {1, 2, 0}},
        {{2, 2, 1, 2}, {2, 2, 2, 1}, {1, 3, 0, 2}},
        {{5, 1, 5, 3, 5}, {5, 5, 5, 3, 1}, {2, 4, 0, 3, 1}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SpriteDrawList list;
        // Placing sprite i at y = -depth makes its distance equal to that depth.
        list.SetCamera(0.0f, 0.0f, 0.0f); // depth = -y for sprites ahead
        for (size_t i = 0; i < c.depths.size(); ++i)
            list.AddSprite(nullptr, 0.0f, -c.depths[i], static_cast<int32_t>(i));
        list.Sort();
        EXPECT_EQ(Distances(list), c.sorted);
        std::vector<int> order;
        for (const SpriteItem& item : list.GetSprites())
            order.push_back(item.orientation);
        EXPECT_EQ(order, c.orientationsAfter);
    }
}

TEST(Scene3DDrawListTest, HundredAndFirstSpriteIsDropped)
{
    Scene3DDrawList scene(ossel);
    scene.BeginFrame(1.3333334f, 0.0f, 0.0f, 0.0f, true, 25, false, false);
    SpriteDrawList& list = scene.GetSprites();
    // The list holds at most 100 sprites, so sprite 100 is dropped and sprite 99 is the last one
    // kept.
    for (int i = 0; i < 101; ++i)
        list.AddSprite(nullptr, 0.0f, -static_cast<float>(i), i);
    ASSERT_EQ(list.GetSprites().size(), 100u);
    EXPECT_EQ(list.GetSprites().back().orientation, 99);
    scene.SortSprites();
    EXPECT_FLOAT_EQ(list.GetSprites().front().distance, 99.0f);
    EXPECT_FLOAT_EQ(list.GetSprites().back().distance, 0.0f);
    // A new frame empties the list, so it fills again.
    scene.BeginFrame(1.3333334f, 0.0f, 0.0f, 0.0f, true, 25, false, false);
    EXPECT_TRUE(list.GetSprites().empty());
}

TEST(Scene3DDrawListTest, WallFacesRunTheWayTheirSideIsSeen)
{
    Scene3DDrawList list(ossel);
    // North and south faces of tile (4, 7) run along y 7 in opposite directions, and west and east
    // faces run along x 4 in opposite directions.
    list.AddNorthWallFace(4, 7, 3);
    list.AddSouthWallFace(4, 7, 3);
    list.AddWestWallFace(4, 7, 9);
    list.AddEastWallFace(4, 7, 9);
    list.AddEastWallFace(4, 7, 1);
    const WallFaceMap& walls = list.GetWalls();
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(walls.begin()->first, 1u); // ascending texture order
    const std::vector<FaceSegment>& t3 = walls.at(3);
    ASSERT_EQ(t3.size(), 2u);
    EXPECT_TRUE(SameFace(t3[0], FaceSegment{4, 7, 5, 7}));
    EXPECT_TRUE(SameFace(t3[1], FaceSegment{5, 7, 4, 7}));
    const std::vector<FaceSegment>& t9 = walls.at(9);
    ASSERT_EQ(t9.size(), 2u);
    EXPECT_TRUE(SameFace(t9[0], FaceSegment{4, 8, 4, 7}));
    EXPECT_TRUE(SameFace(t9[1], FaceSegment{4, 7, 4, 8}));

    list.GetFloorAndSky().SetFloorColour(6);
    list.GetFloorAndSky().AddTile(MakeTilePosition(2, 3));
    // BeginFrame empties each texture's face list but keeps its key. It also clears the tiles and
    // keeps the floor colour.
    list.BeginFrame(1.3333334f, 1, 1, 0, true, 25, false, false);
    for (const auto& entry : list.GetWalls())
        EXPECT_TRUE(entry.second.empty());
    EXPECT_TRUE(list.GetFloorAndSky().GetTiles().empty());
    EXPECT_EQ(list.GetFloorAndSky().GetFloorColour(), 6);
}

TEST(Scene3DDrawListTest, TilePositionsHoldSignedHalves)
{
    const TilePosition p = MakeTilePosition(-3, 70);
    // The low half holds x as a signed 16-bit value (0xFFFD is -3), and the high half holds y
    // (0x0046 is 70).
    EXPECT_EQ(p, 0x0046FFFDu);
    EXPECT_EQ(GetTilePositionX(p), -3);
    EXPECT_EQ(GetTilePositionY(p), 70);
}
