/*
 * Drives the real program through a GameSession and judges window captures against a GameReference
 * built for one edition. It covers starting by command-line option or from the launcher, playing
 * the intro, walking, using the menu, saving, quitting and loading. Most methods build a
 * GameSession::Picture, a test over one captured image, and hand it to the session's WaitFor,
 * PressUntil or HoldUntil. SameView and SameOutline compare only the lower two thirds of the 3-D
 * view, which is the area these checks rely on. The constructor writes the test ini before any
 * start, and ReadSavedPosition reads the player's place from a saved file at fixed offsets.
 */
#include "tests/app/PlayedGame.h"

#include "engine/IGame.h"
#include "platform/Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace fs = std::filesystem;

namespace {

// What the tests change of the defaults: without depth shading every surface of the 3-D
// view shows its texture's own colours, so a colour found in a frame tells what is there.
constexpr const char* TestIni = "depthshading=Disabled\n";

// The palette indexes the checks look for: the fill of banner and menu boxes, banner text, menu
// titles and the selected row.
constexpr int32_t BoxColour = 7;
constexpr int32_t BannerTextColour = 8;
constexpr int32_t MenuTitleColour = 14;
constexpr int32_t SelectedRowColour = 11;

// Assembles four bytes as a little-endian value whatever the host's byte order, then copies those
// bits into a float, which assumes a 4-byte float.
float ReadFloat(const std::vector<uint8_t>& bytes, size_t at)
{
    uint32_t bits = static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                    static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

std::optional<SavedPosition> ReadSavedPosition(const fs::path& path)
{
    // Header of 40 bytes, the level's width and height, both planes, the lightning time,
    // then the player's record: kind, x, y, ... and its angle at 33.
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    // Fewer than 44 bytes cannot hold the level's width and height.
    if (bytes.size() < 44)
        return std::nullopt;
    const size_t width = static_cast<size_t>(bytes[40] | bytes[41] << 8);
    const size_t height = static_cast<size_t>(bytes[42] | bytes[43] << 8);
    // Each cell takes 4 bytes across both planes. For a 64 x 64 level the record starts at 48 +
    // 16384 = 16432, with x at 16434, y at 16438 and the angle at 16465.
    const size_t player = 48 + 4 * width * height;
    // The angle's four bytes end at offset 37 of the record.
    if (bytes.size() < player + 37)
        return std::nullopt;
    return SavedPosition{ReadFloat(bytes, player + 2), ReadFloat(bytes, player + 6), ReadFloat(bytes, player + 33)};
}

// Compares from a third of the way down the view to its bottom, counting pixels near in colour,
// and needs 97% of them alike. Of 1000 pixels compared, 970 must match. Images of different sizes,
// an empty image, or a view lying wholly outside the image give false.
bool SameView(const WindowImage& a, const WindowImage& b, const LogicalRect& view)
{
    if (a.width != b.width || a.height != b.height || a.width == 0)
        return false;
    const WindowPoint topLeft = ToWindowPoint(a, view.left, view.top + view.Height() / 3);
    const WindowPoint bottomRight = ToWindowPoint(a, view.right, view.bottom);
    size_t compared = 0;
    size_t alike = 0;
    for (int y = std::max(topLeft.y, 0); y < std::min(bottomRight.y, a.height); y++) {
        for (int x = std::max(topLeft.x, 0); x < std::min(bottomRight.x, a.width); x++) {
            compared++;
            alike += IsNearColour(a.At(x, y), b.At(x, y)) ? 1 : 0;
        }
    }
    return compared > 0 && alike >= compared * 97 / 100;
}

// Compares where colours change rather than the colours themselves. Each pixel gets bit 1 when it
// differs from its right neighbour and bit 2 when it differs from the one below, and 98% of these
// patterns must match. The loops stop one short of the last column and row so both neighbours
// exist.
bool SameOutline(const WindowImage& a, const WindowImage& b, const LogicalRect& view)
{
    if (a.width != b.width || a.height != b.height || a.width == 0)
        return false;
    const WindowPoint topLeft = ToWindowPoint(a, view.left, view.top + view.Height() / 3);
    const WindowPoint bottomRight = ToWindowPoint(a, view.right, view.bottom);
    const auto edges = [](const WindowImage& image, int x, int y) {
        return (image.At(x, y) != image.At(x + 1, y) ? 1 : 0) | (image.At(x, y) != image.At(x, y + 1) ? 2 : 0);
    };
    size_t compared = 0;
    size_t alike = 0;
    for (int y = std::max(topLeft.y, 0); y < std::min(bottomRight.y, a.height - 1); y++) {
        for (int x = std::max(topLeft.x, 0); x < std::min(bottomRight.x, a.width - 1); x++) {
            compared++;
            alike += edges(a, x, y) == edges(b, x, y) ? 1 : 0;
        }
    }
    return compared > 0 && alike >= compared * 98 / 100;
}

PlayedGame::PlayedGame(GameId id, const std::string& savedGamesFolder) : savedGamesFolder(savedGamesFolder)
{
    // The edition's game files go into the work folder's "game" sub-folder.
    reference = std::make_unique<GameReference>(id, work.Path() / "game");
    // Written before any start so that every run of the program reads it.
    session.WriteIni(TestIni);
}

fs::path PlayedGame::SavedGame(const std::string& name) const
{
    // Names are stored upper-cased, so "reg1" becomes "REG1.sav" in the game's saved-games folder.
    std::string file = name;
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::toupper(c); });
    return session.SavedGamesFolder(savedGamesFolder) / (file + ".sav");
}

