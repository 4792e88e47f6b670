#include "engine/ActiveGame.h"

#include "data/GraphicsArchive.h"
#include "engine/IGame.h"
#include "gui/IMenu.h"
#include "platform/ISystem.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"

namespace {

// Font 3 of the game's graphics archive draws the automaps' labels; a game object without
// graphics (as in headless tests) gives none.
const Font* AutomapFont(IGame& game)
{
    GraphicsArchive* graphics = game.GetGraphicsArchive();
    return graphics ? graphics->GetFont(3) : nullptr;
}

const TextureAtlas* Tiles16(IGame& game)
{
    GraphicsArchive* graphics = game.GetGraphicsArchive();
    return graphics ? graphics->GetTiles16Atlas() : nullptr;
}

const TextureAtlas* MaskedTiles16(IGame& game)
{
    GraphicsArchive* graphics = game.GetGraphicsArchive();
    return graphics ? graphics->GetMaskedTiles16Atlas() : nullptr;
}

}

bool GameHasScrolls(const ActorDefinitionMap& definitions)
{
    for (const auto& [id, definition] : definitions)
        for (const auto& [state, animation] : definition.animations)
            for (const AnimationFrame& frame : animation.frames)
                if (frame.action == ActorAction::GiveScroll)
                    return true;
    return false;
}

const char* GetKeyColourName(uint8_t keyIndex)
{
    static const char* const names[] = {"RED", "YELLOW", "GREEN", "BLUE"};
    return keyIndex < 4 ? names[keyIndex] : "";
}

ActiveGame::ActiveGame(IGame& game, ISystem& system, PlayerInput& input, Settings& settings)
    : game(&game),
      settings(&settings),
      inventory(game),
      input(&input),
      system(&system),
      gameHasScrolls(GameHasScrolls(game.GetActorDefinitions())),
      scene(game.GetClassicViewArea()),
      isoAutomap(AutomapFont(game), game.GetClassicViewArea()),
      topDownAutomap(AutomapFont(game), game.GetClassicViewArea(), Tiles16(game), MaskedTiles16(game)),
      chargeMeter(game.GetShotChargeMeterLayout()),
      dosSavedGames(game.GetDosSavedGameLayout())
{
    timer.Reset();
    savedGamesFolder = system.GetConfigurationFolder() / game.GetSavedGameSubfolderName();
    system.ListSavedGames(savedGamesFolder, savedGameNames);
    menu = game.CreateMenu(settings, input, savedGameNames, &dosSavedGames);
    // Both files are read now, before the first frame.
    game.GetAudioArchive();
    game.GetMapArchive();
}

ActiveGame::~ActiveGame()
{
    level.reset();
    menu.reset();
}

bool ActiveGame::TakeFrameTimes()
{
    const uint32_t before = actualMs;
    previousActualMs = actualMs;
    actualMs = timer.GetActualTime();
    previousGameMs = gameMs;
    gameMs = timer.GetGameTime();
    return before != 0;
}

// Placeholder bodies of the state machine; they are built in this file.
bool ActiveGame::Think() { return false; }
bool ActiveGame::IsGameActive() const { return false; }
uint8_t ActiveGame::GetScreenMode() const { return 0; }
void ActiveGame::OpenMenu() {}
void ActiveGame::CloseMenu() {}
void ActiveGame::HandleEnterKey() {}
void ActiveGame::StartLevel(uint8_t) {}
void ActiveGame::NewGame() {}
void ActiveGame::StartMusicIfEnabled() {}
void ActiveGame::ReadScroll(uint8_t) {}
bool ActiveGame::IsControlActionActive(ControlAction) const { return false; }
bool ActiveGame::IsControlActionTriggered(ControlAction) const { return false; }
void ActiveGame::ClearMovementActions() {}
void ActiveGame::DeleteLevel() { level.reset(); }
