/*
 * Gives a test its own connection to an X server. WaitForTitled searches the whole window tree for
 * the program's window, keeps it, gives it the keyboard focus and, where the server has XDAMAGE,
 * starts reporting its updates. Capture, ReadPixel, RequestClose, GetWindowWidth and WaitForFrames
 * all need that window, so a search must succeed first; until then, or after a failed search, they
 * return empty or fail. Keys are faked through XTEST on the server's keyboard, so they go to
 * whichever window has the focus. Every X error on the connection is ignored by the handler set in
 * the constructor.
 */
#include "tests/app/X11Client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <fstream>
#include <thread>

bool IsNearColour(uint32_t a, uint32_t b)
{
    // Shifts 0, 8 and 16 are blue, green and red: 0x102030 against 0x112233 fails on blue, whose
    // difference is 0x30 - 0x33 = -3.
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (difference > 2 || difference < -2)
            return false;
    }
    return true;
}

bool WindowImage::Contains(int left, int top, int right, int bottom, uint32_t rgb) const
{
    // Right and bottom are exclusive; a rectangle wholly outside the image, or an empty one, finds
    // nothing.
    for (int y = std::max(top, 0); y < std::min(bottom, height); y++)
        for (int x = std::max(left, 0); x < std::min(right, width); x++)
            if (IsNearColour(At(x, y), rgb))
                return true;
    return false;
}

namespace {
// The window may go away between two requests (the program is quitting); Xlib's default
// handler would end the test process on the resulting error.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}
}

void WindowImage::WritePpm(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary);
    // Binary PPM: the header, then each pixel as the bytes R, G, B taken from 0xRRGGBB.
    file << "P6\n" << width << " " << height << "\n255\n";
    for (uint32_t rgb : pixels) {
        const char bytes[3] = {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8), static_cast<char>(rgb)};
        file.write(bytes, 3);
    }
}

X11Client::X11Client(const std::string& displayName)
{
    // Set before the display is opened, so errors from every later request on this connection go
    // to it.
    XSetErrorHandler(IgnoreXError);
    display = XOpenDisplay(displayName.c_str());
    // A key held while the test waits for its effect must not repeat.
    if (display)
        XAutoRepeatOff(display);
}

X11Client::~X11Client()
{
    if (display)
        XCloseDisplay(display);
}

namespace {

// The first mapped window whose title begins with `title`, or equals it when `exact`.
Window FindTitled(Display* display, Window parent, const std::string& title, bool exact)
{
    Window root = 0;
    Window parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // When the tree cannot be read, this subtree counts as having no match.
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return 0;
    Window found = 0;
    // Depth first: a child, then its descendants, before the next sibling; the loop stops at the
    // first window found.
    for (unsigned int i = 0; i < count && !found; i++) {
        // The raw title: SDL's message box stores it as UTF8_STRING, which XFetchName
        // does not return.
        XTextProperty name = {};
        if (XGetWMName(display, children[i], &name) && name.value) {
            XWindowAttributes attributes;
            const std::string text(reinterpret_cast<const char*>(name.value), name.nitems);
            // A prefix match: rfind at position 0 only finds the title at the start of the text.
            const bool matches = exact ? text == title : text.rfind(title, 0) == 0;
            // A matching window that is not viewable is skipped, but its children are still
            // searched.
            if (matches && XGetWindowAttributes(display, children[i], &attributes)
                && attributes.map_state == IsViewable)
                found = children[i];
            XFree(name.value);
        }
        if (!found)
            found = FindTitled(display, children[i], title, exact);
    }
    if (children)
        XFree(children);
    return found;
}

}

bool X11Client::WaitForWindow(
    const std::string& titlePrefix, std::chrono::milliseconds timeout, std::chrono::milliseconds pollInterval)
{
    return WaitForTitled(titlePrefix, false, timeout, pollInterval);
}

bool X11Client::WaitForWindowTitled(const std::string& title, std::chrono::milliseconds timeout)
{
    return WaitForTitled(title, true, timeout, std::chrono::milliseconds(20));
}

