/*
 * Draws the launcher once per frame. Draw opens 2D rendering and sends bars to the renderer at
 * once through DrawBox, while all text is gathered in one TextDrawList. That text is submitted
 * after every bar, then 2D rendering is closed. The two game lists sit side by side at fixed
 * columns. The browser shows at most VisibleFolderRows entries from the state's first visible row,
 * with the selected row highlighted. Folder text is converted from UTF-8 to code page 1252 in one
 * reused string.
 */
#include "platform/app/LauncherScreen.h"

#include "platform/CodePage1252.h"
#include "platform/app/LauncherState.h"
#include "render/IRenderer.h"
#include "render/TextDrawList.h"

namespace {

// EGA colours of the launcher.
constexpr int32_t Black = 0;
constexpr int32_t Blue = 1;
constexpr int32_t Green = 2;
constexpr int32_t Red = 4;
constexpr int32_t LightGrey = 7;
constexpr int32_t DarkGrey = 8;
constexpr int32_t LightBlue = 9;
constexpr int32_t LightCyan = 11;
constexpr int32_t Yellow = 14;
constexpr int32_t White = 15;

constexpr uint16_t ClipWidth = 550;

// Writes the status word in its colour, centred on centreX.
void AddStatus(TextDrawList& text, LauncherEntryStatus status, int16_t centreX, int16_t y)
{
    switch (status) {
    case LauncherEntryStatus::Ready:
        text.AddCentredText("Ready", Green, centreX, y);
        break;
    case LauncherEntryStatus::NotFound:
        text.AddCentredText("Not Found", Red, centreX, y);
        break;
    case LauncherEntryStatus::NotAvailable:
        text.AddCentredText("N/A", LightGrey, centreX, y);
        break;
    }
}

void AddRows(TextDrawList& text, const std::vector<LauncherGameEntry>& rows, int16_t labelX, int16_t statusX)
{
    for (size_t i = 0; i < rows.size(); i++) {
        // Rows start at y 68, under the list boxes' caption band (53 to 63), and are 10 px apart,
        // so the fourth row sits at 98.
        const int16_t y = static_cast<int16_t>(68 + 10 * i);
        text.AddText(rows[i].label, White, labelX, y);
        AddStatus(text, rows[i].status, statusX, y);
    }
}

}

void LauncherScreen::Draw(const LauncherState& state)
{
    renderer.Prepare2DRendering(true);
    // The font is asked for only at the first Draw, by which time the renderer is set up.
    if (!this->text)
        this->text = std::make_unique<TextDrawList>(renderer.GetDefaultFont(10));
    TextDrawList& text = *this->text;
    text.Clear();

    DrawBox(2, 2, 636, 44, "Gravlund Games Library", text);
    text.AddText("Launch a game by pressing the corresponding number [1-6] on the keyboard.", White, 18, 19);
    text.AddText("In case a game is not found, use the ENTER and arrow keys to browse to the game data.", White, 18, 29);

    // Two half-width boxes, 316 wide at x 2 and x 322, leave a 4-pixel gap between them.
    DrawBox(2, 48, 316, 68, "Gravlunds Pack (Vendrel)", text);
    DrawBox(322, 48, 316, 68, "Shareware", text);
    // Labels start 16 px inside each box (x 18 and 338); statuses are centred near each box's
    // right side (x 274 and 594).
    AddRows(text, state.GetPackList(), 18, 274);
    AddRows(text, state.GetSharewareList(), 338, 594);

    DrawBox(2, 118, 636, 80, "Browse", text);
    // Folder names come from the system in UTF-8; the font draws code page 1252.
    Utf8ToCodePage1252(state.GetBrowseFolder().native(), shownName);
    text.AddTextClippedLeft(shownName, Yellow, 18, 138, ClipWidth);
    const std::vector<std::string>& entries = state.GetFolderEntries();
    const uint32_t first = state.GetFirstVisible();
    // Example: with first = 2 and 7 entries, entries 2 to 5 are drawn at y 148, 158, 168 and 178.
    // The loop also stops at the end of a shorter list.
    for (uint32_t i = first; i < first + LauncherState::VisibleFolderRows && i < entries.size(); i++) {
        const int16_t y = static_cast<int16_t>(148 + 10 * (i - first));
        // The selection is compared by absolute index, so it is highlighted only while it lies
        // inside the visible window.
        const int32_t colour = i == state.GetSelected() ? LightCyan : White;
        Utf8ToCodePage1252(GetFolderRowText(entries[i]), shownName);
        text.AddTextClippedLeft(shownName, colour, 22, y, ClipWidth);
    }

    renderer.RenderText(text);
    renderer.Unprepare2DRendering();
}

void LauncherScreen::DrawBox(int16_t x, int16_t y, uint16_t w, uint16_t h, const char* caption, TextDrawList& text)
{
    // Sizes are computed in int and narrowed to the renderer's types. Every box drawn here is far
    // larger than the 20 by 10 that the inner layers subtract.
    auto bar = [this](int x0, int y0, int width, int height, int32_t colour) {
        renderer.Render2DBar(static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<uint16_t>(width),
            static_cast<uint16_t>(height), colour);
    };
    // Outer edges: light from the top right, shadow at the bottom left.
    bar(x, y, w, 1, White);
    bar(x, y + h - 1, w, 1, DarkGrey);
    bar(x, y + 1, 2, h - 2, DarkGrey);
    bar(x + w - 2, y + 1, 2, h - 2, White);
    // The light grey frame.
    bar(x + 2, y + 1, w - 4, 3, LightGrey);
    bar(x + 2, y + h - 4, w - 4, 3, LightGrey);
    bar(x + 2, y + 4, 6, h - 8, LightGrey);
    bar(x + w - 8, y + 4, 6, h - 8, LightGrey);
    // Inner blue edges.
    bar(x + 8, y + 4, w - 16, 1, Blue);
    bar(x + 8, y + h - 5, w - 16, 1, LightBlue);
    bar(x + 8, y + 5, 2, h - 10, LightBlue);
    bar(x + w - 10, y + 5, 2, h - 10, Blue);
    // The body.
    bar(x + 10, y + 5, w - 20, h - 10, DarkGrey);
    if (caption) {
        // The caption band covers the body's top 11 rows, and its text at y + 6 sits one row
        // inside the band.
        bar(x + 10, y + 5, w - 20, 11, LightGrey);
        text.AddCentredText(caption, Black, static_cast<int16_t>(x + w / 2), static_cast<int16_t>(y + 6));
    }
}
