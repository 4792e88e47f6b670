/*
 * Runs the current level's actors once per play step and gives their actions a narrow view of the
 * running game. RunActors walks the blocking-actor grid cell by cell, waking an inactive actor
 * only once its tile is visible, then the non-blocking slots. For each actor it runs the action,
 * then steps the animation of whatever actor stands there afterwards. RunActorAction checks the
 * action number, wraps this game in an ActionContext and runs the action. An actor that removes
 * itself is kept in removedActor until its action returns. The walking operations hand the actor
 * to the monster steering along with the game time and frame length.
 */
#include "engine/ActiveGame.h"

#include "engine/ActorActionContext.h"
#include "engine/ActorFrameStep.h"
#include "engine/IGame.h"
#include "platform/Log.h"

#include <string>

// The play step's actor loop and what the actions reach of the running game.

// The running game as the actions see it: a view made for each action, holding nothing of
// its own.
class ActiveGame::ActionContext final : public IActorActionContext {
public:
    explicit ActionContext(ActiveGame& game) : g(game) {}

    IGame& GetGame() override { return *g.game; }
    const GameRules& GetRules() const override { return g.Rules(); }
    Level& GetLevel() override { return *g.level; }
    PlayerInventory& GetInventory() override { return g.inventory; }
    PlayerScore& GetScore() override { return g.score; }
    LevelStatistics& GetStatistics() override { return g.statistics; }
    int32_t GetDifficulty() const override { return g.progress.difficulty; }
    bool IsGodMode() const override { return g.progress.godMode; }
    uint32_t GetGameMs() const override { return g.gameMs; }
    // The frame length comes from the game time now and a frame ago, the same pair SteeringNow
    // passes to the steering.
    uint32_t GetFrameMs() const override { return ActorFrameStep::FrameMs(g.gameMs, g.previousGameMs); }
    uint32_t GetActualMs() const override { return g.actualMs; }

    void ShowStatusMessage(const char* message, uint32_t ms) override
    {
        g.progress.statusMessage = message;
        // The end is in actual time, not game time: with actualMs 5000 and ms 2000, the message
        // ends at 7000.
        g.progress.statusMessageEnd = g.actualMs + ms;
    }
    void FlashBorder(uint8_t value, uint32_t ms) override { g.borderFlash.Start(g.timer.GetTicks(), value, ms); }
    void StartTimeStop() override
    {
        // A time stop starts only while playing; in any other state the call does nothing.
        if (g.state != ActiveGameState::Playing)
            return;
        // The start sound plays only when no time stop runs yet; a second call during one calls
        // StartTimeStop again without the sound.
        if (!g.timer.IsTimeStopRunning())
            g.game->PlaySoundTimeStopStarted();
        g.timer.StartTimeStop();
    }
    void OpenChest() override
    {
        g.progress.chestOpen = true;
        // The chest pauses the timer under its own reason, so the timer stays stopped until the
        // chest no longer holds it.
        g.timerHold.Pause(PauseReason::Chest);
    }
    void ReadScroll(uint8_t index) override { g.ReadScroll(index); }
    void SetTargetLevel(uint8_t index) override { g.progress.targetLevel = index; }
    void RequestFade() override { g.progress.fadeRequested = true; }
    void StartEnding() override
    {
        g.state = ActiveGameState::EndingSequence;
        g.progress.endingStep = 10;
    }
    // TakeActor moves ownership into removedActor, so the actor stays alive while its own action
    // still runs; RunActorAction drops it afterwards.
    void RemoveActor(Actor& actor) override { g.removedActor = g.level->TakeActor(&actor); }
    void MovePlayer(uint16_t angleOffset, float distance) override { g.MovePlayer(angleOffset, distance); }
    void UpdateVisibility() override
    {
        const Scene3DDrawList& scene = g.view.GetScene();
        // Sight is taken from the 3-D scene's camera, not from the actor.
        g.level->UpdateVisibility(scene.GetCameraX(), scene.GetCameraY());
    }

