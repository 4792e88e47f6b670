/*
 * Generates a synthetic graphics archive whose every chunk can be predicted from its index alone.
 * KindOf classifies each chunk index from the layout's index fields. ChunkContents builds each
 * chunk's expanded bytes from that kind: size tables, fonts, planar images, tile sets and level
 * texts. Write then Huffman-codes each chunk and copies it to the layout's offset, optionally
 * shrinking pictures until they fit their slot. Forge works the other way: it builds a dictionary
 * from the same contents, packs the chunks back to back to derive the offsets, and hands the
 * resulting layout to Write.
 */
#include "tools/forge/GraphicsArchiveWriter.h"

#include "platform/ByteReader.h"
#include "tools/forge/IndexedImage.h"

#include <algorithm>
#include <stdexcept>

namespace {
using Kind = GraphicsArchiveWriter::Kind;
using Size = GraphicsArchiveWriter::Size;

bool InRange(uint16_t value, uint16_t first, uint16_t last) { return value >= first && value <= last; }

// First chunk after the sprites: the smallest special chunk at or after firstSprite.
uint16_t SpriteEnd(const GraphicsArchiveLayout& l)
{
    // Sprites run from firstSprite up to the nearest special chunk at or after it, else up to the
    // chunk count. For example, with sprites from 13 and the first 8x8 tile chunk at 17, sprites
    // are 13 to 16.
    uint16_t end = GraphicsArchiveWriter::ChunkCount(l);
    for (uint16_t c : {l.tile8Chunk, l.maskedTile8Chunk, l.firstTile16, l.firstMaskedTile16, l.firstLevelText})
        if (c >= l.firstSprite)
            end = std::min(end, c);
    return end;
}

std::vector<uint8_t> ImagePlanes(uint32_t pattern, uint32_t width, uint32_t height, bool masked)
{
    return IndexedImage::Pattern(pattern, width, height, masked).ToPlanes(masked);
}

std::vector<uint8_t> GeneratedFont(uint16_t font)
{
    const uint16_t height = GraphicsArchiveWriter::FontHeight(font);
    std::vector<uint8_t> bitmaps;
    std::vector<uint16_t> offsets(256, 0);
    std::vector<uint8_t> widths(256);
    for (uint32_t c = 0; c < 256; c++) {
        const uint8_t width = GraphicsArchiveWriter::GlyphWidth(font, static_cast<uint8_t>(c));
        widths[c] = width;
        if (GraphicsArchiveWriter::GlyphMissing(static_cast<uint8_t>(c)))
            continue;
        // A glyph's offset counts from the chunk's start, so it skips the fixed header. Missing
        // glyphs keep offset 0 but still record their width.
        offsets[c] = static_cast<uint16_t>(GraphicsArchiveWriter::fontHeaderSize + bitmaps.size());
        // Widths reach at most 14, so each row needs one or two bytes. A 13-pixel glyph in a 6-row
        // font takes 12 bytes.
        const uint32_t bytesPerRow = width > 8 ? 2 : 1;
        for (uint32_t row = 0; row < height; row++) {
            for (uint32_t b = 0; b < bytesPerRow; b++) {
                uint8_t byte = 0;
                for (uint32_t bit = 0; bit < 8; bit++)
                    if (GraphicsArchiveWriter::GlyphInk(font, static_cast<uint8_t>(c), 8 * b + bit, row))
                        byte = static_cast<uint8_t>(byte | (0x80 >> bit));
                bitmaps.push_back(byte);
            }
        }
    }
    return GraphicsArchiveWriter::FontChunk(height, offsets, widths, bitmaps);
}

std::vector<uint8_t> TableChunk(const GraphicsArchiveLayout& layout, const std::vector<Size>& sizes, Kind kind)
{
    std::vector<uint8_t> out;
    // Entries follow chunk order and skip chunks of other kinds. Each entry is the width in bytes
    // and the height; sprites add six more words, c to c+5. A 16x6 sprite at chunk 13 gives 2, 6,
    // 13, 14, 15, 16, 17, 18.
    for (uint16_t c = 0; c < sizes.size(); c++) {
        if (GraphicsArchiveWriter::KindOf(layout, c) != kind)
            continue;
        AppendU16LE(out, static_cast<uint16_t>(sizes[c].width / 8));
        AppendU16LE(out, sizes[c].height);
        if (kind == Kind::Sprite)
            for (uint16_t v = 0; v < 6; v++)
                AppendU16LE(out, static_cast<uint16_t>(c + v));
    }
    return out;
}
}

