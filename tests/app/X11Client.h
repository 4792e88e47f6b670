#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct _XDisplay;

// Equal but for GL's rounding: every channel within 2.
bool IsNearColour(uint32_t a, uint32_t b);

// A window's picture as the X server holds it: 0xRRGGBB per pixel, rows from the top.
struct WindowImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Whether a pixel of `rgb` lies in the rectangle (clipped to the image), each channel
    // within 2: GL may round a tinted colour to the neighbouring value.
    bool Contains(int left, int top, int right, int bottom, uint32_t rgb) const;
    // For looking at a failure: the picture as a binary PPM file.
    void WritePpm(const std::string& path) const;
};

// The test's own connection to an X server: finds the program's window, reads its picture
// back and presses keys on the server's keyboard as a person would (XTEST).
class X11Client {
public:
    explicit X11Client(const std::string& displayName);
    ~X11Client();
    X11Client(const X11Client&) = delete;
    X11Client& operator=(const X11Client&) = delete;

    bool IsConnected() const { return display != nullptr; }

    // Waits for a mapped top-level window whose title begins with `titlePrefix` and gives
    // it the keyboard focus. Returns false on timeout.
    bool WaitForWindow(const std::string& titlePrefix, std::chrono::milliseconds timeout,
        std::chrono::milliseconds pollInterval = std::chrono::milliseconds(20));
    // The same for a window titled exactly `title` (the program's message box is titled
    // "Hollowdeep", its window "Hollowdeep " and the version).
    bool WaitForWindowTitled(const std::string& title, std::chrono::milliseconds timeout);
    // Whether a mapped window titled exactly `title` is there now.
    bool HasWindowTitled(const std::string& title);
    // The width of the window found last; 0 when it is gone.
    int GetWindowWidth();
    WindowImage Capture();
    // One pixel of the window (0xRRGGBB), or 0xFFFFFFFF when it cannot be read.
    uint32_t ReadPixel(int x, int y);
    // Captures until `accept` holds or the time is up; the last capture stays in `image`.
    bool WaitForImage(const std::function<bool(const WindowImage&)>& accept, std::chrono::milliseconds timeout,
        WindowImage& image);

    // Waits until the window has been drawn `frames` more times from now (XDAMAGE reports
    // every update), so that the program has also sampled its input in between. Returns
    // false on timeout.
    bool WaitForFrames(int frames, std::chrono::milliseconds timeout);

    // Keys by X keysym name ("Escape", "Down", "Return", "1").
    void SetKey(const std::string& keysymName, bool down);
    // Several keys at one instant, as one sampling of the keyboard sees them.
    void SetKeys(const std::vector<std::string>& keysymNames, bool down);
    // Asks the window to close, as a window manager's close button does.
    void RequestClose();

private:
    bool WaitForTitled(const std::string& title, bool exact, std::chrono::milliseconds timeout,
        std::chrono::milliseconds pollInterval);

    _XDisplay* display = nullptr;
    unsigned long window = 0;
    unsigned long damage = 0;
    int damageEventBase = 0;
};
