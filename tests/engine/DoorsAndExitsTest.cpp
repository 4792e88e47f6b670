/*
 * Plays a full game through RunningGameHarness to check what doors, exits and level starts do when
 * the player walks into them. Each test builds hand-made levels, starts play, holds or taps SDL
 * keys frame by frame, then reads the active game's state, key message, timer, recorded sounds,
 * inventory and the current level's tiles. The helpers share the layout DoorHall builds: the door
 * always sits at (5, 4) on levels 0 and 2. Log is a process-wide singleton, so tests clear it, or
 * note its size, before the step whose warnings they inspect.
 */
#include "tests/support/engine/RunningGameHarness.h"

#include "platform/Log.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using State = ActiveGameState;
using HandMadeLevels::Hall;
using HandMadeLevels::SetTile;
namespace Wall = HandMadeLevels::Wall;
namespace DoorFloor = HandMadeLevels::DoorFloor;

// Start directions handed to Hall. With FacingEast, walking forward raises the player's x, which
// the x bounds in the tests rely on.
constexpr uint16_t FacingNorth = 1;
constexpr uint16_t FacingEast = 2;
constexpr uint16_t FacingSouth = 3;

// Three levels; on the first the player stands at (2, 4) facing east, towards (5, 4).
RunningGameHarness::Setup DoorHall(uint16_t wall, uint16_t floor, int32_t gameId = 1)
{
    RunningGameHarness::Setup setup;
    setup.gameId = gameId;
    // Level 1 is a plain 12 x 12 room whose player starts at (6, 6). Level 2 repeats level 0, so a
    // numbered exit to 2 finds the same door layout.
    setup.levels = {Hall(14, 10, 2, 4, FacingEast), Hall(12, 12, 6, 6), Hall(14, 10, 2, 4, FacingEast)};
    // Only levels 0 and 2 get the door; level 1 has none.
    SetTile(setup.levels[0], 5, 4, wall, floor);
    SetTile(setup.levels[2], 5, 4, wall, floor);
    return setup;
}

bool HasSound(const FakeGame& game, const std::string& sound)
{
    // The recorded sounds pile up until ClearRecords, so this finds a sound played on any earlier
    // frame.
    return std::find(game.GetSounds().begin(), game.GetSounds().end(), sound) != game.GetSounds().end();
}

// Walks east until the door has said something or changed the state.
bool WalkIntoTheDoor(RunningGameHarness& run)
{
    // UP stays held until the door reacts or 60 frames pass; then it returns false and the
    // caller's ASSERT stops the test.
    run.Press(SDLK_UP);
    const bool reacted = run.RunUntil(
        [&] { return !run.Active().GetKeyMessage().empty() || run.Active().GetState() != State::Playing; }, 60);
    // Released so that a held key cannot count as input in the checks that follow.
    run.Release(SDLK_UP);
    return reacted;
}

bool IsClosed(RunningGameHarness& run, uint16_t x, uint16_t y)
{
    // Any wall value other than Open counts as closed, including a plain wall.
    return run.CurrentLevel().GetWallTile(x, y) != Wall::Open;
}

bool IsOpenedFully(RunningGameHarness& run, uint16_t x, uint16_t y)
{
    // Fully opened means the floor value is cleared as well, so an exit floor left under an open
    // wall does not pass.
    return run.CurrentLevel().GetWallTile(x, y) == Wall::Open && run.CurrentLevel().GetFloorTile(x, y) == 0;
}

bool LogHas(const std::string& text)
{
    // Searches every message still in the singleton log, including messages from earlier steps
    // that were not cleared.
    for (const std::string& message : Log::Instance().GetMessages())
        if (message.find(text) != std::string::npos)
            return true;
    return false;
}

}

