#pragma once
#include "data/LevelPlanes.h"
#include "engine/Actor.h"
#include "engine/ActorGrid.h"
#include "engine/ActorDefinition.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ActorKindLookup;
class ByteReader;
struct DosSavedGame;
class GraphicsArchive;
class IRenderer;
class ISavedGameConverter;
class SavedGameReader;
class SavedGameWriter;
class IsoAutomapDrawList;
class Scene3DDrawList;
class TopDownAutomapDrawList;

// Where the chase code heads: the player, or one of the map's four corners.
enum class ChaseTarget : int32_t {
    Player = 0,
    NorthWestCorner = 1, // (0, 0)
    SouthWestCorner = 2, // (0, height)
    NorthEastCorner = 3, // (width, 0)
    SouthEastCorner = 4, // (width, height)
};

// A grid edge reached by a sight ray: the west edge of tile (x, y) when vertical (the line x
// between columns x - 1 and x, in row y), else its north edge (the line y between rows y - 1
// and y, in column x).
struct SightEdge {
    bool vertical = true;
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const SightEdge&) const = default;
};

// Where the automaps write an area's name: the centre of its widest horizontal stretch.
struct AreaLabel {
    uint16_t horizontalRun;
    uint16_t verticalRun;
    uint16_t x;
    uint16_t y;
};

// One loaded level: its wall and floor planes, the grid of blocking actors (at most one per
// tile), 100 slots of non-blocking actors, the player, the per-tile visibility arrays, the fog
// of war and the area labels. It owns every actor exactly once: the player, one grid cell or
// one slot; actors move between those places only through the operations below.
class Level {
public:
    static constexpr uint16_t MaxNonBlockingActors = 100;
    // The slots below which each kind of non-blocking actor must find room.
    static constexpr uint16_t MissileSlotLimit = 85;
    static constexpr uint16_t OtherSlotLimit = 95;
    static constexpr uint16_t NoLineOfFire = 0xFFFF;
    static constexpr uint8_t NoDoorKey = 5;
    static constexpr uint16_t SecretFloorMark = 0xFC; // a floor value's high byte
    // Wall values above this are open floor of a named area: area number = value - this.
    static constexpr uint16_t AreaWallValueBase = 180;

    // Takes the decoded planes (from the map file or a saved record) with their level info,
    // wall table and lightning time; planes shorter than width x height are padded with 0.
    explicit Level(LevelPlanes planes);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    uint16_t GetWidth() const { return width; }
    uint16_t GetHeight() const { return height; }
    uint8_t GetLevelIndex() const { return levelIndex; }
    // The map file the level was read from at its start; empty for a level from a saved game
    // or made in memory.
    const std::string& GetMapFileName() const
    {
        static const std::string none;
        return mapFileName ? *mapFileName : none;
    }
    const LevelInfo& GetLevelInfo() const { return *levelInfo; }
    const std::string& GetName() const { return levelInfo->name; }
    int32_t GetGroundColour() const { return levelInfo->groundColour; }
    bool IsGroundColourOne() const { return levelInfo->groundColour == 1; }
    // The wall table's row of a wall value; null for a value past its end (open floor).
    const WallInfo* GetWallInfo(uint16_t wallValue) const
    {
        return wallValue < wallInfos->size() ? &(*wallInfos)[wallValue] : nullptr;
    }
    uint32_t GetLightningStartTimestamp() const { return lightningStartTimestamp; }
    void SetLightningStartTimestamp(uint32_t value) { lightningStartTimestamp = value; }

    // Planes and grid. A tile outside the level is a fatal error naming the operation.
    uint16_t GetWallTile(uint16_t x, uint16_t y) const;
    uint16_t GetFloorTile(uint16_t x, uint16_t y) const;
    void SetWallTile(uint16_t x, uint16_t y, uint16_t value);
    void SetFloorTile(uint16_t x, uint16_t y, uint16_t value);
    Actor* GetBlockingActor(uint16_t x, uint16_t y) const;
    // Puts `actor` (or nothing) into the cell and hands back what stood there, so that the
    // caller decides what becomes of it; an ignored result destroys it.
    std::unique_ptr<Actor> SetBlockingActor(uint16_t x, uint16_t y, std::unique_ptr<Actor> actor);
    // A new active actor of `definition` at the tile's north-west corner, unless the cell
    // already holds an actor.
    void ExplodeWall(uint16_t x, uint16_t y, uint32_t time, const ActorDefinition& definition);

