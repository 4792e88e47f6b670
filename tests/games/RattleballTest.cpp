// Rattleball, the first game's paddle-and-ball minigame, driven frame by frame with a clock
// the test sets, its sounds heard through the sound system; and played in the running game on
// the program's clock.
#include "games/gravlund3d/MenuLookGrv3D.h"
#include "games/gravlund3d/Rattleball.h"
#include "gui/GuiKeys.h"
#include "platform/Random.h"
#include "render/TextDrawList.h"
#include "tests/games/EditionRun.h"
#include "tests/games/Gravlund3DMenuKit.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace GuiKeys;

constexpr GuiEvent Back{GuiEventBack, 0};
constexpr GuiEvent None{};

class RattleballTest : public ::testing::Test {
protected:
    RattleballTest() : kit(renderer), texts(kit.graphics->GetFont(4)) { NewGame(); }

    void NewGame()
    {
        game = std::make_unique<Rattleball>(&kit.input, kit.audioPlayer.get(), kit.graphics.get(), &clock, &texts);
    }

    // One frame `ms` after the one before, with these keys down.
    GuiEvent Frame(uint32_t ms, std::initializer_list<int32_t> keys = {})
    {
        clock += ms;
        kit.frames.Next(keys);
        return game->ProcessInput();
    }

    // Frames of at most 100 ms until the ball is served; returns the frames run.
    int RunUntilServed(std::initializer_list<int32_t> keys = {})
    {
        int frames = 0;
        while (game->IsPaused() && frames < 100) {
            Frame(100, keys);
            frames++;
        }
        return frames;
    }

    std::vector<TextRun> Texts() const { return TextRuns(texts); }

    RecordingRenderer renderer;
    Gravlund3DMenuKit kit;
    uint32_t clock = 123456;
    TextDrawList texts;
    std::unique_ptr<Rattleball> game;
};

TEST_F(RattleballTest, FirstServeComesOneSecondAfterTheFirstFrame)
{
    // The direction comes from the second number drawn: the first only placed the hidden ball.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        Random::Next();
        const int expectedDx = 2 - 2 * (Random::Next() % 3);
        Random::Seed(seed);
        NewGame();

        EXPECT_EQ(Frame(0), None); // the game's first frame, at 123456 or later
        const uint32_t first = clock;
        for (int i = 0; i < 9; i++)
            Frame(100);
        Frame(99);
        EXPECT_EQ(clock, first + 999);
        EXPECT_TRUE(game->IsPaused());
        Frame(1);
        EXPECT_FALSE(game->IsPaused());
        // Served down toward the player, and moved by the 1 ms of its first frame.
        EXPECT_EQ(game->GetBallDy(), 2);
        EXPECT_EQ(game->GetBallDx(), expectedDx);
        EXPECT_FLOAT_EQ(game->GetBallY(), 99.5f + 2 * 0.14f * 0.125f);
        EXPECT_EQ(game->GetHitCounter(), 10);
    }
}

TEST_F(RattleballTest, FramesThatDoNotAdvanceOrJumpOver100MsMoveNothing)
{
    Frame(0);
    RunUntilServed();
    game->SetRally(150, 100, 2, 2, 148, 148);
    Frame(0, {Right});
    Frame(101, {Right});
    EXPECT_FLOAT_EQ(game->GetBallX(), 150);
    EXPECT_FLOAT_EQ(game->GetBallY(), 100);
    EXPECT_FLOAT_EQ(game->GetPlayerPaddleX(), 148);
    // The times were taken all the same: the next frame runs on its own 100 ms.
    Frame(100, {Right});
    EXPECT_FLOAT_EQ(game->GetBallX(), 153.5f);
    EXPECT_FLOAT_EQ(game->GetBallY(), 103.5f);
    EXPECT_FLOAT_EQ(game->GetPlayerPaddleX(), 162);
}

TEST_F(RattleballTest, PlayerPaddleMovesDtTimesPoint14AndStopsAtTheCourtEnds)
{
    Frame(0);
    // It moves while the ball waits for its serve; the computer's does not.
    Frame(50, {Right});
    EXPECT_FLOAT_EQ(game->GetPlayerPaddleX(), 148 + 50 * 0.14f);
    const float before = game->GetPlayerPaddleX();
    Frame(100, {Left, Right});
    Frame(100);
    EXPECT_FLOAT_EQ(game->GetPlayerPaddleX(), before);
    EXPECT_TRUE(game->IsPaused());
    EXPECT_EQ(game->GetComputerPaddleX(), 148.0f);
    for (int i = 0; i < 20; i++)
        Frame(100, {Left});
    EXPECT_EQ(game->GetPlayerPaddleX(), 77.0f);
    for (int i = 0; i < 20; i++)
        Frame(100, {Right});
    EXPECT_EQ(game->GetPlayerPaddleX(), 219.0f);
}

