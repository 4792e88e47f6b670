#include "engine/ActiveGame.h"

#include "audio/AudioPlayer.h"
#include "data/MapArchive.h"
#include "engine/ActorFrameStep.h"
#include "engine/GameRules.h"
#include "engine/IGame.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "render/Angles.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

// The actions that animation frames run, one function each, and the play step's actor loop.
// An action never destroys the actor it runs for: Remove hands it to the dispatcher, which
// destroys it once the action has returned, and the loop looks at each grid cell and slot
// again after every action, since actions move, add and remove actors.

namespace {

constexpr const char* DamagingBlows = "Damaging blows!";
constexpr uint32_t DamagingBlowsMs = 1142;
constexpr const char* ItemDestroyed = "Item destroyed";
constexpr uint32_t ItemDestroyedMs = 1120;
constexpr uint32_t BorderFlashMs = 228;
constexpr uint8_t ItemDestroyedBorderValue = 62;

// "Near" for the waiting and hiding actions: the actor's size plus this, on both axes.
constexpr float NearMargin = 1.1f;
// The lurker shows itself once the player comes within its size plus this.
constexpr float LurkRevealMargin = 2.0f;
// A gate opens while the player is within its size plus this.
constexpr float GateMargin = 0.9f;
// Melee blows and the flicker's burn reach a square of this half side around the player.
constexpr float BlowReach = 1.1f;

constexpr uint32_t RandomTargetMs = 10000;
constexpr uint32_t WallSequenceStepMs = 2000;

// Shatter's explosions: four of them, each waiting up to 12 tics, up to half a tile away.
constexpr uint16_t ShatterDelayRange = 12;
constexpr uint32_t ShatterSpread = 0x100000;

// A delay of `scratch2` tics in ms: signed 16 bits, the product in 32 bits, the division
// unsigned (a negative delay thus waits very long, as in the games).
uint32_t TicsToMs(uint16_t scratch2)
{
    const int32_t product = static_cast<int32_t>(static_cast<int16_t>(scratch2)) * 1000;
    return static_cast<uint32_t>(product) / 70u;
}

// The damage a positive `scratch2` gives instead of the kind's own, clamped to a byte: a
// value above 255 would otherwise wrap to its low byte and hurt less.
uint8_t DamageOf(uint16_t scratch2, uint8_t kindDamage)
{
    const auto value = static_cast<int16_t>(scratch2);
    return value > 0 ? static_cast<uint8_t>(std::min<int16_t>(value, 255)) : kindDamage;
}

// Truncated toward zero, kept inside the range of the tile arithmetic for any float.
int32_t Truncate(float value)
{
    if (!(value > -1e6f && value < 1e6f))
        return value > 0 ? 1000000 : -1000000;
    return static_cast<int32_t>(value);
}

bool WithinPerAxis(const Actor& a, const Actor& b, float reach)
{
    return std::fabs(a.GetX() - b.GetX()) < reach && std::fabs(a.GetY() - b.GetY()) < reach;
}

} // namespace

// Friend of ActiveGame: the actions reach its records directly.
class ActorActionRunner {
public:
    using Function = void (*)(ActiveGame&, Actor&);

