/*
 * The game object for the 3-D edition. When built, it reads the high-score table, first from the
 * configuration folder and otherwise from the game folder, and decides whether the file may later
 * be written back. When destroyed, it writes the table and logs any scores that are lost. The menu
 * and the intro view both get raw pointers to the same table. Map values become actors through the
 * placement table, and the pages drawer is made on the first draw that needs it.
 */
#include "games/gravlund3d/GameGravlund3D.h"

#include "engine/Actor.h"
#include "games/gravlund3d/Gravlund3DContent.h"
#include "games/gravlund3d/Gravlund3DMenu.h"
#include "games/gravlund3d/Gravlund3DPlacement.h"
#include "games/gravlund3d/IntroViewGravlund3D.h"
#include "games/gravlund3d/SavedGameConverterGravlund3D.h"
#include "gui/HighScores.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"

#include <string>
#include <system_error>

namespace {
// Names tried, in order, for a refused CONFIG.G3D: ".refused", then ".refused-2" and so on.
constexpr int MaxKeptAsideNames = 100;
}

GameGravlund3D::GameGravlund3D(const GameEdition& edition, std::filesystem::path gameFolder,
                               std::filesystem::path configurationFolder, IRenderer* renderer)
    : GameBase(edition, std::move(gameFolder), renderer,
               std::make_unique<SavedGameConverterGravlund3D>()),
      configurationFolder(std::move(configurationFolder)), highScores(std::make_unique<HighScores>())
{
    // Loaded before the snapshot is taken, so entriesAtStart holds what this run found rather than
    // the defaults.
    LoadHighScores();
    entriesAtStart = highScores->GetEntries();
}

GameGravlund3D::~GameGravlund3D()
{
    SaveHighScores();
    // The intro view borrows the high scores: what was made on request goes before them.
    ReleaseMadeObjects();
}

void GameGravlund3D::SaveHighScores() const
{
    // A file not to be written was named in the log when it was read.
    if (!mayWriteConfig)
        return;
    std::string whyNot;
    // Nothing more to do when the save worked, or when it failed but the table still equals its
    // starting state, because no score from this run is lost then.
    if (highScores->SaveConfigFile(configurationFolder, &whyNot) || highScores->GetEntries() == entriesAtStart)
        return;
    // A score earned in this run is lost with the file: never without a word.
    const std::filesystem::path path = configurationFolder / HighScores::configFileName;
    // When SaveConfigFile gives no reason, the replace check on the path may supply one; if both
    // are empty, the message falls back to a generic phrase.
    if (whyNot.empty())
        whyNot = GetReplaceRefusal(path);
    Log::Instance().Append("WARNING: " + path.string() +
                           " was not written, so the new high scores of this run are lost: " +
                           (whyNot.empty() ? std::string("it cannot be written") : whyNot));
}

void GameGravlund3D::LoadHighScores()
{
    // Only Read returns early. Missing, Unreadable and Refused all fall through to a second
    // attempt in the game folder, after mayWriteConfig has been settled.
    switch (highScores->ReadConfigFile(configurationFolder)) {
    case HighScores::ConfigRead::Read:
        return;
    case HighScores::ConfigRead::Missing:
        break;
    case HighScores::ConfigRead::Unreadable:
        // It may hold scores this run cannot see: left as it is, like an unreadable ini file.
        mayWriteConfig = false;
        Log::Instance().Append("WARNING: " +
                               ResolveGameFile(configurationFolder, HighScores::configFileName).string() +
                               " keeps its high scores and is not written at exit");
        break;
    case HighScores::ConfigRead::Refused:
        mayWriteConfig = KeepRefusedConfigAside();
        break;
    }
    // Whatever this finds, the writing rule set above still applies to the configuration folder's
    // file.
    highScores->LoadConfigFile(GetGameFolder());
}