bool X11Client::HasWindowTitled(const std::string& title)
{
    return display && FindTitled(display, DefaultRootWindow(display), title, true) != 0;
}

bool X11Client::WaitForTitled(
    const std::string& title, bool exact, std::chrono::milliseconds timeout, std::chrono::milliseconds pollInterval)
{
    if (!display)
        return false;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        // A failed search leaves `window` at 0, so later calls act as if there were no window.
        window = FindTitled(display, DefaultRootWindow(display), title, exact);
        if (window) {
            int errorBase = 0;
            // Without the DAMAGE extension `damage` stays 0 and WaitForFrames always returns
            // false.
            if (XDamageQueryExtension(display, &damageEventBase, &errorBase))
                damage = XDamageCreate(display, window, XDamageReportRawRectangles);
            // Faked keys go to the focused window, so the program only receives them after this;
            // XSync waits until the server has handled the request.
            XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
            XSync(display, False);
            return true;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return false;
}

int X11Client::GetWindowWidth()
{
    XWindowAttributes attributes;
    if (!display || !window || !XGetWindowAttributes(display, window, &attributes))
        return 0;
    return attributes.width;
}

WindowImage X11Client::Capture()
{
    WindowImage image;
    XWindowAttributes attributes;
    // A gone window gives an empty image of width 0.
    if (!display || !window || !XGetWindowAttributes(display, window, &attributes))
        return image;
    XImage* x = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!x)
        return image;
    image.width = attributes.width;
    image.height = attributes.height;
    // Multiplied as size_t so that a large window does not overflow int.
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; y++)
        for (int xPos = 0; xPos < image.width; xPos++)
            image.pixels[static_cast<size_t>(y) * image.width + xPos]
                = static_cast<uint32_t>(XGetPixel(x, xPos, y) & 0xFFFFFF);
    XDestroyImage(x);
    return image;
}

bool X11Client::WaitForImage(
    const std::function<bool(const WindowImage&)>& accept, std::chrono::milliseconds timeout, WindowImage& image)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        image = Capture();
        // At least one capture is made even with a zero timeout; an empty capture is never shown
        // to `accept`.
        if (image.width > 0 && accept(image))
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void X11Client::SetKey(const std::string& keysymName, bool down)
{
    if (!display)
        return;
    const KeySym keysym = XStringToKeysym(keysymName.c_str());
    const KeyCode code = XKeysymToKeycode(display, keysym);
    // An unknown keysym name or a key missing from the keyboard map gives code 0, and the call
    // then does nothing.
    if (code == 0)
        return;
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
}

void X11Client::SetKeys(const std::vector<std::string>& keysymNames, bool down)
{
    if (!display)
        return;
    // Held by the server while the keys change, so the program's next look at the keyboard
    // sees all of them or none.
    XGrabServer(display);
    for (const std::string& name : keysymNames) {
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
        if (code != 0)
            XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    }
    XUngrabServer(display);
    XSync(display, False);
}

void X11Client::RequestClose()
{
    if (!display || !window)
        return;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window, as a window
    // manager's close message does.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

uint32_t X11Client::ReadPixel(int x, int y)
{
    if (!display || !window)
        return 0xFFFFFFFF;
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0xFFFFFFFF;
    const uint32_t rgb = static_cast<uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return rgb;
}

bool X11Client::WaitForFrames(int frames, std::chrono::milliseconds timeout)
{
    if (!display || !damage)
        return false;
    // Updates made before now do not count.
    XSync(display, False);
    XEvent event;
    // Draining what is already queued drops the damage reports of earlier updates.
    while (XPending(display))
        XNextEvent(display, &event);
    const auto end = std::chrono::steady_clock::now() + timeout;
    int seen = 0;
    while (seen < frames) {
        while (XPending(display) && seen < frames) {
            XNextEvent(display, &event);
            if (event.type == damageEventBase + XDamageNotify
                && reinterpret_cast<XDamageNotifyEvent*>(&event)->more == False)
                seen++;
        }
        if (seen >= frames)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        // Waits for data on the connection for at most 100 ms, or the time left if less, then
        // reads the queue again.
        poll(&connection, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
    }
    return true;
}
