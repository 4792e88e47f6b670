/*
 * Carries out the behaviour an animation frame names, one static function of ActorActionRunner per
 * ActorAction, reaching the running game only through IActorActionContext. RunActorActionFunction
 * indexes a table of these functions laid out in the enum's order, and a compile-time check ties
 * its length to ActorActionCount. Many actions keep their own state in the actor: the timer holds
 * a game-ms deadline with 0 meaning unset, and scratch1 and scratch2 hold targets, frames, delays,
 * damage or wall values. The actions change the level's grid and slots, the player's health, the
 * inventory, the score and the statistics, and start the game's time stop, chest, scroll, fade,
 * level change and ending.
 */
#include "engine/ActorActionContext.h"

#include "audio/AudioPlayer.h"
#include "data/MapArchive.h"
#include "engine/ActorFrameStep.h"
#include "engine/GameRules.h"
#include "engine/IGame.h"
#include "engine/LevelStatistics.h"
#include "engine/PlayerInventory.h"
#include "engine/PlayerScore.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "render/Angles.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

// The actions that animation frames run, one function each. An action never destroys the
// actor it runs for: Remove hands it to the running game, which destroys it once the action
// has returned; actions move, add and remove actors, so the actor loop looks at each grid
// cell and slot again after every action.

namespace {

// Shown on the status line, for DamagingBlowsMs, whenever HitPlayer is asked for a message.
constexpr const char* DamagingBlows = "Damaging blows!";
constexpr uint32_t DamagingBlowsMs = 1142;
// Shown, together with a border flash, when the kind of a shattering actor starts in the
// WaitingItem state.
constexpr const char* ItemDestroyed = "Item destroyed";
constexpr uint32_t ItemDestroyedMs = 1120;
// Used for both the hurt flash and the item-destroyed flash.
constexpr uint32_t BorderFlashMs = 228;
// Only the item-destroyed flash uses this; the hurt flash takes its value from the game's rules.
constexpr uint8_t ItemDestroyedBorderValue = 62;

// "Near" for the waiting and hiding actions: the actor's size plus this, on both axes.
constexpr float NearMargin = 1.1f;
// The lurker shows itself once the player comes within its size plus this.
constexpr float LurkRevealMargin = 2.0f;
// A gate opens while the player is within its size plus this.
constexpr float GateMargin = 0.9f;
// Melee blows and the flicker's burn reach a square of this half side around the player.
constexpr float BlowReach = 1.1f;

// How long a random-target chaser keeps one target before it draws another.
constexpr uint32_t RandomTargetMs = 10000;
// Wait between two steps of a wall sequence. The first step does not wait, because IsBeforeTimer
// is false while the timer is still 0.
constexpr uint32_t WallSequenceStepMs = 2000;

// Shatter's explosions: four of them, each waiting up to 12 tics, up to half a tile away.
constexpr uint16_t ShatterDelayRange = 12;
constexpr uint32_t ShatterSpread = 0x100000;

// A delay of `scratch2` tics in ms: signed 16 bits, the product in 32 bits, the division
// unsigned (a negative delay thus waits very long, as in the games).
uint32_t TicsToMs(uint16_t scratch2)
{
    // Example: scratch2 140 gives 140000 / 70 = 2000 ms. scratch2 0xFFFF is -1 as int16, so the
    // product is -1000, which as unsigned is 4294966296 and divides to 61356661 ms.
    const int32_t product = static_cast<int32_t>(static_cast<int16_t>(scratch2)) * 1000;
    return static_cast<uint32_t>(product) / 70u;
}

// The damage a positive `scratch2` gives instead of the kind's own, clamped to a byte: a
// value above 255 would otherwise wrap to its low byte and hurt less.
uint8_t DamageOf(uint16_t scratch2, uint8_t kindDamage)
{
    // Example: scratch2 300 gives 255 and scratch2 40 gives 40. A value of 0, or any value from
    // 0x8000 up (negative as int16), keeps the kind's damage.
    const auto value = static_cast<int16_t>(scratch2);
    return value > 0 ? static_cast<uint8_t>(std::min<int16_t>(value, 255)) : kindDamage;
}

// Truncated toward zero, kept inside the range of the tile arithmetic for any float.
int32_t Truncate(float value)
{
    // The negated test is also true for NaN, which then maps to -1000000 because NaN > 0 is false.
    // Infinities and large values map to the bound of their sign, so the cast below stays defined.
    if (!(value > -1e6f && value < 1e6f))
        return value > 0 ? 1000000 : -1000000;
    // The cast truncates toward zero, so -0.5 gives 0, not -1.
    return static_cast<int32_t>(value);
}

// Compares the axes one at a time, so the region is a square of half side `reach` around b, not a
// circle. A distance exactly equal to `reach` counts as outside.
bool WithinPerAxis(const Actor& a, const Actor& b, float reach)
{
    return std::fabs(a.GetX() - b.GetX()) < reach && std::fabs(a.GetY() - b.GetY()) < reach;
}

} // namespace

// The action functions, over what the running game lets them reach.
class ActorActionRunner {
public:
    using Function = void (*)(IActorActionContext&, Actor&);

