// The program's own saved games through the running game: the file's layout byte for byte,
// save -> load -> save, the older versions, the header cases that load or change nothing,
// damaged files, names that must not become paths, and failed writes that keep the old file.
#include "data/MapArchive.h"
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "engine/SavedGame.h"
#include "games/GameEditions.h"
#include "platform/ByteReader.h"
#include "platform/Log.h"
#include "tests/support/BytePatch.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/LogMessages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"
#include "tools/forge/FittedMapWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

namespace {

// Reads a little-endian 16-bit value at a byte offset of a saved file. The layout checks find each
// field this way, for example the width at 40 and the height at 42.
uint16_t U16At(const std::vector<uint8_t>& bytes, size_t offset) { return LoadU16LE(bytes.data() + offset); }
// The 32-bit counterpart, used for the difficulty at 14, the lightning time, the timer, the score,
// and, through std::bit_cast, for floats such as the player's x.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset) { return LoadU32LE(bytes.data() + offset); }

// Two levels, so a saved level index may be 0 or 1. The damage cases write 2 into byte 39 to get
// the "contains only 2 levels" refusal.
std::vector<MapArchiveWriter::Level> TestMap()
{
    // Level 0's totals are known (two monsters, one item); level 1 is 64 x 64.
    return {HandMadeLevels::HallWithChasersAndItem(), MapArchiveWriter::MakeLevel(1, true)};
}

// Wraps one running game over TestMap(). Each test builds a level by hand, hands it to the active
// game, then saves, loads or damages files in the harness's configuration folder.
class SavedGamesTest : public ::testing::Test {
protected:
    const ActorDefinition& Kind(uint16_t id) { return game.GetActorDefinitions().at(id); }
    // A loose actor of that kind at (x, y), owned by the caller until it is handed to a level.
    std::unique_ptr<Actor> Make(uint16_t kind, float x, float y) { return std::make_unique<Actor>(x, y, 0, Kind(kind)); }

    // The hall as the game starts it, with one chaser killed and the player hurt and turned.
    void PlayInHall()
    {
        // Starts from level 0 fresh from the archive. SpawnActors at difficulty 0 fills it, which
        // places the chaser at tile (8, 5) that the next line kills.
        auto level = std::make_unique<Level>(std::move(*game.GetMapArchive()->GetLevelFromStart(0)));
        game.SpawnActors(*level, 0);
        // The killed chaser stays in the grid with health 0. That is why a load of this hall
        // counts one monster found of two.
        level->GetBlockingActor(8, 5)->SetHealth(0);
        level->GetPlayer()->SetHealth(57);
        level->GetPlayer()->SetAngle(200.0f);
        // A fresh hall has no slot actors, so this missile becomes slot 0, the slot whose x the
        // damage cases move west of the level.
        level->AddNonBlockingActor(Make(FakeKind::PlayerMissile, 4.25f, 2.5f));
        active->SetLevel(std::move(level));
        active->GetProgress().difficulty = 0;
        active->SetState(ActiveGameState::Playing);
    }