TEST_F(RattleballTest, ComputerPaddleStepsOnePixelOnlyAfterMoreThan14Ms)
{
    Frame(0);
    game->SetRally(200, 100, 0, 2, 148, 148);
    Frame(10);
    EXPECT_EQ(game->GetComputerPaddleX(), 149.0f); // the first step of the rally
    Frame(10);
    Frame(4);
    EXPECT_EQ(game->GetComputerPaddleX(), 149.0f); // 14 ms since its step: not yet
    Frame(1);
    EXPECT_EQ(game->GetComputerPaddleX(), 150.0f);
    Frame(100);
    EXPECT_EQ(game->GetComputerPaddleX(), 151.0f); // one pixel, however long the frame

    // It follows the ball's left edge 6 pixels right of its own and stays when they agree.
    const struct {
        float ball;
        float paddle;
        float after;
    } steps[] = {
        {156, 150, 150}, {156.9f, 150, 150}, {157, 150, 151}, {155, 150, 149},
        {228, 219, 219}, {228, 218, 219},    {76, 77, 77},    {76, 78, 77},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << "ball " << step.ball << ", paddle " << step.paddle);
        game->SetRally(step.ball, 100, 0, 2, 148, step.paddle);
        Frame(15);
        EXPECT_FLOAT_EQ(game->GetComputerPaddleX(), step.after);
    }
}

// A rally's next 100 ms frame (a ball step of 1.75 pixels per unit of speed). The computer's
// paddle takes its step toward the ball before the ball moves.
struct RallyCase {
    const char* name;
    float x, y;
    int32_t dx, dy;
    float playerPaddle, computerPaddle;
    float expectX, expectY;
    int32_t expectDx, expectDy;
    uint16_t playerScore, computerScore;
    int32_t sound; // -1: none
};

const RallyCase RallyCases[] = {
    {"right wall", 226, 100, 2, 2, 148, 148, 222.5f, 103.5f, -2, 2, 0, 0, 24},
    {"left wall", 78, 100, -2, 2, 148, 148, 81.5f, 103.5f, 2, 2, 0, 0, 24},
    {"player's point", 150, 63, 0, -2, 148, 200, 150, 59.5f, 0, -2, 1, 0, 26},
    {"computer's point", 150, 136, 0, 2, 200, 148, 150, 139.5f, 0, 2, 0, 1, 25},
    {"wall and point in one frame", 227, 136, 2, 2, 100, 148, 223.5f, 139.5f, -2, 2, 0, 1, 25},
    // Paddle 140 steps to 141: offset 14 gives 3.
    {"computer's hit", 150, 70, 0, -2, 148, 140, 150, 66.5f, 3, 2, 0, 0, 27},
    // Paddle 147 steps to 146: offset 9 gives 0, which becomes -1.
    {"computer's straight hit turns left", 150, 70, 0, -2, 148, 147, 150, 66.5f, -1, 2, 0, 0, 27},
    {"computer's paddle edge", 150, 70, 0, -2, 148, 139, 150, 66.5f, 3, 2, 0, 0, 27},
    {"past the computer's paddle", 150, 70, 0, -2, 148, 160, 150, 66.5f, 0, -2, 0, 0, -1},
    {"player's hit", 150, 131, 0, 2, 142, 148, 150, 134.5f, 2, -2, 0, 0, 28},
    {"player's straight hit", 150, 131, 0, 2, 147, 148, 150, 134.5f, 0, -2, 0, 0, 28},
    {"player's left edge", 150, 131, 0, 2, 155, 148, 150, 134.5f, -4, -2, 0, 0, 28},
    {"past the player's left edge", 150, 131, 0, 2, 156, 148, 150, 134.5f, 0, 2, 0, 0, -1},
    {"player's right edge", 150, 131, 0, 2, 140, 148, 150, 134.5f, 3, -2, 0, 0, 28},
    {"past the player's right edge", 150, 131, 0, 2, 139, 148, 150, 134.5f, 0, 2, 0, 0, -1},
    // A ball that crosses the whole band within one frame meets the paddle where it entered.
    {"fast ball through the player's band", 150, 128, 0, 12, 145, 148, 150, 132, 1, -12, 0, 0, 28},
    {"fast ball past the player", 150, 128, 0, 12, 200, 148, 150, 149, 0, 12, 0, 1, 25},
    // It meets the paddle at x 101.5, where the frame's end (105.75) would be past its edge.
    {"fast slanting ball through the player's band", 100.5f, 128, 3, 12, 92, 148, 101.5f, 132, 3, -12, 0, 0, 28},
    {"fast ball through the computer's band", 150, 72, 0, -12, 148, 145, 150, std::nextafter(69.0f, 0.0f), 1, 12,
     0, 0, 27},
    {"fast ball past the computer", 150, 72, 0, -12, 148, 190, 150, 51, 0, -12, 1, 0, 26},
    // A ball already past the band was tested in it before.
    {"ball leaving the player's band", 150, 134, 0, 2, 145, 148, 150, 137.5f, 0, 2, 0, 1, 25},
};

