// The actions by family, run through the real actor loop on Ossel's own kinds: chasers and
// fleeing walkers, waiters and lurkers, shooters, the wall changer, the exploding wall,
// teleporters, the exit, items, chests and the time stop, and the level's counts.
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

constexpr float OsselSize = 0.2734375f;

// Tiles a walker covers in a frame of `ms` at `speed`.
float Step(uint32_t ms, uint32_t speed)
{
    return static_cast<float>(ms / 14.3 * speed / 65536.0);
}

// Seeds the random source so that none of the next draws starts a chaser's attack by chance
// (those come at draws divisible by 5000 / dt or 1000 / dt, both multiples of 50 here).
void SeedWithoutChanceAttacks(int draws = 32)
{
    SeedRandomSoThat([draws] {
        bool quiet = true;
        for (int i = 0; i < draws; i++)
            quiet = quiet && Random::Next() % 50 != 0;
        return quiet;
    });
}

std::unique_ptr<RunningGameHarness> Ossel(int32_t gameId = 1)
{
    return std::make_unique<RunningGameHarness>(GetOsselActorDefinitions(), gameId);
}

} // namespace

// Every kind that chases from its first walking frame heads for the player one tile at a time: at its tile centre it takes the
// next tile (and that tile's grid cell) and then moves one frame's step.
TEST(OsselChasers, WalkTowardThePlayerOneFramesStepAtATime)
{
    for (uint16_t kind : {51, 53, 54, 55, 56, 59, 60, 62}) {
        SCOPED_TRACE(kind);
        auto play = Ossel();
        Level& level = play->UseWalledLevel(16, 12, 2.5f, 5.5f);
        Actor& monster = play->PlaceBlocking(kind, 10.5f, 5.5f);
        SeedWithoutChanceAttacks();
        play->ActorFrame(20);
        EXPECT_FLOAT_EQ(monster.GetX(), 10.5f - Step(20, play->Kind(kind).speed));
        EXPECT_FLOAT_EQ(monster.GetY(), 5.5f);
        EXPECT_EQ(monster.GetDirection(), Direction::West);
        EXPECT_EQ(monster.GetTileX(), 9);
        EXPECT_EQ(level.GetBlockingActor(9, 5), &monster);
        EXPECT_EQ(level.GetBlockingActor(10, 5), nullptr);
        EXPECT_EQ(monster.GetState(), ActorState::Walking);
        // A frame of 80 ms counts as 50.
        play->ActorFrame(80);
        EXPECT_FLOAT_EQ(monster.GetX(), 10.5f - Step(20, play->Kind(kind).speed) - Step(50, play->Kind(kind).speed));
    }
}

// The loop finds an actor again in the later cell it walked into, so walking east (or south)
// gives two steps in a frame and walking west one.
TEST(OsselChasers, AChaserEnteringALaterCellRunsTwiceInTheFrame)
{
    auto play = Ossel();
    Level& level = play->UseWalledLevel(16, 12, 13.5f, 5.5f);
    Actor& monster = play->PlaceBlocking(51, 5.5f, 5.5f);
    SeedWithoutChanceAttacks();
    play->ActorFrame(20);
    const float step = Step(20, 2036);
    EXPECT_FLOAT_EQ(monster.GetX(), 5.5f + 2 * step);
    EXPECT_EQ(level.GetBlockingActor(6, 5), &monster);
    // Once between centres it goes on at one step a frame.
    play->ActorFrame(20);
    EXPECT_FLOAT_EQ(monster.GetX(), 5.5f + 3 * step);
}

