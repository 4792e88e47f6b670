/*
 * Tests a page viewer that pages through a list of picture files kept in a folder, driven by
 * keyboard frames. The fixture writes twenty page files of different heights, with one missing,
 * one unreadable and one stored under a lower-case name. Each test feeds key frames through Frame,
 * then checks the page index, the returned event and the pictures drawn into a recording renderer.
 * The tests cover wrapping navigation, drawing short pages over an earlier full page, Escape
 * resetting the viewer, failed loads being remembered, and an empty page list.
 */
#include "gui/GuiCatalog.h"
#include "gui/GuiKeys.h"
#include "render/Picture.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/FittedShapeWriter.h"
#include "tools/forge/IlbmWriter.h"

#include <gtest/gtest.h>

namespace {
using namespace GuiKeys;

class GuiCatalogTest : public ::testing::Test {
protected:
    // Page files PAGE0.SHP to PAGE19.SHP; page 5 is full height, the others 40 pixels high,
    // page 12 is missing and page 13 is not a picture file.
    GuiCatalogTest()
    {
        // Twenty pages, so Left or End from page 0 lands on index 19.
        for (int i = 0; i < 20; i++) {
            const std::string name = "PAGE" + std::to_string(i) + ".SHP";
            pageFiles.push_back(name);
            if (i == 12)
                continue;
            if (i == 13) {
                folder.Write(name, std::string("not a picture"));
                continue;
            }
            // Only page 5 is 200 pixels high, so it is the single full page that later short pages
            // can be drawn over.
            const IndexedImage image = FittedShapeWriter::Picture(static_cast<uint32_t>(i), 320, i == 5 ? 200 : 40);
            // Lower-case on disk: page files are found whatever the case of their names.
            std::string diskName = name;
            if (i == 6)
                diskName = "page6.shp";
            // The picture is written as an ILBM image inside the shape container.
            folder.Write(diskName, FittedShapeWriter::Container(IlbmWriter::Write(image, IlbmOptions{})));
        }
        // The catalog gets pointers to input, renderer and pageFiles; catalogOwned is declared
        // after them, so it is destroyed before they are.
        catalogOwned = std::make_unique<GuiCatalog>(&input, &renderer, &pageFiles, folder.Path());
    }

    // Gives the keys as one input frame, keeps the returned event in lastAnswer and returns the
    // page shown after that frame.
    uint16_t Frame(std::initializer_list<int32_t> keys = {})
    {
        frames.Next(keys);
        lastAnswer = catalog().ProcessInput();
        return catalog().GetCurrentPage();
    }

    // The image heights of the pictures drawn, in order.
    std::vector<int64_t> DrawnHeights()
    {
        // Clearing first means only the calls made by this Draw are counted.
        renderer.ClearCalls();
        catalog().Draw(renderer);
        std::vector<int64_t> heights;
        for (const auto* call : renderer.CallsNamed("Render2DPicture")) {
            // Every picture, background or page, is drawn at the origin.
            EXPECT_EQ(call->args, (std::vector<int64_t>{0, 0}));
            heights.push_back(static_cast<const Picture*>(call->object)->GetImageHeight());
        }
        return heights;
    }