    // 0-7: walking.
    static void None(IActorActionContext&, Actor&) {}
    static void Chase(IActorActionContext& g, Actor& a) { g.MoveChase(a, true, ChaseTarget::Player); }
    static void ChaseRandomTarget(IActorActionContext& g, Actor& a);
    static void ChaseThenHide(IActorActionContext& g, Actor& a);
    static void FollowFloorHints(IActorActionContext& g, Actor& a) { g.MoveAlongFloorHints(a); }
    static void ChaseThenSink(IActorActionContext& g, Actor& a);
    static void Flee(IActorActionContext& g, Actor& a) { g.MoveFlee(a); }
    static void Bounce(IActorActionContext& g, Actor& a) { g.MoveBounce(a); }
    // 8-11: waiting and appearing.
    static void WaitThenAppear(IActorActionContext& g, Actor& a) { WaitAndAppear(g, a, false); }
    static void LurkThenAppear(IActorActionContext& g, Actor& a);
    // Solid while it waits, so HitBlockingActor counts it as a target, and player missiles are
    // then stopped without damage.
    static void WaitSolidThenAppear(IActorActionContext& g, Actor& a) { WaitAndAppear(g, a, true); }
    // Runs the same wait as WaitThenAppear. The two differ only in HitBlockingActor: an actor
    // showing this action stops player missiles, with a sound and no damage, whether or not it is
    // solid.
    static void WaitThenAppearAgain(IActorActionContext& g, Actor& a) { WaitAndAppear(g, a, false); }
    // 12-18: fighting, missiles, spawning, wall changers.
    static void Attack(IActorActionContext& g, Actor& a);
    static void Remove(IActorActionContext& g, Actor& a);
    static void PlayerMissile(IActorActionContext& g, Actor& a) { Missile(g, a, true); }
    static void EnemyMissile(IActorActionContext& g, Actor& a) { Missile(g, a, false); }
    static void SpawnActorByValue(IActorActionContext& g, Actor& a);
    static void AdvanceWallSequence(IActorActionContext& g, Actor& a);
    static void TouchDamage(IActorActionContext& g, Actor& a);
    // 19-25: sounds and effects.
    static void PlayActorSoundA(IActorActionContext& g, Actor&) { g.GetGame().PlayActorSoundA(); }
    static void PlayActorSoundB(IActorActionContext& g, Actor&) { g.GetGame().PlayActorSoundB(); }
    static void PlayActorSoundC(IActorActionContext& g, Actor&) { g.GetGame().PlayActorSoundC(); }
    static void PlayActorSoundD(IActorActionContext& g, Actor&) { g.GetGame().PlayActorSoundD(); }
    static void FlickerAndHurt(IActorActionContext& g, Actor& a);
    static void StepFrameByValue(IActorActionContext& g, Actor& a);
    static void SidestepThenAppear(IActorActionContext& g, Actor& a);
    // 26-37: items.
    static void WaitForTouch(IActorActionContext& g, Actor& a);
    // Differs from WaitForTouch only in HitBlockingActor: an actor showing WaitForPickUp counts as
    // a target of player missiles even though WaitForTouch has made it non-solid.
    static void WaitForPickUp(IActorActionContext& g, Actor& a) { WaitForTouch(g, a); }
    static void StartTimeStop(IActorActionContext& g, Actor& a);
    static void OpenChest(IActorActionContext& g, Actor& a);
    static void GiveZapper(IActorActionContext& g, Actor&) { g.GetInventory().AddZapper(); }
    static void GiveXterminator(IActorActionContext& g, Actor&) { g.GetInventory().AddXterminator(); }
    static void GivePotion(IActorActionContext& g, Actor&) { g.GetInventory().AddPotion(); }
    // The kind's actionParameter, cut to its low byte, says which key or gem is given.
    static void GiveKey(IActorActionContext& g, Actor& a) { g.GetInventory().AddKey(ParameterByte(a)); }
    static void GiveGem(IActorActionContext& g, Actor& a) { g.GetInventory().AddGem(ParameterByte(a)); }
    static void GiveScroll(IActorActionContext& g, Actor& a);
    static void AddPoints(IActorActionContext& g, Actor& a);
    static void AddLevelBonus(IActorActionContext& g, Actor& a);
    // 38-47: destruction, walls, exits, teleports, gates, the ending.
    static void Shatter(IActorActionContext& g, Actor& a);
    static void WaitThenDie(IActorActionContext& g, Actor& a);
    static void ExplodeNeighbourWalls(IActorActionContext& g, Actor& a);
    // The exploding wall's frames set its own tile to the first and then the second tile after the
    // exploded-wall tile of the level's ground colour.
    static void ExplodingWallStep1(IActorActionContext& g, Actor& a) { SetOwnWall(g, a, ExplodedWallTile(g) + 1); }
    static void ExplodingWallStep2(IActorActionContext& g, Actor& a) { SetOwnWall(g, a, ExplodedWallTile(g) + 2); }
    static void ClearTile(IActorActionContext& g, Actor& a);
    static void ExitLevel(IActorActionContext& g, Actor& a);
    static void Teleport(IActorActionContext& g, Actor& a);
    static void OpenWhilePlayerNear(IActorActionContext& g, Actor& a);
    static void StartEnding(IActorActionContext& g, Actor& a);

private:
    static Level& LevelOf(IActorActionContext& g) { return g.GetLevel(); }
    static Actor& Player(IActorActionContext& g) { return *g.GetLevel().GetPlayer(); }
    static uint32_t FrameMs(const IActorActionContext& g) { return g.GetFrameMs(); }
    static uint8_t ParameterByte(const Actor& a) { return static_cast<uint8_t>(a.GetDefinition().actionParameter); }
    static const ActorDefinition* FindKind(IActorActionContext& g, uint16_t id);