    // Both planes row by row (tile (x, y) at y x width + x), for passes over the whole level
    // that need no bounds test per tile.
    std::span<const uint16_t> GetWallPlane() const { return wallPlane; }
    std::span<const uint16_t> GetFloorPlane() const { return floorPlane; }
    // The game's wall table that the wall values index.
    std::span<const WallInfo> GetWallInfos() const { return *wallInfos; }
    // The secret-tile rule on a tile's two plane values: a secret wall of the table, or the
    // secret mark in the floor's high byte.
    static bool IsSecretValue(std::span<const WallInfo> wallInfos, uint16_t wallValue, uint16_t floorValue)
    {
        return (wallValue < wallInfos.size() && wallInfos[wallValue].wallType == WallType::Secret) ||
               (floorValue >> 8) == SecretFloorMark;
    }

    // Tile tests, through the bounds-testing accessors above.
    bool IsWallTile(uint16_t x, uint16_t y) const;
    bool IsDoorTile(uint16_t x, uint16_t y) const;
    bool IsEndingTile(uint16_t x, uint16_t y) const;
    bool IsSecretTile(uint16_t x, uint16_t y) const;
    bool IsDoorBlocked(uint16_t x, uint16_t y) const;
    bool IsOpenableDoor(uint16_t x, uint16_t y) const;
    bool IsExitToNextLevel(uint16_t x, uint16_t y) const;
    // 0-3, or NoDoorKey when no key is needed.
    uint8_t GetDoorKeyIndex(uint16_t x, uint16_t y) const;

    // Visibility of the current frame and the fog of war. Outside the level nothing is
    // visible or explored.
    bool IsTileVisible(uint16_t x, uint16_t y) const;
    void MarkTileVisible(uint16_t x, uint16_t y);
    bool IsActorInView(const Actor& actor) const;
    bool IsTileExplored(uint16_t x, uint16_t y) const;
    // Recomputes the tiles and edges seen from (x, y) this frame and adds them to the fog
    // of war.
    void UpdateVisibility(float x, float y);
    // One sight ray from (px, py) toward the border point (tx, ty): marks the open edges it
    // crosses and returns the face where it stops, which it leaves unmarked.
    SightEdge CastVisibilityRay(float px, float py, float tx, float ty);
    // Whether this frame's rays reached the edge; false outside the level.
    bool IsEdgeVisible(const SightEdge& edge) const;
    // Floor, sky, the seen wall faces and the sprites of the seen actors, after the scene's
    // camera was set for the frame.
    void BuildScene3DDrawList(GraphicsArchive& graphics, Scene3DDrawList& scene, uint32_t gameTimeMs,
                              uint32_t gameTics);

    // Automaps.
    void BuildIsoAutomap(IsoAutomapDrawList& list, GraphicsArchive& graphics, float aspectLimit, float originX,
                         float originY, bool showAll) const;
    void BuildTopDownAutomap(TopDownAutomapDrawList& list, GraphicsArchive& graphics, float aspectLimit,
                             uint16_t tileSize, uint16_t wideScreenMargin, float originX, float originY,
                             bool showAll) const;
    // Draws at once: the tile-map view of the original automap.
    void BuildTileMapView(IRenderer& renderer, GraphicsArchive& graphics, uint16_t wideScreenMargin, int16_t originX,
                          int16_t originY, uint32_t kind, bool showAll) const;
    // EGA colour of a wall tile on the automaps: doors by their key, special tiles in the
    // level's other grey, the ending wall in cyan.
    int32_t GetAutomapColour(uint16_t x, uint16_t y, bool showAll) const;
    // Masked 16-pixel tile of an actor on the top-down automap: its kind's smallest non-zero
    // spawn code less one; 0 (none) without spawn codes.
    static uint16_t GetAutomapIcon(const Actor& actor);

