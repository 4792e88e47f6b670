#pragma once
#include "audio/AudioPlayer.h"
#include "data/MapArchive.h"
#include "engine/GameBase.h"
#include "engine/GameContent.h"
#include "engine/GameEdition.h"
#include "engine/IIntroView.h"
#include "gui/ExtraMenuContent.h"
#include "tests/support/engine/FakeActorDefinitions.h"
#include "tests/support/engine/FakeMenu.h"
#include "tools/forge/MapArchiveWriter.h"

#include <memory>
#include <string>
#include <vector>

class AudioArchive;
class GraphicsArchive;
class RecordingRenderer;

// An audio player that plays nothing and records what it is asked, in order: "Play(3)",
// "StartMusic(0)", "StopMusic". Whether a sound plays is still the sound manager's answer.
class RecordingAudioPlayer : public AudioPlayer {
public:
    RecordingAudioPlayer() : AudioPlayer(nullptr) {}

    void Play(uint16_t index) override { calls.push_back("Play(" + std::to_string(index) + ")"); }
    void StartMusic(uint16_t index) override { calls.push_back("StartMusic(" + std::to_string(index) + ")"); }
    void StopMusic() override { calls.push_back("StopMusic"); }

    const std::vector<std::string>& GetCalls() const { return calls; }
    void ClearCalls() { calls.clear(); }

private:
    std::vector<std::string> calls;
};

// What a game object reads from its edition's registry row, its content record and its
// files, owned by a FakeGame so that its tests can change it. It is a base placed before
// GameBase, so it is made before GameBase reads the records (GameBase's constructor reads the
// content record's code table) and outlives the archives GameBase makes over its forged map
// and renderer.
struct FakeGameRecords {
    FakeGameRecords(int32_t gameId, IRenderer* renderer);
    ~FakeGameRecords();

    ActorDefinitionMap definitions;
    ExtraMenuContent extraMenuContent{"Hints & Solutions", {"HINT01.HNT"}};
    GameContent contentRecord;
    GameEdition editionRow{};
    std::unique_ptr<RecordingRenderer> ownRenderer; // when none was given
    IRenderer* drawTarget;
    // The map archive keeps a reference to the forged layout; made on first request.
    std::unique_ptr<MapArchiveWriter::Forged> forgedMap;
};

// A game object for the running game's tests: a real GameBase over an edition row and content
// record of its own, with a settable GameId and that edition's own rules (editable through
// Rules(); an id of no edition has the later games' rules without their tables), the small
// kind table of FakeActorDefinitions (editable through Definitions()) placed by each kind's
// spawn codes, and every archive made in memory by the generator instead of read from files: a
// map file (three small levels unless set), the graphics archive (the generator's small layout,
// made with the game, before the running game's own allocations, over the given renderer or,
// with none, over one of its own that nothing reads) and a sound archive of a few synthetic
// sounds. Every sound and drawing call is recorded by name instead of played or drawn. The
// audio player records what it is asked (Audio()); the intro view draws nothing and tells
// NoteIntro what it was asked; the menu is a FakeMenu.
class FakeGame : private FakeGameRecords, public GameBase {
public:
    explicit FakeGame(int32_t gameId = 1, IRenderer* renderer = nullptr);
    ~FakeGame() override;

    // Takes the rules of the edition too, replacing edits made through Rules().
    void SetId(int32_t id);
    GameRules& Rules() { return contentRecord.rules; }
    ActorDefinitionMap& Definitions() { return definitions; }
    void SetWallTileSequences(WallTileSequences sequences) { contentRecord.wallTileSequences = std::move(sequences); }
    // The map file's levels; by default three small levels of the generator. Replaces an
    // archive made earlier.
    void SetMapLevels(const std::vector<MapArchiveWriter::Level>& levels);
    const MapArchiveLayout& GetMapLayout();

    // Sound calls in order, e.g. "PlaySoundShotFired" or "PlaySoundPlayerHurt(33)".
    const std::vector<std::string>& GetSounds() const { return sounds; }
    // Drawing calls in order, e.g. "DrawScrollPage(3)".
    const std::vector<std::string>& GetDrawCalls() const { return drawCalls; }
    // What the running game asked the audio player: music, the sounds played by index.
    RecordingAudioPlayer& Audio() { return audioPlayer; }
    // Empties the sound, drawing and audio player records.
    void ClearRecords();
    // The menu CreateMenu made last (owned by whoever took it); null before.
    FakeMenu* GetMenu() const { return menu; }