bool PlayedGame::StartWithOption()
{
    // Started with the edition's command-line option, so the launcher is skipped. Success needs
    // both the game's window title and its log line.
    session.Start(Folder(), {reference->Edition().commandLineOption});
    return session.WaitForTitle(reference->WindowTitle()) &&
           session.WaitForLogLine("Initializing game " + reference->Game().GetName());
}

bool PlayedGame::StartFromLauncher()
{
    session.Start(Folder());
    // Without an option the program opens the launcher, whose title carries the program's version.
    if (!session.WaitForTitle("Hollowdeep " + GetVersionString()))
        return false;
    const std::string key(1, reference->Edition().launcherKey);
    // The launcher looks at the number keys as held: the key stays down until the game's
    // title shows.
    session.SetKeyHeld(key, true);
    const bool started = session.WaitForTitle(reference->WindowTitle(), GameSession::StepTimeout);
    // The key is let go whether or not the game started.
    session.SetKeyHeld(key, false);
    return started && session.WaitForLogLine("Initializing game " + reference->Game().GetName());
}

GameSession::Picture PlayedGame::StartView(uint8_t index)
{
    const StartViewColours colours = reference->StartView(index);
    // Shared, so every copy of the returned test uses the one ExpectedScreen.
    auto statusBar = std::make_shared<ExpectedScreen>(reference->StatusBar());
    const LogicalRect view = reference->ViewArea();
    // The status bar fills the screen from the bottom of the view down, and at least 90% of it
    // must match.
    const LogicalRect statusArea{0, view.bottom, ExpectedScreen::Width, ExpectedScreen::Height};
    return [colours, statusBar, statusArea](const WindowImage& image) {
        return ShowsStartView(image, colours) && statusBar->Match(image, statusArea) >= 0.9;
    };
}

std::optional<WindowImage> PlayedGame::SteadyView()
{
    // Half a second at walking pace is more than two tiles: a view that stays the same over
    // it is at rest, and a fade of the screen does not last past the next look.
    constexpr auto Spacing = std::chrono::milliseconds(500);
    const LogicalRect view = reference->ViewArea();
    // The whole search is bounded by one step timeout.
    const auto end = std::chrono::steady_clock::now() + GameSession::StepTimeout;
    WindowImage before = session.Capture();
    while (std::chrono::steady_clock::now() < end) {
        const auto next = std::chrono::steady_clock::now() + Spacing;
        // Each round waits for at least ten frames and until half a second has passed, so slow
        // frames do not shorten it. A failed frame wait ends the search.
        do {
            if (!session.WaitForFrames(10))
                return std::nullopt;
        } while (std::chrono::steady_clock::now() < next);
        WindowImage now = session.Capture();
        // The later capture is returned, so it shows the view at rest.
        if (SameOutline(before, now, view))
            return now;
        before = std::move(now);
    }
    ADD_FAILURE() << "the 3-D view did not come to rest\n" << session.ConsoleOutput();
    return std::nullopt;
}

bool PlayedGame::HoldUntilStopped(const std::vector<std::string>& keys, const std::string& what)
{
    const LogicalRect view = reference->ViewArea();
    const WindowImage start = session.Capture();
    // If the view never changes from the capture taken before the keys went down, nothing moved,
    // and false is returned without waiting for rest.
    session.SetKeysHeld(keys, true);
    const bool moved = session.WaitFor(what + " (moving first)",
                                       [&](const WindowImage& image) { return !SameView(image, start, view); });
    const bool stopped = moved && SteadyView().has_value();
    // The keys are let go in every case, then three frames pass so the release takes effect.
    session.SetKeysHeld(keys, false);
    return session.WaitForFrames(3) && stopped;
}

