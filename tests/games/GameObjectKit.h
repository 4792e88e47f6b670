#pragma once
// What the tests of the four game objects build on: the generator's folder of each edition,
// game objects that record the sounds they play instead of playing them, and small hand-made
// levels for spawning.
#include "engine/Actor.h"
#include "engine/Level.h"
#include "games/GameEditions.h"
#include "platform/GameId.h"
#include "tests/support/engine/TestLevels.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IGame;

// Written once per test program.
const std::filesystem::path& GeneratedEditionFolder(GameId id);

// The registry row a game object is made over; the id must name an edition.
inline const GameEdition& Edition(GameId id) { return *FindGameEdition(id); }

// A game object that keeps every sound index it is asked to play instead of playing it.
template <class Game> class Listening : public Game {
public:
    using Game::Game;
    std::vector<int> played;
    uint16_t StartDelayTotal() const { return this->GetStartDelayTotal(); }

protected:
    void PlaySound(uint16_t index) override { played.push_back(index); }
};

struct TileValue {
    uint16_t x;
    uint16_t y;
    uint16_t value;
};

// A level of open floor (wall value 0 everywhere but where `walls` says) with the given floor
// values and ground colour; no wall value has a row of the wall table.
std::unique_ptr<Level> MakeLevel(uint16_t width, uint16_t height, const std::vector<TileValue>& floors,
                                 const std::vector<TileValue>& walls = {}, int32_t groundColour = 3);

// The actor in the grid cell of (x, y); null when there is none.
inline const Actor* ActorAt(const Level& level, uint16_t x, uint16_t y) { return level.GetBlockingActor(x, y); }


// Lays the codes out on odd tiles two apart, ten to a row (with `northWall`, where not 0, on
// the wall plane north of each), spawns them at every difficulty and checks that each code
// places its kind centred on its tile (kind 0: nothing) and nothing else is placed.
void ExpectEveryCodeOnItsTile(IGame& game, const std::map<uint16_t, uint16_t>& kindOfCode, uint16_t northWall = 0);

// The kind `code` places at (1, 1) of a 3 x 3 level of this ground colour; 0 for none.
uint16_t KindPlacedOnGround(IGame& game, uint16_t code, int32_t groundColour);

// The fatal error's message that spawning a 3 x 3 level of these floor values ends in; empty
// when it ends in none.
std::string SpawnFatalError(IGame& game, const std::vector<TileValue>& floors, int32_t difficulty = 0);

// Floor values east and south of a monster that set its parameters, and what they set.
struct NeighbourParameters {
    uint16_t east, south;
    int16_t scratch1;
    uint16_t scratch2;
    int16_t health;
};

// Spawns `code` at (1, 1) of a 3 x 3 level with the case's values east and south of it and
// checks that it is a `kind` with the case's parameters.
void ExpectNeighbourParameters(IGame& game, uint16_t code, uint16_t kind, const NeighbourParameters& c);

// The start delays that `count` carried draws give from a source seeded with `seed`: each adds
// 120 to 359 tics to a running total, which starts over once a delay passes 480.
struct CarriedDelays {
    std::vector<uint16_t> delays;
    uint16_t total = 0;     // the running total after the last draw
    bool restarted = false; // whether the total started over on the way
};
CarriedDelays DrawCarriedDelays(uint32_t seed, size_t count);
