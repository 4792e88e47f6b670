/*
 * Draws the pages these games share. The status bar goes through a StatusBar built on a fixed
 * layout, and the ending picture is drawn from the archive at the screen's top-left. The controls
 * summary is a grey bar with two columns of text over it and is left when any key is newly
 * pressed.
 */
#include "engine/SharedGamePages.h"

#include "data/GraphicsArchive.h"
#include "platform/PlayerInput.h"
#include "render/IRenderer.h"

#include <iterator>
#include <string_view>

namespace {

// showsScrollDigits is false, so the scroll digit position and colour are never read.
constexpr StatusBarLayout statusBarLayout{
    .font = 3,
    .backgroundPicture = 5,
    .background = {0, 120},
    .health = {112, 177},
    .facePictures = {6, 11, 10, 9, 8},
    .face = {80, 134},
    .showsScrollDigits = false,
    .firstScrollDigit = {0, 0},
    .scrollDigitColour = 0,
    .keys = {{{208, 150}, {232, 177}, {232, 150}, {208, 177}}},
    .zappers = {176, 138},
    .xterminators = {176, 156},
    .potions = {176, 174},
    .firstGemPicture = 14,
    .firstGem = {256, 173},
    .statusText = {160, 121},
    .statusTextColour = 14,
};

// The controls summary: texts as the games print them, on a light grey page.
constexpr uint16_t HelpFont = 3;
constexpr int32_t HelpBackgroundColour = 7;
constexpr int32_t TitleColour = 1;
constexpr int32_t ActionColour = 4;
constexpr int32_t ReactionColour = 8;
constexpr int16_t ActionX = 128;
constexpr int16_t ReactionX = 400;
constexpr int16_t TitleY = 19;
constexpr int16_t HeadY = 37;
constexpr int16_t FirstRowY = 55;
constexpr int16_t RowSpacing = 9;
constexpr std::string_view Title = "                    SUMMARY OF GAME CONTROLS";
constexpr std::string_view ActionHead = "         ACTION";
constexpr std::string_view ReactionHead = "   REACTION";

struct ControlsRow {
    std::string_view action;
    std::string_view reaction;
};

// Each row's action goes in the left column and its reaction in the right one, on the same
// baseline.
constexpr ControlsRow controlsRows[] = {
    {"Arrow keys, joystick, or mouse", "Move and turn"},
    {"TAB or V while turning", "Turn quickly (Quick Turn)"},
    {"ALT or Button 2 while turning", "Move sideways"},
    {"CTRL or Button 1", "Shoot a Missile"},
    {"Z", "Shoot a Zapper"},
    {"X or Enter", "Shoot an Xterminator"},
    {"F1", "Help (this screen)"},
    {"F2", "Sound control"},
    {"F3", "Save game position"},
    {"F4", "Restore a saved game"},
    {"F5", "Joystick control"},
    {"ESC", "System options"},
};

int16_t RowY(size_t row)
{
    // Rows are 9 apart starting at 55: row 0 sits at 55 and the last row (11) at 154.
    return static_cast<int16_t>(FirstRowY + RowSpacing * static_cast<int>(row));
}

} // namespace

// The layout is a namespace constant, so the reference that StatusBar keeps stays valid for the
// whole run.
SharedGamePages::SharedGamePages(IRenderer& renderer) : renderer(renderer), statusBar(statusBarLayout) {}

void SharedGamePages::DrawStatusBar(GraphicsArchive& graphics, uint16_t health, const std::string& statusText,
                                    const PlayerInventory& inventory)
{
    statusBar.Draw(renderer, graphics, health, statusText, inventory);
}

void SharedGamePages::DrawEndingPicture(GraphicsArchive& graphics)
{
    renderer.Render2DPicture(graphics.GetPicture(EndingPicture), 0, 0);
}

void SharedGamePages::DrawHelpPage(GraphicsArchive& graphics)
{
    // The page covers whatever the running game drew before on the wide screen.
    renderer.Render2DBar(0, 0, 640, 200, HelpBackgroundColour);
    // Both columns go into one text list, which is drawn in a single call after the bar so the
    // texts lie over it.
    TextDrawList& text = lists.Text(graphics.GetFont(HelpFont));
    text.AddText(Title, TitleColour, ActionX, TitleY);
    text.AddText(ActionHead, ActionColour, ActionX, HeadY);
    for (size_t row = 0; row < std::size(controlsRows); row++)
        text.AddText(controlsRows[row].action, ActionColour, ActionX, RowY(row));
    text.AddText(ReactionHead, ReactionColour, ReactionX, HeadY);
    for (size_t row = 0; row < std::size(controlsRows); row++)
        text.AddText(controlsRows[row].reaction, ReactionColour, ReactionX, RowY(row));
    renderer.RenderText(text);
}

bool SharedGamePages::ProcessHelpPageInput(const PlayerInput& input)
{
    // A key code of 0 is taken as no new key.
    return input.GetFirstNewlyPressedKey() != 0;
}
