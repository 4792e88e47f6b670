/*
 * Exercises Level, the tile grid that owns a level's walls, floors and actors, through its public
 * methods. It covers construction from LevelPlanes, bounds-checked tile access, tile predicates,
 * door keys, actor ownership across grid cells, numbered slots and the player, wall explosions,
 * scattered spawns, walking, chase and flee steering, line of fire, area labels and visibility.
 * Each test builds its own Level from TestLevels::Walled planes and uses the fixture to make
 * actors from the fake definitions. Tests that seed Random replay the same draw sequence, so no
 * other Random call may come between Seed and the call under test. AreaLabelsByWalking is a
 * brute-force reference that the computed area labels are checked against.
 */
#include "engine/Level.h"

#include "platform/Random.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {

class LevelTest : public ::testing::Test {
protected:
    // Built once for each test; Kind hands out references into this map, so they stay valid for
    // the whole test.
    const ActorDefinitionMap kinds = MakeFakeActorDefinitions();
    const ActorDefinition& Kind(uint16_t id) const { return kinds.at(id); }

    std::unique_ptr<Actor> Make(uint16_t kind, float x, float y) const
    {
        // The caller owns the actor until it is moved into a Level.
        return std::make_unique<Actor>(x, y, 0, Kind(kind));
    }
    // An actor of `kind` centred on tile (x, y) in the grid.
    Actor& Place(Level& level, uint16_t kind, uint16_t x, uint16_t y) const
    {
        // Adding 0.5 centres the actor in its tile, so tile (3, 3) gives position (3.5, 3.5).
        auto actor = Make(kind, x + 0.5f, y + 0.5f);
        // The reference is taken before the move empties the pointer; after the move the level
        // owns the actor.
        Actor& placed = *actor;
        // SetBlockingActor returns the previous occupant; that returned pointer is dropped here,
        // so any earlier occupant of the cell is destroyed.
        level.SetBlockingActor(x, y, std::move(actor));
        return placed;
    }
    void SetPlayer(Level& level, float x, float y) const { level.SetPlayer(Make(FakeKind::Player, x, y)); }
};

}

TEST_F(LevelTest, IsBuiltFromDecodedPlanes)
{
    // The test expects the last two arguments to come back as ground colour 1 and level index 7.
    LevelPlanes planes = TestLevels::Walled(6, 4, 1, 7);
    // The planes are row-major, so index 2 * 6 + 3 is column 3 of row 2 and is read back as
    // GetFloorTile(3, 2).
    planes.floorPlane[2 * 6 + 3] = 0x1234;
    // Only tiles 0 to 4 of row 0 survive, so (4, 0) is still the border wall 1, while (5, 0) and
    // every later tile, such as (5, 3), read as 0.
    planes.wallPlane.resize(5); // a short plane is padded with open floor
    planes.lightningStartTimestamp = 4321;
    const Level level(std::move(planes));
    EXPECT_EQ(level.GetWidth(), 6);
    EXPECT_EQ(level.GetHeight(), 4);
    EXPECT_EQ(level.GetLevelIndex(), 7);
    EXPECT_EQ(level.GetName(), "Test level");
    EXPECT_EQ(level.GetGroundColour(), 1);
    EXPECT_TRUE(level.IsGroundColourOne());
    EXPECT_EQ(level.GetLightningStartTimestamp(), 4321u);
    EXPECT_EQ(level.GetFloorTile(3, 2), 0x1234);
    EXPECT_EQ(level.GetWallTile(4, 0), 1);
    EXPECT_EQ(level.GetWallTile(5, 0), 0);
    EXPECT_EQ(level.GetWallTile(5, 3), 0);
    // Wall information exists for type 9 but not for 10.
    EXPECT_EQ(level.GetWallInfo(9)->wallType, 9);
    EXPECT_EQ(level.GetWallInfo(10), nullptr);
    EXPECT_EQ(level.GetPlayer(), nullptr);
    // The grid has one blocking cell for each of the 6 x 4 tiles, counted even while empty.
    EXPECT_EQ(level.GetBlockingActors().size(), 24u);
    EXPECT_EQ(CountNonBlockingActors(level), 0u);
    EXPECT_EQ(level.GetMaxNonBlockingActors(), 100);
}

// Each call reports a fatal error, caught by CatchFatal, that names the method, its arguments and
// the level's (width, height). IsSecretTile reads the wall plane through GetWallTile, so the
// message names GetWallTile.
TEST_F(LevelTest, AccessorsOutsideTheLevelEndTheProgramNamingThemselves)
{
    Level level(TestLevels::Walled(64, 64));
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { level.GetWallTile(70, 3); }, "GetWallTile(70,3) is outside of bounds (64,64)"},
        {[&] { level.GetFloorTile(3, 64); }, "GetFloorTile(3,64) is outside of bounds (64,64)"},
        {[&] { level.SetWallTile(64, 0, 7); }, "SetWallTile(64,0,7) is outside of bounds (64,64)"},
        {[&] { level.SetFloorTile(0, 65535, 256); }, "SetFloorTile(0,65535,256) is outside of bounds (64,64)"},
        {[&] { level.GetBlockingActor(64, 64); }, "GetBlockingActor(64,64) is outside of bounds (64,64)"},
        {[&] { level.SetBlockingActor(100, 1, Make(FakeKind::MeleeChaser, 1, 1)); },
         "SetBlockingActor(100,1) is outside of bounds (64,64)"},
        {[&] { level.ExplodeWall(1, 64, 0, Kind(FakeKind::ExplodingWall)); },
         "ExplodeWall(1,64) is outside of bounds (64,64)"},
        {[&] { level.IsSecretTile(64, 0); }, "GetWallTile(64,0) is outside of bounds (64,64)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatchFatal(c.call), c.message);
}

