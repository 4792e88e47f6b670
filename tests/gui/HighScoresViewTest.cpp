/*
 * Checks how the high-score table draws itself through a RecordingRenderer and how
 * GuiElementHighScores feeds it keys. Each test forges a small graphics archive into a temp
 * folder, so the table has a real background picture and font 3 to draw with. A draw is expected
 * to make exactly one picture call and one RenderText call, and the text call's glyphs are grouped
 * into TextRuns for comparison.
 */
#include "data/GraphicsArchive.h"
#include "gui/GuiElementHighScores.h"
#include "gui/GuiKeys.h"
#include "gui/HighScores.h"
#include "render/Font.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/GraphicsArchiveWriter.h"

#include <gtest/gtest.h>

namespace {
using namespace GuiKeys;

class HighScoresViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forged = GraphicsArchiveWriter::Forge(GraphicsArchiveWriter::SmallLayout(), {}, false);
        // The forged bytes go to disk and are loaded back by an ordinary GraphicsArchive reading
        // that folder.
        folder.Write("EGAGRAPH.TST", forged->file);
        graphics = std::make_unique<GraphicsArchive>(forged->layout, folder.Path(), &renderer);
    }

    // The runs of the one RenderText call after the background picture.
    std::vector<TextRun> DrawTable(HighScores& scores, uint32_t time)
    {
        renderer.ClearCalls();
        scores.Draw(renderer, time);
        EXPECT_EQ(renderer.calls.size(), 2u);
        // Returning early keeps the indexing below from reading past a short call list.
        if (renderer.calls.size() != 2)
            return {};
        EXPECT_EQ(renderer.calls[0].name, "Render2DPicture");
        EXPECT_EQ(renderer.calls[0].object, graphics->GetPicture(pictureIndex));
        EXPECT_EQ(renderer.calls[0].args, (std::vector<int64_t>{0, 0}));
        EXPECT_EQ(renderer.calls[1].font, graphics->GetFont(3));
        // Grouping uses font 3's widths, so digits share a run only when each follows the one
        // before at that width.
        return TextRuns(renderer.calls[1].glyphs, *graphics->GetFont(3));
    }

    static constexpr uint16_t pictureIndex = 6;
    TempFolder folder;
    RecordingRenderer renderer;
    std::unique_ptr<GraphicsArchiveWriter::Forged> forged;
    std::unique_ptr<GraphicsArchive> graphics;
};

// The table's digits are the font's glyphs 129 to 138.
std::string TableDigits(const std::string& digits)
{
    std::string glyphs = digits;
    // '0' + 81 gives glyph 129 and '9' + 81 gives 138.
    for (char& c : glyphs)
        c = static_cast<char>(c + 81);
    return glyphs;
}

TEST_F(HighScoresViewTest, NothingIsDrawnBeforeTheGraphicsAreSet)
{
    HighScores scores;
    renderer.ClearCalls();
    scores.Draw(renderer, 0);
    // Without SetGraphics there is no picture or font, and Draw makes no call.
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(HighScoresViewTest, TableRowsWithRightAlignedNumbersAndBlinkingCursor)
{
    HighScores scores;
    scores.SetGraphics(*graphics, pictureIndex);
    ASSERT_TRUE(scores.AddScore(400, 12)); // second row, below the 500
    ASSERT_TRUE(scores.AddScore(400, 3));  // equal scores stay above: third row
    // Typing goes to the third row, the row of the latest AddScore.
    scores.AddCharacter("AB");

    auto runs = DrawTable(scores, 2500);
    ASSERT_GE(runs.size(), 9u);
    EXPECT_EQ(runs[0], (TextRun{"Sir Razevozu", 60, 68, 1}));
    // Levels end at x 24 × 8: a one-digit level starts at 23 × 8 and a two-digit one at 22 × 8;
    // scores end at 33 × 8 in the same way.
    EXPECT_EQ(runs[1], (TextRun{TableDigits("0"), 23 * 8, 68, 1}));
    EXPECT_EQ(runs[2], (TextRun{TableDigits("500"), 30 * 8, 68, 1}));
    EXPECT_EQ(runs[3], (TextRun{TableDigits("12"), 22 * 8, 84, 1})); // second row's empty name adds no glyph
    EXPECT_EQ(runs[4], (TextRun{TableDigits("400"), 30 * 8, 84, 1}));
    // At 2500 ms the typed row shows the cursor right after its name.
    EXPECT_EQ(runs[5], (TextRun{"AB|", 60, 100, 1}));
    EXPECT_EQ(runs[6], (TextRun{TableDigits("3"), 23 * 8, 100, 1}));
    EXPECT_EQ(static_cast<uint8_t>(runs[6].text[0]), 132);
    // The rows below: level 0 and score 0, 16 pixels apart, the last at y 164.
    EXPECT_EQ(runs.back(), (TextRun{TableDigits("0"), 32 * 8, 68 + 6 * 16, 1}));

    runs = DrawTable(scores, 3500);
    // At 3500 ms the cursor is gone.
    EXPECT_EQ(runs[5], (TextRun{"AB", 60, 100, 1}));
}

TEST_F(HighScoresViewTest, ElementFeedsTypedKeysAndAnswersOnReturn)
{
    PlayerInput input;
    InputFrames frames(input);
    HighScores scores;
    scores.SetGraphics(*graphics, pictureIndex);
    uint32_t time = 4000;
    // The element keeps the pointer to time and reads it when drawing, so changing time below
    // changes the cursor.
    GuiElementHighScores element(&input, &scores, &time);
    ASSERT_TRUE(scores.AddScore(900, 2));

    for (int32_t key : std::initializer_list<int32_t>{'r', '2', '-', 'd', Backspace, 'x'}) {
        frames.Next({key});
        // Typing answers no event; letters come out as capitals, '-' is refused and Backspace
        // removes the D, leaving R2X.
        EXPECT_EQ(element.ProcessInput(), GuiEvent{});
    }
    EXPECT_EQ(scores.GetEntries()[0].name, "R2X");

    element.SetEnabled(false, 0); // the table ignores its enabled flag
    frames.Next({Return});
    // Return answers HighScoreEntered and ends typing, so the later 'q' changes nothing.
    EXPECT_EQ(element.ProcessInput(), (GuiEvent{GuiEventHighScoreEntered, 0}));
    EXPECT_EQ(scores.GetTypingIndex(), HighScores::entryCount);
    frames.Next({'q'});
    element.ProcessInput();
    EXPECT_EQ(scores.GetEntries()[0].name, "R2X");

    // It draws the table with the owner's current time.
    ASSERT_TRUE(scores.AddScore(1000, 2));
    time = 5000; // odd second: no cursor
    renderer.ClearCalls();
    element.Draw(renderer);
    ASSERT_EQ(renderer.Count("RenderText"), 1u);
    // Row 0 now holds the new 1000 with an empty name, so with no cursor its first glyph is the
    // level digit 2.
    EXPECT_EQ(renderer.CallsNamed("RenderText")[0]->glyphs.front().character, static_cast<uint8_t>('2' + 81));
    time = 6000;
    renderer.ClearCalls();
    element.Draw(renderer);
    // At 6000 ms the empty name's cursor comes first.
    EXPECT_EQ(renderer.CallsNamed("RenderText")[0]->glyphs.front().character, '|');
}
}
