// The playable game as the program runs it, on the generator's folders of the five editions
// and the real renderer. Run against a release build under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_playing_game
//
// - BM_StartToFirstPlayingFrame/edition: measured in this process, the program's start from
//   SDL's start-up to the first frame of play shown and finished: SDL with audio and video,
//   the window (the settings' default size) with its GL context, the renderer's set-up, the
//   sound system, the edition's game object from the registry, the ActiveGame, a new game
//   whose first level is started (decoded, filled, counted) and, the level banner's time
//   passed, one whole frame of play (logic, drawing, swap). Beside it, in turn in every
//   iteration, a bare start: SDL with audio and video, a window of the same size with its GL
//   context and one cleared frame (target: at most 2x). Left out on both sides: the
//   settings file, the folder detection, the intro pages and the difficulty question, which
//   wait for the player.
// - BM_StartLevel/edition: ActiveGame::StartLevel over every level of the edition in turn
//   (decode, spawn, statistics), in milliseconds per level.
// - BM_PlayingFrameBesideClearAndSwap/edition: a whole frame of play at 1920 x 1080 in the
//   default aspect (events, ActiveGame::Think, input, ActiveGame::Draw, swap) with the player
//   turning among awake monsters, beside a bare clear-and-swap frame of the same window,
//   timed in turn (target: the frame's rate at least 0.45 of the floor's).
// - BM_PeakMemoryInPlay: a child process starts the game as the program does, plays frames
//   of the generated level with the most actors (turning, walking, the automap, the menu)
//   and reports its peak resident size, VmHWM (target: under 150 MB).
#include "audio/AudioBackEnd.h"
#include "audio/BackEndSettings.h"
#include "audio/SoundManager.h"
#include "bench/InterleavedRatio.h"
#include "data/MapArchive.h"
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "engine/Level.h"
#include "games/GameEditions.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "platform/PlayerInputSampling.h"
#include "platform/Settings.h"
#include "platform/SystemSDL.h"
#include "platform/Version.h"
#include "platform/Window.h"
#include "platform/app/WindowEvents.h"
#include "render/RendererOpenGL.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/command/Editions.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr const char* PeakMemoryOption = "--peak-memory";
constexpr const char* BarePeakMemoryOption = "--bare-peak-memory";
constexpr uint16_t FullWidth = 1920;
constexpr uint16_t FullHeight = 1080;

// Added to SDL's ticks, so that the level banner's two seconds pass without waiting for them.
uint32_t tickShift = 0;
uint32_t ShiftedTicks() { return SDL_GetTicks() + tickShift; }

TempFolder* generated = nullptr;
std::map<GameId, std::filesystem::path> written;

// The generator's folder of an edition, written on first use.
std::filesystem::path EditionFolder(GameId id)
{
    if (const auto found = written.find(id); found != written.end())
        return found->second;
    const std::filesystem::path folder = generated->Path() / std::to_string(static_cast<int>(id));
    std::filesystem::create_directories(folder);
    EditionFolderWriter::Write(GetEditionFiles(id), folder);
    written[id] = folder;
    return folder;
}

// "key: value kB" of /proc/self/status, in kB; 0 when missing.
long StatusKilobytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':')
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
    return 0;
}

// What the program holds once a game plays, made in the program's order and taken down in its
// order of shut-down.
class RunningProgram {
public:
    RunningProgram()
    {
        settings.GetBool(SettingVsync).SetEnabled(false); // both sides unpaced by the display
    }
    ~RunningProgram() { Stop(); }