    // 0-7: walking.
    static void None(ActiveGame&, Actor&) {}
    static void Chase(ActiveGame& g, Actor& a) { g.MoveChase(a, true, ChaseTarget::Player); }
    static void ChaseRandomTarget(ActiveGame& g, Actor& a);
    static void ChaseThenHide(ActiveGame& g, Actor& a);
    static void FollowFloorHints(ActiveGame& g, Actor& a) { g.MoveAlongFloorHints(a); }
    static void ChaseThenSink(ActiveGame& g, Actor& a);
    static void Flee(ActiveGame& g, Actor& a) { g.MoveFlee(a); }
    static void Bounce(ActiveGame& g, Actor& a) { g.MoveBounce(a); }
    // 8-11: waiting and appearing.
    static void WaitThenAppear(ActiveGame& g, Actor& a) { WaitAndAppear(g, a, false); }
    static void LurkThenAppear(ActiveGame& g, Actor& a);
    static void WaitSolidThenAppear(ActiveGame& g, Actor& a) { WaitAndAppear(g, a, true); }
    static void WaitThenAppearAgain(ActiveGame& g, Actor& a) { WaitAndAppear(g, a, false); }
    // 12-18: fighting, missiles, spawning, wall changers.
    static void Attack(ActiveGame& g, Actor& a);
    static void Remove(ActiveGame& g, Actor& a);
    static void PlayerMissile(ActiveGame& g, Actor& a) { Missile(g, a, true); }
    static void EnemyMissile(ActiveGame& g, Actor& a) { Missile(g, a, false); }
    static void SpawnActorByValue(ActiveGame& g, Actor& a);
    static void AdvanceWallSequence(ActiveGame& g, Actor& a);
    static void TouchDamage(ActiveGame& g, Actor& a);
    // 19-25: sounds and effects.
    static void PlayActorSoundA(ActiveGame& g, Actor&) { g.game->PlayActorSoundA(); }
    static void PlayActorSoundB(ActiveGame& g, Actor&) { g.game->PlayActorSoundB(); }
    static void PlayActorSoundC(ActiveGame& g, Actor&) { g.game->PlayActorSoundC(); }
    static void PlayActorSoundD(ActiveGame& g, Actor&) { g.game->PlayActorSoundD(); }
    static void FlickerAndHurt(ActiveGame& g, Actor& a);
    static void StepFrameByValue(ActiveGame& g, Actor& a);
    static void SidestepThenAppear(ActiveGame& g, Actor& a);
    // 26-37: items.
    static void WaitForTouch(ActiveGame& g, Actor& a);
    static void WaitForPickUp(ActiveGame& g, Actor& a) { WaitForTouch(g, a); }
    static void StartTimeStop(ActiveGame& g, Actor& a);
    static void OpenChest(ActiveGame& g, Actor& a);
    static void GiveZapper(ActiveGame& g, Actor&) { g.inventory.AddZapper(); }
    static void GiveXterminator(ActiveGame& g, Actor&) { g.inventory.AddXterminator(); }
    static void GivePotion(ActiveGame& g, Actor&) { g.inventory.AddPotion(); }
    static void GiveKey(ActiveGame& g, Actor& a) { g.inventory.AddKey(ParameterByte(a)); }
    static void GiveGem(ActiveGame& g, Actor& a) { g.inventory.AddGem(ParameterByte(a)); }
    static void GiveScroll(ActiveGame& g, Actor& a);
    static void AddPoints(ActiveGame& g, Actor& a);
    static void AddLevelBonus(ActiveGame& g, Actor& a);
    // 38-47: destruction, walls, exits, teleports, gates, the ending.
    static void Shatter(ActiveGame& g, Actor& a);
    static void WaitThenDie(ActiveGame& g, Actor& a);
    static void ExplodeNeighbourWalls(ActiveGame& g, Actor& a);
    static void ExplodingWallStep1(ActiveGame& g, Actor& a) { SetOwnWall(g, a, ExplodedWallTile(g) + 1); }
    static void ExplodingWallStep2(ActiveGame& g, Actor& a) { SetOwnWall(g, a, ExplodedWallTile(g) + 2); }
    static void ClearTile(ActiveGame& g, Actor& a);
    static void ExitLevel(ActiveGame& g, Actor& a);
    static void Teleport(ActiveGame& g, Actor& a);
    static void OpenWhilePlayerNear(ActiveGame& g, Actor& a);
    static void StartEnding(ActiveGame& g, Actor& a);

private:
    static Level& LevelOf(ActiveGame& g) { return *g.level; }
    static Actor& Player(ActiveGame& g) { return *g.level->GetPlayer(); }
    static uint32_t FrameMs(const ActiveGame& g) { return ActorFrameStep::FrameMs(g.gameMs, g.previousGameMs); }
    static uint8_t ParameterByte(const Actor& a) { return static_cast<uint8_t>(a.GetDefinition().actionParameter); }
    static const ActorDefinition* FindKind(const ActiveGame& g, uint16_t id);

    // Behaviour timers hold game ms; 0 means not set.
    static void StartTimer(ActiveGame& g, Actor& a, uint32_t ms) { a.SetTimer(static_cast<int32_t>(g.gameMs + ms)); }
    static bool IsBeforeTimer(const ActiveGame& g, const Actor& a) { return g.gameMs < static_cast<uint32_t>(a.GetTimer()); }
    // Strictly within `reach` of the actor on both axes.
    static bool IsPlayerWithin(ActiveGame& g, const Actor& a, float reach) { return WithinPerAxis(Player(g), a, reach); }
    static bool IsPlayerNear(ActiveGame& g, const Actor& a)
    {
        return IsPlayerWithin(g, a, a.GetDefinition().size + NearMargin);
    }

    // Damage to the player is halved at difficulty 0 where the game's rules say so.
    static uint8_t Halved(const ActiveGame& g, uint8_t damage)
    {
        return g.difficulty == 0 && g.Rules().easyDamage ? static_cast<uint8_t>(damage >> 1) : damage;
    }
    static void HitPlayer(ActiveGame& g, uint8_t damage, bool withMessage);

