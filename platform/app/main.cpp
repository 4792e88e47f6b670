// The program's entry routine: starts the platform services in a fixed order, runs the
// launcher (when no game was named on the command line), starts the chosen game and shuts
// everything down in a fixed order. Every fatal error ends the process at once through
// the log; nothing else ends it early.
#include "audio/AudioBackEnd.h"
#include "audio/BackEndSettings.h"
#include "audio/SoundManager.h"
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "games/GameEditions.h"
#include "platform/CommandLineParser.h"
#include "platform/DisplayCheck.h"
#include "platform/GameDetection.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "platform/PlayerInputSampling.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/SystemSDL.h"
#include "platform/Version.h"
#include "platform/Window.h"
#include "platform/app/ConsoleOverlay.h"
#include "platform/app/GameStart.h"
#include "platform/app/LauncherScreen.h"
#include "platform/app/LauncherState.h"
#include "platform/app/WindowEvents.h"
#include "render/RendererOpenGL.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace {

void InitializeSdl()
{
    SDL_version linked;
    SDL_GetVersion(&linked);
    Log::Instance().Append("Initializing SDL " + std::to_string(linked.major) + "." + std::to_string(linked.minor) + "."
        + std::to_string(linked.patch));
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) != 0)
        Log::Instance().FatalError(std::string("SDL_Init failed: ") + SDL_GetError());
    const std::string missingDisplay = GetMissingDisplayMessage(
        std::getenv("SDL_VIDEODRIVER"), SDL_GetCurrentVideoDriver(), std::getenv("DISPLAY"));
    if (!missingDisplay.empty())
        Log::Instance().FatalError(missingDisplay);
}

// Takes every pending event. Returns false when the window is to close: its close button,
// or SDL_QUIT (a signal such as SIGINT or SIGTERM, or the desktop logging out), so that
// the program still shuts down in order and keeps its settings.
bool TakeWindowEvents(SDL_Window* window, IRenderer& renderer)
{
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT) {
            if (!HandleWindowEvent(event.window, window, renderer))
                keepRunning = false;
        } else if (event.type == SDL_QUIT) {
            keepRunning = false;
        }
    }
    return keepRunning;
}

FrameSettings GetFrameSettings(const Settings& settings)
{
    FrameSettings frame;
    frame.linearFilter = settings.GetEnum(SettingTextureFilter).GetIndex() != 0 ? 1 : 0;
    frame.vsync = settings.GetBool(SettingVsync).IsEnabled() ? 1 : 0;
    return frame;
}

struct LauncherLoop {
    SDL_Window* window;
    IRenderer& renderer;
    ConsoleOverlay& consoleOverlay;
    Settings& settings;
    PlayerInput& playerInput;
    SystemSDL& system;
    DetectionMap& detections;
    LauncherState& state;
    LauncherScreen& screen;

    // Runs until Escape, a close request or a number key; returns the chosen game
    // (GameId::None when none) and clears `running` when the program is to quit.
    GameId Run(bool& running)
    {
        GameId chosen = GameId::None;
        while (running) {
            if (!TakeWindowEvents(window, renderer))
                running = false;
            state.RebuildGameLists(detections);
            renderer.SetFrameSettings(GetFrameSettings(settings));
            screen.Draw(state);
            consoleOverlay.Draw(renderer);
            SDL_GL_SwapWindow(window);

            UpdatePlayerInput(window, playerInput);
            chosen = GetGameOfHeldNumberKey(playerInput);
            if (playerInput.IsKeyNewlyPressed(SDLK_UP))
                state.SelectPrevious();
            if (playerInput.IsKeyNewlyPressed(SDLK_DOWN))
                state.SelectNext();
            if (playerInput.IsKeyNewlyPressed(SDLK_RETURN))
                state.ActivateSelected(system, detections);
            if (playerInput.IsKeyNewlyPressed(SDLK_ESCAPE))
                running = false;
            consoleOverlay.ProcessInput(playerInput);
            playerInput.ClearNewlyPressed();
            if (chosen != GameId::None)
                break;
        }
        return chosen;
    }
};

// Once per displayed frame: the game's logic, the mouse captured while the game is played,
// input, the console's key, the screen mode, the game's drawing, the console, the swap. No
// frame limiter: the swap with the vsync setting paces the loop.
struct GameLoop {
    SDL_Window* window;
    IRenderer& renderer;
    ConsoleOverlay& consoleOverlay;
    PlayerInput& playerInput;
    ActiveGame& activeGame;

    // Runs until the game asks to quit (nothing more is drawn then) or the window closes.
    void Run(bool& running)
    {
        // Windowed was applied at start-up; a full-screen setting is applied once more.
        uint8_t appliedScreenMode = 0;
        do {
            if (!TakeWindowEvents(window, renderer))
                running = false;
            if (activeGame.Think()) {
                running = false;
                return;
            }
            SDL_SetRelativeMouseMode(activeGame.IsGameActive() ? SDL_TRUE : SDL_FALSE);
            // The running game clears the newly-pressed flags in its own frame.
            UpdatePlayerInput(window, playerInput);
            consoleOverlay.ProcessInput(playerInput);
            const uint8_t screenMode = activeGame.GetScreenMode();
            if (screenMode != appliedScreenMode) {
                SetScreenMode(screenMode, window);
                appliedScreenMode = screenMode;
            }
            activeGame.Draw(renderer);
            consoleOverlay.Draw(renderer);
            SDL_GL_SwapWindow(window);
        } while (running);
    }
};

