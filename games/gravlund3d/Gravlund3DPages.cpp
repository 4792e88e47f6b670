/*
 * Draws the first game's bottom status bar, its scroll pages and its ending picture through the
 * renderer given at construction. DrawStatusBar draws the bar, panel, gauges, compass and death
 * picture straight away. It queues the level number, icons, keys, scrolls and score into the draw
 * lists that `lists` keeps per font and atlas. Tiles are rendered before the widescreen bar pieces
 * and text after them, so the status text lies on top. A widescreen margin moves the panel right
 * by the margin, and DrawBar fills the uncovered strips with bar pieces.
 */
#include "games/gravlund3d/Gravlund3DPages.h"

#include "data/GraphicsArchive.h"
#include "engine/PlayerInventory.h"
#include "engine/SharedGamePages.h"
#include "render/IRenderer.h"
#include "render/Picture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Pictures of the status area and the pages.
constexpr uint16_t BarPicture = 25;
constexpr uint16_t PanelPicture = 26;
constexpr uint16_t ScrollTopPicture = 27;
constexpr uint16_t FirstScrollTextPicture = 28;
constexpr uint16_t ChargeGaugePicture = 38;
constexpr uint16_t EmptyHealthPicture = 39;
constexpr uint16_t FullHealthPicture = 40;
constexpr uint16_t FirstCompassPicture = 41;
constexpr uint16_t DeathPicture = 57;

// The bottom bar: 56 pixels high from y 144, below the 144-pixel view.
constexpr uint16_t ViewHeight = 144;
constexpr int16_t BarY = 144;
constexpr uint16_t BarHeight = 56;
constexpr int32_t BarFillColour = 7;
constexpr uint16_t BarEdgeWidth = 4;
constexpr uint16_t BarRightEdgeSourceX = 258;
constexpr uint16_t BarMiddleSourceX = 50;
constexpr int16_t BarMiddlePieceWidth = 10;
constexpr int32_t DeathMarginColour = 8;

// Gauges in the panel, 8 pixels in from its left edge.
constexpr int16_t GaugeInsetX = 8;
constexpr int16_t ChargeGaugeBottom = 136;
constexpr int16_t HealthGaugeY = 8;
constexpr int16_t FullHealth = 100;

// Texts on font 3.
constexpr uint16_t TextFont = 3;
constexpr int32_t TextColour = 14;
constexpr int16_t LevelNumberCentreX = 12;
constexpr int16_t StatusTextCentreX = 144;
constexpr int16_t TextY = 148;

// Tiles of the 8 x 8 atlas.
constexpr uint16_t ZapperTile = 10;
constexpr uint16_t XterminatorTile = 11;
constexpr uint16_t PotionTile = 12;
constexpr uint16_t FirstKeyTile = 13;
constexpr uint16_t FirstScrollTile = 17;
constexpr uint16_t FirstCharacterTile = 23; // a digit's tile is its character code minus this
constexpr uint8_t MaxItemIcons = 9;
constexpr uint8_t MaxKeyIcons = 2;
constexpr int16_t TileSize = 8;
constexpr int16_t ItemsX = 56;
constexpr int16_t KeysX = 192;
constexpr int16_t ScrollsX = 192;
constexpr int16_t ScoreRightX = 256;
constexpr int16_t TopRowY = 165;
constexpr int16_t MiddleRowY = 175;
constexpr int16_t BottomRowY = 185;

constexpr float CompassSector = 22.5f;

// Adds in int and truncates to int16_t, so negative offsets and mixed operand types need no casts
// at each call.
int16_t Sum(int a, int b)
{
    return static_cast<int16_t>(a + b);
}

// A missing picture counts as 0 wide and 0 high, so the sizes derived from it collapse instead of
// dereferencing null.
uint16_t Width(const Picture* picture)
{
    return picture ? picture->GetImageWidth() : 0;
}

uint16_t Height(const Picture* picture)
{
    return picture ? picture->GetImageHeight() : 0;
}

// At most nine icons, 8 pixels apart from x 56; e.g. twelve potions show nine, the last at x 56 +
// 64 = 120.
void AddIcons(TileDrawList& tiles, uint8_t count, uint16_t tile, int16_t y)
{
    for (int i = 0; i < std::min(count, MaxItemIcons); i++)
        tiles.AddTile(Sum(ItemsX, TileSize * i), y, tile);
}

// The score is right-aligned so that it ends at x 256. For example, 1200 has four digits, so it
// starts at 256 - 32 = 224, with tiles at 224, 232, 240 and 248. Its '1' (code 49) uses tile 49 -
// 23 = 26.
void AddScore(TileDrawList& tiles, uint32_t score)
{
    const std::string digits = std::to_string(score);
    int16_t x = Sum(ScoreRightX, -TileSize * static_cast<int>(digits.size()));
    for (char digit : digits) {
        tiles.AddTile(x, BottomRowY, static_cast<uint16_t>(digit - FirstCharacterTile));
        x = Sum(x, TileSize);
    }
}

} // namespace