    static void WaitAndAppear(ActiveGame& g, Actor& a, bool solidWhileWaiting);
    static void LurkerAppears(ActiveGame& g, Actor& a);
    static void Missile(ActiveGame& g, Actor& a, bool fromPlayer);
    static bool HitBlockingActor(ActiveGame& g, const Actor& missile, uint16_t x, uint16_t y, float mx, float my);
    static bool EntersPain(const ActiveGame& g, const ActorDefinition& kind);

    static uint16_t ExplodedWallTile(ActiveGame& g)
    {
        return g.game->GetMapArchive()->GetExplodedWallTile(g.level->IsGroundColourOne());
    }
    static void SetOwnWall(ActiveGame& g, const Actor& a, uint16_t value)
    {
        LevelOf(g).SetWallTile(a.GetTileX(), a.GetTileY(), value);
    }
};

namespace {

// Indexed by ActorAction.
constexpr ActorActionRunner::Function actionFunctions[] = {
    &ActorActionRunner::None,
    &ActorActionRunner::Chase,
    &ActorActionRunner::ChaseRandomTarget,
    &ActorActionRunner::ChaseThenHide,
    &ActorActionRunner::FollowFloorHints,
    &ActorActionRunner::ChaseThenSink,
    &ActorActionRunner::Flee,
    &ActorActionRunner::Bounce,
    &ActorActionRunner::WaitThenAppear,
    &ActorActionRunner::LurkThenAppear,
    &ActorActionRunner::WaitSolidThenAppear,
    &ActorActionRunner::WaitThenAppearAgain,
    &ActorActionRunner::Attack,
    &ActorActionRunner::Remove,
    &ActorActionRunner::PlayerMissile,
    &ActorActionRunner::EnemyMissile,
    &ActorActionRunner::SpawnActorByValue,
    &ActorActionRunner::AdvanceWallSequence,
    &ActorActionRunner::TouchDamage,
    &ActorActionRunner::PlayActorSoundA,
    &ActorActionRunner::PlayActorSoundB,
    &ActorActionRunner::PlayActorSoundC,
    &ActorActionRunner::PlayActorSoundD,
    &ActorActionRunner::FlickerAndHurt,
    &ActorActionRunner::StepFrameByValue,
    &ActorActionRunner::SidestepThenAppear,
    &ActorActionRunner::WaitForTouch,
    &ActorActionRunner::WaitForPickUp,
    &ActorActionRunner::StartTimeStop,
    &ActorActionRunner::OpenChest,
    &ActorActionRunner::GiveZapper,
    &ActorActionRunner::GiveXterminator,
    &ActorActionRunner::GivePotion,
    &ActorActionRunner::GiveKey,
    &ActorActionRunner::GiveGem,
    &ActorActionRunner::GiveScroll,
    &ActorActionRunner::AddPoints,
    &ActorActionRunner::AddLevelBonus,
    &ActorActionRunner::Shatter,
    &ActorActionRunner::WaitThenDie,
    &ActorActionRunner::ExplodeNeighbourWalls,
    &ActorActionRunner::ExplodingWallStep1,
    &ActorActionRunner::ExplodingWallStep2,
    &ActorActionRunner::ClearTile,
    &ActorActionRunner::ExitLevel,
    &ActorActionRunner::Teleport,
    &ActorActionRunner::OpenWhilePlayerNear,
    &ActorActionRunner::StartEnding,
};
static_assert(std::size(actionFunctions) == ActorActionCount, "one function per ActorAction");

} // namespace

void ActiveGame::RunActors()
{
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
        if (Actor* standing = current.GetNonBlockingActor(slot))
            standing->AnimationStep(gameMs);
    }
}

void ActiveGame::RunActorAction(Actor& actor)
{
    const ActorAction action = actor.GetCurrentAction();
    const auto number = static_cast<int32_t>(action);
    if (number < 0 || number >= ActorActionCount)
        Log::Instance().FatalError("Unknown action (" + std::to_string(number) + ") for actor with id (" +
                                   std::to_string(actor.GetDefinition().id) + ") and state (" +
                                   std::to_string(static_cast<int32_t>(actor.GetState())) + ")");
    if (!level || !level->GetPlayer())
        return;
    const bool oneShot = IsOneShotAction(action);
    if (oneShot && actor.IsActionDone())
        return;
    actionFunctions[number](*this, actor);
    // Wall changers mark themselves done at the end of their sequence; the ending never.
    if (oneShot && action != ActorAction::AdvanceWallSequence && action != ActorAction::StartEnding &&
        removedActor.get() != &actor)
        actor.SetActionDone(true);
    removedActor.reset();
}

