#pragma once
#include "engine/ShotChargeMeterLayout.h"

#include <cstdint>

class IRenderer;

// The optional shot meter (the manaBar setting): every shot costs 500 of a charge of at most
// 2500 that refills one unit per millisecond of actual time. While it is switched off shots
// are free and nothing is drawn.
class ShotChargeMeter {
public:
    static constexpr uint32_t FullCharge = 2500;
    static constexpr uint32_t ShotCost = 500;

    explicit ShotChargeMeter(const ShotChargeMeterLayout& layout);

    // Full and refilling from actual time 0: at every level start, new game and load, and
    // whenever the setting is switched.
    void Reset(bool enabled);
    // Refills by the actual time passed since the last refill.
    void Update(uint32_t now);
    // True when a shot may be fired; the cost is taken when the meter is on.
    bool TryConsumeCharge();
    // The frame, the charge in red, yellow or green by level and the empty rest in grey.
    void Draw(IRenderer& renderer) const;

    bool IsEnabled() const { return enabled; }
    uint32_t GetCharge() const { return charge; }
    const ShotChargeMeterLayout& GetLayout() const { return layout; }

private:
    ShotChargeMeterLayout layout;
    bool enabled = false;
    uint32_t charge = FullCharge;
    uint32_t lastRefillTime = 0;
};
