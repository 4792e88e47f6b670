// Scripted runs through whole frames: Think (sight, the player's moves and shots, every
// actor's action, the level change) and Draw after it, as the frame loop runs them, with the
// games' own kinds on hand-made levels of the forged map file. Each run plays one thing a
// player meets from start to end and checks what every part involved makes of it.
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "games/thornreach/ThornreachActorKinds.h"
#include "games/wyrmfallow/WyrmfallowActorKinds.h"
#include "platform/Log.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using HandMadeLevels::Hall;
using HandMadeLevels::SetTile;
using State = ActiveGameState;
namespace Wall = HandMadeLevels::Wall;

constexpr int32_t ForwardKey = SDLK_UP;
constexpr int32_t ShootKey = SDLK_RCTRL;
constexpr int32_t OsselId = 1;
constexpr int32_t WyrmfallowId = 2;
constexpr int32_t ThornreachId = 3;
// Player start codes: facing north, east, south, west.
constexpr uint16_t FacingEast = 2;

const ActorDefinitionMap& KindsOf(int32_t gameId)
{
    if (gameId == WyrmfallowId)
        return GetWyrmfallowActorDefinitions();
    if (gameId == ThornreachId)
        return GetThornreachActorDefinitions();
    return GetOsselActorDefinitions();
}

// Plays `levels` with the game's kinds, drawn after every Think; the game is in play on
// level 0 at difficulty 1 once made.
struct ScriptedRun {
    explicit ScriptedRun(std::vector<MapArchiveWriter::Level> levels, int32_t gameId = OsselId,
                         std::optional<WallTileSequences> sequences = std::nullopt)
        : harness({.gameId = gameId,
                   .levels = std::move(levels),
                   .kinds = KindsOf(gameId),
                   .wallTileSequences = std::move(sequences),
                   .drawn = true})
    {
        harness.Active().GetProgress().difficulty = 1;
        harness.StartPlaying(0);
        harness.Game().ClearRecords();
    }

    Level& CurrentLevel() { return harness.CurrentLevel(); }
    ActiveGame& Active() { return harness.Active(); }
    // Kinds in the slots.
    int InSlots(uint16_t kind)
    {
        int n = 0;
        for (const auto& actor : CurrentLevel().GetNonBlockingActors())
            n += actor && actor->GetDefinition().id == kind ? 1 : 0;
        return n;
    }
    int Sounds(const std::string& sound) { return CountOf(harness.Game().GetSounds(), sound); }
    bool Drew(const std::string& call) { return CountOf(Calls(), call) > 0; }
    bool DrewText(const std::string& text)
    {
        const std::vector<std::string> texts = harness.Renderer().TextsDrawn();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::vector<std::string> Calls()
    {
        std::vector<std::string> names;
        for (const RecordingRenderer::Call& call : harness.Renderer().calls)
            names.push_back(call.name);
        return names;
    }

    RunningGameHarness harness;
};

// A 20 x 9 hall with the player at (2, 4) facing east and things placed by their floor codes.
MapArchiveWriter::Level HallWith(std::initializer_list<std::array<uint16_t, 3>> things)
{
    MapArchiveWriter::Level level = Hall(20, 9, 2, 4, FacingEast);
    for (const auto& [x, y, code] : things)
        SetTile(level, x, y, Wall::Open, code);
    return level;
}

} // namespace

