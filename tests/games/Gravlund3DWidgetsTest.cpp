// The first game's widgets by the texts, tiles, bars and pictures they hand on: markers,
// colours and columns of its rows, its radio list, save slots and page frame.
#include "games/gravlund3d/GuiElementBindKeyGrv3D.h"
#include "games/gravlund3d/GuiElementBoolSelectionGrv3D.h"
#include "games/gravlund3d/GuiElementButtonGrv3D.h"
#include "games/gravlund3d/GuiElementEnumSelectionGrv3D.h"
#include "games/gravlund3d/GuiElementEnumSelectionGrv3DRadio.h"
#include "games/gravlund3d/GuiElementIntSelectionGrv3D.h"
#include "games/gravlund3d/GuiElementSaveSlotEditableGrv3D.h"
#include "games/gravlund3d/GuiElementSaveSlotStaticGrv3D.h"
#include "games/gravlund3d/GuiPageFrameGrv3D.h"
#include "gui/GuiKeys.h"
#include "platform/ConsoleVariableBool.h"
#include "platform/ConsoleVariableEnum.h"
#include "platform/ConsoleVariableInt.h"
#include "platform/KeyBindings.h"
#include "tests/games/Gravlund3DMenuKit.h"

#include <gtest/gtest.h>

namespace {
using namespace GuiKeys;

// Fixture for drawing single widgets outside a menu page. Each widget gets pointers to the text,
// tile and highlight members and adds glyphs and tiles to those lists. Only bars and pictures
// reach the recording renderer, so the tests check the lists and the recorded calls separately.
class Gravlund3DWidgetsTest : public ::testing::Test {
protected:
    // Members start in declaration order, not the order written here. The renderer is built before
    // the kit that takes it, and the kit before the three lists that read fonts and the 8-pixel
    // tile atlas from its graphics.
    Gravlund3DWidgetsTest()
        : kit(renderer), texts(kit.graphics->GetFont(4)), keyTexts(kit.graphics->GetDefaultFont(7)),
          tiles(kit.graphics->GetTiles8Atlas())
    {
    }

    // One drawing of the widget as a menu page draws it.
    void DrawWidget(GuiElementBase& widget, int16_t x, int16_t y, bool selected, bool enabled, bool lit)
    {
        // The lists and the recorded calls build up across drawings, so all four are emptied
        // first. Each check then sees only this drawing.
        texts.Clear();
        keyTexts.Clear();
        tiles.Clear();
        renderer.ClearCalls();
        widget.SetPosition(x, y);
        widget.SetSelected(selected);
        widget.SetEnabled(enabled, 0);
        // Widgets read this flag through their pointer while they draw, so setting it here is what
        // makes the look "lit".
        highlight = lit;
        widget.Draw(renderer);
    }