    // SDL, the window and its context, the renderer, sound, the game object and the running
    // game. False when any part is missing.
    bool Start(GameId id, uint16_t width, uint16_t height)
    {
        if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) != 0)
            return false;
        sdl = true;
        CreateWindowAndGlContext(width, height, window, context);
        renderer = std::make_unique<RendererOpenGL>();
        renderer->Setup();
        SetScreenMode(settings.GetEnum(SettingScreenMode).GetIndex(), window);
        UpdateRendererWindowSize(*renderer, width, height);
        ApplyBackEndDefaults();
        StartAudio();
        StartSoundSystem();
        sound = true;
        const GameEdition* edition = FindGameEdition(id);
        game = edition ? edition->CreateGame(EditionFolder(id), system.GetConfigurationFolder(), renderer.get())
                       : nullptr;
        if (!game)
            return false;
        Log::Instance().Append("Initializing game " + game->GetName());
        active = std::make_unique<ActiveGame>(*game, system, input, settings);
        const std::string title = "Hollowdeep " + GetVersionString() + " [" + game->GetName() + "]";
        SDL_SetWindowTitle(window, title.c_str());
        return true;
    }

    void Stop()
    {
        if (context || window)
            DestroyWindowAndGlContext(window, context);
        window = nullptr;
        context = nullptr;
        if (sound) {
            StopSoundSystem();
            StopAudio();
            sound = false;
        }
        active.reset();
        game.reset();
        if (sdl)
            SDL_Quit();
        sdl = false;
        renderer.reset();
    }

    // A new game to its first frame of play: the running game starts the level in its
    // second frame (the first only takes the times); the banner's two seconds then pass at
    // once, and the frame whose logic enters play is drawn, shown and finished. The banner's
    // own frames are left out.
    void PlayFirstFrame()
    {
        active->NewGame();
        for (int frame = 0; frame < 100 && !active->GetLevel(); frame++)
            active->Think();
        tickShift += 2500;
        for (int frame = 0; frame < 100 && active->GetState() != ActiveGameState::Playing; frame++)
            active->Think();
        UpdatePlayerInput(window, input);
        active->Draw(*renderer);
        SDL_GL_SwapWindow(window);
        glFinish();
    }

    // One pass of the program's game loop (the console overlay aside), with `held` held.
    void Frame(std::initializer_list<int32_t> held = {})
    {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        active->Think();
        UpdatePlayerInput(window, input);
        for (const int32_t key : held)
            input.SetKeyState(key, true);
        active->Draw(*renderer);
        SDL_GL_SwapWindow(window);
    }

    Settings settings;
    PlayerInput input;
    SystemSDL system;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<RendererOpenGL> renderer;
    std::unique_ptr<IGame> game;
    std::unique_ptr<ActiveGame> active;

private:
    bool sdl = false;
    bool sound = false;
};

// The bare start: SDL with audio and video, a window with a GL context, one cleared frame.
bool BareStart(uint16_t width, uint16_t height)
{
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) != 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
    SDL_Window* window = SDL_CreateWindow("Hollowdeep bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) {
        glClearColor(0.0f, 0.5f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
    }
    return context != nullptr;
}

void BareStop()
{
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}

GameId EditionId(const benchmark::State& state) { return GetGameEditions()[static_cast<size_t>(state.range(0))].id; }

void BM_StartToFirstPlayingFrame(benchmark::State& state)
{
    const GameId id = EditionId(state);
    EditionFolder(id);
    using Clock = std::chrono::steady_clock;
    Clock::duration bareTime{}, startTime{};
    for (auto _ : state) {
        const Settings defaults;
        const auto width = static_cast<uint16_t>(defaults.GetInt(SettingWindowedScreenWidth).GetValue());
        const auto height = static_cast<uint16_t>(defaults.GetInt(SettingWindowedScreenHeight).GetValue());
        const auto t0 = Clock::now();
        const bool bare = BareStart(width, height);
        const auto t1 = Clock::now();
        BareStop();
        RunningProgram program;
        const auto t2 = Clock::now();
        const bool started = program.Start(id, width, height);
        if (started)
            program.PlayFirstFrame();
        const auto t3 = Clock::now();
        const int reached = started ? static_cast<int>(program.active->GetState()) : -1;
        program.Stop();
        Log::Instance().ClearMessages();
        if (!bare || reached != static_cast<int>(ActiveGameState::Playing)) {
            const std::string error = !bare ? "no bare window (run under Xvfb)"
                                            : "the game did not reach play (state " + std::to_string(reached) + ")";
            state.SkipWithError(error.c_str());
            return;
        }
        bareTime += t1 - t0;
        startTime += t3 - t2;
    }
    const double n = static_cast<double>(state.iterations());
    const auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
    state.counters["bare_ms"] = ms(bareTime);
    state.counters["start_ms"] = ms(startTime);
    state.counters["ratio"] = ms(startTime) / ms(bareTime);
}