// Types 1 to 9 are walls, and 3 to 7 of them are doors. The floor's high byte qualifies a door:
// 0xFE makes type 3 openable, 0xFD marks type 4 blocked and 0xFF makes type 7 the exit. 0xFC marks
// a secret even on open floor, and type 9 is secret by itself.
TEST_F(LevelTest, TileTestsReadTheWallTypeAndTheFloorHighByte)
{
    const struct {
        uint16_t wall, floor;
        bool isWall, door, ending, secret, blocked, openable, exit;
    } cases[] = {
        {0, 0, false, false, false, false, false, false, false},
        {1, 0, true, false, false, false, false, false, false},
        {2, 0, true, false, true, false, false, false, false},
        {3, 0xFE00, true, true, false, false, false, true, false},
        {4, 0xFD00, true, true, false, false, true, false, false},
        {7, 0xFF00, true, true, false, false, false, false, true},
        {5, 0x0700, true, true, false, false, false, false, false},
        {8, 0, true, false, false, false, false, false, false},
        {9, 0, true, false, false, true, false, false, false},
        {0, 0xFC05, false, false, false, true, false, false, false},
        {12, 0, false, false, false, false, false, false, false},  // past the wall table
        {185, 0, false, false, false, false, false, false, false}, // an area
    };
    Level level(TestLevels::Walled(5, 5));
    // Every case overwrites both planes of the same tile, so no case depends on the one before it.
    for (const auto& c : cases) {
        level.SetWallTile(2, 2, c.wall);
        level.SetFloorTile(2, 2, c.floor);
        // The wall value is streamed so a failure shows which case it came from.
        EXPECT_EQ(level.IsWallTile(2, 2), c.isWall) << c.wall;
        EXPECT_EQ(level.IsDoorTile(2, 2), c.door) << c.wall;
        EXPECT_EQ(level.IsEndingTile(2, 2), c.ending) << c.wall;
        EXPECT_EQ(level.IsSecretTile(2, 2), c.secret) << c.wall;
        EXPECT_EQ(level.IsDoorBlocked(2, 2), c.blocked) << c.wall;
        EXPECT_EQ(level.IsOpenableDoor(2, 2), c.openable) << c.wall;
        EXPECT_EQ(level.IsExitToNextLevel(2, 2), c.exit) << c.wall;
    }
}

// Types 4 to 7 give keys 0 to 3 directly. Other types take the high byte of the floor below, minus
// one: 0x0300 gives 3, so key 2, and the low byte is ignored, so 0x0401 gives key 3. A high byte
// of 0 or 5 gives key 5, as does any type past the table.
TEST_F(LevelTest, DoorKeyIndicesComeFromTheTypeOrTheFloorBelow)
{
    Level level(TestLevels::Walled(8, 8));
    const struct {
        uint16_t x, y, wall, floorBelow;
        uint8_t key;
    } cases[] = {
        {2, 2, 4, 0x0300, 0}, {3, 2, 5, 0, 1}, {4, 2, 6, 0, 2}, {5, 2, 7, 0, 3},
        {2, 4, 3, 0x0300, 2}, // type 3: the floor below names key 2
        {3, 4, 3, 0x0000, 5}, {4, 4, 3, 0x0500, 5}, {5, 4, 3, 0x0401, 3},
        {6, 4, 0, 0x0100, 0},  // any other wall type reads the floor below too
        {6, 2, 12, 0x0200, 5}, // a value past the wall table needs no key
        {2, 7, 3, 0, 5},       // the last row: nothing below is read
    };
    // All writes finish before any key is read, so each check sees the final planes.
    for (const auto& c : cases) {
        level.SetWallTile(c.x, c.y, c.wall);
        // The last row has no tile below, and writing one would end the program with an
        // out-of-bounds error.
        if (c.y + 1 < level.GetHeight())
            level.SetFloorTile(c.x, static_cast<uint16_t>(c.y + 1), c.floorBelow);
    }
    for (const auto& c : cases)
        EXPECT_EQ(level.GetDoorKeyIndex(c.x, c.y), c.key) << c.x << "," << c.y;
}

