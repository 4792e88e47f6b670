/*
 * Forwards the shared pages' drawing to one SharedGamePages, made on first use, and hands each
 * call the game's graphics archive.
 */
#include "engine/SharedPagesGame.h"

// The other status values are ignored: only health, text and inventory reach the bar.
void SharedPagesGame::DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory& inventory,
                                    uint16_t, float, uint8_t, uint16_t, uint32_t)
{
    Pages().DrawStatusBar(*GetGraphicsArchive(), health, statusText, inventory);
}

void SharedPagesGame::DrawEndingPicture() { Pages().DrawEndingPicture(*GetGraphicsArchive()); }

void SharedPagesGame::DrawHelpPage() { Pages().DrawHelpPage(*GetGraphicsArchive()); }

SharedGamePages& SharedPagesGame::Pages()
{
    if (!pages)
        pages = std::make_unique<SharedGamePages>(*GetRenderer());
    return *pages;
}
