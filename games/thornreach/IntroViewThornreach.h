#pragma once
#include "engine/ShapeIntroView.h"

#include <filesystem>

class IRenderer;

// Thornreach's intro: its title, introduction pages, difficulty pages and last picture, all
// pictures of its SHP files (*.THR).
class IntroViewThornreach : public ShapeIntroView {
public:
    IntroViewThornreach(IRenderer* renderer, const std::filesystem::path& gameFolder);
};
