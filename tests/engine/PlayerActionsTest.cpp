/*
 * Checks PlayerActions frame by frame against fixed times in milliseconds. It covers the held
 * flags and the name of the current action, the plain and charged Magick Missile shots with their
 * hand height and charge, and the Zapper and Xterminator triggers. The shot tests go through
 * ShotFixture, which sets Shoot each frame, then advances a ShotChargeMeter, then asks
 * PlayerActions whether a shot fires. This order means the shot sees the meter refilled up to that
 * frame. Expected heights and charges come from 70 tics per second.
 */
#include "engine/PlayerActions.h"

#include "engine/ShotChargeMeter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
constexpr ShotChargeMeterLayout Layout { 160, 114, 11, 3 };

// Drives the hand and shot frame by frame the way the running game does.
class ShotFixture : public testing::Test {
protected:
    PlayerActions actions;
    ShotChargeMeter meter { Layout };
    bool chargedShot = false; // the first game's way of shooting
    bool autoFire = false;

    // One game frame; the update returns true only on the frame a shot fires.
    bool Frame(uint32_t now, bool shootHeld)
    {
        actions.SetActive(ControlAction::Shoot, shootHeld);
        meter.Update(now);
        return chargedShot ? actions.UpdateChargedShot(now, autoFire, meter)
                           : actions.UpdateHandAndShot(now, autoFire, meter);
    }
    // Frames every `step` ms from `from` up to and including `to`; the times of the shots.
    std::vector<uint32_t> Frames(uint32_t from, uint32_t to, uint32_t step, bool shootHeld)
    {
        std::vector<uint32_t> shots;
        for (uint32_t now = from; now <= to; now += step)
            if (Frame(now, shootHeld))
                shots.push_back(now);
        return shots;
    }
};
}

// Actions 1 up to ControlActionCount - 1 each keep their own flag. None, a value past the end and
// a negative value are never held, whatever is set. Reset leaves held keys alone, so Automap from
// the loop stays active.
TEST(PlayerActionsTest, HeldFlagsForActionsOneToFourteenOnly)
{
    PlayerActions actions;
    for (int32_t i = 1; i < ControlActionCount; ++i) {
        const auto action = static_cast<ControlAction>(i);
        EXPECT_FALSE(actions.IsActive(action));
        actions.SetActive(action, true);
        EXPECT_TRUE(actions.IsActive(action));
    }
    actions.SetActive(ControlAction::None, true);
    EXPECT_FALSE(actions.IsActive(ControlAction::None));
    actions.SetActive(static_cast<ControlAction>(15), true);
    EXPECT_FALSE(actions.IsActive(static_cast<ControlAction>(15)));
    EXPECT_FALSE(actions.IsActive(static_cast<ControlAction>(-1)));
    actions.SetActive(ControlAction::Run, false);
    EXPECT_FALSE(actions.IsActive(ControlAction::Run));
    actions.Reset();
    EXPECT_TRUE(actions.IsActive(ControlAction::Automap)) << "a reset keeps the held keys";
}

// The first rule that matches gives the name: Advancing, Retreating, Turning (Quick Turning with
// QuickTurn), Sidestepping, then Viewing. So MoveForward with MoveBackward gives Advancing.
// Strafe, Run, UsePotion, Automap and QuickTurn alone give Viewing.
TEST(PlayerActionsTest, TheCurrentActionNameTakesTheFirstThatApplies)
{
    using A = ControlAction;
    const struct {
        std::vector<A> held;
        const char* name;
    } cases[] = {
        { {}, "Viewing" },
        { { A::Strafe, A::Run, A::UsePotion, A::Automap, A::QuickTurn }, "Viewing" },
        { { A::StrafeLeft }, "Sidestepping" },
        { { A::StrafeRight }, "Sidestepping" },
        { { A::TurnLeft, A::StrafeRight }, "Turning" },
        { { A::TurnRight }, "Turning" },
        { { A::TurnRight, A::QuickTurn }, "Quick Turning" },
        { { A::MoveBackward, A::TurnLeft }, "Retreating" },
        { { A::MoveForward, A::MoveBackward }, "Advancing" },
    };
    for (const auto& c : cases) {
        PlayerActions actions;
        for (A action : c.held)
            actions.SetActive(action, true);
        EXPECT_EQ(actions.GetCurrentActionName(), c.name);
    }
}

