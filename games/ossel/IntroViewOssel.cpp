#include "games/ossel/IntroViewOssel.h"

// Both editions show the same intro. SHP10.OSL is not part of it.

namespace {

// File, page, where; in the order the files are loaded.
constexpr ShapeIntroRow introRows[] = {
    {"SHP05.OSL", ShapeIntroRole::Title, ShapeIntroAt(20, 72)},
    {"SHP12.OSL", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP01.OSL", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP02.OSL", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP03.OSL", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP11.OSL", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP07.OSL", ShapeIntroRole::DifficultyQuestion, ShapeIntroOwnOrigin},
    {"SHP06.OSL", ShapeIntroRole::DifficultyBackground, ShapeIntroAt(0, 0)},
    {"SHP08.OSL", ShapeIntroRole::NovicePicture, ShapeIntroAt(16, 192)},
    {"SHP09.OSL", ShapeIntroRole::WarriorPicture, ShapeIntroAt(16, 192)},
    {"SHP04.OSL", ShapeIntroRole::LastPicture, ShapeIntroAt(0, 0)},
};

// Title for 5 s, then five pages of 5 s each.
constexpr ShapeIntroTable introTable{5000, 5000, introRows};

} // namespace

IntroViewOssel::IntroViewOssel(IRenderer* renderer, const std::filesystem::path& gameFolder)
    : ShapeIntroView(renderer, introTable, gameFolder)
{
}
