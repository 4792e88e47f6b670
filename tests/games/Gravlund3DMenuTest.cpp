// The first game's menu as the running game drives it: the commands its pages lead to, its
// confirmations, its loading box and Saving notice, its high-score page and saved-game rows.
#include "games/gravlund3d/Gravlund3DMenu.h"
#include "gui/GuiKeys.h"
#include "platform/ConsoleVariableInt.h"
#include "platform/KeyBindings.h"
#include "tests/games/Gravlund3DMenuKit.h"

#include "render/TextDrawList.h"

#include <gtest/gtest.h>

namespace {
using namespace GuiKeys;
using Confirmation = Gravlund3DMenu::Confirmation;

// A step value that can never be a row offset, since offsets count rows downward from zero; Run
// turns it into one frame with Escape held instead of a Choose call.
constexpr int EscFrame = -1;
// The number Page() reports for the main menu. The tests expect it after Esc from a directly
// opened page, after hiding, and when a main-row question such as quit or end game is open.
constexpr uint16_t MainPage = 3;

// Steps from a fresh menu: a number chooses the row that many rows below the selected one,
// EscFrame presses Esc.
struct EventCase {
    // Shown by SCOPED_TRACE, so a failing case names itself among the table's rows.
    const char* name;
    // Copied into the fixture's running before MakeMenu. With it true, the new-game and load rows
    // open the in-game question instead of returning a command, and the save and end rows stop
    // being disabled.
    bool running;
    // For example, {1, 1} moves one row down from NEW GAME to LOAD GAME, reaching page 9. It then
    // takes the row one below the first saved game, which is BETA because the saved games are
    // ALPHA and BETA.
    std::vector<int> steps;
    MenuCommand command; // of the last step
    Confirmation confirmation;
    // Expected pages include 13 after the new-game row, 9 for load, 10 for save, 14 for options
    // and 12 for the Rattleball row.
    uint16_t page;
    const char* chosenName; // null: not looked at
};

// Every case starts from a fresh menu. The "disabled" cases choose a row that must change nothing:
// no command, no question, and the main page stays shown.
const EventCase EventCases[] = {
    {"easy game", false, {0, 0}, MenuCommand::NewGameEasy, Confirmation::None, 13, nullptr},
    {"normal game", false, {0, 1}, MenuCommand::NewGameNormal, Confirmation::None, 13, nullptr},
    {"hard game", false, {0, 2}, MenuCommand::NewGameHard, Confirmation::None, 13, nullptr},
    {"easy game in a game", true, {0, 0}, MenuCommand::None, Confirmation::InGame, 13, nullptr},
    {"hard game in a game", true, {0, 2}, MenuCommand::None, Confirmation::InGame, 13, nullptr},
    {"load", false, {1, 1}, MenuCommand::LoadGame, Confirmation::None, 9, "BETA"},
    {"load in a game", true, {1, 0}, MenuCommand::None, Confirmation::InGame, 9, "ALPHA"},
    {"end game", true, {5}, MenuCommand::None, Confirmation::InGame, MainPage, nullptr},
    {"end game without a game: disabled", false, {5}, MenuCommand::None, Confirmation::None, MainPage, nullptr},
    {"quit", false, {7}, MenuCommand::None, Confirmation::Quit, MainPage, nullptr},
    {"quit in a game", true, {7}, MenuCommand::None, Confirmation::Quit, MainPage, nullptr},
    {"return row", false, {4}, MenuCommand::ReturnToGame, Confirmation::None, MainPage, nullptr},
    {"return row in a game", true, {4}, MenuCommand::ReturnToGame, Confirmation::None, MainPage, nullptr},
    {"Esc on the main page", false, {EscFrame}, MenuCommand::ReturnToGame, Confirmation::None, MainPage, nullptr},
    {"Esc in a game", true, {EscFrame}, MenuCommand::ReturnToGame, Confirmation::None, MainPage, nullptr},
    {"Esc on a page below", true, {3, EscFrame}, MenuCommand::None, Confirmation::None, MainPage, nullptr},
    {"save game without a game: disabled", false, {2}, MenuCommand::None, Confirmation::None, MainPage, nullptr},
    {"saved game slot", true, {2, 2}, MenuCommand::None, Confirmation::Overwrite, 10, "BETA"},
    {"reset to defaults", false, {3, 5}, MenuCommand::None, Confirmation::Defaults, 14, nullptr},
    {"reset to classic look", true, {3, 6}, MenuCommand::None, Confirmation::ClassicLook, 14, nullptr},
    {"Rattleball", false, {6}, MenuCommand::None, Confirmation::None, 12, nullptr},
};

// Adds Run on top of the base fixture's Choose and Frame, so a table row can describe a whole walk
// through the pages.
class Gravlund3DMenuEvents : public Gravlund3DMenuTest {
protected:
    // Plays the steps in order and keeps only the last step's command; earlier commands are
    // dropped. Each table therefore names only the command of its final step.
    MenuCommand Run(const std::vector<int>& steps)
    {
        MenuCommand command = MenuCommand::None;
        for (const int step : steps)
            command = step == EscFrame ? Frame({Escape}) : Choose(step);
        return command;
    }
};

TEST_F(Gravlund3DMenuEvents, PagesLeadToCommandsOrQuestions)
{
    // Set once before the loop, because each MakeMenu call reads these names to build the load and
    // save rows.
    kit.savedGames = {"ALPHA", "BETA"};
    for (const EventCase& c : EventCases) {
        SCOPED_TRACE(c.name);
        running = c.running;
        // Rebuilt for each case, so no selection, page or open question carries over from the case
        // before.
        MakeMenu();
        EXPECT_EQ(Run(c.steps), c.command);
        EXPECT_EQ(menu->GetOpenConfirmation(), c.confirmation);
        EXPECT_EQ(Page(), c.page);
        if (c.chosenName) {
            EXPECT_EQ(menu->GetNameOfSaveGame(), c.chosenName);
        }
        // Nothing hides the menu itself.
        EXPECT_TRUE(menu->IsActive());
    }
}

// How each question is opened and what its confirmation returns.
struct QuestionCase {
    const char* name;
    bool running;
    std::vector<int> steps;
    Confirmation confirmation;
    // The command ProcessInput returns on confirmation. It is None for the two reset questions:
    // they change settings inside the menu, which the test checks through the FOV setting.
    MenuCommand confirmed;
};

// On the save page, row 0 starts typing a new name, so {2, 1} picks the ALPHA slot and opens the
// overwrite warning.
const QuestionCase QuestionCases[] = {
    {"overwrite", true, {2, 1}, Confirmation::Overwrite, MenuCommand::SaveGame},
    {"load in a game", true, {1, 0}, Confirmation::InGame, MenuCommand::LoadGame},
    {"easy game in a game", true, {0, 0}, Confirmation::InGame, MenuCommand::NewGameEasy},
    {"normal game in a game", true, {0, 1}, Confirmation::InGame, MenuCommand::NewGameNormal},
    {"hard game in a game", true, {0, 2}, Confirmation::InGame, MenuCommand::NewGameHard},
    {"end game", true, {5}, Confirmation::InGame, MenuCommand::EndGame},
    {"quit", false, {7}, Confirmation::Quit, MenuCommand::Quit},
    {"defaults", false, {3, 5}, Confirmation::Defaults, MenuCommand::None},
    {"classic look", false, {3, 6}, Confirmation::ClassicLook, MenuCommand::None},
};

// The keys of one frame; the lowest keycode newly pressed decides.
struct AnswerCase {
    // All of these keys are set down on kit.input before a single ProcessInput call and released
    // after it, so every one of them is new in the same frame.
    std::vector<int32_t> keys;
    // Waits means no command is returned and the question stays open.
    enum { Confirms, Cancels, Waits } answer;
};

// The two-key rows check which key wins when both arrive in one frame. The order inside the vector
// plays no part; only the keycodes decide. An unrelated letter, an arrow key or no key at all
// leaves the question waiting.
const AnswerCase AnswerCases[] = {
    {{Return}, AnswerCase::Confirms},
    {{LetterY}, AnswerCase::Confirms},
    {{KeypadEnter}, AnswerCase::Confirms},
    {{Escape}, AnswerCase::Cancels},
    {{LetterN}, AnswerCase::Cancels},
    {{LetterN, LetterY}, AnswerCase::Cancels},
    {{Return, LetterN}, AnswerCase::Confirms},
    {{Escape, LetterY}, AnswerCase::Cancels},
    {{'x'}, AnswerCase::Waits},
    {{Down}, AnswerCase::Waits},
    {{}, AnswerCase::Waits},
};


// Runs every question against every answer, 9 times 11 = 99 runs, each from a fresh menu.
TEST_F(Gravlund3DMenuEvents, QuestionsAnswerToTheLowestKeyPressed)
{
    kit.savedGames = {"ALPHA", "BETA"};
    // Read before any case sets the FOV to 33, so a confirmed Defaults question must bring it back
    // to this value.
    const int32_t defaultFov = Settings().GetInt(SettingFov).GetValue();
    for (const QuestionCase& q : QuestionCases) {
        for (const AnswerCase& a : AnswerCases) {
            SCOPED_TRACE(::testing::Message() << q.name << ", keys " << ::testing::PrintToString(a.keys));
            running = q.running;
            // Set to 33 before each menu is built, so a confirmed reset shows up as a change.
            // Defaults restores defaultFov, classic look gives 21, and every other outcome must
            // leave 33.
            kit.settings.GetInt(SettingFov).SetValue(33);
            MakeMenu();
            Run(q.steps);
            // An ASSERT, so a walk that failed to open the expected question stops this case
            // before its keys act on a page instead.
            ASSERT_EQ(menu->GetOpenConfirmation(), q.confirmation);
            const uint16_t page = Page();

            kit.frames.Next({});
            for (const int32_t key : a.keys)
                kit.input.SetKeyState(key, true);
            menu->SetSaveGameEnabled(running);
            const MenuCommand command = menu->ProcessInput(kit.input);
            // Released so that these keys count as newly pressed again in the next case; kit.input
            // outlives each rebuilt menu.
            for (const int32_t key : a.keys)
                kit.input.SetKeyState(key, false);

            const bool confirmed = a.answer == AnswerCase::Confirms;
            EXPECT_EQ(command, confirmed ? q.confirmed : MenuCommand::None);
            // Confirming and cancelling both close the question; only Waits leaves it open.
            EXPECT_EQ(menu->GetOpenConfirmation(), a.answer == AnswerCase::Waits ? q.confirmation : Confirmation::None);
            // The page behind took no key: not Esc, not the arrows.
            EXPECT_EQ(Page(), page);
            const int32_t fov = kit.settings.GetInt(SettingFov).GetValue();
            if (confirmed && q.confirmation == Confirmation::Defaults)
                EXPECT_EQ(fov, defaultFov);
            else if (confirmed && q.confirmation == Confirmation::ClassicLook)
                EXPECT_EQ(fov, 21);
            else
                EXPECT_EQ(fov, 33);
        }
    }
}

// Choose(7) from a fresh menu lands on QUIT and opens its question. The two Up frames arrive while
// the question is open and must not move the selection. So after 'n' closes the question, Return
// reopens Quit instead of choosing the row two above.
TEST_F(Gravlund3DMenuEvents, TheSelectionStaysPutWhileAQuestionIsOpen)
{
    MakeMenu();
    EXPECT_EQ(Choose(7), MenuCommand::None);
    ASSERT_EQ(menu->GetOpenConfirmation(), Confirmation::Quit);
    Frame({Up});
    Frame({Up});
    Frame({'n'});
    ASSERT_EQ(menu->GetOpenConfirmation(), Confirmation::None);
    EXPECT_EQ(Frame({Return}), MenuCommand::None); // still on QUIT
    EXPECT_EQ(menu->GetOpenConfirmation(), Confirmation::Quit);
    EXPECT_EQ(Frame({'y'}), MenuCommand::Quit);
}

TEST_F(Gravlund3DMenuEvents, ClassicLookAndDefaultsRestoreTheKeyBindingsOnlyWhenConfirmed)
{
    MakeMenu();
    KeyBindings& bindings = kit.settings.GetKeyBindings();
    const std::string defaults = bindings.DescribeBindings(ControlAction::Shoot);
    // Binding 'q' to Shoot changes its description, so the test can tell a restore from no change.
    ASSERT_TRUE(bindings.BindKey(ControlAction::Shoot, 'q'));
    const std::string changed = bindings.DescribeBindings(ControlAction::Shoot);
    ASSERT_NE(changed, defaults);
    Choose(3);
    // Row 3 opens the options page, 14, and row 6 there opens the classic-look question.
    Choose(6);
    Frame({Escape});
    EXPECT_EQ(bindings.DescribeBindings(ControlAction::Shoot), changed);
    // The first Return chooses the still-selected classic-look row again, and the second Return
    // confirms the question, which restores the default bindings.
    Frame({Return});
    Frame({Return});
    EXPECT_EQ(bindings.DescribeBindings(ControlAction::Shoot), defaults);
}

TEST_F(Gravlund3DMenuEvents, SavingAsksBeforeOverwritingAndTakesNewNamesOfAtMost20Characters)
{
    kit.savedGames = {"ALPHA", "BETA"};
    MakeMenu();
    // F3 opens the save page also while no game runs.
    menu->OpenSaveGamePage();
    ASSERT_EQ(Page(), 10);

    // A name that a saved game has: the warning, then SaveGame on 'y'.
    Frame({Return});
    // Typed in lower case, yet GetNameOfSaveGame later gives "ALPHA". The typed name therefore
    // matches the saved game, and the warning opens instead of a save.
    for (int32_t key : {'a', 'l', 'p', 'h', 'a'})
        EXPECT_EQ(Frame({key}), MenuCommand::None);
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    EXPECT_EQ(menu->GetOpenConfirmation(), Confirmation::Overwrite);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "ALPHA");
    EXPECT_EQ(Frame({'y'}), MenuCommand::SaveGame);

