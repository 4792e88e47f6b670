/*
 * Builds actors from a DOS saved game's object records and converts their 16.16 fixed-point
 * positions to tile units. LoadPlayer uses record 0 and the save's player health. LoadActors takes
 * the remaining records, asks the converter for each one's kind, state and frame, and puts the
 * actor either into its tile's grid cell or into the first free slot. The loader keeps references
 * to the save, the converter and the definitions, so all three must outlive it.
 */
#include "engine/DosSavedGameActorLoader.h"

#include "engine/Actor.h"
#include "engine/ActorGrid.h"
#include "engine/DosSavedGame.h"
#include "engine/ISavedGameConverter.h"

namespace {

constexpr float FixedPointOne = 65536.0f;

float FromFixedPoint(int32_t value)
{
    // There are sixteen fraction bits, so 163840 (0x00028000) becomes 2.5 tiles.
    return static_cast<float>(value) / FixedPointOne;
}

// Whether the record's place, as a position and as a tile, lies inside a width x height level.
bool LiesInside(const DosSavedGameObject& object, uint16_t width, uint16_t height)
{
    // The uint8_t cast keeps only the low byte of the tile, so a tileX of 300 is checked as 44.
    const auto tileX = static_cast<uint8_t>(object.tileX);
    const auto tileY = static_cast<uint8_t>(object.tileY);
    const float x = FromFixedPoint(object.x);
    const float y = FromFixedPoint(object.y);
    return tileX < width && tileY < height && x >= 0.0f && y >= 0.0f && x < width && y < height;
}

}

DosSavedGameActorLoader::DosSavedGameActorLoader(const DosSavedGame& save, const ISavedGameConverter& converter,
                                                 const ActorDefinitionMap& definitions)
    : save(save), converter(converter), definitions(definitions)
{
}

std::unique_ptr<Actor> DosSavedGameActorLoader::LoadPlayer() const
{
    const auto kind = definitions.find(PlayerKindId);
    if (save.objects.empty() || kind == definitions.end())
        return nullptr;
    const DosSavedGameObject& record = save.objects.front();
    auto player = std::make_unique<Actor>(FromFixedPoint(record.x), FromFixedPoint(record.y), 0, kind->second);
    player->SetAngle(record.angle);
    // The save keeps the player's health apart from the record's hit points.
    player->SetHealth(static_cast<int16_t>(save.playerHealth));
    player->SetTile(static_cast<uint8_t>(record.tileX), static_cast<uint8_t>(record.tileY));
    return player;
}

void DosSavedGameActorLoader::LoadActors(ActorGrid& grid, std::span<std::unique_ptr<Actor>> slots,
                                         uint16_t width) const
{
    // The height is derived from the grid's size. A width of 0 gives a height of 0, and then every
    // record fails LiesInside.
    const auto height = static_cast<uint16_t>(width == 0 ? 0 : grid.size() / width);
    size_t nextSlot = 0;
    for (size_t i = 1; i < save.objects.size(); i++) {
        const DosSavedGameObject& record = save.objects[i];
        const auto kind = definitions.find(converter.GetActorIdForObject(record));
        if (kind == definitions.end() || !LiesInside(record, width, height))
            continue;
        const ActorDefinition& definition = kind->second;
        const auto tileX = static_cast<uint8_t>(record.tileX);
        const auto tileY = static_cast<uint8_t>(record.tileY);
        const bool toSlot = definition.initialState == ActorState::FlyingMissile ||
                            converter.IsNonBlockingObjectClass(record.objectClass);
        // LiesInside has bounded tileX and tileY, so the cell is below width times height and
        // never past the grid's size.
        const size_t cell = static_cast<size_t>(tileY) * width + tileX;
        std::unique_ptr<Actor>* slot = nullptr;
        if (toSlot) {
            // nextSlot only moves forward and skips slots that are already filled. Once the slots
            // run out, later slot records are skipped, while grid records still load.
            while (nextSlot < slots.size() && slots[nextSlot])
                nextSlot++;
            if (nextSlot == slots.size())
                continue;
            slot = &slots[nextSlot];
        } else if (grid[cell]) {
            continue;
        }
        auto actor = std::make_unique<Actor>(FromFixedPoint(record.x), FromFixedPoint(record.y), 0, definition);
        actor->SetTile(tileX, tileY);
        actor->SetAngle(record.angle);
        actor->SetActive(record.active != 0);
        actor->SetHealth(static_cast<int16_t>(record.hitPoints));
        actor->SetScratch1(static_cast<int16_t>(record.scratch1));
        actor->SetScratch2(record.scratch2);
        // A state the kind lacks, or a frame past the state's, leaves the constructor's; the
        // frame belongs to the converter's state, so it is not taken without that state.
        const ActorState state = converter.GetActorStateId(record);
        if (definition.HasState(state)) {
            actor->SetState(state, 0);
            actor->SetAnimationFrame(converter.GetAnimationFrame(record));
        }
        actor->SetTimer(0);
        if (slot)
            *slot = std::move(actor);
        else
            grid.Exchange(cell, std::move(actor));
    }
}
