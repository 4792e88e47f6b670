/*
 * Runs the in-game control panel: it wraps the pages built by BuildGravlund3DMenuPages, turns
 * their events into MenuCommands, and draws yes/no boxes, a saving notice and a failure box over
 * them. ProcessInput sends keys either to a pending confirmation or to the pages, and an event
 * that needs a yes first is parked in confirmation and pendingAction until AnswerConfirmation
 * settles it. Draw first shows a timed loading box, then the pages, then any overlays. The text
 * lists, highlight and clock are members whose addresses the pages keep, so Draw's per-frame
 * updates reach the pages.
 */
#include "games/gravlund3d/Gravlund3DMenu.h"

#include "data/GraphicsArchive.h"
#include "games/gravlund3d/Gravlund3DMenuContent.h"
#include "games/gravlund3d/Gravlund3DMenuPages.h"
#include "games/gravlund3d/GuiElementButtonGrv3D.h"
#include "games/gravlund3d/GuiElementSaveSlotStaticGrv3D.h"
#include "gui/GuiKeys.h"
#include "gui/HighScores.h"
#include "gui/MessageLines.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "render/IRenderer.h"

#include <algorithm>

using namespace Gravlund3DMenuContent;

namespace {

constexpr uint16_t BackgroundPicture = 20;
constexpr uint16_t BoxPicture = 160; // masked
constexpr int32_t BoxTextColour = 4;
constexpr int32_t BoxTitleColour = 12;
constexpr int16_t BoxCentreX = 154;
constexpr uint16_t FailureLineWidth = 284;
constexpr int16_t FailureLineHeight = 8;
// The failure box is 36 pixels plus FailureLineHeight per line.
constexpr size_t MaxFailureLines = 10; // the box is then 116 pixels high

// During a confirmation, only these keys answer yes; IsCancelKey's keys answer no, and any other
// key (or none) leaves the box waiting.
bool IsConfirmKey(int32_t key)
{
    return key == GuiKeys::Return || key == GuiKeys::LetterY || key == GuiKeys::KeypadEnter;
}
bool IsCancelKey(int32_t key) { return key == GuiKeys::Escape || key == GuiKeys::LetterN; }

// Only these commands mark the end of the current game's high-score entry; SetActive reads the
// result through startCommanded.
bool StartsGame(MenuCommand command)
{
    return command == MenuCommand::NewGameEasy || command == MenuCommand::NewGameNormal ||
           command == MenuCommand::NewGameHard || command == MenuCommand::LoadGame ||
           command == MenuCommand::LoadDosGame;
}

// Maps the event parked in pendingAction to the command it would have given without the question;
// an event not listed gives None.
MenuCommand PendingCommand(uint8_t pendingAction)
{
    switch (pendingAction) {
    case GuiEventLoadGame:
        return MenuCommand::LoadGame;
    case GuiEventNewGameEasy:
        return MenuCommand::NewGameEasy;
    case GuiEventNewGameNormal:
        return MenuCommand::NewGameNormal;
    case GuiEventNewGameHard:
        return MenuCommand::NewGameHard;
    case GuiEventEndGame:
        return MenuCommand::EndGame;
    default:
        return MenuCommand::None;
    }
}

}

Gravlund3DMenu::Gravlund3DMenu(Settings* settings, AudioPlayer* audioPlayer, PlayerInput* playerInput,
                               GraphicsArchive* graphics, const std::vector<std::string>* savedGameNames,
                               HighScores* highScores, DosSavedGameList* dosSavedGames)
    : settings(settings), audioPlayer(audioPlayer), savedGameNames(savedGameNames), highScores(highScores),
      pageTextList(graphics->GetFont(4)), keyTextList(graphics->GetDefaultFont(7)),
      tileList(graphics->GetTiles8Atlas()), boxTextList(graphics->GetFont(4)), loadingTextList(graphics->GetFont(3)),
      loadingFrameList(graphics->GetMaskedTiles8Atlas()), loadingBarList(graphics->GetTiles8Atlas()),
      pages(playerInput), dosSavedGames(dosSavedGames)
{
    // These pointers refer to members of this object, so the pages must not outlive it.
    const Gravlund3DMenuParts parts{playerInput, settings,     audioPlayer,   graphics,     savedGameNames, highScores,
                                    &chosenName, &pageTextList, &keyTextList, &tileList,    &highlight,     &clock};
    // The return row is kept so that SetSaveGameEnabled can relabel it.
    returnButton = BuildGravlund3DMenuPages(pages, parts);
}

