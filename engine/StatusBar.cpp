/*
 * Draws a status bar from its layout. The background, face and gem pictures go straight to the
 * renderer. The health, key and item counts, the scroll digits and the status text are queued in
 * tile and text lists. These lists are rendered at the end, text first, so the queued numbers
 * appear over the pictures.
 */
#include "engine/StatusBar.h"

#include "data/GraphicsArchive.h"
#include "engine/PlayerInventory.h"
#include "render/IRenderer.h"

namespace {
constexpr int16_t GemSpacing = 8;
constexpr int16_t ScrollDigitColumns = 4;
constexpr int16_t ScrollDigitSpacing = 8;
constexpr int16_t ScrollDigitRowSpacing = 10;

int16_t Offset(int16_t value, int offset)
{
    // Narrows the sum back to a 16-bit screen coordinate.
    return static_cast<int16_t>(value + offset);
}
}

StatusBar::StatusBar(const StatusBarLayout& layout) : layout(layout) {}

uint16_t StatusBar::FacePicture(const StatusBarLayout& layout, uint16_t health)
{
    // Health 0 picks the first face; the other bounds include their upper value, so health 50
    // picks the third face and 76 the fifth.
    if (health == 0)
        return layout.facePictures[0];
    if (health <= 25)
        return layout.facePictures[1];
    if (health <= 50)
        return layout.facePictures[2];
    if (health <= 75)
        return layout.facePictures[3];
    return layout.facePictures[4];
}

void StatusBar::Draw(IRenderer& renderer, GraphicsArchive& graphics, uint16_t health, const std::string& statusText,
                     const PlayerInventory& inventory)
{
    renderer.Render2DPicture(graphics.GetPicture(layout.backgroundPicture), layout.background.x,
                             layout.background.y);
    TextDrawList& text = lists.Text(graphics.GetFont(layout.font));
    TileDrawList& tiles = lists.Tiles(graphics.GetTiles8Atlas());

    tiles.AddNumber(layout.health.x, layout.health.y, static_cast<int16_t>(health));
    renderer.Render2DPicture(graphics.GetPicture(FacePicture(layout, health)), layout.face.x, layout.face.y);

    if (layout.showsScrollDigits) {
        for (uint8_t i = 0; i < PlayerInventory::ScrollCount; i++) {
            if (!inventory.GetScroll(i))
                continue;
            // Scroll 5 goes 8 right and 10 down from the first digit and shows the digit 6.
            const int16_t x = Offset(layout.firstScrollDigit.x, i % ScrollDigitColumns * ScrollDigitSpacing);
            const int16_t y = Offset(layout.firstScrollDigit.y, i / ScrollDigitColumns * ScrollDigitRowSpacing);
            text.AddNumber(static_cast<uint16_t>(i + 1), 1, layout.scrollDigitColour, x, y);
        }
    }

    for (uint8_t key = 0; key < PlayerInventory::KeyCount; key++)
        tiles.AddNumber(layout.keys[key].x, layout.keys[key].y, inventory.GetKey(key));
    tiles.AddNumber(layout.zappers.x, layout.zappers.y, inventory.GetZappers());
    tiles.AddNumber(layout.xterminators.x, layout.xterminators.y, inventory.GetXterminators());
    tiles.AddNumber(layout.potions.x, layout.potions.y, inventory.GetPotions());

    for (uint8_t gem = 0; gem < PlayerInventory::GemCount; gem++) {
        if (inventory.GetGem(gem))
            renderer.Render2DPicture(graphics.GetPicture(static_cast<uint16_t>(layout.firstGemPicture + gem)),
                                     Offset(layout.firstGem.x, gem * GemSpacing), layout.firstGem.y);
    }

    // The status text is centred on its point, so its length does not move the centre.
    text.AddCentredText(statusText, layout.statusTextColour, layout.statusText.x, layout.statusText.y);
    renderer.RenderText(text);
    renderer.RenderTiles(tiles);
}
