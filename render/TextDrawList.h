#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Font;

struct GlyphItem {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t character = 0; // code page 1252
    int32_t colour = 0;    // EGA index
};

// Glyphs to draw in one call, filled every frame. Positions are logical pixels (top-left of
// each glyph, y downwards); the font's widths advance the text. Texts are byte strings whose
// bytes are character codes.
class TextDrawList {
public:
    explicit TextDrawList(const Font* font);

    void Clear() { glyphs.clear(); }
    const std::vector<GlyphItem>& GetGlyphs() const { return glyphs; }
    const Font* GetFont() const { return font; }

    uint16_t GetTextWidth(std::string_view text) const;
    void AddText(std::string_view text, int32_t colour, int16_t x, int16_t y);
    void AddCentredText(std::string_view text, int32_t colour, int16_t centreX, int16_t y);
    // The number ends where a field of `digits` zero-wide characters would end.
    void AddNumber(uint16_t value, uint8_t digits, int32_t colour, int16_t x, int16_t y);
    // Too wide a text keeps its longest tail that fits, behind "..." (not counted).
    void AddTextClippedLeft(std::string_view text, int32_t colour, int16_t x, int16_t y, uint16_t maximumWidth);
    // Lines of at most 600 pixels, 9 pixels apart, broken at spaces; returns the line count,
    // however many. Lines that would lie below y 32767 are counted but not added.
    size_t AddWrappedText(std::string_view text, int32_t colour, int16_t x, int16_t y);
    // Break at spaces so that the widest line is narrowest; returns that width. Adds nothing.
    uint16_t SplitIntoTwoLines(std::string_view text, std::vector<std::string>& lines) const;
    uint16_t SplitIntoThreeLines(std::string_view text, std::vector<std::string>& lines) const;

private:
    std::vector<GlyphItem> glyphs;
    const Font* font;
};
