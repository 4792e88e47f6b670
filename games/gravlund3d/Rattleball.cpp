#include "games/gravlund3d/Rattleball.h"

#include "audio/AudioPlayer.h"
#include "data/GraphicsArchive.h"
#include "gui/GuiKeys.h"
#include "platform/PlayerInput.h"
#include "platform/Random.h"
#include "render/IRenderer.h"
#include "render/TextDrawList.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr uint16_t CourtPictureIndex = 17;
constexpr uint16_t PaddleSpriteIndex = 163;
constexpr uint16_t BallSpriteIndex = 164;
constexpr uint16_t EndPictureIndex = 160; // masked

// The court, in logical-screen pixels.
constexpr int16_t CourtLeft = 77;
constexpr uint16_t CourtWidth = 154;
constexpr int16_t CourtTopLine = 60;
constexpr int16_t CourtBottomLine = 143;
constexpr int16_t ComputerPaddleY = 66;
constexpr int16_t PlayerPaddleY = 135;
constexpr float WallLeft = 76;
constexpr float WallRight = 228;
constexpr float PlayerPointLine = 62;   // a ball above it scores for the player
constexpr float ComputerPointLine = 137; // a ball below it scores for the computer
// The rows in which a paddle meets the ball's top edge: [top, bottom).
constexpr float ComputerBandTop = 66;
constexpr float ComputerBandBottom = 69;
constexpr float PlayerBandTop = 132;
constexpr float PlayerBandBottom = 135;
constexpr uint32_t ComputerStepMs = 14;
constexpr float PaddlePixelsPerMs = 0.14f;
constexpr float BallStepPerPaddlePixel = 0.125f;
constexpr int32_t TextColour = 12;
constexpr int32_t BoxColour = 4;

int32_t Trunc(float value) { return static_cast<int32_t>(value); }

// Whether the ball's left edge is over the paddle: from 5 pixels left of it to 10 right.
bool IsOverPaddle(float x, float paddleX)
{
    const int32_t ball = Trunc(x);
    const int32_t paddle = Trunc(paddleX);
    return ball >= paddle - 5 && ball < paddle + 11;
}

// The point of this frame's path at which a paddle's band is tested: the new position when it
// lies in the band, else, when the path crossed the whole band within the frame, where it
// entered it, so that neither a fast ball nor a long frame passes through a paddle. A ball
// that was in the band and left it was tested there the frame before.
bool FindBandPoint(float x, float y, float mx, float my, float top, float bottom, float& pointX, float& pointY)
{
    const float newY = y + my;
    if (newY >= top && newY < bottom) {
        pointX = x + mx;
        pointY = newY;
        return true;
    }
    float edge;
    if (my > 0 && y < top && newY >= bottom) {
        edge = top;
        pointY = top;
    } else if (my < 0 && y >= bottom && newY < top) {
        edge = bottom;
        pointY = std::nextafter(bottom, top);
    } else {
        return false;
    }
    pointX = x + mx * ((edge - y) / my);
    return true;
}

// -4 to 3 by where on the paddle the ball met it.
int32_t ReboundDx(float x, float paddleX) { return (Trunc(x + 5 - paddleX) >> 1) - 4; }

void AddNumber(TextDrawList& texts, uint16_t value, int16_t x, int16_t y)
{
    char digits[6];
    const char* end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
    texts.AddText(std::string_view(digits, static_cast<size_t>(end - digits)), TextColour, x, y);
}

}

Rattleball::Rattleball(PlayerInput* playerInput, AudioPlayer* audioPlayer, GraphicsArchive* graphics,
                       const uint32_t* timeMs, TextDrawList* textList)
    : GuiElementBase(playerInput), audioPlayer(audioPlayer), timeMs(timeMs), textList(textList),
      courtPicture(graphics->GetPicture(CourtPictureIndex)), paddleSprite(graphics->GetSprite(PaddleSpriteIndex)),
      ballSprite(graphics->GetSprite(BallSpriteIndex)), endPicture(graphics->GetMaskedPicture(EndPictureIndex))
{
    ServeBall();
}

void Rattleball::ServeBall()
{
    ballX = ServeX;
    ballY = ServeY;
    hitCounter = HitsPerSpeedUp;
    ballDx = 2 - 2 * (Random::Next() % 3);
    ballDy = lastPointByPlayer ? -2 : 2;
}

void Rattleball::SetRally(float x, float y, int32_t dx, int32_t dy, float playerPaddle, float computerPaddle)
{
    ballX = x;
    ballY = y;
    ballDx = dx;
    ballDy = dy != 0 ? dy : 2;
    playerPaddleX = playerPaddle;
    computerPaddleX = computerPaddle;
    paused = false;
}

void Rattleball::Reset()
{
    paused = true;
    currentTime = 0;
    previousTime = 0;
    serveTime = 0;
    playerScore = 0;
    computerScore = 0;
    playerPaddleX = PaddleStartX;
    computerPaddleX = PaddleStartX;
    ServeBall();
}

void Rattleball::Play(uint16_t sound) const
{
    if (audioPlayer)
        audioPlayer->Play(sound);
}

