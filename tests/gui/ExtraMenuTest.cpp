/*
 * Tests ExtraMenu by building a small graphics archive, a two-sound archive and one picture page
 * in a temporary folder. The menu is then constructed over them together with its settings, input,
 * saved-game list and catalogue content. Each test drives the menu one frame at a time:
 * InputFrames feeds keys into PlayerInput and ProcessInput returns a MenuCommand. What the menu
 * showed is read back from the RecordingRenderer's RenderText, Render2DBar and Render2DPicture
 * calls. The cases cover the page tree, main-page commands and cursor sound, the load, save,
 * overwrite, reset and failure boxes, in-place setting edits, renderer-dependent rows and the
 * timed saving notice.
 */
#include "audio/AudioArchive.h"
#include "audio/AudioPlayer.h"
#include "audio/SoundManager.h"
#include "data/GraphicsArchive.h"
#include "gui/ExtraMenu.h"
#include "gui/GuiKeys.h"
#include "platform/Settings.h"
#include "render/Font.h"
#include "tests/audio/OfflineAudio.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/FittedShapeWriter.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/IlbmWriter.h"
#include "tools/forge/SoundArchiveWriter.h"
#include "tools/forge/SyntheticSounds.h"

#include <gtest/gtest.h>

namespace {
using namespace GuiKeys;

// Handed to both the menu's constructor and every Draw call.
constexpr uint16_t cursorPicture = 5;

class ExtraMenuTest : public ::testing::Test {
protected:
    // The order matters. Each archive file is written to the folder before its reader is built
    // from the folder path.
    ExtraMenuTest()
    {
        forgedGraphics = GraphicsArchiveWriter::Forge(GraphicsArchiveWriter::SmallLayout(), {}, false);
        folder.Write("EGAGRAPH.TST", forgedGraphics->file);
        graphics = std::make_unique<GraphicsArchive>(forgedGraphics->layout, folder.Path(), &renderer);

        // The dictionary and offsets are members because soundLayout keeps pointers to them. They
        // are declared before audioArchive, so they outlive it.
        sounds = SyntheticSounds::Make(2, 0);
        soundDictionary = SoundArchiveWriter::BuildDictionary(sounds, 2, false);
        soundOffsets = SoundArchiveWriter::PackOffsets(sounds, soundDictionary, 2, false);
        soundLayout = AudioArchiveLayout{"AUDIO.TST", &soundOffsets, soundDictionary.data(), 2, false};
        folder.Write("AUDIO.TST", SoundArchiveWriter::Write(soundLayout, sounds));
        audioArchive = std::make_unique<AudioArchive>(soundLayout, folder.Path());
        audioPlayer = std::make_unique<AudioPlayer>(audioArchive.get());

        // Only PAGE1.SHP is written. The content lists PAGE2.SHP as well, and
        // ExtraEntryOpensTheCatalogue relies on that second page being absent.
        IndexedImage page = FittedShapeWriter::Picture(1, 320, 200);
        folder.Write("PAGE1.SHP", FittedShapeWriter::Container(IlbmWriter::Write(page, IlbmOptions{})));
    }

    // Replaces any earlier menu, starting again on the main page with the first row selected.
    // Tests call it to reset between cases. savedGames is read through a pointer, so set it first.
    void MakeMenu()
    {
        menu = std::make_unique<ExtraMenu>(&settings, audioPlayer.get(), &input, graphics.get(), cursorPicture,
                                           &savedGames, &renderer, &content, folder.Path());
        menu->SetActive(true);
    }

    // One frame of the running game with the menu shown.
    MenuCommand Frame(std::initializer_list<int32_t> keys = {})
    {
        frames.Next(keys);
        // The save flag is pushed before each ProcessInput, so a change to saveEnabled takes
        // effect on the next frame, not at once.
        menu->SetSaveGameEnabled(saveEnabled);
        return menu->ProcessInput(input);
    }
    void Select(int rowsDown)
    {
        // One frame per Down press.
        for (int i = 0; i < rowsDown; i++)
            Frame({Down});
    }
    MenuCommand Choose(int rowsDown)
    {
        Select(rowsDown);
        // Return on the row reached, returning that frame's command.
        return Frame({Return});
    }
    uint16_t Page() const { return menu->GetMenu().GetCurrentPageId(); }

