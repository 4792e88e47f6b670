#pragma once
#include "data/MapArchiveLayout.h"
#include "tools/forge/ActorCodeTable.h"

#include <cstdint>
#include <optional>
#include <vector>

// Writes a whole map file (GAMEMAPS) for a game's own layout: each level header at its fixed
// offset and the level's two planes (word-copy over RLEW with the tag 0xABCD) in the free room
// between the headers, every level holding the object codes of its game (ActorCodeTable).
//
// Every level is 32 x 32 tiles, walled round (the west column with the game's own west wall
// where its code table names one), in four parts (x east, y south). Where the table names
// backdrop walls, the west column (rows 0-4 behind the automap's labels, the rest behind its
// play time) and the hall's east wall (behind its values) are those of the colours the
// level's ground calls for (PagePictures).
//
//   hall     x 1-5, y 1-7, open floor (wall value 0); no monsters. Backing up or strafing at
//            the start ends nothing: the ending and the side exit lie where a player goes on
//            purpose, through the side door and to a corridor's end.
//     (4,6)  the player start, code 1: facing north.
//     (4,5) to (4,1): clear straight ahead, nothing on them but the exit gate below.
//     (4,0)  the exit door in the north wall: the game's first door (wall type 3) with floor
//            0xFF00, "to the next level". Where exits are gates (Gravlund 3-D: its doors open on
//            touch and never lead out) (4,0) is plain wall and the exit gate stands on (4,1).
//            On the last level there is no way out: (4,0) is the ending wall (wall type 2) where
//            the game has one, else plain wall; in Gravlund 3-D the goal item (code 20, which
//            ends the game) stands on (4,1) instead of the gate.
//     (3,2)  a still picture in sight of the start (spriteCode: a solid obstacle, or Gravlund
//            3-D's level bonus item, which the walk north passes without touching).
//     (2,6)  a solid obstacle (obstacleCode) two tiles west of the start; none in Gravlund 3-D.
//     (4,8)  plain wall behind the start.
//     x = 6  the hall's east wall, y 1-12, with the side door at (6,6), east of the start:
//            the game's first door with floor 0xFE00 (it opens on touch), or an opening
//            where the game has no such door.
//     (1,8)  the opening to the gallery.
//   corridor x 7, y 1-11, open floor, entered through the side door half way along; strafing
//            east from the start ends in it, against the divider.
//     (7,1)  where exits are doors, on every level but the last: an exit gate at the
//            corridor's north end, five tiles from the side door; the floor below it, (7,2),
//            names the next level, the floor east of it, (8,1), is 0 (Thornreach's gate shows
//            at once). Actors only act once seen: walk north to it, facing it.
//     (7,12) the corridor's south end, six tiles from the side door: the ending wall
//            (touching it starts the game's ending) where the game has one, else plain wall.
//   gallery  x 1-5, y 9-12 and x 1-7, y 13-30, named area 1 (wall value 181); no monsters.
//     (2,10), (2,12), (2,14), (2,16): keys 0-3 (codes 8-11).
//     (4,10), (4,12), ...: one wall of each wall type of the game's table but open floor and
//            the ending wall, free-standing (doors with floor 0xFE00, so they open; key doors
//            with the keys beside them).
//     (8,20) the door into the zoo, needing key 0: a door of wall type 3 whose floor below,
//            (8,21), holds 0x0100, or the game's door of wall type 4; its own floor 0xFE00.
//     (1,29) a secret wall (floor 0xFC00; wall type 9 where the game has it) closing a closet
//            at (1,30) that holds closetCode.
//   zoo      x 9-30, y 1-30, named area 2 (wall value 182), behind the divider x = 8: every
//            other code of the game, one on each slot (x, y) with x = 10, 12, ... 28 and
//            y = 2, 4, ... 28, in table order: first codes 2-4 (start tiles that come before
//            the real start in scan order, so the real one wins), then the monsters, items,
//            hazards, scenery, codes that place nothing, 0xFA00 with a potion east of it that
//            the scan clears, and (on every level but the last) the exit gates on open floor
//            (wall 0); the first teleporter of each pair among them, the second after them all.
//            A code's parameters lie east (x + 1, y) and below (x, y + 1) of its slot (a gate's
//            floor below names the next level); a wall changer's changing wall stands east of
//            it with the delay in that tile's floor, and the slot after it stays empty;
//            Thornreach's code 32 stands on a plain wall of its own.
//
// Floor (29,24), (2,19) and (7,17) hold nothing and are read by nothing: the level fixes of
// the running game write them (Wyrmfallow's on level 0, Ossel's on level 5).
// When the codes do not fit the file on every level, the zoo's codes (but 2-4) are spread:
// with a spread of n, level l holds those whose place in the list is l modulo n.
class FittedMapWriter {
public:
    static constexpr uint16_t side = 32; // every level's width and height

    struct Tile {
        uint16_t x = 0;
        uint16_t y = 0;
        bool operator==(const Tile&) const = default;
    };
    // An object code written into the floor plane, at its tile.
    struct PlacedCode {
        uint16_t code = 0;
        Tile tile;
    };
    struct Plan {
        uint16_t width = 0;
        uint16_t height = 0;
        std::vector<uint16_t> wallPlane;  // width x height, row by row
        std::vector<uint16_t> floorPlane;
        Tile start;                       // the player start (code 1)
        uint16_t startAngle = 0;          // degrees, 0 north
        Tile exit;                        // where the walk north from the start ends
        bool exitToNextLevel = false;     // false on the last level: the exit is the ending
        Tile sprite;
        std::optional<Tile> obstacle;
        std::optional<Tile> gate;         // the side corridor's exit gate
        Tile sideDoor;                    // the hall's way into the side corridor
        std::optional<Tile> endingWall;   // the side corridor's south end
        Tile keyDoor;                     // the zoo's door, needing key 0
        Tile secretWall;
        std::vector<PlacedCode> codes;    // every code written, in the order written
    };
    struct Result {
        std::vector<uint8_t> file;
        std::vector<Plan> levels;
        uint16_t spread = 1;
    };

    // Level `level` of `levelCount`, its zoo holding its share of a spread of `spread`.
    // Throws std::runtime_error when the layout has no door the plan needs or the zoo's
    // slots run out.
    static Plan MakeLevel(const MapArchiveLayout& layout, const ActorCodeTable& codes, uint16_t level,
                          uint16_t levelCount, uint16_t spread = 1);
    // The codes are those of the game whose map file the layout names. Throws
    // std::runtime_error for a map file of no known game or levels that do not fit.
    static Result Write(const MapArchiveLayout& layout);
    static Result Write(const MapArchiveLayout& layout, const ActorCodeTable& codes);
};