TEST(Doors, ALockedDoorNamesItsKeyAndHoldsTheGameUntilAKeyIsPressed)
{
    struct Case {
        const char* name;
        uint16_t wall;
        uint16_t hintBelow;
        const char* message;
    };
    // The first case uses a key door, whose wall itself names the key. The others use plain doors
    // whose key comes from the hint on the floor tile below.
    const Case cases[] = {
        {"key door", Wall::RedKeyDoor, 0, "You need a RED key"},
        {"door with a YELLOW hint below", Wall::Door, DoorFloor::KeyHint(1), "You need a YELLOW key"},
        {"door with a BLUE hint below", Wall::Door, DoorFloor::KeyHint(3), "You need a BLUE key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningGameHarness::Setup setup = DoorHall(c.wall, DoorFloor::Opens);
        // (5, 5) is the tile below the door. A zero floor there adds no hint to the key door.
        SetTile(setup.levels[0], 5, 5, Wall::Open, c.hintBelow);
        RunningGameHarness run(setup);
        run.StartPlaying();
        ASSERT_TRUE(WalkIntoTheDoor(run));
        EXPECT_EQ(run.Active().GetKeyMessage(), c.message);
        EXPECT_TRUE(run.Active().GetTimer().IsPaused());
        EXPECT_TRUE(HasSound(run.Game(), "PlaySoundDoorLocked"));
        // Touching a shut door drops the forward movement action.
        EXPECT_FALSE(run.Active().GetPlayerActions().IsActive(ControlAction::MoveForward));
        EXPECT_TRUE(IsClosed(run, 5, 4));
        // The player was stopped short of the door tile, which begins at x = 5.
        EXPECT_LT(run.Player().GetX(), 4.7f);

        // No key is newly pressed in these frames, so the message stays. The tap of 'k' is a new
        // press and ends both the message and the pause.
        run.Frames(5);
        EXPECT_EQ(run.Active().GetKeyMessage(), c.message) << "held keys do not end the message";
        run.Tap(SDLK_k);
        EXPECT_TRUE(run.Active().GetKeyMessage().empty());
        EXPECT_FALSE(run.Active().GetTimer().IsPaused());
    }
}

TEST(Doors, ABlockedDoorSaysSo)
{
    RunningGameHarness run(DoorHall(Wall::Door, DoorFloor::Blocked));
    run.StartPlaying();
    ASSERT_TRUE(WalkIntoTheDoor(run));
    EXPECT_EQ(run.Active().GetKeyMessage(), "The door is blocked");
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    EXPECT_TRUE(HasSound(run.Game(), "PlaySoundDoorLocked"));
    EXPECT_TRUE(IsClosed(run, 5, 4));
}

TEST(Doors, APlainDoorOpensAtATouchAndLetsThePlayerThrough)
{
    RunningGameHarness run(DoorHall(Wall::Door, DoorFloor::Opens));
    run.StartPlaying();
    run.Press(SDLK_UP);
    // 6.5 is the centre of the tile past the door, so the player walked right through (5, 4).
    ASSERT_TRUE(run.RunUntil([&] { return run.Player().GetX() > 6.5f; }, 100));
    EXPECT_TRUE(IsOpenedFully(run, 5, 4));
    // A plain door takes no key.
    EXPECT_EQ(run.Active().GetPendingKeyIndex(), ActiveGame::NoKey);
    EXPECT_TRUE(run.Active().GetKeyMessage().empty());
}

// The key opens the door at once; then "You use a RED key" holds the game for 2000 ms of
// SDL time, after which the key is gone.
TEST(Doors, AKeyDoorOpensAndTheKeyIsUsedForTwoSeconds)
{
    RunningGameHarness run(DoorHall(Wall::RedKeyDoor, DoorFloor::Opens));
    run.StartPlaying();
    // Key index 0 is the RED key.
    run.Active().GetInventory().AddKey(0);
    run.Press(SDLK_UP);
    ASSERT_TRUE(run.RunUntil([&] { return !IsClosed(run, 5, 4); }, 60));
    // The door opens on the touch, but the key is only marked as pending; it is used up later.
    EXPECT_EQ(run.Active().GetPendingKeyIndex(), 0);
    run.Release(SDLK_UP);
    // Clearing the records means HasSound sees only the sounds from the key-use step.
    run.Game().ClearRecords();
    run.Frame(1);
    const uint32_t useStart = run.Now();
    EXPECT_EQ(run.Active().GetKeyMessage(), "You use a RED key");
    EXPECT_TRUE(HasSound(run.Game(), "PlaySoundKeyUsed"));
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    run.Tap(SDLK_k, 1);
    // Unlike a locked-door message, a key-use message ignores key presses.
    EXPECT_EQ(run.Active().GetKeyMessage(), "You use a RED key") << "no key ends a key use";

    ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetKeyMessage().empty(); }, 3000, 1));
    // The message ends at the first step past 2000 ms after useStart, which with 1 ms frames lands
    // at 2001.
    EXPECT_EQ(run.Now(), useStart + 2001);
    EXPECT_EQ(run.Active().GetInventory().GetKey(0), 0);
    EXPECT_EQ(run.Active().GetPendingKeyIndex(), ActiveGame::NoKey);
    EXPECT_FALSE(run.Active().GetTimer().IsPaused());
}

