#pragma once
#include "engine/TimerHold.h"

#include <cstdint>
#include <string>

class Level;
class PlayerInventory;
struct GameRules;

// "RED", "YELLOW", "GREEN", "BLUE" for keys 0-3, else the empty text.
const char* GetKeyColourName(uint8_t keyIndex);

// What the doors and keys ask of the running game.
class IDoorsAndKeysWorld {
public:
    virtual ~IDoorsAndKeysWorld() = default;
    // The level being played; it exists whenever a door is touched or a key is used.
    virtual Level& GetLevel() = 0;
    virtual PlayerInventory& GetInventory() = 0;
    virtual const GameRules& GetRules() const = 0;
    // Stops the game clock for `why`: a door or key message, or the exit question.
    virtual void PauseTimer(PauseReason why) = 0;
    // The pause for `why` is over: the clock runs again unless something else holds it.
    virtual void ResumeTimerUnlessHeld(PauseReason why) = 0;
    // The held walking, turning and shooting stop, so the player stands while he reads.
    virtual void ClearMovementActions() = 0;
    virtual void PlaySoundDoorLocked() = 0;
    virtual void PlaySoundKeyUsed() = 0;
    // An exit door was touched: "Pass this way?" is asked, and a yes leads to `targetLevel`.
    virtual void AskExitQuestion(uint8_t targetLevel) = 0;
    // A key went down this frame: it ends a door message.
    virtual bool AnyKeyNewlyPressed() const = 0;
};

// The doors, keys and exits of the running game: what a touched door does (opens with the
// touching doors of its key, says why it stays shut, or asks to leave the level), the key
// about to be used at a door, and the message a door or key use shows. A key is used over
// two seconds of the program's clock (platform/Clock.h) while its message holds the game.
class DoorsAndKeys {
public:
    static constexpr uint8_t NoKey = 5;

    DoorsAndKeys();

    // A door tile the player touches.
    void TouchDoor(uint16_t x, uint16_t y, IDoorsAndKeysWorld& world);
    // The play step's key use at a door, and the end of a door message by any key.
    void UseKeyAtDoor(IDoorsAndKeysWorld& world);

    // Key 0-3 about to be used at a door, NoKey when none.
    uint8_t GetPendingKeyIndex() const { return pendingKeyIndex; }
    bool IsKeyPending() const { return pendingKeyIndex != NoKey; }
    // The key stays in the inventory: 'n' at the exit question.
    void DropPendingKey() { pendingKeyIndex = NoKey; }
    // The door or key message; empty when none shows.
    const std::string& GetKeyMessage() const { return keyMessage; }
    bool IsMessageShown() const { return !keyMessage.empty(); }
    void SetKeyMessage(const std::string& value) { keyMessage = value; }
    // No key pending, no key use running, no message: a new game, the end of a game, a load.
    void Forget();

private:
    // Pauses the game on a door message until a key is pressed.
    void ShowDoorMessage(const char* format, uint8_t key, IDoorsAndKeysWorld& world);
    void SetKeyMessage(const char* format, uint8_t key);
    void OpenKeyDoorRuns(Level& level, uint16_t x, uint16_t y, uint8_t key);

    uint8_t pendingKeyIndex = NoKey;
    std::string keyMessage;   // empty when none
    uint32_t keyUseStart = 0; // the clock's ms at which the key use began, 0 none
};
