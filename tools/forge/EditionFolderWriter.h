#pragma once
#include "audio/AudioArchiveLayout.h"
#include "data/GraphicsArchiveLayout.h"
#include "data/MapArchiveLayout.h"
#include "tools/forge/FittedGraphicsWriter.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// What a complete folder of one game edition holds: its three archives by their layouts, the
// files by which the folder is recognised with their exact sizes (the archives among them),
// the page files of its catalogue or hints, and whether it has a help text.
struct EditionFiles {
    const GraphicsArchiveLayout* graphics = nullptr;
    const AudioArchiveLayout* audio = nullptr;
    const MapArchiveLayout* map = nullptr;
    std::map<std::string, uint32_t> sizedFiles;
    std::vector<std::string> pageFiles;
    bool helpText = false;
    std::string name;                                // the edition's, as its pictures show it
    std::map<std::string, std::string> pictureRoles; // what each picture file is, by file name
    FittedGraphicsWriter::SmallPictures smallPictures; // its menu cursor and radar needle
};

// Writes such a folder with synthetic content: every recognised file at its exact size (the
// archives fitted to their layouts, the others SHP pictures that show the edition's name and
// their role), the page files as SHP pictures that say which hint or catalogue page they are,
// and HELP.TXT with page marks and centred lines. The same edition always gives the same bytes.
class EditionFolderWriter {
public:
    // Throws std::runtime_error when a file cannot be made or written.
    static void Write(const EditionFiles& edition, const std::filesystem::path& folder);
    static std::string HelpText();
    // The lines a page file shows: "Hint 3" or "Catalogue page 3" (by its extension HNT or
    // not) and what it is.
    static std::vector<std::string> PageCaption(const std::string& fileName, size_t number);
};