    TempFolder folder;
    std::vector<std::string> pageFiles;
    PlayerInput input;
    InputFrames frames{input};
    RecordingRenderer renderer;
    std::unique_ptr<GuiCatalog> catalogOwned;
    GuiCatalog& catalog() { return *catalogOwned; }
    // A default GuiEvent stands for no answer.
    GuiEvent lastAnswer;
};

TEST_F(GuiCatalogTest, KeysTurnThePagesAndWrap)
{
    // Each step starts from the page left by the step before, beginning at 0, so each key is tried
    // at an end: Left from 0 wraps to 19 and Right from 19 wraps to 0; 'x' is not a paging key and
    // leaves page 1.
    struct Step {
        int32_t key;
        uint16_t page;
    } steps[] = {
        {Left, 19},  {Right, 0},     {Up, 19},       {Down, 0},     {PageUp, 19}, {PageDown, 0}, {Keypad9, 19},
        {Keypad3, 0}, {End, 19},     {Home, 0},      {Keypad1, 19}, {Keypad7, 0}, {Right, 1},    {'x', 1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Frame({step.key}), step.page) << step.key;
        // Paging keys are consumed and never passed up as an event.
        EXPECT_EQ(lastAnswer, GuiEvent{});
    }
    // Previous wins over next in one frame.
    EXPECT_EQ(Frame({Left, Right}), 0);
}

TEST_F(GuiCatalogTest, ShortPagesAreDrawnOverTheLastFullPage)
{
    Frame();
    // Page 0 has no full page before it, so it is drawn alone.
    EXPECT_EQ(DrawnHeights(), (std::vector<int64_t>{40})); // page 0: a short picture alone
    for (int i = 0; i < 5; i++)
        Frame({Right});
    // After five Rights the current page is 5, which is full height and needs nothing behind it.
    EXPECT_EQ(DrawnHeights(), (std::vector<int64_t>{200}));
    EXPECT_EQ(Frame({Right}), 6);
    const auto heights = DrawnHeights();
    // Page 6, found through its lower-case file name, is drawn after page 5, which acts as its
    // background.
    ASSERT_EQ(heights, (std::vector<int64_t>{200, 40}));
    EXPECT_EQ(Frame({Right}), 7);
    // Page 7 still uses page 5 as its background.
    EXPECT_EQ(DrawnHeights(), (std::vector<int64_t>{200, 40}));

    // Escape: Back, and the next visit starts at page 0, which is again the page drawn behind.
    EXPECT_EQ(Frame({Escape}), 0);
    EXPECT_EQ(lastAnswer, (GuiEvent{GuiEventBack, 0}));
    EXPECT_EQ(Frame({Home}), 0);
    EXPECT_EQ(DrawnHeights(), (std::vector<int64_t>{40}));
    // Page 1 is now drawn over page 0, so Escape also reset the page drawn behind instead of
    // keeping page 5.
    EXPECT_EQ(Frame({Right}), 1);
    renderer.ClearCalls();
    catalog().Draw(renderer);
    const auto pictures = renderer.CallsNamed("Render2DPicture");
    ASSERT_EQ(pictures.size(), 2u);
    // The background and the page are separate Picture objects, not one picture drawn twice.
    EXPECT_NE(pictures[0]->object, pictures[1]->object);
    EXPECT_EQ(static_cast<const Picture*>(pictures[0]->object)->GetImageHeight(), 40);
}

TEST_F(GuiCatalogTest, MissingOrDamagedPagesDrawNothingAndAreLoadedOnce)
{
    EXPECT_EQ(Frame({End}), 19);
    EXPECT_EQ(Frame({Left}), 18);
    for (uint16_t page : {17, 16, 15, 14, 13}) {
        EXPECT_EQ(Frame({Left}), page);
    }
    // Page 13 is unreadable, and nothing is drawn for it, not even the page 5 background.
    EXPECT_TRUE(DrawnHeights().empty());
    EXPECT_EQ(Frame({Left}), 12);
    // A missing file gives the same empty result.
    EXPECT_TRUE(DrawnHeights().empty());
    // Written now, but a page that failed once is not loaded again.
    folder.Write("PAGE12.SHP",
                 FittedShapeWriter::Container(IlbmWriter::Write(FittedShapeWriter::Picture(12, 320, 40), IlbmOptions{})));
    // Leaving and returning to page 12 would load the file again if the earlier failure were not
    // remembered.
    Frame({Right});
    Frame({Left});
    EXPECT_TRUE(DrawnHeights().empty());
    // The count covers the Draw inside DrawnHeights, so zero means no picture at all.
    EXPECT_EQ(renderer.Count("Render2DPicture"), 0u);
}

TEST(GuiCatalogEmptyTest, WithoutPageFilesNothingIsIndexed)
{
    TempFolder folder;
    const std::vector<std::string> none;
    PlayerInput input;
    InputFrames frames(input);
    RecordingRenderer renderer;
    GuiCatalog catalog(&input, &renderer, &none, folder.Path());
    // Key 0 makes a frame with no real key; with no pages, paging keys neither answer nor draw.
    for (int32_t key : {Right, Left, End, Home, 0}) {
        frames.Next({key});
        EXPECT_EQ(catalog.ProcessInput(), GuiEvent{});
        catalog.Draw(renderer);
    }
    EXPECT_TRUE(renderer.calls.empty());
    frames.Next({Escape});
    // Escape still answers Back when there are no pages.
    EXPECT_EQ(catalog.ProcessInput(), (GuiEvent{GuiEventBack, 0}));
}
}
