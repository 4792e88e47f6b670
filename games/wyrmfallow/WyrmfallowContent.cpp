/*
 * Puts together every constant Wyrmfallow hands to the engine. Rules() lists where its running
 * game differs from the other games. Make() fills a GameContent from those rules, the shared view
 * area and the tables held by the data-file, actor-kind and placement files. Get() builds that
 * object once and returns the same one afterwards. The actor definitions and the placement table
 * are stored as pointers to the objects their getters return by reference.
 */
#include "games/wyrmfallow/WyrmfallowContent.h"

#include "games/wyrmfallow/WyrmfallowActorKinds.h"
#include "games/wyrmfallow/WyrmfallowDataFiles.h"
#include "games/wyrmfallow/WyrmfallowPlacement.h"

namespace WyrmfallowContent {

namespace {

// Kept as one constant so the view area and the charge meter's centre, which Make() derives from
// it, always agree.
constexpr ViewArea viewArea{0, 120, 320, 120};

// Where Wyrmfallow's running game differs from the other games'.
GameRules Rules()
{
    // Designated initializers must follow GameRules' member order. Per the inline notes, kind 56
    // takes pain on one hit in 8, and kind 61 chases at 1200 only in its default state.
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
        .unnamedLevelBanner = "You enter a new area ...",
        .levelFixes = {
            // level, needs the prevent-softlock setting, tile x, tile y, floor value
            {0, true, 29, 24, 8},
            {0, true, 2, 19, 256},
        },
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
            {56, 8},
        },
        .chaseSpeeds = {
            // kind, only in the default state, speed
            {61, true, 1200},
        },
    };
}

// Called only by Get(), so it runs once per process.
GameContent Make()
{
    // explosionKind, explodingWallKind and playerKind pick the actor-kind ids 20, 4 and 11. The
    // sounds list is positional: each slot's name is in its comment, and NoSound fills the slots
    // this game leaves silent.
    return GameContent{
        .menuCursorPicture = 126,
        .radarNeedleSprite = 349,
        .savedGameFolderName = "Wyrmfallow",
        .cheatModifierKey = CheatModifierKey::Backspace,
        .wallTileSequences = WyrmfallowDataFiles::GetWallTileSequences(),
        .viewArea = viewArea,
        .shotChargeMeter = {ShotChargeMeterCentre(viewArea), 114, 12, 4},
        // Nothing reads this description of the DOS game's saved games.
        .dosSavedGameLayout = {"GRAVLUND WYRMFALLOW 3-D",
                               "0.01",
                               {17, 18, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 16},
                               {1, 4, 10, 11, 14, 12, 13, 15, 19, 26, 27, 0, 2, 6, 8, 9, 16, 17, 18, 20, 21, 22, 23, 24,
                                25}},
        .explosionKind = 20,
        .explodingWallKind = 4,
        .playerKind = 11,
        .actorDefinitions = &GetWyrmfallowActorDefinitions(),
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
                /* ScrollPickUp */ 7,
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
                /* ActorSoundB */ NoSound,
                /* ActorSoundC */ NoSound,
                /* MenuOpened */ 1,
                /* MenuClosed */ 2,
                /* Teleport */ 26,
                /* ActorSoundD */ NoSound,
            },
        .placement = &WyrmfallowPlacement::GetCodeTable(),
        .floorClearMarker = WyrmfallowPlacement::ClearEastMarker,
        .rules = Rules(),
    };
}

} // namespace

// Returns the same object on every call, and it lives until the program ends, so callers may keep
// the reference.
const GameContent& Get()
{
    // A function-local static is initialised on the first call only, and C++ makes concurrent
    // first calls wait for that one initialisation.
    static const GameContent content = Make();
    return content;
}

} // namespace WyrmfallowContent
