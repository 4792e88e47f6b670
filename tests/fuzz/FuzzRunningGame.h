#pragma once
// The running game that the saved-game target loads into and that its seed corpus is saved
// from: ActiveGame over the engine tests' fake game, drawing into the fuzz renderer, with its
// configuration in a temporary folder.
#include "data/MapArchive.h"
#include "engine/ActiveGame.h"
#include "engine/Level.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeGameWithGraphics.h"
#include "tests/support/engine/FakeSystem.h"

#include <algorithm>
#include <memory>

struct FuzzRunningGame {
    explicit FuzzRunningGame(int32_t gameId = 1)
        : game(renderer, gameId), active(std::make_unique<ActiveGame>(game, system, input, settings))
    {
    }

    // Level `index` of the fake map with its own actors for `difficulty`, the player at
    // (x, y) and everything seen from there, so that its fog of war holds explored tiles.
    std::unique_ptr<Level> MakeLevel(uint8_t index, int32_t difficulty, float x, float y)
    {
        auto level = std::make_unique<Level>(std::move(*game.GetMapArchive()->GetLevelFromStart(index)));
        game.SpawnActors(*level, difficulty);
        level->SetPlayer(std::make_unique<Actor>(x, y, 0, game.GetActorDefinitions().at(FakeKind::Player)));
        level->UpdateVisibility(x, y);
        return level;
    }

    static size_t ExploredTiles(const Level& level)
    {
        size_t explored = 0;
        for (uint16_t y = 0; y < level.GetHeight(); y++)
            for (uint16_t x = 0; x < level.GetWidth(); x++)
                explored += level.IsTileExplored(x, y);
        return explored;
    }

    FuzzRenderer renderer;
    TempFolder config;
    FakeSystem system{config.Path()};
    PlayerInput input;
    Settings settings;
    FakeGameWithGraphics game;
    std::unique_ptr<ActiveGame> active;
};