    // Behaviour timers hold game ms; 0 means not set.
    static void StartTimer(IActorActionContext& g, Actor& a, uint32_t ms) { a.SetTimer(static_cast<int32_t>(g.GetGameMs() + ms)); }
    // The timer is compared as unsigned game ms. An unset timer (0) is never in the future, so a
    // timer counts as running only after StartTimer has set it.
    static bool IsBeforeTimer(const IActorActionContext& g, const Actor& a) { return g.GetGameMs() < static_cast<uint32_t>(a.GetTimer()); }
    // Strictly within `reach` of the actor on both axes.
    static bool IsPlayerWithin(IActorActionContext& g, const Actor& a, float reach) { return WithinPerAxis(Player(g), a, reach); }
    static bool IsPlayerNear(IActorActionContext& g, const Actor& a)
    {
        // Example: a kind of size 0.5 is near while the player is within 1.6 tiles on each axis.
        return IsPlayerWithin(g, a, a.GetDefinition().size + NearMargin);
    }

    // Damage to the player is halved at difficulty 0 where the game's rules say so.
    static uint8_t Halved(const IActorActionContext& g, uint8_t damage)
    {
        // Example: damage 7 becomes 3 at difficulty 0 when easyDamage is set. Damage 1 would
        // become 0, which is why Missile halves only hits above 1.
        return g.GetDifficulty() == 0 && g.GetRules().easyDamage ? static_cast<uint8_t>(damage >> 1) : damage;
    }
    static void HitPlayer(IActorActionContext& g, uint8_t damage, bool withMessage);

    static void WaitAndAppear(IActorActionContext& g, Actor& a, bool solidWhileWaiting);
    static void LurkerAppears(IActorActionContext& g, Actor& a);
    static void Missile(IActorActionContext& g, Actor& a, bool fromPlayer);
    static bool HitBlockingActor(IActorActionContext& g, const Actor& missile, uint16_t x, uint16_t y, float mx, float my);
    static bool EntersPain(const IActorActionContext& g, const ActorDefinition& kind);

    static uint16_t ExplodedWallTile(IActorActionContext& g)
    {
        // The map archive gives the exploded-wall tile according to the level's ground colour. The
        // exploding-wall steps count up from this tile.
        return g.GetGame().GetMapArchive()->GetExplodedWallTile(g.GetLevel().IsGroundColourOne());
    }
    static void SetOwnWall(IActorActionContext& g, const Actor& a, uint16_t value)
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
// Ties the table's length to the enum's count; the order of the entries must still follow the
// enum's numbering.
static_assert(std::size(actionFunctions) == ActorActionCount, "one function per ActorAction");

} // namespace

void RunActorActionFunction(IActorActionContext& context, ActorAction action, Actor& actor)
{
    // No range check is made here. The caller must keep the action within 0-47, because an index
    // outside the table is undefined behaviour.
    actionFunctions[static_cast<int32_t>(action)](context, actor);
}

const ActorDefinition* ActorActionRunner::FindKind(IActorActionContext& g, uint16_t id)
{
    const ActorDefinitionMap& kinds = g.GetGame().GetActorDefinitions();
    const auto found = kinds.find(id);
    // Null when the game has no kind with this id; every caller then skips the spawn or the shot.
    return found == kinds.end() ? nullptr : &found->second;
}

void ActorActionRunner::HitPlayer(IActorActionContext& g, uint8_t damage, bool withMessage)
{
    Actor& player = Player(g);
    // Actor::Damage clamps health at 0 and hurts only kinds that have a dying state.
    player.Damage(damage);
    // The hurt sound is given the health that is left after the blow.
    g.GetGame().PlaySoundPlayerHurt(player.GetHealth());
    // The hurt flash value comes from the rules; the item-destroyed flash uses a fixed value of
    // its own.
    g.FlashBorder(g.GetRules().hurtFlashValue, BorderFlashMs);
    if (withMessage)
        g.ShowStatusMessage(DamagingBlows, DamagingBlowsMs);
}

void ActorActionRunner::ChaseRandomTarget(IActorActionContext& g, Actor& a)
{
    // The first call only arms the ten-second timer. Until that timer runs out, the actor chases
    // whatever target scratch1 already holds.
    if (a.GetTimer() == 0)
        StartTimer(g, a, RandomTargetMs);
    // Two draws are made. An even first draw keeps the player as the target (0); an odd one draws
    // again for a corner numbered 1-4.
    if (!IsBeforeTimer(g, a)) {
        // The player on an even number, else one of the map's four corners.
        const int32_t target = Random::Next() % 2 == 0 ? 0 : Random::Next() % 4 + 1;
        a.SetScratch1(static_cast<int16_t>(target));
        StartTimer(g, a, RandomTargetMs);
    }
    // scratch1 is cast straight to ChaseTarget, so it must hold 0-4.
    g.MoveChase(a, true, static_cast<ChaseTarget>(a.GetScratch1()));
}

void ActorActionRunner::ChaseThenHide(IActorActionContext& g, Actor& a)
{
    // The hide timer is a whole number of seconds, from 4 to 7, and it is drawn once per chase.
    if (a.GetTimer() == 0)
        StartTimer(g, a, static_cast<uint32_t>(Random::Next() % 4 + 4) * 1000);
    // While the player stays near, the chase goes on even after the timer has run out, so the
    // actor does not hide right next to him.
    if (IsBeforeTimer(g, a) || IsPlayerNear(g, a)) {
        g.MoveChase(a, true, ChaseTarget::Player);
        return;
    }
    a.SetState(ActorState::Hiding, g.GetGameMs());
    // Cleared so that the next chase draws a fresh time.
    a.SetTimer(0);
}