    // Actors.
    Actor* GetPlayer() const { return player.get(); }
    // Replaces (and destroys) any earlier player.
    void SetPlayer(std::unique_ptr<Actor> actor);
    // The grid row by row, cell y x width + x.
    std::span<const std::unique_ptr<Actor>> GetBlockingActors() const { return blockingActors; }
    // Calls visit(x, y, actor) for each actor of the grid, in reading order, visiting only
    // the occupied cells.
    template <typename Visit> void ForEachBlockingActor(Visit visit) const
    {
        blockingActors.ForEachOccupied([&](size_t cell) {
            visit(static_cast<uint16_t>(cell % width), static_cast<uint16_t>(cell / width), *blockingActors[cell]);
        });
    }
    std::span<const std::unique_ptr<Actor>, MaxNonBlockingActors> GetNonBlockingActors() const
    {
        return nonBlockingActors;
    }
    Actor* GetNonBlockingActor(uint16_t slot) const;
    uint16_t GetMaxNonBlockingActors() const { return MaxNonBlockingActors; }
    // Stores the actor in the first free slot below its kind's limit (100 for waiting items,
    // 85 for flying missiles, 95 for the rest) and returns the slot; when none is free the
    // actor is destroyed and the limit returned.
    uint16_t AddNonBlockingActor(std::unique_ptr<Actor> actor);
    // Whether AddNonBlockingActor would find a slot for an actor of this kind now.
    bool HasFreeNonBlockingSlot(const ActorDefinition& definition) const;
    // Takes the actor out of its grid cell or slot and hands it over; null when the level
    // holds it in neither (the player is never taken).
    std::unique_ptr<Actor> TakeActor(const Actor* actor);
    // Takes the actor out of its grid cell or slot and destroys it.
    void RemoveActor(const Actor* actor) { TakeActor(actor); }
    uint16_t SpawnNonBlockingActor(float x, float y, uint16_t scratch2, uint32_t time,
                                   const ActorDefinition& definition);
    // Four actors scattered diagonally around (x, y), each with its own random delay in
    // scratch2 and offsets of (random mod spread) / 65536 tiles.
    void SpawnScatteredActors(float x, float y, uint16_t delayRange, uint32_t spread, uint32_t time,
                              const ActorDefinition& definition);

    // Monster movement.
    void MoveInDirection(Actor& actor, float distance) const;
    // Moves the actor's tile (not its grid cell) one step along its direction when that tile
    // lies in the level, holds no blocking actor and is no wall.
    bool TryWalk(Actor& actor) const;
    void ChooseChaseDirection(Actor& actor, bool primaryFirst, ChaseTarget target) const;
    void ChooseFleeDirection(Actor& actor) const;
    // 0, 90, 180, 270 or a diagonal when the player stands in line with the actor, else
    // NoLineOfFire.
    uint16_t GetLineOfFireAngle(const Actor& actor) const;

    // Area labels, keyed by area number (wall value - 180), as the level's walls placed them
    // when it was built. Only the automaps read them, so they are worked out on first use.
    const std::map<uint8_t, AreaLabel>& GetAreaLabels() const;
    uint16_t GetHorizontalRun(uint16_t x, uint16_t y) const;

