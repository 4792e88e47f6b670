/*
 * Builds sight-test levels from text rows over a fixed wall table, and forges a Huffman-coded
 * graphics archive in memory. FromRows turns each character into a wall value and points the
 * planes at the shared table and a level info; RoomInRing supplies a ring corridor around a closed
 * room. ForgedGraphics sizes every chunk of the full layout, swaps in the given level texts and
 * encodes the chunks in order. It hands the archive offsets and a dictionary that it keeps as
 * members.
 */
#include "tests/support/engine/SightTestLevels.h"

#include "platform/ByteReader.h"
#include "tests/support/engine/TestLevels.h"
#include "tools/forge/GraphicsArchiveWriter.h"

#include <stdexcept>

namespace SightTestLevels {

uint16_t WestEastTexture(uint16_t wallValue)
{
    // Wall value n gets textures 200 + 2n and 201 + 2n, so value 3 gets 206 and 207 and no two
    // values share a texture.
    return static_cast<uint16_t>(200 + 2 * wallValue);
}

uint16_t NorthSouthTexture(uint16_t wallValue)
{
    return static_cast<uint16_t>(201 + 2 * wallValue);
}

const std::vector<WallInfo>& WallTable()
{
    // Built once, on the first call, and indexed by wall value 0-11; the characters 'a' and 'b' in
    // FromRows give 10 and 11.
    static const std::vector<WallInfo> table = [] {
        std::vector<WallInfo> made;
        for (uint16_t n = 0; n <= 9; n++) {
            if (n == 0 || n == 8)
                made.push_back({{1}, {1}, n});
            else
                made.push_back({{WestEastTexture(n)}, {NorthSouthTexture(n)}, n});
        }
        // Value 10 shows texture 220 west-east and the three-texture sequence 230-232 north-south.
        made.push_back({{WestEastTexture(10)}, {230, 231, 232}, 1});
        made.push_back({{WestEastTexture(11)}, {1}, 1});
        return made;
    }();
    return table;
}

LevelPlanes FromRows(const std::vector<std::string>& rows, const LevelInfo* info, uint8_t levelIndex)
{
    LevelPlanes planes;
    planes.levelIndex = levelIndex;
    planes.height = static_cast<uint16_t>(rows.size());
    // Width comes from the first row; no rows at all give a 0 x 0 level.
    planes.width = static_cast<uint16_t>(rows.empty() ? 0 : rows[0].size());
    for (const std::string& row : rows) {
        if (row.size() != planes.width)
            throw std::invalid_argument("rows of different lengths");
        for (char c : row) {
            uint16_t value = 0;
            if (c == '#')
                value = 1;
            else if (c >= '0' && c <= '9')
                value = static_cast<uint16_t>(c - '0');
            else if (c == 'a' || c == 'b')
                value = static_cast<uint16_t>(10 + (c - 'a'));
            else if (c >= 'A' && c <= 'E')
                value = static_cast<uint16_t>(181 + (c - 'A'));
            else if (c != '.' && c != ' ')
                throw std::invalid_argument(std::string("unknown tile '") + c + "'");
            planes.wallPlane.push_back(value);
        }
    }
    planes.floorPlane.assign(planes.wallPlane.size(), 0);
    planes.levelInfo = info ? info : &TestLevels::Info(3);
    // The table is static, so this pointer outlives the planes.
    planes.wallInfos = &WallTable();
    return planes;
}

std::vector<std::string> RoomInRing(char ringEast)
{
    std::vector<std::string> rows = {
        "#########",
        "#.......#",
        "#.#####.#",
        "#.#...#.#",
        "#.#...#.#",
        "#.#...#.#",
        "#.#####.#",
        "#.......#",
        "#########",
    };
    // Row 4, column 6 is the room's east wall at its middle; '.' opens it onto the ring.
    rows[4][6] = ringEast;
    return rows;
}

} // namespace SightTestLevels

ForgedGraphics::ForgedGraphics(IRenderer& renderer, const std::vector<std::string>& levelTexts)
    : layout(GraphicsArchiveWriter::FullLayout())
{
    using Writer = GraphicsArchiveWriter;
    const uint16_t count = Writer::ChunkCount(layout);
    std::vector<Writer::Size> sizes(count);
    for (uint16_t c = 0; c < count; c++)
        sizes[c] = Writer::DefaultSize(Writer::KindOf(layout, c), c, true);
    std::vector<std::vector<uint8_t>> contents = Writer::ChunkContents(layout, sizes);
    for (size_t level = 0; level < levelTexts.size(); level++)
        contents.at(layout.firstLevelText + level).assign(levelTexts[level].begin(), levelTexts[level].end());
    // Built after the texts are swapped in, so the dictionary covers their bytes too.
    dictionary = HuffmanEncoder::BuildDictionaryFor(contents);
    const HuffmanEncoder coder(dictionary);
    std::vector<uint8_t> file;
    for (uint16_t c = 0; c < count; c++) {
        const Writer::Kind kind = Writer::KindOf(layout, c);
        if (kind == Writer::Kind::Unused) {
            // Unused chunks take no bytes and get offset -1.
            offsets.push_back(-1);
            continue;
        }
        offsets.push_back(static_cast<int32_t>(file.size()));
        if (!Writer::IsTile(kind))
            AppendU32LE(file, static_cast<uint32_t>(contents[c].size()));
        const std::vector<uint8_t> coded = coder.Encode(contents[c]);
        file.insert(file.end(), coded.begin(), coded.end());
    }
    // A closing offset at the file's end gives count + 1 offsets.
    offsets.push_back(static_cast<int32_t>(file.size()));
    // The layout points at members, which live as long as the archive.
    layout.chunkOffsets = &offsets;
    layout.huffmanDictionary = dictionary.data();
    archive = std::make_unique<GraphicsArchive>(layout, std::move(file), &renderer);
}

ForgedGraphics::~ForgedGraphics() = default;