    void MoveChase(Actor& actor, bool primaryFirst, ChaseTarget target) override
    {
        g.MoveChase(actor, primaryFirst, target);
    }
    void MoveFlee(Actor& actor) override { g.MoveFlee(actor); }
    void MoveAlongFloorHints(Actor& actor) override { g.MoveAlongFloorHints(actor); }
    void MoveBounce(Actor& actor) override { g.MoveBounce(actor); }
    void MoveSidestep(Actor& actor) override { g.MoveSidestep(actor); }

private:
    ActiveGame& g;
};

void ActiveGame::RunActors()
{
    // With no level or no player, no actor runs.
    if (!level || !level->GetPlayer())
        return;
    Level& current = *level;
    const std::span<const std::unique_ptr<Actor>> grid = current.GetBlockingActors();
    const uint16_t width = current.GetWidth();
    for (size_t cell = 0; cell < grid.size(); cell++) {
        Actor* actor = grid[cell].get();
        if (!actor)
            continue;
        if (!actor->IsActive()) {
            // Cells are row-major: with width 16, cell 37 is tile (5, 2); an inactive actor on an
            // unseen tile is skipped.
            if (!current.IsTileVisible(static_cast<uint16_t>(cell % width), static_cast<uint16_t>(cell / width)))
                continue;
            actor->SetActive(true);
        }
        RunActorAction(*actor);
        // The action may have emptied the cell, or put another actor into it.
        if (Actor* standing = grid[cell].get())
            standing->AnimationStep(gameMs);
    }
    for (uint16_t slot = 0; slot < Level::MaxNonBlockingActors; slot++) {
        Actor* actor = current.GetNonBlockingActor(slot);
        if (!actor)
            continue;
        RunActorAction(*actor);
        // The slot is read again because the action may have emptied or refilled it.
        if (Actor* standing = current.GetNonBlockingActor(slot))
            standing->AnimationStep(gameMs);
    }
}

void ActiveGame::RunActorAction(Actor& actor)
{
    const ActorAction action = actor.GetCurrentAction();
    const auto number = static_cast<int32_t>(action);
    // An out-of-range action number is fatal before any action runs.
    if (number < 0 || number >= ActorActionCount)
        Log::Instance().FatalError("Unknown action (" + std::to_string(number) + ") for actor with id (" +
                                   std::to_string(actor.GetDefinition().id) + ") and state (" +
                                   std::to_string(static_cast<int32_t>(actor.GetState())) + ")");
    // Checked here as well, since an earlier action may have ended the level or removed the
    // player.
    if (!level || !level->GetPlayer())
        return;
    const bool oneShot = IsOneShotAction(action);
    // A one-shot action runs until it is marked done, then never again for that actor.
    if (oneShot && actor.IsActionDone())
        return;
    ActionContext context(*this);
    RunActorActionFunction(context, action, actor);
    // Wall changers mark themselves done at the end of their sequence; the ending never.
    if (oneShot && action != ActorAction::AdvanceWallSequence && action != ActorAction::StartEnding &&
        removedActor.get() != &actor)
        actor.SetActionDone(true);
    // The removed actor is destroyed only here, after the done check has compared its address.
    removedActor.reset();
}

SteeringFrame ActiveGame::SteeringNow() const
{
    return {gameMs, ActorFrameStep::FrameMs(gameMs, previousGameMs)};
}

void ActiveGame::MoveChase(Actor& actor, bool primaryFirst, ChaseTarget target)
{
    // Without a level, the step is skipped and the actor stays put.
    if (level)
        steering.MoveChase(*level, SteeringNow(), actor, primaryFirst, target);
}

void ActiveGame::MoveFlee(Actor& actor)
{
    if (level)
        steering.MoveFlee(*level, SteeringNow(), actor);
}

void ActiveGame::MoveAlongFloorHints(Actor& actor)
{
    if (level)
        steering.MoveAlongFloorHints(*level, SteeringNow(), actor);
}

void ActiveGame::MoveBounce(Actor& actor)
{
    if (level)
        steering.MoveBounce(*level, SteeringNow(), actor);
}

void ActiveGame::MoveSidestep(Actor& actor)
{
    if (level)
        steering.MoveSidestep(*level, SteeringNow(), actor);
}
