/*
 * Loads one compressed graphics file, either from the game folder or from bytes in memory, and
 * hands out its contents as renderer textures. Both constructors bound the data to the size in the
 * layout's last chunk offset and then call Prepare. Prepare expands the three picture tables,
 * sizes one lazily filled cache each for pictures, masked pictures, sprites, fonts and area texts,
 * and builds the four tile atlases at once. Every later lookup goes through ExpandChunk, which
 * cuts a chunk out of the file by its offsets and Huffman-expands it. Pictures, fonts and area
 * names are built on first request and kept.
 */
#include "data/GraphicsArchive.h"

#include "data/EgaPlanar.h"
#include "platform/ByteReader.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "render/Font.h"
#include "render/IRenderer.h"
#include "render/Picture.h"
#include "render/TextureAtlas.h"

#include <algorithm>

namespace {
constexpr uint32_t tile8ChunkSize = 3328; // 104 tiles of 32 bytes
constexpr uint32_t maskedTile8ChunkSize = 480; // 12 tiles of 40 bytes
constexpr uint16_t tile8Count = 104;
constexpr uint16_t maskedTile8Count = 12;
constexpr uint32_t tile16Size = 128;
constexpr uint32_t maskedTile16Size = 160;
constexpr uint16_t firstFont = 3;

// Masked pictures and sprites both take the masked path in MakePicture; only Plain gets the
// colour-5 test.
enum PictureKind { Plain, Masked, Sprite };

// Number of entries from `first` to `last` inclusive, 0 when the range is empty.
uint16_t RangeCount(uint16_t first, uint16_t last) { return last < first ? 0 : static_cast<uint16_t>(last - first + 1); }
}

namespace {
// The last chunk offset is taken as the file size; an empty list or a negative last entry gives 0.
uint32_t LayoutFileSize(const GraphicsArchiveLayout& layout)
{
    const int32_t last = layout.chunkOffsets->empty() ? 0 : layout.chunkOffsets->back();
    return static_cast<uint32_t>(std::max(last, 0));
}
}

GraphicsArchive::GraphicsArchive(const GraphicsArchiveLayout& layout, const std::filesystem::path& gameFolder,
                                 IRenderer* renderer)
    : layout(layout), renderer(renderer)
{
    Log& log = Log::Instance();
    log.Append("Loading " + layout.fileName);
    huffmanTable = std::make_unique<HuffmanTable>(layout.huffmanDictionary);
    const uint32_t size = LayoutFileSize(layout);
    const std::filesystem::path path = ResolveGameFile(gameFolder, layout.fileName);
    // Only what the file holds is allocated, and never more than the layout's size.
    switch (ReadFileStart(path, size, fileData)) {
    case ReadFileResult::Ok:
        break;
    case ReadFileResult::Missing:
        log.FatalError("Failed to read file " + path.string());
    default:
        log.FatalError("Failed to open " + path.string());
    }
    Prepare(size);
}

GraphicsArchive::GraphicsArchive(const GraphicsArchiveLayout& layout, std::vector<uint8_t> bytes, IRenderer* renderer)
    : layout(layout), fileData(std::move(bytes)), renderer(renderer)
{
    Log::Instance().Append("Loading " + layout.fileName);
    huffmanTable = std::make_unique<HuffmanTable>(layout.huffmanDictionary);
    const uint32_t size = LayoutFileSize(layout);
    // Bytes past the layout's size are dropped, so both constructors hand Prepare at most that
    // many bytes, and Prepare rejects fewer.
    if (fileData.size() > size)
        fileData.resize(size);
    Prepare(size);
}

