/*
 * Implements the shared helpers for the game object tests. There is a generated folder per
 * edition, written on first request and kept for the program's life, and small levels built from
 * sparse lists of floor and wall values. Every spawning check goes through MakeLevel and then the
 * game's SpawnActors, and reads the actor back from a tile's grid cell. DrawCarriedDelays
 * recomputes, from a freshly seeded random source, the chain of start delays the header describes,
 * so a test can compare a game's draws with it.
 */
#include "tests/games/GameObjectKit.h"

#include "data/LevelInfo.h"
#include "data/LevelPlanes.h"
#include "engine/IGame.h"
#include "platform/Random.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/command/Editions.h"

#include <gtest/gtest.h>

const std::filesystem::path& GeneratedEditionFolder(GameId id)
{
    // The static map keeps each TempFolder alive for the whole program. Because the folder sits
    // behind a unique_ptr, the returned path reference stays valid as the map grows.
    static std::map<GameId, std::unique_ptr<TempFolder>> folders;
    // operator[] adds an empty pointer the first time an id is asked for. That is what makes the
    // folder get written only once per id.
    auto& folder = folders[id];
    if (!folder) {
        folder = std::make_unique<TempFolder>();
        EditionFolderWriter::Write(GetEditionFiles(id), folder->Path());
    }
    return folder->Path();
}

std::unique_ptr<Level> MakeLevel(uint16_t width, uint16_t height, const std::vector<TileValue>& floors,
                                 const std::vector<TileValue>& walls, int32_t groundColour)
{
    // One row per ground colour, kept for the program's life as the levels point at them.
    static std::map<int32_t, LevelInfo> infos;
    // operator[] makes the row the first time a colour is seen. Later calls with the same colour
    // reset that same row in place, so the levels made before them keep a valid pointer.
    LevelInfo& info = infos[groundColour];
    info = {"Test level", 0, groundColour, 0, 0};
    LevelPlanes planes;
    planes.width = width;
    planes.height = height;
    // The size is taken in size_t before multiplying, so the product of two 16-bit sides cannot
    // overflow int. Both planes start at 0 everywhere.
    planes.wallPlane.assign(static_cast<size_t>(width) * height, 0);
    planes.floorPlane.assign(static_cast<size_t>(width) * height, 0);
    for (const TileValue& tile : floors)
        planes.floorPlane.at(static_cast<size_t>(tile.y) * width + tile.x) = tile.value;
    for (const TileValue& tile : walls)
        planes.wallPlane.at(static_cast<size_t>(tile.y) * width + tile.x) = tile.value;
    // Points at the static row, which outlives the level.
    planes.levelInfo = &info;
    return std::make_unique<Level>(std::move(planes));
}

