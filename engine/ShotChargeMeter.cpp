/*
 * Keeps the shot charge. Update refills it from actual time, TryConsumeCharge spends it, and Draw
 * shows it as a bevelled 80-pixel bar. Reset sets the switch and fills the charge.
 */
#include "engine/ShotChargeMeter.h"

#include "render/IRenderer.h"

#include <algorithm>

namespace {
constexpr uint16_t BarLength = 80;
constexpr int32_t EmptyColour = 8;

int32_t ChargeColour(uint32_t charge)
{
    // The colour changes below one shot's cost and again below two.
    if (charge < 500)
        return 4;
    if (charge < 1000)
        return 14;
    return 2;
}
}

ShotChargeMeter::ShotChargeMeter(const ShotChargeMeterLayout& layout) : layout(layout) {}

void ShotChargeMeter::Reset(bool enabled)
{
    this->enabled = enabled;
    charge = FullCharge;
    lastRefillTime = 0;
}

void ShotChargeMeter::Update(uint32_t now)
{
    // A clock that has not moved past the last refill, or has gone back, adds nothing and keeps
    // the old refill time.
    if (!enabled || now <= lastRefillTime)
        return;
    // The step is bounded before adding so a long gap cannot wrap the sum.
    const uint32_t step = std::min(now - lastRefillTime, FullCharge);
    // With charge 1000, the last refill at 1000 and now at 1800, the step is 800, giving 1800. A
    // 5000 ms gap adds at most 2500, and the result is clamped to full.
    charge = std::min(charge + step, FullCharge);
    lastRefillTime = now;
}

bool ShotChargeMeter::TryConsumeCharge()
{
    if (!enabled)
        return true;
    if (charge < ShotCost)
        return false;
    charge -= ShotCost;
    return true;
}

void ShotChargeMeter::Draw(IRenderer& renderer) const
{
    if (!enabled)
        return;
    const int32_t cx = layout.centreX;
    const int32_t y = layout.y;
    const int32_t a = layout.frameColourA;
    const int32_t b = layout.frameColourB;
    const auto bar = [&renderer](int32_t x, int32_t top, int32_t width, int32_t height, int32_t colour) {
        renderer.Render2DBar(static_cast<int16_t>(x), static_cast<int16_t>(top), static_cast<uint16_t>(width),
            static_cast<uint16_t>(height), colour);
    };
    // The frame: a bevel of two colours around the 80 x 2 bar.
    bar(cx - 41, y - 2, 82, 1, a);
    bar(cx - 41, y - 1, 81, 1, b);
    bar(cx - 42, y - 1, 1, 4, a);
    bar(cx - 41, y, 1, 2, b);
    bar(cx + 41, y - 1, 1, 4, b);
    bar(cx + 40, y - 1, 1, 3, a);
    bar(cx - 41, y + 2, 82, 1, a);
    bar(cx - 41, y + 3, 82, 1, b);

    // Scales the charge to the 80-pixel bar, rounding down: a charge of 1300 gives 104000 / 2500 =
    // 41 pixels.
    const int32_t filled = static_cast<int32_t>(std::min(charge, FullCharge) * BarLength / FullCharge);
    bar(cx - 40, y, filled, 2, ChargeColour(charge));
    if (filled < BarLength)
        bar(cx - 40 + filled, y, BarLength - filled, 2, EmptyColour);
}