// The limits apply to slot indices, not to how many actors are stored. Missiles only take free
// slots below 85, effects below 95 and items below 100. A refused add returns its kind's limit and
// stores nothing.
TEST_F(LevelTest, SlotLimitsKeepRoomForItemsAndRefusedActorsAreDestroyed)
{
    Level level(TestLevels::Walled(8, 8));
    for (uint16_t i = 0; i < 85; i++)
        ASSERT_EQ(level.AddNonBlockingActor(Make(FakeKind::Explosion, 1, 1)), i);
    // Slots 0 to 84 are all taken, so the missile is refused with 85.
    EXPECT_EQ(level.AddNonBlockingActor(Make(FakeKind::PlayerMissile, 1, 1)), 85) << "missiles stop at 85";
    for (uint16_t i = 85; i < 95; i++)
        ASSERT_EQ(level.AddNonBlockingActor(Make(FakeKind::Explosion, 1, 1)), i);
    EXPECT_EQ(level.AddNonBlockingActor(Make(FakeKind::Explosion, 1, 1)), 95) << "effects stop at 95";
    // The enemy missile is refused with 85 even though slots 85 to 94 are taken by effects.
    EXPECT_EQ(level.AddNonBlockingActor(Make(FakeKind::EnemyMissile, 1, 1)), 85);
    EXPECT_EQ(CountNonBlockingActors(level), 95u);
    for (uint16_t i = 95; i < 100; i++)
        ASSERT_EQ(level.AddNonBlockingActor(Make(FakeKind::Item, 1, 1)), i);
    EXPECT_EQ(level.AddNonBlockingActor(Make(FakeKind::Item, 1, 1)), 100);
    // A null actor is refused with the full limit of 100, and the count does not change.
    EXPECT_EQ(level.AddNonBlockingActor(nullptr), 100);
    EXPECT_EQ(CountNonBlockingActors(level), 100u);

    // A freed slot is taken again first.
    level.RemoveActor(level.GetNonBlockingActor(40));
    EXPECT_EQ(level.GetNonBlockingActor(40), nullptr);
    EXPECT_EQ(level.AddNonBlockingActor(Make(FakeKind::PlayerMissile, 1, 1)), 40);
    // An index past the slots reads as null rather than ending the program.
    EXPECT_EQ(level.GetNonBlockingActor(100), nullptr);
}

TEST_F(LevelTest, ActorsMoveBetweenPlacesThroughTheLevelOnly)
{
    Level level(TestLevels::Walled(8, 8));
    SetPlayer(level, 1.5f, 1.5f);
    Actor& first = Place(level, FakeKind::MeleeChaser, 3, 3);
    EXPECT_EQ(level.GetBlockingActor(3, 3), &first);

    // A cell hands back what stood there.
    std::unique_ptr<Actor> previous = level.SetBlockingActor(3, 3, Make(FakeKind::Key, 3.5f, 3.5f));
    EXPECT_EQ(previous.get(), &first);
    // An empty cell gives back null.
    EXPECT_EQ(level.SetBlockingActor(4, 4, std::move(previous)), nullptr);
    EXPECT_EQ(level.GetBlockingActor(4, 4), &first);

    // From the grid into the slots, as a killed monster goes.
    const uint16_t slot = level.AddNonBlockingActor(level.TakeActor(&first));
    EXPECT_EQ(level.GetBlockingActor(4, 4), nullptr);
    EXPECT_EQ(level.GetNonBlockingActor(slot), &first);

    // Removing finds an actor in a cell that is not its tile's, and never the player.
    Actor& stray = Place(level, FakeKind::MeleeChaser, 5, 5);
    // The actor is now stored in cell (6, 2) while its position still lies in tile (5, 5).
    // RemoveActor must search the grid rather than look only at that tile.
    std::unique_ptr<Actor> moved = level.SetBlockingActor(5, 5, nullptr);
    level.SetBlockingActor(6, 2, std::move(moved));
    level.RemoveActor(&stray);
    EXPECT_EQ(level.GetBlockingActor(6, 2), nullptr);
    level.RemoveActor(&first);
    EXPECT_EQ(level.GetNonBlockingActor(slot), nullptr);
    Actor* player = level.GetPlayer();
    // The player is left in place, and the pointer stays valid.
    level.RemoveActor(player);
    EXPECT_EQ(level.GetPlayer(), player);
    EXPECT_EQ(level.TakeActor(nullptr), nullptr);
}

TEST_F(LevelTest, ExplodeWallPlacesAnActiveActorAtTheTileCornerOfAnEmptyCellOnly)
{
    Level level(TestLevels::Walled(8, 8));
    // The actor goes at the tile's corner (3.0, 2.0), not its centre (3.5, 2.5), and is started at
    // time 900 with its action set to explode neighbouring walls.
    level.ExplodeWall(3, 2, 900, Kind(FakeKind::ExplodingWall));
    const Actor* blast = level.GetBlockingActor(3, 2);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->GetX(), 3.0f);
    EXPECT_EQ(blast->GetY(), 2.0f);
    EXPECT_TRUE(blast->IsActive());
    EXPECT_EQ(blast->GetFrameStartTime(), 900u);
    EXPECT_EQ(blast->GetCurrentAction(), ActorAction::ExplodeNeighbourWalls);

    // The cell is taken, so the second explosion adds nothing and the first actor keeps its start
    // time of 900.
    level.ExplodeWall(3, 2, 1000, Kind(FakeKind::ExplodingWall));
    EXPECT_EQ(level.GetBlockingActor(3, 2), blast);
    EXPECT_EQ(blast->GetFrameStartTime(), 900u);
}

