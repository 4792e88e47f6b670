// The page tree of the first game's menu as tables: the pages in order, where each entry
// leads, and every row each window page draws, with its label, value column and value.
#include "games/gravlund3d/Gravlund3DMenu.h"
#include "gui/GuiKeys.h"
#include "platform/ConsoleVariableBool.h"
#include "platform/ConsoleVariableEnum.h"
#include "platform/ConsoleVariableInt.h"
#include "platform/KeyBindings.h"
#include "tests/games/Gravlund3DMenuKit.h"

#include <gtest/gtest.h>

namespace {
using namespace GuiKeys;

// A row as drawn: its label and, when valueColumn is not 0, its value that many pixels right
// of the list's x.
struct Row {
    // An empty label makes ListRuns skip the row but still count its 8-pixel slot. The controls
    // test uses this for rows that belong to the other text list.
    std::string label;
    // 0 means the row draws no value run. Any other value is the value's offset from the list's x,
    // for example 104 on most video rows, which puts the value at 76 + 104 = 180.
    int16_t valueColumn = 0;
    std::string value = {};
};

class Gravlund3DMenuPagesTest : public Gravlund3DMenuTest {
protected:
    // Each index is a Choose on the page the previous choice opened. For example {3, 1} picks
    // OPTIONS on the main page, which opens page 14, and then its second row, which opens the
    // video page 4.
    void OpenByRows(const std::vector<int>& rows)
    {
        for (const int row : rows)
            Choose(row);
    }

    // ListRuns puts these three runs first, ahead of any rows, so they must match the order the
    // page draws them in. With typing set, only the middle run changes, to "Enter accepts".
    std::vector<TextRun> Footers(bool typing = false) const
    {
        return {{"Arrows move", 78, 135, 4},
                {typing ? "Enter accepts" : "Enter selects", 163, 135, 4},
                CentredRun(*kit.graphics->GetFont(4), "Esc to back out", 154, 144, 4)};
    }

    // The runs of rows[first] to rows[first + 7] of a list at (x, y) with 8-pixel rows, the
    // selected row lit; the page's footers come first.
    std::vector<TextRun> ListRuns(int32_t x, int32_t y, const std::vector<Row>& rows, size_t first, size_t selected)
    {
        // The footers lead the list, so every page's first text list starts with them.
        std::vector<TextRun> runs = Footers();
        // At most eight rows show, counted from `first`. With the ten video rows and first = 2,
        // rows 2 to 9 are drawn.
        for (size_t i = first; i < rows.size() && i < first + 8; i++) {
            // Text sits one pixel below its row's marker. Row first + 1 of a list at y 62 gets
            // text at 62 + 8 + 1 = 71, while its marker stays at 70.
            const int32_t rowY = y + 8 * static_cast<int32_t>(i - first) + 1;
            // `selected` indexes the whole vector, not the visible window. An index past the end,
            // such as 99, lights no row.
            const bool sel = i == selected;
            if (rows[i].label.empty())
                continue; // a row of another list
            runs.push_back({rows[i].label, x + 8, rowY, sel ? 12 : 4});
            // A value run appears only for rows with a column. It takes colour 7 when the row is
            // lit and 8 otherwise, where the label takes 12 or 4.
            if (rows[i].valueColumn != 0)
                runs.push_back({rows[i].value, x + rows[i].valueColumn, rowY, sel ? 7 : 8});
        }
        return runs;
    }

