// hollowdeep-forge: writes synthetic game data files with the generator library.
//
//   hollowdeep-forge graphics FOLDER [--full] [--name NAME]
//       a graphics archive of the generator's small (or second-game-sized) layout and its
//       Huffman dictionary (NAME.dictionary); prints the layout's chunk indices and offsets
//   hollowdeep-forge maps FOLDER [--levels N] [--full] [--name NAME]
//       a map archive of N generated levels (64 x 64 with --full); prints the level offsets
//   hollowdeep-forge shp FILE [--width W] [--height H] [--x X] [--y Y] [--pad BYTES] [--raw]
//       an SHP picture of the generator's pattern (ByteRun1 rows, or raw rows with --raw)
//   hollowdeep-forge GAMEID FOLDER      (GAMEID 0 to 4)
//       the complete folder of that edition, which the program takes for the game's own
//   hollowdeep-forge all FOLDER
//       all five: the shareware edition in FOLDER, the others in its sub-folders Ossel,
//       Wyrmfallow, Thornreach and Grv3D, where the program started in FOLDER looks for them
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/command/Editions.h"
#include "tools/forge/IlbmWriter.h"
#include "tools/forge/MapArchiveWriter.h"
#include "tools/forge/ShpWriter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string target;
    std::map<std::string, std::string> values; // "--name" -> "value" ("" for flags)
    bool Has(const std::string& key) const { return values.count(key) != 0; }
    std::string Text(const std::string& key, const std::string& fallback) const
    {
        const auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    long Number(const std::string& key, long fallback) const
    {
        const auto it = values.find(key);
        return it == values.end() ? fallback : std::stol(it->second);
    }
};

void Save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    std::printf("wrote %s (%zu bytes)\n", path.string().c_str(), bytes.size());
}

void WriteGraphics(const Options& options)
{
    const bool full = options.Has("--full");
    GraphicsArchiveLayout indices = full ? GraphicsArchiveWriter::FullLayout() : GraphicsArchiveWriter::SmallLayout();
    indices.fileName = options.Text("--name", indices.fileName);
    const auto forged = GraphicsArchiveWriter::Forge(indices, {}, full);
    Save(std::filesystem::path(options.target) / indices.fileName, forged->file);
    Save(std::filesystem::path(options.target) / (indices.fileName + ".dictionary"),
         std::vector<uint8_t>(forged->dictionary.begin(), forged->dictionary.end()));
    const GraphicsArchiveLayout& l = forged->layout;
    std::printf("chunk indices: %u %u %u %u %u %u %u %u %u %u %u %u %u %u\n", l.firstPicture,
                l.transparentPicturesAfter, l.transparentPicturesBefore, l.firstMaskedPicture, l.firstSprite,
                l.tile8Chunk, l.maskedTile8Chunk, l.firstTile16, l.lastTile16, l.firstMaskedTile16,
                l.lastMaskedTile16, l.firstLevelText, l.lastLevelText, l.handPicture);
    std::printf("chunk offsets:");
    for (int32_t offset : forged->offsets)
        std::printf(" %d", offset);
    std::printf("\n");
}

void WriteMaps(const Options& options)
{
    const auto forged = MapArchiveWriter::Forge(static_cast<uint16_t>(options.Number("--levels", 3)),
                                                options.Has("--full"), options.Text("--name", "GAMEMAPS.TST"));
    Save(std::filesystem::path(options.target) / forged->layout.fileName, forged->file);
    std::printf("level offsets:");
    for (uint32_t offset : forged->layout.levelOffsets)
        std::printf(" %u", offset);
    std::printf("\n");
}

void WriteShp(const Options& options)
{
    const IndexedImage image = IndexedImage::Pattern(0, static_cast<uint32_t>(options.Number("--width", 318)),
                                                     static_cast<uint32_t>(options.Number("--height", 200)), false);
    IlbmOptions ilbm;
    ilbm.originX = static_cast<int16_t>(options.Number("--x", 0));
    ilbm.originY = static_cast<int16_t>(options.Number("--y", 0));
    ilbm.compression = options.Has("--raw") ? 0 : 1;
    Save(options.target, ShpWriter::Write(IlbmWriter::Write(image, ilbm), 2,
                                          static_cast<size_t>(options.Number("--pad", 0))));
}

void WriteEditions(const std::string& which, const Options& options)
{
    const std::filesystem::path folder = options.target;
    for (const GameEdition& edition : GetGameEditions()) {
        if (which != "all" && which != std::to_string(static_cast<int>(edition.id)))
            continue;
        const char* subFolder = edition.storePackSubFolder;
        const std::filesystem::path target = which == "all" && subFolder ? folder / subFolder : folder;
        EditionFolderWriter::Write(GetEditionFiles(edition), target);
        std::printf("wrote %s in %s\n", edition.name, target.string().c_str());
    }
}

int Usage()
{
    std::fprintf(stderr, "usage: hollowdeep-forge graphics FOLDER [--full] [--name NAME]\n"
                         "       hollowdeep-forge maps FOLDER [--levels N] [--full] [--name NAME]\n"
                         "       hollowdeep-forge shp FILE [--width W] [--height H] [--x X] [--y Y] [--pad BYTES] [--raw]\n"
                         "       hollowdeep-forge 0|1|2|3|4|all FOLDER\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::function<void(const Options&)>> commands{
        {"graphics", WriteGraphics},
        {"maps", WriteMaps},
        {"shp", WriteShp},
    };
    std::vector<std::string> editionCommands = {"all"};
    for (const GameEdition& edition : GetGameEditions())
        editionCommands.push_back(std::to_string(static_cast<int>(edition.id)));
    for (const std::string& which : editionCommands)
        commands[which] = [which](const Options& options) { WriteEditions(which, options); };
    if (argc < 3 || !commands.count(argv[1]))
        return Usage();
    Options options;
    options.target = argv[2];
    for (int i = 3; i < argc; i++) {
        const std::string key = argv[i];
        const bool flag = key == "--full" || key == "--raw";
        if (key.rfind("--", 0) != 0 || (!flag && i + 1 >= argc))
            return Usage();
        options.values[key] = flag ? "" : argv[++i];
    }
    try {
        commands.at(argv[1])(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hollowdeep-forge: %s\n", e.what());
        return 1;
    }
    return 0;
}
