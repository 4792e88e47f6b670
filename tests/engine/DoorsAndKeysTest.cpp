// The doors, keys and exits on their own: a level drawn in characters and a recording world,
// no running game around them. What a door does inside a running game (walking into it, the
// keys that end its message, the level change after the question) is in DoorsAndExitsTest.
#include "engine/DoorsAndKeys.h"

#include "engine/GameRules.h"
#include "engine/Level.h"
#include "engine/PlayerInventory.h"
#include "tests/support/TestClock.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Wall values of TestLevels' wall table.
constexpr uint16_t PlainWall = 1;
constexpr uint16_t Door = 3;         // needs no key, unless the floor below hints one
constexpr uint16_t RedKeyDoor = 4;   // wall types 4-7 need keys 0-3
constexpr uint16_t YellowKeyDoor = 5;
constexpr uint16_t GreenKeyDoor = 6;
// The high byte of a door's floor value says what it does.
constexpr uint16_t Blocked = 0xFD00;
constexpr uint16_t Opens = 0xFE00;
constexpr uint16_t ExitToNext = 0xFF00;
constexpr uint16_t RedKeyHint = 0x0100; // on the floor below a door: the door needs key 0

// One character a tile: '#' wall, '.' open floor, 'r' open floor hinting the RED key to the
// door above it, 'D' a door, 'R' and 'Y' doors of the RED and YELLOW keys; every door opens.
std::unique_ptr<Level> DrawnLevel(const std::vector<std::string>& rows)
{
    LevelPlanes planes = TestLevels::Walled(static_cast<uint16_t>(rows[0].size()), static_cast<uint16_t>(rows.size()));
    planes.wallPlane.clear();
    planes.floorPlane.clear();
    for (const std::string& row : rows)
        for (const char c : row) {
            const bool door = c == 'D' || c == 'R' || c == 'Y';
            planes.wallPlane.push_back(c == '#' ? PlainWall
                                       : c == 'D' ? Door
                                       : c == 'R' ? RedKeyDoor
                                       : c == 'Y' ? YellowKeyDoor
                                                  : 0);
            planes.floorPlane.push_back(door ? Opens : c == 'r' ? RedKeyHint : 0);
        }
    return std::make_unique<Level>(std::move(planes));
}

