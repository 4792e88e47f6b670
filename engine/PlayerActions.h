#pragma once
#include "platform/ControlAction.h"

#include <array>
#include <cstdint>
#include <string>

class ShotChargeMeter;

// What the player does this frame: the control actions held, the timing of shots, Zapper
// bursts and Xterminators, the height of the hand picture and the charge of a charged shot.
// Times are the game timer's actual milliseconds.
class PlayerActions {
public:
    static constexpr uint16_t MaxHandHeight = 72;
    static constexpr uint16_t FullHandCharge = 56;
    static constexpr int16_t ZapperBurstShots = 10;

    // At every level start, new game and load; the held actions stay.
    void Reset();

    // Actions 1-14; None and values outside the list are never held.
    void SetActive(ControlAction action, bool held);
    bool IsActive(ControlAction action) const;

    // The status line's word for what the player is doing.
    const std::string& GetCurrentActionName() const;

    // Hand and shot of the games without a charged shot: one shot per press of Shoot, and with
    // auto-fire another about every 250 ms while it stays held. True when a shot is fired.
    bool UpdateHandAndShot(uint32_t now, bool autoFire, ShotChargeMeter& meter);
    // The charged shot: holding Shoot charges the shot, releasing it fires (with auto-fire
    // only at full charge, while holding fires every 250 ms). True when a shot is fired.
    bool UpdateChargedShot(uint32_t now, bool autoFire, ShotChargeMeter& meter);

    uint16_t GetHandHeight() const { return handHeight; }
    uint16_t GetHandCharge() const { return handCharge; }

    // True once per press of ShootZappper, when no burst is running: a press made during a
    // burst and held past its end starts the next one.
    bool IsZapperTriggered();
    void StartZapperBurst();
    // True when a burst shot is due (more than 100 ms after the last); it is then used up.
    bool IsNextZapperShotDue(uint32_t now);
    // True once per press of ShootXterm, when the last Xterminator is more than 667 ms ago.
    bool IsXterminatorTriggered(uint32_t now);

    bool operator==(const PlayerActions&) const = default;

private:
    // Half tics since the hand last started rising or sinking.
    uint32_t HalfTicsSinceHandChange(uint32_t now) const;
    // The hand rises 12 pixels at once and 6 more per two tics, up to 72.
    void RaiseHand(uint32_t now);
    // The hand holds still for about 1.7 s, then sinks about one pixel per tic.
    void LowerHand(uint32_t now);

    uint16_t handHeight = 0;
    uint16_t handHeightAtChange = 0;
    uint32_t handTime = 0;
    bool shotLatch = false;
    bool zapperLatch = false;
    bool xterminatorLatch = false;
    uint32_t lastXterminatorTime = 0;
    uint32_t lastZapperShotTime = 0;
    uint32_t lastAutomaticShotTime = 0;
    int16_t zapperShotsLeft = 0;
    uint16_t handCharge = 0;
    std::array<bool, ControlActionCount> held {};
};