    // The 64 x 64 level with 40 grid and 3 slot actors, the fog of war of every fifth tile,
    // items, a running time stop and points still being counted.
    void PlayInLargeLevel()
    {
        // Level 1 is the 64 x 64 level, so wh is 4096 in the layout checks. The lightning time
        // 4321 set next is read back at byte 44 + 4 * wh.
        auto level = std::make_unique<Level>(std::move(*game.GetMapArchive()->GetLevelFromStart(1)));
        level->SetLightningStartTimestamp(4321);
        auto player = Make(FakeKind::Player, 5.25f, 6.75f);
        player->SetAngle(135.0f);
        player->SetHealth(42);
        // The tile is set apart from the float position. The damage cases show a load checks the
        // tile against the level on its own, separate from x and y.
        player->SetTile(5, 6);
        level->SetPlayer(std::move(player));
        const uint16_t kinds[] = {FakeKind::MeleeChaser, FakeKind::RangedShooter, FakeKind::Item, FakeKind::Key,
                                  FakeKind::WallChanger, FakeKind::Teleporter, FakeKind::Exit, FakeKind::StillObject};
        // Builds 40 grid actors cycling through the eight kinds. Tile x is 1 + (i * 7) % 62 and y
        // is 1 + (i * 11) % 62, so i = 1 lands on (8, 12), and every coordinate stays within 1 to
        // 62.
        for (uint16_t i = 0; i < 40; i++) {
            const auto x = static_cast<uint16_t>(1 + (i * 7) % 62);
            const auto y = static_cast<uint16_t>(1 + (i * 11) % 62);
            auto actor = Make(kinds[i % 8], x + 0.5f, y + 0.5f);
            actor->SetTile(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
            // Scratch value, direction (i % 9 runs from 0 to 8) and active flag vary per actor, so
            // the save-load-save round trip covers each of these fields with more than one value.
            actor->SetScratch1(static_cast<int16_t>(-i));
            actor->SetDirection(static_cast<Direction>(i % 9));
            actor->SetActive(i % 2 == 0);
            level->SetBlockingActor(x, y, std::move(actor));
        }
        // Three slot actors. Together with the 40 grid actors they make the 43 records of 37 bytes
        // counted in the file size.
        level->AddNonBlockingActor(Make(FakeKind::PlayerMissile, 5.5f, 6.0f));
        level->AddNonBlockingActor(Make(FakeKind::Explosion, 20.125f, 30.5f));
        level->AddNonBlockingActor(Make(FakeKind::EnemyMissile, 7.0f, 8.0f));
        // One fog byte per tile, set to 1 where the tile index is a multiple of 5. The refusal
        // text LoadFogOfWar fills is not looked at here.
        std::vector<uint8_t> fog(64 * 64);
        for (size_t i = 0; i < fog.size(); i++)
            fog[i] = i % 5 == 0 ? 1 : 0;
        ByteReader fogReader(fog);
        std::string refusal;
        level->LoadFogOfWar(fogReader, refusal);
        active->SetLevel(std::move(level));
        active->GetProgress().difficulty = 2;
        active->GetProgress().godMode = true;
        PlayerInventory& inventory = active->GetInventory();
        // These calls fill inventory bytes 19 to 38: two zappers, one xterminator and one potion
        // in the first three, then one byte each for key 2, scroll 7 and gem 4, as the 20-byte
        // array in the layout check spells out.
        inventory.AddZapper();
        inventory.AddZapper();
        inventory.AddXterminator();
        inventory.AddPotion();
        inventory.AddKey(2);
        inventory.AddScroll(7);
        inventory.AddGem(4);
        // Score 1234 with 250 points still pending. A save writes the sum, 1484, and a load of it
        // has nothing pending.
        active->GetScore() = PlayerScore(1234);
        active->GetScore().AddPoints(250);
        // The time stop starts at actual time 10000 and the save happens at 20000. These are the
        // values read back as the time-stop start and the actual time.
        play.Advance(10000); // actual time 10000
        active->GetTimer().StartTimeStop();
        play.Advance(10000); // actual time 20000
        active->SetState(ActiveGameState::Playing);
    }

    // The path SaveGame(name) writes: the saved-games folder, the name, then ".sav".
    std::filesystem::path Saved(const std::string& name) const { return active->GetSavedGamesFolder() / (name + ".sav"); }
    // Saves through the running game, then reads the written file back. A failed save shows as a
    // test failure, but the read still happens.
    std::vector<uint8_t> SaveBytes(const std::string& name = "test")
    {
        EXPECT_TRUE(active->SaveGame(name));
        return ReadFileBytes(Saved(name));
    }
    // Serialises only the current level with its own StoreToFile, so two levels compare byte for
    // byte. OlderVersions relies on the level's fog of war being the last wh bytes of this buffer.
    std::vector<uint8_t> Stored()
    {
        std::vector<uint8_t> bytes;
        active->GetLevel()->StoreToFile(bytes);
        return bytes;
    }

    // Declared before the three members after it, so the harness exists before they are bound to
    // its game, active game and configuration folder. The clock starts at tick 50000.
    RunningGameHarness play{{.levels = TestMap(), .startTicks = 50000}};
    FakeGame& game = play.Game();
    ActiveGame* const active = &play.Active();
    const TempFolder& config = play.Configuration();
};

// The size is 22176 = 105 + 5 * 4096 + 37 * 43. The fixed 105 bytes are 19 of header, 20 of
// inventory, 1 level index, 4 of width and height, 4 of lightning, 37 for the player's record, 4
// for the two actor counts, and 16 of timer and score. Each tile takes 4 plane bytes and 1 fog
// byte.
TEST_F(SavedGamesTest, TheFileHoldsEveryPartInItsPlaceAndA64By64LevelWith43ActorsIs22176Bytes)
{
    PlayInLargeLevel();
    const std::vector<uint8_t> file = SaveBytes();
    ASSERT_EQ(file.size(), 22176u);
    const size_t wh = 64 * 64;

    // Header: 11 signature bytes, major version 0 at byte 11, minor 5 at 12, the game byte at 13,
    // the 32-bit difficulty at 14 and god mode at 18.
    EXPECT_EQ(std::memcmp(file.data(), "HOLLOWDEEP\0", 11), 0);
    EXPECT_EQ(file[11], 0);
    EXPECT_EQ(file[12], 5);
    EXPECT_EQ(file[13], 2) << "GameId 1 + 1";
    EXPECT_EQ(U32At(file, 14), 2u) << "difficulty";
    EXPECT_EQ(file[18], 1) << "god mode";
    const std::vector<uint8_t> inventory(file.begin() + 19, file.begin() + 39);
    EXPECT_EQ(inventory, (std::vector<uint8_t>{2, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(file[39], 1) << "level index";
    EXPECT_EQ(U16At(file, 40), 64);
    EXPECT_EQ(U16At(file, 42), 64);
    const Level& level = *active->GetLevel();
    // Both planes are row-major at 2 bytes per tile, so tile (5, 3) of the wall plane sits at 44 +
    // 2 * (3 * 64 + 5). The floor plane starts 2 * wh bytes later.
    EXPECT_EQ(U16At(file, 44 + 2 * (3 * 64 + 5)), level.GetWallTile(5, 3));
    EXPECT_EQ(U16At(file, 44 + 2 * wh + 2 * (9 * 64 + 7)), level.GetFloorTile(7, 9));
    EXPECT_EQ(U32At(file, 44 + 4 * wh), 4321u) << "lightning";
    // The player's record begins with his kind id, then x as a float at +2. His 37 bytes end where
    // the grid count begins, at 85 + 4 * wh.
    EXPECT_EQ(U16At(file, 48 + 4 * wh), FakeKind::Player);
    EXPECT_EQ(std::bit_cast<float>(U32At(file, 48 + 4 * wh + 2)), 5.25f);
    EXPECT_EQ(U16At(file, 85 + 4 * wh), 40) << "grid actors";
    // The slot count comes after the 40 grid records. The fog comes after the 3 slot records, at
    // 89 + 4 * wh + 37 * 43.
    EXPECT_EQ(U16At(file, 87 + 4 * wh + 37 * 40), 3) << "slot actors";
    const size_t fog = 89 + 4 * wh + 37 * 43;
    for (size_t i = 0; i < wh; i++)
        ASSERT_EQ(file[fog + i], i % 5 == 0 ? 1 : 0) << "fog of tile " << i;
    EXPECT_EQ(U32At(file, fog + wh), 20000u) << "actual time";
    EXPECT_EQ(U32At(file, fog + wh + 4), 10000u) << "time-stop start";
    EXPECT_EQ(U32At(file, fog + wh + 8), 0u) << "time-stop total";
    EXPECT_EQ(U32At(file, fog + wh + 12), 1484u) << "the score with the points still being counted";
}

// Ids 0 to 4 give 1 to 5, and anything else, negative or large, gives 0. The second half checks
// that the byte written at offset 13 follows the game's id as SetId changes it.
TEST_F(SavedGamesTest, TheGameByteIsTheGameIdPlusOne)
{
    for (int32_t id = 0; id <= 4; id++)
        EXPECT_EQ(GetSavedGameGameByte(static_cast<GameId>(id)), id + 1);
    for (int32_t id : {-1, 5, 6, 255, 1 << 20})
        EXPECT_EQ(GetSavedGameGameByte(static_cast<GameId>(id)), 0) << id;
    PlayInHall();
    for (int32_t id = 0; id <= 4; id++) {
        game.SetId(id);
        EXPECT_EQ(SaveBytes()[13], id + 1);
    }
}

TEST_F(SavedGamesTest, SaveLoadSaveGivesTheSameBytesAndPlayStartsAfresh)
{
    PlayInLargeLevel();
    const std::vector<uint8_t> first = SaveBytes("first");
    const std::vector<uint8_t> level = Stored();

    // What the load replaces or clears.
    active->GetProgress().difficulty = 0;
    active->GetProgress().godMode = false;
    active->GetInventory().Reset();
    active->GetScore() = PlayerScore(5);
    // With no level left and the state at Automap, a successful load must build its own level from
    // the file and set Playing again.
    active->SetLevel(nullptr);
    active->SetState(ActiveGameState::Automap);
    active->GetProgress().statusMessage = "Curing";
    active->GetProgress().statusMessageEnd = 999999;
    // The menu is opened and its call log cleared, so the single SetActive(0) left after the load
    // shows the load closes the menu.
    game.GetMenu()->SetActive(true);
    game.GetMenu()->ClearCalls();
    play.Advance(7777); // the timer's own time moves on; the loaded one starts at its saved time

    active->LoadSavedGame("first");
    ASSERT_NE(active->GetLevel(), nullptr);
    EXPECT_EQ(Stored(), level);
    EXPECT_EQ(active->GetState(), ActiveGameState::Playing);
    EXPECT_EQ(active->GetProgress().difficulty, 2);
    EXPECT_TRUE(active->GetProgress().godMode);
    EXPECT_EQ(active->GetScore().GetScore(), 1484u);
    EXPECT_EQ(active->GetScore().GetPendingPoints(), 0u);
    EXPECT_EQ(active->GetTimer().GetActualTime(), 20000u);
    EXPECT_FALSE(active->GetTimer().IsPaused());
    // The remaining time stop is the saved start 10000, plus 42857, less the saved actual time
    // 20000, giving 32857. The 7777 ms the clock advanced before the load do not enter it.
    EXPECT_EQ(active->GetTimer().GetRemainingTimeStop(), 10000 + 42857 - 20000);
    EXPECT_EQ(active->GetActualMs(), 20000u);
    EXPECT_EQ(active->GetProgress().targetLevel, 1);
    EXPECT_EQ(active->GetProgress().statusMessage, nullptr);
    EXPECT_EQ(game.GetMenu()->GetCalls(), std::vector<std::string>{"SetActive(0)"});
    // The camera is placed at the loaded player's position, (5.25, 6.75).
    EXPECT_EQ(active->GetScene().GetCameraX(), 5.25f);
    EXPECT_EQ(active->GetScene().GetCameraY(), 6.75f);

    // A save right after the load gives the first file's bytes, so every field survives the trip
    // through the file.
    EXPECT_EQ(SaveBytes("second"), first);
}

// A saved game written before its parts were each described once for writing and reading
// (the hall with every part filled: items, a lightning time, a killed chaser, a missile in
// a slot, every third tile explored, a running time stop and points being counted) loads
// into the same game and saves again to the same bytes.
TEST_F(SavedGamesTest, AGameSavedByAnEarlierBuildLoadsWithEveryPartAndSavesBackTheSame)
{
    // The file is written as hex text. The loop after it turns each pair of digits into one byte.
    const std::string hex =
        "484f4c4c4f574445455000000502010000000101020100010001000001000000"
        "000001000000000010000c000100010001000100010001000100010001000100"
        "0100010001000100010001000100000000000000000000000000000000000000"
        "0000000000000000000001000100000000000000000000000000000000000000"
        "0000000000000000000001000100000000000000000000000000000000000000"
        "0000000000000000000001000100000000000000000000000000000000000000"
        "0000000000000000000001000100000000000000000000000000000000000000"
        "0000000000000000000001000100000000000000000000000000000000000000"
        "0000000000000000000001000100000000000000000000000000000000000000"
        "0000000000000000000001000100000000000000000000000000000000000000"
        "0000000000000000000001000100000000000000000000000000000000000000"
        "0000000000000000000001000100000000000000000000000000000000000000"
        "0000000000000000000001000100010001000100010001000100010001000100"
        "0100010001000100010001000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000001000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000014000000"
        "0000000000000000000000000000000000000000000000000000000000001400"
        "0000000000000000000000000000000000000500000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000040302010b000000204000002040000000000000"
        "01390000000000080000000000000000000000484303003200000008410000b0"
        "4008050000000001000000000000080000000000000000000000000032000000"
        "18410000d0400906000000000114000000000008000000000000000000000000"
        "001500000060400000f0400307000000000001000000000008000a0000000000"
        "0000000000000100460000008840000020400402000000000100000000000008"
        "0009000000000000000000000001000001000001000001000001000001000001"
        "0000010000010000010000010000010000010000010000010000010000010000"
        "0100000100000100000100000100000100000100000100000100000100000100"
        "0001000001000001000001000001000001000001000001000001000001000001"
        "0000010000010000010000010000010000010000010000010000010000010000"
        "0100000100000100000100000100000100000100000100000100000100000100"
        "0001000001000001000001000094110000b80b000000000000ce130000";
    std::vector<uint8_t> earlier;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        earlier.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    // 1213 = 105 + 5 * 192 tiles of the 16 x 12 hall + 37 * 4 actors, the same formula as the
    // current layout.
    ASSERT_EQ(earlier.size(), 1213u);

    play.Advance(123456); // the loaded timer starts at its saved time, whatever the clock
    ASSERT_TRUE(active->LoadSavedGameFile(config.Write("earlier.sav", earlier)));
    EXPECT_EQ(active->GetProgress().difficulty, 1);
    EXPECT_TRUE(active->GetProgress().godMode);
    const PlayerInventory& inventory = active->GetInventory();
    EXPECT_EQ(inventory.GetZappers(), 1);
    EXPECT_EQ(inventory.GetXterminators(), 2);
    EXPECT_EQ(inventory.GetPotions(), 1);
    // Of the keys only colours 1 and 3 are held, of the scrolls only scroll 2, and of the gems
    // only gem 0.
    for (uint8_t colour = 0; colour < PlayerInventory::KeyCount; colour++)
        EXPECT_EQ(inventory.GetKey(colour), colour == 1 || colour == 3 ? 1 : 0) << "key " << int{colour};
    for (uint8_t i = 0; i < PlayerInventory::ScrollCount; i++)
        EXPECT_EQ(inventory.GetScroll(i), i == 2 ? 1 : 0) << "scroll " << int{i};
    for (uint8_t i = 0; i < PlayerInventory::GemCount; i++)
        EXPECT_EQ(inventory.GetGem(i), i == 0 ? 1 : 0) << "gem " << int{i};

    const Level& level = *active->GetLevel();
    EXPECT_EQ(level.GetLevelIndex(), 0);
    ASSERT_EQ(level.GetWidth(), 16);
    ASSERT_EQ(level.GetHeight(), 12);
    EXPECT_EQ(level.GetLightningStartTimestamp(), 0x01020304u);
    const Actor& player = *level.GetPlayer();
    EXPECT_EQ(player.GetHealth(), 57);
    EXPECT_EQ(player.GetAngle(), 200.0f);
    EXPECT_EQ(level.GetBlockingActor(8, 5)->GetHealth(), 0) << "the chaser killed before saving";
    const Actor* missile = level.GetNonBlockingActor(0);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->GetDefinition().id, FakeKind::PlayerMissile);
    EXPECT_EQ(missile->GetX(), 4.25f);
    EXPECT_EQ(missile->GetY(), 2.5f);
    for (uint16_t y = 0; y < 12; y++)
        for (uint16_t x = 0; x < 16; x++)
            ASSERT_EQ(level.IsTileExplored(x, y), (y * 16 + x) % 3 == 0) << x << "," << y;
    // The timer resumes at its saved actual time 4500, whatever the clock shows. The time stop
    // keeps 3000 + 42857 - 4500 ms.
    EXPECT_EQ(active->GetTimer().GetActualTime(), 4500u);
    EXPECT_EQ(active->GetTimer().GetRemainingTimeStop(), 3000 + 42857 - 4500);
    EXPECT_EQ(active->GetScore().GetScore(), 5070u) << "the points still being counted were saved with the score";
    // The totals come from level 0 started fresh. The one killed chaser makes one monster found.
    EXPECT_EQ(active->GetStatistics().GetMonstersTotal(), 2);
    EXPECT_EQ(active->GetStatistics().GetMonstersFound(), 1);

    // Saving again reproduces the input exactly, so the current writer lays this file out as the
    // earlier build did.
    EXPECT_EQ(SaveBytes("again"), earlier);
}

// The header on its own, and the parts each version holds: the score from 0.4 on, the fog
// of war from 0.5 on, every part from major version 1 on.
TEST(SavedGameHeaderTest, TheHeaderIsReadBackAndEachVersionHoldsItsParts)
{
    // The default version stands for the current one, and difficulty -7 shows the difficulty
    // travels as a signed value. The same Sync serves both writing, through SavedGameWriter, and
    // reading, through SavedGameReader.
    const SavedGameHeader header{.version = {}, .gameByte = 3, .difficulty = -7, .godMode = 1};
    std::vector<uint8_t> bytes;
    SavedGameWriter writer(bytes);
    ASSERT_TRUE(SavedGameHeader::Sync(header, writer));
    ASSERT_EQ(bytes.size(), 19u);
    EXPECT_EQ(std::memcmp(bytes.data(), "HOLLOWDEEP\0", 11), 0);
    ByteReader in(bytes);
    SavedGameReader reader(in);
    SavedGameHeader read;
    ASSERT_TRUE(SavedGameHeader::Sync(read, reader));
    EXPECT_EQ(read.version.major, SavedGameVersion::CurrentMajor);
    EXPECT_EQ(read.version.minor, SavedGameVersion::CurrentMinor);
    EXPECT_EQ(read.gameByte, 3);
    EXPECT_EQ(read.difficulty, -7);
    EXPECT_EQ(read.godMode, 1);

    struct Case {
        uint8_t major, minor;
        bool score, fog;
    };
    // 0.3 has neither part, 0.4 adds the score, 0.5 adds the fog, and major version 1 has both.
    for (const Case& c : {Case{0, 3, false, false}, Case{0, 4, true, false}, Case{0, 5, true, true},
                          Case{1, 0, true, true}}) {
        const SavedGameVersion version{c.major, c.minor};
        EXPECT_EQ(version.HasScore(), c.score) << int{c.major} << "." << int{c.minor};
        EXPECT_EQ(version.HasFogOfWar(), c.fog) << int{c.major} << "." << int{c.minor};
    }
    EXPECT_TRUE(SavedGameVersion{}.HasFogOfWar()) << "files are written in a version with every part";
}

TEST_F(SavedGamesTest, LoadingCountsTheTotalsOfAFreshLevelAndWhatIsLeft)
{
    PlayInHall();
    ASSERT_TRUE(active->SaveGame("hall"));
    // The statistics are wiped before the load, so every count read afterwards was set by the
    // load.
    active->GetStatistics() = LevelStatistics();
    active->LoadSavedGame("hall");
    const LevelStatistics& statistics = active->GetStatistics();
    // Found works out as total less the monsters still alive in the loaded level: two chasers, one
    // dead, so 1. The one item was not taken, so items found is 0.
    EXPECT_EQ(statistics.GetMonstersTotal(), 2);
    EXPECT_EQ(statistics.GetMonstersFound(), 1) << "one chaser was killed before saving";
    EXPECT_EQ(statistics.GetItemsTotal(), 1);
    EXPECT_EQ(statistics.GetItemsFound(), 0);
    EXPECT_EQ(active->GetLevel()->GetPlayer()->GetHealth(), 57);
    EXPECT_EQ(active->GetLevel()->GetNonBlockingActor(0)->GetDefinition().id, FakeKind::PlayerMissile);
}

// The totals of a load are those of its level started fresh at its difficulty; they are
// counted once per level and difficulty, so the order of the loads must not matter.
TEST_F(SavedGamesTest, ALoadedGameHasTheTotalsOfItsLevelStartedFreshWhateverWasLoadedBefore)
{
    // The hall with a chaser from difficulty 1 on, one at difficulty 2 and a secret wall.
    MapArchiveWriter::Level hall = HandMadeLevels::HallWithChasersAndItem();
    hall.floorPlane[3 * 16 + 12] = 24;
    hall.floorPlane[9 * 16 + 12] = 30;
    hall.wallPlane[9 * 16 + 6] = 6;
    MapArchiveWriter::Level large = MapArchiveWriter::MakeLevel(1, true);
    std::fill(large.floorPlane.begin(), large.floorPlane.end(), 0);
    // The large level's floor plane is cleared, then 30 spawn codes cycling through three values
    // go along rows 5 to 34, columns 3 to 11, so its monster total depends on difficulty.
    large.floorPlane[10 * 64 + 10] = 2;
    for (uint16_t i = 0; i < 30; i++)
        large.floorPlane[(5 + i) * 64u + 3 + i % 9] = static_cast<uint16_t>(i % 3 == 0 ? 5 : i % 3 == 1 ? 20 : 30);
    // A running game of its own over this map file.
    RunningGameHarness own({.levels = {hall, large}});
    ActiveGame& running = own.Active();

    // The order revisits {0, 2}, {1, 0} and {0, 0} out of sequence, so totals kept for one level
    // and difficulty would show if they leaked into another pair.
    const std::pair<uint8_t, int32_t> order[] = {{0, 2}, {1, 0}, {0, 0}, {0, 2}, {1, 2}, {0, 1}, {1, 0}, {0, 0}, {1, 1}};
    std::map<std::pair<uint8_t, int32_t>, int32_t> monsters;
    for (const auto& [index, difficulty] : order) {
        const std::string what = "level " + std::to_string(index) + " at difficulty " + std::to_string(difficulty);
        running.GetProgress().difficulty = difficulty;
        running.StartLevel(index);
        // A copy taken right after StartLevel, before play changes what is left.
        const LevelStatistics fresh = running.GetStatistics();
        // Repeated pairs overwrite their entry with a fresh total. The checks after the loop read
        // the last one.
        monsters[{index, difficulty}] = fresh.GetMonstersTotal();
        // Play changes what is left, never the totals.
        Level& level = *running.GetLevel();
        // Kills only the first counted monster, so after the load found should be 1 whenever the
        // level has any monster, and 0 otherwise.
        for (const std::unique_ptr<Actor>& actor : level.GetBlockingActors())
            if (actor && actor->IsCountedAsMonster()) {
                actor->SetHealth(0);
                break;
            }
        running.SetState(ActiveGameState::Playing);
        ASSERT_TRUE(running.SaveGame("order"));
        running.GetStatistics() = LevelStatistics();
        running.LoadSavedGame("order");
        const LevelStatistics& loaded = running.GetStatistics();
        EXPECT_EQ(loaded.GetMonstersTotal(), fresh.GetMonstersTotal()) << what;
        EXPECT_EQ(loaded.GetSecretsTotal(), fresh.GetSecretsTotal()) << what;
        EXPECT_EQ(loaded.GetItemsTotal(), fresh.GetItemsTotal()) << what;
        EXPECT_EQ(loaded.GetMonstersFound(), fresh.GetMonstersTotal() > 0 ? 1 : 0) << what;
        EXPECT_EQ(loaded.GetSecretsFound(), 0) << what;
        EXPECT_EQ(loaded.GetItemsFound(), 0) << what;
        // The load restores the saved difficulty, which the next pass then changes before starting
        // its level.
        EXPECT_EQ(running.GetProgress().difficulty, difficulty) << what;
    }
    const auto totalOf = [&monsters](uint8_t index, int32_t difficulty) { return monsters[{index, difficulty}]; };
    EXPECT_EQ(totalOf(0, 0), 2);
    EXPECT_EQ(totalOf(0, 1), 3);
    EXPECT_EQ(totalOf(0, 2), 4);
    // On the large level, difficulty 2 spawns more monsters than difficulty 0.
    EXPECT_LT(totalOf(1, 0), totalOf(1, 2));
}

// A new map file (the tests' game object can change it) is counted anew, even where the
// new archive takes the place of the old one in memory.
TEST_F(SavedGamesTest, TotalsKeptFromOneMapFileAreNotTakenForAnother)
{
    PlayInHall();
    ASSERT_TRUE(active->SaveGame("hall"));
    active->LoadSavedGame("hall");
    EXPECT_EQ(active->GetStatistics().GetMonstersTotal(), 2);

    MapArchiveWriter::Level crowded = HandMadeLevels::HallWithChasersAndItem();
    crowded.floorPlane[9 * 16 + 12] = 20;
    crowded.floorPlane[9 * 16 + 13] = 20;
    // Replaces the map with a hall holding two more spawn codes of 20, so its fresh total is 4.
    game.SetMapLevels({crowded, MapArchiveWriter::MakeLevel(1, true)});
    active->LoadSavedGame("hall");
    // Found is 3 because it is the new total 4 less the one chaser still alive in the saved hall.
    EXPECT_EQ(active->GetStatistics().GetMonstersTotal(), 4);
    EXPECT_EQ(active->GetStatistics().GetMonstersFound(), 3) << "the saved hall still holds its one living chaser";
}

// Files of versions 0.3 and 0.4 lack the fog of war, and 0.3 the score as well.
TEST_F(SavedGamesTest, OlderVersionsLoadWithoutTheirMissingParts)
{
    PlayInLargeLevel();
    const std::vector<uint8_t> current = SaveBytes();
    const size_t wh = 64 * 64;
    // The same fog offset as in the layout check.
    const size_t fog = 89 + 4 * wh + 37 * 43;
    const std::vector<uint8_t> level = Stored();
    std::vector<uint8_t> levelWithoutFog = level;
    // A file without fog must load as the stored level with its last wh bytes, the fog, all zero.
    std::fill(levelWithoutFog.end() - static_cast<std::ptrdiff_t>(wh), levelWithoutFog.end(), 0);

    // A 0.4 file drops the wh fog bytes and sets minor 4. A 0.3 file also drops the final 4 score
    // bytes and sets minor 3.
    std::vector<uint8_t> v04 = current;
    v04.erase(v04.begin() + static_cast<std::ptrdiff_t>(fog), v04.begin() + static_cast<std::ptrdiff_t>(fog + wh));
    v04[12] = 4;
    std::vector<uint8_t> v03 = v04;
    v03.resize(v03.size() - 4);
    v03[12] = 3;

    // The score is set to 777 before each load. The 0.4 file replaces it with its saved 1484, and
    // the 0.3 file has no score to replace it with.
    active->GetScore() = PlayerScore(777);
    active->LoadSavedGameFile(config.Write("v04.sav", v04));
    EXPECT_EQ(Stored(), levelWithoutFog) << "no tile explored";
    EXPECT_EQ(active->GetScore().GetScore(), 1484u);
    EXPECT_EQ(active->GetTimer().GetActualTime(), 20000u);

    active->GetScore() = PlayerScore(777);
    active->LoadSavedGameFile(config.Write("v03.sav", v03));
    EXPECT_EQ(Stored(), levelWithoutFog);
    EXPECT_EQ(active->GetScore().GetScore(), 777u) << "the score stays as it was";
    EXPECT_EQ(active->GetTimer().GetActualTime(), 20000u);
}

TEST_F(SavedGamesTest, HeadersThatStillLoad)
{
    PlayInHall();
    const std::vector<uint8_t> good = SaveBytes();
    const std::vector<uint8_t> level = Stored();
    struct Case {
        const char* name;
        size_t offset;
        std::vector<uint8_t> bytes;
    };
    // Each case overwrites bytes at its offset. All four still load to the same level and Playing,
    // so the loader does not refuse a file for its signature or its game byte.
    const Case cases[] = {
        {"a signature that is not HOLLOWDEEP", 0, {'S', 'O', 'M', 'E', 'T', 'H', 'I', 'N', 'G', '!', '!'}},
        {"the game byte of another game", 13, {5}},
        {"a game byte of no game", 13, {0}},
        {"major version 1 has every part", 11, {1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = good;
        std::copy(c.bytes.begin(), c.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(c.offset));
        // The level and state are cleared before each load, so getting them back shows the load
        // ran.
        active->SetLevel(nullptr);
        active->SetState(ActiveGameState::IntroTitle);
        active->LoadSavedGameFile(config.Write("header.sav", file));
        ASSERT_NE(active->GetLevel(), nullptr) << c.name;
        EXPECT_EQ(Stored(), level) << c.name;
        EXPECT_EQ(active->GetState(), ActiveGameState::Playing) << c.name;
    }
}

TEST_F(SavedGamesTest, FilesThatCannotBeOpenedOrHaveNoHeaderChangeNothing)
{
    PlayInHall();
    const Level* before = active->GetLevel();
    active->SetState(ActiveGameState::Automap);
    active->GetScore() = PlayerScore(31);
    const std::vector<uint8_t> good = SaveBytes();

    struct Case {
        const char* name;
        size_t size; // bytes of the good file kept; SIZE_MAX for no file at all
        bool opened;
    };
    const Case cases[] = {{"no file", SIZE_MAX, false}, {"an empty file", 0, true}, {"ten bytes", 10, true}};
    for (const Case& c : cases) {
        const std::filesystem::path path = config.Path() / "short.sav";
        // Removing the file first keeps the previous case's file from being read in the no-file
        // case.
        std::filesystem::remove(path);
        if (c.size != SIZE_MAX)
            config.Write("short.sav", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(c.size)));
        const size_t count = MessageCount();
        active->LoadSavedGameFile(path);
        // A file that opens logs the loading line and then the header warning. One that cannot be
        // opened logs only the open warning.
        const std::vector<std::string> expected =
            c.opened ? std::vector<std::string>{"Loading saved game " + path.string(),
                                                "WARNING: Unable to read header from " + path.string()}
                     : std::vector<std::string>{"WARNING: Unable to open file " + path.string()};
        EXPECT_EQ(MessagesSince(count), expected) << c.name;
        // Compared as a pointer, so the same level object must remain, not merely an equal one.
        EXPECT_EQ(active->GetLevel(), before) << c.name;
        EXPECT_EQ(active->GetState(), ActiveGameState::Automap) << c.name;
        EXPECT_EQ(active->GetScore().GetScore(), 31u) << c.name;
    }
    // A folder where the file should be cannot be opened as one.
    std::filesystem::create_directories(config.Path() / "folder.sav");
    const size_t count = MessageCount();
    active->LoadSavedGameFile(config.Path() / "folder.sav");
    EXPECT_EQ(MessagesSince(count),
              std::vector<std::string>{"WARNING: Unable to open file " + (config.Path() / "folder.sav").string()});
}

// Damage after the header is refused: its message, with the file's name, is logged as a
// warning and handed back for the player, and nothing of the running game changes.
TEST_F(SavedGamesTest, DamagedFilesAreRefusedWithTheirMessageAndChangeNothing)
{
    PlayInHall();
    const std::vector<uint8_t> good = SaveBytes();
    const size_t wh = 16 * 12;
    // Player record at 48 + 4 * wh: x at +2, y at +6, tile x at +10, tile y at +11, angle at +33.
    // Grid records share this 37-byte layout.
    const size_t player = 48 + 4 * wh;
    const size_t grid = 87 + 4 * wh; // the first grid actor
    // The slot count follows the three grid records, so the first slot record begins 2 bytes later
    // and its x is at slotCount + 2 + 2.
    const size_t slotCount = 87 + 4 * wh + 37 * 3; // after the two chasers and the item
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::string message;
    };
    // The last 16 bytes are the 12 of the timer and the 4 of the score. Erasing 10 leaves 6 timer
    // bytes, erasing 2 leaves a short score, and the fog case removes those 16 bytes plus half the
    // fog.
    const Case cases[] = {
        {"cut after the header", [](auto& f) { f.resize(11); }, "Failed to read level index from saved game"},
        {"a level index past the map's", [](auto& f) { f[39] = 2; },
         "Read level index 2 from saved game, but GAMEMAPS.TST contains only 2 levels"},
        {"a width above 128", [](auto& f) { PutU16LE(f, 40, 129); }, "Map width (129) too large for saved game"},
        {"no width", [](auto& f) { PutU16LE(f, 40, 0); }, "Damaged saved game: the level is 0 by 12 tiles"},
        {"no height", [](auto& f) { PutU16LE(f, 42, 0); }, "Damaged saved game: the level is 16 by 0 tiles"},
        {"planes cut short", [](auto& f) { f.resize(44 + 3 * wh); }, "Failed to read plane info from saved game"},
        {"no grid count", [player](auto& f) { f.resize(player + 37); },
         "Failed to read number of blocking actors from saved game"},
        {"the player west of the level", [player](auto& f) { PutU32LE(f, player + 2, std::bit_cast<uint32_t>(-0.5f)); },
         "Damaged saved game: the player lies outside the level"},
        {"the player on the east edge", [player](auto& f) { PutU32LE(f, player + 2, std::bit_cast<uint32_t>(16.0f)); },
         "Damaged saved game: the player lies outside the level"},
        {"the player nowhere", [player, nan](auto& f) { PutU32LE(f, player + 6, std::bit_cast<uint32_t>(nan)); },
         "Damaged saved game: the player lies outside the level"},
        {"the player's tile outside", [player](auto& f) { f[player + 11] = 12; },
         "Damaged saved game: the player lies outside the level"},
        {"the player facing no angle",
         [player, nan](auto& f) { PutU32LE(f, player + 33, std::bit_cast<uint32_t>(nan)); },
         "Damaged saved game: the player faces no angle"},
        {"a grid actor's tile outside", [grid](auto& f) { f[grid + 10] = 200; },
         "Damaged saved game: blocking actor 0 stands on tile (200,5), outside the level"},
        {"a grid actor's place outside", [grid](auto& f) { PutU32LE(f, grid + 6, std::bit_cast<uint32_t>(99.0f)); },
         "Damaged saved game: the blocking actor of cell 88 lies outside the level"},
        {"a slot actor's place outside",
         [slotCount](auto& f) { PutU32LE(f, slotCount + 2 + 2, std::bit_cast<uint32_t>(-3.0f)); },
         "Damaged saved game: the non-blocking actor of slot 0 lies outside the level"},
        {"the fog cut short", [wh](auto& f) { f.resize(f.size() - 16 - wh / 2); },
         "Failed to read fog of war map from saved game"},
        {"the timer cut short", [](auto& f) { f.erase(f.end() - 10, f.end()); }, "Failed to read timer from saved game"},
        {"the score cut short", [](auto& f) { f.erase(f.end() - 2, f.end()); }, "Failed to read score from saved game"},
    };
    const Level* before = active->GetLevel();
    active->GetScore() = PlayerScore(31);
    active->GetProgress().difficulty = 0;
    for (const Case& c : cases) {
        std::vector<uint8_t> file = good;
        c.damage(file);
        const std::filesystem::path path = config.Write("damaged.sav", file);
        // Each refusal text carries the file's path in parentheses, and the log gets the same text
        // with "WARNING: " in front.
        const std::string expected = c.message + " (" + path.string() + ")";
        FailureReport failure;
        // CatchFatal gives an empty string here, meaning the damage ends in a refused load that
        // returns false rather than a fatal error.
        EXPECT_EQ(CatchFatal([&] { EXPECT_FALSE(active->LoadSavedGameFile(path, &failure)); }), "") << c.name;
        EXPECT_EQ(failure.detail, expected) << c.name;
        EXPECT_EQ(Log::Instance().GetMessages().back(), "WARNING: " + expected) << c.name;
        EXPECT_EQ(active->GetLevel(), before) << c.name;
        EXPECT_EQ(active->GetState(), ActiveGameState::Playing) << c.name;
        EXPECT_EQ(active->GetScore().GetScore(), 31u) << c.name;
        EXPECT_EQ(active->GetProgress().difficulty, 0) << c.name;
    }
}

// Directions, states and frames a kind does not have are made safe: a direction past the last
// is none, and a state or frame without an animation runs no action and shows no picture.
TEST_F(SavedGamesTest, LoadedDirectionsStatesAndFramesThatDoNotExistAreMadeSafe)
{
    PlayInHall();
    std::vector<uint8_t> file = SaveBytes();
    // First grid record. In each record the direction byte is at +23, the state byte at +25 and
    // the 16-bit frame at +26. The three grid actors stand at (8, 5), (9, 6) and (3, 7).
    const size_t grid = 87 + 4 * 16 * 12;
    file[grid + 23] = 200;     // the first grid actor's direction
    file[grid + 37 + 23] = 7;  // the second keeps its own
    file[grid + 37 + 25] = 99; // but gets a state its kind lacks
    PutU16LE(file, grid + 2 * 37 + 26, 500); // and the third a frame past its state's
    active->LoadSavedGameFile(config.Write("directions.sav", file));
    const Level& level = *active->GetLevel();
    EXPECT_EQ(level.GetBlockingActor(8, 5)->GetDirection(), Direction::None);
    Actor& noState = *level.GetBlockingActor(9, 6);
    // Direction byte 7 reads back as NorthWest.
    EXPECT_EQ(noState.GetDirection(), Direction::NorthWest);
    EXPECT_EQ(noState.GetCurrentAction(), ActorAction::None);
    EXPECT_EQ(noState.GetCurrentPicture(), 0);
    // A long animation step on the actor with a missing state. The check is that this call
    // returns. The same is done for the missing frame below.
    noState.AnimationStep(1000000);
    Actor& noFrame = *level.GetBlockingActor(3, 7);
    EXPECT_EQ(noFrame.GetCurrentAction(), ActorAction::None);
    EXPECT_EQ(noFrame.GetCurrentPicture(), 0);
    noFrame.AnimationStep(1000000);
}

TEST_F(SavedGamesTest, ADifficultyOutOfRangeIsHard)
{
    PlayInHall();
    std::vector<uint8_t> file = SaveBytes();
    // Difficulty 7 is past the highest, 2, and loads as 2.
    PutU32LE(file, 14, 7);
    active->SetLevel(nullptr);
    active->LoadSavedGameFile(config.Write("hard.sav", file));
    ASSERT_NE(active->GetLevel(), nullptr);
    EXPECT_EQ(active->GetProgress().difficulty, 2);
}

TEST_F(SavedGamesTest, SavingWritesNothingWithoutALevelOrAPlayer)
{
    // Saving fails with no level at all, and again with a level that has no player, and neither
    // attempt leaves a file.
    EXPECT_FALSE(active->SaveGame("empty"));
    active->SetLevel(std::make_unique<Level>(std::move(*game.GetMapArchive()->GetLevelFromStart(0))));
    EXPECT_FALSE(active->SaveGame("empty"));
    EXPECT_FALSE(std::filesystem::exists(Saved("empty")));
}

TEST_F(SavedGamesTest, NamesThatWouldLeaveTheFolderAreRefusedBeforeTheyBecomePaths)
{
    PlayInHall();
    // Refused names include path separators, the two dot names, control characters, and an
    // embedded NUL, which is why that string is built with an explicit length of 5.
    const std::string refused[] = {"../outside", "a/b", "a\\b", ".", "..", "tab\tname", std::string("nul\0x", 5),
                                   "bell\x07", "del\x7F"};
    for (const std::string& name : refused) {
        const size_t count = MessageCount();
        EXPECT_FALSE(active->SaveGame(name)) << name;
        const std::vector<std::string> messages = MessagesSince(count);
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0].rfind("WARNING: Unable to use \"", 0), 0u) << messages[0];
        // The warning contains none of the control characters or NUL that the refused names carry.
        EXPECT_EQ(messages[0].find_first_of(std::string("\t\x07\x7F\0", 4)), std::string::npos) << name;
        active->LoadSavedGame(name);
        // Loading a refused name adds exactly one message, a refusal of the same kind, so the name
        // never reaches a file open.
        EXPECT_EQ(MessagesSince(count).size(), 2u) << "refused, not opened: " << name;
    }
    std::vector<std::string> written;
    // "../outside" from the saved-games folder would land in the configuration folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(config.Path()))
        if (entry.is_regular_file())
            written.push_back(entry.path().string());
    EXPECT_TRUE(written.empty()) << "nothing was written: " << (written.empty() ? "" : written[0]);

    // Accepted names: a space, a leading dot, three dots and non-ASCII letters each give a file in
    // the folder.
    for (const std::string name : {"plain", "with space", ".hidden", "...", "ümlaut"}) {
        EXPECT_TRUE(active->SaveGame(name)) << name;
        EXPECT_TRUE(std::filesystem::exists(Saved(name))) << name;
    }
}

TEST_F(SavedGamesTest, AFolderThatCannotBeMadeIsReported)
{
    PlayInHall();
    // A plain file blocks the saved-games folder from being created, so SaveGame returns false
    // with one warning naming that folder.
    config.Write("Fake", "a file where the folder should be");
    const size_t count = MessageCount();
    EXPECT_FALSE(active->SaveGame("slot"));
    EXPECT_EQ(MessagesSince(count),
              std::vector<std::string>{"WARNING: Unable to create path " + active->GetSavedGamesFolder().string()});
}

TEST_F(SavedGamesTest, AFailedWriteKeepsTheOldSave)
{
    PlayInHall();
    const std::vector<uint8_t> old = SaveBytes("slot");
    active->GetLevel()->GetPlayer()->SetHealth(3);
    // The new file is written beside the old one first; a folder in its way (one that cannot
    // be cleared away) makes that fail.
    std::filesystem::create_directories(active->GetSavedGamesFolder() / "slot.sav.tmp" / "in-the-way");
    const size_t count = MessageCount();
    EXPECT_FALSE(active->SaveGame("slot"));
    EXPECT_EQ(MessagesSince(count), std::vector<std::string>{"WARNING: Unable to write to file " + Saved("slot").string()});
    EXPECT_EQ(ReadFileBytes(Saved("slot")), old);

    // With the blocking folder gone the save goes through. The new file differs from the old one
    // but keeps its size, since only the player's health changed, and no .tmp file is left.
    std::filesystem::remove_all(active->GetSavedGamesFolder() / "slot.sav.tmp");
    const std::vector<uint8_t> replaced = SaveBytes("slot");
    EXPECT_NE(replaced, old);
    EXPECT_EQ(replaced.size(), old.size());
    EXPECT_FALSE(std::filesystem::exists(active->GetSavedGamesFolder() / "slot.sav.tmp"));
}

// A saved game of every level of every edition's generated map file, loaded and saved again.
class EditionMapGame : public FakeGame {
public:
    // A FakeGame with the edition's id whose map archive is built from FittedMapWriter's output
    // for the edition's map.
    explicit EditionMapGame(const GameEdition& edition)
        : FakeGame(static_cast<int32_t>(edition.id)), file(FittedMapWriter::Write(*edition.map).file),
          archive(*edition.map, file)
    {
    }
    // Makes the running game read its levels from the generated archive instead of the fake game's
    // own.
    MapArchive* GetMapArchive() override { return &archive; }

private:
    // Declared before archive, so it is filled before the archive is built from it in the
    // constructor.
    std::vector<uint8_t> file;
    MapArchive archive;
};

TEST(SavedGamesOfGeneratedEditions, EveryLevelOfEveryEditionSavesAndLoadsBackByteForByte)
{
    for (const GameEdition& edition : GetGameEditions()) {
        // A fresh harness per edition, with the clock starting at 90000 and the game made by the
        // factory.
        RunningGameHarness play(
            {.startTicks = 90000, .makeGame = [&] { return std::make_unique<EditionMapGame>(edition); }});
        FakeGame& game = play.Game();
        ActiveGame& active = play.Active();
        const uint16_t levels = game.GetMapArchive()->GetNumberOfLevels();
        ASSERT_GT(levels, 0);
        for (uint16_t index = 0; index < levels; index++) {
            SCOPED_TRACE(std::string(edition.name) + " level " + std::to_string(index));
            auto level = std::make_unique<Level>(
                std::move(*game.GetMapArchive()->GetLevelFromStart(static_cast<uint8_t>(index))));
            // Each level is spawned at difficulty 2.
            game.SpawnActors(*level, 2);
            const size_t tiles = static_cast<size_t>(level->GetWidth()) * level->GetHeight();
            const size_t actors = CountBlockingActors(*level);
            active.SetLevel(std::move(level));
            const std::filesystem::path path = play.Configuration().Path() / "edition.sav";
            ASSERT_TRUE(active.SaveGameFile(path));
            const std::vector<uint8_t> first = ReadFileBytes(path);
            // Same size formula, with only grid actors counted: a freshly spawned level is
            // expected to hold no slot actors.
            EXPECT_EQ(first.size(), 105 + 5 * tiles + 37 * actors);
            EXPECT_EQ(first[13], static_cast<uint8_t>(edition.id) + 1);
            active.LoadSavedGameFile(path);
            ASSERT_EQ(active.GetState(), ActiveGameState::Playing);
            EXPECT_EQ(active.GetLevel()->GetLevelIndex(), index);
            ASSERT_TRUE(active.SaveGameFile(path));
            EXPECT_EQ(ReadFileBytes(path), first);
        }
        // Clears the log after each edition, so its messages do not build up into the next.
        Log::Instance().ClearMessages();
    }
}

}
