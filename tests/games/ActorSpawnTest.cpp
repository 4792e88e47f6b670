// What spawning does alike in Ossel, Thornreach and Wyrmfallow, run for each: the player at
// the scan's last start tile, values that place nothing, the floor-clearing marker, the chest
// by ground colour, the fatal error for a neighbour outside the level, the start delays
// carried from level to level and the parameters a monster takes from its neighbours. What
// only one game does stays in that game's own spawn test.
#include "games/ossel/GameOssel.h"
#include "games/thornreach/GameThornreach.h"
#include "games/wyrmfallow/GameWyrmfallow.h"
#include "platform/Random.h"
#include "tests/games/GameObjectKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A game object that records its sounds, seen through what the spawn tests ask of it.
class Spawner {
public:
    virtual ~Spawner() = default;
    virtual IGame& Game() = 0;
    virtual uint16_t StartDelayTotal() const = 0;
};

template <class G> class ListeningSpawner : public Spawner {
public:
    template <class... Args> explicit ListeningSpawner(Args&&... args) : game(std::forward<Args>(args)...) {}
    IGame& Game() override { return game; }
    uint16_t StartDelayTotal() const override { return game.StartDelayTotal(); }

private:
    Listening<G> game;
};

// A level of `width` x `height` whose floor holds start tiles (among other values), and where
// the player then stands.
struct StartCase {
    uint16_t width, height;
    std::vector<TileValue> floor;
    int32_t difficulty;
    float x, y, angle;
};

struct ChestCase {
    uint16_t code;
    int32_t groundColour;
    uint16_t kind;
};

// Floor values of a 3 x 3 level and the start of the fatal error's message spawning ends in
// (empty: it ends in none).
struct FatalCase {
    std::vector<TileValue> floor;
    int32_t difficulty;
    std::string message;
};

// Codes on a row of two levels spawned one after the other, each drawing a carried delay.
struct CarriedCase {
    uint32_t seed;
    uint16_t width, height;
    std::vector<TileValue> codes;
    std::vector<TileValue> walls;
    std::vector<uint16_t> kinds; // the kind of each code
};

// The monster that takes its parameters from the floor east and south of it.
constexpr int16_t KindsOwnHealth = -1; // a case's health: the kind's initial health
struct NeighbourCase {
    uint16_t code;
    uint16_t kind;
    std::vector<NeighbourParameters> cases;
};

struct SpawningGame {
    const char* name;
    std::unique_ptr<Spawner> (*make)();
    std::vector<StartCase> startCases; // beside the start tiles alone, which every game reads alike
    std::vector<uint16_t> placeNothing;
    bool markerClears; // whether 0xFA00 clears the floor east of it
    std::vector<ChestCase> chests;
    std::vector<FatalCase> fatal;
    std::vector<CarriedCase> carried;       // empty: the game carries no delays
    std::vector<NeighbourCase> neighbours; // empty: no monster reads its neighbours
};

void PrintTo(const SpawningGame& game, std::ostream* os) { *os << game.name; }
std::string GameName(const ::testing::TestParamInfo<SpawningGame>& info) { return info.param.name; }

