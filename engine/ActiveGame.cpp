/*
 * Drives one session of a game, with one Think call per frame. Think takes the frame times, runs
 * the open menu and its commands, then reads keys in a way that depends on the current
 * ActiveGameState. After that it clears an expired status line and starts a level, advances the
 * ending or runs a play step as RulesOf(state) asks. The level is owned here and rebuilt by
 * StartLevel. Other code asks for a level change by setting progress.targetLevel, and
 * ChangeLevelIfAsked acts on it. Pauses go through timerHold with a PauseReason, and each resume
 * passes the holds still in force.
 */
#include "engine/ActiveGame.h"

#include "audio/AudioPlayer.h"
#include "audio/SoundManager.h"
#include "data/GraphicsArchive.h"
#include "data/MapArchive.h"
#include "engine/GameRules.h"
#include "engine/IGame.h"
#include "gui/IMenu.h"
#include "platform/Clock.h"
#include "platform/ISystem.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <array>

namespace {

// The status line keeps a pointer to its text, so these live for the whole run.
constexpr const char* FarewellMessage = "FARE THEE WELL!";
constexpr const char* CuringMessage = "Curing";
constexpr const char* WarriorMessage = "*** WARRIOR ***";
constexpr const char* NoviceMessage = "*** NOVICE ***";

constexpr uint32_t LevelBannerMs = 2000;
// A fading level change keeps its banner this much longer.
constexpr uint32_t FadingBannerExtraMs = 1000;
constexpr uint32_t FarewellMs = 2000;
constexpr uint32_t CuringMs = 428;
// Actual time at which the difficulty's greeting leaves the status line.
constexpr uint32_t DifficultyMessageEnd = 3000;
// A forward or backward mouse motion walks the player this long.
constexpr uint32_t MouseWalkMs = 100;
constexpr int16_t FullHealth = 100;
// A warp number has at most two digits, so 0 to 99 before Rules().firstWarpNumber is taken off.
constexpr uint8_t MaxWarpDigits = 2;
constexpr uint8_t XterminatorMissiles = 16;
// 16 missiles times 22.5 degrees make 360, one evenly spaced ring.
constexpr float XterminatorAngleStep = 22.5f;
// Steps 0 to 10 take turns: an even step starts a sound and an odd step waits for it to end. Step
// 12 holds the ending picture.
constexpr uint8_t LastEndingStep = 12;

// The warp prompt's digit keys: the main row, then the keypad's 1-9 and 0.
struct WarpDigitKey {
    int32_t keycode;
    char digit;
};

// The main row and the keypad give the same digits, so either can type a warp number.
constexpr WarpDigitKey WarpDigitKeys[] = {
    {SDLK_0, '0'}, {SDLK_1, '1'}, {SDLK_2, '2'}, {SDLK_3, '3'}, {SDLK_4, '4'},
    {SDLK_5, '5'}, {SDLK_6, '6'}, {SDLK_7, '7'}, {SDLK_8, '8'}, {SDLK_9, '9'},
    {SDLK_KP_1, '1'}, {SDLK_KP_2, '2'}, {SDLK_KP_3, '3'}, {SDLK_KP_4, '4'}, {SDLK_KP_5, '5'},
    {SDLK_KP_6, '6'}, {SDLK_KP_7, '7'}, {SDLK_KP_8, '8'}, {SDLK_KP_9, '9'}, {SDLK_KP_0, '0'},
};

}

// Scans every frame of every animation and returns true at the first one that gives a scroll.
// ReadScroll uses this to ignore scroll keys in games that never hand scrolls out.
bool GameHasScrolls(const ActorDefinitionMap& definitions)
{
    for (const auto& [id, definition] : definitions)
        for (const auto& [state, animation] : definition.animations)
            for (const AnimationFrame& frame : animation.frames)
                if (frame.action == ActorAction::GiveScroll)
                    return true;
    return false;
}

ActiveGame::ActiveGame(IGame& game, ISystem& system, PlayerInput& input, Settings& settings)
    : game(&game),
      settings(&settings),
      inventory(game),
      steering(game),
      input(&input),
      motion(game, settings, input),
      system(&system),
      gameHasScrolls(GameHasScrolls(game.GetActorDefinitions())),
      chargeMeter(game.GetShotChargeMeterLayout()),
      dosSavedGames(game.GetDosSavedGameLayout()),
      view(game, settings)
{
    timer.Reset();
    savedGamesFolder = system.GetConfigurationFolder() / game.GetSavedGameSubfolderName();
    // The saved-game list is filled before the menu is created from it.
    system.ListSavedGames(savedGamesFolder, savedGameNames);
    menu = game.CreateMenu(settings, input, savedGameNames, &dosSavedGames);
    // Both files are read now, before the first frame.
    game.GetAudioArchive();
    // Both archives are loaded here, so the first frame does not wait on them.
    game.GetMapArchive();
}

ActiveGame::~ActiveGame()
{
    // The level is destroyed first and the menu next, before the remaining members go.
    level.reset();
    menu.reset();
}

