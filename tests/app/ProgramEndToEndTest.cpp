// The real program under a private X server: started in a temporary folder with its
// configuration folder in another, driven with key presses on the server's keyboard, its
// window read back pixel by pixel, its log, exit code and ini file checked.
#include "tests/app/ProgramProcess.h"
#include "tests/app/X11Client.h"
#include "tests/app/XvfbServer.h"
#include "tests/support/SparseGameFiles.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/command/Editions.h"

#include "games/GameEditions.h"
#include "platform/Version.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The data files of an edition of the registry.
const GameFileSizeTable& FilesOf(GameId id)
{
    return *FindGameEdition(id)->files;
}

// Generous: the tests run with sanitizers and a software GL beside other builds.
constexpr auto StartTimeout = 60s;
constexpr auto StepTimeout = 20s;

// EGA colours as the window shows them.
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Blue = 0x0000AA;
constexpr uint32_t Green = 0x00AA00;
constexpr uint32_t Red = 0xAA0000;
constexpr uint32_t LightGrey = 0xAAAAAA;
constexpr uint32_t DarkGrey = 0x555555;
constexpr uint32_t LightBlue = 0x5555FF;
constexpr uint32_t LightCyan = 0x55FFFF;
constexpr uint32_t Yellow = 0xFFFF55;
constexpr uint32_t White = 0xFFFFFF;

// The launcher's 640x200 screen in the default 800x600 window: the screen and its border
// (648x206 logical pixels) fill the window.
struct Rect {
    int left, top, right, bottom;
};
Rect ToWindow(double x, double y, double w, double h)
{
    auto wx = [](double v) { return static_cast<int>((v + 4) * 800.0 / 648.0); };
    auto wy = [](double v) { return static_cast<int>((v + 3) * 600.0 / 206.0); };
    return {wx(x), wy(y), wx(x + w), wy(y + h)};
}
// The window pixel at the centre of a logical pixel.
uint32_t PixelAt(const WindowImage& image, double x, double y)
{
    const Rect r = ToWindow(x + 0.5, y + 0.5, 0, 0);
    return image.At(r.left, r.top);
}
bool RegionHas(const WindowImage& image, double x, double y, double w, double h, uint32_t rgb)
{
    const Rect r = ToWindow(x, y, w, h);
    return image.Contains(r.left, r.top, r.right, r.bottom, rgb);
}

// A game row's status text, centred on statusX at the row's y.
bool StatusHas(const WindowImage& image, int statusX, int row, uint32_t rgb)
{
    // Inset by half a logical pixel so the neighbouring rows' edge pixels stay out.
    return RegionHas(image, statusX - 30, 68 + 10 * row + 0.5, 60, 9, rgb);
}

