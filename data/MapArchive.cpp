/*
 * Holds a game's map file in memory, read from disk or taken from given bytes, at exactly the size
 * its layout names, and builds LevelPlanes from it on request. A level from the map goes through
 * ReadHeader at the level's offset, then the checks of plane bounds and sides in ReadLevelFromMap,
 * then ExpandPlane for planes 0 and 2, each a WordCopyExpand followed by RlewExpand. Saved-game
 * levels come either from SyncSavedLevelPlanes over a stream or from DOS planes fitted to the
 * sides in the map's header. Every LevelPlanes points into the layout, which the archive holds by
 * reference, so the layout must outlive both.
 */
#include "data/MapArchive.h"

#include "data/RlewExpand.h"
#include "data/SavedLevelPlanes.h"
#include "data/WordCopyExpand.h"
#include "platform/ByteReader.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"

#include <algorithm>
#include <atomic>

namespace {
constexpr uint16_t rlewTag = 0xABCD;
// Three 32-bit plane offsets and five 16-bit words (three plane lengths, width, height): 12 + 10 =
// 22 bytes, all read by ReadHeader.
constexpr size_t headerSize = 22;
}

namespace {

uint64_t NextSerialNumber()
{
    // Atomic, so archives made on different threads still get different numbers; the pre-increment
    // gives the first archive 1.
    static std::atomic<uint64_t> made{0};
    return ++made;
}

}

MapArchive::MapArchive(const MapArchiveLayout& layout, const std::filesystem::path& gameFolder)
    : layout(layout), serialNumber(NextSerialNumber())
{
    Log::Instance().Append("Loading " + layout.fileName);
    const uint32_t size = layout.levelOffsets.empty() ? 0 : layout.levelOffsets.back();
    const std::filesystem::path path = ResolveGameFile(gameFolder, layout.fileName);
    // Only what the file holds is allocated, and never more than the layout's size.
    if (ReadFileStart(path, size, fileData) != ReadFileResult::Ok)
        Log::Instance().FatalError("Failed to open " + path.string());
    // ReadFileStart may stop at the file's end, so a file shorter than the layout's size is fatal:
    // the level offsets reach up to that size.
    if (fileData.size() < size)
        Log::Instance().FatalError(CutShortArchive(layout.fileName, size));
}

MapArchive::MapArchive(const MapArchiveLayout& layout, std::vector<uint8_t> bytes)
    : layout(layout), fileData(std::move(bytes)), serialNumber(NextSerialNumber())
{
    Log::Instance().Append("Loading " + layout.fileName);
    const uint32_t size = layout.levelOffsets.empty() ? 0 : layout.levelOffsets.back();
    // Trimmed so that both constructors leave fileData at the layout's size, which all later
    // offset checks compare against.
    if (fileData.size() > size)
        fileData.resize(size);
    if (fileData.size() < size)
        Log::Instance().FatalError(CutShortArchive(layout.fileName, size));
}

MapArchive::~MapArchive() = default;

MapArchive::Header MapArchive::ReadHeader(uint8_t levelIndex) const
{
    // The layouts are constant, but a header offset outside the file must still not be read.
    if (levelIndex >= layout.levelInfos.size() || static_cast<size_t>(levelIndex) + 1 >= layout.levelOffsets.size())
        Log::Instance().FatalError("Level index " + std::to_string(levelIndex) + " is out of range for " +
                                   layout.fileName + ", which contains only " +
                                   std::to_string(layout.levelInfos.size()) + " levels");
    // The test above also needs levelIndex + 1 below the offset count, so the last entry, the file
    // size, is never read as a header offset.
    const uint32_t offset = layout.levelOffsets[levelIndex];
    ByteReader reader(fileData);
    Header header{};
    uint32_t plane1Offset = 0;
    uint16_t plane1Length = 0;
    // With 22 bytes known to remain, none of the reads below can fail, so their results go
    // unchecked.
    if (!reader.Seek(offset) || reader.Remaining() < headerSize)
        Log::Instance().FatalError("Header of level " + std::to_string(levelIndex) + " in " + layout.fileName +
                                   " lies outside the file (offset: " + std::to_string(offset) +
                                   " ,total size: " + std::to_string(fileData.size()) + ")");
    reader.U32LE(header.plane0Offset);
    // Plane 1's offset and length are read only to step past them; this code decodes no plane 1.
    reader.U32LE(plane1Offset);
    reader.U32LE(header.plane2Offset);
    reader.U16LE(header.plane0Length);
    reader.U16LE(plane1Length);
    reader.U16LE(header.plane2Length);
    reader.U16LE(header.width);
    reader.U16LE(header.height);
    return header;
}

