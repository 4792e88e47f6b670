// What the level puts into the 3-D view's draw list: floor and sky with the start flash and
// lightning over time, the wall faces ahead of the camera with their animated textures, flat
// gates and the sprites of the actors in view.
#include "engine/Level.h"
#include "platform/Random.h"
#include "render/Picture.h"
#include "render/Scene3DDrawList.h"
#include "render/ScreenGeometry.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/SightTestLevels.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Segment = std::tuple<int, int, int, int>;
using Walls = std::map<uint16_t, std::vector<Segment>>; // by picture index

// Picture indices of the four test kinds' single frames. FacesByPicture maps the textures of
// pictures 200 to 259 back to their index, and the sprite test expects no sprite from a grid actor
// of the player's kind, whose picture is 0.
constexpr uint16_t PlayerPicture = 0;
constexpr uint16_t MonsterPicture = 250;
constexpr uint16_t GatePicture = 251;
constexpr uint16_t MissilePicture = 252;

// One kind with a single looping frame in `state`.
ActorDefinition Kind(uint16_t id, ActorState state, uint16_t picture, float size = 0.4f)
{
    // The only animation is the one for `state`: a single frame of `picture` with the value 10 and
    // no action, whose next state is `state` again, so the actor keeps that frame. The actor also
    // starts in `state`; `size` is the only other field the tests vary.
    return {id,    {0, 0, 0}, 10, size, 0, 0, {{state, {{{picture, 10, ActorAction::None}}, state}}},
            state, 0,         0,  0,    0, 0};
}

// Fixture for all scene tests. The renderer and forged graphics live for the whole suite, while
// each test gets a fresh draw list and its own actor kinds.
class LevelScene : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The renderer is made first and deleted last, because the graphics are built on a
        // reference to it.
        renderer = new RecordingRenderer;
        graphics = new ForgedGraphics(*renderer);
    }
    static void TearDownTestSuite()
    {
        delete graphics;
        delete renderer;
    }

    GraphicsArchive& Archive() { return graphics->Archive(); }
    uint32_t TextureOf(uint16_t picture) { return Archive().GetPicture(picture)->GetTextureId(); }

    // Every level gets a player at (1.5, 1.5), and Frame moves that player to the camera's place,
    // so this position only holds until the first frame. `info` may be null.
    std::unique_ptr<Level> MakeLevel(const std::vector<std::string>& rows, const LevelInfo* info = nullptr)
    {
        auto level = std::make_unique<Level>(SightTestLevels::FromRows(rows, info));
        level->SetPlayer(std::make_unique<Actor>(1.5f, 1.5f, 0, playerKind));
        return level;
    }

    // One frame as the running game draws it: the camera, the visibility update from the
    // camera, then the list.
    void Frame(Level& level, float x, float y, float angle, uint32_t timeMs = 20000, uint32_t tics = 0)
    {
        Actor& player = *level.GetPlayer();
        player.SetX(x);
        player.SetY(y);
        player.SetAngle(angle);
        // UpdateVisibility takes the camera position from the scene rather than from x and y, so
        // visibility follows wherever BeginFrame puts the camera; the behind-the-player test shows
        // that the two can differ.
        scene.BeginFrame(kClassicAspectRatio, x, y, angle, false, 25, false, false);
        level.UpdateVisibility(scene.GetCameraX(), scene.GetCameraY());
        // timeMs drives the sky's start flash and lightning, and tics drives the animated wall
        // textures.
        level.BuildScene3DDrawList(Archive(), scene, timeMs, tics);
    }

    // The faces of the frame by the picture their texture came from.
    Walls FacesByPicture()
    {
        // Reverse lookup from texture id to picture index over pictures 200 to 259. `at` throws
        // when a face uses a texture from outside that range, so such a face fails the test rather
        // than being dropped.
        std::map<uint32_t, uint16_t> pictureOfTexture;
        for (uint16_t p = 200; p < 260; p++)
            if (const Picture* picture = Archive().GetPicture(p))
                pictureOfTexture[picture->GetTextureId()] = p;
        Walls walls;
        // Only the latest frame's faces are read, so a test can draw twice and check each frame
        // apart.
        for (const auto& [texture, faces] : scene.GetWalls())
            for (const FaceSegment& f : faces)
                walls[pictureOfTexture.at(texture)].push_back({f.x1, f.y1, f.x2, f.y2});
        return walls;
    }

    // Always draws from (2.5, 2.5) facing north at tic 0, so only the time changes the sky colour
    // returned.
    int32_t SkyAt(Level& level, uint32_t timeMs)
    {
        Frame(level, 2.5f, 2.5f, 0, timeMs);
        return scene.GetFloorAndSky().GetSkyColour();
    }

    static RecordingRenderer* renderer;
    static ForgedGraphics* graphics;
    Scene3DDrawList scene{ViewArea{0, 120, 320, 120}};
    const ActorDefinition playerKind = Kind(11, ActorState::Walking, PlayerPicture, 0.3f);
    const ActorDefinition monsterKind = Kind(50, ActorState::Walking, MonsterPicture);
    const ActorDefinition gateKind = Kind(60, ActorState::FlatGate, GatePicture, 0.5f);
    const ActorDefinition missileKind = Kind(70, ActorState::FlyingMissile, MissilePicture, 0.2f);
};