bool ActiveGame::TakeFrameTimes()
{
    const uint32_t before = actualMs;
    // Returns false when the previous actual time was 0, that is on the first frame after
    // construction or after StartLevel zeroes the times. That frame only records times.
    previousActualMs = actualMs;
    actualMs = timer.GetActualTime();
    previousGameMs = gameMs;
    gameMs = timer.GetGameTime();
    return before != 0;
}

bool ActiveGame::Think()
{
    if (!TakeFrameTimes())
        return false;
    ApplySoundSettings();

    if (menu->IsActive()) {
        const bool playing = RulesOf(state).inPlay;
        const Actor* player = level ? level->GetPlayer() : nullptr;
        // Saving is offered only in a state that is in play and only while a player exists and is
        // alive.
        menu->SetSaveGameEnabled(playing && player && !player->IsDead());
        // A command that returns true has already cleared the new key presses, so the rest of this
        // frame is skipped.
        if (RunMenuCommand(menu->ProcessInput(*input)))
            return false;
    }
    if (state == ActiveGameState::Playing && !menu->IsActive())
        UpdateHeldActions();
    if (state == ActiveGameState::WarpPrompt && !menu->IsActive())
        TakeWarpDigits();
    if (state == ActiveGameState::IntroTitle && Rules().extraPageOnF10AtTitle && input->IsKeyHeld(SDLK_F10))
        menu->OpenExtraPage();
    HandleFocusLoss();
    if (state == ActiveGameState::Automap && !menu->IsActive() && level) {
        automapView.ProcessInput(*input, static_cast<float>(settings->GetInt(SettingMouseSensitivity).GetValue()),
                                 *level, Clock::GetTicks(), settings->GetEnum(SettingAutomapMode).GetIndex(),
                                 game->GetClassicViewArea());
        // The automap takes the mouse motion, and zeroing it stops the same motion from turning or
        // walking the player later.
        input->SetMouseMoveX(0);
        input->SetMouseMoveY(0);
    }
    if (input->IsKeyNewlyPressed(SDLK_RETURN))
        HandleEnterKey();
    // With the cheat modifier held, the cheat keys are read in place of the plain keys. The menu
    // page keys are read either way.
    if (!menu->IsActive()) {
        if (input->IsKeyHeld(game->GetCheatModifierKey()))
            TestCheatKeys();
        else
            TestPlainKeys();
        TestMenuPageKeys();
    }
    TestEscapeAndPages();

    // The status line empties once the actual time passes its end time. A quit therefore finishes
    // only after the farewell text has expired.
    if (actualMs > progress.statusMessageEnd)
        progress.statusMessage = nullptr;
    if (state == ActiveGameState::Quitting && !progress.statusMessage)
        return true;
    // The entering banner ends on wall-clock ticks, not on the game timer, and play starts with a
    // fade.
    if (state == ActiveGameState::EnteringLevel && Clock::GetTicks() > enteringLevelEnd) {
        state = ActiveGameState::Playing;
        progress.fadeRequested = true;
        if (IsMusicEnabled() && !menu->IsActive())
            game->GetAudioPlayer()->StartMusic(0);
    }
    // Any state that needs a level and has none starts the one named by targetLevel.
    if (RulesOf(state).needsLevel && !level)
        StartLevel(progress.targetLevel);
    if (state == ActiveGameState::EndingSequence)
        RunEndingStep();
    if (RulesOf(state).runsPlay)
        RunPlayStep();
    // New presses are dropped at the end of the frame, so each press is seen in one frame only.
    input->ClearNewlyPressed();
    return false;
}

bool ActiveGame::IsGameActive() const
{
    if (menu->IsActive())
        return false;
    return RulesOf(state).gameActive;
}

uint8_t ActiveGame::GetScreenMode() const { return settings->GetEnum(SettingScreenMode).GetIndex(); }

void ActiveGame::ApplySoundSettings()
{
    const uint8_t soundMode = settings->GetEnum(SettingSoundMode).GetIndex();
    // Only sound mode indices up to Adlib are applied; any later index leaves the current mode as
    // it is.
    if (soundMode <= static_cast<uint8_t>(SoundMode::Adlib) && static_cast<SoundMode>(soundMode) != GetSoundMode())
        SetSoundMode(static_cast<SoundMode>(soundMode));
    const bool music = IsMusicEnabled();
    // Music is switched only between Off and Adlib, following the setting. Any other music mode is
    // left alone.
    if (music && GetMusicMode() == MusicMode::Off)
        SetMusicMode(MusicMode::Adlib);
    else if (!music && GetMusicMode() == MusicMode::Adlib)
        SetMusicMode(MusicMode::Off);
}

