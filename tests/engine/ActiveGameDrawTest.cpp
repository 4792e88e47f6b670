// What ActiveGame::Draw draws in each state, read from the recording renderer's calls with
// the game's own drawing operations recorded among them: the boxes, banners and prompts,
// the status line and radar, the hand and meter, the automap and its statistics, the intro
// pages, the menu, the frame rate, the area-name flash, the fade and the border.
#include "data/GraphicsArchive.h"
#include "engine/ActiveGame.h"
#include "engine/StatusDrawing.h"
#include "platform/Settings.h"
#include "render/Picture.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/FakeGameWithGraphics.h"
#include "tests/support/engine/FakeMenu.h"
#include "tests/support/engine/RunningGameHarness.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

namespace {

using State = ActiveGameState;

// Joins the values with commas and no spaces. An empty list gives "". This matches how Frame
// prints a call's arguments.
std::string Join(const std::vector<int64_t>& values)
{
    std::string text;
    for (size_t i = 0; i < values.size(); i++)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

// Builds the same text that Frame makes from a Render2DBar call, so expected bars compare as plain
// strings.
std::string Bar(int x, int y, int w, int h, int colour)
{
    return "Bar(" + Join({x, y, w, h, colour}) + ")";
}
// A box of character cells: its grey face, then its frame of tiles.
std::vector<std::string> Box(int x, int y, int w, int h)
{
    // Cells are 8 pixels. The tiles' extent runs from one cell above and left of the box to the
    // cell just past its right and bottom. For example, Box(10, 5, 20, 5) gives
    // Bar(80,40,160,40,7) and Tiles(72,32,240,80).
    return {Bar(8 * x, 8 * y, 8 * w, 8 * h, 7), "Tiles(" + Join({8 * x - 8, 8 * y - 8, 8 * (x + w), 8 * (y + h)}) + ")"};
}
std::string Text(const std::string& text, int colour, int x, int y)
{
    return "Text(" + Join({colour, x, y}) + ":" + text + ")";
}
std::string Border(int colour, bool wide = false)
{
    // Matches only the border's top strip: 3 high, starting 4 left and 3 above the view, and 328
    // or, when wide, 648 across. TheBorderShowsAHitsFlashFor228Ms spells out all four strips.
    return Bar(-4, -3, wide ? 648 : 328, 3, colour);
}
// The radar: its needle pointing north, then its centre dot.
std::vector<std::string> Radar()
{
    // The needle entry's position is the one for a player facing north, which is where
    // PlaceInLevel leaves the player.
    return {"Picture(272,136)", Bar(276, 153, 1, 1, 15)};
}

// A running game drawn through the recording renderer, with the game's own drawing operations
// recorded among its calls.
class DrawnGame {
public:
    // A walled 20 x 15 level named by `info` with the player at (5.5, 6.5) facing north.
    void PlaceInLevel(const LevelInfo* info = nullptr)
    {
        // Starts from the walled test level. Only the level info changes when `info` is given.
        LevelPlanes planes = TestLevels::Walled(20, 15);
        if (info)
            planes.levelInfo = info;
        // The player stands in tile (5, 6), the tile the area tests below set under the player.
        play.UseLevel(std::move(planes), 5.5f, 6.5f);
    }
    // Valid only once a level is in use, because the level pointer is dereferenced directly.
    Actor& Player() { return *active->GetLevel()->GetPlayer(); }

    // One frame, as a list of what was drawn: "Bar(x,y,w,h,colour)", "Tiles(left,top,right,
    // bottom)" (the tiles' extent), "Text(colour,x,y:text)" for each run of one colour on one
    // line, "Picture(x,y)", "Segment(x,y,sx,sy,w,h)", the scene and automaps, and the game's
    // own drawing by name.
    std::vector<std::string> Frame()
    {
        // Clears the recorded calls first, so the trace holds only this frame's calls.
        renderer.ClearCalls();
        active->Draw(renderer);
        std::vector<std::string> trace;
        for (const RecordingRenderer::Call& call : renderer.calls) {
            if (call.name == "Render2DBar") {
                trace.push_back("Bar(" + Join(call.args) + ")");
            } else if (call.name == "RenderTiles") {
                // Starts from the extremes so that any tile narrows them. A call with no tiles
                // would print those extremes.
                int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
                for (const TileItem& tile : call.tiles) {
                    left = std::min<int64_t>(left, tile.x);
                    top = std::min<int64_t>(top, tile.y);
                    right = std::max<int64_t>(right, tile.x);
                    bottom = std::max<int64_t>(bottom, tile.y);
                }
                trace.push_back("Tiles(" + Join({left, top, right, bottom}) + ")");
            } else if (call.name == "RenderText") {
                std::string run;
                for (size_t i = 0; i < call.glyphs.size(); i++) {
                    const GlyphItem& g = call.glyphs[i];
                    // A new run starts on the first glyph, on a change of line (y), or on a change
                    // of colour. This is how "MONSTERS: " and "0/0" come out as two entries.
                    const bool starts = i == 0 || g.y != call.glyphs[i - 1].y || g.colour != call.glyphs[i - 1].colour;
                    if (starts) {
                        if (!run.empty())
                            trace.push_back(run + ")");
                        run = "Text(" + Join({g.colour, g.x, g.y}) + ":";
                    }
                    run.push_back(static_cast<char>(g.character));
                }
                if (!run.empty())
                    trace.push_back(run + ")");
            } else if (call.name == "Render2DPicture") {
                trace.push_back("Picture(" + Join(call.args) + ")");
            } else if (call.name == "Render2DPictureSegment") {
                trace.push_back("Segment(" + Join(call.args) + ")");
            } else if (call.name == "Prepare2DRendering" || call.name == "SetFrameSettings" || call.name == "RenderFadeMask") {
                trace.push_back(call.name + "(" + Join(call.args) + ")");
            } else if (call.name != "GenerateTextureId" && call.name != "LoadPixelDataIntoTexture") {
                trace.push_back(call.name);
            }
        }
        return trace;
    }

    std::string Centred(const std::string& text, int colour, int centreX, int y) const
    {
        // The left edge is the centre minus half the text's width in `font`, rounded down by
        // integer division.
        return Text(text, colour, centreX - TextDrawList(font).GetTextWidth(text) / 2, y);
    }
    // What the status line shows while playing: the player's current action.
    std::string Viewing() const { return active->GetPlayerActions().GetCurrentActionName(); }

    // The game's own drawing is recorded among the renderer's calls.
    RunningGameHarness play{{.startTicks = 100000, .drawn = true}};
    // These references all point into `play`, which must be declared before them so that it is
    // built first.
    RecordingRenderer& renderer = play.Renderer();
    FakeGameWithGraphics& game = play.DrawnGame();
    Settings& settings = play.GameSettings();
    ActiveGame* const active = &play.Active();
    // Font 3 of the game's graphics is the font that Centred measures with.
    const Font* font = game.Graphics().GetFont(3);
};

class ActiveGameDrawTest : public ::testing::Test, public DrawnGame {};

// Whether `expected` appears in `trace` in this order (other calls may lie between).
::testing::AssertionResult InOrder(const std::vector<std::string>& trace, const std::vector<std::string>& expected)
{
    // Matches `expected` greedily against `trace`. Each expected item takes the first equal entry
    // after the previous match, so an item that must appear twice needs two entries in the trace.
    size_t at = 0;
    for (const std::string& item : expected) {
        while (at < trace.size() && trace[at] != item)
            at++;
        if (at == trace.size()) {
            std::string shown;
            for (const std::string& t : trace)
                shown += "\n  " + t;
            // Prints the whole trace on failure, so the frame's actual calls can be read next to
            // the missing item.
            return ::testing::AssertionFailure() << "missing (or out of order): " << item << "\ndrawn:" << shown;
        }
        // Steps past the matched entry so that it cannot also satisfy the next expected item.
        at++;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult NoneStartsWith(const std::vector<std::string>& trace, const std::vector<std::string>& prefixes)
{
    // `rfind(prefix, 0) == 0` is a starts-with test. Prefixes such as "Text(8" therefore reject
    // every colour-8 text, whatever its position.
    for (const std::string& item : trace)
        for (const std::string& prefix : prefixes)
            if (item.rfind(prefix, 0) == 0)
                return ::testing::AssertionFailure() << "drawn, but should not be: " << item;
    return ::testing::AssertionSuccess();
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Neither level's name appears in the walled test level. The empty name selects the banner's
// wording for an unnamed level.
const LevelInfo unnamed{"", 9, 3, 0, 0};
// This name is long enough to widen the banner box from 20 to 31 cells, as its case expects.
const LevelInfo longName{"The Very Long Hall of Echoes 30", 9, 3, 0, 0};

// One state's frame: what its set-up shows, drawn in this order, and what it must not draw.
struct StateDrawing {
    const char* name; // the case's name in the test list
    // Changes the game from the state SetUp leaves it in. It runs after the expectations are
    // built.
    void (*setUp)(DrawnGame&);
    // Builds the expected entries from the game as SetUp left it, in the order they must appear.
    std::vector<std::string> (*drawn)(const DrawnGame&);
    std::vector<std::string> notDrawn; // prefixes
};

// The test list shows a case by its name.
void PrintTo(const StateDrawing& c, std::ostream* os) { *os << c.name; }

// Each entry becomes one parameterised test, named by its first field.
const StateDrawing stateDrawings[] = {
    {"Playing",
     [](DrawnGame& g) { g.active->SetState(State::Playing); },
     [](const DrawnGame& g) {
         // While playing, the status line shows the current action centred at x 156, y 189 in
         // colour 14. This comes after the status bar and before the radar and the border.
         return Concat({{"Render3DScene", "Prepare2DRendering(0)", "DrawStatusBar(100,)", g.Centred(g.Viewing(), 14, 156, 189)},
                        Radar(),
                        {Border(0), "Unprepare2DRendering"}});
     },
     {"Text(8", "DrawScrollPage", "DrawEndingPicture", "RenderFadeMask", "RenderPictureOutsideFadeMask"}},
    {"DeadWithAPotionLeft",
     [](DrawnGame& g) {
         g.active->SetState(State::Playing);
         // Zero health with a potion left shows the hint box about Cure Potions under the usual
         // scene and radar.
         g.Player().SetHealth(0);
         g.active->GetInventory().AddPotion();
     },
     [](const DrawnGame& g) {
         return Concat({{"Render3DScene", "DrawStatusBar(0,Press ESC to open the menu.)"},
                        Radar(),
                        Box(2, 6, 35, 3),
                        {g.Centred("You should use your Cure Potions wisely", 8, 160, 56)}});
     },
     {}},
    {"DeadInTheFirstGame",
     [](DrawnGame& g) {
         // For game id 4 the same death draws only the scene and the status bar: no text, no radar
         // dot and no pictures.
         g.game.SetId(4);
         g.active->SetState(State::Playing);
         g.Player().SetHealth(0);
         g.active->GetInventory().AddPotion();
     },
     [](const DrawnGame&) {
         return std::vector<std::string>{"Render3DScene", "DrawStatusBar(0,Press ESC to open the menu.)"};
     },
     {"Text(", "Bar(276,153", "Picture("}},
    {"TheEndingBeforeItsPicture",
     [](DrawnGame& g) {
         g.active->SetState(State::EndingSequence);
         // At ending step 5 the scene is still drawn and the ending picture is not. At step 12, in
         // the next case, it is the other way round.
         g.active->GetProgress().endingStep = 5;
     },
     [](const DrawnGame&) {
         return std::vector<std::string>{"Render3DScene", "DrawStatusBar(100,)"};
     },
     {"DrawEndingPicture", "Text(", "Bar(276,153"}},
    {"TheEndingPicture",
     [](DrawnGame& g) {
         g.active->SetState(State::EndingSequence);
         g.active->GetProgress().endingStep = 12;
     },
     [](const DrawnGame&) {
         return std::vector<std::string>{"DrawStatusBar(100,Press ESC to open the menu.)", "DrawEndingPicture"};
     },
     {"Render3DScene", "Text(", "Bar(276,153"}},
    {"TheExitQuestion",
     [](DrawnGame& g) { g.active->SetState(State::ExitQuestion); },
     [](const DrawnGame&) {
         return Concat({{"Render3DScene", "DrawStatusBar(100,Pass this way?      Y/N)"}, Radar()});
     },
     {}},
    {"AScrollRead",
     [](DrawnGame& g) {
         g.active->SetState(State::Playing);
         g.active->GetProgress().shownScroll = 3;
         // With a scroll shown, the page replaces the scene. Neither the hand's segment nor the
         // meter's bar at (119, 112) is drawn, even with the charge meter reset to true.
         g.active->GetChargeMeter().Reset(true);
     },
     [](const DrawnGame&) {
         return std::vector<std::string>{"DrawScrollPage(3)", "DrawStatusBar(100,Press ENTER to exit.)"};
     },
     {"Render3DScene", "Segment(", "Bar(119,112"}},
    {"TheBannerOfANamedLevel",
     [](DrawnGame& g) { g.active->SetState(State::EnteringLevel); },
     [](const DrawnGame& g) {
         // The banner first blacks out the top 320 x 120 of the view, then draws its box, then the
         // two centred lines.
         return Concat({{"DrawStatusBar(100,)", Bar(0, 0, 320, 120, 0)},
                        Box(10, 5, 20, 5),
                        {g.Centred("You have arrived at", 8, 160, 49), g.Centred("Test level", 8, 160, 58)}});
     },
     {"Render3DScene", "Bar(276,153"}},
    {"TheBannerOfALevelWithoutAName",
     [](DrawnGame& g) {
         g.PlaceInLevel(&unnamed);
         g.active->SetState(State::EnteringLevel);
     },
     [](const DrawnGame& g) {
         return Concat({{"DrawStatusBar(100,)"}, Box(6, 6, 27, 3), {g.Centred("A new challenge awaits you.", 8, 160, 56)}});
     },
     {}},
    {"WyrmfallowsBannerWithoutAName",
     [](DrawnGame& g) {
         // For game id 2 an unnamed level gets different wording and a 24-cell box instead of 27.
         g.game.SetId(2);
         g.PlaceInLevel(&unnamed);
         g.active->SetState(State::EnteringLevel);
     },
     [](const DrawnGame& g) {
         return Concat({Box(8, 6, 24, 3), {g.Centred("You enter a new area ...", 8, 160, 56)}});
     },
     {}},
    {"ALongNameWidensTheBanner",
     [](DrawnGame& g) {
         g.PlaceInLevel(&longName);
         g.active->SetState(State::EnteringLevel);
     },
     [](const DrawnGame& g) {
         return Concat({Box(4, 5, 31, 5), {g.Centred(longName.name, 8, 160, 58)}});
     },
     {}},
    {"TheFirstGamesBanner",
     [](DrawnGame& g) {
         g.game.SetId(4);
         g.active->SetState(State::EnteringLevel);
     },
     [](const DrawnGame& g) {
         // For game id 4 the banner is a 264 x 144 bar in colour 9 with the name centred on x 132,
         // half of 264. There is no tile frame and no colour-14 text.
         return std::vector<std::string>{"DrawStatusBar(100,)", Bar(0, 0, 264, 144, 9), g.Centred("Test level", 8, 132, 76)};
     },
     {"Tiles(", "Text(14"}},
    {"ADoorsMessage",
     [](DrawnGame& g) {
         g.active->SetState(State::Playing);
         g.active->SetKeyMessage("The door is locked");
     },
     [](const DrawnGame& g) {
         return Concat({Box(10, 5, 20, 4), {g.Centred("The door is locked", 8, 160, 49)}});
     },
     {}},
    {"TheWarpPrompt",
     [](DrawnGame& g) { g.active->SetState(State::WarpPrompt); },
     [](const DrawnGame&) {
         // The range in the prompt differs between ids: 0-2 here and 1-3 for id 4, three levels
         // either way.
         return Concat({{"Render3DScene"}, Box(7, 6, 26, 3), {Text("Warp to which level(0-2):", 8, 70, 56)}});
     },
     {}},
    {"TheFirstGamesWarpPrompt",
     [](DrawnGame& g) {
         g.game.SetId(4);
         g.active->SetState(State::WarpPrompt);
     },
     [](const DrawnGame&) {
         return Concat({Box(7, 6, 26, 3), {Text("Warp to which level(1-3):", 8, 70, 56)}});
     },
     {}},
    {"GodModeOn",
     [](DrawnGame& g) {
         g.active->SetState(State::GodModeBanner);
         // The banner's wording follows the godMode flag: ON here, OFF in the next case, where
         // SetUp left it false.
         g.active->GetProgress().godMode = true;
     },
     [](const DrawnGame& g) {
         return Concat({{"Render3DScene"}, Radar(), Box(14, 6, 12, 2), {g.Centred("God mode ON", 8, 160, 52)}});
     },
     {}},
    {"GodModeOff",
     [](DrawnGame& g) { g.active->SetState(State::GodModeBanner); },
     [](const DrawnGame& g) {
         return Concat({Box(14, 6, 12, 2), {g.Centred("God mode OFF", 8, 160, 52)}});
     },
     {}},
    {"FreeItems",
     [](DrawnGame& g) { g.active->SetState(State::FreeItemsBanner); },
     [](const DrawnGame& g) {
         return Concat({Box(14, 6, 12, 2), {g.Centred("Free items!", 8, 160, 52)}});
     },
     {}},
    {"AStatusMessage",
     [](DrawnGame& g) {
         g.active->SetState(State::Playing);
         g.active->GetProgress().statusMessage = "Curing";
         // An end time far past the clock's 100000 ms keeps the message showing in place of the
         // action name.
         g.active->GetProgress().statusMessageEnd = 999999;
     },
     [](const DrawnGame& g) { return std::vector<std::string>{g.Centred("Curing", 14, 156, 189)}; },
     {}},
    {"TheFarewell",
     [](DrawnGame& g) {
         // The farewell message is shown on the status line without the scene or the radar's dot.
         g.active->SetState(State::Quitting);
         g.active->GetProgress().statusMessage = "FARE THEE WELL!";
         g.active->GetProgress().statusMessageEnd = 999999;
     },
     [](const DrawnGame& g) {
         return std::vector<std::string>{"DrawStatusBar(100,)", g.Centred("FARE THEE WELL!", 14, 156, 189)};
     },
     {"Render3DScene", "Bar(276,153"}},
    {"TheTopDownAutomapWithTheStatistics",
     [](DrawnGame& g) {
         g.active->SetState(State::Automap);
         // Automap mode index 1 draws the top-down map with statistics. Index 3 draws the
         // isometric map, and index 0 shows no map call and no statistics. The values follow their
         // labels, offset by the label's width in colour 15.
         g.settings.GetEnum(SettingAutomapMode).SetIndex(1);
     },
     [](const DrawnGame& g) {
         return Concat({{"RenderTopDownAutomap", "DrawStatusBar(100,)"},
                        Radar(),
                        {Text("MONSTERS: ", 4, 6, 12), Text("0/0", 15, 6 + TextDrawList(g.font).GetTextWidth("MONSTERS: "), 12),
                         Text("SECRETS: ", 4, 6, 21), Text("ITEMS: ", 4, 6, 30), Text("00:00:00", 15, 6, 48)}});
     },
     {"Render3DScene"}},
    {"TheIsometricAutomap",
     [](DrawnGame& g) {
         g.active->SetState(State::Automap);
         g.settings.GetEnum(SettingAutomapMode).SetIndex(3);
     },
     [](const DrawnGame&) {
         return std::vector<std::string>{"RenderIsometricAutomap", "DrawStatusBar(100,)", Text("MONSTERS: ", 4, 6, 12)};
     },
     {"Render3DScene"}},
    {"TheOriginalAutomapShowsNoStatistics",
     [](DrawnGame& g) {
         g.active->SetState(State::Automap);
         g.settings.GetEnum(SettingAutomapMode).SetIndex(0);
     },
     [](const DrawnGame&) { return std::vector<std::string>{"DrawStatusBar(100,)"}; },
     {"Render3DScene", "RenderTopDownAutomap", "RenderIsometricAutomap", "Text(4,6,12"}},
    {"TheHelpPage",
     [](DrawnGame& g) { g.active->SetState(State::HelpPage); },
     [](const DrawnGame&) {
         // The help page switches to 2D mode 1 and draws the wide border, with no scene and no
         // status bar.
         return Concat({{"Prepare2DRendering(1)"}, Box(1, 1, 78, 23), {"DrawHelpPage", Border(0, true)}});
     },
     {"Render3DScene", "DrawStatusBar"}},
    {"TheMenu",
     [](DrawnGame& g) {
         g.active->SetState(State::Playing);
         g.game.GetMenu()->SetActive(true);
     },
     [](const DrawnGame&) {
         return Concat({{"Render3DScene", "DrawStatusBar(100,)"}, Box(2, 1, 36, 13), {Border(0)}});
     },
     {}},
    {"TheFirstGamesMenuHidesTheViewAndTheStatusBar",
     [](DrawnGame& g) {
         // For game id 4 the open menu hides the scene and the status bar, and only the border is
         // drawn. The Bar prefix excludes the 288 x 104 box at (16, 8) that Box(2, 1, 36, 13)
         // would draw.
         g.game.SetId(4);
         g.active->SetState(State::Playing);
         g.game.GetMenu()->SetActive(true);
     },
     [](const DrawnGame&) { return std::vector<std::string>{Border(0)}; },
     {"Render3DScene", "DrawStatusBar", "Bar(16,8,288,104"}},
    {"TheTitle",
     [](DrawnGame& g) { g.active->SetState(State::IntroTitle); },
     [](const DrawnGame&) { return std::vector<std::string>{"DrawIntroduction(0)"}; },
     {"DrawStatusBar"}},
    {"TheDifficultyQuestion",
     [](DrawnGame& g) { g.active->SetState(State::IntroChooseDifficulty); },
     [](const DrawnGame&) { return std::vector<std::string>{"DrawDifficultyQuestion"}; },
     {"DrawStatusBar"}},
    {"NoviceChosen",
     [](DrawnGame& g) { g.active->SetState(State::IntroDifficultyChosen); },
     [](const DrawnGame&) { return std::vector<std::string>{"DrawNoviceChosen"}; },
     {"DrawWarriorChosen"}},
    {"WarriorChosen",
     [](DrawnGame& g) {
         g.active->SetState(State::IntroDifficultyChosen);
         // Difficulty 0, left by SetUp, shows the novice page, and 2 shows the warrior page.
         // Difficulty 1 in the next case shows neither.
         g.active->GetProgress().difficulty = 2;
     },
     [](const DrawnGame&) { return std::vector<std::string>{"DrawWarriorChosen"}; },
     {"DrawNoviceChosen"}},
    {"NormalChosenShowsNeitherPage",
     [](DrawnGame& g) {
         g.active->SetState(State::IntroDifficultyChosen);
         g.active->GetProgress().difficulty = 1;
     },
     [](const DrawnGame&) { return std::vector<std::string>{}; },
     {"DrawNoviceChosen", "DrawWarriorChosen"}},
    {"TheLastIntroPicture",
     [](DrawnGame& g) { g.active->SetState(State::IntroLastPicture); },
     [](const DrawnGame&) { return std::vector<std::string>{"DrawLastPicture"}; },
     {}},
    {"TheFrameRate",
     [](DrawnGame& g) {
         g.active->SetState(State::Playing);
         g.settings.GetEnum(SettingShowFps).SetIndex(1);
     },
     [](const DrawnGame&) {
         return std::vector<std::string>{Text("0", 14, 6, 2), Border(0)};
     },
     {"Text(14,6,14"}},
    {"TheFrameRateWithTheRenderersDetails",
     [](DrawnGame& g) {
         g.active->SetState(State::Playing);
         g.settings.GetEnum(SettingShowFps).SetIndex(2);
     },
     [](const DrawnGame&) {
         return std::vector<std::string>{
             Text("0 FPS", 14, 6, 2),       Text("800 x 600", 14, 6, 14),         Text("OpenGL recording", 14, 6, 22),
             Text("Hollowdeep", 14, 6, 30), Text("RecordingRenderer", 14, 6, 38), Border(0)};
     },
     {}},
    {"TheFramesSettings",
     [](DrawnGame& g) {
         // Texture filter index 1 and vsync on reach the renderer as SetFrameSettings(1,1) before
         // 2D drawing is prepared.
         g.settings.GetEnum(SettingTextureFilter).SetIndex(1);
         g.settings.GetBool(SettingVsync).SetEnabled(true);
     },
     [](const DrawnGame&) {
         return std::vector<std::string>{"SetFrameSettings(1,1)", "Prepare2DRendering(0)"};
     },
     {}},
};

// Each case starts from a game of id 1 playing in the walled test level at difficulty 0, with
// the settings' defaults.
class ActiveGameStateDrawTest : public ::testing::TestWithParam<StateDrawing>, public DrawnGame {
protected:
    // Puts back every piece of state that some case's set-up changes: the game id, the level, the
    // state, the progress fields, the inventory, the meter, the menu and the settings.
    void SetUp() override
    {
        game.SetId(1);
        PlaceInLevel();
        active->SetState(State::Playing);
        active->GetProgress().endingStep = 0;
        active->GetProgress().shownScroll = ActiveGame::NoScroll;
        active->SetKeyMessage("");
        active->GetProgress().statusMessage = nullptr;
        active->GetProgress().statusMessageEnd = 0;
        active->GetProgress().godMode = false;
        active->GetProgress().difficulty = 0;
        active->GetInventory().Reset();
        active->GetChargeMeter().Reset(false);
        game.GetMenu()->SetActive(false);
        settings.ResetToDefaults();
    }
};

// The expected calls are taken before the case's set-up, from the game as it starts.
TEST_P(ActiveGameStateDrawTest, DrawsWhatTheStateShows)
{
    const StateDrawing& c = GetParam();
    // For the Playing case, Viewing() therefore gives the action name as SetUp left it.
    const std::vector<std::string> drawn = c.drawn(*this);
    c.setUp(*this);
    const std::vector<std::string> trace = Frame();
    EXPECT_TRUE(InOrder(trace, drawn));
    EXPECT_TRUE(NoneStartsWith(trace, c.notDrawn));
}

// The generated test names come from each case's name field, so a failure names its state.
INSTANTIATE_TEST_SUITE_P(EachState, ActiveGameStateDrawTest, ::testing::ValuesIn(stateDrawings),
                         [](const ::testing::TestParamInfo<StateDrawing>& info) { return info.param.name; });

TEST_F(ActiveGameDrawTest, TheMenuIsDrawnWithTheCursorPictureAndTheClock)
{
    PlaceInLevel();
    active->SetState(State::Playing);
    game.GetMenu()->SetActive(true);
    game.GetMenu()->ClearCalls();
    Frame();
    // The menu is drawn exactly once per frame, given the clock's 100000 ms among its arguments.
    EXPECT_EQ(game.GetMenu()->GetCalls(), std::vector<std::string>{"Draw(191,100000)"});
}

TEST_F(ActiveGameDrawTest, BoxesAreFramedWithTheMaskedTilesAndCentredByWholeCells)
{
    renderer.ClearCalls();
    // The screen is 40 cells wide, so a 20-cell box starts at (40 - 20) / 2 = 10 cells, which is
    // 80 pixels.
    active->DrawCentredBox(renderer, 20, 4);
    // (40 - 50) / 2 = -5 cells, which is -40 pixels.
    active->DrawCentredBox(renderer, 50, 3); // wider than the screen: 5 cells left of it
    ASSERT_EQ(renderer.calls.size(), 4u);
    EXPECT_EQ(renderer.calls[0].args, (std::vector<int64_t>{80, 40, 160, 32, 7}));
    EXPECT_EQ(renderer.calls[1].atlas, game.Graphics().GetMaskedTiles8Atlas());
    // The frame has one tile per cell along the top and bottom (2 x 20), one per cell down each
    // side (2 x 4), and four corners, which makes 52.
    EXPECT_EQ(renderer.calls[1].tiles.size(), 2u * 20 + 2 * 4 + 4);
    EXPECT_EQ(renderer.calls[2].args, (std::vector<int64_t>{-40, 48, 400, 24, 7}));
    // The wide box's frame starts one cell, 8 pixels, left of its face at -40.
    EXPECT_EQ(renderer.calls[3].tiles.front().x, -48);
}

TEST_F(ActiveGameDrawTest, TheHandStandsOnTheViewsBottomEdgeBesideTheMeter)
{
    const Picture* hand = game.Graphics().GetMaskedPicture(game.Graphics().GetHandPictureIndex());
    ASSERT_NE(hand, nullptr);
    // The expected hand segment is as wide as the hand picture itself.
    const std::string width = std::to_string(hand->GetImageWidth());
    for (int32_t id : {1, 4}) {
        SCOPED_TRACE(id);
        game.SetId(id);
        PlaceInLevel();
        active->SetState(State::Playing);
        active->GetChargeMeter().Reset(true);
        PlayerActions& actions = active->GetPlayerActions();
        actions.Reset();
        actions.SetActive(ControlAction::Shoot, true);
        // With Shoot held, a 1000 ms update raises the hand to 12 rows. Only those rows are drawn
        // from the picture's top.
        actions.UpdateHandAndShot(1000, false, active->GetChargeMeter());
        ASSERT_EQ(actions.GetHandHeight(), 12);
        // The hand sits at (120, 108) for game id 1 and at (92, 132) for game id 4. It is drawn
        // before the meter's bar and the status bar.
        const std::string segment = id == 4 ? "Segment(92,132,0,0," + width + ",12)" : "Segment(120,108,0,0," + width + ",12)";
        EXPECT_TRUE(InOrder(Frame(), {segment, Bar(119, 112, 82, 1, 11), "DrawStatusBar(100,)"}));
    }
}

TEST_F(ActiveGameDrawTest, TheRadarNeedlePointsWhereThePlayerFaces)
{
    PlaceInLevel();
    active->SetState(State::Playing);
    // The four quarter turns move the needle picture. North and south share x 272, and the two
    // side angles share y 151. The centre dot stays at (276, 153).
    const std::pair<float, std::string> cases[] = {
        {0.0f, "Picture(272,136)"}, {90.0f, "Picture(251,151)"}, {180.0f, "Picture(272,166)"}, {270.0f, "Picture(293,151)"}};
    for (const auto& [angle, needle] : cases) {
        Player().SetAngle(angle);
        EXPECT_TRUE(InOrder(Frame(), {needle, Bar(276, 153, 1, 1, 15)})) << angle;
    }
}

TEST_F(ActiveGameDrawTest, TheTimeStopCountsDownFrom99WithATickPerNumber)
{
    PlaceInLevel();
    active->SetState(State::Playing);
    Frame();
    // Before any stop, drawing plays no tick.
    EXPECT_TRUE(game.GetSounds().empty()) << "no stop: the number stays 0";
    play.Advance(1000);
    // The stop starts after 1000 ms of play. Judging by the steps below, it lasts 42857 ms.
    active->GetTimer().StartTimeStop();
    EXPECT_TRUE(InOrder(Frame(), {Centred("Time Stopped: 99", 14, 156, 189)}));
    Frame();
    // The second frame still shows 99 and plays no second tick, so each number ticks once.
    EXPECT_EQ(game.GetSounds(), std::vector<std::string>{"PlaySoundTimeStopTick(99)"});
    play.Advance(429); // 42428 ms left: 98
    EXPECT_TRUE(InOrder(Frame(), {Centred("Time Stopped: 98", 14, 156, 189)}));
    EXPECT_EQ(game.GetSounds().back(), "PlaySoundTimeStopTick(98)");
    // Over: the view's game-time query ends the stop before the status line is drawn.
    play.Advance(42857);
    EXPECT_TRUE(InOrder(Frame(), {Centred(active->GetPlayerActions().GetCurrentActionName(), 14, 156, 189)}));
    // The last tick played is for 0, as the stop runs out.
    EXPECT_EQ(game.GetSounds().back(), "PlaySoundTimeStopTick(0)");
}

// Where nothing asks for the game time first (the automap), a stop that has run out still
// shows its negative remainder.
TEST_F(ActiveGameDrawTest, ARunOutStopNotYetNoticedShowsItsNegativeRemainder)
{
    PlaceInLevel();
    active->SetState(State::Automap);
    settings.GetEnum(SettingAutomapMode).SetIndex(1);
    play.Advance(1000);
    active->GetTimer().StartTimeStop();
    // This is 429 ms past the stop's end. With nothing ending the stop first, the status line
    // shows -1.
    play.Advance(42857 + 429);
    EXPECT_TRUE(InOrder(Frame(), {Centred("Time Stopped: -1", 14, 156, 189)}));
}

TEST_F(ActiveGameDrawTest, AFlaggedAreaFlashesTheBorderOnceUntilAnUnflaggedAreaIsEntered)
{
    PlaceInLevel();
    active->SetState(State::Playing);
    Level& level = *active->GetLevel();
    level.SetWallTile(5, 6, 180 + 256); // area 0 of the level's names, flagged
    level.SetWallTile(6, 6, 181);       // area 1, not flagged
    level.SetWallTile(7, 6, 0);         // no area
    // Moves the player only along x, keeping them in tile row 6, where the three tiles above were
    // set.
    const auto standOn = [&](uint16_t x) { Player().SetX(x + 0.5f); };

    // Standing on area 0 names it "Hall 0" on the status line and flashes the border in colour 15.
    EXPECT_TRUE(InOrder(Frame(), {"DrawStatusBar(100,Hall 0)", Border(15)}));
    // The flash is still drawn 285 ms after entering and gone at 286 ms.
    play.Advance(285);
    EXPECT_TRUE(InOrder(Frame(), {Border(15)})) << "the flash's last millisecond";
    play.Advance(1);
    EXPECT_TRUE(InOrder(Frame(), {"DrawStatusBar(100,Hall 0)", Border(0)})) << "still there: no second flash";
    standOn(7);
    Frame();
    standOn(5);
    // Stepping onto a tile with no area and back leaves the flash latched. Only an unflagged area
    // such as area 1 rearms it.
    EXPECT_TRUE(InOrder(Frame(), {Border(0)})) << "plain floor between does not end the latch";
    standOn(6);
    EXPECT_TRUE(InOrder(Frame(), {"DrawStatusBar(100,Room 0.1)", Border(0)}));
    standOn(5);
    EXPECT_TRUE(InOrder(Frame(), {Border(15)})) << "back from an unflagged area";
}

TEST_F(ActiveGameDrawTest, TheBorderShowsAHitsFlashFor228Ms)
{
    PlaceInLevel();
    active->SetState(State::Playing);
    // The flash shows from the current time through 228 ms later, and is gone at 229 ms.
    active->GetBorderFlash().Start(play.Now(), 12, 228);
    // The four strips are top, bottom from y 200, left from x -4, and right from x 320, all in the
    // flash's colour 4.
    const std::vector<std::string> border = {Bar(-4, -3, 328, 3, 4), Bar(-4, 200, 328, 3, 4), Bar(-4, 0, 4, 200, 4),
                                             Bar(320, 0, 4, 200, 4)};
    EXPECT_TRUE(InOrder(Frame(), border));
    play.Advance(228);
    EXPECT_TRUE(InOrder(Frame(), {Border(4)}));
    play.Advance(1);
    EXPECT_TRUE(InOrder(Frame(), {Border(0)}));
}

TEST_F(ActiveGameDrawTest, AFadeRunsForASecondAndTheTimerWaitsForNothingToHoldTheGame)
{
    PlaceInLevel();
    active->SetState(State::Playing);
    active->GetProgress().fadeRequested = true;
    std::vector<std::string> trace = Frame();
    // The first faded frame captures the screen, applies the frame settings, draws the mask at 0
    // and then the capture outside it, before the border.
    EXPECT_TRUE(InOrder(trace, {"CaptureScreenToTexture", "SetFrameSettings(0,1)", "RenderFadeMask(0)",
                                "RenderPictureOutsideFadeMask", Border(0)}));
    EXPECT_FALSE(active->GetProgress().fadeRequested);
    // The start is the clock's 100000 ms, and drawing the first frame paused the timer.
    EXPECT_EQ(active->GetProgress().fadeStart, 100000u);
    EXPECT_TRUE(active->GetTimer().IsPaused());

    play.Advance(16);
    // The mask grows by 64 per ms: 16 ms gives 1024, as 10 ms gives 640 in
    // TheFadeOnlyDrawsInTheBannerAndPlay.
    EXPECT_TRUE(InOrder(Frame(), {"RenderFadeMask(1024)", "RenderPictureOutsideFadeMask"}));
    play.Advance(983); // 999 ms: the fade's last frame
    EXPECT_TRUE(InOrder(Frame(), {"RenderPictureOutsideFadeMask"}));
    EXPECT_TRUE(active->GetTimer().IsPaused());

    // Afterwards the menu holds the timer; once it is closed the timer runs on.
    play.Advance(1);
    // At 1000 ms the fade is over. With the menu open, the timer stays paused and no fade is
    // drawn.
    game.GetMenu()->SetActive(true);
    trace = Frame();
    EXPECT_TRUE(NoneStartsWith(trace, {"RenderFadeMask", "RenderPictureOutsideFadeMask"}));
    EXPECT_TRUE(active->GetTimer().IsPaused());
    game.GetMenu()->SetActive(false);
    Frame();
    // Closing the menu lets the timer run again, and the fade's start is cleared to 0.
    EXPECT_FALSE(active->GetTimer().IsPaused());
    EXPECT_EQ(active->GetProgress().fadeStart, 0u);
}

// A start time of 0 means no fade: within the clock's first second nothing is drawn, not
// even with a capture of an earlier fade at hand.
TEST_F(ActiveGameDrawTest, NoFadeIsDrawnWhenNoneHasStarted)
{
    PlaceInLevel();
    active->SetState(State::Playing);
    active->GetProgress().fadeRequested = true;
    Frame();
    play.Advance(1000);
    Frame();
    // The first fade ended after its full second, so the start is 0 again. The screen capture may
    // still be held.
    ASSERT_EQ(active->GetProgress().fadeStart, 0u) << "the earlier fade is over";
    for (uint32_t now : {1u, 500u, 999u}) {
        // Clock times within 1000 ms of 0 would fall inside a fade starting at 0 if 0 were not
        // taken to mean none.
        play.SetNow(now);
        EXPECT_TRUE(NoneStartsWith(Frame(), {"RenderFadeMask", "RenderPictureOutsideFadeMask"})) << now;
    }
}

TEST_F(ActiveGameDrawTest, TheFadeOnlyDrawsInTheBannerAndPlay)
{
    PlaceInLevel();
    active->GetProgress().fadeRequested = true;
    active->SetState(State::Playing);
    Frame();
    // Leaves a fade 10 ms in. The automap draws no mask, and the level banner draws it at 10 x 64
    // = 640.
    play.Advance(10);
    active->SetState(State::Automap);
    EXPECT_TRUE(NoneStartsWith(Frame(), {"RenderFadeMask"}));
    active->SetState(State::EnteringLevel);
    EXPECT_TRUE(InOrder(Frame(), {"RenderFadeMask(640)"}));
}

} // namespace

namespace {

// What drawing may have changed in the game: the timer, the fade, the sounds played and the
// border's colour over the next half second.
struct GameAfterDrawing {
    bool timerPaused;
    // The timer's actual time as the timer itself reports it.
    uint32_t actualTime;
    // Remaining time of a time stop, which can be negative once the stop has run out.
    int32_t remainingTimeStop;
    bool fadeRequested;
    uint32_t fadeStart;
    size_t soundsPlayed;
    // The flash colour at 11 instants: now, and every 50 ms up to 500 ms ahead.
    std::vector<uint32_t> borderColours;

    // Compares every field, so one extra tick, timer change or flash shows as inequality.
    bool operator==(const GameAfterDrawing&) const = default;
};

GameAfterDrawing Snapshot(DrawnGame& g)
{
    // Taken right after drawing, so the values show what that frame changed.
    GameAfterDrawing after{g.active->GetTimer().IsPaused(),
                           g.active->GetTimer().GetActualTime(),
                           g.active->GetTimer().GetRemainingTimeStop(),
                           g.active->GetProgress().fadeRequested,
                           g.active->GetProgress().fadeStart,
                           g.game.GetSounds().size(),
                           {}};
    // Reading ahead finds a flash that a second drawing might restart or extend.
    for (uint32_t later = 0; later <= 500; later += 50)
        after.borderColours.push_back(g.active->GetBorderFlash().GetColour(g.play.Now() + later));
    return after;
}

// A frame drawn twice (a window uncovered, say) leaves the game as drawing it once: the fade
// starts and stops the timer once, the time-stop countdown ticks once, a flagged area
// flashes the border once, and the second drawing draws the same.
TEST_F(ActiveGameDrawTest, DrawingAFrameTwiceLeavesTheGameAsDrawingItOnce)
{
    PlaceInLevel();
    active->SetState(State::Playing);
    // Tile (5, 6) lies under the player placed by PlaceInLevel, so the first frame flashes the
    // border.
    active->GetLevel()->SetWallTile(5, 6, 180 + 256); // a flagged area under the player
    active->GetTimer().StartTimeStop();
    play.Advance(700); // the countdown has moved off its first number
    active->GetProgress().fadeRequested = true;

    const std::vector<std::string> first = Frame();
    ASSERT_TRUE(InOrder(first, {"CaptureScreenToTexture", "RenderFadeMask(0)"}));
    ASSERT_TRUE(active->GetTimer().IsPaused());
    // The colour at the current time is the area's flash and not 0.
    ASSERT_NE(Snapshot(*this).borderColours.front(), 0u) << "the area's flash";
    const GameAfterDrawing once = Snapshot(*this);

    std::vector<std::string> second = Frame();
    EXPECT_EQ(Snapshot(*this), once);
    // The capture under the fade is taken once; otherwise the same frame is drawn.
    std::vector<std::string> firstWithoutCapture = first;
    // std::erase removes every copy of the capture call, leaving the rest of the first frame in
    // order.
    std::erase(firstWithoutCapture, std::string("CaptureScreenToTexture"));
    EXPECT_EQ(second, firstWithoutCapture);

    // Once the fade's second is up, its end resumes the timer once however often it is drawn.
    play.Advance(1000);
    Frame();
    const GameAfterDrawing ended = Snapshot(*this);
    EXPECT_FALSE(ended.timerPaused);
    EXPECT_EQ(ended.fadeStart, 0u);
    Frame();
    EXPECT_EQ(Snapshot(*this), ended);
}

} // namespace
