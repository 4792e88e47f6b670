#pragma once
#include "engine/ActorDefinition.h"

#include <cstdint>
#include <memory>
#include <span>

class Actor;
class ActorGrid;
class ISavedGameConverter;
struct DosSavedGame;

// Turns the object records of a DOS program's saved game into actors: record 0 into the
// player, the others through the game's converter into the kinds, states and frames it names.
// Everything read from the save is checked before it is used: a record that names no kind
// of the game, lies outside the level or on a grid cell already taken is skipped, and the
// slots take no more than they hold.
class DosSavedGameActorLoader {
public:
    static constexpr uint16_t PlayerKindId = 11;

    DosSavedGameActorLoader(const DosSavedGame& save, const ISavedGameConverter& converter,
                            const ActorDefinitionMap& definitions);

    // A player of kind 11 at record 0's place with the save's player health; null when the
    // save holds no record or the game has no kind 11.
    std::unique_ptr<Actor> LoadPlayer() const;
    // Records 1 on: each into the grid cell of its tile (tile y x width + tile x), or, when
    // its kind starts flying or the converter calls its class non-blocking, into the next
    // free slot.
    void LoadActors(ActorGrid& grid, std::span<std::unique_ptr<Actor>> slots,
                    uint16_t width) const;

private:
    const DosSavedGame& save;
    const ISavedGameConverter& converter;
    const ActorDefinitionMap& definitions;
};
