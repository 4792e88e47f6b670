/*
 * Builds the fake kind table as one array of ActorDefinition rows, copied into a fresh map keyed
 * by id on each call. Each row's state map pairs a state with its animation: a list of frames
 * (picture, duration, action) and a state. Monster supplies the walking, pain, dying and dead
 * states shared by both monsters, with pictures counted from a base number, and adds each
 * monster's own attack state.
 */
#include "tests/support/engine/FakeActorDefinitions.h"

namespace {

using A = ActorAction;
using S = ActorState;

// Loop and Then build the same value, the frames plus a state. The two names only show, at each
// row, whether that state is the animation's own or a different one.
ActorAnimation Loop(S state, std::vector<AnimationFrame> frames)
{
    return {std::move(frames), state};
}

ActorAnimation Then(S next, std::vector<AnimationFrame> frames)
{
    return {std::move(frames), next};
}

// A monster's walking, pain, dying and dead states around its attack.
ActorStateMap Monster(uint16_t picture, ActorStateMap attack)
{
    // Pictures are offsets from the base. With base 50, walking uses 50 and 51, pain 54, dying 55
    // and 56, and dead 57; MeleeChaser's attack, passed in, uses 58 and 59.
    ActorStateMap states = {
        {S::Walking, Loop(S::Walking, {{picture, 8, A::Chase}, {uint16_t(picture + 1), 8, A::Chase}})},
        {S::Pain, Then(S::Walking, {{uint16_t(picture + 4), 8, A::None}})},
        {S::Dying, Then(S::Dead, {{uint16_t(picture + 5), 8, A::None}, {uint16_t(picture + 6), 8, A::None}})},
        {S::Dead, Loop(S::Dead, {{uint16_t(picture + 7), 0, A::None}})},
    };
    // merge moves only keys not already present. The attack maps passed here hold only Attacking,
    // which none of the four states above uses, so the whole attack map is added.
    states.merge(attack);
    return states;
}

}

