// The first game's object: its placement by difficulty, and the high-score file it reads when
// it is made and writes when it goes.
#include "data/MapArchive.h"
#include "games/gravlund3d/GameGravlund3D.h"
#include "gui/HighScores.h"
#include "platform/ByteReader.h"
#include "platform/Log.h"
#include "tests/games/GameObjectKit.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/LogMessages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Tiles holding values in [first, last].
size_t CountValues(const Level& level, uint16_t first, uint16_t last)
{
    size_t count = 0;
    for (uint16_t y = 0; y < level.GetHeight(); y++)
        for (uint16_t x = 0; x < level.GetWidth(); x++) {
            const uint16_t value = level.GetFloorTile(x, y);
            count += value >= first && value <= last;
        }
    return count;
}

class Gravlund3DSpawn : public ::testing::Test {
protected:
    TempFolder folder;
    Listening<GameGravlund3D> game{Edition(GameId::Gravlund3D), folder.Path(), folder.Path(), nullptr};
};

TEST_F(Gravlund3DSpawn, MonsterTriplesPlaceByDifficulty)
{
    // Every value from 0 to 50 once, and a code with a high byte.
    std::vector<TileValue> floor;
    for (uint16_t v = 5; v <= 50; v++)
        floor.push_back({static_cast<uint16_t>(v % 10), static_cast<uint16_t>(v / 10), v});
    floor.push_back({0, 6, 261});
    struct Expected {
        int32_t difficulty;
        size_t actors; // 30 codes at every difficulty, then the second and third of each triple
    };
    for (const Expected& e : {Expected{-1, 30}, {0, 30}, {1, 35}, {2, 40}, {3, 40}}) {
        auto level = MakeLevel(10, 7, floor);
        game.SpawnActors(*level, e.difficulty);
        EXPECT_EQ(CountBlockingActors(*level), e.actors) << e.difficulty;
        for (const auto& [code, kind] : std::vector<std::pair<uint16_t, uint16_t>>{
                 {36, 54}, {37, 53}, {38, 58}, {39, 55}, {40, 59}, {41, 54}, {42, 53}, {43, 58}, {44, 55}, {45, 59}}) {
            const Actor* actor = ActorAt(*level, code % 10, code / 10);
            const int32_t from = code <= 40 ? 1 : 2;
            if (e.difficulty >= from) {
                ASSERT_NE(actor, nullptr) << code;
                EXPECT_EQ(actor->GetDefinition().id, kind) << code;
            } else {
                EXPECT_EQ(actor, nullptr) << code << " at difficulty " << e.difficulty;
            }
        }
        for (uint16_t nothing : {35, 46, 47, 50})
            EXPECT_EQ(ActorAt(*level, nothing % 10, nothing / 10), nullptr) << nothing;
        EXPECT_EQ(ActorAt(*level, 0, 6), nullptr);
        EXPECT_EQ(CountNonBlockingActors(*level), 0u);
    }
}

TEST_F(Gravlund3DSpawn, BouncersHeadNorthAndWestAndStartTilesFaceByCode)
{
    auto level = MakeLevel(5, 5, {{1, 1, 29}, {3, 1, 30}, {4, 4, 4}, {0, 2, 2}, {2, 3, 5}});
    game.SpawnActors(*level, 0);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetDefinition().id, 56);
    EXPECT_EQ(ActorAt(*level, 1, 1)->GetDirection(), Direction::North);
    EXPECT_EQ(ActorAt(*level, 3, 1)->GetDefinition().id, 56);
    EXPECT_EQ(ActorAt(*level, 3, 1)->GetDirection(), Direction::West);
    EXPECT_EQ(ActorAt(*level, 2, 3)->GetDirection(), Direction::None);
    EXPECT_EQ(ActorAt(*level, 2, 3)->GetX(), 2.5f);
    EXPECT_EQ(ActorAt(*level, 2, 3)->GetY(), 3.5f);
    // The last start tile in row order.
    EXPECT_EQ(level->GetPlayer()->GetX(), 4.5f);
    EXPECT_EQ(level->GetPlayer()->GetY(), 4.5f);
    EXPECT_EQ(level->GetPlayer()->GetAngle(), 270.0f);
}

