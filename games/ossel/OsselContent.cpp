#include "games/ossel/OsselContent.h"

#include "games/ossel/OsselActorKinds.h"
#include "games/ossel/OsselDataFiles.h"
#include "games/ossel/OsselPlacement.h"

namespace OsselContent {

namespace {

constexpr ViewArea viewArea{0, 120, 320, 120};

const SoundTable& Sounds()
{
    static const SoundTable sounds{
        /* ActorSoundA */ NoSound,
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
    };
    return sounds;
}

// Where Ossel's running game differs from the other games'. The editions differ only in
// the shareware title's F10 key, which opens the catalogue.
GameRules Rules(bool shareware)
{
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
        .extraPageOnF10AtTitle = shareware,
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
        .levelFixes = {
            // level, needs the prevent-softlock setting, tile x, tile y, floor value
            {5, false, 7, 17, 0},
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
        .painChances = {},
        .chaseSpeeds = {
            // kind, only in the default state, speed
            {61, true, 1200},
        },
    };
}

GameContent Make(bool shareware)
{
    return GameContent{
        .menuCursorPicture = 191,
        .radarNeedleSprite = 314,
        // Both editions keep their saved games in one folder.
        .savedGameFolderName = "Ossel",
        .cheatModifierKey = CheatModifierKey::F10,
        .wallTileSequences = OsselDataFiles::GetWallTileSequences(),
        .viewArea = viewArea,
        .shotChargeMeter = {ShotChargeMeterCentre(viewArea), 114, 11, 3},
        // Nothing reads this description of the DOS game's saved games.
        .dosSavedGameLayout = {"GRAVLUND OSSEL 3-D",
                               "0.93",
                               {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                               {0, 1, 2, 3, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                27}},
        .explosionKind = 20,
        .explodingWallKind = 4,
        .playerKind = 11,
        .actorDefinitions = &GetOsselActorDefinitions(),
        .sounds = Sounds(),
        .placement = &OsselPlacement::GetCodeTable(),
        .floorClearMarker = 0,
        .rules = Rules(shareware),
    };
}

} // namespace

const GameContent& Get(bool shareware)
{
    static const GameContent sharewareContent = Make(true);
    static const GameContent fullContent = Make(false);
    return shareware ? sharewareContent : fullContent;
}

} // namespace OsselContent