// A key door opens the touching doors of the same key in its row and column, up to a door
// of another key, and never those of the border rows and columns.
TEST(Doors, AKeyDoorOpensTheRunsOfItsKeyInsideTheBorder)
{
    RunningGameHarness::Setup setup = DoorHall(Wall::RedKeyDoor, DoorFloor::Opens);
    MapArchiveWriter::Level& level = setup.levels[0];
    // A full column of RED doors at x = 5, including border rows 0 and 9.
    for (uint16_t y = 0; y < 10; y++)
        SetTile(level, 5, y, Wall::RedKeyDoor, DoorFloor::Opens);
    for (uint16_t x = 6; x <= 8; x++)
        SetTile(level, x, 4, Wall::RedKeyDoor, DoorFloor::Opens);
    // The plain door at (9, 4) needs the YELLOW key because of the hint below it, so it breaks the
    // RED run.
    SetTile(level, 9, 4, Wall::Door, DoorFloor::Opens);
    SetTile(level, 9, 5, Wall::Open, DoorFloor::KeyHint(1)); // (9, 4) needs the YELLOW key
    // This RED door lies beyond the break, so it must stay shut.
    SetTile(level, 10, 4, Wall::RedKeyDoor, DoorFloor::Opens);
    RunningGameHarness run(setup);
    run.StartPlaying();
    run.Active().GetInventory().AddKey(0);
    run.Press(SDLK_UP);
    ASSERT_TRUE(run.RunUntil([&] { return !IsClosed(run, 5, 4); }, 60));
    for (uint16_t y = 1; y <= 8; y++)
        EXPECT_TRUE(IsOpenedFully(run, 5, y)) << "column tile " << y;
    EXPECT_TRUE(IsClosed(run, 5, 0));
    EXPECT_TRUE(IsClosed(run, 5, 9));
    for (uint16_t x = 6; x <= 8; x++)
        EXPECT_TRUE(IsOpenedFully(run, x, 4)) << "row tile " << x;
    EXPECT_TRUE(IsClosed(run, 9, 4)) << "another key's door ends the run";
    EXPECT_TRUE(IsClosed(run, 10, 4));
}

TEST(Doors, ARunStopsBeforeTheBorderColumns)
{
    RunningGameHarness::Setup setup;
    // Facing south from (3, 2), the player walks into row 5.
    setup.levels = {Hall(14, 10, 3, 2, FacingSouth)};
    // The RED doors span the whole row, from border column 0 to border column 13.
    for (uint16_t x = 0; x < 14; x++)
        SetTile(setup.levels[0], x, 5, Wall::RedKeyDoor, DoorFloor::Opens);
    RunningGameHarness run(setup);
    run.StartPlaying();
    run.Active().GetInventory().AddKey(0);
    run.Press(SDLK_UP);
    ASSERT_TRUE(run.RunUntil([&] { return !IsClosed(run, 3, 5); }, 60));
    for (uint16_t x = 1; x <= 12; x++)
        EXPECT_TRUE(IsOpenedFully(run, x, 5)) << x;
    EXPECT_TRUE(IsClosed(run, 0, 5));
    EXPECT_TRUE(IsClosed(run, 13, 5));
}

TEST(Doors, AnEndingWallStartsTheEnding)
{
    RunningGameHarness run(DoorHall(Wall::Ending, 0));
    run.StartPlaying();
    ASSERT_TRUE(WalkIntoTheDoor(run));
    EXPECT_EQ(run.Active().GetState(), State::EndingSequence);
    // The ending begins at its first step.
    EXPECT_EQ(run.Active().GetProgress().endingStep, 0);
}

