/*
 * Provides a game edition's shared machinery: lazily opened map, graphics and sound archives, the
 * sound player, the intro view and the menu. It maps sound events through the content table and
 * places a level's objects from its floor codes. The constructor indexes each placement row by the
 * floor codes it lists. SpawnActors then scans the floor plane, takes start codes as the player's
 * place, and hands every other value to PlaceObject, which dispatches to one of the placement
 * rules. Reads of neighbouring tiles go through Beside, which ends the program when a map-file
 * level's code reaches outside it.
 */
#include "engine/GameBase.h"

#include "audio/AudioArchive.h"
#include "audio/AudioPlayer.h"
#include "data/GraphicsArchive.h"
#include "data/MapArchive.h"
#include "engine/Actor.h"
#include "engine/IIntroView.h"
#include "engine/ISavedGameConverter.h"
#include "engine/Level.h"
#include "gui/ExtraMenu.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <string>

namespace {

constexpr uint8_t FirstStartCode = 1;
constexpr uint8_t LastStartCode = 4;
constexpr int16_t HealthyFrom = 34;     // hurt sounds: 34 and up, 1 to 33, 0 and below
constexpr int32_t TimeStopTicksFrom = 20; // even counts below it tick
constexpr uint16_t TicsPerParameterUnit = 30; // a parameter tile's high byte counts this many tics

// A parameter tile's high byte in tics.
uint16_t TileDelay(uint16_t floorValue) { return static_cast<uint16_t>((floorValue >> 8) * TicsPerParameterUnit); }

// One draw of the random source: base + r mod range.
uint16_t RandomDelay(uint16_t base, uint16_t range) { return static_cast<uint16_t>(Random::Next() % range + base); }

// The sides of a tile, in the order a wall changer searches them.
enum class Side : uint8_t { North, South, West, East };

// The tile on `side` of (x, y), which the placement on (x, y) is about to read or, where `use`
// says "clears", write; the coordinates wrap as 16-bit values, so past the first row or column
// is outside too. An object code whose placement reaches outside a level read from the map file
// is damage to that file: the program ends here, naming the file, the level and the tile, before
// anything is read. A level made in memory names no file, and its accessor's bounds error ends it.
std::pair<uint16_t, uint16_t> Beside(const Level& level, uint16_t x, uint16_t y, Side side, const char* use = "reads")
{
    static constexpr const char* names[] = {"north", "south", "west", "east"};
    // Stepping west from x = 0 gives 65535 as a uint16_t, which fails the width test just like a
    // tile past the last column.
    const auto nx = static_cast<uint16_t>(side == Side::West ? x - 1 : side == Side::East ? x + 1 : x);
    const auto ny = static_cast<uint16_t>(side == Side::North ? y - 1 : side == Side::South ? y + 1 : y);
    const std::string& mapFile = level.GetMapFileName();
    // Only a level with a map file name ends the program here; otherwise the coordinates are
    // returned unchanged.
    if ((nx >= level.GetWidth() || ny >= level.GetHeight()) && !mapFile.empty()) {
        // Object codes are the floor values below 256; the clearing marker lies above them.
        const uint16_t value = level.GetFloorTile(x, y);
        Log::Instance().FatalError(std::string(value < 256 ? "Object code " : "Floor value ") + std::to_string(value) +
                                   " at (" + std::to_string(x) + "," + std::to_string(y) + ") of level " +
                                   std::to_string(level.GetLevelIndex()) + " in " + mapFile + " " + use +
                                   " the tile " + names[static_cast<size_t>(side)] +
                                   " of it, which lies outside the level");
    }
    return {nx, ny};
}

uint16_t FloorBeside(const Level& level, uint16_t x, uint16_t y, Side side)
{
    const auto [nx, ny] = Beside(level, x, y, side);
    return level.GetFloorTile(nx, ny);
}

}

GameBase::GameBase(const GameEdition& edition, std::filesystem::path gameFolder, IRenderer* renderer,
                   std::unique_ptr<ISavedGameConverter> savedGameConverter)
    : edition(edition), content(*edition.content), gameFolder(std::move(gameFolder)), renderer(renderer),
      savedGameConverter(std::move(savedGameConverter))
{
    if (!content.placement)
        return;
    // The first row to list a code keeps it. Code 0 and codes beyond codeEntries are never
    // indexed, so entry 0 never gets a row and a floor value of 0 places nothing.
    for (const PlacementRow& row : *content.placement)
        for (size_t from = 0; from < row.codes.size(); from++) {
            const uint16_t code = row.codes[from];
            if (code != 0 && code < codeEntries.size() && !codeEntries[code].row)
                codeEntries[code] = {&row, static_cast<int32_t>(from)};
        }
}

