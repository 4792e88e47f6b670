// The automap's view: where it opens, how mouse and arrow keys scroll it within its limits in
// each mode, the tile-map kind, and what it hands to the level's builders.
#include "engine/AutomapView.h"
#include "engine/Level.h"
#include "platform/PlayerInput.h"
#include "render/IsoAutomapDrawList.h"
#include "render/TopDownAutomapDrawList.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/SightTestLevels.h"
#include "tests/support/engine/TestLevels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

const ViewArea View{0, 120, 320, 120};
constexpr float Sensitivity = 10.0f;

ActorDefinition PlayerKind()
{
    // A player kind whose only animation is a one-frame Walking loop.
    return {11, {0, 0, 0}, 100, 0.3f, 0, 0, {{ActorState::Walking, {{{0, 10, ActorAction::None}}, ActorState::Walking}}},
            ActorState::Walking, 0, 0, 0, 0, 0};
}

class AutomapViewTest : public ::testing::Test {
protected:
    std::unique_ptr<Level> LevelWithPlayer(uint16_t width, uint16_t height, float x, float y)
    {
        // A walled level of the given size with the player placed at (x, y).
        auto level = std::make_unique<Level>(TestLevels::Walled(width, height));
        level->SetPlayer(std::make_unique<Actor>(x, y, 0, playerKind));
        return level;
    }

    // One frame of input: the keys held, the mouse motion, then the newly-pressed flags
    // cleared as the running game does.
    void Step(AutomapView& view, const Level& level, uint32_t now, uint8_t mode, int32_t mouseX = 0,
              int32_t mouseY = 0)
    {
        // The motion is set only for this call and zeroed afterwards, so each Step's motion counts
        // once.
        input.SetMouseMoveX(mouseX);
        input.SetMouseMoveY(mouseY);
        view.ProcessInput(input, Sensitivity, level, now, mode, View);
        input.ClearNewlyPressed();
        input.SetMouseMoveX(0);
        input.SetMouseMoveY(0);
    }

    const ActorDefinition playerKind = PlayerKind();
    PlayerInput input;
};

struct CentreCase {
    uint16_t width, height;
    float x, y;
    uint8_t mode;
    bool showAll;
    float originX, originY;
};

// Away from the edges the origin is the player's position less 10 tiles across and 4 down: (30.25,
// 20.5) opens at (20.25, 16.5). Near an edge it is clamped: x 3.5 gives 0, and x 60.5 gives 44 =
// 64 - 20. Show-all opens mode 0 at (0, 0) but leaves mode 2 centred. On the 16 by 8 level the
// upper limit 16 - 20 = -4 beats the lower limit 0.
TEST_F(AutomapViewTest, OpensCentredOnThePlayerWithinTheLevel)
{
    const CentreCase cases[] = {
        {64, 64, 3.5f, 60.5f, 2, false, 0, 55},     {64, 64, 3.5f, 62.5f, 1, false, 0, 57},
        {64, 64, 3.5f, 60.5f, 3, false, 0, 55},     {64, 64, 3.5f, 60.5f, 0, false, 0, 55},
        {64, 64, 30.25f, 20.5f, 2, false, 20.25f, 16.5f}, {64, 64, 60.5f, 2.5f, 3, false, 44, 0},
        {64, 64, 30.25f, 20.5f, 0, true, 0, 0},     {64, 64, 30.25f, 20.5f, 2, true, 20.25f, 16.5f},
        {16, 8, 12.5f, 6.5f, 2, false, -4, -1}, // a level narrower than the view: its end wins
    };
    for (const CentreCase& c : cases) {
        const auto level = LevelWithPlayer(c.width, c.height, c.x, c.y);
        AutomapView view;
        view.SetShowAll(c.showAll);
        view.CentreOnPlayer(*level, c.mode);
        EXPECT_FLOAT_EQ(view.GetOriginX(), c.originX) << c.x << "," << c.y << " mode " << int(c.mode);
        EXPECT_FLOAT_EQ(view.GetOriginY(), c.originY) << c.x << "," << c.y << " mode " << int(c.mode);
    }
}