Gravlund3DMenu::~Gravlund3DMenu() = default;

void Gravlund3DMenu::SetActive(bool active)
{
    shown = active;
    // A hidden menu always reopens on the main page.
    if (!active) {
        pages.OpenPage(MainPage);
        // A game was started from the menu just before it closed, so the next high score may be
        // entered again.
        if (startCommanded)
            scoreEntered = false;
        startCommanded = false;
    }
}

// Unlike hiding and reshowing, this keeps any confirmation or failure that is still pending.
void Gravlund3DMenu::OpenDirectly(uint16_t pageId)
{
    shown = true;
    pages.OpenPage(pageId);
}

void Gravlund3DMenu::OpenLoadGamePage() { OpenDirectly(LoadPage); }
void Gravlund3DMenu::OpenSaveGamePage() { OpenDirectly(SavePage); }
void Gravlund3DMenu::OpenSoundPage() { OpenDirectly(SoundPage); }

void Gravlund3DMenu::SetSaveGameEnabled(bool running)
{
    pages.SetEnabled(running, SaveGameButton);
    pages.SetEnabled(running, EndGameButton);
    // The label changes only when the running state flips.
    if (running != gameRunning)
        returnButton->SetLabel(running ? ReturnToGame : ReturnToDemo);
    gameRunning = running;
}

void Gravlund3DMenu::AddSaveGame(PlayerInput& input, const std::string& name)
{
    // The new name must already be the last entry of savedGameNames; its index becomes the slot
    // value, so both new rows point at it.
    if (savedGameNames->empty())
        return;
    const auto index = static_cast<int16_t>(savedGameNames->size() - 1);
    pages.AddChild(std::make_unique<GuiElementSaveSlotStaticGrv3D>(&input, name, GuiEvent{GuiEventLoadGame, index},
                                                                   &pageTextList, &highlight),
                   0, 0, LoadList);
    pages.AddChild(std::make_unique<GuiElementSaveSlotStaticGrv3D>(&input, name, GuiEvent{GuiEventSaveGame, index},
                                                                   &pageTextList, &highlight),
                   0, 0, SaveList);
}

void Gravlund3DMenu::EnterHighScore(uint8_t levelIndex, uint32_t score)
{
    // The page opens on every call, but the score is added only once until a started game clears
    // scoreEntered in SetActive. A level index of 0 is recorded as level 1.
    pages.OpenPage(HighScorePage);
    if (scoreEntered)
        return;
    // Whether the score made the table or not, the page shows it.
    highScores->AddScore(score, static_cast<uint16_t>(levelIndex + 1));
    scoreEntered = true;
}

void Gravlund3DMenu::NotifyGameSaved(const std::string& name, uint32_t timeMs)
{
    noticeName = name;
    // A name Alpha is shown as 'Alpha'.
    noticeLine = "'" + name + "'";
    // Draw hides the notice once the menu clock passes this time plus SavingNoticeMs.
    noticeTime = timeMs;
}

void Gravlund3DMenu::ShowFailure(MenuCommand command, const FailureReport& failure)
{
    // Any command other than SaveGame counts as a failed load.
    failureTitle = command == MenuCommand::SaveGame ? "GAME NOT SAVED" : "GAME NOT LOADED";
    // The text is broken to lines no wider than 284 pixels, keeping at most 10.
    failureLines = BreakIntoLinesWithin(boxTextList, failure.forPlayer, FailureLineWidth, MaxFailureLines);
    LogWhatThePlayerIsTold(failure);
}