    // The text runs of each RenderText call of one Draw.
    std::vector<std::vector<TextRun>> Draw(uint32_t time = 5000)
    {
        // Clearing first makes the returned lists and the renderer's counts cover this one Draw
        // only.
        renderer.ClearCalls();
        menu->Draw(renderer, *graphics, cursorPicture, time);
        std::vector<std::vector<TextRun>> lists;
        for (const auto* call : renderer.CallsNamed("RenderText"))
            lists.push_back(TextRuns(call->glyphs, *call->font));
        return lists;
    }
    // The first run of the main text list whose text starts with `prefix`.
    TextRun FindRun(const std::string& prefix, size_t list = 0)
    {
        // Draws again on each call, so the result reflects the menu as it stands now.
        const auto lists = Draw();
        if (list < lists.size()) {
            for (const TextRun& run : lists[list]) {
                // rfind with position 0 matches only at the start, which makes it a starts-with
                // test.
                if (run.text.rfind(prefix, 0) == 0)
                    return run;
            }
        }
        // A sentinel run, so that a failed search shows up as a readable mismatch in the
        // comparison.
        return TextRun{"<none>", 0, 0, 0};
    }

    TempFolder folder;
    RecordingRenderer renderer;
    std::unique_ptr<GraphicsArchiveWriter::Forged> forgedGraphics;
    std::unique_ptr<GraphicsArchive> graphics;
    SoundArchiveContent sounds;
    HuffmanDictionary soundDictionary{};
    std::vector<int32_t> soundOffsets;
    AudioArchiveLayout soundLayout{};
    std::unique_ptr<AudioArchive> audioArchive;
    std::unique_ptr<AudioPlayer> audioPlayer;
    Settings settings;
    PlayerInput input;
    // Presses keys into input. It must be declared after input, which it refers to.
    InputFrames frames{input};
    // The menu holds a pointer to this list, so tests can fill it before MakeMenu and append to it
    // later.
    std::vector<std::string> savedGames;
    // "Demo" is the main page's catalogue row. Its two page files are the catalogue's pages, in
    // order.
    ExtraMenuContent content{"Demo", {"PAGE1.SHP", "PAGE2.SHP"}};
    // Copied into the menu on every frame by Frame.
    bool saveEnabled = true;
    std::unique_ptr<ExtraMenu> menu;
};

TEST_F(ExtraMenuTest, PageTreeTitlesAndRows)
{
    MakeMenu();
    // Main-page rows, as used across the tests: 0 new game, 1 load, 2 save, 3 options, 4
    // catalogue, 5 quit.
    EXPECT_EQ(Page(), ExtraMenu::MainPage);
    struct Case {
        std::vector<int> path; // rows chosen from the main page
        uint16_t page;
        const char* title;
        std::string firstRow;
        int32_t listX;
    } cases[] = {
        {{3}, ExtraMenu::OptionsPage, "Options", "Customize Controls", 120},
        {{3, 0}, ExtraMenu::ControlsPage, "Customize Controls", GetControlActionLabel(ControlAction::MoveForward), 60},
        {{3, 1}, ExtraMenu::VideoPage, "Video Options", settings.GetEnum(SettingScreenMode).GetLabel(), 60},
        {{3, 2}, ExtraMenu::SoundPage, "Sound Options", settings.GetEnum(SettingSoundMode).GetLabel(), 60},
        {{3, 3}, ExtraMenu::GameplayPage, "Gameplay Options", settings.GetBool(SettingManaBar).GetLabel(), 60},
        {{1}, ExtraMenu::LoadPage, "Load Game", "", 60},
        {{2}, ExtraMenu::SavePage, "Save Game", "<< new saved game >>", 60},
    };
    // Each case starts from a fresh menu, so the paths never depend on an earlier case.
    for (const Case& c : cases) {
        MakeMenu();
        for (int rows : c.path)
            EXPECT_EQ(Choose(rows), MenuCommand::None);
        EXPECT_EQ(Page(), c.page) << c.title;
        const auto lists = Draw();
        ASSERT_EQ(lists.size(), 2u);
        ASSERT_FALSE(lists[0].empty());
        const TextRun& title = lists[0][0];
        EXPECT_EQ(title.text, c.title);
        EXPECT_EQ(title.y, 12);
        EXPECT_EQ(title.colour, 14);
        // Titles are centred on a 320-pixel-wide screen: x = 160 minus half the text width in font
        // 3.
        EXPECT_EQ(title.x, 160 - TextDrawList(graphics->GetFont(3)).GetTextWidth(c.title) / 2);
        // The first row: in the binders' own list on the controls page.
        const auto& rows = c.page == ExtraMenu::ControlsPage ? lists[1] : lists[0];
        // Row 0 of list 0 is the title, so the first row is entry 1. The binders' list has no
        // title, so there it is entry 0.
        const size_t first = c.page == ExtraMenu::ControlsPage ? 0 : 1;
        if (c.firstRow.empty()) {
            // The load page with no saved games draws its title and nothing more.
            EXPECT_EQ(lists[0].size(), 1u) << c.title;
            continue;
        }
        ASSERT_GT(rows.size(), first) << c.title;
        EXPECT_EQ(rows[first].text, c.firstRow);
        EXPECT_EQ(rows[first].x, c.listX);
        // The first row sits at y 30. Later rows follow 10 apart, as the main page's rows at 50
        // and 70 show.
        EXPECT_EQ(rows[first].y, 30);
        EXPECT_EQ(rows[first].colour, 11); // selected
        if (c.page == ExtraMenu::ControlsPage) {
            EXPECT_EQ(renderer.CallsNamed("RenderText")[1]->font, graphics->GetDefaultFont(10));
        }
        // Escape goes back one page at a time, then to the game.
        for (size_t back = c.path.size(); back > 0; back--)
            EXPECT_EQ(Frame({Escape}), MenuCommand::None);
        // After one Escape per page chosen, the menu is back on the main page. One more Escape
        // returns ReturnToGame.
        EXPECT_EQ(Page(), ExtraMenu::MainPage);
        EXPECT_EQ(Frame({Escape}), MenuCommand::ReturnToGame);
    }
}

TEST_F(ExtraMenuTest, CommandsOfTheMainPage)
{
    MakeMenu();
    // Row 0 starts a new game.
    EXPECT_EQ(Choose(0), MenuCommand::NewGame);
    EXPECT_FALSE(menu->IsActive()); // the menu hides itself for a new game
    MakeMenu();
    EXPECT_EQ(Choose(5), MenuCommand::Quit);
    MakeMenu();
    // Up from the first row wraps to the last row, which is Quit.
    EXPECT_EQ(Frame({Up}), MenuCommand::None); // wraps to Quit
    EXPECT_EQ(Frame({Return}), MenuCommand::Quit);
    // Hiding keeps page and selection.
    menu->SetActive(false);
    menu->SetActive(true);
    // Row 5 is still selected after the menu is hidden and shown again.
    EXPECT_EQ(Frame({Return}), MenuCommand::Quit);
    // Keys the menu has no use for.
    EXPECT_EQ(Frame({'x'}), MenuCommand::None);
    // A frame with no key at all.
    EXPECT_EQ(Frame(), MenuCommand::None);
}

TEST_F(ExtraMenuTest, MovingTheCursorPlaysSoundZero)
{
    MakeMenu();
    // OfflineAudio renders what the sound system would play, so the test can check for real
    // output.
    OfflineAudio audio;
    StartSoundSystem();
    SetSoundMode(SoundMode::PcSpeaker);
    // Return on the new-game row hides the menu, which is why a fresh one is made before the next
    // step.
    Frame({Return}); // a button: no move, no sound
    EXPECT_FALSE(IsSoundEffectPlaying());
    MakeMenu();
    Frame({Down});
    EXPECT_TRUE(IsSoundEffectPlaying());
    // 4800 rendered samples with a non-zero peak show that the move sound produced output, not
    // just started.
    const std::vector<int16_t> samples = audio.Render(4800);
    EXPECT_NE(*std::max_element(samples.begin(), samples.end()), 0);
}

TEST_F(ExtraMenuTest, LoadAndSaveNamesAndTheOverwriteBox)
{
    savedGames = {"A1", "ZED"};
    MakeMenu();
    // The load page lists the saved games in order from row 0, so row 1 is "ZED".
    EXPECT_EQ(Choose(1), MenuCommand::None);
    EXPECT_EQ(Page(), ExtraMenu::LoadPage);
    EXPECT_EQ(Choose(1), MenuCommand::LoadGame);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "ZED");

