#pragma once
#include "platform/PlayerInput.h"
#include "render/Font.h"
#include "render/TextDrawList.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Drives a PlayerInput frame by frame the way the frame loop does: the keys of the last frame
// are released and their newly-pressed flags cleared, then this frame's keys go down.
class InputFrames {
public:
    explicit InputFrames(PlayerInput& input) : input(input) {}

    void Next(std::initializer_list<int32_t> keys = {}, std::initializer_list<uint8_t> buttons = {})
    {
        for (const int32_t key : held)
            input.SetKeyState(key, false);
        for (const uint8_t button : heldButtons)
            input.SetMouseButtonState(button, false);
        input.ClearNewlyPressed();
        held.assign(keys.begin(), keys.end());
        heldButtons.assign(buttons.begin(), buttons.end());
        for (const int32_t key : held)
            input.SetKeyState(key, true);
        for (const uint8_t button : heldButtons)
            input.SetMouseButtonState(button, true);
    }

private:
    PlayerInput& input;
    std::vector<int32_t> held;
    std::vector<uint8_t> heldButtons;
};

// A piece of text as drawn: consecutive glyphs on one line in one colour, each following the
// one before at its font width.
struct TextRun {
    std::string text;
    int32_t x;
    int32_t y;
    int32_t colour;
    bool operator==(const TextRun&) const = default;
};

inline std::vector<TextRun> TextRuns(const std::vector<GlyphItem>& glyphs, const Font& font)
{
    std::vector<TextRun> runs;
    int32_t penX = 0;
    for (const GlyphItem& glyph : glyphs) {
        if (runs.empty() || runs.back().y != glyph.y || runs.back().colour != glyph.colour || penX != glyph.x)
            runs.push_back(TextRun{"", glyph.x, glyph.y, glyph.colour});
        runs.back().text.push_back(static_cast<char>(glyph.character));
        penX = glyph.x + font.GetCharacterWidth(glyph.character);
    }
    return runs;
}

inline std::vector<TextRun> TextRuns(const TextDrawList& list) { return TextRuns(list.GetGlyphs(), *list.GetFont()); }

inline std::ostream& operator<<(std::ostream& out, const TextRun& run)
{
    return out << "{\"" << run.text << "\", " << run.x << ", " << run.y << ", " << run.colour << "}";
}