bool ActiveGame::RunMenuCommand(MenuCommand command)
{
    switch (command) {
    case MenuCommand::None:
        return false;
    case MenuCommand::NewGame:
        ForgetGameInProgress();
        state = ActiveGameState::IntroChooseDifficulty;
        inventory.Reset();
        DeleteLevel();
        score.Reset();
        return false;
    case MenuCommand::NewGameEasy:
    case MenuCommand::NewGameNormal:
    case MenuCommand::NewGameHard:
        // The difficulty is the command's offset from NewGameEasy, so the three commands must stay
        // consecutive and in this order to give 0, 1 and 2.
        progress.difficulty = static_cast<int32_t>(command) - static_cast<int32_t>(MenuCommand::NewGameEasy);
        NewGame();
        menu->SetActive(false);
        if (state == ActiveGameState::Playing && !progress.chestOpen)
            timerHold.Resume(PauseReason::Menu);
        if (Rules().menuSounds)
            game->PlaySoundMenuToggled(false);
        return false;
    case MenuCommand::Quit:
        state = ActiveGameState::Quitting;
        // The quit waits only for the farewell: a game without one quits in this frame,
        // whatever the status line showed before.
        if (Rules().farewellMessage) {
            progress.statusMessage = FarewellMessage;
            progress.statusMessageEnd = actualMs + FarewellMs;
        } else {
            progress.statusMessage = nullptr;
            progress.statusMessageEnd = 0;
        }
        // The menu's pause is released, so nothing holds the timer while the farewell shows.
        timerHold.Resume(PauseReason::Menu);
        return false;
    case MenuCommand::SaveGame: {
        const std::string name = menu->GetNameOfSaveGame();
        FailureReport failure;
        if (!SaveGame(name, &failure)) {
            menu->ShowFailure(command, failure);
            return false;
        }
        menu->NotifyGameSaved(name, Clock::GetTicks());
        // Saving over an existing name changes nothing in the list, and the frame goes on as
        // usual.
        if (std::find(savedGameNames.begin(), savedGameNames.end(), name) != savedGameNames.end())
            return false;
        savedGameNames.push_back(name);
        input->ClearNewlyPressed();
        // The menu is given the new name only after the new presses are cleared, so the key that
        // confirmed the save does not act in the rebuilt list.
        menu->AddSaveGame(*input, name);
        return true;
    }
    case MenuCommand::LoadGame:
    case MenuCommand::LoadDosGame: {
        // A load that fails leaves the game in progress (or the title) and the open menu as
        // they were, and tells the player why.
        FailureReport failure;
        // The same name field serves both loaders; only the command decides which saved-game
        // format is read.
        const bool loaded = command == MenuCommand::LoadGame ? LoadSavedGame(menu->GetNameOfSaveGame(), &failure)
                                                             : LoadDosSavedGame(menu->GetNameOfSaveGame(), &failure);
        if (!loaded)
            menu->ShowFailure(command, failure);
        // Music restarts after success or failure alike, but only if the state is in play with the
        // menu closed.
        StartMusicIfEnabled();
        input->ClearNewlyPressed();
        return true;
    }
    case MenuCommand::EndGame:
        ForgetGameInProgress();
        DeleteLevel();
        state = ActiveGameState::IntroTitle;
        // The timer restarts for the title, as it does when the session begins.
        timer.Reset();
        return false;
    case MenuCommand::ReturnToGame:
        CloseMenu();
        StartMusicIfEnabled();
        input->ClearNewlyPressed();
        return true;
    }
    return false;
}

void ActiveGame::UpdateHeldActions()
{
    // A true result from the score update means points were added this frame, so their sound
    // plays.
    if (score.Update(actualMs))
        game->PlaySoundPointsAdded();
    // The loop starts at 1, so action 0 is never set from the bindings.
    for (int32_t action = 1; action < ControlActionCount; action++)
        playerActions.SetActive(static_cast<ControlAction>(action),
                                IsControlActionActive(static_cast<ControlAction>(action)));
    if (settings->GetBool(SettingMouseLook).IsEnabled())
        return;
    // Without mouse look a forward or backward push of the mouse walks for a moment. The
    // times start at 0, which means no push yet.
    if (!playerActions.IsActive(ControlAction::MoveForward)) {
        // A push at actual time 5000 walks forward until 5100. The motion is zeroed so that one
        // push starts one walk.
        if (input->GetMouseMoveY() < 0) {
            mouseForwardTime = actualMs;
            input->SetMouseMoveY(0);
        }
        // A time of 0 means no push yet, so a session that has just started does not walk.
        if (mouseForwardTime != 0 && mouseForwardTime + MouseWalkMs > actualMs)
            playerActions.SetActive(ControlAction::MoveForward, true);
    }
    if (!playerActions.IsActive(ControlAction::MoveBackward)) {
        if (input->GetMouseMoveY() > 0) {
            mouseBackwardTime = actualMs;
            input->SetMouseMoveY(0);
        }
        if (mouseBackwardTime != 0 && mouseBackwardTime + MouseWalkMs > actualMs)
            playerActions.SetActive(ControlAction::MoveBackward, true);
    }
}