// A melee monster in sight wakes on the first frame, walks up and strikes: the message, the
// border flash, the hurt sound and the status bar all follow the blow; one behind a wall
// sleeps on. Then the player's shots fly through the actor loop until it falls, and the
// level's monster count follows.
TEST(ScriptedRuns, AMonsterInSightWakesChasesAndStrikesAndIsShotDead)
{
    struct Case {
        int32_t gameId;
        uint16_t kind;
        uint16_t code;
    };
    for (const Case& c : {Case{OsselId, 51, 55}, Case{WyrmfallowId, 51, 37}, Case{ThornreachId, 57, 15}}) {
        SCOPED_TRACE(c.gameId);
        // A wall across the hall at column 15 shuts the second one in.
        MapArchiveWriter::Level hall = HallWith({{{12, 4, c.code}}, {{17, 4, c.code}}});
        for (uint16_t y = 1; y < 8; y++)
            SetTile(hall, 15, y, Wall::Plain);
        ScriptedRun run({hall}, c.gameId);
        Level& level = run.CurrentLevel();
        Actor* monster = level.GetBlockingActor(12, 4);
        const Actor* hidden = level.GetBlockingActor(17, 4);
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(hidden, nullptr);
        ASSERT_FALSE(monster->IsActive());
        EXPECT_EQ(run.Active().GetStatistics().GetMonstersTotal(), 2);

        run.harness.Frame();
        EXPECT_TRUE(monster->IsActive());
        EXPECT_FALSE(hidden->IsActive());

        Actor& player = run.harness.Player();
        ASSERT_TRUE(run.harness.RunUntil([&] { return player.GetHealth() < 100; }, 2000));
        const int16_t health = player.GetHealth();
        EXPECT_EQ(health, 100 - run.harness.Kind(c.kind).damage);
        EXPECT_LT(monster->GetX(), 12.5f);
        EXPECT_STREQ(run.Active().GetProgress().statusMessage, "Damaging blows!");
        // Palette value 12: colour 4.
        EXPECT_EQ(run.Active().GetBorderFlash().GetColour(run.harness.Now()), 4u);
        EXPECT_EQ(run.Sounds("PlaySoundPlayerHurt(" + std::to_string(health) + ")"), 1);
        EXPECT_TRUE(run.Drew("DrawStatusBar(" + std::to_string(health) + ",)"));
        EXPECT_TRUE(run.DrewText("Damaging blows!"));

        // The rest of the fight is the shots' business: one shot a press.
        run.Active().GetProgress().godMode = true;
        int mostShotsInFlight = 0;
        for (int press = 0; press < 200 && !monster->IsDead(); press++) {
            run.harness.Tap(ShootKey);
            for (int frame = 0; frame < 15 && !monster->IsDead(); frame++) {
                run.harness.Frame();
                mostShotsInFlight = std::max(mostShotsInFlight, run.InSlots(70));
            }
        }
        ASSERT_TRUE(monster->IsDead());
        EXPECT_GT(mostShotsInFlight, 0);
        EXPECT_EQ(monster->GetState(), ActorState::Dying);
        EXPECT_FALSE(monster->IsSolid());
        // It left the grid for the slots, and the count has it.
        for (const auto& cell : level.GetBlockingActors())
            EXPECT_NE(cell.get(), monster);
        EXPECT_EQ(run.InSlots(c.kind), 1);
        EXPECT_EQ(run.Active().GetStatistics().GetMonstersFound(), 1);

        // The last shots burst and go.
        EXPECT_TRUE(run.harness.RunUntil([&] { return run.InSlots(70) == 0; }, 500));
        EXPECT_FALSE(hidden->IsActive());
    }
}

// Walking onto an item picks it up: the inventory, the pick-up sound, and the item gone from
// the level and counted as found.
TEST(ScriptedRuns, WalkingOntoAnItemPicksItUp)
{
    for (const int32_t gameId : {OsselId, WyrmfallowId, ThornreachId}) {
        SCOPED_TRACE(gameId);
        ScriptedRun run({HallWith({{{5, 4, 5}}})}, gameId); // a Zapper charge
        EXPECT_EQ(run.Active().GetStatistics().GetItemsTotal(), 1);
        run.harness.Press(ForwardKey);
        ASSERT_TRUE(run.harness.RunUntil([&] { return run.Active().GetInventory().GetZappers() == 1; }, 200));
        EXPECT_EQ(run.Sounds("PlaySoundZapperPickUp"), 1);
        ASSERT_TRUE(run.harness.RunUntil([&] { return run.Active().GetStatistics().GetItemsFound() == 1; }, 100));
        EXPECT_EQ(run.CurrentLevel().GetBlockingActor(5, 4), nullptr);
        EXPECT_EQ(run.InSlots(21), 0);
        EXPECT_EQ(run.Active().GetInventory().GetZappers(), 1);
    }
}

