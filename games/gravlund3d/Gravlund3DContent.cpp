#include "games/gravlund3d/Gravlund3DContent.h"

#include "games/gravlund3d/Gravlund3DActorKinds.h"
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/gravlund3d/Gravlund3DDosSavedGames.h"

namespace Gravlund3DContent {

namespace {

constexpr ViewArea viewArea{0, 144, 264, 144};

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
    };
}

} // namespace

const GameContent& Get()
{
    static const GameContent content = Make();
    return content;
}

} // namespace Gravlund3DContent
