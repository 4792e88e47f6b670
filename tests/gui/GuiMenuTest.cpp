/*
 * Tests GuiMenu and GuiPage using ScriptedElement children that return a preset event and log each
 * time they are asked or drawn. The menu fixture adds pages 3, 4 and 6, each holding one scripted
 * child. Answer makes one page's child answer for a single frame and returns what the menu passes
 * up. The tests check that opening pages and going Back follow a history stack, that unknown ids
 * are consumed, that only the current page is asked and drawn, and that a page asks its children
 * in order until one answers, turning Escape into Back otherwise.
 */
#include "gui/GuiKeys.h"
#include "gui/GuiMenu.h"
#include "gui/GuiPage.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/RecordingRenderer.h"

#include <gtest/gtest.h>

namespace {
using namespace GuiKeys;

// Answers whatever event a test gives it and records being asked and drawn.
class ScriptedElement : public GuiElementBase {
public:
    // With a null log, asks and draws are not recorded.
    explicit ScriptedElement(PlayerInput* input, std::vector<std::string>* log = nullptr, std::string name = "")
        : GuiElementBase(input), log(log), name(std::move(name))
    {
    }
    // Returns a reference to the stored event, so the caller must copy it before SetEvent changes
    // it.
    const GuiEvent& ProcessInput() override
    {
        if (log)
            log->push_back("ask " + name);
        return event;
    }
    void Draw(IRenderer&) override
    {
        if (log)
            log->push_back("draw " + name);
    }

private:
    std::vector<std::string>* log;
    std::string name;
};

class GuiMenuTest : public ::testing::Test {
protected:
    PlayerInput input;
    InputFrames frames{input};
    RecordingRenderer renderer;
    std::vector<std::string> log;
    GuiMenu menu{&input};
    // These pointers point into children owned by the menu's pages and stay valid only while the
    // menu lives.
    std::map<uint16_t, ScriptedElement*> answerers; // per page id, its only child

    // Pages 3, 4 and 6, added in this order.
    void SetUp() override
    {
        // The first page added becomes the current page, here page 3.
        for (uint16_t id : {3, 4, 6}) {
            auto page = std::make_unique<GuiPage>(&input);
            page->SetId(id);
            auto child = std::make_unique<ScriptedElement>(&input, &log, std::to_string(id));
            answerers[id] = child.get();
            page->AddChild(std::move(child), 0, 0, 0);
            menu.AddChild(std::move(page), 0, 0, 0);
        }
    }