// The first game opens every door that is not blocked, asks no question, refuses locked and
// blocked doors silently and uses a key at once.
TEST(Doors, TheFirstGamesDoors)
{
    {
        // Game id 4 selects the first game's door rules described above.
        RunningGameHarness run(DoorHall(Wall::RedKeyDoor, DoorFloor::Opens, 4));
        run.StartPlaying();
        run.Press(SDLK_UP);
        // Forty frames of walking still leave the door shut, with no message, no sound and no
        // pause.
        run.Frames(40);
        EXPECT_TRUE(IsClosed(run, 5, 4));
        EXPECT_TRUE(run.Active().GetKeyMessage().empty());
        EXPECT_FALSE(HasSound(run.Game(), "PlaySoundDoorLocked"));
        EXPECT_LT(run.Player().GetX(), 4.7f);
        EXPECT_FALSE(run.Active().GetTimer().IsPaused());
    }
    {
        RunningGameHarness run(DoorHall(Wall::Door, DoorFloor::Blocked, 4));
        run.StartPlaying();
        run.Press(SDLK_UP);
        run.Frames(40);
        EXPECT_TRUE(IsClosed(run, 5, 4));
        EXPECT_TRUE(run.Active().GetKeyMessage().empty());
    }
    {
        // In the first game an exit door with a held key opens like any other door, with no
        // question and no level change.
        RunningGameHarness run(DoorHall(Wall::RedKeyDoor, DoorFloor::ExitToNext, 4));
        run.StartPlaying();
        run.Active().GetInventory().AddKey(0);
        run.Press(SDLK_UP);
        ASSERT_TRUE(run.RunUntil([&] { return !IsClosed(run, 5, 4); }, 60));
        EXPECT_EQ(run.Active().GetState(), State::Playing);
        run.Frame();
        // The key is used on the very next frame, with its sound but no message.
        EXPECT_EQ(run.Active().GetInventory().GetKey(0), 0);
        EXPECT_TRUE(HasSound(run.Game(), "PlaySoundKeyUsed"));
        EXPECT_TRUE(run.Active().GetKeyMessage().empty());
        EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 0);
    }
}

TEST(Exits, TheExitQuestionLeadsOnWithYAndStaysWithN)
{
    RunningGameHarness run(DoorHall(Wall::Door, DoorFloor::ExitToNext));
    run.StartPlaying();
    ASSERT_TRUE(WalkIntoTheDoor(run));
    EXPECT_EQ(run.Active().GetState(), State::ExitQuestion);
    // ExitToNext on level 0 targets level 1.
    EXPECT_EQ(run.Active().GetProgress().targetLevel, 1);
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    // The exit question plays the same locked-door sound.
    EXPECT_TRUE(HasSound(run.Game(), "PlaySoundDoorLocked"));
    EXPECT_TRUE(run.Active().IsGameActive());

    run.Tap(SDLK_n);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
    // Answering 'n' sets the target back to the current level.
    EXPECT_EQ(run.Active().GetProgress().targetLevel, 0);
    EXPECT_FALSE(run.Active().GetTimer().IsPaused());

    ASSERT_TRUE(WalkIntoTheDoor(run));
    ASSERT_EQ(run.Active().GetState(), State::ExitQuestion);
    run.Tap(SDLK_y);
    // Answering 'y' loads level 1 in the same frame and starts the level entry.
    EXPECT_EQ(run.Active().GetState(), State::EnteringLevel) << "the level changes in the same frame";
    EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 1);
}

// The walk into the exit door ends with the old level: on the new level the player stands at
// his start until a key moves him there.
TEST(Exits, TheWalkIntoTheExitDoesNotCarryIntoTheNewLevel)
{
    RunningGameHarness run(DoorHall(Wall::Door, DoorFloor::ExitToNext));
    run.StartPlaying();
    ASSERT_TRUE(WalkIntoTheDoor(run));
    run.Tap(SDLK_y);
    ASSERT_EQ(run.CurrentLevel().GetLevelIndex(), 1);
    // Waits up to 400 frames for the level entry to finish.
    ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetState() == State::Playing; }, 400));
    run.Frames(5);
    // 6.5 is the centre of level 1's start tile (6, 6): the earlier walk left no movement behind.
    EXPECT_FLOAT_EQ(run.Player().GetX(), 6.5f);
    EXPECT_FLOAT_EQ(run.Player().GetY(), 6.5f);
}