std::vector<uint16_t> MapArchive::ExpandPlane(uint8_t levelIndex, int plane, uint32_t offset, uint16_t length,
                                              uint16_t width, uint16_t height) const
{
    // Both stages are bounded by their 16-bit size words (at most 65535 bytes each).
    static const uint8_t noBytes[2] = {};
    // An empty file gives two zero bytes rather than data() of an empty vector; otherwise the
    // caller has already checked offset + length against the file size.
    const uint8_t* source = fileData.empty() ? noBytes : fileData.data() + offset;
    // Order matters: RlewExpand reads the output of WordCopyExpand, not the file bytes.
    const std::unique_ptr<DataChunk> copied = WordCopyExpand(source, length);
    const std::unique_ptr<DataChunk> expanded = RlewExpand(copied->GetChunk(), copied->GetSize(), rlewTag);
    const size_t tiles = static_cast<size_t>(width) * height;
    // One tile per 16-bit word: a 64 x 64 level needs 4096 words, so at least 8192 expanded bytes;
    // any bytes past that are left unread.
    if (expanded->GetSize() / 2 < tiles)
        Log::Instance().FatalError("Plane " + std::to_string(plane) + " of level " + std::to_string(levelIndex) +
                                   " in " + layout.fileName + " is " + std::to_string(expanded->GetSize()) +
                                   " bytes in size, which is too small for a level with a width of " +
                                   std::to_string(width) + " and a height of " + std::to_string(height));
    std::vector<uint16_t> values(tiles);
    for (size_t i = 0; i < tiles; i++)
        values[i] = LoadU16LE(expanded->GetChunk() + 2 * i);
    return values;
}

std::unique_ptr<LevelPlanes> MapArchive::GetLevelFromStart(uint8_t levelIndex) const
{
    Log::Instance().Append("Loading map " + std::to_string(levelIndex) + " from start");
    return ReadLevelFromMap(levelIndex);
}

std::unique_ptr<LevelPlanes> MapArchive::GetStartCopyOfLevel(uint8_t levelIndex) const
{
    return ReadLevelFromMap(levelIndex);
}

