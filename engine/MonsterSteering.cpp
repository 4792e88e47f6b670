#include "engine/MonsterSteering.h"

#include "engine/ActorFrameStep.h"
#include "engine/GameRules.h"
#include "engine/IGame.h"
#include "platform/Random.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The walking operations' touch test: a square of this half side around the player.
constexpr float TouchReach = 1.0f;
constexpr uint32_t SidestepSpeed = 300;

// The speed a chasing kind walks at: its game's own chase speed for it, else the kind's speed.
uint16_t ChaseSpeedOf(const Actor& actor, const std::vector<ChaseSpeed>& chaseSpeeds)
{
    const ActorDefinition& kind = actor.GetDefinition();
    for (const ChaseSpeed& row : chaseSpeeds)
        if (kind.id == row.kind && (!row.onlyInDefaultState || actor.GetState() == ActorState::Default))
            return row.speed;
    return kind.speed;
}

// Takes the walker out of its grid cell; null for a walker in the slots, which walks
// without a cell.
std::unique_ptr<Actor> TakeFromOwnCell(Level& level, const Actor& actor)
{
    const uint16_t x = actor.GetTileX();
    const uint16_t y = actor.GetTileY();
    if (x >= level.GetWidth() || y >= level.GetHeight() || level.GetBlockingActor(x, y) != &actor)
        return nullptr;
    return level.SetBlockingActor(x, y, nullptr);
}

// The loop the four tile walkers share. `passStart` runs at the start of every pass and
// returns false to stop; `atCentre` chooses and takes the next tile.
template <typename PassStart, typename AtCentre>
void WalkTileByTile(Level& level, Actor& actor, float distance, bool noDirectionIsNorth, PassStart passStart,
                    AtCentre atCentre)
{
    while (distance > 0.0f) {
        if (!passStart())
            return;
        const float fromCentre = actor.GetDistanceFromTileCentre();
        if (fromCentre > distance) {
            level.MoveInDirection(actor, distance);
            return;
        }
        std::unique_ptr<Actor> owned = TakeFromOwnCell(level, actor);
        if (noDirectionIsNorth && actor.GetDirection() == Direction::None)
            actor.SetDirection(Direction::North);
        distance -= fromCentre;
        actor.SetX(actor.GetTileX() + 0.5f);
        actor.SetY(actor.GetTileY() + 0.5f);
        atCentre();
        // The tile is the old one (its cell was just emptied) or one that TryWalk found free,
        // so the cell holds nothing that the assignment would displace.
        if (owned)
            level.SetBlockingActor(actor.GetTileX(), actor.GetTileY(), std::move(owned));
        if (actor.IsCentredOnTile())
            return;
    }
}

// What one frame's walk needs; none without a level, a player or a distance to walk.
struct Walk {
    Level& level;
    const Actor& player;
    float distance;
};

std::optional<Walk> StartWalk(Level& level, uint32_t frameMs, uint16_t speed)
{
    if (!level.GetPlayer())
        return std::nullopt;
    const float distance = ActorFrameStep::Tiles(frameMs, speed);
    if (!(distance > 0.0f))
        return std::nullopt;
    return Walk{level, *level.GetPlayer(), distance};
}

bool Touches(const Actor& actor, const Actor& player)
{
    return actor.IsHit(player.GetX(), player.GetY(), TouchReach);
}

// A walk at the kind's own speed that stops when the walker touches the player; `atCentre`
// chooses and takes the next tile on the level it is given.
template <typename AtCentre>
void WalkUntilTouching(Level& level, Actor& actor, uint32_t frameMs, AtCentre atCentre)
{
    const auto walk = StartWalk(level, frameMs, actor.GetDefinition().speed);
    if (!walk)
        return;
    WalkTileByTile(
        walk->level, actor, walk->distance, true, [&] { return !Touches(actor, walk->player); },
        [&] { atCentre(walk->level); });
}

Direction Reversed(Direction direction)
{
    switch (direction) {
    case Direction::North: return Direction::South;
    case Direction::South: return Direction::North;
    case Direction::West: return Direction::East;
    default: return Direction::West;
    }
}

Direction FloorHintDirection(uint16_t hint)
{
    switch (hint) {
    case 1: return Direction::North;
    case 2: return Direction::East;
    case 3: return Direction::South;
    default: return Direction::West;
    }
}

// The player's facing in eight sectors of 45 degrees, numbered as directions.
Direction FacingSector(float angle)
{
    if (angle > 337.0f || angle <= 22.0f)
        return Direction::North;
    if (angle <= 67.0f)
        return Direction::NorthEast;
    if (angle <= 112.0f)
        return Direction::East;
    if (angle <= 157.0f)
        return Direction::SouthEast;
    if (angle <= 202.0f)
        return Direction::South;
    if (angle <= 247.0f)
        return Direction::SouthWest;
    if (angle <= 292.0f)
        return Direction::West;
    return Direction::NorthWest;
}

// Across the player's view by his facing sector: to his left in state 5, to his right else.
struct Sidestep {
    Direction inDefaultState;
    Direction otherwise;
};
constexpr Sidestep sidesteps[] = {
    {Direction::West, Direction::East},           // facing north
    {Direction::North, Direction::South},         // east
    {Direction::East, Direction::West},           // south
    {Direction::South, Direction::North},         // west
    {Direction::NorthWest, Direction::SouthEast}, // north-east
    {Direction::NorthEast, Direction::SouthWest}, // south-east
    {Direction::SouthEast, Direction::NorthWest}, // south-west
    {Direction::SouthWest, Direction::NorthEast}, // north-west
};

