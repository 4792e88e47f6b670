#pragma once
#include "engine/GameContent.h"
#include "engine/GameEdition.h"
#include "engine/ObjectPlacement.h"
#include "engine/IGame.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

class Actor;
class IRenderer;

// What the four game objects share: the answers read from the edition's registry row and
// its content record, the sound of each event by the record's table, the archives, audio
// player and intro view made on first request and owned until the object goes, the in-game
// menu of the later games and the frame of actor spawning. A game class is made over its row
// and adds what only it does.
class GameBase : public IGame {
public:
    ~GameBase() override;
    GameBase(const GameBase&) = delete;
    GameBase& operator=(const GameBase&) = delete;

    // The player at the last start tile (codes 1-4) of the scan, then every other floor value
    // handed to PlaceObject, row by row.
    void SpawnActors(Level& level, int32_t difficulty) override;
    const ActorDefinition& GetExplosionActorDefinition() const override;
    const ActorDefinition& GetExplodingWallActorDefinition() const override;
    const ActorDefinition& GetPlayerActorDefinition() const override;

    MapArchive* GetMapArchive() override;
    GraphicsArchive* GetGraphicsArchive() override;
    AudioArchive* GetAudioArchive() override;
    // Makes the sound archive first when it does not exist yet.
    AudioPlayer* GetAudioPlayer() override;
    IIntroView* GetIntroView() override;
    // The later games' ExtraMenu over the record's menu content; the DOS list is not kept.
    std::unique_ptr<IMenu> CreateMenu(Settings& settings, PlayerInput& input, std::vector<std::string>& savedGameNames,
                                      DosSavedGameList* dosSavedGames) override;

    const ActorDefinitionMap& GetActorDefinitions() const override { return *content.actorDefinitions; }
    const std::string& GetName() const override { return edition.title; }
    GameId GetId() const override { return edition.id; }
    uint16_t GetMenuCursorPicture() const override { return content.menuCursorPicture; }
    uint16_t GetRadarNeedleSprite() const override { return content.radarNeedleSprite; }
    std::string GetSavedGameSubfolderName() const override { return content.savedGameFolderName; }
    const WallTileSequences& GetWallTileSequences() const override { return content.wallTileSequences; }
    int32_t GetCheatModifierKey() const override { return content.cheatModifierKey; }
    const GameRules& GetRules() const override { return content.rules; }

    void PlayActorSoundA() override { Play(SoundEvent::ActorSoundA); }
    void PlaySoundDoorLocked() override { Play(SoundEvent::DoorLocked); }
    void PlaySoundPlayerHurt(int32_t health) override;
    void PlaySoundPotionPickUp() override { Play(SoundEvent::PotionPickUp); }
    void PlaySoundPotionUsed() override { Play(SoundEvent::PotionUsed); }
    void PlaySoundItemNotAvailable() override { Play(SoundEvent::ItemNotAvailable); }
    void PlaySoundZapperPickUp() override { Play(SoundEvent::ZapperPickUp); }
    void PlaySoundXterminatorPickUp() override { Play(SoundEvent::XterminatorPickUp); }
    void PlaySoundScrollPickUp(uint8_t) override { Play(SoundEvent::ScrollPickUp); }
    void PlaySoundGemPickUp(uint8_t) override { Play(SoundEvent::GemPickUp); }
    void PlaySoundKeyPickUp(uint8_t) override { Play(SoundEvent::KeyPickUp); }
    void PlaySoundPointsAdded() override { Play(SoundEvent::PointsAdded); }
    void PlaySoundKeyUsed() override { Play(SoundEvent::KeyUsed); }
    void PlaySoundZapperFired() override { Play(SoundEvent::ZapperFired); }
    void PlaySoundXterminatorFired() override { Play(SoundEvent::XterminatorFired); }
    void PlaySoundTimeStopStarted() override { Play(SoundEvent::TimeStopStarted); }
    void PlaySoundTimeStopTick(int32_t n) override;
    void PlaySoundFootstep(bool even) override { Play(even ? SoundEvent::FootstepOn : SoundEvent::FootstepOff); }
    void PlaySoundActorSpawned() override { Play(SoundEvent::ActorSpawned); }
    void PlaySoundShotFired() override { Play(SoundEvent::ShotFired); }
    void PlaySoundMissileBlocked() override { Play(SoundEvent::MissileBlocked); }
    void PlaySoundChargedShot() override { Play(SoundEvent::ChargedShot); }
    void PlayActorSoundB() override { Play(SoundEvent::ActorSoundB); }
    void PlayActorSoundC() override { Play(SoundEvent::ActorSoundC); }
    void PlaySoundMenuToggled(bool opened) override { Play(opened ? SoundEvent::MenuOpened : SoundEvent::MenuClosed); }
    void PlaySoundTeleport() override { Play(SoundEvent::Teleport); }
    void PlayActorSoundD() override { Play(SoundEvent::ActorSoundD); }