void ActiveGame::TakeWarpDigits()
{
    for (const WarpDigitKey& key : WarpDigitKeys)
        if (input->IsKeyNewlyPressed(key.keycode) && progress.warpDigits.size() < MaxWarpDigits)
            progress.warpDigits.push_back(key.digit);
    if (input->IsKeyNewlyPressed(SDLK_BACKSPACE) && !progress.warpDigits.empty())
        progress.warpDigits.pop_back();
}

void ActiveGame::HandleFocusLoss()
{
    // Only a pointer that leaves the window during play, with the menu closed, opens the menu.
    if (input->IsMouseInWindow() || state != ActiveGameState::Playing || menu->IsActive())
        return;
    menu->SetActive(true);
    timerHold.Pause(PauseReason::Menu);
    if (Rules().menuSounds)
        game->PlaySoundMenuToggled(true);
    StopMusic();
    // All input is cleared, so keys held when the pointer left do not stay down.
    input->ClearAll();
}

void ActiveGame::TestCheatKeys()
{
    const auto playingAlive = [this] {
        return state == ActiveGameState::Playing && level && level->GetPlayer() && level->GetPlayer()->GetHealth() > 0;
    };
    // These tests read held keys, not new presses. Moving to a banner state takes the game out of
    // Playing, so each of these cheats acts on one frame only.
    if (input->IsKeyHeld(SDLK_w) && playingAlive()) {
        state = ActiveGameState::WarpPrompt;
        timerHold.Pause(PauseReason::Banner);
    }
    if (input->IsKeyHeld(SDLK_g) && playingAlive()) {
        state = ActiveGameState::GodModeBanner;
        progress.godMode = !progress.godMode;
        timerHold.Pause(PauseReason::Banner);
    }
    if (input->IsKeyHeld(SDLK_i) && playingAlive()) {
        state = ActiveGameState::FreeItemsBanner;
        // Each of the KeyCount passes adds a zapper, an xterminator and a potion as well as its
        // key. So those items grow by KeyCount each.
        for (uint8_t key = 0; key < PlayerInventory::KeyCount; key++) {
            inventory.AddZapper();
            inventory.AddXterminator();
            inventory.AddPotion();
            inventory.AddKey(key);
        }
        for (uint8_t gem = 0; gem < PlayerInventory::GemCount; gem++)
            inventory.AddGem(gem);
        for (uint8_t scroll = 0; scroll < PlayerInventory::ScrollCount; scroll++)
            inventory.AddScroll(scroll);
        timerHold.Pause(PauseReason::Banner);
    }
    if (input->IsKeyHeld(SDLK_z) && state == ActiveGameState::Playing) {
        // The time-stop sound plays only when the stop begins, while StartTimeStop is called on
        // every frame the key is held.
        if (!timer.IsTimeStopRunning())
            game->PlaySoundTimeStopStarted();
        timer.StartTimeStop();
    }
    if (input->IsKeyHeld(SDLK_o) && state == ActiveGameState::Playing && level) {
        state = ActiveGameState::Automap;
        automapView.SetShowAll(true);
        automapView.CentreOnPlayer(*level, settings->GetEnum(SettingAutomapMode).GetIndex());
        timerHold.Pause(PauseReason::Automap);
    }
    if (input->IsKeyHeld(SDLK_e) && Rules().nextLevelCheat && state == ActiveGameState::Playing && level &&
        level->GetLevelIndex() + 1 < game->GetMapArchive()->GetNumberOfLevels())
        progress.targetLevel = static_cast<uint8_t>(level->GetLevelIndex() + 1);
}

void ActiveGame::TestPlainKeys()
{
    if (state == ActiveGameState::Playing)
        for (int32_t key = SDLK_1; key <= SDLK_8; key++)
            if (input->IsKeyNewlyPressed(key))
                ReadScroll(static_cast<uint8_t>(key - SDLK_1));
    if (input->IsKeyNewlyPressed(SDLK_n)) {
        if (state == ActiveGameState::IntroChooseDifficulty) {
            progress.difficulty = 0;
            state = ActiveGameState::IntroDifficultyChosen;
        } else if (state == ActiveGameState::ExitQuestion) {
            state = ActiveGameState::Playing;
            // Saying no at the exit question puts the target back to the current level and drops
            // the pending door key, so ChangeLevelIfAsked does not move on.
            if (level)
                progress.targetLevel = level->GetLevelIndex();
            doors.DropPendingKey();
            ResumeTimerUnlessHeld(PauseReason::ExitQuestion);
        }
    }
    if (state == ActiveGameState::Playing && IsControlActionTriggered(ControlAction::UsePotion)) {
        Actor* player = level ? level->GetPlayer() : nullptr;
        // A potion is used only by a living player below 100 health, and only if the inventory had
        // one. Health then goes straight to 100.
        if (player && !player->IsDead() && player->GetHealth() < FullHealth && inventory.UsePotion()) {
            player->SetHealth(FullHealth);
            progress.statusMessage = CuringMessage;
            progress.statusMessageEnd = actualMs + CuringMs;
        }
    }
    if (IsControlActionTriggered(ControlAction::Automap)) {
        if (state == ActiveGameState::Playing && level) {
            state = ActiveGameState::Automap;
            automapView.SetShowAll(false);
            automapView.CentreOnPlayer(*level, settings->GetEnum(SettingAutomapMode).GetIndex());
            timerHold.Pause(PauseReason::Automap);
        } else if (state == ActiveGameState::Automap) {
            state = ActiveGameState::Playing;
            ResumeTimerUnlessHeld(PauseReason::Automap);
        }
    }
    if (input->IsKeyNewlyPressed(SDLK_w) && state == ActiveGameState::IntroChooseDifficulty) {
        progress.difficulty = 2;
        state = ActiveGameState::IntroDifficultyChosen;
    }
    // Saying yes keeps the target level, so the next play step changes level.
    if (input->IsKeyNewlyPressed(SDLK_y) && state == ActiveGameState::ExitQuestion) {
        state = ActiveGameState::Playing;
        ResumeTimerUnlessHeld(PauseReason::ExitQuestion);
    }
}

