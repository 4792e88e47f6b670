#include "engine/ActiveGame.h"

#include "data/MapArchive.h"
#include "engine/IGame.h"
#include "engine/SavedGame.h"
#include "gui/IMenu.h"
#include "platform/ByteReader.h"
#include "platform/GameFiles.h"
#include "platform/ISystem.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* Extension = ".sav";

// No saved game is longer than one of a 128 x 128 level with an actor on every tile and in
// every slot; reading stops there, whatever the file's size.
constexpr uint64_t MaxSavedGameBytes =
    105 + 5ull * MapArchive::maxLevelSide * MapArchive::maxLevelSide +
    Actor::RecordSize * (1ull * MapArchive::maxLevelSide * MapArchive::maxLevelSide + Level::MaxNonBlockingActors);

// A name becomes a file name in the saved-games folder, so it must not lead out of it.
bool IsUsableName(const std::string& name)
{
    if (name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

// A save or load that failed: the detail goes to the log as a warning and, when asked for,
// the report to the caller, whose menu shows the player's words. Returns false.
bool Fail(FailureReport report, FailureReport* failure)
{
    Log::Instance().Append("WARNING: " + report.detail);
    if (failure)
        *failure = std::move(report);
    return false;
}

bool FailUnusableName(const std::string& name, FailureReport* failure)
{
    std::string shown = name;
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F; }, '?');
    return Fail("Unable to use \"" + shown + "\" as the name of a saved game", failure);
}

// What a save without a game in it tells the player.
constexpr const char* NothingToSave = "There is no game to save";

// What is wrong with a saved game that is refused, as the player is told it; the log keeps
// the readers' own account. Each is followed by the file's path.
enum class Damage { CutShort, LevelNotInGame, ImpossibleLevelSize, ThingsDoNotFit, MadeByNewerVersion };

const char* PlayerWords(Damage damage)
{
    switch (damage) {
    case Damage::CutShort:
        return "The saved game is incomplete: its file was cut short";
    case Damage::LevelNotInGame:
        return "The saved game is of a level that this edition of the game does not have";
    case Damage::ImpossibleLevelSize:
        return "The saved game is damaged: its level has an impossible size";
    case Damage::ThingsDoNotFit:
        return "The saved game is damaged: things in it do not fit on its level";
    case Damage::MadeByNewerVersion:
        return "The saved game was made by a newer version of Hollowdeep and cannot be loaded by this one";
    }
    return "The saved game is damaged";
}

FailureReport Refusal(const std::string& detail, Damage damage, const std::string& source)
{
    const std::string file = " (" + source + ")";
    return {detail + file, PlayerWords(damage) + file};
}

// Play keeps an angle within 0 to 360 by one correction per turn (Actor::SetAngle), so only a
// very fast turn of the mouse leaves one outside, by a few turns; a damaged file may hold any
// finite value, which overflows where the view and the radar make sines and screen places of
// it. Such an angle is brought into range facing the same way: the remainder of a division
// by 360 is exact.
float AngleInPlayRange(float angle)
{
    if (angle >= 0.0f && angle <= 360.0f)
        return angle;
    const float turned = std::fmod(angle, 360.0f);
    return turned < 0.0f ? turned + 360.0f : turned;
}

// Positions, directions and angles of a loaded actor are checked before anything uses them: a
// place outside the level (or not a number) or an angle that is not a number is a damaged
// saved game, a direction past the last one is taken as no direction, and any other angle is
// brought into the range play keeps. Returns what is wrong, or null.
const char* CheckLoadedActor(Actor& actor, const Level& level)
{
    if (static_cast<uint8_t>(actor.GetDirection()) > static_cast<uint8_t>(Direction::None))
        actor.SetDirection(Direction::None);
    const float x = actor.GetX();
    const float y = actor.GetY();
    const bool inside = std::isfinite(x) && std::isfinite(y) && x >= 0.0f && y >= 0.0f && x < level.GetWidth() &&
                        y < level.GetHeight() && actor.GetTileX() < level.GetWidth() &&
                        actor.GetTileY() < level.GetHeight();
    if (!inside)
        return " lies outside the level";
    if (!std::isfinite(actor.GetAngle()))
        return " faces no angle";
    actor.SetAngle(AngleInPlayRange(actor.GetAngle()));
    return nullptr;
}

