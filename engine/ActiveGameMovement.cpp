#include "engine/ActiveGame.h"

#include "engine/IGame.h"
#include "platform/PlayerInput.h"

// The player's motion as the running game allows it, and what the tiles he touches do.

// The running game as the doors and keys see it: a view made for each door touched and
// each play step.
class ActiveGame::DoorsWorld final : public IDoorsAndKeysWorld {
public:
    explicit DoorsWorld(ActiveGame& game) : g(game) {}

    Level& GetLevel() override { return *g.level; }
    PlayerInventory& GetInventory() override { return g.inventory; }
    const GameRules& GetRules() const override { return g.Rules(); }
    void PauseTimer(PauseReason why) override { g.timerHold.Pause(why); }
    void ResumeTimerUnlessHeld(PauseReason why) override { g.ResumeTimerUnlessHeld(why); }
    void ClearMovementActions() override { g.ClearMovementActions(); }
    void PlaySoundDoorLocked() override { g.game->PlaySoundDoorLocked(); }
    void PlaySoundKeyUsed() override { g.game->PlaySoundKeyUsed(); }
    void AskExitQuestion(uint8_t targetLevel) override
    {
        g.progress.targetLevel = targetLevel;
        g.state = ActiveGameState::ExitQuestion;
    }
    bool AnyKeyNewlyPressed() const override { return g.input->AnyKeyNewlyPressed(); }

private:
    ActiveGame& g;
};

// The running game as the player's walk sees it: a view made for each walk.
class ActiveGame::MotionWorld final : public IPlayerMotionWorld {
public:
    explicit MotionWorld(ActiveGame& game) : g(game) {}

    void MovePlayer(uint16_t angleOffset, float distance) override { g.MovePlayer(angleOffset, distance); }
    void TouchDoor(uint16_t x, uint16_t y) override
    {
        DoorsWorld world(g);
        g.doors.TouchDoor(x, y, world);
    }
    void ReachEnding() override { g.state = ActiveGameState::EndingSequence; }
    bool MayPlayStepSound() const override { return g.state == ActiveGameState::Playing && !g.IsSoundBusy(); }
    bool IsMessageShown() const override { return g.doors.IsMessageShown(); }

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
    if (!RulesOf(state).acceptsMovement || progress.shownScroll != NoScroll || !level || !level->GetPlayer())
        return;
    MotionWorld world(*this);
    motion.Move(*level, angleOffset, distance, timer.GetActualTics(), world);
}

bool ActiveGame::TryEnterTile(uint16_t x, uint16_t y, float playerX, float playerY)
{
    MotionWorld world(*this);
    return motion.TryEnterTile(*level, x, y, playerX, playerY, world);
}

void ActiveGame::UseKeyAtDoor()
{
    DoorsWorld world(*this);
    doors.UseKeyAtDoor(world);
}