// A teleporter puts the player on the other one of its pair and pushes him out three half
// tiles along his facing, each step as walking takes it: a wall or a solid thing in the way
// stops the steps there. The screen fades, which holds the clock for a second.
TEST(ScriptedRuns, ATeleporterMovesThePlayerAndPushesHimOutAsWalkingWould)
{
    struct Case {
        const char* name;
        int32_t gameId;
        uint16_t otherX;   // the pair's other teleporter, on row 4
        uint16_t blockerX; // a solid obstacle (kind 1) on row 4, 0 for none
        uint16_t blockerCode;
        float landedX;
    };
    const Case cases[] = {
        {"open floor", OsselId, 12, 0, 0, 14.0f},
        {"open floor", WyrmfallowId, 12, 0, 0, 14.0f},
        // The border wall at column 19 stops the player's square at 18.6.
        {"wall ahead", OsselId, 17, 0, 0, 18.5f},
        // The obstacle's square (size 0.273) and the player's (0.4) meet at 15.827.
        {"obstacle ahead", OsselId, 14, 16, 46, 15.5f},
        {"obstacle ahead", WyrmfallowId, 14, 16, 45, 15.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.gameId);
        MapArchiveWriter::Level hall = HallWith({{{5, 4, 31}}, {{c.otherX, 4, 31}}});
        if (c.blockerX != 0)
            SetTile(hall, c.blockerX, 4, Wall::Open, c.blockerCode);
        ScriptedRun run({hall}, c.gameId);
        run.harness.Press(ForwardKey);
        ASSERT_TRUE(run.harness.RunUntil([&] { return run.Sounds("PlaySoundTeleport") == 1; }, 200));
        Actor& player = run.harness.Player();
        EXPECT_FLOAT_EQ(player.GetX(), c.landedX);
        EXPECT_FLOAT_EQ(player.GetY(), 4.5f);

        // The same frame's drawing starts the fade and stops the clock; it runs again once
        // the fade is over, and the player walks on.
        EXPECT_TRUE(run.Active().GetTimer().IsPaused());
        run.harness.Frame();
        EXPECT_TRUE(run.Drew("RenderFadeMask"));
        const float during = player.GetX();
        run.harness.Frames(30);
        EXPECT_FLOAT_EQ(player.GetX(), during);
        run.harness.Frames(40);
        EXPECT_FALSE(run.Active().GetTimer().IsPaused());
        if (c.blockerX == 0 && c.otherX < 17) {
            run.harness.Frames(5);
            EXPECT_GT(player.GetX(), during);
        }
        EXPECT_EQ(run.Sounds("PlaySoundTeleport"), 1);
    }
}

// A scroll picked up is shown at once: the clock stops, the page is drawn and the player
// cannot walk; Return closes it and the game goes on.
TEST(ScriptedRuns, AScrollPickedUpIsShownUntilReturn)
{
    ScriptedRun run({HallWith({{{5, 4, 14}}})}); // scroll 2
    Actor& player = run.harness.Player();
    run.harness.Press(ForwardKey);
    ASSERT_TRUE(run.harness.RunUntil([&] { return run.Active().GetProgress().shownScroll == 2; }, 200));
    EXPECT_EQ(run.Active().GetInventory().GetScroll(2), 1);
    EXPECT_EQ(run.Sounds("PlaySoundScrollPickUp(2)"), 1);
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    EXPECT_TRUE(run.Drew("DrawScrollPage(2)"));
    EXPECT_TRUE(run.Drew("DrawStatusBar(100,Press ENTER to exit.)"));

    const float x = player.GetX();
    run.harness.Frames(20);
    EXPECT_FLOAT_EQ(player.GetX(), x);
    EXPECT_TRUE(run.Drew("DrawScrollPage(2)"));

    run.harness.Tap(SDLK_RETURN);
    EXPECT_EQ(run.Active().GetProgress().shownScroll, ActiveGame::NoScroll);
    EXPECT_FALSE(run.Active().GetTimer().IsPaused());
    run.harness.Frames(3);
    EXPECT_FALSE(run.Drew("DrawScrollPage(2)"));
    EXPECT_GT(player.GetX(), x);
    ASSERT_TRUE(run.harness.RunUntil([&] { return run.Active().GetStatistics().GetItemsFound() == 1; }, 100));
}