TEST_F(LevelTest, ScatteredActorsLieDiagonallyAroundThePointWithTheirOwnDelays)
{
    Level level(TestLevels::Walled(8, 8));
    // The first 12 draws are recorded and the generator is reseeded, so the spawn consumes the
    // same 12 values.
    Random::Seed(12345);
    int draws[12];
    for (int& draw : draws)
        draw = Random::Next();
    Random::Seed(12345);
    level.SpawnScatteredActors(4.0f, 5.0f, 12, 0x100000, 700, Kind(FakeKind::Explosion));

    // One actor for each diagonal quadrant: (-x, +y), (+x, -y), (-x, -y), then (+x, +y).
    const float signs[4][2] = {{-1, 1}, {1, -1}, {-1, -1}, {1, 1}};
    for (uint16_t i = 0; i < 4; i++) {
        // Actor i consumes three draws in order: a delay of draws[3i] % 12, then a y offset and an
        // x offset, each a draw divided by 65536. Actor 1, for example, lies at (4 - draws[5] /
        // 65536, 5 - draws[4] / 65536).
        const Actor* actor = level.GetNonBlockingActor(i);
        ASSERT_NE(actor, nullptr);
        const float offsetY = static_cast<float>(draws[3 * i + 1]) / 65536.0f;
        const float offsetX = static_cast<float>(draws[3 * i + 2]) / 65536.0f;
        EXPECT_EQ(actor->GetScratch2(), draws[3 * i] % 12) << i;
        EXPECT_FLOAT_EQ(actor->GetX(), 4.0f + signs[i][0] * offsetX) << i;
        EXPECT_FLOAT_EQ(actor->GetY(), 5.0f + signs[i][1] * offsetY) << i;
        EXPECT_LE(offsetX, 0.5f);
        EXPECT_EQ(actor->GetFrameStartTime(), 700u);
    }
    // No range to draw from: delays and offsets of 0 rather than a division by zero.
    level.SpawnScatteredActors(2.0f, 2.0f, 0, 0, 0, Kind(FakeKind::Explosion));
    EXPECT_EQ(level.GetNonBlockingActor(4)->GetX(), 2.0f);
    EXPECT_EQ(level.GetNonBlockingActor(7)->GetScratch2(), 0);
}

TEST_F(LevelTest, MoveInDirectionStepsAlongEachOfTheEightDirections)
{
    const struct {
        Direction direction;
        float x, y;
    } cases[] = {
        {Direction::North, 5, 4.75f},     {Direction::East, 5.25f, 5},     {Direction::South, 5, 5.25f},
        {Direction::West, 4.75f, 5},      {Direction::NorthEast, 5.25f, 4.75f}, {Direction::SouthEast, 5.25f, 5.25f},
        {Direction::SouthWest, 4.75f, 5.25f}, {Direction::NorthWest, 4.75f, 4.75f}, {Direction::None, 5, 5},
    };
    const Level level(TestLevels::Walled(8, 8));
    for (const auto& c : cases) {
        Actor actor(5.0f, 5.0f, 0, Kind(FakeKind::MeleeChaser));
        actor.SetDirection(c.direction);
        level.MoveInDirection(actor, 0.25f);
        EXPECT_EQ(actor.GetX(), c.x) << static_cast<int>(c.direction);
        EXPECT_EQ(actor.GetY(), c.y) << static_cast<int>(c.direction);
    }
}

// A fresh level for each case keeps walls from earlier cases out of the path east from tile (2, 2)
// to (3, 2).
TEST_F(LevelTest, WalkingIsStoppedByEveryWallTypeButOpenFloor)
{
    const struct {
        uint16_t wall;
        bool walks;
    } cases[] = {
        {0, true},  {1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false},
        {7, false}, {8, false}, // the invisible wall stops walkers though sight passes
        {9, false}, {12, true}, {185, true},
    };
    for (const auto& c : cases) {
        Level level(TestLevels::Walled(6, 6));
        level.SetWallTile(3, 2, c.wall);
        Actor actor(2.5f, 2.5f, 0, Kind(FakeKind::MeleeChaser));
        actor.SetDirection(Direction::East);
        // Type 8 blocks although it is not a door. Values past the wall table (12) and area values
        // (185) are walkable.
        EXPECT_EQ(level.TryWalk(actor), c.walks) << c.wall;
        EXPECT_EQ(actor.GetTileX(), c.walks ? 3 : 2) << c.wall;
        // TryWalk only changes the tile coordinates; the float position stays at 2.5.
        EXPECT_EQ(actor.GetX(), 2.5f) << "only the tile moves";
    }
}