    // These row makers read the setting's current value when they are called. A row built before a
    // setting changes shows the old value.
    Row EnumRow(const char* label, SettingId id, int16_t column)
    {
        return {label, column, kit.settings.GetEnum(id).GetItem().label};
    }
    Row BoolRow(const char* label, SettingId id, int16_t column)
    {
        return {label, column, kit.settings.GetBool(id).GetDisplayText()};
    }
    Row IntRow(const char* label, SettingId id, int16_t column)
    {
        return {label, column, std::to_string(kit.settings.GetInt(id).GetValue())};
    }
};

TEST_F(Gravlund3DMenuPagesTest, TwelvePagesInTheirOrderWithTheMainPageFirst)
{
    MakeMenu();
    // The entry at position i of this list is the page id expected at page index i.
    const uint16_t order[] = {3, 14, 13, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (size_t i = 0; i < std::size(order); i++)
        EXPECT_EQ(menu->GetPages().FindPageIndex(order[i]), i) << "page " << order[i];
    // Page 15 yields index 12, one past the last of the twelve listed pages.
    EXPECT_EQ(menu->GetPages().FindPageIndex(15), 12u);
    EXPECT_EQ(Page(), 3);
    // A new menu starts on the main page with nothing to go back to.
    EXPECT_TRUE(menu->GetPages().GetHistory().empty());
}

TEST_F(Gravlund3DMenuPagesTest, EntriesOpenTheirPagesAndEscGoesBackOne)
{
    // Each entry gives the Choose path, the page it should reach, and the page one Escape returns
    // to.
    const struct {
        std::vector<int> rows;
        uint16_t page;
        uint16_t back;
    } entries[] = {
        {{0}, 13, 3},    {{1}, 9, 3},     {{2}, 10, 3},    {{3}, 14, 3},    {{6}, 12, 3},   {{3, 0}, 5, 14},
        {{3, 1}, 4, 14}, {{3, 2}, 6, 14}, {{3, 3}, 7, 14}, {{3, 4}, 8, 14},
    };
    running = true;
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.page);
        // A fresh menu per entry starts from the main page with an empty history. So {3, 0}
        // reaches page 5, and Escape returns to page 14, not to 3.
        MakeMenu();
        OpenByRows(entry.rows);
        EXPECT_EQ(Page(), entry.page);
        // Backing out is handled inside the menu and reports no command.
        EXPECT_EQ(Frame({Escape}), MenuCommand::None);
        EXPECT_EQ(Page(), entry.back);
    }
}

