// The actions reach the running game only through their context: run over a recording
// context (no running game at all), each asks it for the steps of the game it starts.
#include "engine/Actor.h"
#include "engine/ActorActionContext.h"
#include "engine/GameRules.h"
#include "engine/Level.h"
#include "engine/LevelStatistics.h"
#include "engine/PlayerInventory.h"
#include "engine/PlayerScore.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/TestLevels.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Stands in for the running game: the level, inventory, score and statistics are real objects,
// while difficulty 1, god mode off and the times 1000, 20 and 5000 are fixed. Every request an
// action may send is recorded as text with its arguments, in the order received.
class RecordingContext final : public IActorActionContext {
public:
    // A walled 12 by 10 level whose player stands at 2.5, 2.5, so the actions under test have a
    // player to reach.
    RecordingContext() : level(TestLevels::Walled(12, 10))
    {
        auto player = std::make_unique<Actor>(2.5f, 2.5f, 0, Kind(FakeKind::Player));
        level.SetPlayer(std::move(player));
    }

    const ActorDefinition& Kind(uint16_t id) { return kinds.at(id); }
    // The new actor is made active and stored in the blocking slot of the tile it stands on. The
    // reference returned stays owned by the level.
    Actor& Place(uint16_t id, float x, float y)
    {
        auto actor = std::make_unique<Actor>(x, y, 0, Kind(id));
        actor->SetActive(true);
        Actor& placed = *actor;
        level.SetBlockingActor(placed.GetTileX(), placed.GetTileY(), std::move(actor));
        return placed;
    }

    IGame& GetGame() override { return game; }
    const GameRules& GetRules() const override { return rules; }
    Level& GetLevel() override { return level; }
    PlayerInventory& GetInventory() override { return inventory; }
    PlayerScore& GetScore() override { return score; }
    LevelStatistics& GetStatistics() override { return statistics; }
    int32_t GetDifficulty() const override { return 1; }
    bool IsGodMode() const override { return false; }
    uint32_t GetGameMs() const override { return 1000; }
    uint32_t GetFrameMs() const override { return 20; }
    uint32_t GetActualMs() const override { return 5000; }

    // The message is recorded together with the time the action asks for; nothing is shown.
    void ShowStatusMessage(const char* message, uint32_t ms) override
    {
        calls.push_back(std::string("ShowStatusMessage(") + message + "," + std::to_string(ms) + ")");
    }
    void FlashBorder(uint8_t value, uint32_t ms) override
    {
        calls.push_back("FlashBorder(" + std::to_string(value) + "," + std::to_string(ms) + ")");
    }
    void StartTimeStop() override { calls.emplace_back("StartTimeStop"); }
    void OpenChest() override { calls.emplace_back("OpenChest"); }
    void ReadScroll(uint8_t index) override { calls.push_back("ReadScroll(" + std::to_string(index) + ")"); }
    void SetTargetLevel(uint8_t index) override { calls.push_back("SetTargetLevel(" + std::to_string(index) + ")"); }
    void RequestFade() override { calls.emplace_back("RequestFade"); }
    void StartEnding() override { calls.emplace_back("StartEnding"); }
    // The actor is taken out of the level and held in removed, so the actor the action still
    // refers to lives until the context is destroyed.
    void RemoveActor(Actor& actor) override
    {
        calls.emplace_back("RemoveActor");
        removed = level.TakeActor(&actor);
    }
    void MovePlayer(uint16_t angleOffset, float distance) override
    {
        calls.push_back("MovePlayer(" + std::to_string(angleOffset) + "," + std::to_string(distance) + ")");
    }
    void UpdateVisibility() override { calls.emplace_back("UpdateVisibility"); }
    // primaryFirst is recorded as 0 or 1 and the target as its integer value, as in
    // "MoveChase(1,0)".
    void MoveChase(Actor&, bool primaryFirst, ChaseTarget target) override
    {
        calls.push_back("MoveChase(" + std::to_string(primaryFirst) + "," +
                        std::to_string(static_cast<int32_t>(target)) + ")");
    }
    void MoveFlee(Actor&) override { calls.emplace_back("MoveFlee"); }
    void MoveAlongFloorHints(Actor&) override { calls.emplace_back("MoveAlongFloorHints"); }
    void MoveBounce(Actor&) override { calls.emplace_back("MoveBounce"); }
    void MoveSidestep(Actor&) override { calls.emplace_back("MoveSidestep"); }