    // A new name saves at once; typing stops at 20 characters.
    Frame({Return});
    // Worked example: the 25 frames type 'a' through 'y', and only the first 20 letters, A through
    // T, are kept.
    for (int i = 0; i < 25; i++)
        Frame({'a' + i % 26});
    EXPECT_EQ(menu->GetNameOfSaveGame(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Frame({Return}), MenuCommand::SaveGame);

    // Return on an empty name keeps typing; Esc empties it, stops typing and leaves the page.
    Frame({Return});
    // An empty name neither saves nor leaves typing, so the page stays 10.
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    EXPECT_EQ(Page(), 10);
    Frame({'z'});
    EXPECT_EQ(Frame({Escape}), MenuCommand::None);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "");
    EXPECT_EQ(Page(), MainPage);

    // An existing slot always asks; 'n' goes back to the page with nothing saved.
    menu->OpenSaveGamePage();
    // Two rows below the typing row is BETA. Choosing an existing slot opens the warning without
    // any typing.
    EXPECT_EQ(Choose(2), MenuCommand::None);
    EXPECT_EQ(menu->GetOpenConfirmation(), Confirmation::Overwrite);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "BETA");
    EXPECT_EQ(Frame({'n'}), MenuCommand::None);
    EXPECT_EQ(Page(), 10);
}