GameBase::~GameBase() { ReleaseMadeObjects(); }

void GameBase::ReleaseMadeObjects()
{
    mapArchive.reset();
    graphicsArchive.reset();
    // The player only points at the sound archive; it goes first so it never outlives it.
    audioPlayer.reset();
    audioArchive.reset();
    introView.reset();
}

void GameBase::SpawnActors(Level& level, int32_t difficulty)
{
    auto created = std::make_unique<Actor>(0.0f, 0.0f, 0, GetPlayerActorDefinition());
    Actor& player = *created;
    level.SetPlayer(std::move(created));
    // The scan goes row by row with x rising. A tile whose floor value a clear marker on its west
    // has zeroed is therefore visited afterwards as 0.
    for (uint16_t y = 0; y < level.GetHeight(); y++) {
        for (uint16_t x = 0; x < level.GetWidth(); x++) {
            const uint16_t value = level.GetFloorTile(x, y);
            if (value >= FirstStartCode && value <= LastStartCode) {
                // The last start tile of the scan wins.
                player.SetX(x + 0.5f);
                player.SetY(y + 0.5f);
                // Start codes 1 to 4 face 0, 90, 180 and 270 degrees, so code 3 faces 180.
                player.SetAngle(static_cast<float>(value - FirstStartCode) * 90.0f);
                continue;
            }
            PlaceObject(level, x, y, value, difficulty);
        }
    }
}

const ActorDefinition& GameBase::GetExplosionActorDefinition() const { return Kind(content.explosionKind); }

const ActorDefinition& GameBase::GetExplodingWallActorDefinition() const { return Kind(content.explodingWallKind); }

const ActorDefinition& GameBase::GetPlayerActorDefinition() const { return Kind(content.playerKind); }

void GameBase::ReleaseMapArchive() { mapArchive.reset(); }

MapArchive* GameBase::GetMapArchive()
{
    if (!mapArchive)
        mapArchive = OpenMapArchive();
    return mapArchive.get();
}

GraphicsArchive* GameBase::GetGraphicsArchive()
{
    if (!graphicsArchive) {
        graphicsArchive = OpenGraphicsArchive();
        // The hook runs only once, when the archive is first made.
        GraphicsArchiveMade(*graphicsArchive);
    }
    return graphicsArchive.get();
}

AudioArchive* GameBase::GetAudioArchive()
{
    if (!audioArchive)
        audioArchive = OpenAudioArchive();
    return audioArchive.get();
}

std::unique_ptr<MapArchive> GameBase::OpenMapArchive()
{
    return std::make_unique<MapArchive>(*edition.map, gameFolder);
}

std::unique_ptr<GraphicsArchive> GameBase::OpenGraphicsArchive()
{
    return std::make_unique<GraphicsArchive>(*edition.graphics, gameFolder, renderer);
}

std::unique_ptr<AudioArchive> GameBase::OpenAudioArchive()
{
    return std::make_unique<AudioArchive>(*edition.audio, gameFolder);
}

AudioPlayer* GameBase::GetAudioPlayer()
{
    // Making the player asks for the sound archive, so GetAudioArchive opens it first if needed.
    if (!audioPlayer)
        audioPlayer = std::make_unique<AudioPlayer>(GetAudioArchive());
    return audioPlayer.get();
}

IIntroView* GameBase::GetIntroView()
{
    if (!introView)
        introView = CreateIntroView();
    return introView.get();
}

std::unique_ptr<IMenu> GameBase::CreateMenu(Settings& settings, PlayerInput& input,
                                            std::vector<std::string>& savedGameNames, DosSavedGameList*)
{
    // Asked in this order, so the archives are made in a fixed order.
    const ExtraMenuContent& menuContent = GetExtraMenuContent();
    const uint16_t cursor = GetMenuCursorPicture();
    GraphicsArchive* graphics = GetGraphicsArchive();
    AudioPlayer* player = GetAudioPlayer();
    return std::make_unique<ExtraMenu>(&settings, player, &input, graphics, cursor, &savedGameNames, renderer,
                                       &menuContent, gameFolder);
}

void GameBase::PlaySoundPlayerHurt(int32_t health)
{
    // Health is compared as an int16_t: 40 plays the healthy sound, 10 the wounded sound, and 0 or
    // less the dying sound.
    const int16_t left = static_cast<int16_t>(health);
    if (left >= HealthyFrom)
        Play(SoundEvent::PlayerHurtHealthy);
    else if (left <= 0)
        Play(SoundEvent::PlayerHurtDying);
    else
        Play(SoundEvent::PlayerHurtWounded);
}