void ExpectEveryCodeOnItsTile(IGame& game, const std::map<uint16_t, uint16_t>& kindOfCode, uint16_t northWall)
{
    std::vector<TileValue> floor, walls;
    std::map<uint16_t, std::pair<uint16_t, uint16_t>> at;
    uint16_t i = 0;
    size_t kinds = 0;
    for (const auto& [code, kind] : kindOfCode) {
        // Odd columns, ten to a row: for example, i = 0 gives (1, 1), i = 9 gives (19, 1) and i =
        // 10 gives (1, 3). A width of 21 leaves column 20 free on the east.
        const uint16_t x = static_cast<uint16_t>(1 + 2 * (i % 10));
        const uint16_t y = static_cast<uint16_t>(1 + 2 * (i / 10));
        floor.push_back({x, y, code});
        // y is at least 1, so y - 1 never wraps.
        if (northWall != 0)
            walls.push_back({x, static_cast<uint16_t>(y - 1), northWall});
        at[code] = {x, y};
        // Counts only the codes expected to place something; it is matched against the blocking
        // actor total below.
        kinds += kind != 0;
        i++;
    }
    // One tile row per ten codes plus a border. For example, 11 codes give (11 + 9) / 10 = 2 rows,
    // so the height is 5, with codes on rows 1 and 3.
    const auto height = static_cast<uint16_t>(1 + 2 * ((kindOfCode.size() + 9) / 10));
    for (int32_t difficulty = 0; difficulty <= 2; difficulty++) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        // A new level for each difficulty, since spawning fills the one it is given.
        auto level = MakeLevel(21, height, floor, walls);
        game.SpawnActors(*level, difficulty);
        for (const auto& [code, kind] : kindOfCode) {
            SCOPED_TRACE("code " + std::to_string(code));
            const Actor* actor = ActorAt(*level, at[code].first, at[code].second);
            if (kind == 0) {
                EXPECT_EQ(actor, nullptr);
                continue;
            }
            ASSERT_NE(actor, nullptr);
            EXPECT_EQ(actor->GetDefinition().id, kind);
            // Actors are placed at the centre of their tile, at x + 0.5 and y + 0.5.
            EXPECT_EQ(actor->GetX(), at[code].first + 0.5f);
            EXPECT_EQ(actor->GetY(), at[code].second + 0.5f);
        }
        // Equal counts mean no actor was placed beyond the listed kinds. The zero non-blocking
        // count means every actor placed is a blocking one.
        EXPECT_EQ(CountBlockingActors(*level), kinds);
        EXPECT_EQ(CountNonBlockingActors(*level), 0u);
    }
}

uint16_t KindPlacedOnGround(IGame& game, uint16_t code, int32_t groundColour)
{
    // Difficulty 0 and no walls, so only the ground colour and the code vary between calls.
    auto level = MakeLevel(3, 3, {{1, 1, code}}, {}, groundColour);
    game.SpawnActors(*level, 0);
    const Actor* actor = ActorAt(*level, 1, 1);
    return actor ? actor->GetDefinition().id : 0;
}

std::string SpawnFatalError(IGame& game, const std::vector<TileValue>& floors, int32_t difficulty)
{
    // The level is built outside the lambda, so only the spawning call runs under CatchFatal.
    auto level = MakeLevel(3, 3, floors);
    return CatchFatal([&] { game.SpawnActors(*level, difficulty); });
}

void ExpectNeighbourParameters(IGame& game, uint16_t code, uint16_t kind, const NeighbourParameters& c)
{
    SCOPED_TRACE("east " + std::to_string(c.east) + ", south " + std::to_string(c.south));
    // The case's values go east at (2, 1) and south at (1, 2) of the monster at (1, 1).
    auto level = MakeLevel(3, 3, {{1, 1, code}, {2, 1, c.east}, {1, 2, c.south}});
    game.SpawnActors(*level, 0);
    const Actor* actor = ActorAt(*level, 1, 1);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->GetDefinition().id, kind);
    EXPECT_EQ(actor->GetScratch1(), c.scratch1);
    EXPECT_EQ(actor->GetScratch2(), c.scratch2);
    EXPECT_EQ(actor->GetHealth(), c.health);
}

// For example, from a total of 0 a draw of 80 gives 80 + 120 = 200. The next draw of 30 gives 30 +
// 120 + 200 = 350. A third of 20 gives 490, which passes 480, so the total drops to 0 and
// restarted is set. The program's shared random source is reseeded, so whatever draws next
// continues from this sequence.
CarriedDelays DrawCarriedDelays(uint32_t seed, size_t count)
{
    CarriedDelays drawn;
    Random::Seed(seed);
    for (size_t i = 0; i < count; i++) {
        // At most 239 + 120 + 480 = 839, which fits in 16 bits.
        const auto delay = static_cast<uint16_t>(Random::Next() % 240 + 120 + drawn.total);
        drawn.delays.push_back(delay);
        drawn.total = delay > 480 ? 0 : delay;
        drawn.restarted = drawn.restarted || drawn.total == 0;
    }
    return drawn;
}