std::vector<uint8_t> GraphicsArchiveWriter::FontChunk(uint16_t height, const std::vector<uint16_t>& offsets,
                                                      const std::vector<uint8_t>& widths,
                                                      const std::vector<uint8_t>& bitmaps)
{
    std::vector<uint8_t> out;
    AppendU16LE(out, height);
    for (uint16_t offset : offsets)
        AppendU16LE(out, offset);
    out.insert(out.end(), widths.begin(), widths.end());
    out.insert(out.end(), bitmaps.begin(), bitmaps.end());
    return out;
}

uint16_t GraphicsArchiveWriter::ChunkCount(const GraphicsArchiveLayout& l)
{
    // Chunks 0 to 2 always exist as the three tables; each index field then raises the count to
    // that index plus one.
    uint16_t count = 3;
    for (uint16_t c : {l.firstPicture, l.transparentPicturesAfter, l.transparentPicturesBefore, l.firstMaskedPicture,
                       l.firstSprite, l.tile8Chunk, l.maskedTile8Chunk, l.firstTile16, l.lastTile16,
                       l.firstMaskedTile16, l.lastMaskedTile16, l.firstLevelText, l.lastLevelText, l.handPicture})
        count = std::max<uint16_t>(count, static_cast<uint16_t>(c + 1));
    return count;
}

GraphicsArchiveWriter::Kind GraphicsArchiveWriter::KindOf(const GraphicsArchiveLayout& l, uint16_t c)
{
    return KindOf(l, c, SpriteEnd(l));
}

GraphicsArchiveWriter::Kind GraphicsArchiveWriter::KindOf(const GraphicsArchiveLayout& l, uint16_t c, uint16_t spriteEnd)
{
    // Fixed tables are checked first, then the explicit single chunks and ranges, and only then
    // the thresholds. A tile or text index below firstSprite therefore still gets its own kind,
    // and indices between the tables and firstPicture are fonts.
    if (c == 0)
        return Kind::PictureTable;
    if (c == 1)
        return Kind::MaskedPictureTable;
    if (c == 2)
        return Kind::SpriteTable;
    if (c == l.tile8Chunk)
        return Kind::Tile8;
    if (c == l.maskedTile8Chunk)
        return Kind::MaskedTile8;
    if (InRange(c, l.firstTile16, l.lastTile16))
        return Kind::Tile16;
    if (InRange(c, l.firstMaskedTile16, l.lastMaskedTile16))
        return Kind::MaskedTile16;
    if (InRange(c, l.firstLevelText, l.lastLevelText))
        return Kind::LevelText;
    if (c < l.firstPicture)
        return Kind::Font;
    if (c < l.firstMaskedPicture)
        return Kind::Picture;
    if (c < l.firstSprite)
        return Kind::MaskedPicture;
    if (c < spriteEnd)
        return Kind::Sprite;
    return Kind::Unused;
}

GraphicsArchiveWriter::Size GraphicsArchiveWriter::DefaultSize(Kind kind, uint16_t index, bool fullSize)
{
    // Only picture-like kinds have a size. The {0, 0} returned for the rest also makes Write skip
    // shrinking them.
    if (kind != Kind::Picture && kind != Kind::MaskedPicture && kind != Kind::Sprite)
        return {0, 0};
    if (fullSize)
        return index % 16 == 0 ? Size{320, 200} : Size{64, 64};
    // Small sizes cycle with the index: index 13 gives width 8*(1+1) = 16 and height 3+3 = 6.
    return {static_cast<uint16_t>(8 * (1 + index % 3)), static_cast<uint16_t>(3 + index % 5)};
}

uint8_t GraphicsArchiveWriter::GlyphWidth(uint16_t font, uint8_t character)
{
    // Control characters get width 0 but are still counted as present unless GlyphMissing says
    // otherwise.
    if (character < 32)
        return 0;
    // Widths range from 1 to 14 and shift with the font: 'A' (65) in font 3 gives 1 + 68 % 14 =
    // 13.
    return static_cast<uint8_t>(1 + (character + font) % 14);
}

bool GraphicsArchiveWriter::GlyphInk(uint16_t font, uint8_t character, uint32_t x, uint32_t row)
{
    // Ink forms diagonal stripes every third pixel and never spills past the glyph's width into
    // the padding bits of its last byte.
    return x < GlyphWidth(font, character) && (x + row + character) % 3 == 0;
}

std::string GraphicsArchiveWriter::LevelText(uint16_t level)
{
    const std::string n = std::to_string(level);
    return "@Hall " + n + "\r\nRoom " + n + ".1\r\nRoom " + n + ".2\r\n";
}