RecordingRenderer* LevelScene::renderer = nullptr;
ForgedGraphics* LevelScene::graphics = nullptr;

const std::vector<std::string> Room = SightTestLevels::RoomInRing();

TEST_F(LevelScene, FacesTheWallsAheadOfTheCameraFromTheirOwnTiles)
{
    auto level = MakeLevel(Room);
    Frame(*level, 4.5f, 4.5f, 0); // looking north from the room's centre
    // Each face runs the same way round the room: west along the north wall, south along the west
    // wall, east along the south wall and north along the east wall. With the camera at y 4.5, a
    // side face from 5 to 6 lies wholly behind it and is left out, while one from 4 to 5 still
    // reaches ahead.
    const uint16_t northSouth = SightTestLevels::NorthSouthTexture(1);
    const uint16_t westEast = SightTestLevels::WestEastTexture(1);
    // The north wall's south faces; the side walls' faces whose line reaches ahead of the
    // camera; nothing of the south wall behind it.
    const Walls expected = {
        {westEast, {{3, 3, 3, 4}, {6, 4, 6, 3}, {3, 4, 3, 5}, {6, 5, 6, 4}}},
        {northSouth, {{4, 3, 3, 3}, {5, 3, 4, 3}, {6, 3, 5, 3}}},
    };
    EXPECT_EQ(FacesByPicture(), expected);

    Frame(*level, 4.5f, 4.5f, 180); // and looking south
    // Facing south, the side faces from 3 to 4 drop out and those from 5 to 6 come in.
    const Walls south = {
        {westEast, {{3, 4, 3, 5}, {6, 5, 6, 4}, {3, 5, 3, 6}, {6, 6, 6, 5}}},
        {northSouth, {{3, 6, 4, 6}, {4, 6, 5, 6}, {5, 6, 6, 6}}},
    };
    EXPECT_EQ(FacesByPicture(), south);
}

TEST_F(LevelScene, FloorAndItsColoursComeFromTheVisibleTilesAndTheLevelInfo)
{
    // Going by the assertions, 6 is the sky colour and 2 the floor colour; the last two fields,
    // which switch lightning and the start flash on in later tests, are off here.
    const LevelInfo info{"Green", 6, 2, 0, 0};
    auto level = MakeLevel(Room, &info);
    // Set beforehand so the check below shows that building the list resets it from the level.
    scene.GetFloorAndSky().SetNoSky(true);
    Frame(*level, 4.5f, 4.5f, 90);
    // All nine open tiles of the room are expected, listed row by row, even though the camera
    // faces east.
    std::vector<TilePosition> expected;
    for (int16_t y = 3; y <= 5; y++)
        for (int16_t x = 3; x <= 5; x++)
            expected.push_back(MakeTilePosition(x, y));
    EXPECT_EQ(scene.GetFloorAndSky().GetTiles(), expected);
    EXPECT_EQ(scene.GetFloorAndSky().GetFloorColour(), 2);
    EXPECT_EQ(scene.GetFloorAndSky().GetSkyColour(), 6);
    EXPECT_FALSE(scene.GetFloorAndSky().GetNoSky());
}