void ActiveGame::TestMenuPageKeys()
{
    struct PageKey {
        int32_t keycode;
        void (IMenu::*open)();
    };
    // Each entry pairs a held key with the menu member that opens its page. The call goes through
    // a pointer to member.
    static constexpr PageKey pageKeys[] = {
        {SDLK_F2, &IMenu::OpenSoundPage},
        {SDLK_F3, &IMenu::OpenSaveGamePage},
        {SDLK_F4, &IMenu::OpenLoadGamePage},
    };
    for (const PageKey& key : pageKeys) {
        if (!input->IsKeyHeld(key.keycode))
            continue;
        (menu.get()->*key.open)();
        StopMusic();
        timerHold.Pause(PauseReason::Menu);
    }
}

void ActiveGame::TestEscapeAndPages()
{
    const bool escape = input->IsKeyNewlyPressed(SDLK_ESCAPE);
    const bool banner = RulesOf(state).banner;
    // Escape opens the menu only outside banners and the help page. The checks below run only when
    // this one does not open the menu.
    if (escape && !banner && state != ActiveGameState::HelpPage && !menu->IsActive()) {
        OpenMenu();
        StopMusic();
        // Escape after death goes to high-score entry with the score brought up to date first.
        if (level && level->GetPlayer() && level->GetPlayer()->IsDead()) {
            score.Flush();
            menu->EnterHighScore(level->GetLevelIndex(), score.GetScore());
        }
    } else if (state == ActiveGameState::HelpPage) {
        // The help page reads its own input and says when it is done, which returns to play.
        if (game->ProcessHelpPageInput(*input))
            state = ActiveGameState::Playing;
    } else if (state == ActiveGameState::Playing && Rules().helpPageOnF1 && input->IsKeyNewlyPressed(SDLK_F1)) {
        // The help page is left straight into play, so the menu it replaces closes as
        // "return to game" closes it: the timer runs again and the music plays.
        if (menu->IsActive()) {
            CloseMenu();
            StartMusicIfEnabled();
        }
        state = ActiveGameState::HelpPage;
    } else if (state == ActiveGameState::EndingSequence && progress.endingStep == LastEndingStep &&
               !menu->IsActive() && input->AnyKeyNewlyPressed()) {
        score.Flush();
        menu->SetActive(true);
        menu->EnterHighScore(level ? level->GetLevelIndex() : 0, score.GetScore());
    } else if (banner && escape) {
        state = ActiveGameState::Playing;
        progress.warpDigits.clear();
        ResumeTimerUnlessHeld(PauseReason::Banner);
    }
}

void ActiveGame::RunEndingStep()
{
    // For example, step 0 starts the zapper sound and step 1 waits until no sound is playing. Step
    // 2 then starts the xterminator sound.
    switch (progress.endingStep) {
    case 0:
        game->PlaySoundZapperPickUp();
        break;
    case 2:
        game->PlaySoundXterminatorPickUp();
        break;
    case 4:
        game->PlaySoundPotionPickUp();
        break;
    case 6:
        game->PlaySoundKeyPickUp(0);
        break;
    case 8:
        game->PlaySoundScrollPickUp(0);
        break;
    case 10:
        game->PlaySoundPointsAdded();
        break;
    case LastEndingStep:
        // The ending picture shows until a key opens the menu.
        return;
    default:
        // Each sound of the sequence plays out before the next one starts.
        if (IsSoundBusy())
            return;
        break;
    }
    progress.endingStep++;
}

