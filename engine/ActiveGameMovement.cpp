#include "engine/ActiveGame.h"

#include "audio/AudioPlayer.h"
#include "engine/GameContent.h"
#include "engine/IGame.h"
#include "platform/Clock.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "render/Angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// A frame that took longer moves and turns the player as if it took this long.
constexpr uint32_t MaxFrameMs = 50;
constexpr float TurnDegreesPerSecond = 70.0f;
constexpr float QuickTurnFactor = 3.0f;
constexpr float TicsPerSecond = 70.0f;
constexpr float WalkTilesPerTic = 0.078125f; // 5/64
constexpr float RunFactor = 1.5f;
constexpr float MouseTurnDivisor = 50.0f;
// Footsteps: one every 32 tics of actual time, alternating feet.
constexpr uint32_t FootstepTics = 32;
constexpr uint32_t KeyUseMs = 2000;

// A tile index of a coordinate, kept inside 0..last; conversions truncate toward zero.
int32_t TileBound(float value, int32_t last)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= static_cast<float>(last))
        return last;
    return static_cast<int32_t>(value);
}

// Which way the held actions walk: the first row whose actions are all held wins.
struct MoveRow {
    bool forward;
    bool backward;
    bool left;
    bool right;
    uint16_t angleOffset;
};

constexpr MoveRow MoveRows[] = {
    // forward, backward, strafe left, strafe right, angle offset
    {true, false, true, false, 315},
    {false, true, true, false, 225},
    {true, false, false, true, 45},
    {false, true, false, true, 135},
    {true, false, false, false, 0},
    {false, true, false, false, 180},
    {false, false, true, false, 270},
    {false, false, false, true, 90},
};

}

void ActiveGame::TurnAndMovePlayer()
{
    Actor& player = *level->GetPlayer();
    const auto held = [this](ControlAction action) { return playerActions.IsActive(action); };
    const float dt = static_cast<float>(std::min(actualMs - previousActualMs, MaxFrameMs));

    float turn = dt * TurnDegreesPerSecond / 1000.0f;
    if (held(ControlAction::QuickTurn))
        turn *= QuickTurnFactor;
    turn *= static_cast<float>(settings->GetInt(SettingTurnSpeed).GetValue()) / 100.0f;
    const bool strafe = held(ControlAction::Strafe);
    if (held(ControlAction::TurnLeft) && !strafe)
        player.SetAngle(player.GetAngle() - turn);
    if (held(ControlAction::TurnRight) && !strafe)
        player.SetAngle(player.GetAngle() + turn);

    float distance = dt / 1000.0f * TicsPerSecond * WalkTilesPerTic;
    if (held(ControlAction::Run) != settings->GetBool(SettingAlwaysRun).IsEnabled())
        distance *= RunFactor;
    const bool left = held(ControlAction::StrafeLeft) || (strafe && held(ControlAction::TurnLeft));
    const bool right = held(ControlAction::StrafeRight) || (strafe && held(ControlAction::TurnRight));
    const bool forward = held(ControlAction::MoveForward);
    const bool backward = held(ControlAction::MoveBackward);
    for (const MoveRow& row : MoveRows) {
        if ((row.forward && !forward) || (row.backward && !backward) || (row.left && !left) || (row.right && !right))
            continue;
        MovePlayer(row.angleOffset, distance);
        break;
    }

    const int32_t mouseX = input->GetMouseMoveX();
    if (mouseX != 0) {
        Actor& turned = *level->GetPlayer();
        turned.SetAngle(turned.GetAngle() +
                        static_cast<float>(mouseX) *
                            static_cast<float>(settings->GetInt(SettingMouseSensitivity).GetValue()) /
                            MouseTurnDivisor);
        input->SetMouseMoveX(0);
    }
}

void ActiveGame::MovePlayer(uint16_t angleOffset, float distance)
{
    if (!RulesOf(state).acceptsMovement || shownScroll != NoScroll || !level || !level->GetPlayer())
        return;
    Actor& player = *level->GetPlayer();
    if (!IsSoundBusy()) {
        // Unsigned on purpose: the first two tics of a level also count as a step.
        const uint32_t t = timer.GetActualTics();
        if (t / FootstepTics != (t - 2) / FootstepTics)
            game->PlaySoundFootstep((t / FootstepTics) % 2 == 0);
    }
    const double a = (static_cast<double>(player.GetAngle()) + 180.0 + angleOffset) * GamePi / 180.0;
    const auto dx = static_cast<float>(-distance * std::sin(a));
    const auto dy = static_cast<float>(distance * std::cos(a));
    const float startX = player.GetX();
    const float startY = player.GetY();
    const float size = player.GetDefinition().size;
    const float r = size + 1.0f;
    const int32_t lastColumn = level->GetWidth() - 1;
    const int32_t lastRow = level->GetHeight() - 1;

    // Every tile in reach is told, even after one refused: doors open and messages show.
    const auto tryTiles = [&](float px, float py) {
        // The level's edge stops the player like a wall, also where its outer ring is open:
        // beyond it there is no tile to stand on.
        bool allowed = px - size >= 0.0f && py - size >= 0.0f && px + size <= level->GetWidth() &&
                       py + size <= level->GetHeight();
        for (int32_t y = TileBound(py - r, lastRow); y <= TileBound(py + r, lastRow); y++)
            for (int32_t x = TileBound(px - r, lastColumn); x <= TileBound(px + r, lastColumn); x++)
                if (!TryEnterTile(static_cast<uint16_t>(x), static_cast<uint16_t>(y), px, py))
                    allowed = false;
        return allowed;
    };

    // Each axis alone, so that a diagonal move into a wall slides along it.
    const float nx = startX + dx;
    const bool xAllowed = tryTiles(nx, startY);
    if (xAllowed)
        player.SetX(nx);
    bool yAllowed = true;
    if (keyMessage.empty()) {
        const float ny = startY + dy;
        yAllowed = tryTiles(player.GetX(), ny);
        if (yAllowed)
            player.SetY(ny);
    }
    if (Rules().stickyWallsSetting && settings->GetBool(SettingStickyWalls).IsEnabled() && (!xAllowed || !yAllowed)) {
        player.SetX(startX);
        player.SetY(startY);
    }
}