// A weapon in use names the action ahead of MoveForward. The name follows the polled state, so
// each release is polled through its own call before Advancing comes back.
TEST(PlayerActionsTest, WeaponsInUseNameTheActionBeforeMovement)
{
    ShotChargeMeter meter(Layout);
    PlayerActions actions;
    actions.SetActive(ControlAction::MoveForward, true);
    actions.SetActive(ControlAction::ShootXterm, true);
    // 1000 is more than 667 ms after time 0, where a new PlayerActions starts.
    EXPECT_TRUE(actions.IsXterminatorTriggered(1000));
    EXPECT_EQ(actions.GetCurrentActionName(), "Xterminator");
    actions.SetActive(ControlAction::ShootZappper, true);
    EXPECT_TRUE(actions.IsZapperTriggered());
    EXPECT_EQ(actions.GetCurrentActionName(), "Zapper");
    actions.SetActive(ControlAction::Shoot, true);
    EXPECT_TRUE(actions.UpdateHandAndShot(1000, false, meter));
    EXPECT_EQ(actions.GetCurrentActionName(), "Magick Missile");

    actions.SetActive(ControlAction::Shoot, false);
    actions.UpdateHandAndShot(1010, false, meter);
    actions.SetActive(ControlAction::ShootZappper, false);
    actions.IsZapperTriggered();
    actions.SetActive(ControlAction::ShootXterm, false);
    actions.IsXterminatorTriggered(1010);
    EXPECT_EQ(actions.GetCurrentActionName(), "Advancing");
}

TEST_F(ShotFixture, HoldingShootWithoutAutoFireFiresOnceWhileTheHandRisesToItsTop)
{
    // Half tics: (ms * 70 / 1000) / 2; 12 pixels at once, 6 more per half tic.
    const struct {
        uint32_t now;
        bool fired;
        uint16_t height;
    } frames[] = {
        { 1000, true, 12 },
        { 1028, false, 12 }, // 1 tic
        { 1029, false, 18 }, // 2 tics
        { 1057, false, 18 }, // 3 tics
        { 1058, false, 24 }, // 4 tics
        { 1143, false, 42 }, // 10 tics: 5 half tics
        { 1200, false, 54 }, // 14 tics
        { 1229, false, 60 },
        { 1258, false, 66 },
        { 1285, false, 66 },
        { 1286, false, 72 }, // 20 tics
        { 1400, false, 72 },
        { 9000, false, 72 },
    };
    // At 1143, 143 ms are 10 tics, which is 5 half tics, so 12 + 30 = 42. At 1286, 20 tics give 12
    // + 60 = 72, the top, held through 9000. The plain shot never shows a charge.
    for (const auto& f : frames) {
        EXPECT_EQ(Frame(f.now, true), f.fired) << f.now;
        EXPECT_EQ(actions.GetHandHeight(), f.height) << f.now;
        EXPECT_EQ(actions.GetHandCharge(), 0) << f.now;
    }
}

// Each new press fires and adds 12 to the current height. After 100 ms (7 tics, 3 half tics) the
// hand is at 30, and the next two presses lift it to 42 and 54.
TEST_F(ShotFixture, EachPressFiresOnceAndARaisedHandRisesFromWhereItIs)
{
    EXPECT_TRUE(Frame(1000, true));
    EXPECT_FALSE(Frame(1100, true));
    EXPECT_EQ(actions.GetHandHeight(), 12 + 6 * 3);
    EXPECT_FALSE(Frame(1120, false));
    EXPECT_EQ(actions.GetHandHeight(), 30) << "the hand holds still after the release";
    EXPECT_TRUE(Frame(1140, true));
    EXPECT_EQ(actions.GetHandHeight(), 42);
    EXPECT_FALSE(Frame(1160, false));
    EXPECT_TRUE(Frame(1180, true));
    EXPECT_EQ(actions.GetHandHeight(), 54);
}