    // The row of an existing game on the save page: the box, then n closes it.
    MakeMenu();
    menu->OpenSaveGamePage();
    // On the save page, row 0 is the new-entry row and the saved games follow, so row 1 is "A1".
    EXPECT_EQ(Choose(1), MenuCommand::None);
    EXPECT_TRUE(menu->IsOverwriteConfirmationOpen());
    EXPECT_EQ(menu->GetNameOfSaveGame(), "A1");
    const auto box = Draw();
    // While the box is open, the page underneath is not drawn at all.
    EXPECT_EQ(renderer.calls.size(), 1u); // nothing but the box's text
    ASSERT_EQ(box.size(), 1u);
    std::vector<std::pair<std::string, int32_t>> lines;
    for (const TextRun& run : box[0]) {
        lines.emplace_back(run.text, run.y);
        EXPECT_EQ(run.colour, 14);
        EXPECT_EQ(run.x, 160 - TextDrawList(graphics->GetFont(3)).GetTextWidth(run.text) / 2);
    }
    // The six lines are centred and drawn at y 12, 32, 42, 52, 72 and 82.
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, int32_t>>{{"Warning!", 12},
                                                                   {"Existing stored game", 32},
                                                                   {"A1", 42},
                                                                   {"will be overwritten!", 52},
                                                                   {"Are you sure?", 72},
                                                                   {"Y / N", 82}}));
    EXPECT_EQ(Frame({Down}), MenuCommand::None); // other keys: the box stays and the widgets get nothing
    EXPECT_TRUE(menu->IsOverwriteConfirmationOpen());
    EXPECT_EQ(Frame({'n'}), MenuCommand::None);
    EXPECT_FALSE(menu->IsOverwriteConfirmationOpen());
    EXPECT_EQ(Page(), ExtraMenu::SavePage);

    // Return, y and keypad Enter all answer yes.
    for (int32_t yes : {Return, LetterY, KeypadEnter}) {
        // Return on the selected "A1" row opens the box again for each answer tried.
        EXPECT_EQ(Frame({Return}), MenuCommand::None);
        ASSERT_TRUE(menu->IsOverwriteConfirmationOpen());
        EXPECT_EQ(Frame({yes}), MenuCommand::SaveGame);
        EXPECT_EQ(menu->GetNameOfSaveGame(), "A1");
    }

    // A typed name that exists opens the box too; a new one saves at once.
    EXPECT_EQ(Frame({Up}), MenuCommand::None);
    // Up returns to the new-entry row, where Return starts typing a name.
    EXPECT_EQ(Frame({Return}), MenuCommand::None); // starts editing
    EXPECT_EQ(Frame({'a'}), MenuCommand::None);
    // Letters come out upper case, so the typed "a1" matches the existing "A1".
    EXPECT_EQ(Frame({'1'}), MenuCommand::None);
    EXPECT_EQ(Frame({Down}), MenuCommand::None); // the field keeps the arrows while editing
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    EXPECT_TRUE(menu->IsOverwriteConfirmationOpen());
    EXPECT_EQ(Frame({Escape}), MenuCommand::None);
    EXPECT_EQ(Page(), ExtraMenu::SavePage);
    // This edit starts empty, since the keys b and 2 end up as "B2" and not as text added to "A1".
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    for (int32_t key : {'b', '2'})
        Frame({key});
    EXPECT_EQ(Frame({Return}), MenuCommand::SaveGame);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "B2");
    EXPECT_FALSE(menu->IsOverwriteConfirmationOpen());
}

