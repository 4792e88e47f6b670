// The table of what each state allows, held against what the running game does in that
// state: one case per state, each drawn and moved once.
#include "engine/ActiveGame.h"
#include "engine/ActiveGameStates.h"
#include "engine/GameRules.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/FakeGameWithGraphics.h"
#include "tests/support/engine/FakeMenu.h"
#include "tests/support/engine/RunningGameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using State = ActiveGameState;

// Every state appears once; the static_assert below fails the build when a state is added to
// ActiveGameState but not listed here, so each new state gets its cases.
constexpr State AllStates[] = {
    State::IntroTitle,      State::IntroChooseDifficulty, State::IntroDifficultyChosen, State::IntroLastPicture,
    State::EnteringLevel,   State::Playing,               State::WarpPrompt,            State::GodModeBanner,
    State::FreeItemsBanner, State::EndingSequence,        State::ExitQuestion,          State::Quitting,
    State::HelpPage,        State::Automap,
};
static_assert(std::size(AllStates) == ActiveGameStateCount);

// Counts a call as drawn when its recorded name starts with the prefix: rfind(prefix, 0) == 0 is
// the starts-with test, so longer names that begin with the prefix match too.
bool Drew(const RecordingRenderer& renderer, const std::string& prefix)
{
    return std::any_of(renderer.calls.begin(), renderer.calls.end(),
                       [&](const RecordingRenderer::Call& call) { return call.name.rfind(prefix, 0) == 0; });
}

// Only a Render2DBar call with exactly these five arguments counts; other bars drawn in the same
// frame do not.
bool DrewRadarCentre(const RecordingRenderer& renderer)
{
    const std::vector<int64_t> centre{276, 153, 1, 1, 15};
    return std::any_of(renderer.calls.begin(), renderer.calls.end(), [&](const RecordingRenderer::Call& call) {
        return call.name == "Render2DBar" && call.args == centre;
    });
}

class ActiveGameStateTable : public ::testing::TestWithParam<State> {
protected:
    // Play starts and the level is in place before the state is set, so every case begins in its
    // own parameter's state with a level loaded.
    void SetUp() override
    {
        play.StartPlaying();
        play.UseWalledLevel(16, 12, 5.5f, 5.5f);
        play.Active().SetState(GetParam());
    }
    const ActiveGameStateRules& Expected() const { return RulesOf(GetParam()); }

    RunningGameHarness play{{.startTicks = 100000, .drawn = true}};
};

TEST_P(ActiveGameStateTable, DrawingFollowsTheTable)
{
    // Drops the calls of the frames run in setup, so only this one Draw is judged.
    play.Renderer().ClearCalls();
    play.Active().Draw(play.Renderer());
    const RecordingRenderer& drawn = play.Renderer();
    EXPECT_EQ(Drew(drawn, "Render3DScene"), Expected().drawsView);
    // The ending shows the status bar either by the table or when the game's rules ask for it
    // there.
    const bool statusBar =
        Expected().showsStatusBar || (GetParam() == State::EndingSequence && play.Game().GetRules().statusBarInEnding);
    EXPECT_EQ(Drew(drawn, "DrawStatusBar"), statusBar);
    EXPECT_EQ(DrewRadarCentre(drawn), Expected().showsRadar);
}

TEST_P(ActiveGameStateTable, MovementAndPlayFollowTheTable)
{
    // Only Y is compared, so a state counts as accepting movement when this one step changes the
    // player's Y.
    const float y = play.Player().GetY();
    play.Active().MovePlayer(0, 0.25f);
    EXPECT_EQ(play.Player().GetY() != y, Expected().acceptsMovement);
    EXPECT_EQ(play.Active().IsGameActive(), Expected().gameActive);
}

TEST_P(ActiveGameStateTable, SavingIsOfferedInPlay)
{
    // The save flag is read after a frame with the menu open, so the game has had a frame to set
    // it for the current state.
    play.Menu().SetActive(true);
    play.Frame();
    EXPECT_EQ(play.Menu().IsSaveGameEnabled(), Expected().inPlay);
}

// The states that want a level stop the clock behind the menu and load the wanted level
// when none is loaded; the others leave both alone.
TEST_P(ActiveGameStateTable, AStateThatNeedsALevelStopsTheClockForTheMenuAndLoadsOne)
{
    // The timer is resumed first, so a pause seen after OpenMenu can only come from OpenMenu.
    play.Active().GetTimer().Resume();
    play.Active().OpenMenu();
    EXPECT_EQ(play.Active().GetTimer().IsPaused(), Expected().needsLevel);

    // With the level taken away, the next frame is the one that reloads it in states that need a
    // level.
    play.Active().SetLevel(nullptr);
    play.Frame();
    // The help page is left by the game's own answer, straight into play.
    if (GetParam() != State::HelpPage)
        EXPECT_EQ(play.Active().GetLevel() != nullptr, Expected().needsLevel);
}

std::string StateName(const ::testing::TestParamInfo<State>& info)
{
    // The array is indexed by the state's numeric value, so its order has to follow the enum's
    // values with one name per state.
    static const char* const names[] = {
        "IntroTitle",      "IntroChooseDifficulty", "IntroDifficultyChosen", "IntroLastPicture", "EnteringLevel",
        "Playing",         "WarpPrompt",            "GodModeBanner",         "FreeItemsBanner",  "EndingSequence",
        "ExitQuestion",    "Quitting",              "HelpPage",              "Automap"};
    return names[static_cast<uint32_t>(info.param)];
}

// StateName gives each generated case its state's name instead of a number.
INSTANTIATE_TEST_SUITE_P(EveryState, ActiveGameStateTable, ::testing::ValuesIn(AllStates), StateName);

}