TEST(Exits, ANumberedExitLeadsToThatLevel)
{
    // A numbered exit skips straight to level 2 and passes level 1 by.
    RunningGameHarness run(DoorHall(Wall::Door, DoorFloor::ExitTo(2)));
    run.StartPlaying();
    ASSERT_TRUE(WalkIntoTheDoor(run));
    EXPECT_EQ(run.Active().GetProgress().targetLevel, 2);
    run.Tap(SDLK_y);
    EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 2);
}

// An exit that needs a held key asks first; 'n' keeps the key, 'y' uses it for 2000 ms
// and changes the level afterwards.
TEST(Exits, AKeyExitAsksFirstAndUsesTheKeyOnlyOnYes)
{
    RunningGameHarness run(DoorHall(Wall::RedKeyDoor, DoorFloor::ExitToNext));
    run.StartPlaying();
    run.Active().GetInventory().AddKey(0);
    ASSERT_TRUE(WalkIntoTheDoor(run));
    EXPECT_EQ(run.Active().GetState(), State::ExitQuestion);
    // The key is set aside as soon as the question is asked.
    EXPECT_EQ(run.Active().GetPendingKeyIndex(), 0);
    run.Tap(SDLK_n);
    // 'n' hands the key back, so it is still in the inventory ten frames later.
    EXPECT_EQ(run.Active().GetPendingKeyIndex(), ActiveGame::NoKey);
    run.Frames(10);
    EXPECT_EQ(run.Active().GetInventory().GetKey(0), 1);
    EXPECT_TRUE(run.Active().GetKeyMessage().empty());

    ASSERT_TRUE(WalkIntoTheDoor(run));
    ASSERT_EQ(run.Active().GetState(), State::ExitQuestion);
    run.Tap(SDLK_y, 1);
    const uint32_t useStart = run.Now();
    EXPECT_EQ(run.Active().GetState(), State::Playing);
    EXPECT_EQ(run.Active().GetKeyMessage(), "You use a RED key");
    // With 'y' the key use runs first; the level stays 0 until its message ends.
    EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 0);
    ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetState() == State::EnteringLevel; }, 3000, 1));
    // The same 2001 ms as the door key use, after which the level changes and the key is gone.
    EXPECT_EQ(run.Now(), useStart + 2001);
    EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 1);
    EXPECT_EQ(run.Active().GetInventory().GetKey(0), 0);
}

// A level change to a level the map file does not have is refused with a warning naming the
// level and the file; the player stays where he is.
TEST(Exits, AnExitToAMissingLevelWarnsAndKeepsThePlayer)
{
    struct Case {
        const char* name;
        uint16_t floor;
        uint8_t level;
        const char* missing;
    };
    // DoorHall has only levels 0 to 2, so both level 7 and level 3 are missing. The trailing space
    // keeps "Level 7" from matching a longer number.
    const Case cases[] = {
        {"numbered exit past the last level", DoorFloor::ExitTo(7), 0, "Level 7 "},
        {"next-level exit on the last level", DoorFloor::ExitToNext, 2, "Level 3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningGameHarness run(DoorHall(Wall::Door, c.floor));
        run.StartPlaying(c.level);
        ASSERT_TRUE(WalkIntoTheDoor(run));
        const float x = run.Player().GetX();
        // Cleared so that only the warning from the 'y' answer can match.
        Log::Instance().ClearMessages();
        run.Tap(SDLK_y);
        EXPECT_TRUE(LogHas(std::string("WARNING: ") + c.missing)) << "the level";
        EXPECT_TRUE(LogHas("GAMEMAPS.TST")) << "the map file";
        EXPECT_EQ(run.Active().GetState(), State::Playing);
        EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), c.level);
        // The target is reset to the current level, which is why the next frames log no second
        // warning.
        EXPECT_EQ(run.Active().GetProgress().targetLevel, c.level);
        EXPECT_FLOAT_EQ(run.Player().GetX(), x);
        // Once refused, it is not tried again.
        Log::Instance().ClearMessages();
        run.Frames(5);
        EXPECT_FALSE(LogHas("WARNING: "));
    }
}