void GameBase::PlaySoundTimeStopTick(int32_t n)
{
    if (n == 0)
        Play(SoundEvent::TimeStopLastTick);
    else if (n % 2 == 0 && n < TimeStopTicksFrom)
        Play(SoundEvent::TimeStopEvenTick);
}

void GameBase::Play(SoundEvent event)
{
    const int16_t index = content.sounds[static_cast<size_t>(event)];
    // An event that the content maps to NoSound plays nothing.
    if (index != NoSound)
        PlaySound(static_cast<uint16_t>(index));
}

void GameBase::PlaySound(uint16_t index) { GetAudioPlayer()->Play(index); }

// at() throws std::out_of_range for an id that the definitions lack.
const ActorDefinition& GameBase::Kind(uint16_t id) const { return content.actorDefinitions->at(id); }

Actor& GameBase::PlaceActor(Level& level, uint16_t x, uint16_t y, uint16_t kindId) const
{
    auto actor = std::make_unique<Actor>(x + 0.5f, y + 0.5f, 0, Kind(kindId));
    Actor& placed = *actor;
    // The level takes ownership; the returned reference lets the placement rules set the new
    // actor's fields afterwards.
    level.SetBlockingActor(x, y, std::move(actor));
    return placed;
}

void GameBase::PlaceObject(Level& level, uint16_t x, uint16_t y, uint16_t value, int32_t difficulty)
{
    // The marker zeroes the east neighbour's floor value. Because the scan reaches that tile next,
    // the code it held is never placed.
    if (value != 0 && value == content.floorClearMarker) {
        const auto [eastX, eastY] = Beside(level, x, y, Side::East, "clears");
        level.SetFloorTile(eastX, eastY, 0);
        return;
    }
    if (value >= codeEntries.size())
        return;
    const CodeEntry& entry = codeEntries[value];
    // A code without a row does nothing, and so does one whose fromDifficulty is above the given
    // difficulty; a fromDifficulty of 0 places at every difficulty.
    if (!entry.row || (entry.fromDifficulty > 0 && difficulty < entry.fromDifficulty))
        return;
    (this->*placementRules[static_cast<size_t>(entry.row->rule)])(level, x, y, *entry.row);
}

const std::array<GameBase::PlacementRuleHandler, static_cast<size_t>(PlacementRule::Count)>
    GameBase::placementRules = {
        &GameBase::PlacePlain,
        &GameBase::PlaceChest,
        &GameBase::PlaceLeavingKind,
        &GameBase::PlaceWithRandomDelay,
        &GameBase::PlaceWithTwoRandomDelays,
        &GameBase::PlaceWithBelowOrRandomDelay,
        &GameBase::PlaceWithBelowOrCarriedDelay,
        &GameBase::PlaceWallChanger,
        &GameBase::PlaceWithNeighbourParameters,
        &GameBase::PlaceFacing,
        &GameBase::PlaceOpeningWall,
        &GameBase::PlaceWithEastTicks,
        &GameBase::PlaceWithSouthHint,
};
static_assert(static_cast<size_t>(PlacementRule::Count) == 13, "one handler per placement rule");

void GameBase::PlacePlain(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    PlaceActor(level, x, y, row.kindId);
}

void GameBase::PlaceChest(Level& level, uint16_t x, uint16_t y, const PlacementRow&)
{
    PlaceActor(level, x, y, level.IsGroundColourOne() ? DarkChestKind : ChestKind);
}

void GameBase::PlaceLeavingKind(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    PlaceActor(level, x, y, row.kindId).SetScratch1(static_cast<int16_t>(row.first));
}

void GameBase::PlaceWithRandomDelay(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    const uint16_t delay = RandomDelay(row.first, row.second);
    PlaceActor(level, x, y, row.kindId).SetScratch2(delay);
}

void GameBase::PlaceWithTwoRandomDelays(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    const uint16_t a = RandomDelay(0, row.first);
    // With first 10 and second 20, the sum ranges from 0 to 28.
    const uint16_t b = RandomDelay(0, row.second);
    PlaceActor(level, x, y, row.kindId).SetScratch2(static_cast<uint16_t>(a + b));
}

void GameBase::PlaceWithBelowOrRandomDelay(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    const uint16_t below = FloorBeside(level, x, y, Side::South);
    // A south value whose high byte is zero, such as 0x0005, is non-zero and still yields a delay
    // of 0.
    const uint16_t delay = below != 0 ? TileDelay(below) : RandomDelay(row.first, row.second);
    PlaceActor(level, x, y, row.kindId).SetScratch2(delay);
}

