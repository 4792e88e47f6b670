// The game view on its own: what it reads of the running game (ViewedGame) and decides from it,
// that drawing through it changes nothing of the game, and what it keeps of its own from frame
// to frame (the fade's capture, the scene), read from the recording renderer's calls. What each
// state draws through ActiveGame::Draw is ActiveGameDrawTest's.
#include "data/GraphicsArchive.h"
#include "engine/ActiveGame.h"
#include "engine/GameRules.h"
#include "engine/GameView.h"
#include "platform/Settings.h"
#include "render/Picture.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/FakeGameWithGraphics.h"
#include "tests/support/engine/FakeMenu.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using State = ActiveGameState;

// A view of its own over a drawn running game's game and settings, in the walled test level
// with the player at (5.5, 6.5) facing north, playing.
class GameViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        play.UseLevel(TestLevels::Walled(20, 15), 5.5f, 6.5f);
        active.SetState(State::Playing);
    }

    // The names of the calls one frame of the view makes, the game's own drawing among them.
    std::vector<std::string> DrawView(const ViewedGame& viewed)
    {
        renderer.ClearCalls();
        view.Draw(renderer, viewed, play.Now());
        std::vector<std::string> names;
        for (const RecordingRenderer::Call& call : renderer.calls)
            names.push_back(call.name);
        return names;
    }

    RunningGameHarness play{{.startTicks = 100000, .drawn = true}};
    RecordingRenderer& renderer = play.Renderer();
    FakeGameWithGraphics& game = play.DrawnGame();
    ActiveGame& active = play.Active();
    GameView view{game, play.GameSettings()};
};

// What drawing may change in the game: the timer, the fade, the sounds and the border.
struct GameState {
    bool timerPaused;
    bool fadeRequested;
    uint32_t fadeStart;
    size_t soundsPlayed;
    uint32_t borderColour;

    bool operator==(const GameState&) const = default;
};

// Everything the frame's changes would act on is waiting: a fade asked for, a time stop whose
// countdown has moved, a flagged area under the player. The view draws it all as it stands and
// changes none of it; ActiveGame::Draw's own changes then do.
TEST_F(GameViewTest, DrawingThroughTheViewChangesNothingOfTheGame)
{
    active.GetLevel()->SetWallTile(5, 6, 180 + 256); // area 0, flagged
    play.Advance(1000); // a stop starts only once the clock has run
    active.GetTimer().StartTimeStop();
    play.Advance(700);
    active.GetProgress().fadeRequested = true;
    const auto state = [&] {
        return GameState{active.GetTimer().IsPaused(), active.GetProgress().fadeRequested,
                         active.GetProgress().fadeStart, game.GetSounds().size(),
                         active.GetBorderFlash().GetColour(play.Now())};
    };
    const GameState before = state();

    const std::vector<std::string> drawn = DrawView(active.Viewed());
    EXPECT_EQ(state(), before);
    EXPECT_EQ(view.GetStatusLine(), "Hall 0") << "the area's name is shown all the same";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "CaptureScreenToTexture"), 0) << "no fade has started";

    renderer.ClearCalls();
    active.Draw(renderer);
    const GameState after = state();
    EXPECT_TRUE(after.timerPaused);
    EXPECT_FALSE(after.fadeRequested);
    EXPECT_EQ(after.fadeStart, play.Now());
    EXPECT_EQ(after.soundsPlayed, before.soundsPlayed + 1) << "the countdown's tick";
    EXPECT_NE(after.borderColour, 0u) << "the area's flash";
}

// A frame drawn again by the view alone draws the same calls, over the same lists.
TEST_F(GameViewTest, TheSameFrameDrawnTwiceDrawsTheSameWithTheSameLists)
{
    PlayerActions& actions = active.GetPlayerActions();
    actions.SetActive(ControlAction::Shoot, true);
    actions.UpdateHandAndShot(1000, false, active.GetChargeMeter());
    play.GameSettings().GetEnum(SettingShowFps).SetIndex(2);
    const ViewedGame viewed = active.Viewed();
    DrawView(viewed); // the built-in fonts' first upload
    DrawView(viewed);
    const std::vector<RecordingRenderer::Call> first = renderer.calls;
    DrawView(viewed);
    ASSERT_EQ(renderer.calls.size(), first.size());
    for (size_t i = 0; i < first.size(); i++) {
        SCOPED_TRACE(first[i].name);
        EXPECT_EQ(renderer.calls[i].name, first[i].name);
        EXPECT_EQ(renderer.calls[i].args, first[i].args);
        EXPECT_EQ(renderer.calls[i].object, first[i].object);
        EXPECT_EQ(renderer.calls[i].Text(), first[i].Text());
    }
}