struct Offset {
    float dx;
    float dy;
};
constexpr Offset directionOffsets[] = {
    {0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1},
};

int16_t NewSidestepBudget()
{
    return static_cast<int16_t>(1000 + Random::Next() % 2000);
}

} // namespace

void MonsterSteering::MoveChase(Level& level, const SteeringFrame& frame, Actor& actor, bool primaryFirst,
                                ChaseTarget target) const
{
    const GameRules& rules = game->GetRules();
    const uint32_t dt = frame.frameMs;
    const uint32_t gameMs = frame.gameMs;
    const auto walk = StartWalk(level, dt, ChaseSpeedOf(actor, rules.chaseSpeeds));
    if (!walk)
        return;
    Level& walked = walk->level;
    const ActorDefinition& kind = actor.GetDefinition();
    const bool strikesAtRandom = rules.fightersStrikeAtRandom;
    WalkTileByTile(
        walked, actor, walk->distance, true,
        [&] {
            const bool touching = Touches(actor, walk->player);
            const ActorState state = actor.GetState();
            if (state == ActorState::Walking || state == ActorState::Pain) {
                if (kind.damage > 0) {
                    // Fighters strike when they touch the player, and now and then anyway.
                    if (touching || (strikesAtRandom && static_cast<uint32_t>(Random::Next()) % (5000u / dt) == 0)) {
                        actor.SetState(ActorState::Attacking, gameMs);
                        return false;
                    }
                } else if (kind.projectileId != 0) {
                    if (static_cast<uint32_t>(Random::Next()) % (1000u / dt) == 0 &&
                        walked.GetLineOfFireAngle(actor) != Level::NoLineOfFire)
                        actor.SetState(ActorState::Attacking, gameMs);
                }
            }
            return !touching;
        },
        [&] { walked.ChooseChaseDirection(actor, primaryFirst, target); });
}

void MonsterSteering::MoveFlee(Level& level, const SteeringFrame& frame, Actor& actor) const
{
    WalkUntilTouching(level, actor, frame.frameMs,
                      [&](Level& walked) { walked.ChooseFleeDirection(actor); });
}

void MonsterSteering::MoveAlongFloorHints(Level& level, const SteeringFrame& frame, Actor& actor) const
{
    WalkUntilTouching(level, actor, frame.frameMs, [&](Level& walked) {
        // A hint stays in force until a tile with another one.
        const auto hint = static_cast<uint16_t>(walked.GetFloorTile(actor.GetTileX(), actor.GetTileY()) >> 8);
        if (hint != 0)
            actor.SetScratch2(hint);
        actor.SetDirection(FloorHintDirection(actor.GetScratch2()));
        walked.TryWalk(actor);
    });
}

void MonsterSteering::MoveBounce(Level& level, const SteeringFrame& frame, Actor& actor) const
{
    const uint32_t gameMs = frame.gameMs;
    const auto walk = StartWalk(level, frame.frameMs, actor.GetDefinition().speed);
    if (!walk)
        return;
    Level& walked = walk->level;
    WalkTileByTile(
        walked, actor, walk->distance, false,
        [&] {
            // One attack per contact: scratch2 holds the contact until the next turn.
            if (Touches(actor, walk->player) && actor.GetScratch2() == 0) {
                actor.SetScratch2(1);
                actor.SetState(ActorState::Attacking, gameMs);
            }
            return true;
        },
        [&] {
            if (!walked.TryWalk(actor)) {
                actor.SetDirection(Reversed(actor.GetDirection()));
                actor.SetScratch2(0);
            }
        });
}

void MonsterSteering::MoveSidestep(Level& level, const SteeringFrame& frame, Actor& actor) const
{
    if (!level.GetPlayer())
        return;
    const uint32_t gameMs = frame.gameMs;
    const Sidestep& choice = sidesteps[static_cast<size_t>(FacingSector(level.GetPlayer()->GetAngle()))];
    const Direction direction =
        actor.GetState() == ActorState::Default ? choice.inDefaultState : choice.otherwise;
    if (actor.GetScratch1() == 0)
        actor.SetScratch1(NewSidestepBudget());
    const float step = ActorFrameStep::Tiles(frame.frameMs, SidestepSpeed);
    const Offset offset = directionOffsets[static_cast<size_t>(direction)];
    const float x = actor.GetX() + offset.dx * step;
    const float y = actor.GetY() + offset.dy * step;
    const float inTileX = x - actor.GetTileX();
    const float inTileY = y - actor.GetTileY();
    // The budget is in ten-thousandths of a tile.
    if (inTileX > 0.2f && inTileX < 0.8f && inTileY > 0.2f && inTileY < 0.8f &&
        actor.GetScratch1() / 10000.0f > step) {
        actor.SetX(x);
        actor.SetY(y);
        actor.SetScratch1(static_cast<int16_t>(actor.GetScratch1() - static_cast<int32_t>(step * 10000.0f)));
        return;
    }
    actor.SetScratch1(NewSidestepBudget());
    actor.SetState(actor.GetState() == ActorState::SecondHidden ? ActorState::Hidden : ActorState::SecondHidden,
                   gameMs);
}
