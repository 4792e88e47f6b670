#pragma once
#include "engine/ActiveGameStates.h"
#include "engine/AutomapView.h"
#include "engine/DoorsAndKeys.h"
#include "engine/DosSavedGameList.h"
#include "engine/GameProgress.h"
#include "engine/GameTimer.h"
#include "engine/GameView.h"
#include "engine/Level.h"
#include "engine/LevelStatistics.h"
#include "engine/MonsterSteering.h"
#include "engine/PlayerActions.h"
#include "engine/PlayerInventory.h"
#include "engine/PlayerMotion.h"
#include "engine/PlayerScore.h"
#include "engine/Radar.h"
#include "engine/ShotChargeMeter.h"
#include "engine/TimerHold.h"
#include "gui/MenuCommand.h"
#include "platform/ControlAction.h"
#include "platform/FailureReport.h"
#include "platform/GameId.h"
#include "platform/Version.h"
#include "render/BorderFlash.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class IGame;
class IMenu;
class IRenderer;
class ISystem;
class PlayerInput;
class Settings;
struct GameRules;

// Whether any frame of any kind of the game hands out a scroll.
bool GameHasScrolls(const ActorDefinitionMap& definitions);
// The saved games' game byte: GameId + 1 for 0-4, 0 for any other id.
uint8_t GetSavedGameGameByte(GameId gameId);

// The game being played: one per run, made after the game object and deleted before it. It
// owns the current level, the player's records, the in-game menu, the game view (which
// draws) and the screen effects, and runs the game's state machine once per frame (Think,
// then Draw).
// Everything that differs between the games comes from the IGame: its content, and where the
// running game itself behaves differently, the named fields of its GameRules.
class ActiveGame {
public:
    static constexpr uint8_t NoKey = DoorsAndKeys::NoKey;
    static constexpr uint8_t NoScroll = GameProgress::NoScroll;

    // Construction: the game, the system, the input and the settings, none owned.
    ActiveGame(IGame& game, ISystem& system, PlayerInput& input, Settings& settings);
    ~ActiveGame();
    ActiveGame(const ActiveGame&) = delete;
    ActiveGame& operator=(const ActiveGame&) = delete;

    // The frame: Think, one frame of logic (true when the program is to quit), then Draw, the
    // frame's changes to the game (ApplyFrameChanges) and the game view's drawing.
    bool Think();
    void Draw(IRenderer& renderer);
    // What the game view reads of the game now.
    ViewedGame Viewed() const;
    // The menu is hidden and the game is being played (relative mouse mode).
    bool IsGameActive() const;
    uint8_t GetScreenMode() const;
    // The state the frame runs in (engine/ActiveGameStates.h) and its times.
    ActiveGameState GetState() const { return state; }
    void SetState(ActiveGameState value) { state = value; }
    // The frame's first step: the timer's actual and game time now and a frame ago. False
    // when the actual time was 0 before, which skips the first frame after a (re)start.
    bool TakeFrameTimes();
    uint32_t GetActualMs() const { return actualMs; }
    uint32_t GetGameMs() const { return gameMs; }

    // The parts it coordinates.
    Level* GetLevel() const { return level.get(); }
    // Replaces the level (tests build their own).
    void SetLevel(std::unique_ptr<Level> newLevel) { level = std::move(newLevel); }
    IMenu* GetMenu() const { return menu.get(); }
    PlayerInventory& GetInventory() { return inventory; }
    PlayerScore& GetScore() { return score; }
    PlayerActions& GetPlayerActions() { return playerActions; }
    ShotChargeMeter& GetChargeMeter() { return chargeMeter; }
    GameTimer& GetTimer() { return timer; }
    const TimerHold& GetTimerHold() const { return timerHold; }
    LevelStatistics& GetStatistics() { return statistics; }
    const Radar& GetRadar() const { return radar; }
    AutomapView& GetAutomapView() { return automapView; }
    Scene3DDrawList& GetScene() { return view.GetScene(); }
    BorderFlash& GetBorderFlash() { return borderFlash; }
    // The doors and keys (engine/DoorsAndKeys.h): the key about to be used, the door message.
    uint8_t GetPendingKeyIndex() const { return doors.GetPendingKeyIndex(); }
    const std::string& GetKeyMessage() const { return doors.GetKeyMessage(); }
    void SetKeyMessage(const std::string& value) { doors.SetKeyMessage(value); }
    // The saved games: their folder, the names found in it and saved since, the DOS ones.
    const std::vector<std::string>& GetSavedGameNames() const { return savedGameNames; }
    const std::filesystem::path& GetSavedGamesFolder() const { return savedGamesFolder; }
    DosSavedGameList& GetDosSavedGames() { return dosSavedGames; }

