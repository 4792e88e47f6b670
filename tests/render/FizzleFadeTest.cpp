/*
 * Checks the fizzle fade: CaptureScreen copies the screen into a picture through the renderer and
 * restarts the reveal, Advance returns the pixels newly due at 64 per elapsed millisecond from a
 * fixed sequence, and Draw issues the mask and picture calls. A RecordingRenderer records each
 * call so the tests can inspect them.
 */
#include "render/FizzleFade.h"
#include "render/Picture.h"
#include "tests/support/RecordingRenderer.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// Reduces pixels to (x, y) pairs so they compare as vectors and fit in a set.
std::vector<std::pair<int, int>> Pairs(const std::vector<ScreenPixel>& pixels)
{
    std::vector<std::pair<int, int>> result;
    for (const ScreenPixel& p : pixels)
        result.push_back({p.x, p.y});
    return result;
}

} // namespace

TEST(FizzleFadeTest, RevealsTheRegisterSequenceSixtyFourPixelsPerMillisecond)
{
    RecordingRenderer renderer;
    FizzleFade fade;
    fade.CaptureScreen(renderer);

    EXPECT_TRUE(fade.Advance(0).empty());
    const std::vector<std::pair<int, int>> first = Pairs(fade.Advance(16));
    // 16 ms times 64 pixels gives 1024.
    ASSERT_EQ(first.size(), 1024u);
    const std::vector<std::pair<int, int>> start{{0, 0}, {288, 0}, {224, 3}, {112, 1}, {56, 0}, {316, 0}};
    EXPECT_EQ((std::vector<std::pair<int, int>>(first.begin(), first.begin() + 6)), start);

    std::set<std::pair<int, int>> all(first.begin(), first.end());
    size_t count = first.size();
    uint32_t previous = 16;
    // Steps of 17 ms each give 17 * 64 = 1088 pixels up to 985 ms; the final Advance(1000) adds
    // the last 15 ms, 960 pixels, for 64000 = 320 * 200 in all.
    for (uint32_t ms = 33; ms <= 1000; previous = ms, ms += 17) {
        const auto step = Pairs(fade.Advance(ms));
        EXPECT_EQ(step.size(), (ms - previous) * 64) << ms;
        count += step.size();
        all.insert(step.begin(), step.end());
    }
    const auto last = Pairs(fade.Advance(1000));
    count += last.size();
    all.insert(last.begin(), last.end());
    // Every pixel of the screen exactly once, none outside it.
    EXPECT_EQ(count, 64000u);
    EXPECT_EQ(all.size(), 64000u);
    EXPECT_EQ(all.rbegin()->first, 319);
    for (const auto& p : all)
        ASSERT_LT(p.second, 200);
    EXPECT_TRUE(fade.Advance(1000).empty());
}

TEST(FizzleFadeTest, AClockThatGoesBackCatchesUpFromTheLowerCount)
{
    RecordingRenderer renderer;
    FizzleFade fade;
    fade.CaptureScreen(renderer);
    FizzleFade reference;
    reference.CaptureScreen(renderer);
    const auto expected = Pairs(reference.Advance(1000));

    EXPECT_EQ(fade.Advance(500).size(), 32000u);
    // The count falls to 400 * 64 = 25600 but the sequence position stays at 32000, so
    // Advance(600) yields 38400 - 25600 = 12800 pixels, from index 32000 to 44799.
    EXPECT_TRUE(fade.Advance(400).empty()); // below the count: nothing, but the count drops
    const auto next = Pairs(fade.Advance(600));
    ASSERT_EQ(next.size(), 12800u);
    EXPECT_EQ(next.front(), expected[32000]);
    EXPECT_EQ(next.back(), expected[44799]);
}

TEST(FizzleFadeTest, DrawMarksThenCoversAndStopsMarkingAfterOneSecond)
{
    RecordingRenderer renderer;
    FizzleFade fade;
    // Reports started until a capture exists.
    EXPECT_TRUE(fade.HasStarted());
    fade.Draw(renderer, 10); // nothing captured: nothing drawn
    EXPECT_TRUE(renderer.calls.empty());

    fade.CaptureScreen(renderer);
    EXPECT_FALSE(fade.HasStarted());
    ASSERT_EQ(renderer.Count("CaptureScreenToTexture"), 1u);
    // The first capture passes 0 as its texture argument; a later one passes the texture it made.
    EXPECT_EQ(renderer.calls[0].args[0], 0);
    const Picture* capture = fade.GetCapture();
    ASSERT_NE(capture, nullptr);

    renderer.ClearCalls();
    fade.Draw(renderer, 0);
    EXPECT_FALSE(fade.HasStarted());
    fade.Draw(renderer, 1);
    EXPECT_TRUE(fade.HasStarted());
    fade.Draw(renderer, 1001);
    // Five calls: Draw(0) gives an empty mask then the picture, Draw(1) a 64-pixel mask then the
    // picture, and Draw(1001) the picture alone.
    ASSERT_EQ(renderer.calls.size(), 5u);
    EXPECT_EQ(renderer.calls[0].name, "RenderFadeMask");
    EXPECT_TRUE(renderer.calls[0].pixels.empty());
    EXPECT_EQ(renderer.calls[1].name, "RenderPictureOutsideFadeMask");
    EXPECT_EQ(renderer.calls[1].object, capture);
    EXPECT_EQ(renderer.calls[2].name, "RenderFadeMask");
    ASSERT_EQ(renderer.calls[2].pixels.size(), 64u);
    // The mask's second pixel is (288, 0), the sequence's second entry.
    EXPECT_EQ(renderer.calls[2].pixels[1].x, 288);
    EXPECT_EQ(renderer.calls[4].name, "RenderPictureOutsideFadeMask"); // past one second: no mask

    // A new capture reuses the texture of the first.
    const uint32_t texture = capture->GetTextureId();
    renderer.ClearCalls();
    fade.CaptureScreen(renderer);
    EXPECT_EQ(renderer.calls[0].args[0], texture);
    EXPECT_FALSE(fade.HasStarted());
    EXPECT_EQ(fade.Advance(16).front().x, 0); // the sequence starts over
}
