#pragma once
#include "engine/ActorDefinition.h"
#include "engine/DosSavedGameLayout.h"
#include "engine/GameRules.h"
#include "engine/ObjectPlacement.h"
#include "engine/ShotChargeMeterLayout.h"
#include "engine/WallTileSequences.h"
#include "render/ViewArea.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The game events that play a sound, one entry per sound a game may choose. The events whose
// sound depends on an argument have one entry per case; GameBase applies the rules.
enum class SoundEvent : uint8_t {
    ActorSoundA,
    DoorLocked,
    PlayerHurtHealthy, // health 34 and more
    PlayerHurtWounded, // health 1 to 33
    PlayerHurtDying,   // health 0 and less
    PotionPickUp,
    PotionUsed,
    ItemNotAvailable,
    ZapperPickUp,
    XterminatorPickUp,
    ScrollPickUp,
    GemPickUp,
    KeyPickUp,
    PointsAdded,
    KeyUsed,
    ZapperFired,
    XterminatorFired,
    TimeStopStarted,
    TimeStopLastTick, // the count reached 0
    TimeStopEvenTick, // an even count below 20 other than 0
    FootstepOn,
    FootstepOff,
    ActorSpawned,
    ShotFired,
    MissileBlocked,
    ChargedShot,
    ActorSoundB,
    ActorSoundC,
    MenuOpened,
    MenuClosed,
    Teleport,
    ActorSoundD,
    Count,
};

constexpr size_t SoundEventCount = static_cast<size_t>(SoundEvent::Count);

// The sound index each event plays, in the order of SoundEvent; NoSound plays nothing.
using SoundTable = std::array<int16_t, SoundEventCount>;
constexpr int16_t NoSound = -1;

// SDL keycodes of the keys the games hold with their cheat letters.
namespace CheatModifierKey {
constexpr int32_t Backspace = 8;
constexpr int32_t F10 = 0x40000043;
} // namespace CheatModifierKey

// Everything constant a game object hands the engine besides what tells its edition apart
// (the edition's registry row holds that), filled once per game and kept for the whole run.
// The pointed-to records are the games' own constant tables.
struct GameContent {
    uint16_t menuCursorPicture;
    uint16_t radarNeedleSprite;    // 0: the game has no radar
    std::string savedGameFolderName;
    int32_t cheatModifierKey;      // SDL keycode
    WallTileSequences wallTileSequences;
    ViewArea viewArea;
    ShotChargeMeterLayout shotChargeMeter; // centre x half the view area's width
    DosSavedGameLayout dosSavedGameLayout;
    uint16_t explosionKind;
    uint16_t explodingWallKind;
    uint16_t playerKind;
    const ActorDefinitionMap* actorDefinitions;
    SoundTable sounds;
    // The code table of the floor plane; null for a game that places by code of its own.
    const std::vector<PlacementRow>* placement;
    // A floor value that clears the floor value east of it before the scan gets there; 0 none.
    uint16_t floorClearMarker;
    // Where the running game behaves differently in this game.
    GameRules rules;
};

// The meter's centre as the games work it out: half the view width taken as a signed 16-bit
// number, the remainder dropped.
constexpr uint16_t ShotChargeMeterCentre(const ViewArea& viewArea)
{
    return static_cast<uint16_t>(static_cast<int16_t>(viewArea.width) / 2);
}
