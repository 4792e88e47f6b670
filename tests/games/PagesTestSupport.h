#pragma once
// What the page tests share: a game's own graphics archive as the generator writes it, a
// player inventory of chosen contents, and recorded drawing calls told in short.
#include "data/GraphicsArchive.h"
#include "engine/PlayerInventory.h"
#include "platform/ByteReader.h"
#include "render/Font.h"
#include "render/Picture.h"
#include "render/RendererOpenGL.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/FakeGame.h"
#include "tools/forge/FittedGraphicsWriter.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace PagesTest {

struct Contents {
    uint8_t zappers = 0;
    uint8_t xterminators = 0;
    uint8_t potions = 0;
    std::array<uint8_t, 4> keys{};
    std::array<uint8_t, 8> scrolls{};
    std::array<uint8_t, 5> gems{};
};

// An inventory holding `contents`, as a saved game would give it (counts are not capped).
inline std::unique_ptr<PlayerInventory> MakeInventory(const Contents& contents)
{
    static FakeGame game; // the inventory only needs a game to play its sounds through
    std::vector<uint8_t> record{contents.zappers, contents.xterminators, contents.potions};
    record.insert(record.end(), contents.keys.begin(), contents.keys.end());
    record.insert(record.end(), contents.scrolls.begin(), contents.scrolls.end());
    record.insert(record.end(), contents.gems.begin(), contents.gems.end());
    auto inventory = std::make_unique<PlayerInventory>(game);
    ByteReader reader(record);
    inventory->Load(reader);
    return inventory;
}

// A game's graphics archive as the generator writes it for the game's own layout, read
// through `renderer`; `sizes` tells each picture's size.
struct GameGraphics {
    GameGraphics(const GraphicsArchiveLayout& layout, IRenderer& renderer)
        : written(FittedGraphicsWriter::Write(layout)), archive(layout, written.file, &renderer)
    {
        for (uint16_t index = layout.firstPicture; index < layout.firstMaskedPicture; index++)
            pictures.push_back(archive.GetPicture(index));
        firstPicture = layout.firstPicture;
    }

    // The chunk of a picture handed out by the archive, -1 for any other pointer.
    int PictureIndex(const void* picture) const
    {
        for (size_t i = 0; i < pictures.size(); i++)
            if (pictures[i] != nullptr && pictures[i] == picture)
                return static_cast<int>(firstPicture + i);
        return -1;
    }

    FittedGraphicsWriter::Result written;
    GraphicsArchive archive;
    std::vector<const Picture*> pictures;
    uint16_t firstPicture = 0;
};