TEST_F(Gravlund3DMenuPagesTest, WindowPagesShowHeaderRowsAndFooters)
{
    kit.savedGames = {"ALPHA"};
    running = true;
    // Labels only: these rows have no value column, so ListRuns adds no value runs for them.
    const std::vector<Row> mainRows{{"NEW GAME"},       {"LOAD GAME"}, {"SAVE GAME"},  {"OPTIONS"},
                                    {"RETURN TO GAME"}, {"END GAME"},  {"RATTLEBALL"}, {"QUIT"}};
    const std::vector<Row> optionsRows{{"CUSTOMIZE CONTROLS"}, {"VIDEO OPTIONS"},     {"SOUND OPTIONS"},
                                       {"MUSIC OPTIONS"},      {"GAMEPLAY OPTIONS"},  {"RESET TO DEFAULTS"},
                                       {"RESET TO CLASSIC LOOK"}};
    const std::vector<Row> newGameRows{{"BEGIN EASY GAME"}, {"BEGIN NORMAL GAME"}, {"BEGIN HARD GAME"}};
    // Ten rows, two more than fit. Only Screen Mode to VSync show until the selection scrolls.
    // Aspect ratio's value sits at column 84, unlike the others at 104.
    const std::vector<Row> videoRows{
        EnumRow("Screen Mode", SettingScreenMode, 104),
        EnumRow("Screen Resolution", SettingScreenResolution, 104),
        EnumRow("Aspect ratio", SettingAspectRatio, 84),
        IntRow("Field Of View (Y)", SettingFov, 104),
        EnumRow("Texture filtering", SettingTextureFilter, 104),
        BoolRow("Depth Shading", SettingDepthShading, 104),
        EnumRow("Show frame rate", SettingShowFps, 104),
        BoolRow("VSync", SettingVsync, 104),
        EnumRow("Automap", SettingAutomapMode, 104),
        EnumRow("Camera position", SettingCameraPosition, 104),
    };
    const std::vector<Row> gameplayRows{BoolRow("Mana Bar", SettingManaBar, 84),
                                        BoolRow("Sticky Walls", SettingStickyWalls, 84)};

    // Page, rows to it, header (whole picture or first strip's picture), list position, rows.
    const struct {
        uint16_t page;
        std::vector<int> path;
        // The main, options and new-game pages draw their header as one whole picture. The video
        // and gameplay pages draw it with Render2DPictureSegment, and headerPicture is the picture
        // that call draws.
        const char* headerCall;
        uint16_t headerPicture;
        int32_t x, y;
        const std::vector<Row>* rows;
    } pages[] = {
        {3, {}, "Render2DPicture", 5, 112, 62, &mainRows},
        {14, {3}, "Render2DPicture", 16, 88, 62, &optionsRows},
        {13, {0}, "Render2DPicture", 6, 88, 62, &newGameRows},
        {4, {3, 1}, "Render2DPictureSegment", 8, 76, 62, &videoRows},
        {8, {3, 4}, "Render2DPictureSegment", 6, 76, 62, &gameplayRows},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        MakeMenu();
        Frame();
        OpenByRows(p.path);
        ASSERT_EQ(Page(), p.page);
        const Drawn drawn = Draw();
        ASSERT_GE(drawn.calls.size(), 4u);
        // Every window page draws, in this order, the background picture 20 at the origin and then
        // the two 154-pixel rules from x 77 at y 55 and y 133.
        EXPECT_EQ(drawn.calls[0], (DrawCall{"Render2DPicture", {0, 0}, kit.graphics->GetPicture(20)}));
        EXPECT_EQ(drawn.calls[1], (DrawCall{"Render2DBar", {77, 55, 154, 1, 12}}));
        EXPECT_EQ(drawn.calls[2], (DrawCall{"Render2DBar", {77, 133, 154, 1, 12}}));
        EXPECT_EQ(drawn.calls[3].name, p.headerCall);
        EXPECT_EQ(drawn.calls[3].object, kit.graphics->GetPicture(p.headerPicture));
        // The first text list holds the footers and then the first eight rows, with row 0 lit.
        EXPECT_EQ(drawn.texts.at(0), ListRuns(p.x, p.y, *p.rows, 0, 0));
        // One marker per visible row, at the row's corner.
        const std::vector<TileAt> tiles = TilesAt(drawn.tiles.at(0));
        // One tile per visible row: 8 for the main and video pages, 7 for options, 3 for new game,
        // 2 for gameplay.
        ASSERT_EQ(tiles.size(), std::min<size_t>(p.rows->size(), 8));
        for (size_t i = 0; i < tiles.size(); i++)
            EXPECT_EQ(tiles[i], (TileAt{p.x, p.y + 8 * static_cast<int32_t>(i), i == 0 ? 93 : 92}));
    }

    // The video page's last rows come into view as the selection moves down.
    MakeMenu();
    OpenByRows({3, 1});
    // Nine Downs from row 0 select row 9, the last. The window then starts at row 2 so that row 9
    // is its eighth row.
    for (int i = 0; i < 9; i++)
        Frame({Down});
    EXPECT_EQ(PageTexts(), ListRuns(76, 62, videoRows, 2, 9));
}

