#pragma once
#include "engine/ActorAction.h"
#include "engine/Level.h"

#include <cstdint>

class Actor;
class IGame;
class LevelStatistics;
class PlayerInventory;
class PlayerScore;
struct GameRules;

// What the actions of the actors' animation frames reach of the running game, and no more:
// the records they change, the clocks they read, and the few steps of the game's state
// machine an action starts. The running game implements it; the actions receive it.
class IActorActionContext {
public:
    virtual ~IActorActionContext() = default;

    // The records. The level always has a player while actions run.
    virtual IGame& GetGame() = 0;
    virtual const GameRules& GetRules() const = 0;
    virtual Level& GetLevel() = 0;
    virtual PlayerInventory& GetInventory() = 0;
    virtual PlayerScore& GetScore() = 0;
    virtual LevelStatistics& GetStatistics() = 0;
    virtual int32_t GetDifficulty() const = 0;
    virtual bool IsGodMode() const = 0;

    // The clocks: game time now and the game ms this frame counts for (as ActorFrameStep
    // caps it), and the actual time that status messages end by.
    virtual uint32_t GetGameMs() const = 0;
    virtual uint32_t GetFrameMs() const = 0;
    virtual uint32_t GetActualMs() const = 0;

    // The screen's answers: a status-line message for `ms`, a border flash of `value`.
    virtual void ShowStatusMessage(const char* message, uint32_t ms) = 0;
    virtual void FlashBorder(uint8_t value, uint32_t ms) = 0;
    // Starts (or restarts) a time stop while the game is being played.
    virtual void StartTimeStop() = 0;
    // The chest's items are handed out one by one while the clock stands.
    virtual void OpenChest() = 0;
    virtual void ReadScroll(uint8_t index) = 0;
    // The level the next change of level goes to.
    virtual void SetTargetLevel(uint8_t index) = 0;
    virtual void RequestFade() = 0;
    virtual void StartEnding() = 0;
    // Takes the actor out of the level; it is destroyed once its action has returned.
    virtual void RemoveActor(Actor& actor) = 0;

    // The player's walk (the teleporter's steps out) and the sight from where he now stands.
    virtual void MovePlayer(uint16_t angleOffset, float distance) = 0;
    virtual void UpdateVisibility() = 0;

    // The monsters' walking steps.
    virtual void MoveChase(Actor& actor, bool primaryFirst, ChaseTarget target) = 0;
    virtual void MoveFlee(Actor& actor) = 0;
    virtual void MoveAlongFloorHints(Actor& actor) = 0;
    virtual void MoveBounce(Actor& actor) = 0;
    virtual void MoveSidestep(Actor& actor) = 0;
};

// Runs the function of `action` (0-47; the caller has checked it) for the actor.
void RunActorActionFunction(IActorActionContext& context, ActorAction action, Actor& actor);