void GameBase::PlaceWithBelowOrCarriedDelay(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    const uint16_t below = FloorBeside(level, x, y, Side::South);
    // Unlike the rule above, this fallback carries a running total from one placement to the next
    // through startDelayTotal.
    const uint16_t delay = below != 0 ? TileDelay(below) : CarriedRandomDelay();
    PlaceActor(level, x, y, row.kindId).SetScratch2(delay);
}

void GameBase::PlaceWallChanger(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    // A changer with no wall to change is not placed.
    const auto wall = FindChangingWallNeighbour(level, x, y);
    if (!wall)
        return;
    // The delay comes from the floor value under the wall neighbour that was found, not the one
    // under the changer.
    const uint16_t parameter = level.GetFloorTile(wall->first, wall->second);
    const uint16_t delay = parameter != 0 ? TileDelay(parameter) : CarriedRandomDelay();
    PlaceActor(level, x, y, row.kindId).SetScratch2(delay);
}

void GameBase::PlaceWithNeighbourParameters(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    constexpr uint16_t LeavesKeyZero = 1;
    // Only the high bytes of the east and south floor values count; an east byte of 1 makes the
    // actor leave KeyZeroKind.
    const uint16_t east = FloorBeside(level, x, y, Side::East) >> 8;
    const uint16_t south = FloorBeside(level, x, y, Side::South) >> 8;
    Actor& actor = PlaceActor(level, x, y, row.kindId);
    actor.SetScratch1(east == LeavesKeyZero ? KeyZeroKind : 0);
    // A south byte of 4 gives damage 12 and health 40; a south byte of 0 leaves both unset.
    if (south != 0) {
        // The missiles' damage is a byte: a larger value is held at its largest, not wrapped.
        actor.SetScratch2(std::min<uint16_t>(static_cast<uint16_t>(3 * south), MaxMissileDamage));
        actor.SetHealth(static_cast<int16_t>(10 * south));
    }
}

void GameBase::PlaceFacing(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    PlaceActor(level, x, y, row.kindId).SetDirection(static_cast<Direction>(row.first));
}

void GameBase::PlaceOpeningWall(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    // It restores this wall value whenever the player steps away; active, it works unseen.
    const uint16_t wall = level.GetWallTile(x, y);
    Actor& actor = PlaceActor(level, x, y, row.kindId);
    actor.SetScratch1(static_cast<int16_t>(wall));
    actor.SetActive(true);
}

void GameBase::PlaceWithEastTicks(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    const uint16_t east = FloorBeside(level, x, y, Side::East) >> 8;
    // The product is cut to 16 bits; row.first 30 with an east byte of 3 gives 90.
    PlaceActor(level, x, y, row.kindId).SetScratch2(static_cast<uint16_t>(row.first * east));
}

void GameBase::PlaceWithSouthHint(Level& level, uint16_t x, uint16_t y, const PlacementRow& row)
{
    const uint16_t south = FloorBeside(level, x, y, Side::South) >> 8;
    PlaceActor(level, x, y, row.kindId).SetScratch2(south);
}

uint16_t GameBase::CarriedRandomDelay()
{
    // Each delay adds a draw of 120 to 359 to the running total, so draws of 200 then 150 give 200
    // and then 350. Once a delay, compared as an int16_t, tops CarriedDelayLimit, the total
    // restarts at 0, but that delay is still returned.
    const uint16_t delay = static_cast<uint16_t>(RandomDelay(120, 240) + startDelayTotal);
    startDelayTotal = delay;
    if (static_cast<int16_t>(delay) > static_cast<int16_t>(CarriedDelayLimit))
        startDelayTotal = 0;
    return delay;
}

std::optional<std::pair<uint16_t, uint16_t>> GameBase::FindChangingWallNeighbour(const Level& level, uint16_t x,
                                                                                   uint16_t y) const
{
    const auto changes = [&](uint16_t wall) {
        // A wall changes when it appears in a sequence at any position except the last.
        for (const std::vector<uint16_t>& sequence : content.wallTileSequences)
            for (size_t i = 0; i + 1 < sequence.size(); i++)
                if (sequence[i] == wall)
                    return true;
        return false;
    };
    // The first changing wall found wins, and Beside may end the program before the wall tile is
    // read.
    for (const Side side : {Side::North, Side::South, Side::West, Side::East}) {
        const auto [nx, ny] = Beside(level, x, y, side);
        if (changes(level.GetWallTile(nx, ny)))
            return std::make_pair(nx, ny);
    }
    return std::nullopt;
}