std::vector<std::vector<uint8_t>> GraphicsArchiveWriter::ChunkContents(const GraphicsArchiveLayout& layout,
                                                                       const std::vector<Size>& sizes)
{
    const uint16_t count = ChunkCount(layout);
    std::vector<std::vector<uint8_t>> chunks(count);
    for (uint16_t c = 0; c < count; c++) {
        std::vector<uint8_t>& out = chunks[c];
        // Indices beyond the given sizes get 0 x 0 images.
        const Size size = c < sizes.size() ? sizes[c] : Size{0, 0};
        switch (KindOf(layout, c)) {
        case Kind::PictureTable:
            out = TableChunk(layout, sizes, Kind::Picture);
            break;
        case Kind::MaskedPictureTable:
            out = TableChunk(layout, sizes, Kind::MaskedPicture);
            break;
        case Kind::SpriteTable:
            out = TableChunk(layout, sizes, Kind::Sprite);
            break;
        case Kind::Font:
            out = GeneratedFont(c);
            break;
        case Kind::Picture:
            out = ImagePlanes(c, size.width, size.height, false);
            break;
        case Kind::MaskedPicture:
        case Kind::Sprite:
            out = ImagePlanes(c, size.width, size.height, true);
            break;
        case Kind::Tile8:
            // Each 8x8 tile's pattern follows its tile number t, not the chunk index, so all tiles
            // in the chunk differ.
            for (uint16_t t = 0; t < tile8Count; t++) {
                const std::vector<uint8_t> tile = ImagePlanes(t, 8, 8, false);
                out.insert(out.end(), tile.begin(), tile.end());
            }
            break;
        case Kind::MaskedTile8:
            for (uint16_t t = 0; t < maskedTile8Count; t++) {
                const std::vector<uint8_t> tile = ImagePlanes(t, 8, 8, true);
                out.insert(out.end(), tile.begin(), tile.end());
            }
            break;
        case Kind::Tile16:
            // 16x16 tiles are patterned by their position within their range, counting from 0.
            out = ImagePlanes(c - layout.firstTile16, 16, 16, false);
            break;
        case Kind::MaskedTile16:
            out = ImagePlanes(c - layout.firstMaskedTile16, 16, 16, true);
            break;
        case Kind::LevelText: {
            // Level numbers count from 0 at firstLevelText.
            const std::string text = LevelText(static_cast<uint16_t>(c - layout.firstLevelText));
            out.assign(text.begin(), text.end());
            break;
        }
        case Kind::Unused:
            break;
        }
    }
    return chunks;
}

namespace {
std::vector<uint8_t> CodeChunk(const HuffmanEncoder& coder, Kind kind, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out;
    // Non-tile chunks start with their expanded length as a little-endian 32-bit word; tiles omit
    // it.
    if (!GraphicsArchiveWriter::IsTile(kind))
        AppendU32LE(out, static_cast<uint32_t>(data.size()));
    const std::vector<uint8_t> coded = coder.Encode(data);
    out.insert(out.end(), coded.begin(), coded.end());
    return out;
}

// Room from chunk c's offset to the next offset that is not -1; -1 for an empty chunk.
int64_t SlotSize(const std::vector<int32_t>& offsets, uint16_t c)
{
    if (offsets[c] < 0)
        return -1;
    // The slot ends at the next real offset; -1 entries are skipped. With offsets {0, -1, 50},
    // chunk 0 gets 50. It returns 0 only when every later offset is -1.
    for (size_t next = c + 1u; next < offsets.size(); next++)
        if (offsets[next] != -1)
            return static_cast<int64_t>(offsets[next]) - offsets[c];
    return 0;
}
}

