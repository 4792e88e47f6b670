// The first game's menu look on a real GL context, read back: the widgets' markers, colours,
// outlines and headers, the menu's loading box, question boxes and Saving notice, and the
// Rattleball court, drawn from the generator's Gravlund 3-D graphics file. Its pictures and tiles are filled with
// EGA colour 1 + (chunk or tile number) mod 15, so each one shows which it is.
#include "games/gravlund3d/GuiElementBindKeyGrv3D.h"
#include "games/gravlund3d/GuiElementBoolSelectionGrv3D.h"
#include "games/gravlund3d/GuiElementButtonGrv3D.h"
#include "games/gravlund3d/GuiElementEnumSelectionGrv3DRadio.h"
#include "games/gravlund3d/GuiElementSaveSlotEditableGrv3D.h"
#include "games/gravlund3d/GuiElementSaveSlotStaticGrv3D.h"
#include "games/gravlund3d/GuiPageFrameGrv3D.h"
#include "games/gravlund3d/Rattleball.h"
#include "gui/GuiKeys.h"
#include "platform/ConsoleVariableEnum.h"
#include "platform/KeyBindings.h"
#include "render/Font.h"
#include "render/RendererOpenGL.h"
#include "tests/games/Gravlund3DMenuKit.h"
#include "tests/support/GlTestWindow.h"

#include "render/TextDrawList.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace {
using namespace GuiKeys;
// The colour the generator gives picture chunk or 8x8 tile n.
int32_t Fill(int32_t n) { return 1 + n % 15; }

// Texts are white glyphs tinted by their colour, which loses a little.
bool IsInk(const Rgb& pixel, int32_t colour)
{
    const Rgb want = Ega(colour);
    for (size_t i = 0; i < 3; i++) {
        if (std::abs(pixel[i] - want[i]) > 2)
            return false;
    }
    return pixel != Rgb{0, 0, 0};
}

class Gravlund3DMenuPixelTest : public ::testing::Test {
protected:
    Gravlund3DMenuPixelTest()
        : window(656, 492), kit(window.Renderer()), texts(kit.graphics->GetFont(4)),
          keyTexts(kit.graphics->GetDefaultFont(7)), tiles(kit.graphics->GetTiles8Atlas())
    {
    }

    void Begin()
    {
        window.BeginFrame();
        window.Renderer().Prepare2DRendering(false);
        texts.Clear();
        keyTexts.Clear();
        tiles.Clear();
    }

    // Draws each widget at its place with its flags, then the lists over them, as the menu does.
    void DrawWidget(GuiElementBase& widget, int16_t x, int16_t y, bool selected, bool enabled)
    {
        widget.SetPosition(x, y);
        widget.SetSelected(selected);
        widget.SetEnabled(enabled, 0);
        widget.Draw(window.Renderer());
    }

    void End()
    {
        RendererOpenGL& renderer = window.Renderer();
        renderer.RenderTiles(tiles);
        renderer.RenderText(texts);
        renderer.RenderText(keyTexts);
        renderer.Unprepare2DRendering();
        frame = window.ReadFrame();
    }

    // The window pixel whose centre shows the middle of logical pixel (x, y).
    Rgb At(double x, double y) const
    {
        const auto [px, py] = window.WindowPixelOf(x + 0.5, y + 0.5);
        return window.FramePixel(frame, px, py);
    }

    // Ink of a colour among the logical pixels [x0, x1) x [y0, y1).
    int CountInk(int x0, int y0, int x1, int y1, int32_t colour) const
    {
        int count = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                count += IsInk(At(x, y), colour);
        return count;
    }
    // Pixels that are neither black nor that colour.
    int CountOther(int x0, int y0, int x1, int y1, int32_t colour) const
    {
        int count = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                count += At(x, y) != Rgb{0, 0, 0} && !IsInk(At(x, y), colour);
        return count;
    }

    GlTestWindow window;
    Gravlund3DMenuKit kit;
    TextDrawList texts;
    TextDrawList keyTexts;
    TileDrawList tiles;
    bool lit = true;
    std::vector<uint8_t> frame;
};

