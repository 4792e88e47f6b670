/*
 * Draws one frame of the running game from a ViewedGame snapshot. Draw fixes the layering: first
 * the 3-D scene or a textured automap, then in 2-D the help page, the scroll or the hand and
 * charge meter, the status area, the banners and boxes, the intro pictures, the fade, the menu,
 * the frame rate and finally the border, each later layer covering the earlier ones. The game's
 * GameRules pick the per-game variants, and the settings are read afresh every frame. The text and
 * tile draw lists are kept between frames and rebound only when their font or atlas changes.
 */
#include "engine/GameView.h"

#include "data/AreaNames.h"
#include "data/GraphicsArchive.h"
#include "data/MapArchive.h"
#include "engine/AutomapView.h"
#include "engine/GameRules.h"
#include "engine/GameTimer.h"
#include "engine/IGame.h"
#include "engine/IIntroView.h"
#include "engine/Level.h"
#include "engine/LevelStatistics.h"
#include "engine/PlayerActions.h"
#include "engine/PlayerInventory.h"
#include "engine/Radar.h"
#include "engine/ShotChargeMeter.h"
#include "engine/StatusDrawing.h"
#include "gui/IMenu.h"
#include "platform/Settings.h"
#include "render/BorderFlash.h"
#include "render/IRenderer.h"
#include "render/Picture.h"
#include "render/ScreenGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using State = ActiveGameState;

constexpr int32_t BoxColour = 7;
constexpr int32_t TextColour = 8;
constexpr int32_t StatusLineColour = 14;
// Wall values above this name an area of the level; the difference is the area's index among the
// level's area names.
constexpr uint16_t FirstAreaWallValue = 180;

// Where the radar ring's centre lies on the status area.
constexpr float RadarCentreX = 276.5f;
constexpr float RadarCentreY = 153.5f;

// False when there is no level or no player.
bool IsPlayerDead(const Level* level)
{
    return level && level->GetPlayer() && level->GetPlayer()->IsDead();
}

// Font 3 of the game's graphics archive draws the automaps' labels.
const Font* AutomapFont(IGame& game) { return game.GetGraphicsArchive()->GetFont(3); }

const TextureAtlas* Tiles16(IGame& game) { return game.GetGraphicsArchive()->GetTiles16Atlas(); }

const TextureAtlas* MaskedTiles16(IGame& game) { return game.GetGraphicsArchive()->GetMaskedTiles16Atlas(); }

}

// Both automaps take font 3, and the scene and the automaps take the game's classic view area, all
// at construction.
GameView::GameView(IGame& game, const Settings& settings)
    : game(&game),
      settings(&settings),
      scene(game.GetClassicViewArea()),
      isoAutomap(AutomapFont(game), game.GetClassicViewArea()),
      topDownAutomap(AutomapFont(game), game.GetClassicViewArea(), Tiles16(game), MaskedTiles16(game))
{
}