TEST_F(LevelTest, WalkingIsStoppedByBlockingActorsAndTheLevelsEdgeButNotByDiagonalCorners)
{
    Level level(TestLevels::Walled(6, 6));
    Place(level, FakeKind::Key, 2, 3);
    level.SetWallTile(3, 2, 1);
    Actor actor(2.5f, 2.5f, 0, Kind(FakeKind::MeleeChaser));
    actor.SetDirection(Direction::South);
    // The key actor in cell (2, 3) blocks the step south.
    EXPECT_FALSE(level.TryWalk(actor));
    actor.SetDirection(Direction::None);
    // With no direction there is no step, and TryWalk reports failure.
    EXPECT_FALSE(level.TryWalk(actor));
    actor.SetDirection(Direction::SouthEast); // (3, 2) and (2, 3) beside the step are not looked at
    EXPECT_TRUE(level.TryWalk(actor));
    EXPECT_EQ(actor.GetTileX(), 3);
    EXPECT_EQ(actor.GetTileY(), 3);

    LevelPlanes open = TestLevels::Walled(4, 4);
    std::fill(open.wallPlane.begin(), open.wallPlane.end(), 0);
    const Level unwalled(std::move(open));
    // Tile (0, 3) lies in the bottom-left corner of a 4 x 4 level with no walls, so only the
    // level's edge can refuse these three steps.
    Actor atEdge(0.5f, 3.5f, 0, Kind(FakeKind::MeleeChaser));
    for (Direction direction : {Direction::West, Direction::South, Direction::SouthWest}) {
        atEdge.SetDirection(direction);
        EXPECT_FALSE(unwalled.TryWalk(atEdge)) << static_cast<int>(direction);
    }
}

// The chaser is on tile (32, 8) and the player on (10, 20). Every target lies further off in x
// than in y, so primaryFirst true yields the horizontal step and false the vertical one.
TEST_F(LevelTest, ChaseHeadsForThePlayerOrAMapCorner)
{
    // The chaser stands at (32, 8) of a 64 x 32 level: each corner lies in its own quadrant.
    const struct {
        ChaseTarget target;
        bool primaryFirst;
        Direction direction;
    } cases[] = {
        {ChaseTarget::NorthWestCorner, true, Direction::West},  {ChaseTarget::NorthWestCorner, false, Direction::North},
        {ChaseTarget::SouthWestCorner, true, Direction::West},  {ChaseTarget::SouthWestCorner, false, Direction::South},
        {ChaseTarget::NorthEastCorner, true, Direction::East},  {ChaseTarget::NorthEastCorner, false, Direction::North},
        {ChaseTarget::SouthEastCorner, true, Direction::East},  {ChaseTarget::SouthEastCorner, false, Direction::South},
        {ChaseTarget::Player, true, Direction::West},           {ChaseTarget::Player, false, Direction::South},
        {static_cast<ChaseTarget>(9), true, Direction::West}, // any other value: the player
    };
    for (const auto& c : cases) {
        Level level(TestLevels::Walled(64, 32));
        SetPlayer(level, 10.5f, 20.5f);
        Actor actor(32.5f, 8.5f, 0, Kind(FakeKind::MeleeChaser));
        // ChooseChaseDirection both sets the direction and takes the step.
        level.ChooseChaseDirection(actor, c.primaryFirst, c.target);
        EXPECT_EQ(actor.GetDirection(), c.direction) << static_cast<int>(c.target) << c.primaryFirst;
    }

    // On equal distances the x axis leads; (0, 32) is the south-west corner itself.
    Level level(TestLevels::Walled(64, 32));
    Actor diagonal(8.5f, 24.5f, 0, Kind(FakeKind::MeleeChaser));
    level.ChooseChaseDirection(diagonal, true, ChaseTarget::SouthWestCorner);
    EXPECT_EQ(diagonal.GetDirection(), Direction::West);
    // From tile (8, 24) the corner (0, 32) is 8 away on both axes, so West is chosen and the tile
    // moves from 8 to 7.
    EXPECT_EQ(diagonal.GetTileX(), 7);
}

TEST_F(LevelTest, ChaseNeverTurnsAboutUntilNothingElseIsLeft)
{
    // Walled in on three sides, the way back open.
    Level level(TestLevels::Walled(10, 10));
    SetPlayer(level, 1.5f, 1.5f);
    level.SetWallTile(4, 3, 1);
    level.SetWallTile(3, 4, 1);
    level.SetWallTile(4, 5, 1);
    Actor actor(4.5f, 4.5f, 0, Kind(FakeKind::MeleeChaser));
    actor.SetDirection(Direction::West);
    level.ChooseChaseDirection(actor, true, ChaseTarget::Player);
    EXPECT_EQ(actor.GetDirection(), Direction::East);
    EXPECT_EQ(actor.GetTileX(), 5);

    // The player behind, the way back open: the turnaround is no candidate, so the open side
    // is taken, whatever the random order.
    for (uint32_t seed : {0u, 1u}) {
        Level other(TestLevels::Walled(10, 10));
        SetPlayer(other, 1.5f, 4.5f);
        other.SetWallTile(4, 3, 1);
        other.SetWallTile(5, 4, 1);
        Actor chaser(4.5f, 4.5f, 0, Kind(FakeKind::MeleeChaser));
        chaser.SetDirection(Direction::East);
        Random::Seed(seed);
        other.ChooseChaseDirection(chaser, true, ChaseTarget::Player);
        EXPECT_EQ(chaser.GetDirection(), Direction::South) << seed;
        EXPECT_EQ(chaser.GetTileY(), 5) << seed;
    }

    // Boxed in: it faces back and stays.
    level.SetWallTile(5, 4, 1);
    Actor boxed(4.5f, 4.5f, 0, Kind(FakeKind::MeleeChaser));
    boxed.SetDirection(Direction::North);
    level.ChooseChaseDirection(boxed, true, ChaseTarget::Player);
    EXPECT_EQ(boxed.GetDirection(), Direction::South);
    EXPECT_EQ(boxed.GetTileX(), 4);
    EXPECT_EQ(boxed.GetTileY(), 4);
}

