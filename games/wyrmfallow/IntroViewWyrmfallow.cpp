#include "games/wyrmfallow/IntroViewWyrmfallow.h"

// SHP13.WYF belongs to the game's folder but not to its intro.

namespace {

// File, page, where; in the order the files are loaded.
constexpr ShapeIntroRow introRows[] = {
    {"SHP8.WYF", ShapeIntroRole::Title, ShapeIntroAt(20, 72)},
    {"SHP14.WYF", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP1.WYF", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP2.WYF", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP3.WYF", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP4.WYF", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP5.WYF", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP6.WYF", ShapeIntroRole::Page, ShapeIntroOwnOrigin},
    {"SHP10.WYF", ShapeIntroRole::DifficultyQuestion, ShapeIntroOwnOrigin},
    {"SHP9.WYF", ShapeIntroRole::DifficultyBackground, ShapeIntroAt(0, 0)},
    {"SHP11.WYF", ShapeIntroRole::NovicePicture, ShapeIntroAt(16, 192)},
    {"SHP12.WYF", ShapeIntroRole::WarriorPicture, ShapeIntroAt(16, 192)},
    {"SHP7.WYF", ShapeIntroRole::LastPicture, ShapeIntroAt(0, 0)},
};

// Title for 5 s, then seven pages of 7 s each.
constexpr ShapeIntroTable introTable{5000, 7000, introRows};

} // namespace

IntroViewWyrmfallow::IntroViewWyrmfallow(IRenderer* renderer, const std::filesystem::path& gameFolder)
    : ShapeIntroView(renderer, introTable, gameFolder)
{
}
