// The levels of the generator's five editions, decoded from the written folders through the
// games' own map layouts, against each game's placement rules: every object code of the game
// somewhere in the edition, every tile a code reads inside the level and holding a parameter,
// the key of every key door within reach before it, an exit within reach on every level but
// the last and none on the last, the monsters out of reach until a key door opens, level 0's
// straight walk from the start to its exit, and nothing that ends the game or the level a
// step behind or beside the start.
#include "data/MapArchive.h"
#include "tests/games/GameObjectKit.h"
#include "tests/support/FatalErrorTrap.h"
#include "tools/forge/FittedMapWriter.h"
#include "tools/forge/command/Editions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

// What each game's placement reads around a code's tile, by the game's own rules.
enum class Reads { Below, East, ChangingWall, OwnWall };

struct Rules {
    const char* name;
    GameId id;
    uint16_t lastCode;                        // the game's object codes are 1 to lastCode
    std::map<uint16_t, uint8_t> keys;         // key pick-up codes and the key each gives
    std::map<uint16_t, std::vector<Reads>> reads;
    std::set<uint16_t> changingWalls;         // the wall values a wall changer looks for
    std::set<uint16_t> gates;                 // exit gates, to the level the floor below names
    bool gateByOwnWall;                       // or, in the first game, to the next level
    std::set<uint16_t> teleporters;
    std::set<uint16_t> monsters;              // and hazards
    uint16_t clearsEast;                      // the value whose east neighbour the scan clears
    uint16_t chest;                           // the code whose kind follows the ground colour
    std::set<uint16_t> obstacles;             // solid still pictures
};

const std::map<uint16_t, uint8_t> keyCodes{{8, 0}, {9, 1}, {10, 2}, {11, 3}};
const Rules osselRules{
    "Ossel", GameId::OsselV113, 71, {{8, 0}, {9, 1}, {10, 2}, {11, 3}, {29, 0}},
    {{49, {Reads::Below}}, {50, {Reads::Below}}, {51, {Reads::Below}}, {52, {Reads::Below}},
     {53, {Reads::Below}}, {69, {Reads::ChangingWall}}, {70, {Reads::ChangingWall}},
     {71, {Reads::ChangingWall}}},
    {6, 7, 8, 41, 42, 43, 44}, {54}, false, {31, 32, 33, 34, 35},
    {20, 22, 23, 24, 25, 26, 27, 28, 30, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 49, 50, 51, 52, 53, 55,
     56, 63, 64, 65, 66, 67, 68, 69, 70, 71},
    0, 21, {46, 47, 48}};

Rules Edition(Rules rules, GameId id)
{
    rules.id = id;
    return rules;
}

const Rules rulesByEdition[] = {
    osselRules,
    Edition(osselRules, GameId::OsselV124),
    {"Wyrmfallow", GameId::Wyrmfallow, 71, keyCodes,
     {{21, {Reads::Below}}, {28, {Reads::East, Reads::Below}}, {30, {Reads::Below}}, {36, {Reads::Below}},
      {38, {Reads::ChangingWall}}, {50, {Reads::Below}}, {65, {Reads::Below}}, {0xFA00, {Reads::East}}},
     {66, 67, 68, 69}, {53}, false, {31, 32, 33, 34, 35},
     {20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 36, 37, 38, 50, 51, 59, 65},
     0xFA00, 49, {45, 46, 47, 54, 56, 58}},
    {"Thornreach", GameId::Thornreach, 53, keyCodes,
     {{26, {Reads::East, Reads::Below}}, {27, {Reads::Below}}, {32, {Reads::OwnWall}}, {38, {Reads::East}},
      {0xFA00, {Reads::East}}},
     {}, {38}, false, {},
     {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 47},
     0xFA00, 49, {31, 36, 37, 45, 46, 50, 51, 52, 53}},
    {"Gravlund3D", GameId::Gravlund3D, 45, keyCodes, {}, {}, {24}, true, {31, 32, 33, 34},
     {22, 23, 25, 26, 27, 28, 29, 30, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45},
     0, 0, {}},
};

void PrintTo(const Rules& rules, std::ostream* out) { *out << rules.name << " (GameId " << rules.id << ")"; }

struct Tile {
    int x;
    int y;
    auto operator<=>(const Tile&) const = default;
};

