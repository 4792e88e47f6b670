#pragma once
#include "data/SavedGameArchive.h"

#include <array>
#include <cstdint>
#include <string>

// The program's saved game (.sav), described once for writing and reading: the header,
// then the parts in their order with the versions that hold them. Each part describes its
// own fields: the inventory (PlayerInventory), the level's planes (SyncSavedLevelPlanes),
// its player and other actors (Level, each record through Actor), the fog of war (Level),
// the timer (GameTimer) and the score.

// The signature, the version, the game and the choices the game was started with.
struct SavedGameHeader {
    static constexpr std::array<uint8_t, 11> Signature = {'H', 'O', 'L', 'L', 'O', 'W', 'D', 'E', 'E', 'P', 0};

    SavedGameVersion version;
    uint8_t gameByte = 0; // the game id + 1 (see GetSavedGameGameByte); not compared on reading
    int32_t difficulty = 0;
    uint8_t godMode = 0;

    // Reading is false only when the file is too short for a signature (any eleven bytes
    // will do); the fields after it are read as far as they go, what is missing counts as 0.
    template <typename Self, typename Archive> static bool Sync(Self& header, Archive& archive)
    {
        std::array<uint8_t, Signature.size()> signature = Signature;
        if (!archive.Bytes(signature))
            return false;
        archive.U8(header.version.major);
        archive.U8(header.version.minor);
        archive.U8(header.gameByte);
        archive.I32(header.difficulty);
        archive.U8(header.godMode);
        return true;
    }
};

// Every part after the header, in the file's order. `parts` holds the `inventory`, the
// `level` (a pointer to it), the `timer` and the `score` (const when writing), and reads
// or writes the level's planes and actors with `SyncLevel(archive, refusal)`, which on
// reading makes the level and checks what it places. Reading is false, with what is wrong
// in `refusal`, for a damaged level part or a file that ends inside its timer or score; the
// parts read so far are then only fit to be dropped.
template <typename Archive, typename Parts>
bool SyncSavedGameParts(Archive& archive, Parts& parts, SavedGameVersion version, std::string& refusal)
{
    // A file that ends inside the inventory ends there: its level is not read from the
    // inventory's bytes, and is refused as missing.
    if (!parts.inventory.Sync(archive)) {
        if constexpr (Archive::Loading)
            archive.StopHere();
    }
    if (!parts.SyncLevel(archive, refusal))
        return false;
    if (version.HasFogOfWar() && !parts.level->SyncFogOfWar(archive)) {
        refusal = "Failed to read fog of war map from saved game";
        return false;
    }
    // A file that ends inside the timer or the score has lost them: a time and a score of 0
    // would be taken for the player's own.
    if (!parts.timer.Sync(archive)) {
        refusal = "Failed to read timer from saved game";
        return false;
    }
    if (version.HasScore() && !archive.U32(parts.score)) {
        refusal = "Failed to read score from saved game";
        return false;
    }
    return true;
}
