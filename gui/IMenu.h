#pragma once
#include "gui/MenuCommand.h"
#include "platform/FailureReport.h"

#include <cstdint>
#include <string>

class GraphicsArchive;
class IRenderer;
class PlayerInput;

// The in-game menu as the running game sees it: shown or hidden, polled once per frame for a
// command, drawn over the game, told about saved games and opened on a page directly.
class IMenu {
public:
    virtual ~IMenu() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual MenuCommand ProcessInput(PlayerInput& input) = 0;
    virtual void Draw(IRenderer& renderer, GraphicsArchive& graphics, uint16_t cursorPictureIndex, uint32_t timeMs) = 0;
    // Whether the game can be saved now.
    virtual void SetSaveGameEnabled(bool enabled) = 0;
    // The name chosen by the last LoadGame or SaveGame command.
    virtual const std::string& GetNameOfSaveGame() const = 0;
    // A saved game now exists under `name`, already the last of the saved-game names.
    virtual void AddSaveGame(PlayerInput& input, const std::string& name) = 0;
    virtual void OpenLoadGamePage() = 0;
    virtual void OpenSaveGamePage() = 0;
    virtual void OpenSoundPage() = 0;
    virtual void OpenExtraPage() = 0;
    // The player's game ended with this score.
    virtual void EnterHighScore(uint8_t levelIndex, uint32_t score) = 0;
    // A game was just saved under `name` at `timeMs` (the program's millisecond ticks).
    virtual void NotifyGameSaved(const std::string& name, uint32_t timeMs) = 0;
    // The save or load the player asked for with `command` failed: the menu shows the
    // player's words of `failure`, which say why, over its page until the next key, which the
    // page then takes as usual.
    virtual void ShowFailure(MenuCommand command, const FailureReport& failure) = 0;
};
