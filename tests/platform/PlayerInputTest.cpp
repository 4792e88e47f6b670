/*
 * Checks PlayerInput through the sampling functions, with a fake keyboard and a fake clock instead
 * of real devices. ApplyKeyboardState takes an array of down flags indexed by scancode, its length
 * and a function from scancode to keycode; ApplyMouseSample takes a time and a sample of motion, a
 * button bit mask and whether the mouse is in the window. Newly-pressed flags are set by sampling
 * and stay set until ClearNewlyPressed or ClearAll. IsMouseSampleDue limits mouse reads to one
 * every 10 ms, and UpdatePlayerInput does the same reading through SDL and Clock.
 */
#include "platform/Clock.h"
#include "platform/PlayerInput.h"
#include "platform/PlayerInputSampling.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

namespace {
// A small keyboard: scancode i gives keycode 100 + i, except 6 and 7, which are twins of
// one keycode (as left and right keys of one kind can be on some layouts), and 8, which
// has no keycode.
int32_t FakeKeycode(int32_t scancode)
{
    if (scancode == 6 || scancode == 7)
        return 500;
    if (scancode == 8)
        return 0;
    return 100 + scancode;
}

struct FakeKeyboard {
    std::array<uint8_t, 10> down{};
    // The length passed is 10, so scancodes 0 to 9 are sampled, including the twins and the
    // scancode with no keycode.
    void Sample(PlayerInput& input) const { ApplyKeyboardState(input, down.data(), int32_t(down.size()), &FakeKeycode); }
};
}

TEST(PlayerInputTest, PressSetsNewlyPressedUntilCleared)
{
    PlayerInput input;
    FakeKeyboard keyboard;
    EXPECT_FALSE(input.IsKeyNewlyPressed(102));
    keyboard.Sample(input);
    EXPECT_FALSE(input.AnyKeyNewlyPressed());

    keyboard.down[2] = 1;
    keyboard.Sample(input);
    EXPECT_TRUE(input.IsKeyHeld(102));
    EXPECT_TRUE(input.IsKeyNewlyPressed(102));
    keyboard.Sample(input);
    // Sampling again while the key stays down neither clears the flag nor needs it cleared.
    EXPECT_TRUE(input.IsKeyNewlyPressed(102)); // still, until a reader clears it

    keyboard.down[2] = 0;
    keyboard.Sample(input);
    EXPECT_FALSE(input.IsKeyHeld(102));
    EXPECT_TRUE(input.IsKeyNewlyPressed(102)); // a release keeps the flag
    input.ClearNewlyPressed();
    EXPECT_FALSE(input.AnyKeyNewlyPressed());

    // A key held through a clear is not newly pressed again.
    keyboard.down[4] = 1;
    keyboard.Sample(input);
    input.ClearNewlyPressed();
    keyboard.Sample(input);
    EXPECT_TRUE(input.IsKeyHeld(104));
    EXPECT_FALSE(input.IsKeyNewlyPressed(104));
    // 0 is what comes back when no key is newly pressed.
    EXPECT_EQ(input.GetFirstNewlyPressedKey(), 0);

    keyboard.down[5] = 1;
    keyboard.down[3] = 1;
    keyboard.Sample(input);
    // 103 rather than 105: scancode 3 comes before 5, and keycode 103 before 105 as well.
    EXPECT_EQ(input.GetFirstNewlyPressedKey(), 103);
}

TEST(PlayerInputTest, TwinScancodesOfOneKeycodeCountAsOneKey)
{
    PlayerInput input;
    FakeKeyboard keyboard;
    keyboard.down[6] = 1; // the twin with the higher scancode (7) stays up
    keyboard.Sample(input);
    EXPECT_TRUE(input.IsKeyHeld(500));
    EXPECT_TRUE(input.IsKeyNewlyPressed(500));
    input.ClearNewlyPressed();
    keyboard.Sample(input);
    EXPECT_TRUE(input.IsKeyHeld(500));
    EXPECT_FALSE(input.IsKeyNewlyPressed(500));

    keyboard.down[6] = 0;
    keyboard.down[7] = 1;
    // Moving from twin 6 to twin 7 in one sample keeps the key held with no new press, because
    // both map to keycode 500.
    keyboard.Sample(input);
    EXPECT_FALSE(input.IsKeyNewlyPressed(500));
    keyboard.down[7] = 0;
    keyboard.Sample(input);
    EXPECT_FALSE(input.IsKeyHeld(500));
}

