/*
 * The default element behaviour: the text colour rule, child handoff in which a leaf keeps
 * nothing, and an enabled switch that reacts only to its own address.
 */
#include "gui/GuiElementBase.h"

int32_t GetElementTextColour(bool selected, bool enabled)
{
    if (!enabled)
        return 8;
    return selected ? 11 : 15;
}

void GuiElementBase::AddChild(std::unique_ptr<GuiElementBase> child, int16_t childX, int16_t childY,
                              uint16_t parentId)
{
    // Whatever no element takes is destroyed here.
    OfferChild(std::move(child), childX, childY, parentId);
}

std::unique_ptr<GuiElementBase> GuiElementBase::OfferChild(std::unique_ptr<GuiElementBase> child, int16_t, int16_t,
                                                           uint16_t)
{
    return child;
}

// Leaves ignore any other id; containers override this to pass such ids down to their children.
void GuiElementBase::SetEnabled(bool isEnabled, uint16_t targetId)
{
    if (IsAddressed(targetId))
        enabled = isEnabled;
}
