/*
 * Tests the launcher's folder browser state and its drawn screen. The LauncherState tests build
 * temporary folder trees holding sub-folders and sparse game files. They then move the selection,
 * enter folders and rebuild the game lists, checking the selected and first visible rows, the
 * browse folder and each entry's status against a detection map. The LauncherScreen tests draw
 * into a RecordingRenderer and read back its recorded bars and glyphs, finding text by its line,
 * colour and horizontal range through TextAt and FirstX.
 */
#include "platform/app/LauncherScreen.h"
#include "platform/app/LauncherState.h"

#include "platform/PlayerInput.h"
#include "platform/SystemSDL.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/SparseGameFiles.h"
#include "tests/support/TempFolder.h"

#include "games/GameEditions.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The data files of an edition of the registry.
const GameFileSizeTable& FilesOf(GameId id)
{
    // The registry lookup is dereferenced without a check, so only ids the registry lists may be
    // passed.
    return *FindGameEdition(id)->files;
}

// The selected entry's index and the index of the entry shown in the folder list's top row.
struct Position {
    uint32_t selected;
    uint32_t firstVisible;
};

// The step text goes into each failure message to tell which step went wrong.
void ExpectPosition(const LauncherState& state, Position expected, const std::string& step)
{
    EXPECT_EQ(state.GetSelected(), expected.selected) << step;
    EXPECT_EQ(state.GetFirstVisible(), expected.firstVisible) << step;
}

// A folder whose browser list has ".." and `count` sub-folders, named so they sort in order.
void MakeSubFolders(const fs::path& folder, int count)
{
    // create_directories also makes `folder` itself, so it need not exist. Names stay in number
    // order only up to ten folders, as "sub10" would sort before "sub2".
    for (int i = 0; i < count; i++)
        fs::create_directories(folder / ("sub" + std::to_string(i)));
}

// Reduces the entries to their statuses so a whole list can be compared with one EXPECT_EQ.
std::vector<LauncherEntryStatus> Statuses(const std::vector<LauncherGameEntry>& list)
{
    std::vector<LauncherEntryStatus> statuses;
    for (const LauncherGameEntry& entry : list)
        statuses.push_back(entry.status);
    return statuses;
}

}

// Four rows are visible. Up from entry 0 wraps to entry 9 with row 9 - 4 + 1 = 6 on top. Down from
// row 3 to entry 4 scrolls the top to 1. Up from 2 to entry 1 scrolls the top back to 1.
TEST(LauncherStateTest, UpAndDownWrapAndKeepTheSelectionInView)
{
    TempFolder folder;
    MakeSubFolders(folder.Path(), 9); // ten entries with ".."
    SystemSDL system(folder.Path());
    LauncherState state(system, folder.Path());
    ASSERT_EQ(state.GetFolderEntries().size(), 10u);
    ExpectPosition(state, {0, 0}, "start");

    // One key press and the position expected right after it.
    struct Step {
        const char* key;
        Position after;
    };
    const Step steps[] = {
        {"Up", {9, 6}}, // wraps to the last entry and shows the last four
        {"Up", {8, 6}},
        {"Down", {9, 6}},
        {"Down", {0, 0}}, // wraps to the first
        {"Down", {1, 0}},
        {"Down", {2, 0}},
        {"Down", {3, 0}},
        {"Down", {4, 1}}, // scrolls one row
        {"Down", {5, 2}},
        {"Up", {4, 2}},
        {"Up", {3, 2}},
        {"Up", {2, 2}},
        {"Up", {1, 1}}, // scrolls back
    };
    int number = 0;
    for (const Step& step : steps) {
        // Any key name other than "Up" moves down.
        if (std::string(step.key) == "Up")
            state.SelectPrevious();
        else
            state.SelectNext();
        ExpectPosition(state, step.after, "step " + std::to_string(number++) + " " + step.key);
    }
}

// With three entries, fewer than the four rows, the top row stays 0 while the selection wraps both
// ways.
TEST(LauncherStateTest, ShortListsWrapWithoutScrolling)
{
    TempFolder folder;
    MakeSubFolders(folder.Path(), 2);
    SystemSDL system(folder.Path());
    LauncherState state(system, folder.Path());
    state.SelectPrevious();
    ExpectPosition(state, {2, 0}, "up from the first");
    state.SelectNext();
    ExpectPosition(state, {0, 0}, "down from the last");
}

