/*
 * Drives the real program from a test through a private X server: Start builds its environment and
 * launches it, the waits poll a window, the log, a file or the exit, and the key helpers press
 * keys on the server's keyboard between counted frames. The X client is made on the first
 * WaitForTitle and kept until the next Start, and every key or picture helper after that uses it.
 * `image` holds the last frame a picture wait captured, which is what ReportMiss writes out. Each
 * failure is reported through ADD_FAILURE with the program's console output, so callers only pass
 * the bool on.
 */
#include "tests/app/GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

GameSession::GameSession() = default;

GameSession::~GameSession()
{
    // Ends a program still running before its server goes.
    program.reset();
    // Resetting `program` first ends the run while the X connection is still open; the server and
    // both folders are members declared earlier, so they are destroyed after these.
    client.reset();
}

std::string GameSession::Problem() const
{
    // An empty display name is how the server reports it did not come up.
    if (server.GetDisplayName().empty())
        return "Xvfb did not start";
    if (!fs::exists(ProgramProcess::GetProgramPath()))
        return "no program at " + ProgramProcess::GetProgramPath().string();
    return {};
}

// Start sets XDG_CONFIG_HOME to `config`, so the program writes its settings, log and saved games
// under this folder.
fs::path GameSession::ConfigFolder() const { return config.Path() / "Hollowdeep"; }

fs::path GameSession::LogPath() const { return ConfigFolder() / "Hollowdeep_log.txt"; }

fs::path GameSession::SavedGamesFolder(const std::string& name) const { return ConfigFolder() / name; }

void GameSession::WriteIni(const std::string& text) const
{
    // Needed before the first run, which is what would otherwise create the folder.
    fs::create_directories(ConfigFolder());
    // Truncating replaces any earlier ini in full; binary mode writes the text's line ends
    // unchanged.
    std::ofstream(ConfigFolder() / "Hollowdeep.ini", std::ios::binary | std::ios::trunc) << text;
}

void GameSession::Start(const fs::path& workingFolder, const std::vector<std::string>& arguments)
{
    // Dropping the client makes the next WaitForTitle connect again and find the new run's window.
    client.reset();
    program.reset();
    // The system's GL driver leaks a few bytes that the leak checker can only report from an
    // unloaded library, after SDL_Quit; a sanitized build must not turn that into exit code
    // 1. Our own code's leaks are checked by the in-process tests.
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    // ASAN_OPTIONS keeps the caller's options and appends detect_leaks=0; with none set it becomes
    // ":detect_leaks=0".
    const std::map<std::string, std::string> variables{{"DISPLAY", server.GetDisplayName()},
        {"XDG_CONFIG_HOME", config.Path().string()}, {"HOLLOWDEEP_NO_MESSAGE_BOX", "1"},
        {"SDL_AUDIODRIVER", "dummy"}, {"LIBGL_ALWAYS_SOFTWARE", "1"},
        {"ASAN_OPTIONS", std::string(asanOptions ? asanOptions : "") + ":detect_leaks=0"}};
    program = std::make_unique<ProgramProcess>(
        ProgramProcess::GetProgramPath(), workingFolder, arguments, variables, output.Path());
}

bool GameSession::WaitForTitle(const std::string& title, std::chrono::milliseconds timeout)
{
    // Made here rather than in Start, so it connects only once the program has been started.
    if (!client)
        client = std::make_unique<X11Client>(server.GetDisplayName());
    if (!client->WaitForWindowTitled(title, timeout)) {
        ADD_FAILURE() << "no window titled \"" << title << "\"\n" << ConsoleOutput();
        return false;
    }
    return true;
}

bool GameSession::WaitForLogLine(const std::string& line, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The log is read at least once even with a zero timeout, and read again every 20 ms until the
    // deadline; a line must match whole, without its line break.
    for (;;) {
        for (const std::string& logged : ReadLog())
            if (logged == line)
                return true;
        if (std::chrono::steady_clock::now() >= end)
            break;
        std::this_thread::sleep_for(20ms);
    }
    ADD_FAILURE() << "the log has no line \"" << line << "\"\n" << ConsoleOutput();
    return false;
}