TEST_F(ExtraMenuTest, NewSavedGamesJoinTheEndOfBothLists)
{
    savedGames = {"A1"};
    MakeMenu();
    savedGames.push_back("NEW");
    // AddSaveGame appends, so "NEW" becomes load row 1 and save row 2, behind "A1".
    menu->AddSaveGame(input, "NEW");
    menu->OpenLoadGamePage();
    EXPECT_EQ(Choose(1), MenuCommand::LoadGame);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "NEW");
    menu->OpenSaveGamePage();
    EXPECT_EQ(Choose(2), MenuCommand::None);
    EXPECT_TRUE(menu->IsOverwriteConfirmationOpen());
    EXPECT_EQ(menu->GetNameOfSaveGame(), "NEW");
}

TEST_F(ExtraMenuTest, SavingDisabledGreysTheButtonButTheDirectPageStillOpens)
{
    MakeMenu();
    saveEnabled = false;
    // Row 2 is Save Game.
    Select(2);
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    EXPECT_EQ(Page(), ExtraMenu::MainPage);
    // With saving off, the row is grey (colour 8) at x 120, y 30 + 2 × 10 = 50, and Return does
    // nothing.
    EXPECT_EQ(FindRun("Save Game"), (TextRun{"Save Game", 120, 50, 8}));
    saveEnabled = true;
    // One frame to pass the flag, after which the selected row is coloured 11 again.
    Frame();
    EXPECT_EQ(FindRun("Save Game").colour, 11);
    saveEnabled = false;
    menu->SetActive(false);
    // Opening the page directly ignores the flag and activates a hidden menu.
    menu->OpenSaveGamePage();
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(Page(), ExtraMenu::SavePage);
    // The main page sits in the history, so Escape from a directly opened page leads back there.
    EXPECT_EQ(menu->GetMenu().GetHistory(), (std::vector<uint16_t>{ExtraMenu::MainPage}));
}

