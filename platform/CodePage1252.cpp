#include "platform/CodePage1252.h"

#include <cstdint>

namespace {

// The code page's codes 0x80-0x9F, which it gives to characters outside Latin-1.
struct HighCode {
    char32_t character;
    uint8_t code;
};
constexpr HighCode HighCodes[] = {
    {0x20AC, 0x80}, // euro sign
    {0x201A, 0x82}, // single low-9 quotation mark
    {0x0192, 0x83}, // f with hook
    {0x201E, 0x84}, // double low-9 quotation mark
    {0x2026, 0x85}, // horizontal ellipsis
    {0x2020, 0x86}, // dagger
    {0x2021, 0x87}, // double dagger
    {0x02C6, 0x88}, // modifier circumflex
    {0x2030, 0x89}, // per mille sign
    {0x0160, 0x8A}, // S with caron
    {0x2039, 0x8B}, // single left-pointing angle quotation mark
    {0x0152, 0x8C}, // ligature OE
    {0x017D, 0x8E}, // Z with caron
    {0x2018, 0x91}, // left single quotation mark
    {0x2019, 0x92}, // right single quotation mark
    {0x201C, 0x93}, // left double quotation mark
    {0x201D, 0x94}, // right double quotation mark
    {0x2022, 0x95}, // bullet
    {0x2013, 0x96}, // en dash
    {0x2014, 0x97}, // em dash
    {0x02DC, 0x98}, // small tilde
    {0x2122, 0x99}, // trade mark sign
    {0x0161, 0x9A}, // s with caron
    {0x203A, 0x9B}, // single right-pointing angle quotation mark
    {0x0153, 0x9C}, // ligature oe
    {0x017E, 0x9E}, // z with caron
    {0x0178, 0x9F}, // Y with diaeresis
};

char ToCode(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (const HighCode& high : HighCodes)
        if (high.character == character)
            return static_cast<char>(high.code);
    return '?';
}

// The length of the sequence a lead byte begins and the bits it carries; 0 for a byte that
// cannot begin one.
size_t SequenceLength(uint8_t lead, char32_t& bits)
{
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

} // namespace

std::string Utf8ToCodePage1252(std::string_view utf8)
{
    std::string out;
    Utf8ToCodePage1252(utf8, out);
    return out;
}

void Utf8ToCodePage1252(std::string_view utf8, std::string& out)
{
    out.clear();
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            i++;
            continue;
        }
        char32_t character = 0;
        const size_t length = SequenceLength(lead, character);
        size_t taken = 1;
        while (length > 0 && taken < length && i + taken < utf8.size()
               && (static_cast<uint8_t>(utf8[i + taken]) & 0xC0) == 0x80) {
            character = (character << 6) | (static_cast<uint8_t>(utf8[i + taken]) & 0x3F);
            taken++;
        }
        // Overlong forms, surrogates and characters past U+10FFFF are malformed too.
        const bool whole = length > 0 && taken == length
            && !(length == 3 && (character < 0x800 || (character >= 0xD800 && character <= 0xDFFF)))
            && !(length == 4 && (character < 0x10000 || character > 0x10FFFF));
        if (whole) {
            out.push_back(ToCode(character));
            i += length;
        } else {
            out.push_back('?');
            i++;
        }
    }
}