// Counts per difficulty on the generator's levels follow the triples: difficulty 1 adds the
// tiles of their second codes, difficulty 2 those of their third.
TEST(Gravlund3DGame, PlacementCountsPerDifficultyOnGeneratedLevels)
{
    TempFolder configFolder;
    FatalErrorTrap trap;
    GameGravlund3D game(Edition(GameId::Gravlund3D), GeneratedEditionFolder(GameId::Gravlund3D), configFolder.Path(), nullptr);
    MapArchive* map = game.GetMapArchive();
    for (uint16_t index = 0; index < map->GetNumberOfLevels(); index++) {
        SCOPED_TRACE("level " + std::to_string(index));
        size_t counts[3];
        for (int32_t difficulty = 0; difficulty <= 2; difficulty++) {
            Level level(std::move(*map->GetLevelFromStart(static_cast<uint8_t>(index))));
            game.SpawnActors(level, difficulty);
            counts[difficulty] = CountBlockingActors(level);
            if (difficulty == 0) { // every code from 5 to 34 places at every difficulty
                EXPECT_EQ(counts[0], CountValues(level, 5, 34));
            }
        }
        Level planes(std::move(*map->GetLevelFromStart(static_cast<uint8_t>(index))));
        EXPECT_EQ(counts[1] - counts[0], CountValues(planes, 36, 40));
        EXPECT_EQ(counts[2] - counts[1], CountValues(planes, 41, 45));
    }
}

// CONFIG.G3D: read from the configuration folder, else from the game folder; written to the
// configuration folder when the game object goes.
class Gravlund3DConfig : public ::testing::Test {
protected:
    // A table with one score above the default entry.
    static std::vector<uint8_t> ConfigWithEntry(const std::string& name, uint32_t score)
    {
        TempFolder scratch;
        HighScores scores;
        scores.AddScore(score, 3);
        scores.AddCharacter(name);
        scores.StopEditing();
        scores.SaveConfigFile(scratch.Path());
        return ReadFileBytes(scratch.Path() / "CONFIG.G3D");
    }

    static std::string TopName(GameGravlund3D& game) { return game.GetHighScores().GetEntries()[0].name; }

    TempFolder gameFolder;
    TempFolder configFolder;
};

TEST_F(Gravlund3DConfig, ReadsTheConfigurationFolderFirst)
{
    configFolder.Write("CONFIG.G3D", ConfigWithEntry("mine", 9000));
    gameFolder.Write("CONFIG.G3D", ConfigWithEntry("shipped", 8000));
    GameGravlund3D game(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr);
    EXPECT_EQ(TopName(game), "mine");
}

TEST_F(Gravlund3DConfig, ReadsTheGameFoldersCopyAndWritesItToTheConfigurationFolder)
{
    gameFolder.Write("config.g3d", ConfigWithEntry("shipped", 8000));
    {
        GameGravlund3D game(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr);
        EXPECT_EQ(TopName(game), "shipped");
        EXPECT_FALSE(std::filesystem::exists(configFolder.Path() / "CONFIG.G3D")); // written when it goes
    }
    const std::vector<uint8_t> written = ReadFileBytes(configFolder.Path() / "CONFIG.G3D");
    EXPECT_EQ(written.size(), 474u);
    EXPECT_EQ(written, ConfigWithEntry("shipped", 8000));
    // The next run reads the configuration folder's copy.
    std::filesystem::remove(gameFolder.Path() / "config.g3d");
    GameGravlund3D again(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr);
    EXPECT_EQ(TopName(again), "shipped");
}

TEST_F(Gravlund3DConfig, WithoutAFileTheDefaultTableIsWritten)
{
    {
        GameGravlund3D game(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr);
        EXPECT_EQ(TopName(game), "Sir Razevozu");
    }
    HighScores defaults;
    TempFolder scratch;
    defaults.SaveConfigFile(scratch.Path());
    EXPECT_EQ(ReadFileBytes(configFolder.Path() / "CONFIG.G3D"), ReadFileBytes(scratch.Path() / "CONFIG.G3D"));
}

