#pragma once
#include "tools/forge/FittedGraphicsWriter.h"

#include <cstdint>
#include <string>

// The pictures of a generated Gravlund 3-D that its game draws at places of their own, drawn
// for those places so that a person can read the screens: the status bar and its panel with
// captions, gauges and a compass, the menu's background, page headers and question box, the
// level banner, the high-score table's page with its headings, Rattleball's paddles and ball,
// and the title, second and ending pictures that name the edition and their role. Each keeps
// the colour of its chunk number at its top left (a frame, a band, a plate or a corner of that
// colour), as every generated picture does. Font 4, which the menu writes every 7 or 8 pixels, has compact
// letters 5 rows high (LegibleText::CompactGlyph), narrow ones (LegibleText::NarrowGlyph) so
// that its labels end before their values and its questions inside their boxes.
namespace Gravlund3DPictures {

// Where the high-score page writes the headings of its columns, in EGA colour 4: "NAME" from
// x 60, "LEVEL" and "SCORE" ending at x 192 and 264 like the rows' numbers; in the glyphs of a
// 9-pixel archive font (FontWidth), from y 54, ruled under.
constexpr int HeadingsY = 54;
constexpr uint8_t HeadingsColour = 4;
struct Heading {
    const char* text;
    int x;     // left end, or right end when `rightAligned`
    bool rightAligned;
};
constexpr Heading Headings[] = {{"NAME", 60, false}, {"LEVEL", 192, true}, {"SCORE", 264, true}};
// The width of a heading.
int FontWidth(const std::string& text);

// The outline the menu's background draws round the place of its pages, in EGA colour 4: the
// pixels x = left and right - 1 from top to bottom - 1, and y = top and bottom - 1 between.
struct Rect {
    int left;
    int top;
    int right;
    int bottom;
};
constexpr Rect PagesOutline{8, 40, 312, 160};

// The edition's own pictures and compact font, for the generator's small pictures record.
// `edition` is the name the title, second and ending pictures show.
void AddTo(FittedGraphicsWriter::SmallPictures& small, const std::string& edition);

} // namespace Gravlund3DPictures
