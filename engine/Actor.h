#pragma once
#include "engine/ActorDefinition.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ActorKindLookup;
class ByteReader;
class SavedGameWriter;

// One live object of a level: the player, a monster, an item, a missile, an effect. The
// Level owns every actor; the actor only points at the constant definition of its kind.
class Actor final {
public:
    // Bytes of one actor record in a saved game.
    static constexpr size_t RecordSize = 37;

    // Starts in the definition's initial state when the kind has an animation for it (solid
    // unless that state is one of the see-through ones), else in the default state 5.
    Actor(float x, float y, uint32_t frameStartTime, const ActorDefinition& definition);
    // The actor keeps a pointer to its kind, which must outlive it.
    Actor(float x, float y, uint32_t frameStartTime, ActorDefinition&& definition) = delete;

    // Actors come from a pool of their own blocks: a load makes hundreds and drops the level
    // before.
    static void* operator new(size_t size);
    static void operator delete(void* block);

    // One saved-game record: the kind's id, then the fields. An id the game lacks takes the
    // kind with the smallest id. Null when fewer than RecordSize bytes remain or the map is
    // empty; the reader then stays where it was.
    static std::unique_ptr<Actor> LoadFromStream(ByteReader& stream, const ActorDefinitionMap& definitions);
    // The same for one of many records in a row, finding their kinds through `kinds`.
    static std::unique_ptr<Actor> LoadFromStream(ByteReader& stream, ActorKindLookup& kinds);
    void Store(std::vector<uint8_t>& out) const;
    void Store(SavedGameWriter& out) const;

    float GetX() const { return x; }
    void SetX(float value) { x = value; }
    float GetY() const { return y; }
    void SetY(float value) { y = value; }
    uint8_t GetTileX() const { return tileX; }
    uint8_t GetTileY() const { return tileY; }
    void SetTile(uint8_t newTileX, uint8_t newTileY)
    {
        tileX = newTileX;
        tileY = newTileY;
    }
    uint32_t GetFrameStartTime() const { return frameStartTime; }
    int16_t GetHealth() const { return health; }
    void SetHealth(int16_t value) { health = value; }
    int16_t GetScratch1() const { return scratch1; }
    void SetScratch1(int16_t value) { scratch1 = value; }
    uint16_t GetScratch2() const { return scratch2; }
    void SetScratch2(uint16_t value) { scratch2 = value; }
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value) { direction = value; }
    ActorState GetState() const { return state; }
    uint16_t GetFrameIndex() const { return frameIndex; }
    int32_t GetTimer() const { return timer; }
    void SetTimer(int32_t value) { timer = value; }
    bool IsActive() const { return active; }
    void SetActive(bool value) { active = value; }
    bool IsSolid() const { return solid; }
    void SetSolid(bool value) { solid = value; }
    bool IsActionDone() const { return actionDone; }
    void SetActionDone(bool value) { actionDone = value; }
    float GetAngle() const { return angle; }
    // One correction into range: above 360 minus 360, below 0 plus 360 (360 itself stays).
    void SetAngle(float value);
    const ActorDefinition& GetDefinition() const { return *definition; }

    // Enters `newState` at its first frame; nothing when the kind lacks the state.
    void SetState(ActorState newState, uint32_t now);
    // Nothing when the index is not a frame of the current state's animation.
    void SetAnimationFrame(uint16_t index);
    // Shows the next frame once more tics than the frame's duration have passed; never
    // skips a frame, and the next frame is timed from `now`.
    void AnimationStep(uint32_t now);
    // Action None and picture 0 when the current state has no animation or the frame index
    // lies past it.
    ActorAction GetCurrentAction() const;
    uint16_t GetCurrentPicture() const;

    // Both only hurt kinds that have a dying state; health never goes below 0.
    void Damage(uint16_t amount);
    // Health rounded down to a multiple of four first, then four points per point of damage.
    void DamageInQuarters(uint16_t amount);
    bool IsDead() const { return health <= 0; }

    float GetDistanceFromTileCentre() const;
    bool IsCentredOnTile() const { return GetDistanceFromTileCentre() < 0.1f; }
    // Whether a square of half side `r` at (px, py) overlaps this solid actor's square.
    bool IsHit(float px, float py, float r) const;

    // The part of the level statistics' tests that depends on the kind alone, so that a count
    // over many actors of few kinds looks into each kind's animations once.
    struct CountingTraits {
        bool item;               // a touched state that ends by removing the actor
        bool itemWhileCarrying;  // no touched state; dying releases the kind scratch1 names
        bool monster;            // appears by advancing a wall sequence
        bool monsterWhileAlive;  // attacks and dies
    };
    static CountingTraits GetCountingTraits(const ActorDefinition& definition);

    // The level statistics' tests; `traits` are those of this actor's kind.
    bool IsCountedAsItem(const CountingTraits& traits) const
    {
        return traits.item || (traits.itemWhileCarrying && state != ActorState::Dead && scratch1 != 0);
    }
    bool IsCountedAsMonster(const CountingTraits& traits) const
    {
        return traits.monster || (traits.monsterWhileAlive && health > 0);
    }
    bool IsCountedAsItem() const { return IsCountedAsItem(GetCountingTraits(*definition)); }
    bool IsCountedAsMonster() const { return IsCountedAsMonster(GetCountingTraits(*definition)); }

private:
    // Only the definition: a loaded record sets every other field itself.
    struct RecordTag {
        explicit RecordTag() = default;
    };

public:
    // Public for std::make_unique; only Actor can name the tag.
    Actor(RecordTag, const ActorDefinition& definition) : definition(&definition) {}

private:
    // The record's fields after the kind's id, for writing (a const actor) and for reading.
    template <typename Self, typename Record> static void SyncRecord(Self& actor, Record& record);
    const AnimationFrame* CurrentFrame() const;

    float x;
    float y;
    uint8_t tileX;
    uint8_t tileY;
    uint32_t frameStartTime;
    bool solid = false;
    int16_t health;
    int16_t scratch1 = 0;
    uint16_t scratch2 = 0;
    Direction direction = Direction::None;
    bool active = false;
    ActorState state = ActorState::Default;
    uint16_t frameIndex = 0;
    bool actionDone = false;
    int32_t timer = 0;
    float angle = 0.0f;
    const ActorDefinition* definition; // never null
};
