#pragma once
#include "data/GraphicsArchiveLayout.h"
#include "tools/forge/HuffmanEncoder.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Writes graphics files (EGAGRAPH) for a GraphicsArchiveLayout. The content is made to be
// recognised: picture, sprite and tile pixels follow IndexedImage::Pattern of their chunk
// (tiles: of their tile number), fonts have glyphs of known widths and ink, and level texts
// are known lines. Sizes follow from the chunk number, so a test can compute what any chunk
// must decode to.
class GraphicsArchiveWriter {
public:
    enum class Kind {
        PictureTable,
        MaskedPictureTable,
        SpriteTable,
        Font,
        Picture,
        MaskedPicture,
        Sprite,
        Tile8,
        MaskedTile8,
        Tile16,
        MaskedTile16,
        LevelText,
        Unused,
    };
    struct Size {
        uint16_t width; // pixels, a multiple of 8
        uint16_t height;
    };

    // What chunk `index` holds under `layout`.
    static Kind KindOf(const GraphicsArchiveLayout& layout, uint16_t index);
    // The same with the sprites ending before `spriteEnd` (the fitted writer's layouts end them
    // before the end of their offsets).
    static Kind KindOf(const GraphicsArchiveLayout& layout, uint16_t index, uint16_t spriteEnd);
    // Tiles are stored without the 4-byte expanded size the other chunks start with.
    static bool IsTile(Kind kind);
    // Number of chunks the layout's indices reach (the offsets list has one entry more).
    static uint16_t ChunkCount(const GraphicsArchiveLayout& layout);

    // The generator's size of a picture, masked picture or sprite chunk: small pictures of a
    // few rows, or 64 x 64 (and 320 x 200 for every 16th picture) when `fullSize`.
    static Size DefaultSize(Kind kind, uint16_t index, bool fullSize);
    static uint16_t FontHeight(uint16_t index) { return static_cast<uint16_t>(6 + index % 5); }
    static uint8_t GlyphWidth(uint16_t font, uint8_t character);
    // Characters with a width but no bitmap (glyph offset 0).
    static bool GlyphMissing(uint8_t character) { return character % 17 == 0; }
    static bool GlyphInk(uint16_t font, uint8_t character, uint32_t x, uint32_t row);
    static std::string LevelText(uint16_t level); // "@Hall n\r\nRoom n.1\r\nRoom n.2\r\n"
    // A font chunk: the height, 256 glyph offsets (0 for none, else fontHeaderSize + the
    // glyph's place in `bitmaps`), 256 widths, then the bitmaps.
    static constexpr uint16_t fontHeaderSize = 2 + 2 * 256 + 256;
    static std::vector<uint8_t> FontChunk(uint16_t height, const std::vector<uint16_t>& offsets,
                                          const std::vector<uint8_t>& widths, const std::vector<uint8_t>& bitmaps);
    static constexpr uint16_t tile8Count = 104;
    static constexpr uint16_t maskedTile8Count = 12;

    // Expanded bytes of each chunk (sizes chosen with `sizes`, one per chunk index, for the
    // pictures, masked pictures and sprites).
    static std::vector<std::vector<uint8_t>> ChunkContents(const GraphicsArchiveLayout& layout,
                                                           const std::vector<Size>& sizes);

    // Writes the file for `layout`: every chunk at its offset, coded with the layout's
    // dictionary, tile chunks without the size prefix. With `shrinkToFit`, pictures too big
    // for their slot are written smaller (down to 0 x 0); anything else that does not fit
    // its slot throws std::runtime_error, as does a slot that runs backwards.
    static std::vector<uint8_t> Write(const GraphicsArchiveLayout& layout, bool fullSize, bool shrinkToFit,
                                      std::vector<Size>* sizesOut = nullptr);

    // A layout of the given chunk indices (its own offsets and dictionary ignored) with
    // offsets and a dictionary fitted to the generator's content; the chunks in
    // `emptyChunks` and those no kind covers are empty (-1).
    struct Forged {
        HuffmanDictionary dictionary;
        std::vector<int32_t> offsets;
        GraphicsArchiveLayout layout; // points at the two fields above
        std::vector<Size> sizes;      // per chunk index
        std::vector<uint8_t> file;
    };
    static std::unique_ptr<Forged> Forge(const GraphicsArchiveLayout& indices, const std::set<uint16_t>& emptyChunks,
                                         bool fullSize);
    // The small layout the tests and the fuzz target use: 2 fonts, 6 pictures (the middle
    // ones drawn with colour 5 transparent), 2 masked pictures, 4 sprites, 8x8 tiles, 6
    // 16x16 and 3 masked 16x16 tiles and 3 level texts.
    static GraphicsArchiveLayout SmallLayout();
    // A layout of the second game's shape (627 chunks, 309 pictures, 215 16x16 tiles).
    static GraphicsArchiveLayout FullLayout();
};