TEST_F(Gravlund3DMenuPagesTest, ControlsPageHoldsFourteenBindingsThenFiveSettings)
{
    MakeMenu();
    OpenByRows({3, 0});
    ASSERT_EQ(Page(), 5);
    const KeyBindings& bindings = kit.settings.GetKeyBindings();
    std::vector<Row> keyRows;
    // The action list includes ControlAction::None, which has no row.
    for (const auto& [action, label] : GetControlActionLabels()) {
        if (action != ControlAction::None)
            keyRows.push_back({label, 84, bindings.DescribeBindings(action)});
    }
    ASSERT_EQ(keyRows.size(), 14u);
    EXPECT_EQ(keyRows.front().label, "MoveForward");
    EXPECT_EQ(keyRows.back().label, "Automap");
    const std::vector<Row> settingRows{
        BoolRow("Mouse Look", SettingMouseLook, 84), IntRow("Mouse Sensitiv.", SettingMouseSensitivity, 84),
        IntRow("Turn Speed", SettingTurnSpeed, 84), BoolRow("Always Run", SettingAlwaysRun, 84),
        BoolRow("Auto Fire", SettingAutoFire, 84)};

    // The bindings are in the key-binding text list, on the built-in 7-pixel font.
    Drawn drawn = Draw();
    // Text list 0 carries the footers and the five settings; list 1 carries the bindings.
    ASSERT_EQ(drawn.texts.size(), 2u);
    EXPECT_EQ(renderer.CallsNamed("RenderText")[1]->font, kit.graphics->GetDefaultFont(7));
    std::vector<TextRun> keys = ListRuns(76, 62, keyRows, 0, 0);
    // ListRuns always starts with the footers, but the bindings list has none, so its first three
    // runs are dropped.
    keys.erase(keys.begin(), keys.begin() + 3); // no footers there
    EXPECT_EQ(drawn.texts[1], keys);
    EXPECT_EQ(drawn.texts[0], Footers());
    // Eight markers cover the visible rows of both lists together.
    EXPECT_EQ(drawn.tiles.at(0).size(), 8u);

    // At the end of the list: the last three bindings and the five settings.
    for (int i = 0; i < 18; i++)
        Frame({Down});
    drawn = Draw();
    std::vector<Row> tail(keyRows.begin() + 11, keyRows.end());
    // Selection 99 lights no binding, because the selected row is a setting.
    keys = ListRuns(76, 62, tail, 0, 99);
    keys.erase(keys.begin(), keys.begin() + 3);
    EXPECT_EQ(drawn.texts[1], keys);
    // Three empty rows hold the bindings' slots, which puts the settings at window rows 3 to 7.
    // Selected 7 is then Auto Fire, the last.
    std::vector<Row> shown(3, Row{});
    shown.insert(shown.end(), settingRows.begin(), settingRows.end());
    EXPECT_EQ(drawn.texts[0], ListRuns(76, 62, shown, 0, 7));
}

TEST_F(Gravlund3DMenuPagesTest, SoundAndMusicPagesAreRadioGroupsOnTheirSettings)
{
    const struct {
        std::vector<int> path;
        SettingId setting;
        std::vector<std::string> labels;
    } radios[] = {
        {{3, 2}, SettingSoundMode, {"NO SOUND EFFECTS", "PC SPEAKER", "ADLIB/SOUNDBLASTER"}},
        {{3, 3}, SettingMusic, {"NO MUSIC", "ADLIB/SOUNDBLASTER"}},
    };
    for (const auto& radio : radios) {
        SCOPED_TRACE(radio.labels[0]);
        ConsoleVariableEnum& setting = kit.settings.GetEnum(radio.setting);
        ASSERT_EQ(setting.GetItems().size(), radio.labels.size());
        // Item 0 is made current before the menu is built, so the cursor row and the current item
        // are the same row.
        setting.SetIndex(0);
        MakeMenu();
        OpenByRows(radio.path);
        const Drawn drawn = Draw();
        std::vector<TextRun> runs = Footers();
        std::vector<TileAt> markers;
        for (size_t i = 0; i < radio.labels.size(); i++) {
            const int32_t y = 62 + 8 * static_cast<int32_t>(i);
            runs.push_back({radio.labels[i], 96, y + 1, i == 0 ? 12 : 4});
            // The first row, both cursor and current item, gets tile 93; the others get 94. The
            // labels start 8 pixels right of the markers, at x 96.
            markers.push_back({88, y, i == 0 ? 93 : 94});
        }
        EXPECT_EQ(drawn.texts.at(0), runs);
        EXPECT_EQ(TilesAt(drawn.tiles.at(0)), markers);
        // Up from the first item reaches the last; Return makes it the setting's.
        Frame({Up});
        Frame({Return});
        // For sound the index becomes 2, for music 1.
        EXPECT_EQ(setting.GetIndex(), radio.labels.size() - 1);
    }
}