// BETA is added after the menu is built. It must land on the same row as if it had been there from
// the start: row 1 on the load page and row 2 on the save page.
TEST_F(Gravlund3DMenuEvents, AddedSavedGamesKeepTheLoadAndSaveRowsAligned)
{
    kit.savedGames = {"ALPHA"};
    running = true;
    MakeMenu();
    kit.savedGames.push_back("BETA");
    menu->AddSaveGame(kit.input, "BETA");

    menu->OpenLoadGamePage();
    Frame();
    EXPECT_EQ(Choose(1), MenuCommand::None);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "BETA");
    Frame({Escape}); // the in-game question
    // Return chooses BETA again. With no game running, it now returns LoadGame directly and asks
    // no question.
    running = false;
    EXPECT_EQ(Frame({Return}), MenuCommand::LoadGame);

    menu->OpenSaveGamePage();
    Frame();
    Choose(2);
    EXPECT_EQ(menu->GetOpenConfirmation(), Confirmation::Overwrite);
    EXPECT_EQ(menu->GetNameOfSaveGame(), "BETA");
}

TEST_F(Gravlund3DMenuEvents, HidingReturnsToTheMainPageAndDirectPagesGoBackToIt)
{
    MakeMenu();
    Choose(3);
    ASSERT_EQ(Page(), 14);
    // Hiding from the options page resets the menu to the main page and empties the page history.
    menu->SetActive(false);
    EXPECT_FALSE(menu->IsActive());
    EXPECT_EQ(Page(), MainPage);
    EXPECT_TRUE(menu->GetPages().GetHistory().empty());

    // Member-function pointers to each direct opener and the page it must show. Each one shows the
    // hidden menu on its page, and Esc from there goes straight to the main page with no command.
    const struct {
        void (Gravlund3DMenu::*open)();
        uint16_t page;
    } direct[] = {{&Gravlund3DMenu::OpenLoadGamePage, 9},
                  {&Gravlund3DMenu::OpenSaveGamePage, 10},
                  {&Gravlund3DMenu::OpenSoundPage, 6}};
    for (const auto& d : direct) {
        SCOPED_TRACE(d.page);
        menu->SetActive(false);
        (menu.get()->*d.open)();
        EXPECT_TRUE(menu->IsActive());
        EXPECT_EQ(Page(), d.page);
        EXPECT_EQ(Frame({Escape}), MenuCommand::None);
        EXPECT_EQ(Page(), MainPage);
    }
    menu->OpenExtraPage();
    EXPECT_EQ(Page(), MainPage);
    // Showing again keeps the page.
    Frame({Return}); // OPTIONS is still selected
    ASSERT_EQ(Page(), 14);
    // Showing an already shown menu keeps page 14; only hiding resets the page.
    menu->SetActive(true);
    EXPECT_EQ(Page(), 14);
}