// A file the table refuses is the player's own: it is renamed out of the way, never written
// over, and the log says where it went.
TEST_F(Gravlund3DConfig, ARefusedFileIsKeptAsideBeforeTheTableIsWritten)
{
    std::vector<uint8_t> wrongVersion = ConfigWithEntry("mine", 9000);
    wrongVersion[4] = 2;
    const std::vector<std::vector<uint8_t>> refused{{'G', '3', 'D', 0, 1, 0, 'x'}, wrongVersion};
    gameFolder.Write("CONFIG.G3D", ConfigWithEntry("shipped", 8000));
    const std::string keptNames[] = {"CONFIG.G3D.refused", "CONFIG.G3D.refused-2"};
    for (size_t i = 0; i < refused.size(); i++) {
        SCOPED_TRACE(i);
        configFolder.Write("CONFIG.G3D", refused[i]);
        const size_t logged = Log::Instance().GetMessages().size();
        {
            GameGravlund3D game(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr);
            EXPECT_EQ(TopName(game), "shipped");
        }
        EXPECT_EQ(ReadFileBytes(configFolder.Path() / keptNames[i]), refused[i]);
        EXPECT_EQ(ReadFileBytes(configFolder.Path() / "CONFIG.G3D").size(), 474u);
        const auto& messages = Log::Instance().GetMessages();
        bool told = false;
        for (size_t m = logged; m < messages.size(); m++)
            told = told || (messages[m].rfind("WARNING: ", 0) == 0 &&
                            messages[m].find(keptNames[i]) != std::string::npos);
        EXPECT_TRUE(told);
    }
    // The first file kept aside is still there, untouched.
    EXPECT_EQ(ReadFileBytes(configFolder.Path() / keptNames[0]), refused[0]);
}

// A CONFIG.G3D without a single write bit is the player's to keep whoever runs the program,
// the superuser too, whose writes no permission stops: a refused one is neither moved aside
// nor replaced, a good one gets no new score written over it, and both keep their mode.
TEST_F(Gravlund3DConfig, AReadOnlyFileIsLeftAsItIsWhoeverRunsTheProgram)
{
    namespace fs = std::filesystem;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    std::vector<uint8_t> damaged = ConfigWithEntry("mine", 9000);
    damaged[4] = 2; // an unsupported version
    const fs::path path = configFolder.Path() / "CONFIG.G3D";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"refused",
         damaged,
         {"WARNING: CONFIG.G3D has an unsupported version (expected: 1, found: 2)",
          "WARNING: The refused " + path.string() + " is left as it is and not written at exit: it is not writable"}},
        {"read",
         ConfigWithEntry("mine", 9000),
         {"WARNING: " + path.string() +
          " was not written, so the new high scores of this run are lost: the file is read-only"}},
    };
    gameFolder.Write("CONFIG.G3D", ConfigWithEntry("shipped", 8000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        configFolder.Write("CONFIG.G3D", c.bytes);
        fs::permissions(path, readOnly);
        const size_t count = MessageCount();
        {
            GameGravlund3D game(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr);
            game.GetHighScores().AddScore(99999, 5); // a table that would be written
            game.GetHighScores().StopEditing();
        }
        EXPECT_EQ(MessagesSince(count), c.logged);
        EXPECT_EQ(fs::status(path).permissions(), readOnly);
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(configFolder.Path()))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{"CONFIG.G3D"});
        fs::permissions(path, readOnly | fs::perms::owner_write);
        fs::remove(path);
    }
}