// Wyrmfallow's files sit in a sub-folder of the start folder and Thornreach's in its parent. Each
// is found only once the browser enters that folder.
TEST(LauncherStateTest, EnteringFoldersChecksThemForGamesNotFoundYet)
{
    TempFolder root;
    const fs::path start = root.Path() / "start";
    MakeSubFolders(start, 5);
    WriteSparseGameFiles(start / "sub3", FilesOf(GameId::Wyrmfallow));
    WriteSparseGameFiles(root.Path(), FilesOf(GameId::Thornreach));

    // The configuration folder lies beside the browsed tree, so it never shows among the start
    // folder's entries.
    SystemSDL system(root.Path() / "config");
    DetectionMap detections = MakeDetectionMap(GetGameDetectionRows());
    // Only the start folder itself is checked, and it holds neither game's files.
    DetectGamesInFolder(detections, start);
    LauncherState state(system, start);
    state.RebuildGameLists(detections);
    using S = LauncherEntryStatus;
    // The four pack entries follow number keys 1 to 4: Gravlund3D, OsselV124, Wyrmfallow and
    // Thornreach.
    const std::vector<S> nothingFound = {S::NotFound, S::NotFound, S::NotFound, S::NotFound};
    ASSERT_EQ(Statuses(state.GetPackList()), nothingFound);
    // The first shareware entry is listed only, so its status is NotAvailable whatever the
    // detection found.
    EXPECT_EQ(Statuses(state.GetSharewareList()), (std::vector<S>{S::NotAvailable, S::NotFound}));

    // Into sub3 (entry 4, below the first four rows): selected and first row start over.
    for (int i = 0; i < 4; i++)
        state.SelectNext();
    // Four Downs from entry 0 reach entry 4, one past the last visible row, so the top row moves
    // to 1.
    ExpectPosition(state, {4, 1}, "on sub3");
    state.ActivateSelected(system, detections);
    EXPECT_EQ(state.GetBrowseFolder(), start / "sub3");
    // The sparse game files are plain files, so sub3 lists nothing but "..".
    EXPECT_EQ(state.GetFolderEntries(), std::vector<std::string>{".."});
    ExpectPosition(state, {0, 0}, "inside sub3");
    EXPECT_EQ(GetGameFolder(detections, GameId::Wyrmfallow), start / "sub3");
    // A folder check that changes the detections leaves the lists empty until RebuildGameLists
    // runs again.
    EXPECT_TRUE(state.GetPackList().empty()) << "emptied for the next frame";
    state.RebuildGameLists(detections);
    EXPECT_EQ(Statuses(state.GetPackList()), (std::vector<S>{S::NotFound, S::NotFound, S::Ready, S::NotFound}));

    // Up twice: the parent is checked too, and its Thornreach files are found.
    state.ActivateSelected(system, detections);
    EXPECT_EQ(state.GetBrowseFolder(), start);
    // Entering a folder sets the selection back to entry 0, "..", so a second activation goes up
    // again.
    state.ActivateSelected(system, detections);
    EXPECT_EQ(state.GetBrowseFolder(), root.Path());
    state.RebuildGameLists(detections);
    // Thornreach, the fourth entry, is found in the root folder just reached.
    EXPECT_EQ(Statuses(state.GetPackList()), (std::vector<S>{S::NotFound, S::NotFound, S::Ready, S::Ready}));
    // A game once found stays where it was found.
    EXPECT_EQ(GetGameFolder(detections, GameId::Wyrmfallow), start / "sub3");
}