const ActorDefinition* ActorActionRunner::FindKind(const ActiveGame& g, uint16_t id)
{
    const ActorDefinitionMap& kinds = g.game->GetActorDefinitions();
    const auto found = kinds.find(id);
    return found == kinds.end() ? nullptr : &found->second;
}

void ActorActionRunner::HitPlayer(ActiveGame& g, uint8_t damage, bool withMessage)
{
    Actor& player = Player(g);
    player.Damage(damage);
    g.game->PlaySoundPlayerHurt(player.GetHealth());
    g.borderFlash.Start(g.timer.GetTicks(), g.Rules().hurtFlashValue, BorderFlashMs);
    if (withMessage)
        g.SetStatusMessage(DamagingBlows, g.actualMs + DamagingBlowsMs);
}

void ActorActionRunner::ChaseRandomTarget(ActiveGame& g, Actor& a)
{
    if (a.GetTimer() == 0)
        StartTimer(g, a, RandomTargetMs);
    if (!IsBeforeTimer(g, a)) {
        // The player on an even number, else one of the map's four corners.
        const int32_t target = Random::Next() % 2 == 0 ? 0 : Random::Next() % 4 + 1;
        a.SetScratch1(static_cast<int16_t>(target));
        StartTimer(g, a, RandomTargetMs);
    }
    g.MoveChase(a, true, static_cast<ChaseTarget>(a.GetScratch1()));
}

void ActorActionRunner::ChaseThenHide(ActiveGame& g, Actor& a)
{
    if (a.GetTimer() == 0)
        StartTimer(g, a, static_cast<uint32_t>(Random::Next() % 4 + 4) * 1000);
    if (IsBeforeTimer(g, a) || IsPlayerNear(g, a)) {
        g.MoveChase(a, true, ChaseTarget::Player);
        return;
    }
    a.SetState(ActorState::Hiding, g.gameMs);
    a.SetTimer(0);
}

void ActorActionRunner::ChaseThenSink(ActiveGame& g, Actor& a)
{
    if (a.GetTimer() == 0)
        StartTimer(g, a, static_cast<uint32_t>(Random::Next() % 10000));
    if (IsBeforeTimer(g, a)) {
        g.MoveChase(a, true, ChaseTarget::Player);
        return;
    }
    a.SetState(ActorState::Hidden, g.gameMs);
    a.SetTimer(0);
    g.MoveFlee(a);
}

void ActorActionRunner::WaitAndAppear(ActiveGame& g, Actor& a, bool solidWhileWaiting)
{
    if (a.GetTimer() == 0) {
        StartTimer(g, a, TicsToMs(a.GetScratch2()));
        a.SetSolid(solidWhileWaiting);
    }
    if (IsBeforeTimer(g, a) || IsPlayerNear(g, a))
        return;
    a.SetState(ActorState::Appearing, g.gameMs);
    a.SetSolid(true);
    a.SetTimer(0);
}

void ActorActionRunner::LurkerAppears(ActiveGame& g, Actor& a)
{
    if (IsPlayerNear(g, a))
        return;
    a.SetState(ActorState::Appearing, g.gameMs);
    a.SetSolid(true);
    a.SetActionDone(true);
    a.SetTimer(0);
}

void ActorActionRunner::LurkThenAppear(ActiveGame& g, Actor& a)
{
    if (a.GetTimer() == 0) {
        a.SetSolid(false);
        StartTimer(g, a, static_cast<uint32_t>(Random::Next() % 4 + 4) * 1000);
    }
    if (!IsBeforeTimer(g, a) || IsPlayerWithin(g, a, a.GetDefinition().size + LurkRevealMargin)) {
        LurkerAppears(g, a);
        return;
    }
    // In the first second of every ten the lurker sinks away.
    if ((g.gameMs / 1000) % 10 == 0) {
        const bool second = a.GetDefinition().HasState(ActorState::SecondHidden) && Random::Next() % 2 == 0;
        a.SetState(second ? ActorState::SecondHidden : ActorState::Hidden, g.gameMs);
        a.SetActionDone(true);
        return;
    }
    g.MoveChase(a, true, ChaseTarget::Player);
}

