#pragma once
#include "tests/app/ExpectedScreen.h"
#include "tools/forge/EditionFolderWriter.h"
#include "tools/forge/FittedShapeWriter.h"

#include "platform/GameId.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Where the generated intro pictures of Ossel, Wyrmfallow and Thornreach write their words,
// for the tests that read them on the screen.

// A picture file as the games load it: its size and its own position; all 0 when it cannot
// be read.
struct ShapeFile {
    uint16_t width = 0;
    uint16_t height = 0;
    int16_t x = 0;
    int16_t y = 0;
};
ShapeFile LoadShapeFile(const std::filesystem::path& path);

// The intro's picture files that wait for a key, by the edition's names.
struct IntroFiles {
    std::string question;   // drawn at its own position
    std::string background; // of the chosen difficulty, at (0, 0)
    std::string novice;     // at (16, 192)
    std::string warrior;    // at (16, 192)
    std::string last;       // at (0, 0)
    std::string firstPage;  // the first page after the title, at its own position
};
IntroFiles IntroFilesOf(GameId id);

// A caption line of a generated picture whose top left is at (x, y): its area on the logical
// screen, with a margin of whole pixels of the line's own size.
LogicalRect CaptionArea(const FittedShapeWriter::CaptionLine& line, int x, int y);
// The lines of a picture file's caption between the edition's name and the file's own name,
// as the picture of `shape`'s size lays them out; none when they do not all fit.
std::vector<FittedShapeWriter::CaptionLine> CaptionRoleLines(const EditionFiles& files, const std::string& name,
                                                             const ShapeFile& shape);
