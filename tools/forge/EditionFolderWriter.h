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
    std::map<std::string, std::string> pictureRoles; // what each picture file is, by file name;
                                                     // a line feed begins a line of the caption
    // Pictures of which the games show only a strip, by file name: made at the strip's size,
    // showing their role alone.
    std::map<std::string, FittedGraphicsWriter::Size> stripPictures;
    // Title pictures, by file name, with the room the games draw them in: a black box no
    // larger than that with their caption (PagePictures::WriteTitle).
    std::map<std::string, FittedGraphicsWriter::Size> titlePictures;
    FittedGraphicsWriter::SmallPictures smallPictures; // its menu cursor, radar needle and the
                                                       // pictures whose place bounds their size
};

// Writes such a folder with synthetic content: every recognised file at its exact size (the
// archives fitted to their layouts, the others SHP pictures that show the edition's name and
// their role), the page files as SHP pictures that say which hint or catalogue page they are,
// and HELP.TXT with page marks and centred lines, each page ending in the keys that turn it.
// The same edition always gives the same bytes.
class EditionFolderWriter {
public:
    // Throws std::runtime_error when a file cannot be made or written.
    static void Write(const EditionFiles& edition, const std::filesystem::path& folder);
    static std::string HelpText();
    // The line that ends page `page` (from 0) of `pages` in HELP.TXT: the keys the help
    // overlay takes there.
    static std::string HelpPageKeys(int page, int pages);
    // The lines of a picture file's caption: the edition's name, its role's lines, its name.
    static std::vector<std::string> Caption(const EditionFiles& edition, const std::string& fileName);
    // The lines a page file shows: "Hint 3" or "Catalogue page 3" (by its extension HNT or
    // not) and what it is.
    static std::vector<std::string> PageCaption(const std::string& fileName, size_t number);
};