    GuiEvent Answer(uint16_t pageId, GuiEvent answer)
    {
        frames.Next();
        // The event is set only for this frame and reset afterwards, so later frames see no answer
        // from this child.
        answerers[pageId]->SetEvent(answer.kind, answer.value);
        const GuiEvent result = menu.ProcessInput(); // read at once: the reference is the child's
        answerers[pageId]->SetEvent(GuiEventNone, 0);
        return result;
    }
};

TEST_F(GuiMenuTest, OpenPageAndBackFollowTheHistory)
{
    EXPECT_EQ(menu.GetCurrentPageId(), 3);
    // Opening a page is consumed, and the page being left is pushed onto the history.
    EXPECT_EQ(Answer(3, {GuiEventOpenPage, 6}), GuiEvent{});
    EXPECT_EQ(menu.GetCurrentPageId(), 6);
    EXPECT_EQ(menu.GetHistory(), (std::vector<uint16_t>{3}));

    EXPECT_EQ(Answer(6, {GuiEventOpenPage, 4}), GuiEvent{});
    EXPECT_EQ(menu.GetHistory(), (std::vector<uint16_t>{3, 6}));
    // Id 99 matches no page, so neither the page nor the history changes.
    EXPECT_EQ(Answer(4, {GuiEventOpenPage, 99}), GuiEvent{}); // unknown: consumed, nothing changes
    EXPECT_EQ(menu.GetCurrentPageId(), 4);
    EXPECT_EQ(menu.GetHistory(), (std::vector<uint16_t>{3, 6}));

    // Escape on a page: Back, consumed while there is history.
    frames.Next({Escape});
    // Escape is turned into Back by page 4 and consumed by the menu, which pops page 6 from the
    // history.
    EXPECT_EQ(menu.ProcessInput(), GuiEvent{});
    EXPECT_EQ(menu.GetCurrentPageId(), 6);
    EXPECT_EQ(Answer(6, {GuiEventBack, 0}), GuiEvent{});
    EXPECT_EQ(menu.GetCurrentPageId(), 3);
    EXPECT_TRUE(menu.GetHistory().empty());
    // With no page to go back to, Back goes up unchanged, as does any other answer.
    frames.Next({Escape});
    // Escape with an empty history reaches the caller as Back.
    EXPECT_EQ(menu.ProcessInput(), (GuiEvent{GuiEventBack, 0}));
    EXPECT_EQ(Answer(3, {GuiEventLoadGame, 2}), (GuiEvent{GuiEventLoadGame, 2}));
    EXPECT_EQ(menu.GetCurrentPageId(), 3);
}

TEST_F(GuiMenuTest, OpenPageDirectlyKeepsTheFirstPageToGoBackTo)
{
    menu.OpenPage(6);
    EXPECT_EQ(menu.GetCurrentPageId(), 6);
    EXPECT_EQ(menu.GetHistory(), (std::vector<uint16_t>{3}));
    // Opening page 3, the first page, again leaves nothing to go back to.
    menu.OpenPage(3);
    EXPECT_EQ(menu.GetCurrentPageId(), 3);
    EXPECT_TRUE(menu.GetHistory().empty());
    menu.OpenPage(4);
    // Unknown id 9 is ignored, leaving page 4 current with history [3].
    menu.OpenPage(9);
    EXPECT_EQ(menu.GetCurrentPageId(), 4);
    EXPECT_EQ(menu.GetHistory(), (std::vector<uint16_t>{3}));
    EXPECT_EQ(menu.FindPageIndex(6), 2u);
    // An unknown id gives the number of pages, here 3, rather than a valid index.
    EXPECT_EQ(menu.FindPageIndex(9), 3u);

    // Only the current page is asked and drawn.
    log.clear();
    frames.Next();
    menu.ProcessInput();
    menu.Draw(renderer);
    // Pages 3 and 6 are neither asked nor drawn.
    EXPECT_EQ(log, (std::vector<std::string>{"ask 4", "draw 4"}));
}

TEST_F(GuiMenuTest, EmptyMenuAnswersNoneAndDrawsNothing)
{
    GuiMenu empty(&input);
    frames.Next({Escape});
    // With no pages, Escape gives no event instead of Back, and OpenPage(3) does nothing.
    EXPECT_EQ(empty.ProcessInput(), GuiEvent{});
    empty.OpenPage(3);
    empty.Draw(renderer);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST(GuiPageTest, FirstAnswerStopsThePageAndEscape)
{
    PlayerInput input;
    InputFrames frames(input);
    RecordingRenderer renderer;
    std::vector<std::string> log;
    GuiPage page(&input);
    ScriptedElement* children[3];
    for (int i = 0; i < 3; i++) {
        auto child = std::make_unique<ScriptedElement>(&input, &log, std::to_string(i));
        children[i] = child.get();
        // Child i is placed at x = 10i, y = 20 + i, so child 2 is at (20, 22).
        page.AddChild(std::move(child), static_cast<int16_t>(10 * i), static_cast<int16_t>(20 + i), 0);
    }
    EXPECT_EQ(children[2]->GetX(), 20);
    EXPECT_EQ(children[2]->GetY(), 22);

    children[1]->SetEvent(GuiEventKeyBindingStarted, 0);
    frames.Next({Escape});
    // Child 1's answer stops the loop before child 2 and takes priority over the Escape pressed in
    // the same frame.
    EXPECT_EQ(page.ProcessInput(), (GuiEvent{GuiEventKeyBindingStarted, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"ask 0", "ask 1"}));

    children[1]->SetEvent(GuiEventNone, 0);
    log.clear();
    // The frame is unchanged, so Escape is still pressed; no child answers, all three are asked,
    // then Back is returned.
    EXPECT_EQ(page.ProcessInput(), (GuiEvent{GuiEventBack, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"ask 0", "ask 1", "ask 2"}));
    frames.Next();
    // In a frame without Escape and with no answer, the page returns no event.
    EXPECT_EQ(page.ProcessInput(), GuiEvent{});

    log.clear();
    page.Draw(renderer);
    // Children are drawn in the order they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"draw 0", "draw 1", "draw 2"}));

    // Enabling by the page's own id touches only the page; another id reaches the children.
    page.SetId(3);
    children[2]->SetId(8);
    // Id 3 matches the page itself, so only the page is disabled.
    page.SetEnabled(false, 3);
    EXPECT_FALSE(page.IsEnabled());
    EXPECT_TRUE(children[0]->IsEnabled());
    // Id 8 matches only child 2, so children 0 and 1 stay enabled.
    page.SetEnabled(false, 8);
    EXPECT_FALSE(children[2]->IsEnabled());
    EXPECT_TRUE(children[1]->IsEnabled());
}
}