// A fighter touching the player (within its size + 1) stops and attacks; the blow lands once
// in its Attack frame: the kind's damage, halved at difficulty 0, with the hurt sound, the
// border flash and the message.
TEST(OsselChasers, AFighterTouchingThePlayerStrikesOncePerAttack)
{
    struct Case {
        int32_t difficulty;
        bool godMode;
        int16_t health;
    };
    for (const Case& c : {Case{1, false, 94}, Case{0, false, 97}, Case{2, false, 94}, Case{1, true, 100}}) {
        SCOPED_TRACE(c.difficulty);
        auto play = Ossel();
        play->Active().SetDifficulty(c.difficulty);
        play->Active().SetGodMode(c.godMode);
        play->UseWalledLevel(16, 12, 6.5f, 5.5f);
        Actor& monster = play->PlaceBlocking(51, 5.5f, 5.5f);
        play->ActorFrame(20);
        EXPECT_EQ(monster.GetState(), ActorState::Attacking);
        EXPECT_FLOAT_EQ(monster.GetX(), 5.5f);
        ASSERT_TRUE(play->ActorFramesUntil([&] { return monster.GetCurrentAction() == ActorAction::Attack; }));
        // The Attack frame shows for 12 tics; its blow lands once.
        for (int i = 0; i < 8; i++)
            play->ActorFrame(20);
        EXPECT_EQ(play->Player().GetHealth(), c.health);
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundPlayerHurt(" + std::to_string(c.health) + ")"),
                  c.godMode ? 0 : 1);
        if (!c.godMode) {
            ASSERT_NE(play->Active().GetStatusMessage(), nullptr);
            EXPECT_STREQ(play->Active().GetStatusMessage(), "Damaging blows!");
        }
    }
}

// Kind 58 strikes and then runs: its Flee frame walks away from the player.
TEST(OsselChasers, TheFleeingWalkerGoesAwayFromThePlayer)
{
    auto play = Ossel();
    Level& level = play->UseWalledLevel(16, 12, 5.5f, 5.5f);
    Actor& monster = play->PlaceBlocking(58, 8.5f, 5.5f);
    monster.SetState(ActorState::Attacking, play->GameMs());
    monster.SetAnimationFrame(1);
    ASSERT_EQ(monster.GetCurrentAction(), ActorAction::Flee);
    play->ActorFrame(20);
    EXPECT_EQ(monster.GetDirection(), Direction::East);
    EXPECT_GT(monster.GetX(), 8.5f);
    EXPECT_EQ(level.GetBlockingActor(9, 5), &monster);
    // Touching the player it stands.
    play->Player().SetX(monster.GetX() - 1.0f);
    const float x = monster.GetX();
    play->ActorFrame(20);
    EXPECT_FLOAT_EQ(monster.GetX(), x);
}

// Hidden monsters wait scratch2 tics, not solid, then appear unless the player is near (within
// size + 1.1 on both axes, strictly).
TEST(OsselWaiters, AppearAfterTheirDelayUnlessThePlayerIsNear)
{
    for (uint16_t kind : {50, 57, 52}) {
        SCOPED_TRACE(kind);
        auto play = Ossel();
        play->UseWalledLevel(16, 12, 12.5f, 8.5f);
        Actor& waiter = play->PlaceBlocking(kind, 4.5f, 4.5f);
        waiter.SetScratch2(70); // 1000 ms
        play->ActorFrame(20);
        EXPECT_EQ(waiter.GetTimer(), static_cast<int32_t>(play->GameMs() + 1000));
        play->ActorFrame(999);
        EXPECT_EQ(waiter.GetState(), ActorState::Default);
        EXPECT_FALSE(waiter.IsSolid());
        // The player comes near as the delay ends: the waiter keeps waiting.
        play->Player().SetX(5.5f);
        play->Player().SetY(5.5f);
        play->ActorFrame(1);
        EXPECT_EQ(waiter.GetState(), ActorState::Default);
        play->Player().SetX(12.5f);
        play->ActorFrame(20);
        EXPECT_EQ(waiter.GetState(), ActorState::Appearing);
        EXPECT_TRUE(waiter.IsSolid());
        EXPECT_EQ(waiter.GetTimer(), 0);
    }
}

// "Near" is strict: a player exactly size + 1.1 away on an axis is not near.
TEST(OsselWaiters, NearIsStrict)
{
    const float reach = OsselSize + 1.1f;
    for (const bool atTheEdge : {true, false}) {
        SCOPED_TRACE(atTheEdge);
        auto play = Ossel();
        // The waiter at x 0.5 makes the player's distance exactly representable.
        play->UseWalledLevel(16, 12, 0.5f + (atTheEdge ? reach : std::nextafter(reach, 0.0f)), 5.5f);
        ASSERT_EQ(play->Player().GetX() - 0.5f, atTheEdge ? reach : std::nextafter(reach, 0.0f));
        Actor& waiter = play->PlaceBlocking(50, 0.5f, 5.5f);
        play->ActorFrame(20);
        EXPECT_EQ(waiter.GetState(), atTheEdge ? ActorState::Appearing : ActorState::Default);
    }
}

