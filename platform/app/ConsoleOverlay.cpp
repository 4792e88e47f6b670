/*
 * Toggles the drop-down console on its key and draws it as a timed slide. ProcessInput stamps the
 * time of opening or closing. GetVisibleLineCount turns the time since that stamp into a line
 * count. Draw paints a bar of that height, the newest log messages stacked upwards and the title
 * below them. The text list and the converted message string persist between frames.
 */
#include "platform/app/ConsoleOverlay.h"

#include "platform/Clock.h"
#include "platform/CodePage1252.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "render/IRenderer.h"
#include "render/TextDrawList.h"

#include <algorithm>

ConsoleOverlay::ConsoleOverlay(const std::string& titleText) : titleText(titleText)
{
}

ConsoleOverlay::~ConsoleOverlay() = default;

void ConsoleOverlay::ProcessInput(const PlayerInput& input)
{
    if (!input.IsKeyNewlyPressed(ToggleKey)) {
        return;
    }
    // Each slide starts from its own beginning, even when the last one had not finished.
    if (open) {
        closedAt = Clock::GetTicks();
    } else {
        openedAt = Clock::GetTicks();
    }
    open = !open;
}

uint16_t ConsoleOverlay::GetVisibleLineCount(uint32_t now) const
{
    // Unsigned subtraction, so the elapsed time stays right across a wrap of the tick counter.
    const uint32_t elapsed = now - (open ? openedAt : closedAt);
    if (elapsed >= SlideTime) {
        return open ? MaxLines : 0;
    }
    // Example: 150 ms into opening gives 150 / 300 * 16 = 8 lines; at 150 ms into closing, 16 - 8
    // = 8 lines remain.
    const auto slid = static_cast<uint16_t>(static_cast<float>(elapsed) / SlideTime * MaxLines);
    return open ? slid : static_cast<uint16_t>(MaxLines - slid);
}

void ConsoleOverlay::Draw(IRenderer& renderer)
{
    const uint16_t lines = GetVisibleLineCount(Clock::GetTicks());
    if (lines == 0) {
        return;
    }
    renderer.Prepare2DRendering(true);
    // Height is lines times 10 plus 20 px, which leaves room for the title row under the messages.
    renderer.Render2DBar(0, 0, 640, static_cast<uint16_t>(lines * LineHeight + 20), 8);
    const Font* font = renderer.GetDefaultFont(10);
    // The list is made again only when the renderer's default font differs, since a list is tied
    // to its font.
    if (!text || text->GetFont() != font) {
        text = std::make_unique<TextDrawList>(font);
    }
    text->Clear();
    const auto& messages = Log::Instance().GetMessages();
    const size_t shown = std::min<size_t>(lines, messages.size());
    // k = 0 is the newest message, drawn lowest at y = lines * 10; each older one goes up one row.
    for (size_t k = 0; k < shown; ++k) {
        // Messages name folders and files in the system's UTF-8; the font draws code page 1252.
        Utf8ToCodePage1252(messages[messages.size() - 1 - k], shownMessage);
        text->AddTextClippedLeft(shownMessage, 15, 8, static_cast<int16_t>((lines - k) * LineHeight), 620);
    }
    // The title goes one row below the newest message, at y = lines * 10 + 10.
    text->AddTextClippedLeft(titleText, 7, 480, static_cast<int16_t>(lines * LineHeight + 10), 170);
    renderer.RenderText(*text);
    renderer.Unprepare2DRendering();
}