Gravlund3DPages::Gravlund3DPages(IRenderer& renderer) : renderer(renderer) {}

uint16_t Gravlund3DPages::CompassPicture(float angle)
{
    // The sector's whole number taken by its low four bits, also for angles a damaged saved
    // game may carry (out of range or not a number).
    const float sector = std::trunc((angle + CompassSector / 2) / CompassSector);
    if (!std::isfinite(sector))
        return FirstCompassPicture;
    // E.g. angle 90 gives trunc(101.25 / 22.5) = 4, i.e. picture 45. Angle 350 gives trunc(16.05)
    // = 16, fmod 0, i.e. picture 41. Angle -40 gives trunc(-1.28) = -1, fmod -1, then +16 = 15,
    // i.e. picture 56.
    int32_t low = static_cast<int32_t>(std::fmod(sector, 16.0f));
    if (low < 0)
        low += 16;
    return static_cast<uint16_t>(FirstCompassPicture + low);
}

// health16 and wideScreenMargin are reinterpreted as signed, so a health above 32767 counts as
// negative and shows the death picture.
void Gravlund3DPages::DrawStatusBar(GraphicsArchive& graphics, uint16_t health16, const std::string& statusText,
                                    const PlayerInventory& inventory, uint16_t wideScreenMargin, float playerAngle,
                                    uint8_t levelIndex, uint16_t handCharge, uint32_t score)
{
    const auto health = static_cast<int16_t>(health16);
    const auto margin = static_cast<int16_t>(wideScreenMargin);
    Picture* bar = graphics.GetPicture(BarPicture);
    Picture* panel = graphics.GetPicture(PanelPicture);
    const int panelWidth = Width(panel);
    // The panel's left edge shifts right by the margin; e.g. a 64-pixel panel sits at x 256 with
    // no margin and at x 296 with a margin of 40.
    const int panelX = 320 - panelWidth + margin;
    const int16_t gaugeX = Sum(panelX, GaugeInsetX);

    // The bar's two parts overlap by two pixels; the right one moves with the panel.
    renderer.Render2DPictureSegment(bar, 0, BarY, 0, 0, static_cast<uint16_t>(320 - panelWidth), BarHeight);
    // The right part starts two pixels left of the panel's unshifted edge and is two pixels wider
    // than the panel, both shifted by the margin.
    renderer.Render2DPictureSegment(bar, Sum(318 - panelWidth, margin), BarY, static_cast<uint16_t>(318 - panelWidth),
                                    0, static_cast<uint16_t>(panelWidth + 2), BarHeight);
    renderer.Render2DPicture(panel, static_cast<int16_t>(panelX), 0);

    // The charge fills upward from y 136.
    const uint16_t charge = std::min(handCharge, MaxHandCharge);
    if (charge > 0) {
        Picture* gauge = graphics.GetPicture(ChargeGaugePicture);
        renderer.Render2DPictureSegment(gauge, gaugeX, Sum(ChargeGaugeBottom, -charge), 0,
                                        static_cast<uint16_t>(MaxHandCharge - charge), Width(gauge), charge);
    }

    renderer.Render2DPicture(graphics.GetPicture(CompassPicture(playerAngle)), static_cast<int16_t>(panelX), BarY);

    // The full gauge's top part covers the empty one for the share of health left; health
    // above 100 (from a saved game) shows the full gauge and no more.
    Picture* emptyHealth = graphics.GetPicture(EmptyHealthPicture);
    Picture* fullHealth = graphics.GetPicture(FullHealthPicture);
    // The empty gauge is only needed under full health and is cut to the full gauge's height.
    if (health < FullHealth)
        renderer.Render2DPictureSegment(emptyHealth, gaugeX, HealthGaugeY, 0, 0, Width(emptyHealth),
                                        Height(fullHealth));
    if (health > 0) {
        // Rows shown are proportional to health; e.g. a 48-row full gauge at health 50 shows 48 *
        // 50 / 100 = 24 rows from its top.
        const int rows = Height(fullHealth) * std::min(health, FullHealth) / FullHealth;
        renderer.Render2DPictureSegment(fullHealth, gaugeX, HealthGaugeY, 0, 0, Width(fullHealth),
                                        static_cast<uint16_t>(rows));
    }

    // At zero or negative health, both margins are filled with colour 8 over the 144-pixel view,
    // and the death picture is drawn at the origin.
    if (health < 1) {
        if (margin != 0) {
            renderer.Render2DBar(static_cast<int16_t>(-margin), 0, wideScreenMargin, ViewHeight, DeathMarginColour);
            renderer.Render2DBar(static_cast<int16_t>(320 - panelWidth), 0, wideScreenMargin, ViewHeight, DeathMarginColour);
        }
        renderer.Render2DPicture(graphics.GetPicture(DeathPicture), 0, 0);
    }

    TextDrawList& text = lists.Text(graphics.GetFont(TextFont));
    // The level is shown one-based, so index 0 reads "1".
    text.AddCentredText(std::to_string(levelIndex + 1), TextColour, LevelNumberCentreX, TextY);

    TileDrawList& tiles = lists.Tiles(graphics.GetTiles8Atlas());
    AddIcons(tiles, inventory.GetZappers(), ZapperTile, TopRowY);
    AddIcons(tiles, inventory.GetXterminators(), XterminatorTile, MiddleRowY);
    AddIcons(tiles, inventory.GetPotions(), PotionTile, BottomRowY);
    int16_t keyX = KeysX;
    // Up to two keys per colour, packed left to right from x 192 with no gap between colours. E.g.
    // one key of colour 0 and two of colour 2 give tiles at 192, 200 and 208.
    for (uint8_t colour = 0; colour < PlayerInventory::KeyCount; colour++) {
        for (int i = 0; i < std::min(inventory.GetKey(colour), MaxKeyIcons); i++) {
            tiles.AddTile(keyX, TopRowY, static_cast<uint16_t>(FirstKeyTile + colour));
            keyX = Sum(keyX, TileSize);
        }
    }
    // Each scroll has a fixed slot from x 192, so scrolls not held leave gaps.
    for (uint8_t scroll = 0; scroll < PlayerInventory::ScrollCount; scroll++)
        if (inventory.GetScroll(scroll))
            tiles.AddTile(Sum(ScrollsX, TileSize * scroll), MiddleRowY,
                          static_cast<uint16_t>(FirstScrollTile + scroll));
    AddScore(tiles, score);
    // Tiles go out before the margin bar pieces below are drawn.
    renderer.RenderTiles(tiles);

    // The bar over the left margin and over the gap the moved right part opened.
    DrawBar(graphics, static_cast<int16_t>(-margin), margin);
    DrawBar(graphics, static_cast<int16_t>(318 - panelWidth), margin);

    // The status text joins the level number in the same list and both are rendered last, over the
    // bar pieces.
    text.AddCentredText(statusText, TextColour, StatusTextCentreX, TextY);
    renderer.RenderText(text);
}