// A text as drawn: its characters, colour and the position of its first glyph.
struct DrawnText {
    std::string text;
    int32_t colour;
    int16_t x;
    int16_t y;
    bool operator==(const DrawnText&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DrawnText& t)
{
    return out << '"' << t.text << "\" colour " << t.colour << " at (" << t.x << ", " << t.y << ')';
}

// The glyphs of a RenderText call joined into texts: a glyph continues a text when it stands
// where the one before it ends, on its line, in its colour.
inline std::vector<DrawnText> TextsOf(const RecordingRenderer::Call& call)
{
    std::vector<DrawnText> texts;
    int nextX = 0;
    for (const GlyphItem& glyph : call.glyphs) {
        if (texts.empty() || glyph.y != texts.back().y || glyph.colour != texts.back().colour || glyph.x != nextX)
            texts.push_back({"", glyph.colour, glyph.x, glyph.y});
        texts.back().text.push_back(static_cast<char>(glyph.character));
        nextX = glyph.x + call.font->GetCharacterWidth(glyph.character);
    }
    return texts;
}

// The drawing calls in short, in order: "Picture 5 at 0,120", "Segment 25 at 0,144 from
// 0,0 size 264x56", "Bar at 0,0 size 320x120 colour 0", "Text", "Tiles"; making textures is
// left out.
inline std::vector<std::string> Describe(const std::vector<RecordingRenderer::Call>& calls,
                                         const GameGraphics& graphics)
{
    std::vector<std::string> out;
    const auto at = [](const std::vector<int64_t>& a, size_t i) { return std::to_string(a.at(i)); };
    for (const auto& call : calls) {
        const auto& a = call.args;
        if (call.name == "Render2DPicture") {
            out.push_back("Picture " + std::to_string(graphics.PictureIndex(call.object)) + " at " + at(a, 0) + "," +
                          at(a, 1));
        } else if (call.name == "Render2DPictureSegment") {
            out.push_back("Segment " + std::to_string(graphics.PictureIndex(call.object)) + " at " + at(a, 0) + "," +
                          at(a, 1) + " from " + at(a, 2) + "," + at(a, 3) + " size " + at(a, 4) + "x" + at(a, 5));
        } else if (call.name == "Render2DBar") {
            out.push_back("Bar at " + at(a, 0) + "," + at(a, 1) + " size " + at(a, 2) + "x" + at(a, 3) + " colour " +
                          at(a, 4));
        } else if (call.name == "RenderText") {
            out.push_back("Text");
        } else if (call.name == "RenderTiles") {
            out.push_back("Tiles");
        } else if (call.name != "GenerateTextureId" && call.name != "LoadPixelDataIntoTexture") {
            out.push_back(call.name);
        }
    }
    return out;
}

// The calls `draw` makes, recorded alone.
template <typename F>
std::vector<RecordingRenderer::Call> Record(RecordingRenderer& renderer, F&& draw)
{
    renderer.ClearCalls();
    draw();
    std::vector<RecordingRenderer::Call> calls = renderer.calls;
    renderer.ClearCalls();
    return calls;
}

// The one call named `name`; fails the test when there is not exactly one.
inline const RecordingRenderer::Call* Only(const std::vector<RecordingRenderer::Call>& calls, const std::string& name)
{
    const RecordingRenderer::Call* found = nullptr;
    for (const auto& call : calls) {
        if (call.name != name)
            continue;
        if (found)
            return nullptr;
        found = &call;
    }
    return found;
}

// A tile as placed: index and top-left corner.
struct PlacedTile {
    uint16_t tile;
    int16_t x;
    int16_t y;
    bool operator==(const PlacedTile&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PlacedTile& t)
{
    return out << "tile " << t.tile << " at (" << t.x << ", " << t.y << ')';
}

inline std::vector<PlacedTile> TilesOf(const RecordingRenderer::Call& call)
{
    std::vector<PlacedTile> tiles;
    for (const TileItem& item : call.tiles)
        tiles.push_back({item.tile, item.x, item.y});
    return tiles;
}

// The digit tiles of a number whose last tile ends at rightX.
inline std::vector<PlacedTile> NumberTiles(const std::string& digits, int rightX, int y)
{
    std::vector<PlacedTile> tiles;
    int x = rightX - 8 * static_cast<int>(digits.size());
    for (char c : digits) {
        tiles.push_back({static_cast<uint16_t>(c - 23), static_cast<int16_t>(x), static_cast<int16_t>(y)});
        x += 8;
    }
    return tiles;
}

// Checks a status bar's face and health number as `calls` drew them: the second drawing is
// face picture `face` at `faceAt` ("x,y"), and the tiles begin with the digits of `health`,
// the last ending at healthRightX on row 177.
inline void ExpectFaceAndHealthNumber(const std::vector<RecordingRenderer::Call>& calls,
                                      const GameGraphics& graphics, uint16_t health, int face,
                                      const std::string& faceAt, int healthRightX)
{
    SCOPED_TRACE("health " + std::to_string(health));
    const auto drawn = Describe(calls, graphics);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], "Picture " + std::to_string(face) + " at " + faceAt);
    const auto* tiles = Only(calls, "RenderTiles");
    ASSERT_NE(tiles, nullptr);
    const auto number = NumberTiles(std::to_string(health), healthRightX, 177);
    const auto placed = TilesOf(*tiles);
    ASSERT_GE(placed.size(), number.size());
    EXPECT_EQ(std::vector<PlacedTile>(placed.begin(), placed.begin() + number.size()), number);
}

} // namespace PagesTest

#include "tests/support/GlTestWindow.h"

#include <cmath>
#include <cstdlib>

namespace PagesTest {

// The fill colour the generator gives a picture of this chunk (inside its frame, off its
// stripes) and an 8 x 8 tile of this number (its edge).
inline int FillColour(int chunk)
{
    return 1 + chunk % 15;
}

// Pixels of a real frame addressed in the logical 2-D coordinates the pages draw in.
class LogicalScreen {
public:
    LogicalScreen(GlTestWindow& window, bool wide) : window(window), wide(wide) {}

    // The pixel holding the centre of logical pixel (x, y).
    Rgb At(int x, int y) const { return window.ReadLogicalPixel(x, y, wide); }

    // True when some logical pixel of the rectangle shows the colour, each channel within
    // `tolerance`.
    bool AnyIn(int left, int top, int width, int height, const Rgb& colour, int tolerance = 2) const
    {
        for (int y = top; y < top + height; y++) {
            for (int x = left; x < left + width; x++) {
                const Rgb p = At(x, y);
                bool near = true;
                for (int c = 0; c < 3; c++)
                    near = near && std::abs(p[c] - colour[c]) <= tolerance;
                if (near)
                    return true;
            }
        }
        return false;
    }

private:
    GlTestWindow& window;
    bool wide;
};

// One frame of 2-D drawing on the window's context: what `draw` draws, then the frame is
// ready to read.
template <typename F>
void Draw2DFrame(GlTestWindow& window, F&& draw)
{
    window.BeginFrame();
    window.Renderer().Prepare2DRendering(false);
    draw();
    window.Renderer().Unprepare2DRendering();
}

} // namespace PagesTest
