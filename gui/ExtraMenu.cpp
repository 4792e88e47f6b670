/*
 * Builds and runs the in-game menu of settings pages, save and load lists, and an extra picture
 * page. A GuiMenu owns every page. The widgets hold pointers into Settings and into saveName, so
 * they edit those values in place. ProcessInput lets the failure box see each key first, then an
 * open confirmation, and only then the widgets. It turns the widgets' events into MenuCommands,
 * and a save or load passes its name through saveName. Draw draws either a confirmation alone or
 * the pages, and then puts the saving notice and failure box on top. The saving notice, the
 * failure box and the confirmations all share boxTextList.
 */
#include "gui/ExtraMenu.h"

#include "audio/AudioPlayer.h"
#include "data/GraphicsArchive.h"
#include "gui/GuiCatalog.h"
#include "gui/GuiElementBindKey.h"
#include "gui/GuiElementBoolSelection.h"
#include "gui/GuiElementButton.h"
#include "gui/GuiElementEditText.h"
#include "gui/GuiElementEnumSelection.h"
#include "gui/GuiElementIntSelection.h"
#include "gui/GuiElementList.h"
#include "gui/GuiElementStaticText.h"
#include "gui/GuiKeys.h"
#include "gui/GuiPage.h"
#include "gui/MessageLines.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "render/IRenderer.h"

#include <algorithm>

namespace {
// These sizes and the sound number are handed to every GuiElementList that MakePage builds.
constexpr uint16_t visibleRows = 8;
constexpr int16_t rowHeight = 10;
constexpr uint16_t listSound = 0;
constexpr int32_t titleColour = 14;
constexpr uint16_t saveNameLength = 20;
constexpr uint32_t savingNoticeMs = 1000;
constexpr uint16_t failureLineWidth = 300;
constexpr int16_t failureLineHeight = 10;
// With a 300-pixel line width, ShowFailure breaks a long message into at most this many lines.
constexpr size_t maxFailureLines = 10; // the box is then 128 pixels high

// Return, Y and keypad Enter all confirm. Escape and N both cancel. Any other key leaves a
// confirmation open.
bool IsYes(int32_t key) { return key == GuiKeys::Return || key == GuiKeys::LetterY || key == GuiKeys::KeypadEnter; }
bool IsNo(int32_t key) { return key == GuiKeys::Escape || key == GuiKeys::LetterN; }

// Builds one page: its title and a list at the given place, filled by the caller.
class PageBuilder {
public:
    PageBuilder(PlayerInput* input, TextDrawList* textList, const Picture* cursor)
        : input(input), textList(textList), cursor(cursor)
    {
    }

    // Writes the new list's raw pointer into *list so the caller can add rows after the page owns
    // the list. The pointer stays valid because moving a unique_ptr does not move the object it
    // owns.
    std::unique_ptr<GuiPage> MakePage(uint16_t id, const char* title, int16_t listX, int16_t listY,
                                      GuiElementList** list, uint16_t listId = 0)
    {
        auto page = std::make_unique<GuiPage>(input);
        page->SetId(id);
        page->AddChild(std::make_unique<GuiElementStaticText>(input, title, titleColour, textList), 160, 12, 0);
        auto newList = std::make_unique<GuiElementList>(input, visibleRows, rowHeight, cursor, listSound);
        newList->SetId(listId);
        *list = newList.get();
        page->AddChild(std::move(newList), listX, listY, 0);
        return page;
    }

    // The button reports GuiEvent{kind, value} when it is chosen, and ActOnAnswer switches on that
    // kind. For a page button, value is the id of the page to open.
    std::unique_ptr<GuiElementButton> Button(const std::string& text, uint8_t kind, int16_t value,
                                             uint16_t id = 0) const
    {
        auto button = std::make_unique<GuiElementButton>(input, text, GuiEvent{kind, value}, textList);
        button->SetId(id);
        return button;
    }

private:
    PlayerInput* input;
    TextDrawList* textList;
    const Picture* cursor;
};

// The id defaults to 0. Only rows that are reached later get a named id, such as SaveGameButton.
void AddRow(GuiElementList* list, std::unique_ptr<GuiElementBase> row, uint16_t id = 0)
{
    row->SetId(id);
    list->AddChild(std::move(row), 0, 0, 0);
}
}