    FakeGame game;
    GameRules rules{};
    // The kinds are declared before the level, so Kind can be used in the constructor's body to
    // make the player.
    ActorDefinitionMap kinds = MakeFakeActorDefinitions();
    Level level;
    // game is declared above inventory, so it is built before the inventory is given it.
    PlayerInventory inventory{game};
    PlayerScore score;
    LevelStatistics statistics;
    std::unique_ptr<Actor> removed;
    std::vector<std::string> calls;
};

// One parameter row: the action to run and the exact list of requests it has to leave.
struct ContextRequest {
    const char* name;
    ActorAction action;
    std::vector<std::string> calls;
};

// gtest prints only the row's name when a case fails, not the whole request list.
void PrintTo(const ContextRequest& request, std::ostream* os) { *os << request.name; }

class ActorActionContextRequests : public ::testing::TestWithParam<ContextRequest> {};

// Each action that starts a step of the running game or a walk asks the context for it, and
// for nothing else.
TEST_P(ActorActionContextRequests, TheActionAsksTheContextForItsStep)
{
    RecordingContext context;
    // The same chaser, placed away from the player, runs every action in the table.
    Actor& actor = context.Place(FakeKind::MeleeChaser, 6.5f, 5.5f);
    RunActorActionFunction(context, GetParam().action, actor);
    // The whole list is compared, so an extra request or a different order fails the case.
    EXPECT_EQ(context.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActorActionContextRequests,
    ::testing::Values(ContextRequest{"Chase", ActorAction::Chase, {"MoveChase(1,0)"}},
                      ContextRequest{"Flee", ActorAction::Flee, {"MoveFlee"}},
                      ContextRequest{"Bounce", ActorAction::Bounce, {"MoveBounce"}},
                      ContextRequest{"FollowFloorHints", ActorAction::FollowFloorHints, {"MoveAlongFloorHints"}},
                      ContextRequest{"StartTimeStop", ActorAction::StartTimeStop, {"StartTimeStop"}},
                      ContextRequest{"OpenChest", ActorAction::OpenChest, {"OpenChest"}},
                      ContextRequest{"Remove", ActorAction::Remove, {"RemoveActor"}},
                      ContextRequest{"StartEnding", ActorAction::StartEnding, {"StartEnding"}},
                      // The exit names the level by the floor below it: 0 in the walled test level.
                      ContextRequest{"ExitLevel", ActorAction::ExitLevel, {"SetTargetLevel(0)"}}),
    [](const ::testing::TestParamInfo<ContextRequest>& info) { return std::string(info.param.name); });

// The teleporter puts the player on its partner, then asks for his three half-tile steps
// out, the sight from where he stands and the fade, in that order.
TEST(ActorActionContext, TheTeleporterMovesThePlayerThroughTheContext)
{
    RecordingContext context;
    // A second teleporter is placed, and the action has to find it as the partner of the first.
    Actor& from = context.Place(FakeKind::Teleporter, 3.5f, 3.5f);
    context.Place(FakeKind::Teleporter, 8.5f, 6.5f);
    RunActorActionFunction(context, ActorAction::Teleport, from);
    const Actor& player = *context.level.GetPlayer();
    EXPECT_FLOAT_EQ(player.GetX(), 8.5f);
    EXPECT_FLOAT_EQ(player.GetY(), 6.5f);
    // The expected text is built with std::to_string(0.5f) so it matches the formatting the
    // context uses when recording.
    const std::string step = "MovePlayer(0," + std::to_string(0.5f) + ")";
    EXPECT_EQ(context.calls, (std::vector<std::string>{step, step, step, "UpdateVisibility", "RequestFade"}));
}

// A blow's damage lands on the context's player, with the hurt flash and the message the
// context shows for the message's own time.
TEST(ActorActionContext, ABlowHurtsThePlayerAndAsksForTheFlashAndTheMessage)
{
    RecordingContext context;
    // A chosen flash value that must come through unchanged as the first argument of FlashBorder.
    context.rules.hurtFlashValue = 40;
    // The chaser is half a tile from the player, close enough for the blow to land.
    Actor& chaser = context.Place(FakeKind::MeleeChaser, 2.5f, 3.0f);
    const int32_t health = context.level.GetPlayer()->GetHealth();
    RunActorActionFunction(context, ActorAction::Attack, chaser);
    EXPECT_EQ(context.level.GetPlayer()->GetHealth(), health - context.Kind(FakeKind::MeleeChaser).damage);
    // The two times are whatever the action passes; the context only records them.
    EXPECT_EQ(context.calls, (std::vector<std::string>{"FlashBorder(40,228)", "ShowStatusMessage(Damaging blows!,1142)"}));
}

} // namespace
