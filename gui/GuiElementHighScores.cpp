/*
 * Sends one typed key per frame to the high-score name entry and draws the table with its owner's
 * clock.
 */
#include "gui/GuiElementHighScores.h"

#include "gui/GuiKeys.h"
#include "gui/HighScores.h"
#include "platform/KeyBindings.h"
#include "platform/PlayerInput.h"

GuiElementHighScores::GuiElementHighScores(PlayerInput* playerInput, HighScores* highScores, const uint32_t* time)
    : GuiElementBase(playerInput), highScores(highScores), time(time)
{
}

const GuiEvent& GuiElementHighScores::ProcessInput()
{
    // The enabled flag is not checked, so the element edits whenever it is polled.
    const int32_t key = playerInput->GetFirstNewlyPressedKey();
    if (key == GuiKeys::Backspace) {
        highScores->RemoveCharacter();
    } else if (key == GuiKeys::Return) {
        // Editing stops before the event is returned, so the name is final when the page sees
        // HighScoreEntered.
        highScores->StopEditing();
        return enteredEvent;
    } else if (GuiKeys::IsLetterOrDigit(key)) {
        highScores->AddCharacter(GetKeyName(key));
    }
    return event;
}

void GuiElementHighScores::Draw(IRenderer& renderer)
{
    highScores->Draw(renderer, *time);
}