TEST_F(Gravlund3DMenuEvents, OneHighScoreEntryPerGameEnd)
{
    MakeMenu();
    // Worked example: level index 4 and score 900 give a top entry with an empty name, score 900
    // and level 5, so the stored level is the index plus one. The entry that was on top moves down
    // to the second row.
    menu->EnterHighScore(4, 900);
    EXPECT_EQ(Page(), 11);
    const auto& entries = kit.highScores.GetEntries();
    EXPECT_EQ(entries[0], (HighScoreEntry{"", 900, 5}));
    EXPECT_EQ(entries[1].name, "Sir Razevozu");
    Frame({'x'});
    EXPECT_EQ(Frame({Escape}), MenuCommand::None);
    EXPECT_EQ(Page(), MainPage);

    // The player leaves and comes back to the score page of the same game's end.
    for (int again = 0; again < 3; again++) {
        // The menu was never hidden in between, so these calls count as the same game end. Each
        // one only reopens page 11, and the checks below show nothing was inserted.
        menu->EnterHighScore(4, 900);
        EXPECT_EQ(Page(), 11);
    }
    EXPECT_EQ(entries[1].name, "Sir Razevozu");
    EXPECT_EQ(entries[2].score, 0u);
    // 'y' joins the 'x' typed before leaving the page, giving "XY". Typing resumed where it
    // stopped, in upper case.
    EXPECT_EQ(Frame({'y'}), MenuCommand::None);
    EXPECT_EQ(entries[0].name, "XY");
    // Return ends typing with EndGame while page 11 stays shown.
    EXPECT_EQ(Frame({Return}), MenuCommand::EndGame);
    EXPECT_EQ(Page(), 11);

    // A load that fails starts no game (the running game hides the menu only when one
    // starts): the same game end enters nothing more.
    Frame({Escape});
    kit.savedGames.push_back("broken");
    menu->AddSaveGame(kit.input, "broken");
    // Row 1 opens the load page, and row 0 there is the only saved game. LoadGame comes back
    // directly, but the menu is never hidden, so no game is counted as started.
    EXPECT_EQ(Choose(1), MenuCommand::None);
    EXPECT_EQ(Choose(0), MenuCommand::LoadGame);
    menu->EnterHighScore(4, 900);
    EXPECT_EQ(entries[1].name, "Sir Razevozu");
    EXPECT_EQ(entries[2].score, 0u);

    // A new game ends in a new entry; the level index is a byte.
    menu->SetActive(false);
    // Hidden and shown again; the selection still rests on LOAD GAME from the load above.
    menu->SetActive(true);
    Frame({GuiKeys::Up}); // from "LOAD GAME" back to "NEW GAME"
    EXPECT_EQ(Choose(0), MenuCommand::None);
    EXPECT_EQ(Choose(0), MenuCommand::NewGameEasy);
    menu->SetActive(false); // as the running game does when the game starts
    // Worked example: index 255 becomes level 256, so the level is not cut to a byte when stored.
    menu->EnterHighScore(255, 700);
    EXPECT_EQ(entries[1], (HighScoreEntry{"", 700, 256}));

    // A score below the table still shows the page; Return ends the game.
    menu->SetActive(true);
    running = false;
    Frame({Escape});
    Choose(0);
    Choose(1);
    menu->SetActive(false);
    // A score of 0 ranks below the whole table. The typing index equals entryCount, so no row
    // takes a name, yet the page shows and Return still ends the game.
    menu->EnterHighScore(0, 0);
    EXPECT_EQ(Page(), 11);
    EXPECT_EQ(kit.highScores.GetTypingIndex(), HighScores::entryCount);
    EXPECT_EQ(Frame({Return}), MenuCommand::EndGame);
}