    // Saved games: the level's part of the file, its planes and actors then its fog of war.
    // StoreToFile writes the whole part; it and SavePlanesAndActors write nothing and return
    // false for a level without a player. The planes are read back by the map archive.
    bool StoreToFile(std::vector<uint8_t>& out) const;
    bool SavePlanesAndActors(SavedGameWriter& out) const;
    // The player, the grid actors (each into its own tile) and the slot actors. Each grid
    // actor is shown to `placing` with its tile just before it takes the tile's cell, so that
    // the caller can check and count it without another walk over the grid; `placing` refuses
    // it by returning false with what is wrong in `refusal`. False, with what is wrong in
    // `refusal`, for damaged counts and records; the level is then only fit to be destroyed.
    using PlacingGridActor = std::function<bool(uint16_t x, uint16_t y, Actor& actor, std::string& refusal)>;
    bool LoadActorsFromSavedGame(ByteReader& stream, const ActorDefinitionMap& definitions, std::string& refusal,
                                 const PlacingGridActor& placing = {});
    // The fog of war, a byte per tile. Reading is false, with nothing read (and what is wrong
    // in `refusal`), when the stream holds less than a byte per tile.
    bool SyncFogOfWar(SavedGameWriter& out) const;
    bool SyncFogOfWar(SavedGameReader& in);
    bool LoadFogOfWar(ByteReader& stream, std::string& refusal);
    // The player and the actors of a DOS program's saved game, converted by the game's
    // converter. False, with nothing placed, when the save has no player (no record, or the
    // game no kind 11) or its player stands outside the level.
    bool SpawnActorsFromDosSave(const DosSavedGame& save, const ISavedGameConverter& converter,
                                const ActorDefinitionMap& definitions);

private:
    template <typename Self, typename Archive> static bool SyncFogOfWar(Self& level, Archive& archive);
    static uint16_t SlotLimit(const ActorDefinition& definition);
    size_t Cell(uint16_t x, uint16_t y) const { return static_cast<size_t>(y) * width + x; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    [[noreturn]] void OutOfBounds(const char* operation, uint16_t x, uint16_t y, const std::string& extra = "") const;
    int32_t GetWallType(uint16_t x, uint16_t y) const;
    bool HasSight() const { return !visibleFloor.empty(); }
    // Makes the arrays of what is seen, nothing seen, unless they are made already.
    void PrepareSight();
    // A wall type with any bit but 8 set stops sight; open, see-through and unknown values
    // do not.
    bool BlocksSight(uint16_t x, uint16_t y) const;
    // A flat gate lies along the x axis (1) beside a plain wall or another gate west or east
    // of it, else along the y axis (2); an orientation kept in scratch1 wins.
    int32_t GetFlatGateOrientation(const Actor& actor, uint16_t x, uint16_t y) const;
    void BuildAreaLabels() const;
    bool TryDirection(Actor& actor, Direction direction) const;
    // Null, with what is wrong in `refusal`, for a record cut short; `what` and, unless it
    // is negative, `index` name the record there.
    std::unique_ptr<Actor> LoadActor(ByteReader& stream, ActorKindLookup& kinds, const char* what, int32_t index,
                                     std::string& refusal) const;

    uint16_t width;
    uint16_t height;
    std::vector<uint16_t> wallPlane;
    std::vector<uint16_t> floorPlane;
    const LevelInfo* levelInfo;                 // the layout's row, not owned
    const std::vector<WallInfo>* wallInfos;     // the layout's table, not owned
    uint32_t lightningStartTimestamp;
    uint8_t levelIndex;
    const std::string* mapFileName; // the layout's, not owned; null for none
    // What the sight rays reached in the current frame: floor tiles, and the west and the north
    // edge of each tile. Each frame's sight update clears them, so they are made (cleared) on
    // the first one, not when the level is built or loaded; until then nothing is seen.
    std::vector<uint8_t> visibleFloor;
    std::vector<uint8_t> verticalEdgeVisible;
    std::vector<uint8_t> horizontalEdgeVisible;
    std::vector<uint8_t> explored;              // the fog of war: tiles ever seen
    std::unique_ptr<Actor> player;
    ActorGrid blockingActors;
    std::array<std::unique_ptr<Actor>, MaxNonBlockingActors> nonBlockingActors;
    // Worked out from the walls on first use, or just before a wall change that could move
    // them; until then the walls are those the level was built with.
    mutable std::map<uint8_t, AreaLabel> areaLabels;
    mutable bool areaLabelsBuilt = false;
};
