/*
 * Draws the save page's new-game slot from GuiElementEditText's state. While editing it shows the
 * typed name and an underscore cursor, otherwise the placeholder, both in the slot's blink colour,
 * and then the outline. Each draw also rewrites the page frame's three footer texts to match the
 * state.
 */
#include "games/gravlund3d/GuiElementSaveSlotEditableGrv3D.h"

#include "games/gravlund3d/GuiPageFrameGrv3D.h"
#include "games/gravlund3d/SaveSlotLookGrv3D.h"
#include "render/TextDrawList.h"

namespace {
constexpr std::string_view TypingFooter = "Type name";
constexpr std::string_view BrowsingFooter = "Arrows move";
constexpr std::string_view AcceptFooter = "Enter accepts";
constexpr std::string_view BackFooter = "Esc to back out";
}

GuiElementSaveSlotEditableGrv3D::GuiElementSaveSlotEditableGrv3D(PlayerInput* playerInput, std::string* target,
                                                                 const std::string& placeholder, uint16_t maxLength,
                                                                 TextDrawList* textList, GuiEvent enterEvent,
                                                                 const bool* highlightFlag, GuiPageFrameGrv3D* frame)
    : GuiElementEditText(playerInput, target, placeholder, maxLength, textList, enterEvent),
      highlightFlag(highlightFlag), frame(frame)
{
}

void GuiElementSaveSlotEditableGrv3D::Draw(IRenderer& renderer)
{
    // The colour comes from the selected flag and the menu's blink, and the text is inset 2 pixels
    // right of and below the outline's corner.
    const int32_t colour = SaveSlotLookGrv3D::GetColour(selected, *highlightFlag);
    const auto textX = static_cast<int16_t>(x + 2);
    const auto textY = static_cast<int16_t>(y + 2);
    if (editing) {
        textList->AddText(*target, colour, textX, textY);
        // The underscore is placed by the text list's measured width of the name, so it follows
        // the text as it grows.
        textList->AddText("_", colour, static_cast<int16_t>(textX + textList->GetTextWidth(*target)), textY);
    } else {
        textList->AddText(placeholder, colour, textX, textY);
    }
    SaveSlotLookGrv3D::DrawOutline(renderer, x, y, colour);
    // The frame draws before the list, so a change shows from the next frame on.
    if (frame)
        frame->SetTexts(editing ? TypingFooter : BrowsingFooter, AcceptFooter, BackFooter);
}