TEST_F(Gravlund3DMenuPixelTest, RowMarkersAndLabelColours)
{
    GuiElementButtonGrv3D button(&kit.input, "OPTIONS", GuiEvent{}, &texts, &tiles, &lit);
    const struct {
        bool enabled, selected;
        int16_t y;
        int32_t marker, label;
    } rows[] = {
        {true, false, 20, 92, 4},
        {true, true, 40, 93, 12},
        {false, false, 60, 96, 4},
        {false, true, 80, 97, 12},
    };
    Begin();
    for (const auto& row : rows)
        DrawWidget(button, 40, row.y, row.selected, row.enabled);
    End();
    const int width = TextDrawList(kit.graphics->GetFont(4)).GetTextWidth("OPTIONS");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.y);
        // The marker tile's edge shows its number's colour; right of the tile, the label.
        EXPECT_EQ(At(40, row.y), Ega(Fill(row.marker)));
        EXPECT_EQ(At(47, row.y + 7), Ega(Fill(row.marker)));
        EXPECT_EQ(At(40, row.y + 8), (Rgb{0, 0, 0}));
        EXPECT_GT(CountInk(48, row.y + 1, 48 + width, row.y + 9, row.label), 20);
        EXPECT_EQ(CountOther(48, row.y, 48 + width + 8, row.y + 10, row.label), 0);
    }
}

TEST_F(Gravlund3DMenuPixelTest, RadioMarkersLightOnlyTheCursorRow)
{
    ConsoleVariableEnum& sound = kit.settings.GetEnum(SettingSoundMode);
    sound.SetIndex(2);
    const std::vector<std::string> labels{"NO SOUND EFFECTS", "PC SPEAKER", "ADLIB/SOUNDBLASTER"};
    GuiElementEnumSelectionGrv3DRadio radio(&kit.input, &sound, &texts, &tiles, &lit, &labels);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        lit = on;
        Begin();
        DrawWidget(radio, 88, 62, false, true);
        End();
        // The cursor is on row 0; item 2 is current.
        EXPECT_EQ(At(88, 62), Ega(Fill(on ? 95 : 94)));
        EXPECT_EQ(At(88, 70), Ega(Fill(94)));
        EXPECT_EQ(At(88, 78), Ega(Fill(92)));
        EXPECT_GT(CountInk(96, 63, 160, 71, 12), 20);
        EXPECT_GT(CountInk(96, 71, 160, 79, 4), 20);
        EXPECT_EQ(CountInk(96, 71, 160, 79, 12), 0);
    }
}

TEST_F(Gravlund3DMenuPixelTest, SettingValuesAndNotSupportOnADisabledRow)
{
    ConsoleVariableBool& vsync = kit.settings.GetBool(SettingVsync);
    vsync.SetEnabled(false);
    GuiElementBoolSelectionGrv3D row(&kit.input, &vsync, 104, &texts, &tiles, &lit);
    Begin();
    DrawWidget(row, 76, 62, true, true);
    DrawWidget(row, 76, 80, false, false);
    End();
    const int value = 76 + 104;
    // "Disabled" is narrower than 64 pixels in font 4, "Not support." narrower than 88.
    const int disabled = TextDrawList(kit.graphics->GetFont(4)).GetTextWidth("Disabled");
    const int notSupported = TextDrawList(kit.graphics->GetFont(4)).GetTextWidth("Not support.");
    ASSERT_LT(disabled, notSupported);
    ASSERT_LE(disabled, 64);
    ASSERT_LE(notSupported, 88);
    // Selected and enabled: bright red label, light grey value.
    EXPECT_GT(CountInk(84, 63, value, 71, 12), 10);
    EXPECT_GT(CountInk(value, 63, value + 64, 71, 7), 20);
    EXPECT_EQ(CountOther(value, 62, 320, 72, 7), 0);
    // Disabled: the marker 96, red label, and "Not support." in dark grey, past where
    // "Disabled" would end.
    EXPECT_EQ(At(76, 80), Ega(Fill(96)));
    EXPECT_GT(CountInk(84, 81, value, 89, 4), 10);
    EXPECT_GT(CountInk(value + disabled, 81, value + notSupported, 89, 8), 5);
    EXPECT_EQ(CountOther(value, 80, 320, 90, 8), 0);
    EXPECT_EQ(CountInk(value + 88, 80, 320, 90, 8), 0);
}