// An exit (action 44) sends the player to the level that the tile below it names, at the
// end of the play step of the frame it runs in; the new level's banner then leads into play.
TEST(ScriptedRuns, AnExitChangesTheLevelAtTheEndOfThePlayStep)
{
    struct Case {
        int32_t gameId;
        uint16_t code;
    };
    for (const Case& c : {Case{OsselId, 54}, Case{WyrmfallowId, 53}, Case{ThornreachId, 38}}) {
        SCOPED_TRACE(c.gameId);
        MapArchiveWriter::Level hall = HallWith({{{6, 4, c.code}}});
        SetTile(hall, 6, 5, Wall::Open, HandMadeLevels::DoorFloor::ExitTo(2));
        ScriptedRun run({hall, Hall(10, 10, 5, 5), Hall(12, 12, 3, 8)}, c.gameId);
        run.harness.Press(ForwardKey);
        ASSERT_TRUE(run.harness.RunUntil([&] { return run.Sounds("PlaySoundMenuToggled(1)") == 1; }, 300));
        EXPECT_EQ(run.Active().GetState(), State::EnteringLevel);
        EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 2);
        EXPECT_FLOAT_EQ(run.harness.Player().GetX(), 3.5f);
        EXPECT_FLOAT_EQ(run.harness.Player().GetY(), 8.5f);

        run.harness.Release(ForwardKey);
        ASSERT_TRUE(run.harness.RunUntil([&] { return run.Active().GetState() == State::Playing; }, 200));
        EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 2);
    }
}

// An exit whose level does not exist keeps the player where he is, and the log says why:
// one on the level's last row, with no tile below to name a level, and one naming a level
// past the end of the map file. Sight never reaches the outer ring, so an exit there is
// awake only as a saved game brings it.
TEST(ScriptedRuns, AnExitToNoLevelKeepsThePlayerWhereHeIs)
{
    struct Case {
        const char* name;
        uint16_t exitY;
        uint16_t floorBelow;
    };
    for (const Case& c : {Case{"last row", 8, 0}, Case{"past the end", 7, HandMadeLevels::DoorFloor::ExitTo(5)}}) {
        SCOPED_TRACE(c.name);
        MapArchiveWriter::Level hall = Hall(20, 9, 6, 5, 3); // facing south, toward the exit
        SetTile(hall, 6, c.exitY, Wall::Open, 54);
        if (c.exitY + 1 < 9)
            SetTile(hall, 6, static_cast<uint16_t>(c.exitY + 1), Wall::Plain, c.floorBelow);
        ScriptedRun run({hall, Hall(10, 10, 5, 5)});
        Actor* exitActor = run.CurrentLevel().GetBlockingActor(6, c.exitY);
        ASSERT_NE(exitActor, nullptr);
        exitActor->SetActive(true);
        Log::Instance().ClearMessages();
        run.harness.Press(ForwardKey);
        const std::string fatal = CatchFatal([&] {
            ASSERT_TRUE(run.harness.RunUntil([&] { return run.Sounds("PlaySoundMenuToggled(1)") == 1; }, 300));
            run.harness.Frames(5);
        });
        EXPECT_EQ(fatal, "");
        EXPECT_EQ(run.Active().GetState(), State::Playing);
        EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 0);
        EXPECT_EQ(run.Active().GetProgress().targetLevel, 0);
        bool warned = false;
        for (const std::string& message : Log::Instance().GetMessages())
            warned = warned ||
                     (message.rfind("WARNING: ", 0) == 0 && message.find("GAMEMAPS.TST") != std::string::npos);
        EXPECT_TRUE(warned);
    }
}

