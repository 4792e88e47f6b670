// The level part of a saved game on damaged input: the input is XORed into a stored level
// with a player, grid and slot actors and its fog of war (an empty input is the intact
// record, longer inputs also cut or extend it), which is then loaded back as a saved game's
// load does, and stored again.
#include "data/MapArchive.h"
#include "engine/GameTimer.h"
#include "engine/Level.h"
#include "platform/ByteReader.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/MapArchiveWriter.h"

namespace {

const ActorDefinitionMap& Kinds()
{
    using S = ActorState;
    static const ActorDefinitionMap kinds = {
        {3, {3, {0, 0, 0}, 10, 0.4f, 0, 4, {{S::Walking, {{{5, 8, ActorAction::Chase}}, S::Walking}},
                                             {S::Dying, {{{6, 8, ActorAction::None}}, S::Dead}}}, S::Walking, 5, 0, 2000, 0, 0}},
        {9, {9, {0, 0, 0}, 0, 0.2f, 1, 0, {{S::FlyingMissile, {{{7, 4, ActorAction::PlayerMissile}}, S::FlyingMissile}}},
             S::FlyingMissile, 5, 0, 20000, 0, 0}},
        {10, {10, {0, 0, 0}, 0, 0.4f, 2, 0, {{S::WaitingItem, {{{8, 10, ActorAction::WaitForPickUp}}, S::WaitingItem}}},
              S::WaitingItem, 0, 0, 0, 0, 0}},
    };
    return kinds;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<MapArchiveWriter::Forged> forged = MapArchiveWriter::Forge(2, false, "GAMEMAPS.FUZ");
    static const MapArchive archive(forged->layout, forged->file);
    static const std::vector<uint8_t> record = [] {
        Level level(std::move(*archive.GetLevelFromStart(1)));
        level.SetPlayer(std::make_unique<Actor>(2.5f, 2.5f, 0, Kinds().at(3)));
        level.SetBlockingActor(3, 2, std::make_unique<Actor>(3.5f, 2.5f, 0, Kinds().at(3)));
        level.SetBlockingActor(4, 3, std::make_unique<Actor>(4.5f, 3.5f, 0, Kinds().at(10)));
        level.AddNonBlockingActor(std::make_unique<Actor>(2.0f, 2.0f, 0, Kinds().at(9)));
        std::vector<uint8_t> bytes;
        level.StoreToFile(bytes);
        GameTimer().Store(bytes);
        return bytes;
    }();
    std::vector<uint8_t> bytes = record;
    if (size > bytes.size())
        bytes.resize(size, 0);
    else if (size > 0 && data[0] == 0xFF)
        bytes.resize(bytes.size() - size); // a short file
    for (size_t i = 0; i < size && i < bytes.size(); i++)
        bytes[i] ^= data[i];
    RunFuzzInput([&] {
        ByteReader reader(bytes);
        std::string refusal;
        std::unique_ptr<LevelPlanes> planes = archive.GetLevelFromSavedGame(reader, refusal);
        if (!planes)
            return;
        Level level(std::move(*planes));
        if (!level.LoadActorsFromSavedGame(reader, Kinds(), refusal) || !level.LoadFogOfWar(reader, refusal))
            return;
        GameTimer timer;
        timer.Load(reader);
        std::vector<uint8_t> again;
        level.StoreToFile(again);
    });
    return 0;
}
