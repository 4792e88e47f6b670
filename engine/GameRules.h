#pragma once
#include "platform/SettingId.h"

#include <cstdint>
#include <string>
#include <vector>

// A fix of level contents that would otherwise leave the player stuck: the floor value of
// one tile of one level.
struct LevelFix {
    uint8_t levelIndex;
    bool preventSoftlock; // applied only with the prevent-softlock setting on
    uint16_t x;
    uint16_t y;
    uint16_t floorValue;

    bool operator==(const LevelFix&) const = default;
};

// A kind that a surviving hit sends into pain only one time in `oneIn` (every time elsewhere).
struct PainChance {
    uint16_t kind;
    int32_t oneIn;

    bool operator==(const PainChance&) const = default;
};

// A kind that chases at a speed of its own instead of the kind's speed.
struct ChaseSpeed {
    uint16_t kind;
    bool onlyInDefaultState; // in any other state the kind walks at its own speed
    uint16_t speed;          // 1/65536 tile per tic

    bool operator==(const ChaseSpeed&) const = default;
};

// How one game's running game behaves where the games differ, filled in the game's own
// content record. The running game reads these fields and never the game's id, so a game's
// rule changes in that game's folder alone.
// No field has a default: each game's record states every rule, so a new rule is decided for
// every game where it is added.
struct GameRules {
    // Firing and the hand.
    bool chargedShot;            // holding fire charges a shot (else the hand rises and throws)
    bool handBlinksWhenCharged;  // a charged hand shows the next picture 8 tics of every 16
    bool zapperShotIsCharged;    // the Zapper's burst fires the charged kind (projectile + 1)
    int16_t handX;               // where the hand picture's left edge is drawn
    int16_t handBottom;          // the row the hand picture rises from

    // The menu, the pages and the title.
    bool menuSounds;             // the running game plays the menu's open and close sounds
    bool fullScreenMenu;         // the menu hides the 3-D view and the status area and has no box
    bool introAsksDifficulty;    // ENTER at the title asks the difficulty (else opens the menu)
    bool helpPageOnF1;           // F1 while playing shows the game's help page
    bool extraPageOnF10AtTitle;  // holding F10 at the title opens the menu's extra page
    bool farewellMessage;        // quitting shows the farewell on the status line
    SettingId musicSetting;      // the setting that turns the music on

    // Doors, exits and level changes.
    bool doorMessages;           // a door says why it stays shut and a key is used with a message
    bool everyDoorOpens;         // a door that is neither locked nor blocked opens (none leads out)
    bool exitNamedByWall;        // an exit's wall value above 180 names its level (else the floor below)
    uint8_t firstWarpNumber;     // the number the warp prompt gives the first level
    bool nextLevelCheat;         // the cheat key E goes on to the next level
    bool fadeOnLevelChange;      // a level change fades, stops the music and keeps its banner longer
    uint16_t levelBannerPicture; // the game's picture the level's banner shows over the view; 0: a boxed text
    std::string unnamedLevelBanner; // the banner of a level without a name
    std::vector<LevelFix> levelFixes;

    // The player and the status area.
    bool easyDamage;             // at difficulty 0 the player takes half and gives blows in quarters
    uint8_t hurtFlashValue;      // the border's value while the player is hurt
    bool fadeOnDeath;            // the view fades when the player dies
    bool potionAdviceOnDeath;    // a dead player with a potion is told to use it
    bool statusLineAndRadar;     // the running game draws the status line, time-stop count and radar
    bool statusBarInEnding;      // the status bar stays during the ending sequence
    bool stickyWallsSetting;     // the sticky-walls setting applies
    int16_t wallBumpSound;       // played when the player walks into a wall; NoSound none

    // The monsters.
    bool fightersStrikeAtRandom; // a melee kind strikes now and then without touching the player
    std::vector<PainChance> painChances;
    std::vector<ChaseSpeed> chaseSpeeds;

    bool operator==(const GameRules&) const = default;
};
