// Gravlund 3-D's title cycle: black first, then pictures 21 and 22 and the high scores five
// seconds each, every page dissolving in over the screen kept at the end of the one before.
#include "data/GraphicsArchive.h"
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/gravlund3d/IntroViewGravlund3D.h"
#include "gui/HighScores.h"
#include "render/FizzleFade.h"
#include "render/Picture.h"
#include "render/RendererOpenGL.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RecordingRenderer.h"
#include "tools/forge/FittedGraphicsWriter.h"
#include "tools/forge/GraphicsArchiveWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Fonts 3-4, pictures 5-24 (64 x 64), masked pictures, sprites, tiles and level texts after.
GraphicsArchiveLayout ForgedIndices()
{
    return {"EGAGRAPH.TST", nullptr, nullptr, 5, 6, 9, 25, 27, 31, 32, 33, 38, 39, 41, 42, 44, 25};
}

// The game object's part: its archive, whose picture 23 and font 3 the high scores draw with.
class Gravlund3DIntro {
public:
    explicit Gravlund3DIntro(IRenderer& renderer)
        : forged(GraphicsArchiveWriter::Forge(ForgedIndices(), {}, true)),
          graphics(std::make_unique<GraphicsArchive>(forged->layout, forged->file, &renderer)),
          view(&renderer, graphics.get(), &scores)
    {
        scores.SetGraphics(*graphics, 23);
    }

    std::unique_ptr<GraphicsArchiveWriter::Forged> forged;
    std::unique_ptr<GraphicsArchive> graphics;
    HighScores scores;
    IntroViewGravlund3D view;
};

// The calls of one frame in short: "Black", "Picture 21", "Text", "Fade 6400" (pixels newly
// revealed), "Kept" (the kept screen drawn where nothing is revealed yet), "Capture".
std::vector<std::string> Describe(const RecordingRenderer& renderer, GraphicsArchive& graphics)
{
    std::vector<std::string> out;
    for (const auto& call : renderer.calls) {
        if (call.name == "Render2DBar") {
            out.push_back(call.args == std::vector<int64_t>{0, 0, 320, 200, 0} ? "Black" : "Bar");
        } else if (call.name == "Render2DPicture") {
            std::string name = "Picture ?";
            for (uint16_t index : {21, 22, 23})
                if (call.object == graphics.GetPicture(index))
                    name = "Picture " + std::to_string(index);
            EXPECT_EQ(call.args, (std::vector<int64_t>{0, 0})) << name;
            out.push_back(name);
        } else if (call.name == "RenderText") {
            out.push_back("Text");
        } else if (call.name == "RenderFadeMask") {
            out.push_back("Fade " + std::to_string(call.args.at(0)));
        } else if (call.name == "RenderPictureOutsideFadeMask") {
            EXPECT_NE(call.object, nullptr);
            out.push_back("Kept");
        } else if (call.name == "CaptureScreenToTexture") {
            out.push_back("Capture");
        } else if (call.name == "GenerateTextureId" || call.name == "LoadPixelDataIntoTexture") {
            // Pictures made on first request and the capture's texture: not drawing.
        } else {
            out.push_back(call.name);
        }
    }
    return out;
}

struct Frame {
    uint32_t timeMs;
    std::vector<std::string> calls;
};

// Returns the texture ids the captures asked for (0: a new one).
std::vector<int64_t> ExpectFrames(RecordingRenderer& renderer, Gravlund3DIntro& intro, const std::vector<Frame>& frames)
{
    std::vector<int64_t> captureTextures;
    for (const Frame& frame : frames) {
        renderer.ClearCalls();
        intro.view.DrawIntroduction(frame.timeMs);
        EXPECT_EQ(Describe(renderer, *intro.graphics), frame.calls) << "at " << frame.timeMs << " ms";
        for (const auto* capture : renderer.CallsNamed("CaptureScreenToTexture"))
            captureTextures.push_back(capture->args.at(0));
    }
    return captureTextures;
}

// Frames in the order the running game draws them from the start of its clock.
TEST(IntroViewGravlund3D, CyclesThreePagesEachFadingInOverTheOneBefore)
{
    RecordingRenderer renderer;
    Gravlund3DIntro intro(renderer);
    const std::vector<int64_t> captures = ExpectFrames(renderer, intro,
                 {
                     {0, {"Black", "Capture"}},
                     {50, {"Black"}},
                     {99, {"Black"}},
                     {100, {"Picture 21", "Fade 6400", "Kept"}},
                     {999, {"Picture 21", "Fade 57536", "Kept"}},
                     {1000, {"Picture 21"}},
                     {4000, {"Picture 21"}},
                     {4001, {"Picture 21", "Capture"}},
                     {4500, {"Picture 21"}},
                     {4999, {"Picture 21"}},
                     {5000, {"Picture 22", "Fade 0", "Kept"}},
                     {5500, {"Picture 22", "Fade 32000", "Kept"}},
                     {6000, {"Picture 22"}},
                     {9500, {"Picture 22", "Capture"}},
                     {9999, {"Picture 22"}},
                     {10000, {"Picture 23", "Text", "Fade 0", "Kept"}},
                     {10999, {"Picture 23", "Text", "Fade 63936", "Kept"}},
                     {14001, {"Picture 23", "Text", "Capture"}},
                     {15000, {"Picture 21", "Fade 0", "Kept"}},
                     {15999, {"Picture 21", "Fade 63936", "Kept"}},
                     {19999, {"Picture 21", "Capture"}},
                     {20000, {"Picture 22", "Fade 0", "Kept"}},
                 });
    // The kept screen is one texture, reused by every capture after the first.
    ASSERT_EQ(captures.size(), 5u);
    EXPECT_EQ(captures[0], 0);
    EXPECT_NE(captures[1], 0);
    EXPECT_EQ(std::set<int64_t>(captures.begin() + 1, captures.end()).size(), 1u);
}