TEST(Exits, ATargetSetByAnActionPastTheLevelsIsRefusedToo)
{
    RunningGameHarness run(DoorHall(Wall::Door, DoorFloor::Opens));
    run.StartPlaying(1);
    Log::Instance().ClearMessages();
    // Sets the target directly, the way an action would, far past the three levels.
    run.Active().GetProgress().targetLevel = 200;
    run.Frame();
    EXPECT_TRUE(LogHas("WARNING: Level 200 "));
    EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 1);
    EXPECT_EQ(run.Active().GetState(), State::Playing);
}

// Level fixes of StartLevel: the third game's first level with preventSoftlock, and level 5
// of both Ossel editions always; a level too small for the tile keeps its tiles.
TEST(LevelStart, LevelFixes)
{
    // An arbitrary floor value put on the tiles a fix might touch, so a test can tell whether
    // StartLevel rewrote them.
    constexpr uint16_t Marked = 0x0777;
    struct Case {
        const char* name;
        int32_t gameId;
        bool preventSoftlock;
        uint8_t level;
        uint16_t size;
        std::vector<std::tuple<uint16_t, uint16_t, uint16_t>> tiles; // x, y, floor after the start
        bool tooSmall = false; // the level cannot take its fix: a warning, and no tile changes
    };
    // In these cases only game 2's level 0 with preventSoftlock, and level 5 of games 0 and 1,
    // change tiles. The 25-wide level holds (2, 19) but not (29, 24), and it changes neither of
    // them.
    const Case cases[] = {
        {"Wyrmfallow level 0", 2, true, 0, 32, {{29, 24, 8}, {2, 19, 256}}},
        {"Wyrmfallow level 0 without the setting", 2, false, 0, 32, {{29, 24, Marked}, {2, 19, Marked}}},
        {"Ossel v1.13 level 5", 0, false, 5, 20, {{7, 17, 0}}},
        {"Ossel v1.24 level 5", 1, true, 5, 20, {{7, 17, 0}}},
        {"Thornreach level 5", 3, true, 5, 20, {{7, 17, Marked}}},
        {"Ossel level 4", 1, true, 4, 20, {{7, 17, Marked}}},
        {"Ossel level 5, too small", 1, true, 5, 10, {}, true},
        {"Wyrmfallow level 0, too narrow for one of its two tiles", 2, true, 0, 25, {{2, 19, Marked}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningGameHarness::Setup setup;
        setup.gameId = c.gameId;
        // Six levels, so that index 5 exists.
        for (uint16_t i = 0; i < 6; i++) {
            MapArchiveWriter::Level level = Hall(c.size, c.size, 1, 1);
            // Marks are placed only where a square level of this size contains the tile.
            if (c.size > 29)
                SetTile(level, 29, 24, Wall::Open, Marked);
            if (c.size > 19)
                SetTile(level, 2, 19, Wall::Open, Marked);
            if (c.size > 17)
                SetTile(level, 7, 17, Wall::Open, Marked);
            setup.levels.push_back(level);
        }
        RunningGameHarness run(setup);
        // The setting is applied before StartLevel, which reads it.
        run.GameSettings().GetBool(SettingPreventSoftlock).SetEnabled(c.preventSoftlock);
        // Only warnings logged after this point count.
        const size_t logged = Log::Instance().GetMessages().size();
        run.Active().StartLevel(c.level);
        for (const auto& [x, y, floor] : c.tiles)
            EXPECT_EQ(run.CurrentLevel().GetFloorTile(x, y), floor) << x << "," << y;
        const auto& messages = Log::Instance().GetMessages();
        const bool warned = std::any_of(messages.begin() + static_cast<std::ptrdiff_t>(logged), messages.end(),
                                        [](const std::string& m) { return m.rfind("WARNING: Level ", 0) == 0; });
        EXPECT_EQ(warned, c.tooSmall);
    }
}
