#pragma once
// The complete folder of each of the five editions, as the generator writes it, from the
// editions' registry: the games' own layouts, the files by which each folder is recognised and
// the page files of each game. Kept in a header so that the generator command and the games'
// tests describe the same folders.
#include "engine/GameContent.h"
#include "games/GameEditions.h"
#include "platform/GameId.h"
#include "tools/forge/EditionFolderWriter.h"
#include "tools/forge/Gravlund3DPictures.h"

#include <map>
#include <stdexcept>
#include <string>

// What each intro picture of the games is, as their intros show them; other pictures are
// named by their file.
inline std::map<std::string, std::string> PictureRoles(const std::string& extension)
{
    const bool first = extension == "OSL"; // two-digit file numbers
    const auto file = [&](int n) {
        return "SHP" + std::string(first && n < 10 ? "0" : "") + std::to_string(n) + "." + extension;
    };
    std::map<std::string, std::string> roles{{file(first ? 5 : 8), "Title picture"},
                                             {file(first ? 7 : 10), "Difficulty question"},
                                             {file(first ? 6 : 9), "Difficulty page"},
                                             {file(first ? 8 : 11), "Novice picture"},
                                             {file(first ? 9 : 12), "Warrior picture"},
                                             {file(first ? 4 : 7), "Last intro picture"}};
    const std::vector<int> pages = first ? std::vector<int>{12, 1, 2, 3, 11} : std::vector<int>{14, 1, 2, 3, 4, 5, 6};
    for (size_t i = 0; i < pages.size(); i++)
        roles[file(pages[i])] = "Intro page " + std::to_string(i + 1);
    return roles;
}

inline EditionFiles GetEditionFiles(const GameEdition& edition)
{
    EditionFiles files;
    files.sizedFiles = *edition.files;
    files.graphics = edition.graphics;
    files.audio = edition.audio;
    files.map = edition.map;
    files.pageFiles = *edition.pageFiles;
    files.helpText = edition.helpText;
    files.name = edition.name;
    const std::string graphicsName = edition.graphics->fileName;
    files.pictureRoles = PictureRoles(graphicsName.substr(graphicsName.find('.') + 1));
    // Gravlund 3-D's menu draws no cursor: its picture of that number stays a numbered picture.
    const bool menuDrawsCursor = edition.id != GameId::Gravlund3D;
    files.smallPictures = {menuDrawsCursor ? edition.content->menuCursorPicture : uint16_t{0},
                           edition.content->radarNeedleSprite};
    // Gravlund 3-D draws many pictures at places of their own: they are drawn for them.
    if (edition.id == GameId::Gravlund3D)
        Gravlund3DPictures::AddTo(files.smallPictures, edition.name);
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
