/*
 * Builds a synthetic edition folder. It makes the folder, then writes the graphics, audio and map
 * archives fitted to their layouts, checking each one against the size the folder's file list
 * gives it. It then fills every other listed file with a picture of exactly its listed size: a
 * strip picture, a title picture or a captioned shape, tried in that order. Page files follow as
 * 320 x 200 ILBM pictures in a container, and HELP.TXT comes last when the edition asks for it. A
 * running index, counted over the listed files and then the page files, is passed to each picture
 * writer.
 */
#include "tools/forge/EditionFolderWriter.h"

#include "tools/forge/FittedAudioWriter.h"
#include "tools/forge/FittedGraphicsWriter.h"
#include "tools/forge/FittedMapWriter.h"
#include "tools/forge/FittedShapeWriter.h"
#include "tools/forge/IlbmWriter.h"
#include "tools/forge/PagePictures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // Truncates any existing file. A failure to open or to write leaves the stream failed, so the
    // one check after the write catches both.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void ExpectSize(const std::map<std::string, uint32_t>& sizes, const std::string& name, size_t size)
{
    const auto it = sizes.find(name);
    // A name absent from the file list passes unchecked; only a listed name whose size differs
    // throws. For example, a list size of 1000 against a layout of 1024 bytes throws.
    if (it != sizes.end() && it->second != size)
        throw std::runtime_error(name + " is " + std::to_string(size) + " bytes by its layout, but " +
                                 std::to_string(it->second) + " by the folder's file list");
}

} // namespace

std::string EditionFolderWriter::HelpText()
{
    // '@' ends a page, '^' centres a line, lines end in CR LF.
    std::string text;
    const char* topics[] = {"MOVING", "FIGHTING", "DOORS AND KEYS", "ITEMS"};
    // Four topics give four pages. The heading numbers pages from 1, while HelpPageKeys takes them
    // from 0.
    const int pages = static_cast<int>(std::size(topics));
    for (int page = 0; page < pages; page++) {
        const std::string topic = topics[page];
        text += "^HELP PAGE " + std::to_string(page + 1) + ": " + topic + "\r\n\r\n";
        for (int line = 1; line <= 6; line++)
            text += "Line " + std::to_string(line) + " of the page about " + topic +
                    ", generated text in place of the game's own help.\r\n";
        // Each page ends with a blank line, the centred key line, then a line holding only '@'.
        text += "\r\n^" + HelpPageKeys(page, pages) + "\r\n@\r\n";
    }
    return text;
}

std::string EditionFolderWriter::HelpPageKeys(int page, int pages)
{
    // The help overlay turns on Right or Down and back on Left or Up, and stays on its last
    // and first page; only Esc leaves it, for the game.
    const std::string back = "Esc: back to the game";
    // With 4 pages, page 0 offers only the next page and Esc, pages 1 and 2 add "Left or Up", and
    // page 3 gets the last-page line. With 1 page, that page gets the last-page line.
    if (page + 1 < pages)
        return "Right or Down: next page   " + std::string(page > 0 ? "Left or Up: page before   " : "") + back;
    return "Last page   Left or Up: page before   " + back;
}

std::vector<std::string> EditionFolderWriter::Caption(const EditionFiles& edition, const std::string& fileName)
{
    std::vector<std::string> caption{edition.name};
    const auto found = edition.pictureRoles.find(fileName);
    const std::string role = found == edition.pictureRoles.end() ? fileName : found->second;
    // Splits the role at each line feed; when find gives npos, substr takes the rest of the
    // string. For example, "Title\nscreen" gives {name, "Title", "screen", fileName}. A trailing
    // line feed adds an empty line.
    for (size_t from = 0;;) {
        const size_t end = role.find('\n', from);
        caption.push_back(role.substr(from, end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    caption.push_back(fileName);
    return caption;
}

std::vector<std::string> EditionFolderWriter::PageCaption(const std::string& fileName, size_t number)
{
    // The test is case-sensitive and needs a character before ".HNT", so "a.hnt" counts as a
    // catalogue page.
    const bool hint = fileName.size() > 4 && fileName.compare(fileName.size() - 4, 4, ".HNT") == 0;
    return {(hint ? "Hint " : "Catalogue page ") + std::to_string(number),
            "this page is generated test text", fileName};
}

void EditionFolderWriter::Write(const EditionFiles& edition, const std::filesystem::path& folder)
{
    std::error_code error;
    // The error_code form reports failure instead of throwing; a folder that already exists is not
    // an error.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error("cannot make " + folder.string() + ": " + error.message());

    const std::vector<uint8_t> graphics =
        FittedGraphicsWriter::Write(*edition.graphics, edition.smallPictures).file;
    // Each archive is checked before it is written, so a size mismatch throws with the archives
    // before it already on disk.
    ExpectSize(edition.sizedFiles, edition.graphics->fileName, graphics.size());
    WriteFile(folder / edition.graphics->fileName, graphics);
    const std::vector<uint8_t> audio = FittedAudioWriter::Write(*edition.audio).file;
    ExpectSize(edition.sizedFiles, edition.audio->fileName, audio.size());
    WriteFile(folder / edition.audio->fileName, audio);
    const std::vector<uint8_t> map = FittedMapWriter::Write(*edition.map).file;
    ExpectSize(edition.sizedFiles, edition.map->fileName, map.size());
    WriteFile(folder / edition.map->fileName, map);

    // The index goes up for every listed name, archives included, so each picture gets its 1-based
    // position in the map's name order. Page files continue the count from there.
    uint32_t index = 0;
    for (const auto& [name, size] : edition.sizedFiles) {
        index++;
        if (name == edition.graphics->fileName || name == edition.audio->fileName || name == edition.map->fileName)
            continue;
        // A strip picture shows only its role, or its file name when it has none, not the full
        // caption with the edition's name.
        const auto strip = edition.stripPictures.find(name);
        if (strip != edition.stripPictures.end()) {
            const auto role = edition.pictureRoles.find(name);
            const std::string text = role == edition.pictureRoles.end() ? name : role->second;
            WriteFile(folder / name,
                      FittedShapeWriter::WriteStrip(size, strip->second.width, strip->second.height, text).file);
            continue;
        }
        if (const auto title = edition.titlePictures.find(name); title != edition.titlePictures.end()) {
            WriteFile(folder / name, PagePictures::WriteTitle(size, title->second, Caption(edition, name)).file.file);
            continue;
        }
        WriteFile(folder / name, FittedShapeWriter::Write(index, size, Caption(edition, name)).file);
    }
    // Page numbers count only page files, from 1, in list order, apart from the shared index.
    size_t page = 0;
    for (const std::string& name : edition.pageFiles) {
        index++;
        // A full-screen page of its natural size.
        const IndexedImage picture = FittedShapeWriter::Picture(index, 320, 200, PageCaption(name, ++page));
        WriteFile(folder / name, FittedShapeWriter::Container(IlbmWriter::Write(picture, {})));
    }
    if (edition.helpText) {
        const std::string text = HelpText();
        WriteFile(folder / "HELP.TXT", std::vector<uint8_t>(text.begin(), text.end()));
    }
}