// After release the hand stays at 72 for 120 tics, then loses a pixel per tic. At 3053, 1743 ms
// are 122 tics, giving 70. At 4053, 192 tics bring it to 0.
TEST_F(ShotFixture, TheHandRestsAboutOnePointSevenSecondsThenSinksAPixelPerTic)
{
    Frames(1000, 1300, 10, true);
    ASSERT_EQ(actions.GetHandHeight(), 72);
    // Released at 1310: u counts from there; 60 half tics are 1715 ms.
    const struct {
        uint32_t now;
        uint16_t height;
    } frames[] = {
        { 1310, 72 }, { 2000, 72 }, { 3024, 72 }, { 3025, 72 }, { 3053, 70 }, { 3082, 68 }, { 3539, 36 },
        { 4053, 0 }, { 4100, 0 }, { 60000, 0 },
    };
    for (const auto& f : frames) {
        EXPECT_FALSE(Frame(f.now, false));
        EXPECT_EQ(actions.GetHandHeight(), f.height) << f.now;
    }
}

TEST_F(ShotFixture, WithAutoFireHoldingFiresAgainOnceMoreThan250MsHavePassed)
{
    autoFire = true;
    // At 10 ms frames the shots fall 270 ms apart: 1260 clears the latch and 1270 fires. At 100 ms
    // frames, 3300 clears and 3400 fires.
    EXPECT_EQ(Frames(1000, 2100, 10, true), (std::vector<uint32_t> { 1000, 1270, 1540, 1810, 2080 }));
    // The first frame past 250 ms clears the latch, the next one fires.
    EXPECT_FALSE(Frame(2990, false));
    EXPECT_EQ(Frames(3000, 3600, 100, true), (std::vector<uint32_t> { 3000, 3400 }));
}

TEST_F(ShotFixture, TheMeterPaysFiveShotsThenOneMoreEvery500Ms)
{
    meter.Reset(true);
    std::vector<uint32_t> shots;
    for (uint32_t now = 10; now <= 1500; now += 10) {
        if (Frame(now, (now / 10) % 2 == 1)) // pressed and released every other frame
            shots.push_back(now);
    }
    // Five from the full meter, which then holds 80 (what 80 ms gave back) and pays again
    // once it has refilled to 500, 420 ms after the fifth shot.
    ASSERT_GE(shots.size(), 6u);
    EXPECT_EQ(std::vector<uint32_t>(shots.begin(), shots.begin() + 6),
        (std::vector<uint32_t> { 10, 30, 50, 70, 90, 510 }));

    // Reset(false) switches the meter off. Nothing fires while Shoot stays up, and each of the 20
    // presses from 3000 then fires.
    meter.Reset(false);
    EXPECT_EQ(Frames(2000, 2990, 10, false).size(), 0u);
    size_t count = 0;
    for (uint32_t now = 3000; now < 3400; now += 10)
        count += Frame(now, (now / 10) % 2 == 0) ? 1 : 0;
    EXPECT_EQ(count, 20u) << "switched off, every press fires";
}

