/*
 * Turns the held control actions and the game timer's milliseconds into shots, the hand picture's
 * height and a charged shot's charge. A shot starts only on a fresh press and stays latched until
 * Shoot is released, while auto-fire unlatches or fires on its own 250 ms clock. Whenever rising
 * or sinking begins, the hand's base height and start time are recorded, and RaiseHand and
 * LowerHand work out the height from them. Zapper bursts and Xterminators keep their own latches
 * and last-shot times.
 */
#include "engine/PlayerActions.h"

#include "engine/ShotChargeMeter.h"

#include <algorithm>

namespace {
constexpr uint32_t AutoFireInterval = 250;
constexpr uint32_t ZapperShotInterval = 100;
constexpr uint32_t XterminatorInterval = 667;
// Sixty units of two tics: 120 tics, about 1714 ms, before the hand starts to sink.
constexpr uint32_t HandRestHalfTics = 60;
}

void PlayerActions::Reset()
{
    handHeight = 0;
    handTime = 0;
    shotLatch = false;
    xterminatorLatch = false;
    lastXterminatorTime = 0;
    lastZapperShotTime = 0;
    lastAutomaticShotTime = 0;
    zapperShotsLeft = 0;
    handCharge = 0;
}

void PlayerActions::SetActive(ControlAction action, bool isHeld)
{
    const auto index = static_cast<int32_t>(action);
    if (index > 0 && index < ControlActionCount)
        held[static_cast<size_t>(index)] = isHeld;
}

bool PlayerActions::IsActive(ControlAction action) const
{
    const auto index = static_cast<int32_t>(action);
    return index > 0 && index < ControlActionCount && held[static_cast<size_t>(index)];
}

const std::string& PlayerActions::GetCurrentActionName() const
{
    static const std::string magickMissile = "Magick Missile";
    static const std::string zapper = "Zapper";
    static const std::string xterminator = "Xterminator";
    static const std::string advancing = "Advancing";
    static const std::string retreating = "Retreating";
    static const std::string quickTurning = "Quick Turning";
    static const std::string turning = "Turning";
    static const std::string sidestepping = "Sidestepping";
    static const std::string viewing = "Viewing";
    if (shotLatch)
        return magickMissile;
    if (zapperLatch)
        return zapper;
    if (xterminatorLatch)
        return xterminator;
    if (IsActive(ControlAction::MoveForward))
        return advancing;
    if (IsActive(ControlAction::MoveBackward))
        return retreating;
    if (IsActive(ControlAction::TurnLeft) || IsActive(ControlAction::TurnRight))
        return IsActive(ControlAction::QuickTurn) ? quickTurning : turning;
    if (IsActive(ControlAction::StrafeLeft) || IsActive(ControlAction::StrafeRight))
        return sidestepping;
    return viewing;
}

// Example: 1000 ms since the change gives 70 tics and a result of 35.
uint32_t PlayerActions::HalfTicsSinceHandChange(uint32_t now) const
{
    // In 64 bits so that the tic count stays right however long the level has run.
    return static_cast<uint32_t>(static_cast<uint64_t>(now - handTime) * 70 / 1000 / 2);
}

void PlayerActions::RaiseHand(uint32_t now)
{
    // Example: from a base of 0, 200 ms gives 7 and a rise of 54; by 300 ms the sum reaches 72 and
    // stays there.
    const uint64_t rise = 6 * (static_cast<uint64_t>(HalfTicsSinceHandChange(now)) + 2);
    handHeight = static_cast<uint16_t>(std::min<uint64_t>(handHeightAtChange + rise, MaxHandHeight));
}

void PlayerActions::LowerHand(uint32_t now)
{
    const uint32_t u = HalfTicsSinceHandChange(now);
    // While resting, the base follows the current height, so sinking later starts from wherever
    // the hand was.
    if (u < HandRestHalfTics) {
        handHeightAtChange = handHeight;
        return;
    }
    // At 70 units the drop is 20 pixels; a base of 72 reaches 0 at 96 units, about 2.7 s.
    const int64_t sunk = static_cast<int64_t>(handHeightAtChange) - (2 * static_cast<int64_t>(u) - 120);
    handHeight = static_cast<uint16_t>(std::max<int64_t>(sunk, 0));
}