TEST(LauncherStateTest, GoingUpFromTheRootShowsTheRootsAndChecksNothing)
{
    TempFolder config;
    SystemSDL system(config.Path());
    DetectionMap detections = MakeDetectionMap(GetGameDetectionRows());
    // At "/" the entry list still begins with "..", which is what the next activation selects.
    LauncherState state(system, "/");
    state.RebuildGameLists(detections);
    state.ActivateSelected(system, detections); // ".." at "/"
    // An empty browse folder stands for the list of roots; here the only root is "/".
    EXPECT_TRUE(state.GetBrowseFolder().empty());
    EXPECT_EQ(state.GetFolderEntries(), std::vector<std::string>{"/"});
    // These are the four entries from the rebuild above, because no folder check cleared them.
    EXPECT_EQ(state.GetPackList().size(), 4u) << "nothing was checked, so nothing is rebuilt";
    EXPECT_EQ(GetDetectionResult(detections, GameId::Gravlund3D).gameId, GameId::None);

    state.ActivateSelected(system, detections); // into "/"
    EXPECT_EQ(state.GetBrowseFolder(), fs::path("/"));
    ASSERT_GE(state.GetFolderEntries().size(), 2u);
    EXPECT_EQ(state.GetFolderEntries()[0], "..");
    // Entering "/" checks it, and the check clears the lists.
    EXPECT_TRUE(state.GetPackList().empty());
    EXPECT_EQ(GetGameFolder(detections, GameId::Gravlund3D), fs::path("/"));
}

// Only the last path component is shown. ".." and "/" have no component to strip and stay whole.
TEST(LauncherStateTest, FolderRowsShowTheLastComponent)
{
    EXPECT_EQ(GetFolderRowText("/home/player/games"), "games");
    EXPECT_EQ(GetFolderRowText(".."), "..");
    EXPECT_EQ(GetFolderRowText("/"), "/");
}

// When two keys are held, the cases show the higher number that names a game winning, whatever
// order the keys were set in. '6' beats '1' or '2', while '1' beats '5', which names no game.
TEST(LauncherStateTest, NumberKeysChooseGamesAndTheLastHeldWins)
{
    struct Case {
        std::vector<char> held;
        GameId expected;
    };
    const Case cases[] = {
        {{}, GameId::None},
        {{'1'}, GameId::Gravlund3D},
        {{'2'}, GameId::OsselV124},
        {{'3'}, GameId::Wyrmfallow},
        {{'4'}, GameId::Thornreach},
        {{'5'}, GameId::None}, // listed only
        {{'6'}, GameId::OsselV113},
        {{'2', '6'}, GameId::OsselV113},
        {{'6', '1'}, GameId::OsselV113},
        {{'1', '5'}, GameId::Gravlund3D},
    };
    for (const Case& c : cases) {
        PlayerInput input;
        // Every digit key is first set released, so each has a defined state before the held ones
        // are pressed.
        for (char key : std::string_view("0123456789"))
            input.SetKeyState(key, false);
        for (char key : c.held)
            input.SetKeyState(key, true);
        // The held keys are printed as a string to tell which case failed.
        EXPECT_EQ(GetGameOfHeldNumberKey(input), c.expected) << std::string(c.held.begin(), c.held.end());
    }
}

namespace {

// The characters of the glyphs of one colour on one line, in drawing order.
std::string TextAt(const std::vector<GlyphItem>& glyphs, int y, int32_t colour, int minX = 0, int maxX = 640)
{
    // A glyph counts when its y matches exactly and its x lies in [minX, maxX). The default range
    // covers the whole 640-pixel width, and 320 splits the screen's two halves.
    std::string text;
    for (const GlyphItem& glyph : glyphs)
        if (glyph.y == y && glyph.colour == colour && glyph.x >= minX && glyph.x < maxX)
            text += static_cast<char>(glyph.character);
    return text;
}

int FirstX(const std::vector<GlyphItem>& glyphs, int y, int32_t colour, int minX = 0, int maxX = 640)
{
    // The x of the first matching glyph in drawing order, which is the left edge of text drawn
    // left to right, or -1 when no glyph matches.
    for (const GlyphItem& glyph : glyphs)
        if (glyph.y == y && glyph.colour == colour && glyph.x >= minX && glyph.x < maxX)
            return glyph.x;
    return -1;
}

}