// Each scroll step is an eighth of a tile. The first Step scrolls at once. A step comes only when
// more than 25 ms have passed since the last one, so 1025 does nothing and 1026 moves. Holding
// both axes moves both.
TEST_F(AutomapViewTest, ArrowKeysScrollAnEighthOfATileEveryTwentySixMilliseconds)
{
    const auto level = LevelWithPlayer(64, 64, 30.5f, 30.5f);
    AutomapView view;
    view.CentreOnPlayer(*level, 2); // (20.5, 26.5)
    input.SetKeyState(SDLK_RIGHT, true);
    input.SetKeyState(SDLK_DOWN, true);
    Step(view, *level, 1000, 2);
    EXPECT_FLOAT_EQ(view.GetOriginX(), 20.625f);
    EXPECT_FLOAT_EQ(view.GetOriginY(), 26.625f);
    Step(view, *level, 1025, 2);
    EXPECT_FLOAT_EQ(view.GetOriginX(), 20.625f) << "not yet: 25 ms is not past the interval";
    Step(view, *level, 1026, 2);
    EXPECT_FLOAT_EQ(view.GetOriginX(), 20.75f);
    input.SetKeyState(SDLK_RIGHT, false);
    input.SetKeyState(SDLK_DOWN, false);
    input.SetKeyState(SDLK_LEFT, true);
    input.SetKeyState(SDLK_UP, true);
    Step(view, *level, 1100, 2);
    EXPECT_FLOAT_EQ(view.GetOriginX(), 20.625f);
    EXPECT_FLOAT_EQ(view.GetOriginY(), 26.625f);
}

// Mode 0 moves a whole tile at a time. It needs more than 200 ms between moves: 1200 does nothing,
// 1201 moves.
TEST_F(AutomapViewTest, OriginalModeMovesWholeTilesFiveTimesASecond)
{
    const auto level = LevelWithPlayer(64, 64, 30.5f, 30.5f);
    AutomapView view;
    view.CentreOnPlayer(*level, 0); // (20.5, 26.5)
    input.SetKeyState(SDLK_RIGHT, true);
    Step(view, *level, 1000, 0);
    EXPECT_FLOAT_EQ(view.GetOriginX(), 21.5f);
    Step(view, *level, 1200, 0);
    EXPECT_FLOAT_EQ(view.GetOriginX(), 21.5f);
    Step(view, *level, 1201, 0);
    EXPECT_FLOAT_EQ(view.GetOriginX(), 22.5f);
}

// In mode 3 every motion changes both coordinates by an eighth of a tile. Right is +x and -y, up
// is -x and -y, and a downward mouse motion is +x and +y. 7 units give 1.4 steps, truncated to
// one.
TEST_F(AutomapViewTest, IsometricMovesAlongBothAxesAtOnce)
{
    const auto level = LevelWithPlayer(64, 64, 30.5f, 30.5f);
    AutomapView view;
    view.CentreOnPlayer(*level, 3); // (20.5, 26.5)
    input.SetKeyState(SDLK_RIGHT, true);
    Step(view, *level, 1000, 3);
    EXPECT_FLOAT_EQ(view.GetOriginX(), 20.625f);
    EXPECT_FLOAT_EQ(view.GetOriginY(), 26.375f);
    input.SetKeyState(SDLK_RIGHT, false);
    input.SetKeyState(SDLK_UP, true);
    Step(view, *level, 1100, 3);
    EXPECT_FLOAT_EQ(view.GetOriginX(), 20.5f);
    EXPECT_FLOAT_EQ(view.GetOriginY(), 26.25f);
    input.SetKeyState(SDLK_UP, false);
    Step(view, *level, 1200, 3, 0, 7); // mouse down: one step south and east
    EXPECT_FLOAT_EQ(view.GetOriginX(), 20.625f);
    EXPECT_FLOAT_EQ(view.GetOriginY(), 26.375f);
}

struct LimitCase {
    uint8_t mode;
    float lowX, highX, lowY, highY;
};