// Kind 61 lurks in state 5: it chases at speed 1200, sinks away (state 8, or 14 on an even
// number when the kind has it) in the first second of every ten, and shows itself when the
// player comes within size + 2, but never while he is within size + 1.1.
TEST(OsselLurker, ChasesSinksOrAppearsByTimeAndDistance)
{
    struct Case {
        const char* what;
        uint32_t gameMs;
        float playerDx;
        bool timerOver;
        ActorState state;
        bool moved;
    };
    const Case cases[] = {
        {"far, in the first second of ten", 10000, 8.0f, false, ActorState::Hidden, false},
        {"far, late in that second", 10999, 8.0f, false, ActorState::Hidden, false},
        {"far, at another time", 12000, 8.0f, false, ActorState::Default, true},
        {"within size + 2", 12000, 2.0f, false, ActorState::Appearing, false},
        {"within size + 2, first second", 10000, 2.0f, false, ActorState::Appearing, false},
        {"within size + 1.1", 12000, 1.2f, false, ActorState::Default, false},
        {"timer over, far", 12000, 8.0f, true, ActorState::Appearing, false},
        {"timer over, within size + 1.1", 12000, 1.2f, true, ActorState::Default, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto play = Ossel();
        // West of the lurker, so that a step leaves it in its cell (a later cell would run it twice).
        play->UseWalledLevel(16, 12, 12.5f - c.playerDx, 5.5f);
        play->TakeFrameTimes(c.gameMs - 20 - play->GameMs());
        Actor& lurker = play->PlaceBlocking(61, 12.5f, 5.5f);
        ASSERT_EQ(lurker.GetCurrentAction(), ActorAction::LurkThenAppear);
        if (c.timerOver)
            lurker.SetTimer(static_cast<int32_t>(play->GameMs()));
        SeedWithoutChanceAttacks();
        play->ActorFrame(20);
        ASSERT_EQ(play->GameMs(), c.gameMs);
        EXPECT_EQ(lurker.GetState(), c.state);
        if (c.moved)
            EXPECT_FLOAT_EQ(lurker.GetX(), 12.5f - Step(20, 1200)); // its state-5 speed, not 2200
        else
            EXPECT_FLOAT_EQ(lurker.GetX(), 12.5f);
        EXPECT_EQ(lurker.IsSolid(), c.state == ActorState::Appearing);
    }
}

TEST(OsselLurker, SinksToStateFourteenOnAnEvenNumberWhenItHasOne)
{
    ActorDefinitionMap kinds = GetOsselActorDefinitions();
    ActorDefinition& lurker61 = kinds.at(61);
    lurker61.animations[ActorState::SecondHidden] = lurker61.animations.at(ActorState::Hidden);
    for (const bool even : {true, false}) {
        RunningGameHarness play(kinds);
        play.UseWalledLevel(16, 12, 14.5f, 5.5f);
        play.TakeFrameTimes(10000 - 20 - play.GameMs());
        Actor& lurker = play.PlaceBlocking(61, 4.5f, 5.5f);
        lurker.SetTimer(static_cast<int32_t>(play.GameMs() + 5000));
        SeedRandomSoNextIs([&](int n) { return (n % 2 == 0) == even; });
        play.ActorFrame(20);
        EXPECT_EQ(lurker.GetState(), even ? ActorState::SecondHidden : ActorState::Hidden);
    }
}

// Shooters in their Attack frame fire their missile kind along the line to the player: active,
// at the shooter, with the line's angle and the shooter's positive scratch2. Off the lines,
// nothing.
TEST(OsselShooters, FireTheirMissileAlongTheLineToThePlayer)
{
    struct Case {
        uint16_t shooter;
        uint16_t missile;
        float playerX, playerY;
        uint16_t angle; // 0xFFFF: no shot
    };
    const Case cases[] = {
        {59, 72, 2.5f, 5.5f, 270}, {60, 73, 12.5f, 5.5f, 90}, {62, 74, 6.5f, 1.5f, 0},
        {59, 72, 6.5f, 9.5f, 180}, {60, 73, 9.5f, 8.5f, 135}, {59, 72, 9.5f, 7.5f, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shooter);
        SCOPED_TRACE(c.angle);
        auto play = Ossel();
        Level& level = play->UseWalledLevel(16, 12, c.playerX, c.playerY);
        Actor& shooter = play->PlaceBlocking(c.shooter, 6.5f, 5.5f);
        shooter.SetScratch2(9);
        shooter.SetState(ActorState::Attacking, play->GameMs());
        ASSERT_EQ(shooter.GetCurrentAction(), ActorAction::Attack);
        play->Active().RunActorAction(shooter);
        EXPECT_TRUE(shooter.IsActionDone());
        const Actor* missile = level.GetNonBlockingActor(0);
        if (c.angle == 0xFFFF) {
            EXPECT_EQ(missile, nullptr);
            continue;
        }
        ASSERT_NE(missile, nullptr);
        EXPECT_EQ(missile->GetDefinition().id, c.missile);
        EXPECT_TRUE(missile->IsActive());
        EXPECT_EQ(missile->GetState(), ActorState::FlyingMissile);
        EXPECT_FLOAT_EQ(missile->GetX(), 6.5f);
        EXPECT_FLOAT_EQ(missile->GetY(), 5.5f);
        EXPECT_FLOAT_EQ(missile->GetAngle(), c.angle);
        EXPECT_EQ(missile->GetScratch2(), 9);
        // Once per frame entry.
        play->Active().RunActorAction(shooter);
        EXPECT_EQ(level.GetNonBlockingActor(1), nullptr);
    }
}

// While walking, a shooter decides to fire on a draw divisible by 1000 / dt with the player
// in line, and keeps walking in the same frame.
TEST(OsselShooters, DecideToFireWhileWalking)
{
    auto play = Ossel();
    play->UseWalledLevel(16, 12, 2.5f, 5.5f);
    Actor& shooter = play->PlaceBlocking(62, 10.5f, 5.5f);
    SeedRandomSoNextIs([](int n) { return n % 50 == 0; });
    play->ActorFrame(20);
    EXPECT_EQ(shooter.GetState(), ActorState::Attacking);
    EXPECT_LT(shooter.GetX(), 10.5f);
}

// Kind 52 appears, then every 2000 ms steps a neighbouring wall through 6 -> 7 -> 8 -> 6; the
// last step sends it to a slot and leaves kind 51 in its cell.
TEST(OsselWallChanger, StepsTheWallSequenceAndLeavesKind51)
{
    auto play = Ossel();
    Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f);
    level.SetWallTile(5, 4, 6);
    Actor& changer = play->PlaceBlocking(52, 5.5f, 5.5f);
    play->ActorFrame(20); // appears at once (a delay of 0 tics)
    ASSERT_EQ(changer.GetState(), ActorState::Appearing);
    play->ActorFrame(20);
    EXPECT_EQ(level.GetWallTile(5, 4), 7);
    EXPECT_TRUE(changer.IsSolid());
    const uint32_t stepped = play->GameMs();
    play->ActorFrame(1979);
    EXPECT_EQ(level.GetWallTile(5, 4), 7);
    play->ActorFrame(stepped + 2000 - play->GameMs());
    EXPECT_EQ(level.GetWallTile(5, 4), 8);
    EXPECT_EQ(level.GetBlockingActor(5, 5), &changer);
    play->ActorFrame(2000);
    EXPECT_EQ(level.GetWallTile(5, 4), 6);
    const Actor* successor = level.GetBlockingActor(5, 5);
    ASSERT_NE(successor, nullptr);
    EXPECT_EQ(successor->GetDefinition().id, 51);
    EXPECT_EQ(successor->GetTileX(), 5);
    EXPECT_EQ(successor->GetTileY(), 5);
    EXPECT_FLOAT_EQ(successor->GetX(), 5.5f);
    EXPECT_EQ(level.GetNonBlockingActor(0), &changer);
    EXPECT_TRUE(changer.IsActionDone());
    // Done: the wall stays.
    play->ActorFrame(2000);
    EXPECT_EQ(level.GetWallTile(5, 4), 6);
}

