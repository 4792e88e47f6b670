/*
 * Shows one picture page at a time from a list of files in the game folder, with the keys turning
 * pages and wrapping at both ends. Each page's Shape is loaded only when ProcessInput first lands
 * on it and is kept after that, including one that fails to load. ProcessInput also remembers the
 * last page it landed on whose picture is full height. Draw shows a shorter page over that page.
 * Escape sends the page back to the start and returns the back event.
 */
#include "gui/GuiCatalog.h"

#include "data/Shape.h"
#include "gui/GuiKeys.h"
#include "platform/GameFiles.h"
#include "platform/PlayerInput.h"
#include "render/IRenderer.h"
#include "render/Picture.h"

#include <algorithm>

namespace {
// Only a picture exactly this high counts as a full page that can sit behind others.
constexpr uint16_t fullPageHeight = 200;

bool AnyNewlyPressed(const PlayerInput& input, std::initializer_list<int32_t> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](int32_t key) { return input.IsKeyNewlyPressed(key); });
}
}

// Makes one empty Shape slot for each page file, all null until their page is viewed.
GuiCatalog::GuiCatalog(PlayerInput* playerInput, IRenderer* renderer, const std::vector<std::string>* pageFiles,
                       std::filesystem::path gameFolder)
    : GuiElementBase(playerInput), shapes(pageFiles->size()), pageFiles(pageFiles), renderer(renderer),
      gameFolder(std::move(gameFolder))
{
}

GuiCatalog::~GuiCatalog() = default;

// Gives null for a page out of range or not yet loaded, and also when a load produced no picture.
const Picture* GuiCatalog::PictureOf(uint16_t page) const
{
    return page < shapes.size() && shapes[page] ? shapes[page]->GetPicture() : nullptr;
}

const GuiEvent& GuiCatalog::ProcessInput()
{
    using namespace GuiKeys;
    // Going back to page 0 means the next opening starts on the first page again.
    if (playerInput->IsKeyNewlyPressed(Escape)) {
        currentPage = 0;
        lastFullPage = 0;
        return backEvent;
    }
    // Without page files there is nothing to turn or load.
    if (shapes.empty())
        return event;

    // Keys are checked in order and at most one move happens per call. Moving back from page 0
    // wraps to the last page, and moving on from the last page wraps to page 0.
    const auto last = static_cast<uint16_t>(std::min<size_t>(shapes.size() - 1, UINT16_MAX));
    if (AnyNewlyPressed(*playerInput, {Left, Up, PageUp, Keypad9}))
        currentPage = currentPage == 0 ? last : static_cast<uint16_t>(currentPage - 1);
    else if (AnyNewlyPressed(*playerInput, {Right, Down, PageDown, Keypad3}))
        currentPage = currentPage >= last ? 0 : static_cast<uint16_t>(currentPage + 1);
    else if (AnyNewlyPressed(*playerInput, {Home, Keypad7}))
        currentPage = 0;
    else if (AnyNewlyPressed(*playerInput, {End, Keypad1}))
        currentPage = last;

    std::unique_ptr<Shape>& shape = shapes[currentPage];
    if (!shape) {
        // A page that fails to load stays without a picture and is not tried again.
        shape = std::make_unique<Shape>(renderer);
        shape->LoadFromFile(ResolveGameFile(gameFolder, (*pageFiles)[currentPage]));
    }
    const Picture* picture = shape->GetPicture();
    if (picture && picture->GetImageHeight() == fullPageHeight)
        lastFullPage = currentPage;
    return event;
}

void GuiCatalog::Draw(IRenderer& target)
{
    const Picture* picture = PictureOf(currentPage);
    if (!picture)
        return;
    // Page 0 never gets a background. Nothing is drawn until ProcessInput has loaded the current
    // page.
    if (currentPage != 0 && picture->GetImageHeight() < fullPageHeight) {
        if (const Picture* background = PictureOf(lastFullPage))
            target.Render2DPicture(background, 0, 0);
    }
    target.Render2DPicture(picture, 0, 0);
}
