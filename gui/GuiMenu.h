#pragma once
#include "gui/GuiElementBase.h"

#include <vector>

// A set of pages, each known by its element id, with the current page and a history for
// going back. Consumes OpenPage answers and, while there is a page to go back to, Back.
class GuiMenu : public GuiElementBase {
public:
    explicit GuiMenu(PlayerInput* playerInput);

    std::unique_ptr<GuiElementBase> OfferChild(std::unique_ptr<GuiElementBase> child, int16_t childX, int16_t childY,
                                               uint16_t parentId) override;
    void SetEnabled(bool isEnabled, uint16_t targetId) override;
    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;

    // The number of pages when no page has that id.
    size_t FindPageIndex(uint16_t pageId) const;
    // Makes that page current with the first page as the one to go back to; an unknown id
    // changes nothing.
    void OpenPage(uint16_t pageId);

    uint16_t GetCurrentPageId() const { return currentPage < pages.size() ? pages[currentPage]->GetId() : 0; }
    const std::vector<uint16_t>& GetHistory() const { return history; }

protected:
    std::vector<std::unique_ptr<GuiElementBase>> pages;
    size_t currentPage = 0;
    std::vector<uint16_t> history;
    GuiEvent noneEvent;
};