// A charged shot fires on release, and its charge is half the tics held. 500 ms are 35 tics, so
// 17. 1600 ms are 112 tics, so 56, which is the most it reaches.
TEST_F(ShotFixture, ChargedShotReleasedEarlyFiresAndAtFullChargeFiresWithTheChargeShown)
{
    chargedShot = true;
    EXPECT_FALSE(Frame(1000, true));
    EXPECT_EQ(actions.GetHandCharge(), 0);
    EXPECT_EQ(actions.GetHandHeight(), 12);
    EXPECT_FALSE(Frame(1500, true));
    EXPECT_EQ(actions.GetHandCharge(), 17); // 35 tics
    EXPECT_TRUE(Frame(1510, false));
    EXPECT_EQ(actions.GetHandCharge(), 17) << "kept for the frame of the release";
    EXPECT_FALSE(Frame(1520, false));
    EXPECT_EQ(actions.GetHandCharge(), 0);

    EXPECT_FALSE(Frame(2000, true));
    EXPECT_FALSE(Frame(3599, true));
    EXPECT_EQ(actions.GetHandCharge(), 55);
    EXPECT_FALSE(Frame(3600, true));
    EXPECT_EQ(actions.GetHandCharge(), 56);
    EXPECT_FALSE(Frame(9000, true));
    EXPECT_EQ(actions.GetHandCharge(), 56);
    EXPECT_EQ(actions.GetHandHeight(), 72);
    EXPECT_TRUE(Frame(9010, false));
    EXPECT_EQ(actions.GetHandCharge(), 56);
    EXPECT_FALSE(actions.IsActive(ControlAction::Shoot)) << "the charged kind: full charge, Shoot released";
}

// Held with auto fire, it fires every 300 ms at 50 ms frames. Held from 5000 it fires six times
// and still reaches 56, so that release fires.
TEST_F(ShotFixture, ChargedShotWithAutoFireFiresWhileHeldAndOnReleaseOnlyAtFullCharge)
{
    chargedShot = true;
    autoFire = true;
    EXPECT_EQ(Frames(1000, 1850, 50, true), (std::vector<uint32_t> { 1000, 1300, 1600 }));
    EXPECT_FALSE(Frame(1910, false)) << "released below full charge";
    EXPECT_EQ(Frames(1920, 4000, 50, false).size(), 0u);

    EXPECT_EQ(Frames(5000, 6700, 100, true).size(), 6u);
    EXPECT_EQ(actions.GetHandCharge(), 56);
    EXPECT_TRUE(Frame(6710, false));
}

// Five payments empty the full meter. The release at 300 is refused, and the one at 500 is paid,
// leaving 0.
TEST_F(ShotFixture, ChargedShotReleaseNeedsTheMeterToPay)
{
    chargedShot = true;
    meter.Reset(true);
    for (int i = 0; i < 5; ++i)
        meter.TryConsumeCharge();
    EXPECT_FALSE(Frame(1, true));
    EXPECT_FALSE(Frame(300, false)) << "the meter holds 300";
    EXPECT_FALSE(Frame(400, true));
    EXPECT_TRUE(Frame(500, false));
    EXPECT_EQ(meter.GetCharge(), 0u);
}

// Shots come on the first frame more than 100 ms after the last, so at 20 ms frames they fall 120
// ms apart. A burst is ten shots. The press at 1500 falls mid-burst, and the loop ends five shots
// into the second burst.
TEST(PlayerActionsZapperTest, OnePressStartsABurstOfTenShotsMoreThan100MsApart)
{
    PlayerActions actions;
    std::vector<uint32_t> triggers;
    std::vector<uint32_t> shots;
    for (uint32_t now = 1000; now < 3500; now += 20) {
        // Pressed at 1000 and held; pressed again during the burst at 1500; again at 3000.
        const bool held = now < 1200 || (now >= 1500 && now < 1600) || now >= 3000;
        actions.SetActive(ControlAction::ShootZappper, held);
        if (actions.IsZapperTriggered()) {
            triggers.push_back(now);
            actions.StartZapperBurst();
        }
        if (actions.IsNextZapperShotDue(now))
            shots.push_back(now);
    }
    EXPECT_EQ(triggers, (std::vector<uint32_t> { 1000, 3000 })) << "the press during the burst is ignored";
    const std::vector<uint32_t> expected { 1000, 1120, 1240, 1360, 1480, 1600, 1720, 1840, 1960, 2080, 3000, 3120,
        3240, 3360, 3480 };
    EXPECT_EQ(shots, expected);
}