// The level in DrawnLevel's characters; an opened door (wall and floor 0) reads '.'.
std::vector<std::string> Drawing(const Level& level)
{
    std::vector<std::string> rows;
    for (uint16_t y = 0; y < level.GetHeight(); y++) {
        std::string row;
        for (uint16_t x = 0; x < level.GetWidth(); x++) {
            const uint16_t wall = level.GetWallTile(x, y);
            const uint16_t floor = level.GetFloorTile(x, y);
            row += wall == PlainWall       ? '#'
                   : wall == Door          ? 'D'
                   : wall == RedKeyDoor    ? 'R'
                   : wall == YellowKeyDoor ? 'Y'
                   : floor == RedKeyHint   ? 'r'
                   : floor == 0            ? '.'
                                           : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

const char* Name(PauseReason why)
{
    switch (why) {
    case PauseReason::DoorMessage:
        return "DoorMessage";
    case PauseReason::ExitQuestion:
        return "ExitQuestion";
    default:
        return "another reason";
    }
}

// The running game as the doors see it, with what they ask of it recorded in order.
class RecordingWorld final : public IDoorsAndKeysWorld {
public:
    explicit RecordingWorld(std::unique_ptr<Level> made) : level(std::move(made)) {}
    // The inventory plays its sounds through `game`: the world stays where it was made.
    RecordingWorld(const RecordingWorld&) = delete;
    RecordingWorld& operator=(const RecordingWorld&) = delete;

    Level& GetLevel() override { return *level; }
    PlayerInventory& GetInventory() override { return inventory; }
    const GameRules& GetRules() const override { return rules; }
    void PauseTimer(PauseReason why) override { calls.push_back(std::string("PauseTimer(") + Name(why) + ")"); }
    void ResumeTimerUnlessHeld(PauseReason why) override
    {
        calls.push_back(std::string("ResumeTimerUnlessHeld(") + Name(why) + ")");
    }
    void ClearMovementActions() override { calls.emplace_back("ClearMovementActions"); }
    void PlaySoundDoorLocked() override { calls.emplace_back("PlaySoundDoorLocked"); }
    void PlaySoundKeyUsed() override { calls.emplace_back("PlaySoundKeyUsed"); }
    void AskExitQuestion(uint8_t targetLevel) override
    {
        calls.push_back("AskExitQuestion(" + std::to_string(targetLevel) + ")");
    }
    bool AnyKeyNewlyPressed() const override { return keyPressed; }

    // The first game's door rules: no messages, and every door that is not blocked opens.
    void UseFirstGameDoors()
    {
        rules.doorMessages = false;
        rules.everyDoorOpens = true;
    }

    std::unique_ptr<Level> level;
    FakeGame game;
    PlayerInventory inventory{game};
    GameRules rules = [this] {
        GameRules later = game.GetRules();
        later.doorMessages = true;
        later.everyDoorOpens = false;
        return later;
    }();
    bool keyPressed = false;
    std::vector<std::string> calls;
};

// An open room of 10 x 8 on level `levelIndex` with one door at (5, 4).
std::unique_ptr<Level> DoorRoom(uint16_t wall, uint16_t floor, uint8_t levelIndex = 0)
{
    auto level = std::make_unique<Level>(TestLevels::Walled(10, 8, 3, levelIndex));
    level->SetWallTile(5, 4, wall);
    level->SetFloorTile(5, 4, floor);
    return level;
}

bool IsClosed(const RecordingWorld& world) { return world.level->GetWallTile(5, 4) != 0; }

struct RunCase {
    const char* name;
    uint16_t x; // the touched door
    uint16_t y;
    std::vector<std::string> before;
    std::vector<std::string> after;
    uint8_t pendingKey;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

const RunCase runCases[] = {
    {"KeyDoorOpensItsRowAndColumnButNeverTheBorder", 4, 2,
     {"####R#####",
      "####R#####",
      "RRRRRRRRRR",
      "####R#####",
      "####R#####",
      "####R#####",
      "####R#####"},
     {"####R#####",
      "####.#####",
      "R........R",
      "####.#####",
      "####.#####",
      "####.#####",
      "####R#####"},
     0},
    // Open floor and another key's door end a run; a door whose floor below hints the key
    // belongs to it.
    {"RunEndsAtTheFirstTileThatIsNotADoorOfItsKey", 4, 3,
     {"##########",
      "####Y#####",
      "####R#####",
      "#RYRRRR.R#",
      "####D#####",
      "####r#####",
      "####R#####",
      "##########"},
     {"##########",
      "####Y#####",
      "####.#####",
      "#RY.....R#",
      "####.#####",
      "####r#####",
      "####R#####",
      "##########"},
     0},
    {"DoorWithoutAKeyOpensAlone", 2, 2,
     {"#####",
      "#.D.#",
      "#DDD#",
      "#.D.#",
      "#####"},
     {"#####",
      "#.D.#",
      "#D.D#",
      "#.D.#",
      "#####"},
     DoorsAndKeys::NoKey},
};

class KeyDoorRuns : public ::testing::TestWithParam<RunCase> {};

// A touched door opens at once, with the held key, and quietly: the key's message comes
// only with the play step's key use.
TEST_P(KeyDoorRuns, OpenWithTheTouchedDoor)
{
    const RunCase& c = GetParam();
    RecordingWorld world(DrawnLevel(c.before));
    world.inventory.AddKey(0);
    DoorsAndKeys doors;
    doors.TouchDoor(c.x, c.y, world);
    EXPECT_EQ(Drawing(*world.level), c.after);
    EXPECT_EQ(doors.GetPendingKeyIndex(), c.pendingKey);
    EXPECT_TRUE(world.calls.empty());
    EXPECT_FALSE(doors.IsMessageShown());
    EXPECT_EQ(world.inventory.GetKey(0), 1) << "the key is used by the play step, not by the touch";
}

INSTANTIATE_TEST_SUITE_P(DoorsAndKeys, KeyDoorRuns, ::testing::ValuesIn(runCases),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

struct ShutCase {
    const char* name;
    uint16_t wall;
    uint16_t floor;
    bool redKeyHeld;
    const char* message;
    uint8_t pendingKey;
};

void PrintTo(const ShutCase& c, std::ostream* os) { *os << c.name; }

const ShutCase shutCases[] = {
    {"LockedDoorNamesItsKey", GreenKeyDoor, Opens, true, "You need a GREEN key", DoorsAndKeys::NoKey},
    {"BlockedDoor", Door, Blocked, false, "The door is blocked", DoorsAndKeys::NoKey},
    // The key is taken out for the door before it turns out to be blocked.
    {"BlockedDoorOfAHeldKey", RedKeyDoor, Blocked, true, "The door is blocked", 0},
};

class ShutDoors : public ::testing::TestWithParam<ShutCase> {};

// The game stops, the player stands and the locked sound plays while the reason shows.
TEST_P(ShutDoors, SayWhyAndHoldTheGame)
{
    const ShutCase& c = GetParam();
    RecordingWorld world(DoorRoom(c.wall, c.floor));
    if (c.redKeyHeld)
        world.inventory.AddKey(0);
    DoorsAndKeys doors;
    doors.TouchDoor(5, 4, world);
    EXPECT_EQ(doors.GetKeyMessage(), c.message);
    EXPECT_EQ(world.calls,
              (std::vector<std::string>{"PauseTimer(DoorMessage)", "ClearMovementActions", "PlaySoundDoorLocked"}));
    EXPECT_EQ(doors.GetPendingKeyIndex(), c.pendingKey);
    EXPECT_TRUE(IsClosed(world));
}

// Without door messages a shut door refuses in silence and holds nothing.
TEST_P(ShutDoors, StaySilentWithoutDoorMessages)
{
    const ShutCase& c = GetParam();
    RecordingWorld world(DoorRoom(c.wall, c.floor));
    world.UseFirstGameDoors();
    if (c.redKeyHeld)
        world.inventory.AddKey(0);
    DoorsAndKeys doors;
    doors.TouchDoor(5, 4, world);
    EXPECT_FALSE(doors.IsMessageShown());
    EXPECT_TRUE(world.calls.empty());
    EXPECT_EQ(doors.GetPendingKeyIndex(), c.pendingKey);
    EXPECT_TRUE(IsClosed(world));
}

INSTANTIATE_TEST_SUITE_P(DoorsAndKeys, ShutDoors, ::testing::ValuesIn(shutCases),
                         [](const ::testing::TestParamInfo<ShutCase>& info) { return std::string(info.param.name); });

// An exit door stays shut and asks whether to leave, for the level its floor names.
TEST(DoorsAndKeys, AnExitAsksTheQuestionForTheLevelItLeadsTo)
{
    struct Case {
        const char* name;
        uint16_t wall;
        uint16_t floor;
        uint8_t levelIndex;
        const char* question;
        uint8_t pendingKey;
    };
    const Case cases[] = {
        {"next-level exit on level 2", Door, ExitToNext, 2, "AskExitQuestion(3)", DoorsAndKeys::NoKey},
        {"exit numbered 7", Door, 0x0700, 2, "AskExitQuestion(7)", DoorsAndKeys::NoKey},
        {"exit numbered 0 from level 2", Door, 0x0000, 2, "AskExitQuestion(0)", DoorsAndKeys::NoKey},
        {"exit of a held key", RedKeyDoor, 0x0500, 1, "AskExitQuestion(5)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWorld world(DoorRoom(c.wall, c.floor, c.levelIndex));
        world.inventory.AddKey(0);
        DoorsAndKeys doors;
        doors.TouchDoor(5, 4, world);
        EXPECT_EQ(world.calls,
                  (std::vector<std::string>{"PauseTimer(ExitQuestion)", "PlaySoundDoorLocked", c.question}));
        EXPECT_EQ(doors.GetPendingKeyIndex(), c.pendingKey);
        EXPECT_FALSE(doors.IsMessageShown());
        EXPECT_TRUE(IsClosed(world));
    }
}

// Where every door that is not blocked opens, an exit door is a door like the others.
TEST(DoorsAndKeys, WhereEveryDoorOpensAnExitOpensWithoutAQuestion)
{
    RecordingWorld world(DoorRoom(Door, ExitToNext, 2));
    world.UseFirstGameDoors();
    DoorsAndKeys doors;
    doors.TouchDoor(5, 4, world);
    EXPECT_TRUE(world.calls.empty());
    EXPECT_FALSE(IsClosed(world));
    EXPECT_EQ(world.level->GetFloorTile(5, 4), 0);
}

// "You use a RED key" holds the game for 2000 ms of the program's clock and no key ends it;
// the first play step after that uses the key up and lets the game run on.
TEST(DoorsAndKeys, AKeyIsUsedOverTwoSecondsOfTheClock)
{
    TestClock clock(5000);
    RecordingWorld world(DoorRoom(RedKeyDoor, Opens));
    world.inventory.AddKey(0);
    DoorsAndKeys doors;
    doors.TouchDoor(5, 4, world);
    ASSERT_EQ(doors.GetPendingKeyIndex(), 0);

    doors.UseKeyAtDoor(world);
    EXPECT_EQ(doors.GetKeyMessage(), "You use a RED key");
    EXPECT_EQ(world.calls, (std::vector<std::string>{"PauseTimer(DoorMessage)", "PlaySoundKeyUsed"}));

    world.calls.clear();
    world.keyPressed = true;
    for (const uint32_t ms : {1u, 1000u, 999u}) {
        TestClock::Advance(ms);
        doors.UseKeyAtDoor(world);
        EXPECT_EQ(doors.GetKeyMessage(), "You use a RED key") << "at " << TestClock::Now();
    }
    EXPECT_EQ(TestClock::Now(), 7000u);
    EXPECT_TRUE(world.calls.empty());
    EXPECT_EQ(world.inventory.GetKey(0), 1);
    EXPECT_EQ(doors.GetPendingKeyIndex(), 0);

    TestClock::Advance(1);
    doors.UseKeyAtDoor(world);
    EXPECT_FALSE(doors.IsMessageShown());
    EXPECT_EQ(world.inventory.GetKey(0), 0);
    EXPECT_EQ(doors.GetPendingKeyIndex(), DoorsAndKeys::NoKey);
    EXPECT_EQ(world.calls, std::vector<std::string>{"ResumeTimerUnlessHeld(DoorMessage)"});

    world.calls.clear();
    TestClock::Advance(5000);
    doors.UseKeyAtDoor(world);
    EXPECT_TRUE(world.calls.empty()) << "one key use, once";
}

// Without door messages the key is used by the first play step, with its sound alone.
TEST(DoorsAndKeys, WithoutDoorMessagesAKeyIsUsedAtOnce)
{
    TestClock clock(5000);
    RecordingWorld world(DoorRoom(RedKeyDoor, Opens));
    world.UseFirstGameDoors();
    world.inventory.AddKey(0);
    DoorsAndKeys doors;
    doors.TouchDoor(5, 4, world);
    doors.UseKeyAtDoor(world);
    EXPECT_EQ(world.inventory.GetKey(0), 0);
    EXPECT_EQ(doors.GetPendingKeyIndex(), DoorsAndKeys::NoKey);
    EXPECT_FALSE(doors.IsMessageShown());
    EXPECT_EQ(world.calls, std::vector<std::string>{"PlaySoundKeyUsed"});
}

// A key use forgotten halfway (a load, a new game) leaves the key in the inventory and no
// message behind, and its clock does not carry into the next key use.
TEST(DoorsAndKeys, AForgottenKeyUseKeepsTheKeyAndStartsAfreshNextTime)
{
    TestClock clock(5000);
    RecordingWorld world(DoorRoom(RedKeyDoor, Opens));
    world.inventory.AddKey(0);
    DoorsAndKeys doors;
    doors.TouchDoor(5, 4, world);
    doors.UseKeyAtDoor(world);
    ASSERT_TRUE(doors.IsMessageShown());

    doors.Forget();
    EXPECT_FALSE(doors.IsMessageShown());
    EXPECT_EQ(doors.GetPendingKeyIndex(), DoorsAndKeys::NoKey);
    world.calls.clear();
    TestClock::Advance(3000);
    doors.UseKeyAtDoor(world);
    EXPECT_TRUE(world.calls.empty());
    EXPECT_EQ(world.inventory.GetKey(0), 1);

    world.level->SetWallTile(5, 4, RedKeyDoor);
    world.level->SetFloorTile(5, 4, Opens);
    doors.TouchDoor(5, 4, world);
    doors.UseKeyAtDoor(world);
    TestClock::Advance(1000);
    doors.UseKeyAtDoor(world);
    EXPECT_EQ(doors.GetKeyMessage(), "You use a RED key") << "the new key use has its own two seconds";
}

} // namespace