std::vector<std::string> ReadLines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class ProgramEndToEndTest : public testing::Test {
public:
    void SetUp() override
    {
        ASSERT_FALSE(server.GetDisplayName().empty()) << "Xvfb did not start";
        ASSERT_TRUE(fs::exists(ProgramProcess::GetProgramPath())) << ProgramProcess::GetProgramPath();
    }

    fs::path ConfigFolder() const { return config.Path() / "Hollowdeep"; }
    fs::path LogPath() const { return ConfigFolder() / "Hollowdeep_log.txt"; }
    fs::path IniPath() const { return ConfigFolder() / "Hollowdeep.ini"; }

    // `environment` replaces or adds to the variables below; `unset` takes some out.
    void Start(const fs::path& folder, const std::vector<std::string>& arguments = {},
        const std::map<std::string, std::string>& environment = {}, const std::vector<std::string>& unset = {})
    {
        client.reset();
        // The system's GL driver leaks a few bytes that the leak checker can only report
        // from an unloaded library, after SDL_Quit; a sanitized build must not turn that
        // into exit code 1. Our own code's leaks are checked by the in-process tests.
        const char* asanOptions = std::getenv("ASAN_OPTIONS");
        std::map<std::string, std::string> variables{{"DISPLAY", server.GetDisplayName()},
            {"XDG_CONFIG_HOME", config.Path().string()}, {"HOLLOWDEEP_NO_MESSAGE_BOX", "1"},
            {"SDL_AUDIODRIVER", "dummy"}, {"LIBGL_ALWAYS_SOFTWARE", "1"},
            {"ASAN_OPTIONS", std::string(asanOptions ? asanOptions : "") + ":detect_leaks=0"}};
        for (const auto& [name, value] : environment)
            variables[name] = value;
        for (const std::string& name : unset)
            variables.erase(name);
        program = std::make_unique<ProgramProcess>(
            ProgramProcess::GetProgramPath(), folder, arguments, variables, output.Path(), unset);
    }

    // Waits for the launcher's first full frame (the title caption band is drawn).
    void WaitForLauncher()
    {
        client = std::make_unique<X11Client>(server.GetDisplayName());
        ASSERT_TRUE(client->WaitForWindow("Hollowdeep", StartTimeout)) << program->GetConsoleOutput();
        ASSERT_TRUE(WaitFor([](const WindowImage& i) {
            return IsNearColour(PixelAt(i, 14, 8), LightGrey) && IsNearColour(PixelAt(i, 14, 129), LightGrey);
        })) << program->GetConsoleOutput();
    }

    // On a miss the last picture is kept beside the test's output for a look.
    bool WaitFor(const std::function<bool(const WindowImage&)>& accept)
    {
        if (client->WaitForImage(accept, StepTimeout, image))
            return true;
        const std::string path = (fs::temp_directory_path() / ("hollowdeep-failed-frame-" + std::to_string(getpid()) + ".ppm")).string();
        image.WritePpm(path);
        ADD_FAILURE() << "the expected picture did not show; last frame in " << path << "\n" << program->GetConsoleOutput();
        return false;
    }

    // Holds a key until its effect shows, then lets it go. The launcher samples the
    // keyboard once per frame, so a press must last at least one frame and the release
    // must be seen before the same key can be pressed again.
    // The effect counts only in a picture that differs from the one before the press, so
    // a picture that happened to match already cannot end the press early.
    bool PressUntil(const std::string& key, const std::function<bool(const WindowImage&)>& effect)
    {
        const WindowImage before = client->Capture();
        client->SetKey(key, true);
        const bool seen = WaitFor([&](const WindowImage& i) { return i.pixels != before.pixels && effect(i); });
        client->SetKey(key, false);
        // The program may be a frame ahead of the X server; a few frames make sure one of
        // its samplings came after the release.
        EXPECT_TRUE(client->WaitForFrames(4, StepTimeout)) << "no frame after releasing " << key;
        return seen;
    }

    // Selects entry `target` of the browser's `entryCount` entries as a person would: Down to
    // the entry after it (wrapping to ".." when it is last), then Up back onto it. Four rows
    // show at a time.
    void SelectBrowserEntry(size_t target, size_t entryCount)
    {
        // The row of entry `index` shows selected, with four rows visible from `first`.
        auto selectedRow = [](size_t index, size_t first) {
            return [=](const WindowImage& i) {
                return RegionHas(i, 22, 148 + 10.0 * (index - first), 40, 10, LightCyan);
            };
        };
        auto firstVisible = [](size_t index) { return index > 3 ? index - 3 : 0; };
        const size_t past = target + 1 < entryCount ? target + 1 : 0;
        for (size_t i = 1; i <= target + 1 && i <= entryCount; i++) {
            const size_t index = i < entryCount ? i : 0;
            ASSERT_TRUE(PressUntil("Down", selectedRow(index, firstVisible(index)))) << "Down to " << index;
        }
        // Up keeps the rows in view unless it wraps round to the last entry.
        const size_t firstAfterUp = past != 0 ? firstVisible(past) : (entryCount > 4 ? entryCount - 4 : 0);
        ASSERT_TRUE(PressUntil("Up", selectedRow(target, firstAfterUp)));
    }

    std::optional<int> PressEscapeAndWait()
    {
        client->SetKey("Escape", true);
        const std::optional<int> code = program->WaitForExit(StepTimeout);
        client->SetKey("Escape", false);
        return code;
    }

    XvfbServer server;
    TempFolder config;
    TempFolder output;
    std::unique_ptr<ProgramProcess> program;
    std::unique_ptr<X11Client> client;
    WindowImage image;
};

// The browser lists ".." and then the sub-folders by name.
std::vector<fs::path> ListedFolders(const fs::path& folder)
{
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory())
            folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    folders.insert(folders.begin(), "..");
    return folders;
}

}