TEST_F(ExtraMenuTest, DirectPagesGoBackToTheMainPage)
{
    struct Case {
        void (ExtraMenu::*open)();
        uint16_t page;
    } cases[] = {
        {&ExtraMenu::OpenLoadGamePage, ExtraMenu::LoadPage},
        {&ExtraMenu::OpenSaveGamePage, ExtraMenu::SavePage},
        {&ExtraMenu::OpenSoundPage, ExtraMenu::SoundPage},
        {&ExtraMenu::OpenExtraPage, ExtraMenu::ExtraPage},
    };
    for (const Case& c : cases) {
        MakeMenu();
        menu->SetActive(false);
        (menu.get()->*c.open)();
        EXPECT_TRUE(menu->IsActive());
        EXPECT_EQ(Page(), c.page);
        EXPECT_EQ(Frame({Escape}), MenuCommand::None);
        EXPECT_EQ(Page(), ExtraMenu::MainPage);
        EXPECT_EQ(Frame({Escape}), MenuCommand::ReturnToGame);
    }
}

TEST_F(ExtraMenuTest, ExtraEntryOpensTheCatalogue)
{
    MakeMenu();
    // Unselected rows are colour 15. The catalogue row is row 4, at y 30 + 4 × 10 = 70.
    EXPECT_EQ(FindRun("Demo"), (TextRun{"Demo", 120, 70, 15}));
    EXPECT_EQ(Choose(4), MenuCommand::None);
    EXPECT_EQ(Page(), ExtraMenu::ExtraPage);
    Draw(); // the catalogue loads its page when first asked for input
    EXPECT_EQ(renderer.Count("Render2DPicture"), 0u);
    // One input frame loads the first page, which the next Draw shows at 0, 0.
    Frame();
    Draw();
    const auto pictures = renderer.CallsNamed("Render2DPicture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->args, (std::vector<int64_t>{0, 0}));
    // Right moves to PAGE2.SHP. No file was written for it, so nothing is drawn.
    EXPECT_EQ(Frame({Right}), MenuCommand::None); // PAGE2.SHP is missing: nothing drawn
    Draw();
    EXPECT_EQ(renderer.Count("Render2DPicture"), 0u);
    EXPECT_EQ(Frame({Escape}), MenuCommand::None);
    EXPECT_EQ(Page(), ExtraMenu::MainPage);
}

TEST_F(ExtraMenuTest, ResetBoxesAskFirst)
{
    MakeMenu();
    // Four kinds of setting are changed: an int, a bool, a path string and a key binding. Only the
    // path is expected to survive the reset.
    settings.GetInt(SettingFov).SetValue(44);
    settings.GetBool(SettingManaBar).SetEnabled(true);
    settings.GetString(SettingPathOsselV124).SetIniValue("/games/ossel");
    settings.GetKeyBindings().BindKey(ControlAction::Shoot, 'k');
    Choose(3);
    ASSERT_EQ(Page(), ExtraMenu::OptionsPage);
    // Options row 4 opens the reset-to-defaults box.
    EXPECT_EQ(Choose(4), MenuCommand::None);
    EXPECT_TRUE(menu->IsResetDefaultsConfirmationOpen());
    auto box = Draw();
    ASSERT_EQ(box.size(), 1u);
    ASSERT_EQ(box[0].size(), 3u);
    EXPECT_EQ(box[0][0].text, "Reset To Defaults");
    EXPECT_EQ(box[0][0].colour, 14);
    // The title is colour 14 at y 32. The question and the Y / N line are colour 15, at y 52 and
    // 72.
    EXPECT_EQ(box[0][0].y, 32);
    EXPECT_EQ(box[0][1].text, "Are you sure you want to do this?");
    EXPECT_EQ(box[0][1].colour, 15);
    EXPECT_EQ(box[0][1].y, 52);
    EXPECT_EQ(box[0][2], (TextRun{"Y / N", box[0][2].x, 72, 15}));
    EXPECT_EQ(Frame({'n'}), MenuCommand::None);
    EXPECT_EQ(settings.GetInt(SettingFov).GetValue(), 44);

    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    // Return reopens the box, and y applies the reset.
    EXPECT_EQ(Frame({'y'}), MenuCommand::None);
    EXPECT_FALSE(menu->IsResetDefaultsConfirmationOpen());
    Settings fresh;
    // Each value is compared with a freshly built Settings rather than a written constant.
    EXPECT_EQ(settings.GetInt(SettingFov).GetValue(), fresh.GetInt(SettingFov).GetValue());
    EXPECT_EQ(settings.GetBool(SettingManaBar).IsEnabled(), fresh.GetBool(SettingManaBar).IsEnabled());
    EXPECT_EQ(settings.GetKeyBindings().GetKeys(), fresh.GetKeyBindings().GetKeys());
    EXPECT_EQ(settings.GetString(SettingPathOsselV124).GetIniValue(), "/games/ossel");
    EXPECT_EQ(Frame({Escape}), MenuCommand::None);
    EXPECT_EQ(Page(), ExtraMenu::MainPage);

    // Classic look: Escape closes without a change, keypad Enter applies.
    Choose(0);
    settings.GetInt(SettingFov).SetValue(44);
    // Options row 1 opens the classic-look box.
    EXPECT_EQ(Choose(1), MenuCommand::None);
    EXPECT_TRUE(menu->IsResetClassicLookConfirmationOpen());
    box = Draw();
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0][0].text, "Reset To Classic Look");
    EXPECT_EQ(Frame({Escape}), MenuCommand::None);
    EXPECT_FALSE(menu->IsResetClassicLookConfirmationOpen());
    EXPECT_EQ(Page(), ExtraMenu::OptionsPage);
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    EXPECT_EQ(Frame({KeypadEnter}), MenuCommand::None);
    // Keypad Enter confirms, and 21 is the field of view the classic look sets.
    EXPECT_EQ(settings.GetInt(SettingFov).GetValue(), 21);
}

