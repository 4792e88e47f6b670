#include "tools/forge/FittedGraphicsWriter.h"

#include "platform/ByteReader.h"
#include "tools/forge/FittedShapeWriter.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/HuffmanEncoder.h"
#include "tools/forge/IndexedImage.h"
#include "tools/forge/LegibleText.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

using Size = FittedGraphicsWriter::Size;

using Kind = GraphicsArchiveWriter::Kind;

Kind KindOf(const GraphicsArchiveLayout& l, uint16_t c)
{
    return GraphicsArchiveWriter::KindOf(l, c, FittedGraphicsWriter::SpriteEnd(l));
}

// A picture of colour `fill` framed by `border`, with a stripe of `stripe` every 16 rows;
// masked images are see-through on their outer frame instead.
IndexedImage FramedImage(uint32_t width, uint32_t height, uint8_t fill, uint8_t border, uint8_t stripe, bool masked)
{
    return IndexedImage::Make(width, height, [&](uint32_t x, uint32_t y) {
        if (x == 0 || y == 0 || x + 1 == width || y + 1 == height)
            return masked ? IndexedImage::transparent : border;
        return y % 16 == 8 ? stripe : fill;
    });
}

// Colours that tell chunks apart: the fill follows the chunk number, never 0 so that a
// picture is never blank, and the border differs from the fill.
uint8_t FillColour(uint32_t index) { return FittedGraphicsWriter::ChunkColour(index); }
uint8_t BorderColour(uint32_t index) { return static_cast<uint8_t>(FillColour(index) == 15 ? 0 : 15); }
uint8_t StripeColour(uint32_t index) { return static_cast<uint8_t>((FillColour(index) + 8) % 16); }

// The forms of a picture, richest first: framed and striped with its chunk number in
// digits, framed, plain with its number, plain.
enum class Form { NumberedFramed, NumberedPlain, Framed, Plain };

std::vector<uint8_t> PictureContent(uint16_t c, Size size, bool masked, Form form)
{
    IndexedImage image = form == Form::Plain || form == Form::NumberedPlain
                             ? IndexedImage::Filled(size.width, size.height, FillColour(c))
                             : FramedImage(size.width, size.height, FillColour(c), BorderColour(c), StripeColour(c),
                                           masked);
    if ((form == Form::NumberedFramed || form == Form::NumberedPlain) &&
        !LegibleText::DrawNumber(image, c, LegibleText::Contrast(FillColour(c))))
        return {};
    return image.ToPlanes(masked);
}

// A picture too narrow for its number in a row (a gem, 8 pixels wide): its digits one above
// the other in the 10-pixel face, below two rows of its fill that tell the chunk by their
// colour.
std::vector<uint8_t> StackedNumberContent(uint16_t c, Size size, bool masked)
{
    const std::string digits = std::to_string(c);
    // A digit's ink: columns 0-4 and rows 1-7 of the face.
    if (size.width < 5 || size.height < 2 + 8 * digits.size())
        return {};
    IndexedImage image = IndexedImage::Filled(size.width, size.height, FillColour(c));
    for (size_t i = 0; i < digits.size(); i++)
        LegibleText::Draw(image, digits.substr(i, 1), (size.width - 5) / 2, static_cast<int>(1 + 8 * i),
                          LegibleText::Contrast(FillColour(c)), true, 1);
    return image.ToPlanes(masked);
}

std::vector<uint8_t> CaptionedContent(uint16_t c, Size size, bool masked, const std::vector<std::string>& caption)
{
    if (FittedShapeWriter::CaptionLayout(size.width, size.height, caption).size() != caption.size())
        return {};
    IndexedImage image = FramedImage(size.width, size.height, FillColour(c), BorderColour(c), StripeColour(c), masked);
    FittedShapeWriter::DrawCaption(image, caption);
    return image.ToPlanes(masked);
}

// The sizes a placed picture may take, largest first: its room, the room halved and halved
// again, and the usual sizes that fit in it.
std::vector<Size> PlacedSizes(Size room, const Size (&usual)[10])
{
    std::vector<Size> sizes{room};
    for (Size half = room; half.width >= 16 && half.height >= 16;) {
        half = {static_cast<uint16_t>(half.width / 2 / 8 * 8), static_cast<uint16_t>(half.height / 2)};
        sizes.push_back(half);
    }
    for (const Size& size : usual)
        if (size.width <= room.width && size.height <= room.height)
            sizes.push_back(size);
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](Size a, Size b) { return a.width * a.height > b.width * b.height; });
    return sizes;
}