TEST_F(LevelTest, WithoutADirectionTowardsTheTargetTheRandomBitPicksTheOrder)
{
    // The player on the chaser's own tile: no axis direction; the first draw decides.
    for (const auto& [seed, expected] : {std::pair{1u, Direction::West}, std::pair{0u, Direction::North}}) {
        Level level(TestLevels::Walled(10, 10));
        SetPlayer(level, 4.7f, 4.2f);
        Actor actor(4.5f, 4.5f, 0, Kind(FakeKind::MeleeChaser));
        Random::Seed(seed);
        const bool odd = (Random::Next() & 1) != 0;
        Random::Seed(seed);
        level.ChooseChaseDirection(actor, true, ChaseTarget::Player);
        EXPECT_EQ(actor.GetDirection(), expected) << "first draw odd: " << odd;
    }
}

// The player is two tiles west, so the fleer turns East and steps to tile 5.
TEST_F(LevelTest, FleeingTurnsAwayFromThePlayerAndABoxedInFleerStays)
{
    Level level(TestLevels::Walled(10, 10));
    SetPlayer(level, 2.5f, 4.5f);
    Actor actor(4.5f, 4.5f, 0, Kind(FakeKind::MeleeChaser));
    level.ChooseFleeDirection(actor);
    EXPECT_EQ(actor.GetDirection(), Direction::East);
    EXPECT_EQ(actor.GetTileX(), 5);

    for (uint16_t x : {3, 5})
        level.SetWallTile(x, 4, 1);
    for (uint16_t y : {3, 5})
        level.SetWallTile(4, y, 1);
    // Once all four neighbours are walled, every seed leaves the fleer on (4, 4) facing one of
    // just two directions.
    for (uint32_t seed = 0; seed < 8; seed++) {
        Random::Seed(seed);
        Actor boxed(4.5f, 4.5f, 0, Kind(FakeKind::MeleeChaser));
        boxed.SetDirection(Direction::None);
        level.ChooseFleeDirection(boxed);
        const auto direction = static_cast<int32_t>(boxed.GetDirection());
        EXPECT_TRUE(direction == 0 || direction == 3) << seed;
        EXPECT_EQ(boxed.GetTileX(), 4);
        EXPECT_EQ(boxed.GetTileY(), 4);
    }
}

// The shooter is on tile (10, 10). The angle is 0 for a player in the same column above, 180
// below, 90 and 270 in the same row, and 45, 135, 225 or 315 on a diagonal. The same tile counts
// as 180. Tile (3, 17) is 7 across and 7 down, so it gets 225; (3, 18) is 7 across and 8 down, so
// it gets none.
TEST_F(LevelTest, LineOfFireFollowsRowsColumnsAndDiagonals)
{
    const struct {
        float px, py;
        uint16_t angle;
    } cases[] = {
        {10.4f, 5.0f, 0},   {10.4f, 15.0f, 180}, {10.0f, 10.0f, 180}, {5.0f, 10.3f, 270}, {15.0f, 9.6f, 90},
        {14.0f, 14.5f, 135}, {14.0f, 6.0f, 45},   {6.0f, 14.0f, 225},  {6.0f, 6.0f, 315}, {11.2f, 11.0f, 135},
        {14.0f, 12.0f, Level::NoLineOfFire},      {3.0f, 17.5f, 225},  {3.0f, 18.0f, Level::NoLineOfFire},
    };
    Level level(TestLevels::Walled(32, 32));
    const Actor shooter(10.0f, 10.0f, 0, Kind(FakeKind::RangedShooter));
    EXPECT_EQ(level.GetLineOfFireAngle(shooter), Level::NoLineOfFire) << "no player";
    for (const auto& c : cases) {
        // Each SetPlayer replaces the previous player.
        SetPlayer(level, c.px, c.py);
        EXPECT_EQ(level.GetLineOfFireAngle(shooter), c.angle) << c.px << "," << c.py;
    }
}