void ActorActionRunner::ChaseThenSink(IActorActionContext& g, Actor& a)
{
    // The chase lasts from 0 to 9999 ms.
    if (a.GetTimer() == 0)
        StartTimer(g, a, static_cast<uint32_t>(Random::Next() % 10000));
    if (IsBeforeTimer(g, a)) {
        g.MoveChase(a, true, ChaseTarget::Player);
        return;
    }
    // The actor enters Hidden and, in the same frame, takes one flee step.
    a.SetState(ActorState::Hidden, g.GetGameMs());
    a.SetTimer(0);
    g.MoveFlee(a);
}

void ActorActionRunner::WaitAndAppear(IActorActionContext& g, Actor& a, bool solidWhileWaiting)
{
    // Arms only once. The delay is scratch2 tics converted to ms, and the actor's solidity for the
    // wait is set at the same moment.
    if (a.GetTimer() == 0) {
        StartTimer(g, a, TicsToMs(a.GetScratch2()));
        a.SetSolid(solidWhileWaiting);
    }
    // The actor appears only once the delay is over and the player is not near.
    if (IsBeforeTimer(g, a) || IsPlayerNear(g, a))
        return;
    a.SetState(ActorState::Appearing, g.GetGameMs());
    a.SetSolid(true);
    // Cleared so that any later wait arms the timer again.
    a.SetTimer(0);
}

void ActorActionRunner::LurkerAppears(IActorActionContext& g, Actor& a)
{
    // With a player inside the near reach (size + 1.1), the lurker stays as it is. LurkThenAppear
    // therefore reveals it only when the player is between size + 1.1 and size + 2.0, or when the
    // timer has run out and the player is not near.
    if (IsPlayerNear(g, a))
        return;
    a.SetState(ActorState::Appearing, g.GetGameMs());
    a.SetSolid(true);
    a.SetActionDone(true);
    a.SetTimer(0);
}

void ActorActionRunner::LurkThenAppear(IActorActionContext& g, Actor& a)
{
    // On arming, the lurker turns non-solid and draws a stay of 4-7 whole seconds.
    if (a.GetTimer() == 0) {
        a.SetSolid(false);
        StartTimer(g, a, static_cast<uint32_t>(Random::Next() % 4 + 4) * 1000);
    }
    // Either the timer running out or the player coming within the reveal reach hands the lurker
    // to LurkerAppears.
    if (!IsBeforeTimer(g, a) || IsPlayerWithin(g, a, a.GetDefinition().size + LurkRevealMargin)) {
        LurkerAppears(g, a);
        return;
    }
    // In the first second of every ten the lurker sinks away.
    if ((g.GetGameMs() / 1000) % 10 == 0) {
        // Example: game ms 20000-20999 fall in such a second. A kind without SecondHidden always
        // takes Hidden; otherwise each of the two is picked on about half the draws.
        const bool second = a.GetDefinition().HasState(ActorState::SecondHidden) && Random::Next() % 2 == 0;
        a.SetState(second ? ActorState::SecondHidden : ActorState::Hidden, g.GetGameMs());
        a.SetActionDone(true);
        return;
    }
    g.MoveChase(a, true, ChaseTarget::Player);
}

void ActorActionRunner::Attack(IActorActionContext& g, Actor& a)
{
    const ActorDefinition& kind = a.GetDefinition();
    Level& level = LevelOf(g);
    // A kind with melee damage only strikes. Only kinds without damage shoot.
    if (kind.damage > 0) {
        const Actor& player = Player(g);
        // The blow lands when the player's square of half side BlowReach overlaps the attacker's
        // solid square.
        if (a.IsHit(player.GetX(), player.GetY(), BlowReach) && !g.IsGodMode())
            HitPlayer(g, Halved(g, kind.damage), true);
        return;
    }
    const uint16_t angle = level.GetLineOfFireAngle(a);
    // Nothing is fired without a line of fire or a projectile id. An id the game lacks also
    // cancels the shot.
    if (angle == Level::NoLineOfFire || kind.projectileId == 0)
        return;
    const ActorDefinition* projectile = FindKind(g, kind.projectileId);
    if (!projectile)
        return;
    auto missile = std::make_unique<Actor>(a.GetX(), a.GetY(), g.GetGameMs(), *projectile);
    // A positive scratch2 is handed to the missile, where DamageOf turns it into the missile's
    // damage. It is handed on only when the attacker's kind starts in a state other than Default.
    if (static_cast<int16_t>(a.GetScratch2()) > 0 && kind.initialState != ActorState::Default)
        missile->SetScratch2(a.GetScratch2());
    // The angle comes from the line of fire, and SetAngle folds it into range.
    missile->SetAngle(angle);
    missile->SetActive(true);
    // Missiles live in the slots, not in the grid.
    level.AddNonBlockingActor(std::move(missile));
}

void ActorActionRunner::Remove(IActorActionContext& g, Actor& a)
{
    // Destroyed by the dispatcher once this action has returned.
    g.RemoveActor(a);
    // The items are recounted right after the actor has been taken out of the level.
    g.GetStatistics().UpdateItems(LevelOf(g));
}

bool ActorActionRunner::EntersPain(const IActorActionContext& g, const ActorDefinition& kind)
{
    // The first rule listed for the kind decides. For example, oneIn 3 enters pain on about one
    // draw in three. A kind with no rule always enters pain.
    for (const PainChance& chance : g.GetRules().painChances)
        if (chance.kind == kind.id)
            return Random::Next() % chance.oneIn == 0;
    return true;
}