// The game objects, made over a folder that is never read.
const SpawningGame ossel{
    "Ossel",
    [] { return std::unique_ptr<Spawner>(std::make_unique<ListeningSpawner<GameOssel>>(Edition(GameId::OsselV124), "/nowhere", nullptr)); },
    {},
    // The whole floor value is the code: a high byte makes any code nothing.
    {0, 72, 100, 255, 0x0105, 0x0101, 0x0500, 0xFA00, 0xFFFF},
    false,
    {{21, 1, 25}, {21, 2, 24}},
    // At the hardest difficulty, where every code places its kind; delay C reads no tile.
    {{{{1, 2, 49}}, 2, "GetFloorTile(1,3)"},
     {{{1, 2, 53}}, 2, "GetFloorTile(1,3)"},
     {{{1, 0, 69}}, 2, "GetWallTile(1,65535)"},
     {{{2, 1, 71}}, 2, "GetWallTile(3,1)"},
     {{{1, 2, 63}}, 2, ""}},
    // Delays B and D: monsters of code 52 with every fourth tile a wall changer (69) that
    // has a changing wall south of it; nothing below any of them.
    {{99,
      12,
      4,
      {{0, 1, 52}, {1, 1, 52}, {2, 1, 52}, {3, 1, 69}, {4, 1, 52}, {5, 1, 52}, {6, 1, 52}, {7, 1, 69}, {8, 1, 52},
       {9, 1, 52}, {10, 1, 52}, {11, 1, 69}},
      {{3, 2, 41}, {7, 2, 42}, {11, 2, 44}},
      {50, 50, 50, 52, 50, 50, 50, 52, 50, 50, 50, 52}}},
    {},
};

const SpawningGame thornreach{
    "Thornreach",
    [] { return std::unique_ptr<Spawner>(std::make_unique<ListeningSpawner<GameThornreach>>(Edition(GameId::Thornreach), "/nowhere", nullptr)); },
    {{6, 6, {{4, 1, 3}, {2, 3, 2}, {1, 1, 0x0101}, {3, 4, 0x0105}, {0, 5, 54}, {5, 5, 0xFA01}}, 0, 2.5f, 3.5f, 90.0f},
     {6, 6, {}, 0, 0.0f, 0.0f, 0.0f}},
    {0x0101, 0x0105, 54, 0xFA01},
    true,
    {{49, 1, 25}, {49, 6, 24}, {48, 1, 27}},
    {{{{2, 1, 26}}, 0, "GetFloorTile(3,1)"},
     {{{2, 1, 38}}, 0, "GetFloorTile(3,1)"},
     {{{2, 1, 0xFA00}}, 0, "SetFloorTile(3,1,0)"},
     {{{1, 2, 26}}, 0, "GetFloorTile(1,3)"},
     {{{1, 2, 27}}, 0, "GetFloorTile(1,3)"},
     {{{2, 2, 32}}, 0, ""}}, // its own tile only
    {},
    {{26,
      52,
      {{0, 0, 0, 0, 100},
       {0x0200, 0x0700, 0, 21, 70},
       {0x0100, 0, 35, 0, 100},
       {0x0105, 0x0001, 35, 0, 100},
       // 3 x 200 does not fit the damage byte: held at 255.
       {0, 0xC800, 0, 255, 2000}}}},
};

const SpawningGame wyrmfallow{
    "Wyrmfallow",
    [] { return std::unique_ptr<Spawner>(std::make_unique<ListeningSpawner<GameWyrmfallow>>(Edition(GameId::Wyrmfallow), "/nowhere", nullptr)); },
    {{4, 4, {}, 0, 0.0f, 0.0f, 0.0f},
     {6, 12, {{3, 4, 2}, {1, 9, 4}, {2, 2, 0x0105}, {4, 2, 0x0101}, {0, 0, 72}, {1, 0, 64001}}, 1, 1.5f, 9.5f, 270.0f}},
    {0x0105, 0x0101, 72, 64001},
    true,
    {{49, 1, 25}, {49, 7, 24}},
    {{{{1, 2, 21}}, 0, "GetFloorTile("},
     {{{1, 2, 28}}, 0, "GetFloorTile("},
     {{{1, 2, 30}}, 0, "GetFloorTile("},
     {{{1, 2, 36}}, 0, "GetFloorTile("},
     {{{1, 2, 50}}, 0, "GetFloorTile("},
     {{{1, 2, 65}}, 0, "GetFloorTile("},
     {{{2, 1, 28}}, 0, "GetFloorTile(3,1)"},
     {{{2, 1, 64000}}, 0, "SetFloorTile(3,1,0)"},
     {{{1, 0, 38}}, 0, "GetWallTile(1,65535)"},
     {{{1, 2, 24}}, 0, ""}}, // reads nothing
    // Rule A: codes 21, 36, 50 and the wall changer 38 on open floor draw carried delays, in
    // scan order, on through a second level.
    {{2024,
      13,
      3,
      {{1, 1, 36}, {3, 1, 21}, {5, 1, 38}, {7, 1, 50}, {9, 1, 36}, {11, 1, 36}},
      {{5, 0, 67}},
      {50, 57, 52, 53, 50, 50}}},
    // Rule D takes the neighbours east and south.
    {{28,
      62,
      {{0x0100, 0x0200, 35, 6, 20},
       {0, 0, 0, 0, KindsOwnHealth},
       {0x0200, 0x0007, 0, 0, KindsOwnHealth}, // low bytes are no parameters
       // 3 x 255 does not fit the damage byte a missile takes it into: held at 255.
       {0x0100, 0xFF00, 35, 255, 2550},
       {0, 0x5500, 0, 255, 850},
       {0, 0x5400, 0, 252, 840}}}},
};