// The screen under a fade is captured once per fade, on its first frame; a later fade takes a
// capture of its own, and a frame without one neither captures nor fades.
TEST_F(GameViewTest, EachFadeCapturesTheScreenOnceOnItsFirstFrame)
{
    ViewedGame viewed = active.Viewed();
    viewed.fadeStart = play.Now();
    const auto count = [](const std::vector<std::string>& names, const std::string& name) {
        return std::count(names.begin(), names.end(), name);
    };
    std::vector<std::string> drawn = DrawView(viewed);
    EXPECT_EQ(count(drawn, "CaptureScreenToTexture"), 1);
    EXPECT_EQ(count(drawn, "RenderFadeMask"), 1);
    play.Advance(500);
    drawn = DrawView(viewed);
    EXPECT_EQ(count(drawn, "CaptureScreenToTexture"), 0);
    EXPECT_EQ(count(drawn, "RenderFadeMask"), 1);

    viewed.fadeStart = 0;
    drawn = DrawView(viewed);
    EXPECT_EQ(count(drawn, "CaptureScreenToTexture") + count(drawn, "RenderFadeMask"), 0);

    viewed.fadeStart = play.Now();
    drawn = DrawView(viewed);
    EXPECT_EQ(count(drawn, "CaptureScreenToTexture"), 1) << "a new fade";
}

