#pragma once
#include <string>

// "0.5.7 Beta": used in the window title, the console overlay and the log. Kept at the bottom
// of the tree because the platform layer shows it before any game exists.
std::string GetVersionString();