// Refills the single `list` pointer once per page, so each page's rows must be added straight
// after its MakePage call. Inside this body, `settings` names the parameter, which holds the same
// pointer as the member.
ExtraMenu::ExtraMenu(Settings* settings, AudioPlayer* audioPlayer, PlayerInput* playerInput, GraphicsArchive* graphics,
                     uint16_t cursorPictureIndex, const std::vector<std::string>* savedGameNames,
                     IRenderer* renderer, const ExtraMenuContent* content, const std::filesystem::path& gameFolder)
    : settings(settings), audioPlayer(audioPlayer), savedGameNames(savedGameNames), textList(graphics->GetFont(3)),
      bindingTextList(graphics->GetDefaultFont(10)), boxTextList(graphics->GetFont(3)), menu(playerInput)
{
    PlayerInput* input = playerInput;
    PageBuilder build(input, &textList, graphics->GetPicture(cursorPictureIndex));
    GuiElementList* list = nullptr;
    // The lambdas capture by reference and are used only while this constructor runs. Each returns
    // a widget that points at a value stored inside Settings.
    auto boolRow = [&](SettingId id, int16_t column) {
        return std::make_unique<GuiElementBoolSelection>(input, &settings->GetBool(id), column, &textList);
    };
    auto enumRow = [&](SettingId id, int16_t column) {
        return std::make_unique<GuiElementEnumSelection>(input, &settings->GetEnum(id), column, &textList);
    };
    auto intRow = [&](SettingId id, int16_t column) {
        return std::make_unique<GuiElementIntSelection>(input, &settings->GetInt(id), column, &textList);
    };

    auto mainPage = build.MakePage(MainPage, "Main Menu", 120, 30, &list);
    AddRow(list, build.Button("New Game", GuiEventNewGame, 0));
    AddRow(list, build.Button("Load Game", GuiEventOpenPage, LoadPage));
    AddRow(list, build.Button("Save Game", GuiEventOpenPage, SavePage), SaveGameButton);
    AddRow(list, build.Button("Options", GuiEventOpenPage, OptionsPage));
    AddRow(list, build.Button(content->title, GuiEventOpenPage, ExtraPage));
    AddRow(list, build.Button("Quit", GuiEventQuit, 0));

    auto optionsPage = build.MakePage(OptionsPage, "Options", 120, 30, &list);
    AddRow(list, build.Button("Customize Controls", GuiEventOpenPage, ControlsPage));
    AddRow(list, build.Button("Video Options", GuiEventOpenPage, VideoPage));
    AddRow(list, build.Button("Sound Options", GuiEventOpenPage, SoundPage));
    AddRow(list, build.Button("Gameplay Options", GuiEventOpenPage, GameplayPage));
    AddRow(list, build.Button("Reset To Defaults", GuiEventResetToDefaults, 0));
    AddRow(list, build.Button("Reset To Classic Look", GuiEventResetToClassicLook, 0));

    auto controlsPage = build.MakePage(ControlsPage, "Customize Controls", 60, 30, &list);
    // Only the action matters here; the label is not used. The None entry gets no binder row.
    for (const auto& [action, actionLabel] : GetControlActionLabels()) {
        if (action != ControlAction::None)
            AddRow(list, std::make_unique<GuiElementBindKey>(input, &settings->GetKeyBindings(), action, 95,
                                                             &bindingTextList));
    }
    AddRow(list, boolRow(SettingMouseLook, 95));
    AddRow(list, intRow(SettingMouseSensitivity, 95));
    AddRow(list, intRow(SettingTurnSpeed, 95));
    AddRow(list, boolRow(SettingAlwaysRun, 95));
    AddRow(list, boolRow(SettingAutoFire, 95));

    auto videoPage = build.MakePage(VideoPage, "Video Options", 60, 30, &list);
    AddRow(list, enumRow(SettingScreenMode, 132));
    AddRow(list, enumRow(SettingScreenResolution, 132), ScreenResolutionRow);
    AddRow(list, enumRow(SettingAspectRatio, 132));
    AddRow(list, intRow(SettingFov, 132));
    AddRow(list, enumRow(SettingTextureFilter, 132));
    AddRow(list, boolRow(SettingDepthShading, 132));
    AddRow(list, enumRow(SettingShowFps, 132));
    AddRow(list, boolRow(SettingVsync, 132), VsyncRow);
    AddRow(list, enumRow(SettingAutomapMode, 132));
    AddRow(list, enumRow(SettingCameraPosition, 132));

    auto soundPage = build.MakePage(SoundPage, "Sound Options", 60, 30, &list);
    AddRow(list, enumRow(SettingSoundMode, 140));
    AddRow(list, enumRow(SettingMusicBrackenset, 140));

    auto gameplayPage = build.MakePage(GameplayPage, "Gameplay Options", 60, 30, &list);
    AddRow(list, boolRow(SettingManaBar, 120));
    AddRow(list, boolRow(SettingPreventSoftlock, 120));

    // The LoadList and SaveList ids let AddSaveGame find these two lists later. Each name's button
    // carries its index in savedGameNames; for example, the third name carries 2.
    auto loadPage = build.MakePage(LoadPage, "Load Game", 60, 30, &list, LoadList);
    for (size_t i = 0; i < savedGameNames->size(); i++)
        AddRow(list, build.Button((*savedGameNames)[i], GuiEventLoadGame, static_cast<int16_t>(i)));

    auto savePage = build.MakePage(SavePage, "Save Game", 60, 30, &list, SaveList);
    // The edit row types straight into saveName and reports -1. ActOnAnswer reads -1 as "use the
    // typed name as it is".
    AddRow(list, std::make_unique<GuiElementEditText>(input, &saveName, "<< new saved game >>", saveNameLength,
                                                      &textList, GuiEvent{GuiEventSaveGame, -1}));
    for (size_t i = 0; i < savedGameNames->size(); i++)
        AddRow(list, build.Button((*savedGameNames)[i], GuiEventSaveGame, static_cast<int16_t>(i)));

    // The extra page is a GuiCatalog, not a GuiPage. It keeps the pointer to content->pageFiles,
    // so that list must not change while the menu lives.
    auto extraPage = std::make_unique<GuiCatalog>(input, renderer, &content->pageFiles, gameFolder);
    extraPage->SetId(ExtraPage);

    // Pages are opened by id, not by position, but the main page must stay first because it is the
    // first page.
    menu.AddChild(std::move(mainPage), 0, 0, 0);
    menu.AddChild(std::move(optionsPage), 0, 0, 0);
    menu.AddChild(std::move(videoPage), 0, 0, 0);
    menu.AddChild(std::move(controlsPage), 0, 0, 0);
    menu.AddChild(std::move(gameplayPage), 0, 0, 0);
    menu.AddChild(std::move(soundPage), 0, 0, 0);
    menu.AddChild(std::move(loadPage), 0, 0, 0);
    menu.AddChild(std::move(savePage), 0, 0, 0);
    menu.AddChild(std::move(extraPage), 0, 0, 0);
}