TEST_F(RattleballTest, RallyFramesBounceScoreAndHitWithTheirSounds)
{
    SoundProbe probe(*kit.audioPlayer, {24, 25, 26, 27, 28});
    for (const RallyCase& c : RallyCases) {
        SCOPED_TRACE(c.name);
        NewGame();
        Frame(0);
        game->SetRally(c.x, c.y, c.dx, c.dy, c.playerPaddle, c.computerPaddle);
        Frame(100);
        EXPECT_FLOAT_EQ(game->GetBallX(), c.expectX);
        EXPECT_FLOAT_EQ(game->GetBallY(), c.expectY);
        EXPECT_EQ(game->GetBallDx(), c.expectDx);
        EXPECT_EQ(game->GetBallDy(), c.expectDy);
        EXPECT_EQ(game->GetPlayerScore(), c.playerScore);
        EXPECT_EQ(game->GetComputerScore(), c.computerScore);
        EXPECT_EQ(game->IsPaused(), c.playerScore + c.computerScore > 0);
        EXPECT_EQ(probe.Heard(), c.sound);
    }
}

TEST_F(RattleballTest, EveryTenthPlayerHitOfARallySpeedsTheBallUpToTwelve)
{
    Frame(0);
    int32_t speed = 2;
    for (int hit = 1; hit <= 110; hit++) {
        SCOPED_TRACE(hit);
        game->SetRally(150, 131, 0, speed, 145, 148);
        Frame(100);
        ASSERT_LT(game->GetBallDy(), 0);
        const int32_t expected = std::min(2 + hit / 10, 12);
        ASSERT_EQ(-game->GetBallDy(), expected);
        speed = -game->GetBallDy();
    }
    // A point and a new serve start over at 2 with the count at 10.
    game->SetRally(150, 63, 0, -12, 148, 200);
    Frame(100);
    EXPECT_EQ(game->GetPlayerScore(), 1);
    RunUntilServed();
    EXPECT_EQ(game->GetBallDy(), -2); // toward the computer after the player's point
    EXPECT_EQ(game->GetHitCounter(), 10);
}

TEST_F(RattleballTest, ServeFollowsTheLastPointAndComesOneSecondAfterIt)
{
    Frame(0);
    RunUntilServed();
    game->SetRally(150, 136, 0, 2, 200, 148);
    Frame(100);
    ASSERT_EQ(game->GetComputerScore(), 1);
    const uint32_t pointTime = clock;
    RunUntilServed();
    EXPECT_EQ(clock, pointTime + 1000);
    EXPECT_EQ(game->GetBallDy(), 2);
    EXPECT_FLOAT_EQ(game->GetBallY(), 99.5f + 3.5f);
}