    // Must stay declared before kit, which keeps a reference to it.
    RecordingRenderer renderer;
    Gravlund3DMenuKit kit;
    TextDrawList texts;
    TextDrawList keyTexts;
    TileDrawList tiles;
    // Shared by pointer with every widget a test builds, so setting it in DrawWidget changes the
    // look of all of them.
    bool highlight = false;
};

// Enabled, selected and lit: the marker tile and the label and value colours.
struct LookCase {
    bool enabled, selected, lit;
    int32_t marker, label, value;
};
// Read off the table: the marker is 93 only when enabled, selected and lit, 97 when disabled,
// selected and lit, and 92 or 96 otherwise. Labels are 12 when selected, else 4; values are 7 when
// selected, else 8.
const LookCase Looks[] = {
    {true, false, false, 92, 4, 8},  {true, false, true, 92, 4, 8},  {true, true, false, 92, 12, 7},
    {true, true, true, 93, 12, 7},   {false, false, false, 96, 4, 8}, {false, false, true, 96, 4, 8},
    {false, true, false, 96, 12, 7}, {false, true, true, 97, 12, 7},
};

// The label sits 8 pixels right of the marker and one row lower: the widget at 112,70 puts its
// text at 120,71.
TEST_F(Gravlund3DWidgetsTest, ButtonsShowAMarkerAndTheirLabel)
{
    GuiElementButtonGrv3D button(&kit.input, "NEW GAME", GuiEvent{GuiEventOpenPage, 13}, &texts, &tiles, &highlight);
    for (const LookCase& look : Looks) {
        SCOPED_TRACE(::testing::Message() << look.enabled << look.selected << look.lit);
        DrawWidget(button, 112, 70, look.selected, look.enabled, look.lit);
        EXPECT_EQ(TilesAt(tiles.GetTiles()), (std::vector<TileAt>{{112, 70, look.marker}}));
        EXPECT_EQ(TextRuns(texts), (std::vector<TextRun>{{"NEW GAME", 120, 71, look.label}}));
        // A button records no renderer call of its own; all its output is in the tile and text
        // lists.
        EXPECT_TRUE(renderer.calls.empty());
        // Return answers the event only while enabled.
        kit.frames.Next({Return});
        // Each Next feeds one frame of input with the given keys down. Disabled looks return the
        // empty event.
        EXPECT_EQ(button.ProcessInput(), (look.enabled ? GuiEvent{GuiEventOpenPage, 13} : GuiEvent{}));
    }
}

// Each row's value column is its offset added to the widget's x: 76 + 104 = 180 and 76 + 84 = 160.
// A disabled row shows "Not support." in place of its value.
TEST_F(Gravlund3DWidgetsTest, SettingRowsShowLabelValueOrNotSupport)
{
    ConsoleVariableBool& vsync = kit.settings.GetBool(SettingVsync);
    ConsoleVariableEnum& aspect = kit.settings.GetEnum(SettingAspectRatio);
    ConsoleVariableInt& fov = kit.settings.GetInt(SettingFov);
    GuiElementBoolSelectionGrv3D boolRow(&kit.input, &vsync, 104, &texts, &tiles, &highlight);
    GuiElementEnumSelectionGrv3D enumRow(&kit.input, &aspect, 84, &texts, &tiles, &highlight);
    GuiElementIntSelectionGrv3D intRow(&kit.input, &fov, 104, &texts, &tiles, &highlight);
    const struct {
        GuiElementBase* row;
        int16_t column;
        std::string label;
        std::string value;
    } rows[] = {
        {&boolRow, 104, "VSync", vsync.GetDisplayText()},
        {&enumRow, 84, "Aspect ratio", aspect.GetItem().label},
        {&intRow, 104, "Field Of View (Y)", std::to_string(fov.GetValue())},
    };
    for (const auto& row : rows) {
        for (const LookCase& look : Looks) {
            SCOPED_TRACE(::testing::Message() << row.label << " " << look.enabled << look.selected << look.lit);
            DrawWidget(*row.row, 76, 62, look.selected, look.enabled, look.lit);
            EXPECT_EQ(TilesAt(tiles.GetTiles()), (std::vector<TileAt>{{76, 62, look.marker}}));
            EXPECT_EQ(TextRuns(texts),
                      (std::vector<TextRun>{{row.label, 84, 63, look.label},
                                            {look.enabled ? row.value : "Not support.", 76 + row.column, 63,
                                             look.value}}));
        }
    }
    // They edit their settings in place, and only while enabled.
    const bool wasOn = vsync.IsEnabled();
    kit.frames.Next({Return});
    // The last case in Looks is disabled, so the row is enabled again before the toggle is
    // checked.
    boolRow.SetEnabled(true, 0);
    boolRow.ProcessInput();
    EXPECT_NE(vsync.IsEnabled(), wasOn);
    fov.SetValue(30);
    intRow.SetEnabled(true, 0);
    // Right raises the value by one, 30 to 31. The disabled row then ignores Left, so the value
    // stays at 31.
    kit.frames.Next({Right});
    intRow.ProcessInput();
    EXPECT_EQ(fov.GetValue(), 31);
    intRow.SetEnabled(false, 0);
    kit.frames.Next({Left});
    intRow.ProcessInput();
    EXPECT_EQ(fov.GetValue(), 31);
}

// Binding rows draw into keyTexts, which uses the default font 7, and leave the font-4 list empty.
// Their binding text is at 76 + 84 = 160.
TEST_F(Gravlund3DWidgetsTest, KeyBindingRowsAskForAKeyWhileWaitingAndSelected)
{
    KeyBindings& bindings = kit.settings.GetKeyBindings();
    GuiElementBindKeyGrv3D row(&kit.input, &bindings, ControlAction::Shoot, 84, &keyTexts, &tiles, &highlight);
    EXPECT_EQ(row.GetLabel(), "Shoot");
    const std::string bound = bindings.DescribeBindings(ControlAction::Shoot);
    DrawWidget(row, 76, 70, false, true, true);
    EXPECT_EQ(TextRuns(keyTexts), (std::vector<TextRun>{{"Shoot", 84, 71, 4}, {bound, 160, 71, 8}}));
    EXPECT_TRUE(texts.GetGlyphs().empty());

    kit.frames.Next({Return});
    // Return starts waiting for a key and reports it with an event.
    EXPECT_EQ(row.ProcessInput(), (GuiEvent{GuiEventKeyBindingStarted, 0}));
    DrawWidget(row, 76, 70, true, true, true);
    EXPECT_EQ(TilesAt(tiles.GetTiles()), (std::vector<TileAt>{{76, 70, 93}}));
    // The prompt replaces the bindings only while the row is both waiting and selected, as the
    // next drawing shows.
    EXPECT_EQ(TextRuns(keyTexts), (std::vector<TextRun>{{"Shoot", 84, 71, 12}, {"< Press key to bind >", 160, 71, 7}}));
    // Waiting, but scrolled away from the selection: the bindings as usual.
    DrawWidget(row, 76, 70, false, true, true);
    EXPECT_EQ(TextRuns(keyTexts)[1], (TextRun{bound, 160, 71, 8}));

    // The next key ends the wait and changes the description of the bindings.
    kit.frames.Next({'k'});
    row.ProcessInput();
    EXPECT_FALSE(row.IsWaitingForKey());
    DrawWidget(row, 76, 70, true, true, false);
    EXPECT_EQ(TextRuns(keyTexts)[1], (TextRun{bindings.DescribeBindings(ControlAction::Shoot), 160, 71, 7}));
    EXPECT_NE(bindings.DescribeBindings(ControlAction::Shoot), bound);
}

// The radio list keeps its own cursor apart from the setting's value. Only Return copies the
// cursor into the setting.
TEST_F(Gravlund3DWidgetsTest, RadioListMovesItsCursorAndSetsTheHighlightedItem)
{
    ConsoleVariableEnum& sound = kit.settings.GetEnum(SettingSoundMode);
    sound.SetIndex(0);
    const std::vector<std::string> labels{"NO SOUND EFFECTS", "PC SPEAKER", "ADLIB/SOUNDBLASTER"};
    GuiElementEnumSelectionGrv3DRadio radio(&kit.input, &sound, &texts, &tiles, &highlight, &labels);
    EXPECT_EQ(radio.GetLabel(), sound.GetLabel());

    const auto press = [&](int32_t key) {
        kit.frames.Next({key});
        EXPECT_EQ(radio.ProcessInput(), GuiEvent{});
    };
    // Up from row 0 wraps to the last row, 2, and Down from row 2 wraps back to 0.
    press(Up); // from the first row to the last
    EXPECT_EQ(radio.GetHighlightIndex(), 2);
    press(Down); // and back round
    EXPECT_EQ(radio.GetHighlightIndex(), 0);
    press(Down);
    press(KeypadEnter); // only the main Return applies
    EXPECT_EQ(sound.GetIndex(), 0);
    press(Return);
    EXPECT_EQ(sound.GetIndex(), 1);

    // Its own selected and enabled flags play no part in its look.
    DrawWidget(radio, 88, 62, false, true, true);
    // Rows are 8 apart from y 62. Here cursor and value are both 1, so row 1 has the marker 93
    // (lit) and colour 12, while the other rows have 94 and colour 4.
    EXPECT_EQ(TilesAt(tiles.GetTiles()), (std::vector<TileAt>{{88, 62, 94}, {88, 70, 93}, {88, 78, 94}}));
    EXPECT_EQ(TextRuns(texts), (std::vector<TextRun>{{"NO SOUND EFFECTS", 96, 63, 4},
                                                     {"PC SPEAKER", 96, 71, 12},
                                                     {"ADLIB/SOUNDBLASTER", 96, 79, 4}}));
    press(Down);
    DrawWidget(radio, 88, 62, true, false, false);
    // The cursor is on row 2 but the value is still 1. The marker stays on the value's row (92
    // when unlit), while colour 12 moves to the cursor's row.
    EXPECT_EQ(TilesAt(tiles.GetTiles()), (std::vector<TileAt>{{88, 62, 94}, {88, 70, 92}, {88, 78, 94}}));
    EXPECT_EQ(TextRuns(texts)[2], (TextRun{"ADLIB/SOUNDBLASTER", 96, 79, 12}));

    // Disabled, it takes no keys.
    radio.SetEnabled(false, 0);
    // While disabled, neither the value (1) nor the cursor (2) moves.
    press(Return);
    press(Up);
    EXPECT_EQ(sound.GetIndex(), 1);
    EXPECT_EQ(radio.GetHighlightIndex(), 2);
}

// The four bars of a slot's 148 x 10 outline at (x, y).
std::vector<DrawCall> Outline(int64_t x, int64_t y, int64_t colour)
{
    // Top and bottom rows are 148 pixels wide at y and y + 9. The sides fill the 8 rows between
    // them, at x and x + 147.
    return {{"Render2DBar", {x, y, 148, 1, colour}},
            {"Render2DBar", {x, y + 9, 148, 1, colour}},
            {"Render2DBar", {x, y + 1, 1, 8, colour}},
            {"Render2DBar", {x + 147, y + 1, 1, 8, colour}}};
}

// The outline and the name share one colour: 12 only when selected and lit, 4 otherwise. Enabled
// plays no part. The name is 2 pixels in from the outline's corner.
TEST_F(Gravlund3DWidgetsTest, SaveSlotsAreOutlinedBoxesThatBlinkWhileSelected)
{
    GuiElementSaveSlotStaticGrv3D slot(&kit.input, "ALPHA", GuiEvent{GuiEventLoadGame, 3}, &texts, &highlight);
    for (const LookCase& look : Looks) {
        SCOPED_TRACE(::testing::Message() << look.enabled << look.selected << look.lit);
        DrawWidget(slot, 80, 71, look.selected, look.enabled, look.lit);
        const int32_t colour = look.selected && look.lit ? 12 : 4;
        EXPECT_EQ(TextRuns(texts), (std::vector<TextRun>{{"ALPHA", 82, 73, colour}}));
        EXPECT_EQ(DrawCalls(renderer), Outline(80, 71, colour));
        EXPECT_TRUE(tiles.GetTiles().empty());
    }
    EXPECT_EQ(slot.GetLabel(), "ALPHA");
}

TEST_F(Gravlund3DWidgetsTest, NewNameSlotShowsTheNameAndCursorWhileTypingAndSetsTheFooters)
{
    GuiPageFrameGrv3D frame(&kit.input, kit.graphics.get(), 9, &texts);
    frame.SetTexts("Arrows move", "Enter selects", "Esc to back out");
    std::string name = "OLD";
    GuiElementSaveSlotEditableGrv3D slot(&kit.input, &name, "<< new saved game >>", 20, &texts,
                                         GuiEvent{GuiEventSaveGame, -1}, &highlight, &frame);
    DrawWidget(slot, 80, 60, true, true, true);
    // Drawing the selected slot switches the frame's right footer to "Enter accepts". The
    // placeholder shows while the label stays empty.
    EXPECT_EQ(TextRuns(texts), (std::vector<TextRun>{{"<< new saved game >>", 82, 62, 12}}));
    EXPECT_EQ(DrawCalls(renderer), Outline(80, 60, 12));
    EXPECT_EQ(frame.GetLeftFooter(), "Arrows move");
    EXPECT_EQ(frame.GetRightFooter(), "Enter accepts");
    EXPECT_EQ(frame.GetCentreFooter(), "Esc to back out");
    EXPECT_EQ(slot.GetLabel(), "");

    slot.SetSelected(true);
    kit.frames.Next({Return});
    // Starting to edit empties the bound name and sets the left footer to "Type name". The text
    // becomes the typed letters followed by a "_" cursor, here in 4 because the drawing is unlit.
    EXPECT_EQ(slot.ProcessInput(), (GuiEvent{GuiEventEditingText, 0}));
    EXPECT_EQ(name, "");
    DrawWidget(slot, 80, 60, true, true, false);
    EXPECT_EQ(TextRuns(texts), (std::vector<TextRun>{{"_", 82, 62, 4}}));
    EXPECT_EQ(frame.GetLeftFooter(), "Type name");
    // Typed letters show in capitals: 'g' and '7' give "G7".
    for (int32_t key : {'g', '7'}) {
        kit.frames.Next({key});
        slot.ProcessInput();
    }
    DrawWidget(slot, 80, 60, true, true, true);
    EXPECT_EQ(TextRuns(texts), (std::vector<TextRun>{{"G7_", 82, 62, 12}}));
    EXPECT_EQ(DrawCalls(renderer), Outline(80, 60, 12));

    // Return finishes editing, returns the save event and leaves the typed name in the bound
    // string. Unselected, the slot shows the placeholder again, and the left footer goes back.
    kit.frames.Next({Return});
    EXPECT_EQ(slot.ProcessInput(), (GuiEvent{GuiEventSaveGame, -1}));
    EXPECT_EQ(name, "G7");
    DrawWidget(slot, 80, 60, false, true, true);
    EXPECT_EQ(TextRuns(texts), (std::vector<TextRun>{{"<< new saved game >>", 82, 62, 4}}));
    EXPECT_EQ(frame.GetLeftFooter(), "Arrows move");
}

// Every frame draws two 154 x 1 rules in colour 12 at x 77, rows 55 and 133, followed by its
// header at 80,48. Kinds 3 and 7 build their headers from 12-row segments of several pictures.
TEST_F(Gravlund3DWidgetsTest, PageFramesDrawRulesHeaderAndFooters)
{
    const auto pic = [&](uint16_t index) { return static_cast<const void*>(kit.graphics->GetPicture(index)); };
    using Strip = std::array<int64_t, 4>; // picture, x, source x, width
    const auto strips = [&](std::initializer_list<Strip> list) {
        std::vector<DrawCall> calls;
        for (const Strip& s : list)
            calls.push_back(
                {"Render2DPictureSegment", {s[1], 48, s[2], 0, s[3], 12}, pic(static_cast<uint16_t>(s[0]))});
        return calls;
    };
    const auto whole = [&](uint16_t index) { return std::vector<DrawCall>{{"Render2DPicture", {80, 48}, pic(index)}}; };
    const std::vector<std::vector<DrawCall>> headers{
        whole(5),
        whole(6),
        whole(16),
        strips({{8, 80, 16, 8}, {5, 88, 19, 3}, {7, 91, 24, 7}, {8, 98, 24, 7}, {7, 105, 10, 7}, {5, 112, 30, 34}}),
        whole(14),
        whole(10),
        whole(11),
        strips({{6, 80, 26, 29}, {16, 109, 9, 8}, {7, 117, 3, 7}, {7, 124, 17, 7}, {12, 131, 16, 7}, {5, 138, 30, 34}}),
        whole(7),
        whole(8),
        {}, // kinds outside 0-9 draw no header
        {},
    };
    const Font& font4 = *kit.graphics->GetFont(4);
    for (int32_t kind = 0; kind < static_cast<int32_t>(headers.size()); kind++) {
        SCOPED_TRACE(kind);
        // Index 11 passes -1, so a negative kind is checked next to kind 10; neither draws a
        // header.
        GuiPageFrameGrv3D frame(&kit.input, kit.graphics.get(), kind == 11 ? -1 : kind, &texts);
        frame.SetTexts("Arrows move", "Enter selects", "Esc to back out");
        DrawWidget(frame, 0, 0, false, true, true);
        std::vector<DrawCall> expected{{"Render2DBar", {77, 55, 154, 1, 12}}, {"Render2DBar", {77, 133, 154, 1, 12}}};
        expected.insert(expected.end(), headers[kind].begin(), headers[kind].end());
        EXPECT_EQ(DrawCalls(renderer), expected);
        // The left footer starts at 78 and the right at 163, both on row 135. The centre footer is
        // centred on x 154, row 144.
        EXPECT_EQ(TextRuns(texts), (std::vector<TextRun>{{"Arrows move", 78, 135, 4},
                                                         {"Enter selects", 163, 135, 4},
                                                         CentredRun(font4, "Esc to back out", 154, 144, 4)}));
        // A page frame turns no input into an event.
        EXPECT_EQ(frame.ProcessInput(), GuiEvent{});
    }
}
}