TEST_F(ExtraMenuTest, SettingsAndBindingsAreEditedInPlace)
{
    MakeMenu();
    Choose(3);
    // Options row 1 opens the video page, whose row 0 is the screen mode.
    Choose(1); // video
    ConsoleVariableEnum& screenMode = settings.GetEnum(SettingScreenMode);
    const uint8_t before = screenMode.GetIndex();
    Frame({Return});
    // Return steps the choice by one and wraps, so the last item goes back to index 0.
    EXPECT_EQ(screenMode.GetIndex(), (before + 1) % screenMode.GetItems().size());
    // Video row 3 is the field of view, and Left lowers it by one.
    Select(3); // fov
    const int32_t fov = settings.GetInt(SettingFov).GetValue();
    Frame({Left});
    EXPECT_EQ(settings.GetInt(SettingFov).GetValue(), fov - 1);
    Frame({Escape});

    // Escape returned to the options page with the video row still selected, so Up reaches the
    // controls row.
    Frame({Up});
    Choose(0); // controls: bind the first action to k
    ASSERT_EQ(Page(), ExtraMenu::ControlsPage);
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    // In the binders' list, the waiting prompt is drawn 95 pixels right of the list's x of 60.
    EXPECT_EQ(FindRun("< Press", 1).x, 60 + 95);
    EXPECT_EQ(Frame({Escape}), MenuCommand::None); // refused: still waiting, page stays
    EXPECT_EQ(Page(), ExtraMenu::ControlsPage);
    EXPECT_EQ(Frame({'k'}), MenuCommand::None);
    EXPECT_EQ(settings.GetKeyBindings().GetKeys().at('k'), ControlAction::MoveForward);
    // 14 binders, then mouse look, sensitivity and turn speed, which puts always run at row 17.
    Select(17); // always run: after the 14 binders, mouse look, sensitivity and turn speed
    const bool alwaysRun = settings.GetBool(SettingAlwaysRun).IsEnabled();
    Frame({Return});
    EXPECT_NE(settings.GetBool(SettingAlwaysRun).IsEnabled(), alwaysRun);
}