// The time-stop item stops the actors' clock for 3000 tics of play: monsters, their
// animations and the item's own last frames stand still while the player walks; the status
// line counts down. Then everything goes on where it stood.
TEST(ScriptedRuns, ATimeStopStopsTheActorsButNotThePlayer)
{
    Random::Seed(1);
    ScriptedRun run({HallWith({{{4, 4, 57}}, {{15, 2, 55}}})});
    Actor* monster = run.CurrentLevel().GetBlockingActor(15, 2);
    const Actor* item = run.CurrentLevel().GetBlockingActor(4, 4);
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(item, nullptr);
    Actor& player = run.harness.Player();
    run.Active().GetProgress().godMode = true;
    run.harness.Press(ForwardKey);
    ASSERT_TRUE(run.harness.RunUntil([&] { return run.Active().GetTimer().IsTimeStopRunning(); }, 200));
    EXPECT_EQ(run.Sounds("PlaySoundTimeStopStarted"), 1);

    const uint32_t gameMs = run.Active().GetGameMs();
    const float monsterX = monster->GetX();
    const float monsterY = monster->GetY();
    const uint16_t monsterFrame = monster->GetFrameIndex();
    run.harness.Release(ForwardKey);
    run.harness.Press(SDLK_DOWN);
    const float playerX = player.GetX();
    // Past actual time 3000, when the difficulty's greeting leaves the status line.
    run.harness.Frames(150, 20);
    ASSERT_GT(run.Active().GetActualMs(), 3000u);
    EXPECT_LT(player.GetX(), playerX - 1.0f);
    EXPECT_EQ(run.Active().GetGameMs(), gameMs);
    EXPECT_FLOAT_EQ(monster->GetX(), monsterX);
    EXPECT_FLOAT_EQ(monster->GetY(), monsterY);
    EXPECT_EQ(monster->GetFrameIndex(), monsterFrame);
    // The item gave its time stop and waits to go until the actors' clock runs again.
    EXPECT_EQ(run.CurrentLevel().GetBlockingActor(4, 4), item);
    // The countdown shows the remaining time in units of 30000 / 70 ms, and the game is
    // told each new number once.
    const int32_t number = run.Active().GetTimer().GetRemainingTimeStop() * 70 / 30000;
    EXPECT_EQ(number, (42857 - 150 * 20) * 70 / 30000);
    EXPECT_TRUE(run.DrewText("Time Stopped: " + std::to_string(number)));
    EXPECT_EQ(run.Sounds("PlaySoundTimeStopTick(" + std::to_string(number) + ")"), 1);
    EXPECT_EQ(run.Sounds("PlaySoundTimeStopTick(18)"), 0);
    run.harness.Release(SDLK_DOWN);

    ASSERT_TRUE(run.harness.RunUntil([&] { return !run.Active().GetTimer().IsTimeStopRunning(); }, 1000, 50));
    EXPECT_EQ(run.Sounds("PlaySoundTimeStopTick(18)"), 1);
    EXPECT_EQ(run.Sounds("PlaySoundTimeStopTick(0)"), 1);
    EXPECT_TRUE(run.harness.RunUntil([&] {
        return monster->GetX() != monsterX || monster->GetY() != monsterY || monster->GetFrameIndex() != monsterFrame ||
               monster->GetState() != ActorState::Walking;
    }, 200));
    EXPECT_GT(run.Active().GetGameMs(), gameMs);
    ASSERT_TRUE(run.harness.RunUntil([&] { return run.Active().GetStatistics().GetItemsFound() == 1; }, 100));
}

