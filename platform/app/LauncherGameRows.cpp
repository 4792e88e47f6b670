/*
 * Builds the launcher's two row lists from the edition registry. Editions are split by whether
 * they name a store-pack subfolder. Each list is made once, on its first request, and kept in a
 * function-local static, so the returned spans stay valid for the rest of the program.
 */
#include "platform/app/LauncherGameRows.h"

#include "games/GameEditions.h"

#include <algorithm>
#include <vector>

namespace {

// Listed only: nothing plays this edition.
constexpr LauncherGameRow listedOnlyRow = {"5. Gravlund Ossel v1.12", '5', GameId::None};

// The editions of the pack (or those outside it) in the order of their keys.
std::vector<LauncherGameRow> EditionRows(bool inPack)
{
    std::vector<LauncherGameRow> rows;
    for (const GameEdition& edition : GetGameEditions())
        if ((edition.storePackSubFolder != nullptr) == inPack)
            rows.push_back({edition.launcherLabel, edition.launcherKey, edition.id});
    // Sorting by launcher key makes the key order the screen order.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return rows;
}

}

std::span<const LauncherGameRow> GetLauncherPackRows()
{
    static const std::vector<LauncherGameRow> rows = EditionRows(true);
    return rows;
}

std::span<const LauncherGameRow> GetLauncherSharewareRows()
{
    static const std::vector<LauncherGameRow> rows = [] {
        std::vector<LauncherGameRow> made = EditionRows(false);
        // The listed-only row is inserted and the list sorted again, so it lands at the place of
        // its key '5'.
        made.insert(made.begin(), listedOnlyRow);
        std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
        return made;
    }();
    return rows;
}
