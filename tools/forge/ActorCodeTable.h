#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the generator places of one game's floor-plane object codes: every code the game's
// placement knows, the part of a level that takes it, and the neighbouring tiles that the
// placement (or, for exit gates, the running game) reads as the code's parameters, with the
// values the generator writes there. One table per game, kept here as the generator's own
// data because the games' actor kinds are not the generator's business.
struct ActorCodeTable {
    enum class Role : uint8_t {
        Start,      // codes 2-4: more start tiles, written before the real one in scan order
        Nothing,    // a code in the game's range that places nothing
        Thing,      // a monster, item, hazard, obstacle or piece of scenery: stands in the zoo
        Key,        // codes 8-11, keys 0-3: lie on the start side, before the doors they open
        Teleporter, // written twice: touching one takes the player to the other of its code
        Gate,       // exit gate: on every level but the last
        Goal,       // the item that ends the game: only on the last level
        ClearEast,  // 0xFA00: the scan clears the floor value east of it
    };
    enum class Reads : uint8_t {
        Nothing,
        Below,        // the floor value of (x, y + 1)
        East,         // the floor value of (x + 1, y)
        EastAndBelow, // both
        ChangingWall, // the four neighbours for a wall a wall changer steps, then that tile's floor
        OwnWall,      // the wall value of its own tile
    };
    struct Code {
        uint16_t code;
        Role role;
        Reads reads;
        uint16_t east;  // floor value written east (ClearEast: the code the scan clears)
        uint16_t below; // floor value written below (a gate's is its target, set per level)
        uint16_t wall;  // ChangingWall: wall value written east; OwnWall: the tile's own wall
    };

    std::string mapFileName;    // the map file of the game whose codes these are
    std::vector<Code> codes;    // in code order
    uint16_t spriteCode;        // a still picture in sight of the start
    uint16_t obstacleCode;      // a solid obstacle beside the start; 0 for none
    uint16_t closetCode;        // the item behind the secret wall
    bool exitIsGate;            // the corridor from the start ends in an exit gate, not a door
    bool gateReadsOwnWall;      // the gate's target comes from its own wall value (above 180: that
                                // value - 181), not from the floor below it: gates stand on wall 0
    // The plain wall of the levels' west column, under the automap's statistics when it shows
    // the start (in red and white, or their stand-ins on red and white ground): one whose
    // picture is of none of their colours. 0: the first plain wall, as elsewhere. Backdrop
    // walls, where named, take its place.
    uint16_t westWall = 0;
    // Plain walls drawn in one colour each (PagePictures), by that colour: white (15), light
    // cyan (11), blue (1), each its picture's own chunk colour, and black (0). Where a table
    // names them they take the levels' west column and the hall's east wall, in place of
    // `westWall` and the first plain wall: the automap opened at the start shows its
    // statistics over them, each level's in the colours its ground calls for.
    std::map<uint8_t, uint16_t> backdropWalls = {};

    // The table of the game whose map file is `mapFileName` ("GAMEMAPS.OSL" and so on), or
    // null for a map file of no known game.
    static const ActorCodeTable* ForMapFile(const std::string& mapFileName);
    static const ActorCodeTable& Ossel();
    static const ActorCodeTable& Wyrmfallow();
    static const ActorCodeTable& Thornreach();
    static const ActorCodeTable& Gravlund3D();
};