std::vector<std::string> GameSession::ReadLog() const
{
    std::vector<std::string> lines;
    std::ifstream file(LogPath());
    // A log not yet written opens as a failed stream, giving no lines.
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

std::optional<int> GameSession::WaitForExit(std::chrono::milliseconds timeout)
{
    // Empty when nothing was started, as when the run did not end in time.
    return program ? program->WaitForExit(timeout) : std::nullopt;
}

std::string GameSession::ConsoleOutput() const { return program ? program->GetConsoleOutput() : std::string(); }

WindowImage GameSession::Capture() { return client ? client->Capture() : WindowImage(); }

void GameSession::ReportMiss(const std::string& what)
{
    std::string name = what;
    // Every character but a letter or digit becomes '-', so "\"QUIT\" selected" gives
    // "-QUIT--selected".
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '-';
    // The process id and the rising miss count keep files from parallel test processes and
    // repeated misses apart.
    const fs::path path = fs::temp_directory_path() /
        ("hollowdeep-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++misses) + "-" + name + ".ppm");
    image.WritePpm(path.string());
    ADD_FAILURE() << "the window did not show " << what << "; the last frame is in " << path.string() << "\n"
                  << ConsoleOutput();
}

bool GameSession::WaitFor(const std::string& what, const Picture& picture, std::chrono::milliseconds timeout)
{
    // WaitForImage leaves its last frame in `image` for ReportMiss and Image().
    if (client && client->WaitForImage(picture, timeout, image))
        return true;
    ReportMiss(what);
    return false;
}

bool GameSession::WaitForFrames(int frames)
{
    if (client && client->WaitForFrames(frames, StepTimeout))
        return true;
    ADD_FAILURE() << "the window was not drawn " << frames << " more times\n" << ConsoleOutput();
    return false;
}

bool GameSession::Press(const std::string& key)
{
    client->SetKey(key, true);
    // Both waits run even when the first fails, so the key is always let go.
    const bool down = WaitForFrames(3);
    client->SetKey(key, false);
    const bool up = WaitForFrames(3);
    return down && up;
}

bool GameSession::PressUntil(const std::string& key, const std::string& what, const Picture& picture)
{
    const auto end = std::chrono::steady_clock::now() + StepTimeout;
    // An empty capture (width 0) counts as not shown; checking first avoids a press when the
    // picture is already there.
    image = Capture();
    if (image.width > 0 && picture(image))
        return true;
    while (std::chrono::steady_clock::now() < end) {
        // A press ends frames after the key went up: the frame then shows its effect.
        if (!Press(key))
            return false;
        image = Capture();
        if (image.width > 0 && picture(image))
            return true;
    }
    ReportMiss(what);
    return false;
}

bool GameSession::HoldUntil(const std::vector<std::string>& keys, const std::string& what, const Picture& picture,
                            std::chrono::milliseconds timeout)
{
    client->SetKeys(keys, true);
    const bool seen = WaitFor(what, picture, timeout);
    // The keys are let go even on a miss, then three frames let the program see them up.
    client->SetKeys(keys, false);
    // WaitForFrames runs first so the release is always waited for.
    return WaitForFrames(3) && seen;
}

bool GameSession::HoldForFrames(const std::vector<std::string>& keys, int frames)
{
    client->SetKeys(keys, true);
    const bool drawn = WaitForFrames(frames);
    client->SetKeys(keys, false);
    return WaitForFrames(3) && drawn;
}

std::optional<int> GameSession::PressUntilExit(const std::string& key)
{
    client->SetKey(key, true);
    // The key stays down until the program ends or WaitForExit's time runs out.
    const std::optional<int> code = WaitForExit();
    client->SetKey(key, false);
    return code;
}

void GameSession::SetKeyHeld(const std::string& key, bool down)
{
    if (client)
        client->SetKey(key, down);
}

void GameSession::SetKeysHeld(const std::vector<std::string>& keys, bool down)
{
    if (client)
        client->SetKeys(keys, down);
}

bool GameSession::Type(const std::string& text)
{
    // Each character is taken as a keysym name, so "g3d" presses "g", "3" and "d"; the first
    // failed press stops the rest.
    for (const char c : text)
        if (!Press(std::string(1, c)))
            return false;
    return true;
}

bool GameSession::WaitForFile(const fs::path& path, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // A file already there returns at once; otherwise existence is polled every 20 ms.
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() >= end) {
            ADD_FAILURE() << "no file " << path.string() << "\n" << ConsoleOutput();
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}