class ActorSpawn : public ::testing::TestWithParam<SpawningGame> {
protected:
    std::unique_ptr<Spawner> spawner = GetParam().make();
    IGame& game = spawner->Game();
};

// Start tiles alone, as every game reads them: 1 faces north, 2 east, 3 south, 4 west.
const StartCase startTilesAlone[] = {
    {5, 5, {{3, 1, 1}, {1, 3, 3}}, 0, 1.5f, 3.5f, 180.0f},
    {5, 5, {{3, 1, 3}, {1, 3, 1}}, 0, 1.5f, 3.5f, 0.0f},
    {5, 5, {{2, 2, 2}}, 0, 2.5f, 2.5f, 90.0f},
    {5, 5, {{0, 4, 4}}, 0, 0.5f, 4.5f, 270.0f},
    {5, 5, {}, 0, 0.0f, 0.0f, 0.0f},
};

TEST_P(ActorSpawn, TheLastStartTileOfTheScanPlacesThePlayer)
{
    std::vector<StartCase> cases(std::begin(startTilesAlone), std::end(startTilesAlone));
    cases.insert(cases.end(), GetParam().startCases.begin(), GetParam().startCases.end());
    for (const StartCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " with " << c.floor.size() << " values");
        auto level = MakeLevel(c.width, c.height, c.floor);
        game.SpawnActors(*level, c.difficulty);
        const Actor* player = level->GetPlayer();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->GetDefinition().id, 11);
        EXPECT_EQ(player->GetX(), c.x);
        EXPECT_EQ(player->GetY(), c.y);
        EXPECT_EQ(player->GetAngle(), c.angle);
        EXPECT_EQ(CountBlockingActors(*level), 0u); // the player is not in the grid
    }
}

TEST_P(ActorSpawn, ValuesOutsideTheTablePlaceNothing)
{
    ASSERT_FALSE(GetParam().placeNothing.empty());
    for (uint16_t value : GetParam().placeNothing) {
        auto level = MakeLevel(3, 3, {{1, 1, value}}, {{1, 0, 6}});
        game.SpawnActors(*level, 2);
        EXPECT_EQ(CountBlockingActors(*level), 0u) << value;
        EXPECT_EQ(level->GetPlayer()->GetX(), 0.0f) << value;
    }
}

// Where the game has the marker, 0xFA00 clears the floor east of it before the scan gets
// there, and stays itself; elsewhere it is a value like any other.
TEST_P(ActorSpawn, TheMarkerClearsTheFloorEastOfItWhereTheGameHasIt)
{
    const bool clears = GetParam().markerClears;
    auto level = MakeLevel(5, 3, {{1, 1, 0xFA00}, {2, 1, 5}, {3, 1, 6}, {2, 2, 6}});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(level->GetFloorTile(1, 1), 0xFA00u);
    EXPECT_EQ(level->GetFloorTile(2, 1), clears ? 0u : 5u);
    EXPECT_EQ(ActorAt(*level, 2, 1) == nullptr, clears);
    EXPECT_NE(ActorAt(*level, 3, 1), nullptr); // only the one tile east
    EXPECT_NE(ActorAt(*level, 2, 2), nullptr);
    EXPECT_EQ(CountBlockingActors(*level), clears ? 2u : 3u);
}

