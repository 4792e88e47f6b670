/*
 * Turns the actors near the player into radar blips for one frame. Begin records the player's
 * position and facing, the colour of category 2 for this moment and which gems are held, and it
 * empties the list. It must therefore come before AddActors, which appends blips until there are
 * 60 and may be called again for more actors.
 */
#include "engine/Radar.h"

#include "engine/Actor.h"
#include "engine/PlayerInventory.h"
#include "render/Angles.h"

#include <cmath>

namespace {

// The three colours of category 2, each held for about one tic.
constexpr int32_t CyclingColours[] = {4, 9, 14};
constexpr float MsPerTic = 14.3f;
constexpr float MaxAxisDistance = 25.5f;
constexpr float MaxDistance = 17.0f;

// Which radar categories show only with a gem, by the gem they need.
enum RadarCategory : int32_t {
    Hidden = 1,
    Cycling = 2,
    NeedsGem2 = 3,
    NeedsGem0 = 4,
    NeedsGem3 = 5,
    NeedsGem1 = 6,
    NeedsGem4 = 7,
    NeedsAllGems = 8,
};

}

void Radar::Begin(const Actor& player, const PlayerInventory& inventory, uint32_t now)
{
    playerX = player.GetX();
    playerY = player.GetY();
    playerAngle = player.GetAngle();
    blipCount = 0;
    // The tic count restarts every second: at now 2345 the remainder 345 gives floor(345 / 14.3) =
    // 24, and 24 mod 3 = 0 picks the first colour.
    const auto tic = static_cast<uint32_t>(std::floor(static_cast<float>(now % 1000) / MsPerTic));
    cyclingColour = CyclingColours[tic % 3];
    for (uint8_t gem = 0; gem < gems.size(); gem++)
        gems[gem] = inventory.GetGem(gem) != 0;
}

bool Radar::IsShown(int32_t category) const
{
    switch (category) {
    case Hidden:
        return false;
    case NeedsGem2:
        return gems[2];
    case NeedsGem0:
        return gems[0];
    case NeedsGem3:
        return gems[3];
    case NeedsGem1:
        return gems[1];
    case NeedsGem4:
        return gems[4];
    case NeedsAllGems:
        return gems[0] && gems[1] && gems[2] && gems[3] && gems[4];
    default:
        // Category 2, and any value not listed, always shows.
        return true;
    }
}

void Radar::AddActors(std::span<const std::unique_ptr<Actor>> actors)
{
    const float a = playerAngle * DegreesToRadians;
    const float sinA = std::sin(a);
    const float cosA = std::cos(a);
    for (const std::unique_ptr<Actor>& actor : actors) {
        if (blipCount >= MaxBlips)
            return;
        if (!actor || !actor->IsActive() || actor->IsDead())
            continue;
        const ActorDefinition& definition = actor->GetDefinition();
        if (!IsShown(definition.radarCategory))
            continue;
        const float dx = playerX - actor->GetX();
        const float dy = playerY - actor->GetY();
        // This square test is cheap, and any actor inside the 17-tile circle also lies inside it.
        if (std::fabs(dx) > MaxAxisDistance || std::fabs(dy) > MaxAxisDistance)
            continue;
        // The less-than is negated so that a NaN distance is dropped as well.
        if (!(std::sqrt(dx * dx + dy * dy) < MaxDistance))
            continue;
        RadarBlip& blip = blips[blipCount++];
        // Rotates the offset by the facing: at angle 0, an actor 3 tiles along +x gives dx = -3,
        // so x = 3 and y = 0.
        blip.x = -dy * sinA - dx * cosA;
        blip.y = dx * sinA - dy * cosA;
        blip.colour = definition.radarCategory == Cycling ? cyclingColour : definition.radarColour;
    }
}
