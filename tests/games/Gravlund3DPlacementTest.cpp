// What Gravlund 3-D's floor values place at each difficulty, and how the game's code table
// agrees with the spawn codes its kinds store.
#include "games/gravlund3d/Gravlund3DActorKinds.h"
#include "games/gravlund3d/Gravlund3DPlacement.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using namespace Gravlund3DPlacement;

constexpr std::array<int32_t, 5> difficulties{-1, 0, 1, 2, 3};

// The kind placed at difficulty -1, 0, 1, 2 and 3; 0 is nothing, 11 the player's start.
struct Case {
    uint16_t floorValue;
    std::array<uint16_t, 5> kinds;
};

const Case cases[]{
    {1, {11, 11, 11, 11, 11}}, // player starts
    {4, {11, 11, 11, 11, 11}},
    {5, {21, 21, 21, 21, 21}}, // Zapper, Xterminator, potion
    {6, {22, 22, 22, 22, 22}},
    {7, {23, 23, 23, 23, 23}},
    {8, {35, 35, 35, 35, 35}}, // keys
    {11, {38, 38, 38, 38, 38}},
    {12, {27, 27, 27, 27, 27}}, // scrolls
    {19, {34, 34, 34, 34, 34}},
    {20, {45, 45, 45, 45, 45}}, // goal item
    {21, {24, 24, 24, 24, 24}}, // level bonus
    {22, {54, 54, 54, 54, 54}}, // the triples: first code at every difficulty
    {36, {0, 0, 54, 54, 54}},   // second from difficulty 1
    {41, {0, 0, 0, 54, 54}},    // third from difficulty 2
    {23, {53, 53, 53, 53, 53}},
    {37, {0, 0, 53, 53, 53}},
    {42, {0, 0, 0, 53, 53}},
    {25, {58, 58, 58, 58, 58}},
    {38, {0, 0, 58, 58, 58}},
    {43, {0, 0, 0, 58, 58}},
    {26, {55, 55, 55, 55, 55}},
    {39, {0, 0, 55, 55, 55}},
    {44, {0, 0, 0, 55, 55}},
    {27, {59, 59, 59, 59, 59}},
    {40, {0, 0, 59, 59, 59}},
    {45, {0, 0, 0, 59, 59}},
    {24, {5, 5, 5, 5, 5}},      // exit gate
    {28, {62, 62, 62, 62, 62}}, // ranged monster
    {29, {56, 56, 56, 56, 56}}, // bouncing hazard, north
    {30, {56, 56, 56, 56, 56}}, // bouncing hazard, west
    {31, {6, 6, 6, 6, 6}},      // teleporters
    {32, {7, 7, 7, 7, 7}},
    {33, {8, 8, 8, 8, 8}},
    {34, {9, 9, 9, 9, 9}},
    {0, {0, 0, 0, 0, 0}},       // no code
    {35, {0, 0, 0, 0, 0}},
    {46, {0, 0, 0, 0, 0}},
    {255, {0, 0, 0, 0, 0}},
    {0x0105, {0, 0, 0, 0, 0}},  // high bytes: nothing, whatever the low byte
    {0x0116, {0, 0, 0, 0, 0}},
    {0x0201, {0, 0, 0, 0, 0}},
    {0xFC1F, {0, 0, 0, 0, 0}},
    {0xFF00, {0, 0, 0, 0, 0}},
};

TEST(Gravlund3DPlacementTest, KindsByFloorValueAndDifficulty)
{
    for (const Case& c : cases) {
        for (size_t d = 0; d < difficulties.size(); d++) {
            const Placement placement = PlacementFor(c.floorValue, difficulties[d]);
            const uint16_t expected = c.kinds[d];
            SCOPED_TRACE(testing::Message() << "value " << c.floorValue << " difficulty " << difficulties[d]);
            if (expected == 0) {
                EXPECT_EQ(placement.what, What::Nothing);
            } else if (expected == Gravlund3DKind::Player) {
                EXPECT_EQ(placement.what, What::PlayerStart);
            } else {
                EXPECT_EQ(placement.what, What::Actor);
                EXPECT_EQ(placement.kindId, expected);
            }
        }
    }
}

TEST(Gravlund3DPlacementTest, PlayerStartsFaceByTheirCode)
{
    const float angles[]{0.0f, 90.0f, 180.0f, 270.0f};
    for (uint16_t code = 1; code <= 4; code++) {
        const Placement placement = PlacementFor(code, 0);
        EXPECT_EQ(placement.what, What::PlayerStart) << code;
        EXPECT_EQ(placement.playerAngle, angles[code - 1]) << code;
    }
}

TEST(Gravlund3DPlacementTest, OnlyTheBouncingHazardsStartWithADirection)
{
    EXPECT_EQ(PlacementFor(29, 0).direction, Direction::North);
    EXPECT_EQ(PlacementFor(30, 0).direction, Direction::West);
    for (uint16_t code = 5; code <= 45; code++) {
        if (code != 29 && code != 30) {
            EXPECT_EQ(PlacementFor(code, 2).direction, Direction::None) << code;
        }
    }
}

// The table holds over the stored codes, but apart from code 30 the two agree: a triple's
// codes are its kind's three spawn codes, every other placed kind stores its code three times.
TEST(Gravlund3DPlacementTest, CodeTableAgreesWithTheKindsSpawnCodes)
{
    const ActorDefinitionMap& kinds = GetGravlund3DActorDefinitions();
    std::set<uint16_t> placedKinds;
    std::set<uint16_t> codes;
    for (const CodeRow& row : GetCodeTable()) {
        for (uint16_t code : row.codes) {
            if (code != 0) {
                EXPECT_TRUE(codes.insert(code).second) << "code " << code << " twice";
            }
        }
        ASSERT_EQ(kinds.count(row.kindId), 1u) << row.kindId;
        if (row.what != What::Actor || row.codes[0] == 30)
            continue;
        placedKinds.insert(row.kindId);
        const auto& stored = kinds.at(row.kindId).spawnCodes;
        const std::array<uint16_t, 3> expected =
            row.codes[1] != 0 ? row.codes : std::array<uint16_t, 3>{row.codes[0], row.codes[0], row.codes[0]};
        EXPECT_EQ(stored, expected) << row.kindId;
    }
    std::set<uint16_t> expectedCodes;
    for (uint16_t code = 1; code <= 45; code++)
        if (code != 35)
            expectedCodes.insert(code);
    EXPECT_EQ(codes, expectedCodes);
    // Every kind that stores spawn codes is one the table places.
    for (const auto& [id, kind] : kinds) {
        if (kind.spawnCodes[0] != 0) {
            EXPECT_EQ(placedKinds.count(id), 1u) << id;
        }
    }
}

} // namespace