TEST_F(Gravlund3DMenuEvents, GameStateDisablesSaveAndEndAndNamesTheReturnRow)
{
    MakeMenu();
    // Draws once and returns the first text list and the positions of the first tile list, which
    // hold the main rows and their markers.
    const auto mainRows = [&] {
        Drawn drawn = Draw();
        return std::make_pair(drawn.texts.at(0), TilesAt(drawn.tiles.at(0)));
    };
    // Goes false, true, false, so the rows are checked switching both ways, not only from a fresh
    // menu.
    for (const bool game : {false, true, false}) {
        SCOPED_TRACE(game);
        running = game;
        Frame();
        const auto [texts, tiles] = mainRows();
        ASSERT_EQ(tiles.size(), 8u);
        // Markers lie 8 pixels apart from y 62: row 2 at 78, row 5 at 102, row 7 at 118. Save and
        // end, rows 2 and 5, use tile 92 while a game runs and 96 otherwise. Selected row 0 uses
        // 93, and QUIT always uses 92.
        const int32_t off = game ? 92 : 96;
        EXPECT_EQ(tiles[0], (TileAt{112, 62, 93})); // selected and lit
        EXPECT_EQ(tiles[2], (TileAt{112, 78, off}));
        EXPECT_EQ(tiles[5], (TileAt{112, 102, off}));
        EXPECT_EQ(tiles[7], (TileAt{112, 118, 92}));
        const std::string label = game ? "RETURN TO GAME" : "RETURN TO DEMO";
        EXPECT_NE(std::find(texts.begin(), texts.end(), TextRun{label, 120, 95, 4}), texts.end());
    }
}

