#pragma once
#include <cstdint>

class IRenderer;
class LauncherState;
class TextDrawList;

// Draws the launcher on the wide 640x200 logical screen: the title box, the two game
// lists with their states and the folder browser.
class LauncherScreen {
public:
    explicit LauncherScreen(IRenderer& renderer) : renderer(renderer) {}

    void Draw(const LauncherState& state);
    // A framed box; a caption (nullptr for none) sits centred on a light grey band.
    void DrawBox(int16_t x, int16_t y, uint16_t width, uint16_t height, const char* caption, TextDrawList& text);

private:
    IRenderer& renderer;
};