// A player missile at (mx, my) against the blocking actor on tile (x, y); true when the
// actor stopped it.
bool ActorActionRunner::HitBlockingActor(IActorActionContext& g, const Actor& missile, uint16_t x, uint16_t y, float mx,
                                         float my)
{
    Level& level = LevelOf(g);
    Actor* target = level.GetBlockingActor(x, y);
    // An empty cell gives no hit, and neither does the missile's own cell.
    if (!target || target == &missile)
        return false;
    const ActorAction action = target->GetCurrentAction();
    const ActorState state = target->GetState();
    // A target counts when it is solid and neither appearing nor hiding, or when its frame's
    // action makes it hittable whatever its solidity.
    const bool counts = (target->IsSolid() && state != ActorState::Appearing && state != ActorState::Hiding) ||
                        action == ActorAction::WaitForPickUp || action == ActorAction::TouchDamage ||
                        action == ActorAction::WaitThenAppearAgain || action == ActorAction::FlickerAndHurt;
    const ActorDefinition& kind = target->GetDefinition();
    // Example: a missile of size 0.2 against a target of size 0.4 needs both axis distances below
    // 0.6.
    const float reach = missile.GetDefinition().size + kind.size;
    if (!counts || !(std::fabs(mx - target->GetX()) < reach) || !(std::fabs(my - target->GetY()) < reach))
        return false;
    // Actors that are waiting to appear, or flickering, stop the missile with a sound and take no
    // damage.
    if (action == ActorAction::WaitSolidThenAppear || action == ActorAction::WaitThenAppearAgain ||
        action == ActorAction::FlickerAndHurt) {
        g.GetGame().PlaySoundMissileBlocked();
        return true;
    }
    const uint8_t damage = missile.GetDefinition().damage;
    // At difficulty 0 with easyDamage, Actor::DamageInQuarters is used, which rounds the health
    // down to a multiple of four and takes four points per point of damage.
    if (g.GetDifficulty() == 0 && g.GetRules().easyDamage)
        target->DamageInQuarters(damage);
    else
        target->Damage(damage);
    // The kind's hurt sound plays whether the target survives or dies.
    g.GetGame().GetAudioPlayer()->Play(kind.hurtSound);
    if (!target->IsDead()) {
        // A survivor may enter pain; either way the missile is stopped.
        if (EntersPain(g, kind))
            target->SetState(ActorState::Pain, g.GetGameMs());
        return true;
    }
    target->SetState(ActorState::Dying, g.GetGameMs());
    // Once non-solid, the dying actor no longer counts as a target for later missiles unless its
    // frame's action makes it one.
    target->SetSolid(false);
    // A kind whose dead state burns on (FlickerAndHurt) stays in the grid; any other leaves
    // its cell for the slots, and is destroyed by the level when they are full.
    const ActorAnimation* dead = kind.FindAnimation(ActorState::Dead);
    // Only the first frame of the Dead animation is looked at. A missing or empty Dead animation
    // sends the actor to the slots.
    const bool staysInGrid = dead && !dead->frames.empty() && dead->frames.front().action == ActorAction::FlickerAndHurt;
    if (!staysInGrid)
        level.AddNonBlockingActor(level.SetBlockingActor(x, y, nullptr));
    g.GetStatistics().UpdateMonsters(level);
    return true;
}

void ActorActionRunner::Missile(IActorActionContext& g, Actor& a, bool fromPlayer)
{
    const ActorDefinition& kind = a.GetDefinition();
    // A missile with speed 0 does nothing at all, not even its hit tests.
    if (kind.speed == 0)
        return;
    Level& level = LevelOf(g);
    // The distance in tiles for this frame is frame ms over ms per tic, times the speed in 1/65536
    // tile per tic, capped at one tile. Example: with frame ms equal to two tics and speed 16384,
    // the step is 2 × 16384 / 65536 = 0.5 tile.
    const double step = std::min(1.0, FrameMs(g) / ActorFrameStep::MsPerTic * kind.speed / 65536.0);
    const double radians = a.GetAngle() * GamePi / 180.0;
    // Angle 0 points toward smaller y and 90 toward larger x: the sine moves x and the negated
    // cosine moves y.
    const auto nx = static_cast<float>(a.GetX() + std::sin(radians) * step);
    const auto ny = static_cast<float>(a.GetY() - std::cos(radians) * step);

    // A missile that would leave the level (through an opening in its outer ring) ends at
    // its edge as on a wall: past it there is nothing to hit, and nowhere it could be saved.
    bool ok = nx >= 0.0f && ny >= 0.0f && nx < level.GetWidth() && ny < level.GetHeight();
    // Even after this, the cell loop below still runs, but with its box clamped inside the level.
    if (!ok)
        g.GetGame().PlaySoundMissileBlocked();
    const float size = kind.size;
    // The box covers the cells within size + 1 of the new position, clamped to the level; each
    // cell is then tested for real overlap.
    const float r = size + 1.0f;
    const int32_t top = std::max(0, Truncate(ny - r));
    const int32_t bottom = std::min(Truncate(ny + r), level.GetHeight() - 1);
    const int32_t left = std::max(0, Truncate(nx - r));
    const int32_t right = std::min(Truncate(nx + r), level.GetWidth() - 1);
    for (int32_t ty = top; ty <= bottom; ty++) {
        for (int32_t tx = left; tx <= right; tx++) {
            const auto x = static_cast<uint16_t>(tx);
            const auto y = static_cast<uint16_t>(ty);
            // Tests the overlap of the missile's square (half side `size`) with the tile's square
            // (half side 0.5), whose centre is at tx + 0.5, ty + 0.5.
            const bool touched = std::fabs(nx - tx - 0.5f) < size + 0.5f && std::fabs(ny - ty - 0.5f) < size + 0.5f;
            // A wall stops every missile and plays the blocked sound.
            if (touched && level.IsWallTile(x, y)) {
                g.GetGame().PlaySoundMissileBlocked();
                ok = false;
            }
            // A secret tile stops every missile without a sound; only a player's missile blows it
            // up.
            if (touched && level.IsSecretTile(x, y)) {
                if (fromPlayer)
                    level.ExplodeWall(x, y, g.GetGameMs(), g.GetGame().GetExplodingWallActorDefinition());
                ok = false;
            }
            // Every cell in the box is tried, not only the touched ones, since HitBlockingActor
            // makes its own reach test. One player missile can therefore hurt several actors in
            // one frame.
            if (fromPlayer && HitBlockingActor(g, a, x, y, nx, ny))
                ok = false;
        }
    }

    // The player is tested at the new position, even when a wall has already stopped the missile.
    // A hit ends the missile where it was, without moving it.
    if (!fromPlayer && Player(g).IsHit(nx, ny, size)) {
        if (!g.IsGodMode()) {
            // A hit of 1 is never halved away.
            const uint8_t damage = DamageOf(a.GetScratch2(), kind.damage);
            // DamageOf lets the missile's positive scratch2 override the kind's damage.
            HitPlayer(g, damage > 1 ? Halved(g, damage) : damage, true);
        }
        a.SetState(ActorState::Dying, g.GetGameMs());
        return;
    }
    // The missile moves only when nothing stopped it; otherwise it dies in place.
    if (ok) {
        a.SetX(nx);
        a.SetY(ny);
    } else {
        a.SetState(ActorState::Dying, g.GetGameMs());
    }
}