GameSession::Picture PlayedGame::Banner(uint8_t index)
{
    const std::string name = reference->LevelName(index);
    const LogicalRect view = reference->ViewArea();
    // A box of w x h cells centred on the 40 x 15 cells of the view, filled in colour 7, with
    // its lines of text.
    int w = std::max<int>(20, static_cast<int>(name.size()));
    int h = 5;
    std::vector<TextInk> lines;
    if (name.empty()) {
        const std::string text = reference->Game().GetId() == GameId::Wyrmfallow ? "You enter a new area ..."
                                                                               : "A new challenge awaits you.";
        w = static_cast<int>(text.size());
        h = 3;
        lines.push_back(reference->Text(3, text, BannerTextColour, 160, 56, true));
    } else {
        lines.push_back(reference->Text(3, "You have arrived at", BannerTextColour, 160, 49, true));
        lines.push_back(reference->Text(3, name, BannerTextColour, 160, 58, true));
    }
    // The division happens before the multiply, so odd margins round down. With an 11-character
    // name, w = 20 and h = 5, giving x = 80, y = 40 and an inside of (90, 50) to (230, 70).
    const double x = (40 - w) / 2 * 8;
    const double y = (15 - h) / 2 * 8;
    const LogicalRect inside{x + 10, y + 10, x + 8 * w - 10, y + 8 * h - 10};
    // Everything is captured by value, so the test outlives this call.
    return [view, inside, lines](const WindowImage& image) {
        // The banner blacks the view out around its box.
        return IsNearColour(LogicalPixel(image, view.left + 4, view.top + 4), 0) &&
               IsNearColour(LogicalPixel(image, view.right - 5, view.bottom - 5), 0) &&
               LogicalRegionHas(image, inside, EgaRgb(BoxColour)) &&
               std::all_of(lines.begin(), lines.end(), [&](const TextInk& line) { return ShowsText(image, line); });
    };
}

bool PlayedGame::WaitForAnIntroPage()
{
    const std::vector<ExpectedScreen> pages = reference->IntroPages();
    // With no pages, any_of is always false and the wait could only time out.
    EXPECT_FALSE(pages.empty());
    return session.WaitFor("an intro page", [&](const WindowImage& image) {
        return std::any_of(pages.begin(), pages.end(),
                           [&](const ExpectedScreen& page) { return page.Match(image) >= 0.9; });
    });
}

bool PlayedGame::PlayIntroToLevel(char difficultyKey)
{
    // The intro's pages show in turn until Return.
    if (!WaitForAnIntroPage())
        return false;
    const ExpectedScreen question = reference->DifficultyQuestion();
    // Each step presses a key and waits for the screen it leads to. The first step that fails ends
    // the intro with false.
    if (!session.Press("Return") ||
        !session.WaitFor("the difficulty question", [&](const WindowImage& i) { return question.Match(i) >= 0.9; }))
        return false;
    // Only 'w' leads to the warrior page; any other key expects the novice one.
    const ExpectedScreen chosen = difficultyKey == 'w' ? reference->WarriorChosen() : reference->NoviceChosen();
    if (!session.Press(std::string(1, difficultyKey)) ||
        !session.WaitFor("the chosen difficulty's page", [&](const WindowImage& i) { return chosen.Match(i) >= 0.9; }))
        return false;
    const ExpectedScreen last = reference->LastPicture();
    if (!session.Press("Return") ||
        !session.WaitFor("the last intro picture", [&](const WindowImage& i) { return last.Match(i) >= 0.9; }))
        return false;
    return session.Press("Return") && session.WaitFor("level 0 from its start", StartView(0));
}

bool PlayedGame::HoldUntilLevel(const std::vector<std::string>& keys, uint8_t index, const WindowImage& start)
{
    return HoldUntilLevel(keys, index, start, Banner(index));
}

bool PlayedGame::HoldUntilLevel(const std::vector<std::string>& keys, uint8_t index, const WindowImage& start,
                                const GameSession::Picture& banner)
{
    const GameSession::Picture startView = StartView(index);
    const LogicalRect view = reference->ViewArea();
    bool away = false;
    // A frame matching the banner ends the hold at once. Frames that still look like `start` do
    // not count until some frame has differed from it. After that, a return to `start` ends the
    // hold only when the level's start view also shows.
    return session.HoldUntil(keys, "level " + std::to_string(index) + "'s banner or start",
                             [&](const WindowImage& image) {
                                 if (banner(image))
                                     return true;
                                 const bool atStart = SameView(image, start, view);
                                 away = away || !atStart;
                                 return away && atStart && startView(image);
                             });
}