TEST_F(LevelScene, AnimatedWallShowsEachTextureForEightTics)
{
    // The north wall of the room animates through three pictures.
    std::vector<std::string> rows = Room;
    // Row 2 holds the north wall, so its three tiles at x 3 to 5 take the animated value.
    rows[2] = "#.#aaa#.#";
    auto level = MakeLevel(rows);
    // Each picture lasts eight tics and the cycle of three repeats. Tic 24 gives 24 / 8 = 3 and 3
    // mod 3 = 0, so picture 230; tic 49 gives 6 mod 3 = 0, so 230 again.
    const std::pair<uint32_t, uint16_t> cases[] = {{0, 230}, {7, 230}, {8, 231}, {15, 231},
                                                   {16, 232}, {23, 232}, {24, 230}, {49, 230}};
    for (const auto& [tics, picture] : cases) {
        Frame(*level, 4.5f, 4.5f, 0, 20000, tics);
        const Walls walls = FacesByPicture();
        ASSERT_TRUE(walls.count(picture)) << "tic " << tics;
        // One face for each of the three wall tiles.
        EXPECT_EQ(walls.at(picture).size(), 3u) << "tic " << tics;
    }
}

TEST_F(LevelScene, FacesNeedATextureAndAPictureOfTheArchive)
{
    // Value 11 has no north/south faces; value 8 shows none at all.
    std::vector<std::string> rows = Room;
    rows[2] = "#.#b8b#.#";
    auto level = MakeLevel(rows);
    Frame(*level, 4.5f, 4.5f, 0);
    const Walls walls = FacesByPicture();
    EXPECT_FALSE(walls.count(SightTestLevels::NorthSouthTexture(11)));
    // A face with both ends at y 3 would lie along the north wall. Side-wall faces that start at y
    // 3 still pass, because they end at y 4.
    for (const auto& [picture, faces] : walls)
        for (const Segment& face : faces)
            EXPECT_FALSE(std::get<1>(face) == 3 && std::get<3>(face) == 3) << "picture " << picture;
}

TEST_F(LevelScene, StartFlashShowsFourSkiesOverTheFirstTenSeconds)
{
    const LevelInfo info{"Flash", 5, 3, 0, 1};
    auto level = MakeLevel(Room, &info);
    // Ten seconds are split into quarters of 2500 ms, each with its own sky colour; from 10000 ms
    // the sky is the level's own colour 5.
    const std::pair<uint32_t, int32_t> cases[] = {{0, 9},    {2499, 9}, {2500, 1}, {4999, 1},
                                                  {5000, 8}, {7500, 0}, {9999, 0}, {10000, 5}};
    for (const auto& [time, colour] : cases)
        EXPECT_EQ(SkyAt(*level, time), colour) << time << " ms";
}

TEST_F(LevelScene, LightningFlashesFiveColoursThenWaitsARandomTime)
{
    const LevelInfo info{"Storm", 5, 3, 1, 0};
    auto level = MakeLevel(Room, &info);
    // Seeded so that the wait drawn after this strike can be recomputed below.
    Random::Seed(1234);
    // Measured from the strike's start: the level's colour 5 at 0 ms, then five colours for about
    // 28 ms each. These are 1 from 1, 9 from 28, 15 from 56, 8 from 84 and 0 from 112 to 139.
    const std::pair<uint32_t, int32_t> flash[] = {{0, 5},   {1, 1},   {27, 1},  {28, 9},  {55, 9},  {56, 15},
                                                  {60, 15}, {84, 8},  {100, 8}, {112, 0}, {139, 0}};
    for (const auto& [time, colour] : flash)
        EXPECT_EQ(SkyAt(*level, time), colour) << time << " ms";
    EXPECT_EQ(level->GetLightningStartTimestamp(), 0u);

    // The next strike begins 1000 + random mod 9000 ms after this one began.
    Random::Seed(1234);
    const uint32_t next = 1000u + static_cast<uint32_t>(Random::Next()) % 9000u;
    Random::Seed(1234);
    // At 150 ms the strike is over: the sky is back to 5 and the next start has been drawn.
    EXPECT_EQ(SkyAt(*level, 150), 5);
    EXPECT_EQ(level->GetLightningStartTimestamp(), next);
    EXPECT_EQ(SkyAt(*level, next), 5);
    // The new strike repeats the first one's timing, counted from its own start.
    EXPECT_EQ(SkyAt(*level, next + 1), 1);
    EXPECT_EQ(SkyAt(*level, next + 112), 0);
}