TEST_F(Gravlund3DMenuPagesTest, VsyncAndScreenResolutionRowsShowNotSupportWithoutTheRenderersSupport)
{
    MakeMenu();
    OpenByRows({3, 1});
    renderer.vsyncSupported = false;
    std::vector<TextRun> runs = PageTexts();
    // Three footer runs come first, then a label and a value per row, so index 3 + 2 * 7 + 1 is
    // row 7's value. It is drawn at x 76 + 104 = 180 and y 62 + 56 + 1, in the unselected colour
    // 8.
    EXPECT_EQ(runs[3 + 2 * 7 + 1], (TextRun{"Not support.", 180, 63 + 7 * 8, 8})); // VSync
    // Row 1 shows its setting normally while only VSync lacks support.
    EXPECT_EQ(runs[3 + 2 * 1 + 1].text, kit.settings.GetEnum(SettingScreenResolution).GetItem().label);
    renderer.vsyncSupported = true;
    renderer.frameBufferSupported = false;
    runs = PageTexts();
    EXPECT_EQ(runs[3 + 2 * 7 + 1].text, kit.settings.GetBool(SettingVsync).GetDisplayText());
    EXPECT_EQ(runs[3 + 2 * 1 + 1], (TextRun{"Not support.", 180, 71, 8})); // Screen Resolution
    // A disabled row still takes no Return.
    const uint8_t resolution = kit.settings.GetEnum(SettingScreenResolution).GetIndex();
    // Down moves the selection from Screen Mode onto the disabled Screen Resolution row.
    Frame({Down});
    Frame({Return});
    EXPECT_EQ(kit.settings.GetEnum(SettingScreenResolution).GetIndex(), resolution);
}

TEST_F(Gravlund3DMenuPagesTest, WithoutSavedGamesTheLoadListIsEmptyAndTheSaveListHoldsTheNewNameSlot)
{
    MakeMenu();
    menu->OpenLoadGamePage();
    // With no saved games the load page draws only its footers.
    EXPECT_EQ(PageTexts(), Footers());
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    EXPECT_EQ(Frame({Down}), MenuCommand::None);
    EXPECT_EQ(Frame({Escape}), MenuCommand::None);
    // None of Return, Down or Escape reports a command, and Escape goes back to the main page.
    EXPECT_EQ(Page(), 3);

    menu->OpenSaveGamePage();
    Drawn drawn = Draw();
    std::vector<TextRun> runs = Footers();
    // The only save row is the new-name slot, lit in colour 12 at (82, 62).
    runs.push_back({"<< new saved game >>", 82, 62, 12});
    EXPECT_EQ(drawn.texts.at(0), runs);
    // The slot rewrites its page's footers as it draws; they show from the next frame on.
    drawn = Draw();
    runs = Footers(true);
    runs.push_back({"<< new saved game >>", 82, 62, 12});
    EXPECT_EQ(drawn.texts.at(0), runs);
    // Save slots draw no marker tiles.
    EXPECT_TRUE(drawn.tiles.at(0).empty());
}

