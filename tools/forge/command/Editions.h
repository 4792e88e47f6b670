#pragma once
// The complete folder of each of the five editions, as the generator writes it: the games'
// own layouts, the files by which each folder is recognised and the page files of each game.
// Kept in a header so that the generator command and the games' tests describe the same
// folders.
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "games/ossel/OsselDataFiles.h"
#include "games/thornreach/ThornreachDataFiles.h"
#include "games/wyrmfallow/WyrmfallowDataFiles.h"
#include "platform/GameFileSizeTable.h"
#include "platform/GameId.h"
#include "tools/forge/EditionFolderWriter.h"

inline EditionFiles GetEditionFiles(GameId id)
{
    EditionFiles files;
    files.sizedFiles = GetGameFileSizeTable(id);
    switch (id) {
    case GameIdOsselV113:
    case GameIdOsselV124:
        files.graphics = &OsselDataFiles::GetGraphicsArchiveLayout(id);
        files.audio = &OsselDataFiles::GetAudioArchiveLayout();
        files.map = &OsselDataFiles::GetMapArchiveLayout();
        files.pageFiles = id == GameIdOsselV113 ? OsselDataFiles::GetCataloguePageFiles()
                                                : OsselDataFiles::GetHintPageFiles();
        files.helpText = true;
        break;
    case GameIdWyrmfallow:
        files.graphics = &WyrmfallowDataFiles::GetGraphicsArchiveLayout();
        files.audio = &WyrmfallowDataFiles::GetAudioArchiveLayout();
        files.map = &WyrmfallowDataFiles::GetMapArchiveLayout();
        files.pageFiles = WyrmfallowDataFiles::GetHintPageFiles();
        break;
    case GameIdThornreach:
        files.graphics = &ThornreachDataFiles::GetGraphicsArchiveLayout();
        files.audio = &ThornreachDataFiles::GetAudioArchiveLayout();
        files.map = &ThornreachDataFiles::GetMapArchiveLayout();
        files.pageFiles = ThornreachDataFiles::GetHintPageFiles();
        break;
    default:
        files.graphics = &Gravlund3DDataFiles::GetGraphicsArchiveLayout();
        files.audio = &Gravlund3DDataFiles::GetAudioArchiveLayout();
        files.map = &Gravlund3DDataFiles::GetMapArchiveLayout();
        break;
    }
    return files;
}