TEST(LauncherScreenTest, BoxIsDrawnFromBarsInItsOrder)
{
    RecordingRenderer renderer;
    LauncherScreen screen(renderer);
    TextDrawList text(renderer.GetDefaultFont(10));
    screen.DrawBox(2, 48, 316, 68, "Shareware", text);
    // Each bar is read as x, y, width, height and colour. The outer border is light on the top and
    // right, colour 15, and dark on the bottom and left, colour 8. A frame of colour 7 follows,
    // then an inner border in the opposite shading, the fill of colour 8, and last the caption
    // band of colour 7.
    const std::vector<std::vector<int64_t>> expected = {
        {2, 48, 316, 1, 15}, {2, 115, 316, 1, 8}, {2, 49, 2, 66, 8}, {316, 49, 2, 66, 15},
        {4, 49, 312, 3, 7}, {4, 112, 312, 3, 7}, {4, 52, 6, 60, 7}, {310, 52, 6, 60, 7},
        {10, 52, 300, 1, 1}, {10, 111, 300, 1, 9}, {10, 53, 2, 58, 9}, {308, 53, 2, 58, 1},
        {12, 53, 296, 58, 8},
        {12, 53, 296, 11, 7},
    };
    std::vector<std::vector<int64_t>> bars;
    for (const auto* call : renderer.CallsNamed("Render2DBar"))
        bars.push_back(call->args);
    EXPECT_EQ(bars, expected);
    // The caption: black, centred on the box's middle, one row below the band's top.
    const int width = text.GetTextWidth("Shareware");
    EXPECT_EQ(TextAt(text.GetGlyphs(), 54, 0), "Shareware");
    // Centred on 2 + 316 / 2 = 160, the middle of the box.
    EXPECT_EQ(FirstX(text.GetGlyphs(), 54, 0), 2 + 316 / 2 - width / 2);

    renderer.ClearCalls();
    TextDrawList none(renderer.GetDefaultFont(10));
    // With no caption the band is left out, leaving 13 bars and no glyphs.
    screen.DrawBox(0, 0, 40, 20, nullptr, none);
    EXPECT_EQ(renderer.Count("Render2DBar"), 13u);
    EXPECT_TRUE(none.GetGlyphs().empty());
}

