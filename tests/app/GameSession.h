#pragma once
#include "tests/app/ProgramProcess.h"
#include "tests/app/X11Client.h"
#include "tests/app/XvfbServer.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One player at the real program (build/hollowdeep): a private X server, a configuration
// folder of the session's own (XDG_CONFIG_HOME), the program started in a chosen folder with
// chosen options, keys pressed and held on the server's keyboard, the window's frames read
// back and waited on, and the log, exit code and saved games looked at afterwards. The
// program may be started several times in one session: the runs share the server and the
// configuration folder, as one player's runs share a home folder.
//
// Every wait is on a condition (a title, a picture, a log line, a file, an exit) with a
// generous time limit: the tests run with sanitizers and a software GL beside other builds.
// A picture waited for stays until the next key: frames come slowly on a busy machine, and a
// screen that shows only for a while (a banner, a loading box, a farewell) may be gone before
// one is read, so such a step is checked by what follows it.
class GameSession {
public:
    using Picture = std::function<bool(const WindowImage&)>;

    static constexpr std::chrono::milliseconds StartTimeout{60000};
    static constexpr std::chrono::milliseconds StepTimeout{30000};

    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Empty when the session can run; else why it cannot (no X server, no program).
    std::string Problem() const;

    std::filesystem::path ConfigFolder() const;
    std::filesystem::path LogPath() const;
    // The folder that holds the saved games of the game whose saved-game folder is `name`.
    std::filesystem::path SavedGamesFolder(const std::string& name) const;
    // The ini file the next start reads.
    void WriteIni(const std::string& text) const;

    // Starts the program in `workingFolder` with `arguments`; a program still running from an
    // earlier start is ended first.
    void Start(const std::filesystem::path& workingFolder, const std::vector<std::string>& arguments = {});
    // Waits until the program's window carries exactly `title`, then gives it the keyboard.
    // The pointer stays where the server put it, in the middle of the screen and so inside
    // the window: a pointer moved by the test would turn the player.
    bool WaitForTitle(const std::string& title, std::chrono::milliseconds timeout = StartTimeout);
    bool WaitForLogLine(const std::string& line, std::chrono::milliseconds timeout = StepTimeout);
    std::vector<std::string> ReadLog() const;
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout = StepTimeout);
    std::string ConsoleOutput() const;

    // Captures frames until one shows `picture`; on a miss the last frame is kept in a file
    // named in the failure. `what` names the picture in that message.
    bool WaitFor(const std::string& what, const Picture& picture, std::chrono::milliseconds timeout = StepTimeout);
    // The frame captured last by a wait.
    const WindowImage& Image() const { return image; }
    WindowImage Capture();
    // Waits until the program has drawn `frames` more frames, so that it has also looked at
    // the keyboard in between.
    bool WaitForFrames(int frames);

    // A key (by X keysym name: "Return", "Escape", "Up", "F3", "y") pressed for a few frames
    // and let go for a few more: long enough for one look at the keyboard to see it down and
    // a later one to see it up.
    bool Press(const std::string& key);
    // Unless `picture` shows already, presses `key` until it does: for moving through lists
    // that wrap round.
    bool PressUntil(const std::string& key, const std::string& what, const Picture& picture);
    // Holds the keys down until `picture` shows, then lets them go.
    bool HoldUntil(const std::vector<std::string>& keys, const std::string& what, const Picture& picture,
                   std::chrono::milliseconds timeout = StepTimeout);
    // Puts the key down until the program has ended; the exit code, if it ended in time.
    std::optional<int> PressUntilExit(const std::string& key);
    // A key put down or let go, for keys the program looks at as held.
    void SetKeyHeld(const std::string& key, bool down);
    void SetKeysHeld(const std::vector<std::string>& keys, bool down);
    // Each letter or digit of `text` pressed in turn.
    bool Type(const std::string& text);
    // Holds the keys down while the window draws `frames` frames.
    bool HoldForFrames(const std::vector<std::string>& keys, int frames);

    bool WaitForFile(const std::filesystem::path& path, std::chrono::milliseconds timeout = StepTimeout);

private:
    void ReportMiss(const std::string& what);

    XvfbServer server;
    TempFolder config;
    TempFolder output;
    std::unique_ptr<ProgramProcess> program;
    std::unique_ptr<X11Client> client;
    WindowImage image;
    int misses = 0;
};
