#pragma once
#include <array>
#include <cstdint>

// What a placed actor is given besides what its kind gives every new actor. The parameters
// `first` and `second` of a row mean what each rule says; ticks are 1/70 s.
enum class PlacementRule : uint8_t {
    Plain,               // nothing further
    Chest,               // the kind by the level's look (ground colour 1 or not) instead of the row's
    LeavesKind,          // scratch1 = first: the kind its dying animation leaves
    RandomDelay,         // scratch2 = first + r mod second
    TwoRandomDelays,     // scratch2 = r mod first + r mod second, drawn in that order
    BelowOrRandomDelay,  // scratch2 from the high byte south of it when that tile is not 0, else first + r mod second
    BelowOrCarriedDelay, // scratch2 from the high byte south of it when that tile is not 0, else the carried delay
    WallChangerDelay,    // only beside a changing wall: scratch2 from that wall tile's floor, else carried
    NeighbourParameters, // scratch1, scratch2 and health from the high bytes east and south of it
    Facing,              // walking direction = first
    OpeningWall,         // scratch1 = its own tile's wall value; active from the start
    EastTicks,           // scratch2 = first x the high byte east of it
    SouthHint,           // scratch2 = the high byte south of it
    Count,
};

// One row of a game's code table: codes[d] places the kind from difficulty d on (codes[0] at
// every difficulty); 0 is no code. Codes are floor values below 256.
struct PlacementRow {
    std::array<uint16_t, 3> codes;
    uint16_t kindId;
    PlacementRule rule;
    uint16_t first;
    uint16_t second;
};
