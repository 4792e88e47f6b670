#pragma once
#include "engine/PageDrawLists.h"
#include "engine/StatusBar.h"
#include "gui/GuiKeys.h"

#include <cstdint>
#include <string>

class GraphicsArchive;
class IRenderer;
class PlayerInput;
class PlayerInventory;

// The status bar, ending picture and controls summary that the third and fourth games share
// (the first game shares the help page's input). The game objects hand their graphics
// archive to every call, since they make it only on first request.
class SharedGamePages {
public:
    static constexpr int32_t CheatModifierKey = GuiKeys::Backspace; // held with the cheat letters
    static constexpr uint16_t EndingPicture = 4;

    // The renderer outlives the pages.
    explicit SharedGamePages(IRenderer& renderer);

    void DrawStatusBar(GraphicsArchive& graphics, uint16_t health, const std::string& statusText,
                       const PlayerInventory& inventory);
    // These games have no scrolls to read: their scroll page draws nothing.
    void DrawScrollPage(uint8_t) {}
    void DrawEndingPicture(GraphicsArchive& graphics);
    // The fixed summary of the game controls on the 640 x 200 screen; it does not follow the
    // key bindings.
    void DrawHelpPage(GraphicsArchive& graphics);
    // True, to leave the help page, when any key was newly pressed; mouse buttons do not count.
    static bool ProcessHelpPageInput(const PlayerInput& input);

private:
    IRenderer& renderer;
    StatusBar statusBar;
    PageDrawLists lists;
};
