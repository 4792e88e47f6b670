#include "engine/ActiveGame.h"

#include "data/AreaNames.h"
#include "engine/IGame.h"
#include "gui/IMenu.h"
#include "platform/Clock.h"

#include <algorithm>

namespace {

constexpr uint8_t AreaFlashValue = 63;
constexpr uint32_t AreaFlashMs = 285;

}

void ActiveGame::Draw(IRenderer& renderer)
{
    const uint32_t now = Clock::GetTicks();
    ApplyFrameChanges(now);
    view.Draw(renderer, Viewed(), now);
}

ViewedGame ActiveGame::Viewed() const
{
    return ViewedGame{
        .state = state,
        .level = level.get(),
        .menu = menu.get(),
        .shownScroll = progress.shownScroll,
        .endingStep = progress.endingStep,
        .difficulty = progress.difficulty,
        .godMode = progress.godMode,
        .keyMessage = GetKeyMessage(),
        .statusMessage = progress.statusMessage,
        .warpDigits = progress.warpDigits,
        .inventory = inventory,
        .playerActions = playerActions,
        .chargeMeter = chargeMeter,
        .score = score.GetScore(),
        .radar = radar,
        .automapView = automapView,
        .statistics = statistics,
        .timer = timer,
        .borderFlash = borderFlash,
        .fadeStart = progress.fadeStart,
        .actualMs = actualMs,
        .gameMs = gameMs,
        .frameGameTics = frameGameTics,
    };
}

void ActiveGame::ApplyFrameChanges(uint32_t now)
{
    // What the view will ask of the game; the changes below alter none of the values it
    // copies that these questions read.
    const ViewedGame viewed = Viewed();
    // The scene's animations read the game time, and asking it ends a time stop that has
    // run out.
    if (view.IsSceneDrawn(viewed))
        frameGameTics = timer.GetGameTics();
    if (progress.fadeRequested) {
        // 0 means no fade, so a fade begun at tick 0 starts at 1.
        progress.fadeStart = std::max<uint32_t>(now, 1);
        progress.fadeRequested = false;
        timerHold.Pause(PauseReason::Fade);
    }
    if (RulesOf(state).needsLevel && progress.fadeStart != 0 && now >= progress.fadeStart + GameView::FadeMs) {
        // The timer stays paused until nothing else holds the game.
        const bool held = menu->IsActive() || !GetKeyMessage().empty() || progress.shownScroll != NoScroll ||
                          !level || !level->GetPlayer() || level->GetPlayer()->IsDead();
        if (!held) {
            progress.fadeStart = 0;
            timerHold.Resume(PauseReason::Fade);
        }
    }
    if (view.IsTimeStopCountShown(viewed)) {
        const int32_t number = GameView::GetTimeStopCount(timer);
        if (number != lastTimeStopNumber) {
            lastTimeStopNumber = number;
            game->PlaySoundTimeStopTick(number);
        }
    }
    const GameView::StatusLineSource source = view.GetStatusLineSource(viewed);
    if (source.areaNames) {
        if (!source.areaNames->IsFlagged(source.area)) {
            areaFlashLatch = false;
        } else if (!areaFlashLatch) {
            areaFlashLatch = true;
            borderFlash.Start(now, AreaFlashValue, AreaFlashMs);
        }
    }
}

void ActiveGame::DrawBox(IRenderer& renderer, uint16_t x, uint16_t y, uint16_t w, uint16_t h)
{
    view.DrawBox(renderer, x, y, w, h);
}

void ActiveGame::DrawCentredBox(IRenderer& renderer, uint16_t w, uint16_t h)
{
    view.DrawCentredBox(renderer, w, h);
}
