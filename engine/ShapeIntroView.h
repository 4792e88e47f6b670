#pragma once
#include "engine/IIntroView.h"
#include "engine/ShapeIntroTable.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class Shape;

// An intro made of full-screen SHP pictures, all loaded when the view is made and drawn as
// the game's table places them. Several games share this code, each with its own table.
// A picture whose file is missing or unreadable is simply not drawn.
class ShapeIntroView : public IIntroView {
public:
    // The rows `table` spans must outlive the view (the games' tables are constant).
    ShapeIntroView(IRenderer* renderer, const ShapeIntroTable& table, const std::filesystem::path& gameFolder);
    ~ShapeIntroView() override;

    void DrawIntroduction(uint32_t timeMs) override;
    void DrawDifficultyQuestion() override;
    void DrawNoviceChosen() override;
    void DrawWarriorChosen() override;
    void DrawLastPicture() override;

private:
    static constexpr size_t none = SIZE_MAX;

    size_t FindRole(ShapeIntroRole role) const;
    void DrawRow(size_t row);

    const ShapeIntroTable table;
    std::vector<std::unique_ptr<Shape>> shapes; // one per row, in row order
    std::vector<size_t> pages;                  // rows of the cycle, in cycle order
    size_t title;
    size_t question;
    size_t background;
    size_t novice;
    size_t warrior;
    size_t last;
};
