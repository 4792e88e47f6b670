#include "tests/support/engine/RunningGameHarness.h"

#include "audio/AdlibSound.h"
#include "platform/ByteReader.h"
#include "tests/audio/OfflineAudio.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using HandMadeLevels::Hall;

// 16 ms of walking: 16 / 1000 x 70 tics x 5/64 tile.
constexpr float Step16 = 0.0875f;
// A frame of 80 ms counts as 50 ms.
constexpr float Step50 = 0.2734375f;

RunningGameHarness::Setup OneHall(uint16_t playerX = 10, uint16_t playerY = 10, int32_t gameId = 1)
{
    RunningGameHarness::Setup setup;
    setup.gameId = gameId;
    setup.levels = {Hall(20, 20, playerX, playerY)};
    return setup;
}

std::vector<std::string> Footsteps(const FakeGame& game)
{
    std::vector<std::string> steps;
    for (const std::string& sound : game.GetSounds())
        if (sound.rfind("PlaySoundFootstep", 0) == 0)
            steps.push_back(sound);
    return steps;
}

}

TEST(PlayerMovement, WalksFiveSixtyFourthsOfATilePerTicAndCapsLongFrames)
{
    RunningGameHarness run(OneHall());
    run.StartPlaying();
    run.Press(SDLK_UP);
    run.Frame(16);
    EXPECT_NEAR(run.Player().GetY(), 10.5f - Step16, 1e-5);
    run.Frame(80);
    EXPECT_NEAR(run.Player().GetY(), 10.5f - Step16 - Step50, 1e-5);
    EXPECT_FLOAT_EQ(run.Player().GetX(), 10.5f);
}

TEST(PlayerMovement, RunIsHalfAgainAsFastWhenItDiffersFromAlwaysRun)
{
    struct Case {
        bool alwaysRun;
        bool runHeld;
        float step;
    };
    for (const Case c : {Case{false, false, Step16}, Case{false, true, Step16 * 1.5f}, Case{true, false, Step16 * 1.5f},
                         Case{true, true, Step16}}) {
        SCOPED_TRACE(testing::Message() << "alwaysRun " << c.alwaysRun << ", Run held " << c.runHeld);
        RunningGameHarness run(OneHall());
        run.GameSettings().GetBool(SettingAlwaysRun).SetEnabled(c.alwaysRun);
        run.StartPlaying();
        run.Press(SDLK_DOWN);
        if (c.runHeld)
            run.Press(SDLK_RSHIFT);
        run.Frame(16);
        EXPECT_NEAR(run.Player().GetY(), 10.5f + c.step, 1e-5);
    }
}

// 70 degrees a second, three times as fast with QuickTurn, scaled by turnSpeed / 100.
TEST(PlayerMovement, TurnsSeventyDegreesASecond)
{
    struct Case {
        std::vector<int32_t> keys;
        int32_t turnSpeed;
        uint32_t frameMs;
        float angle;
    };
    const Case cases[] = {
        {{SDLK_RIGHT}, 100, 16, 1.12f},
        {{SDLK_RIGHT}, 100, 80, 3.5f},
        {{SDLK_RIGHT, SDLK_v}, 100, 16, 3.36f},
        {{SDLK_RIGHT, SDLK_TAB}, 250, 16, 8.4f},
        {{SDLK_RIGHT}, 250, 16, 2.8f},
        {{SDLK_LEFT}, 100, 16, 360.0f - 1.12f},
        {{SDLK_LEFT, SDLK_RIGHT}, 100, 16, 0.0f},
        {{SDLK_RALT, SDLK_RIGHT}, 100, 16, 0.0f}, // Strafe turns the turn keys into sidesteps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, speed " << c.turnSpeed << ", " << c.frameMs << " ms");
        RunningGameHarness run(OneHall());
        run.GameSettings().GetInt(SettingTurnSpeed).SetValue(c.turnSpeed);
        run.StartPlaying();
        for (const int32_t key : c.keys)
            run.Press(key);
        run.Frame(c.frameMs);
        // Left then right turns 0 to 358.88 and back to 360, which is 0.
        EXPECT_NEAR(std::fmod(run.Player().GetAngle(), 360.0f), c.angle, 1e-4);
    }
}

