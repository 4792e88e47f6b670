#include "tests/support/engine/RunningGameHarness.h"

#include "audio/AdlibSound.h"
#include "platform/ByteReader.h"
#include "platform/Random.h"
#include "tests/audio/OfflineAudio.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using HandMadeLevels::Hall;
constexpr int32_t ShootKey = SDLK_RCTRL;

// A long hall with the player near its south end facing north, so shots fly for seconds.
RunningGameHarness::Setup LongHall(int32_t gameId = 1)
{
    RunningGameHarness::Setup setup;
    setup.gameId = gameId;
    setup.levels = {Hall(40, 64, 20, 60)};
    return setup;
}

std::vector<const Actor*> SlotActorsOfKind(const Level& level, uint16_t kind)
{
    std::vector<const Actor*> found;
    for (const auto& actor : level.GetNonBlockingActors())
        if (actor && actor->GetDefinition().id == kind)
            found.push_back(actor.get());
    return found;
}

// Opens a chest as the chest action does: its contents drawn, the timer paused.
void OpenChest(RunningGameHarness& run, int zappers, int xterminators, int potions)
{
    // The chest draws its Zappers, Xterminators and potions in this order.
    SeedRandomSoThat([&] {
        const int z = Random::Next() % 5;
        const int x = Random::Next() % 4;
        const int p = Random::Next() % 3;
        return z == zappers && x == xterminators && p == potions;
    });
    run.Active().GetInventory().RandomChestContents();
    run.Active().GetProgress().chestOpen = true;
    run.Active().GetTimer().Pause();
}

// An AdLib effect that keeps playing while nothing services the sound timer.
class PlayingSound {
public:
    PlayingSound()
    {
        StartSoundSystem();
        SetSoundMode(SoundMode::Adlib);
        AppendU32LE(chunk, 200);
        AppendU16LE(chunk, 1);
        chunk.insert(chunk.end(), 17, 0);
        chunk.insert(chunk.end(), 200, 0x40);
        sound = AdlibSound(chunk.data(), static_cast<uint32_t>(chunk.size()));
        StartAdlibSound(sound);
    }
    void Stop() { SetSoundMode(SoundMode::Off); }

private:
    OfflineAudio audio;
    std::vector<uint8_t> chunk;
    AdlibSound sound;
};

}

// With the meter on, five shots empty it; the sixth waits for 500 ms of refill.
TEST(PlayerActionsInPlay, TheChargeMeterPaysForShotsWhenSwitchedOn)
{
    RunningGameHarness run(LongHall());
    run.GameSettings().GetBool(SettingManaBar).SetEnabled(true);
    run.StartPlaying();
    EXPECT_TRUE(run.Active().GetChargeMeter().IsEnabled());
    run.Game().ClearRecords();
    for (int shot = 0; shot < 6; shot++) {
        run.Tap(ShootKey);
        run.Frame();
    }
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundShotFired"), 5);
    EXPECT_LT(run.Active().GetChargeMeter().GetCharge(), 500u);
    run.Frames(32);
    run.Tap(ShootKey);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundShotFired"), 6);

    // Switched off in play, the meter stops charging for shots.
    run.GameSettings().GetBool(SettingManaBar).SetEnabled(false);
    run.Frame();
    EXPECT_FALSE(run.Active().GetChargeMeter().IsEnabled());
    for (int shot = 0; shot < 8; shot++) {
        run.Tap(ShootKey);
        run.Frame();
    }
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundShotFired"), 14);
}

TEST(PlayerActionsInPlay, AShotIsAMissileOfThePlayersProjectileKindAlongHisFacing)
{
    RunningGameHarness run(LongHall());
    run.StartPlaying();
    run.Player().SetAngle(30.0f);
    run.Tap(ShootKey);
    const std::vector<const Actor*> shots = SlotActorsOfKind(run.CurrentLevel(), FakeKind::PlayerMissile);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0]->GetAngle(), 30.0f);
    EXPECT_TRUE(shots[0]->IsActive());
    EXPECT_NEAR(shots[0]->GetX(), run.Player().GetX(), 1.0f);
    EXPECT_NEAR(shots[0]->GetY(), run.Player().GetY(), 1.0f);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundShotFired"), 1);
}