// Under 8 pixels a plain bar of colour 7 is drawn. Otherwise a 4-pixel left edge comes from source
// x 0 and a 4-pixel right edge from source x 258, with the middle tiled from source x 50. E.g.
// length 30: right = x + 26, and the middle pieces are drawn at x + 4 (10 wide), x + 14 (10 wide)
// and x + 24 (2 wide).
void Gravlund3DPages::DrawBar(GraphicsArchive& graphics, int16_t x, int16_t length)
{
    if (length <= 0)
        return;
    if (length < 2 * BarEdgeWidth) {
        renderer.Render2DBar(x, BarY, static_cast<uint16_t>(length), BarHeight, BarFillColour);
        return;
    }
    Picture* bar = graphics.GetPicture(BarPicture);
    const int right = x + length - BarEdgeWidth;
    renderer.Render2DPictureSegment(bar, x, BarY, 0, 0, BarEdgeWidth, BarHeight);
    renderer.Render2DPictureSegment(bar, static_cast<int16_t>(right), BarY, BarRightEdgeSourceX, 0, BarEdgeWidth,
                                    BarHeight);
    // The middle, tiled from x + 4 in pieces of 10 pixels and one shorter last piece.
    for (int rest = length - 2 * BarEdgeWidth; rest > 0;) {
        const int width = std::min<int>(rest, BarMiddlePieceWidth);
        renderer.Render2DPictureSegment(bar, static_cast<int16_t>(right - rest), BarY, BarMiddleSourceX, 0,
                                        static_cast<uint16_t>(width), BarHeight);
        rest -= width;
    }
}

// The top 120 rows are cleared with colour 0 first. The scroll's text picture is chosen by index
// from picture 28 and drawn 32 pixels below the top picture.
void Gravlund3DPages::DrawScrollPage(GraphicsArchive& graphics, uint8_t scrollIndex)
{
    renderer.Render2DBar(0, 0, 320, 120, 0);
    renderer.Render2DPicture(graphics.GetPicture(ScrollTopPicture), 0, 0);
    renderer.Render2DPicture(graphics.GetPicture(static_cast<uint16_t>(FirstScrollTextPicture + scrollIndex)), 0, 32);
}

void Gravlund3DPages::DrawEndingPicture(GraphicsArchive& graphics)
{
    renderer.Render2DPicture(graphics.GetPicture(EndingPicture), 0, 0);
}

// Help-page input is handled by the shared pages' own handling, and its result is passed straight
// back.
bool Gravlund3DPages::ProcessHelpPageInput(const PlayerInput& input)
{
    return SharedGamePages::ProcessHelpPageInput(input);
}