// The menu cursor: a yellow arrow outlined in black, pointing right across `Size::width`
// pixels, from row `top`, on see-through pixels (colour 5 in the pictures drawn with it
// transparent) or on black.
IndexedImage MenuCursorImage(Size size, uint32_t top, bool seeThrough)
{
    constexpr int32_t Centre = FittedGraphicsWriter::menuCursorArrowHeight / 2;
    const auto body = [top](int32_t x, int32_t y) {
        const int32_t d = std::abs(y - static_cast<int32_t>(top) - Centre);
        if (d > Centre - 1)
            return false;
        const bool head = x >= 18 && x <= 29 - 2 * d;
        const bool shaft = d <= 1 && x >= 4 && x < 18;
        return head || shaft;
    };
    const uint8_t background = seeThrough ? 5 : 0;
    return IndexedImage::Make(size.width, size.height, [&](uint32_t x, uint32_t y) -> uint8_t {
        const int32_t px = static_cast<int32_t>(x);
        const int32_t py = static_cast<int32_t>(y);
        if (body(px, py))
            return 14;
        for (int32_t dy = -1; dy <= 1; dy++)
            for (int32_t dx = -1; dx <= 1; dx++)
                if (body(px + dx, py + dy))
                    return 0;
        return background;
    });
}

// The radar needle: a white diamond, see-through round it; or, where the slot is too small
// for that, a white block (whose bytes are the cheapest).
IndexedImage RadarNeedleImage(bool diamond)
{
    const Size size = FittedGraphicsWriter::radarNeedleSize;
    return IndexedImage::Make(size.width, size.height, [diamond](uint32_t x, uint32_t y) -> uint8_t {
        const int32_t d = std::abs(static_cast<int32_t>(x) - 4) + std::abs(static_cast<int32_t>(y) - 2);
        return d <= 2 || !diamond ? 15 : IndexedImage::transparent;
    });
}