    const ViewArea& GetClassicViewArea() const override { return content.viewArea; }
    const ShotChargeMeterLayout& GetShotChargeMeterLayout() const override { return content.shotChargeMeter; }
    const ExtraMenuContent& GetExtraMenuContent() const override { return *edition.extraMenu; }
    const DosSavedGameLayout& GetDosSavedGameLayout() const override { return content.dosSavedGameLayout; }
    ISavedGameConverter* GetSavedGameConverter() override { return savedGameConverter.get(); }

    // A carried start delay (in tics) above this starts the running total again.
    static constexpr uint16_t CarriedDelayLimit = 480;
    static constexpr uint16_t ChestKind = 24;
    static constexpr uint16_t DarkChestKind = 25; // on levels whose ground colour is 1
    static constexpr uint16_t KeyZeroKind = 35;   // what a monster with neighbour parameters may leave
    static constexpr uint16_t MaxMissileDamage = 255; // a scratch2 that becomes damage is held here

protected:
    // Makes nothing and reads no file; the converter is the game's own.
    // Keeps the row, which outlives every game object, and reads its content record.
    GameBase(const GameEdition& edition, std::filesystem::path gameFolder, IRenderer* renderer,
             std::unique_ptr<ISavedGameConverter> savedGameConverter);

    // What the floor value of tile (x, y) places; start tiles never come here. By default the
    // record's code table decides.
    virtual void PlaceObject(Level& level, uint16_t x, uint16_t y, uint16_t value, int32_t difficulty);
    virtual std::unique_ptr<IIntroView> CreateIntroView() = 0;
    // Where the archives come from, each asked on its first request: by default the edition's
    // files in the game folder. A game whose files are made in memory hands those out instead.
    virtual std::unique_ptr<MapArchive> OpenMapArchive();
    virtual std::unique_ptr<GraphicsArchive> OpenGraphicsArchive();
    virtual std::unique_ptr<AudioArchive> OpenAudioArchive();
    // Called once, right after the graphics archive is made.
    virtual void GraphicsArchiveMade(GraphicsArchive&) {}
    // Every sound the game plays goes through here; tests listen by overriding it.
    virtual void PlaySound(uint16_t index);

    // Frees what was made on request: the archives, the audio player before the sound
    // archive it reads from, then the intro view. Safe to call again.
    void ReleaseMadeObjects();
    // Frees the map archive alone; the next request opens it again.
    void ReleaseMapArchive();

    const ActorDefinition& Kind(uint16_t id) const;
    // A new actor of the kind at the centre of the tile, stored in the tile's grid cell.
    Actor& PlaceActor(Level& level, uint16_t x, uint16_t y, uint16_t kindId) const;

    const GameContent& GetContent() const { return content; }
    const std::filesystem::path& GetGameFolder() const { return gameFolder; }
    IRenderer* GetRenderer() const { return renderer; }
    uint16_t GetStartDelayTotal() const { return startDelayTotal; }

private:
    // Where a code of the table leads: its row and the difficulty from which it places.
    struct CodeEntry {
        const PlacementRow* row = nullptr;
        int32_t fromDifficulty = 0;
    };
    using PlacementRuleHandler = void (GameBase::*)(Level&, uint16_t, uint16_t, const PlacementRow&);

    void Play(SoundEvent event);

    // One handler per PlacementRule, in its order.
    void PlacePlain(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceChest(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceLeavingKind(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceWithRandomDelay(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceWithTwoRandomDelays(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceWithBelowOrRandomDelay(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceWithBelowOrCarriedDelay(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceWallChanger(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceWithNeighbourParameters(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceFacing(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceOpeningWall(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceWithEastTicks(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);
    void PlaceWithSouthHint(Level& level, uint16_t x, uint16_t y, const PlacementRow& row);

    // base + r mod range added to the running total of start delays; the total becomes the
    // delay, or 0 once a delay passes the limit (the actor keeps its delay either way).
    uint16_t CarriedRandomDelay();
    // The first of the north, south, west and east neighbours whose wall value a wall
    // changer would step (one standing before the last value of a sequence). Reaching a
    // neighbour outside the level ends the program.
    std::optional<std::pair<uint16_t, uint16_t>> FindChangingWallNeighbour(const Level& level, uint16_t x,
                                                                           uint16_t y) const;

    static const std::array<PlacementRuleHandler, static_cast<size_t>(PlacementRule::Count)> placementRules;

    const GameEdition& edition;
    const GameContent& content; // the row's
    const std::filesystem::path gameFolder;
    IRenderer* renderer; // borrowed; outlives the game object
    std::unique_ptr<ISavedGameConverter> savedGameConverter;
    std::unique_ptr<MapArchive> mapArchive;
    std::unique_ptr<GraphicsArchive> graphicsArchive;
    std::unique_ptr<AudioArchive> audioArchive;
    std::unique_ptr<AudioPlayer> audioPlayer;
    std::unique_ptr<IIntroView> introView;
    // Running total of the carried start delays: lasts as long as the game object, across
    // levels, new games and the throw-away levels counted for a loaded game.
    uint16_t startDelayTotal = 0;
    std::array<CodeEntry, 256> codeEntries{}; // by floor value; values from 256 on place nothing
};