TEST_F(Gravlund3DMenuTest, LoadingBoxShowsForHalfASecondOfTheFirstDraw)
{
    // Built directly without the fixture's MakeMenu, so this first showing still has its loading
    // box to draw.
    menu = kit.MakeMenu();
    menu->SetActive(true);
    // Input works meanwhile.
    EXPECT_EQ(Frame({Return}), MenuCommand::None);
    // Return chooses NEW GAME while the box is still shown, reaching page 13.
    EXPECT_EQ(Page(), 13);

    TileDrawList frame(kit.graphics->GetMaskedTiles8Atlas());
    frame.AddFrame(10, 8, 20, 8);
    TileDrawList bar(kit.graphics->GetTiles8Atlas());
    bar.AddBar(88, 96, 18);
    const Font& font3 = *kit.graphics->GetFont(3);
    const uint32_t first = time;
    // Each Draw advances the time by its value, giving elapsed times of 0, 250 and 499 ms. The bar
    // widths grow with it: 0, 68 and 135.
    for (const auto& [ms, width] : std::vector<std::pair<uint32_t, int64_t>>{{0, 0}, {250, 68}, {249, 135}}) {
        SCOPED_TRACE(ms);
        const Drawn drawn = Draw(ms);
        ASSERT_EQ(drawn.calls.size(), 5u);
        EXPECT_EQ(drawn.calls[0], (DrawCall{"Render2DBar", {80, 64, 160, 64, 15}}));
        EXPECT_EQ(TilesAt(drawn.tiles.at(0)), TilesAt(frame.GetTiles()));
        EXPECT_EQ(renderer.calls[1].atlas, kit.graphics->GetMaskedTiles8Atlas());
        EXPECT_EQ(renderer.calls[2].font, &font3);
        EXPECT_EQ(drawn.texts.at(0), (std::vector<TextRun>{CentredRun(font3, "Loading", 160, 65, 0),
                                                           CentredRun(font3, "Control Panel", 160, 75, 12)}));
        EXPECT_EQ(TilesAt(drawn.tiles.at(1)), TilesAt(bar.GetTiles()));
        EXPECT_EQ(renderer.calls[3].atlas, kit.graphics->GetTiles8Atlas());
        EXPECT_EQ(drawn.calls[4], (DrawCall{"Render2DBar", {92, 101, width, 14, 14}}));
    }
    // 499 ms in all, still under half a second, so Draw(1) reaching 500 ms replaces the box with
    // the page's picture 20.
    EXPECT_EQ(time, first + 499);
    Drawn page = Draw(1);
    EXPECT_EQ(page.calls.at(0), (DrawCall{"Render2DPicture", {0, 0}, kit.graphics->GetPicture(20)}));
    // Later showings draw the page at once.
    menu->SetActive(false);
    menu->SetActive(true);
    // Drawn 60 seconds after showing again, with no box: the box belongs only to the first
    // showing.
    page = Draw(60000);
    EXPECT_EQ(page.calls.at(0), (DrawCall{"Render2DPicture", {0, 0}, kit.graphics->GetPicture(20)}));
}

