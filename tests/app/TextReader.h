#pragma once
#include "tests/app/ExpectedScreen.h"
#include "tests/app/X11Client.h"

class GlTestWindow;

#include <cstdint>
#include <string>
#include <vector>

// Reads the words a frame shows as a person reads them, with the OCR program tesseract: one
// line of text, a logical rectangle of the window, its pixels of the text's colours turned
// black and the rest white (lines longer than a glyph left out), the picture scaled up,
// softened and handed to tesseract as a single line.
struct TextReader {
    // What the text may hold: anything, or digits alone (a number, which OCR otherwise may
    // take for letters that look alike: 0 and O, 1 and l, 5 and S).
    enum class Characters { Any, Digits };

    // The face of the text: a page font, or the renderer's built-in 7-pixel face, whose
    // glyphs are five pixels high and spaced unevenly (read with the lines above and below
    // left out, its gaps made even and its pixels scaled less).
    enum class Face { Page, Small };

    // Empty when tesseract can be run; else why not.
    static std::string Problem();
    // The text tesseract reads in `area`, where pixels near one of `ink` (0xRRGGBB) are the
    // letters. `step` is the width of one of the text's pixels in logical pixels: 0.5 on the
    // 640-wide screen, 2 for text drawn twice as large (then as high as it is wide).
    static std::string Read(const WindowImage& image, const LogicalRect& area, const std::vector<uint32_t>& ink,
                            double step = 1.0, Characters characters = Characters::Any, Face face = Face::Page);
};

// Upper case, every run of characters other than letters and digits one space, trimmed: the
// form in which what OCR read and what the game wrote are compared, so that OCR's guesses at
// case, spacing and punctuation do not count.
std::string WordsOf(const std::string& text);
// Whether the words of `expected` stand in `read` in that order, side by side.
bool ReadsAs(const std::string& read, const std::string& expected);

// A frame of a window drawn in this process, as the X server would hold it.
WindowImage ImageOf(const GlTestWindow& window);
// With HOLLOWDEEP_TEXT_FRAMES naming a folder, a frame read is kept there as `name`.ppm (the
// README's screenshots come from them).
void KeepFrame(const WindowImage& image, const std::string& name);
