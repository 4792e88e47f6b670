#pragma once
#include "engine/ActorDefinition.h"

#include <cstdint>

// The state maps of Ossel's actor kinds, the same for both editions. Kinds 6-10 (teleporters),
// 27-34 (scrolls) and 70-71 (player missiles) share one each; every other kind has its own.
enum class OsselStateMap : uint8_t {
    Obstacle1,     // kind 1
    Obstacle2,     // kind 2
    Obstacle3,     // kind 3
    ExplodingWall, // kind 4
    LevelExit,     // kind 5
    Teleporter,    // kinds 6-10
    Player,        // kind 11
    Explosion,     // kind 20
    ZapperCharge,  // kind 21
    Xterminator,   // kind 22
    CurePotion,    // kind 23
    Chest24,
    Chest25,
    TimeStop,      // kind 26
    Scroll,        // kinds 27-34
    Key35,
    Key36,
    Key37,
    Key38,
    Key39,
    Gem40,
    Gem41,
    Gem42,
    Gem43,
    Gem44,
    Monster50,
    Monster51,
    WallChanger,   // kind 52
    Monster53,
    Monster54,
    Monster55,
    Monster56,
    Monster57,
    Monster58,
    Monster59,
    Monster60,
    Monster61,
    Monster62,
    PlayerMissile, // kinds 70-71
    Missile72,
    Missile73,
    Missile74,
    Count
};

// Built on first use and never changed, so no start-up order between source files matters.
const ActorStateMap& GetOsselStateMap(OsselStateMap map);
