#include "games/thornreach/IntroViewThornreach.h"

// SHP13.THR belongs to the game's folder but not to its intro.

namespace {

// File, page, where; in the order the files are loaded.
constexpr ShapeIntroRow introRows[] = {
    {"SHP8.THR", ShapeIntroRole::Title, ShapeIntroAt(20, 72)},
    {"SHP14.THR", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP1.THR", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP2.THR", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP3.THR", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP4.THR", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP5.THR", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP6.THR", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP10.THR", ShapeIntroRole::DifficultyQuestion, ShapeIntroOwnOrigin},
    {"SHP9.THR", ShapeIntroRole::DifficultyBackground, ShapeIntroAt(0, 0)},
    {"SHP11.THR", ShapeIntroRole::NovicePicture, ShapeIntroAt(16, 192)},
    {"SHP12.THR", ShapeIntroRole::WarriorPicture, ShapeIntroAt(16, 192)},
    {"SHP7.THR", ShapeIntroRole::LastPicture, ShapeIntroAt(0, 0)},
};

// Title for 5 s, then seven pages of 7 s each.
constexpr ShapeIntroTable introTable{5000, 7000, introRows};

} // namespace

IntroViewThornreach::IntroViewThornreach(IRenderer* renderer, const std::filesystem::path& gameFolder)
    : ShapeIntroView(renderer, introTable, gameFolder)
{
}