// Called by both constructors once fileData holds the file. The three table chunks 0, 1 and 2 are
// expanded here, and each cache vector is sized here, so later lookups index into it without
// growing it.
void GraphicsArchive::Prepare(uint32_t size)
{
    Log& log = Log::Instance();
    if (fileData.size() < size)
        log.FatalError(CutShortArchive(layout.fileName, size));

    // Pictures run from firstPicture up to firstMaskedPicture, so 100 and 180 need a table of at
    // least 80 entries. The cache takes the table's own count, which may be larger.
    const int pictureCount = std::max(0, layout.firstMaskedPicture - layout.firstPicture);
    const std::unique_ptr<DataChunk> pictureChunk = ExpandChunk(0);
    pictureTable = std::make_unique<PictureTable>(pictureChunk->GetChunk(), pictureChunk->GetSize());
    if (pictureTable->GetCount() < pictureCount)
        log.FatalError("Picture table only contains " + std::to_string(pictureTable->GetCount()) +
                       " entries, while there are " + std::to_string(pictureCount) + " pictures in " + layout.fileName);
    pictures.resize(pictureTable->GetCount());

    const int maskedCount = std::max(0, layout.firstSprite - layout.firstMaskedPicture);
    const std::unique_ptr<DataChunk> maskedChunk = ExpandChunk(1);
    maskedPictureTable = std::make_unique<PictureTable>(maskedChunk->GetChunk(), maskedChunk->GetSize());
    if (maskedPictureTable->GetCount() < maskedCount)
        log.FatalError("Masked picture table only contains " + std::to_string(maskedPictureTable->GetCount()) +
                       " entries, while there are " + std::to_string(maskedCount) + " masked pictures in " +
                       layout.fileName);
    maskedPictures.resize(maskedPictureTable->GetCount());

    const std::unique_ptr<DataChunk> spriteChunk = ExpandChunk(2);
    spriteTable = std::make_unique<SpriteTable>(spriteChunk->GetChunk(), spriteChunk->GetSize());
    if (spriteTable->GetCount() == 0)
        log.FatalError("Sprite table in " + layout.fileName + " has no entries.");
    sprites.resize(spriteTable->GetCount());
    // Fonts take chunk indices 3 up to the first picture, so a firstPicture of 6 gives three
    // fonts, and one of 3 or less gives none.
    fonts.resize(std::max(0, layout.firstPicture - firstFont));
    areaNames.resize(GetNumberOfTextChunks());

    tiles8Atlas = BuildTiles8Atlas(*ExpandChunk(layout.tile8Chunk, tile8ChunkSize), false);
    maskedTiles8Atlas = BuildTiles8Atlas(*ExpandChunk(layout.maskedTile8Chunk, maskedTile8ChunkSize), true);
    tiles16Atlas = BuildTiles16Atlas(false);
    maskedTiles16Atlas = BuildTiles16Atlas(true);
}

GraphicsArchive::~GraphicsArchive() = default;

// With fixedSize set, the whole stored chunk is Huffman input and is expanded to fixedSize bytes.
// Otherwise the first four bytes give the expanded size, little-endian, and the rest is input.
std::unique_ptr<DataChunk> GraphicsArchive::ExpandChunk(uint16_t index, uint32_t fixedSize) const
{
    const std::vector<int32_t>& offsets = *layout.chunkOffsets;
    const int64_t fileSize = static_cast<int64_t>(fileData.size());
    // A negative offset, or the last index, leaves start and length at 0, so the chunk expands
    // from no input. Example: offsets {0, -1, 100, 250} give chunk 0 bytes 0 to 99, chunk 1
    // nothing, and chunk 2 bytes 100 to 249.
    int64_t start = 0;
    int64_t length = 0;
    // The last entry is the file size, not a chunk.
    if (static_cast<size_t>(index) + 1 < offsets.size() && offsets[index] >= 0) {
        start = std::min<int64_t>(offsets[index], fileSize);
        // A chunk runs to the next offset that is not -1, and never past the end of the file.
        int64_t end = fileSize;
        for (size_t next = static_cast<size_t>(index) + 1; next < offsets.size(); next++) {
            if (offsets[next] != -1) {
                end = std::min<int64_t>(offsets[next], fileSize);
                break;
            }
        }
        length = std::max<int64_t>(0, end - start);
    }
    static const uint8_t noBytes[4] = {};
    // An empty file still yields a usable pointer; start is always 0 then, and an empty vector's
    // data() may be null.
    const uint8_t* source = fileData.empty() ? noBytes : fileData.data() + start;
    if (fixedSize != 0)
        return huffmanTable->Expand(source, static_cast<uint32_t>(length), fixedSize);
    if (length < 4)
        return huffmanTable->Expand(source, 0, 0);
    const uint32_t expandedSize = LoadU32LE(source);
    // The size is read from the file itself, so it is checked against the limit before Expand is
    // asked for that many bytes.
    if (expandedSize > maxExpandedChunkSize)
        Log::Instance().FatalError("Chunk " + std::to_string(index) + " in " + layout.fileName +
                                   " reports an expanded size of " + std::to_string(expandedSize) +
                                   " bytes, more than the limit of " + std::to_string(maxExpandedChunkSize));
    return huffmanTable->Expand(source + 4, static_cast<uint32_t>(length - 4), expandedSize);
}

