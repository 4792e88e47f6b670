/*
 * Keeps child elements in the order they were added and routes id-addressed calls either to the
 * page itself or down through each child in turn. OfferChild and SetEnabled act on the page when
 * `IsAddressed` matches; otherwise they pass the call to every child's subtree. ProcessInput gives
 * the first child event that is not GuiEventNone, then Back on Escape, then the page's own event.
 * Draw draws the children in insertion order, so later children paint over earlier ones.
 */
#include "gui/GuiPage.h"

#include "gui/GuiKeys.h"
#include "platform/PlayerInput.h"

GuiPage::GuiPage(PlayerInput* playerInput) : GuiElementBase(playerInput) {}

std::unique_ptr<GuiElementBase> GuiPage::OfferChild(std::unique_ptr<GuiElementBase> child, int16_t childX,
                                                    int16_t childY, uint16_t parentId)
{
    // Returning null tells the caller that the child was taken.
    if (IsAddressed(parentId)) {
        child->SetPosition(childX, childY);
        children.push_back(Entry{std::move(child), childX, childY});
        return nullptr;
    }
    for (auto& entry : children) {
        // Ownership comes back when a subtree declines the child, so it can be offered to the next
        // entry; a null result means it was placed and the search stops.
        child = entry.element->OfferChild(std::move(child), childX, childY, parentId);
        if (!child)
            break;
    }
    // A non-null result means no element under this page matched `parentId`, so the caller still
    // owns the child.
    return child;
}

void GuiPage::SetEnabled(bool isEnabled, uint16_t targetId)
{
    if (IsAddressed(targetId)) {
        enabled = isEnabled;
        return;
    }
    for (auto& entry : children)
        entry.element->SetEnabled(isEnabled, targetId);
}

const GuiEvent& GuiPage::ProcessInput()
{
    for (auto& entry : children) {
        const GuiEvent& answer = entry.element->ProcessInput();
        // The first child with an event wins, and the children after it are not asked this frame.
        if (answer.kind != GuiEventNone)
            return answer;
    }
    if (playerInput->IsKeyNewlyPressed(GuiKeys::Escape))
        return backEvent;
    return event;
}

void GuiPage::Draw(IRenderer& renderer)
{
    for (auto& entry : children)
        entry.element->Draw(renderer);
}