// The calls of a confirmation box of width w after the page, up to its text.
std::vector<DrawCall> BoxCalls(GraphicsArchive& graphics, int64_t w)
{
    // Centres the box on x 154. Worked example: w 142 gives x0 83, so the box spans 83 to 224.
    // Dark fill inside, 1-pixel borders at y 80 and 117, and a divider at y 102 inset 4 pixels on
    // each side.
    const int64_t x0 = 154 - w / 2;
    return {{"Render2DPicture", {74, 48}, graphics.GetMaskedPicture(160)},
            {"Render2DBar", {x0 + 1, 81, w - 2, 36, 0}},
            {"Render2DBar", {x0, 80, w, 1, 4}},
            {"Render2DBar", {x0, 117, w, 1, 4}},
            {"Render2DBar", {x0, 81, 1, 36, 4}},
            {"Render2DBar", {x0 + w - 1, 81, 1, 36, 4}},
            {"Render2DBar", {x0 + 4, 102, w - 8, 1, 4}}};
}

TEST_F(Gravlund3DMenuEvents, QuestionBoxesOverThePage)
{
    kit.savedGames = {"ALPHA"};
    const struct {
        bool running;
        std::vector<int> steps;
        int64_t width;
        const char* title;
        const char* first;
    } boxes[] = {
        {true, {1, 0}, 142, "YOU'RE IN A GAME", "PRESS Y TO LOAD GAME"},
        {true, {0, 1}, 142, "YOU'RE IN A GAME", "PRESS Y FOR NEW GAME"},
        {true, {5}, 142, "REALLY END CURRENT GAME?", "PRESS Y TO END IT"},
        {false, {7}, 90, "REALLY QUIT?", "PRESS Y TO QUIT"},
        {false, {3, 5}, 120, "RESET TO DEFAULTS?", "PRESS Y TO CONFIRM"},
        {false, {3, 6}, 120, "RESET TO CLASSIC LOOK?", "PRESS Y TO CONFIRM"},
    };
    const Font& font4 = *kit.graphics->GetFont(4);
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.title);
        running = box.running;
        MakeMenu();
        Run(box.steps);
        const Drawn drawn = Draw();
        // The page, its markers, its texts and key texts, then the box.
        ASSERT_EQ(drawn.texts.size(), 3u);
        ASSERT_GE(drawn.calls.size(), 8u);
        // The last eight calls are the seven box calls followed by the box's RenderText; tail
        // takes the seven before that final call.
        const std::vector<DrawCall> tail(drawn.calls.end() - 8, drawn.calls.end() - 1);
        EXPECT_EQ(tail, BoxCalls(*kit.graphics, box.width));
        EXPECT_EQ(drawn.calls.back().name, "RenderText");
        EXPECT_EQ(renderer.calls.back().font, &font4);
        EXPECT_EQ(drawn.texts[2], (std::vector<TextRun>{CentredRun(font4, box.title, 154, 89, 12),
                                                        CentredRun(font4, box.first, 154, 104, 4),
                                                        CentredRun(font4, "ESC TO BACK OUT", 154, 111, 4)}));
    }
}