// Spawn codes are one per difficulty. MeleeChaser's 20, 24 and 30 place it by code 20 at every
// difficulty, by 24 from difficulty 1 and by 30 from difficulty 2. Zero codes never place
// anything, since FakeGame::PlaceObject ignores a floor value of 0.
ActorDefinitionMap MakeFakeActorDefinitions()
{
    // id, spawn codes, health, size, radar category and colour, states, initial state,
    // damage, hurt sound, speed, action parameter, projectile
    const ActorDefinition rows[] = {
        {FakeKind::StillObject, {46, 0, 0}, 0, 0.5f, 1, 0,
         {{S::SolidFixture, Loop(S::SolidFixture, {{1, 0, A::None}})}}, S::SolidFixture, 0, 0, 0, 0, 0},
        {FakeKind::ExplodingWall, {0, 0, 0}, 0, 0.5f, 1, 0,
         {{S::Dead, Then(S::Dead, {{2, 8, A::ExplodeNeighbourWalls}, {3, 8, A::ExplodingWallStep1},
                                   {4, 8, A::ExplodingWallStep2}, {5, 8, A::ClearTile}, {0, 8, A::Remove}})}},
         S::Dead, 0, 0, 0, 0, 0},
        {FakeKind::Exit, {54, 0, 0}, 0, 0.5f, 1, 0,
         {{S::WaitingItem, Loop(S::WaitingItem, {{6, 10, A::WaitForTouch}})},
          {S::Touched, Then(S::WaitingItem, {{6, 10, A::ExitLevel}})}},
         S::WaitingItem, 0, 0, 0, 0, 0},
        {FakeKind::Teleporter, {31, 0, 0}, 0, 0.5f, 1, 0,
         {{S::WaitingItem, Loop(S::WaitingItem, {{7, 10, A::WaitForTouch}, {8, 10, A::WaitForTouch}})},
          {S::Touched, Then(S::WaitingItem, {{7, 10, A::Teleport}})}},
         S::WaitingItem, 0, 0, 0, 1, 0},
        {FakeKind::Player, {0, 0, 0}, 100, 0.3f, 1, 0,
         {{S::Walking, Loop(S::Walking, {{0, 0, A::None}})}, {S::Dying, Loop(S::Dying, {{0, 0, A::None}})}},
         S::Walking, 0, 0, 0, 0, FakeKind::PlayerMissile},
        {FakeKind::Explosion, {0, 0, 0}, 0, 0.3f, 1, 0,
         {{S::Default, Loop(S::Default, {{0, 1, A::WaitThenDie}})},
          {S::Dying, Then(S::Dying, {{20, 5, A::None}, {21, 5, A::None}, {0, 5, A::Remove}})}},
         S::Default, 0, 0, 0, 0, 0},
        {FakeKind::Item, {5, 0, 0}, 1, 0.4f, 2, 0,
         {{S::Dying, Then(S::Dying, {{32, 5, A::Shatter}, {0, 5, A::Remove}})},
          {S::WaitingItem, Loop(S::WaitingItem, {{30, 10, A::WaitForPickUp}, {31, 10, A::WaitForPickUp}})},
          {S::Touched, Then(S::Touched, {{30, 5, A::GiveZapper}, {0, 5, A::Remove}})}},
         S::WaitingItem, 0, 0, 0, 0, 0},
        {FakeKind::Key, {8, 0, 0}, 0, 0.4f, 3, 14,
         {{S::WaitingItem, Loop(S::WaitingItem, {{40, 10, A::WaitForTouch}})},
          {S::Touched, Then(S::Touched, {{40, 5, A::GiveKey}, {0, 5, A::Remove}})}},
         S::WaitingItem, 0, 0, 0, 0, 0},
        {FakeKind::MeleeChaser, {20, 24, 30}, 20, 0.4f, 0, 4,
         Monster(50, {{S::Attacking, Then(S::Walking, {{58, 8, A::Attack}, {59, 8, A::None}})}}),
         S::Walking, 5, 17, 2000, 0, 0},
        {FakeKind::RangedShooter, {27, 40, 45}, 10, 0.4f, 0, 12,
         Monster(60, {{S::Attacking, Then(S::Walking, {{68, 8, A::Attack}, {69, 8, A::None}})}}),
         S::Walking, 0, 22, 1500, 0, FakeKind::EnemyMissile},
        {FakeKind::WallChanger, {69, 70, 71}, 0, 0.5f, 1, 0,
         {{S::Default, Loop(S::Default, {{0, 1, A::WaitThenAppear}})},
          {S::Appearing, Loop(S::Appearing, {{0, 10, A::AdvanceWallSequence}, {0, 10, A::AdvanceWallSequence}})}},
         S::Default, 0, 0, 0, FakeKind::StillObject, 0},
        {FakeKind::PlayerMissile, {0, 0, 0}, 0, 0.2f, 1, 0,
         {{S::Dying, Then(S::Dying, {{72, 4, A::None}, {0, 4, A::Remove}})},
          {S::FlyingMissile, Loop(S::FlyingMissile, {{70, 4, A::PlayerMissile}, {71, 4, A::PlayerMissile}})}},
         S::FlyingMissile, 5, 0, 20000, 0, 0},
        {FakeKind::ChargedMissile, {0, 0, 0}, 0, 0.25f, 1, 0,
         {{S::Dying, Then(S::Dying, {{75, 4, A::None}, {0, 4, A::Remove}})},
          {S::FlyingMissile, Loop(S::FlyingMissile, {{73, 4, A::PlayerMissile}, {74, 4, A::PlayerMissile}})}},
         S::FlyingMissile, 15, 0, 24000, 0, 0},
        {FakeKind::EnemyMissile, {0, 0, 0}, 0, 0.2f, 1, 0,
         {{S::Dying, Then(S::Dying, {{78, 4, A::None}, {0, 4, A::Remove}})},
          {S::FlyingMissile, Loop(S::FlyingMissile, {{76, 4, A::EnemyMissile}, {77, 4, A::EnemyMissile}})}},
         S::FlyingMissile, 4, 0, 10000, 0, 0},
    };
    // emplace keeps the first row for an id, so a second row with the same id would not enter the
    // map.
    ActorDefinitionMap map;
    for (const ActorDefinition& row : rows)
        map.emplace(row.id, row);
    return map;
}
