#pragma once
#include "gui/GuiElementBase.h"

#include <vector>

class Picture;

// A scrolling column of rows with a cursor picture. Only the selected row gets input; when it
// answers None the list moves on the arrow keys (wrapping, answering its sound event) and
// jumps to the next row whose label starts with a pressed letter.
class GuiElementList : public GuiElementBase {
public:
    GuiElementList(PlayerInput* playerInput, uint16_t visibleRows, int16_t rowHeight, const Picture* cursorPicture,
                   uint16_t soundIndex);

    std::unique_ptr<GuiElementBase> OfferChild(std::unique_ptr<GuiElementBase> child, int16_t childX, int16_t childY,
                                               uint16_t parentId) override;
    void SetEnabled(bool isEnabled, uint16_t targetId) override;
    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;

    size_t GetRowCount() const { return children.size(); }
    GuiElementBase* GetRow(size_t index) const { return children[index].get(); }
    uint16_t GetSelectedIndex() const { return selectedIndex; }
    uint16_t GetFirstVisible() const { return firstVisible; }

protected:
    // The lowest index of a row that the first-letter jump reaches, or the row count.
    size_t FindLetterJump() const;
    // Places the visible rows below the list's position and marks the selected one.
    void LayOutRows();

    std::vector<std::unique_ptr<GuiElementBase>> children;
    int16_t rowHeight;
    uint16_t visibleRows;
    uint16_t selectedIndex = 0;
    uint16_t firstVisible = 0;
    const Picture* cursorPicture;
    GuiEvent moveEvent;
};