void GameView::Draw(IRenderer& renderer, const ViewedGame& viewed, uint32_t now)
{
    const State state = viewed.state;
    fpsCounter.Update(now);
    // The screen under a fade is the one before the fade's first frame.
    if (viewed.fadeStart != 0 && viewed.fadeStart != capturedFadeStart) {
        fizzleFade.CaptureScreen(renderer);
        capturedFadeStart = viewed.fadeStart;
    }
    FrameSettings frameSettings;
    frameSettings.linearFilter = settings->GetEnum(SettingTextureFilter).GetIndex() != 0 ? 1 : 0;
    frameSettings.vsync = settings->GetBool(SettingVsync).IsEnabled() ? 1 : 0;
    renderer.SetFrameSettings(frameSettings);

    // Setting index 0 keeps the classic aspect ratio and any other index fits the screen. The
    // margin is the extra width on each side, which full-width bars and left-aligned text reach
    // into through negative x.
    const float aspectLimit =
        settings->GetEnum(SettingAspectRatio).GetIndex() == 0 ? kClassicAspectRatio : kFitToScreenAspectRatio;
    const uint16_t margin = renderer.GetWideScreenMargin(aspectLimit);
    GraphicsArchive& graphics = *game->GetGraphicsArchive();
    // The shared text list is rebound only when font 3 of the archive differs from the one it
    // holds, so one list serves every text of the frame.
    if (frameText.GetFont() != graphics.GetFont(3))
        frameText = TextDrawList(graphics.GetFont(3));
    const bool menuShown = viewed.menu->IsActive();

    // The 3-D scene or automap goes first, before 2-D rendering is prepared, so every 2-D layer
    // below lands on top of it.
    DrawView(renderer, viewed, graphics, aspectLimit, margin);
    renderer.Prepare2DRendering(state == State::HelpPage);

    if (state == State::HelpPage) {
        DrawBox(renderer, 1, 1, 78, 23);
        game->DrawHelpPage();
    }
    if (state == State::Playing) {
        // A scroll being read replaces the hand and the charge meter.
        if (viewed.shownScroll != GameProgress::NoScroll)
            game->DrawScrollPage(viewed.shownScroll);
        else
            DrawHandAndMeter(renderer, viewed, graphics);
    }
    // Built before the status area so that it draws this frame's line.
    BuildStatusLine(viewed);
    DrawStatusArea(renderer, viewed, graphics, margin);
    DrawBannersAndBoxes(renderer, viewed, graphics, margin);

    IIntroView& intro = *game->GetIntroView();
    switch (state) {
    case State::IntroTitle:
        intro.DrawIntroduction(viewed.actualMs);
        break;
    case State::IntroChooseDifficulty:
        intro.DrawDifficultyQuestion();
        break;
    case State::IntroDifficultyChosen:
        // Difficulty 1 has no picture of its own here.
        if (viewed.difficulty == 0)
            intro.DrawNoviceChosen();
        else if (viewed.difficulty == 2)
            intro.DrawWarriorChosen();
        break;
    case State::IntroLastPicture:
        intro.DrawLastPicture();
        break;
    default:
        break;
    }

    // Only states that need a level draw the fade, over everything except the menu, the frame rate
    // and the border.
    if (RulesOf(state).needsLevel)
        DrawFade(renderer, viewed, now);

    if (menuShown) {
        // Games with a full-screen menu draw it without the box.
        if (!game->GetRules().fullScreenMenu)
            DrawBox(renderer, 2, 1, 36, 13);
        viewed.menu->Draw(renderer, graphics, game->GetMenuCursorPicture(), now);
    }
    DrawFrameRate(renderer, margin);
    // The border goes last so that its flash covers everything else.
    DrawBorder(viewed.borderFlash, renderer, margin, now, state == State::HelpPage);
    renderer.Unprepare2DRendering();
}

// The view is drawn only with a player on the level, outside the automap, in a state that draws
// the view, with no scroll open and no full-screen menu up. In the ending sequence it stays until
// step 12, where the ending picture takes over.
bool GameView::IsSceneDrawn(const ViewedGame& viewed) const
{
    const State state = viewed.state;
    const Level* level = viewed.level;
    if (!level || !level->GetPlayer() || state == State::Automap)
        return false;
    const bool showsView =
        RulesOf(state).drawsView && (state != State::EndingSequence || viewed.endingStep < 12);
    const bool menuHidesView = viewed.menu->IsActive() && game->GetRules().fullScreenMenu;
    return viewed.shownScroll == GameProgress::NoScroll && !menuHidesView && showsView;
}

void GameView::DrawView(IRenderer& renderer, const ViewedGame& viewed, GraphicsArchive& graphics, float aspectLimit,
                        uint16_t margin)
{
    Level* level = viewed.level;
    if (!level || !level->GetPlayer())
        return;
    const Actor& player = *level->GetPlayer();
    // Automap mode 3 (isometric) and modes 1 or 2 (top-down at scale 16 or 64) render here. Mode 0
    // draws nothing in this pass and is drawn in 2-D by DrawBannersAndBoxes. Either way, no 3-D
    // scene follows.
    if (viewed.state == State::Automap) {
        const uint8_t mode = settings->GetEnum(SettingAutomapMode).GetIndex();
        if (mode == 3) {
            viewed.automapView.DrawIsometric(isoAutomap, graphics, *level, aspectLimit);
            renderer.RenderIsometricAutomap(isoAutomap);
        } else if (mode == 1 || mode == 2) {
            viewed.automapView.DrawTopDown(topDownAutomap, graphics, *level, aspectLimit, mode == 1 ? 16 : 64,
                                           margin);
            renderer.RenderTopDownAutomap(topDownAutomap);
        }
        return;
    }
    if (!IsSceneDrawn(viewed))
        return;
    // Low resolution applies only where the renderer supports a frame buffer and the resolution
    // setting is at its first choice.
    const bool lowResolution =
        renderer.IsFrameBufferSupported() && settings->GetEnum(SettingScreenResolution).GetIndex() == 0;
    scene.BeginFrame(aspectLimit, player.GetX(), player.GetY(), player.GetAngle(),
                     settings->GetBool(SettingDepthShading).IsEnabled(),
                     static_cast<uint16_t>(settings->GetInt(SettingFov).GetValue()), lowResolution,
                     settings->GetEnum(SettingCameraPosition).GetIndex() == 1);
    // The list is built and its sprites sorted before the renderer draws it.
    level->BuildScene3DDrawList(graphics, scene, viewed.gameMs, viewed.frameGameTics);
    scene.SortSprites();
    renderer.Render3DScene(scene);
}

