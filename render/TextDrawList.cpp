/*
 * Turns byte strings into one glyph entry per character and measures them, with every advance
 * taken from the font's character widths. AddText is the one place glyphs are appended; the
 * centred, numeric, clipped and wrapped variants only work out positions or pieces and pass them
 * to it. The split methods only measure and fill the caller's lines.
 */
#include "render/TextDrawList.h"

#include "render/Font.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {
constexpr uint16_t kWrapWidth = 600;
constexpr int16_t kWrapLineHeight = 9;
}

TextDrawList::TextDrawList(const Font* font) : font(font)
{
    glyphs.reserve(256);
}

uint16_t TextDrawList::GetTextWidth(std::string_view text) const
{
    uint16_t width = 0;
    for (char c : text) {
        // The sum is kept in 16 bits and wraps past 65535.
        width = static_cast<uint16_t>(width + font->GetCharacterWidth(static_cast<uint8_t>(c)));
    }
    return width;
}

void TextDrawList::AddText(std::string_view text, int32_t colour, int16_t x, int16_t y)
{
    int16_t penX = x;
    for (char c : text) {
        const auto character = static_cast<uint8_t>(c);
        // Each glyph takes the pen position before its own width is added, so the first sits at x.
        glyphs.push_back(GlyphItem { penX, y, character, colour });
        penX = static_cast<int16_t>(penX + font->GetCharacterWidth(character));
    }
}

void TextDrawList::AddCentredText(std::string_view text, int32_t colour, int16_t centreX, int16_t y)
{
    // Integer division rounds half the width down: a 15-pixel text centred on 100 starts at 93.
    AddText(text, colour, static_cast<int16_t>(centreX - GetTextWidth(text) / 2), y);
}

void TextDrawList::AddNumber(uint16_t value, uint8_t digits, int32_t colour, int16_t x, int16_t y)
{
    char buffer[8];
    const int length = std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(value));
    // With digits 3 and the value 7, the text moves right by two widths of '0'. A value with more
    // digits than the field gives a negative shift.
    const int shift = (static_cast<int>(digits) - length) * font->GetCharacterWidth('0');
    AddText(std::string_view(buffer, static_cast<size_t>(length)), colour, static_cast<int16_t>(x + shift), y);
}

void TextDrawList::AddTextClippedLeft(
    std::string_view text, int32_t colour, int16_t x, int16_t y, uint16_t maximumWidth)
{
    if (text.empty()) {
        return;
    }
    if (GetTextWidth(text) <= maximumWidth) {
        AddText(text, colour, x, y);
        return;
    }
    // Walks back from the end, adding widths until one more would pass maximumWidth; start is then
    // the first character of the longest tail that fits.
    size_t start = text.size();
    uint32_t tailWidth = 0;
    while (start > 0) {
        const uint32_t next = tailWidth + font->GetCharacterWidth(static_cast<uint8_t>(text[start - 1]));
        if (next > maximumWidth) {
            break;
        }
        tailWidth = next;
        --start;
    }
    constexpr std::string_view dots = "...";
    AddText(dots, colour, x, y);
    AddText(text.substr(start), colour, static_cast<int16_t>(x + GetTextWidth(dots)), y);
}

size_t TextDrawList::AddWrappedText(std::string_view text, int32_t colour, int16_t x, int16_t y)
{
    // An empty text still counts as one line, though nothing is added.
    if (text.empty()) {
        return 1;
    }
    size_t p = 0;
    size_t n = 0;
    while (p < text.size()) {
        uint32_t sum = 0;
        size_t lastSpace = std::string_view::npos;
        size_t q = p;
        // Measures from p until the widths reach 600; q ends one past the character that reached
        // it.
        while (q < text.size()) {
            sum += font->GetCharacterWidth(static_cast<uint8_t>(text[q]));
            if (text[q] == ' ') {
                lastSpace = q;
            }
            ++q;
            if (sum >= kWrapWidth) {
                break;
            }
        }
        size_t lineEnd;
        size_t next;
        // The rest goes on one line only when it ends before the widths reach 600.
        if (q == text.size() && sum < kWrapWidth) {
            lineEnd = next = text.size();
        } else if (lastSpace != std::string_view::npos) {
            // Breaks at the last space in the measured run; the space itself is dropped and the
            // next line starts after it.
            lineEnd = lastSpace;
            next = lastSpace + 1;
        } else {
            // A word longer than a line: cut it before the character that overflowed, but
            // always place at least one character so the loop ends.
            lineEnd = next = std::max(q - 1, p + 1);
        }
        // Pieces past the 16-bit range lie far below any screen: counted, not added, so that
        // none comes back at a wrapped position over the rows above.
        const int64_t pieceY = y + static_cast<int64_t>(kWrapLineHeight) * static_cast<int64_t>(n);
        if (pieceY <= INT16_MAX)
            AddText(text.substr(p, lineEnd - p), colour, x, static_cast<int16_t>(pieceY));
        ++n;
        p = next;
    }
    return n;
}

uint16_t TextDrawList::SplitIntoTwoLines(std::string_view text, std::vector<std::string>& lines) const
{
    std::string_view first = text;
    std::string_view second;
    uint16_t best = GetTextWidth(text);
    // Tries each space as the break. With equal-width characters, "ab cd ef" scores 5 at either
    // space, and the strict less-than keeps the first, giving "ab" and "cd ef". With no space, or
    // no narrower split, the text stays one line.
    for (size_t a = text.find(' '); a != std::string_view::npos; a = text.find(' ', a + 1)) {
        const std::string_view l1 = text.substr(0, a);
        const std::string_view l2 = text.substr(a + 1);
        const uint16_t width = std::max(GetTextWidth(l1), GetTextWidth(l2));
        if (width < best) {
            best = width;
            first = l1;
            second = l2;
        }
    }
    lines.clear();
    lines.emplace_back(first);
    if (!second.empty()) {
        lines.emplace_back(second);
    }
    return best;
}

uint16_t TextDrawList::SplitIntoThreeLines(std::string_view text, std::vector<std::string>& lines) const
{
    std::string_view best1 = text;
    std::string_view best2;
    std::string_view best3;
    uint16_t best = GetTextWidth(text);
    auto consider = [&](std::string_view l1, std::string_view l2, std::string_view l3) {
        const uint16_t width = std::max({ GetTextWidth(l1), GetTextWidth(l2), GetTextWidth(l3) });
        if (width < best) {
            best = width;
            best1 = l1;
            best2 = l2;
            best3 = l3;
        }
    };
    // A first break at the last space is tried as a two-line split; any other first break is
    // paired with each later space.
    for (size_t s1 = text.find(' '); s1 != std::string_view::npos; s1 = text.find(' ', s1 + 1)) {
        const std::string_view l1 = text.substr(0, s1);
        size_t s2 = text.find(' ', s1 + 1);
        if (s2 == std::string_view::npos) {
            consider(l1, text.substr(s1 + 1), std::string_view());
            continue;
        }
        for (; s2 != std::string_view::npos; s2 = text.find(' ', s2 + 1)) {
            consider(l1, text.substr(s1 + 1, s2 - s1 - 1), text.substr(s2 + 1));
        }
    }
    lines.clear();
    lines.emplace_back(best1);
    if (!best2.empty()) {
        lines.emplace_back(best2);
    }
    // An empty middle line (two spaces in a row) must not take the last line with it.
    if (!best3.empty()) {
        lines.emplace_back(best3);
    }
    return best;
}