    void DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                       uint16_t wideScreenMargin, float playerAngle, uint8_t levelIndex, uint16_t handCharge,
                       uint32_t score) override;
    void DrawScrollPage(uint8_t scrollIndex) override;
    void DrawEndingPicture() override;

    // Its recording player in place of the one GameBase would make over the sound archive.
    AudioPlayer* GetAudioPlayer() override { return &audioPlayer; }
    std::unique_ptr<IMenu> CreateMenu(Settings&, PlayerInput&, std::vector<std::string>&, DosSavedGameList*) override;

    void DrawHelpPage() override;
    bool ProcessHelpPageInput(PlayerInput& input) override;

    void PlayActorSoundA() override { Record("PlayActorSoundA"); }
    void PlaySoundDoorLocked() override { Record("PlaySoundDoorLocked"); }
    void PlaySoundPlayerHurt(int32_t health) override { Record("PlaySoundPlayerHurt", health); }
    void PlaySoundPotionPickUp() override { Record("PlaySoundPotionPickUp"); }
    void PlaySoundPotionUsed() override { Record("PlaySoundPotionUsed"); }
    void PlaySoundItemNotAvailable() override { Record("PlaySoundItemNotAvailable"); }
    void PlaySoundZapperPickUp() override { Record("PlaySoundZapperPickUp"); }
    void PlaySoundXterminatorPickUp() override { Record("PlaySoundXterminatorPickUp"); }
    void PlaySoundScrollPickUp(uint8_t scrollIndex) override { Record("PlaySoundScrollPickUp", scrollIndex); }
    void PlaySoundGemPickUp(uint8_t gemIndex) override { Record("PlaySoundGemPickUp", gemIndex); }
    void PlaySoundKeyPickUp(uint8_t keyIndex) override { Record("PlaySoundKeyPickUp", keyIndex); }
    void PlaySoundPointsAdded() override { Record("PlaySoundPointsAdded"); }
    void PlaySoundKeyUsed() override { Record("PlaySoundKeyUsed"); }
    void PlaySoundZapperFired() override { Record("PlaySoundZapperFired"); }
    void PlaySoundXterminatorFired() override { Record("PlaySoundXterminatorFired"); }
    void PlaySoundTimeStopStarted() override { Record("PlaySoundTimeStopStarted"); }
    void PlaySoundTimeStopTick(int32_t n) override { Record("PlaySoundTimeStopTick", n); }
    void PlaySoundFootstep(bool even) override { Record("PlaySoundFootstep", even ? 1 : 0); }
    void PlaySoundActorSpawned() override { Record("PlaySoundActorSpawned"); }
    void PlaySoundShotFired() override { Record("PlaySoundShotFired"); }
    void PlaySoundMissileBlocked() override { Record("PlaySoundMissileBlocked"); }
    void PlaySoundChargedShot() override { Record("PlaySoundChargedShot"); }
    void PlayActorSoundB() override { Record("PlayActorSoundB"); }
    void PlayActorSoundC() override { Record("PlayActorSoundC"); }
    void PlaySoundMenuToggled(bool opened) override { Record("PlaySoundMenuToggled", opened ? 1 : 0); }
    void PlaySoundTeleport() override { Record("PlaySoundTeleport"); }
    void PlayActorSoundD() override { Record("PlayActorSoundD"); }

protected:
    // An intro page the running game asked for, e.g. "DrawIntroduction(1500)"; ignored here.
    virtual void NoteIntro(const std::string&) {}

    // A blocking actor at every tile whose whole floor value is a kind's spawn code for this
    // difficulty; the player's start codes are GameBase's.
    void PlaceObject(Level& level, uint16_t x, uint16_t y, uint16_t value, int32_t difficulty) override;
    std::unique_ptr<IIntroView> CreateIntroView() override;
    std::unique_ptr<MapArchive> OpenMapArchive() override;
    std::unique_ptr<GraphicsArchive> OpenGraphicsArchive() override;
    std::unique_ptr<AudioArchive> OpenAudioArchive() override;

private:
    // Passes what the running game asks of the intro on to NoteIntro.
    class NotingIntroView : public IIntroView {
    public:
        explicit NotingIntroView(FakeGame& game) : IIntroView(nullptr), game(game) {}
        void DrawIntroduction(uint32_t timeMs) override
        {
            game.NoteIntro("DrawIntroduction(" + std::to_string(timeMs) + ")");
        }
        void DrawDifficultyQuestion() override { game.NoteIntro("DrawDifficultyQuestion"); }
        void DrawNoviceChosen() override { game.NoteIntro("DrawNoviceChosen"); }
        void DrawWarriorChosen() override { game.NoteIntro("DrawWarriorChosen"); }
        void DrawLastPicture() override { game.NoteIntro("DrawLastPicture"); }

    private:
        FakeGame& game;
    };

    void Record(const char* sound) { sounds.emplace_back(sound); }
    void Record(const char* sound, int32_t argument)
    {
        sounds.push_back(std::string(sound) + "(" + std::to_string(argument) + ")");
    }

    FakeMenu* menu = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> drawCalls;
    RecordingAudioPlayer audioPlayer;
};