void GameView::DrawHandAndMeter(IRenderer& renderer, const ViewedGame& viewed, GraphicsArchive& graphics)
{
    const PlayerActions& actions = viewed.playerActions;
    const uint16_t handHeight = actions.GetHandHeight();
    if (handHeight > 0) {
        const GameRules& rules = game->GetRules();
        uint16_t index = graphics.GetHandPictureIndex();
        // In games whose charged hand blinks, the next picture shows on actual tics 0-7 of every
        // 16 while any charge is held.
        if (rules.handBlinksWhenCharged && actions.GetHandCharge() != 0 && viewed.timer.GetActualTics() % 16 < 8)
            index++;
        if (const Picture* picture = graphics.GetMaskedPicture(index)) {
            // The picture's top rows are drawn up from handBottom: with handBottom 144 and a
            // height of 40, rows 0-39 land at y 104 to 143.
            const auto top = static_cast<int16_t>(rules.handBottom - handHeight);
            renderer.Render2DPictureSegment(picture, rules.handX, top, 0, 0, picture->GetImageWidth(), handHeight);
        }
    }
    // The charge meter is drawn whether or not the hand is up.
    viewed.chargeMeter.Draw(renderer);
}

GameView::StatusLineSource GameView::GetStatusLineSource(const ViewedGame& viewed) const
{
    StatusLineSource source;
    const State state = viewed.state;
    const Level* level = viewed.level;
    // The cases are tried in order and the first wins: no status line, a dead player or the ending
    // picture, the exit question, an open scroll, and then the name of the area the player stands
    // in.
    if (!RulesOf(state).showsStatusLine)
        return source;
    if (IsPlayerDead(level) || (state == State::EndingSequence && viewed.endingStep == 12)) {
        source.text = "Press ESC to open the menu.";
        return source;
    }
    if (state == State::ExitQuestion) {
        source.text = "Pass this way?      Y/N";
        return source;
    }
    if (viewed.shownScroll != GameProgress::NoScroll) {
        source.text = "Press ENTER to exit.";
        return source;
    }
    if (!level || !level->GetPlayer())
        return source;
    const Actor& player = *level->GetPlayer();
    const float x = player.GetX();
    const float y = player.GetY();
    // The test is negated so that a NaN coordinate fails it too; the float coordinates are then
    // truncated to the tile.
    if (!(x >= 0.0f && y >= 0.0f && x < level->GetWidth() && y < level->GetHeight()))
        return source;
    GraphicsArchive* graphics = game->GetGraphicsArchive();
    const uint16_t wall = level->GetWallTile(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    // Only wall values above 180 name an area, and only levels with a text chunk have names; for
    // example, a wall of 183 gives area 3.
    if (wall <= FirstAreaWallValue || level->GetLevelIndex() >= graphics->GetNumberOfTextChunks())
        return source;
    source.areaNames = graphics->GetAreaNames(level->GetLevelIndex());
    source.area = static_cast<uint8_t>(wall - FirstAreaWallValue);
    return source;
}

void GameView::BuildStatusLine(const ViewedGame& viewed)
{
    const StatusLineSource source = GetStatusLineSource(viewed);
    // An area name, when one is found, takes the place of the fixed texts.
    if (source.areaNames)
        statusLine = source.areaNames->GetName(source.area);
    else
        statusLine = source.text;
}

bool GameView::IsTimeStopCountShown(const ViewedGame& viewed) const
{
    const GameRules& rules = game->GetRules();
    const State state = viewed.state;
    // Shown like the status area, but never in the ending sequence and only in games that draw the
    // status line and radar.
    const bool shown = (RulesOf(state).showsStatusBar && (!rules.fullScreenMenu || !viewed.menu->IsActive())) ||
                       (state == State::EndingSequence && rules.statusBarInEnding);
    return shown && state != State::EndingSequence && rules.statusLineAndRadar;
}

int32_t GameView::GetTimeStopCount(const GameTimer& timer)
{
    // The product wraps in 32 bits as the games compute it.
    const int32_t remaining = timer.GetRemainingTimeStop();
    // Each count is 30 tics of 1/70 s: a fresh stop of 42857 ms gives 2999990 / 30000 = 99, and
    // 10000 ms gives 23. A remaining of -1 wraps to -70 and divides to 0.
    return static_cast<int32_t>(static_cast<uint32_t>(remaining) * 70u) / 30000;
}

void GameView::DrawStatusArea(IRenderer& renderer, const ViewedGame& viewed, GraphicsArchive& graphics,
                              uint16_t margin)
{
    const GameRules& rules = game->GetRules();
    const State state = viewed.state;
    // Shown where the state shows the status bar, unless a full-screen menu covers it, or in the
    // ending sequence for games that keep the bar there.
    const bool shown = (RulesOf(state).showsStatusBar && (!rules.fullScreenMenu || !viewed.menu->IsActive())) ||
                       (state == State::EndingSequence && rules.statusBarInEnding);
    if (!shown)
        return;
    const Level* level = viewed.level;
    const Actor* player = level ? level->GetPlayer() : nullptr;
    // Without a player, the bar shows a health of 100 and the needle at angle 0.
    const int16_t health = player ? player->GetHealth() : 100;
    const float angle = player ? player->GetAngle() : 0.0f;
    const uint8_t levelIndex = level ? level->GetLevelIndex() : 0;
    game->DrawStatusBar(static_cast<uint16_t>(health), statusLine, viewed.inventory, margin, angle, levelIndex,
                        viewed.playerActions.GetHandCharge(), viewed.score);
    if (state == State::EndingSequence || !rules.statusLineAndRadar)
        return;

    // The countdown, which the frame's changes have already sounded.
    const int32_t remaining = viewed.timer.GetRemainingTimeStop();
    const int32_t number = GetTimeStopCount(viewed.timer);
    char timeStopped[32];
    std::string_view line;
    // A status message comes first, then the count while a stop is running or overdue (remaining
    // not 0), and then the current action's name.
    if (viewed.statusMessage) {
        line = viewed.statusMessage;
    } else if (remaining != 0) {
        std::snprintf(timeStopped, sizeof timeStopped, "Time Stopped: %d", static_cast<int>(number));
        line = timeStopped;
    } else {
        line = viewed.playerActions.GetCurrentActionName();
    }
    DrawGameText(renderer, line, StatusLineColour, 156, 189, true);

    if (!RulesOf(state).showsRadar)
        return;
    // Converts degrees to radians. The needle circles an ellipse of 21 by 15 pixels about the
    // centre, shifted by 4.5 and 2.5: angle 0 puts it at 272, 136, straight above.
    const float a = angle * 3.1415927f / 180.0f;
    if (const Picture* needle = graphics.GetSprite(game->GetRadarNeedleSprite()))
        renderer.Render2DPicture(needle, static_cast<int16_t>(RadarCentreX - std::sin(a) * 21.0f - 4.5f),
                                 static_cast<int16_t>(RadarCentreY - std::cos(a) * 15.0f - 2.5f));
    // A one-pixel dot of colour 15 marks the centre; blips are offsets from it, truncated to whole
    // pixels.
    renderer.Render2DBar(276, 153, 1, 1, 15);
    for (uint16_t i = 0; i < viewed.radar.GetBlipCount(); i++) {
        const RadarBlip blip = viewed.radar.GetBlip(i);
        renderer.Render2DBar(static_cast<int16_t>(blip.x + RadarCentreX), static_cast<int16_t>(blip.y + RadarCentreY),
                             1, 1, blip.colour);
    }
}

void GameView::DrawBannersAndBoxes(IRenderer& renderer, const ViewedGame& viewed, GraphicsArchive& graphics,
                                   uint16_t margin)
{
    const GameRules& rules = game->GetRules();
    const State state = viewed.state;
    const Level* level = viewed.level;
    // Games with a banner picture cover 264 by 144 pixels in colour 9 and write the name over the
    // picture; the others blank 320 by 120 in colour 0 and draw a boxed text. Both bars start at
    // -margin and are twice the margin wider, so they reach across a widened screen.
    if (state == State::EnteringLevel) {
        // Static so that the reference stays valid when there is no level.
        static const std::string noName;
        const std::string& name = level ? level->GetName() : noName;
        if (rules.levelBannerPicture != 0) {
            renderer.Render2DBar(static_cast<int16_t>(-margin), 0, static_cast<uint16_t>(264 + 2 * margin), 144, 9);
            if (const Picture* picture = graphics.GetPicture(rules.levelBannerPicture))
                renderer.Render2DPicture(picture, 57, 52);
            DrawGameText(renderer, name, TextColour, 132, 76, true);
        } else {
            renderer.Render2DBar(static_cast<int16_t>(-margin), 0, static_cast<uint16_t>(320 + 2 * margin), 120, 0);
            if (name.empty()) {
                const std::string_view text = rules.unnamedLevelBanner;
                DrawCentredBox(renderer, static_cast<uint16_t>(text.size()), 3);
                DrawGameText(renderer, text, TextColour, 160, 56, true);
            } else {
                // The box is at least 20 cells wide, and one cell per character beyond that.
                DrawCentredBox(renderer, static_cast<uint16_t>(std::max<size_t>(20, name.size())), 5);
                DrawGameText(renderer, "You have arrived at", TextColour, 160, 49, true);
                DrawGameText(renderer, name, TextColour, 160, 58, true);
            }
        }
    }
    if (state == State::Playing && !viewed.keyMessage.empty()) {
        DrawCentredBox(renderer, 20, 4);
        DrawGameText(renderer, viewed.keyMessage, TextColour, 160, 49, true);
    }
    if (state == State::WarpPrompt) {
        DrawBox(renderer, 7, 6, 26, 3);
        const int levels = game->GetMapArchive()->GetNumberOfLevels();
        char prompt[64];
        // The range counts from firstWarpNumber: 20 levels with a first number of 1 read 1-20.
        std::snprintf(prompt, sizeof prompt, "Warp to which level(%d-%d):%s", rules.firstWarpNumber,
                      levels - 1 + rules.firstWarpNumber, viewed.warpDigits.c_str());
        DrawGameText(renderer, prompt, TextColour, 70, 56, false);
    }
    if (state == State::Automap && level) {
        // Mode 0 is the original map, drawn here. The other modes already rendered their map in
        // DrawView, and the statistics go over it.
        if (settings->GetEnum(SettingAutomapMode).GetIndex() == 0) {
            viewed.automapView.DrawOriginal(renderer, graphics, *level, margin);
        } else {
            DrawLevelStatistics(viewed.statistics, renderer, frameText, margin, viewed.timer.GetActualTime(),
                                level->GetGroundColour());
        }
    }
    if (state == State::GodModeBanner || state == State::FreeItemsBanner) {
        DrawBox(renderer, 14, 6, 12, 2);
        const std::string_view text =
            state == State::FreeItemsBanner ? "Free items!" : (viewed.godMode ? "God mode ON" : "God mode OFF");
        DrawGameText(renderer, text, TextColour, 160, 52, true);
    }
    // Drawn in any state once the player is dead with a potion left, in games that give this
    // advice.
    if (IsPlayerDead(level) && viewed.inventory.GetPotions() >= 1 && rules.potionAdviceOnDeath) {
        DrawCentredBox(renderer, 35, 3);
        DrawGameText(renderer, "You should use your Cure Potions wisely", TextColour, 160, 56, true);
    }
    // The ending picture at step 12 is the last of these layers.
    if (state == State::EndingSequence && viewed.endingStep == 12)
        game->DrawEndingPicture();
}

// Draws over the screen captured in Draw, passing how many ms into the fade this frame is.
void GameView::DrawFade(IRenderer& renderer, const ViewedGame& viewed, uint32_t now)
{
    // The frame's changes end the fade once its time is up and nothing else holds the game.
    if (viewed.fadeStart != 0 && now < viewed.fadeStart + FadeMs)
        fizzleFade.Draw(renderer, now - viewed.fadeStart);
}

void GameView::DrawFrameRate(IRenderer& renderer, uint16_t margin)
{
    const uint8_t mode = settings->GetEnum(SettingShowFps).GetIndex();
    // Mode 1 shows the bare rate. Mode 2 adds " FPS" and lines for the window size and the
    // graphics API, vendor and adapter. Any other mode draws nothing.
    if (mode != 1 && mode != 2)
        return;
    // 6 - margin keeps the text 6 pixels from the left edge of a widened screen.
    const auto x = static_cast<int16_t>(6 - margin);
    const Font* font10 = renderer.GetDefaultFont(10);
    // Each list is rebound only when the renderer's default font of that size changes.
    if (fpsText.GetFont() != font10)
        fpsText = TextDrawList(font10);
    char line[64];
    std::snprintf(line, sizeof line, mode == 2 ? "%u FPS" : "%u", static_cast<unsigned>(fpsCounter.GetFrameRate()));
    fpsText.Clear();
    fpsText.AddText(line, 14, x, 2);
    renderer.RenderText(fpsText);
    if (mode != 2)
        return;
    const Font* font7 = renderer.GetDefaultFont(7);
    if (fpsDetailText.GetFont() != font7)
        fpsDetailText = TextDrawList(font7);
    fpsDetailText.Clear();
    std::snprintf(line, sizeof line, "%u x %u", static_cast<unsigned>(renderer.GetWindowWidth()),
                  static_cast<unsigned>(renderer.GetWindowHeight()));
    fpsDetailText.AddText(line, 14, x, 14);
    fpsDetailText.AddText(renderer.GetGraphicsApiVersion(), 14, x, 22);
    fpsDetailText.AddText(renderer.GetGraphicsVendor(), 14, x, 30);
    fpsDetailText.AddText(renderer.GetGraphicsAdapterModel(), 14, x, 38);
    renderer.RenderText(fpsDetailText);
}

// Renders one text alone: the shared list is cleared before the text is added, so nothing from an
// earlier call is drawn again.
void GameView::DrawGameText(IRenderer& renderer, std::string_view text, int32_t colour, int16_t x, int16_t y,
                            bool centred)
{
    // Draw has bound the list to font 3 of the graphics archive.
    frameText.Clear();
    if (centred)
        frameText.AddCentredText(text, colour, x, y);
    else
        frameText.AddText(text, colour, x, y);
    renderer.RenderText(frameText);
}

void GameView::DrawBox(IRenderer& renderer, uint16_t x, uint16_t y, uint16_t w, uint16_t h)
{
    // Cells are taken as signed, so a box wider than the screen still lands centred on it.
    const auto cellX = static_cast<int16_t>(x);
    const auto cellY = static_cast<int16_t>(y);
    // Cells are 8 pixels. The bar fills the box in colour 7, then the frame is laid over it in
    // tiles from the masked 8-pixel atlas.
    renderer.Render2DBar(static_cast<int16_t>(8 * cellX), static_cast<int16_t>(8 * cellY),
                         static_cast<uint16_t>(8 * w), static_cast<uint16_t>(8 * h), BoxColour);
    const TextureAtlas* atlas = game->GetGraphicsArchive()->GetMaskedTiles8Atlas();
    if (boxFrame.GetAtlas() != atlas)
        boxFrame = TileDrawList(atlas);
    boxFrame.Clear();
    boxFrame.AddFrame(cellX, cellY, static_cast<int16_t>(w), static_cast<int16_t>(h));
    renderer.RenderTiles(boxFrame);
}

void GameView::DrawCentredBox(IRenderer& renderer, uint16_t w, uint16_t h)
{
    // Centres the box within 40 by 15 cells, truncating: 20 by 4 lands at cell 10, 5, and 35 by 3
    // lands at 2, 6.
    DrawBox(renderer, static_cast<uint16_t>((40 - w) / 2), static_cast<uint16_t>((15 - h) / 2), w, h);
}