void BM_StartLevel(benchmark::State& state)
{
    const GameId id = EditionId(state);
    RunningProgram program;
    if (!program.Start(id, 640, 400)) {
        state.SkipWithError("no game (run under Xvfb)");
        return;
    }
    ActiveGame& active = *program.active;
    const uint16_t levels = program.game->GetMapArchive()->GetNumberOfLevels();
    active.GetProgress().difficulty = 2;
    using Clock = std::chrono::steady_clock;
    Clock::duration total{}, longest{};
    int64_t started = 0;
    for (auto _ : state) {
        for (uint16_t index = 0; index < levels; index++) {
            const auto t0 = Clock::now();
            active.StartLevel(static_cast<uint8_t>(index));
            const auto spent = Clock::now() - t0;
            total += spent;
            longest = std::max(longest, spent);
            started++;
        }
        Log::Instance().ClearMessages();
    }
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    state.counters["levels"] = levels;
    state.counters["mean_ms"] = ms(total) / static_cast<double>(started);
    state.counters["longest_ms"] = ms(longest);
}

// The player at the level's start with every actor awake and god mode on, so play goes on.
void EnterPlay(RunningProgram& program, uint8_t levelIndex)
{
    ActiveGame& active = *program.active;
    active.GetProgress().difficulty = 2;
    active.StartLevel(levelIndex);
    active.SetState(ActiveGameState::Playing);
    active.GetProgress().godMode = true;
    for (const auto& actor : active.GetLevel()->GetBlockingActors())
        if (actor)
            actor->SetActive(true);
}

void BM_PlayingFrameBesideClearAndSwap(benchmark::State& state)
{
    const GameId id = EditionId(state);
    RunningProgram program;
    if (!program.Start(id, FullWidth, FullHeight)) {
        state.SkipWithError("no game (run under Xvfb)");
        return;
    }
    SDL_GL_SetSwapInterval(0);
    EnterPlay(program, 0);
    int frames = 0;
    MeasureBesideClearAndSwap(state, program.window, [&] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        program.active->Think();
        UpdatePlayerInput(program.window, program.input);
        program.input.SetKeyState(SDLK_RIGHT, true);
        program.active->Draw(*program.renderer);
        // A fresh start now and then, so that monsters and shots never run out.
        if (++frames % 2000 == 0 || program.active->GetState() != ActiveGameState::Playing)
            EnterPlay(program, 0);
    });
    state.counters["aspect"] = program.settings.GetEnum(SettingAspectRatio).GetIndex();
    Log::Instance().ClearMessages();
}

// The level of the edition whose start at difficulty 2 holds the most actors.
uint8_t MostPopulatedLevel(GameId id, size_t& actors)
{
    const std::unique_ptr<IGame> game =
        FindGameEdition(id)->CreateGame(EditionFolder(id), generated->Path(), nullptr);
    uint8_t best = 0;
    actors = 0;
    for (uint16_t index = 0; index < game->GetMapArchive()->GetNumberOfLevels(); index++) {
        Level level(std::move(*game->GetMapArchive()->GetLevelFromStart(static_cast<uint8_t>(index))));
        game->SpawnActors(level, 2);
        size_t count = 0;
        for (const auto& actor : level.GetBlockingActors())
            count += actor ? 1 : 0;
        if (count > actors) {
            actors = count;
            best = static_cast<uint8_t>(index);
        }
    }
    return best;
}

// The child's side: the game started as the program starts it, frames of play, then the
// peak resident size on standard output.
int RunPeakMemory(GameId id, uint8_t levelIndex)
{
    RunningProgram program;
    if (!program.Start(id, FullWidth, FullHeight))
        return 1;
    program.PlayFirstFrame();
    EnterPlay(program, levelIndex);
    for (int frame = 0; frame < 600; frame++)
        program.Frame({SDLK_RIGHT}); // turning round and round: every wall and sprite in view
    for (int frame = 0; frame < 120; frame++)
        program.Frame({SDLK_DOWN, SDLK_LEFT}); // backing away from the exit ahead of the start
    for (const int32_t key : {SDLK_o, SDLK_ESCAPE}) { // the automap, then the menu
        program.Frame({key});
        for (int frame = 0; frame < 60; frame++)
            program.Frame();
        program.Frame({key});
        program.Frame();
    }
    std::printf("peak_kb=%ld rss_kb=%ld state=%d\n", StatusKilobytes("VmHWM"), StatusKilobytes("VmRSS"),
                static_cast<int>(program.active->GetState()));
    program.Stop();
    return 0;
}