// Each mode clamps the origin to its own range. Mode 3 alone goes below 0 on y, to -3, and reaches
// 59 above.
TEST_F(AutomapViewTest, ScrollingStopsAtEachModesLimits)
{
    // A 64 x 64 level in a 320 x 120 view: 20 x 7 tiles of 16 pixels.
    const LimitCase cases[] = {
        {0, 0, 44, 0, 55}, {1, 0, 44, 0, 57}, {2, 0, 44, 0, 57}, {3, 0, 44, -3, 59},
    };
    const auto level = LevelWithPlayer(64, 64, 30.5f, 30.5f);
    for (const LimitCase& c : cases) {
        AutomapView view;
        view.CentreOnPlayer(*level, c.mode);
        uint32_t now = 1000;
        // Far beyond every limit in one go, then back: the mouse moves 50 tiles per step.
        Step(view, *level, now += 1000, c.mode, -100000, -100000);
        const float lowX = view.GetOriginX();
        const float lowY = view.GetOriginY();
        Step(view, *level, now += 1000, c.mode, 100000, 100000);
        // A diagonal push in mode 3 can stop at one limit while the other coordinate is still
        // short of its own. The pure vertical pushes that follow reach both y limits exactly.
        if (c.mode == 3) {
            // Every motion moves both coordinates: check each against its own limit.
            EXPECT_GE(lowX, c.lowX);
            EXPECT_GE(lowY, c.lowY);
            EXPECT_LE(view.GetOriginX(), c.highX);
            EXPECT_LE(view.GetOriginY(), c.highY);
            Step(view, *level, now += 1000, c.mode, 0, 100000);
            EXPECT_FLOAT_EQ(view.GetOriginY(), c.highY);
            Step(view, *level, now += 1000, c.mode, 0, -100000);
            EXPECT_FLOAT_EQ(view.GetOriginY(), c.lowY);
            EXPECT_FLOAT_EQ(view.GetOriginX(), c.lowX);
            continue;
        }
        EXPECT_FLOAT_EQ(lowX, c.lowX) << "mode " << int(c.mode);
        EXPECT_FLOAT_EQ(lowY, c.lowY) << "mode " << int(c.mode);
        EXPECT_FLOAT_EQ(view.GetOriginX(), c.highX) << "mode " << int(c.mode);
        EXPECT_FLOAT_EQ(view.GetOriginY(), c.highY) << "mode " << int(c.mode);
    }

    // On a level smaller than the view the upper limit wins.
    const auto small = LevelWithPlayer(10, 6, 4.5f, 3.5f);
    // A fresh view, never centred, is clamped on its first Step. On the 10 by 6 level the upper
    // limits 10 - 20 = -10 and 6 - 7 = -1 both lie below 0, and they win.
    AutomapView view;
    Step(view, *small, 1000, 2);
    EXPECT_FLOAT_EQ(view.GetOriginX(), -10.0f);
    EXPECT_FLOAT_EQ(view.GetOriginY(), -1.0f);
}

// Motion is turned into whole steps only when a scroll happens, and any fraction is thrown away.
// At 1000, 4 units make 0.8 steps, which scroll nothing and are lost. The motions at 1010 and 1020
// fall inside the interval and are collected. At 1030, 12 units make 2.4 steps, so 2 steps east,
// and -6 makes 1.2, so 1 step north.
TEST_F(AutomapViewTest, MouseMotionCollectsUntilTheNextScrollAndSlowMotionIsLost)
{
    // Sensitivity 10: a factor of 0.2 (0.025 in the original mode) per unit of motion.
    const auto level = LevelWithPlayer(64, 64, 30.5f, 30.5f);
    AutomapView view;
    view.CentreOnPlayer(*level, 2); // (20.5, 26.5)
    Step(view, *level, 1000, 2, 4, 0); // 0.8 whole steps: nothing, and forgotten
    EXPECT_FLOAT_EQ(view.GetOriginX(), 20.5f);
    Step(view, *level, 1010, 2, 4, 0);
    Step(view, *level, 1020, 2, 4, 0);
    Step(view, *level, 1030, 2, 4, -6); // 12 units: 2 steps east; -6: 1 step north
    EXPECT_FLOAT_EQ(view.GetOriginX(), 20.75f);
    EXPECT_FLOAT_EQ(view.GetOriginY(), 26.375f);

    view.CentreOnPlayer(*level, 0);
    Step(view, *level, 2000, 0, 79, 0);
    // 79 units times 0.025 is 1.975 tiles, truncated to one whole tile.
    EXPECT_FLOAT_EQ(view.GetOriginX(), 21.5f) << "1.975 whole tiles";
}

