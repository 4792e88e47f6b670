// A generated folder whose map file puts an object code on the edge of level 0, where its
// placement would read (or clear) a tile outside the level: entering the level ends the program
// with a message naming the file, the level, the code and its tile, before anything outside the
// level is read. Every game that places by a neighbour tile, on each edge it reads across.
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "games/GameEditions.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/games/GameObjectKit.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"
#include "tests/support/engine/FakeSystem.h"
#include "tools/forge/FittedMapWriter.h"
#include "tools/forge/MapArchiveWriter.h"
#include "tools/forge/command/Editions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct EdgeCase {
    GameId id;
    uint16_t code; // the floor value written on the edge
    uint16_t x, y;
    std::string message;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.message; }

// The generator's folder of the edition with level 0's floor value at (x, y) replaced; the map
// file is written again by the generator's own writer, so it keeps its size and every other level.
void WriteDamagedFolder(const EdgeCase& c, const TempFolder& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(GeneratedEditionFolder(c.id)))
        std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
    const MapArchiveLayout& layout = *GetEditionFiles(c.id).map;
    const FittedMapWriter::Result written = FittedMapWriter::Write(layout);
    std::vector<MapArchiveWriter::Level> levels;
    for (const FittedMapWriter::Plan& plan : written.levels)
        levels.push_back({plan.width, plan.height, plan.wallPlane, plan.floorPlane});
    MapArchiveWriter::Level& first = levels.at(0);
    first.floorPlane.at(static_cast<size_t>(c.y) * first.width + c.x) = c.code;
    const std::vector<uint8_t> file = MapArchiveWriter::Write(layout, levels);
    ASSERT_EQ(file.size(), layout.levelOffsets.back());
    std::filesystem::remove(folder.Path() / layout.fileName);
    folder.Write(layout.fileName, file);
}

class DamagedMapEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(DamagedMapEdge, EnteringTheLevelEndsTheProgramNamingTheFileAndLevel)
{
    const EdgeCase& c = GetParam();
    TestClock clock;
    TempFolder gameFolder, configFolder;
    ASSERT_NO_FATAL_FAILURE(WriteDamagedFolder(c, gameFolder));
    RecordingRenderer renderer;
    FakeSystem system(configFolder.Path());
    PlayerInput input;
    Settings settings;
    std::unique_ptr<IGame> game = FindGameEdition(c.id)->CreateGame(gameFolder.Path(), configFolder.Path(), &renderer);
    std::string message;
    {
        ActiveGame active(*game, system, input, settings);
        message = CatchFatal([&] { active.StartLevel(0); });
    }
    EXPECT_EQ(message, c.message);
}

const EdgeCase edgeCases[] = {
    // Ossel: the delays from the floor below, and the wall changer's search (north, south, west,
    // then east) for a changing wall beside it. The codes place at the new game's difficulty, 0.
    {GameId::OsselV113, 49, 5, 31,
     "Object code 49 at (5,31) of level 0 in GAMEMAPS.OSL reads the tile south of it, which lies outside the level"},
    {GameId::OsselV124, 52, 12, 31,
     "Object code 52 at (12,31) of level 0 in GAMEMAPS.OSL reads the tile south of it, which lies outside the level"},
    {GameId::OsselV124, 69, 31, 5,
     "Object code 69 at (31,5) of level 0 in GAMEMAPS.OSL reads the tile east of it, which lies outside the level"},
    {GameId::OsselV124, 69, 5, 0,
     "Object code 69 at (5,0) of level 0 in GAMEMAPS.OSL reads the tile north of it, which lies outside the level"},
    // Wyrmfallow: the monster with parameters east and south of it, the delays from the floor
    // below and the marker that clears the floor east of it.
    {GameId::Wyrmfallow, 28, 31, 5,
     "Object code 28 at (31,5) of level 0 in GAMEMAPS.WYF reads the tile east of it, which lies outside the level"},
    {GameId::Wyrmfallow, 50, 5, 31,
     "Object code 50 at (5,31) of level 0 in GAMEMAPS.WYF reads the tile south of it, which lies outside the level"},
    {GameId::Wyrmfallow, 0xFA00, 31, 3,
     "Floor value 64000 at (31,3) of level 0 in GAMEMAPS.WYF clears the tile east of it, which lies outside the "
     "level"},
    // Thornreach: the exit gate's delay east of it (the reported damage put it on (31,8)), the
    // floor-hint follower's hint south of it, the monster with parameters, the clearing marker.
    {GameId::Thornreach, 38, 31, 8,
     "Object code 38 at (31,8) of level 0 in GAMEMAPS.THR reads the tile east of it, which lies outside the level"},
    {GameId::Thornreach, 27, 5, 31,
     "Object code 27 at (5,31) of level 0 in GAMEMAPS.THR reads the tile south of it, which lies outside the level"},
    {GameId::Thornreach, 26, 20, 31,
     "Object code 26 at (20,31) of level 0 in GAMEMAPS.THR reads the tile south of it, which lies outside the level"},
    {GameId::Thornreach, 0xFA00, 31, 3,
     "Floor value 64000 at (31,3) of level 0 in GAMEMAPS.THR clears the tile east of it, which lies outside the "
     "level"},
};

INSTANTIATE_TEST_SUITE_P(Games, DamagedMapEdge, ::testing::ValuesIn(edgeCases));

}
