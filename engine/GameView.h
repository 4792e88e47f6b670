#pragma once
#include "engine/ActiveGameStates.h"
#include "engine/FpsCounter.h"
#include "engine/GameProgress.h"
#include "render/FizzleFade.h"
#include "render/IsoAutomapDrawList.h"
#include "render/Scene3DDrawList.h"
#include "render/TextDrawList.h"
#include "render/TileDrawList.h"
#include "render/TopDownAutomapDrawList.h"

#include <cstdint>
#include <string>
#include <string_view>

class AreaNames;
class AutomapView;
class BorderFlash;
class GameTimer;
class GraphicsArchive;
class IGame;
class IMenu;
class IRenderer;
class Level;
class LevelStatistics;
class PlayerActions;
class PlayerInventory;
class Radar;
class Settings;
class ShotChargeMeter;

// What the game view reads of the running game for one frame: values, and the running game's
// records by const reference. The running game fills it (ActiveGame::Draw); a test may fill
// one by hand.
struct ViewedGame {
    ActiveGameState state;
    // Null before the first level. Not const: building the 3-D scene brings the level's sight
    // and its sky's lightning up to date, the one thing drawing does to the level.
    Level* level;
    IMenu* menu; // never null
    uint8_t shownScroll; // GameProgress::NoScroll when none shows
    uint8_t endingStep;
    int32_t difficulty;
    bool godMode;
    const std::string& keyMessage; // empty when none
    const char* statusMessage;     // null when none
    const std::string& warpDigits;
    const PlayerInventory& inventory;
    const PlayerActions& playerActions;
    const ShotChargeMeter& chargeMeter;
    uint32_t score;
    const Radar& radar;
    const AutomapView& automapView;
    const LevelStatistics& statistics;
    const GameTimer& timer;
    const BorderFlash& borderFlash;
    uint32_t fadeStart;     // SDL ms at which the running fade began; 0 none
    uint32_t actualMs;      // the frame's actual time
    uint32_t gameMs;        // the frame's game time
    uint32_t frameGameTics; // the game time in tics as the frame's changes read it
};

// The game view: draws one frame of the running game from what it reads of it (the 3-D view
// or an automap, the hand and charge meter, the status area, banners and boxes, the intro
// pages, the fade, the menu, the frame rate and the border) and changes nothing of the game.
// What it writes is its own: the draw lists, kept from frame to frame so that drawing
// allocates nothing, the screen captured under a fade and the frame-rate count. The changes
// a frame brings to the game (a fade starting or ending, the time-stop ticks, an area's
// border flash) are the running game's, made before it asks the view to draw.
class GameView {
public:
    // How long a fade runs, in SDL ms.
    static constexpr uint32_t FadeMs = 1000;

    GameView(IGame& game, const Settings& settings);
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // One frame at SDL time `now`.
    void Draw(IRenderer& renderer, const ViewedGame& viewed, uint32_t now);

    // Boxes in 8-pixel character cells: a grey face framed with the masked 8 x 8 tiles.
    void DrawBox(IRenderer& renderer, uint16_t x, uint16_t y, uint16_t w, uint16_t h);
    void DrawCentredBox(IRenderer& renderer, uint16_t w, uint16_t h);

    // What a frame shows, which the running game's frame changes ask too.
    // What the status line shows: a fixed text, or the name of the area the player stands in.
    struct StatusLineSource {
        const char* text = "";
        const AreaNames* areaNames = nullptr;
        uint8_t area = 0;
    };
    StatusLineSource GetStatusLineSource(const ViewedGame& viewed) const;
    // Whether the frame draws the 3-D scene.
    bool IsSceneDrawn(const ViewedGame& viewed) const;
    // Whether the status area shows the time-stop countdown, and its number now: 99 at the
    // start of a stop, 0 without one.
    bool IsTimeStopCountShown(const ViewedGame& viewed) const;
    static int32_t GetTimeStopCount(const GameTimer& timer);

    // The 3-D scene, whose camera the running game also sets at a level's start and reads
    // for sight and teleports.
    Scene3DDrawList& GetScene() { return scene; }
    const Scene3DDrawList& GetScene() const { return scene; }
    // The status line as the last frame built it.
    const std::string& GetStatusLine() const { return statusLine; }

private:
    // Draw's steps, in its order.
    void DrawView(IRenderer& renderer, const ViewedGame& viewed, GraphicsArchive& graphics, float aspectLimit,
                  uint16_t margin);
    void DrawHandAndMeter(IRenderer& renderer, const ViewedGame& viewed, GraphicsArchive& graphics);
    void BuildStatusLine(const ViewedGame& viewed);
    void DrawStatusArea(IRenderer& renderer, const ViewedGame& viewed, GraphicsArchive& graphics, uint16_t margin);
    void DrawBannersAndBoxes(IRenderer& renderer, const ViewedGame& viewed, GraphicsArchive& graphics,
                             uint16_t margin);
    void DrawFade(IRenderer& renderer, const ViewedGame& viewed, uint32_t now);
    void DrawFrameRate(IRenderer& renderer, uint16_t margin);
    // One text in font 3 of the graphics archive, centred on x or starting at it.
    void DrawGameText(IRenderer& renderer, std::string_view text, int32_t colour, int16_t x, int16_t y,
                      bool centred);

    IGame* game;
    const Settings* settings;
    FpsCounter fpsCounter;
    FizzleFade fizzleFade;
    uint32_t capturedFadeStart = 0; // the fade whose first screen fizzleFade holds
    Scene3DDrawList scene;
    IsoAutomapDrawList isoAutomap;
    TopDownAutomapDrawList topDownAutomap;
    // Font 3's texts, the boxes' frames, the frame-rate texts and the status line.
    TextDrawList frameText{nullptr};
    TileDrawList boxFrame{nullptr};
    TextDrawList fpsText{nullptr};
    TextDrawList fpsDetailText{nullptr};
    std::string statusLine;
};