// Kind 4 on a secret tile: the tile takes the exploded-wall tile and its next two (15, 16, 17,
// or 29, 30, 31 on ground colour 1) while secret neighbours explode in turn, then clears, and
// the exploding actor goes; the secret areas found follow.
TEST(OsselExplodingWall, RunsThroughTheExplodedTilesAndClears)
{
    for (const int32_t ground : {3, 1}) {
        SCOPED_TRACE(ground);
        auto play = Ossel();
        Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f, 0.0f, ground);
        level.SetWallTile(5, 5, 9);
        level.SetFloorTile(5, 5, 0x1207);
        level.SetWallTile(6, 5, 9);
        play->Active().GetStatistics().Init(level);
        ASSERT_EQ(play->Active().GetStatistics().GetSecretsTotal(), 1);
        level.ExplodeWall(5, 5, play->GameMs(), play->Kind(4));
        std::vector<uint16_t> walls;
        for (int i = 0; i < 300 && level.GetBlockingActor(5, 5); i++) {
            play->ActorFrame(20);
            if (walls.empty() || walls.back() != level.GetWallTile(5, 5))
                walls.push_back(level.GetWallTile(5, 5));
        }
        const uint16_t base = ground == 1 ? 29 : 15;
        EXPECT_EQ(walls, (std::vector<uint16_t>{base, uint16_t(base + 1), uint16_t(base + 2), 0}));
        EXPECT_EQ(level.GetBlockingActor(5, 5), nullptr);
        EXPECT_EQ(level.GetFloorTile(5, 5), 0);
        // The neighbour caught fire in the first frame and ends a frame later.
        play->ActorFramesUntil([&] { return level.GetBlockingActor(6, 5) == nullptr; });
        EXPECT_EQ(level.GetWallTile(6, 5), 0);
        EXPECT_EQ(play->Active().GetStatistics().GetSecretsFound(), 1);
    }
}