bool GameGravlund3D::KeepRefusedConfigAside()
{
    const std::filesystem::path refused = ResolveGameFile(configurationFolder, HighScores::configFileName);
    std::error_code error;
    // An error from is_regular_file also counts as nothing to lose, so writing stays allowed.
    if (!std::filesystem::is_regular_file(refused, error))
        return true; // nothing there to lose
    // A read-only file is the player's way of saying "never replace": neither moved nor written.
    if (const std::string refusal = GetReplaceRefusal(refused); !refusal.empty()) {
        Log::Instance().Append("WARNING: The refused " + refused.string() +
                               " is left as it is and not written at exit: " + refusal);
        return false;
    }
    for (int n = 1; n <= MaxKeptAsideNames; n++) {
        std::filesystem::path aside = refused;
        aside += n == 1 ? std::string(".refused") : ".refused-" + std::to_string(n);
        // A name that exists, or whose existence cannot be checked, is skipped rather than
        // overwritten.
        if (std::filesystem::exists(aside, error) || error)
            continue;
        std::filesystem::rename(refused, aside, error);
        // A failed rename ends the search at once and drops through to the warning below, with
        // writing refused.
        if (error)
            break;
        Log::Instance().Append("WARNING: The refused " + refused.filename().string() + " is kept as " +
                               aside.string());
        return true;
    }
    // Reached when all 100 names are taken or a rename has failed.
    Log::Instance().Append("WARNING: Unable to keep the refused " + refused.string() +
                           " aside; the high scores will not be written over it");
    return false;
}

std::unique_ptr<IMenu> GameGravlund3D::CreateMenu(Settings& settings, PlayerInput& input,
                                                  std::vector<std::string>& savedGameNames,
                                                  DosSavedGameList* dosSavedGames)
{
    GraphicsArchive* graphics = GetGraphicsArchive();
    AudioPlayer* player = GetAudioPlayer();
    return std::make_unique<Gravlund3DMenu>(&settings, player, &input, graphics, &savedGameNames, highScores.get(),
                                            dosSavedGames);
}

void GameGravlund3D::PlaceObject(Level& level, uint16_t x, uint16_t y, uint16_t value, int32_t difficulty)
{
    const Gravlund3DPlacement::Placement placement = Gravlund3DPlacement::PlacementFor(value, difficulty);
    // Values that place no actor are ignored here.
    if (placement.what != Gravlund3DPlacement::What::Actor)
        return;
    Actor& actor = PlaceActor(level, x, y, placement.kindId);
    // A direction is set only when the placement names one; otherwise the actor keeps the one
    // PlaceActor gave it.
    if (placement.direction != Direction::None)
        actor.SetDirection(placement.direction);
}

std::unique_ptr<IIntroView> GameGravlund3D::CreateIntroView()
{
    return std::make_unique<IntroViewGravlund3D>(GetRenderer(), GetGraphicsArchive(), highScores.get());
}

void GameGravlund3D::GraphicsArchiveMade(GraphicsArchive& archive)
{
    // Lets the table draw its picture from the archive as soon as the archive exists.
    highScores->SetGraphics(archive, Gravlund3DContent::HighScoresPicture);
}

void GameGravlund3D::DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                                   uint16_t wideScreenMargin, float playerAngle, uint8_t levelIndex,
                                   uint16_t handCharge, uint32_t score)
{
    Pages().DrawStatusBar(*GetGraphicsArchive(), health, statusText, inventory, wideScreenMargin, playerAngle,
                          levelIndex, handCharge, score);
}

void GameGravlund3D::DrawScrollPage(uint8_t scrollIndex)
{
    Pages().DrawScrollPage(*GetGraphicsArchive(), scrollIndex);
}

void GameGravlund3D::DrawEndingPicture() { Pages().DrawEndingPicture(*GetGraphicsArchive()); }

bool GameGravlund3D::ProcessHelpPageInput(PlayerInput& input) { return Gravlund3DPages::ProcessHelpPageInput(input); }

Gravlund3DPages& GameGravlund3D::Pages()
{
    // Built on the first call and reused on every later one.
    if (!pages)
        pages = std::make_unique<Gravlund3DPages>(*GetRenderer());
    return *pages;
}
