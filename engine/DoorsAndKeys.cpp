/*
 * Decides what a touched door does and spends a key used at a door. TouchDoor either refuses with
 * a message, opens the door with its matching neighbours, or asks the exit question, and it
 * records which key will be used. UseKeyAtDoor runs each play step and spends that key, either at
 * once or after its message has shown for KeyUseMs. Every message pauses the timer for
 * PauseReason::DoorMessage and resumes it when the message is cleared.
 */
#include "engine/DoorsAndKeys.h"

#include "engine/GameRules.h"
#include "engine/Level.h"
#include "engine/PlayerInventory.h"
#include "platform/Clock.h"

#include <array>
#include <cstdio>

namespace {

// How long a key-use message shows before the key is used up.
constexpr uint32_t KeyUseMs = 2000;

} // namespace

const char* GetKeyColourName(uint8_t keyIndex)
{
    static const char* const names[] = {"RED", "YELLOW", "GREEN", "BLUE"};
    return keyIndex < 4 ? names[keyIndex] : "";
}

DoorsAndKeys::DoorsAndKeys()
{
    // The door texts are formatted into it without allocating during play.
    keyMessage.reserve(255);
}

void DoorsAndKeys::TouchDoor(uint16_t x, uint16_t y, IDoorsAndKeysWorld& world)
{
    const GameRules& rules = world.GetRules();
    Level& level = world.GetLevel();
    const uint8_t key = level.GetDoorKeyIndex(x, y);
    // When the inventory holds none of a real key, the code stops here, before pendingKeyIndex is
    // set, so no key is taken.
    if (key < PlayerInventory::KeyCount && world.GetInventory().GetKey(key) == 0) {
        if (rules.doorMessages)
            ShowDoorMessage("You need a %s key", key, world);
        return;
    }
    // This is set before the blocked check, so a blocked door or an exit door still leaves the key
    // pending until UseKeyAtDoor spends it or DropPendingKey drops it.
    if (key < PlayerInventory::KeyCount)
        pendingKeyIndex = key;
    if (level.IsDoorBlocked(x, y)) {
        if (rules.doorMessages)
            ShowDoorMessage("The door is blocked", key, world);
    } else if (level.IsOpenableDoor(x, y) || rules.everyDoorOpens) {
        level.SetWallTile(x, y, 0);
        level.SetFloorTile(x, y, 0);
        if (key < PlayerInventory::KeyCount)
            OpenKeyDoorRuns(level, x, y, key);
    } else {
        // The target is the next level index, or else the high byte of the door's floor value; for
        // example, floor 0x0305 leads to level 3.
        const uint8_t targetLevel = level.IsExitToNextLevel(x, y)
                                        ? static_cast<uint8_t>(level.GetLevelIndex() + 1)
                                        : static_cast<uint8_t>(level.GetFloorTile(x, y) >> 8);
        world.PauseTimer(PauseReason::ExitQuestion);
        world.PlaySoundDoorLocked();
        world.AskExitQuestion(targetLevel);
    }
}

void DoorsAndKeys::ShowDoorMessage(const char* format, uint8_t key, IDoorsAndKeysWorld& world)
{
    world.PauseTimer(PauseReason::DoorMessage);
    SetKeyMessage(format, key);
    world.ClearMovementActions();
    world.PlaySoundDoorLocked();
}

void DoorsAndKeys::SetKeyMessage(const char* format, uint8_t key)
{
    // Formatted on the stack and copied into the reserved text, so no allocation in play.
    std::array<char, 256> text{};
    // snprintf cuts the text to 255 characters plus its terminator. The blocked-door format has no
    // %s, so the colour name passed with it goes unused.
    std::snprintf(text.data(), text.size(), format, GetKeyColourName(key));
    keyMessage.assign(text.data());
}

void DoorsAndKeys::OpenKeyDoorRuns(Level& level, uint16_t x, uint16_t y, uint8_t key)
{
    // The touching doors of the same key in the door's row and column open with it; the
    // border rows and columns never do.
    const auto open = [&level, key](int32_t tx, int32_t ty) {
        const auto ux = static_cast<uint16_t>(tx);
        const auto uy = static_cast<uint16_t>(ty);
        if (level.GetDoorKeyIndex(ux, uy) != key)
            return false;
        level.SetWallTile(ux, uy, 0);
        level.SetFloorTile(ux, uy, 0);
        return true;
    };
    const int32_t lastInnerColumn = level.GetWidth() - 2;
    const int32_t lastInnerRow = level.GetHeight() - 2;
    // Each loop walks outward and stops at the first tile of another key or at the border. For a
    // door at x = 5 with same-key doors at 4 and 3 and a plain wall at 2, this loop opens 4 and 3
    // and then stops. The touched door itself was already cleared.
    for (int32_t tx = x - 1; tx >= 1 && open(tx, y); tx--) {}
    for (int32_t tx = x + 1; tx <= lastInnerColumn && open(tx, y); tx++) {}
    for (int32_t ty = y - 1; ty >= 1 && open(x, ty); ty--) {}
    for (int32_t ty = y + 1; ty <= lastInnerRow && open(x, ty); ty++) {}
}

void DoorsAndKeys::UseKeyAtDoor(IDoorsAndKeysWorld& world)
{
    if (pendingKeyIndex != NoKey) {
        if (!world.GetRules().doorMessages) {
            world.GetInventory().UseKey(pendingKeyIndex);
            keyUseStart = 0;
            pendingKeyIndex = NoKey;
            world.PlaySoundKeyUsed();
        } else if (keyUseStart == 0) {
            keyUseStart = Clock::GetTicks();
            world.PauseTimer(PauseReason::DoorMessage);
            SetKeyMessage("You use a %s key", pendingKeyIndex);
            world.PlaySoundKeyUsed();
        } else if (Clock::GetTicks() > keyUseStart + KeyUseMs) {
            keyMessage.clear();
            world.GetInventory().UseKey(pendingKeyIndex);
            world.ResumeTimerUnlessHeld(PauseReason::DoorMessage);
            keyUseStart = 0;
            pendingKeyIndex = NoKey;
        }
    }
    // Refusal and blocked messages have keyUseStart 0, so a newly pressed key ends them; a key-use
    // message waits for its timeout instead.
    if (!keyMessage.empty() && keyUseStart == 0 && world.AnyKeyNewlyPressed()) {
        keyMessage.clear();
        world.ResumeTimerUnlessHeld(PauseReason::DoorMessage);
    }
}

void DoorsAndKeys::Forget()
{
    pendingKeyIndex = NoKey;
    keyUseStart = 0;
    keyMessage.clear();
}