// The first frame of kind 4 keeps the floor's low byte (an object code) and drops its high byte.
TEST(OsselExplodingWall, KeepsTheFloorsLowByte)
{
    auto play = Ossel();
    Level& level = play->UseWalledLevel(16, 12, 12.5f, 9.5f);
    level.SetWallTile(5, 5, 9);
    level.SetFloorTile(5, 5, 0xFC07);
    level.ExplodeWall(5, 5, play->GameMs(), play->Kind(4));
    play->ActorFrame(20);
    EXPECT_EQ(level.GetWallTile(5, 5), 15);
    EXPECT_EQ(level.GetFloorTile(5, 5), 0x07);
}

// Touching a teleporter takes the player to the other teleporters of its spawn code in
// reading order, the last one found winning; then the fade and the teleport sound.
TEST(OsselTeleporters, TakeThePlayerToTheLastPartnerInReadingOrder)
{
    for (uint16_t kind = 6; kind <= 10; kind++) {
        SCOPED_TRACE(kind);
        auto play = Ossel();
        // Facing north with the border wall ahead, so stepping out of a teleporter goes nowhere.
        play->UseWalledLevel(20, 12, 3.5f, 5.6f, 0.0f);
        play->PlaceBlocking(kind, 3.5f, 5.5f);
        play->PlaceBlocking(kind, 8.5f, 1.5f);
        play->PlaceBlocking(kind, 12.5f, 1.5f);
        play->PlaceBlocking(kind == 10 ? 6 : kind + 1, 16.5f, 1.5f); // another pair's code
        play->ActorFrame(20); // touched
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTeleport"), 0);
        play->ActorFrame(20); // teleports
        EXPECT_FLOAT_EQ(play->Player().GetX(), 12.5f);
        EXPECT_FLOAT_EQ(play->Player().GetY(), 1.5f);
        EXPECT_TRUE(play->Active().IsFadeRequested());
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTeleport"), 1);
    }
}

// Without a partner the player stays, but the fade and sound still come.
TEST(OsselTeleporters, WithoutAPartnerThePlayerStays)
{
    auto play = Ossel();
    play->UseWalledLevel(20, 12, 3.5f, 5.6f, 0.0f);
    play->PlaceBlocking(6, 3.5f, 5.5f);
    play->ActorFrame(20);
    play->ActorFrame(20);
    EXPECT_FLOAT_EQ(play->Player().GetX(), 3.5f);
    EXPECT_FLOAT_EQ(play->Player().GetY(), 5.6f);
    EXPECT_TRUE(play->Active().IsFadeRequested());
    EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTeleport"), 1);
}