TEST_F(LevelTest, AnAreaLabelSitsAtTheCentreOfItsWidestHorizontalStretch)
{
    // Wall values above 180 mark area tiles, and the area key is (value - 180) cut to 8 bits.
    LevelPlanes planes = TestLevels::Walled(20, 20);
    const auto set = [&](uint16_t x, uint16_t y, uint16_t value) { planes.wallPlane[y * 20u + x] = value; };
    for (uint16_t x = 3; x <= 7; x++)
        set(x, 5, 185); // a horizontal strip of 5
    for (uint16_t y = 2; y <= 8; y++)
        set(5, y, 185); // a vertical strip of 7 crossing it
    set(12, 12, 186); // two single tiles of one area: the first in reading order wins
    set(15, 12, 186);
    set(2, 15, 435); // the key is the low byte of value - 180
    const Level level(std::move(planes));

    const std::map<uint8_t, AreaLabel>& labels = level.GetAreaLabels();
    ASSERT_EQ(labels.size(), 3u);
    // At (5, 5) the horizontal strip reaches 2 tiles each way, giving a run of 5, and the vertical
    // strip 3 each way, giving 7.
    const AreaLabel five = labels.at(5);
    EXPECT_EQ(five.x, 5);
    EXPECT_EQ(five.y, 5);
    EXPECT_EQ(five.horizontalRun, 5);
    EXPECT_EQ(five.verticalRun, 7);
    // Both 186 tiles have runs of 1, so (12, 12), the first in reading order, wins.
    EXPECT_EQ(labels.at(6).x, 12);
    EXPECT_EQ(labels.at(255).y, 15);
    // A run is 2 * min(left, right) + 1 over equal neighbours. At (4, 5) the strip has 1 tile to
    // the left and 3 to the right, so the run is 3.
    EXPECT_EQ(level.GetHorizontalRun(4, 5), 3);
    // Row 0 is all wall value 1: 5 tiles to the left and 14 to the right give 2 * 5 + 1 = 11.
    EXPECT_EQ(level.GetHorizontalRun(5, 0), 11); // the border row of walls, cut by the left edge
    EXPECT_EQ(level.GetHorizontalRun(0, 0), 1);
}

namespace {

// The labels as the rule reads, walked from every area tile: the longest horizontal run, then
// the longest vertical run, then the first tile in reading order.
std::map<uint8_t, AreaLabel> AreaLabelsByWalking(const Level& level)
{
    // Keyed by the 8-bit area key; std::map keeps them sorted for comparison.
    std::map<uint8_t, AreaLabel> labels;
    for (uint16_t y = 0; y < level.GetHeight(); y++)
        for (uint16_t x = 0; x < level.GetWidth(); x++) {
            const uint16_t value = level.GetWallTile(x, y);
            // Values of 180 and below are walls or floor, not area tiles.
            if (value <= 180)
                continue;
            // Equal values are counted above and below the tile, and the vertical run is the span
            // centred on the tile: 3 up and 5 down give 7.
            uint16_t up = 0, down = 0;
            while (up < y && level.GetWallTile(x, static_cast<uint16_t>(y - up - 1)) == value)
                up++;
            while (y + down + 1 < level.GetHeight() && level.GetWallTile(x, static_cast<uint16_t>(y + down + 1)) == value)
                down++;
            // Fields in the order used here: horizontal run, vertical run, x, y.
            const AreaLabel candidate{level.GetHorizontalRun(x, y), static_cast<uint16_t>(2 * std::min(up, down) + 1), x,
                                      y};
            // The cast wraps large keys: 480 - 180 = 300 becomes key 44.
            const auto [it, added] = labels.emplace(static_cast<uint8_t>(value - 180), candidate);
            // Only a strictly larger run replaces the stored label, so on ties the first tile in
            // reading order (y outer, x inner) stays.
            if (!added && (it->second.horizontalRun < candidate.horizontalRun ||
                           (it->second.horizontalRun == candidate.horizontalRun &&
                            it->second.verticalRun < candidate.verticalRun)))
                it->second = candidate;
        }
    return labels;
}

}