void ActorActionRunner::Attack(ActiveGame& g, Actor& a)
{
    const ActorDefinition& kind = a.GetDefinition();
    Level& level = LevelOf(g);
    if (kind.damage > 0) {
        const Actor& player = Player(g);
        if (a.IsHit(player.GetX(), player.GetY(), BlowReach) && !g.godMode)
            HitPlayer(g, Halved(g, kind.damage), true);
        return;
    }
    const uint16_t angle = level.GetLineOfFireAngle(a);
    if (angle == Level::NoLineOfFire || kind.projectileId == 0)
        return;
    const ActorDefinition* projectile = FindKind(g, kind.projectileId);
    if (!projectile)
        return;
    auto missile = std::make_unique<Actor>(a.GetX(), a.GetY(), g.gameMs, *projectile);
    if (static_cast<int16_t>(a.GetScratch2()) > 0 && kind.initialState != ActorState::Default)
        missile->SetScratch2(a.GetScratch2());
    missile->SetAngle(angle);
    missile->SetActive(true);
    level.AddNonBlockingActor(std::move(missile));
}

void ActorActionRunner::Remove(ActiveGame& g, Actor& a)
{
    // Destroyed by the dispatcher once this action has returned.
    g.removedActor = LevelOf(g).TakeActor(&a);
    g.statistics.UpdateItems(LevelOf(g));
}

bool ActorActionRunner::EntersPain(const ActiveGame& g, const ActorDefinition& kind)
{
    for (const PainChance& chance : g.Rules().painChances)
        if (chance.kind == kind.id)
            return Random::Next() % chance.oneIn == 0;
    return true;
}

// A player missile at (mx, my) against the blocking actor on tile (x, y); true when the
// actor stopped it.
bool ActorActionRunner::HitBlockingActor(ActiveGame& g, const Actor& missile, uint16_t x, uint16_t y, float mx,
                                         float my)
{
    Level& level = LevelOf(g);
    Actor* target = level.GetBlockingActor(x, y);
    if (!target || target == &missile)
        return false;
    const ActorAction action = target->GetCurrentAction();
    const ActorState state = target->GetState();
    const bool counts = (target->IsSolid() && state != ActorState::Appearing && state != ActorState::Hiding) ||
                        action == ActorAction::WaitForPickUp || action == ActorAction::TouchDamage ||
                        action == ActorAction::WaitThenAppearAgain || action == ActorAction::FlickerAndHurt;
    const ActorDefinition& kind = target->GetDefinition();
    const float reach = missile.GetDefinition().size + kind.size;
    if (!counts || !(std::fabs(mx - target->GetX()) < reach) || !(std::fabs(my - target->GetY()) < reach))
        return false;
    if (action == ActorAction::WaitSolidThenAppear || action == ActorAction::WaitThenAppearAgain ||
        action == ActorAction::FlickerAndHurt) {
        g.game->PlaySoundMissileBlocked();
        return true;
    }
    const uint8_t damage = missile.GetDefinition().damage;
    if (g.difficulty == 0 && g.Rules().easyDamage)
        target->DamageInQuarters(damage);
    else
        target->Damage(damage);
    if (AudioPlayer* audio = g.game->GetAudioPlayer())
        audio->Play(kind.hurtSound);
    if (!target->IsDead()) {
        if (EntersPain(g, kind))
            target->SetState(ActorState::Pain, g.gameMs);
        return true;
    }
    target->SetState(ActorState::Dying, g.gameMs);
    target->SetSolid(false);
    // A kind whose dead state burns on (FlickerAndHurt) stays in the grid; any other leaves
    // its cell for the slots, and is destroyed by the level when they are full.
    const ActorAnimation* dead = kind.FindAnimation(ActorState::Dead);
    const bool staysInGrid = dead && !dead->frames.empty() && dead->frames.front().action == ActorAction::FlickerAndHurt;
    if (!staysInGrid)
        level.AddNonBlockingActor(level.SetBlockingActor(x, y, nullptr));
    g.statistics.UpdateMonsters(level);
    return true;
}

