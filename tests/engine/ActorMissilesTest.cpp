// Missiles on Ossel's kinds: flight, walls and secret tiles, hits on actors (damage, pain,
// death, items shattered, also with the later games' items) and on the player (damage by
// kind, scratch2, difficulty and game); and the player's shots through an opening in a
// level's outer ring.
#include "engine/Level.h"
#include "games/ossel/OsselActorKinds.h"
#include "games/thornreach/ThornreachActorKinds.h"
#include "games/wyrmfallow/WyrmfallowActorKinds.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

float Step(uint32_t ms, uint32_t speed)
{
    return static_cast<float>(std::min(1.0, ms / 14.3 * speed / 65536.0));
}

// A missile of `kind` in the slots, flying along `angle`.
Actor& Launch(RunningGameHarness& play, uint16_t kind, float x, float y, float angle)
{
    Actor& missile = play.PlaceNonBlocking(kind, x, y);
    missile.SetAngle(angle);
    return missile;
}

// Runs one missile's action in a frame of `ms`, without the other actors.
void Fly(RunningGameHarness& play, Actor& missile, uint32_t ms = 20)
{
    play.TakeFrameTimes(ms);
    play.Active().RunActorAction(missile);
}

} // namespace

TEST(Missiles, FlyAlongTheirAngleAtMostOneTileAFrame)
{
    struct Case {
        uint16_t kind;
        uint32_t speed;
        float angle;
        uint32_t ms;
    };
    for (const Case& c : {Case{72, 10000, 90, 20}, Case{73, 5000, 180, 33}, Case{70, 10000, 315, 80},
                          Case{74, 60000, 270, 50}, Case{71, 10000, 45, 10}}) {
        SCOPED_TRACE(c.kind);
        ActorDefinitionMap kinds = GetOsselActorDefinitions();
        kinds.at(c.kind).speed = static_cast<uint16_t>(c.speed);
        RunningGameHarness play(kinds);
        play.UseWalledLevel(20, 20, 18.5f, 18.5f);
        Actor& missile = Launch(play, c.kind, 9.5f, 9.5f, c.angle);
        Fly(play, missile, c.ms);
        const float step = Step(std::min(c.ms, 50u), c.speed);
        const double radians = c.angle * 3.14159265 / 180.0;
        EXPECT_NEAR(missile.GetX(), 9.5 + std::sin(radians) * step, 1e-5);
        EXPECT_NEAR(missile.GetY(), 9.5 - std::cos(radians) * step, 1e-5);
        EXPECT_EQ(missile.GetState(), ActorState::FlyingMissile);
    }
}

// Each wall tile the missile touches plays the blocked sound; the missile dies where it was.
TEST(Missiles, EveryWallTouchedPlaysTheBlockedSound)
{
    struct Case {
        float y;
        long sounds;
    };
    for (const Case& c : {Case{6.0f, 2}, Case{5.5f, 1}}) {
        for (const uint16_t kind : {72, 70}) {
            SCOPED_TRACE(kind);
            auto play = std::make_unique<RunningGameHarness>(GetOsselActorDefinitions());
            play->UseWalledLevel(16, 12, 2.5f, 2.5f);
            // Both reach the east wall within the frame.
            const float start = kind == 70 ? 14.8f : 14.6f;
            Actor& missile = Launch(*play, kind, start, c.y, 90);
            Fly(*play, missile);
            EXPECT_EQ(CountOf(play->Game().GetSounds(), "PlaySoundMissileBlocked"), c.sounds);
            EXPECT_EQ(missile.GetState(), ActorState::Dying);
            EXPECT_FLOAT_EQ(missile.GetX(), start);
        }
    }
}

