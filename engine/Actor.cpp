#include "engine/Actor.h"

#include "data/SavedGameArchive.h"

#include "engine/ActorKindLookup.h"
#include "engine/BlockPool.h"
#include "platform/ByteReader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>

// Actors come from a BlockPool, except under the address sanitizer, which must see every actor's
// own allocation and release to report a use after it went, or a leak.
#if defined(__SANITIZE_ADDRESS__)
#define HOLLOWDEEP_ACTOR_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOLLOWDEEP_ACTOR_POOL 0
#endif
#endif
#ifndef HOLLOWDEEP_ACTOR_POOL
#define HOLLOWDEEP_ACTOR_POOL 1
#endif

namespace {

// Truncated toward zero like the games' own conversion, but a position outside the byte's
// range (or not a number, as a damaged saved game may hold) stays inside it.
uint8_t TileOf(float position)
{
    if (!(position >= 0.0f))
        return 0;
    if (position >= 255.0f)
        return 255;
    return static_cast<uint8_t>(position);
}

bool IsSeeThroughState(ActorState state)
{
    switch (state) {
    case ActorState::Default:
    case ActorState::Hidden:
    case ActorState::WaitingItem:
    case ActorState::FlatGate:
    case ActorState::SecondHidden:
        return true;
    default:
        return false;
    }
}

bool LastFrameRuns(const ActorAnimation* animation, ActorAction action)
{
    return animation && !animation->frames.empty() && animation->frames.back().action == action;
}

int16_t ClampedHealth(int32_t value)
{
    return static_cast<int16_t>(std::clamp<int32_t>(value, 0, INT16_MAX));
}

#if HOLLOWDEEP_ACTOR_POOL
// Never destroyed: an actor held by an object that outlives the program's statics can still
// be given back.
BlockPool& ActorBlocks()
{
    static BlockPool& pool = *new BlockPool(sizeof(Actor), alignof(Actor), 512);
    return pool;
}
#endif

}

void* Actor::operator new(size_t size)
{
#if HOLLOWDEEP_ACTOR_POOL
    // Only Actor itself comes through here (the class is final), so every block fits.
    (void)size;
    return ActorBlocks().Allocate();
#else
    return ::operator new(size);
#endif
}

void Actor::operator delete(void* block)
{
#if HOLLOWDEEP_ACTOR_POOL
    ActorBlocks().Free(block);
#else
    ::operator delete(block);
#endif
}

Actor::Actor(float x, float y, uint32_t frameStartTime, const ActorDefinition& definition)
    : x(x), y(y), tileX(TileOf(x)), tileY(TileOf(y)), frameStartTime(frameStartTime),
      health(static_cast<int16_t>(definition.initialHealth)), definition(&definition)
{
    if (definition.HasState(definition.initialState)) {
        state = definition.initialState;
        solid = !IsSeeThroughState(state);
    }
}

std::unique_ptr<Actor> Actor::LoadFromStream(ByteReader& stream, const ActorDefinitionMap& definitions)
{
    ActorKindLookup kinds(definitions);
    return LoadFromStream(stream, kinds);
}

// One saved-game record: the kind's id (read first, to make the actor of that kind), then
// every other field in its order.
template <typename Self, typename Record> void Actor::SyncRecord(Self& actor, Record& record)
{
    record.F32(actor.x);
    record.F32(actor.y);
    record.U8(actor.tileX);
    record.U8(actor.tileY);
    record.U32(actor.frameStartTime);
    record.Flag(actor.solid);
    record.I16(actor.health);
    record.I16(actor.scratch1);
    record.U16(actor.scratch2);
    record.Enum8(actor.direction);
    record.Flag(actor.active);
    record.Enum8(actor.state);
    record.U16(actor.frameIndex);
    record.Flag(actor.actionDone);
    record.I32(actor.timer);
    record.F32(actor.angle);
}

