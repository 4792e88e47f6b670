#pragma once
#include "render/TextDrawList.h"

#include <cstdint>
#include <memory>
#include <string>

class IRenderer;
class LauncherState;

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
    // Kept between frames so a frame reuses its storage; made at the first frame, when the
    // renderer's built-in font can be asked for.
    std::unique_ptr<TextDrawList> text;
    std::string shownName; // a folder name in the font's code page, reused every frame
};