void ActorActionRunner::Missile(ActiveGame& g, Actor& a, bool fromPlayer)
{
    const ActorDefinition& kind = a.GetDefinition();
    if (kind.speed == 0)
        return;
    Level& level = LevelOf(g);
    const double step = std::min(1.0, FrameMs(g) / ActorFrameStep::MsPerTic * kind.speed / 65536.0);
    const double radians = a.GetAngle() * GamePi / 180.0;
    const auto nx = static_cast<float>(a.GetX() + std::sin(radians) * step);
    const auto ny = static_cast<float>(a.GetY() - std::cos(radians) * step);

    // A missile that would leave the level (through an opening in its outer ring) ends at
    // its edge as on a wall: past it there is nothing to hit, and nowhere it could be saved.
    bool ok = nx >= 0.0f && ny >= 0.0f && nx < level.GetWidth() && ny < level.GetHeight();
    if (!ok)
        g.game->PlaySoundMissileBlocked();
    const float size = kind.size;
    const float r = size + 1.0f;
    const int32_t top = std::max(0, Truncate(ny - r));
    const int32_t bottom = std::min(Truncate(ny + r), level.GetHeight() - 1);
    const int32_t left = std::max(0, Truncate(nx - r));
    const int32_t right = std::min(Truncate(nx + r), level.GetWidth() - 1);
    for (int32_t ty = top; ty <= bottom; ty++) {
        for (int32_t tx = left; tx <= right; tx++) {
            const auto x = static_cast<uint16_t>(tx);
            const auto y = static_cast<uint16_t>(ty);
            const bool touched = std::fabs(nx - tx - 0.5f) < size + 0.5f && std::fabs(ny - ty - 0.5f) < size + 0.5f;
            if (touched && level.IsWallTile(x, y)) {
                g.game->PlaySoundMissileBlocked();
                ok = false;
            }
            if (touched && level.IsSecretTile(x, y)) {
                if (fromPlayer)
                    level.ExplodeWall(x, y, g.gameMs, g.game->GetExplodingWallActorDefinition());
                ok = false;
            }
            if (fromPlayer && HitBlockingActor(g, a, x, y, nx, ny))
                ok = false;
        }
    }

    if (!fromPlayer && Player(g).IsHit(nx, ny, size)) {
        if (!g.godMode) {
            // A hit of 1 is never halved away.
            const uint8_t damage = DamageOf(a.GetScratch2(), kind.damage);
            HitPlayer(g, damage > 1 ? Halved(g, damage) : damage, true);
        }
        a.SetState(ActorState::Dying, g.gameMs);
        return;
    }
    if (ok) {
        a.SetX(nx);
        a.SetY(ny);
    } else {
        a.SetState(ActorState::Dying, g.gameMs);
    }
}

void ActorActionRunner::SpawnActorByValue(ActiveGame& g, Actor& a)
{
    a.SetActionDone(true);
    Level& level = LevelOf(g);
    if (a.GetScratch1() != 0) {
        if (const ActorDefinition* kind = FindKind(g, static_cast<uint16_t>(a.GetScratch1()))) {
            auto spawned = std::make_unique<Actor>(a.GetX(), a.GetY(), g.gameMs, *kind);
            spawned->SetActive(true);
            level.AddNonBlockingActor(std::move(spawned));
        }
    }
    g.game->PlaySoundActorSpawned();
    g.statistics.UpdateItems(level);
}

void ActorActionRunner::AdvanceWallSequence(ActiveGame& g, Actor& a)
{
    a.SetSolid(true);
    if (IsBeforeTimer(g, a))
        return;
    Level& level = LevelOf(g);
    const uint16_t tileX = a.GetTileX();
    const uint16_t tileY = a.GetTileY();
    static constexpr int32_t neighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}; // north, south, west, east
    for (const auto& offset : neighbours) {
        const int32_t nx = tileX + offset[0];
        const int32_t ny = tileY + offset[1];
        if (nx < 0 || ny < 0 || nx >= level.GetWidth() || ny >= level.GetHeight())
            continue;
        const auto x = static_cast<uint16_t>(nx);
        const auto y = static_cast<uint16_t>(ny);
        const uint16_t wall = level.GetWallTile(x, y);
        for (const std::vector<uint16_t>& sequence : g.game->GetWallTileSequences()) {
            for (size_t j = 0; j + 1 < sequence.size(); j++) {
                if (sequence[j] != wall)
                    continue;
                const bool finishing = j + 2 == sequence.size();
                const bool inGrid = level.GetBlockingActor(tileX, tileY) == &a;
                // The last step waits for a free slot: the changer must be able to leave the grid.
                if (finishing && inGrid && !level.HasFreeNonBlockingSlot(a.GetDefinition()))
                    return;
                level.SetWallTile(x, y, sequence[j + 1]);
                if (!finishing) {
                    StartTimer(g, a, WallSequenceStepMs);
                    return;
                }
                a.SetActionDone(true);
                if (!inGrid)
                    return;
                // The changer leaves its cell for a slot, and its successor (when the kind
                // exists) takes the cell.
                level.AddNonBlockingActor(level.SetBlockingActor(tileX, tileY, nullptr));
                const auto successorId = static_cast<uint16_t>(a.GetDefinition().actionParameter);
                if (const ActorDefinition* successor = FindKind(g, successorId)) {
                    auto placed = std::make_unique<Actor>(a.GetX(), a.GetY(), g.gameMs, *successor);
                    placed->SetTile(static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY));
                    level.SetBlockingActor(tileX, tileY, std::move(placed));
                }
                return;
            }
        }
    }
}