// Kind 5 sends the game to the level in the high byte of the floor below it; in the first
// game to the next level, or to the wall value - 181 on an area tile.
TEST(OsselExit, SetsTheTargetLevel)
{
    struct Case {
        int32_t gameId;
        uint16_t ownWall;
        uint8_t target;
    };
    for (const Case& c : {Case{1, 0, 3}, Case{0, 190, 3}, Case{4, 0, 8}, Case{4, 190, 9}, Case{4, 181, 0}}) {
        SCOPED_TRACE(c.gameId);
        SCOPED_TRACE(c.ownWall);
        auto play = Ossel(c.gameId);
        auto planes = TestLevels::Walled(16, 12, 3, 7);
        Level& level = play->UseLevel(std::move(planes), 5.5f, 5.5f);
        level.SetWallTile(5, 5, c.ownWall);
        level.SetFloorTile(5, 6, 0x0300);
        play->PlaceBlocking(5, 5.5f, 5.5f);
        play->Active().SetTargetLevel(7);
        play->ActorFrame(20);
        play->ActorFrame(20);
        EXPECT_EQ(play->Active().GetTargetLevel(), c.target);
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundMenuToggled(1)"), 1);
    }
}

// Every item kind the player touches hands out its item once and leaves the level; the items
// found follow.
TEST(OsselItems, TouchedItemsGiveTheirItemAndGo)
{
    struct Case {
        uint16_t kind;
        const char* sound;
    };
    const Case cases[] = {
        {21, "PlaySoundZapperPickUp"}, {22, "PlaySoundXterminatorPickUp"}, {23, "PlaySoundPotionPickUp"},
        {35, "PlaySoundKeyPickUp(0)"}, {36, "PlaySoundKeyPickUp(1)"},     {37, "PlaySoundKeyPickUp(2)"},
        {38, "PlaySoundKeyPickUp(3)"}, {39, "PlaySoundKeyPickUp(4)"},     {40, "PlaySoundGemPickUp(0)"},
        {41, "PlaySoundGemPickUp(3)"}, {42, "PlaySoundGemPickUp(1)"},     {43, "PlaySoundGemPickUp(2)"},
        {44, "PlaySoundGemPickUp(4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto play = Ossel();
        Level& level = play->UseWalledLevel(16, 12, 5.5f, 5.5f);
        play->PlaceBlocking(c.kind, 5.5f, 5.5f);
        play->Active().GetStatistics().Init(level);
        ASSERT_EQ(play->Active().GetStatistics().GetItemsTotal(), 1);
        ASSERT_TRUE(play->ActorFramesUntil([&] { return level.GetBlockingActor(5, 5) == nullptr; }));
        EXPECT_EQ(CountOf(play->Game().GetSounds(), c.sound), 1);
        const PlayerInventory& inventory = play->Active().GetInventory();
        switch (c.kind) {
        case 21: EXPECT_EQ(inventory.GetZappers(), 1); break;
        case 22: EXPECT_EQ(inventory.GetXterminators(), 1); break;
        case 23: EXPECT_EQ(inventory.GetPotions(), 1); break;
        case 39: EXPECT_EQ(inventory.GetKey(0), 1); break;
        default:
            if (c.kind <= 38)
                EXPECT_EQ(inventory.GetKey(static_cast<uint8_t>(c.kind - 35)), 1);
            else
                EXPECT_EQ(inventory.GetGem(static_cast<uint8_t>(play->Kind(c.kind).actionParameter)), 1);
        }
        EXPECT_EQ(play->Active().GetStatistics().GetItemsFound(), 1);
    }
}

TEST(OsselItems, ScrollsAreTakenAndRead)
{
    for (uint16_t kind = 27; kind <= 34; kind++) {
        SCOPED_TRACE(kind);
        auto play = Ossel();
        play->UseWalledLevel(16, 12, 5.5f, 5.5f);
        play->PlaceBlocking(kind, 5.5f, 5.5f);
        const auto scroll = static_cast<uint8_t>(kind - 27);
        ASSERT_TRUE(play->ActorFramesUntil([&] { return play->Active().GetInventory().GetScroll(scroll) != 0; }, 20, 50));
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundScrollPickUp(" + std::to_string(scroll) + ")"), 1);
    }
}

// A chest fills the player's pending items and stops the clock while the play step hands
// them out.
TEST(OsselItems, ChestsOpenWithTheClockStopped)
{
    for (uint16_t kind : {24, 25}) {
        SCOPED_TRACE(kind);
        auto play = Ossel();
        play->UseWalledLevel(16, 12, 5.5f, 5.5f);
        play->PlaceBlocking(kind, 5.5f, 5.5f);
        SeedRandomSoNextIs([](int n) { return n % 5 == 3; }); // three Zappers
        ASSERT_TRUE(play->ActorFramesUntil([&] { return play->Active().IsChestOpen(); }, 20, 50));
        EXPECT_TRUE(play->Active().GetTimer().IsPaused());
        EXPECT_TRUE(play->Active().GetInventory().HasPendingItems());
        EXPECT_EQ(play->Active().GetInventory().GetZappers(), 0);
    }
}

// Kind 26 starts the time stop (the sound only when none runs) in the playing state; in any
// other state it only stops being solid.
TEST(OsselItems, TheTimeStopItemStopsTheGameTime)
{
    for (const ActiveGameState state : {ActiveGameState::Playing, ActiveGameState::Automap}) {
        auto play = Ossel();
        Level& level = play->UseWalledLevel(16, 12, 5.5f, 5.5f);
        Actor& item = play->PlaceBlocking(26, 5.5f, 5.5f);
        play->ActorFrame(20);
        ASSERT_EQ(item.GetState(), ActorState::Touched);
        play->Active().SetState(state);
        play->ActorFrame(20);
        const bool playing = state == ActiveGameState::Playing;
        EXPECT_EQ(play->Active().GetTimer().IsTimeStopRunning(), playing);
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTimeStopStarted"), playing ? 1 : 0);
        if (!playing)
            continue;
        // The game time stands, so the item waits in its frame; a second one restarts the
        // stop without the sound.
        const uint32_t stopped = play->GameMs();
        play->ActorFrame(500);
        EXPECT_EQ(play->GameMs(), stopped);
        EXPECT_EQ(level.GetBlockingActor(5, 5), &item);
        Actor& second = play->PlaceBlocking(26, 5.5f, 6.5f);
        second.SetState(ActorState::Touched, play->GameMs());
        play->ActorFrame(20);
        EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundTimeStopStarted"), 1);
        EXPECT_EQ(play->Active().GetTimer().GetRemainingTimeStop(), 42857);
    }
}

// Killing kind 62 (which carries kind 35 in scratch1): it dies in the slots, drops the key
// with the spawn sound, and the player takes it; the monsters and items found follow.
TEST(OsselKills, Kind62DropsKeyKind35)
{
    auto play = Ossel();
    Level& level = play->UseWalledLevel(16, 12, 2.5f, 8.5f);
    Actor& monster = play->PlaceBlocking(62, 8.5f, 5.5f);
    monster.SetScratch1(35);
    monster.SetHealth(1);
    play->PlaceBlocking(51, 12.5f, 2.5f).SetActive(false); // an unseen monster stays counted
    LevelStatistics& statistics = play->Active().GetStatistics();
    statistics.Init(level);
    EXPECT_EQ(statistics.GetMonstersTotal(), 2);
    EXPECT_EQ(statistics.GetItemsTotal(), 1); // the key it carries
    Actor& shot = play->PlaceNonBlocking(70, 8.5f, 6.0f);
    shot.SetAngle(0);
    play->ActorFrame(20);
    EXPECT_EQ(monster.GetState(), ActorState::Dying);
    EXPECT_FALSE(monster.IsSolid());
    EXPECT_EQ(level.GetBlockingActor(8, 5), nullptr);
    EXPECT_EQ(statistics.GetMonstersFound(), 1);
    ASSERT_TRUE(play->ActorFramesUntil([&] { return monster.GetState() == ActorState::Dead; }, 50));
    EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundActorSpawned"), 1);
    const Actor* key = nullptr;
    for (const auto& slot : level.GetNonBlockingActors())
        if (slot && slot->GetDefinition().id == 35)
            key = slot.get();
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->IsActive());
    EXPECT_FLOAT_EQ(key->GetX(), monster.GetX());
    // The player picks it up.
    play->Player().SetX(key->GetX());
    play->Player().SetY(key->GetY());
    ASSERT_TRUE(play->ActorFramesUntil([&] { return play->Active().GetInventory().GetKey(0) == 1; }));
    play->ActorFrame(50);
    play->ActorFrame(50);
    play->ActorFrame(50);
    EXPECT_EQ(statistics.GetItemsFound(), 1);
    EXPECT_EQ(statistics.GetMonstersFound(), 1);
}
