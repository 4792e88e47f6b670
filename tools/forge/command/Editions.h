#pragma once
// The complete folder of each of the five editions, as the generator writes it, from the
// editions' registry: the games' own layouts, the files by which each folder is recognised and
// the page files of each game. Kept in a header so that the generator command and the games'
// tests describe the same folders.
#include "games/GameEditions.h"
#include "platform/GameId.h"
#include "tools/forge/EditionFolderWriter.h"

#include <stdexcept>
#include <string>

inline EditionFiles GetEditionFiles(const GameEdition& edition)
{
    EditionFiles files;
    files.sizedFiles = *edition.files;
    files.graphics = edition.graphics;
    files.audio = edition.audio;
    files.map = edition.map;
    files.pageFiles = *edition.pageFiles;
    files.helpText = edition.helpText;
    return files;
}

// Throws std::invalid_argument for an id that names no edition.
inline EditionFiles GetEditionFiles(GameId id)
{
    const GameEdition* edition = FindGameEdition(id);
    if (!edition)
        throw std::invalid_argument("no edition has the id " + std::to_string(static_cast<int>(id)));
    return GetEditionFiles(*edition);
}