// The first row that the held actions match gives the direction of the step, relative to
// where the player faces.
TEST(PlayerMovement, TheEightMoveDirections)
{
    struct Case {
        std::vector<int32_t> keys;
        float facing;
        float direction;
    };
    const Case cases[] = {
        {{SDLK_UP, SDLK_a}, 0, 315},
        {{SDLK_DOWN, SDLK_a}, 0, 225},
        {{SDLK_UP, SDLK_d}, 0, 45},
        {{SDLK_DOWN, SDLK_d}, 0, 135},
        {{SDLK_UP}, 0, 0},
        {{SDLK_DOWN}, 0, 180},
        {{SDLK_a}, 0, 270},
        {{SDLK_d}, 0, 90},
        {{SDLK_UP, SDLK_RALT, SDLK_LEFT}, 0, 315},
        {{SDLK_RALT, SDLK_RIGHT}, 0, 90},
        {{SDLK_UP, SDLK_DOWN}, 0, 0},
        {{SDLK_a, SDLK_d}, 0, 270},
        {{SDLK_UP}, 90, 90},
        {{SDLK_d}, 200, 290},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys.size() << " keys, facing " << c.facing << ", to " << c.direction);
        RunningGameHarness run(OneHall());
        run.StartPlaying();
        run.Player().SetAngle(c.facing);
        for (const int32_t key : c.keys)
            run.Press(key);
        run.Frame(16);
        const double a = c.direction * 3.14159265 / 180.0;
        EXPECT_NEAR(run.Player().GetX(), 10.5 + Step16 * std::sin(a), 1e-4);
        EXPECT_NEAR(run.Player().GetY(), 10.5 - Step16 * std::cos(a), 1e-4);
        EXPECT_NEAR(run.Player().GetAngle(), c.facing, 1e-4);
    }
}