TEST_F(Gravlund3DMenuPixelTest, KeyBindingRowAsksForAKey)
{
    GuiElementBindKeyGrv3D row(&kit.input, &kit.settings.GetKeyBindings(), ControlAction::Run, 84, &keyTexts, &tiles,
                               &lit);
    kit.frames.Next({Return});
    row.ProcessInput();
    ASSERT_TRUE(row.IsWaitingForKey());
    Begin();
    DrawWidget(row, 76, 70, true, true);
    End();
    const int width = TextDrawList(kit.graphics->GetDefaultFont(7)).GetTextWidth("< Press key to bind >");
    EXPECT_EQ(At(76, 70), Ega(Fill(93)));
    EXPECT_GT(CountInk(84, 71, 160, 79, 12), 5);
    EXPECT_GT(CountInk(160, 71, 160 + width, 79, 7), 30);
    EXPECT_EQ(CountOther(160, 70, 320, 80, 7), 0);
    EXPECT_EQ(CountInk(160 + width + 1, 70, 320, 80, 7), 0);
}

TEST_F(Gravlund3DMenuPixelTest, SaveSlotsAreOutlined148By10WithACursorWhileTyping)
{
    const Font& font = *kit.graphics->GetFont(4);
    ASSERT_GT(font.GetCharacterWidth('_'), 0);
    GuiElementSaveSlotStaticGrv3D saved(&kit.input, "ALPHA", GuiEvent{}, &texts, &lit);
    std::string name;
    GuiElementSaveSlotEditableGrv3D typed(&kit.input, &name, "<< new saved game >>", 20, &texts, GuiEvent{}, &lit,
                                          nullptr);
    kit.frames.Next({Return});
    typed.ProcessInput();
    for (int32_t key : {'a', 'b'}) {
        kit.frames.Next({key});
        typed.ProcessInput();
    }
    Begin();
    DrawWidget(saved, 60, 100, true, true);  // blinking on: bright red
    DrawWidget(typed, 60, 130, false, true); // red
    End();
    for (const auto& [y, colour] : {std::pair{100, 12}, std::pair{130, 4}}) {
        SCOPED_TRACE(y);
        for (int x : {60, 61, 133, 206, 207}) {
            EXPECT_EQ(At(x, y), Ega(colour)) << x;
            EXPECT_EQ(At(x, y + 9), Ega(colour)) << x;
        }
        for (int dy : {1, 4, 8}) {
            EXPECT_EQ(At(60, y + dy), Ega(colour));
            EXPECT_EQ(At(207, y + dy), Ega(colour));
            EXPECT_EQ(At(61, y + dy), (Rgb{0, 0, 0}));
            EXPECT_EQ(At(206, y + dy), (Rgb{0, 0, 0}));
        }
        EXPECT_EQ(At(59, y + 4), (Rgb{0, 0, 0}));
        EXPECT_EQ(At(208, y + 4), (Rgb{0, 0, 0}));
        EXPECT_EQ(At(100, y + 10), (Rgb{0, 0, 0}));
    }
    EXPECT_GT(CountInk(62, 102, 62 + 40, 110, 12), 20);
    // "AB" and the cursor after it.
    const int cursorX = 62 + 16;
    EXPECT_GT(CountInk(62, 132, cursorX, 140, 4), 10);
    EXPECT_GT(CountInk(cursorX, 132, cursorX + font.GetCharacterWidth('_'), 140, 4), 0);
    EXPECT_EQ(CountInk(cursorX + 8, 131, 206, 139, 4), 0);
}

TEST_F(Gravlund3DMenuPixelTest, PageRulesAndPiecedHeaders)
{
    const struct {
        int32_t kind;
        // Strips as (x, width, picture).
        std::vector<std::array<int, 3>> strips;
    } headers[] = {
        {3, {{80, 8, 8}, {88, 3, 5}, {91, 7, 7}, {98, 7, 8}, {105, 7, 7}, {112, 1, 5}}},
        {7, {{80, 29, 6}, {109, 8, 16}, {117, 7, 7}, {124, 7, 7}, {131, 7, 12}, {138, 1, 5}}},
    };
    for (const auto& header : headers) {
        SCOPED_TRACE(header.kind);
        GuiPageFrameGrv3D frameWidget(&kit.input, kit.graphics.get(), header.kind, &texts);
        Begin();
        DrawWidget(frameWidget, 0, 0, false, true);
        End();
        // The rules, from x 77 to 230, where the header does not cover them.
        for (const int y : {55, 133}) {
            for (const int x : {77, 78, 200, 230})
                EXPECT_EQ(At(x, y), Ega(12)) << x << ", " << y;
            EXPECT_EQ(At(76, y), (Rgb{0, 0, 0})) << y;
            EXPECT_EQ(At(231, y), (Rgb{0, 0, 0})) << y;
            EXPECT_EQ(At(200, y + 1), (Rgb{0, 0, 0})) << y;
        }
        // Each strip shows its own picture, 12 rows from y 48; the last strip's picture is 32
        // pixels wide, so only its first column is taken as inside it.
        for (const auto& [x, width, picture] : header.strips) {
            for (const int sx : {x, x + width - 1}) {
                EXPECT_EQ(At(sx, 52), Ega(Fill(picture))) << sx;
                EXPECT_EQ(At(sx, 57), Ega(Fill(picture))) << sx;
            }
        }
        EXPECT_EQ(At(100, 61), (Rgb{0, 0, 0}));
    }
}