// One decoded level with the codes its game's scan finds, in scan order.
struct DecodedLevel {
    std::unique_ptr<LevelPlanes> planes;
    std::vector<std::pair<uint16_t, Tile>> codes;
    std::vector<std::string> outside; // reads of tiles outside the level

    int Width() const { return planes->width; }
    int Height() const { return planes->height; }
    bool Inside(Tile t) const { return t.x >= 0 && t.y >= 0 && t.x < Width() && t.y < Height(); }
    uint16_t Wall(Tile t) const { return planes->wallPlane[static_cast<size_t>(t.y) * Width() + t.x]; }
    uint16_t Floor(Tile t) const { return planes->floorPlane[static_cast<size_t>(t.y) * Width() + t.x]; }
    int32_t WallType(Tile t) const
    {
        const uint16_t value = Wall(t);
        return value < planes->wallInfos->size() ? (*planes->wallInfos)[value].wallType : WallType::Open;
    }
    bool Walkable(Tile t) const { return WallType(t) == WallType::Open; }
    bool Door(Tile t) const { return WallType(t) >= WallType::Door && WallType(t) <= WallType::DoorKey3; }
    // 0-3, or 5 for a door that needs no key.
    int DoorKey(Tile t) const
    {
        if (WallType(t) >= WallType::DoorKey0 && WallType(t) <= WallType::DoorKey3)
            return WallType(t) - WallType::DoorKey0;
        const int hint = t.y + 1 < Height() ? Floor({t.x, t.y + 1}) >> 8 : 0;
        return hint >= 1 && hint <= 4 ? hint - 1 : 5;
    }
};

struct DecodedEdition {
    std::unique_ptr<MapArchive> archive;
    FittedMapWriter::Result written;
    std::vector<DecodedLevel> levels;
};

// The scan of the games' placement, row by row, with the value whose east neighbour it clears.
std::vector<std::pair<uint16_t, Tile>> Scan(LevelPlanes& planes, const Rules& rules, std::vector<std::string>& outside)
{
    std::vector<std::pair<uint16_t, Tile>> codes;
    for (int y = 0; y < planes.height; y++) {
        for (int x = 0; x < planes.width; x++) {
            const uint16_t value = planes.floorPlane[static_cast<size_t>(y) * planes.width + x];
            if (rules.clearsEast != 0 && value == rules.clearsEast) {
                if (x + 1 < planes.width)
                    planes.floorPlane[static_cast<size_t>(y) * planes.width + x + 1] = 0;
                else
                    outside.push_back("clearing east of (" + std::to_string(x) + "," + std::to_string(y) + ")");
            }
            if ((value >= 1 && value <= rules.lastCode) || (rules.clearsEast != 0 && value == rules.clearsEast))
                codes.push_back({value, {x, y}});
        }
    }
    return codes;
}

const DecodedEdition& Decoded(const Rules& rules)
{
    static std::map<GameId, std::unique_ptr<DecodedEdition>> editions;
    auto& edition = editions[rules.id];
    if (!edition) {
        edition = std::make_unique<DecodedEdition>();
        const EditionFiles files = GetEditionFiles(rules.id);
        edition->written = FittedMapWriter::Write(*files.map);
        FatalErrorTrap trap;
        edition->archive = std::make_unique<MapArchive>(*files.map, GeneratedEditionFolder(rules.id));
        for (uint16_t level = 0; level < edition->archive->GetNumberOfLevels(); level++) {
            DecodedLevel decoded;
            decoded.planes = edition->archive->GetLevelFromStart(static_cast<uint8_t>(level));
            decoded.codes = Scan(*decoded.planes, rules, decoded.outside);
            edition->levels.push_back(std::move(decoded));
        }
    }
    return *edition;
}

// Whether a tile holds a parameter rather than an object code of its own: the placement reads
// a high byte, and a value with a high byte places nothing.
bool HoldsParameter(uint16_t value) { return value == 0 || (value >> 8) != 0; }

// Where a gate leads: the first game's by its own wall value, the others' by the floor below.
int GateTarget(const DecodedLevel& level, const Rules& rules, Tile at)
{
    if (rules.gateByOwnWall)
        return level.Wall(at) > 180 ? level.Wall(at) - 181 : level.planes->levelIndex + 1;
    return at.y + 1 < level.Height() ? level.Floor({at.x, at.y + 1}) >> 8 : -1;
}

