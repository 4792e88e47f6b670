#include "games/thornreach/ThornreachDosSavedGames.h"

// Thornreach's DOS saved-game tables. Built on first use and never changed, so no start-up
// order between source files matters.

namespace ThornreachDosSavedGames {

const DosSavedGameLayout& GetLayout()
{
    // Title, version, list A, list B.
    static const DosSavedGameLayout layout{
        "GRAVLUND  THORNREACH 3-D",
        "0.01",
        {17, 18, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 16},
        {1, 4, 10, 11, 14, 12, 13, 15, 19, 26, 27, 0, 2, 6, 8, 9, 16, 17, 18, 20, 21, 22, 23, 24, 25}};
    return layout;
}

const std::vector<ObjectClassRow>& GetClassTable()
{
    static const std::vector<ObjectClassRow> rows{
        // object class, actor id
        {1, 11}, // player
        {3, 63}, // monster
        {4, 59}, // monster
        {5, 64}, // monster
        {6, 72}, // missile of kind 59
        {7, 54}, // monster
        {8, 73}, // missile of kind 54
        {9, 56}, // monster
        {10, 66}, // monster
        {11, 67}, // monster
        {12, 80}, // missile of kind 67
        {13, 58}, // monster
        {14, 77}, // missile of kind 58
        {15, 76}, // missile of kind 56
        {16, 79}, // missile of kind 66
        {17, 60}, // monster
        {18, 74}, // missile of kind 60
        {19, 57}, // monster
        {20, 69}, // monster
        {21, 53}, // monster
        {22, 68}, // monster
        {23, 61}, // monster
        {24, 65}, // monster
        {25, 78}, // missile of kind 65
        {26, 55}, // monster
        {27, 75}, // missile of kind 55
        {28, 62}, // monster
        {29, 70}, // the player's missile
        {30, 52}, // monster
        {31, 26}, // time stop
        {34, 5}, // exit gate
        {37, 71}, // the player's Xterminator missile
        {38, 81}, // missile of kind 68
        {39, 82}, // missile of kind 52
    };
    return rows;
}

const std::vector<StateReferenceRow>& GetItemStateTable()
{
    static const std::vector<StateReferenceRow> rows{
        // state references, actor id
        {{0x1C130000, 0x1C140000, 0x1C150000}, 21}, // Zapper charge
        {{0x1C160000, 0x1C170000, 0x1C180000}, 22}, // Xterminator
        {{0x1C190000}, 23}, // potion
        {{0x1C1A0000}, 35}, // key 0
        {{0x1C1B0000}, 36}, // key 1
        {{0x1C1C0000}, 37}, // key 2
        {{0x1C1D0000}, 38}, // key 3
        {{0x1C1E0000}, 24}, // chest
        {{0x1C1F0000}, 27}, // chest
        {{0x1C200000, 0x1C210000}, 25}, // chest
        {{0x1C230000}, 40}, // gem 0
        {{0x1C240000}, 41}, // gem 3
        {{0x1C250000}, 42}, // gem 1
        {{0x1C260000}, 43}, // gem 2
        {{0x1C270000}, 44}, // gem 4
        {{0x1C280000}, 20}, // explosion
        {{0x1C290000, 0x1C2A0000}, 26}, // time stop
    };
    return rows;
}

const std::vector<StateReferenceRow>& GetShotStateTable()
{
    static const std::vector<StateReferenceRow> rows{
        // state references, actor id
        {{0x1C0E0000, 0x1C0F0000, 0x1C100000}, 70}, // the player's missile
        {{0x1C120000}, 20}, // explosion
    };
    return rows;
}

} // namespace ThornreachDosSavedGames