const std::string* Gravlund3DMenu::FindSavedGameName(int16_t index) const
{
    // Negative or past-the-end indices give null, so a slot left over from an older list selects
    // nothing.
    if (index < 0 || static_cast<size_t>(index) >= savedGameNames->size())
        return nullptr;
    return &(*savedGameNames)[static_cast<size_t>(index)];
}

MenuCommand Gravlund3DMenu::ProcessInput(PlayerInput& input)
{
    // With several keys down the lowest keycode decides.
    const int32_t key = input.GetFirstNewlyPressedKey();
    // A failure shows until the next key. That key only closes it, so that Return does not
    // choose the failed row again at once; Escape also leaves the page, as it would without it.
    if (key != 0 && !failureTitle.empty()) {
        failureTitle.clear();
        if (key != GuiKeys::Escape)
            return MenuCommand::None;
    }
    // While a question is pending, the pages get no input, so the player cannot move off the page
    // under the box.
    const MenuCommand command =
        confirmation != Confirmation::None ? AnswerConfirmation(key) : ActOnEvent(pages.ProcessInput());
    // This is overwritten on every call, so SetActive(false) sees true only when no other
    // ProcessInput came after the starting command.
    startCommanded = StartsGame(command);
    return command;
}

MenuCommand Gravlund3DMenu::AnswerConfirmation(int32_t key)
{
    if (IsCancelKey(key)) {
        confirmation = Confirmation::None;
        return MenuCommand::None;
    }
    if (!IsConfirmKey(key))
        return MenuCommand::None;
    // The question is cleared before acting on it, so the command it gives runs with no box left
    // up.
    const Confirmation answered = confirmation;
    confirmation = Confirmation::None;
    switch (answered) {
    case Confirmation::Overwrite:
        return MenuCommand::SaveGame;
    case Confirmation::Defaults:
        // Settings resets happen here at once; the menu itself gives no command for them.
        settings->ResetToDefaults();
        return MenuCommand::None;
    case Confirmation::ClassicLook:
        settings->ResetToClassicLook();
        return MenuCommand::None;
    case Confirmation::Quit:
        return MenuCommand::Quit;
    case Confirmation::InGame:
        return PendingCommand(pendingAction);
    case Confirmation::None:
        break;
    }
    return MenuCommand::None;
}

MenuCommand Gravlund3DMenu::ActOnEvent(GuiEvent event)
{
    switch (event.kind) {
    case GuiEventLoadGame: {
        const std::string* name = FindSavedGameName(event.value);
        if (!name)
            return MenuCommand::None;
        chosenName = *name;
        // With no game running there is nothing to lose, so the load runs without asking.
        if (!gameRunning)
            return MenuCommand::LoadGame;
        confirmation = Confirmation::InGame;
        pendingAction = GuiEventLoadGame;
        return MenuCommand::None;
    }
    case GuiEventSaveGame: {
        // -1 is the new-name slot, which has typed its name into chosenName already.
        if (event.value != -1) {
            const std::string* name = FindSavedGameName(event.value);
            if (!name)
                return MenuCommand::None;
            chosenName = *name;
        }
        // Choosing an existing slot always finds its own name, so saving over a slot always asks
        // first; a new name matching an existing one asks too.
        if (std::find(savedGameNames->begin(), savedGameNames->end(), chosenName) != savedGameNames->end()) {
            confirmation = Confirmation::Overwrite;
            return MenuCommand::None;
        }
        // A new-name slot with nothing typed saves nothing.
        return chosenName.empty() ? MenuCommand::None : MenuCommand::SaveGame;
    }
    case GuiEventNewGameEasy:
    case GuiEventNewGameNormal:
    case GuiEventNewGameHard:
        if (!gameRunning)
            return PendingCommand(event.kind);
        confirmation = Confirmation::InGame;
        pendingAction = event.kind;
        return MenuCommand::None;
    // Ending a game always asks first, with no gameRunning check.
    case GuiEventEndGame:
        confirmation = Confirmation::InGame;
        pendingAction = GuiEventEndGame;
        return MenuCommand::None;
    case GuiEventBack:
        // Only the main page's Back reaches the menu: its return row, or Esc.
        return MenuCommand::ReturnToGame;
    case GuiEventQuit:
        confirmation = Confirmation::Quit;
        return MenuCommand::None;
    case GuiEventHighScoreEntered:
        // The high-score page's close ends the game that produced the score.
        return MenuCommand::EndGame;
    case GuiEventResetToDefaults:
        confirmation = Confirmation::Defaults;
        return MenuCommand::None;
    case GuiEventResetToClassicLook:
        confirmation = Confirmation::ClassicLook;
        return MenuCommand::None;
    default:
        return MenuCommand::None;
    }
}