std::string DamagedActor(const std::string& what, const char* wrong)
{
    return "Damaged saved game: " + what + wrong;
}

// The player and the slots; the grid's actors are checked as they are placed. What is
// wrong, or the empty text.
std::string CheckLoadedPlayerAndSlots(const Level& level)
{
    if (const char* wrong = CheckLoadedActor(*level.GetPlayer(), level))
        return DamagedActor("the player", wrong);
    const auto slots = level.GetNonBlockingActors();
    for (size_t i = 0; i < slots.size(); i++)
        if (slots[i])
            if (const char* wrong = CheckLoadedActor(*slots[i], level))
                return DamagedActor("the non-blocking actor of slot " + std::to_string(i), wrong);
    return {};
}

// The parts of a game being saved, as SyncSavedGameParts writes them.
struct SavedParts {
    const PlayerInventory& inventory;
    const Level* level;
    const GameTimer& timer;
    uint32_t score;
    bool SyncLevel(SavedGameWriter& out, std::string&) const { return level->SavePlanesAndActors(out); }
};

// The parts of a saved game being loaded: read into a level and records of their own, so
// that nothing of the game in progress changes before all are read and checked.
struct LoadedParts {
    PlayerInventory inventory;
    std::unique_ptr<Level> level;
    GameTimer timer;
    uint32_t score = 0;
    const MapArchive& maps;
    const ActorDefinitionMap& kinds;
    LevelStatistics::GridCount& gridCount;
    // What was wrong with a level part that was refused while it had bytes enough.
    Damage damage = Damage::ThingsDoNotFit;

    // The planes, checked by the map archive against its levels, then the actors into the
    // level made of them, each checked before the game could use it.
    bool SyncLevel(SavedGameReader& in, std::string& wrongText)
    {
        // The level's index comes first; the map archive refuses one past its levels.
        ByteReader indexReader = in.Stream();
        uint8_t index = 0;
        indexReader.U8(index);
        std::unique_ptr<LevelPlanes> planes = maps.GetLevelFromSavedGame(in.Stream(), wrongText);
        if (!planes) {
            damage = index >= maps.GetNumberOfLevels() ? Damage::LevelNotInGame : Damage::ImpossibleLevelSize;
            return false;
        }
        level = std::make_unique<Level>(std::move(*planes));
        const Level& placedInto = *level;
        const bool placed = level->LoadActorsFromSavedGame(
            in.Stream(), kinds, wrongText, [&](uint16_t x, uint16_t y, Actor& actor, std::string& wrong) {
                if (const char* what = CheckLoadedActor(actor, placedInto)) {
                    wrong = DamagedActor(
                        "the blocking actor of cell " + std::to_string(y * placedInto.GetWidth() + x), what);
                    return false;
                }
                gridCount.Add(placedInto, x, y, actor);
                return true;
            });
        if (!placed)
            return false;
        wrongText = CheckLoadedPlayerAndSlots(*level);
        return wrongText.empty();
    }
};

// The DOS programs count difficulty from 1 (easy) and 2 (normal); anything else is hard.
int32_t DifficultyFromDos(uint16_t dosDifficulty)
{
    return dosDifficulty == 1 ? 0 : dosDifficulty == 2 ? 1 : 2;
}

}

uint8_t GetSavedGameGameByte(GameId gameId)
{
    const int32_t number = static_cast<int32_t>(gameId);
    return number >= 0 && number < GameIdCount ? static_cast<uint8_t>(number + 1) : 0;
}

bool ActiveGame::SaveGame(const std::string& name, FailureReport* failure)
{
    if (!IsUsableName(name))
        return FailUnusableName(name, failure);
    if (!system->CreateFolder(savedGamesFolder))
        return Fail({"Unable to create path " + savedGamesFolder.string(),
                     "Unable to create the folder for saved games " + savedGamesFolder.string()},
                    failure);
    return SaveGameFile(savedGamesFolder / (name + Extension), failure);
}

