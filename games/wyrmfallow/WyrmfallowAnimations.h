#pragma once
#include "engine/ActorDefinition.h"

// The state maps of Wyrmfallow's actor kinds, one per kind; the five teleporters share one, as do
// the player's two missile kinds. The actor kinds copy them into their definitions.
struct WyrmfallowStateMaps {
    // Obstacle, items, melee monsters and flat scenery.
    ActorStateMap kind12;
    ActorStateMap kind21;
    ActorStateMap kind24;
    ActorStateMap kind54;
    ActorStateMap kind58;
    ActorStateMap kind63;
    ActorStateMap kind80;
    ActorStateMap kind81;
    ActorStateMap kind82;
    ActorStateMap kind83;
    ActorStateMap kind84;
    ActorStateMap kind85;
    ActorStateMap kind86;
    ActorStateMap kind87;
    ActorStateMap kind88;
    ActorStateMap kind89;
    ActorStateMap kind90;
    ActorStateMap kind91;
    ActorStateMap kind92;
    // Blasts, obstacles, time stop, gems, shooters and their missiles, the hazard.
    ActorStateMap kind4;
    ActorStateMap kind14;
    ActorStateMap kind15;
    ActorStateMap kind20;
    ActorStateMap kind26;
    ActorStateMap kind40;
    ActorStateMap kind42;
    ActorStateMap kind43;
    ActorStateMap kind41;
    ActorStateMap kind44;
    ActorStateMap kind60;
    ActorStateMap kind61;
    ActorStateMap kind73;
    ActorStateMap kind76;
    ActorStateMap kind93;
    // The player, items, keys, monsters and missiles.
    ActorStateMap kind11;
    ActorStateMap kind22;
    ActorStateMap kind23;
    ActorStateMap kind35;
    ActorStateMap kind36;
    ActorStateMap kind37;
    ActorStateMap kind38;
    ActorStateMap kind51;
    ActorStateMap kind65;
    ActorStateMap kind56;
    ActorStateMap kind59;
    ActorStateMap kind62;
    ActorStateMap kind64;
    ActorStateMap kinds70And71;
    ActorStateMap kind72;
    ActorStateMap kind74;
    ActorStateMap kind75;
    // Obstacles, the exit gate, teleporters, scenery, the chest, touch monsters, the wall changer.
    ActorStateMap kind1;
    ActorStateMap kind2;
    ActorStateMap kind3;
    ActorStateMap kind5;
    ActorStateMap kinds6To10;
    ActorStateMap kind13;
    ActorStateMap kind25;
    ActorStateMap kind50;
    ActorStateMap kind52;
    ActorStateMap kind53;
    ActorStateMap kind55;
    ActorStateMap kind57;
};

// Made afresh on every call, from nothing but constants, so it does not depend on the order in
// which source files start up.
WyrmfallowStateMaps MakeWyrmfallowStateMaps();