void ActorActionRunner::TouchDamage(ActiveGame& g, Actor& a)
{
    const ActorDefinition& kind = a.GetDefinition();
    if (Player(g).IsHit(a.GetX(), a.GetY(), kind.size) && !g.godMode)
        HitPlayer(g, Halved(g, DamageOf(a.GetScratch2(), kind.damage)), true);
}

void ActorActionRunner::FlickerAndHurt(ActiveGame& g, Actor& a)
{
    const int16_t step = a.GetScratch1();
    const int32_t r = Random::Next() % 2;
    int32_t frame = r;
    int16_t next = 3;
    if (step == 3) {
        frame = r + 1;
        next = 4;
    } else if (step == 4) {
        frame = 2 * r;
        next = 5;
    }
    a.SetAnimationFrame(static_cast<uint16_t>(frame));
    a.SetScratch1(next);
    if (Player(g).IsHit(a.GetX(), a.GetY(), BlowReach) && !g.godMode)
        HitPlayer(g, 1, false);
}

void ActorActionRunner::StepFrameByValue(ActiveGame& g, Actor& a)
{
    if (a.GetScratch2() == 0) {
        a.SetAnimationFrame(static_cast<uint16_t>(a.GetScratch1()));
        a.SetScratch1(static_cast<int16_t>(a.GetScratch1() + 1));
        a.SetScratch2(1);
        return;
    }
    a.SetState(ActorState::Walking, g.gameMs);
    a.SetScratch2(0);
}

void ActorActionRunner::SidestepThenAppear(ActiveGame& g, Actor& a)
{
    if (a.GetTimer() == 0) {
        StartTimer(g, a, TicsToMs(a.GetScratch2()));
        a.SetSolid(false);
    }
    if (IsBeforeTimer(g, a)) {
        g.MoveSidestep(a);
        return;
    }
    if (IsPlayerNear(g, a))
        return;
    a.SetX(a.GetTileX() + 0.5f);
    a.SetY(a.GetTileY() + 0.5f);
    a.SetState(ActorState::Appearing, g.gameMs);
    a.SetSolid(true);
    a.SetTimer(0);
}

void ActorActionRunner::WaitForTouch(ActiveGame& g, Actor& a)
{
    a.SetSolid(false);
    if (IsPlayerWithin(g, a, a.GetDefinition().size + Player(g).GetDefinition().size))
        a.SetState(ActorState::Touched, g.gameMs);
}

void ActorActionRunner::StartTimeStop(ActiveGame& g, Actor& a)
{
    if (g.state == ActiveGameState::Playing) {
        if (!g.timer.IsTimeStopRunning())
            g.game->PlaySoundTimeStopStarted();
        g.timer.StartTimeStop();
    }
    a.SetSolid(false);
}

void ActorActionRunner::OpenChest(ActiveGame& g, Actor&)
{
    // The play step hands the items out one by one while the clock stands.
    g.inventory.RandomChestContents();
    g.chestOpen = true;
    g.timerHold.Pause(PauseReason::Chest);
}

void ActorActionRunner::GiveScroll(ActiveGame& g, Actor& a)
{
    const uint8_t scroll = ParameterByte(a);
    g.inventory.AddScroll(scroll);
    g.ReadScroll(scroll);
}

void ActorActionRunner::AddPoints(ActiveGame& g, Actor& a)
{
    g.score.AddPoints(static_cast<uint32_t>(a.GetDefinition().actionParameter));
}

void ActorActionRunner::AddLevelBonus(ActiveGame& g, Actor&)
{
    g.score.AddPoints((static_cast<uint32_t>(LevelOf(g).GetLevelIndex()) + 1) * 100);
    g.game->PlaySoundPointsAdded();
}

void ActorActionRunner::Shatter(ActiveGame& g, Actor& a)
{
    Level& level = LevelOf(g);
    if (a.GetDefinition().initialState == ActorState::WaitingItem) {
        g.SetStatusMessage(ItemDestroyed, g.actualMs + ItemDestroyedMs);
        g.borderFlash.Start(g.timer.GetTicks(), ItemDestroyedBorderValue, BorderFlashMs);
    }
    level.SpawnScatteredActors(a.GetX(), a.GetY(), ShatterDelayRange, ShatterSpread, g.gameMs,
                               g.game->GetExplosionActorDefinition());
    g.statistics.UpdateItems(level);
}

void ActorActionRunner::WaitThenDie(ActiveGame& g, Actor& a)
{
    if (a.GetTimer() == 0)
        StartTimer(g, a, TicsToMs(a.GetScratch2()));
    if (IsBeforeTimer(g, a))
        return;
    a.SetState(ActorState::Dying, g.gameMs);
    a.SetTimer(0);
    g.game->PlaySoundChargedShot();
}