// The tiles a player reaches from the start, opening doors with the keys he finds on the way
// (or, with `useKeys` off, only doors that need no key), and the keys he ends up holding.
struct Reach {
    std::set<Tile> tiles;
    std::set<int> keys;
    bool Touches(Tile t) const
    {
        return tiles.count({t.x - 1, t.y}) || tiles.count({t.x + 1, t.y}) || tiles.count({t.x, t.y - 1}) ||
               tiles.count({t.x, t.y + 1});
    }
};

Reach Explore(const DecodedLevel& level, const Rules& rules, Tile start, bool useKeys)
{
    Reach reach;
    for (;;) {
        const auto opens = [&](Tile t) {
            if (!level.Door(t) || (level.Floor(t) >> 8) == 0xFD)
                return false;
            const int key = level.DoorKey(t);
            if (key != 5 && !reach.keys.count(key))
                return false;
            return rules.id == GameId::Gravlund3D || (level.Floor(t) >> 8) == 0xFE;
        };
        reach.tiles = {start};
        std::queue<Tile> open;
        open.push(start);
        while (!open.empty()) {
            const Tile t = open.front();
            open.pop();
            for (const Tile n : {Tile{t.x + 1, t.y}, Tile{t.x - 1, t.y}, Tile{t.x, t.y + 1}, Tile{t.x, t.y - 1}}) {
                if (level.Inside(n) && !reach.tiles.count(n) && (level.Walkable(n) || opens(n))) {
                    reach.tiles.insert(n);
                    open.push(n);
                }
            }
        }
        const size_t held = reach.keys.size();
        for (const auto& [code, tile] : level.codes)
            if (useKeys && rules.keys.count(code) && reach.tiles.count(tile))
                reach.keys.insert(rules.keys.at(code));
        if (reach.keys.size() == held)
            return reach;
    }
}

Tile StartOf(const DecodedLevel& level)
{
    Tile start{-1, -1};
    for (const auto& [code, tile] : level.codes)
        if (code >= 1 && code <= 4)
            start = tile; // the last one in scan order wins
    return start;
}

class GeneratedLevels : public ::testing::TestWithParam<Rules> {};

TEST_P(GeneratedLevels, HoldEveryObjectCodeOfTheGame)
{
    const Rules& rules = GetParam();
    const DecodedEdition& edition = Decoded(rules);
    std::set<uint16_t> present;
    bool chestOnGroundOne = false, chestElsewhere = false;
    for (const DecodedLevel& level : edition.levels) {
        std::map<uint16_t, int> teleporters;
        for (const auto& [code, tile] : level.codes) {
            present.insert(code);
            if (rules.teleporters.count(code))
                teleporters[code]++;
            if (code == rules.chest)
                (level.planes->levelInfo->groundColour == 1 ? chestOnGroundOne : chestElsewhere) = true;
        }
        for (const auto& [code, count] : teleporters)
            EXPECT_EQ(count, 2) << "teleporter " << code << " is not one of a pair on level "
                                << int(level.planes->levelIndex);
    }
    for (uint16_t code = 1; code <= rules.lastCode; code++)
        EXPECT_TRUE(present.count(code)) << "code " << code;
    if (rules.clearsEast) {
        EXPECT_TRUE(present.count(rules.clearsEast));
    }
    if (rules.chest) {
        // Both kinds of chest: levels of ground colour 1 and others.
        EXPECT_TRUE(chestOnGroundOne);
        EXPECT_TRUE(chestElsewhere);
    }
}

