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
#include "tools/forge/PagePictures.h"
#include "tools/forge/StatusBarPictures.h"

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
    // The keys each intro page takes: Enter goes on from the title and its pages, from the
    // chosen difficulty and from the last picture; N and W answer the difficulty question.
    // The title also gives way to the pages by itself after 5 seconds.
    std::map<std::string, std::string> roles{
        {file(first ? 5 : 8), "Title picture\nGoes on by itself in five seconds\nor press Enter to start"},
        {file(first ? 7 : 10), "Novice or Warrior?\nPress N for Novice or W for Warrior"},
        {file(first ? 6 : 9), "Difficulty page\nYour choice shows below\nPress Enter to go on"},
        {file(first ? 8 : 11), "You chose Novice"},
        {file(first ? 9 : 12), "You chose Warrior"},
        {file(first ? 4 : 7), "Last intro picture\nPress Enter to begin"}};
    const std::vector<int> pages = first ? std::vector<int>{12, 1, 2, 3, 11} : std::vector<int>{14, 1, 2, 3, 4, 5, 6};
    for (size_t i = 0; i < pages.size(); i++)
        roles[file(pages[i])] = "Intro page " + std::to_string(i + 1) + "\nPress Enter to start";
    return roles;
}

// The chosen difficulty's pictures, drawn at (16, 192): only their top 8 rows show.
inline std::map<std::string, FittedGraphicsWriter::Size> StripPictures(const std::string& extension)
{
    const bool first = extension == "OSL";
    const std::string dot = "." + extension;
    const FittedGraphicsWriter::Size strip{304, 8};
    return {{(first ? "SHP08" : "SHP11") + dot, strip}, {(first ? "SHP09" : "SHP12") + dot, strip}};
}

// The title picture, drawn at (20, 72): its room reaches to the screen's right and bottom
// edges.
inline std::map<std::string, FittedGraphicsWriter::Size> TitlePictures(const std::string& extension)
{
    return {{(extension == "OSL" ? "SHP05." : "SHP8.") + extension, {296, 128}}};
}

// Where the status bar of Ossel, Wyrmfallow and Thornreach writes its counts; null for
// Gravlund 3-D, whose bar is its own.
inline const StatusBarPictures::Places* StatusBarPlaces(GameId id)
{
    if (id == GameId::OsselV113 || id == GameId::OsselV124)
        return &StatusBarPictures::Ossel;
    if (id == GameId::Wyrmfallow || id == GameId::Thornreach)
        return &StatusBarPictures::Later;
    return nullptr;
}

// The pictures of Ossel's, Wyrmfallow's and Thornreach's status bars and their ending picture,
// made no larger than their places: the faces at (64, 134) or (80, 134) end above the health
// number at y 177 and the status line at y 189 and leave room for the item counts' captions,
// each gem keeps to its 8 columns at (256 + 8i, 173), the last one inside the screen, its
// number's digits one above the other, and the ending picture covers the 3-D view above the
// status bar.
inline std::map<uint16_t, FittedGraphicsWriter::PlacedPicture> PlacedPictures(GameId id)
{
    const StatusBarPictures::Places* bar = StatusBarPlaces(id);
    if (!bar)
        return {};
    const bool ossel = bar == &StatusBarPictures::Ossel;
    const std::vector<uint16_t> faces = ossel ? std::vector<uint16_t>{16, 18, 19, 20, 21}
                                              : std::vector<uint16_t>{6, 8, 9, 10, 11};
    const uint16_t firstGem = ossel ? 24 : 14;
    std::map<uint16_t, FittedGraphicsWriter::PlacedPicture> placed;
    for (uint16_t face : faces)
        placed[face] = {StatusBarPictures::FaceRoom(*bar), {}};
    for (uint16_t gem = 0; gem < 5; gem++)
        placed[static_cast<uint16_t>(firstGem + gem)] = {{8, 18}, {}};
    placed[4] = {{320, 120}, {"THE END", "The game is won", "Press any key for the menu"}};
    return placed;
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
    files.smallPictures.placed = PlacedPictures(edition.id);
    files.stripPictures = StripPictures(graphicsName.substr(graphicsName.find('.') + 1));
    // Gravlund 3-D draws many pictures at places of their own: they are drawn for them. The
    // others get their title pictures, the automap's backdrop walls and a status bar captioned
    // where they write its counts.
    if (edition.id == GameId::Gravlund3D) {
        Gravlund3DPictures::AddTo(files.smallPictures, edition.name);
    } else {
        files.titlePictures = TitlePictures(graphicsName.substr(graphicsName.find('.') + 1));
        PagePictures::AddBackdrops(files.smallPictures, *edition.map);
    }
    if (const StatusBarPictures::Places* bar = StatusBarPlaces(edition.id))
        StatusBarPictures::AddTo(files.smallPictures, *bar);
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