TEST_F(Gravlund3DMenuEvents, OverwriteWarningReplacesThePage)
{
    kit.savedGames = {"ALPHA"};
    running = true;
    MakeMenu();
    Draw(); // an even second: lit
    ASSERT_TRUE(menu->IsHighlightOn());
    Run({2, 1});
    const Drawn drawn = Draw(1000); // an odd second, but the highlight keeps its value
    // Only two calls, the background picture and the warning's text, so the page itself is not
    // drawn under the warning.
    ASSERT_EQ(drawn.calls.size(), 2u);
    EXPECT_EQ(drawn.calls[0], (DrawCall{"Render2DPicture", {0, 0}, kit.graphics->GetPicture(20)}));
    const Font& font4 = *kit.graphics->GetFont(4);
    EXPECT_EQ(drawn.texts.at(0), (std::vector<TextRun>{CentredRun(font4, "Warning!", 160, 52, 4),
                                                       CentredRun(font4, "Existing stored game", 160, 72, 4),
                                                       CentredRun(font4, "ALPHA", 160, 82, 12),
                                                       CentredRun(font4, "will be overwritten!", 160, 92, 4),
                                                       CentredRun(font4, "Are you sure?", 160, 102, 4),
                                                       CentredRun(font4, "Y / N", 160, 112, 4)}));
    // Still on after a draw in an odd second: the highlight keeps the value it had before the
    // warning opened.
    EXPECT_TRUE(menu->IsHighlightOn());
}

TEST_F(Gravlund3DMenuTest, SavingNoticeShowsForASecondOverPageAndBoxes)
{
    MakeMenu();
    const Font& font4 = *kit.graphics->GetFont(4);
    const struct {
        const char* name;
        int64_t width;
    } notices[] = {{"AB", 80},
                   {"ABCDEFGHIJ", TextDrawList(&font4).GetTextWidth("ABCDEFGHIJ") + 18}};
    ASSERT_GT(notices[1].width, 80) << "the second name is wider than the narrowest notice";
    Choose(7);
    // Opens the quit question and closes it, leaving QUIT selected, so each Return below reopens
    // the question.
    Frame({Escape});
    for (const auto& notice : notices) {
        SCOPED_TRACE(notice.name);
        // The save is stamped with the current time, and Draw(500) stays within a second of it.
        menu->NotifyGameSaved(notice.name, time);
        Frame({Return}); // the quit question as well: the notice lies over it
        const Drawn drawn = Draw(500);
        const int64_t w = notice.width;
        const int64_t x0 = 154 - w / 2;
        ASSERT_GE(drawn.calls.size(), 7u);
        const std::vector<DrawCall> tail(drawn.calls.end() - 7, drawn.calls.end());
        EXPECT_EQ(tail, (std::vector<DrawCall>{{"Render2DPicture", {74, 48}, kit.graphics->GetMaskedPicture(160)},
                                               {"Render2DBar", {x0 + 1, 89, w - 2, 16, 0}},
                                               {"Render2DBar", {x0, 88, w, 1, 4}},
                                               {"Render2DBar", {x0, 105, w, 1, 4}},
                                               {"Render2DBar", {x0, 89, 1, 17, 4}},
                                               {"Render2DBar", {x0 + w - 1, 89, 1, 17, 4}},
                                               {"RenderText", {}, tail.back().object}}));
        EXPECT_EQ(drawn.texts.back(),
                  (std::vector<TextRun>{CentredRun(font4, "Saving", 154, 91, 12),
                                        CentredRun(font4, std::string("'") + notice.name + "'", 154, 99, 12)}));
        EXPECT_EQ(drawn.texts.size(), 4u); // page, keys, question, notice
        Frame({Escape});

        // Gone once the drawing before was more than a second after the save.
        EXPECT_EQ(Draw(501).texts.size(), 3u);
        EXPECT_EQ(Draw(1).texts.size(), 2u);
    }
}

TEST_F(Gravlund3DMenuTest, HighScorePageDrawsTheTableWithTheMenusTime)
{
    MakeMenu();
    menu->EnterHighScore(0, 900);
    // Page 11 draws picture 23 over background picture 20, and the typed name's cursor blinks by
    // the menu's own time. This draw lands in an odd second, so no '|' shows; the next Draw(1000)
    // lands in an even second and shows it.
    const Drawn drawn = Draw(1000);
    ASSERT_GE(drawn.calls.size(), 2u);
    EXPECT_EQ(drawn.calls[0], (DrawCall{"Render2DPicture", {0, 0}, kit.graphics->GetPicture(20)}));
    EXPECT_EQ(drawn.calls[1], (DrawCall{"Render2DPicture", {0, 0}, kit.graphics->GetPicture(23)}));
    // The name being typed shows its cursor in even seconds only.
    EXPECT_EQ(drawn.texts.at(0).at(0).text.find('|'), std::string::npos);
    EXPECT_NE(Draw(1000).texts.at(0).at(0).text.find('|'), std::string::npos);
}
}