TEST(PlayerMovement, TheMouseTurnsByItsSensitivity)
{
    RunningGameHarness run(OneHall());
    run.StartPlaying();
    run.MoveMouse(10, 0);
    run.Frame();
    EXPECT_NEAR(run.Player().GetAngle(), 2.0f, 1e-5); // 10 x 10 / 50
    EXPECT_EQ(run.Input().GetMouseMoveX(), 0);
    run.GameSettings().GetInt(SettingMouseSensitivity).SetValue(20);
    run.MoveMouse(-5, 0);
    run.Frame();
    EXPECT_NEAR(run.Player().GetAngle(), 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(run.Player().GetY(), 10.5f) << "with mouse look the vertical motion does not walk";
}

// Without mouse look a push of the mouse walks for 100 ms of actual time.
TEST(PlayerMovement, WithoutMouseLookTheMouseWalksForAMoment)
{
    for (const int32_t push : {-3, 3}) {
        SCOPED_TRACE(push);
        RunningGameHarness run(OneHall());
        run.GameSettings().GetBool(SettingMouseLook).SetEnabled(false);
        run.StartPlaying();
        run.Frames(3);
        EXPECT_FLOAT_EQ(run.Player().GetY(), 10.5f) << "no push yet, no walk";
        run.MoveMouse(0, push);
        run.Frames(12);
        EXPECT_EQ(run.Input().GetMouseMoveY(), 0);
        // Pushed at actual time A, walking while A + 100 > actual: 7 frames of 16 ms.
        const float walked = 7 * Step16;
        EXPECT_NEAR(run.Player().GetY(), push < 0 ? 10.5f - walked : 10.5f + walked, 1e-4);
    }
}

// Each axis is tested alone, so a diagonal step into a wall slides along it.
TEST(PlayerMovement, SlidesAlongWalls)
{
    RunningGameHarness run(OneHall(10, 1));
    run.StartPlaying();
    run.Press(SDLK_UP);
    run.Press(SDLK_d);
    run.Frames(30);
    const float along = 30 * Step16 * std::sin(3.14159265f / 4);
    EXPECT_NEAR(run.Player().GetX(), 10.5f + along, 1e-3);
    // The wall row 0 is touched below y 1.3 (half size 0.3 plus half a tile).
    EXPECT_GE(run.Player().GetY(), 1.3f);
    EXPECT_LT(run.Player().GetY(), 1.3f + Step16);
}

// The first game with sticky walls undoes the whole step when either axis is refused.
// A level whose outer ring is open still ends at its edge: the player stops there instead of
// walking off the map.
TEST(PlayerMovement, TheLevelsEdgeStopsThePlayerWhereNoWallDoes)
{
    RunningGameHarness::Setup setup;
    setup.levels = {Hall(8, 8, 3, 1)};
    for (uint16_t x = 0; x < 8; x++)
        HandMadeLevels::SetTile(setup.levels[0], x, 0, 0); // the north wall taken away
    RunningGameHarness run(setup);
    run.StartPlaying();
    run.Press(SDLK_UP);
    run.Frames(60, 50);
    const float size = run.Player().GetDefinition().size;
    EXPECT_FLOAT_EQ(run.Player().GetX(), 3.5f);
    EXPECT_GE(run.Player().GetY() - size, 0.0f);
    EXPECT_LT(run.Player().GetY(), size + Step50);
}

TEST(PlayerMovement, StickyWallsStopTheFirstGameDead)
{
    for (const bool sticky : {false, true}) {
        SCOPED_TRACE(sticky);
        RunningGameHarness run(OneHall(10, 1, 4));
        run.GameSettings().GetBool(SettingStickyWalls).SetEnabled(sticky);
        run.StartPlaying();
        run.Press(SDLK_UP);
        run.Press(SDLK_d);
        run.Frames(10);
        const float x = run.Player().GetX();
        run.Frames(10);
        if (sticky)
            EXPECT_FLOAT_EQ(run.Player().GetX(), x);
        else
            EXPECT_GT(run.Player().GetX(), x + 0.5f);
    }
}

TEST(PlayerMovement, ASolidBlockingActorStopsThePlayer)
{
    RunningGameHarness::Setup setup = OneHall();
    // A still object (spawn code 46) two tiles ahead.
    setup.levels[0].floorPlane[8 * 20 + 10] = 46;
    RunningGameHarness run(setup);
    run.StartPlaying();
    run.Press(SDLK_UP);
    run.Frames(40);
    // Stopped where the squares meet: 8.5 + 0.5 + 0.3.
    EXPECT_NEAR(run.Player().GetY(), 9.3f, Step16);
    EXPECT_GE(run.Player().GetY(), 9.3f);
}

TEST(PlayerMovement, StandingStillMakesNoFootsteps)
{
    RunningGameHarness run(OneHall());
    run.StartPlaying();
    run.Frames(60);
    EXPECT_TRUE(Footsteps(run.Game()).empty());
}

// A footstep when the actual tics pass a multiple of 32 (within two tics), the feet in turn.
TEST(PlayerMovement, FootstepsComeEveryThirtyTwoTicsAlternatingFeet)
{
    RunningGameHarness run(OneHall());
    run.StartPlaying();
    run.Press(SDLK_UP);
    std::vector<std::pair<uint32_t, std::string>> steps;
    for (int frame = 0; frame < 60; frame++) {
        run.Game().ClearRecords();
        run.Frame(16);
        for (const std::string& step : Footsteps(run.Game()))
            steps.emplace_back(run.Active().GetActualMs(), step);
    }
    // Tics 32 and 33 (448-475 ms), then 64 and 65 (896-923 ms).
    const std::vector<std::pair<uint32_t, std::string>> expected = {
        {448, "PlaySoundFootstep(0)"}, {464, "PlaySoundFootstep(0)"},
        {896, "PlaySoundFootstep(1)"}, {912, "PlaySoundFootstep(1)"}};
    EXPECT_EQ(steps, expected);
}

// While a sound effect plays no footstep cuts it off.
TEST(PlayerMovement, NoFootstepWhileASoundPlays)
{
    OfflineAudio audio;
    StartSoundSystem();
    SetSoundMode(SoundMode::Adlib);
    std::vector<uint8_t> chunk;
    AppendU32LE(chunk, 200);
    AppendU16LE(chunk, 1);
    chunk.insert(chunk.end(), 17, 0); // instrument and block
    chunk.insert(chunk.end(), 200, 0x40);
    const AdlibSound sound(chunk.data(), static_cast<uint32_t>(chunk.size()));
    StartAdlibSound(sound); // stays playing: nothing services the timer

    RunningGameHarness run(OneHall());
    run.StartPlaying();
    run.Press(SDLK_UP);
    run.Frames(60);
    EXPECT_TRUE(Footsteps(run.Game()).empty());
    EXPECT_LT(run.Player().GetY(), 6.0f) << "the walk itself goes on";
}
