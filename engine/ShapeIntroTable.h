#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// What an intro of SHP pictures shows: one row per picture file, in the order the files are
// loaded (and released), with the page that shows it and where.

enum class ShapeIntroRole : uint8_t {
    Title,                // the introduction's first page, for `titleMs`
    Page,                 // the introduction's cycle, one page per row in row order
    DifficultyQuestion,
    DifficultyBackground, // under both chosen-difficulty pictures
    NovicePicture,
    WarriorPicture,
    LastPicture,
};

// Either the origin the file's own picture header gives, or a fixed top-left corner.
struct ShapeIntroPlace {
    bool ownOrigin;
    int16_t x;
    int16_t y;
};

constexpr ShapeIntroPlace ShapeIntroOwnOrigin{true, 0, 0};
constexpr ShapeIntroPlace ShapeIntroAt(int16_t x, int16_t y)
{
    return ShapeIntroPlace{false, x, y};
}

struct ShapeIntroRow {
    std::string_view file; // name in the game folder, matched whatever its case
    ShapeIntroRole role;
    ShapeIntroPlace place;
};

struct ShapeIntroTable {
    uint32_t titleMs; // the title shows from 0 up to this time
    uint32_t pageMs;  // then each page of the cycle for this long, the cycle repeating
    std::span<const ShapeIntroRow> rows;
};
