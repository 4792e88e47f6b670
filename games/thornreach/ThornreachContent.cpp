/*
 * Assembles the one GameContent record that describes Thornreach to the engine: its wall tile
 * sequences, DOS saved-game layout, actor kinds, placement code table, sound numbers and the
 * GameRules where it differs from the other games. Get builds it on first call through Make, which
 * calls Rules, and keeps it in a static. That first call also builds the actor definitions, and
 * with them the state maps they copy.
 */
#include "games/thornreach/ThornreachContent.h"

#include "games/thornreach/ThornreachActorKinds.h"
#include "games/thornreach/ThornreachDataFiles.h"
#include "games/thornreach/ThornreachDosSavedGames.h"
#include "games/thornreach/ThornreachPlacement.h"

namespace ThornreachContent {

namespace {

// Named once because both viewArea and the shot charge meter's centre are taken from it, so the
// two stay in step.
constexpr ViewArea viewArea{0, 120, 320, 120};

// Where Thornreach's running game differs from the other games'.
GameRules Rules()
{
    // Designated initialisers must follow GameRules' member order or the code does not compile. In
    // painChances, 64 takes pain on one hit in 5, and 57 and 62 on one in 8. In chaseSpeeds, 54
    // uses 1200 in any state, while 65 uses 1700 only in its default state.
    return GameRules{
        .chargedShot = false,
        .handBlinksWhenCharged = false,
        .zapperShotIsCharged = false,
        .handX = 120,
        .handBottom = 120,
        .menuSounds = true,
        .fullScreenMenu = false,
        .introAsksDifficulty = true,
        .helpPageOnF1 = true,
        .extraPageOnF10AtTitle = false,
        .farewellMessage = true,
        .musicSetting = SettingMusicBrackenset,
        .doorMessages = true,
        .everyDoorOpens = false,
        .exitNamedByWall = false,
        .firstWarpNumber = 0,
        .nextLevelCheat = false,
        .fadeOnLevelChange = false,
        .levelBannerPicture = 0,
        .unnamedLevelBanner = "A new challenge awaits you.",
        .levelFixes = {},
        .easyDamage = true,
        .hurtFlashValue = 12,
        .fadeOnDeath = false,
        .potionAdviceOnDeath = true,
        .statusLineAndRadar = true,
        .statusBarInEnding = true,
        .stickyWallsSetting = false,
        .wallBumpSound = NoSound,
        .fightersStrikeAtRandom = true,
        .painChances = {
            // kind, one hit in
            {64, 5},
            {57, 8},
            {62, 8},
        },
        .chaseSpeeds = {
            // kind, only in the default state, speed
            {54, false, 1200},
            {65, true, 1700},
        },
    };
}

GameContent Make()
{
    // The sounds list is positional: its labels are only comments, so entries must stay in the
    // order the engine's list expects, and inserting one shifts every later sound.
    // actorDefinitions and placement point at function-local statics that live for the whole run;
    // the wall tile sequences and saved-game layout are taken from their getters when Make runs.
    return GameContent{
        .menuCursorPicture = 207,
        .radarNeedleSprite = 372,
        .savedGameFolderName = "Thornreach",
        .cheatModifierKey = CheatModifierKey::Backspace,
        .wallTileSequences = ThornreachDataFiles::GetWallTileSequences(),
        .viewArea = viewArea,
        .shotChargeMeter = {ShotChargeMeterCentre(viewArea), 114, 11, 3},
        .dosSavedGameLayout = ThornreachDosSavedGames::GetLayout(),
        .explosionKind = 20,
        .explodingWallKind = 4,
        .playerKind = 11,
        .actorDefinitions = &GetThornreachActorDefinitions(),
        .sounds =
            {
                /* ActorSoundA */ 34,
                /* DoorLocked */ 27,
                /* PlayerHurtHealthy */ 16,
                /* PlayerHurtWounded */ 23,
                /* PlayerHurtDying */ 18,
                /* PotionPickUp */ 5,
                /* PotionUsed */ 11,
                /* ItemNotAvailable */ 13,
                /* ZapperPickUp */ 3,
                /* XterminatorPickUp */ 4,
                /* ScrollPickUp */ NoSound, // the game has no scrolls
                /* GemPickUp */ 28,
                /* KeyPickUp */ 6,
                /* PointsAdded */ 8,
                /* KeyUsed */ 12,
                /* ZapperFired */ 9,
                /* XterminatorFired */ 10,
                /* TimeStopStarted */ 31,
                /* TimeStopLastTick */ 32,
                /* TimeStopEvenTick */ 33,
                /* FootstepOn */ 14,
                /* FootstepOff */ 15,
                /* ActorSpawned */ 30,
                /* ShotFired */ 19,
                /* MissileBlocked */ 21,
                /* ChargedShot */ 29,
                /* ActorSoundB */ 36,
                /* ActorSoundC */ 35,
                /* MenuOpened */ 1,
                /* MenuClosed */ 2,
                /* Teleport */ 26,
                /* ActorSoundD */ 7,
            },
        .placement = &ThornreachPlacement::GetCodeTable(),
        .floorClearMarker = ThornreachPlacement::ClearEastMarker,
        .rules = Rules(),
    };
}

} // namespace

// Returns the same record on every call; Make runs only once.
const GameContent& Get()
{
    static const GameContent content = Make();
    return content;
}

} // namespace ThornreachContent
