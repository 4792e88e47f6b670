#pragma once
#include "gui/GuiEvent.h"

#include <cstdint>
#include <memory>
#include <string>

class IRenderer;
class PlayerInput;

// EGA colour of a widget's text: dark grey when disabled, light cyan when selected, else white.
int32_t GetElementTextColour(bool selected, bool enabled);

// Base of every widget, container, page and menu. Widgets never call back: once per frame the
// owner polls the tree with ProcessInput and each element answers with an event; containers
// pass on the first answer that is not None. Drawing is a separate pass after input.
class GuiElementBase {
public:
    explicit GuiElementBase(PlayerInput* playerInput) : playerInput(playerInput) {}
    virtual ~GuiElementBase() = default;
    GuiElementBase(const GuiElementBase&) = delete;
    GuiElementBase& operator=(const GuiElementBase&) = delete;

    // Hands a new element to the tree. The element whose id is parentId (0: this element)
    // takes it; an element that takes no children destroys it.
    void AddChild(std::unique_ptr<GuiElementBase> child, int16_t x, int16_t y, uint16_t parentId);
    // Valid until this element's next ProcessInput or its destruction.
    virtual const GuiEvent& ProcessInput() { return event; }
    virtual void Draw(IRenderer&) {}
    // Applies to this element when id is 0 or its own id; containers pass other ids on.
    virtual void SetEnabled(bool enabled, uint16_t id);
    virtual void SetPosition(int16_t newX, int16_t newY)
    {
        x = newX;
        y = newY;
    }
    virtual void SetSelected(bool isSelected) { selected = isSelected; }
    // The text a list's first-letter jump reads; empty unless a widget names itself.
    virtual const std::string& GetLabel() const { return label; }

    void SetEvent(uint8_t kind, int16_t value) { event = GuiEvent{kind, value}; }
    void SetId(uint16_t newId) { id = newId; }
    uint16_t GetId() const { return id; }
    bool IsEnabled() const { return enabled; }
    bool IsSelected() const { return selected; }
    int16_t GetX() const { return x; }
    int16_t GetY() const { return y; }

    // Takes the child when parentId names this element (0 or its own id) or one of its
    // descendants, and returns null; otherwise hands the child back. Leaves take nothing.
    virtual std::unique_ptr<GuiElementBase> OfferChild(std::unique_ptr<GuiElementBase> child, int16_t childX,
                                                       int16_t childY, uint16_t parentId);

protected:
    bool IsAddressed(uint16_t targetId) const { return targetId == 0 || targetId == id; }

    PlayerInput* playerInput;
    GuiEvent event;
    uint16_t id = 0;
    bool enabled = true;
    int16_t x = 0;
    int16_t y = 0;
    bool selected = false;
    std::string label;
};
