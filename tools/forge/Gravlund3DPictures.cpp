#include "tools/forge/Gravlund3DPictures.h"

#include "tools/forge/LegibleText.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Gravlund3DPictures {

int FontWidth(const std::string& text)
{
    int width = 0;
    for (char c : text)
        width += LegibleText::FontGlyph(static_cast<uint8_t>(c), 9).width;
    return width;
}

namespace {

// The game's picture chunks this file draws, by what the game does with them.
constexpr uint16_t MenuBackground = 20;
constexpr uint16_t TitlePicture = 21;
constexpr uint16_t SecondPicture = 22;
constexpr uint16_t HighScorePicture = 23;
constexpr uint16_t EndingPicture = 24;
constexpr uint16_t BarPicture = 25;
constexpr uint16_t PanelPicture = 26;
constexpr uint16_t ChargeGauge = 38;
constexpr uint16_t EmptyHealth = 39;
constexpr uint16_t FullHealth = 40;
constexpr uint16_t FirstCompass = 41; // 16 pictures, one per 22.5 degrees clockwise from north
constexpr uint16_t CourtPicture = 17;
constexpr uint16_t PaddleSprite = 163;
constexpr uint16_t BallSprite = 164;
constexpr uint16_t BannerPicture = 159;
constexpr uint16_t BoxPicture = 160; // a masked picture
constexpr uint16_t MenuFont = 4;

// Sizes that follow from where the game draws them: the bar across the screen's bottom 56
// rows, the panel right of the 264-pixel view, the gauges inside the panel, the compass in
// the bar's right end, the banner under the level's name centred on x 132, the question box's
// backdrop over the menu's page from (74, 48).
constexpr uint32_t PanelWidth = 56;
constexpr uint32_t GaugeWidth = 40;
constexpr uint32_t GaugeHeight = 56;

// The colour every generated picture shows inside its top-left corner: its chunk number's.
uint8_t ChunkColour(uint16_t chunk) { return FittedGraphicsWriter::ChunkColour(chunk); }

void Outline(IndexedImage& image, int x0, int y0, int x1, int y1, int thickness, uint8_t colour)
{
    image.Fill(x0, y0, x1, y0 + thickness, colour);
    image.Fill(x0, y1 - thickness, x1, y1, colour);
    image.Fill(x0, y0, x0 + thickness, y1, colour);
    image.Fill(x1 - thickness, y0, x1, y1, colour);
}

// A frame two pixels wide round the whole picture in its chunk's colour.
void ChunkFrame(IndexedImage& image, uint16_t chunk)
{
    Outline(image, 0, 0, static_cast<int>(image.width), static_cast<int>(image.height), 2, ChunkColour(chunk));
}

// The chunk's colour on the top-left corner's 2 x 2 pixels only, where a frame has no room.
void ChunkCorner(IndexedImage& image, uint16_t chunk) { image.Fill(0, 0, 2, 2, ChunkColour(chunk)); }

void SmallCentred(IndexedImage& image, const std::string& text, int x, int y, uint8_t colour)
{
    LegibleText::DrawCentred(image, text, x, y, colour, false, 1);
}

// Text in the glyphs of a 9-pixel archive font (the 10-pixel face with the letters OCR
// reads better), from x.
void FontText(IndexedImage& image, const std::string& text, int x, int y, uint8_t colour)
{
    for (char c : text) {
        const LegibleText::Glyph glyph = LegibleText::FontGlyph(static_cast<uint8_t>(c), 9);
        LegibleText::DrawGlyph(image, glyph, x, y, colour);
        x += glyph.width;
    }
}

// A capital of the 7-pixel face with its leftmost ink at x.
void LetterAt(IndexedImage& image, char letter, int x, int y, uint8_t colour)
{
    const LegibleText::Glyph glyph = LegibleText::FontGlyph(static_cast<uint8_t>(letter), 7);
    LegibleText::DrawGlyph(image, glyph, x - LegibleText::InkOf(glyph).left, y, colour);
}

// Capitals one pixel of space apart (words four), which fit more letters into a small
// picture than the face's own advance.
int TightWidth(const std::string& text)
{
    int width = 0;
    for (char c : text) {
        if (c == ' ') {
            width += 3;
            continue;
        }
        const auto [left, right] = LegibleText::InkOf(LegibleText::FontGlyph(static_cast<uint8_t>(c), 7));
        width += right - left + 2;
    }
    return width - 1;
}
void Tight(IndexedImage& image, const std::string& text, int x, int y, uint8_t colour)
{
    for (char c : text) {
        if (c == ' ') {
            x += 3;
            continue;
        }
        LetterAt(image, c, x, y, colour);
        x += TightWidth(std::string(1, c)) + 1;
    }
}

// The menu page headers, 64 x 12: the page's title in capitals on a plate. Letters
// stand at fixed places, 7 pixels apart, because the video and gameplay pages build their
// headers from strips of these (source x, width): "VIDEO MENU" from V (8: 16, 8), I (5: 19, 3),
// D (7: 24, 7), E (8: 24, 7), O (7: 10, 7) and " MENU" (5: 30, 34); "GAMEPLAY MENU" from
// "GAME" (6: 26, 29), P (16: 9, 8), L (7: 3, 7), A (7: 17, 7), Y (12: 16, 7) and " MENU".
struct HeaderLetters {
    uint16_t chunk;
    std::vector<std::pair<char, int>> letters; // capital, x of its leftmost ink
};
const std::vector<HeaderLetters>& Headers()
{
    static const std::vector<HeaderLetters> headers{
        {5, {{'M', 3}, {'A', 11}, {'I', 20}, {'N', 23}, {'M', 35}, {'E', 43}, {'N', 50}, {'U', 57}}},
        {6, {{'N', 3}, {'E', 10}, {'W', 17}, {'G', 27}, {'A', 34}, {'M', 41}, {'E', 49}}},
        {7, {{'L', 4}, {'O', 11}, {'A', 18}, {'D', 25}, {'G', 35}, {'A', 42}, {'M', 49}, {'E', 57}}},
        {8, {{'S', 3}, {'A', 10}, {'V', 17}, {'E', 25}, {'G', 35}, {'A', 42}, {'M', 49}, {'E', 57}}},
        {10, {{'S', 3}, {'O', 10}, {'U', 17}, {'N', 24}, {'D', 31}}},
        {11, {{'M', 3}, {'U', 11}, {'S', 18}, {'I', 25}, {'C', 28}}},
        {12, {{'K', 3}, {'E', 10}, {'Y', 17}, {'S', 24}}},
        {14, {{'C', 3}, {'O', 9}, {'N', 16}, {'T', 22}, {'R', 27}, {'O', 33}, {'L', 40}, {'S', 46}}},
        {16, {{'O', 2}, {'P', 10}, {'T', 17}, {'I', 22}, {'O', 25}, {'N', 33}, {'S', 39}}},
    };
    return headers;
}

// A plate of the chunk's colour under letters that stand out on it; where the slot is too
// small for those, letters in the plate's colour of the other brightness.
std::vector<IndexedImage> Header(const HeaderLetters& header)
{
    const uint8_t plate = ChunkColour(header.chunk);
    std::vector<IndexedImage> forms;
    for (uint8_t ink : {LegibleText::Contrast(plate), static_cast<uint8_t>(plate ^ 8)}) {
        IndexedImage image = IndexedImage::Filled(64, 12, plate);
        for (const auto& [letter, x] : header.letters) {
            if (letter == 'I')
                image.Fill(x, 4, x + 1, 9, ink); // one column: its strip is 3 pixels wide
            else
                LetterAt(image, letter, x, 4, ink);
        }
        forms.push_back(std::move(image));
    }
    return forms;
}

// Rattleball's court title between the two scores, above the court's top line.
std::vector<IndexedImage> Court()
{
    IndexedImage image = IndexedImage::Filled(48, 12, 0);
    ChunkCorner(image, CourtPicture);
    Tight(image, "RATTLEBALL", (48 - TightWidth("RATTLEBALL")) / 2 + 1, 4, 12);
    return {image};
}

// Rattleball's paddles and ball, sized so that on the screen the ball touches a paddle exactly
// when the game counts a hit: the game takes the ball's left edge from 5 pixels left of the
// paddle's to 10 right of it, where a ball 5 pixels wide meets a paddle 10 wide side by side
// or over it, and the ball's top 1 to 3 rows above the player's paddle (a ball 3 rows high) or
// 0 to 2 rows below the computer's paddle's top (a paddle 2 rows high). The sprites are wider
// than what they show, on see-through pixels: the sprite table keeps widths in bytes, and the
// game reads the ball, the second of three sprites, as 8 x 5. A paddle shows its chunk's
// yellow, the ball its chunk's white.
constexpr uint32_t PaddleWidth = 10;
constexpr uint32_t PaddleHeight = 2;
constexpr uint32_t BallWidth = 5;
constexpr uint32_t BallHeight = 3;

std::vector<IndexedImage> Paddle()
{
    return {IndexedImage::Make(16, PaddleHeight, [](uint32_t x, uint32_t) {
        return x < PaddleWidth ? ChunkColour(PaddleSprite) : IndexedImage::transparent;
    })};
}

// A ball with its corners cut.
std::vector<IndexedImage> Ball()
{
    return {IndexedImage::Make(8, 5, [](uint32_t x, uint32_t y) {
        const bool inside = x < BallWidth && y < BallHeight;
        const bool corner = (x == 0 || x == BallWidth - 1) && (y == 0 || y == BallHeight - 1);
        return inside && !corner ? ChunkColour(BallSprite) : IndexedImage::transparent;
    })};
}

// A full-screen page naming the edition and its role: the edition's name twice as large, the
// game's subtitle, what the picture is and where it comes from, in a frame of its colour.
std::vector<IndexedImage> NamedPage(uint16_t chunk, const std::string& edition, const std::string& role)
{
    IndexedImage image = IndexedImage::Filled(320, 200, 0);
    ChunkFrame(image, chunk);
    Outline(image, 8, 8, 312, 192, 1, 8);
    LegibleText::DrawCentred(image, edition, 160, 52, 14, true, 2);
    LegibleText::DrawCentred(image, "The Ruinway", 160, 82, 15, true, 1);
    image.Fill(60, 100, 260, 101, 4);
    LegibleText::DrawCentred(image, role, 160, 112, 15, true, 1);
    LegibleText::DrawCentred(image, "picture " + std::to_string(chunk) + " of EGAGRAPH.G3D", 160, 130, 7, false, 1);
    LegibleText::DrawCentred(image, "generated test picture", 160, 170, 8, false, 1);
    return {image};
}

// The menu's background: bands of its chunk's colour along the top and the bottom, the
// edition's name under the top one, and the place of the pages, which stays black, outlined
// in the pages' red. The outline runs near the screen's sides: the controls page writes the
// keys of its actions from x 160 in the renderer's own font ("Right Ctrl or Left Mouse" to
// x 290), and no line may cross them.
std::vector<IndexedImage> MenuBackdrop(const std::string& edition)
{
    IndexedImage image = IndexedImage::Filled(320, 200, 0);
    image.Fill(0, 0, 320, 8, ChunkColour(MenuBackground));
    image.Fill(0, 192, 320, 200, ChunkColour(MenuBackground));
    LegibleText::DrawCentred(image, edition, 160, 14, 14, true, 1);
    LegibleText::DrawCentred(image, "CONTROL PANEL", 160, 28, 12, false, 1);
    Outline(image, PagesOutline.left, PagesOutline.top, PagesOutline.right, PagesOutline.bottom, 1, 4);
    LegibleText::DrawCentred(image, "generated test picture 20", 160, 176, 8, false, 1);
    return {image};
}

// The high scores' page: a white sheet under the rows, which the game writes in dark blue,
// with the columns' headings and a rule under them.
std::vector<IndexedImage> HighScorePage()
{
    IndexedImage image = IndexedImage::Filled(320, 200, 0);
    ChunkFrame(image, HighScorePicture);
    LegibleText::DrawCentred(image, "HIGH SCORES", 160, 14, 14, true, 2);
    image.Fill(48, 48, 280, 184, 15);
    for (const Heading& heading : Headings)
        FontText(image, heading.text, heading.rightAligned ? heading.x - FontWidth(heading.text) : heading.x,
                 HeadingsY, HeadingsColour);
    image.Fill(56, HeadingsY + 9, 272, HeadingsY + 10, HeadingsColour);
    return {image};
}

// The bottom bar: black under the game's yellow level number and status line, with the
// captions of the rows of item, key and scroll icons and of the score in light grey.
std::vector<IndexedImage> Bar()
{
    IndexedImage image = IndexedImage::Filled(320, 56, 0);
    ChunkFrame(image, BarPicture);
    // The game's columns, 144 pixels down the screen: level number centred on x 12 and the
    // status line on x 144 from row 4; item rows from x 56 and key, scroll and score rows from
    // x 192 at rows 21, 31 and 41.
    Tight(image, "LEVEL", 3, 14, 7);
    image.Fill(2, 18 + 1, 262, 18 + 2, 8);
    const auto right = [&](const std::string& text, int end, int y) {
        Tight(image, text, end - TightWidth(text), y, 7);
    };
    right("ZAPPERS", 51, 22);
    right("XTERMS", 51, 32);
    right("POTIONS", 51, 42);
    right("KEYS", 185, 22);
    right("SCROLLS", 185, 32);
    right("SCORE", 185, 42);
    return {image};
}

// The panel right of the view: captions over the health gauge (at 8, 8) and the shot charge
// gauge (filling up to row 136 from row 80), whose place is outlined.
std::vector<IndexedImage> Panel()
{
    IndexedImage image = IndexedImage::Filled(PanelWidth, 144, 0);
    ChunkFrame(image, PanelPicture);
    // The health caption sits between the frame and the gauge; the shot gauge's place is
    // outlined so that it is found before it fills.
    SmallCentred(image, "HEALTH", 28, 2, 15);
    SmallCentred(image, "CHARGE", 28, 71, 15);
    Outline(image, 7, 79, 49, 137, 1, 8);
    return {image};
}

// A gauge's picture: its inner part in `fill`, marked every 8 rows in `marks`.
IndexedImage Gauge(uint16_t chunk, uint8_t fill, uint8_t marks)
{
    IndexedImage image = IndexedImage::Filled(GaugeWidth, GaugeHeight, fill);
    ChunkFrame(image, chunk);
    for (int y = 8; y < static_cast<int>(GaugeHeight) - 2; y += 8)
        image.Fill(2, y, 8, y + 1, marks);
    return image;
}

// The compass: a dial with north at its top and a needle toward the heading of the picture's
// sector, whose name stands under it.
std::vector<IndexedImage> Compass(uint16_t sector)
{
    static const char* const names[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                          "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    const uint16_t chunk = static_cast<uint16_t>(FirstCompass + sector);
    IndexedImage image = IndexedImage::Filled(56, 56, 0);
    ChunkFrame(image, chunk);
    // The panel's frame ends right above the compass's, the two one line: the N, whose face
    // inks from its cell's top row, stands two background rows under that line, and the dial,
    // centred in the picture, two rows from the N and from the name under it.
    const double cx = 27.5, cy = 27.5, radius = 16.0;
    const auto dot = [&](double r, double angle, uint8_t colour) {
        const int x = static_cast<int>(cx + r * std::sin(angle));
        const int y = static_cast<int>(cy - r * std::cos(angle));
        image.Fill(x, y, x + 1, y + 1, colour);
    };
    for (int step = 0; step < 360; step++)
        dot(radius, step * 3.14159265358979 / 180.0, 8);
    SmallCentred(image, "N", 28, 4, 7);
    const double heading = sector * 22.5 * 3.14159265358979 / 180.0;
    for (double r = 0; r <= radius - 2; r += 0.25)
        dot(r, heading, 14);
    SmallCentred(image, names[sector], 28, 46, 15);
    return {image};
}

// The level banner under the level's name, which the game writes in dark grey centred on
// x 132 at y 76: a white sheet from (57, 52) under a blue caption.
std::vector<IndexedImage> Banner()
{
    IndexedImage image = IndexedImage::Filled(152, 40, 15);
    ChunkFrame(image, BannerPicture);
    SmallCentred(image, "NOW ENTERING", 76, 7, 1);
    return {image};
}

// The backdrop of the menu's questions and notices, drawn at (74, 48) over the page: opaque,
// so that only the box on it shows; as wide as the page's footers reach (to x 250).
std::vector<IndexedImage> QuestionBackdrop()
{
    IndexedImage image = IndexedImage::Filled(176, 104, 0);
    ChunkCorner(image, BoxPicture);
    return {image};
}

} // namespace

void AddTo(FittedGraphicsWriter::SmallPictures& small, const std::string& edition)
{
    auto& designed = small.designed;
    for (const HeaderLetters& header : Headers())
        designed[header.chunk] = Header(header);
    designed[CourtPicture] = Court();
    designed[PaddleSprite] = Paddle();
    designed[BallSprite] = Ball();
    designed[MenuBackground] = MenuBackdrop(edition);
    designed[TitlePicture] = NamedPage(TitlePicture, edition, "Title picture");
    designed[SecondPicture] = NamedPage(SecondPicture, edition, "Second intro picture");
    designed[HighScorePicture] = HighScorePage();
    designed[EndingPicture] = NamedPage(EndingPicture, edition, "Ending picture");
    designed[BarPicture] = Bar();
    designed[PanelPicture] = Panel();
    designed[ChargeGauge] = {Gauge(ChargeGauge, 14, 6)};
    designed[EmptyHealth] = {Gauge(EmptyHealth, 4, 0)};
    designed[FullHealth] = {Gauge(FullHealth, 10, 2)};
    for (uint16_t sector = 0; sector < 16; sector++)
        designed[static_cast<uint16_t>(FirstCompass + sector)] = Compass(sector);
    designed[BannerPicture] = Banner();
    designed[BoxPicture] = QuestionBackdrop();
    // The menu's question boxes write their lines 7 pixels apart: its font's letters are the
    // compact ones, 5 rows high, in the cells of the font's usual face.
    small.compactFonts.insert(MenuFont);
    // Its labels stand in columns 76 pixels wide and its questions in boxes from 90 pixels:
    // narrow letters keep them inside.
    small.narrowFonts.insert(MenuFont);
}

} // namespace Gravlund3DPictures