// The bare child: SDL with audio and video, a window of the same size with its GL context
// and as many cleared frames.
int RunBarePeakMemory()
{
    if (!BareStart(FullWidth, FullHeight))
        return 1;
    for (int frame = 0; frame < 900; frame++) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    }
    std::printf("peak_kb=%ld rss_kb=%ld state=%d\n", StatusKilobytes("VmHWM"), StatusKilobytes("VmRSS"), 0);
    BareStop();
    return 0;
}

// Runs this program with `arguments` and reads the figures it prints. False when it fails.
bool ChildFigures(const std::string& arguments, long& peak, long& rss, int& childState)
{
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " + arguments;
    std::FILE* child = popen(command.c_str(), "r");
    int read = 0;
    // The sound system prints its own lines; the figures come on a line of their own.
    char line[512];
    while (child && std::fgets(line, sizeof line, child))
        if (std::strncmp(line, "peak_kb=", 8) == 0)
            read = std::sscanf(line, "peak_kb=%ld rss_kb=%ld state=%d", &peak, &rss, &childState);
    const int status = child ? pclose(child) : -1;
    return read == 3 && status == 0;
}

void BM_PeakMemoryInPlay(benchmark::State& state)
{
    // All generated levels have one size; the largest is the one with the most actors.
    GameId largest = GameId::OsselV124;
    uint8_t levelIndex = 0;
    size_t mostActors = 0;
    for (const GameEdition& edition : GetGameEditions()) {
        size_t actors = 0;
        const uint8_t index = MostPopulatedLevel(edition.id, actors);
        if (actors > mostActors) {
            mostActors = actors;
            largest = edition.id;
            levelIndex = index;
        }
    }
    for (auto _ : state) {
        long peak = 0, rss = 0, barePeak = 0, bareRss = 0;
        int childState = -1, bareState = -1;
        const bool played = ChildFigures(std::string(PeakMemoryOption) + " " + std::to_string(static_cast<int>(largest)) +
                                             " " + std::to_string(levelIndex) + " " + EditionFolder(largest).string(),
                                         peak, rss, childState);
        if (!played || !ChildFigures(BarePeakMemoryOption, barePeak, bareRss, bareState)) {
            state.SkipWithError("a child did not report its peak (run under Xvfb)");
            return;
        }
        state.SetIterationTime(1e-3);
        state.counters["edition"] = static_cast<int>(largest);
        state.counters["level"] = levelIndex;
        state.counters["actors"] = static_cast<double>(mostActors);
        state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
        state.counters["rss_MB"] = static_cast<double>(rss) / 1024.0;
        state.counters["state"] = childState;
        state.counters["bare_peak_MB"] = static_cast<double>(barePeak) / 1024.0;
    }
}

} // namespace

BENCHMARK(BM_StartToFirstPlayingFrame)->ArgName("edition")->DenseRange(0, 4)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartLevel)->ArgName("edition")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayingFrameBesideClearAndSwap)
    ->ArgName("edition")
    ->DenseRange(0, 4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK(BM_PeakMemoryInPlay)->Iterations(1)->UseManualTime();

int main(int argc, char** argv)
{
    if (!std::getenv("SDL_AUDIODRIVER"))
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("HOLLOWDEEP_NO_MESSAGE_BOX", "1", 1);
    TempFolder work;
    generated = &work;
    // Saved games, settings and the log go to a folder of the run's own.
    const std::filesystem::path config = work.Path() / "config";
    std::filesystem::create_directories(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    Clock::SetSource(&ShiftedTicks);
    if (argc == 5 && std::strcmp(argv[1], PeakMemoryOption) == 0) {
        // The parent wrote the folder; the child plays from it and makes nothing more.
        const auto id = static_cast<GameId>(std::atoi(argv[2]));
        written[id] = argv[4];
        Log::Instance().StartFile(config / "Hollowdeep_log.txt");
        return RunPeakMemory(id, static_cast<uint8_t>(std::atoi(argv[3])));
    }
    if (argc == 2 && std::strcmp(argv[1], BarePeakMemoryOption) == 0)
        return RunBarePeakMemory();
    // The program keeps a log file and writes every message to it as it comes.
    Log::Instance().StartFile(config / "Hollowdeep_log.txt");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    generated = nullptr;
    return 0;
}
