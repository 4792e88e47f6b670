#include "render/PlanViewCone.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

namespace {

struct TileCase {
    const char* what;
    float angle;
    float x;
    float y;
    bool seen;
};

// Camera at (10.5, 10.5) with a 25-degree vertical field of view in a 4:3 view, so the
// view's edges run about 18 degrees either side of straight ahead.
class PlanViewConeTileTest : public testing::TestWithParam<TileCase> {};

TEST_P(PlanViewConeTileTest, KeepsWhatTheViewMayShowAndDropsTilesWhollyOutside)
{
    const TileCase& c = GetParam();
    const PlanViewCone cone(10.5f, 10.5f, c.angle, 25.0, 4.0 / 3.0);
    EXPECT_EQ(cone.MaySeeTile(c.x, c.y), c.seen) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Tiles, PlanViewConeTileTest,
                         testing::Values(TileCase{"straight ahead", 0.0f, 10, 3, true},
                                         TileCase{"far ahead", 0.0f, 10, -80, true},
                                         TileCase{"under the camera", 0.0f, 10, 10, true},
                                         TileCase{"right behind", 0.0f, 10, 12, false},
                                         TileCase{"beside, level with the camera", 0.0f, 13, 10, false},
                                         TileCase{"left of the view", 0.0f, 4, 5, false},
                                         TileCase{"right of the view", 0.0f, 16, 5, false},
                                         TileCase{"across the left edge", 0.0f, 8, 4, true},
                                         TileCase{"across the right edge", 0.0f, 12, 4, true},
                                         TileCase{"looking east, ahead", 90.0f, 17, 10, true},
                                         TileCase{"looking east, north of the view", 90.0f, 14, 4, false},
                                         TileCase{"looking east, behind", 90.0f, 5, 10, false},
                                         TileCase{"looking south-west, ahead", 225.0f, 6, 14, true},
                                         TileCase{"looking south-west, behind", 225.0f, 14, 6, false}),
                         [](const testing::TestParamInfo<TileCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// Every point the view shows lies in the cone: points on the view's edges, just inside
// them, at several depths and angles, keep their tile and a face through them.
TEST(PlanViewConeTest, PointsOnTheEdgesOfTheViewAreNeverDropped)
{
    for (const double aspect : {4.0 / 3.0, 1920.0 / 648.0, 0.75})
        for (const float angle : {0.0f, 37.0f, 90.0f, 181.0f, 300.0f}) {
            const PlanViewCone cone(20.25f, 30.75f, angle, 25.0, aspect);
            const double radians = angle * 3.14159265358979 / 180.0;
            const double forwardX = std::sin(radians);
            const double forwardY = -std::cos(radians);
            const double edge = std::tan(12.5 * 3.14159265358979 / 180.0) * aspect;
            for (const double depth : {0.25, 1.0, 3.5, 20.0})
                for (const double side : {-edge, edge}) {
                    const float x = static_cast<float>(20.25 + forwardX * depth - forwardY * side * depth);
                    const float y = static_cast<float>(30.75 + forwardY * depth + forwardX * side * depth);
                    EXPECT_TRUE(cone.MaySeeTile(std::floor(x), std::floor(y)))
                        << aspect << " " << angle << " " << depth << " " << side;
                    EXPECT_TRUE(cone.MaySeeFace(x, y, x, y)) << aspect << " " << angle << " " << depth;
                }
        }
}

TEST(PlanViewConeTest, AFaceIsKeptWhenAnyPartOfItCrossesTheView)
{
    const PlanViewCone cone(10.5f, 10.5f, 0.0f, 25.0, 4.0 / 3.0);
    EXPECT_TRUE(cone.MaySeeFace(0, 2, 21, 2));   // a long face spanning the view, ends outside
    EXPECT_FALSE(cone.MaySeeFace(0, 2, 5, 2));   // wholly left of the view
    EXPECT_FALSE(cone.MaySeeFace(9, 12, 12, 12)); // behind
    EXPECT_TRUE(cone.MaySeeFace(10, 9, 11, 9));  // just ahead
}

// A sprite's quad, however it is turned, lies in the square around its position.
TEST(PlanViewConeTest, ASpriteSquareIsKeptWhileAnyOfItReachesIntoTheView)
{
    const PlanViewCone cone(10.5f, 10.5f, 0.0f, 25.0, 4.0 / 3.0);
    // 6.5 tiles ahead the view's left edge lies about 1.9 tiles left of the centre line.
    EXPECT_TRUE(cone.MaySeeSquare(8.0f, 4.0f, 0.5f));  // centre just outside, edge inside
    EXPECT_FALSE(cone.MaySeeSquare(7.0f, 4.0f, 0.5f)); // a tile further out
    EXPECT_TRUE(cone.MaySeeSquare(7.0f, 4.0f, 1.5f));  // a wide one reaches in
    EXPECT_FALSE(cone.MaySeeSquare(10.5f, 12.0f, 0.5f)); // behind the camera
}

} // namespace
