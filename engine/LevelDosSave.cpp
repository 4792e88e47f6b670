/*
 * Restores the player and the other actors from a DOS saved game, and refuses the save if no
 * player loads or the player stands outside the level.
 */
#include "engine/DosSavedGameActorLoader.h"
#include "engine/Level.h"

bool Level::SpawnActorsFromDosSave(const DosSavedGame& save, const ISavedGameConverter& converter,
                                   const ActorDefinitionMap& definitions)
{
    const DosSavedGameActorLoader loader(save, converter, definitions);
    std::unique_ptr<Actor> loaded = loader.LoadPlayer();
    if (!loaded)
        return false;
    const float x = loaded->GetX();
    const float y = loaded->GetY();
    // The tile and the exact position must both lie inside the level; a NaN coordinate fails the
    // >= 0 tests. The level is untouched until this check passes.
    if (!Contains(loaded->GetTileX(), loaded->GetTileY()) || !(x >= 0.0f && y >= 0.0f && x < width && y < height))
        return false;
    SetPlayer(std::move(loaded));
    loader.LoadActors(blockingActors, nonBlockingActors, width);
    return true;
}
