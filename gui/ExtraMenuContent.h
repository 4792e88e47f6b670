#pragma once
#include <string>
#include <vector>

// What differs between the games in the in-game menu: the label of the main menu's extra
// entry and the picture files (in the game folder) that its page shows, at least one.
struct ExtraMenuContent {
    std::string title;
    std::vector<std::string> pageFiles;
};