std::unique_ptr<LevelPlanes> MapArchive::ReadLevelFromMap(uint8_t levelIndex) const
{
    const std::string n = std::to_string(levelIndex);
    const Header header = ReadHeader(levelIndex);
    const uint64_t fileSize = fileData.size();
    // Summed in 64 bits so that a 32-bit offset near its maximum plus a length cannot wrap below
    // the file size.
    if (static_cast<uint64_t>(header.plane0Offset) + header.plane0Length > fileSize)
        Log::Instance().FatalError("Corrupt plane 0 info for level " + n + " in " + layout.fileName +
                                   " (plane0Offset: " + std::to_string(header.plane0Offset) +
                                   " ,plane0Length: " + std::to_string(header.plane0Length) +
                                   " ,total size: " + std::to_string(fileSize) + ")");
    if (static_cast<uint64_t>(header.plane2Offset) + header.plane2Length > fileSize)
        Log::Instance().FatalError("Corrupt plane 2 info for level " + n + " in " + layout.fileName +
                                   " (plane2Offset: " + std::to_string(header.plane2Offset) +
                                   " ,plane2Length: " + std::to_string(header.plane2Length) +
                                   " ,total size: " + std::to_string(fileSize) + ")");
    // With both sides at most 128, a level holds at most 16384 tiles; a width of 200, for example,
    // is fatal.
    if (header.width > maxLevelSide)
        Log::Instance().FatalError("Map width (" + std::to_string(header.width) + ") too large for level " + n +
                                   " in " + layout.fileName);
    if (header.height > maxLevelSide)
        Log::Instance().FatalError("Map height (" + std::to_string(header.height) + ") too large for level " + n +
                                   " in " + layout.fileName);
    // A level without tiles has no place for its player.
    if (header.width == 0)
        Log::Instance().FatalError("Map width (0) too small for level " + n + " in " + layout.fileName);
    if (header.height == 0)
        Log::Instance().FatalError("Map height (0) too small for level " + n + " in " + layout.fileName);
    auto level = std::make_unique<LevelPlanes>();
    level->levelIndex = levelIndex;
    level->width = header.width;
    level->height = header.height;
    level->wallPlane = ExpandPlane(levelIndex, 0, header.plane0Offset, header.plane0Length, header.width, header.height);
    level->floorPlane = ExpandPlane(levelIndex, 2, header.plane2Offset, header.plane2Length, header.width, header.height);
    // In range: ReadHeader has already required levelIndex below the number of level infos.
    level->levelInfo = &layout.levelInfos[levelIndex];
    level->wallInfos = &layout.wallInfos;
    level->mapFileName = &layout.fileName;
    return level;
}

std::unique_ptr<LevelPlanes> MapArchive::GetLevelFromSavedGame(ByteReader& stream, std::string& refusal) const
{
    auto level = std::make_unique<LevelPlanes>();
    SavedGameReader reader(stream);
    if (!SyncSavedLevelPlanes(reader, *level, layout.levelInfos.size(), maxLevelSide, layout.fileName, refusal))
        return nullptr;
    // SyncSavedLevelPlanes refuses any index not below layout.levelInfos.size(), so this lookup is
    // in range.
    level->levelInfo = &layout.levelInfos[level->levelIndex];
    level->wallInfos = &layout.wallInfos;
    return level;
}

std::unique_ptr<LevelPlanes> MapArchive::GetLevelFromDosSavedGame(uint16_t levelIndex, const std::string& savedGameName,
                                                                  const std::vector<uint16_t>& wallPlane,
                                                                  const std::vector<uint16_t>& floorPlane) const
{
    Log::Instance().Append("Loading map " + savedGameName + " from DOS saved game");
    // Only the low byte picks the header: 0x0103, for example, reads the header of level 3, and
    // ReadHeader ends the program for an index out of range.
    const uint8_t index = static_cast<uint8_t>(levelIndex & 0xFF);
    const Header header = ReadHeader(index);
    auto level = std::make_unique<LevelPlanes>();
    level->levelIndex = index;
    // The header is not checked here in the games; the planes still never exceed 128 x 128.
    level->width = std::min(header.width, maxLevelSide);
    level->height = std::min(header.height, maxLevelSide);
    // At most 128 x 128 = 16384 tiles; a header side of 0 is not refused here and gives empty
    // planes.
    const size_t tiles = static_cast<size_t>(level->width) * level->height;
    level->wallPlane.assign(tiles, 0);
    level->floorPlane.assign(tiles, 0);
    // Copies only the shared prefix: with 4096 tiles, a 5000-value plane gives its first 4096
    // values, and a 3000-value plane gives 3000 values followed by 1096 zeros from assign.
    std::copy_n(wallPlane.begin(), std::min(tiles, wallPlane.size()), level->wallPlane.begin());
    std::copy_n(floorPlane.begin(), std::min(tiles, floorPlane.size()), level->floorPlane.begin());
    level->levelInfo = &layout.levelInfos[index];
    level->wallInfos = &layout.wallInfos;
    return level;
}