// A player missile blows up a secret tile (wall type 9, or a floor marked 0xFC): kind 4 at the
// tile's corner; an enemy missile only dies there.
TEST(Missiles, PlayerMissilesExplodeSecretTiles)
{
    struct Case {
        const char* what;
        uint16_t kind;
        uint16_t wall;
        uint16_t floor;
        bool explodes;
        long blockedSounds;
    };
    const Case cases[] = {
        {"player missile, secret wall", 70, 9, 0, true, 1},
        {"player missile, secret floor", 70, 0, 0xFC00, true, 0},
        {"enemy missile, secret wall", 72, 9, 0, false, 1},
        {"enemy missile, secret floor", 72, 0, 0xFC00, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunningGameHarness play(GetOsselActorDefinitions());
        Level& level = play.UseWalledLevel(16, 12, 2.5f, 2.5f);
        level.SetWallTile(8, 5, c.wall);
        level.SetFloorTile(8, 5, c.floor);
        const float start = c.kind == 70 ? 7.8f : 7.6f; // both just reach the tile
        Actor& missile = Launch(play, c.kind, start, 5.5f, 90);
        Fly(play, missile);
        EXPECT_EQ(missile.GetState(), ActorState::Dying);
        EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlaySoundMissileBlocked"), c.blockedSounds);
        const Actor* blast = level.GetBlockingActor(8, 5);
        if (!c.explodes) {
            EXPECT_EQ(blast, nullptr);
            continue;
        }
        ASSERT_NE(blast, nullptr);
        EXPECT_EQ(blast->GetDefinition().id, 4);
        EXPECT_TRUE(blast->IsActive());
        EXPECT_FLOAT_EQ(blast->GetX(), 8.0f);
        EXPECT_FLOAT_EQ(blast->GetY(), 5.0f);
    }
}

// What a player missile does to the blocking actor it reaches, by the actor's state and action.
TEST(Missiles, PlayerMissilesHitSolidActorsAndTakingItems)
{
    ActorDefinitionMap kinds = GetOsselActorDefinitions();
    // Kind 50 as a solid waiter (WaitSolidThenAppear): it turns missiles away unharmed.
    ActorDefinition solidWaiter = kinds.at(50);
    solidWaiter.id = 90;
    solidWaiter.animations.at(ActorState::Default).frames.front().action = ActorAction::WaitSolidThenAppear;
    kinds.emplace(90, solidWaiter);

    struct Case {
        const char* what;
        uint16_t kind;
        ActorState state;
        bool solid;
        bool stops;
        int16_t health;
        ActorState after;
        long blockedSounds;
    };
    const Case cases[] = {
        {"walking monster", 55, ActorState::Walking, true, true, 47, ActorState::Pain, 0},
        {"waiting, not solid", 50, ActorState::Default, false, false, 5, ActorState::Default, 0},
        {"appearing, solid", 50, ActorState::Appearing, true, false, 5, ActorState::Appearing, 0},
        {"hiding, solid", 61, ActorState::Hiding, true, false, 18, ActorState::Hiding, 0},
        {"solid waiter", 90, ActorState::Default, true, true, 5, ActorState::Default, 1},
        {"obstacle without a dying state", 1, ActorState::SolidFixture, true, true, 1, ActorState::SolidFixture, 0},
        {"item waiting for pick-up", 23, ActorState::WaitingItem, false, true, 0, ActorState::Dying, 0},
        {"key waiting for a touch", 35, ActorState::WaitingItem, false, false, 1, ActorState::WaitingItem, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunningGameHarness play(kinds);
        Level& level = play.UseWalledLevel(16, 12, 2.5f, 10.5f);
        Actor& target = play.PlaceBlocking(c.kind, 8.5f, 5.5f);
        target.SetState(c.state, play.GameMs());
        target.SetSolid(c.solid);
        Actor& missile = Launch(play, 71, 8.0f, 5.5f, 90);
        Fly(play, missile);
        EXPECT_EQ(missile.GetState(), c.stops ? ActorState::Dying : ActorState::FlyingMissile);
        EXPECT_EQ(target.GetHealth(), c.health);
        EXPECT_EQ(target.GetState(), c.after);
        EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlaySoundMissileBlocked"), c.blockedSounds);
        // Only the dead leave the grid.
        EXPECT_EQ(level.GetBlockingActor(8, 5) == &target, c.after != ActorState::Dying);
    }
}

// At difficulty 0 (outside the first game) a missile of damage d leaves 4 x (h / 4 - d).
TEST(Missiles, DamageInQuartersAtDifficultyZero)
{
    struct Case {
        int32_t gameId;
        int32_t difficulty;
        int16_t health;
        int16_t left;
    };
    for (const Case& c : {Case{1, 0, 50, 36}, Case{1, 1, 50, 47}, Case{1, 2, 50, 47}, Case{4, 0, 50, 47},
                          Case{0, 0, 21, 8}, Case{1, 0, 13, 0}}) {
        SCOPED_TRACE(c.gameId * 100 + c.difficulty * 10);
        RunningGameHarness play(GetOsselActorDefinitions(), c.gameId);
        play.Active().GetProgress().difficulty = c.difficulty;
        play.UseWalledLevel(16, 12, 2.5f, 10.5f);
        Actor& target = play.PlaceBlocking(55, 8.5f, 5.5f);
        target.SetHealth(c.health);
        Actor& missile = Launch(play, 71, 8.0f, 5.5f, 90); // damage 3
        Fly(play, missile);
        EXPECT_EQ(target.GetHealth(), c.left);
    }
}

// A killed monster leaves its cell for the slots, not solid and dying, and the monsters found
// follow; its next frames run from there.
TEST(Missiles, AKilledMonsterMovesToTheSlots)
{
    RunningGameHarness play(GetOsselActorDefinitions());
    Level& level = play.UseWalledLevel(16, 12, 2.5f, 10.5f);
    Actor& target = play.PlaceBlocking(55, 8.5f, 5.5f);
    target.SetHealth(2);
    play.Active().GetStatistics().Init(level);
    Actor& missile = Launch(play, 71, 8.0f, 5.5f, 90);
    Fly(play, missile);
    EXPECT_EQ(target.GetHealth(), 0);
    EXPECT_EQ(target.GetState(), ActorState::Dying);
    EXPECT_FALSE(target.IsSolid());
    EXPECT_EQ(level.GetBlockingActor(8, 5), nullptr);
    EXPECT_EQ(level.GetNonBlockingActor(1), &target);
    EXPECT_EQ(play.Active().GetStatistics().GetMonstersFound(), 1);
    ASSERT_TRUE(play.ActorFramesUntil([&] { return target.GetState() == ActorState::Dead; }, 50));
}

// A shot item shatters: "Item destroyed" for 1120 ms, the border at 62 for 228 ms, and four
// explosions (kind 20) within half a tile, each waiting under 12 tics before it bursts; in
// Ossel and in the later games that share the rule.
TEST(Missiles, AShotItemShatters)
{
    struct Items {
        const char* game;
        const ActorDefinitionMap& kinds;
        int32_t gameId;
        std::vector<uint16_t> items;
    };
    const Items games[] = {
        {"Ossel", GetOsselActorDefinitions(), 1, {21, 22, 23, 24, 25, 26}},
        {"Wyrmfallow", GetWyrmfallowActorDefinitions(), 2, {21}},
        {"Thornreach", GetThornreachActorDefinitions(), 3, {22}},
    };
    for (const Items& game : games) {
        for (const uint16_t item : game.items) {
            SCOPED_TRACE(testing::Message() << game.game << " item " << item);
            RunningGameHarness play(game.kinds, game.gameId);
            Level& level = play.UseWalledLevel(16, 12, 2.5f, 10.5f);
            play.PlaceBlocking(item, 8.5f, 5.5f);
            play.Active().GetStatistics().Init(level);
            Launch(play, 70, 8.0f, 5.5f, 90);
            play.ActorFrame(20);
            ASSERT_NE(play.Active().GetProgress().statusMessage, nullptr);
            EXPECT_STREQ(play.Active().GetProgress().statusMessage, "Item destroyed");
            EXPECT_EQ(play.Active().GetProgress().statusMessageEnd, play.ActualMs() + 1120);
            // Palette value 62 is colour 14.
            EXPECT_EQ(play.Active().GetBorderFlash().GetColour(play.Now() + 228), 14u);
            EXPECT_EQ(play.Active().GetBorderFlash().GetColour(play.Now() + 229), 0u);
            int explosions = 0;
            for (const auto& slot : level.GetNonBlockingActors()) {
                if (!slot || slot->GetDefinition().id != 20)
                    continue;
                explosions++;
                EXPECT_LE(std::fabs(slot->GetX() - 8.5f), 0.5f);
                EXPECT_LE(std::fabs(slot->GetY() - 5.5f), 0.5f);
                EXPECT_LT(slot->GetScratch2(), 12);
            }
            EXPECT_EQ(explosions, 4);
            // The explosions burst and go, the item too; it counts as found.
            ASSERT_TRUE(play.ActorFramesUntil([&] {
                for (const auto& slot : level.GetNonBlockingActors())
                    if (slot)
                        return false;
                return true;
            }));
            EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlaySoundChargedShot"), 4);
            EXPECT_EQ(play.Active().GetStatistics().GetItemsFound(), 1);
        }
    }
}

// An enemy missile reaching the player costs its scratch2 when positive (at most 255), else
// its kind's damage, halved at difficulty 0 outside the first game only when above 1; it dies
// there, god mode or not.
TEST(Missiles, EnemyMissilesHurtThePlayerByKindScratchAndDifficulty)
{
    struct Case {
        uint16_t kind;
        uint16_t scratch2;
        int32_t difficulty;
        int32_t gameId;
        bool godMode;
        int16_t health;
    };
    const Case cases[] = {
        {72, 0, 1, 1, false, 98},       {72, 0, 0, 1, false, 99},  {73, 0, 0, 1, false, 99},
        {73, 0, 1, 1, false, 99},       {74, 0, 0, 1, false, 88},  {74, 0, 0, 4, false, 75},
        {74, 0, 2, 0, false, 75},       {72, 40, 1, 1, false, 60}, {72, 40, 0, 1, false, 80},
        {72, 300, 1, 1, false, 0},      {72, 0x8000, 1, 1, false, 98}, {74, 0, 1, 1, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " scratch2 " << c.scratch2 << " difficulty " << c.difficulty
                                        << " game " << c.gameId);
        RunningGameHarness play(GetOsselActorDefinitions(), c.gameId);
        play.Active().GetProgress().difficulty = c.difficulty;
        play.Active().GetProgress().godMode = c.godMode;
        play.UseWalledLevel(16, 12, 5.5f, 5.5f);
        Actor& missile = Launch(play, c.kind, 5.5f, 6.0f, 0);
        missile.SetScratch2(c.scratch2);
        Fly(play, missile);
        EXPECT_EQ(play.Player().GetHealth(), c.health);
        EXPECT_EQ(missile.GetState(), ActorState::Dying);
        EXPECT_FLOAT_EQ(missile.GetY(), 6.0f);
        EXPECT_EQ(CountOf(play.Game().GetSounds(), "PlaySoundPlayerHurt(" + std::to_string(c.health) + ")"),
                  c.godMode ? 0 : 1);
    }
}

// Enemy missiles pass through monsters; player missiles pass the player.
TEST(Missiles, MissilesPassTheirOwnSide)
{
    RunningGameHarness play(GetOsselActorDefinitions());
    play.UseWalledLevel(16, 12, 8.1f, 5.5f);
    play.PlaceBlocking(55, 6.5f, 5.5f);
    Actor& enemy = Launch(play, 72, 6.0f, 5.5f, 90);
    Fly(play, enemy);
    EXPECT_EQ(enemy.GetState(), ActorState::FlyingMissile);
    Actor& shot = Launch(play, 70, 7.9f, 5.5f, 90);
    play.Active().RunActorAction(shot);
    EXPECT_EQ(shot.GetState(), ActorState::FlyingMissile);
    EXPECT_EQ(play.Player().GetHealth(), 100);
}

// An opening in the outer ring: every shot through it ends at the level's edge as on a wall.
// None flies on outside, so the slots never fill (a level's missiles find room in 85 of them)
// and every save, one with a shot in flight too, loads back.
TEST(Missiles, ShotsThroughAnOpeningInTheOuterRingEndAtTheLevelsEdge)
{
    constexpr int32_t ShootKey = SDLK_RCTRL;
    constexpr int Shots = 100;
    RunningGameHarness::Setup setup;
    MapArchiveWriter::Level hall = HandMadeLevels::Hall(12, 8, 2, 4, 4); // facing west, toward the opening
    HandMadeLevels::SetTile(hall, 0, 4, HandMadeLevels::Wall::Open);
    setup.levels = {hall};
    RunningGameHarness run(setup);
    run.StartPlaying();
    run.Game().ClearRecords();

    const auto expectEveryMissileInside = [&](const std::string& when) {
        const Level& level = run.CurrentLevel();
        for (const auto& actor : level.GetNonBlockingActors())
            if (actor) {
                EXPECT_GE(actor->GetX(), 0.0f) << when;
                EXPECT_LT(actor->GetX(), level.GetWidth()) << when;
            }
    };
    const auto expectSavedAndLoadedBack = [&](const std::string& when) {
        FailureReport failure;
        ASSERT_TRUE(run.Active().SaveGame("edge", &failure)) << when << ": " << failure.detail;
        ASSERT_TRUE(run.Active().LoadSavedGame("edge", &failure)) << when << ": " << failure.detail;
    };
    for (int shot = 0; shot < Shots; shot++) {
        run.Tap(ShootKey);
        run.Frames(40);
    }
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundShotFired"), Shots);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundMissileBlocked"), Shots) << "each ended at the edge";
    expectEveryMissileInside("after the shots");
    ASSERT_NO_FATAL_FAILURE(expectSavedAndLoadedBack("after the shots"));

    run.Tap(ShootKey);
    run.Frames(2);
    ASSERT_EQ(CountNonBlockingActors(run.CurrentLevel()), 1u) << "the last shot is in flight";
    ASSERT_NO_FATAL_FAILURE(expectSavedAndLoadedBack("with a shot in flight"));
    run.Frames(40);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundMissileBlocked"), Shots + 1);
    expectEveryMissileInside("after the last shot");
}