void ActiveGame::RunPlayStep()
{
    Actor* player = level ? level->GetPlayer() : nullptr;
    if (!player)
        return;
    const bool manaBar = settings->GetBool(SettingManaBar).IsEnabled();
    // The charge meter restarts whenever the mana bar setting has changed since the last step.
    if (manaBar != chargeMeter.IsEnabled())
        chargeMeter.Reset(manaBar);
    if (!player->IsDead()) {
        // While the menu is shown the key use and the door message wait, so that neither
        // resumes the game behind it.
        if (!menu->IsActive())
            UseKeyAtDoor();
        // Shots, movement, visibility and actors advance only when actual time has moved on. A
        // frame with the same time does none of them.
        if (actualMs > previousActualMs) {
            chargeMeter.Update(actualMs);
            FireWeapons();
            TurnAndMovePlayer();
            const Scene3DDrawList& scene = view.GetScene();
            // Visibility follows the camera, which may differ from the player's position depending
            // on the camera setting.
            level->UpdateVisibility(scene.GetCameraX(), scene.GetCameraY());
            RunActors();
        }
        HandOutChestItem();
    }
    // The IsPaused check makes the death pause and its fade happen once, not every frame after
    // death.
    if (player->IsDead() && !timer.IsPaused()) {
        timerHold.Pause(PauseReason::Death);
        if (Rules().fadeOnDeath)
            progress.fadeRequested = true;
    }
    // The radar is rebuilt every step, dead or alive, from both actor lists.
    radar.Begin(*player, inventory, actualMs);
    radar.AddActors(level->GetBlockingActors());
    radar.AddActors(level->GetNonBlockingActors());
    ChangeLevelIfAsked();
}

void ActiveGame::FireWeapons()
{
    const float angle = level->GetPlayer()->GetAngle();
    const uint16_t projectile = game->GetPlayerActorDefinition().projectileId;
    const bool autoFire = settings->GetBool(SettingAutoFire).IsEnabled();
    const bool fired = Rules().chargedShot ? playerActions.UpdateChargedShot(actualMs, autoFire, chargeMeter)
                                           : playerActions.UpdateHandAndShot(actualMs, autoFire, chargeMeter);
    if (fired) {
        uint16_t kind = projectile;
        // A full hand charge released, with Shoot no longer held, fires the next kind after the
        // plain projectile.
        if (playerActions.GetHandCharge() == PlayerActions::FullHandCharge &&
            !playerActions.IsActive(ControlAction::Shoot)) {
            kind++;
            game->PlaySoundChargedShot();
        } else {
            game->PlaySoundShotFired();
        }
        AddShot(kind, angle);
    }
    if (playerActions.IsZapperTriggered()) {
        if (inventory.UseZapper()) {
            playerActions.StartZapperBurst();
            game->PlaySoundZapperFired();
        } else {
            game->PlaySoundItemNotAvailable();
        }
    }
    if (playerActions.IsNextZapperShotDue(actualMs))
        AddShot(static_cast<uint16_t>(projectile + (Rules().zapperShotIsCharged ? 1 : 0)), angle);
    if (playerActions.IsXterminatorTriggered(actualMs)) {
        if (!inventory.UseXterminator()) {
            game->PlaySoundItemNotAvailable();
        } else {
            game->PlaySoundXterminatorFired();
            for (uint8_t i = 0; i < XterminatorMissiles; i++)
                AddShot(static_cast<uint16_t>(projectile + 1), i * XterminatorAngleStep);
        }
    }
}

void ActiveGame::AddShot(uint16_t kind, float angle)
{
    const ActorDefinitionMap& definitions = game->GetActorDefinitions();
    const auto definition = definitions.find(kind);
    // A kind with no definition fires nothing.
    if (definition == definitions.end())
        return;
    const Actor& player = *level->GetPlayer();
    // The shot starts at the player's position, stamped with the game time rather than the actual
    // time.
    auto shot = std::make_unique<Actor>(player.GetX(), player.GetY(), gameMs, definition->second);
    shot->SetAngle(angle);
    shot->SetActive(true);
    level->AddNonBlockingActor(std::move(shot));
}

void ActiveGame::HandOutChestItem()
{
    // Items come out one per frame, and only while no sound plays, so each pickup sound finishes
    // first. The chest closes when none are left.
    if (!progress.chestOpen || menu->IsActive() || progress.shownScroll != NoScroll || IsSoundBusy())
        return;
    if (inventory.HasPendingItems()) {
        inventory.GiveOnePendingItem();
    } else {
        progress.chestOpen = false;
        ResumeTimerUnlessHeld(PauseReason::Chest);
    }
}

void ActiveGame::ChangeLevelIfAsked()
{
    // Nothing changes while the target is the current level, during the exit question, or while a
    // door key is pending.
    if (progress.targetLevel == level->GetLevelIndex() || state == ActiveGameState::ExitQuestion ||
        doors.IsKeyPending())
        return;
    if (!LevelExists(progress.targetLevel)) {
        // A target past the archive's levels is dropped, with a logged warning, and the player
        // stays.
        progress.targetLevel = level->GetLevelIndex();
        return;
    }
    StartLevel(progress.targetLevel);
    playerActions.Reset();
    state = ActiveGameState::EnteringLevel;
    enteringLevelEnd = Clock::GetTicks() + LevelBannerMs;
    if (Rules().fadeOnLevelChange) {
        progress.fadeRequested = true;
        // A fading change adds 1000 ms to the 2000 ms banner and stops the music.
        enteringLevelEnd += FadingBannerExtraMs;
        StopMusic();
    }
}