void ActorActionRunner::SpawnActorByValue(IActorActionContext& g, Actor& a)
{
    // Marked done whether or not anything is spawned.
    a.SetActionDone(true);
    Level& level = LevelOf(g);
    // A scratch1 of 0, or a kind id the game lacks, spawns nothing, but the sound and the item
    // recount still happen.
    if (a.GetScratch1() != 0) {
        if (const ActorDefinition* kind = FindKind(g, static_cast<uint16_t>(a.GetScratch1()))) {
            auto spawned = std::make_unique<Actor>(a.GetX(), a.GetY(), g.GetGameMs(), *kind);
            spawned->SetActive(true);
            level.AddNonBlockingActor(std::move(spawned));
        }
    }
    g.GetGame().PlaySoundActorSpawned();
    g.GetStatistics().UpdateItems(level);
}

void ActorActionRunner::AdvanceWallSequence(IActorActionContext& g, Actor& a)
{
    // Solid from its first run on, even while it waits between steps.
    a.SetSolid(true);
    if (IsBeforeTimer(g, a))
        return;
    Level& level = LevelOf(g);
    const uint16_t tileX = a.GetTileX();
    const uint16_t tileY = a.GetTileY();
    // The first neighbour whose wall appears in some sequence is the one that advances, and only
    // one step is taken per run.
    static constexpr int32_t neighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}; // north, south, west, east
    for (const auto& offset : neighbours) {
        const int32_t nx = tileX + offset[0];
        const int32_t ny = tileY + offset[1];
        if (nx < 0 || ny < 0 || nx >= level.GetWidth() || ny >= level.GetHeight())
            continue;
        const auto x = static_cast<uint16_t>(nx);
        const auto y = static_cast<uint16_t>(ny);
        const uint16_t wall = level.GetWallTile(x, y);
        for (const std::vector<uint16_t>& sequence : g.GetGame().GetWallTileSequences()) {
            // Each sequence is a chain of tiles. The first match, in the first sequence listing
            // the wall, decides; the sequence's last tile is never matched, so a finished wall
            // stops there.
            for (size_t j = 0; j + 1 < sequence.size(); j++) {
                if (sequence[j] != wall)
                    continue;
                // Example: in a sequence of four tiles, j = 2 is the last step, turning the third
                // tile into the fourth.
                const bool finishing = j + 2 == sequence.size();
                // The changer may already sit in a slot rather than in its grid cell.
                const bool inGrid = level.GetBlockingActor(tileX, tileY) == &a;
                // The last step waits for a free slot: the changer must be able to leave the grid.
                if (finishing && inGrid && !level.HasFreeNonBlockingSlot(a.GetDefinition()))
                    return;
                // The wall advances one tile in the sequence.
                level.SetWallTile(x, y, sequence[j + 1]);
                // Steps that are not the last arm a two-second wait before the next one.
                if (!finishing) {
                    StartTimer(g, a, WallSequenceStepMs);
                    return;
                }
                a.SetActionDone(true);
                // A changer that is already in a slot just stops here.
                if (!inGrid)
                    return;
                // The changer leaves its cell for a slot, and its successor (when the kind
                // exists) takes the cell.
                level.AddNonBlockingActor(level.SetBlockingActor(tileX, tileY, nullptr));
                // The successor's kind id is the changer's actionParameter. The successor takes
                // the changer's position and tile, and the cell the changer has left.
                const auto successorId = static_cast<uint16_t>(a.GetDefinition().actionParameter);
                if (const ActorDefinition* successor = FindKind(g, successorId)) {
                    auto placed = std::make_unique<Actor>(a.GetX(), a.GetY(), g.GetGameMs(), *successor);
                    placed->SetTile(static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY));
                    level.SetBlockingActor(tileX, tileY, std::move(placed));
                }
                return;
            }
        }
    }
}

