#pragma once
#include "gui/GuiElementBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Shape;

// A page of full-screen pictures read from page files of the game folder (a catalogue or
// hint pages). Pages load when first shown; a short picture is drawn over the last
// full-screen page seen. Escape answers Back and starts the next visit at the first page.
class GuiCatalog : public GuiElementBase {
public:
    // `pageFiles` is constant content that outlives the catalogue.
    GuiCatalog(PlayerInput* playerInput, IRenderer* renderer, const std::vector<std::string>* pageFiles,
               std::filesystem::path gameFolder);
    ~GuiCatalog() override;

    const GuiEvent& ProcessInput() override;
    void Draw(IRenderer& renderer) override;

    uint16_t GetCurrentPage() const { return currentPage; }

protected:
    // The page's picture, or null when it has not been loaded or did not load.
    const class Picture* PictureOf(uint16_t page) const;

    std::vector<std::unique_ptr<Shape>> shapes; // one per page file, null until first shown
    const std::vector<std::string>* pageFiles;
    GuiEvent backEvent{GuiEventBack, 0};
    uint16_t currentPage = 0;
    uint16_t lastFullPage = 0;
    IRenderer* renderer;
    std::filesystem::path gameFolder;
};