// A game that was not found cannot start: the player learns what is missing where.
DetectionResult CheckChosenGame(const DetectionMap& detections, GameId chosen)
{
    DetectionResult result = GetDetectionResult(detections, chosen);
    if (result.score != 0)
        Log::Instance().FatalError(std::string("Failed to detect game files! Please make sure the Gravlunds Pack [")
            + StorePackDomainName
            + "] is correctly installed. Alternatively, the (shareware) game files can be placed in the same folder "
              "as Hollowdeep.exe. Detailed info: "
            + result.report);
    return result;
}

}

int main(int argc, char** argv)
{
    // Start-up, in this order. First of all, so that even the log's writes meet a file-size
    // limit as a failed write, not as the end of the process.
    IgnoreFileSizeLimitSignal();
    Settings settings;
    PlayerInput playerInput;
    SystemSDL system;
    CommandLineParser commandLine;
    auto consoleOverlay = std::make_unique<ConsoleOverlay>("Hollowdeep " + GetVersionString());
    Random::Seed(static_cast<uint32_t>(std::time(nullptr)));
    commandLine.Parse(argc, argv, GetCommandLineGameOptions());
    GameId chosen = commandLine.GetGameId();
    system.CreateFolder(system.GetConfigurationFolder());

    const std::filesystem::path logPath = commandLine.GetLogFilePath().empty()
        ? system.GetConfigurationFolder() / "Hollowdeep_log.txt"
        : std::filesystem::path(commandLine.GetLogFilePath());
    const std::filesystem::path iniPath = commandLine.GetIniFilePath().empty()
        ? system.GetConfigurationFolder() / "Hollowdeep.ini"
        : std::filesystem::path(commandLine.GetIniFilePath());

    Log& log = Log::Instance();
    log.StartFile(logPath);
    log.Append("Configuration file used .... " + iniPath.string());
    log.Append("Initializing Hollowdeep " + GetVersionString() + " (64 bit)");
    log.Append("Running on " + system.GetPlatformName());
    log.Append("Loading Hollowdeep.ini");
    settings.ReadIniFile(iniPath);

    InitializeSdl();

    DetectionMap detections = DetectGames(settings, GetGameDetectionRows());
    for (const GameEdition& edition : GetGameEditions()) {
        if (GetDetectionScore(detections, edition.id) == 0)
            log.Append(std::string(edition.name) + " detected at " + GetGameFolder(detections, edition.id).string());
        else
            log.Append(std::string(edition.name) + " not detected");
    }

    // Both settings are clamped to 320-8192 and 200-8192, so they fit 16 bits.
    const auto windowWidth = static_cast<uint16_t>(settings.GetInt(SettingWindowedScreenWidth).GetValue());
    const auto windowHeight = static_cast<uint16_t>(settings.GetInt(SettingWindowedScreenHeight).GetValue());
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    CreateWindowAndGlContext(windowWidth, windowHeight, window, context);

    // Made only now: the renderer needs the window's GL context from its construction on.
    auto renderer = std::make_unique<RendererOpenGL>();
    renderer->Setup();
    SetScreenMode(settings.GetEnum(SettingScreenMode).GetIndex(), window);
    UpdateRendererWindowSize(*renderer, windowWidth, windowHeight);
    log.Append("Running on graphics adapter model " + renderer->GetGraphicsAdapterModel());
    log.Append("Running on " + renderer->GetGraphicsApiVersion());

    ApplyBackEndDefaults();
    StartAudio();
    StartSoundSystem();

    bool running = true;
    LauncherState launcherState(system, CurrentFolder());
    LauncherScreen launcherScreen(*renderer);
    if (chosen == GameId::None) {
        LauncherLoop loop {window, *renderer, *consoleOverlay, settings, playerInput, system, detections, launcherState,
            launcherScreen};
        chosen = loop.Run(running);
    }
    // The game object and the running game, once a game starts; deleted at shut-down, the
    // running game first.
    std::unique_ptr<IGame> game;
    std::unique_ptr<ActiveGame> activeGame;
    if (running && chosen != GameId::None) {
        const DetectionResult found = CheckChosenGame(detections, chosen);
        game = CreateChosenGame(FindGameEdition(found.gameId), found.gameId, found.folder,
            system.GetConfigurationFolder(), renderer.get());
        log.Append("Initializing game " + game->GetName());
        activeGame = std::make_unique<ActiveGame>(*game, system, playerInput, settings);
        const std::string title = "Hollowdeep " + GetVersionString() + " [" + game->GetName() + "]";
        SDL_SetWindowTitle(window, title.c_str());
        GameLoop loop {window, *renderer, *consoleOverlay, playerInput, *activeGame};
        loop.Run(running);
    }

    // Shut-down, in this order.
    StoreDetectedGameFolders(detections, settings);
    DestroyWindowAndGlContext(window, context);
    StopSoundSystem();
    StopAudio();
    settings.WriteIniFile(iniPath);
    activeGame.reset();
    game.reset();
    SDL_Quit();
    renderer.reset();
    consoleOverlay.reset();
    return 0;
}