// The 3-D scene drawn is the view's own, its camera at the player for the frame; the running
// game's scene, whose camera sight and teleports read, is its view's.
TEST_F(GameViewTest, TheSceneIsTheViewsCameraAtThePlayer)
{
    Actor& player = *active.GetLevel()->GetPlayer();
    player.SetX(7.25f);
    player.SetY(8.75f);
    DrawView(active.Viewed());
    std::vector<const RecordingRenderer::Call*> scenes = renderer.CallsNamed("Render3DScene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]->object, &view.GetScene());
    EXPECT_EQ(view.GetScene().GetCameraX(), 7.25f);
    EXPECT_EQ(view.GetScene().GetCameraY(), 8.75f);

    renderer.ClearCalls();
    active.Draw(renderer);
    scenes = renderer.CallsNamed("Render3DScene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]->object, &active.GetScene());
    EXPECT_EQ(active.GetScene().GetCameraX(), 7.25f);
}

// The picture of a banner over the view is the one the game's rules name, not a number of the
// view's own; with none named, the banner is the boxed text.
TEST_F(GameViewTest, TheLevelBannersPictureIsTheRulesOne)
{
    game.SetId(4);
    active.SetState(State::EnteringLevel);
    GraphicsArchive& graphics = game.Graphics();
    for (const uint16_t index : {uint16_t{6}, uint16_t{9}}) {
        SCOPED_TRACE(index);
        game.Rules().levelBannerPicture = index;
        ASSERT_NE(graphics.GetPicture(index), nullptr);
        DrawView(active.Viewed());
        const std::vector<const RecordingRenderer::Call*> pictures = renderer.CallsNamed("Render2DPicture");
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->object, graphics.GetPicture(index));
        EXPECT_EQ(pictures[0]->args, (std::vector<int64_t>{57, 52}));
        EXPECT_EQ(renderer.CallsNamed("Render2DBar").front()->args, (std::vector<int64_t>{0, 0, 264, 144, 9}));
    }
    game.Rules().levelBannerPicture = 0;
    DrawView(active.Viewed());
    EXPECT_EQ(renderer.Count("Render2DPicture"), 0u);
    EXPECT_EQ(renderer.CallsNamed("Render2DBar").front()->args, (std::vector<int64_t>{0, 0, 320, 120, 0}));
}

// What the view decides from what it reads, for a few states of the game: whether the 3-D
// scene is drawn, the status line's fixed text, and whether the time-stop count shows.
struct ViewedCase {
    const char* name;
    int32_t gameId;
    void (*change)(ViewedGame&, RunningGameHarness&);
    bool sceneDrawn;
    const char* statusText;
    bool timeStopCountShown;
};

void PrintTo(const ViewedCase& c, std::ostream* os) { *os << c.name; }

const ViewedCase viewedCases[] = {
    {"Playing", 1, [](ViewedGame&, RunningGameHarness&) {}, true, "", true},
    {"AScrollShown", 1, [](ViewedGame& v, RunningGameHarness&) { v.shownScroll = 2; }, false, "Press ENTER to exit.",
     true},
    {"TheAutomap", 1, [](ViewedGame& v, RunningGameHarness&) { v.state = State::Automap; }, false, "", true},
    {"TheExitQuestion", 1, [](ViewedGame& v, RunningGameHarness&) { v.state = State::ExitQuestion; }, true,
     "Pass this way?      Y/N", true},
    {"DeadAtTheExitQuestion", 1,
     [](ViewedGame& v, RunningGameHarness& h) {
         v.state = State::ExitQuestion;
         h.Player().SetHealth(0);
     },
     true, "Press ESC to open the menu.", true},
    {"TheEndingBeforeItsPicture", 1,
     [](ViewedGame& v, RunningGameHarness&) {
         v.state = State::EndingSequence;
         v.endingStep = 11;
     },
     true, "", false},
    {"TheEndingPicture", 1,
     [](ViewedGame& v, RunningGameHarness&) {
         v.state = State::EndingSequence;
         v.endingStep = 12;
     },
     false, "Press ESC to open the menu.", false},
    {"TheMenuOverThePlay", 1, [](ViewedGame&, RunningGameHarness& h) { h.Menu().SetActive(true); }, true, "", true},
    {"TheFirstGamePlaying", 4, [](ViewedGame&, RunningGameHarness&) {}, true, "", false},
    {"TheFirstGamesMenu", 4, [](ViewedGame&, RunningGameHarness& h) { h.Menu().SetActive(true); }, false, "", false},
    {"TheLevelsBanner", 1, [](ViewedGame& v, RunningGameHarness&) { v.state = State::EnteringLevel; }, false, "",
     true},
    {"TheHelpPage", 1, [](ViewedGame& v, RunningGameHarness&) { v.state = State::HelpPage; }, false, "", false},
};

class GameViewReads : public GameViewTest, public ::testing::WithParamInterface<ViewedCase> {};

TEST_P(GameViewReads, WhatTheFrameShows)
{
    const ViewedCase& c = GetParam();
    game.SetId(c.gameId);
    play.Menu().SetActive(false); // shown only where the case opens it
    ViewedGame viewed = active.Viewed();
    c.change(viewed, play);
    EXPECT_EQ(view.IsSceneDrawn(viewed), c.sceneDrawn);
    const GameView::StatusLineSource source = view.GetStatusLineSource(viewed);
    EXPECT_EQ(source.areaNames, nullptr);
    EXPECT_STREQ(source.text, c.statusText);
    EXPECT_EQ(view.IsTimeStopCountShown(viewed), c.timeStopCountShown);

    // The frame drawn from the same reading agrees.
    const std::vector<std::string> drawn = DrawView(viewed);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Render3DScene"), c.sceneDrawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EachCase, GameViewReads, ::testing::ValuesIn(viewedCases),
                         [](const ::testing::TestParamInfo<ViewedCase>& info) { return info.param.name; });

// The status line names the area the player stands in, from the level's own texts; off the
// level's texts, or off the level, it shows nothing.
TEST_F(GameViewTest, TheStatusLineNamesTheAreaUnderThePlayer)
{
    Level& level = *active.GetLevel();
    level.SetWallTile(5, 6, 181); // area 1
    GameView::StatusLineSource source = view.GetStatusLineSource(active.Viewed());
    ASSERT_NE(source.areaNames, nullptr);
    EXPECT_EQ(source.areaNames, game.Graphics().GetAreaNames(level.GetLevelIndex()));
    EXPECT_EQ(source.area, 1);
    DrawView(active.Viewed());
    EXPECT_EQ(view.GetStatusLine(), "Room 0.1");

    level.SetWallTile(5, 6, 180); // 180 itself is no area
    EXPECT_EQ(view.GetStatusLineSource(active.Viewed()).areaNames, nullptr);

    level.SetWallTile(5, 6, 181);
    play.Player().SetX(-1.0f);
    source = view.GetStatusLineSource(active.Viewed());
    EXPECT_EQ(source.areaNames, nullptr);
    EXPECT_STREQ(source.text, "");
}

} // namespace