TEST_F(RattleballTest, TheComputerWinsAt21AndAnyKeyLeavesTheFrozenCourt)
{
    Frame(0);
    // The player's paddle waits at the left end, where no serve ever reaches it.
    for (int frames = 0; frames < 2000 && !game->IsOver(); frames++)
        ASSERT_EQ(Frame(100, {Left}), None);
    ASSERT_TRUE(game->IsOver());
    EXPECT_EQ(game->GetComputerScore(), 21);
    EXPECT_EQ(game->GetPlayerScore(), 0);
    EXPECT_TRUE(game->IsPaused());

    // The court is frozen: nothing moves, and keys held (not newly pressed) change nothing.
    const float computerPaddle = game->GetComputerPaddleX();
    kit.input.SetKeyState(Right, true);
    kit.input.ClearNewlyPressed();
    clock += 100;
    EXPECT_EQ(game->ProcessInput(), None);
    Frame(50);
    EXPECT_EQ(game->GetComputerScore(), 21);
    EXPECT_EQ(game->GetComputerPaddleX(), computerPaddle);
    EXPECT_EQ(game->GetPlayerPaddleX(), 77.0f);

    texts.Clear();
    renderer.ClearCalls();
    game->Draw(renderer);
    const std::vector<DrawCall> calls = DrawCalls(renderer);
    ASSERT_EQ(calls.size(), 12u); // no ball
    const std::vector<DrawCall> box(calls.begin() + 5, calls.end());
    EXPECT_EQ(box, (std::vector<DrawCall>{{"Render2DPicture", {74, 48}, kit.graphics->GetMaskedPicture(160)},
                                          {"Render2DBar", {95, 81, 118, 36, 0}},
                                          {"Render2DBar", {94, 80, 120, 1, 4}},
                                          {"Render2DBar", {94, 117, 120, 1, 4}},
                                          {"Render2DBar", {94, 81, 1, 36, 4}},
                                          {"Render2DBar", {213, 81, 1, 36, 4}},
                                          {"Render2DBar", {98, 102, 112, 1, 4}}}));
    const Font& font = *kit.graphics->GetFont(4);
    const std::vector<TextRun> runs = Texts();
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[3], (TextRun{"21", 218, 52, 12}));
    EXPECT_EQ(runs[4], (TextRun{"You lost!", 154 - TextDrawList(&font).GetTextWidth("You lost!") / 2, 89, 12}));
    EXPECT_EQ(runs[5], (TextRun{"Press any key", 154 - TextDrawList(&font).GetTextWidth("Press any key") / 2, 104, 4}));

    EXPECT_EQ(Frame(100, {'q'}), Back);
    EXPECT_FALSE(game->IsOver());
    EXPECT_EQ(game->GetComputerScore(), 0);
    EXPECT_EQ(game->GetPlayerPaddleX(), 148.0f);
    EXPECT_EQ(game->GetComputerPaddleX(), 148.0f);
    EXPECT_TRUE(game->IsPaused());
}

TEST_F(RattleballTest, ThePlayerWinsAt21)
{
    Frame(0);
    for (int point = 0; point < 21; point++) {
        RunUntilServed();
        game->SetRally(150, 63, 0, -2, 148, 200);
        Frame(100);
    }
    ASSERT_TRUE(game->IsOver());
    EXPECT_EQ(game->GetPlayerScore(), 21);
    texts.Clear();
    game->Draw(renderer);
    const std::vector<TextRun> runs = Texts();
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[1], (TextRun{"21", 102, 52, 12}));
    EXPECT_EQ(runs[4].text, "You won!");
    // Esc leaves as well.
    EXPECT_EQ(Frame(100, {Escape}), Back);
    EXPECT_EQ(game->GetPlayerScore(), 0);
}

TEST_F(RattleballTest, EscResetsAndTheNextVisitStartsFresh)
{
    Frame(0);
    RunUntilServed();
    game->SetRally(150, 63, 0, -2, 148, 200);
    Frame(100, {Right});
    ASSERT_EQ(game->GetPlayerScore(), 1);

    EXPECT_EQ(Frame(30, {Escape}), Back);
    EXPECT_EQ(game->GetPlayerScore(), 0);
    EXPECT_EQ(game->GetPlayerPaddleX(), 148.0f);
    EXPECT_TRUE(game->IsPaused());

    // The menu shows other pages for a while; the visit's first frame only takes the time.
    clock += 60000;
    EXPECT_EQ(Frame(0), None);
    const uint32_t first = clock;
    const int frames = RunUntilServed();
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(clock, first + 1000);
    // The player won the last point before leaving: the serve goes up.
    EXPECT_EQ(game->GetBallDy(), -2);
}

TEST_F(RattleballTest, ReturningToThePageWithoutResetKeepsTheGame)
{
    Frame(0);
    RunUntilServed();
    game->SetRally(150, 100, 2, 2, 148, 148);
    clock += 5000; // another page was shown meanwhile
    Frame(0);
    EXPECT_FLOAT_EQ(game->GetBallX(), 150);
    Frame(100);
    EXPECT_FLOAT_EQ(game->GetBallX(), 153.5f);
    EXPECT_FALSE(game->IsPaused());
}