TEST_F(LevelScene, LightningLeftBehindCatchesUpOneStrikePerFrame)
{
    const LevelInfo info{"Storm", 5, 3, 1, 0};
    auto level = MakeLevel(Room, &info);
    Random::Seed(99);
    // Each start is counted from the previous start, not from the current time.
    const uint32_t first = 1000u + static_cast<uint32_t>(Random::Next()) % 9000u;
    const uint32_t second = first + 1000u + static_cast<uint32_t>(Random::Next()) % 9000u;
    Random::Seed(99);
    // 60000 ms is far past both starts, yet each frame moves only one strike ahead: first to
    // `first`, then on the next frame to `second`.
    EXPECT_EQ(SkyAt(*level, 60000), 5);
    EXPECT_EQ(level->GetLightningStartTimestamp(), first);
    EXPECT_EQ(SkyAt(*level, 60000), 5);
    EXPECT_EQ(level->GetLightningStartTimestamp(), second);
}

TEST_F(LevelScene, StartFlashComesBeforeLightning)
{
    const LevelInfo info{"Both", 5, 3, 1, 1};
    auto level = MakeLevel(Room, &info);
    // 5000 ms falls in the start flash's third quarter, and lightning has not yet advanced.
    EXPECT_EQ(SkyAt(*level, 5000), 8);
    EXPECT_EQ(level->GetLightningStartTimestamp(), 0u);
    EXPECT_EQ(SkyAt(*level, 10000), 5); // lightning's turn: far behind, so the next strike is drawn
    // Any drawn wait is at least 1000 ms.
    EXPECT_GE(level->GetLightningStartTimestamp(), 1000u);
}

// One neighbour layout for a gate at (3, 3), with the orientation the gate is expected to get.
struct GateCase {
    const char* name;
    std::string row;          // the gate stands at x = 3; 'g' another gate
    uint16_t floorHighByteWest; // e.g. 0xFC marks the west neighbour secret
    int16_t orientation;
};

class FlatGate : public LevelScene, public ::testing::WithParamInterface<GateCase> {};

TEST_P(FlatGate, LiesAlongItsWallsAndKeepsItsOrientation)
{
    const GateCase& c = GetParam();
    // A 7 by 5 room whose row 3 is replaced by the case's row; the camera at (3.5, 1.5) facing
    // south has the gate ahead.
    std::vector<std::string> rows = {"#######", "#.....#", "#.....#", "#.....#", "#######"};
    std::string row = c.row;
    // 'g' tiles are open in the wall plane and get a gate actor instead.
    for (char& tile : row)
        if (tile == 'g')
            tile = '.';
    rows[3] = row;
    auto level = MakeLevel(rows);
    // Only the high byte is given per case, so 0xFC becomes the floor value 0xFC00 on the gate's
    // west neighbour.
    level->SetFloorTile(2, 3, static_cast<uint16_t>(c.floorHighByteWest << 8));
    level->SetBlockingActor(3, 3, std::make_unique<Actor>(3.5f, 3.5f, 0, gateKind));
    for (uint16_t x = 0; x < c.row.size(); x++)
        if (c.row[x] == 'g')
            level->SetBlockingActor(x, 3, std::make_unique<Actor>(x + 0.5f, 3.5f, 0, gateKind));
    Frame(*level, 3.5f, 1.5f, 180);
    // The orientation is kept in the gate's scratch1 and copied to its sprite, the first in the
    // list.
    EXPECT_EQ(level->GetBlockingActor(3, 3)->GetScratch1(), c.orientation);
    const auto& sprites = scene.GetSprites().GetSprites();
    ASSERT_FALSE(sprites.empty());
    EXPECT_EQ(sprites.front().orientation, c.orientation);

    // Kept once worked out, whatever becomes of the walls beside it.
    level->SetWallTile(2, 3, 0);
    level->SetWallTile(4, 3, 3);
    Frame(*level, 3.5f, 1.5f, 180);
    EXPECT_EQ(level->GetBlockingActor(3, 3)->GetScratch1(), c.orientation);
}