// Decodes each 8 x 8 tile into the atlas and uploads the atlas as one texture. An unmasked tile is
// 4 planes of 8 bytes; a masked one adds a mask plane, 40 bytes in all. The tile counts equal the
// products 3 x 4 and 8 x 13 passed to the atlas.
std::unique_ptr<TextureAtlas> GraphicsArchive::BuildTiles8Atlas(const DataChunk& chunk, bool masked)
{
    const uint32_t id = renderer->GenerateTextureId();
    auto atlas = masked ? std::make_unique<TextureAtlas>(id, 8, 8, 3, 4, 2, 2)
                        : std::make_unique<TextureAtlas>(id, 8, 8, 8, 13, 2, 2);
    const uint16_t count = masked ? maskedTile8Count : tile8Count;
    const size_t tileSize = masked ? 40 : 32;
    uint8_t image[8 * 8 * 4];
    // The size test stops at the last whole tile: a 100-byte unmasked chunk gives tiles 0 to 2,
    // since tile 3 would need 128 bytes.
    for (uint16_t i = 0; i < count && (i + 1) * tileSize <= chunk.GetSize(); i++) {
        std::fill(std::begin(image), std::end(image), 0);
        EgaPlanar::ToRgba(chunk.GetChunk() + i * tileSize, 8, masked, false, 8, 8, image, 8, 8);
        atlas->StoreImage(i, image);
    }
    renderer->LoadPixelDataIntoTexture(atlas->GetTextureWidth(), atlas->GetTextureHeight(), atlas->GetImageData(), id);
    return atlas;
}

// Each 16 x 16 tile is its own chunk, expanded to 128 bytes (4 planes of 32) or 160 when masked,
// so the atlas reads one chunk per tile at start-up.
std::unique_ptr<TextureAtlas> GraphicsArchive::BuildTiles16Atlas(bool masked)
{
    const uint32_t id = renderer->GenerateTextureId();
    auto atlas = std::make_unique<TextureAtlas>(id, 16, 16, 28, 28, 2, 2);
    const uint16_t first = masked ? layout.firstMaskedTile16 : layout.firstTile16;
    // A layout may not name more tiles than the atlas has cells.
    const uint16_t count = std::min(GetNumberOfTiles16(masked), tiles16AtlasCells);
    uint8_t image[16 * 16 * 4];
    for (uint16_t n = 0; n < count; n++) {
        const std::unique_ptr<DataChunk> tile =
            ExpandChunk(static_cast<uint16_t>(first + n), masked ? maskedTile16Size : tile16Size);
        std::fill(std::begin(image), std::end(image), 0);
        EgaPlanar::ToRgba(tile->GetChunk(), 32, masked, false, 16, 16, image, 16, 16);
        atlas->StoreImage(n, image);
    }
    renderer->LoadPixelDataIntoTexture(atlas->GetTextureWidth(), atlas->GetTextureHeight(), atlas->GetImageData(), id);
    return atlas;
}

uint16_t GraphicsArchive::GetNumberOfTiles16(bool masked) const
{
    return masked ? RangeCount(layout.firstMaskedTile16, layout.lastMaskedTile16)
                  : RangeCount(layout.firstTile16, layout.lastTile16);
}

uint16_t GraphicsArchive::GetNumberOfTextChunks() const { return RangeCount(layout.firstLevelText, layout.lastLevelText); }