TEST_F(LevelTest, AreaLabelsMatchTheRuleWalkedFromEveryTile)
{
    // Rooms, stripes, scattered single tiles, stretches of even length (two centres), wide
    // levels past 64 columns, single rows and columns, and many keys.
    const struct {
        uint16_t width;
        uint16_t height;
        std::function<uint16_t(uint16_t x, uint16_t y)> wall;
        const char* what;
    } cases[] = {
        {20, 14, [](uint16_t x, uint16_t y) -> uint16_t { return x > 2 && x < 13 && y > 3 && y < 10 ? 183 : 0; }, "a room"},
        {21, 9, [](uint16_t x, uint16_t) -> uint16_t { return static_cast<uint16_t>(181 + x % 2); }, "one-tile stripes"},
        {128, 128, [](uint16_t x, uint16_t y) -> uint16_t { return (x + 3 * y) % 11 == 0 ? 181 + x % 3 : (x * y) % 7 == 1 ? 2 : 0; },
         "scattered tiles among walls"},
        {100, 40, [](uint16_t x, uint16_t y) -> uint16_t { return (x / 4 + y / 3) % 2 ? 190 : 191; }, "checks of 4 x 3"},
        {70, 30, [](uint16_t x, uint16_t y) -> uint16_t { return x < 6 || (x > 60 && y % 2) ? 200 : 184; }, "runs cut by the edges"},
        {16, 16, [](uint16_t x, uint16_t y) -> uint16_t { return (x == 4 || x == 11) && y > 2 && y < 13 ? 185 : 0; }, "two equal columns: the first wins"},
        {12, 12, [](uint16_t x, uint16_t y) -> uint16_t { return (y == 5 && x >= 3 && x <= 6) || (x == 5 && y >= 2 && y <= 8) ? 185 : 0; },
         "an even stretch whose second centre reaches further up and down"},
        {90, 1, [](uint16_t x, uint16_t) -> uint16_t { return x % 10 < 4 ? 181 : 0; }, "a single row"},
        {1, 50, [](uint16_t, uint16_t y) -> uint16_t { return y % 7 < 5 ? 182 : 0; }, "a single column"},
        {64, 64, [](uint16_t x, uint16_t y) -> uint16_t { return static_cast<uint16_t>(181 + (x * 7 + y * 13) % 300); }, "every key, wrapping"},
        {30, 30, [](uint16_t, uint16_t) -> uint16_t { return 0; }, "no areas"},
    };
    // An ASSERT inside the lambda only returns from the lambda, so a size mismatch skips the field
    // checks but not the remaining cases.
    const auto expectLabels = [](const std::map<uint8_t, AreaLabel>& labels,
                                 const std::map<uint8_t, AreaLabel>& expected, const std::string& what) {
        ASSERT_EQ(labels.size(), expected.size()) << what;
        for (const auto& [key, label] : expected) {
            const AreaLabel& got = labels.at(key);
            EXPECT_EQ(got.x, label.x) << what << ", key " << int{key};
            EXPECT_EQ(got.y, label.y) << what << ", key " << int{key};
            EXPECT_EQ(got.horizontalRun, label.horizontalRun) << what << ", key " << int{key};
            EXPECT_EQ(got.verticalRun, label.verticalRun) << what << ", key " << int{key};
        }
    };
    for (const auto& c : cases) {
        LevelPlanes planes = TestLevels::Walled(c.width, c.height);
        for (uint16_t y = 0; y < c.height; y++)
            for (uint16_t x = 0; x < c.width; x++)
                planes.wallPlane[static_cast<size_t>(y) * c.width + x] = c.wall(x, y);
        // The copy is taken before the move, so the second level starts from identical walls.
        LevelPlanes samePlanes = planes;
        const Level level(std::move(planes));
        // The expected labels come from the level whose walls are never changed.
        const std::map<uint8_t, AreaLabel> expected = AreaLabelsByWalking(level);
        expectLabels(level.GetAreaLabels(), expected, c.what);

        // The labels are those of the walls the level was built with, however the walls change
        // before they are first read: doors opened, area tiles cleared, new area tiles, one
        // area's tile turned into another's.
        Level changed(std::move(samePlanes));
        // Tiles where (x * 5 + y * 3) % 7 == 0, plus those where (x + y) % 5 == 0 in the second
        // pass, are rewritten. The first pass clears area tiles to 0 and makes every other
        // selected tile a type 3 door. The second shifts area tiles to the next key and turns the
        // rest into area values 181 to 184.
        const auto changeWalls = [&](bool toAreas) {
            for (uint16_t y = 0; y < c.height; y++)
                for (uint16_t x = 0; x < c.width; x++) {
                    const uint16_t value = changed.GetWallTile(x, y);
                    if ((x * 5 + y * 3) % 7 != 0 && !(toAreas && (x + y) % 5 == 0))
                        continue;
                    if (!toAreas)
                        changed.SetWallTile(x, y, value > 180 ? 0 : 3);
                    else
                        changed.SetWallTile(x, y, static_cast<uint16_t>(value > 180 ? value + 1 : 181 + (x + y) % 4));
                }
        };
        changeWalls(false); // first only away from area values
        changeWalls(true);
        // The labels still match the unchanged level, so they reflect the walls the level was
        // built with, not the current ones.
        expectLabels(changed.GetAreaLabels(), expected, std::string(c.what) + ", walls changed before the first read");
        // Tile (0, 0) exists in every case, including the 1-wide and 1-high ones.
        changed.SetWallTile(0, 0, 199); // after the first read as well
        expectLabels(changed.GetAreaLabels(), expected, std::string(c.what) + ", walls changed after the first read");
    }
}

TEST_F(LevelTest, VisibilityOutsideTheLevelIsNeverReadAndIsFalse)
{
    Level level(TestLevels::Walled(64, 64));
    EXPECT_FALSE(level.IsTileVisible(3, 3));
    level.MarkTileVisible(3, 3);
    // Out-of-range marking is ignored rather than ending the program, unlike the tile accessors.
    level.MarkTileVisible(64, 3); // ignored
    EXPECT_TRUE(level.IsTileVisible(3, 3));
    EXPECT_FALSE(level.IsTileVisible(64, 3));
    EXPECT_FALSE(level.IsTileVisible(3, 65535));
    // Marking a tile visible does not mark it explored.
    EXPECT_FALSE(level.IsTileExplored(3, 3));
    EXPECT_FALSE(level.IsTileExplored(64, 64));

    const struct {
        float x, y;
        bool inView;
    } actors[] = {
        {2.8f, 3.5f, true}, // its square reaches tile (3, 3)
        {2.5f, 2.5f, false},
        {63.9f, 0.1f, false},
        {-5.0f, -5.0f, false},
        {1e30f, 3.0f, false},
        {3.5f, std::nanf(""), false},
    };
    // Positions far outside the grid, huge or NaN give false without reading any tile.
    for (const auto& a : actors) {
        const Actor actor(a.x, a.y, 0, Kind(FakeKind::MeleeChaser));
        EXPECT_EQ(level.IsActorInView(actor), a.inView) << a.x << "," << a.y;
    }
}