TEST_F(ProgramEndToEndTest, FindsTheGameInTheCurrentFolderAndRemembersIt)
{
    TempFolder work;
    WriteSparseGameFiles(work.Path(), FilesOf(GameId::Gravlund3D));
    Start(work.Path());
    WaitForLauncher();
    ASSERT_TRUE(WaitFor([](const WindowImage& i) { return StatusHas(i, 274, 0, Green); }));

    // The game rows: only the first game is ready; the v1.12 edition is listed only.
    EXPECT_FALSE(StatusHas(image, 274, 0, Red));
    for (int row = 1; row < 4; row++) {
        EXPECT_TRUE(StatusHas(image, 274, row, Red)) << row;
        EXPECT_FALSE(StatusHas(image, 274, row, Green)) << row;
    }
    EXPECT_TRUE(StatusHas(image, 594, 0, LightGrey));
    EXPECT_FALSE(StatusHas(image, 594, 0, Red));
    EXPECT_TRUE(StatusHas(image, 594, 1, Red));
    EXPECT_TRUE(RegionHas(image, 18, 68, 200, 10, White)); // a label

    // The four boxes where they stand: (x, y, width, height) of each.
    const int boxes[4][4] = {{2, 2, 636, 44}, {2, 48, 316, 68}, {322, 48, 316, 68}, {2, 118, 636, 80}};
    for (const auto& b : boxes) {
        const int x = b[0], y = b[1], w = b[2], h = b[3];
        SCOPED_TRACE(testing::Message() << "box at " << x << "," << y);
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + w / 4, y), White);              // outer top edge
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + w / 4, y + h - 1), DarkGrey);   // outer bottom edge
        EXPECT_PRED2(IsNearColour, PixelAt(image, x, y + h / 2), DarkGrey);           // outer left edge
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + w - 1, y + h / 2), White);      // outer right edge
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + 4, y + h / 2), LightGrey);      // frame
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + 9, y + h / 2), LightBlue);      // inner left edge
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + w - 9, y + h / 2), Blue);       // inner right edge
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + w / 4, y + 4), Blue);           // inner top edge
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + w / 4, y + h - 5), LightBlue);  // inner bottom edge
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + 11, y + 10), LightGrey);        // caption band
        EXPECT_PRED2(IsNearColour, PixelAt(image, x + 11, y + 17), DarkGrey);         // body below the band
        EXPECT_TRUE(RegionHas(image, x + w / 2 - 20, y + 6, 40, 10, Black)); // caption text
    }
    // The browse folder's path in yellow and the selected ".." in light cyan.
    EXPECT_TRUE(RegionHas(image, 18, 138, 550, 10, Yellow));
    EXPECT_TRUE(RegionHas(image, 22, 148, 20, 10, LightCyan));

    EXPECT_EQ(PressEscapeAndWait(), std::optional<int>(0)) << program->GetConsoleOutput();

    const std::vector<std::string> log = ReadLines(LogPath());
    const std::string folder = work.Path().string();
    const std::vector<std::string> expectedOrder = {
        "=== Hollowdeep Log file ===",
        "Configuration file used .... " + IniPath().string(),
        "Initializing Hollowdeep 0.5.7 Beta (64 bit)",
        "Running on Linux",
        "Loading Hollowdeep.ini",
        "Initializing SDL ",
        "Path to Vendrel Gravlunds Pack not found",
        "Gravlund Ossel v1.13 not detected",
        "Gravlund Ossel v1.24 not detected",
        "Gravlund Wyrmfallow v1.02 not detected",
        "Gravlund Thornreach v1.01 not detected",
        "Gravlund 3-D v1.22 detected at " + folder,
        "Initializing OpenGL renderer",
        "Running on graphics adapter model ",
        "Running on OpenGL ",
    };
    ASSERT_GE(log.size(), expectedOrder.size());
    EXPECT_EQ(log[0], expectedOrder[0]);
    EXPECT_EQ(log[1], expectedOrder[1]) << "no message may precede the configuration line";
    size_t at = 0;
    for (const std::string& expected : expectedOrder) {
        while (at < log.size() && log[at].rfind(expected, 0) != 0)
            at++;
        ASSERT_LT(at, log.size()) << "missing or out of order: " << expected;
        // The detection lines are whole lines.
        if (expected.find("detected") != std::string::npos) {
            EXPECT_EQ(log[at], expected);
        }
        at++;
    }
    const std::vector<std::string> ini = ReadLines(IniPath());
    EXPECT_NE(std::find(ini.begin(), ini.end(), "pathgravlund3dv122=" + folder), ini.end());
    EXPECT_NE(std::find(ini.begin(), ini.end(), "pathosselv124="), ini.end());

    // A second start from an empty folder finds the game through the remembered folder.
    TempFolder empty;
    Start(empty.Path());
    WaitForLauncher();
    EXPECT_TRUE(WaitFor([](const WindowImage& i) { return StatusHas(i, 274, 0, Green); }));
    EXPECT_EQ(PressEscapeAndWait(), std::optional<int>(0));
    const std::vector<std::string> secondLog = ReadLines(LogPath());
    EXPECT_NE(std::find(secondLog.begin(), secondLog.end(), "Gravlund 3-D v1.22 detected at " + folder), secondLog.end());
}

