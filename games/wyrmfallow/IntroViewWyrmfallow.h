#pragma once
#include "engine/ShapeIntroView.h"

#include <filesystem>

class IRenderer;

// Wyrmfallow's intro: its title, introduction pages, difficulty pages and last picture, all
// pictures of its SHP files (*.WYF).
class IntroViewWyrmfallow : public ShapeIntroView {
public:
    IntroViewWyrmfallow(IRenderer* renderer, const std::filesystem::path& gameFolder);
};