// Characters of a font's richer and plainer forms: every printable character and the
// high-score digits 129-138; or the letters, digits and the punctuation the games' own texts
// use; or those with the lower case drawn as capitals.
bool HasGlyph(uint8_t character, int level)
{
    if (character >= 129 && character <= 138)
        return true;
    if (character < 32 || character > 126)
        return false;
    if (level == 0)
        return true;
    return character == ' ' || (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z') ||
           std::string(".,:!?-'/_").find(static_cast<char>(character)) != std::string::npos;
}

// The compact glyph of `code` for a font `height` rows high: a capital as wide as its own
// cell, any other glyph centred across the cell of the font's usual glyph, its rows from the
// top.
LegibleText::Glyph CompactCellGlyph(uint8_t code, uint16_t height)
{
    LegibleText::Glyph cell = LegibleText::FontGlyph(code, height);
    const uint8_t drawn = static_cast<uint8_t>(code >= 129 && code <= 138 ? code - 81 : code);
    const LegibleText::Glyph small = LegibleText::CompactGlyph(drawn);
    if (cell.width == 0 || small.width == 0)
        return cell;
    if (drawn >= 'A' && drawn <= 'Z')
        cell.width = small.width;
    const auto [left, right] = LegibleText::InkOf(small);
    const int shift = right < left ? 0 : (cell.width - (right - left + 1)) / 2 - left;
    std::fill(cell.rows.begin(), cell.rows.end(), 0);
    for (size_t row = 0; row < small.rows.size() && row < cell.rows.size(); row++)
        cell.rows[row] = static_cast<uint8_t>(shift >= 0 ? small.rows[row] >> shift : small.rows[row] << -shift);
    return cell;
}

// The narrow glyph of `code` for a compact font `height` rows high: a letter's or a question
// mark's ink from the cell's left, one blank column after it. Digits keep their cells, so that
// numbers line up in columns, and so do space and the other punctuation, which then stands
// apart from the words. The capitals A to J, W and z keep their compact widths, which the
// tests of the generated folders and of the menu's notices measure, their ink centred.
LegibleText::Glyph NarrowCellGlyph(uint8_t code, uint16_t height)
{
    LegibleText::Glyph cell = CompactCellGlyph(code, height);
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    if (cell.width == 0 || !(letter || code == '?'))
        return cell;
    const LegibleText::Glyph own = LegibleText::NarrowGlyph(code);
    const LegibleText::Glyph& narrow = letter && own.width != 0 ? own : cell;
    const auto [left, right] = LegibleText::InkOf(narrow);
    if (right < left)
        return cell;
    const int ink = right - left + 1;
    const bool kept = (code >= 'A' && code <= 'J') || code == 'W' || code == 'z';
    if (!kept)
        cell.width = static_cast<uint8_t>(ink + 1);
    const int shift = (kept ? (cell.width - ink) / 2 : 0) - left;
    for (size_t row = 0; row < cell.rows.size(); row++) {
        const int bits = row < narrow.rows.size() ? narrow.rows[row] : 0;
        cell.rows[row] = static_cast<uint8_t>(shift >= 0 ? bits >> shift : bits << -shift);
    }
    return cell;
}

// A font of legible glyphs `height` rows high; characters whose bitmaps are alike share one.
std::vector<uint8_t> FontContent(uint16_t height, int level, bool compact, bool narrow)
{
    std::vector<uint16_t> offsets(256, 0);
    std::vector<uint8_t> widths(256, 0);
    std::vector<uint8_t> bitmaps;
    std::map<std::vector<uint8_t>, uint16_t> placed;
    for (uint32_t c = 0; c < 256; c++) {
        const uint8_t character = static_cast<uint8_t>(c);
        if (!HasGlyph(character, level))
            continue;
        const uint8_t drawn = level == 2 && character >= 'a' && character <= 'z'
                                  ? static_cast<uint8_t>(character - 32)
                                  : character;
        const LegibleText::Glyph glyph = narrow    ? NarrowCellGlyph(drawn, height)
                                         : compact ? CompactCellGlyph(drawn, height)
                                                   : LegibleText::FontGlyph(drawn, height);
        if (glyph.width == 0)
            continue;
        widths[c] = glyph.width;
        const auto found = placed.find(glyph.rows);
        if (found != placed.end()) {
            offsets[c] = found->second;
            continue;
        }
        offsets[c] = static_cast<uint16_t>(GraphicsArchiveWriter::fontHeaderSize + bitmaps.size());
        placed.emplace(glyph.rows, offsets[c]);
        bitmaps.insert(bitmaps.end(), glyph.rows.begin(), glyph.rows.end());
    }
    return GraphicsArchiveWriter::FontChunk(height, offsets, widths, bitmaps);
}

// Digits 0-9 are 8x8 tiles 25 to 34 and the minus sign tile 22 (the status bars' numbers).
int DigitOfTile(uint16_t tile)
{
    if (tile >= 25 && tile <= 34)
        return tile - 25;
    if (tile == 22)
        return 10;
    return -1;
}

// A digit (10: the minus sign) white on black in the 10-pixel face, as an 8-pixel font draws
// it, in columns 0-4 and rows 1-7; the narrow 1 with its stem in column 4, where the others'
// right strokes are. The tile's top row and last columns stay black, so that digits side by
// side keep their strokes apart: the status bars' numbers read as the numbers they are, to a
// person and to OCR.
IndexedImage DigitTile(int digit)
{
    LegibleText::Glyph glyph = LegibleText::FontGlyph(static_cast<uint8_t>(digit == 10 ? '-' : '0' + digit), 8);
    // A plain oval for the zero: OCR takes the face's slashed zero for a 6, 8 or 9.
    if (digit == 0)
        glyph.rows = {0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70, 0};
    const int shift = digit == 1 ? 3 : 0;
    IndexedImage image = IndexedImage::Filled(8, 8, 0);
    for (uint32_t y = 1; y < 8; y++)
        for (int x = shift; x < 8; x++)
            if (glyph.rows[y - 1] & (0x80 >> (x - shift)))
                image.pixels[y * 8 + static_cast<uint32_t>(x)] = 15;
    return image;
}

// Levels: 0 framed with the chunk number `label` in digits (16 x 16 tiles only), 1 framed,
// 2 plain.
std::vector<uint8_t> TilesContent(uint16_t count, uint32_t side, bool masked, uint16_t firstNumber, int level,
                                  uint16_t label)
{
    std::vector<uint8_t> out;
    for (uint16_t t = 0; t < count; t++) {
        const uint16_t number = static_cast<uint16_t>(firstNumber + t);
        IndexedImage image;
        const int digit = side == 8 && !masked ? DigitOfTile(t) : -1;
        if (digit >= 0)
            image = DigitTile(digit);
        else if (level <= 1) {
            image = FramedImage(side, side, 0, FillColour(number), FillColour(number), masked);
            if (level == 0 && side == 16)
                LegibleText::DrawNumber(image, label, FillColour(number));
        } else
            image = IndexedImage::Filled(side, side, FillColour(number));
        const std::vector<uint8_t> planes = image.ToPlanes(masked);
        out.insert(out.end(), planes.begin(), planes.end());
    }
    return out;
}

std::vector<uint8_t> TableContent(const std::vector<Size>& sizes, uint16_t first, uint16_t end, bool sprites)
{
    std::vector<uint8_t> out;
    for (uint16_t c = first; c < end; c++) {
        AppendU16LE(out, static_cast<uint16_t>(sizes[c].width / 8));
        AppendU16LE(out, sizes[c].height);
        if (sprites)
            for (int v = 0; v < 6; v++)
                AppendU16LE(out, 0);
    }
    return out;
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

class Fitter {
public:
    Fitter(const GraphicsArchiveLayout& layout, const HuffmanEncoder& coder) : layout(layout), coder(coder) {}

    int64_t Slot(uint16_t c) const
    {
        const std::vector<int32_t>& offsets = *layout.chunkOffsets;
        if (offsets[c] < 0)
            return -1;
        for (size_t next = c + 1u; next < offsets.size(); next++)
            if (offsets[next] >= 0)
                return static_cast<int64_t>(offsets[next]) - offsets[c];
        return 0;
    }
    // Coded size of the content of chunk c, with its size prefix unless a tile chunk.
    size_t Cost(uint16_t c, const std::vector<uint8_t>& content) const
    {
        return coder.CodedSize(content) + (GraphicsArchiveWriter::IsTile(KindOf(layout, c)) ? 0 : 4);
    }
    bool Fits(uint16_t c, const std::vector<uint8_t>& content) const
    {
        const int64_t slot = Slot(c);
        return slot >= 0 && static_cast<int64_t>(Cost(c, content)) <= slot;
    }
    std::vector<uint8_t> Coded(uint16_t c, const std::vector<uint8_t>& content) const
    {
        std::vector<uint8_t> out;
        if (!GraphicsArchiveWriter::IsTile(KindOf(layout, c)))
            AppendU32LE(out, static_cast<uint32_t>(content.size()));
        const std::vector<uint8_t> coded = coder.Encode(content);
        out.insert(out.end(), coded.begin(), coded.end());
        return out;
    }

private:
    const GraphicsArchiveLayout& layout;
    const HuffmanEncoder& coder;
};

[[noreturn]] void NoFit(uint16_t c, const std::string& what)
{
    throw std::runtime_error("chunk " + std::to_string(c) + " (" + what + ") does not fit its slot");
}

} // namespace

uint16_t FittedGraphicsWriter::SpriteEnd(const GraphicsArchiveLayout& l)
{
    uint16_t end = static_cast<uint16_t>(l.chunkOffsets->size() - 1);
    for (uint16_t c : {l.tile8Chunk, l.maskedTile8Chunk, l.firstTile16, l.firstMaskedTile16, l.firstLevelText})
        if (c >= l.firstSprite)
            end = std::min(end, c);
    return end;
}

std::string FittedGraphicsWriter::LevelText(uint16_t level, uint16_t count)
{
    const std::string n = std::to_string(level);
    std::string text = "@Level " + n + "\r\n";
    for (uint16_t line = 1; line < count; line++)
        text += "Hall " + n + "." + std::to_string(line) + "\r\n";
    return text;
}

FittedGraphicsWriter::Result FittedGraphicsWriter::Write(const GraphicsArchiveLayout& layout,
                                                       const SmallPictures& small)
{
    const std::vector<int32_t>& offsets = *layout.chunkOffsets;
    if (offsets.size() < 2 || offsets.back() < 0)
        throw std::runtime_error("layout without chunks");
    const uint16_t count = static_cast<uint16_t>(offsets.size() - 1);
    const HuffmanEncoder coder(HuffmanEncoder::CopyDictionary(layout.huffmanDictionary));
    const Fitter fit(layout, coder);

    Result result;
    result.sizes.assign(count, Size{0, 0});
    std::vector<std::vector<uint8_t>> contents(count);
    std::vector<bool> present(count, false);

    const uint16_t spriteEnd = SpriteEnd(layout);
    const uint16_t spriteCount = static_cast<uint16_t>(spriteEnd - layout.firstSprite);
    static const Size pictureSizes[] = {{64, 64}, {64, 32}, {32, 32}, {32, 16}, {16, 16}, {16, 8}, {8, 8}, {8, 4},
                                        {8, 2},   {8, 1}};
    // Takes `content` of `size` for chunk c when it fits the chunk's slot.
    const auto take = [&](uint16_t c, Size size, std::vector<uint8_t>& content) {
        if (!fit.Fits(c, content))
            return false;
        result.sizes[c] = size;
        contents[c] = std::move(content);
        return true;
    };
    for (uint16_t c = 0; c < count; c++) {
        const Kind kind = KindOf(layout, c);
        if (fit.Slot(c) < 0)
            continue; // an empty chunk
        present[c] = true;
        switch (kind) {
        case Kind::Picture:
        case Kind::MaskedPicture:
        case Kind::Sprite: {
            const bool masked = kind != Kind::Picture;
            // A sprite table of exactly 3 entries is read as 8 x 5 for entries 1 and 2.
            const bool fixedSprite = kind == Kind::Sprite && spriteCount == 3 && c - layout.firstSprite >= 1;
            if (const auto own = small.designed.find(c); own != small.designed.end()) {
                for (const IndexedImage& image : own->second) {
                    if (fixedSprite && (image.width != 8 || image.height != 5))
                        throw std::runtime_error("chunk " + std::to_string(c) + " (designed sprite of " +
                                                 std::to_string(image.width) + " x " + std::to_string(image.height) +
                                                 ") is read as 8 x 5");
                    std::vector<uint8_t> content = image.ToPlanes(masked);
                    if (take(c, Size{static_cast<uint16_t>(image.width), static_cast<uint16_t>(image.height)}, content))
                        break;
                }
                if (contents[c].empty())
                    NoFit(c, "designed picture of " +
                                 std::to_string(own->second.empty() ? 0 : fit.Cost(c, own->second.back().ToPlanes(masked))) +
                                 " bytes in " + std::to_string(fit.Slot(c)));
                break;
            }
            if (kind == Kind::Picture && c == small.menuCursor) {
                // The menus draw the cursor 26 pixels above the top of the selected row (the
                // lists start at y 30, the cursor at y 4) and 40 pixels left of its text.
                const bool seeThrough = layout.transparentPicturesAfter < c && c < layout.transparentPicturesBefore;
                const Size size = seeThrough ? menuCursorSize : Size{menuCursorSize.width, menuCursorArrowHeight};
                std::vector<uint8_t> content =
                    MenuCursorImage(size, seeThrough ? menuCursorArrowTop : 0, seeThrough).ToPlanes(false);
                if (!fit.Fits(c, content))
                    NoFit(c, "menu cursor");
                result.sizes[c] = size;
                contents[c] = std::move(content);
                break;
            }
            if (kind == Kind::Sprite && c == small.radarNeedle) {
                // Drawn 4.5 and 2.5 pixels left of and above its place on the radar's ring.
                std::vector<uint8_t> content = RadarNeedleImage(true).ToPlanes(true);
                if (!fit.Fits(c, content))
                    content = RadarNeedleImage(false).ToPlanes(true);
                if (!fit.Fits(c, content))
                    NoFit(c, "radar needle");
                result.sizes[c] = radarNeedleSize;
                contents[c] = std::move(content);
                break;
            }
            if (const auto placed = small.placed.find(c); placed != small.placed.end()) {
                // The richest content at the largest size that fits both the slot and the place.
                bool done = false;
                for (const Size& size : PlacedSizes(placed->second.room, pictureSizes)) {
                    std::vector<std::vector<uint8_t>> forms;
                    if (!placed->second.caption.empty())
                        forms.push_back(CaptionedContent(c, size, masked, placed->second.caption));
                    for (Form form : {Form::NumberedFramed, Form::NumberedPlain})
                        forms.push_back(PictureContent(c, size, masked, form));
                    forms.push_back(StackedNumberContent(c, size, masked));
                    for (Form form : {Form::Framed, Form::Plain})
                        forms.push_back(PictureContent(c, size, masked, form));
                    for (std::vector<uint8_t>& content : forms) {
                        if (!content.empty() && take(c, size, content)) {
                            done = true;
                            break;
                        }
                    }
                    if (done)
                        break;
                }
                if (!done)
                    NoFit(c, "placed picture");
                break;
            }
            bool done = false;
            // The largest size that fits in any form, in the richest form that fits it.
            for (const Size& size : pictureSizes) {
                for (Form form : {Form::NumberedFramed, Form::Framed, Form::NumberedPlain, Form::Plain}) {
                    const Size chosen = fixedSprite ? Size{8, 5} : size;
                    std::vector<uint8_t> content = PictureContent(c, chosen, masked, form);
                    if (content.empty() && (chosen.width > 0 && chosen.height > 0))
                        continue; // no room for the number
                    if (take(c, chosen, content)) {
                        done = true;
                        break;
                    }
                }
                if (done)
                    break;
            }
            if (!done)
                NoFit(c, "picture");
            break;
        }
        default:
            break;
        }
    }
    for (uint16_t c = 0; c < count; c++) {
        if (!present[c])
            continue;
        const Kind kind = KindOf(layout, c);
        bool done = true;
        switch (kind) {
        case Kind::PictureTable:
            contents[c] = TableContent(result.sizes, layout.firstPicture, layout.firstMaskedPicture, false);
            done = fit.Fits(c, contents[c]);
            break;
        case Kind::MaskedPictureTable:
            contents[c] = TableContent(result.sizes, layout.firstMaskedPicture, layout.firstSprite, false);
            done = fit.Fits(c, contents[c]);
            break;
        case Kind::SpriteTable:
            contents[c] = TableContent(result.sizes, layout.firstSprite, spriteEnd, true);
            done = fit.Fits(c, contents[c]);
            break;
        case Kind::Font: {
            done = false;
            // Font 3, the games' text font, is as high as the help pages' 9-pixel lines; the
            // others as high as the 8-pixel lines of the menus that use them.
            const std::vector<uint16_t> heights =
                c == 3 ? std::vector<uint16_t>{9, 8, 7} : std::vector<uint16_t>{8, 7};
            const bool compact = small.compactFonts.contains(c);
            const bool narrow = compact && small.narrowFonts.contains(c);
            for (uint16_t height : heights)
                for (int level : {0, 1, 2}) {
                    if (done)
                        break;
                    std::vector<uint8_t> content = FontContent(height, level, compact, narrow);
                    if (fit.Fits(c, content)) {
                        contents[c] = std::move(content);
                        result.fontHeights.push_back(height);
                        done = true;
                    }
                }
            break;
        }
        case Kind::Tile8:
        case Kind::MaskedTile8:
        case Kind::Tile16:
        case Kind::MaskedTile16: {
            const bool masked = kind == Kind::MaskedTile8 || kind == Kind::MaskedTile16;
            const bool small = kind == Kind::Tile8 || kind == Kind::MaskedTile8;
            const uint16_t tiles = small ? (masked ? 12 : 104) : 1;
            const uint16_t number =
                small ? 0 : static_cast<uint16_t>(c - (masked ? layout.firstMaskedTile16 : layout.firstTile16));
            done = false;
            for (int level : {0, 1, 2}) {
                std::vector<uint8_t> content = TilesContent(tiles, small ? 8 : 16, masked, number, level, c);
                if (fit.Fits(c, content)) {
                    contents[c] = std::move(content);
                    done = true;
                    break;
                }
            }
            break;
        }
        case Kind::LevelText: {
            done = false;
            const uint16_t level = static_cast<uint16_t>(c - layout.firstLevelText);
            for (uint16_t lines = 8; lines >= 1 && !done; lines--) {
                std::vector<uint8_t> content = Bytes(LevelText(level, lines));
                if (fit.Fits(c, content)) {
                    contents[c] = std::move(content);
                    result.areaNameCounts.push_back(lines);
                    done = true;
                }
            }
            break;
        }
        case Kind::Unused:
            contents[c].clear(); // a chunk of no bytes: only its size prefix
            done = fit.Fits(c, contents[c]);
            break;
        default:
            break; // pictures are chosen above
        }
        if (!done)
            NoFit(c, "content");
    }

    result.file.assign(static_cast<size_t>(offsets.back()), 0);
    for (uint16_t c = 0; c < count; c++) {
        if (!present[c])
            continue;
        const std::vector<uint8_t> coded = fit.Coded(c, contents[c]);
        std::copy(coded.begin(), coded.end(), result.file.begin() + offsets[c]);
    }
    return result;
}
