#pragma once
#include "engine/ActorAction.h"
#include "engine/ActorState.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// One step of an animation.
struct AnimationFrame {
    uint16_t pictureIndex; // graphics-archive chunk drawn while the frame shows; 0 draws nothing
    uint16_t durationTics; // tics of 1/70 s
    ActorAction action;    // run while the frame shows
};

// The animation of one state: its frames and the state entered at frame 0 after the last
// one (its own state makes it loop).
struct ActorAnimation {
    std::vector<AnimationFrame> frames;
    ActorState nextState;
};

// A kind has a state exactly when its map holds that key.
using ActorStateMap = std::map<ActorState, ActorAnimation>;

// The constant description of one actor kind, copied by value while a game's tables are
// built and never changed afterwards.
struct ActorDefinition {
    uint16_t id;                         // key in the game's map; what saved games store
    std::array<uint16_t, 3> spawnCodes;  // codes for difficulty 0, 1 and 2 on; 0 none
    uint16_t initialHealth;
    float size;                          // half the side of the actor's square, in tiles
    int32_t radarCategory;
    int32_t radarColour;                 // EGA index
    ActorStateMap animations;
    ActorState initialState;
    uint8_t damage;                      // a melee blow or a missile's hit; 0 makes Attack shoot
    uint16_t hurtSound;                  // played when a player missile damages the actor
    uint16_t speed;                      // 1/65536 tile per tic
    int32_t actionParameter;             // key, gem, scroll, points or a kind id, by action
    uint16_t projectileId;               // the kind fired; 0 none

    bool HasState(ActorState state) const { return animations.count(state) != 0; }
    // Null when the kind has no such state.
    const ActorAnimation* FindAnimation(ActorState state) const
    {
        const auto it = animations.find(state);
        return it == animations.end() ? nullptr : &it->second;
    }
};

// Every kind of one game by id.
using ActorDefinitionMap = std::map<uint16_t, ActorDefinition>;
