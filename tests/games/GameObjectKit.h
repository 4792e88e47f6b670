#pragma once
// What the tests of the four game objects build on: the generator's folder of each edition,
// game objects that record the sounds they play instead of playing them, and small hand-made
// levels for spawning.
#include "engine/Actor.h"
#include "engine/Level.h"
#include "games/GameEditions.h"
#include "platform/GameId.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// Written once per test program.
const std::filesystem::path& GeneratedEditionFolder(GameId id);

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

// Actors in the grid, and in the non-blocking slots.
size_t CountBlockingActors(const Level& level);
size_t CountNonBlockingActors(const Level& level);