bool PlayedGame::WalkToExitQuestion()
{
    const TextInk question = reference->StatusBarText("Pass this way?      Y/N");
    // Up stays held until the exit question shows on the status bar.
    return session.HoldUntil({"Up"}, "the exit question",
                             [question](const WindowImage& image) { return ShowsText(image, question); });
}

GameSession::Picture PlayedGame::MenuPage(const std::string& title)
{
    const TextInk ink = reference->Text(3, title, MenuTitleColour, 160, 12, true);
    // The menu stands in a box of colour 7 from (16, 8) to (304, 112); its lower left holds
    // no row.
    return [ink](const WindowImage& image) {
        return ShowsText(image, ink) && LogicalRegionHas(image, {18, 96, 56, 108}, EgaRgb(BoxColour));
    };
}

GameSession::Picture PlayedGame::MenuRowSelected(const std::string& label, int row, int listX)
{
    const TextInk ink = reference->Text(3, label, SelectedRowColour, listX, 30 + 10 * row, false);
    return [ink](const WindowImage& image) { return ShowsText(image, ink); };
}

bool PlayedGame::OpenMenu(const std::string& pageTitle)
{
    // Escape opens the menu on the page it was last left on, which is what `pageTitle` names.
    return session.Press("Escape") && session.WaitFor("the menu's page \"" + pageTitle + "\"", MenuPage(pageTitle));
}

bool PlayedGame::BackToMainPage()
{
    return session.Press("Escape") && session.WaitFor("the menu's main page", MenuPage("Main Menu"));
}

bool PlayedGame::SaveOnSavePage(const std::string& name)
{
    // Return starts typing a name into the first row, which shows its cursor; Return again
    // saves under it.
    const TextInk cursor = reference->Text(3, "_", SelectedRowColour, 60, 30, false);
    // The cursor is an underscore in the selected colour at (60, 30).
    if (!session.Press("Return") ||
        !session.WaitFor("the name being typed", [&](const WindowImage& i) { return ShowsText(i, cursor); }))
        return false;
    // The save counts as done once its file exists and three more frames have passed.
    return session.Type(name) && session.Press("Return") && session.WaitForFile(SavedGame(name)) &&
           session.WaitForFrames(3);
}

bool PlayedGame::QuitOnMainPage()
{
    // The farewell stays on the status line for two seconds, then the program ends: the end
    // is what is waited for, as frames may come too slowly to show the farewell, and Return
    // stays down until then, as a press waits for frames after it that may never come.
    if (!session.PressUntil("Down", "\"Quit\" selected", MenuRowSelected("Quit", 5)))
        return false;
    // Gives the program's exit code, and success requires exit code 0. The console output is
    // printed when it differs.
    const std::optional<int> code = session.PressUntilExit("Return");
    EXPECT_EQ(code, std::optional<int>(0)) << session.ConsoleOutput();
    return code == std::optional<int>(0);
}

bool PlayedGame::SelectSavedGame(const std::string& name)
{
    std::string label = name;
    // The load page lists names upper-cased, as SavedGame stores them.
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::toupper(c); });
    // The load page lists the saved games from (60, 30), one row every 10 pixels.
    std::vector<GameSession::Picture> rows;
    // The selected name may be on any of the first eight rows, so Down is pressed until one of
    // them shows it.
    for (int row = 0; row < 8; row++)
        rows.push_back(MenuRowSelected(label, row, 60));
    return session.PressUntil("Down", "\"" + label + "\" selected on the load page", [rows](const WindowImage& image) {
        return std::any_of(rows.begin(), rows.end(), [&](const GameSession::Picture& p) { return p(image); });
    });
}

bool PlayedGame::LoadSavedGame(const std::string& name, const WindowImage& before)
{
    const LogicalRect view = reference->ViewArea();
    // F4 opens the load page directly. The load counts as done when the lower two thirds of the
    // view match the view captured before the save.
    return session.Press("F4") && session.WaitFor("the load page", MenuPage("Load Game")) && SelectSavedGame(name) &&
           session.Press("Return") &&
           session.WaitFor("the saved game's view",
                           [&](const WindowImage& image) { return SameView(image, before, view); });
}
