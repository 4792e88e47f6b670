// The automap's statistics overlay and the screen border, through the recording renderer.
#include "engine/Actor.h"
#include "engine/Level.h"
#include "engine/LevelStatistics.h"
#include "engine/StatusDrawing.h"
#include "render/BorderFlash.h"
#include "render/Font.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

namespace {

// One run of same-coloured glyphs on one line; equality and the stream operator let EXPECT_EQ
// compare and print whole vectors of runs.
struct TextRun {
    std::string text;
    int32_t colour;
    int16_t x;
    int16_t y;
    bool operator==(const TextRun&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TextRun& run)
{
    return out << "\"" << run.text << "\" colour " << run.colour << " at (" << run.x << "," << run.y << ")";
}

// The glyphs of one RenderText call as runs of one colour on one line.
std::vector<TextRun> Runs(const RecordingRenderer::Call& call)
{
    std::vector<TextRun> runs;
    for (size_t i = 0; i < call.glyphs.size(); i++) {
        const GlyphItem& g = call.glyphs[i];
        // A run breaks when the line or the colour changes; a label and its value share a line, so
        // they come out as two runs only because every case gives them different colours.
        if (i == 0 || g.y != runs.back().y || g.colour != runs.back().colour)
            runs.push_back({"", g.colour, g.x, g.y});
        runs.back().text.push_back(static_cast<char>(g.character));
    }
    return runs;
}

TEST(StatusDrawing, TheStatisticsShowFoundOfTotalAndThePlayTimeInColoursThatStandOutFromTheGround)
{
    const ActorDefinitionMap kinds = MakeFakeActorDefinitions();
    Level level(TestLevels::Walled(10, 10));
    level.SetBlockingActor(2, 2, std::make_unique<Actor>(2.5f, 2.5f, 0, kinds.at(FakeKind::MeleeChaser)));
    level.SetBlockingActor(3, 3, std::make_unique<Actor>(3.5f, 3.5f, 0, kinds.at(FakeKind::MeleeChaser)));
    level.SetBlockingActor(4, 4, std::make_unique<Actor>(4.5f, 4.5f, 0, kinds.at(FakeKind::Item)));
    LevelStatistics statistics;
    statistics.Init(level);
    // Killing one of the two chasers gives 1/2 for monsters; the item is still there, giving 0/1,
    // and the expected 0/0 shows this level has no secrets.
    level.GetBlockingActor(2, 2)->SetHealth(0);
    statistics.UpdateMonsters(level);

    RecordingRenderer renderer;
    const Font* font = renderer.GetDefaultFont(10);
    TextDrawList text(font);
    const auto width = [&](const char* label) { return static_cast<int16_t>(text.GetTextWidth(label)); };
    struct Case {
        int32_t ground;
        uint16_t margin;
        int32_t label;
        int32_t value;
    };
    // The label is 4 except on ground 4, where it becomes 12; the value is 15 except on grounds 14
    // and 15, where it becomes 8.
    const Case cases[] = {{0, 0, 4, 15}, {4, 0, 12, 15}, {14, 0, 4, 8}, {15, 12, 4, 8}, {12, 40, 4, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ground " + std::to_string(c.ground));
        renderer.ClearCalls();
        // Text queued before the call must not reach the single RenderText call, so the expected
        // runs hold only the statistics.
        text.AddText("left over from the last frame", 1, 0, 0);
        // 3725000 ms is 3725 s, that is 62 minutes and 5 seconds, shown as 01:02:05.
        DrawLevelStatistics(statistics, renderer, text, c.margin, 3725000, c.ground);
        ASSERT_EQ(renderer.calls.size(), 1u);
        EXPECT_EQ(renderer.calls[0].font, font);
        // The text starts 6 pixels in from the left, shifted left by the margin, so a margin of 40
        // puts it at x = -34. The lines are 9 apart, and the time sits two lines below the last
        // count.
        const auto x0 = static_cast<int16_t>(6 - c.margin);
        const std::vector<TextRun> expected = {
            {"MONSTERS: ", c.label, x0, 12}, {"1/2", c.value, static_cast<int16_t>(x0 + width("MONSTERS: ")), 12},
            {"SECRETS: ", c.label, x0, 21},  {"0/0", c.value, static_cast<int16_t>(x0 + width("SECRETS: ")), 21},
            {"ITEMS: ", c.label, x0, 30},    {"0/1", c.value, static_cast<int16_t>(x0 + width("ITEMS: ")), 30},
            {"01:02:05", c.value, x0, 48},
        };
        EXPECT_EQ(Runs(renderer.calls[0]), expected);
    }
}

TEST(StatusDrawing, TheBorderFramesTheScreenAndItsMarginsInTheFlashColour)
{
    BorderFlash flash;
    flash.Start(1000, 62, 228); // yellow, 14
    struct Case {
        uint16_t margin;
        uint32_t now;
        bool wide;
        std::vector<std::vector<int64_t>> bars;
    };
    // The border frames the 320 by 200 area, or 640 wide, together with its margins. Top and
    // bottom bars are 3 high and the sides 4 wide, so margin 53 gives left -57 and width 320 + 2 *
    // 53 + 8 = 434. The flash colour still shows at 1228 and has become 0 at 1229.
    const Case cases[] = {
        {0, 1000, false, {{-4, -3, 328, 3, 14}, {-4, 200, 328, 3, 14}, {-4, 0, 4, 200, 14}, {320, 0, 4, 200, 14}}},
        {0, 1228, true, {{-4, -3, 648, 3, 14}, {-4, 200, 648, 3, 14}, {-4, 0, 4, 200, 14}, {640, 0, 4, 200, 14}}},
        {53, 1229, false, {{-57, -3, 434, 3, 0}, {-57, 200, 434, 3, 0}, {-57, 0, 4, 200, 0}, {373, 0, 4, 200, 0}}},
    };
    for (const Case& c : cases) {
        RecordingRenderer renderer;
        DrawBorder(flash, renderer, c.margin, c.now, c.wide);
        std::vector<std::vector<int64_t>> bars;
        for (const auto* call : renderer.CallsNamed("Render2DBar"))
            bars.push_back(call->args);
        // Exactly these four bars are drawn and nothing else.
        EXPECT_EQ(renderer.calls.size(), 4u);
        EXPECT_EQ(bars, c.bars) << "margin " << c.margin << " at " << c.now;
    }
}

}