TEST_F(Gravlund3DMenuPagesTest, SavedGameListsShowSixSlotsAndScrollPastThem)
{
    kit.savedGames = {"G0", "G1", "G2", "G3", "G4", "G5"};
    MakeMenu();
    // Slots are 11 pixels apart from y 62, and at most six show, counted from `first`.
    const auto slotRuns = [&](const std::vector<std::string>& names, size_t first, size_t selected, bool typing) {
        std::vector<TextRun> runs = Footers(typing);
        for (size_t i = first; i < names.size() && i < first + 6; i++)
            runs.push_back({names[i], 82, 62 + 11 * static_cast<int32_t>(i - first), i == selected ? 12 : 4});
        return runs;
    };
    // Six saved games fill the load list without scrolling.
    menu->OpenLoadGamePage();
    // Five Downs from the first slot select G5, the sixth, with no scrolling.
    for (int i = 0; i < 5; i++)
        Frame({Down});
    EXPECT_EQ(PageTexts(), slotRuns(kit.savedGames, 0, 5, false));
    const Drawn drawn = Draw();
    // The fifth draw call is a 148-pixel bar at (80, 60) in colour 4, level with the first slot.
    EXPECT_EQ(drawn.calls.at(4), (DrawCall{"Render2DBar", {80, 60, 148, 1, 4}}));
    EXPECT_EQ(Frame({Return}), MenuCommand::LoadGame);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "G5");

    // The save list, one row longer, scrolls.
    menu->OpenSaveGamePage();
    // This first draw lets the new-name slot rewrite the footers, so the check below expects the
    // typing footers.
    Draw();
    // Seven rows: the new-name slot and six games. Six Downs select G5 at index 6, and the window
    // starts at row 1.
    for (int i = 0; i < 6; i++)
        Frame({Down});
    std::vector<std::string> saveRows{"<< new saved game >>"};
    saveRows.insert(saveRows.end(), kit.savedGames.begin(), kit.savedGames.end());
    EXPECT_EQ(PageTexts(), slotRuns(saveRows, 1, 6, true));

    // A seventh saved game makes the load list scroll as well.
    kit.savedGames.push_back("G6");
    menu->AddSaveGame(kit.input, "G6");
    Frame({Escape});
    menu->OpenLoadGamePage();
    // One Down from where the list opens selects G6, the seventh, and the window starts at G1.
    Frame({Down});
    EXPECT_EQ(PageTexts(), slotRuns(kit.savedGames, 1, 6, false));
    EXPECT_EQ(Frame({Return}), MenuCommand::LoadGame);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "G6");
}

TEST_F(Gravlund3DMenuPagesTest, HighScoreAndRattleballPagesHaveNoFrame)
{
    MakeMenu();
    menu->EnterHighScore(0, 10);
    Drawn drawn = Draw();
    // The high-score page draws picture 23 as its second call, and none of its calls is the window
    // pages' rule at y 55.
    EXPECT_EQ(drawn.calls.at(1), (DrawCall{"Render2DPicture", {0, 0}, kit.graphics->GetPicture(23)}));
    for (const DrawCall& call : drawn.calls)
        EXPECT_NE(call, (DrawCall{"Render2DBar", {77, 55, 154, 1, 12}}));

    Frame({Escape});
    // Row 6 of the main page, RATTLEBALL, opens page 12.
    Choose(6);
    ASSERT_EQ(Page(), 12);
    drawn = Draw();
    // The Rattleball page's rule lies at y 60, not at the window pages' y 55.
    EXPECT_EQ(drawn.calls.at(1), (DrawCall{"Render2DBar", {77, 60, 154, 1, 12}}));
    EXPECT_EQ(drawn.texts.at(0).at(0), (TextRun{"YOU:", 80, 52, 12}));
    // The game runs on the menu's clock: its first serve a second after its first frame.
    Frame();
    // Ten draws of 100 ms each take the menu's clock one second past the first frame. After that,
    // the seventh draw call is sprite 164.
    for (int i = 0; i < 10; i++) {
        Draw(100);
        Frame();
    }
    drawn = Draw();
    EXPECT_EQ(drawn.calls.at(6).object, kit.graphics->GetSprite(164));
    // Escape from Rattleball returns to the main page without a command.
    EXPECT_EQ(Frame({Escape}), MenuCommand::None);
    EXPECT_EQ(Page(), 3);
}
}
