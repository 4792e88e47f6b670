#pragma once
#include "gui/ExtraMenuContent.h"
#include "gui/GuiMenu.h"
#include "gui/IMenu.h"
#include "render/TextDrawList.h"

#include <filesystem>
#include <string>
#include <vector>

class AudioPlayer;
class Settings;

// The in-game menu of the games other than the first: nine pages (main, options, controls,
// video, sound, gameplay, load, save and the game's extra page) that edit the settings and
// key bindings in place, plus the overwrite and reset confirmations, the "Saving" notice and
// the box that tells why a save or load failed, over the page until the next key.
class ExtraMenu : public IMenu {
public:
    // Page ids; the main page is the first page and the one every directly opened page
    // goes back to.
    static constexpr uint16_t MainPage = 3;
    static constexpr uint16_t OptionsPage = 4;
    static constexpr uint16_t ControlsPage = 5;
    static constexpr uint16_t VideoPage = 6;
    static constexpr uint16_t SoundPage = 7;
    static constexpr uint16_t GameplayPage = 8;
    static constexpr uint16_t LoadPage = 9;
    static constexpr uint16_t SavePage = 10;
    static constexpr uint16_t ExtraPage = 11;
    // Ids of the elements reached later.
    static constexpr uint16_t LoadList = 1;
    static constexpr uint16_t SaveList = 2;
    static constexpr uint16_t SaveGameButton = 12;
    static constexpr uint16_t VsyncRow = 13;
    static constexpr uint16_t ScreenResolutionRow = 14;

    // Everything pointed to outlives the menu; the running game appends to `savedGameNames`.
    ExtraMenu(Settings* settings, AudioPlayer* audioPlayer, PlayerInput* playerInput, GraphicsArchive* graphics,
              uint16_t cursorPictureIndex, const std::vector<std::string>* savedGameNames, IRenderer* renderer,
              const ExtraMenuContent* content, const std::filesystem::path& gameFolder);
    ~ExtraMenu() override;

    bool IsActive() const override { return active; }
    void SetActive(bool isActive) override { active = isActive; }
    MenuCommand ProcessInput(PlayerInput& input) override;
    void Draw(IRenderer& renderer, GraphicsArchive& graphics, uint16_t cursorPictureIndex, uint32_t timeMs) override;
    void SetSaveGameEnabled(bool enabled) override { menu.SetEnabled(enabled, SaveGameButton); }
    const std::string& GetNameOfSaveGame() const override { return saveName; }
    void AddSaveGame(PlayerInput& input, const std::string& name) override;
    void OpenLoadGamePage() override { OpenDirectly(LoadPage); }
    void OpenSaveGamePage() override { OpenDirectly(SavePage); }
    void OpenSoundPage() override { OpenDirectly(SoundPage); }
    void OpenExtraPage() override { OpenDirectly(ExtraPage); }
    void EnterHighScore(uint8_t, uint32_t) override {}
    void NotifyGameSaved(const std::string& name, uint32_t timeMs) override;
    void ShowFailure(MenuCommand command, const FailureReport& failure) override;

    const GuiMenu& GetMenu() const { return menu; }
    bool IsOverwriteConfirmationOpen() const { return overwriteConfirmation; }
    bool IsResetDefaultsConfirmationOpen() const { return resetDefaultsConfirmation; }
    bool IsResetClassicLookConfirmationOpen() const { return resetClassicLookConfirmation; }
    // The failure box's title and lines; no title while it is closed.
    const std::string& GetFailureTitle() const { return failureTitle; }
    const std::vector<std::string>& GetFailureLines() const { return failureLines; }

private:
    void OpenDirectly(uint16_t pageId);
    MenuCommand ActOnAnswer(const GuiEvent& answer);
    bool IsSavedGameName(const std::string& name) const;
    void DrawSavingNotice(IRenderer& renderer);
    void DrawFailureBox(IRenderer& renderer);

    bool active = false;
    Settings* settings;
    AudioPlayer* audioPlayer;
    const std::vector<std::string>* savedGameNames;
    std::string saveName;
    bool overwriteConfirmation = false;
    bool resetDefaultsConfirmation = false;
    bool resetClassicLookConfirmation = false;
    uint32_t savingNoticeTime = 0;
    std::string savingNoticeName;
    std::string savingNoticeLine; // the name between apostrophes, made once per save
    std::string failureTitle;     // empty while no failure shows
    std::vector<std::string> failureLines;
    TextDrawList textList;        // every widget's texts but the key binders'
    TextDrawList bindingTextList; // the key binders', in the built-in 10-pixel font
    TextDrawList boxTextList;     // the confirmation boxes and the notice
    GuiMenu menu;
};
