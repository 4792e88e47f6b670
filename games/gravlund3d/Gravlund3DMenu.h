#pragma once
#include "gui/GuiMenu.h"
#include "gui/IMenu.h"
#include "render/TextDrawList.h"
#include "render/TileDrawList.h"

#include <string>
#include <vector>

class AudioPlayer;
class DosSavedGameList;
class GuiElementButtonGrv3D;
class HighScores;
class Settings;

// The first game's own menu, its control panel: new games at three difficulties, loading,
// saving and ending games (asking first where a game would be lost or a saved game
// overwritten), the settings and key bindings, the high-score table and Rattleball; a save or
// load that failed is told in a box of its own. The first time it is drawn it shows a loading
// box for half a second.
class Gravlund3DMenu : public IMenu {
public:
    // Which question the menu asks; while one is open the pages take no input.
    enum class Confirmation : uint8_t { None, Overwrite, Defaults, ClassicLook, Quit, InGame };

    static constexpr uint32_t LoadingMs = 500;
    static constexpr uint32_t SavingNoticeMs = 1000;
    static constexpr uint16_t LoadingBarWidth = 136;

    // Everything pointed to outlives the menu; the running game appends to `savedGameNames`
    // and then calls AddSaveGame. The DOS saved-game list is kept but not offered.
    Gravlund3DMenu(Settings* settings, AudioPlayer* audioPlayer, PlayerInput* playerInput, GraphicsArchive* graphics,
                   const std::vector<std::string>* savedGameNames, HighScores* highScores,
                   DosSavedGameList* dosSavedGames);
    ~Gravlund3DMenu() override;

    bool IsActive() const override { return shown; }
    void SetActive(bool active) override;
    MenuCommand ProcessInput(PlayerInput& input) override;
    void Draw(IRenderer& renderer, GraphicsArchive& graphics, uint16_t cursorPictureIndex, uint32_t timeMs) override;
    void SetSaveGameEnabled(bool running) override;
    const std::string& GetNameOfSaveGame() const override { return chosenName; }
    void AddSaveGame(PlayerInput& input, const std::string& name) override;
    void OpenLoadGamePage() override;
    void OpenSaveGamePage() override;
    void OpenSoundPage() override;
    void OpenExtraPage() override {}
    void EnterHighScore(uint8_t levelIndex, uint32_t score) override;
    void NotifyGameSaved(const std::string& name, uint32_t timeMs) override;
    void ShowFailure(MenuCommand command, const FailureReport& failure) override;

    const GuiMenu& GetPages() const { return pages; }
    Confirmation GetOpenConfirmation() const { return confirmation; }
    bool IsHighlightOn() const { return highlight; }
    // The failure box's title and lines; no title while it is closed.
    const std::string& GetFailureTitle() const { return failureTitle; }
    const std::vector<std::string>& GetFailureLines() const { return failureLines; }

private:
    MenuCommand AnswerConfirmation(int32_t key);
    MenuCommand ActOnEvent(GuiEvent event);
    // The saved-game name at a row's index; null for an index outside the names.
    const std::string* FindSavedGameName(int16_t index) const;
    void OpenDirectly(uint16_t pageId);
    void DrawLoadingBox(IRenderer& renderer, uint32_t timeMs);
    void DrawOverwriteWarning(IRenderer& renderer);
    void DrawConfirmationBox(IRenderer& renderer, GraphicsArchive& graphics, uint16_t width, std::string_view title,
                             std::string_view firstLine, std::string_view secondLine);
    void DrawSavingNotice(IRenderer& renderer, GraphicsArchive& graphics);
    void DrawFailureBox(IRenderer& renderer);

    bool shown = false;
    bool gameRunning = false;
    Settings* settings;
    AudioPlayer* audioPlayer;
    const std::vector<std::string>* savedGameNames;
    std::string chosenName;
    Confirmation confirmation = Confirmation::None;
    HighScores* highScores;
    // The score of the game that ended is in the table; a game end enters one score however
    // often the high-score page is opened for it. Cleared when a game starts.
    bool scoreEntered = false;
    // This frame's command starts a game. The running game hides the menu only when the game
    // did start: a load that fails leaves the ended game, and its entry, as they were.
    bool startCommanded = false;
    uint32_t firstDrawTime = 0;
    uint32_t noticeTime = 0;
    std::string noticeName;
    std::string noticeLine; // the name between apostrophes
    std::string failureTitle;
    std::vector<std::string> failureLines;
    // The in-game confirmation's question: LoadGame, NewGameEasy/Normal/Hard or EndGame.
    uint8_t pendingAction = GuiEventNone;
    TextDrawList pageTextList;
    TextDrawList keyTextList;
    TileDrawList tileList;
    // The boxes' own lists, refilled whenever a box is drawn.
    TextDrawList boxTextList;      // font 4
    TextDrawList loadingTextList;  // font 3
    TileDrawList loadingFrameList; // masked 8x8 tiles
    TileDrawList loadingBarList;   // 8x8 tiles
    bool highlight = false;
    uint32_t clock = 0;
    GuiMenu pages;
    GuiElementButtonGrv3D* returnButton = nullptr; // owned by the main page's list
    DosSavedGameList* dosSavedGames;
};