ExtraMenu::~ExtraMenu() = default;

void ExtraMenu::OpenDirectly(uint16_t pageId)
{
    active = true;
    menu.OpenPage(pageId);
}

// Takes the last index of savedGameNames as the new entry's index, so the caller must append the
// name first. For example, once a third name is appended the size is 3, and both new buttons carry
// index 2. The last argument of AddChild picks the list each button joins.
void ExtraMenu::AddSaveGame(PlayerInput& input, const std::string& name)
{
    const auto index = static_cast<int16_t>(savedGameNames->size() - 1);
    menu.AddChild(std::make_unique<GuiElementButton>(&input, name, GuiEvent{GuiEventLoadGame, index}, &textList), 0,
                  0, LoadList);
    menu.AddChild(std::make_unique<GuiElementButton>(&input, name, GuiEvent{GuiEventSaveGame, index}, &textList), 0,
                  0, SaveList);
}

// Draw shows the notice only while the name is non-empty and has not timed out. The quoted line is
// built once here instead of on every frame.
void ExtraMenu::NotifyGameSaved(const std::string& name, uint32_t timeMs)
{
    savingNoticeName = name;
    savingNoticeTime = timeMs;
    savingNoticeLine = "'" + name + "'";
}

// Every command other than SaveGame gets the load title. The message is broken into lines no wider
// than 300 pixels, with at most 10 lines.
void ExtraMenu::ShowFailure(MenuCommand command, const FailureReport& failure)
{
    failureTitle = command == MenuCommand::SaveGame ? "Game Not Saved" : "Game Not Loaded";
    failureLines = BreakIntoLinesWithin(boxTextList, failure.forPlayer, failureLineWidth, maxFailureLines);
    LogWhatThePlayerIsTold(failure);
}

// A linear, exact, case-sensitive match against every stored name.
bool ExtraMenu::IsSavedGameName(const std::string& name) const
{
    return std::find(savedGameNames->begin(), savedGameNames->end(), name) != savedGameNames->end();
}