// A table that cannot be written at exit costs the player only what this run added to it: the
// log then names the file and why, and says nothing when the run added nothing. Whatever stands
// at CONFIG.G3D stays as it is.
TEST_F(Gravlund3DConfig, ANewScoreThatCannotBeWrittenIsToldInTheLog)
{
    namespace fs = std::filesystem;
    const fs::path path = configFolder.Path() / "CONFIG.G3D";
    const std::string lost = "WARNING: " + path.string() + " was not written, so the new high scores of this run are lost: ";
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    struct Case {
        const char* what;
        bool folderInTheWay; // a folder named CONFIG.G3D, else a read-only file
        bool newScore;
        std::vector<std::string> logged; // when the game object goes
    };
    const Case cases[] = {
        {"a read-only file, a new score", false, true, {lost + "the file is read-only"}},
        {"a read-only file, no new score", false, false, {}},
        {"a folder in the way, a new score", true, true, {lost + "it is not a regular file"}},
        {"a folder in the way, no new score", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.folderInTheWay) {
            fs::create_directory(path);
        } else {
            configFolder.Write("CONFIG.G3D", ConfigWithEntry("mine", 9000));
            fs::permissions(path, readOnly);
        }
        size_t count = 0;
        {
            GameGravlund3D game(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr);
            if (c.newScore) {
                ASSERT_TRUE(game.GetHighScores().AddScore(99999, 5));
                game.GetHighScores().AddCharacter("me");
                game.GetHighScores().StopEditing();
            }
            count = MessageCount();
        }
        EXPECT_EQ(MessagesSince(count), c.logged);
        if (c.folderInTheWay) {
            EXPECT_TRUE(fs::is_directory(path));
            EXPECT_TRUE(fs::is_empty(path));
        } else {
            EXPECT_EQ(fs::status(path).permissions(), readOnly);
            EXPECT_EQ(ReadFileBytes(path), ConfigWithEntry("mine", 9000));
            fs::permissions(path, readOnly | fs::perms::owner_write);
        }
        fs::remove(path);
        EXPECT_TRUE(fs::is_empty(configFolder.Path()));
    }
}

// Permissions do not bind the superuser: tools/test.sh runs the *PermissionTest suites again
// as an unprivileged user when it runs as root.
class Gravlund3DConfigPermissionTest : public Gravlund3DConfig {};

// A file that cannot be read may hold scores this run cannot see, and a read-only one is the
// player's to keep: either stays as it is, bytes and mode, beside no new file, even when a
// new score would be written, and the log says why.
TEST_F(Gravlund3DConfigPermissionTest, AnUnreadableOrReadOnlyFileIsLeftAsItIs)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    namespace fs = std::filesystem;
    std::vector<uint8_t> damaged = ConfigWithEntry("mine", 9000);
    damaged[4] = 2; // an unsupported version
    const fs::path path = configFolder.Path() / "CONFIG.G3D";
    const std::vector<std::string> unreadable{
        "WARNING: " + path.string() + " was not read: it cannot be read (no permission, or a read error)",
        "WARNING: " + path.string() + " keeps its high scores and is not written at exit"};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        fs::perms mode;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"unreadable", ConfigWithEntry("mine", 9000), fs::perms::owner_write, unreadable},
        {"unreadable and damaged", damaged, fs::perms::owner_write, unreadable},
        {"read-only and damaged", damaged, fs::perms::owner_read,
         {"WARNING: CONFIG.G3D has an unsupported version (expected: 1, found: 2)",
          "WARNING: The refused " + path.string() + " is left as it is and not written at exit: it is not writable"}},
        {"read-only",
         ConfigWithEntry("mine", 9000),
         fs::perms::owner_read,
         {"WARNING: " + path.string() +
          " was not written, so the new high scores of this run are lost: the file is read-only"}},
    };
    gameFolder.Write("CONFIG.G3D", ConfigWithEntry("shipped", 8000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        configFolder.Write("CONFIG.G3D", c.bytes);
        fs::permissions(path, c.mode);
        const size_t count = MessageCount();
        {
            GameGravlund3D game(Edition(GameId::Gravlund3D), gameFolder.Path(), configFolder.Path(), nullptr);
            game.GetHighScores().AddScore(99999, 5); // a table that would be written
            game.GetHighScores().StopEditing();
        }
        EXPECT_EQ(MessagesSince(count), c.logged);
        EXPECT_EQ(fs::status(path).permissions(), c.mode);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(configFolder.Path()))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{"CONFIG.G3D"});
        fs::remove(path);
    }
}

} // namespace