bool PlayerActions::UpdateHandAndShot(uint32_t now, bool autoFire, ShotChargeMeter& meter)
{
    handCharge = 0;
    bool fired = false;
    if (IsActive(ControlAction::Shoot)) {
        // With no charge in the meter the press stays unlatched and is tried again each frame, so
        // it fires as soon as charge returns.
        if (!shotLatch && meter.TryConsumeCharge()) {
            fired = true;
            handHeightAtChange = handHeight;
            handTime = now;
            shotLatch = true;
        } else if (autoFire && now > handTime + AutoFireInterval) {
            shotLatch = false; // the next frame may fire again
        }
        RaiseHand(now);
    } else {
        if (shotLatch) {
            // Restarting the time on release makes the resting pause count from the release, not
            // from the shot.
            handTime = now;
            shotLatch = false;
        }
        LowerHand(now);
    }
    return fired;
}

bool PlayerActions::UpdateChargedShot(uint32_t now, bool autoFire, ShotChargeMeter& meter)
{
    bool fired = false;
    if (IsActive(ControlAction::Shoot)) {
        if (!shotLatch) {
            handHeightAtChange = handHeight;
            shotLatch = true;
            handTime = now;
        }
        if (autoFire && now > lastAutomaticShotTime + AutoFireInterval && meter.TryConsumeCharge()) {
            fired = true;
            lastAutomaticShotTime = now;
        }
        // Example: 800 ms held gives 28; the full charge of 56 is reached after 112 tics, 1600 ms.
        handCharge = static_cast<uint16_t>(std::min<uint32_t>(HalfTicsSinceHandChange(now), FullHandCharge));
        RaiseHand(now);
    } else if (shotLatch) {
        // The charge is kept for this frame so that the caller sees what was released.
        handHeightAtChange = handHeight;
        shotLatch = false;
        handTime = now;
        // With auto-fire the held shots have already been fired, so a release fires only a full
        // charge.
        if ((!autoFire || handCharge == FullHandCharge) && meter.TryConsumeCharge())
            fired = true;
    } else {
        handCharge = 0;
        LowerHand(now);
    }
    return fired;
}

bool PlayerActions::IsZapperTriggered()
{
    if (!IsActive(ControlAction::ShootZappper)) {
        zapperLatch = false;
        return false;
    }
    // A press during a burst leaves the latch clear, so held past the burst's end it starts
    // the next one.
    if (zapperLatch || zapperShotsLeft != 0)
        return false;
    zapperLatch = true;
    return true;
}

void PlayerActions::StartZapperBurst() { zapperShotsLeft = ZapperBurstShots; }

bool PlayerActions::IsNextZapperShotDue(uint32_t now)
{
    // A burst's first shot is due at once when the last shot is more than 100 ms back; ten shots
    // span more than 900 ms.
    if (zapperShotsLeft <= 0 || now <= lastZapperShotTime + ZapperShotInterval)
        return false;
    lastZapperShotTime = now;
    zapperShotsLeft--;
    return true;
}

bool PlayerActions::IsXterminatorTriggered(uint32_t now)
{
    if (!IsActive(ControlAction::ShootXterm)) {
        xterminatorLatch = false;
        return false;
    }
    if (xterminatorLatch)
        return false;
    // A press too soon after the last Xterminator is spent as well; it does not fire once
    // the pause is over while the key stays held.
    xterminatorLatch = true;
    // Example: with the last at 2000, a press at 2600 is spent; the next press must come after
    // 2667.
    if (now <= lastXterminatorTime + XterminatorInterval)
        return false;
    lastXterminatorTime = now;
    return true;
}
