#pragma once
#include "gui/GuiElementBase.h"

class AudioPlayer;
class GraphicsArchive;
class Picture;
class TextDrawList;

// The paddle-and-ball minigame of the first game's menu, a page of its own. The computer's
// paddle runs along the top of the court, the player's (Left and Right) along the bottom; a
// ball past a paddle scores for the other side, and 21 points win. Esc leaves at any time,
// any key after the end; both reset the game and answer Back. Everything moves in
// ProcessInput, once per frame, by the time of the menu's clock.
class Rattleball : public GuiElementBase {
public:
    static constexpr uint16_t WinningScore = 21;
    // Left edge of either paddle.
    static constexpr float PaddleMinX = 77;
    static constexpr float PaddleMaxX = 219;
    static constexpr float PaddleStartX = 148;
    static constexpr float ServeX = 152;
    static constexpr float ServeY = 99.5f;
    static constexpr uint32_t ServeDelayMs = 1000;
    // Frames further apart than this move nothing.
    static constexpr uint32_t MaxFrameMs = 100;
    static constexpr int32_t MaxVerticalSpeed = 12;
    static constexpr int16_t HitsPerSpeedUp = 10;
    static constexpr uint16_t SoundWall = 24;
    static constexpr uint16_t SoundComputerPoint = 25;
    static constexpr uint16_t SoundPlayerPoint = 26;
    static constexpr uint16_t SoundComputerHit = 27;
    static constexpr uint16_t SoundPlayerHit = 28;

    // `timeMs` points at the menu's clock; the game reads it at every frame.
    Rattleball(PlayerInput* playerInput, AudioPlayer* audioPlayer, GraphicsArchive* graphics, const uint32_t* timeMs,
               TextDrawList* textList);

    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;
    void DrawScore(TextDrawList& texts) const;
    // The ball at the serve point with a new direction: down toward the player unless the
    // player won the last point.
    void ServeBall();

    // Puts the ball in play at (x, y) with the speed (dx, dy) and the paddles at the given
    // left edges, the way a rally could have them.
    void SetRally(float x, float y, int32_t dx, int32_t dy, float playerPaddle, float computerPaddle);

    uint16_t GetPlayerScore() const { return playerScore; }
    uint16_t GetComputerScore() const { return computerScore; }
    float GetPlayerPaddleX() const { return playerPaddleX; }
    float GetComputerPaddleX() const { return computerPaddleX; }
    float GetBallX() const { return ballX; }
    float GetBallY() const { return ballY; }
    int32_t GetBallDx() const { return ballDx; }
    int32_t GetBallDy() const { return ballDy; }
    bool IsPaused() const { return paused; }
    bool IsOver() const { return playerScore >= WinningScore || computerScore >= WinningScore; }
    int16_t GetHitCounter() const { return hitCounter; }

private:
    void Reset();
    void StepComputerPaddle();
    void StepPlayerPaddle(float speed);
    void MoveBall(float step);
    void Play(uint16_t sound) const;

    AudioPlayer* audioPlayer;
    uint16_t playerScore = 0;
    uint16_t computerScore = 0;
    const uint32_t* timeMs;
    GuiEvent backEvent{GuiEventBack, 0};
    TextDrawList* textList;
    float playerPaddleX = PaddleStartX;
    float computerPaddleX = PaddleStartX;
    float ballX = ServeX;
    float ballY = ServeY;
    int32_t ballDx = 0;
    int32_t ballDy = 2; // never 0
    uint32_t currentTime = 0;
    uint32_t previousTime = 0; // 0 until the first frame of a fresh game
    uint32_t computerStepTime = 0;
    uint32_t serveTime = 0;
    bool paused = true; // the ball waits for its serve, hidden
    bool leftHeld = false;
    bool rightHeld = false;
    int16_t hitCounter = HitsPerSpeedUp;
    bool lastPointByPlayer = false;
    const Picture* courtPicture;
    const Picture* paddleSprite;
    const Picture* ballSprite;
    const Picture* endPicture;
};