// A press held past the burst's end triggers once that burst is over. At 101 ms steps the ten
// shots take 200 to 1109, and the check at 1210 ends the loop.
TEST(PlayerActionsZapperTest, APressDuringABurstHeldPastItsEndStartsTheNextBurst)
{
    PlayerActions actions;
    actions.SetActive(ControlAction::ShootZappper, true);
    ASSERT_TRUE(actions.IsZapperTriggered());
    actions.StartZapperBurst();
    actions.SetActive(ControlAction::ShootZappper, false);
    EXPECT_FALSE(actions.IsZapperTriggered());
    actions.SetActive(ControlAction::ShootZappper, true); // pressed again and held
    EXPECT_FALSE(actions.IsZapperTriggered());
    EXPECT_NE(actions.GetCurrentActionName(), "Zapper") << "the press started nothing";
    // Frame by frame as the running game asks: the trigger first, then the burst's next shot.
    int shots = 0;
    uint32_t now = 200;
    for (; now < 5000 && !actions.IsZapperTriggered(); now += 101)
        shots += actions.IsNextZapperShotDue(now) ? 1 : 0;
    EXPECT_EQ(shots, 10) << "the same press starts the next burst once this one is over";
    EXPECT_EQ(now, 200u + 101u * 10u);
    actions.StartZapperBurst();
    EXPECT_EQ(actions.GetCurrentActionName(), "Zapper");
    for (; actions.IsNextZapperShotDue(now); now += 101) {
    }
    EXPECT_FALSE(actions.IsZapperTriggered()) << "the press that started a burst starts only that one";
}

// A new press fires only when more than 667 ms have passed since the last shot. A press refused
// for timing is used up, so 700 does not fire. From 1800, 2467 is exactly 667 ms and is refused.
TEST(PlayerActionsXterminatorTest, OncePerPressAndNotWithin667MsOfTheLast)
{
    const struct {
        uint32_t now;
        bool held;
        bool fired;
    } frames[] = {
        { 500, true, false }, // within 667 ms of time 0 after a reset
        { 700, true, false }, // the same press, later
        { 800, false, false },
        { 900, true, true },
        { 1000, true, false }, // held: once per press
        { 1100, false, false },
        { 1500, true, false }, // 600 ms after the last
        { 1600, true, false }, // past 667 ms, but the same press
        { 1700, false, false },
        { 1800, true, true },
        { 1900, false, false },
        { 2467, true, false }, // exactly 667 ms
        { 2468, false, false },
        { 2469, true, true },
    };
    PlayerActions actions;
    for (const auto& f : frames) {
        actions.SetActive(ControlAction::ShootXterm, f.held);
        EXPECT_EQ(actions.IsXterminatorTriggered(f.now), f.fired) << f.now;
    }
}

// 1000 ms held are 70 tics, so the charge is 35 and the hand is at 72.
TEST(PlayerActionsTest, ResetLowersTheHandAndClearsTheTimings)
{
    ShotChargeMeter meter(Layout);
    PlayerActions actions;
    actions.SetActive(ControlAction::Shoot, true);
    actions.SetActive(ControlAction::ShootXterm, true);
    actions.UpdateChargedShot(5000, false, meter);
    actions.UpdateChargedShot(6000, false, meter);
    EXPECT_TRUE(actions.IsXterminatorTriggered(6000));
    actions.StartZapperBurst();
    EXPECT_TRUE(actions.IsNextZapperShotDue(6000));
    ASSERT_EQ(actions.GetHandHeight(), 72);
    ASSERT_EQ(actions.GetHandCharge(), 35);

    actions.Reset();
    EXPECT_EQ(actions.GetHandHeight(), 0);
    EXPECT_EQ(actions.GetHandCharge(), 0);
    EXPECT_FALSE(actions.IsNextZapperShotDue(7000)) << "the burst is gone";
    EXPECT_TRUE(actions.IsXterminatorTriggered(668)) << "the Xterminator latch and time are cleared";
    // The shot latch is cleared too: the next frame of the new level starts a new charge.
    EXPECT_FALSE(actions.UpdateChargedShot(100, false, meter));
    // Shoot is still held after the reset, so this frame starts a fresh charge at height 12.
    EXPECT_EQ(actions.GetHandHeight(), 12);
}