// The wall changer wakes when seen, steps its neighbour through the game's wall sequence
// every 2000 ms of play and, at the end, leaves its cell to the monster it turns into and
// goes from the slots; every actor stays owned once.
TEST(ScriptedRuns, TheWallChangerFinishesWhileTheGameRuns)
{
    struct Case {
        int32_t gameId;
        uint16_t code; // the changer's, at difficulty 1
        WallTileSequences sequences;
        std::vector<uint16_t> walls; // the neighbour's, in turn
    };
    const Case cases[] = {
        {OsselId, 70, {{6, 7, 8, 6}, {41, 43, 41}, {42, 44, 42}}, {6, 7, 8, 6}},
        {WyrmfallowId, 38, {{66, 68, 21}, {67, 69, 21}}, {67, 69, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameId);
        // The changer below the wall it steps.
        MapArchiveWriter::Level hall = HallWith({{{10, 5, c.code}}});
        SetTile(hall, 10, 4, c.walls.front());
        ScriptedRun run({hall}, c.gameId, c.sequences);
        run.Active().GetProgress().godMode = true;
        Level& level = run.CurrentLevel();
        const Actor* changer = level.GetBlockingActor(10, 5);
        ASSERT_NE(changer, nullptr);
        ASSERT_EQ(changer->GetDefinition().id, 52);

        std::vector<uint16_t> walls{level.GetWallTile(10, 4)};
        ASSERT_TRUE(run.harness.RunUntil([&] {
            if (walls.back() != level.GetWallTile(10, 4))
                walls.push_back(level.GetWallTile(10, 4));
            return level.GetBlockingActor(10, 5) != changer;
        }, 1000));
        EXPECT_EQ(walls, c.walls);
        const Actor* successor = level.GetBlockingActor(10, 5);
        ASSERT_NE(successor, nullptr);
        EXPECT_EQ(successor->GetDefinition().id, 51);
        EXPECT_EQ(run.InSlots(52), 1);

        // The changer's last frame removes it from the slots; the monster it left wakes in
        // sight.
        ASSERT_TRUE(run.harness.RunUntil([&] { return run.InSlots(52) == 0; }, 3000, 30));
        EXPECT_TRUE(successor->IsActive());
        EXPECT_EQ(level.GetWallTile(10, 4), c.walls.back());
    }
}

// A chest hands out what it holds one item a frame, each with its pick-up sound, while the
// clock stands; then the clock runs again and the chest goes.
TEST(ScriptedRuns, AChestHandsOutItsItemsOneByOne)
{
    struct Case {
        int32_t gameId;
        uint16_t code;
    };
    for (const Case& c : {Case{OsselId, 21}, Case{WyrmfallowId, 49}, Case{ThornreachId, 49}}) {
        SCOPED_TRACE(c.gameId);
        ScriptedRun run({HallWith({{{5, 4, c.code}}})}, c.gameId);
        const Actor* chest = run.CurrentLevel().GetBlockingActor(5, 4);
        ASSERT_NE(chest, nullptr);
        run.harness.Press(ForwardKey);
        ASSERT_TRUE(run.harness.RunUntil([&] { return chest->GetState() == ActorState::Touched; }, 200));
        run.harness.Release(ForwardKey);
        // Two Zappers, one Xterminator and two potions.
        SeedRandomSoThat([] {
            const int zappers = Random::Next() % 5;
            const int xterminators = Random::Next() % 4;
            const int potions = Random::Next() % 3;
            return zappers == 2 && xterminators == 1 && potions == 2;
        });
        run.harness.Game().ClearRecords();

        // The first item comes in the frame the chest opens, after the actors ran.
        const PlayerInventory& inventory = run.Active().GetInventory();
        std::vector<std::string> handedOut;
        for (int frame = 0; frame < 10 && (frame == 0 || run.Active().GetProgress().chestOpen); frame++) {
            const int before = inventory.GetZappers() + inventory.GetXterminators() + inventory.GetPotions();
            const size_t sounds = run.harness.Game().GetSounds().size();
            run.harness.Frame();
            const int after = inventory.GetZappers() + inventory.GetXterminators() + inventory.GetPotions();
            if (after == before)
                continue;
            EXPECT_EQ(after, before + 1);
            ASSERT_EQ(run.harness.Game().GetSounds().size(), sounds + 1);
            handedOut.push_back(run.harness.Game().GetSounds().back());
            if (frame == 0) {
                EXPECT_TRUE(run.Active().GetProgress().chestOpen);
                EXPECT_TRUE(run.Active().GetTimer().IsPaused());
            }
        }
        EXPECT_EQ(handedOut, (std::vector<std::string>{"PlaySoundZapperPickUp", "PlaySoundZapperPickUp",
                                                       "PlaySoundXterminatorPickUp", "PlaySoundPotionPickUp",
                                                       "PlaySoundPotionPickUp"}));
        EXPECT_FALSE(run.Active().GetProgress().chestOpen);
        EXPECT_FALSE(run.Active().GetTimer().IsPaused());
        ASSERT_TRUE(run.harness.RunUntil([&] { return run.Active().GetStatistics().GetItemsFound() == 1; }, 100));
        EXPECT_EQ(run.CurrentLevel().GetBlockingActor(5, 4), nullptr);
    }
}

// A shot at a secret wall blows it open over a few frames; the monster behind it wakes once
// the opening lets the player see it, and the secret counts as found.
TEST(ScriptedRuns, AShotOpensASecretWallAndWhatIsBehindItWakes)
{
    MapArchiveWriter::Level hall = HallWith({{{14, 4, 55}}});
    for (uint16_t y = 1; y < 8; y++)
        SetTile(hall, 10, y, y == 4 ? Wall::Secret : Wall::Plain);
    ScriptedRun run({hall});
    run.Active().GetProgress().godMode = true;
    Level& level = run.CurrentLevel();
    const Actor* monster = level.GetBlockingActor(14, 4);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(run.Active().GetStatistics().GetSecretsTotal(), 1);

    run.harness.Tap(ShootKey);
    ASSERT_TRUE(run.harness.RunUntil([&] { return level.GetWallTile(10, 4) == Wall::Open; }, 300));
    EXPECT_EQ(run.Active().GetStatistics().GetSecretsFound(), 1);
    EXPECT_EQ(level.GetWallTile(10, 3), Wall::Plain);
    EXPECT_EQ(level.GetWallTile(10, 5), Wall::Plain);
    ASSERT_TRUE(run.harness.RunUntil([&] { return monster->IsActive(); }, 50));
    // The exploding wall has gone from the grid.
    EXPECT_TRUE(run.harness.RunUntil([&] { return level.GetBlockingActor(10, 4) == nullptr; }, 100));
}

// Struck down, the player stops: the clock stands, so the monsters do too; the status line
// says to open the menu, and Escape opens it at the high-score entry.
TEST(ScriptedRuns, APlayerStruckDownStopsTheGameUntilTheMenu)
{
    ScriptedRun run({HallWith({{{6, 4, 55}}})});
    Actor& player = run.harness.Player();
    player.SetHealth(5);
    run.Active().GetInventory().AddPotion();
    const Actor* monster = run.CurrentLevel().GetBlockingActor(6, 4);
    ASSERT_NE(monster, nullptr);
    ASSERT_TRUE(run.harness.RunUntil([&] { return player.IsDead(); }, 2000));
    EXPECT_EQ(run.Sounds("PlaySoundPlayerHurt(" + std::to_string(player.GetHealth()) + ")"), 1);
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    EXPECT_EQ(run.Active().GetState(), State::Playing);

    const float x = monster->GetX();
    const uint32_t frameStart = monster->GetFrameStartTime();
    run.harness.Frames(100);
    EXPECT_FLOAT_EQ(monster->GetX(), x);
    EXPECT_EQ(monster->GetFrameStartTime(), frameStart);
    EXPECT_TRUE(run.Drew("DrawStatusBar(" + std::to_string(static_cast<uint16_t>(player.GetHealth())) +
                         ",Press ESC to open the menu.)"));
    EXPECT_TRUE(run.DrewText("You should use your Cure Potions wisely"));

    run.harness.Tap(SDLK_ESCAPE);
    EXPECT_TRUE(run.harness.Menu().IsActive());
    EXPECT_EQ(CountOf(run.harness.Menu().GetCalls(), "EnterHighScore(0,0)"), 1);
}