    // Where the game stands (engine/GameProgress.h): difficulty, god mode, target level,
    // ending step, shown scroll, open chest, status message, warp digits and fade.
    GameProgress& GetProgress() { return progress; }
    const GameProgress& GetProgress() const { return progress; }

    // The operations, first the state machine's steps.
    void OpenMenu();
    void CloseMenu();
    void HandleEnterKey();
    void StartLevel(uint8_t index);
    void NewGame();
    void StartMusicIfEnabled();
    void ReadScroll(uint8_t index);
    bool IsControlActionActive(ControlAction action) const;
    bool IsControlActionTriggered(ControlAction action) const;
    void ClearMovementActions();
    void DeleteLevel();
    // Drops what one game must not hand on to the next: an open chest and the items still
    // to come from it, a pending key use and its message, and a shown scroll. A new game,
    // the end of a game and every load call it.
    void ForgetGameInProgress();

    // The player's movement and what the tiles he touches do: the player motion
    // (engine/PlayerMotion.h) while the game is being played and no scroll shows.
    void MovePlayer(uint16_t angleOffset, float distance);
    bool TryEnterTile(uint16_t x, uint16_t y, float playerX, float playerY);

    // Play step: every active blocking actor in grid order (an inactive one wakes when its
    // tile is seen), then the 100 slots; each runs its action and steps its animation.
    void RunActors();
    // Runs the action of the actor's current frame; an actor its own action removes is
    // destroyed only once that action has returned. Unknown actions are fatal.
    void RunActorAction(Actor& actor);
    // The walking operations of the actions, each one frame's step of the monster steering
    // (engine/MonsterSteering.h) on the current level at the current game time.
    void MoveChase(Actor& actor, bool primaryFirst, ChaseTarget target);
    void MoveFlee(Actor& actor);
    void MoveAlongFloorHints(Actor& actor);
    void MoveBounce(Actor& actor);
    void MoveSidestep(Actor& actor);

    // Drawing helpers, in 8-pixel character cells: the game view's boxes.
    void DrawBox(IRenderer& renderer, uint16_t x, uint16_t y, uint16_t w, uint16_t h);
    void DrawCentredBox(IRenderer& renderer, uint16_t w, uint16_t h);

    // The program's own saved games and the DOS import. A save or load that fails changes
    // nothing of the running game: its detail is logged, and it returns false with what went
    // wrong in `failure` when that is given, the detail and the player's words.
    bool SaveGame(const std::string& name, FailureReport* failure = nullptr);
    bool SaveGameFile(const std::filesystem::path& path, FailureReport* failure = nullptr);
    bool LoadSavedGame(const std::string& name, FailureReport* failure = nullptr);
    bool LoadSavedGameFile(const std::filesystem::path& path, FailureReport* failure = nullptr);
    // The same for a saved game's bytes already read; `source` names it in the messages.
    bool LoadSavedGameData(const std::vector<uint8_t>& bytes, const std::string& source,
                           FailureReport* failure = nullptr);
    bool LoadDosSavedGame(const std::string& name, FailureReport* failure = nullptr);

private:
    // Think's steps, in the order they run.
    void ApplySoundSettings();
    // True when the command ends the frame.
    bool RunMenuCommand(MenuCommand command);
    void UpdateHeldActions();
    void TakeWarpDigits();
    void HandleFocusLoss();
    void TestCheatKeys();
    void TestPlainKeys();
    void TestMenuPageKeys();
    void TestEscapeAndPages();
    void RunEndingStep();
    void RunPlayStep();
    void FireWeapons();
    void AddShot(uint16_t kind, float angle);
    void HandOutChestItem();
    void ChangeLevelIfAsked();
    // The play step's key use at a door and its door message.
    void UseKeyAtDoor();
    // The play step's turning, walking and mouse turning.
    void TurnAndMovePlayer();
    // Where this game's running game differs from the others'.
    const GameRules& Rules() const;
    bool IsSoundBusy() const;
    bool IsMusicEnabled() const;
    void StopMusic();
    // What holds the timer besides the state: the menu, a chest being handed out, a shown
    // scroll, a door or key-use message and a fade. Each resumes it only once none is left.
    TimerHolds GetTimerHolds() const;
    // The pause for `why` is over; the timer runs again unless something holds it.
    void ResumeTimerUnlessHeld(PauseReason why);
    bool LevelExists(uint8_t index);
    // The fixes of the level just built that keep the player from being stuck.
    void ApplyLevelFixes(uint8_t index);

