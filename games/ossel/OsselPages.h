#pragma once
#include "engine/PageDrawLists.h"
#include "engine/StatusBar.h"
#include "gui/TextPages.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class GraphicsArchive;
class IRenderer;
class PlayerInput;
class PlayerInventory;

// Ossel's pages, the same in both editions: the status bar below the view, a scroll being
// read, the ending picture, and the help overlay with the pages of the game folder's
// HELP.TXT. The game object hands its graphics archive to every call, since it makes it
// only on first request.
class OsselPages {
public:
    static constexpr uint16_t EndingPicture = 4;
    // The part of HELP.TXT that is read; the game's own file is a few kilobytes.
    static constexpr uint64_t MaxHelpFileBytes = 1u << 20;

    // The renderer outlives the pages; HELP.TXT is looked for in `gameFolder`.
    OsselPages(IRenderer& renderer, std::filesystem::path gameFolder);

    void DrawStatusBar(GraphicsArchive& graphics, uint16_t health, const std::string& statusText,
                       const PlayerInventory& inventory);
    // Scroll 0-7 over the 3-D view.
    void DrawScrollPage(GraphicsArchive& graphics, uint8_t scrollIndex);
    void DrawEndingPicture(GraphicsArchive& graphics);

    // The pages of HELP.TXT, read on the first call; when the file cannot be opened, the
    // built-in page that says so. Nothing is logged.
    const TextPages& LoadHelpPages();
    // The current help page on the 640 x 200 screen, over the frame the running game drew.
    void DrawHelpPage(GraphicsArchive& graphics);
    // Escape closes the overlay (true) and makes the next opening start on the first page;
    // Left or Up and Right or Down turn the pages, one step per frame.
    bool ProcessHelpPageInput(const PlayerInput& input);
    uint8_t GetHelpPageIndex() const { return helpPageIndex; }

private:
    IRenderer& renderer;
    std::filesystem::path gameFolder;
    StatusBar statusBar;
    PageDrawLists lists;
    std::unique_ptr<TextPages> helpPages;
    uint8_t helpPageIndex = 0;
};