TEST_F(ProgramEndToEndTest, BrowserWalksIntoAGameFolderAndUpToTheRoots)
{
    TempFolder work;
    fs::create_directories(work.Path() / "alpha");
    fs::create_directories(work.Path() / "gamma");
    fs::create_directories(work.Path() / "delta");
    WriteSparseGameFiles(work.Path() / "wyrm", FilesOf(GameId::Wyrmfallow));
    const std::vector<fs::path> entries = ListedFolders(work.Path());
    const size_t target = static_cast<size_t>(
        std::find(entries.begin(), entries.end(), work.Path() / "wyrm") - entries.begin());
    ASSERT_LT(target, entries.size());

    Start(work.Path());
    WaitForLauncher();
    ASSERT_TRUE(WaitFor([](const WindowImage& i) { return StatusHas(i, 274, 2, Red); }));

    // Onto the target through the browser, then Return.
    ASSERT_NO_FATAL_FAILURE(SelectBrowserEntry(target, entries.size()));
    ASSERT_TRUE(PressUntil("Return", [](const WindowImage& i) { return StatusHas(i, 274, 2, Green); }));
    EXPECT_FALSE(StatusHas(image, 274, 2, Red));
    EXPECT_TRUE(StatusHas(image, 274, 0, Red));

    // Up through the parents: ".." is the first entry, so Return alone climbs. The folder
    // line changes at every step; at "/" one more step shows the roots with an empty line.
    size_t depth = 0;
    for (fs::path p = work.Path() / "wyrm"; p != p.root_path(); p = p.parent_path())
        depth++;
    for (size_t step = 0; step < depth; step++) {
        const WindowImage before = image;
        ASSERT_TRUE(PressUntil("Return", [&](const WindowImage& i) -> bool {
            const Rect r = ToWindow(18, 138, 600, 10);
            for (int y = r.top; y < r.bottom; y++)
                for (int x = r.left; x < r.right; x++)
                    if (!IsNearColour(i.At(x, y), before.At(x, y)))
                        return true;
            return false;
        })) << "step " << step;
    }
    ASSERT_TRUE(RegionHas(image, 18, 138, 550, 10, Yellow)) << "at /";
    ASSERT_TRUE(PressUntil("Return", [](const WindowImage& i) { return !RegionHas(i, 18, 138, 550, 10, Yellow); }));
    // The one root, selected, and nothing below it.
    EXPECT_TRUE(RegionHas(image, 22, 148, 20, 10, LightCyan));
    EXPECT_FALSE(RegionHas(image, 22, 158, 200, 10, White));
    // Entering the root lists ".." and its folders again.
    ASSERT_TRUE(PressUntil("Return", [](const WindowImage& i) { return RegionHas(i, 18, 138, 550, 10, Yellow); }));
    EXPECT_TRUE(RegionHas(image, 22, 158, 200, 10, White));

    EXPECT_EQ(PressEscapeAndWait(), std::optional<int>(0));
    const std::vector<std::string> ini = ReadLines(IniPath());
    EXPECT_NE(std::find(ini.begin(), ini.end(), "pathwyrmfallowv102=" + (work.Path() / "wyrm").string()), ini.end());
}

TEST_F(ProgramEndToEndTest, MissingGameOnTheCommandLineIsFatal)
{
    TempFolder empty;
    Start(empty.Path(), {"--ruinway"});
    EXPECT_EQ(program->WaitForExit(StartTimeout), std::optional<int>(1)) << program->GetConsoleOutput();
    const std::vector<std::string> log = ReadLines(LogPath());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(),
        "FATAL ERROR: Failed to detect game files! Please make sure the Gravlunds Pack [vendrel.example] is correctly "
        "installed. Alternatively, the (shareware) game files can be placed in the same folder as Hollowdeep.exe. "
        "Detailed info: File not found: AUDIO.G3D; File not found: EGAGRAPH.G3D; File not found: GAMEMAPS.G3D; ");
    EXPECT_FALSE(fs::exists(IniPath())) << "a fatal error stores nothing";
}