void Gravlund3DMenu::Draw(IRenderer& renderer, GraphicsArchive& graphics, uint16_t, uint32_t timeMs)
{
    // Zero marks the loading box as not started; if the first draw comes at time 0, the next draw
    // starts it instead.
    if (firstDrawTime == 0)
        firstDrawTime = timeMs;
    // This compares against the clock of the last full draw, since clock is only updated further
    // down.
    if (!noticeName.empty() && noticeTime + SavingNoticeMs < clock)
        noticeName.clear();

    // The loading box shows only for LoadingMs after this object's first draw, because
    // firstDrawTime is never reset.
    if (timeMs < firstDrawTime + LoadingMs) {
        DrawLoadingBox(renderer, timeMs);
        return;
    }
    renderer.Render2DPicture(graphics.GetPicture(BackgroundPicture), 0, 0);
    // The overwrite warning replaces the pages rather than sitting over them; clock and highlight
    // stay unchanged meanwhile.
    if (confirmation == Confirmation::Overwrite) {
        DrawOverwriteWarning(renderer);
        return;
    }

    // The highlight is on during even seconds and off during odd ones.
    highlight = (timeMs / 1000) % 2 == 0;
    clock = timeMs;
    // Settings the renderer cannot honour show "Not support.".
    pages.SetEnabled(renderer.IsVSyncSupported(), VsyncRow);
    pages.SetEnabled(renderer.IsFrameBufferSupported(), ScreenResolutionRow);
    pageTextList.Clear();
    keyTextList.Clear();
    tileList.Clear();
    pages.Draw(renderer);
    // Tiles go first so that page text and key text are drawn on top of them.
    renderer.RenderTiles(tileList);
    renderer.RenderText(pageTextList);
    renderer.RenderText(keyTextList);

    switch (confirmation) {
    case Confirmation::InGame:
        if (pendingAction == GuiEventLoadGame)
            DrawConfirmationBox(renderer, graphics, 142, "YOU'RE IN A GAME", "PRESS Y TO LOAD GAME", "ESC TO BACK OUT");
        else if (pendingAction == GuiEventEndGame)
            DrawConfirmationBox(renderer, graphics, 142, "REALLY END CURRENT GAME?", "PRESS Y TO END IT",
                                "ESC TO BACK OUT");
        else
            DrawConfirmationBox(renderer, graphics, 142, "YOU'RE IN A GAME", "PRESS Y FOR NEW GAME", "ESC TO BACK OUT");
        break;
    case Confirmation::Quit:
        DrawConfirmationBox(renderer, graphics, 90, "REALLY QUIT?", "PRESS Y TO QUIT", "ESC TO BACK OUT");
        break;
    case Confirmation::Defaults:
        DrawConfirmationBox(renderer, graphics, 120, "RESET TO DEFAULTS?", "PRESS Y TO CONFIRM", "ESC TO BACK OUT");
        break;
    case Confirmation::ClassicLook:
        DrawConfirmationBox(renderer, graphics, 120, "RESET TO CLASSIC LOOK?", "PRESS Y TO CONFIRM",
                            "ESC TO BACK OUT");
        break;
    case Confirmation::None:
    case Confirmation::Overwrite:
        break;
    }
    // The saving notice and then the failure box are drawn last, so the failure box covers
    // everything else.
    if (!noticeName.empty())
        DrawSavingNotice(renderer, graphics);
    if (!failureTitle.empty())
        DrawFailureBox(renderer);
}