std::vector<uint8_t> GraphicsArchiveWriter::Write(const GraphicsArchiveLayout& layout, bool fullSize, bool shrinkToFit,
                                                  std::vector<Size>* sizesOut)
{
    const std::vector<int32_t>& offsets = *layout.chunkOffsets;
    const uint16_t count = ChunkCount(layout);
    // The offset list needs one entry per chunk plus a final entry holding the file size.
    if (offsets.size() < static_cast<size_t>(count) + 1)
        throw std::runtime_error("layout has " + std::to_string(offsets.size()) + " offsets for " +
                                 std::to_string(count) + " chunks");
    const HuffmanEncoder coder(HuffmanEncoder::CopyDictionary(layout.huffmanDictionary));

    std::vector<Size> sizes(count);
    for (uint16_t c = 0; c < count; c++) {
        const Kind kind = KindOf(layout, c);
        sizes[c] = DefaultSize(kind, c, fullSize);
        // Non-picture kinds have width 0 and are never shrunk; without shrinkToFit, default sizes
        // stand.
        if (!shrinkToFit || sizes[c].width == 0)
            continue;
        const int64_t slot = SlotSize(offsets, c);
        // Height halves down to 1, then width halves in multiples of 8 (width/16*8), then the
        // image becomes 0 x 0. A 16x6 picture steps through 16x3, 16x1, 8x1, then 0x0. An empty
        // slot (-1) never passes the fit test, so its picture ends at 0 x 0.
        while (sizes[c].width != 0 && sizes[c].height != 0) {
            // Both masked pictures and sprites carry a mask plane.
            const bool masked = kind != Kind::Picture;
            if (slot >= 0 && static_cast<int64_t>(CodeChunk(coder, kind, ImagePlanes(c, sizes[c].width, sizes[c].height, masked)).size()) <= slot)
                break;
            if (sizes[c].height > 1)
                sizes[c].height = static_cast<uint16_t>(sizes[c].height / 2);
            else if (sizes[c].width > 8)
                sizes[c].width = static_cast<uint16_t>(sizes[c].width / 16 * 8);
            else
                sizes[c] = {0, 0};
        }
    }
    const std::vector<std::vector<uint8_t>> contents = ChunkContents(layout, sizes);
    // The file is zero-filled to the final offset, so gaps between chunks and empty chunks stay
    // zero.
    const int32_t fileSize = offsets.back();
    if (fileSize < 0)
        throw std::runtime_error("layout's file size is negative");
    std::vector<uint8_t> file(static_cast<size_t>(fileSize), 0);
    for (uint16_t c = 0; c < count; c++) {
        const int64_t slot = SlotSize(offsets, c);
        if (slot < 0)
            continue; // the layout leaves this chunk empty
        const Kind kind = KindOf(layout, c);
        if (kind == Kind::Unused)
            continue;
        const std::vector<uint8_t> coded = CodeChunk(coder, kind, contents[c]);
        // The second check keeps the copy inside the file even when a slot runs past the final
        // offset.
        if (static_cast<int64_t>(coded.size()) > slot || offsets[c] + static_cast<int64_t>(coded.size()) > fileSize)
            throw std::runtime_error("chunk " + std::to_string(c) + " needs " + std::to_string(coded.size()) +
                                     " bytes, but its slot holds " + std::to_string(slot));
        std::copy(coded.begin(), coded.end(), file.begin() + offsets[c]);
    }
    if (sizesOut)
        *sizesOut = sizes;
    return file;
}

std::unique_ptr<GraphicsArchiveWriter::Forged> GraphicsArchiveWriter::Forge(const GraphicsArchiveLayout& indices,
                                                                            const std::set<uint16_t>& emptyChunks,
                                                                            bool fullSize)
{
    auto forged = std::make_unique<Forged>();
    forged->layout = indices;
    const uint16_t count = ChunkCount(indices);
    forged->sizes.resize(count);
    // Forge never shrinks: it uses the default sizes, which Write recomputes identically for the
    // same fullSize.
    for (uint16_t c = 0; c < count; c++)
        forged->sizes[c] = DefaultSize(KindOf(indices, c), c, fullSize);
    const std::vector<std::vector<uint8_t>> contents = ChunkContents(indices, forged->sizes);
    // The dictionary is built from every chunk's contents, including chunks that will be left
    // empty.
    forged->dictionary = HuffmanEncoder::BuildDictionaryFor(contents);
    const HuffmanEncoder coder(forged->dictionary);
    int32_t position = 0;
    for (uint16_t c = 0; c < count; c++) {
        const Kind kind = KindOf(indices, c);
        if (kind == Kind::Unused || emptyChunks.count(c)) {
            forged->offsets.push_back(-1);
            continue;
        }
        forged->offsets.push_back(position);
        // Each offset is the sum of the coded sizes before it, so each slot is exactly its chunk's
        // coded length. Write can then place every chunk with shrinkToFit off.
        position += static_cast<int32_t>(CodeChunk(coder, kind, contents[c]).size());
    }
    forged->offsets.push_back(position);
    // The layout points into the same Forged object, so that object must not be moved or copied
    // once this is set. Returning it through unique_ptr keeps its address fixed.
    forged->layout.chunkOffsets = &forged->offsets;
    forged->layout.huffmanDictionary = forged->dictionary.data();
    forged->file = Write(forged->layout, fullSize, false);
    return forged;
}

GraphicsArchiveLayout GraphicsArchiveWriter::SmallLayout()
{
    // fonts 3-4, pictures 5-10 (7 and 8 see-through), masked 11-12, sprites 13-16,
    // tiles 17 and 18, 16x16 tiles 19-24, masked 25-27, level texts 28-30
    return {"EGAGRAPH.TST", nullptr, nullptr, 5, 6, 9, 11, 13, 17, 18, 19, 24, 25, 27, 28, 30, 11};
}

GraphicsArchiveLayout GraphicsArchiveWriter::FullLayout()
{
    return {"EGAGRAPH.FUL", nullptr, nullptr, 4, 29, 192, 313, 314, 315, 316, 317, 531, 534, 604, 605, 624, 313};
}

bool GraphicsArchiveWriter::IsTile(Kind kind)
{
    return kind == Kind::Tile8 || kind == Kind::MaskedTile8 || kind == Kind::Tile16 || kind == Kind::MaskedTile16;
}
