/*
 * A vertical list of owned rows with a selection and a window of visibleRows rows that starts at
 * firstVisible. ProcessInput polls only the selected row and, when it answers None, handles Up,
 * Down and letter jumps, then lays the window out again. Draw does the layout once more and draws
 * the cursor and the visible rows. For visibleRows of at least 1, every move keeps firstVisible <=
 * selectedIndex < firstVisible + visibleRows.
 */
#include "gui/GuiElementList.h"

#include "gui/GuiKeys.h"
#include "platform/PlayerInput.h"
#include "render/IRenderer.h"

#include <algorithm>

GuiElementList::GuiElementList(PlayerInput* playerInput, uint16_t visibleRows, int16_t rowHeight,
                               const Picture* cursorPicture, uint16_t soundIndex)
    : GuiElementBase(playerInput), rowHeight(rowHeight), visibleRows(visibleRows), cursorPicture(cursorPicture),
      moveEvent{GuiEventPlaySound, static_cast<int16_t>(soundIndex)}
{
}

std::unique_ptr<GuiElementBase> GuiElementList::OfferChild(std::unique_ptr<GuiElementBase> child, int16_t childX,
                                                           int16_t childY, uint16_t parentId)
{
    if (IsAddressed(parentId)) {
        // Rows get their positions from the list when it lays them out.
        children.push_back(std::move(child));
        return nullptr;
    }
    for (auto& row : children) {
        // A row that declines hands the child back, so the loop ends at the first row that takes
        // it.
        child = row->OfferChild(std::move(child), childX, childY, parentId);
        if (!child)
            break;
    }
    return child;
}

// An id meant for the list stops here; any other id goes to every row, so all rows that share it
// change.
void GuiElementList::SetEnabled(bool isEnabled, uint16_t targetId)
{
    if (IsAddressed(targetId)) {
        enabled = isEnabled;
        return;
    }
    for (auto& row : children)
        row->SetEnabled(isEnabled, targetId);
}

size_t GuiElementList::FindLetterJump() const
{
    const size_t n = children.size();
    // The search starts one past the selection and wraps, so pressing one letter again cycles
    // through the rows that share it. With 4 rows and selection 2, it tries 3, 0, then 1.
    for (size_t step = 1; step < n; step++) {
        const size_t index = (selectedIndex + step) % n;
        const std::string& rowLabel = children[index]->GetLabel();
        if (rowLabel.empty())
            continue;
        const char first = rowLabel[0];
        // Only labels that start with a capital A to Z count; the key checked is the lower-case
        // keycode, so 'S' checks 's'.
        if (first < 'A' || first > 'Z')
            continue;
        if (playerInput->IsKeyNewlyPressed(first - 'A' + 'a'))
            return index;
    }
    return n;
}

const GuiEvent& GuiElementList::ProcessInput()
{
    const auto n = static_cast<uint16_t>(std::min<size_t>(children.size(), UINT16_MAX));
    if (n == 0)
        return event;

    const GuiEvent& answer = children[selectedIndex]->ProcessInput();
    bool moved = false;
    // An answer such as EditingText or KeyBindingStarted keeps the list from moving.
    if (answer.kind == GuiEventNone) {
        if (playerInput->IsKeyNewlyPressed(GuiKeys::Up)) {
            if (selectedIndex > 0) {
                selectedIndex--;
                if (selectedIndex < firstVisible)
                    firstVisible = selectedIndex;
            } else {
                selectedIndex = static_cast<uint16_t>(n - 1);
                // Wrapping to the last row puts it at the bottom of the window: with 10 rows and 4
                // visible, firstVisible becomes 6.
                firstVisible = n - 1 >= visibleRows ? static_cast<uint16_t>(n - visibleRows) : 0;
            }
            moved = true;
        } else if (playerInput->IsKeyNewlyPressed(GuiKeys::Down)) {
            if (selectedIndex == n - 1) {
                selectedIndex = 0;
                firstVisible = 0;
            } else {
                selectedIndex++;
                // With 4 visible, firstVisible 0 and the selection moving to 4, firstVisible
                // becomes 1.
                if (selectedIndex - firstVisible > visibleRows - 1)
                    firstVisible = static_cast<uint16_t>(selectedIndex - visibleRows + 1);
            }
            moved = true;
        } else if (n > 1) {
            const size_t index = FindLetterJump();
            if (index < n) {
                selectedIndex = static_cast<uint16_t>(index);
                firstVisible = index >= visibleRows ? static_cast<uint16_t>(index - visibleRows + 1) : 0;
            }
        }
    }

    // Layout runs every frame, even without a move, so rows added since the last frame get placed.
    LayOutRows();
    return moved ? moveEvent : answer;
}

void GuiElementList::LayOutRows()
{
    const auto n = static_cast<uint16_t>(std::min<size_t>(children.size(), UINT16_MAX));
    const uint16_t shown = std::min(visibleRows, n);
    for (uint16_t i = 0; i < shown; i++) {
        const uint16_t index = static_cast<uint16_t>(firstVisible + i);
        if (index >= n)
            break;
        children[index]->SetPosition(x, static_cast<int16_t>(y + i * rowHeight));
        children[index]->SetSelected(index == selectedIndex);
    }
}

void GuiElementList::Draw(IRenderer& renderer)
{
    // A page opened in this frame has not been asked for input yet; without this its rows
    // would be drawn once where they were made.
    LayOutRows();
    if (cursorPicture)
        renderer.Render2DPicture(cursorPicture, static_cast<int16_t>(x - 40),
                                 static_cast<int16_t>((selectedIndex - firstVisible) * rowHeight + 4));
    const auto n = static_cast<uint16_t>(std::min<size_t>(children.size(), UINT16_MAX));
    const uint16_t shown = std::min(visibleRows, n);
    for (uint16_t i = 0; i < shown && firstVisible + i < n; i++)
        children[firstVisible + i]->Draw(renderer);
}
