#include "engine/PlayerMotion.h"

#include "audio/AudioPlayer.h"
#include "engine/GameContent.h"
#include "engine/GameRules.h"
#include "engine/IGame.h"
#include "engine/Level.h"
#include "engine/PlayerActions.h"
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

void PlayerMotion::TurnAndWalk(Level& level, const PlayerActions& actions, uint32_t frameMs,
                               IPlayerMotionWorld& world)
{
    Actor& player = *level.GetPlayer();
    const auto held = [&actions](ControlAction action) { return actions.IsActive(action); };
    const float dt = static_cast<float>(std::min(frameMs, MaxFrameMs));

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
        world.MovePlayer(row.angleOffset, distance);
        break;
    }

    const int32_t mouseX = input->GetMouseMoveX();
    if (mouseX != 0) {
        Actor& turned = *level.GetPlayer();
        turned.SetAngle(turned.GetAngle() +
                        static_cast<float>(mouseX) *
                            static_cast<float>(settings->GetInt(SettingMouseSensitivity).GetValue()) /
                            MouseTurnDivisor);
        input->SetMouseMoveX(0);
    }
}

void PlayerMotion::Move(Level& level, uint16_t angleOffset, float distance, uint32_t actualTics,
                        IPlayerMotionWorld& world)
{
    Actor& player = *level.GetPlayer();
    if (world.MayPlayStepSound()) {
        // Unsigned on purpose: the first two tics of a level also count as a step.
        const uint32_t t = actualTics;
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
    const int32_t lastColumn = level.GetWidth() - 1;
    const int32_t lastRow = level.GetHeight() - 1;

    // Every tile in reach is told, even after one refused: doors open and messages show.
    const auto tryTiles = [&](float px, float py) {
        // The level's edge stops the player like a wall, also where its outer ring is open:
        // beyond it there is no tile to stand on.
        bool allowed = px - size >= 0.0f && py - size >= 0.0f && px + size <= level.GetWidth() &&
                       py + size <= level.GetHeight();
        for (int32_t y = TileBound(py - r, lastRow); y <= TileBound(py + r, lastRow); y++)
            for (int32_t x = TileBound(px - r, lastColumn); x <= TileBound(px + r, lastColumn); x++)
                if (!TryEnterTile(level, static_cast<uint16_t>(x), static_cast<uint16_t>(y), px, py, world))
                    allowed = false;
        return allowed;
    };

    // Each axis alone, so that a diagonal move into a wall slides along it.
    const float nx = startX + dx;
    const bool xAllowed = tryTiles(nx, startY);
    if (xAllowed)
        player.SetX(nx);
    bool yAllowed = true;
    if (!world.IsMessageShown()) {
        const float ny = startY + dy;
        yAllowed = tryTiles(player.GetX(), ny);
        if (yAllowed)
            player.SetY(ny);
    }
    if (game->GetRules().stickyWallsSetting && settings->GetBool(SettingStickyWalls).IsEnabled() && (!xAllowed || !yAllowed)) {
        player.SetX(startX);
        player.SetY(startY);
    }
}

bool PlayerMotion::TryEnterTile(Level& level, uint16_t x, uint16_t y, float playerX, float playerY,
                                IPlayerMotionWorld& world)
{
    const Actor* player = level.GetPlayer();
    const float size = player ? player->GetDefinition().size : game->GetPlayerActorDefinition().size;
    bool allowed = true;
    const bool touched = std::fabs(playerX - x - 0.5f) < size + 0.5f && std::fabs(playerY - y - 0.5f) < size + 0.5f;
    if (touched) {
        if (level.IsWallTile(x, y)) {
            allowed = false;
            const int16_t bump = game->GetRules().wallBumpSound;
            if (bump != NoSound && world.MayPlayStepSound())
                game->GetAudioPlayer()->Play(static_cast<uint16_t>(bump));
        }
        if (level.IsDoorTile(x, y))
            world.TouchDoor(x, y);
        else if (level.IsEndingTile(x, y))
            world.ReachEnding();
    }
    const Actor* blocker = level.GetBlockingActor(x, y);
    if (blocker && blocker->IsHit(playerX, playerY, size))
        return false;
    return allowed;
}
