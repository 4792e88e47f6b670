#pragma once
// What the games' DOS import tests share: 80-byte object records built in memory and read back
// as the import reads them, a small open level to place them in, and a running game over an
// edition's real game object that loads them through its DOS saved-game list.
#include "engine/ActiveGame.h"
#include "engine/DosSavedGameObject.h"
#include "engine/Level.h"
#include "platform/Clock.h"
#include "platform/GameId.h"
#include "tests/games/EditionRun.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ISavedGameConverter;

// The fields of a record the tests choose; the place is the centre of the tile.
struct DosRecord {
    uint16_t objectClass = 0;
    uint16_t state16 = 0; // the state reference of the second and first games
    uint32_t state32 = 0; // the state reference of the third and fourth games
    uint16_t scratch1 = 0;
    uint16_t tileX = 0;
    uint16_t tileY = 0;
    uint16_t hitPoints = 30;
};

// The record as 80 bytes (MakeDosSavedGameObject), active, read back through the record reader.
DosSavedGameObject MakeDosObject(const DosRecord& record);

// The player at tile (1, 1) and the objects, imported into a fresh open 8 x 8 level through
// the level's DOS loader.
std::unique_ptr<Level> ImportIntoOpenLevel(const ISavedGameConverter& converter, const ActorDefinitionMap& kinds,
                                           const std::vector<DosSavedGameObject>& objects);

class DosImportGame;

// The one record, loaded alone by `running`, checked against what it should become: no actor
// when `kind` is 0, else the only actor, of that kind, in a slot or on its tile's cell as
// `inSlot` says. The actor for further checks; null when there is none.
const Actor* LoadAlone(DosImportGame& running, const DosRecord& record, uint16_t kind, bool inSlot);

// An edition's game object as the registry makes it over the generator's folder, and a running
// game of it on a clock that stands still. One at a time: the clock is process-wide.
class DosImportGame {
public:
    explicit DosImportGame(GameId id);
    ~DosImportGame();
    DosImportGame(const DosImportGame&) = delete;
    DosImportGame& operator=(const DosImportGame&) = delete;

    // A save of level 0 with the player at tile (1, 1) and the objects, added to the running
    // game's DOS saved-game list under a name of its own and loaded by that name. The loaded
    // level, or null when the running game refused the save.
    const Level* Load(const std::vector<DosSavedGameObject>& objects);

    IGame& Game() { return run.Game(); }
    ActiveGame& Active() { return run.Active(); }

private:
    Clock::Source previousClock;
    TempFolder config;
    EditionRun run;
    int saves = 0;
};
