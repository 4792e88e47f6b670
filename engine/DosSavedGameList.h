#pragma once
#include "engine/DosSavedGame.h"

#include <memory>
#include <string>
#include <vector>

struct DosSavedGameLayout;

// The running game's DOS saved games with the game's description of them. Nothing in the
// program reads DOS saved-game files, so the list stays empty unless filled on purpose.
class DosSavedGameList {
public:
    explicit DosSavedGameList(const DosSavedGameLayout& layout) : layout(&layout) {}

    // The first entry of that exact name; null when none.
    const DosSavedGame* FindByName(const std::string& name) const
    {
        for (const auto& entry : entries)
            if (entry->name == name)
                return entry.get();
        return nullptr;
    }
    void Add(std::unique_ptr<DosSavedGame> entry) { entries.push_back(std::move(entry)); }
    const DosSavedGameLayout& GetLayout() const { return *layout; }

private:
    std::vector<std::unique_ptr<DosSavedGame>> entries;
    const DosSavedGameLayout* layout;
};