bool ActiveGame::TryEnterTile(uint16_t x, uint16_t y, float playerX, float playerY)
{
    const Actor* player = level->GetPlayer();
    const float size = player ? player->GetDefinition().size : game->GetPlayerActorDefinition().size;
    bool allowed = true;
    const bool touched = std::fabs(playerX - x - 0.5f) < size + 0.5f && std::fabs(playerY - y - 0.5f) < size + 0.5f;
    if (touched) {
        if (level->IsWallTile(x, y)) {
            allowed = false;
            const int16_t bump = Rules().wallBumpSound;
            if (bump != NoSound && state == ActiveGameState::Playing && !IsSoundBusy())
                if (AudioPlayer* audio = game->GetAudioPlayer())
                    audio->Play(static_cast<uint16_t>(bump));
        }
        if (level->IsDoorTile(x, y))
            TouchDoor(x, y);
        else if (level->IsEndingTile(x, y))
            state = ActiveGameState::EndingSequence;
    }
    const Actor* blocker = level->GetBlockingActor(x, y);
    if (blocker && blocker->IsHit(playerX, playerY, size))
        return false;
    return allowed;
}

void ActiveGame::TouchDoor(uint16_t x, uint16_t y)
{
    const GameRules& rules = Rules();
    const uint8_t key = level->GetDoorKeyIndex(x, y);
    if (key < PlayerInventory::KeyCount && inventory.GetKey(key) == 0) {
        if (rules.doorMessages)
            ShowDoorMessage("You need a %s key", key);
        return;
    }
    if (key < PlayerInventory::KeyCount)
        pendingKeyIndex = key;
    if (level->IsDoorBlocked(x, y)) {
        if (rules.doorMessages)
            ShowDoorMessage("The door is blocked", key);
    } else if (level->IsOpenableDoor(x, y) || rules.everyDoorOpens) {
        level->SetWallTile(x, y, 0);
        level->SetFloorTile(x, y, 0);
        if (key < PlayerInventory::KeyCount)
            OpenKeyDoorRuns(x, y, key);
    } else {
        targetLevel = level->IsExitToNextLevel(x, y) ? static_cast<uint8_t>(level->GetLevelIndex() + 1)
                                                     : static_cast<uint8_t>(level->GetFloorTile(x, y) >> 8);
        timerHold.Pause(PauseReason::ExitQuestion);
        game->PlaySoundDoorLocked();
        state = ActiveGameState::ExitQuestion;
    }
}

void ActiveGame::ShowDoorMessage(const char* format, uint8_t key)
{
    timerHold.Pause(PauseReason::DoorMessage);
    SetKeyMessage(format, key);
    ClearMovementActions();
    game->PlaySoundDoorLocked();
}

void ActiveGame::SetKeyMessage(const char* format, uint8_t key)
{
    // Formatted on the stack and copied into the reserved text, so no allocation in play.
    std::array<char, 256> text{};
    std::snprintf(text.data(), text.size(), format, GetKeyColourName(key));
    keyMessage.assign(text.data());
}

void ActiveGame::OpenKeyDoorRuns(uint16_t x, uint16_t y, uint8_t key)
{
    // The touching doors of the same key in the door's row and column open with it; the
    // border rows and columns never do.
    const auto open = [this, key](int32_t tx, int32_t ty) {
        const auto ux = static_cast<uint16_t>(tx);
        const auto uy = static_cast<uint16_t>(ty);
        if (level->GetDoorKeyIndex(ux, uy) != key)
            return false;
        level->SetWallTile(ux, uy, 0);
        level->SetFloorTile(ux, uy, 0);
        return true;
    };
    const int32_t lastInnerColumn = level->GetWidth() - 2;
    const int32_t lastInnerRow = level->GetHeight() - 2;
    for (int32_t tx = x - 1; tx >= 1 && open(tx, y); tx--) {}
    for (int32_t tx = x + 1; tx <= lastInnerColumn && open(tx, y); tx++) {}
    for (int32_t ty = y - 1; ty >= 1 && open(x, ty); ty--) {}
    for (int32_t ty = y + 1; ty <= lastInnerRow && open(x, ty); ty++) {}
}

void ActiveGame::UseKeyAtDoor()
{
    if (pendingKeyIndex != NoKey) {
        if (!Rules().doorMessages) {
            inventory.UseKey(pendingKeyIndex);
            keyUseStart = 0;
            pendingKeyIndex = NoKey;
            game->PlaySoundKeyUsed();
        } else if (keyUseStart == 0) {
            keyUseStart = Clock::GetTicks();
            timerHold.Pause(PauseReason::DoorMessage);
            SetKeyMessage("You use a %s key", pendingKeyIndex);
            game->PlaySoundKeyUsed();
        } else if (Clock::GetTicks() > keyUseStart + KeyUseMs) {
            keyMessage.clear();
            inventory.UseKey(pendingKeyIndex);
            ResumeTimerUnlessHeld(PauseReason::DoorMessage);
            keyUseStart = 0;
            pendingKeyIndex = NoKey;
        }
    }
    if (!keyMessage.empty() && keyUseStart == 0 && input->AnyKeyNewlyPressed()) {
        keyMessage.clear();
        ResumeTimerUnlessHeld(PauseReason::DoorMessage);
    }
}