TEST_P(GeneratedLevels, CodesReadNeighboursInsideTheLevelThatHoldParameters)
{
    const Rules& rules = GetParam();
    for (const DecodedLevel& level : Decoded(rules).levels) {
        const int index = level.planes->levelIndex;
        EXPECT_TRUE(level.outside.empty()) << level.outside.front();
        for (const auto& [code, at] : level.codes) {
            const auto reads = rules.reads.find(code);
            if (reads == rules.reads.end())
                continue;
            const std::string where = "code " + std::to_string(code) + " at (" + std::to_string(at.x) + "," +
                                      std::to_string(at.y) + ") of level " + std::to_string(index);
            for (const Reads read : reads->second) {
                switch (read) {
                case Reads::Below:
                    ASSERT_TRUE(level.Inside({at.x, at.y + 1})) << where;
                    EXPECT_TRUE(HoldsParameter(level.Floor({at.x, at.y + 1}))) << where;
                    break;
                case Reads::East:
                    ASSERT_TRUE(level.Inside({at.x + 1, at.y})) << where;
                    EXPECT_TRUE(HoldsParameter(level.Floor({at.x + 1, at.y}))) << where;
                    break;
                case Reads::ChangingWall: {
                    // All four neighbours are read until one has a changing wall, which must exist.
                    ASSERT_TRUE(at.x > 0 && at.y > 0 && at.x + 1 < level.Width() && at.y + 1 < level.Height())
                        << where;
                    std::optional<Tile> found;
                    for (const Tile n : {Tile{at.x, at.y - 1}, Tile{at.x, at.y + 1}, Tile{at.x - 1, at.y},
                                         Tile{at.x + 1, at.y}})
                        if (!found && rules.changingWalls.count(level.Wall(n)))
                            found = n;
                    ASSERT_TRUE(found) << where << ": no changing wall beside it";
                    EXPECT_TRUE(HoldsParameter(level.Floor(*found))) << where;
                    break;
                }
                case Reads::OwnWall:
                    EXPECT_NE(level.WallType(at), WallType::Open) << where << ": not on a wall";
                    break;
                }
            }
        }
    }
}

TEST_P(GeneratedLevels, KeysOpenEveryKeyDoorAndAnExitLeadsToTheNextLevelButOnTheLast)
{
    const Rules& rules = GetParam();
    const DecodedEdition& edition = Decoded(rules);
    for (const DecodedLevel& level : edition.levels) {
        const int index = level.planes->levelIndex;
        const bool last = index + 1 == static_cast<int>(edition.levels.size());
        const Tile start = StartOf(level);
        ASSERT_TRUE(level.Inside(start)) << "level " << index;
        const Reach reach = Explore(level, rules, start, true);
        bool exit = false;
        for (int y = 0; y < level.Height(); y++) {
            for (int x = 0; x < level.Width(); x++) {
                const Tile t{x, y};
                if (!level.Door(t))
                    continue;
                const int key = level.DoorKey(t);
                EXPECT_TRUE(key == 5 || reach.keys.count(key)) << "no key " << key << " for the door at (" << x
                                                               << "," << y << ") of level " << index;
                if (rules.id == GameId::Gravlund3D)
                    continue; // its doors open on touch and lead nowhere
                // A door's floor says blocked, opens or leads out; anything else would lead to
                // the level of that number.
                const int to = level.Floor(t) >> 8;
                EXPECT_TRUE(to == 0xFD || to == 0xFE || (to == 0xFF && !last))
                    << "door at (" << x << "," << y << ") of level " << index << " leads to " << to;
                exit = exit || (to == 0xFF && reach.Touches(t));
            }
        }
        for (const auto& [code, at] : level.codes) {
            if (!rules.gates.count(code))
                continue;
            EXPECT_FALSE(last) << "a gate on the last level";
            EXPECT_EQ(GateTarget(level, rules, at), index + 1) << "gate at (" << at.x << "," << at.y << ")";
            exit = exit || reach.tiles.count(at);
        }
        EXPECT_EQ(exit, !last) << "level " << index;
    }
}

TEST_P(GeneratedLevels, MonstersAreOutOfReachUntilAKeyDoorOpens)
{
    const Rules& rules = GetParam();
    for (const DecodedLevel& level : Decoded(rules).levels) {
        ASSERT_TRUE(level.Inside(StartOf(level)));
        const Reach reach = Explore(level, rules, StartOf(level), false);
        size_t monsters = 0;
        for (const auto& [code, at] : level.codes) {
            if (!rules.monsters.count(code))
                continue;
            monsters++;
            EXPECT_FALSE(reach.tiles.count(at)) << "monster " << code << " at (" << at.x << "," << at.y
                                                << ") of level " << int(level.planes->levelIndex);
        }
        EXPECT_GT(monsters, 0u);
    }
}