class Gravlund3DMenuBoxPixelTest : public Gravlund3DMenuPixelTest {
protected:
    void DrawMenu(Gravlund3DMenu& menu, uint32_t timeMs)
    {
        window.BeginFrame();
        window.Renderer().Prepare2DRendering(false);
        menu.Draw(window.Renderer(), *kit.graphics, 95, timeMs);
        window.Renderer().Unprepare2DRendering();
        frame = window.ReadFrame();
    }
    MenuCommand Frame(Gravlund3DMenu& menu, std::initializer_list<int32_t> keys)
    {
        kit.frames.Next(keys);
        menu.SetSaveGameEnabled(running);
        return menu.ProcessInput(kit.input);
    }
    // A menu drawn with the question that Return on each of `rows` (counted down from the
    // top of each page in turn) opens, in a running game or not.
    std::unique_ptr<Gravlund3DMenu> OpenQuestion(bool inGame, const std::vector<int>& rows)
    {
        running = inGame;
        std::unique_ptr<Gravlund3DMenu> menu = kit.MakeMenu();
        menu->SetActive(true);
        DrawMenu(*menu, 10000);
        for (const int down : rows) {
            for (int i = 0; i < down; i++)
                Frame(*menu, {Down});
            Frame(*menu, {Return});
        }
        EXPECT_NE(menu->GetOpenConfirmation(), Gravlund3DMenu::Confirmation::None);
        DrawMenu(*menu, 20000);
        return menu;
    }
    bool running = false;
};

TEST_F(Gravlund3DMenuBoxPixelTest, LoadingBoxWithItsGrowingBar)
{
    std::unique_ptr<Gravlund3DMenu> menu = kit.MakeMenu();
    menu->SetActive(true);
    const uint32_t first = 70000;
    DrawMenu(*menu, first);
    DrawMenu(*menu, first + 250); // 68 pixels of bar
    EXPECT_EQ(At(81, 90), Ega(15));
    EXPECT_EQ(At(238, 126), Ega(15));
    EXPECT_EQ(At(79, 90), (Rgb{0, 0, 0}));
    for (const int y : {101, 107, 114}) {
        EXPECT_EQ(At(92, y), Ega(14));
        EXPECT_EQ(At(159, y), Ega(14));
        EXPECT_NE(At(160, y), Ega(14));
    }
    EXPECT_NE(At(92, 100), Ega(14));
    EXPECT_NE(At(92, 115), Ega(14));
    // The title texts: black "Loading", bright red "Control Panel".
    EXPECT_GT(CountInk(100, 75, 220, 84, 12), 20);
    EXPECT_EQ(CountOther(100, 65, 220, 74, 15), 0);

    DrawMenu(*menu, first + 499);
    EXPECT_EQ(At(226, 105), Ega(14)); // 135 pixels
    EXPECT_NE(At(227, 105), Ega(14));
    // Then the page: the background picture and the main page's frame.
    DrawMenu(*menu, first + 500);
    EXPECT_EQ(At(5, 5), Ega(Fill(20)));
    EXPECT_EQ(At(200, 55), Ega(12));
    EXPECT_NE(At(81, 90), Ega(15));
}

