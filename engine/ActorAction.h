#pragma once
#include <cstdint>

// The behaviour an animation frame runs while it shows. Content tables carry these numbers;
// a number outside 0-47 reaching the dispatcher is a fatal error, so the type keeps the
// full 32-bit range rather than trusting the tables.
enum class ActorAction : int32_t {
    None = 0,
    Chase = 1,
    ChaseRandomTarget = 2,
    ChaseThenHide = 3,
    FollowFloorHints = 4,
    ChaseThenSink = 5,
    Flee = 6,
    Bounce = 7,
    WaitThenAppear = 8,
    LurkThenAppear = 9,
    WaitSolidThenAppear = 10,
    WaitThenAppearAgain = 11,
    Attack = 12,
    Remove = 13,
    PlayerMissile = 14,
    EnemyMissile = 15,
    SpawnActorByValue = 16,
    AdvanceWallSequence = 17,
    TouchDamage = 18,
    PlayActorSoundA = 19,
    PlayActorSoundB = 20,
    PlayActorSoundC = 21,
    PlayActorSoundD = 22,
    FlickerAndHurt = 23,
    StepFrameByValue = 24,
    SidestepThenAppear = 25,
    WaitForTouch = 26,
    WaitForPickUp = 27,
    StartTimeStop = 28,
    OpenChest = 29,
    GiveZapper = 30,
    GiveXterminator = 31,
    GivePotion = 32,
    GiveKey = 33,
    GiveGem = 34,
    GiveScroll = 35,
    AddPoints = 36,
    AddLevelBonus = 37,
    Shatter = 38,
    WaitThenDie = 39,
    ExplodeNeighbourWalls = 40,
    ExplodingWallStep1 = 41,
    ExplodingWallStep2 = 42,
    ClearTile = 43,
    ExitLevel = 44,
    Teleport = 45,
    OpenWhilePlayerNear = 46,
    StartEnding = 47,
};

constexpr int32_t ActorActionCount = 48;

// One-shot actions run once per frame entry (12, 16-24, 28-38, 40-45 and 47); the others
// run in every game frame while their frame shows.
constexpr bool IsOneShotAction(ActorAction action)
{
    const auto n = static_cast<int32_t>(action);
    return n >= 0 && n < ActorActionCount && ((0xBF7FF1FF1000ull >> n) & 1) != 0;
}