const GuiEvent& Rattleball::ProcessInput()
{
    if (playerInput->IsKeyNewlyPressed(GuiKeys::Escape)) {
        Reset();
        return backEvent;
    }
    if (!IsOver()) {
        leftHeld = playerInput->IsKeyHeld(GuiKeys::Left);
        rightHeld = playerInput->IsKeyHeld(GuiKeys::Right);
    } else if (playerInput->AnyKeyNewlyPressed()) {
        Reset();
        return backEvent;
    }

    const uint32_t now = *timeMs;
    if (previousTime == 0) {
        // The first frame of a fresh game only takes the time: the serve comes a second later.
        serveTime = now + ServeDelayMs;
        previousTime = now;
        currentTime = now;
        return event;
    }
    previousTime = currentTime;
    currentTime = now;
    const uint32_t dt = currentTime - previousTime;
    if (currentTime <= previousTime || dt > MaxFrameMs || IsOver())
        return event;

    if (paused && serveTime <= currentTime) {
        paused = false;
        ServeBall();
    }
    if (!paused && computerStepTime + ComputerStepMs < currentTime)
        StepComputerPaddle();
    const float speed = static_cast<float>(dt) * PaddlePixelsPerMs;
    StepPlayerPaddle(speed);
    if (!paused)
        MoveBall(speed * BallStepPerPaddlePixel);
    return event;
}

void Rattleball::StepComputerPaddle()
{
    // One pixel toward the ball's left edge, which it follows 6 pixels right of its own.
    const int32_t paddle = Trunc(computerPaddleX);
    const int32_t ball = Trunc(ballX);
    if (paddle + 6 < ball) {
        if (paddle < PaddleMaxX)
            computerPaddleX += 1.0f;
    } else if (paddle + 6 > ball) {
        if (paddle > PaddleMinX)
            computerPaddleX -= 1.0f;
    }
    computerStepTime = currentTime;
}

void Rattleball::StepPlayerPaddle(float speed)
{
    if (leftHeld && !rightHeld) {
        playerPaddleX -= speed;
        if (playerPaddleX < PaddleMinX)
            playerPaddleX = PaddleMinX;
    } else if (rightHeld && !leftHeld) {
        playerPaddleX += speed;
        if (playerPaddleX > PaddleMaxX)
            playerPaddleX = PaddleMaxX;
    }
}

void Rattleball::MoveBall(float step)
{
    float mx = static_cast<float>(ballDx) * step;
    const float my = static_cast<float>(ballDy) * step;
    if (ballX + mx < WallLeft || ballX + mx > WallRight) {
        ballDx = -ballDx;
        mx = -mx;
        Play(SoundWall);
    }

    float hitX;
    float hitY;
    if (ballDy < 0 && FindBandPoint(ballX, ballY, mx, my, ComputerBandTop, ComputerBandBottom, hitX, hitY) &&
        IsOverPaddle(hitX, computerPaddleX)) {
        ballX = hitX;
        ballY = hitY;
        ballDy = -ballDy;
        ballDx = ReboundDx(hitX, computerPaddleX);
        if (ballDx == 0)
            ballDx = -1; // the computer never returns the ball straight
        Play(SoundComputerHit);
        return;
    }
    if (ballDy > 0 && FindBandPoint(ballX, ballY, mx, my, PlayerBandTop, PlayerBandBottom, hitX, hitY) &&
        IsOverPaddle(hitX, playerPaddleX)) {
        ballX = hitX;
        ballY = hitY;
        // Every tenth hit of the player's in a rally speeds the ball up, to at most 12.
        if (ballDy < MaxVerticalSpeed && --hitCounter == 0) {
            ballDy++;
            hitCounter = HitsPerSpeedUp;
        }
        ballDy = -ballDy;
        ballDx = ReboundDx(hitX, playerPaddleX);
        Play(SoundPlayerHit);
        return;
    }

    const float newY = ballY + my;
    if (newY < PlayerPointLine || newY > ComputerPointLine) {
        lastPointByPlayer = newY < PlayerPointLine;
        if (lastPointByPlayer) {
            playerScore++;
            Play(SoundPlayerPoint);
        } else {
            computerScore++;
            Play(SoundComputerPoint);
        }
        serveTime = currentTime + ServeDelayMs;
        paused = true;
    }
    ballX += mx;
    ballY = newY;
}

void Rattleball::DrawScore(TextDrawList& texts) const
{
    texts.AddText("YOU:", TextColour, 80, 52);
    AddNumber(texts, playerScore, 102, 52);
    texts.AddText("COMP:", TextColour, 182, 52);
    AddNumber(texts, computerScore, 218, 52);
}

void Rattleball::Draw(IRenderer& renderer)
{
    renderer.Render2DBar(CourtLeft, CourtTopLine, CourtWidth, 1, TextColour);
    renderer.Render2DBar(CourtLeft, CourtBottomLine, CourtWidth, 1, TextColour);
    renderer.Render2DPicture(courtPicture, 130, 48);
    DrawScore(*textList);
    renderer.Render2DPicture(paddleSprite, static_cast<int16_t>(Trunc(computerPaddleX)), ComputerPaddleY);
    renderer.Render2DPicture(paddleSprite, static_cast<int16_t>(Trunc(playerPaddleX)), PlayerPaddleY);
    if (!paused)
        renderer.Render2DPicture(ballSprite, static_cast<int16_t>(Trunc(ballX)), static_cast<int16_t>(Trunc(ballY)));
    if (!IsOver())
        return;
    renderer.Render2DPicture(endPicture, 74, 48);
    renderer.Render2DBar(95, 81, 118, 36, 0);
    renderer.Render2DBar(94, 80, 120, 1, BoxColour);
    renderer.Render2DBar(94, 117, 120, 1, BoxColour);
    renderer.Render2DBar(94, 81, 1, 36, BoxColour);
    renderer.Render2DBar(213, 81, 1, 36, BoxColour);
    textList->AddCentredText(playerScore >= WinningScore ? "You won!" : "You lost!", TextColour, 154, 89);
    renderer.Render2DBar(98, 102, 112, 1, BoxColour);
    textList->AddCentredText("Press any key", BoxColour, 154, 104);
}