// Holding Shoot fires once; with auto-fire again each time more than 250 ms have passed (the
// frame after the latch frees: 17 frames of 16 ms).
TEST(PlayerActionsInPlay, AutoFireRepeatsEvery250Ms)
{
    for (const bool autoFire : {false, true}) {
        SCOPED_TRACE(autoFire);
        RunningGameHarness run(LongHall());
        run.GameSettings().GetBool(SettingAutoFire).SetEnabled(autoFire);
        run.StartPlaying();
        run.Game().ClearRecords();
        run.Press(ShootKey);
        std::vector<uint32_t> shotTimes;
        for (int frame = 0; frame < 60; frame++) {
            const int before = CountOf(run.Game().GetSounds(), "PlaySoundShotFired");
            run.Frame();
            if (CountOf(run.Game().GetSounds(), "PlaySoundShotFired") > before)
                shotTimes.push_back(run.Active().GetActualMs());
        }
        if (autoFire)
            EXPECT_EQ(shotTimes, (std::vector<uint32_t>{32, 304, 576, 848}));
        else
            EXPECT_EQ(shotTimes, (std::vector<uint32_t>{32}));
    }
}

// The hand rises with a press, holds while Shoot is held, and sinks after a pause of about
// 1.7 s once released.
TEST(PlayerActionsInPlay, TheHandRisesAndSinks)
{
    RunningGameHarness run(LongHall());
    run.StartPlaying();
    run.Press(ShootKey);
    run.Frame();
    EXPECT_EQ(run.Active().GetPlayerActions().GetHandHeight(), 12);
    run.Frames(30);
    EXPECT_EQ(run.Active().GetPlayerActions().GetHandHeight(), 72);
    run.Release(ShootKey);
    run.Frames(100);
    EXPECT_EQ(run.Active().GetPlayerActions().GetHandHeight(), 72);
    run.Frames(80);
    EXPECT_EQ(run.Active().GetPlayerActions().GetHandHeight(), 0);
}

TEST(PlayerActionsInPlay, TheZapperFiresTenShotsMoreThan100MsApart)
{
    RunningGameHarness run(LongHall());
    run.StartPlaying();
    run.Tap(SDLK_z);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundItemNotAvailable"), 1);
    EXPECT_TRUE(SlotActorsOfKind(run.CurrentLevel(), FakeKind::PlayerMissile).empty());

    run.Active().GetInventory().AddZapper();
    run.Active().GetInventory().AddZapper();
    run.Game().ClearRecords();
    run.Press(SDLK_z);
    std::vector<uint32_t> shotTimes;
    for (int frame = 0; frame < 120; frame++) {
        if (frame == 1)
            run.Release(SDLK_z);
        if (frame == 20)
            run.Press(SDLK_z); // a new press during the burst is ignored
        if (frame == 21)
            run.Release(SDLK_z);
        const size_t before = SlotActorsOfKind(run.CurrentLevel(), FakeKind::PlayerMissile).size();
        run.Frame();
        if (SlotActorsOfKind(run.CurrentLevel(), FakeKind::PlayerMissile).size() > before)
            shotTimes.push_back(run.Active().GetActualMs());
    }
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundZapperFired"), 1);
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 1);
    ASSERT_EQ(shotTimes.size(), 10u);
    for (size_t i = 1; i < shotTimes.size(); i++)
        EXPECT_GT(shotTimes[i] - shotTimes[i - 1], 100u) << i;
}

TEST(PlayerActionsInPlay, AZapperKeyPressedDuringABurstAndHeldStartsTheNextWhenItEnds)
{
    RunningGameHarness run(LongHall());
    run.StartPlaying();
    run.Active().GetInventory().AddZapper();
    run.Active().GetInventory().AddZapper();
    run.Game().ClearRecords();
    size_t shots = 0;
    for (int frame = 0; frame < 200; frame++) {
        if (frame == 0 || frame == 20)
            run.Press(SDLK_z); // the second press falls in the burst and is held until both are over
        if (frame == 1)
            run.Release(SDLK_z);
        const size_t before = SlotActorsOfKind(run.CurrentLevel(), FakeKind::PlayerMissile).size();
        run.Frame();
        shots += SlotActorsOfKind(run.CurrentLevel(), FakeKind::PlayerMissile).size() > before ? 1 : 0;
    }
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundZapperFired"), 2);
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 0);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundItemNotAvailable"), 0) << "the held key starts no third";
    EXPECT_EQ(shots, 20u) << "two bursts of ten";
}

