#pragma once
#include "engine/ShapeIntroView.h"

#include <filesystem>

class IRenderer;

// Ossel's intro: its title, introduction pages, difficulty pages and last picture, all
// pictures of its SHP files (*.OSL).
class IntroViewOssel : public ShapeIntroView {
public:
    IntroViewOssel(IRenderer* renderer, const std::filesystem::path& gameFolder);
};
