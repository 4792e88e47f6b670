#include "render/PlanViewCone.h"

#include <cmath>
#include <numbers>

namespace {

// Points nearer than this lie before the near plane (at 0.2) and are clipped away.
constexpr float kNearDepth = 0.1f;
// Rounding in the projection must never cut off what lies on the edge of the view.
constexpr float kWidthMargin = 1.02f;
constexpr float kSideMargin = 0.05f;

} // namespace

PlanViewCone::PlanViewCone(float cameraX, float cameraY, float cameraAngle, double fieldOfViewY, double aspect)
    : cameraX(cameraX), cameraY(cameraY)
{
    const double radians = cameraAngle * std::numbers::pi / 180.0;
    forwardX = static_cast<float>(std::sin(radians));
    forwardY = static_cast<float>(-std::cos(radians));
    tanHalfWidth = static_cast<float>(std::tan(fieldOfViewY / 360.0 * std::numbers::pi) * aspect) * kWidthMargin;
}

float PlanViewCone::Depth(float x, float y) const
{
    return (x - cameraX) * forwardX + (y - cameraY) * forwardY;
}

float PlanViewCone::Side(float x, float y) const
{
    return (x - cameraX) * -forwardY + (y - cameraY) * forwardX;
}

template <int N> bool PlanViewCone::MaySee(const float (&xs)[N], const float (&ys)[N]) const
{
    // Each bound of the cone is a half-plane: a convex shape whose corners all lie beyond
    // the same bound lies beyond it whole.
    bool allBehind = true;
    bool allLeft = true;
    bool allRight = true;
    for (int i = 0; i < N; ++i) {
        const float depth = Depth(xs[i], ys[i]);
        const float side = Side(xs[i], ys[i]);
        const float edge = depth * tanHalfWidth + kSideMargin;
        allBehind = allBehind && depth < kNearDepth;
        allLeft = allLeft && side < -edge;
        allRight = allRight && side > edge;
    }
    return !(allBehind || allLeft || allRight);
}

bool PlanViewCone::MaySeeTile(float x, float y) const
{
    return MaySeeSquare(x + 0.5f, y + 0.5f, 0.5f);
}

bool PlanViewCone::MaySeeSquare(float x, float y, float halfSide) const
{
    const float xs[4] = {x - halfSide, x + halfSide, x + halfSide, x - halfSide};
    const float ys[4] = {y - halfSide, y - halfSide, y + halfSide, y + halfSide};
    return MaySee(xs, ys);
}

bool PlanViewCone::MaySeeFace(float x1, float y1, float x2, float y2) const
{
    const float xs[2] = {x1, x2};
    const float ys[2] = {y1, y2};
    return MaySee(xs, ys);
}
