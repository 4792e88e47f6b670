#pragma once
#include "data/GraphicsArchiveLayout.h"
#include "tools/forge/IndexedImage.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Writes a whole graphics file (EGAGRAPH) for a game's own layout, whose chunk slots are
// fixed: each chunk's content is chosen to fit its slot under the layout's dictionary, from a
// rich form (framed and striped 64 x 64 pictures showing their chunk number in digits, a
// legible font of every printable character, framed tiles, several area names per level)
// down to plainer and smaller ones. Pictures, sprites and tiles carry their chunk number in
// their colours and, where there is room, in digits; fonts are the program's built-in faces
// cut to the font's height (LegibleText), so that a screenshot of a generated game reads.
// The menu cursor and the radar needle are made at the size of the place the games draw them:
// an arrow beside the selected row of a menu list, a dot on the radar's ring.
class FittedGraphicsWriter {
public:
    struct Size {
        uint16_t width; // pixels, a multiple of 8
        uint16_t height;
    };
    struct Result {
        std::vector<uint8_t> file;
        std::vector<Size> sizes;              // per chunk: pictures, masked pictures, sprites
        std::vector<uint16_t> fontHeights;    // per font chunk, from chunk 3
        std::vector<uint16_t> areaNameCounts; // lines per level text
    };

    // A picture drawn at a fixed place that bounds its size: made no larger than `room`, so
    // that it keeps clear of what the games draw beside and below it (a status bar's face and
    // gems). With a `caption` it shows those lines (the ending picture) in place of its number.
    struct PlacedPicture {
        Size room;
        std::vector<std::string> caption;
    };
    // Pictures the games draw at a small fixed place, by chunk; 0 for none.
    struct SmallPictures {
        uint16_t menuCursor = 0;  // a picture
        uint16_t radarNeedle = 0; // a sprite
        // Pictures, masked pictures and sprites an edition draws itself for the places its game
        // shows them, by chunk, each in forms from the richest down: the first that fits its
        // slot is taken. Their widths are multiples of 8; entries 1 and 2 of a three-sprite
        // table are 8 x 5, the size the games read them at.
        std::map<uint16_t, std::vector<IndexedImage>> designed{};
        // Font chunks whose glyphs are compact ones (LegibleText::CompactGlyph), centred in the
        // cells of their own height's face: for lines set closer than that face's letters.
        std::set<uint16_t> compactFonts{};
        // Compact fonts whose glyphs are narrow ones (LegibleText::NarrowGlyph), each as wide as
        // its ink and a column: for texts set in narrow columns and boxes.
        std::set<uint16_t> narrowFonts{};
        std::map<uint16_t, PlacedPicture> placed = {}; // pictures, by chunk
    };
    // The menu cursor picture: see-through down to the first row's place, then an arrow
    // pointing at that row, no wider than the room left of the rows' text. Pictures the games
    // draw opaque get the arrow's rows only.
    static constexpr Size menuCursorSize{32, 35};
    static constexpr uint16_t menuCursorArrowTop = 26;
    static constexpr uint16_t menuCursorArrowHeight = 9;
    // The radar needle, centred on its place.
    static constexpr Size radarNeedleSize{8, 5};

    // Throws std::runtime_error naming the chunk when even the plainest content does not fit.
    static Result Write(const GraphicsArchiveLayout& layout, const SmallPictures& small);
    static Result Write(const GraphicsArchiveLayout& layout) { return Write(layout, SmallPictures{}); }

    // First chunk after the sprites.
    static uint16_t SpriteEnd(const GraphicsArchiveLayout& layout);
    // The colour a generated picture of chunk `chunk` is filled with, and shows inside its
    // top-left corner, so that a test can tell which chunk a picture on the screen is.
    static uint8_t ChunkColour(uint32_t chunk) { return static_cast<uint8_t>(1 + chunk % 15); }
    // Lines of the level text of `level` when it holds `count` lines: line 0 is flagged.
    static std::string LevelText(uint16_t level, uint16_t count);
};