TEST(PlayerInputTest, ClearAllReleasesEverythingButKeepsMotion)
{
    PlayerInput input;
    FakeKeyboard keyboard;
    keyboard.down[1] = 1;
    keyboard.Sample(input);
    // The mask has bit n for button n+1: 0b00110 sets bits 1 and 2, that is, buttons 2 and 3.
    ApplyMouseSample(input, 500, {7, -3, 0b00110, false});
    // Keys and buttons are released and their flags cleared, but motion, sample time and the
    // in-window state stay as sampled.
    input.ClearAll();
    EXPECT_FALSE(input.IsKeyHeld(101));
    EXPECT_FALSE(input.IsKeyNewlyPressed(101));
    EXPECT_EQ(input.GetFirstHeldMouseButton(), 0);
    EXPECT_FALSE(input.IsMouseButtonNewlyPressed(2));
    EXPECT_EQ(input.GetMouseMoveX(), 7);
    EXPECT_EQ(input.GetMouseMoveY(), -3);
    EXPECT_EQ(input.GetLastMouseSampleTime(), 500u);
    EXPECT_FALSE(input.IsMouseInWindow());

    // A key still down reads as held and newly pressed at the next sampling.
    keyboard.Sample(input);
    EXPECT_TRUE(input.IsKeyHeld(101));
    EXPECT_TRUE(input.IsKeyNewlyPressed(101));
}

TEST(PlayerInputTest, MouseIsSampledAtMostEveryTenMilliseconds)
{
    PlayerInput input;
    EXPECT_TRUE(input.IsMouseInWindow());
    // A fresh input counts its last sample as time 0, so with a 10 ms interval time 9 is not due
    // and time 10 is.
    EXPECT_FALSE(IsMouseSampleDue(input, 9));
    EXPECT_TRUE(IsMouseSampleDue(input, 10));

    ApplyMouseSample(input, 1000, {5, 6, 0b00110, true});
    EXPECT_EQ(input.GetFirstHeldMouseButton(), 2);
    EXPECT_TRUE(input.IsMouseButtonHeld(3));
    EXPECT_TRUE(input.IsMouseButtonNewlyPressed(2));
    EXPECT_FALSE(input.IsMouseButtonHeld(1));
    EXPECT_FALSE(input.AnyKeyNewlyPressed()); // buttons do not count

    EXPECT_FALSE(IsMouseSampleDue(input, 1004));
    EXPECT_FALSE(IsMouseSampleDue(input, 1009));
    EXPECT_TRUE(IsMouseSampleDue(input, 1010));

    // 0b10000 is bit 4 alone, so button 5 is the only one held; button 2 is released but keeps its
    // newly-pressed flag, just as keys do.
    ApplyMouseSample(input, 1010, {0, 0, 0b10000, true});
    EXPECT_EQ(input.GetFirstHeldMouseButton(), 5);
    EXPECT_TRUE(input.IsMouseButtonNewlyPressed(2));
    EXPECT_FALSE(input.IsMouseButtonHeld(2));
    EXPECT_FALSE(input.IsMouseButtonHeld(6));
}

namespace {
// The fake clock's reading, set by the test before each call and handed to Clock through FakeNow.
uint32_t now = 0;
uint32_t FakeNow() { return now; }
}

TEST(PlayerInputTest, SdlSamplingReadsTheMouseOnlyWhenDue)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const Clock::Source previous = Clock::SetSource(&FakeNow);
    PlayerInput input;
    // A nonzero value shows whether a sample overwrote the motion.
    input.SetMouseMoveX(9);
    now = 4;
    // At 4 ms, less than 10 after time 0, no sample is due, so the mouse state stays as it was.
    UpdatePlayerInput(nullptr, input);
    EXPECT_EQ(input.GetMouseMoveX(), 9);
    EXPECT_TRUE(input.IsMouseInWindow());
    EXPECT_FALSE(input.AnyKeyNewlyPressed());

    now = 1000;
    // Due at 1000; with the dummy video driver and no window, the sample gives zero motion and the
    // mouse outside the window.
    UpdatePlayerInput(nullptr, input);
    EXPECT_EQ(input.GetLastMouseSampleTime(), 1000u);
    EXPECT_EQ(input.GetMouseMoveX(), 0);
    EXPECT_FALSE(input.IsMouseInWindow());
    // Restoring the previous source and quitting SDL means later tests start with the real clock
    // and without SDL.
    Clock::SetSource(previous);
    SDL_Quit();
}