// The widgets read PlayerInput on their own, so returning early is what keeps a key from reaching
// them. A key of 0 counts as no key and leaves the failure box open. For example, after a failed
// save a Return only closes the box, and the next Return reaches the list.
MenuCommand ExtraMenu::ProcessInput(PlayerInput& input)
{
    const int32_t key = input.GetFirstNewlyPressedKey();
    // A failure shows until the next key. That key only closes it, so that Return does not
    // choose the failed row again at once; Escape also leaves the page, as it would without it.
    if (key != 0 && !failureTitle.empty()) {
        failureTitle.clear();
        if (key != GuiKeys::Escape)
            return MenuCommand::None;
    }
    // While a box is open the widgets get no input.
    if (overwriteConfirmation) {
        // saveName was already set by ActOnAnswer when the box opened, so the caller can read it
        // through GetNameOfSaveGame.
        if (IsYes(key)) {
            overwriteConfirmation = false;
            return MenuCommand::SaveGame;
        }
        // Any key other than yes or no is swallowed and the box stays open.
        if (IsNo(key))
            overwriteConfirmation = false;
        return MenuCommand::None;
    }
    if (resetDefaultsConfirmation || resetClassicLookConfirmation) {
        // At most one of the two reset flags is set, because ActOnAnswer, the only place that sets
        // them, is not reached while a box is open.
        bool& box = resetDefaultsConfirmation ? resetDefaultsConfirmation : resetClassicLookConfirmation;
        if (IsYes(key)) {
            if (resetDefaultsConfirmation)
                settings->ResetToDefaults();
            else
                settings->ResetToClassicLook();
            box = false;
        } else if (IsNo(key)) {
            box = false;
        }
        return MenuCommand::None;
    }
    return ActOnAnswer(menu.ProcessInput());
}

MenuCommand ExtraMenu::ActOnAnswer(const GuiEvent& answer)
{
    // Gives null for a negative index or one past the end; for example, -1 gives null.
    const auto NameAt = [&](int16_t index) -> const std::string* {
        return index >= 0 && static_cast<size_t>(index) < savedGameNames->size() ? &(*savedGameNames)[index]
                                                                                  : nullptr;
    };
    switch (answer.kind) {
    case GuiEventLoadGame:
        // The name to load is handed over through saveName, like the name to save.
        if (const std::string* name = NameAt(answer.value)) {
            saveName = *name;
            return MenuCommand::LoadGame;
        }
        return MenuCommand::None;
    case GuiEventSaveGame:
        // For a chosen row, its stored name replaces whatever was typed. For example, choosing row
        // 2 copies name 2 and then opens the overwrite box. A typed name that is new goes straight
        // to SaveGame, and an empty one gives None.
        if (answer.value != -1) {
            const std::string* name = NameAt(answer.value);
            if (!name)
                return MenuCommand::None;
            saveName = *name;
        }
        if (IsSavedGameName(saveName)) {
            overwriteConfirmation = true;
            return MenuCommand::None;
        }
        return saveName.empty() ? MenuCommand::None : MenuCommand::SaveGame;
    // Only a new game clears `active` here. Back and Quit leave it as it is.
    case GuiEventNewGame:
        active = false;
        return MenuCommand::NewGame;
    case GuiEventBack:
        return MenuCommand::ReturnToGame;
    case GuiEventQuit:
        return MenuCommand::Quit;
    case GuiEventPlaySound:
        // audioPlayer may be null; the sound is then skipped.
        if (audioPlayer)
            audioPlayer->Play(static_cast<uint16_t>(answer.value));
        return MenuCommand::None;
    case GuiEventResetToDefaults:
        resetDefaultsConfirmation = true;
        return MenuCommand::None;
    case GuiEventResetToClassicLook:
        resetClassicLookConfirmation = true;
        return MenuCommand::None;
    default:
        return MenuCommand::None;
    }
}