// A cycle entered mid-page (the clock stands wherever it stands) fades nothing until a
// screen has been kept, and keeps one at the page's mark.
TEST(IntroViewGravlund3D, EnteredMidPageKeepsTheScreenBeforeTheNextPage)
{
    RecordingRenderer renderer;
    Gravlund3DIntro intro(renderer);
    ExpectFrames(renderer, intro,
                 {
                     {7000, {"Picture 22"}},
                     {7500, {"Picture 22"}},
                     {10500, {"Picture 23", "Text"}},
                     {14001, {"Picture 23", "Text", "Capture"}},
                     {14002, {"Picture 23", "Text"}},
                     {15001, {"Picture 21", "Fade 64", "Kept"}},
                 });
}

TEST(IntroViewGravlund3D, TheOtherIntroPagesDrawNothing)
{
    RecordingRenderer renderer;
    Gravlund3DIntro intro(renderer);
    intro.view.DrawIntroduction(0);
    renderer.ClearCalls();
    intro.view.DrawDifficultyQuestion();
    intro.view.DrawNoviceChosen();
    intro.view.DrawWarriorChosen();
    intro.view.DrawLastPicture();
    EXPECT_TRUE(renderer.calls.empty());
}

// The game's own archive holds the three pages as pictures: the generator's file for its
// layout gives the view and the high scores a picture for each.
TEST(IntroViewGravlund3D, PagesOfTheGamesOwnArchive)
{
    const GraphicsArchiveLayout& layout = Gravlund3DDataFiles::GetGraphicsArchiveLayout();
    RecordingRenderer renderer;
    FatalErrorTrap trap;
    GraphicsArchive graphics(layout, FittedGraphicsWriter::Write(layout).file, &renderer);
    HighScores scores;
    scores.SetGraphics(graphics, 23);
    IntroViewGravlund3D view(&renderer, &graphics, &scores);
    for (uint32_t t : {100u, 5100u, 10100u}) {
        renderer.ClearCalls();
        view.DrawIntroduction(t);
        const auto pictures = renderer.CallsNamed("Render2DPicture");
        ASSERT_FALSE(pictures.empty()) << t;
        EXPECT_NE(pictures.front()->object, nullptr) << t;
    }
    EXPECT_EQ(renderer.Count("RenderText"), 1u);
}

// On a real context: half a second into the title page, exactly the pixels the fade has
// revealed show picture 21 and the rest still show the black screen kept before it.
TEST(IntroViewGravlund3DPixels, TheTitleDissolvesInOverTheKeptBlackScreen)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& renderer = window.Renderer();
    Gravlund3DIntro intro(renderer);
    const Picture* title = intro.graphics->GetPicture(21);
    ASSERT_NE(title, nullptr);
    const int width = title->GetImageWidth();
    const int height = title->GetImageHeight();
    ASSERT_GE(width * height, 1024);

    const auto frameAt = [&](const std::vector<uint8_t>& frame, int lx, int ly) {
        const auto [x, y] = window.WindowPixelOf(lx + 0.5, ly + 0.5);
        return window.FramePixel(frame, x, y);
    };

    window.BeginFrame();
    renderer.Prepare2DRendering(false);
    intro.view.DrawIntroduction(0);
    renderer.Unprepare2DRendering();

    window.BeginFrame();
    renderer.Prepare2DRendering(false);
    intro.view.DrawIntroduction(500);
    renderer.Unprepare2DRendering();
    const std::vector<uint8_t> fading = window.ReadFrame();

    window.BeginFrame();
    renderer.Prepare2DRendering(false);
    renderer.Render2DPicture(title, 0, 0);
    renderer.Unprepare2DRendering();
    const std::vector<uint8_t> plain = window.ReadFrame();

    FizzleFade reference;
    reference.CaptureScreen(renderer);
    std::set<std::pair<int, int>> revealed;
    for (const ScreenPixel& p : reference.Advance(500))
        revealed.insert({p.x, p.y});
    ASSERT_EQ(revealed.size(), 32000u);

    int wrong = 0;
    int shown = 0;
    const std::array<uint8_t, 3> black{0, 0, 0};
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const bool isRevealed = revealed.count({x, y}) > 0;
            shown += isRevealed;
            if (frameAt(fading, x, y) != (isRevealed ? frameAt(plain, x, y) : black))
                wrong++;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(shown, width * height / 3);
    EXPECT_LT(shown, width * height * 2 / 3);
    // Beyond the picture the kept screen and the cleared frame are both black.
    EXPECT_EQ(frameAt(fading, 200, 150), black);
}

} // namespace