TEST_P(ActorSpawn, ChestByGroundColour)
{
    ASSERT_FALSE(GetParam().chests.empty());
    for (const ChestCase& c : GetParam().chests)
        EXPECT_EQ(KindPlacedOnGround(game, c.code, c.groundColour), c.kind)
            << "code " << c.code << " on ground " << c.groundColour;
}

TEST_P(ActorSpawn, CodesThatReadANeighbourOutsideTheLevelEndInTheFatalError)
{
    ASSERT_FALSE(GetParam().fatal.empty());
    for (const FatalCase& c : GetParam().fatal) {
        SCOPED_TRACE(::testing::Message() << "code " << c.floor[0].value << " at (" << c.floor[0].x << ", " << c.floor[0].y
                                          << ")");
        const std::string message = SpawnFatalError(game, c.floor, c.difficulty);
        if (c.message.empty())
            EXPECT_EQ(message, "");
        else
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ActorSpawn, ::testing::Values(ossel, thornreach, wyrmfallow), GameName);

// Delays that carry share one running total that lasts as long as the game object: each
// random delay adds 120 to 359 tics to it until one passes 480, which starts the total again.
class CarriedDelaySpawn : public ActorSpawn {};

TEST_P(CarriedDelaySpawn, DelaysCarryOneTotalAcrossLevels)
{
    ASSERT_FALSE(GetParam().carried.empty());
    for (const CarriedCase& c : GetParam().carried) {
        ASSERT_EQ(c.codes.size(), c.kinds.size());
        Random::Seed(c.seed);
        auto first = MakeLevel(c.width, c.height, c.codes, c.walls);
        auto second = MakeLevel(c.width, c.height, c.codes, c.walls);
        game.SpawnActors(*first, 0);
        game.SpawnActors(*second, 0);

        const CarriedDelays expected = DrawCarriedDelays(c.seed, 2 * c.codes.size());
        size_t drawn = 0;
        for (Level* level : {first.get(), second.get()}) {
            for (size_t i = 0; i < c.codes.size(); i++) {
                const TileValue& tile = c.codes[i];
                const uint16_t delay = expected.delays[drawn++];
                const Actor* actor = ActorAt(*level, tile.x, tile.y);
                ASSERT_NE(actor, nullptr) << tile.x;
                EXPECT_EQ(actor->GetDefinition().id, c.kinds[i]) << tile.x;
                EXPECT_EQ(actor->GetScratch2(), delay) << tile.x;
                EXPECT_LE(delay, 839);
            }
        }
        EXPECT_TRUE(expected.restarted);
        EXPECT_EQ(spawner->StartDelayTotal(), expected.total);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, CarriedDelaySpawn, ::testing::Values(ossel, wyrmfallow), GameName);

// The strong monster's parameters come from the floor east and south of it.
class NeighbourParameterSpawn : public ActorSpawn {};

TEST_P(NeighbourParameterSpawn, TheStrongMonsterTakesItsParametersFromItsNeighbours)
{
    ASSERT_FALSE(GetParam().neighbours.empty());
    for (const NeighbourCase& monster : GetParam().neighbours) {
        const auto initialHealth = static_cast<int16_t>(game.GetActorDefinitions().at(monster.kind).initialHealth);
        for (NeighbourParameters c : monster.cases) {
            if (c.health == KindsOwnHealth)
                c.health = initialHealth;
            ExpectNeighbourParameters(game, monster.code, monster.kind, c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, NeighbourParameterSpawn, ::testing::Values(thornreach, wyrmfallow), GameName);

} // namespace
