#include "games/ossel/OsselPages.h"

#include "data/GraphicsArchive.h"
#include "gui/GuiKeys.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "render/IRenderer.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr StatusBarLayout statusBarLayout{
    .font = 3,
    .backgroundPicture = 5,
    .background = {0, 120},
    .health = {96, 177},
    .facePictures = {16, 21, 20, 19, 18},
    .face = {64, 134},
    .showsScrollDigits = true,
    .firstScrollDigit = {209, 150},
    .scrollDigitColour = 0,
    .keys = {{{176, 150}, {200, 177}, {200, 150}, {176, 177}}},
    .zappers = {152, 138},
    .xterminators = {152, 156},
    .potions = {152, 174},
    .firstGemPicture = 24,
    .firstGem = {256, 173},
    .statusText = {160, 121},
    .statusTextColour = 14,
};

// The scroll page: a black view with the scroll's top, its text and its bottom.
constexpr uint16_t ScrollTopPicture = 6;
constexpr uint16_t ScrollBottomPicture = 7;
constexpr uint16_t FirstScrollTextPicture = 8;
constexpr int16_t ScrollX = 80;

// The help overlay's text, on the light grey frame the running game draws.
constexpr uint16_t HelpFont = 3;
constexpr int32_t HelpTextColour = 8;
constexpr int16_t HelpFirstLineY = 8;
constexpr int16_t HelpLineHeight = 9;
constexpr int16_t HelpCentreX = 320;
constexpr int16_t HelpLeftX = 16;
// Lines are not clipped, but past this y (far below the screen) a long page stops, before
// the next line's positions could pass the 16-bit range (the list itself drops a long
// line's pieces that would).
constexpr int HelpLastLineY = INT16_MAX - HelpLineHeight * 256;
static_assert(OsselPages::MaxHelpFileBytes * HelpLineHeight < INT32_MAX, "a page's y counts every piece of a line");

} // namespace

OsselPages::OsselPages(IRenderer& renderer, std::filesystem::path gameFolder)
    : renderer(renderer), gameFolder(std::move(gameFolder)), statusBar(statusBarLayout)
{
}

void OsselPages::DrawStatusBar(GraphicsArchive& graphics, uint16_t health, const std::string& statusText,
                               const PlayerInventory& inventory)
{
    statusBar.Draw(renderer, graphics, health, statusText, inventory);
}

void OsselPages::DrawScrollPage(GraphicsArchive& graphics, uint8_t scrollIndex)
{
    renderer.Render2DBar(0, 0, 320, 120, 0);
    renderer.Render2DPicture(graphics.GetPicture(ScrollTopPicture), ScrollX, 0);
    renderer.Render2DPicture(graphics.GetPicture(static_cast<uint16_t>(FirstScrollTextPicture + scrollIndex)),
                             ScrollX, 32);
    renderer.Render2DPicture(graphics.GetPicture(ScrollBottomPicture), ScrollX, 88);
}

void OsselPages::DrawEndingPicture(GraphicsArchive& graphics)
{
    renderer.Render2DPicture(graphics.GetPicture(EndingPicture), 0, 0);
}

const TextPages& OsselPages::LoadHelpPages()
{
    if (helpPages)
        return *helpPages;
    // Read as raw bytes: the pages drop the carriage returns themselves. The read is
    // bounded, and one that stops part-way keeps what it got.
    std::vector<uint8_t> bytes;
    const std::filesystem::path path = ResolveGameFile(gameFolder, "HELP.TXT");
    const ReadFileResult result = ReadFileStart(path, MaxHelpFileBytes, bytes);
    if (result == ReadFileResult::Ok) {
        helpPages = std::make_unique<TextPages>(std::string(bytes.begin(), bytes.end()));
        // Its last page would go missing without a word; a file past the bound is not cut.
        if (helpPages->EndsInsidePage() && bytes.size() < MaxHelpFileBytes)
            Log::Instance().Append("WARNING: " + path.filename().string() +
                                   " ends inside a page, which is left out: the file is cut short or damaged");
    } else {
        helpPages = std::make_unique<TextPages>(TextPages::GetDefaultPages());
    }
    return *helpPages;
}

void OsselPages::DrawHelpPage(GraphicsArchive& graphics)
{
    const TextPages::Page& page = LoadHelpPages().GetPage(helpPageIndex);
    TextDrawList& text = lists.Text(graphics.GetFont(HelpFont));
    int y = HelpFirstLineY;
    for (const TextPages::Line& line : page) {
        if (line.marked) {
            text.AddCentredText(line.text, HelpTextColour, HelpCentreX, static_cast<int16_t>(y));
            y += HelpLineHeight;
        } else {
            const size_t lines = text.AddWrappedText(line.text, HelpTextColour, HelpLeftX, static_cast<int16_t>(y));
            // At most one piece per byte of the file read, so y keeps count.
            y += HelpLineHeight * static_cast<int>(lines);
        }
        if (y > HelpLastLineY)
            break;
    }
    renderer.RenderText(text);
}

bool OsselPages::ProcessHelpPageInput(const PlayerInput& input)
{
    if (input.IsKeyNewlyPressed(GuiKeys::Escape)) {
        helpPageIndex = 0;
        return true;
    }
    if (input.IsKeyNewlyPressed(GuiKeys::Left) || input.IsKeyNewlyPressed(GuiKeys::Up)) {
        if (helpPageIndex > 0)
            helpPageIndex--;
        return false;
    }
    if (input.IsKeyNewlyPressed(GuiKeys::Right) || input.IsKeyNewlyPressed(GuiKeys::Down)) {
        // The index is one byte: pages past the 256th cannot be reached.
        const size_t reachable = std::min<size_t>(LoadHelpPages().GetNumberOfPages(), 256);
        if (helpPageIndex + 1u < reachable)
            helpPageIndex++;
        return false;
    }
    return false;
}