bool ActiveGame::LevelExists(uint8_t index)
{
    const MapArchive& maps = *game->GetMapArchive();
    if (index < maps.GetNumberOfLevels())
        return true;
    Log::Instance().Append("WARNING: Level " + std::to_string(index) + " does not exist in " + maps.GetFileName() +
                           " (" + std::to_string(maps.GetNumberOfLevels()) + " levels); the player stays");
    return false;
}

void ActiveGame::OpenMenu()
{
    menu->SetActive(true);
    if (RulesOf(state).needsLevel)
        timerHold.Pause(PauseReason::Menu);
    if (Rules().menuSounds)
        game->PlaySoundMenuToggled(true);
}

void ActiveGame::CloseMenu()
{
    menu->SetActive(false);
    if (state == ActiveGameState::Playing)
        ResumeTimerUnlessHeld(PauseReason::Menu);
    if (Rules().menuSounds)
        game->PlaySoundMenuToggled(false);
}

void ActiveGame::HandleEnterKey()
{
    if (menu->IsActive())
        return;
    if (progress.shownScroll != NoScroll) {
        progress.shownScroll = NoScroll;
        ResumeTimerUnlessHeld(PauseReason::Scroll);
    }
    switch (state) {
    case ActiveGameState::IntroTitle:
        if (Rules().introAsksDifficulty)
            state = ActiveGameState::IntroChooseDifficulty;
        else
            OpenMenu();
        break;
    case ActiveGameState::IntroDifficultyChosen:
        state = ActiveGameState::IntroLastPicture;
        break;
    case ActiveGameState::IntroLastPicture:
        state = ActiveGameState::EnteringLevel;
        progress.targetLevel = 0;
        enteringLevelEnd = Clock::GetTicks() + LevelBannerMs;
        break;
    case ActiveGameState::WarpPrompt: {
        state = ActiveGameState::Playing;
        int32_t n = 0;
        for (const char digit : progress.warpDigits)
            n = n * 10 + (digit - '0');
        n -= Rules().firstWarpNumber;
        if (n >= 0 && n < game->GetMapArchive()->GetNumberOfLevels())
            progress.targetLevel = static_cast<uint8_t>(n);
        progress.warpDigits.clear();
        ResumeTimerUnlessHeld(PauseReason::Banner);
        break;
    }
    case ActiveGameState::GodModeBanner:
    case ActiveGameState::FreeItemsBanner:
    case ActiveGameState::Automap: {
        const PauseReason why = state == ActiveGameState::Automap ? PauseReason::Automap : PauseReason::Banner;
        state = ActiveGameState::Playing;
        ResumeTimerUnlessHeld(why);
        break;
    }
    default:
        break;
    }
}

void ActiveGame::ApplyLevelFixes(uint8_t index)
{
    const std::vector<LevelFix>& fixes = Rules().levelFixes;
    const bool preventSoftlock = settings->GetBool(SettingPreventSoftlock).IsEnabled();
    const auto applies = [&](const LevelFix& fix) {
        return fix.levelIndex == index && (!fix.preventSoftlock || preventSoftlock);
    };
    // The fixes of a level belong together and are for the original's size: a smaller level
    // keeps all its tiles, and the log says why.
    for (const LevelFix& fix : fixes) {
        // All fixes are checked before any is applied, so one fix outside a smaller level skips
        // every fix for that level.
        if (applies(fix) && (fix.x >= level->GetWidth() || fix.y >= level->GetHeight())) {
            Log::Instance().Append("WARNING: Level " + std::to_string(index) + " of " +
                                   game->GetMapArchive()->GetFileName() + " is too small for its fix at (" +
                                   std::to_string(fix.x) + "," + std::to_string(fix.y) + "); it is left as it is");
            return;
        }
    }
    for (const LevelFix& fix : fixes)
        if (applies(fix))
            level->SetFloorTile(fix.x, fix.y, fix.floorValue);
}