TEST_F(Gravlund3DMenuBoxPixelTest, QuestionBoxesOfTheirWidths)
{
    const struct {
        bool running;
        std::vector<int> rows;
        int width;
    } boxes[] = {{false, {7}, 90}, {true, {5}, 142}, {false, {3, 5}, 120}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.width);
        const std::unique_ptr<Gravlund3DMenu> menu = OpenQuestion(box.running, box.rows);
        ASSERT_NE(menu->GetOpenConfirmation(), Gravlund3DMenu::Confirmation::None);
        const int x0 = 154 - box.width / 2;
        const int x1 = x0 + box.width - 1;
        // The border is red; the last line's text, also red, may run over it.
        for (const int x : {x0, x0 + 1, 154, x1 - 1, x1}) {
            EXPECT_EQ(At(x, 80), Ega(4)) << x;
            EXPECT_TRUE(IsInk(At(x, 117), 4)) << x;
        }
        for (const int y : {81, 99, 116}) {
            EXPECT_TRUE(IsInk(At(x0, y), 4)) << y;
            EXPECT_TRUE(IsInk(At(x1, y), 4)) << y;
        }
        EXPECT_NE(At(x0 - 1, 80), Ega(4));
        EXPECT_NE(At(x1 + 1, 80), Ega(4));
        EXPECT_EQ(At(x0 + 1, 82), (Rgb{0, 0, 0}));
        EXPECT_EQ(At(x1 - 1, 82), (Rgb{0, 0, 0}));
        // The rule under the title, 4 pixels in from each side.
        EXPECT_EQ(At(x0 + 4, 102), Ega(4));
        EXPECT_EQ(At(x1 - 4, 102), Ega(4));
        EXPECT_EQ(At(x0 + 3, 102), (Rgb{0, 0, 0}));
        EXPECT_EQ(At(x1 - 3, 102), (Rgb{0, 0, 0}));
        // The title in bright red, the lines below in red.
        EXPECT_GT(CountInk(x0 + 1, 89, x1, 97, 12), 20);
        EXPECT_EQ(CountOther(x0 + 1, 81, x1, 101, 12), 0);
        EXPECT_GT(CountInk(x0 + 1, 104, x1, 117, 4), 40);
    }
}

// Every question's title and lines stand inside its box: the column and row just inside the
// border and the backdrop beside the box stay black, and only the border lies on the border.
TEST_F(Gravlund3DMenuBoxPixelTest, QuestionTextsStayInsideTheirBoxes)
{
    kit.savedGames = {"ALPHA"};
    const struct {
        bool running;
        std::vector<int> rows;
        int width;
        const char* title;
    } boxes[] = {{true, {1, 0}, 142, "YOU'RE IN A GAME (load)"},
                 {true, {0, 1}, 142, "YOU'RE IN A GAME (new game)"},
                 {true, {5}, 142, "REALLY END CURRENT GAME?"},
                 {false, {7}, 90, "REALLY QUIT?"},
                 {false, {3, 5}, 120, "RESET TO DEFAULTS?"},
                 {false, {3, 6}, 120, "RESET TO CLASSIC LOOK?"}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.title);
        const std::unique_ptr<Gravlund3DMenu> menu = OpenQuestion(box.running, box.rows);
        ASSERT_NE(menu->GetOpenConfirmation(), Gravlund3DMenu::Confirmation::None);
        const int x0 = 154 - box.width / 2;
        const int x1 = x0 + box.width - 1;
        const Rgb black{0, 0, 0};
        for (int y = 80; y <= 117; y++) {
            for (const int x : {x0 - 3, x0 - 2, x0 - 1, x1 + 1, x1 + 2, x1 + 3})
                EXPECT_EQ(At(x, y), black) << "beside the box at (" << x << ", " << y << ")";
            EXPECT_EQ(At(x0, y), Ega(4)) << y;
            EXPECT_EQ(At(x1, y), Ega(4)) << y;
            if (y > 80 && y < 117) {
                EXPECT_EQ(At(x0 + 1, y), black) << "inside the left border at " << y;
                EXPECT_EQ(At(x1 - 1, y), black) << "inside the right border at " << y;
            }
        }
        for (int x = x0 + 1; x < x1; x++) {
            EXPECT_EQ(At(x, 80), Ega(4)) << x;
            EXPECT_EQ(At(x, 117), Ega(4)) << x;
            EXPECT_EQ(At(x, 81), black) << "under the top border at " << x;
            EXPECT_EQ(At(x, 116), black) << "over the bottom border at " << x;
        }
        // The texts are there: the title bright red, the lines below it red.
        EXPECT_GT(CountInk(x0 + 1, 89, x1, 97, 12), 20);
        EXPECT_GT(CountInk(x0 + 1, 104, x1, 116, 4), 40);
    }
}