    // What the actions reach of the running game (ActiveGameActions.cpp).
    class ActionContext;
    // What the player's walk reaches of the running game (ActiveGameMovement.cpp).
    class MotionWorld;
    // What the doors and keys reach of the running game (ActiveGameMovement.cpp).
    class DoorsWorld;
    // The game time the monsters' steps run at.
    SteeringFrame SteeringNow() const;

    // What the frame changes in the game before it is drawn: the fade's start (the timer
    // stops) and end (the timer runs unless something holds it), the time-stop countdown's
    // ticks and the border flash of a flagged area. Run twice at one time it changes nothing
    // more.
    void ApplyFrameChanges(uint32_t now);
    // The statistics of a loaded level: the totals of a fresh copy from the map file filled at
    // the loaded difficulty (counted once per level and difficulty), and what is left in the
    // loaded level, whose grid actors `grid` counted.
    LevelStatistics CountLoadedStatistics(const Level& loaded, int32_t loadedDifficulty,
                                          const LevelStatistics::GridCount& grid);
    // The end of every load: the loaded level in play from a fresh start of the player's actions.
    void StartPlayingLoadedLevel(std::unique_ptr<Level> loaded, const LevelStatistics& counted);
    // What a load leaves behind of the game before it: chest, scroll, key use, messages.
    void ClearTransientState();

    IGame* game;
    Settings* settings;
    uint32_t actualMs = 0;
    uint32_t previousActualMs = 0;
    uint32_t gameMs = 0;
    uint32_t previousGameMs = 0;
    std::unique_ptr<Level> level;
    PlayerInventory inventory;
    MonsterSteering steering;
    GameProgress progress; // difficulty, god mode, target level, ending, scroll, chest, messages, fade
    PlayerInput* input;
    PlayerMotion motion;
    DoorsAndKeys doors; // the key about to be used at a door, the door message, the key use's time
    ActiveGameState state = ActiveGameState::IntroTitle;
    Radar radar;
    PlayerActions playerActions;
    int32_t lastTimeStopNumber = 0;
    uint32_t enteringLevelEnd = 0; // SDL ms
    uint32_t mouseForwardTime = 0;
    uint32_t mouseBackwardTime = 0;
    std::unique_ptr<IMenu> menu;
    GameTimer timer;
    TimerHold timerHold{timer}; // every stop and restart of `timer`, with its reason
    ISystem* system;
    std::filesystem::path savedGamesFolder;
    std::vector<std::string> savedGameNames;
    bool gameHasScrolls;
    PlayerScore score;
    AutomapView automapView;
    ShotChargeMeter chargeMeter;
    BorderFlash borderFlash;
    bool areaFlashLatch = false;
    LevelStatistics statistics;
    // The initial totals of the levels loads have counted, by map archive, level and difficulty.
    struct InitialTotals {
        uint64_t mapArchive; // its serial number
        uint8_t levelIndex;
        int32_t difficulty;
        int32_t monsters;
        int32_t secrets;
        int32_t items;
    };
    std::vector<InitialTotals> initialTotals;
    DosSavedGameList dosSavedGames;
    // An actor its own action took out of the level, destroyed once that action returned.
    std::unique_ptr<Actor> removedActor;

    // Draws the frames: its draw lists and captures are drawing's own, and the 3-D scene's
    // camera is where sight and teleports look from.
    GameView view;
    uint32_t frameGameTics = 0; // the game time in tics as the frame's changes read it
};