void ActorActionRunner::TouchDamage(IActorActionContext& g, Actor& a)
{
    const ActorDefinition& kind = a.GetDefinition();
    // scratch2, when positive, overrides the kind's damage, and the result is halved at easy
    // difficulty.
    if (Player(g).IsHit(a.GetX(), a.GetY(), kind.size) && !g.IsGodMode())
        HitPlayer(g, Halved(g, DamageOf(a.GetScratch2(), kind.damage)), true);
}

void ActorActionRunner::FlickerAndHurt(IActorActionContext& g, Actor& a)
{
    // scratch1 cycles through 3, 4 and 5: at 3 the frame is 1 or 2, at 4 it is 0 or 2, and at any
    // other value it is 0 or 1 with 3 next, so 5 leads back to 3.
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
    // SetAnimationFrame ignores a frame that the current animation lacks.
    a.SetAnimationFrame(static_cast<uint16_t>(frame));
    a.SetScratch1(next);
    // The burn costs one point, with no message and no halving.
    if (Player(g).IsHit(a.GetX(), a.GetY(), BlowReach) && !g.IsGodMode())
        HitPlayer(g, 1, false);
}

void ActorActionRunner::StepFrameByValue(IActorActionContext& g, Actor& a)
{
    // scratch2 switches between two calls: one shows frame scratch1 and advances it, and the next
    // sends the actor to Walking. Example: scratch1 2 shows frame 2 and leaves scratch1 at 3.
    if (a.GetScratch2() == 0) {
        a.SetAnimationFrame(static_cast<uint16_t>(a.GetScratch1()));
        a.SetScratch1(static_cast<int16_t>(a.GetScratch1() + 1));
        a.SetScratch2(1);
        return;
    }
    a.SetState(ActorState::Walking, g.GetGameMs());
    a.SetScratch2(0);
}

void ActorActionRunner::SidestepThenAppear(IActorActionContext& g, Actor& a)
{
    // On arming, the wait is scratch2 tics, and the actor stays non-solid while it sidesteps.
    if (a.GetTimer() == 0) {
        StartTimer(g, a, TicsToMs(a.GetScratch2()));
        a.SetSolid(false);
    }
    if (IsBeforeTimer(g, a)) {
        g.MoveSidestep(a);
        return;
    }
    // Once the time is up, the actor waits in place while the player is near.
    if (IsPlayerNear(g, a))
        return;
    // Snaps back to the centre of its tile before appearing, undoing the sidesteps.
    a.SetX(a.GetTileX() + 0.5f);
    a.SetY(a.GetTileY() + 0.5f);
    a.SetState(ActorState::Appearing, g.GetGameMs());
    a.SetSolid(true);
    a.SetTimer(0);
}

void ActorActionRunner::WaitForTouch(IActorActionContext& g, Actor& a)
{
    // Kept non-solid while it waits, so that the player can walk onto it.
    a.SetSolid(false);
    // Touched once the player is within the sum of both sizes on each axis.
    if (IsPlayerWithin(g, a, a.GetDefinition().size + Player(g).GetDefinition().size))
        a.SetState(ActorState::Touched, g.GetGameMs());
}

void ActorActionRunner::StartTimeStop(IActorActionContext& g, Actor& a)
{
    g.StartTimeStop();
    // Made non-solid once it has started the stop.
    a.SetSolid(false);
}

void ActorActionRunner::OpenChest(IActorActionContext& g, Actor&)
{
    // The play step hands the items out one by one while the clock stands.
    g.GetInventory().RandomChestContents();
    // The contents are drawn before the game opens the chest.
    g.OpenChest();
}

void ActorActionRunner::GiveScroll(IActorActionContext& g, Actor& a)
{
    // The scroll is the low byte of actionParameter; it is added to the inventory and then read at
    // once.
    const uint8_t scroll = ParameterByte(a);
    g.GetInventory().AddScroll(scroll);
    g.ReadScroll(scroll);
}

void ActorActionRunner::AddPoints(IActorActionContext& g, Actor& a)
{
    // The kind's actionParameter is the number of points.
    g.GetScore().AddPoints(static_cast<uint32_t>(a.GetDefinition().actionParameter));
}

void ActorActionRunner::AddLevelBonus(IActorActionContext& g, Actor&)
{
    // Example: level index 4 gives (4 + 1) × 100 = 500 points.
    g.GetScore().AddPoints((static_cast<uint32_t>(LevelOf(g).GetLevelIndex()) + 1) * 100);
    g.GetGame().PlaySoundPointsAdded();
}

void ActorActionRunner::Shatter(IActorActionContext& g, Actor& a)
{
    Level& level = LevelOf(g);
    // Only kinds that start as waiting items report their loss; the explosions come for every
    // kind.
    if (a.GetDefinition().initialState == ActorState::WaitingItem) {
        g.ShowStatusMessage(ItemDestroyed, ItemDestroyedMs);
        g.FlashBorder(ItemDestroyedBorderValue, BorderFlashMs);
    }
    // The level scatters explosion actors around the shattering actor's position.
    level.SpawnScatteredActors(a.GetX(), a.GetY(), ShatterDelayRange, ShatterSpread, g.GetGameMs(),
                               g.GetGame().GetExplosionActorDefinition());
    g.GetStatistics().UpdateItems(level);
}

void ActorActionRunner::WaitThenDie(IActorActionContext& g, Actor& a)
{
    // Uses the same kind of wait as WaitAndAppear: the delay is scratch2 tics, armed once.
    if (a.GetTimer() == 0)
        StartTimer(g, a, TicsToMs(a.GetScratch2()));
    if (IsBeforeTimer(g, a))
        return;
    a.SetState(ActorState::Dying, g.GetGameMs());
    // The timer is cleared after the actor enters Dying.
    a.SetTimer(0);
    g.GetGame().PlaySoundChargedShot();
}

