#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>

class Actor;
class PlayerInventory;

// One blip of the radar ring: pixels from its centre (right and down positive, one pixel per
// tile) and its EGA colour.
struct RadarBlip {
    float x = 0;
    float y = 0;
    int32_t colour = 0;
};

// Collects, every frame of play, up to 60 blips of the actors near the player.
class Radar {
public:
    static constexpr uint16_t MaxBlips = 60;

    void Begin(const Actor& player, const PlayerInventory& inventory, uint32_t now);
    void AddActors(std::span<const std::unique_ptr<Actor>> actors);
    uint16_t GetBlipCount() const { return blipCount; }
    // A blip of zeros past the count.
    RadarBlip GetBlip(uint16_t index) const { return index < blipCount ? blips[index] : RadarBlip{}; }

private:
    // Whether actors of the category show with the gems held.
    bool IsShown(int32_t category) const;

    std::array<RadarBlip, MaxBlips> blips{};
    uint16_t blipCount = 0;
    float playerX = 0;
    float playerY = 0;
    float playerAngle = 0;
    int32_t cyclingColour = 4;
    std::array<bool, 5> gems{};
};