TEST_P(GeneratedLevels, LevelZeroWalksStraightFromTheStartToItsExit)
{
    const Rules& rules = GetParam();
    const DecodedEdition& edition = Decoded(rules);
    const DecodedLevel& level = edition.levels.at(0);
    const FittedMapWriter::Plan& plan = edition.written.levels.at(0);
    const Tile start = StartOf(level);
    ASSERT_EQ(start, (Tile{plan.start.x, plan.start.y}));
    const uint16_t code = level.Floor(start);
    EXPECT_EQ((code - 1) * 90, plan.startAngle);
    ASSERT_TRUE(code == 1 || code == 2) << "the start faces neither north nor east";
    const Tile step = code == 1 ? Tile{0, -1} : Tile{1, 0};

    // Clear tiles straight ahead, then the exit: a door out, or a gate standing on the way.
    Tile t{start.x + step.x, start.y + step.y};
    int clear = 0;
    while (level.Inside(t) && level.Walkable(t) && level.Floor(t) == 0) {
        clear++;
        t = {t.x + step.x, t.y + step.y};
    }
    EXPECT_GE(clear, 3);
    ASSERT_TRUE(level.Inside(t));
    EXPECT_EQ(t, (Tile{plan.exit.x, plan.exit.y}));
    if (rules.gates.count(level.Floor(t))) {
        EXPECT_TRUE(level.Walkable(t));
        EXPECT_EQ(GateTarget(level, rules, t), 1);
    } else {
        EXPECT_TRUE(level.Door(t));
        EXPECT_EQ(level.Floor(t) >> 8, 0xFF);
        EXPECT_EQ(level.DoorKey(t), 5);
    }

    // A still picture in sight: no more than 20 degrees off the way ahead, open floor between.
    const Tile sprite{plan.sprite.x, plan.sprite.y};
    const uint16_t spriteCode = level.Floor(sprite);
    EXPECT_TRUE(spriteCode >= 5 && spriteCode <= rules.lastCode && !rules.monsters.count(spriteCode));
    const double dx = sprite.x - start.x, dy = sprite.y - start.y;
    const double off = std::abs(std::atan2(dx * step.y - dy * step.x, dx * step.x + dy * step.y)) * 180 / std::numbers::pi;
    EXPECT_LT(off, 20.0);
    for (double f = 0; f <= 1; f += 0.01) {
        const Tile seen{static_cast<int>(start.x + 0.5 + f * dx), static_cast<int>(start.y + 0.5 + f * dy)};
        EXPECT_TRUE(level.Walkable(seen)) << "(" << seen.x << "," << seen.y << ") hides the sprite";
    }

    // The obstacle, where the game has one, on open floor in a straight line from the start.
    EXPECT_EQ(plan.obstacle.has_value(), !rules.obstacles.empty());
    if (plan.obstacle) {
        const Tile obstacle{plan.obstacle->x, plan.obstacle->y};
        EXPECT_TRUE(rules.obstacles.count(level.Floor(obstacle)));
        ASSERT_EQ(obstacle.y, start.y);
        for (int x = std::min(obstacle.x, start.x) + 1; x < std::max(obstacle.x, start.x); x++)
            EXPECT_TRUE(level.Walkable({x, start.y}) && level.Floor({x, start.y}) == 0);
    }
}

// A player who backs up or strafes at the start, holding the key until something stops him,
// neither ends the game nor leaves the level: the ending and the side exits lie elsewhere.
// Doors that need no key open on the way, as they do when touched.
TEST_P(GeneratedLevels, BackingUpOrStrafingAtTheStartEndsNothing)
{
    const Rules& rules = GetParam();
    for (const DecodedLevel& level : Decoded(rules).levels) {
        const int index = level.planes->levelIndex;
        const Tile start = StartOf(level);
        ASSERT_TRUE(level.Inside(start));
        const uint16_t facing = level.Floor(start);
        ASSERT_TRUE(facing >= 1 && facing <= 4);
        const Tile ahead = std::array<Tile, 4>{Tile{0, -1}, Tile{1, 0}, Tile{0, 1}, Tile{-1, 0}}[facing - 1];
        std::map<Tile, uint16_t> codeAt;
        for (const auto& [code, at] : level.codes)
            codeAt[at] = code;
        const auto stops = [&](Tile t) {
            if (!level.Inside(t))
                return true;
            const auto code = codeAt.find(t);
            if (code != codeAt.end() && rules.obstacles.count(code->second))
                return true;
            if (level.Walkable(t))
                return false;
            const bool opens = level.Door(t) && level.DoorKey(t) == 5 &&
                               (rules.id == GameId::Gravlund3D || (level.Floor(t) >> 8) == 0xFE);
            return !opens;
        };
        const struct {
            const char* move;
            Tile step;
        } moves[] = {{"backing up", {-ahead.x, -ahead.y}}, {"strafing left", {ahead.y, -ahead.x}},
                     {"strafing right", {-ahead.y, ahead.x}}};
        for (const auto& [move, step] : moves) {
            const std::string where = std::string(move) + " on level " + std::to_string(index);
            // The tiles walked over, then the one that stops the walk.
            std::vector<Tile> touched;
            Tile t{start.x + step.x, start.y + step.y};
            for (; !stops(t); t = {t.x + step.x, t.y + step.y})
                touched.push_back(t);
            if (level.Inside(t))
                touched.push_back(t);
            for (const Tile at : touched) {
                const std::string tile = " at (" + std::to_string(at.x) + "," + std::to_string(at.y) + ")";
                EXPECT_NE(level.WallType(at), WallType::Ending) << where << tile;
                EXPECT_FALSE(level.Door(at) && (level.Floor(at) >> 8) == 0xFF) << where << tile;
                const auto code = codeAt.find(at);
                EXPECT_FALSE(code != codeAt.end() && rules.gates.count(code->second)) << where << tile;
            }
        }
    }
}