// The Xterminator spreads 16 missiles of the next kind at 22.5-degree steps.
TEST(PlayerActionsInPlay, TheXterminatorSpreadsSixteenMissiles)
{
    RunningGameHarness run(LongHall());
    run.StartPlaying();
    run.Player().SetAngle(45.0f);
    // Presses count only 667 ms after the last one, and after the level start.
    run.Tap(SDLK_x);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundItemNotAvailable"), 0);
    run.Frames(45);
    run.Tap(SDLK_x);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundItemNotAvailable"), 1);

    run.Active().GetInventory().AddXterminator();
    run.Game().ClearRecords();
    run.Frames(45);
    run.Tap(SDLK_x);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundXterminatorFired"), 1);
    EXPECT_EQ(run.Active().GetInventory().GetXterminators(), 0);
    const std::vector<const Actor*> missiles = SlotActorsOfKind(run.CurrentLevel(), FakeKind::ChargedMissile);
    ASSERT_EQ(missiles.size(), 16u);
    for (size_t i = 0; i < missiles.size(); i++)
        EXPECT_FLOAT_EQ(missiles[i]->GetAngle(), 22.5f * static_cast<float>(i)) << i;
}

TEST(PlayerActionsInPlay, AnXterminatorWithoutItsKindIsStillUsedAndHeard)
{
    RunningGameHarness::Setup setup = LongHall();
    setup.prepare = [](FakeGame& game) { game.Definitions().erase(FakeKind::ChargedMissile); };
    RunningGameHarness run(setup);
    run.StartPlaying();
    run.Active().GetInventory().AddXterminator();
    run.Frames(45);
    run.Tap(SDLK_x);
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundXterminatorFired"), 1);
    EXPECT_EQ(run.Active().GetInventory().GetXterminators(), 0);
    for (const auto& actor : run.CurrentLevel().GetNonBlockingActors())
        EXPECT_EQ(actor, nullptr);
}

// The first game charges while Shoot is held: a release at full charge fires the next kind
// with its own sound, an early release a normal shot; its Zapper fires the next kind too.
TEST(PlayerActionsInPlay, TheFirstGamesChargedShot)
{
    RunningGameHarness run(LongHall(4));
    run.StartPlaying();
    run.Press(ShootKey);
    run.Frames(5);
    run.Release(ShootKey);
    run.Frame();
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundShotFired"), 1);
    EXPECT_EQ(SlotActorsOfKind(run.CurrentLevel(), FakeKind::PlayerMissile).size(), 1u);

    run.Press(ShootKey);
    ASSERT_TRUE(run.RunUntil([&] { return run.Active().GetPlayerActions().GetHandCharge() == 56; }, 200));
    run.Release(ShootKey);
    run.Frame();
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundChargedShot"), 1);
    EXPECT_EQ(SlotActorsOfKind(run.CurrentLevel(), FakeKind::ChargedMissile).size(), 1u);

    run.Active().GetInventory().AddZapper();
    run.Tap(SDLK_z);
    EXPECT_EQ(SlotActorsOfKind(run.CurrentLevel(), FakeKind::ChargedMissile).size(), 2u);
}

