#pragma once
#include "data/LevelPlanes.h"
#include "engine/ActiveGame.h"
#include "platform/Clock.h"
#include "platform/PlayerInput.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/FakeSystem.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A running game in the playing state over a FakeGame with the test's own actor kinds, a
// level of the test's own and a clock moved by hand (it starts well above 0, which the
// running game reads as "none"). Frames run the real actor loop; the game time starts at
// 1000 ms. One at a time: the clock is process-wide.
class PlayingGame {
public:
    // The kinds become the fake game's (they must be set before the running game is made).
    // The wall changers step `sequences`.
    explicit PlayingGame(const ActorDefinitionMap& kinds, int32_t gameId = 1,
                         WallTileSequences sequences = {{6, 7, 8, 6}, {41, 43, 41}, {42, 44, 42}});
    ~PlayingGame();
    PlayingGame(const PlayingGame&) = delete;
    PlayingGame& operator=(const PlayingGame&) = delete;

    FakeGame& Game() { return game; }
    ActiveGame& Active() { return *active; }
    Level& GetLevel() { return *active->GetLevel(); }
    Actor& Player() { return *active->GetLevel()->GetPlayer(); }
    const ActorDefinition& Kind(uint16_t id) const { return game.GetActorDefinitions().at(id); }

    // Replaces the level; the player (the kind of the game's player definition) stands at
    // (x, y) facing `angle` with full health.
    Level& UseLevel(LevelPlanes planes, float playerX, float playerY, float angle = 0.0f);
    // A walled width x height level of open floor (ground colour 3 unless given).
    Level& UseWalledLevel(uint16_t width, uint16_t height, float playerX, float playerY, float angle = 0.0f,
                          int32_t groundColour = 3);

    // A new active actor of kind `id` at (x, y), in the grid cell of its tile (which must be
    // free) or in the first free slot; the reference stays good while the actor lives.
    Actor& PlaceBlocking(uint16_t id, float x, float y);
    Actor& PlaceNonBlocking(uint16_t id, float x, float y);

    // Moves the clock on and takes the frame's times; Frame also runs the actors.
    void Advance(uint32_t ms);
    void Frame(uint32_t ms = 20);
    // Frames of `ms` until `predicate` holds, at most `maxFrames`; whether it came to hold.
    template <typename Predicate> bool FramesUntil(Predicate predicate, uint32_t ms = 20, int maxFrames = 1000)
    {
        for (int i = 0; i < maxFrames; i++) {
            if (predicate())
                return true;
            Frame(ms);
        }
        return predicate();
    }
    uint32_t GameMs() const { return active->GetGameMs(); }
    uint32_t ActualMs() const { return active->GetActualMs(); }
    // The fake SDL clock.
    static uint32_t Ticks();

private:
    // The fake game with the wall sequences of the game under test.
    class SequencedGame : public FakeGame {
    public:
        SequencedGame(int32_t gameId, WallTileSequences sequences)
            : FakeGame(gameId), sequences(std::move(sequences))
        {
        }
        const WallTileSequences& GetWallTileSequences() const override { return sequences; }

    private:
        WallTileSequences sequences;
    };

    Clock::Source previousClock;
    TempFolder config;
    FakeSystem system;
    SequencedGame game;
    PlayerInput input;
    Settings settings;
    std::unique_ptr<ActiveGame> active;
};

// How often `sound` stands in a FakeGame's record.
inline long CountOf(const std::vector<std::string>& sounds, const std::string& sound)
{
    return std::count(sounds.begin(), sounds.end(), sound);
}

// Seeds the random source so that the next number it gives satisfies `wanted`.
template <typename Predicate> void SeedRandomSoNextIs(Predicate wanted)
{
    for (uint32_t seed = 1;; seed++) {
        Random::Seed(seed);
        if (wanted(Random::Next())) {
            Random::Seed(seed);
            return;
        }
    }
}