TEST_F(RattleballTest, DrawsCourtScoresPaddlesAndTheBallInPlay)
{
    Frame(0);
    renderer.ClearCalls();
    game->Draw(renderer);
    const Picture* paddle = kit.graphics->GetSprite(163);
    const std::vector<DrawCall> waiting{
        {"Render2DBar", {77, 60, 154, 1, 12}},
        {"Render2DBar", {77, 143, 154, 1, 12}},
        {"Render2DPicture", {130, 48}, kit.graphics->GetPicture(17)},
        {"Render2DPicture", {148, 66}, paddle},
        {"Render2DPicture", {148, 135}, paddle},
    };
    EXPECT_EQ(DrawCalls(renderer), waiting); // the ball is hidden until it is served
    EXPECT_EQ(Texts(), (std::vector<TextRun>{{"YOU:", 80, 52, 12}, {"0", 102, 52, 12}, {"COMP:", 182, 52, 12},
                                             {"0", 218, 52, 12}}));

    RunUntilServed();
    game->SetRally(150.9f, 100.7f, 2, 2, 200.6f, 90.2f);
    renderer.ClearCalls();
    game->Draw(renderer);
    std::vector<DrawCall> playing{
        {"Render2DBar", {77, 60, 154, 1, 12}},
        {"Render2DBar", {77, 143, 154, 1, 12}},
        {"Render2DPicture", {130, 48}, kit.graphics->GetPicture(17)},
        {"Render2DPicture", {90, 66}, paddle},
        {"Render2DPicture", {200, 135}, paddle},
        {"Render2DPicture", {150, 100}, kit.graphics->GetSprite(164)},
    };
    EXPECT_EQ(DrawCalls(renderer), playing);
}

// The computer's score as the page last drew it: the digits at (218, 52).
std::string ComputerScoreShown(const RecordingRenderer& renderer)
{
    std::string digits;
    for (const RecordingRenderer::Call* call : renderer.CallsNamed("RenderText"))
        for (const GlyphItem& glyph : call->glyphs)
            if (glyph.y == 52 && glyph.x >= 218)
                digits.push_back(static_cast<char>(glyph.character));
    return digits;
}

// The game in the running program, from the title through the menu's "RATTLEBALL", its clock
// the menu's time of each drawing. A player who stands still at the court's left end, where no
// serve reaches his paddle, loses a point every serve pause (1 s) and crossing of the ball from
// the serve point to his line (37.5 pixels at 0.035 a millisecond): every 2.07 s, 7 points in
// over 14 s.
TEST(RattleballInTheRunningGame, AStillPlayerLosesAPointPerServePauseAndCrossing)
{
    TestClock clock;
    TempFolder configFolder;
    EditionRun run(GameId::Gravlund3D, configFolder.Path());
    run.Frames(3);
    run.Tap(Return); // the title opens the menu
    run.Frames(40);  // past its loading box
    ASSERT_NO_FATAL_FAILURE(run.Choose("RATTLEBALL", MenuLookGrv3D::GetLabelColour(true), 10));
    const uint32_t opened = TestClock::Now();
    // To the left end before the first serve, then still.
    run.Input().SetKeyState(Left, true);
    run.Frames(40);
    run.Input().SetKeyState(Left, false);
    ASSERT_EQ(ComputerScoreShown(run.renderer), "0");

    std::vector<uint32_t> pointTimes;
    std::string shown = "0";
    while (pointTimes.size() < 7 && TestClock::Now() - opened < 30000) {
        run.Frame();
        const std::string now = ComputerScoreShown(run.renderer);
        if (now != shown) {
            shown = now;
            pointTimes.push_back(TestClock::Now() - opened);
            EXPECT_EQ(now, std::to_string(pointTimes.size()));
        }
    }
    ASSERT_EQ(pointTimes.size(), 7u);
    EXPECT_NEAR(pointTimes[0], 2071, 50) << "the first serve a second after the page opened";
    for (size_t i = 1; i < pointTimes.size(); i++)
        EXPECT_NEAR(pointTimes[i] - pointTimes[i - 1], 2071, 25) << "point " << i + 1;
    EXPECT_GT(pointTimes[6], 14000u);
}
}
