#include "games/gravlund3d/Gravlund3DContent.h"

#include "games/gravlund3d/Gravlund3DActorKinds.h"
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/gravlund3d/Gravlund3DDosSavedGames.h"

namespace Gravlund3DContent {

namespace {

constexpr ViewArea viewArea{0, 144, 264, 144};

// Where Gravlund 3-D's running game differs from the later games'.
GameRules Rules()
{
    return GameRules{
        .chargedShot = true,
        .handBlinksWhenCharged = true,
        .zapperShotIsCharged = true,
        .handX = 92,
        .handBottom = 144,
        // The game's own menu plays its sounds and fills the screen.
        .menuSounds = false,
        .fullScreenMenu = true,
        .introAsksDifficulty = false,
        .helpPageOnF1 = false,
        .extraPageOnF10AtTitle = false,
        .farewellMessage = false,
        .musicSetting = SettingMusic,
        .doorMessages = false,
        .everyDoorOpens = true,
        .exitNamedByWall = true,
        .firstWarpNumber = 1,
        .nextLevelCheat = true,
        .fadeOnLevelChange = true,
        // The last picture of the graphics file, drawn under the level's name.
        .levelBannerPicture = 159,
        // Not shown: the picture banner names every level.
        .unnamedLevelBanner = "A new challenge awaits you.",
        .levelFixes = {},
        .easyDamage = false,
        .hurtFlashValue = 5,
        .fadeOnDeath = true,
        .potionAdviceOnDeath = false,
        // The game's own status bar draws its status line; it has no radar.
        .statusLineAndRadar = false,
        .statusBarInEnding = false,
        .stickyWallsSetting = true,
        .wallBumpSound = 0,
        .fightersStrikeAtRandom = false,
        .painChances = {},
        .chaseSpeeds = {},
    };
}

GameContent Make()
{
    return GameContent{
        .menuCursorPicture = 95,
        .radarNeedleSprite = 0, // the game has no radar
        .savedGameFolderName = "Grv3D",
        .cheatModifierKey = CheatModifierKey::F10,
        .wallTileSequences = Gravlund3DDataFiles::GetWallTileSequences(),
        .viewArea = viewArea,
        .shotChargeMeter = {ShotChargeMeterCentre(viewArea), 138, 15, 7},
        // The game's own menu has no extra entry.
        .dosSavedGameLayout = Gravlund3DDosSavedGames::GetLayout(),
        .explosionKind = Gravlund3DKind::Explosion,
        .explodingWallKind = Gravlund3DKind::ExplodingWall,
        .playerKind = Gravlund3DKind::Player,
        .actorDefinitions = &GetGravlund3DActorDefinitions(),
        .sounds =
            {
                /* ActorSoundA */ NoSound,
                /* DoorLocked */ NoSound,
                /* PlayerHurtHealthy */ 16,
                /* PlayerHurtWounded */ 23,
                /* PlayerHurtDying */ 18,
                /* PotionPickUp */ 5,
                /* PotionUsed */ 11,
                /* ItemNotAvailable */ 13,
                /* ZapperPickUp */ 3,
                /* XterminatorPickUp */ 4,
                /* ScrollPickUp */ 7,
                /* GemPickUp */ NoSound,
                /* KeyPickUp */ 6,
                /* PointsAdded */ 8,
                /* KeyUsed */ 12,
                /* ZapperFired */ 9,
                /* XterminatorFired */ 10,
                /* TimeStopStarted */ NoSound,
                /* TimeStopLastTick */ NoSound,
                /* TimeStopEvenTick */ NoSound,
                /* FootstepOn */ 14,
                /* FootstepOff */ 15,
                /* ActorSpawned */ NoSound,
                /* ShotFired */ 19,
                /* MissileBlocked */ 21,
                /* ChargedShot */ 20,
                /* ActorSoundB */ NoSound,
                /* ActorSoundC */ NoSound,
                /* MenuOpened */ 1,
                /* MenuClosed */ 2,
                /* Teleport */ NoSound,
                /* ActorSoundD */ NoSound,
            },
        .placement = nullptr, // placed by the game's own table, Gravlund3DPlacement
        .floorClearMarker = 0,
        .rules = Rules(),
    };
}

} // namespace

const GameContent& Get()
{
    static const GameContent content = Make();
    return content;
}

} // namespace Gravlund3DContent