void ActorActionRunner::ExplodeNeighbourWalls(ActiveGame& g, Actor& a)
{
    Level& level = LevelOf(g);
    const int32_t x = a.GetTileX();
    const int32_t y = a.GetTileY();
    const int32_t width = level.GetWidth();
    const int32_t height = level.GetHeight();
    const ActorDefinition& explodingWall = g.game->GetExplodingWallActorDefinition();
    // West, east, north, south; the outer ring of the level never explodes.
    const struct {
        bool inside;
        int32_t x, y;
    } neighbours[] = {{x > 1, x - 1, y}, {x < width - 2, x + 1, y}, {y > 1, x, y - 1}, {y < height - 2, x, y + 1}};
    for (const auto& n : neighbours) {
        const auto nx = static_cast<uint16_t>(n.x);
        const auto ny = static_cast<uint16_t>(n.y);
        if (n.inside && level.IsSecretTile(nx, ny))
            level.ExplodeWall(nx, ny, g.gameMs, explodingWall);
    }
    const auto ownX = static_cast<uint16_t>(x);
    const auto ownY = static_cast<uint16_t>(y);
    level.SetWallTile(ownX, ownY, ExplodedWallTile(g));
    level.SetFloorTile(ownX, ownY, level.GetFloorTile(ownX, ownY) & 0xFF);
}

void ActorActionRunner::ClearTile(ActiveGame& g, Actor& a)
{
    Level& level = LevelOf(g);
    level.SetWallTile(a.GetTileX(), a.GetTileY(), 0);
    level.SetFloorTile(a.GetTileX(), a.GetTileY(), 0);
    g.statistics.UpdateSecrets(level);
}

void ActorActionRunner::ExitLevel(ActiveGame& g, Actor& a)
{
    const Level& level = LevelOf(g);
    if (g.Rules().exitNamedByWall) {
        // A wall value above 180 names the level: the value minus 181.
        const uint16_t wall = level.GetWallTile(a.GetTileX(), a.GetTileY());
        g.targetLevel = wall > 180 ? static_cast<uint8_t>((wall + 75) % 256)
                                   : static_cast<uint8_t>(level.GetLevelIndex() + 1);
    } else if (a.GetTileY() + 1 < level.GetHeight()) {
        g.targetLevel = static_cast<uint8_t>(level.GetFloorTile(a.GetTileX(), a.GetTileY() + 1) >> 8);
    } else {
        // On the last row no tile below names the level: the player stays.
        Log::Instance().Append("WARNING: The exit at (" + std::to_string(a.GetTileX()) + "," +
                               std::to_string(a.GetTileY()) + ") of level " + std::to_string(level.GetLevelIndex()) +
                               " in " + g.game->GetMapArchive()->GetFileName() +
                               " has no tile below to name a level; the player stays");
    }
    g.game->PlaySoundMenuToggled(true);
}

void ActorActionRunner::Teleport(ActiveGame& g, Actor& a)
{
    Level& level = LevelOf(g);
    const uint16_t code = a.GetDefinition().spawnCodes[0];
    const std::span<const std::unique_ptr<Actor>> grid = level.GetBlockingActors();
    // Every other teleporter of the pair's code in reading order: the last one wins.
    for (size_t cell = 0; cell < grid.size(); cell++) {
        const Actor* other = grid[cell].get();
        if (!other || other == &a || other->GetDefinition().spawnCodes[0] != code)
            continue;
        Player(g).SetX(other->GetX());
        Player(g).SetY(other->GetY());
        // Three half-tile steps out of the teleporter, as walking would take them.
        for (int32_t stepOut = 0; stepOut < 3; stepOut++)
            if (g.state == ActiveGameState::Playing && g.shownScroll == ActiveGame::NoScroll)
                g.MovePlayer(0, 0.5f);
        level.UpdateVisibility(g.scene.GetCameraX(), g.scene.GetCameraY());
    }
    g.fadeRequested = true;
    g.game->PlaySoundTeleport();
}

void ActorActionRunner::OpenWhilePlayerNear(ActiveGame& g, Actor& a)
{
    const bool open = IsPlayerWithin(g, a, a.GetDefinition().size + GateMargin);
    SetOwnWall(g, a, open ? 0 : static_cast<uint16_t>(a.GetScratch1()));
}

void ActorActionRunner::StartEnding(ActiveGame& g, Actor&)
{
    g.state = ActiveGameState::EndingSequence;
    g.endingStep = 10;
}