TEST_P(GeneratedLevels, EndingWallsAreWithinReach)
{
    const Rules& rules = GetParam();
    const DecodedEdition& edition = Decoded(rules);
    bool gameHasOne = false;
    for (const WallInfo& wall : *edition.levels.at(0).planes->wallInfos)
        gameHasOne = gameHasOne || wall.wallType == WallType::Ending;
    bool reached = false;
    for (const DecodedLevel& level : edition.levels) {
        ASSERT_TRUE(level.Inside(StartOf(level)));
        const Reach reach = Explore(level, rules, StartOf(level), false);
        for (int y = 0; y < level.Height(); y++)
            for (int x = 0; x < level.Width(); x++)
                reached = reached || (level.WallType({x, y}) == WallType::Ending && reach.Touches({x, y}));
    }
    EXPECT_EQ(reached, gameHasOne);
}

INSTANTIATE_TEST_SUITE_P(Editions, GeneratedLevels, ::testing::ValuesIn(rulesByEdition),
                         [](const ::testing::TestParamInfo<Rules>& info) {
                             return std::string(info.param.name) + "GameId" + std::to_string(static_cast<int32_t>(info.param.id));
                         });

// The running game rewrites a few floor tiles when a level starts: with "Prevent Softlock" on,
// Wyrmfallow's level 0 gets 8 at (29,24) and 0x0100 at (2,19); Ossel's level 5 gets 0 at
// (7,17). The levels hold those tiles, and the writes change nothing the generator placed.
TEST(GeneratedLevelFix, TouchesNothingPlaced)
{
    struct Fix {
        GameId id;
        int level;
        std::vector<Tile> tiles;
    };
    const Fix fixes[] = {
        {GameId::Wyrmfallow, 0, {{29, 24}, {2, 19}}},
        {GameId::OsselV113, 5, {{7, 17}}},
        {GameId::OsselV124, 5, {{7, 17}}},
    };
    for (const Fix& fix : fixes) {
        const Rules& rules = rulesByEdition[static_cast<size_t>(fix.id)];
        ASSERT_EQ(rules.id, fix.id);
        const DecodedLevel& level = Decoded(rules).levels.at(fix.level);
        for (const Tile fixed : fix.tiles) {
            const std::string where =
                std::string(rules.name) + " (" + std::to_string(fixed.x) + "," + std::to_string(fixed.y) + ")";
            ASSERT_TRUE(level.Inside(fixed)) << where;
            EXPECT_EQ(level.Floor(fixed), 0) << where;
            EXPECT_TRUE(level.Walkable(fixed)) << where;
            for (const auto& [code, at] : level.codes) {
                const auto reads = rules.reads.find(code);
                for (const Reads read : reads == rules.reads.end() ? std::vector<Reads>{} : reads->second) {
                    EXPECT_FALSE(read == Reads::Below && at.x == fixed.x && at.y + 1 == fixed.y) << where;
                    EXPECT_FALSE(read == Reads::East && at.x + 1 == fixed.x && at.y == fixed.y) << where;
                    EXPECT_FALSE(read == Reads::ChangingWall &&
                                 std::abs(at.x - fixed.x) + std::abs(at.y - fixed.y) == 1)
                        << where;
                }
                EXPECT_FALSE(rules.gates.count(code) && at.x == fixed.x && at.y + 1 == fixed.y) << where;
            }
            // A key hint written there would make a door above it a key door.
            EXPECT_FALSE(level.Door({fixed.x, fixed.y - 1})) << where;
        }
    }
}

} // namespace