void ActiveGame::StartLevel(uint8_t index)
{
    if (!LevelExists(index))
        return;
    const Actor* oldPlayer = level ? level->GetPlayer() : nullptr;
    // Health carries over from the old player. After NewGame or EndGame there is no level, so the
    // start is 100.
    const int16_t health = oldPlayer ? oldPlayer->GetHealth() : FullHealth;
    level.reset();
    level = std::make_unique<Level>(std::move(*game->GetMapArchive()->GetLevelFromStart(index)));

    ApplyLevelFixes(index);

    game->SpawnActors(*level, progress.difficulty);
    if (Actor* player = level->GetPlayer()) {
        view.GetScene().SetCameraPosition(player->GetX(), player->GetY(), player->GetAngle(),
                                          settings->GetEnum(SettingCameraPosition).GetIndex() == 1);
        player->SetHealth(health);
    }
    automapView.CentreOnPlayer(*level, settings->GetEnum(SettingAutomapMode).GetIndex());
    statistics.Init(*level);

    // The zeroed times make the next TakeFrameTimes return false, so the new level's first frame
    // only records times.
    actualMs = 0;
    previousActualMs = 0;
    gameMs = 0;
    previousGameMs = 0;
    mouseForwardTime = 0;
    mouseBackwardTime = 0;
    timer.Reset();
    playerActions.Reset();
    // Keys held when the last level was left (the walk into its exit) must not move the
    // player on the new level's first frame: the held flags are read again only in play.
    ClearMovementActions();
    chargeMeter.Reset(settings->GetBool(SettingManaBar).IsEnabled());
    // Difficulty 0 greets with NOVICE and any other with WARRIOR. The end time is absolute, 3000
    // ms after the timer restart just above.
    progress.statusMessage = progress.difficulty != 0 ? WarriorMessage : NoviceMessage;
    progress.statusMessageEnd = DifficultyMessageEnd;
    progress.targetLevel = index;
}

void ActiveGame::NewGame()
{
    ForgetGameInProgress();
    state = ActiveGameState::EnteringLevel;
    inventory.Reset();
    DeleteLevel();
    // The banner time is counted from now. The level itself is built later by Think, because none
    // exists after DeleteLevel.
    enteringLevelEnd = Clock::GetTicks() + LevelBannerMs;
    progress.targetLevel = 0;
    score.Reset();
}

void ActiveGame::ForgetGameInProgress()
{
    progress.chestOpen = false;
    inventory.ClearPendingItems();
    doors.Forget();
    progress.shownScroll = NoScroll;
}

void ActiveGame::StartMusicIfEnabled()
{
    // Music starts only in a state that is in play with the menu closed. Otherwise it waits for a
    // later start.
    if (IsMusicEnabled() && RulesOf(state).inPlay && !menu->IsActive())
        game->GetAudioPlayer()->StartMusic(0);
}

void ActiveGame::ReadScroll(uint8_t index)
{
    // A scroll the player does not own, or any scroll in a game without scrolls, is not shown.
    if (inventory.GetScroll(index) == 0 || !gameHasScrolls)
        return;
    timerHold.Pause(PauseReason::Scroll);
    progress.shownScroll = index;
}

bool ActiveGame::IsControlActionActive(ControlAction action) const
{
    const KeyBindings& bindings = settings->GetKeyBindings();
    // An action is active if any bound key or bound mouse button is held.
    for (const int32_t key : bindings.GetBoundKeys(action))
        if (input->IsKeyHeld(key))
            return true;
    for (const uint8_t button : bindings.GetBoundMouseButtons(action))
        if (input->IsMouseButtonHeld(button))
            return true;
    return false;
}

bool ActiveGame::IsControlActionTriggered(ControlAction action) const
{
    const KeyBindings& bindings = settings->GetKeyBindings();
    for (const int32_t key : bindings.GetBoundKeys(action))
        if (input->IsKeyNewlyPressed(key))
            return true;
    for (const uint8_t button : bindings.GetBoundMouseButtons(action))
        if (input->IsMouseButtonNewlyPressed(button))
            return true;
    return false;
}

void ActiveGame::ClearMovementActions()
{
    static constexpr ControlAction cleared[] = {
        ControlAction::MoveForward, ControlAction::MoveBackward, ControlAction::Shoot,
        ControlAction::ShootZappper, ControlAction::ShootXterm, ControlAction::StrafeLeft,
        ControlAction::StrafeRight, ControlAction::TurnLeft, ControlAction::TurnRight,
        ControlAction::QuickTurn, ControlAction::Run,
    };
    for (const ControlAction action : cleared)
        playerActions.SetActive(action, false);
}

void ActiveGame::DeleteLevel() { level.reset(); }

const GameRules& ActiveGame::Rules() const { return game->GetRules(); }

bool ActiveGame::IsSoundBusy() const
{
    // What AudioPlayer::IsPlaying asks; the sound manager answers it with or without a player.
    return IsSoundEffectPlaying();
}

bool ActiveGame::IsMusicEnabled() const
{
    // Music counts as enabled only when the game's music setting is at the Adlib index.
    return settings->GetEnum(Rules().musicSetting).GetIndex() == static_cast<uint8_t>(MusicMode::Adlib);
}

void ActiveGame::StopMusic()
{
    game->GetAudioPlayer()->StopMusic();
}

TimerHolds ActiveGame::GetTimerHolds() const
{
    // Collects every hold that is still in force, so that releasing one reason can take the others
    // into account.
    TimerHolds holds;
    holds.menu = menu->IsActive();
    holds.chest = progress.chestOpen;
    holds.scroll = progress.shownScroll != NoScroll;
    holds.doorMessage = doors.IsMessageShown();
    holds.fade = progress.fadeStart != 0;
    return holds;
}

void ActiveGame::ResumeTimerUnlessHeld(PauseReason why) { timerHold.Release(why, GetTimerHolds()); }
