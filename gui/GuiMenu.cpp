/*
 * Owns pages and shows one at a time, polling only the current page. An OpenPage answer switches
 * pages and pushes the old id onto a history; Back pops it. The menu consumes both answers, and
 * its owner sees None instead.
 */
#include "gui/GuiMenu.h"

GuiMenu::GuiMenu(PlayerInput* playerInput) : GuiElementBase(playerInput) {}

std::unique_ptr<GuiElementBase> GuiMenu::OfferChild(std::unique_ptr<GuiElementBase> child, int16_t childX,
                                                    int16_t childY, uint16_t parentId)
{
    if (IsAddressed(parentId)) {
        // Pages keep the order they were added in, and the first one is where OpenPage sets Back
        // to return.
        pages.push_back(std::move(child));
        return nullptr;
    }
    for (auto& page : pages) {
        child = page->OfferChild(std::move(child), childX, childY, parentId);
        if (!child)
            break;
    }
    return child;
}

void GuiMenu::SetEnabled(bool isEnabled, uint16_t targetId)
{
    if (IsAddressed(targetId)) {
        enabled = isEnabled;
        return;
    }
    for (auto& page : pages)
        page->SetEnabled(isEnabled, targetId);
}

// A linear search, so with duplicate ids the first page wins.
size_t GuiMenu::FindPageIndex(uint16_t pageId) const
{
    for (size_t i = 0; i < pages.size(); i++) {
        if (pages[i]->GetId() == pageId)
            return i;
    }
    return pages.size();
}

void GuiMenu::OpenPage(uint16_t pageId)
{
    const size_t index = FindPageIndex(pageId);
    if (index >= pages.size())
        return;
    currentPage = index;
    // History is reset to just the first page, so Back goes there rather than to the page the
    // player came from.
    history.clear();
    if (index != 0)
        history.push_back(pages[0]->GetId());
}

const GuiEvent& GuiMenu::ProcessInput()
{
    if (currentPage >= pages.size())
        return event;
    const GuiEvent& answer = pages[currentPage]->ProcessInput();
    if (answer.kind == GuiEventOpenPage) {
        const size_t index = FindPageIndex(static_cast<uint16_t>(answer.value));
        // An unknown id is still consumed, and the page does not change.
        if (index < pages.size()) {
            history.push_back(pages[currentPage]->GetId());
            currentPage = index;
        }
        return noneEvent;
    }
    // Back with an empty history is returned to the owner unchanged.
    if (answer.kind == GuiEventBack && !history.empty()) {
        const uint16_t previous = history.back();
        history.pop_back();
        // The history only holds ids of pages this menu has.
        const size_t index = FindPageIndex(previous);
        if (index < pages.size())
            currentPage = index;
        return noneEvent;
    }
    return answer;
}

void GuiMenu::Draw(IRenderer& renderer)
{
    if (currentPage < pages.size())
        pages[currentPage]->Draw(renderer);
}
