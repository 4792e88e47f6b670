/*
 * Edits a caller-owned string in place, one key per frame. While editing it answers EditingText,
 * which is not None, so an enclosing list does not move on arrows or letters. Return with some
 * text answers the field's event, and Escape drops the text.
 */
#include "gui/GuiElementEditText.h"

#include "gui/GuiKeys.h"
#include "platform/KeyBindings.h"
#include "platform/PlayerInput.h"
#include "render/TextDrawList.h"

GuiElementEditText::GuiElementEditText(PlayerInput* playerInput, std::string* target, std::string placeholder,
                                       uint16_t maxLength, TextDrawList* textList, GuiEvent enterEvent)
    : GuiElementBase(playerInput), target(target), placeholder(std::move(placeholder)), textList(textList),
      enterEvent(enterEvent), maxLength(maxLength)
{
}

const GuiEvent& GuiElementEditText::ProcessInput()
{
    // A disabled field ignores keys but still reports EditingText if it was in the middle of an
    // edit.
    if (!enabled)
        return editing ? editingEvent : event;

    const int32_t key = playerInput->GetFirstNewlyPressedKey();
    if (key == GuiKeys::Return) {
        // Starting an edit wipes the target, so the old text is lost even if Escape then cancels.
        if (!editing) {
            editing = true;
            target->clear();
        } else if (!target->empty()) {
            editing = false;
            return enterEvent;
        }
    } else if (GuiKeys::IsLetterOrDigit(key)) {
        // With maxLength 8 and 8 characters typed, a ninth letter is dropped.
        if (target->size() < maxLength)
            *target += GetKeyName(key);
    } else if (key == GuiKeys::Backspace) {
        if (!target->empty())
            target->pop_back();
    } else if (key == GuiKeys::Escape) {
        // The field then answers None, so its page sees the same Escape and goes back.
        target->clear();
        editing = false;
    }
    return editing ? editingEvent : event;
}

void GuiElementEditText::Draw(IRenderer&)
{
    const int32_t colour = GetElementTextColour(selected, true);
    if (editing) {
        textList->AddText(*target, colour, x, y);
        textList->AddText("_", colour, static_cast<int16_t>(x + textList->GetTextWidth(*target)), y);
    } else {
        textList->AddText(placeholder, colour, x, y);
    }
}