// Fails fatally on a negative size or one above maxPictureSide before anything is expanded. The
// texture sides come from NextPowerOfTwo of each image side, and the Picture gets both the image
// and the texture sizes.
std::unique_ptr<Picture> GraphicsArchive::MakePicture(uint16_t index, int16_t width, int16_t height, int kind)
{
    if (width < 0 || height < 0 || width > maxPictureSide || height > maxPictureSide)
        Log::Instance().FatalError("Picture " + std::to_string(index) + " in " + layout.fileName + " has a size of " +
                                   std::to_string(width) + " x " + std::to_string(height) +
                                   " pixels, outside the limit of " + std::to_string(maxPictureSide) + " x " +
                                   std::to_string(maxPictureSide));
    const std::unique_ptr<DataChunk> chunk = ExpandChunk(index);
    const uint16_t w = static_cast<uint16_t>(width);
    const uint16_t h = static_cast<uint16_t>(height);
    const uint16_t textureWidth = NextPowerOfTwo(w);
    const uint16_t textureHeight = NextPowerOfTwo(h);
    uint32_t id = 0;
    if (kind == Plain) {
        // Only plain pictures strictly between the two layout bounds treat colour 5 as
        // see-through: with bounds 10 and 20, pictures 11 to 19 do.
        const bool transparent = layout.transparentPicturesAfter < index && index < layout.transparentPicturesBefore;
        id = PlanarPictureToTexture(*chunk, w, h, textureWidth, textureHeight, transparent);
    } else {
        id = PlanarMaskedPictureToTexture(*chunk, w, h, textureWidth, textureHeight);
    }
    return std::make_unique<Picture>(id, w, h, textureWidth, textureHeight);
}

// Indices are archive-wide: index - first picks both the table row and the cache slot, so with
// first 100, index 105 is entry 5. An index below first or past the table gives nullptr.
template <typename Table>
Picture* GraphicsArchive::GetCachedPicture(std::vector<std::unique_ptr<Picture>>& cache, const Table& table,
                                           uint16_t first, uint16_t index, int kind)
{
    if (index < first || index - first >= table.GetCount())
        return nullptr;
    const uint16_t entry = static_cast<uint16_t>(index - first);
    if (!cache[entry])
        cache[entry] = MakePicture(index, table.GetWidth(entry), table.GetHeight(entry), kind);
    return cache[entry].get();
}

Picture* GraphicsArchive::GetPicture(uint16_t index)
{
    return GetCachedPicture(pictures, *pictureTable, layout.firstPicture, index, Plain);
}

Picture* GraphicsArchive::GetMaskedPicture(uint16_t index)
{
    return GetCachedPicture(maskedPictures, *maskedPictureTable, layout.firstMaskedPicture, index, Masked);
}

Picture* GraphicsArchive::GetSprite(uint16_t index)
{
    return GetCachedPicture(sprites, *spriteTable, layout.firstSprite, index, Sprite);
}

uint32_t GraphicsArchive::PlanarPictureToTexture(const DataChunk& chunk, uint16_t width, uint16_t height,
                                                 uint16_t textureWidth, uint16_t textureHeight, bool transparentColour5)
{
    // The buffer starts all zero, so texture pixels beyond the image and its edge copies stay
    // fully transparent. The chunk is split into four equal planes: a 20 x 10 picture stored in
    // 100 bytes has 25-byte planes, one bit per pixel.
    std::vector<uint8_t> rgba(static_cast<size_t>(textureWidth) * textureHeight * 4, 0);
    EgaPlanar::ToRgba(chunk.GetChunk(), chunk.GetSize() / 4, false, transparentColour5, width, height, rgba.data(),
                      textureWidth, textureHeight);
    EgaPlanar::FillEdges(rgba.data(), width, height, textureWidth, textureHeight);
    const uint32_t id = renderer->GenerateTextureId();
    renderer->LoadPixelDataIntoTexture(textureWidth, textureHeight, rgba.data(), id);
    return id;
}

