#pragma once
#include <string>
#include <sys/types.h>

// A private virtual X screen for one end-to-end test, so tests that run side by side never
// share a keyboard focus or a pointer.
class XvfbServer {
public:
    XvfbServer(int width = 1024, int height = 768);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for the DISPLAY variable; empty when the server could not start.
    const std::string& GetDisplayName() const { return displayName; }

private:
    pid_t pid = -1;
    std::string displayName;
};
