#pragma once
#include "engine/ActorDefinition.h"
#include "engine/WallTileSequences.h"
#include "platform/GameId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AudioArchive;
class AudioPlayer;
class DosSavedGameList;
class GraphicsArchive;
class IIntroView;
class IMenu;
class ISavedGameConverter;
class Level;
class MapArchive;
class PlayerInput;
class PlayerInventory;
class Settings;
struct DosSavedGameLayout;
struct ExtraMenuContent;
struct GameRules;
struct ShotChargeMeterLayout;
struct ViewArea;

// The one interface between the running game and a game: its content, its pages, its
// archives and the sound of each game event. One game object exists per run; the
// archives, audio player and intro view it makes on first request stay its own.
class IGame {
public:
    virtual ~IGame() = default;

    // Gives a level fresh from the map file its player and the actors its floor codes
    // place at this difficulty (0-2).
    virtual void SpawnActors(Level& level, int32_t difficulty) = 0;
    virtual const ActorDefinition& GetExplosionActorDefinition() const = 0;
    virtual const ActorDefinition& GetExplodingWallActorDefinition() const = 0;
    virtual const ActorDefinition& GetPlayerActorDefinition() const = 0;

    // The status area below the view, drawn every frame it shows.
    virtual void DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                               uint16_t wideScreenMargin, float playerAngle, uint8_t levelIndex, uint16_t handCharge,
                               uint32_t score) = 0;
    virtual void DrawScrollPage(uint8_t scrollIndex) = 0;
    virtual void DrawEndingPicture() = 0;

    // Made on first request, kept and owned by the game object; never null.
    virtual MapArchive* GetMapArchive() = 0;
    virtual GraphicsArchive* GetGraphicsArchive() = 0;
    virtual AudioArchive* GetAudioArchive() = 0;
    virtual AudioPlayer* GetAudioPlayer() = 0;
    virtual IIntroView* GetIntroView() = 0;
    // The in-game menu, never null; `savedGameNames` is kept by reference and read later.
    virtual std::unique_ptr<IMenu> CreateMenu(Settings& settings, PlayerInput& input,
                                              std::vector<std::string>& savedGameNames,
                                              DosSavedGameList* dosSavedGames) = 0;

    // The help page, drawn on the 640x200 screen; input returns true when it is to close.
    virtual void DrawHelpPage() = 0;
    virtual bool ProcessHelpPageInput(PlayerInput& input) = 0;

    virtual const ActorDefinitionMap& GetActorDefinitions() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual GameId GetId() const = 0; // OsselV113 to Gravlund3D
    virtual uint16_t GetMenuCursorPicture() const = 0;
    virtual uint16_t GetRadarNeedleSprite() const = 0;
    virtual std::string GetSavedGameSubfolderName() const = 0;
    virtual const WallTileSequences& GetWallTileSequences() const = 0;
    virtual int32_t GetCheatModifierKey() const = 0; // SDL keycode
    // Where the running game behaves differently in this game.
    virtual const GameRules& GetRules() const = 0;

    // The sound of each game event; a game plays nothing for the events it has no sound for.
    virtual void PlayActorSoundA() = 0;
    virtual void PlaySoundDoorLocked() = 0;
    virtual void PlaySoundPlayerHurt(int32_t health) = 0;
    virtual void PlaySoundPotionPickUp() = 0;
    virtual void PlaySoundPotionUsed() = 0;
    virtual void PlaySoundItemNotAvailable() = 0;
    virtual void PlaySoundZapperPickUp() = 0;
    virtual void PlaySoundXterminatorPickUp() = 0;
    virtual void PlaySoundScrollPickUp(uint8_t scrollIndex) = 0;
    virtual void PlaySoundGemPickUp(uint8_t gemIndex) = 0;
    virtual void PlaySoundKeyPickUp(uint8_t keyIndex) = 0;
    virtual void PlaySoundPointsAdded() = 0;
    virtual void PlaySoundKeyUsed() = 0;
    virtual void PlaySoundZapperFired() = 0;
    virtual void PlaySoundXterminatorFired() = 0;
    virtual void PlaySoundTimeStopStarted() = 0;
    virtual void PlaySoundTimeStopTick(int32_t n) = 0;
    virtual void PlaySoundFootstep(bool even) = 0;
    virtual void PlaySoundActorSpawned() = 0;
    virtual void PlaySoundShotFired() = 0;
    virtual void PlaySoundMissileBlocked() = 0;
    virtual void PlaySoundChargedShot() = 0;
    virtual void PlayActorSoundB() = 0;
    virtual void PlayActorSoundC() = 0;
    virtual void PlaySoundMenuToggled(bool opened) = 0;
    virtual void PlaySoundTeleport() = 0;
    virtual void PlayActorSoundD() = 0;

    virtual const ViewArea& GetClassicViewArea() const = 0;
    virtual const ShotChargeMeterLayout& GetShotChargeMeterLayout() const = 0;
    virtual const ExtraMenuContent& GetExtraMenuContent() const = 0;
    virtual const DosSavedGameLayout& GetDosSavedGameLayout() const = 0;
    // A member of the game object, valid while it lives.
    virtual ISavedGameConverter* GetSavedGameConverter() = 0;
};