bool ActiveGame::SaveGameFile(const std::filesystem::path& path, FailureReport* failure)
{
    // Without a game there is nothing to save, which is not worth a line in the log.
    if (!level || !level->GetPlayer()) {
        if (failure)
            *failure = NothingToSave;
        return false;
    }
    std::vector<uint8_t> bytes;
    const size_t tiles = static_cast<size_t>(level->GetWidth()) * level->GetHeight();
    bytes.reserve(105 + 5 * tiles + Actor::RecordSize * (tiles + Level::MaxNonBlockingActors));
    SavedGameWriter writer(bytes);
    const SavedGameHeader header{.version = {},
                                 .gameByte = GetSavedGameGameByte(game->GetId()),
                                 .difficulty = progress.difficulty,
                                 .godMode = static_cast<uint8_t>(progress.godMode ? 1 : 0)};
    SavedGameHeader::Sync(header, writer);
    // Points still being counted in are saved as part of the score.
    SavedParts parts{inventory, level.get(), timer, score.GetScore() + score.GetPendingPoints()};
    std::string unused;
    SyncSavedGameParts(writer, parts, header.version, unused);
    // The file is written beside the old one and takes its place only when complete. The
    // player is told why the system refused it; the log line stays as it always read.
    std::string whyNot;
    if (!WriteFileReplacing(path, bytes, &whyNot)) {
        const std::string detail = "Unable to write to file " + path.string();
        return Fail({detail, whyNot.empty() ? detail : detail + ": " + whyNot}, failure);
    }
    return true;
}

bool ActiveGame::LoadSavedGame(const std::string& name, FailureReport* failure)
{
    if (!IsUsableName(name))
        return FailUnusableName(name, failure);
    return LoadSavedGameFile(savedGamesFolder / (name + Extension), failure);
}

bool ActiveGame::LoadSavedGameFile(const std::filesystem::path& path, FailureReport* failure)
{
    std::vector<uint8_t> bytes;
    if (ReadFileStart(path, MaxSavedGameBytes, bytes) != ReadFileResult::Ok)
        return Fail("Unable to open file " + path.string(), failure);
    return LoadSavedGameData(bytes, path.string(), failure);
}

bool ActiveGame::LoadSavedGameData(const std::vector<uint8_t>& bytes, const std::string& source,
                                   FailureReport* failure)
{
    Log::Instance().Append("Loading saved game " + source);
    ByteReader reader(bytes);
    SavedGameReader archive(reader);
    SavedGameHeader header;
    if (!SavedGameHeader::Sync(header, archive))
        return Fail("Unable to read header from " + source, failure);
    // A newer program may have changed any part; reading it as today's would make nonsense.
    if (header.version.IsNewer()) {
        const SavedGameVersion current;
        const auto number = [](uint8_t major, uint8_t minor) {
            return std::to_string(major) + "." + std::to_string(minor);
        };
        return Fail(Refusal("Saved game version " + number(header.version.major, header.version.minor) +
                                " is newer than " + number(current.major, current.minor) +
                                ", the newest this program reads",
                            Damage::MadeByNewerVersion, source),
                    failure);
    }
    // Everything is read and checked before anything changes: a damaged saved game is refused
    // with what is wrong and the name of its file, and the game in progress goes on.
    // The grid's actors are checked and counted as they are placed: a large grid is mostly
    // empty, and walking it again would cost a load more than reading its file.
    LevelStatistics::GridCount gridCount;
    LoadedParts parts{PlayerInventory(*game), nullptr, GameTimer(), 0, *game->GetMapArchive(),
                      game->GetActorDefinitions(), gridCount};
    std::string refusal;
    if (!SyncSavedGameParts(archive, parts, header.version, refusal))
        return Fail(Refusal(refusal, reader.RanShort() ? Damage::CutShort : parts.damage, source), failure);
    // The spawning code knows difficulties 0-2 only.
    const int32_t loadedDifficulty = std::clamp(header.difficulty, 0, 2);
    const LevelStatistics counted = CountLoadedStatistics(*parts.level, loadedDifficulty, gridCount);

    ClearTransientState();
    progress.difficulty = loadedDifficulty;
    progress.godMode = header.godMode != 0;
    inventory = parts.inventory;
    timer = parts.timer;
    if (header.version.HasScore())
        score = PlayerScore(parts.score);
    StartPlayingLoadedLevel(std::move(parts.level), counted);
    return true;
}