TEST_F(ExtraMenuTest, VsyncAndResolutionRowsFollowTheRenderer)
{
    MakeMenu();
    Choose(3);
    Choose(1);
    // The test draws after each change to the renderer's flags and before sending the next key.
    renderer.vsyncSupported = false;
    renderer.frameBufferSupported = false;
    Draw();
    // Video row 7 is vsync. While it is unsupported, Return leaves the setting alone.
    Select(7); // vsync
    const bool vsync = settings.GetBool(SettingVsync).IsEnabled();
    Frame({Return});
    EXPECT_EQ(settings.GetBool(SettingVsync).IsEnabled(), vsync);
    const auto lists = Draw();
    const std::string vsyncLabel = settings.GetBool(SettingVsync).GetLabel();
    const std::string resolutionLabel = settings.GetEnum(SettingScreenResolution).GetLabel();
    int greyRows = 0;
    // Stops one run short of the end so that lists[0][i + 1] is always valid.
    for (size_t i = 0; i + 1 < lists[0].size(); i++) {
        if (lists[0][i].text == vsyncLabel || lists[0][i].text == resolutionLabel) {
            EXPECT_EQ(lists[0][i].colour, 8);
            EXPECT_EQ(lists[0][i + 1].text, "Not supported");
            // A greyed row is followed by "Not supported" at x 60 + 132 = 192.
            EXPECT_EQ(lists[0][i + 1].x, 60 + 132);
            greyRows++;
        }
    }
    EXPECT_EQ(greyRows, 2);
    renderer.vsyncSupported = true;
    Draw();
    Frame({Return});
    EXPECT_NE(settings.GetBool(SettingVsync).IsEnabled(), vsync);
}

TEST_F(ExtraMenuTest, SavingNoticeBoxAndItsTime)
{
    MakeMenu();
    const Font* font = graphics->GetFont(3);
    struct Case {
        std::string name;
    } cases[] = {{"GAME"}, {"A"}, {std::string(20, 'W')}};
    for (const Case& c : cases) {
        menu->NotifyGameSaved(c.name, 10000);
        Draw(11000);
        const uint16_t textWidth = TextDrawList(font).GetTextWidth(c.name);
        // The box is 80 wide unless the name is wider than 62 pixels, in which case it is the name
        // plus 18. For a 40-pixel name, w = 80 and x0 = 160 - 40 = 120.
        const int64_t w = textWidth > 62 ? textWidth + 18 : 80;
        const int64_t x0 = 160 - w / 2;
        const auto bars = renderer.CallsNamed("Render2DBar");
        ASSERT_EQ(bars.size(), 5u) << c.name;
        // Five bars: a grey fill inset by one pixel, then a colour-11 frame of top, bottom, left
        // and right edges spanning y 48 to 73.
        EXPECT_EQ(bars[0]->args, (std::vector<int64_t>{x0 + 1, 49, w - 2, 24, 8}));
        EXPECT_EQ(bars[1]->args, (std::vector<int64_t>{x0, 48, w, 1, 11}));
        EXPECT_EQ(bars[2]->args, (std::vector<int64_t>{x0, 73, w, 1, 11}));
        EXPECT_EQ(bars[3]->args, (std::vector<int64_t>{x0, 49, 1, 25, 11}));
        EXPECT_EQ(bars[4]->args, (std::vector<int64_t>{x0 + w - 1, 49, 1, 25, 11}));
        const auto texts = renderer.CallsNamed("RenderText");
        // The page's two text lists come first; the third call holds the notice.
        ASSERT_EQ(texts.size(), 3u);
        const auto notice = TextRuns(texts[2]->glyphs, *font);
        ASSERT_EQ(notice.size(), 2u);
        EXPECT_EQ(notice[0], (TextRun{"Saving", 160 - TextDrawList(font).GetTextWidth("Saving") / 2, 51, 15}));
        const std::string quoted = "'" + c.name + "'";
        // The name is quoted, and both lines are centred: "Saving" at y 51 and the name at y 62.
        EXPECT_EQ(notice[1], (TextRun{quoted, 160 - TextDrawList(font).GetTextWidth(quoted) / 2, 62, 15}));
        // The bars come after the menu's own texts.
        EXPECT_GT(bars[0] - &renderer.calls[0], texts[1] - &renderer.calls[0]);
    }
    EXPECT_GT(TextDrawList(font).GetTextWidth(std::string(20, 'W')), 62); // the last case widened the box
    Draw(11000);
    EXPECT_EQ(renderer.Count("Render2DBar"), 5u);
    // The notice is shown up to 1000 ms after the save. At 11001 it disappears, and drawing at an
    // earlier time does not bring it back.
    Draw(11001); // more than 1000 ms after the save: gone for good
    EXPECT_EQ(renderer.Count("Render2DBar"), 0u);
    Draw(10500);
    EXPECT_EQ(renderer.Count("Render2DBar"), 0u);
}