void Gravlund3DMenu::DrawLoadingBox(IRenderer& renderer, uint32_t timeMs)
{
    renderer.Render2DBar(80, 64, 160, 64, 15);
    loadingFrameList.Clear();
    loadingFrameList.AddFrame(10, 8, 20, 8);
    renderer.RenderTiles(loadingFrameList);
    loadingTextList.Clear();
    loadingTextList.AddCentredText("Loading", 0, 160, 65);
    loadingTextList.AddCentredText("Control Panel", 12, 160, 75);
    renderer.RenderText(loadingTextList);
    loadingBarList.Clear();
    loadingBarList.AddBar(88, 96, 18);
    renderer.RenderTiles(loadingBarList);
    // The bar grows linearly from 0 to LoadingBarWidth; halfway through LoadingMs it is half as
    // wide.
    const uint32_t width = (timeMs - firstDrawTime) * LoadingBarWidth / LoadingMs;
    renderer.Render2DBar(92, 101, static_cast<uint16_t>(width), 14, 14);
}

void Gravlund3DMenu::DrawOverwriteWarning(IRenderer& renderer)
{
    boxTextList.Clear();
    boxTextList.AddCentredText("Warning!", BoxTextColour, 160, 52);
    boxTextList.AddCentredText("Existing stored game", BoxTextColour, 160, 72);
    boxTextList.AddCentredText(chosenName, BoxTitleColour, 160, 82);
    boxTextList.AddCentredText("will be overwritten!", BoxTextColour, 160, 92);
    boxTextList.AddCentredText("Are you sure?", BoxTextColour, 160, 102);
    boxTextList.AddCentredText("Y / N", BoxTextColour, 160, 112);
    renderer.RenderText(boxTextList);
}

void Gravlund3DMenu::DrawConfirmationBox(IRenderer& renderer, GraphicsArchive& graphics, uint16_t width,
                                         std::string_view title, std::string_view firstLine,
                                         std::string_view secondLine)
{
    // With width 142, left is 154 - 71 = 83 and right 83 + 141 = 224.
    const auto left = static_cast<int16_t>(BoxCentreX - width / 2);
    const auto right = static_cast<int16_t>(left + width - 1);
    renderer.Render2DPicture(graphics.GetMaskedPicture(BoxPicture), 74, 48);
    // The inside is filled with colour 0 first, then a one-pixel border is drawn on rows 80 and
    // 117 and on the two side columns.
    renderer.Render2DBar(static_cast<int16_t>(left + 1), 81, static_cast<uint16_t>(width - 2), 36, 0);
    renderer.Render2DBar(left, 80, width, 1, BoxTextColour);
    renderer.Render2DBar(left, 117, width, 1, BoxTextColour);
    renderer.Render2DBar(left, 81, 1, 36, BoxTextColour);
    renderer.Render2DBar(right, 81, 1, 36, BoxTextColour);
    boxTextList.Clear();
    boxTextList.AddCentredText(title, BoxTitleColour, BoxCentreX, 89);
    // The divider under the title is inset 4 pixels at each side.
    renderer.Render2DBar(static_cast<int16_t>(left + 4), 102, static_cast<uint16_t>(width - 8), 1, BoxTextColour);
    boxTextList.AddCentredText(firstLine, BoxTextColour, BoxCentreX, 104);
    boxTextList.AddCentredText(secondLine, BoxTextColour, BoxCentreX, 111);
    renderer.RenderText(boxTextList);
}