bool ActiveGame::LoadDosSavedGame(const std::string& name, FailureReport* failure)
{
    // Logged as an error, as the DOS import always has been, and shown like any failed load.
    const auto refuse = [&name, failure] {
        const std::string message = "Unable to load DOS saved game " + name;
        Log::Instance().Append("ERROR: " + message);
        if (failure)
            *failure = message;
        return false;
    };
    const DosSavedGame* save = dosSavedGames.FindByName(name);
    const MapArchive& archive = *game->GetMapArchive();
    if (!save || (save->levelIndex & 0xFF) >= archive.GetNumberOfLevels())
        return refuse();
    auto loaded = std::make_unique<Level>(std::move(
        *archive.GetLevelFromDosSavedGame(save->levelIndex, save->name, save->wallPlane, save->floorPlane)));
    if (!loaded->SpawnActorsFromDosSave(*save, *game->GetSavedGameConverter(), game->GetActorDefinitions()))
        return refuse();
    const int32_t loadedDifficulty = DifficultyFromDos(save->difficulty);
    const LevelStatistics counted =
        CountLoadedStatistics(*loaded, loadedDifficulty, LevelStatistics::GridCount::Of(*loaded));

    ClearTransientState();
    PlayerInventory imported(*game);
    imported.ImportFromDosSave(*save);
    inventory = imported;
    score = PlayerScore(static_cast<uint32_t>(save->score));
    progress.difficulty = loadedDifficulty;
    progress.godMode = false;
    timer.Reset();
    StartPlayingLoadedLevel(std::move(loaded), counted);
    return true;
}

LevelStatistics ActiveGame::CountLoadedStatistics(const Level& loaded, int32_t loadedDifficulty,
                                                  const LevelStatistics::GridCount& grid)
{
    const MapArchive& archive = *game->GetMapArchive();
    const uint8_t index = loaded.GetLevelIndex();
    LevelStatistics counted;
    // The totals come from a fresh copy of the level from the map file, filled as a new
    // start fills it. Neither the map file nor the game's kinds change while it runs, and
    // the filling's random draws (and the game's running total of carried start delays)
    // only give start delays: when an actor wakes, never which actor stands where or what it
    // counts as. So the totals of a level and difficulty are counted once and kept.
    const auto kept = std::find_if(initialTotals.begin(), initialTotals.end(), [&](const InitialTotals& totals) {
        return totals.mapArchive == archive.GetSerialNumber() && totals.levelIndex == index &&
               totals.difficulty == loadedDifficulty;
    });
    if (kept != initialTotals.end()) {
        counted.SetTotals(kept->monsters, kept->secrets, kept->items);
    } else {
        Level fresh(std::move(*archive.GetStartCopyOfLevel(index)));
        game->SpawnActors(fresh, loadedDifficulty);
        counted.Init(fresh);
        initialTotals.push_back({archive.GetSerialNumber(), index, loadedDifficulty, counted.GetMonstersTotal(),
                                 counted.GetSecretsTotal(), counted.GetItemsTotal()});
    }
    counted.Recount(loaded, grid);
    return counted;
}

void ActiveGame::StartPlayingLoadedLevel(std::unique_ptr<Level> loaded, const LevelStatistics& counted)
{
    level = std::move(loaded);
    statistics = counted;
    const Actor& player = *level->GetPlayer();
    view.GetScene().SetCameraPosition(player.GetX(), player.GetY(), player.GetAngle(),
                                      settings->GetEnum(SettingCameraPosition).GetIndex() == 1);
    playerActions.Reset();
    chargeMeter.Reset(settings->GetBool(SettingManaBar).IsEnabled());
    progress.targetLevel = level->GetLevelIndex();
    if (menu)
        menu->SetActive(false);
    state = ActiveGameState::Playing;
    previousActualMs = actualMs;
    actualMs = timer.GetActualTime();
    previousGameMs = gameMs;
    gameMs = timer.GetGameTime();
    progress.fadeStart = 0;
}

void ActiveGame::ClearTransientState()
{
    ForgetGameInProgress();
    progress.statusMessage = nullptr;
    progress.statusMessageEnd = 0;
    progress.warpDigits.clear();
}
