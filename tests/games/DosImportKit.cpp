/*
 * Builds DOS saved-game object records for the import tests and gets them into a level in one of
 * two ways. ImportIntoOpenLevel hands a save straight to a Level built over empty 8 x 8 planes.
 * DosImportGame adds the save to a running game's DOS saved-game list and loads it by name. Both
 * put the player record first through WithPlayer, so the test's objects follow it in their own
 * order. DosImportGame swaps the process clock for one that returns a constant while it lives and
 * restores the previous source after ending the run; LoadAlone adds count and kind checks on top
 * of Load for a single record.
 */
#include "tests/games/DosImportKit.h"

#include "data/LevelInfo.h"
#include "data/WallInfo.h"
#include "engine/DosSavedGame.h"
#include "platform/Log.h"
#include "tests/games/GameObjectKit.h"
#include "tests/support/engine/DosObjectRecord.h"

#include <gtest/gtest.h>

namespace {

// Side of the open level in tiles, so each plane holds 8 * 8 = 64 cells.
constexpr uint16_t OpenSide = 8;

std::vector<DosSavedGameObject> WithPlayer(const std::vector<DosSavedGameObject>& objects)
{
    // The player record, class 1 at tile (1, 1), always comes first, so the caller's objects sit
    // at index 1 onward in the save.
    std::vector<DosSavedGameObject> all{MakeDosObject({.objectClass = 1, .tileX = 1, .tileY = 1})};
    all.insert(all.end(), objects.begin(), objects.end());
    return all;
}

LevelPlanes OpenLevel()
{
    // Static so that the pointers stored in the planes stay valid after OpenLevel returns, for
    // every level built from it.
    static const LevelInfo info{"Open", 0, 2, 0, 0};
    static const std::vector<WallInfo> walls;
    LevelPlanes planes;
    planes.width = OpenSide;
    planes.height = OpenSide;
    // Every wall and floor cell gets the same value 0, so no tile of the level differs from
    // another.
    planes.wallPlane.assign(OpenSide * OpenSide, 0);
    planes.floorPlane.assign(OpenSide * OpenSide, 0);
    planes.levelInfo = &info;
    planes.wallInfos = &walls;
    return planes;
}

// A constant clock, so time does not advance between loads and frames while a DosImportGame lives.
uint32_t StandingClock() { return 30000; }

} // namespace

DosSavedGameObject MakeDosObject(const DosRecord& record)
{
    // The position is the tile centre, for example tile 3 gives x = 3.5; every other chosen field
    // passes through as given.
    return MakeDosSavedGameObject({.objectClass = record.objectClass,
                                   .x = record.tileX + 0.5f,
                                   .y = record.tileY + 0.5f,
                                   .tileX = record.tileX,
                                   .tileY = record.tileY,
                                   .state16 = record.state16,
                                   .state32 = record.state32,
                                   .hitPoints = record.hitPoints,
                                   .scratch1 = record.scratch1});
}

std::unique_ptr<Level> ImportIntoOpenLevel(const ISavedGameConverter& converter, const ActorDefinitionMap& kinds,
                                           const std::vector<DosSavedGameObject>& objects)
{
    DosSavedGame save;
    save.playerHealth = 100;
    save.objects = WithPlayer(objects);
    auto level = std::make_unique<Level>(OpenLevel());
    // A refused spawn only records a test failure; the level is still returned to the caller.
    EXPECT_TRUE(level->SpawnActorsFromDosSave(save, converter, kinds));
    return level;
}

// Members initialise in declaration order, so the clock source is swapped first, and config exists
// before run takes its path.
DosImportGame::DosImportGame(GameId id) : previousClock(Clock::SetSource(&StandingClock)), run(id, config.Path())
{
}

DosImportGame::~DosImportGame()
{
    // The run ends while the constant clock is still in place; only then does the previous source
    // come back.
    run.End();
    Clock::SetSource(previousClock);
}

const Level* DosImportGame::Load(const std::vector<DosSavedGameObject>& objects)
{
    auto save = std::make_unique<DosSavedGame>();
    // The pre-increment gives SAVE1, SAVE2 and so on, so each call's save has a name of its own
    // and the lookup by name finds this save rather than an earlier one.
    save->name = "SAVE" + std::to_string(++saves);
    save->difficulty = 2;
    save->playerHealth = 100;
    save->objects = WithPlayer(objects);
    // The name is copied before the move, because after the move `save` no longer owns the object.
    const std::string name = save->name;
    Active().GetDosSavedGames().Add(std::move(save));
    Active().LoadDosSavedGame(name);
    // A refusal shows only as the last log message naming this save; an earlier error about
    // another name does not match.
    const auto& messages = Log::Instance().GetMessages();
    if (!messages.empty() && messages.back() == "ERROR: Unable to load DOS saved game " + name)
        return nullptr;
    return Active().GetLevel();
}

const Actor* LoadAlone(DosImportGame& running, const DosRecord& record, uint16_t kind, bool inSlot)
{
    const Level* level = running.Load({MakeDosObject(record)});
    EXPECT_NE(level, nullptr);
    if (!level)
        return nullptr;
    // Both places are counted so that a record landing in the wrong place fails, rather than being
    // missed.
    const size_t inGrid = CountBlockingActors(*level);
    const size_t inSlots = CountNonBlockingActors(*level);
    // Kind 0 means the record must become no actor in either the grid or the slots.
    if (kind == 0) {
        EXPECT_EQ(inGrid + inSlots, 0u);
        return nullptr;
    }
    // Exactly one actor is expected in the chosen place and none in the other.
    EXPECT_EQ(inGrid, inSlot ? 0u : 1u);
    EXPECT_EQ(inSlots, inSlot ? 1u : 0u);
    // Slot index 0 is right because the checks above leave it as the only slot actor; a grid actor
    // is looked up on the record's own tile.
    const Actor* actor = inSlot ? level->GetNonBlockingActor(0) : level->GetBlockingActor(record.tileX, record.tileY);
    EXPECT_NE(actor, nullptr);
    if (actor) {
        EXPECT_EQ(actor->GetDefinition().id, kind);
    }
    return actor;
}