void ActorActionRunner::ExplodeNeighbourWalls(IActorActionContext& g, Actor& a)
{
    Level& level = LevelOf(g);
    const int32_t x = a.GetTileX();
    const int32_t y = a.GetTileY();
    const int32_t width = level.GetWidth();
    const int32_t height = level.GetHeight();
    const ActorDefinition& explodingWall = g.GetGame().GetExplodingWallActorDefinition();
    // West, east, north, south; the outer ring of the level never explodes.
    const struct {
        bool inside;
        int32_t x, y;
    } neighbours[] = {{x > 1, x - 1, y}, {x < width - 2, x + 1, y}, {y > 1, x, y - 1}, {y < height - 2, x, y + 1}};
    // Each "inside" test keeps the neighbour off the outer ring. Example: in a level 64 wide, the
    // east neighbour is taken only while x < 62, so x + 1 is at most 62.
    for (const auto& n : neighbours) {
        const auto nx = static_cast<uint16_t>(n.x);
        const auto ny = static_cast<uint16_t>(n.y);
        // Only secret tiles next to the actor explode.
        if (n.inside && level.IsSecretTile(nx, ny))
            level.ExplodeWall(nx, ny, g.GetGameMs(), explodingWall);
    }
    const auto ownX = static_cast<uint16_t>(x);
    const auto ownY = static_cast<uint16_t>(y);
    // The actor's own tile becomes the exploded wall.
    level.SetWallTile(ownX, ownY, ExplodedWallTile(g));
    // The floor of that tile keeps only its low byte.
    level.SetFloorTile(ownX, ownY, level.GetFloorTile(ownX, ownY) & 0xFF);
}

void ActorActionRunner::ClearTile(IActorActionContext& g, Actor& a)
{
    Level& level = LevelOf(g);
    // Both layers of the tile are cleared, and the secrets are then recounted.
    level.SetWallTile(a.GetTileX(), a.GetTileY(), 0);
    level.SetFloorTile(a.GetTileX(), a.GetTileY(), 0);
    g.GetStatistics().UpdateSecrets(level);
}

void ActorActionRunner::ExitLevel(IActorActionContext& g, Actor& a)
{
    const Level& level = LevelOf(g);
    if (g.GetRules().exitNamedByWall) {
        // A wall value above 180 names the level: the value minus 181.
        const uint16_t wall = level.GetWallTile(a.GetTileX(), a.GetTileY());
        // Example: a wall of 183 gives (183 + 75) % 256 = 2. A wall of 180 or less sends the
        // player to the next level.
        g.SetTargetLevel(wall > 180 ? static_cast<uint8_t>((wall + 75) % 256)
                                    : static_cast<uint8_t>(level.GetLevelIndex() + 1));
    } else if (a.GetTileY() + 1 < level.GetHeight()) {
        // The high byte of the floor tile below the exit names the level. Example: 0x0300 gives
        // level 3.
        g.SetTargetLevel(static_cast<uint8_t>(level.GetFloorTile(a.GetTileX(), a.GetTileY() + 1) >> 8));
    } else {
        // On the last row no tile below names the level: the player stays.
        Log::Instance().Append("WARNING: The exit at (" + std::to_string(a.GetTileX()) + "," +
                               std::to_string(a.GetTileY()) + ") of level " + std::to_string(level.GetLevelIndex()) +
                               " in " + g.GetGame().GetMapArchive()->GetFileName() +
                               " has no tile below to name a level; the player stays");
    }
    // The sound plays even when the player stays.
    g.GetGame().PlaySoundMenuToggled(true);
}

void ActorActionRunner::Teleport(IActorActionContext& g, Actor& a)
{
    Level& level = LevelOf(g);
    // Teleporters pair by the first of their spawn codes.
    const uint16_t code = a.GetDefinition().spawnCodes[0];
    const std::span<const std::unique_ptr<Actor>> grid = level.GetBlockingActors();
    // Every other teleporter of the pair's code in reading order: the last one wins.
    for (size_t cell = 0; cell < grid.size(); cell++) {
        // Only actors in the grid are searched. An actor in a slot is never a destination.
        const Actor* other = grid[cell].get();
        if (!other || other == &a || other->GetDefinition().spawnCodes[0] != code)
            continue;
        Player(g).SetX(other->GetX());
        Player(g).SetY(other->GetY());
        // Three half-tile steps out of the teleporter, as walking would take them (only while
        // the game is being played and no scroll shows, which the walk itself checks).
        for (int32_t stepOut = 0; stepOut < 3; stepOut++)
            g.MovePlayer(0, 0.5f);
        // Sight is updated after each jump, so with several matches the player ends at the last
        // one in reading order.
        g.UpdateVisibility();
    }
    // The fade and the teleport sound happen even when no partner was found.
    g.RequestFade();
    g.GetGame().PlaySoundTeleport();
}

void ActorActionRunner::OpenWhilePlayerNear(IActorActionContext& g, Actor& a)
{
    const bool open = IsPlayerWithin(g, a, a.GetDefinition().size + GateMargin);
    // Open sets the actor's own wall to 0; closed restores the wall value that scratch1 keeps.
    SetOwnWall(g, a, open ? 0 : static_cast<uint16_t>(a.GetScratch1()));
}

void ActorActionRunner::StartEnding(IActorActionContext& g, Actor&)
{
    g.StartEnding();
}