void Gravlund3DMenu::DrawSavingNotice(IRenderer& renderer, GraphicsArchive& graphics)
{
    // The box is 18 pixels wider than the name, but at least 80: a name 50 pixels wide gives 68,
    // so 80 is used and left is 154 - 40 = 114.
    const auto width = std::max<uint16_t>(static_cast<uint16_t>(boxTextList.GetTextWidth(noticeName) + 18), 80);
    const auto left = static_cast<int16_t>(BoxCentreX - width / 2);
    renderer.Render2DPicture(graphics.GetMaskedPicture(BoxPicture), 74, 48);
    renderer.Render2DBar(static_cast<int16_t>(left + 1), 89, static_cast<uint16_t>(width - 2), 16, 0);
    renderer.Render2DBar(left, 88, width, 1, BoxTextColour);
    renderer.Render2DBar(left, 105, width, 1, BoxTextColour);
    renderer.Render2DBar(left, 89, 1, 17, BoxTextColour);
    renderer.Render2DBar(static_cast<int16_t>(left + width - 1), 89, 1, 17, BoxTextColour);
    boxTextList.Clear();
    boxTextList.AddCentredText("Saving", BoxTitleColour, BoxCentreX, 91);
    boxTextList.AddCentredText(noticeLine, BoxTitleColour, BoxCentreX, 99);
    renderer.RenderText(boxTextList);
}

void Gravlund3DMenu::DrawFailureBox(IRenderer& renderer)
{
    uint16_t textWidth = boxTextList.GetTextWidth(failureTitle);
    for (const std::string& line : failureLines)
        textWidth = std::max(textWidth, boxTextList.GetTextWidth(line));
    // The box is the widest of the title and lines plus 8 pixels each side, and is centred on row
    // 100.
    const auto width = static_cast<uint16_t>(textWidth + 16);
    const auto height = static_cast<uint16_t>(36 + FailureLineHeight * failureLines.size());
    const auto left = static_cast<int16_t>(BoxCentreX - width / 2);
    // With two lines, height is 36 + 16 = 52 and top is 100 - 26 = 74, so the title sits at 79,
    // the divider at 89, the lines at 92 and 100, and the prompt at 111.
    const auto top = static_cast<int16_t>(100 - height / 2);
    renderer.Render2DBar(static_cast<int16_t>(left + 1), static_cast<int16_t>(top + 1),
                         static_cast<uint16_t>(width - 2), static_cast<uint16_t>(height - 2), 0);
    renderer.Render2DBar(left, top, width, 1, BoxTextColour);
    renderer.Render2DBar(left, static_cast<int16_t>(top + height - 1), width, 1, BoxTextColour);
    renderer.Render2DBar(left, top, 1, height, BoxTextColour);
    renderer.Render2DBar(static_cast<int16_t>(left + width - 1), top, 1, height, BoxTextColour);
    boxTextList.Clear();
    boxTextList.AddCentredText(failureTitle, BoxTitleColour, BoxCentreX, static_cast<int16_t>(top + 5));
    renderer.Render2DBar(static_cast<int16_t>(left + 4), static_cast<int16_t>(top + 15),
                         static_cast<uint16_t>(width - 8), 1, BoxTextColour);
    auto y = static_cast<int16_t>(top + 18);
    for (const std::string& line : failureLines) {
        boxTextList.AddCentredText(line, BoxTextColour, BoxCentreX, y);
        y = static_cast<int16_t>(y + FailureLineHeight);
    }
    boxTextList.AddCentredText("PRESS A KEY", BoxTitleColour, BoxCentreX, static_cast<int16_t>(y + 3));
    renderer.RenderText(boxTextList);
}