std::unique_ptr<Actor> Actor::LoadFromStream(ByteReader& stream, ActorKindLookup& kinds)
{
    if (kinds.IsEmpty() || !stream.Ensure(RecordSize))
        return nullptr;
    // The whole record is there (checked above); its fields are read without a test each.
    SavedGameRecordReader record(stream.Take(RecordSize));
    uint16_t id = 0;
    record.U16(id);
    auto actor = std::make_unique<Actor>(RecordTag{}, kinds.Find(id));
    SyncRecord(*actor, record);
    return actor;
}

void Actor::Store(SavedGameWriter& out) const
{
    // Written into place in one piece.
    SavedGameRecordWriter record = out.Record(RecordSize);
    record.U16(definition->id);
    SyncRecord(*this, record);
}

void Actor::Store(std::vector<uint8_t>& out) const
{
    SavedGameWriter writer(out);
    Store(writer);
}

void Actor::SetAngle(float value)
{
    if (value > 360.0f)
        value -= 360.0f;
    else if (value < 0.0f)
        value += 360.0f;
    angle = value;
}

void Actor::SetState(ActorState newState, uint32_t now)
{
    if (!definition->HasState(newState))
        return;
    state = newState;
    frameIndex = 0;
    actionDone = false;
    frameStartTime = now;
}

void Actor::SetAnimationFrame(uint16_t index)
{
    const ActorAnimation* animation = definition->FindAnimation(state);
    if (animation && index < animation->frames.size())
        frameIndex = index;
}

const AnimationFrame* Actor::CurrentFrame() const
{
    const ActorAnimation* animation = definition->FindAnimation(state);
    if (!animation || frameIndex >= animation->frames.size())
        return nullptr;
    return &animation->frames[frameIndex];
}

void Actor::AnimationStep(uint32_t now)
{
    const AnimationFrame* frame = CurrentFrame();
    if (!frame)
        return;
    // Unsigned 32-bit arithmetic, multiplication first, compared as 16 bits, as the games do.
    const auto elapsedTics = static_cast<uint16_t>((now - frameStartTime) * 70u / 1000u);
    if (elapsedTics <= frame->durationTics)
        return;
    frameStartTime = now;
    frameIndex++;
    actionDone = false;
    const ActorAnimation& animation = *definition->FindAnimation(state);
    if (frameIndex >= animation.frames.size()) {
        state = animation.nextState;
        frameIndex = 0;
    }
}

ActorAction Actor::GetCurrentAction() const
{
    const AnimationFrame* frame = CurrentFrame();
    return frame ? frame->action : ActorAction::None;
}

uint16_t Actor::GetCurrentPicture() const
{
    const AnimationFrame* frame = CurrentFrame();
    return frame ? frame->pictureIndex : 0;
}

void Actor::Damage(uint16_t amount)
{
    if (definition->HasState(ActorState::Dying))
        health = ClampedHealth(static_cast<int32_t>(health) - amount);
}

void Actor::DamageInQuarters(uint16_t amount)
{
    if (definition->HasState(ActorState::Dying))
        health = ClampedHealth((static_cast<int32_t>(health) / 4 - amount) * 4);
}

float Actor::GetDistanceFromTileCentre() const
{
    return std::max(std::fabs(x - tileX - 0.5f), std::fabs(y - tileY - 0.5f));
}

bool Actor::IsHit(float px, float py, float r) const
{
    const float reach = definition->size + r;
    return solid && reach > std::fabs(px - x) && reach > std::fabs(py - y);
}

Actor::CountingTraits Actor::GetCountingTraits(const ActorDefinition& definition)
{
    CountingTraits traits{};
    if (const ActorAnimation* touched = definition.FindAnimation(ActorState::Touched))
        traits.item = LastFrameRuns(touched, ActorAction::Remove);
    else
        traits.itemWhileCarrying =
            LastFrameRuns(definition.FindAnimation(ActorState::Dying), ActorAction::SpawnActorByValue);
    traits.monsterWhileAlive = definition.HasState(ActorState::Attacking) && definition.HasState(ActorState::Dying);
    const ActorAnimation* appearing = definition.FindAnimation(ActorState::Appearing);
    traits.monster = appearing && !appearing->frames.empty() &&
                     appearing->frames.front().action == ActorAction::AdvanceWallSequence;
    return traits;
}