// Per these cases, a '#' neighbour that its floor does not make secret, or another gate beside the
// gate, gives 1; the other layouts here give 2.
INSTANTIATE_TEST_SUITE_P(Neighbours, FlatGate,
                         ::testing::Values(GateCase{"BetweenPlainWalls", "#.#.#.#", 0, 1},
                                           GateCase{"PlainWallWestOnly", "#.#.3.#", 0, 1},
                                           GateCase{"PlainWallEastOnly", "#.3.#.#", 0, 1},
                                           GateCase{"BetweenDoors", "#.3.3.#", 0, 2},
                                           GateCase{"BetweenSecretWalls", "#.9.9.#", 0, 2},
                                           GateCase{"SecretByItsFloor", "#.#.3.#", 0xFC, 2},
                                           GateCase{"DoorsWithAGateBeside", "#.3.g.#", 0, 1},
                                           GateCase{"InTheOpen", "#.....#", 0, 2}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(LevelScene, SpritesOfActorsInViewAndAhead)
{
    // Row 6 is solid, so the corridor in row 7 cannot be seen from the room; the camera at (4.5,
    // 4.0) faces north.
    auto level = MakeLevel({
        "#########",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#########",
        "#.......#",
        "#########",
    });
    level->SetBlockingActor(4, 2, std::make_unique<Actor>(4.5f, 2.5f, 0, monsterKind)); // ahead
    level->SetBlockingActor(4, 5, std::make_unique<Actor>(4.5f, 5.5f, 0, monsterKind)); // behind
    level->SetBlockingActor(4, 7, std::make_unique<Actor>(4.5f, 7.5f, 0, monsterKind)); // unseen
    // A grid actor without a picture, and a missile behind the camera over a seen tile.
    level->SetBlockingActor(2, 2, std::make_unique<Actor>(2.5f, 2.5f, 0, playerKind));
    level->AddNonBlockingActor(std::make_unique<Actor>(6.5f, 5.5f, 0, missileKind));
    Frame(*level, 4.5f, 4.0f, 0);

    const SpriteDrawList& list = scene.GetSprites();
    EXPECT_FLOAT_EQ(list.GetCameraX(), 4.5f);
    EXPECT_FLOAT_EQ(list.GetCameraY(), 4.0f);
    // Two sprites are expected, the monster ahead and the missile. The monster behind, the unseen
    // one and the one without a picture give none, and grid sprites come before slot sprites.
    ASSERT_EQ(list.GetSprites().size(), 2u);
    const SpriteItem& monster = list.GetSprites()[0];
    EXPECT_EQ(monster.picture, Archive().GetPicture(MonsterPicture));
    EXPECT_FLOAT_EQ(monster.x, 4.5f);
    EXPECT_FLOAT_EQ(monster.y, 2.5f);
    EXPECT_EQ(monster.orientation, 0);
    const SpriteItem& missile = list.GetSprites()[1];
    EXPECT_EQ(missile.picture, Archive().GetPicture(MissilePicture));
    EXPECT_EQ(missile.orientation, 0);

    // A corner of the square ahead of the camera is enough.
    level->GetBlockingActor(4, 5)->SetY(4.3f);
    Frame(*level, 4.5f, 4.0f, 0);
    EXPECT_EQ(scene.GetSprites().GetSprites().size(), 3u);
}

TEST_F(LevelScene, CameraBehindThePlayerSeesFromItsOwnPlace)
{
    auto level = MakeLevel(Room);
    level->SetBlockingActor(4, 5, std::make_unique<Actor>(4.5f, 5.5f, 0, monsterKind));
    // With the last flag set, the camera sits 0.4 behind the player, at y 3.8 as checked below,
    // and visibility is updated from there.
    scene.BeginFrame(kClassicAspectRatio, 4.5f, 3.4f, 0, false, 25, false, true);
    level->GetPlayer()->SetY(3.4f);
    level->UpdateVisibility(scene.GetCameraX(), scene.GetCameraY());
    level->BuildScene3DDrawList(Archive(), scene, 20000, 0);
    EXPECT_FLOAT_EQ(scene.GetSprites().GetCameraY(), 3.8f);
    EXPECT_TRUE(scene.GetSprites().GetSprites().empty()) << "the monster south of the camera is behind it";
    // Tile (4, 3), which holds the camera, is seen.
    EXPECT_TRUE(level->IsTileVisible(4, 3));
}

} // namespace