TEST_F(Gravlund3DMenuBoxPixelTest, SavingNoticeAtLeast80PixelsWide)
{
    std::unique_ptr<Gravlund3DMenu> menu = kit.MakeMenu();
    menu->SetActive(true);
    DrawMenu(*menu, 10000);
    uint32_t saved = 20000;
    // The second name is wider than 62 pixels in font 4, so its notice is wider than 80.
    const int wide = TextDrawList(kit.graphics->GetFont(4)).GetTextWidth("ABCDEFGHIJ") + 18;
    ASSERT_GT(wide, 80);
    for (const auto& [name, width] : {std::pair{"AB", 80}, std::pair{"ABCDEFGHIJ", wide}}) {
        SCOPED_TRACE(name);
        saved += 10000;
        menu->NotifyGameSaved(name, saved);
        DrawMenu(*menu, saved + 500);
        const int x0 = 154 - width / 2;
        const int x1 = x0 + width - 1;
        // The name's capitals reach row 105 in the middle; the edge shows beside them.
        for (const int x : {x0, 154, x1})
            EXPECT_EQ(At(x, 88), Ega(4)) << x;
        for (const int x : {x0, x0 + 2, x1 - 2, x1})
            EXPECT_EQ(At(x, 105), Ega(4)) << x;
        EXPECT_EQ(At(x0, 96), Ega(4));
        EXPECT_EQ(At(x1, 96), Ega(4));
        EXPECT_NE(At(x0 - 1, 88), Ega(4));
        EXPECT_NE(At(x1 + 1, 88), Ega(4));
        EXPECT_EQ(At(x0 + 1, 89), (Rgb{0, 0, 0}));
        EXPECT_GT(CountInk(x0 + 1, 91, x1, 105, 12), 40);
        EXPECT_EQ(CountOther(x0 + 1, 89, x1, 105, 12), 0);
        // Gone once a drawing lies more than a second after the save.
        DrawMenu(*menu, saved + 1001);
        DrawMenu(*menu, saved + 1002);
        EXPECT_NE(At(x0, 105), Ega(4));
    }
}

TEST_F(Gravlund3DMenuBoxPixelTest, OverwriteWarningInPlaceOfThePage)
{
    kit.savedGames = {"ALPHA"};
    running = true;
    std::unique_ptr<Gravlund3DMenu> menu = kit.MakeMenu();
    menu->SetActive(true);
    DrawMenu(*menu, 10000);
    for (int i = 0; i < 2; i++)
        Frame(*menu, {Down});
    Frame(*menu, {Return});
    Frame(*menu, {Down});
    Frame(*menu, {Return});
    ASSERT_EQ(menu->GetOpenConfirmation(), Gravlund3DMenu::Confirmation::Overwrite);
    DrawMenu(*menu, 20000);
    EXPECT_EQ(At(5, 5), Ega(Fill(20)));
    EXPECT_EQ(At(220, 55), (Rgb{0, 0, 0})); // no page frame
    EXPECT_GT(CountInk(120, 52, 200, 60, 4), 20);  // "Warning!"
    EXPECT_GT(CountInk(120, 82, 200, 90, 12), 20); // the saved game's name
    EXPECT_EQ(CountOther(64, 50, 320, 122, 4) - CountInk(64, 50, 320, 122, 12), 0);
}

// Rattleball's court on the screen: both paddles and the ball are drawn where the game has them,
// within the court, and the ball touches a paddle exactly where the game counts a hit.
class RattleballPixelTest : public Gravlund3DMenuPixelTest {
protected:
    RattleballPixelTest() : game(&kit.input, kit.audioPlayer.get(), kit.graphics.get(), &clock, &texts)
    {
        Frame(0); // the first frame only takes the time
    }

    bool Frame(uint32_t ms)
    {
        clock += ms;
        kit.frames.Next({});
        return game.ProcessInput().kind == GuiEventBack;
    }

    void DrawCourt()
    {
        Begin();
        game.Draw(window.Renderer());
        End();
    }