TEST_F(ProgramEndToEndTest, NumberKeysStartFoundGamesAndRefuseMissingOnes)
{
    TempFolder work;
    EditionFolderWriter::Write(GetEditionFiles(GameId::OsselV113), work.Path());
    WriteSparseFile(work.Path() / "AUDIO.G3D", 5062);

    // '6' chooses the shareware edition, which is there: its game starts under its own title
    // and a close request ends it in order.
    Start(work.Path());
    WaitForLauncher();
    ASSERT_TRUE(WaitFor([](const WindowImage& i) { return StatusHas(i, 594, 1, Green); }));
    client->SetKey("6", true);
    ASSERT_TRUE(client->WaitForWindowTitled("Hollowdeep " + GetVersionString() + " [Gravlund Ossel v1.13 Shareware]",
                                            StepTimeout))
        << program->GetConsoleOutput();
    client->SetKey("6", false);
    client->RequestClose();
    EXPECT_EQ(program->WaitForExit(StepTimeout), std::optional<int>(0)) << program->GetConsoleOutput();
    EXPECT_TRUE(fs::exists(IniPath()));
    const std::vector<std::string> started = ReadLines(LogPath());
    EXPECT_NE(std::find(started.begin(), started.end(), "Initializing game Gravlund Ossel v1.13 Shareware"),
              started.end());

    // '1' chooses the first game, of which one file is there: fatal, with its report.
    Start(work.Path());
    WaitForLauncher();
    client->SetKey("1", true);
    EXPECT_EQ(program->WaitForExit(StepTimeout), std::optional<int>(1)) << program->GetConsoleOutput();
    client->SetKey("1", false);
    const std::vector<std::string> log = ReadLines(LogPath());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("Detailed info: File not found: EGAGRAPH.G3D; File not found: GAMEMAPS.G3D; "),
        std::string::npos)
        << log.back();
}

