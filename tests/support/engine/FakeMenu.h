#pragma once
#include "gui/IMenu.h"

#include <deque>
#include <string>
#include <vector>

// An IMenu that hands out the commands a test queues, one per frame while shown, and records
// what the running game tells it, by name, e.g. "SetActive(1)" or "EnterHighScore(2,1200)".
class FakeMenu : public IMenu {
public:
    // Queued commands come back from ProcessInput, one per call; then None.
    void QueueCommand(MenuCommand command, const std::string& name = "")
    {
        commands.push_back({command, name});
    }
    const std::vector<std::string>& GetCalls() const { return calls; }
    void ClearCalls() { calls.clear(); }
    bool IsSaveGameEnabled() const { return saveGameEnabled; }

    bool IsActive() const override { return active; }
    void SetActive(bool value) override
    {
        active = value;
        Record("SetActive(" + std::to_string(value ? 1 : 0) + ")");
    }
    MenuCommand ProcessInput(PlayerInput&) override
    {
        if (commands.empty())
            return MenuCommand::None;
        const auto [command, name] = commands.front();
        commands.pop_front();
        chosenName = name;
        return command;
    }
    void Draw(IRenderer&, GraphicsArchive&, uint16_t cursor, uint32_t timeMs) override
    {
        Record("Draw(" + std::to_string(cursor) + "," + std::to_string(timeMs) + ")");
    }
    void SetSaveGameEnabled(bool enabled) override { saveGameEnabled = enabled; }
    const std::string& GetNameOfSaveGame() const override { return chosenName; }
    void AddSaveGame(PlayerInput&, const std::string& name) override { Record("AddSaveGame(" + name + ")"); }
    void OpenLoadGamePage() override { Record("OpenLoadGamePage"); }
    void OpenSaveGamePage() override { Record("OpenSaveGamePage"); }
    void OpenSoundPage() override { Record("OpenSoundPage"); }
    void OpenExtraPage() override { Record("OpenExtraPage"); }
    void EnterHighScore(uint8_t levelIndex, uint32_t score) override
    {
        Record("EnterHighScore(" + std::to_string(levelIndex) + "," + std::to_string(score) + ")");
    }
    void NotifyGameSaved(const std::string& name, uint32_t timeMs) override
    {
        Record("NotifyGameSaved(" + name + "," + std::to_string(timeMs) + ")");
    }
    // Records the detail; the player's words are kept apart.
    void ShowFailure(MenuCommand command, const FailureReport& failure) override
    {
        Record("ShowFailure(" + std::to_string(static_cast<int>(command)) + "," + failure.detail + ")");
        shownToThePlayer.push_back(failure.forPlayer);
    }
    // The player's words of every failure shown, in order.
    const std::vector<std::string>& GetShownToThePlayer() const { return shownToThePlayer; }

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }

    struct Queued {
        MenuCommand command;
        std::string name;
    };
    std::deque<Queued> commands;
    std::vector<std::string> calls;
    std::vector<std::string> shownToThePlayer;
    std::string chosenName;
    bool active = false;
    bool saveGameEnabled = false;
};