    // The logical pixels of a colour among rows [y0, y1) of the court's width, as a box;
    // empty (right < left) when there are none.
    struct Box {
        int left = 1000, top = 1000, right = -1, bottom = -1; // inclusive
        bool Empty() const { return right < left; }
        bool operator==(const Box&) const = default;
    };
    Box InkBox(int32_t colour, int y0, int y1) const
    {
        Box box;
        for (int y = y0; y < y1; y++)
            for (int x = 60; x < 250; x++)
                if (IsInk(At(x, y), colour)) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
    // Whether two boxes meet: side by side, one above the other, or over each other.
    static bool Touch(const Box& a, const Box& b)
    {
        return a.left <= b.right + 1 && b.left <= a.right + 1 && a.top <= b.bottom + 1 && b.top <= a.bottom + 1;
    }

    static constexpr int32_t Yellow = 14; // the paddles
    static constexpr int32_t White = 15;  // the ball
    uint32_t clock = 50000;
    Rattleball game;
};

TEST_F(RattleballPixelTest, PaddlesAndBallLieAtTheirPlacesWithinTheCourt)
{
    const struct {
        float player, computer;
        float ballX, ballY;
    } places[] = {{148, 148, 152, 99.5f}, {77, 219, 76, 62}, {219, 77, 228, 137}};
    for (const auto& place : places) {
        SCOPED_TRACE(::testing::Message() << "paddles " << place.player << ", " << place.computer);
        game.SetRally(place.ballX, place.ballY, 0, 2, place.player, place.computer);
        DrawCourt();
        const int player = static_cast<int>(place.player);
        const int computer = static_cast<int>(place.computer);
        const int ballX = static_cast<int>(place.ballX);
        const int ballY = static_cast<int>(place.ballY);
        EXPECT_EQ(InkBox(Yellow, 61, 100), (Box{computer, 66, computer + 9, 67}));
        EXPECT_EQ(InkBox(Yellow, 100, 143), (Box{player, 135, player + 9, 136}));
        EXPECT_EQ(InkBox(White, 55, 150), (Box{ballX, ballY, ballX + 4, ballY + 2}));
        // Nothing of either lies above or below the court's lines.
        EXPECT_EQ(CountInk(60, 0, 250, 61, Yellow) + CountInk(60, 143, 250, 200, Yellow), 0);
        EXPECT_EQ(CountInk(60, 0, 250, 61, White) + CountInk(60, 143, 250, 200, White), 0);
    }
    // Between serves the ball is hidden.
    game.SetRally(150, 136.9f, 0, 2, 200, 148);
    Frame(16);
    ASSERT_TRUE(game.IsPaused());
    DrawCourt();
    EXPECT_TRUE(InkBox(White, 55, 150).Empty());
}

TEST_F(RattleballPixelTest, TheBallTouchesAPaddleExactlyWhereTheGameCountsAHit)
{
    // The ball coming down to the player's paddle and up to the computer's, from the row before
    // the paddle's band through its three rows, at every left edge from 7 pixels left of the
    // paddle's to 12 right of it. One frame of 1 ms: the hit is told by the ball's turn, and the court drawn
    // after it shows where the game had both.
    constexpr float Paddle = 148;
    int hits = 0;
    for (const bool down : {true, false}) {
        const std::array<float, 4> rows = down ? std::array<float, 4>{131.5f, 132.5f, 133.5f, 134.5f}
                                               : std::array<float, 4>{69.5f, 68.5f, 67.5f, 66.5f};
        for (const float y : rows) {
            for (int offset = -7; offset <= 12; offset++) {
                SCOPED_TRACE(::testing::Message() << (down ? "down at " : "up at ") << y << ", ball "
                                                  << offset << " from the paddle");
                const float x = Paddle + static_cast<float>(offset) + 0.5f;
                // A frame before lets the computer's paddle take its step, so that it stays
                // still in the frame tested.
                game.SetRally(x, y, 0, down ? 2 : -2, Paddle, Paddle);
                Frame(20);
                game.SetRally(x, y, 0, down ? 2 : -2, Paddle, Paddle);
                Frame(1);
                const bool hit = (game.GetBallDy() < 0) == down;
                hits += hit;
                DrawCourt();
                const Box paddle = down ? InkBox(Yellow, 100, 143) : InkBox(Yellow, 61, 100);
                const Box ball = InkBox(White, 55, 150);
                ASSERT_FALSE(paddle.Empty());
                ASSERT_FALSE(ball.Empty());
                EXPECT_EQ(Touch(paddle, ball), hit);
            }
        }
    }
    // Hits on 16 places of the 20 in each of the three rows of each band.
    EXPECT_EQ(hits, 2 * 3 * 16);
}
}
