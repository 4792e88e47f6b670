#pragma once
#include <cstdint>
#include <memory>
#include <string>

class IRenderer;
class PlayerInput;
class TextDrawList;

// The panel that drops down from the top of the picture on the backquote key and shows the
// newest log messages with the program's name and version, over the launcher and the game.
class ConsoleOverlay {
public:
    static constexpr uint32_t SlideTime = 300; // milliseconds
    static constexpr uint16_t MaxLines = 16;
    static constexpr uint16_t LineHeight = 10;
    static constexpr int32_t ToggleKey = 96; // SDL keycode of the backquote

    explicit ConsoleOverlay(const std::string& titleText);
    ~ConsoleOverlay();

    // Flips the panel on a newly pressed backquote; consumes nothing.
    void ProcessInput(const PlayerInput& input);
    void Draw(IRenderer& renderer);

    bool IsOpen() const { return open; }
    // Message lines shown at `now` (SDL milliseconds); 0 draws nothing.
    uint16_t GetVisibleLineCount(uint32_t now) const;

private:
    bool open = false;
    std::string titleText;
    uint32_t openedAt = 0;
    uint32_t closedAt = 0;
    std::unique_ptr<TextDrawList> text; // kept between frames so drawing does not allocate
    std::string shownMessage;           // a message in the font's code page, likewise
};
