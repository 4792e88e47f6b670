#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A game's constant description of its DOS saved games. The running game keeps it with its
// DOS saved-game list; nothing reads the fields.
struct DosSavedGameLayout {
    std::string title;
    std::string versionText;
    std::vector<int32_t> listA;
    std::vector<int32_t> listB;
};