TEST(LauncherScreenTest, PlacesListsStatusesAndFolderRows)
{
    TempFolder root;
    const fs::path start = root.Path() / "start";
    // Eight sub-folders, the long name and ".." make ten entries. "xxx…END" sorts after "sub7", so
    // it comes last.
    MakeSubFolders(start, 8);
    const std::string longName(120, 'x');
    fs::create_directories(start / (longName + "END"));
    // The OsselV113 files in the start folder make the second shareware entry Ready.
    WriteSparseGameFiles(start, FilesOf(GameId::OsselV113));
    SystemSDL system(root.Path() / "config");
    DetectionMap detections = MakeDetectionMap(GetGameDetectionRows());
    DetectGamesInFolder(detections, start);
    LauncherState state(system, start);
    state.RebuildGameLists(detections);
    state.SelectPrevious(); // the long name, last of ten, with entries 6 to 9 in view

    RecordingRenderer renderer;
    LauncherScreen screen(renderer);
    screen.Draw(state);
    ASSERT_FALSE(renderer.calls.empty());
    EXPECT_EQ(renderer.calls.front().name, "Prepare2DRendering");
    EXPECT_EQ(renderer.calls.front().args, std::vector<int64_t>{1});
    EXPECT_EQ(renderer.calls.back().name, "Unprepare2DRendering");
    // All text of the frame is gathered into a single RenderText call.
    ASSERT_EQ(renderer.Count("RenderText"), 1u);
    // Four boxes of 14 bars each, every one with a caption band.
    EXPECT_EQ(renderer.Count("Render2DBar"), 4u * 14u);
    const std::vector<GlyphItem>& glyphs = renderer.CallsNamed("RenderText")[0]->glyphs;

    EXPECT_EQ(TextAt(glyphs, 8, 0), "Gravlund Games Library");
    EXPECT_EQ(TextAt(glyphs, 19, 15),
        "Launch a game by pressing the corresponding number [1-6] on the keyboard.");
    EXPECT_EQ(FirstX(glyphs, 19, 15), 18);
    EXPECT_EQ(TextAt(glyphs, 29, 15),
        "In case a game is not found, use the ENTER and arrow keys to browse to the game data.");
    EXPECT_EQ(TextAt(glyphs, 54, 0, 0, 320), "Gravlunds Pack (Vendrel)");
    EXPECT_EQ(TextAt(glyphs, 54, 0, 320), "Shareware");
    EXPECT_EQ(TextAt(glyphs, 124, 0), "Browse");

    const char* packLabels[] = {"1. Gravlund 3-D: The Ruinway v1.22", "2. Gravlund Ossel v1.24",
        "3. Gravlund Wyrmfallow v1.02", "4. Gravlund Thornreach v1.01"};
    for (int i = 0; i < 4; i++) {
        const int y = 68 + 10 * i;
        EXPECT_EQ(TextAt(glyphs, y, 15, 0, 320), packLabels[i]);
        EXPECT_EQ(FirstX(glyphs, y, 15, 0, 320), 18);
        EXPECT_EQ(TextAt(glyphs, y, 4, 0, 320), "Not Found");
    }
    TextDrawList measure(renderer.GetDefaultFont(10));
    // Statuses are centred on x 274 in the left box.
    EXPECT_EQ(FirstX(glyphs, 68, 4, 0, 320), 274 - measure.GetTextWidth("Not Found") / 2);
    EXPECT_EQ(TextAt(glyphs, 68, 15, 320), "5. Gravlund Ossel v1.12");
    // 320 + 18: the right box repeats the left box's layout shifted by 320, so its status centre
    // is 320 + 274 = 594.
    EXPECT_EQ(FirstX(glyphs, 68, 15, 320), 338);
    EXPECT_EQ(TextAt(glyphs, 68, 7, 320), "N/A");
    EXPECT_EQ(TextAt(glyphs, 78, 15, 320), "6. Gravlund Ossel v1.13");
    EXPECT_EQ(TextAt(glyphs, 78, 2, 320), "Ready");
    EXPECT_EQ(FirstX(glyphs, 78, 2, 320), 594 - measure.GetTextWidth("Ready") / 2);

    // The browse folder's full path heads the folder list in colour 14.
    EXPECT_EQ(TextAt(glyphs, 138, 14), start.string());
    EXPECT_EQ(FirstX(glyphs, 138, 14), 18);
    // With entry 6 on top, the first three rows show entries 6 to 8, "sub5" to "sub7", since entry
    // 0 is "..". Folder rows are indented 4 pixels more than the path.
    for (int row = 0; row < 3; row++) {
        EXPECT_EQ(TextAt(glyphs, 148 + 10 * row, 15), "sub" + std::to_string(5 + row));
        EXPECT_EQ(FirstX(glyphs, 148 + 10 * row, 15), 22);
    }
    // The selected long name: light cyan, cut on the left so its end shows.
    const std::string selected = TextAt(glyphs, 178, 11);
    EXPECT_EQ(selected.substr(0, 3), "...");
    EXPECT_EQ(selected.substr(selected.size() - 3), "END");
    EXPECT_LE(measure.GetTextWidth(selected.substr(3)), 550);
    EXPECT_TRUE(TextAt(glyphs, 188, 15).empty());
}

TEST(LauncherScreenTest, FolderNamesInUtf8ShowInTheFontsCodePage)
{
    TempFolder root;
    const fs::path start = root.Path() / "\xC3\xBCn\xC3\xAF" "c\xC3\xB8" "d\xC3\xA9"; // "ünïcødé"
    fs::create_directories(start / "\xE2\x80\x9CSpiele\xE2\x80\x9D \xE4\xB8\xAD");
    SystemSDL system(root.Path() / "config");
    LauncherState state(system, start);
    RecordingRenderer renderer;
    LauncherScreen screen(renderer);
    screen.Draw(state);
    const std::vector<GlyphItem>& glyphs = renderer.CallsNamed("RenderText")[0]->glyphs;
    // Each UTF-8 sequence of the folder's name becomes one byte of the font's code page.
    EXPECT_EQ(TextAt(glyphs, 138, 14), root.Path().string() + "/\xFCn\xEF" "c\xF8" "d\xE9");
    // The three-byte sequence after the space has no byte in the code page, so it shows as '?'.
    EXPECT_EQ(TextAt(glyphs, 158, 15), "\x93Spiele\x94 ?");
}
