#pragma once
#include "gui/GuiEvent.h"
#include "platform/SettingId.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The constant content of the first game's menu: its pages, their entries and the settings
// they edit, as tables in the order the pages show them.
namespace Gravlund3DMenuContent {

// Page ids, which the OpenPage events and IMenu's direct openings name.
constexpr uint16_t MainPage = 3;
constexpr uint16_t VideoPage = 4;
constexpr uint16_t ControlsPage = 5;
constexpr uint16_t SoundPage = 6;
constexpr uint16_t MusicPage = 7;
constexpr uint16_t GameplayPage = 8;
constexpr uint16_t LoadPage = 9;
constexpr uint16_t SavePage = 10;
constexpr uint16_t HighScorePage = 11;
constexpr uint16_t RattleballPage = 12;
constexpr uint16_t NewGamePage = 13;
constexpr uint16_t OptionsPage = 14;
// Ids of the elements the menu reaches after building.
constexpr uint16_t LoadList = 1;
constexpr uint16_t SaveList = 2;
constexpr uint16_t SaveGameButton = 15;
constexpr uint16_t EndGameButton = 16;
constexpr uint16_t VsyncRow = 17;
constexpr uint16_t ScreenResolutionRow = 18;

// What a window page holds below its frame.
enum class PageContent : uint8_t { List, Radio };

struct WindowPage {
    uint16_t pageId;
    int32_t headerKind;
    PageContent content;
    int16_t x; // of the list or radio group
    int16_t y;
    uint16_t visibleRows; // lists only
    int16_t rowHeight;    // lists only
    uint16_t listId;      // 0: none
};

// The ten window pages in the order the menu holds them; the high-score page and the
// Rattleball page follow them.
constexpr std::array<WindowPage, 10> WindowPages{{
    {MainPage, 0, PageContent::List, 112, 62, 8, 8, 0},
    {OptionsPage, 2, PageContent::List, 88, 62, 8, 8, 0},
    {NewGamePage, 1, PageContent::List, 88, 62, 8, 8, 0},
    {VideoPage, 3, PageContent::List, 76, 62, 8, 8, 0},
    {ControlsPage, 4, PageContent::List, 76, 62, 8, 8, 0},
    {SoundPage, 5, PageContent::Radio, 88, 62, 0, 0, 0},
    {MusicPage, 6, PageContent::Radio, 88, 62, 0, 0, 0},
    {GameplayPage, 7, PageContent::List, 76, 62, 8, 8, 0},
    {LoadPage, 8, PageContent::List, 80, 60, 6, 11, LoadList},
    {SavePage, 9, PageContent::List, 80, 60, 6, 11, SaveList},
}};

struct ButtonRow {
    const char* label;
    GuiEvent event;
    uint16_t id; // 0: none
};

constexpr std::array<ButtonRow, 8> MainRows{{
    {"NEW GAME", {GuiEventOpenPage, NewGamePage}, 0},
    {"LOAD GAME", {GuiEventOpenPage, LoadPage}, 0},
    {"SAVE GAME", {GuiEventOpenPage, SavePage}, SaveGameButton},
    {"OPTIONS", {GuiEventOpenPage, OptionsPage}, 0},
    {"RETURN TO DEMO", {GuiEventBack, 0}, 0},
    {"END GAME", {GuiEventEndGame, 0}, EndGameButton},
    {"RATTLEBALL", {GuiEventOpenPage, RattleballPage}, 0},
    {"QUIT", {GuiEventQuit, 0}, 0},
}};
// The main page's row whose label tells whether a game or the demo runs.
constexpr size_t ReturnRow = 4;
constexpr const char* ReturnToDemo = "RETURN TO DEMO";
constexpr const char* ReturnToGame = "RETURN TO GAME";

constexpr std::array<ButtonRow, 7> OptionsRows{{
    {"CUSTOMIZE CONTROLS", {GuiEventOpenPage, ControlsPage}, 0},
    {"VIDEO OPTIONS", {GuiEventOpenPage, VideoPage}, 0},
    {"SOUND OPTIONS", {GuiEventOpenPage, SoundPage}, 0},
    {"MUSIC OPTIONS", {GuiEventOpenPage, MusicPage}, 0},
    {"GAMEPLAY OPTIONS", {GuiEventOpenPage, GameplayPage}, 0},
    {"RESET TO DEFAULTS", {GuiEventResetToDefaults, 0}, 0},
    {"RESET TO CLASSIC LOOK", {GuiEventResetToClassicLook, 0}, 0},
}};

constexpr std::array<ButtonRow, 3> NewGameRows{{
    {"BEGIN EASY GAME", {GuiEventNewGameEasy, 0}, 0},
    {"BEGIN NORMAL GAME", {GuiEventNewGameNormal, 0}, 0},
    {"BEGIN HARD GAME", {GuiEventNewGameHard, 0}, 0},
}};

enum class SettingWidget : uint8_t { Bool, Enum, Int };

// A row that edits a setting in place and shows the setting's own label.
struct SettingRow {
    SettingWidget widget;
    SettingId setting;
    int16_t valueColumn; // from the row's x
    uint16_t id;         // 0: none
};

constexpr std::array<SettingRow, 10> VideoRows{{
    {SettingWidget::Enum, SettingScreenMode, 104, 0},
    {SettingWidget::Enum, SettingScreenResolution, 104, ScreenResolutionRow},
    {SettingWidget::Enum, SettingAspectRatio, 84, 0},
    {SettingWidget::Int, SettingFov, 104, 0},
    {SettingWidget::Enum, SettingTextureFilter, 104, 0},
    {SettingWidget::Bool, SettingDepthShading, 104, 0},
    {SettingWidget::Enum, SettingShowFps, 104, 0},
    {SettingWidget::Bool, SettingVsync, 104, VsyncRow},
    {SettingWidget::Enum, SettingAutomapMode, 104, 0},
    {SettingWidget::Enum, SettingCameraPosition, 104, 0},
}};

// The controls page shows a key-binding row per action 1 to 14 first, then these.
constexpr int16_t ControlsValueColumn = 84;
constexpr std::array<SettingRow, 5> ControlsSettingRows{{
    {SettingWidget::Bool, SettingMouseLook, ControlsValueColumn, 0},
    {SettingWidget::Int, SettingMouseSensitivity, ControlsValueColumn, 0},
    {SettingWidget::Int, SettingTurnSpeed, ControlsValueColumn, 0},
    {SettingWidget::Bool, SettingAlwaysRun, ControlsValueColumn, 0},
    {SettingWidget::Bool, SettingAutoFire, ControlsValueColumn, 0},
}};

constexpr std::array<SettingRow, 2> GameplayRows{{
    {SettingWidget::Bool, SettingManaBar, 84, 0},
    {SettingWidget::Bool, SettingStickyWalls, 84, 0},
}};

// The sound and music pages' radio groups: the setting and one label per item of it.
constexpr SettingId SoundRadioSetting = SettingSoundMode;
constexpr SettingId MusicRadioSetting = SettingMusic;
const std::vector<std::string>& GetSoundLabels();
const std::vector<std::string>& GetMusicLabels();

// The save page's slot for a new name.
constexpr const char* NewSavedGamePlaceholder = "<< new saved game >>";
constexpr uint16_t SavedGameNameLength = 20;

constexpr const char* FooterLeft = "Arrows move";
constexpr const char* FooterRight = "Enter selects";
constexpr const char* FooterCentre = "Esc to back out";

}