TEST_F(AutomapViewTest, EitherControlKeyStepsTheTileMapKind)
{
    const auto level = LevelWithPlayer(64, 64, 30.5f, 30.5f);
    AutomapView view;
    // The tile-map kind starts at 2 and steps through 3, 0, 1 and back to 2, wrapping after 3.
    EXPECT_EQ(view.GetTileMapKind(), 2u);
    const uint32_t expected[] = {3, 0, 1, 2};
    uint32_t now = 1000;
    for (uint32_t kind : expected) {
        const int32_t key = kind % 2 ? SDLK_LCTRL : SDLK_RCTRL;
        input.SetKeyState(key, true);
        // Steps 1 ms apart still change the kind, so the control keys are not bound to the scroll
        // interval.
        Step(view, *level, now += 1, 2); // within one scroll interval
        input.SetKeyState(key, false);
        EXPECT_EQ(view.GetTileMapKind(), kind);
    }
    input.SetKeyState(SDLK_LCTRL, true);
    Step(view, *level, now += 1, 2);
    Step(view, *level, now += 1, 2);
    EXPECT_EQ(view.GetTileMapKind(), 3u) << "a held key steps once";
}

TEST_F(AutomapViewTest, DrawsWithItsOriginAndFogSetting)
{
    RecordingRenderer renderer;
    ForgedGraphics graphics(renderer);
    auto level = std::make_unique<Level>(SightTestLevels::FromRows({
        "##########",
        "#4.......#",
        "#........#",
        "##########",
    }));
    level->SetPlayer(std::make_unique<Actor>(5.5f, 2.5f, 0, playerKind));
    AutomapView view;
    view.SetShowAll(true);
    view.CentreOnPlayer(*level, 3);
    input.SetKeyState(SDLK_LEFT, true);
    input.SetKeyState(SDLK_UP, true);
    Step(view, *level, 1000, 3);
    const float originX = view.GetOriginX();
    const float originY = view.GetOriginY();

    IsoAutomapDrawList iso(graphics.Archive().GetFont(3), View);
    view.DrawIsometric(iso, graphics.Archive(), *level, 1.5f);
    EXPECT_FLOAT_EQ(iso.GetOriginX(), originX);
    EXPECT_FLOAT_EQ(iso.GetOriginY(), originY);
    // With show-all on, every floor tile is drawn although none has been explored.
    EXPECT_EQ(iso.GetFloorAndSky().GetTiles().size(), 15u) << "all the floor, unexplored as it is";

    TopDownAutomapDrawList topDown(graphics.Archive().GetFont(3), View, graphics.Archive().GetTiles16Atlas(),
                                   graphics.Archive().GetMaskedTiles16Atlas());
    // The tile size passed in, 64, reaches the top-down list unchanged.
    view.DrawTopDown(topDown, graphics.Archive(), *level, 1.5f, 64, 0);
    EXPECT_EQ(topDown.GetTileSize(), 64);
    EXPECT_FLOAT_EQ(topDown.GetOriginY(), originY);
    EXPECT_EQ(topDown.GetFloorTiles().GetTiles().size(), 15u);

    // With show-all off, the mode 0 drawing shows every tile as 0 because the player has explored
    // nothing.
    view.SetShowAll(false);
    renderer.ClearCalls();
    view.DrawOriginal(renderer, graphics.Archive(), *level, 0);
    const auto calls = renderer.CallsNamed("RenderTiles");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]->tiles.size(), 180u);
    for (const TileItem& tile : calls[0]->tiles)
        EXPECT_EQ(tile.tile, 0) << "nothing explored";
}

} // namespace
