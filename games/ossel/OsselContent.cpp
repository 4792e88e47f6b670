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

GameContent Make()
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
    };
}

} // namespace

const GameContent& Get()
{
    static const GameContent content = Make();
    return content;
}

} // namespace OsselContent