// An open chest hands out one item per frame, each after the last one's sound, then closes
// and lets the clock run again; an item at 99 is dropped silently.
TEST(PlayerActionsInPlay, AChestHandsOutItsItemsOneByOne)
{
    RunningGameHarness run(LongHall());
    run.StartPlaying();
    OpenChest(run, 2, 0, 1);
    run.Game().ClearRecords();
    run.Frame();
    run.Frame();
    run.Frame();
    EXPECT_EQ(run.Game().GetSounds(),
              (std::vector<std::string>{"PlaySoundZapperPickUp", "PlaySoundZapperPickUp", "PlaySoundPotionPickUp"}));
    EXPECT_TRUE(run.Active().GetProgress().chestOpen);
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    run.Frame();
    EXPECT_FALSE(run.Active().GetProgress().chestOpen);
    EXPECT_FALSE(run.Active().GetTimer().IsPaused());
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 2);
    EXPECT_EQ(run.Active().GetInventory().GetPotions(), 1);

    for (int i = 0; i < 97; i++)
        run.Active().GetInventory().AddZapper();
    ASSERT_EQ(run.Active().GetInventory().GetZappers(), 99);
    OpenChest(run, 1, 1, 0);
    run.Game().ClearRecords();
    run.Frames(3);
    EXPECT_EQ(run.Game().GetSounds(), std::vector<std::string>{"PlaySoundXterminatorPickUp"});
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 99);
    EXPECT_FALSE(run.Active().GetProgress().chestOpen);
}

TEST(PlayerActionsInPlay, AChestWaitsForTheMenuAScrollAndAPlayingSound)
{
    RunningGameHarness::Setup setup = LongHall();
    setup.prepare = [](FakeGame& game) {
        game.Definitions().at(FakeKind::Key).animations[ActorState::Touched].frames[0].action =
            ActorAction::GiveScroll;
    };
    RunningGameHarness run(setup);
    run.StartPlaying();
    run.Active().GetInventory().AddScroll(0);
    OpenChest(run, 3, 0, 0);

    run.Active().OpenMenu();
    run.Frames(3);
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 0) << "the menu is shown";
    run.Menu().SetActive(false);
    run.Tap(SDLK_1);
    ASSERT_EQ(run.Active().GetProgress().shownScroll, 0);
    run.Frames(3);
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 0) << "a scroll is shown";
    // Closing the scroll leaves the chest's pause, and the chest goes on in that frame.
    run.Tap(SDLK_RETURN);
    EXPECT_TRUE(run.Active().GetTimer().IsPaused());
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 1);

    PlayingSound sound;
    run.Frames(3);
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 1) << "a sound plays";
    sound.Stop();
    run.Frame();
    EXPECT_EQ(run.Active().GetInventory().GetZappers(), 2);
}

// Each odd step of the ending waits for the sound of the step before.
TEST(PlayerActionsInPlay, TheEndingWaitsForEachSound)
{
    RunningGameHarness run(LongHall());
    run.StartPlaying();
    PlayingSound sound;
    run.Active().SetState(ActiveGameState::EndingSequence);
    run.Frames(5);
    EXPECT_EQ(run.Active().GetProgress().endingStep, 1);
    sound.Stop();
    run.Frames(11);
    EXPECT_EQ(run.Active().GetProgress().endingStep, 12);
}

// Bonus points arrive in steps of 1000, 100 or up to 20, at least 101 ms apart, each heard.
TEST(PlayerActionsInPlay, ABonusOf1234ArrivesInFiveSteps)
{
    RunningGameHarness run(LongHall());
    run.StartPlaying();
    run.Game().ClearRecords();
    run.Active().GetScore().AddPoints(1234);
    std::vector<uint32_t> amounts;
    std::vector<uint32_t> times;
    uint32_t score = 0;
    for (int frame = 0; frame < 60; frame++) {
        run.Frame();
        const uint32_t now = run.Active().GetScore().GetScore();
        if (now != score) {
            amounts.push_back(now - score);
            times.push_back(run.Active().GetActualMs());
            score = now;
        }
    }
    EXPECT_EQ(amounts, (std::vector<uint32_t>{1000, 100, 100, 20, 14}));
    for (size_t i = 1; i < times.size(); i++)
        EXPECT_GE(times[i] - times[i - 1], 101u) << i;
    EXPECT_EQ(CountOf(run.Game().GetSounds(), "PlaySoundPointsAdded"), 5);

    // Nothing arrives while the menu is shown.
    run.Active().GetScore().AddPoints(50);
    run.Active().OpenMenu();
    run.Frames(20);
    EXPECT_EQ(run.Active().GetScore().GetScore(), 1234u);
}