uint32_t GraphicsArchive::PlanarMaskedPictureToTexture(const DataChunk& chunk, uint16_t width, uint16_t height,
                                                       uint16_t textureWidth, uint16_t textureHeight)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(textureWidth) * textureHeight * 4, 0);
    // Masked chunks hold five planes, the mask first, so the plane size is a fifth of the chunk.
    EgaPlanar::ToRgba(chunk.GetChunk(), chunk.GetSize() / 5, true, false, width, height, rgba.data(), textureWidth,
                      textureHeight);
    EgaPlanar::FillEdges(rgba.data(), width, height, textureWidth, textureHeight);
    const uint32_t id = renderer->GenerateTextureId();
    renderer->LoadPixelDataIntoTexture(textureWidth, textureHeight, rgba.data(), id);
    return id;
}

// Chunks 3 up to the first picture are fonts; any other index is a fatal error. Each font is built
// once and then returned from the cache.
Font* GraphicsArchive::GetFont(uint16_t index)
{
    if (index < firstFont || index >= layout.firstPicture)
        Log::Instance().FatalError("No font found at index " + std::to_string(index) + " in " + layout.fileName);
    std::unique_ptr<Font>& cached = fonts[index - firstFont];
    if (cached)
        return cached.get();

    const std::unique_ptr<DataChunk> chunk = ExpandChunk(index);
    const uint8_t* data = chunk->GetChunk();
    const size_t size = chunk->GetSize();
    // A short chunk reads as zeros beyond its end.
    auto byteAt = [&](size_t at) -> uint8_t { return at < size ? data[at] : 0; };
    // A font chunk holds its height in bytes 0 and 1, then 256 two-byte glyph offsets in bytes 2
    // to 513, then 256 one-byte widths from byte 514.
    const uint16_t height = static_cast<uint16_t>(byteAt(0) | byteAt(1) << 8);
    if (height > maxFontHeight)
        Log::Instance().FatalError("Font " + std::to_string(index) + " in " + layout.fileName + " has a height of " +
                                   std::to_string(height) + ", more than " + std::to_string(maxFontHeight));
    uint8_t widths[256];
    for (size_t c = 0; c < 256; c++)
        widths[c] = byteAt(514 + c);
    // One byte per pixel: 256 glyphs of `height` rows of 16 pixels.
    std::vector<uint8_t> bitmap(std::max<size_t>(1, 256 * static_cast<size_t>(height) * 16), 0);
    for (size_t c = 0; c < 256 && height != 0; c++) {
        const size_t offset = static_cast<size_t>(byteAt(2 + 2 * c) | byteAt(3 + 2 * c) << 8);
        // An offset of 0 marks a glyph with no bits; its cell stays blank but keeps its width.
        if (offset == 0)
            continue;
        const size_t bytesPerRow = widths[c] > 8 ? 2 : 1;
        // Wider glyphs are cut at the 16 pixels of their cell.
        const size_t pixels = std::min<size_t>(widths[c], 16);
        for (size_t row = 0; row < height; row++) {
            // Glyph c fills height rows of 16 bytes starting at row c * height, with bit 7 the
            // leftmost pixel. Example: width 10 gives two bytes per row, and pixel 9 of row 2 is
            // bit 6 of byte offset + 5.
            uint8_t* out = bitmap.data() + (c * height + row) * 16;
            for (size_t x = 0; x < pixels; x++)
                out[x] = (byteAt(offset + row * bytesPerRow + x / 8) >> (7 - x % 8)) & 1;
        }
    }
    cached = std::make_unique<Font>(widths, renderer->BuildFontAtlas(bitmap.data(), height));
    return cached.get();
}

Font* GraphicsArchive::GetDefaultFont(uint16_t height) { return renderer->GetDefaultFont(height); }

// Level texts are chunks from firstLevelText on, one per level. An index beyond the layout's range
// gives nullptr, and each text is parsed once and kept.
const AreaNames* GraphicsArchive::GetAreaNames(uint16_t levelIndex)
{
    if (levelIndex >= areaNames.size())
        return nullptr;
    if (!areaNames[levelIndex]) {
        const std::unique_ptr<DataChunk> chunk = ExpandChunk(static_cast<uint16_t>(layout.firstLevelText + levelIndex));
        areaNames[levelIndex] = std::make_unique<AreaNames>(chunk->GetChunk(), chunk->GetSize());
    }
    return areaNames[levelIndex].get();
}