// The archive and cursor parameters are not used. The notice stays up while timeMs is at most its
// save time plus 1000; for example, a notice saved at 5000 is cleared by the first Draw whose time
// is above 6000.
void ExtraMenu::Draw(IRenderer& renderer, GraphicsArchive&, uint16_t, uint32_t timeMs)
{
    if (!savingNoticeName.empty() && savingNoticeTime + savingNoticeMs < timeMs)
        savingNoticeName.clear();

    // An open confirmation is drawn alone, as text with no bars, and the early return hides the
    // pages, the notice and the failure box.
    if (overwriteConfirmation || resetDefaultsConfirmation || resetClassicLookConfirmation) {
        boxTextList.Clear();
        if (overwriteConfirmation) {
            boxTextList.AddCentredText("Warning!", titleColour, 160, 12);
            boxTextList.AddCentredText("Existing stored game", titleColour, 160, 32);
            boxTextList.AddCentredText(saveName, titleColour, 160, 42);
            boxTextList.AddCentredText("will be overwritten!", titleColour, 160, 52);
            boxTextList.AddCentredText("Are you sure?", titleColour, 160, 72);
            boxTextList.AddCentredText("Y / N", titleColour, 160, 82);
        } else {
            boxTextList.AddCentredText(resetDefaultsConfirmation ? "Reset To Defaults" : "Reset To Classic Look",
                                       titleColour, 160, 32);
            boxTextList.AddCentredText("Are you sure you want to do this?", 15, 160, 52);
            boxTextList.AddCentredText("Y / N", 15, 160, 72);
        }
        renderer.RenderText(boxTextList);
        return;
    }

    // Both rows are enabled or disabled again on every frame from what the renderer supports,
    // before the menu draws them.
    menu.SetEnabled(renderer.IsVSyncSupported(), VsyncRow);
    menu.SetEnabled(renderer.IsFrameBufferSupported(), ScreenResolutionRow);
    // menu.Draw fills both lists again on each frame. Rendering them after it puts the text over
    // the widgets' own graphics.
    textList.Clear();
    bindingTextList.Clear();
    menu.Draw(renderer);
    renderer.RenderText(textList);
    renderer.RenderText(bindingTextList);
    // The notice and the box are drawn last so they lie over the page. Each clears boxTextList and
    // renders it before the next one refills it.
    if (!savingNoticeName.empty())
        DrawSavingNotice(renderer);
    if (!failureTitle.empty())
        DrawFailureBox(renderer);
}

void ExtraMenu::DrawSavingNotice(IRenderer& renderer)
{
    boxTextList.Clear();
    // The width is the name's width plus 18, with a minimum of 80. For example, a name 100 pixels
    // wide gives 118 and left 101, while one 40 pixels wide gives 80 and left 120.
    const auto width = std::max<uint16_t>(static_cast<uint16_t>(boxTextList.GetTextWidth(savingNoticeName) + 18), 80);
    const auto left = static_cast<int16_t>(160 - width / 2);
    // One fill bar inside a one-pixel frame: rows 48 and 73, and columns left and left+width-1.
    renderer.Render2DBar(static_cast<int16_t>(left + 1), 49, static_cast<uint16_t>(width - 2), 24, 8);
    renderer.Render2DBar(left, 48, width, 1, 11);
    renderer.Render2DBar(left, 73, width, 1, 11);
    renderer.Render2DBar(left, 49, 1, 25, 11);
    renderer.Render2DBar(static_cast<int16_t>(left + width - 1), 49, 1, 25, 11);
    boxTextList.AddCentredText("Saving", 15, 160, 51);
    boxTextList.AddCentredText(savingNoticeLine, 15, 160, 62);
    renderer.RenderText(boxTextList);
}

void ExtraMenu::DrawFailureBox(IRenderer& renderer)
{
    boxTextList.Clear();
    // The box is as wide as its widest text, the title included, plus 18.
    uint16_t textWidth = boxTextList.GetTextWidth(failureTitle);
    for (const std::string& line : failureLines)
        textWidth = std::max(textWidth, boxTextList.GetTextWidth(line));
    const auto width = static_cast<uint16_t>(textWidth + 18);
    // Two extra rows hold the title and "Press a key". For example, 3 lines give 10*5+8 = 58, so
    // top = 100-29 = 71 and bottom = 128.
    const auto height = static_cast<uint16_t>(failureLineHeight * (failureLines.size() + 2) + 8);
    const auto left = static_cast<int16_t>(160 - width / 2);
    const auto top = static_cast<int16_t>(100 - height / 2);
    const auto bottom = static_cast<int16_t>(top + height - 1);
    renderer.Render2DBar(static_cast<int16_t>(left + 1), static_cast<int16_t>(top + 1),
                         static_cast<uint16_t>(width - 2), static_cast<uint16_t>(height - 2), 8);
    renderer.Render2DBar(left, top, width, 1, 11);
    renderer.Render2DBar(left, bottom, width, 1, 11);
    renderer.Render2DBar(left, top, 1, height, 11);
    renderer.Render2DBar(static_cast<int16_t>(left + width - 1), top, 1, height, 11);
    // The title starts 3 pixels below the top edge, and each following text sits 10 pixels lower.
    auto y = static_cast<int16_t>(top + 3);
    boxTextList.AddCentredText(failureTitle, titleColour, 160, y);
    for (const std::string& line : failureLines) {
        y = static_cast<int16_t>(y + failureLineHeight);
        boxTextList.AddCentredText(line, 15, 160, y);
    }
    boxTextList.AddCentredText("Press a key", titleColour, 160, static_cast<int16_t>(y + failureLineHeight));
    renderer.RenderText(boxTextList);
}
