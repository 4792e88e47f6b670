#include "engine/ActiveGame.h"

#include "engine/GameRules.h"
#include "engine/IGame.h"
#include "platform/Clock.h"
#include "platform/PlayerInput.h"

#include <array>
#include <cstdio>

// The player's motion as the running game allows it, and what the tiles he touches do.

namespace {

// How long a key-use message shows before the key is used up.
constexpr uint32_t KeyUseMs = 2000;

} // namespace

// The running game as the player's walk sees it: a view made for each walk.
class ActiveGame::MotionWorld final : public IPlayerMotionWorld {
public:
    explicit MotionWorld(ActiveGame& game) : g(game) {}

    void MovePlayer(uint16_t angleOffset, float distance) override { g.MovePlayer(angleOffset, distance); }
    void TouchDoor(uint16_t x, uint16_t y) override { g.TouchDoor(x, y); }
    void ReachEnding() override { g.state = ActiveGameState::EndingSequence; }
    bool MayPlayStepSound() const override { return g.state == ActiveGameState::Playing && !g.IsSoundBusy(); }
    bool IsMessageShown() const override { return !g.keyMessage.empty(); }

private:
    ActiveGame& g;
};

void ActiveGame::TurnAndMovePlayer()
{
    MotionWorld world(*this);
    motion.TurnAndWalk(*level, playerActions, actualMs - previousActualMs, world);
}

void ActiveGame::MovePlayer(uint16_t angleOffset, float distance)
{
    if (!RulesOf(state).acceptsMovement || shownScroll != NoScroll || !level || !level->GetPlayer())
        return;
    MotionWorld world(*this);
    motion.Move(*level, angleOffset, distance, timer.GetActualTics(), world);
}

bool ActiveGame::TryEnterTile(uint16_t x, uint16_t y, float playerX, float playerY)
{
    MotionWorld world(*this);
    return motion.TryEnterTile(*level, x, y, playerX, playerY, world);
}

void ActiveGame::TouchDoor(uint16_t x, uint16_t y)
{
    const GameRules& rules = Rules();
    const uint8_t key = level->GetDoorKeyIndex(x, y);
    if (key < PlayerInventory::KeyCount && inventory.GetKey(key) == 0) {
        if (rules.doorMessages)
            ShowDoorMessage("You need a %s key", key);
        return;
    }
    if (key < PlayerInventory::KeyCount)
        pendingKeyIndex = key;
    if (level->IsDoorBlocked(x, y)) {
        if (rules.doorMessages)
            ShowDoorMessage("The door is blocked", key);
    } else if (level->IsOpenableDoor(x, y) || rules.everyDoorOpens) {
        level->SetWallTile(x, y, 0);
        level->SetFloorTile(x, y, 0);
        if (key < PlayerInventory::KeyCount)
            OpenKeyDoorRuns(x, y, key);
    } else {
        targetLevel = level->IsExitToNextLevel(x, y) ? static_cast<uint8_t>(level->GetLevelIndex() + 1)
                                                     : static_cast<uint8_t>(level->GetFloorTile(x, y) >> 8);
        timerHold.Pause(PauseReason::ExitQuestion);
        game->PlaySoundDoorLocked();
        state = ActiveGameState::ExitQuestion;
    }
}

void ActiveGame::ShowDoorMessage(const char* format, uint8_t key)
{
    timerHold.Pause(PauseReason::DoorMessage);
    SetKeyMessage(format, key);
    ClearMovementActions();
    game->PlaySoundDoorLocked();
}

void ActiveGame::SetKeyMessage(const char* format, uint8_t key)
{
    // Formatted on the stack and copied into the reserved text, so no allocation in play.
    std::array<char, 256> text{};
    std::snprintf(text.data(), text.size(), format, GetKeyColourName(key));
    keyMessage.assign(text.data());
}

void ActiveGame::OpenKeyDoorRuns(uint16_t x, uint16_t y, uint8_t key)
{
    // The touching doors of the same key in the door's row and column open with it; the
    // border rows and columns never do.
    const auto open = [this, key](int32_t tx, int32_t ty) {
        const auto ux = static_cast<uint16_t>(tx);
        const auto uy = static_cast<uint16_t>(ty);
        if (level->GetDoorKeyIndex(ux, uy) != key)
            return false;
        level->SetWallTile(ux, uy, 0);
        level->SetFloorTile(ux, uy, 0);
        return true;
    };
    const int32_t lastInnerColumn = level->GetWidth() - 2;
    const int32_t lastInnerRow = level->GetHeight() - 2;
    for (int32_t tx = x - 1; tx >= 1 && open(tx, y); tx--) {}
    for (int32_t tx = x + 1; tx <= lastInnerColumn && open(tx, y); tx++) {}
    for (int32_t ty = y - 1; ty >= 1 && open(x, ty); ty--) {}
    for (int32_t ty = y + 1; ty <= lastInnerRow && open(x, ty); ty++) {}
}

void ActiveGame::UseKeyAtDoor()
{
    if (pendingKeyIndex != NoKey) {
        if (!Rules().doorMessages) {
            inventory.UseKey(pendingKeyIndex);
            keyUseStart = 0;
            pendingKeyIndex = NoKey;
            game->PlaySoundKeyUsed();
        } else if (keyUseStart == 0) {
            keyUseStart = Clock::GetTicks();
            timerHold.Pause(PauseReason::DoorMessage);
            SetKeyMessage("You use a %s key", pendingKeyIndex);
            game->PlaySoundKeyUsed();
        } else if (Clock::GetTicks() > keyUseStart + KeyUseMs) {
            keyMessage.clear();
            inventory.UseKey(pendingKeyIndex);
            ResumeTimerUnlessHeld(PauseReason::DoorMessage);
            keyUseStart = 0;
            pendingKeyIndex = NoKey;
        }
    }
    if (!keyMessage.empty() && keyUseStart == 0 && input->AnyKeyNewlyPressed()) {
        keyMessage.clear();
        ResumeTimerUnlessHeld(PauseReason::DoorMessage);
    }
}