TEST_F(ProgramEndToEndTest, CloseRequestsShutDownInOrder)
{
    TempFolder work;
    WriteSparseGameFiles(work.Path(), FilesOf(GameId::Thornreach));
    struct Case {
        const char* what;
        std::function<void(ProgramEndToEndTest&)> close;
    };
    const Case cases[] = {
        {"window close", [](ProgramEndToEndTest& t) { t.client->RequestClose(); }},
        {"SIGTERM", [](ProgramEndToEndTest& t) { t.program->Signal(SIGTERM); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(IniPath());
        Start(work.Path());
        WaitForLauncher();
        c.close(*this);
        EXPECT_EQ(program->WaitForExit(StepTimeout), std::optional<int>(0)) << program->GetConsoleOutput();
        const std::vector<std::string> ini = ReadLines(IniPath());
        EXPECT_NE(std::find(ini.begin(), ini.end(), "paththornreachv101=" + work.Path().string()), ini.end());
    }
}

TEST_F(ProgramEndToEndTest, BackquoteDropsTheConsoleOverTheLauncher)
{
    TempFolder work;
    Start(work.Path());
    WaitForLauncher();
    // Fully open: the dark grey panel reaches y 180, the newest log line in white at y 160.
    ASSERT_TRUE(PressUntil("grave", [](const WindowImage& i) {
        // The browse box's light grey left frame at y 175 is covered only at the full 16 lines.
        return IsNearColour(PixelAt(i, 14, 8), DarkGrey) && IsNearColour(PixelAt(i, 5, 175), DarkGrey);
    }));
    EXPECT_TRUE(RegionHas(image, 8, 160.5, 400, 9, White));
    // Closed again: the launcher shows through.
    ASSERT_TRUE(PressUntil("grave", [](const WindowImage& i) { return IsNearColour(PixelAt(i, 14, 8), LightGrey); }));
    EXPECT_EQ(PressEscapeAndWait(), std::optional<int>(0));
}

// The generator's complete folders of the five editions, pointed at in every way the program
// has: the current folder (the shareware edition) and its store-pack sub-folder (Gravlund
// 3-D), folders remembered in the ini file (Ossel v1.24, Wyrmfallow) and the browser
// (Thornreach): all five rows turn "Ready".
TEST_F(ProgramEndToEndTest, GeneratedFoldersOfAllFiveEditionsAreReady)
{
    TempFolder work;
    TempFolder remembered;
    EditionFolderWriter::Write(GetEditionFiles(GameId::OsselV113), work.Path());
    EditionFolderWriter::Write(GetEditionFiles(GameId::Gravlund3D), work.Path() / FindGameEdition(GameId::Gravlund3D)->storePackSubFolder);
    EditionFolderWriter::Write(GetEditionFiles(GameId::Thornreach), work.Path() / "thr");
    EditionFolderWriter::Write(GetEditionFiles(GameId::OsselV124), remembered.Path() / "ossel");
    EditionFolderWriter::Write(GetEditionFiles(GameId::Wyrmfallow), remembered.Path() / "wyrm");
    fs::create_directories(ConfigFolder());
    std::ofstream(IniPath()) << "pathosselv124=" << (remembered.Path() / "ossel").string() << "\n"
                             << "pathwyrmfallowv102=" << (remembered.Path() / "wyrm").string() << "\n";
    const std::vector<fs::path> entries = ListedFolders(work.Path());
    const size_t target =
        static_cast<size_t>(std::find(entries.begin(), entries.end(), work.Path() / "thr") - entries.begin());
    ASSERT_LT(target, entries.size());

    Start(work.Path());
    WaitForLauncher();
    // Pack rows: Gravlund 3-D, Ossel v1.24, Wyrmfallow, Thornreach; shareware rows: v1.12
    // (listed only), v1.13.
    ASSERT_TRUE(WaitFor([](const WindowImage& i) { return StatusHas(i, 274, 0, Green); }));
    for (int row : {0, 1, 2})
        EXPECT_TRUE(StatusHas(image, 274, row, Green)) << row;
    EXPECT_TRUE(StatusHas(image, 274, 3, Red));
    EXPECT_TRUE(StatusHas(image, 594, 1, Green));

    // Into "thr" with the browser, as a person would: Down past it, Up onto it, Return.
    ASSERT_NO_FATAL_FAILURE(SelectBrowserEntry(target, entries.size()));
    ASSERT_TRUE(PressUntil("Return", [](const WindowImage& i) { return StatusHas(i, 274, 3, Green); }));
    for (int row = 0; row < 4; row++) {
        EXPECT_TRUE(StatusHas(image, 274, row, Green)) << row;
        EXPECT_FALSE(StatusHas(image, 274, row, Red)) << row;
    }
    EXPECT_TRUE(StatusHas(image, 594, 1, Green));
    EXPECT_EQ(PressEscapeAndWait(), std::optional<int>(0)) << program->GetConsoleOutput();

    const std::vector<std::string> log = ReadLines(LogPath());
    for (const auto& [id, folder] : std::vector<std::pair<GameId, fs::path>>{
             {GameId::OsselV113, work.Path()},
             {GameId::OsselV124, remembered.Path() / "ossel"},
             {GameId::Wyrmfallow, remembered.Path() / "wyrm"},
             {GameId::Gravlund3D, work.Path() / FindGameEdition(GameId::Gravlund3D)->storePackSubFolder}})
        EXPECT_NE(std::find(log.begin(), log.end(), std::string(FindGameEdition(id)->name) + " detected at " + folder.string()),
                  log.end())
            << FindGameEdition(id)->name;
    const std::vector<std::string> ini = ReadLines(IniPath());
    EXPECT_NE(std::find(ini.begin(), ini.end(), "paththornreachv101=" + (work.Path() / "thr").string()), ini.end());
}

namespace {

// A display name no X server answers to.
std::string UnusedDisplayName()
{
    for (int number = 4000 + getpid() % 1000;; number++) {
        const std::string n = std::to_string(number);
        if (!fs::exists("/tmp/.X11-unix/X" + n) && !fs::exists("/tmp/.X" + n + "-lock"))
            return ":" + n;
    }
}

std::string GoldenDefaults()
{
    const char* root = std::getenv("HOLLOWDEEP_SOURCE_DIR");
    return ReadFileText(fs::path(root ? root : ".") / "tests/platform/data/DefaultSettings.ini");
}

std::string WithLine(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find("\n" + from + "\n");
    if (at != std::string::npos)
        text.replace(at + 1, from.size(), to);
    return text;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}

// Without a display SDL would fall back to a driver that shows nothing and the launcher would
// run unseen for ever; a video driver named on purpose is honoured.
TEST_F(ProgramEndToEndTest, WithoutADisplayItEndsAtOnceUnlessADriverIsNamed)
{
    TempFolder empty;
    const std::string unused = UnusedDisplayName();
    const struct {
        const char* what;
        std::map<std::string, std::string> environment;
        std::vector<std::string> unset;
        std::string why;
    } cases[] = {
        {"DISPLAY unset", {}, {"DISPLAY"}, "DISPLAY is not set"},
        {"no X server", {{"DISPLAY", unused}}, {}, "the X server named by DISPLAY (" + unused + ") cannot be reached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With no display the box cannot show either: standard error takes the message.
        std::vector<std::string> unset = c.unset;
        unset.insert(unset.end(), {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "HOLLOWDEEP_NO_MESSAGE_BOX"});
        Start(empty.Path(), {}, c.environment, unset);
        ASSERT_EQ(program->WaitForExit(StartTimeout), std::optional<int>(1)) << program->GetConsoleOutput();
        const std::string message = "No display to open the window on: " + c.why +
                                    ". Start Hollowdeep from a desktop session, or name a video driver in "
                                    "SDL_VIDEODRIVER.";
        EXPECT_NE(program->GetConsoleOutput().find("Hollowdeep: " + message + "\n"), std::string::npos)
            << program->GetConsoleOutput();
        const std::vector<std::string> log = ReadLines(LogPath());
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "FATAL ERROR: " + message);
        EXPECT_FALSE(fs::exists(IniPath()));
    }

    // Named on purpose, the off-screen driver is used: the program goes on to its window and
    // to the game start, where the missing game ends it.
    Start(empty.Path(), {"--ruinway"}, {{"SDL_VIDEODRIVER", "offscreen"}}, {"DISPLAY", "WAYLAND_DISPLAY"});
    ASSERT_EQ(program->WaitForExit(StartTimeout), std::optional<int>(1)) << program->GetConsoleOutput();
    const std::vector<std::string> log = ReadLines(LogPath());
    EXPECT_TRUE(HasLine(log, "Initializing OpenGL renderer"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().find("No display"), std::string::npos) << log.back();
}

// The fatal error's box fits the screen, and it does not keep the program from ending.
TEST_F(ProgramEndToEndTest, FatalErrorBoxFitsTheScreenAndSignalsStillEndTheProgram)
{
    TempFolder empty;
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Start(empty.Path(), {"--ruinway"}, {}, {"HOLLOWDEEP_NO_MESSAGE_BOX"});
        client = std::make_unique<X11Client>(server.GetDisplayName());
        ASSERT_TRUE(client->WaitForWindowTitled("Hollowdeep", StartTimeout)) << program->GetConsoleOutput();
        // The report is a line of some 280 characters; unbroken it makes a box wider than the
        // server's 1024-pixel screen.
        const int width = client->GetWindowWidth();
        EXPECT_GT(width, 0);
        EXPECT_LE(width, 800);
        EXPECT_TRUE(program->IsRunning()) << "the box waits for the player";
        program->Signal(signal);
        EXPECT_EQ(program->WaitForExit(StepTimeout), std::optional<int>(1)) << program->GetConsoleOutput();
        // The box went with the program.
        const auto end = std::chrono::steady_clock::now() + StepTimeout;
        while (client->HasWindowTitled("Hollowdeep") && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(20ms);
        EXPECT_FALSE(client->HasWindowTitled("Hollowdeep"));
        const std::vector<std::string> log = ReadLines(LogPath());
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().rfind("FATAL ERROR: Failed to detect game files! ", 0), 0u) << log.back();
    }
}

TEST_F(ProgramEndToEndTest, NumberKeyAndEscapeTogetherQuitWithoutStartingAGame)
{
    // '1' alone would end in the fatal error: the first game is not here.
    TempFolder empty;
    Start(empty.Path());
    WaitForLauncher();
    client->SetKeys({"1", "Escape"}, true);
    EXPECT_EQ(program->WaitForExit(StepTimeout), std::optional<int>(0)) << program->GetConsoleOutput();
    client->SetKeys({"1", "Escape"}, false);
    for (const std::string& line : ReadLines(LogPath()))
        EXPECT_EQ(line.rfind("FATAL ERROR", 0), std::string::npos) << line;
    EXPECT_TRUE(fs::exists(IniPath())) << "shut down in order";
}

// A folder's name comes back from the ini file whole, or not at all: it never sets anything
// else.
TEST_F(ProgramEndToEndTest, FolderNamesWithEqualsSignsAndLineBreaksNeverChangeOtherSettings)
{
    TempFolder empty;
    const struct {
        const char* what;
        const char* name;
        GameId game;
        int row;
        const char* iniKey;
        bool remembered;
    } cases[] = {
        {"equals sign", "key=value", GameId::Thornreach, 3, "paththornreachv101", true},
        {"line breaks", "games\rfov=44\nvsync=Disabled", GameId::Wyrmfallow, 2, "pathwyrmfallowv102", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(ConfigFolder());
        TempFolder work;
        fs::create_directories(work.Path() / "alpha");
        const fs::path gameFolder = work.Path() / c.name;
        EditionFolderWriter::Write(GetEditionFiles(c.game), gameFolder);
        const std::vector<fs::path> entries = ListedFolders(work.Path());
        const size_t target =
            static_cast<size_t>(std::find(entries.begin(), entries.end(), gameFolder) - entries.begin());
        ASSERT_LT(target, entries.size());

        // Browse into the folder: the game is found; quit.
        Start(work.Path());
        WaitForLauncher();
        ASSERT_NO_FATAL_FAILURE(SelectBrowserEntry(target, entries.size()));
        ASSERT_TRUE(PressUntil("Return", [&](const WindowImage& i) { return StatusHas(i, 274, c.row, Green); }));
        ASSERT_EQ(PressEscapeAndWait(), std::optional<int>(0)) << program->GetConsoleOutput();
        const std::string expected = c.remembered
            ? WithLine(GoldenDefaults(), std::string(c.iniKey) + "=", std::string(c.iniKey) + "=" + gameFolder.string())
            : GoldenDefaults();
        EXPECT_EQ(ReadFileText(IniPath()), expected);
        if (!c.remembered) {
            EXPECT_TRUE(HasLine(ReadLines(LogPath()), "WARNING: " + std::string(FindGameEdition(c.game)->name) +
                                                          " was found in a folder whose name holds a line break; "
                                                          "it is not remembered"));
        }

        // Start again elsewhere: a remembered game is found, and no setting changed.
        Start(empty.Path());
        WaitForLauncher();
        ASSERT_TRUE(WaitFor([&](const WindowImage& i) {
            return StatusHas(i, 274, c.row, c.remembered ? Green : Red);
        }));
        EXPECT_EQ(PressEscapeAndWait(), std::optional<int>(0)) << program->GetConsoleOutput();
        EXPECT_EQ(ReadFileText(IniPath()), expected);
    }
}

// An ini file that is there but cannot be read whole keeps the player's settings: the
// program starts with the defaults and leaves the file as it was.
TEST_F(ProgramEndToEndTest, IniFileThatCannotBeReadWholeIsLeftAsItWas)
{
    TempFolder work;
    const fs::path fifo = work.Path() / "settings.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    // Larger than the program reads: sparse, so nothing is written to disk.
    fs::create_directories(ConfigFolder());
    std::ofstream(IniPath()) << "fov=30\n";
    fs::resize_file(IniPath(), 17 * 1024 * 1024);
    Start(work.Path());
    WaitForLauncher();
    EXPECT_EQ(PressEscapeAndWait(), std::optional<int>(0)) << program->GetConsoleOutput();
    EXPECT_EQ(fs::file_size(IniPath()), 17u * 1024 * 1024);
    EXPECT_EQ(ReadFileText(IniPath()).substr(0, 7), "fov=30\n");
    const std::vector<std::string> log = ReadLines(LogPath());
    EXPECT_TRUE(HasLine(log, "WARNING: Ini file " + IniPath().string() +
                                 " was not read: it is larger than 16777216 bytes; it keeps its settings and is not "
                                 "written at exit"));

    // A FIFO given as the ini file is neither read (nothing waits for a writer) nor replaced.
    Start(work.Path(), {"--ini", fifo.string()});
    WaitForLauncher();
    EXPECT_EQ(PressEscapeAndWait(), std::optional<int>(0)) << program->GetConsoleOutput();
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(HasLine(ReadLines(LogPath()), "WARNING: Ini file " + fifo.string() +
                                                  " was not read: it is not a regular file; it keeps its settings "
                                                  "and is not written at exit"));
}