// A save or load that failed: a box over the page with the command's title, the message in
// lines that fit the screen and a hint. It shows until the next key, which the page then takes
// as usual.
TEST_F(ExtraMenuTest, TheFailureBoxTellsWhyOverThePageUntilTheNextKey)
{
    savedGames = {"A1", "ZED"};
    MakeMenu();
    EXPECT_EQ(Choose(1), MenuCommand::None);
    ASSERT_EQ(Page(), ExtraMenu::LoadPage);
    const Font* font = graphics->GetFont(3);
    // Forty W's in the path make it wider than the screen, so the text has to be broken inside the
    // path as well as at spaces.
    const std::string path = "/home/player/.config/hollowdeep/Ossel/" + std::string(40, 'W') + ".sav";
    const std::string message = "Failed to read plane info from saved game (" + path + ")";
    struct Case {
        MenuCommand command;
        const char* title;
    };
    for (const Case& c : {Case{MenuCommand::LoadGame, "Game Not Loaded"}, Case{MenuCommand::SaveGame, "Game Not Saved"},
                          Case{MenuCommand::LoadDosGame, "Game Not Loaded"}}) {
        menu->ShowFailure(c.command, message);
        EXPECT_EQ(menu->GetFailureTitle(), c.title);
        const auto lists = Draw();
        // The box is drawn over the page, so the page's title list and binder list still come
        // first.
        ASSERT_EQ(lists.size(), 3u) << "the page's two lists, then the box's";
        EXPECT_EQ(lists[0].front().text, "Load Game") << "the page shows under the box";
        EXPECT_EQ(renderer.Count("Render2DBar"), 5u) << "the box's fill and frame";
        const std::vector<TextRun>& box = lists[2];
        ASSERT_GE(box.size(), 4u);
        EXPECT_EQ(box.front().text, c.title);
        EXPECT_EQ(box.front().colour, 14);
        EXPECT_EQ(box.back().text, "Press a key");
        // The lines hold the whole message, broken at spaces and in the path where it overflows.
        std::string lines;
        for (size_t i = 1; i + 1 < box.size(); i++) {
            const TextRun& line = box[i];
            // Message lines follow the title 10 pixels apart and each fits within 0..320.
            EXPECT_EQ(line.y, box[i - 1].y + 10);
            EXPECT_GE(line.x, 0) << line.text;
            EXPECT_LE(line.x + TextDrawList(font).GetTextWidth(line.text), 320) << line.text;
            lines += line.text;
        }
        std::string unbroken = message;
        std::erase(unbroken, ' ');
        std::erase(lines, ' ');
        // With spaces removed on both sides, the joined lines equal the message. Breaking may drop
        // or move spaces but loses no other character.
        EXPECT_EQ(lines, unbroken);

        EXPECT_EQ(Frame(), MenuCommand::None);
        EXPECT_EQ(menu->GetFailureTitle(), c.title) << "it waits for a key";
        // A frame with no key keeps the box open. Down closes it without moving the selection.
        EXPECT_EQ(Frame({Down}), MenuCommand::None);
        EXPECT_TRUE(menu->GetFailureTitle().empty()) << "the key closed it";
        Draw();
        EXPECT_EQ(renderer.Count("Render2DBar"), 0u);
    }
    // The keys that closed the box went no further: the selection is still on the first row.
    EXPECT_EQ(Frame({Return}), MenuCommand::LoadGame);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "A1");
    // Return closes the box without choosing the row again; Escape closes it and leaves the page.
    menu->ShowFailure(MenuCommand::LoadGame, message);
    // Return closes the box without loading "A1" a second time.
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    EXPECT_TRUE(menu->GetFailureTitle().empty());
    EXPECT_EQ(Page(), ExtraMenu::LoadPage);
    menu->ShowFailure(MenuCommand::LoadGame, message);
    // Escape closes the box and also leaves the load page.
    EXPECT_EQ(Frame({Escape}), MenuCommand::None);
    EXPECT_TRUE(menu->GetFailureTitle().empty());
    EXPECT_EQ(Page(), ExtraMenu::MainPage);
}
}
