/*
 * Checks the menu widgets one at a time against a PlayerInput driven by InputFrames: which keys
 * each widget acts on, which GuiEvent it answers, what it changes, and what it draws into a shared
 * TextDrawList, read back as TextRuns. ProbeElement stands in for rows where only the answer and
 * the asking matter. The GuiPage and GuiElementList tests cover ownership through AddChild,
 * enabling by id, and how a list moves its selection and scrolls its window.
 */
#include "gui/GuiElementBindKey.h"
#include "gui/GuiElementBoolSelection.h"
#include "gui/GuiElementButton.h"
#include "gui/GuiElementEditText.h"
#include "gui/GuiElementEnumSelection.h"
#include "gui/GuiElementIntSelection.h"
#include "gui/GuiElementList.h"
#include "gui/GuiElementStaticText.h"
#include "gui/GuiKeys.h"
#include "gui/GuiPage.h"
#include "platform/Settings.h"
#include "render/Picture.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/RecordingRenderer.h"

#include <gtest/gtest.h>

namespace {
using namespace GuiKeys;

// Widgets are given textList when built and queue their glyphs there, so DrawnRuns clears it
// before each draw.
class WidgetsTest : public ::testing::Test {
protected:
    PlayerInput input;
    InputFrames frames{input};
    RecordingRenderer renderer;
    TextDrawList textList{renderer.GetDefaultFont(10)};
    Settings settings;

    std::vector<TextRun> DrawnRuns(GuiElementBase& element)
    {
        textList.Clear();
        element.Draw(renderer);
        return TextRuns(textList);
    }
};

// Counts its destruction and answers a fixed event; stands in for any row.
class ProbeElement : public GuiElementBase {
public:
    // The label is set directly; destroyed may be null when no count is wanted.
    ProbeElement(PlayerInput* input, std::string name, int* destroyed = nullptr)
        : GuiElementBase(input), destroyed(destroyed)
    {
        label = std::move(name);
    }
    ~ProbeElement() override
    {
        if (destroyed)
            ++*destroyed;
    }
    // Counts each call and answers whatever event the element holds, as set by SetEvent.
    const GuiEvent& ProcessInput() override
    {
        asked++;
        return event;
    }
    // Lets a list test see which rows were asked.
    int asked = 0;

private:
    int* destroyed;
};

// Disabled is grey 8 whether or not it is selected; enabled is 11 when selected and 15 otherwise.
TEST_F(WidgetsTest, TextColourRule)
{
    struct Case {
        bool selected, enabled;
        int32_t colour;
    } cases[] = {
        {true, false, 8},
        {false, false, 8},
        {true, true, 11},
        {false, true, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetElementTextColour(c.selected, c.enabled), c.colour) << c.selected << c.enabled;
}

TEST_F(WidgetsTest, BaseEnablesByIdAndTakesNoChildren)
{
    struct Case {
        uint16_t ownId, callId;
        bool disabled;
    } cases[] = {
        {7, 0, true},
        {7, 5, false},
        {5, 5, true},
    };
    // SetEnabled reaches an element when the id passed is 0 or its own id; any other id leaves it
    // as it was.
    for (const Case& c : cases) {
        GuiElementBase leaf(&input);
        leaf.SetId(c.ownId);
        leaf.SetEnabled(false, c.callId);
        EXPECT_EQ(leaf.IsEnabled(), !c.disabled) << c.ownId << " " << c.callId;
    }

    GuiElementBase leaf(&input);
    EXPECT_EQ(leaf.GetLabel(), "");
    int destroyed = 0;
    // A plain element cannot hold children, so the one passed in is destroyed at once.
    leaf.AddChild(std::make_unique<ProbeElement>(&input, "x", &destroyed), 1, 2, 0);
    EXPECT_EQ(destroyed, 1); // not kept: the leaf is no owner
    // Static text keeps no label, unlike buttons and setting rows.
    EXPECT_EQ(GuiElementStaticText(&input, "t", 14, &textList).GetLabel(), "");
}

TEST_F(WidgetsTest, ButtonAnswersOnReturnOnlyWhileEnabled)
{
    GuiElementButton button(&input, "Options", GuiEvent{GuiEventOpenPage, 4}, &textList);
    button.SetPosition(120, 30);
    EXPECT_EQ(button.GetLabel(), "Options");

    frames.Next({Down});
    // Down gives the empty event; Return gives the button's own event.
    EXPECT_EQ(button.ProcessInput(), GuiEvent{});
    frames.Next({Return});
    EXPECT_EQ(button.ProcessInput(), (GuiEvent{GuiEventOpenPage, 4}));
    EXPECT_EQ(DrawnRuns(button), (std::vector<TextRun>{{"Options", 120, 30, 15}}));

    button.SetEnabled(false, 0);
    // The Return frame is still current, so only the disabled state holds the event back.
    EXPECT_EQ(button.ProcessInput(), GuiEvent{});
    button.SetSelected(true);
    // Selected but disabled draws grey 8; once enabled again and selected it draws 11 with the new
    // label.
    EXPECT_EQ(DrawnRuns(button), (std::vector<TextRun>{{"Options", 120, 30, 8}}));
    button.SetEnabled(true, 0);
    button.SetLabel("Resume");
    EXPECT_EQ(DrawnRuns(button), (std::vector<TextRun>{{"Resume", 120, 30, 11}}));
}

TEST_F(WidgetsTest, StaticTextIsCentredInItsOwnColour)
{
    GuiElementStaticText title(&input, "Main Menu", 14, &textList);
    title.SetPosition(160, 12);
    title.SetSelected(true);
    title.SetEnabled(false, 0);
    frames.Next({Return});
    // Static text answers nothing, even on Return.
    EXPECT_EQ(title.ProcessInput(), GuiEvent{});
    const auto runs = DrawnRuns(title);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Main Menu");
    // Its own colour 14 holds although it is selected and disabled.
    EXPECT_EQ(runs[0].colour, 14);
    // Centred on its x: it starts half the text's width left of 160.
    EXPECT_EQ(runs[0].x, 160 - textList.GetTextWidth("Main Menu") / 2);
}

TEST_F(WidgetsTest, SettingEditorsChangeTheirVariableInPlace)
{
    ConsoleVariableBool& depthShading = settings.GetBool(SettingDepthShading);
    ConsoleVariableEnum& automap = settings.GetEnum(SettingAutomapMode);
    ConsoleVariableInt& fov = settings.GetInt(SettingFov);

    GuiElementBoolSelection boolRow(&input, &depthShading, 132, &textList);
    const bool before = depthShading.IsEnabled();
    frames.Next({Return});
    boolRow.ProcessInput();
    // Return flips the value; the Left press that follows leaves it flipped.
    EXPECT_NE(depthShading.IsEnabled(), before);
    frames.Next({Left});
    boolRow.ProcessInput();
    EXPECT_NE(depthShading.IsEnabled(), before);

    GuiElementEnumSelection enumRow(&input, &automap, 132, &textList);
    const size_t items = automap.GetItems().size();
    // Starting one before the last item lets two Returns show the wrap back to the first.
    automap.SetIndex(static_cast<uint8_t>(items - 2));
    frames.Next({Return});
    enumRow.ProcessInput();
    EXPECT_EQ(automap.GetIndex(), items - 1);
    frames.Next({Return});
    enumRow.ProcessInput();
    EXPECT_EQ(automap.GetIndex(), 0u); // past the last item back to the first
    frames.Next({Right});
    enumRow.ProcessInput();
    // Right leaves the enum index where it is.
    EXPECT_EQ(automap.GetIndex(), 0u);

    GuiElementIntSelection intRow(&input, &fov, 132, &textList);
    // Right adds one and Left takes one away, and Left wins when both are pressed; Return changes
    // nothing, and the value stays within its minimum and maximum.
    struct Step {
        std::initializer_list<int32_t> keys;
        int32_t start, expected;
    } steps[] = {
        {{Right}, 30, 31},
        {{Left}, 30, 29},
        {{Left, Right}, 30, 29}, // both in one frame: only the decrement
        {{Return}, 30, 30},
        {{Right}, fov.GetMaximum(), fov.GetMaximum()},
        {{Left}, fov.GetMinimum(), fov.GetMinimum()},
    };
    for (const Step& step : steps) {
        fov.SetValue(step.start);
        frames.Next(step.keys);
        // Every step answers the empty event.
        EXPECT_EQ(intRow.ProcessInput(), GuiEvent{});
        EXPECT_EQ(fov.GetValue(), step.expected) << "from " << step.start;
    }
}

TEST_F(WidgetsTest, SettingEditorsDrawLabelAndValue)
{
    ConsoleVariableBool& depthShading = settings.GetBool(SettingDepthShading);
    ConsoleVariableEnum& automap = settings.GetEnum(SettingAutomapMode);
    ConsoleVariableInt& sensitivity = settings.GetInt(SettingMouseSensitivity);
    depthShading.SetEnabled(true);
    sensitivity.SetValue(7);

    GuiElementBoolSelection boolRow(&input, &depthShading, 132, &textList);
    GuiElementEnumSelection enumRow(&input, &automap, 132, &textList);
    GuiElementIntSelection intRow(&input, &sensitivity, 95, &textList);
    for (GuiElementBase* row : {static_cast<GuiElementBase*>(&boolRow), static_cast<GuiElementBase*>(&enumRow),
                                static_cast<GuiElementBase*>(&intRow)})
        row->SetPosition(60, 40);
    boolRow.SetSelected(true);

    EXPECT_EQ(boolRow.GetLabel(), depthShading.GetLabel());
    // Only the selected bool row draws in 11; its value for true reads Enabled.
    EXPECT_EQ(DrawnRuns(boolRow), (std::vector<TextRun>{{depthShading.GetLabel(), 60, 40, 11}, {"Enabled", 192, 40, 11}}));
    EXPECT_EQ(DrawnRuns(enumRow),
              (std::vector<TextRun>{{automap.GetLabel(), 60, 40, 15}, {automap.GetItem().label, 192, 40, 15}}));
    EXPECT_EQ(DrawnRuns(intRow), (std::vector<TextRun>{{sensitivity.GetLabel(), 60, 40, 15}, {"7", 155, 40, 15}}));

    // Disabled: grey "Not supported", and Return does nothing.
    boolRow.SetEnabled(false, 0);
    enumRow.SetEnabled(false, 0);
    intRow.SetEnabled(false, 0);
    const uint8_t automapIndex = automap.GetIndex();
    // Return and Right together would change all three rows if they were enabled.
    frames.Next({Return, Right});
    boolRow.ProcessInput();
    enumRow.ProcessInput();
    intRow.ProcessInput();
    // The values set before the loop are untouched.
    EXPECT_TRUE(depthShading.IsEnabled());
    EXPECT_EQ(automap.GetIndex(), automapIndex);
    EXPECT_EQ(sensitivity.GetValue(), 7);
    EXPECT_EQ(DrawnRuns(boolRow),
              (std::vector<TextRun>{{depthShading.GetLabel(), 60, 40, 8}, {"Not supported", 192, 40, 8}}));
    EXPECT_EQ(DrawnRuns(intRow),
              (std::vector<TextRun>{{sensitivity.GetLabel(), 60, 40, 8}, {"Not supported", 155, 40, 8}}));
}

TEST_F(WidgetsTest, IntEditorDrawsNegativeValues)
{
    ConsoleVariableInt variable("Offset", "offset", -50, 50, -12);
    GuiElementIntSelection row(&input, &variable, 40, &textList);
    // Unpositioned, the row sits at 0, 0, so the value starts at its offset 40, minus sign
    // included.
    EXPECT_EQ(DrawnRuns(row), (std::vector<TextRun>{{"Offset", 0, 0, 15}, {"-12", 40, 0, 15}}));
}

TEST_F(WidgetsTest, KeyBinderWaitsThroughRefusedKeysAndBindsTheNextKey)
{
    KeyBindings& bindings = settings.GetKeyBindings();
    GuiElementBindKey binder(&input, &bindings, ControlAction::UsePotion, 95, &textList);
    binder.SetPosition(60, 30);
    binder.SetSelected(true);
    EXPECT_EQ(binder.GetLabel(), GetControlActionLabel(ControlAction::UsePotion));

    GuiPage page(&input);
    GuiElementBindKey* binderOnPage = nullptr;
    {
        // The page owns this binder; the raw pointer stays usable while the page lives.
        auto owned = std::make_unique<GuiElementBindKey>(&input, &bindings, ControlAction::UsePotion, 95, &textList);
        binderOnPage = owned.get();
        page.AddChild(std::move(owned), 60, 30, 0);
    }
    const GuiEvent started{GuiEventKeyBindingStarted, 0};

    frames.Next({Return});
    // Return starts waiting, and the page passes the binder's KeyBindingStarted answer on.
    EXPECT_EQ(page.ProcessInput(), started);
    EXPECT_TRUE(binderOnPage->IsWaitingForKey());

    frames.Next({Escape}); // reserved: refused, still waiting, and the page does not go back
    EXPECT_EQ(page.ProcessInput(), started);
    EXPECT_TRUE(binderOnPage->IsWaitingForKey());

    frames.Next({Return});
    // This binder outside the page shares the same bindings.
    EXPECT_EQ(binder.ProcessInput(), started);
    const auto waiting = DrawnRuns(binder);
    ASSERT_EQ(waiting.size(), 2u);
    // Selected and waiting, the value column shows the prompt at 60 + 95.
    EXPECT_EQ(waiting[1], (TextRun{"< Press key to bind >", 155, 30, 11}));

    frames.Next({'q'});
    EXPECT_EQ(binder.ProcessInput(), started); // the frame of the binding still answers started
    EXPECT_FALSE(binder.IsWaitingForKey());
    EXPECT_EQ(bindings.GetKeys().at('q'), ControlAction::UsePotion);
    // A frame with no keys ends the started answers.
    frames.Next();
    EXPECT_EQ(binder.ProcessInput(), GuiEvent{});
    EXPECT_EQ(DrawnRuns(binder), (std::vector<TextRun>{{GetControlActionLabel(ControlAction::UsePotion), 60, 30, 11},
                                                      {bindings.DescribeBindings(ControlAction::UsePotion), 155, 30, 11}}));
    // The description names the bound key as a capital.
    EXPECT_NE(bindings.DescribeBindings(ControlAction::UsePotion).find("Q"), std::string::npos);

    // A waiting binder that is not selected shows the bindings, not the prompt.
    frames.Next({Return});
    // Return starts waiting again before the selection is dropped.
    binder.ProcessInput();
    binder.SetSelected(false);
    EXPECT_EQ(DrawnRuns(binder)[1].text, bindings.DescribeBindings(ControlAction::UsePotion));
}

TEST_F(WidgetsTest, KeyBinderTakesAHeldMouseButtonWhenNoKeyBinds)
{
    KeyBindings& bindings = settings.GetKeyBindings();
    GuiElementBindKey binder(&input, &bindings, ControlAction::Strafe, 95, &textList);
    frames.Next({Return});
    binder.ProcessInput();
    frames.Next({Escape}, {1}); // Escape is refused, so the held left button binds
    binder.ProcessInput();
    EXPECT_FALSE(binder.IsWaitingForKey());
    // Mouse bindings are kept apart from key bindings and are looked up by button number.
    EXPECT_EQ(bindings.GetMouseButtons().at(1), ControlAction::Strafe);

    // Disabled: Return does nothing and the answer is None.
    binder.SetEnabled(false, 0);
    frames.Next({Return});
    EXPECT_EQ(binder.ProcessInput(), GuiEvent{});
    EXPECT_FALSE(binder.IsWaitingForKey());
}

TEST_F(WidgetsTest, EditFieldLimitsLengthAndTypesCapitals)
{
    std::string name = "OLD";
    // The field edits name through the pointer, shows the placeholder while not editing, allows 20
    // characters and answers SaveGame on Return.
    GuiElementEditText field(&input, &name, "<< new saved game >>", 20, &textList, GuiEvent{GuiEventSaveGame, -1});
    field.SetPosition(60, 30);
    const GuiEvent editingEvent{GuiEventEditingText, 0};
    // Not editing, it draws the placeholder rather than OLD.
    EXPECT_EQ(DrawnRuns(field), (std::vector<TextRun>{{"<< new saved game >>", 60, 30, 15}}));

    frames.Next({Return});
    // Return starts editing and empties the text.
    EXPECT_EQ(field.ProcessInput(), editingEvent);
    EXPECT_EQ(name, "");
    const std::string letters = "abcdefghijklmnopqrstuvwxy";
    for (char c : letters) {
        frames.Next({c});
        EXPECT_EQ(field.ProcessInput(), editingEvent);
    }
    // 25 letters are typed and 20 kept, all as capitals.
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRST");
    frames.Next({Backspace});
    field.ProcessInput();
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRS");
    frames.Next({'7'});
    field.ProcessInput();
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRS7");
    frames.Next({'-'}); // neither letter nor digit
    field.ProcessInput();
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRS7");
    field.SetSelected(true);
    // Selected while editing, it adds an underscore cursor and draws in 11.
    EXPECT_EQ(DrawnRuns(field), (std::vector<TextRun>{{"ABCDEFGHIJKLMNOPQRS7_", 60, 30, 11}}));

    // Disabled while editing: no key handled, still answers EditingText, never drawn grey.
    field.SetEnabled(false, 0);
    frames.Next({Backspace});
    EXPECT_EQ(field.ProcessInput(), editingEvent);
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRS7");
    EXPECT_EQ(DrawnRuns(field)[0].colour, 11);
    field.SetEnabled(true, 0);

    frames.Next({Return});
    // Return with text in the field ends editing and answers the field's own event.
    EXPECT_EQ(field.ProcessInput(), (GuiEvent{GuiEventSaveGame, -1}));
    frames.Next();
    EXPECT_EQ(field.ProcessInput(), GuiEvent{});
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOPQRS7");
    // Once editing ends, the placeholder is drawn again although the text is kept.
    EXPECT_EQ(DrawnRuns(field)[0].text, "<< new saved game >>");

    // Return with the text empty keeps editing.
    frames.Next({Return});
    // Return starts editing again, which empties the text as it did at the start.
    field.ProcessInput();
    for (int i = 0; i < 2; i++) {
        frames.Next({Return});
        EXPECT_EQ(field.ProcessInput(), editingEvent);
        EXPECT_TRUE(field.IsEditing());
    }
}

TEST_F(WidgetsTest, EscapeInAnEditFieldEmptiesItAndTheSameEscapeLeavesThePage)
{
    std::string name;
    GuiPage page(&input);
    page.AddChild(std::make_unique<GuiElementEditText>(&input, &name, "<< new >>", 20, &textList,
                                                       GuiEvent{GuiEventSaveGame, -1}),
                  60, 30, 0);
    frames.Next({Return});
    EXPECT_EQ(page.ProcessInput().kind, GuiEventEditingText);
    frames.Next({'a'});
    page.ProcessInput();
    EXPECT_EQ(name, "A");
    frames.Next({Escape});
    // The field empties on Escape, and the page answers Back in that same frame.
    EXPECT_EQ(page.ProcessInput(), (GuiEvent{GuiEventBack, 0}));
    EXPECT_EQ(name, "");
}

// Rows are ProbeElements the list owns, and rows keeps raw pointers to them; each MakeList refills
// rows for the new list.
class ListTest : public WidgetsTest {
protected:
    std::vector<ProbeElement*> rows;
    Picture cursor{77, 16, 16, 16, 16};

    std::unique_ptr<GuiElementList> MakeList(const std::vector<std::string>& labels, uint16_t visible = 8)
    {
        // As the tests below show, rows come out 10 pixels apart and arrow moves answer PlaySound
        // 3.
        auto list = std::make_unique<GuiElementList>(&input, visible, 10, &cursor, 3);
        list->SetPosition(60, 30);
        rows.clear();
        for (const std::string& rowLabel : labels) {
            auto row = std::make_unique<ProbeElement>(&input, rowLabel);
            rows.push_back(row.get());
            // The 99, 99 given here are replaced, since the list places each visible row itself.
            list->AddChild(std::move(row), 99, 99, 0);
        }
        return list;
    }
};

TEST_F(ListTest, ArrowsWrapAndScrollTheWindow)
{
    auto list = MakeList({"", "", "", "", "", "", "", "", "", ""});
    // Each arrow press answers this sound event.
    const GuiEvent sound{GuiEventPlaySound, 3};
    struct Step {
        int32_t key;
        uint16_t selected, first;
    } steps[] = {
        {Up, 9, 2},   // wraps to the last row; rows 2-9 shown
        {Down, 0, 0}, // wraps to the first row; rows 0-7 shown
        {Down, 1, 0},
        {Up, 0, 0},
    };
    for (const Step& step : steps) {
        frames.Next({step.key});
        EXPECT_EQ(list->ProcessInput(), sound);
        EXPECT_EQ(list->GetSelectedIndex(), step.selected);
        EXPECT_EQ(list->GetFirstVisible(), step.first);
    }
    // Eight Downs from row 0 reach row 8, which scrolls the window to start at 8 - 8 + 1 = 1.
    for (int i = 0; i < 8; i++) {
        frames.Next({Down});
        list->ProcessInput();
    }
    EXPECT_EQ(list->GetSelectedIndex(), 8);
    EXPECT_EQ(list->GetFirstVisible(), 1);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(rows[1 + i]->GetY(), 30 + i * 10);
    EXPECT_EQ(rows[8]->GetX(), 60);
    EXPECT_TRUE(rows[8]->IsSelected());
    EXPECT_FALSE(rows[7]->IsSelected());

    // The cursor's y counts rows from the first shown one, without the list's own y.
    renderer.ClearCalls();
    list->Draw(renderer);
    const auto pictures = renderer.CallsNamed("Render2DPicture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->object, &cursor);
    // Row 8 is 7 rows below row 1, the first one shown, giving y 7 × 10 + 4.
    EXPECT_EQ(pictures[0]->args, (std::vector<int64_t>{20, 7 * 10 + 4}));
}

TEST_F(ListTest, OnlyTheSelectedRowIsAskedAndItsAnswerKeepsTheArrows)
{
    auto list = MakeList({"", "", ""});
    rows[0]->SetEvent(GuiEventEditingText, 0);
    frames.Next({Down});
    // The selected row's event is passed on and the Down is not acted on, so the selection stays
    // at 0.
    EXPECT_EQ(list->ProcessInput(), (GuiEvent{GuiEventEditingText, 0}));
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    EXPECT_EQ(rows[0]->asked, 1);
    EXPECT_EQ(rows[1]->asked, 0);
}

TEST_F(ListTest, FirstLetterJumpSkipsTheSelectedRowAndDoesNotCountAsAMove)
{
    auto list = MakeList({"Video Options", "Sound Options"});
    frames.Next({Down});
    list->ProcessInput();
    ASSERT_EQ(list->GetSelectedIndex(), 1);
    frames.Next({'v'});
    // A jump answers the empty event, not the arrow sound.
    EXPECT_EQ(list->ProcessInput(), GuiEvent{});
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    frames.Next({Down});
    list->ProcessInput();
    frames.Next({'s'});
    list->ProcessInput();
    // From row 1, 's' finds no other row starting with S, so row 1 stays selected.
    EXPECT_EQ(list->GetSelectedIndex(), 1);

    auto single = MakeList({"Video Options"});
    frames.Next({'v'});
    EXPECT_EQ(single->ProcessInput(), GuiEvent{});
    // The only match is the selected row itself, which is skipped, so nothing moves.
    EXPECT_EQ(single->GetSelectedIndex(), 0);

    // Searching starts after the selected row and wraps; rows without a capital are skipped;
    // a jump past the window scrolls it.
    auto many = MakeList({"Apple", "alpha", "", "Berry", "Avocado", "Cherry", "Date", "Egg", "Fig", "Grape"}, 4);
    frames.Next({'a'});
    many->ProcessInput();
    // From Apple, 'a' passes alpha (no capital), the empty row and Berry to reach Avocado at 4;
    // with 4 rows shown, the window starts at 4 - 4 + 1 = 1.
    EXPECT_EQ(many->GetSelectedIndex(), 4);
    EXPECT_EQ(many->GetFirstVisible(), 1);
    frames.Next({'a'});
    many->ProcessInput();
    // Searching on from 4 wraps to Apple at 0 and scrolls back to 0.
    EXPECT_EQ(many->GetSelectedIndex(), 0);
    EXPECT_EQ(many->GetFirstVisible(), 0);
    frames.Next({'g'});
    many->ProcessInput();
    // Grape at 9 puts the window at 9 - 4 + 1 = 6.
    EXPECT_EQ(many->GetSelectedIndex(), 9);
    EXPECT_EQ(many->GetFirstVisible(), 6);
}

TEST_F(ListTest, EmptyListAnswersNoneAndDrawsOnlyItsCursor)
{
    auto list = MakeList({});
    frames.Next({Up, Down, 'a'});
    // With no rows, arrows and letters do nothing.
    EXPECT_EQ(list->ProcessInput(), GuiEvent{});
    list->Draw(renderer);
    // The cursor picture is still drawn.
    EXPECT_EQ(renderer.Count("Render2DPicture"), 1u);
}

TEST_F(ListTest, RowsReachedThroughTheListIdAndEnabledById)
{
    GuiPage page(&input);
    auto list = MakeList({"One"});
    list->SetId(1);
    GuiElementList* listOnPage = list.get();
    // Parent id 0 is the page itself, which places the list at 60, 30.
    page.AddChild(std::move(list), 60, 30, 0);
    EXPECT_EQ(listOnPage->GetX(), 60);

    auto added = std::make_unique<ProbeElement>(&input, "Two");
    added->SetId(9);
    ProbeElement* two = added.get();
    // Parent id 1 is the list's id, so this child becomes the list's second row.
    page.AddChild(std::move(added), 0, 0, 1);
    ASSERT_EQ(listOnPage->GetRowCount(), 2u);
    EXPECT_EQ(listOnPage->GetRow(1), two);

    // Id 9 is found inside the list and disables that row, not the list.
    page.SetEnabled(false, 9);
    EXPECT_FALSE(two->IsEnabled());
    EXPECT_TRUE(listOnPage->IsEnabled());
    // Disabling the list by its id leaves its rows and the page enabled.
    page.SetEnabled(false, 1);
    EXPECT_FALSE(listOnPage->IsEnabled());
    EXPECT_TRUE(page.IsEnabled());
    EXPECT_TRUE(rows[0]->IsEnabled());

    // A parent id that nothing has: the child is destroyed, not kept.
    int destroyed = 0;
    page.AddChild(std::make_unique<ProbeElement>(&input, "Lost", &destroyed), 0, 0, 42);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(listOnPage->GetRowCount(), 2u);
}
}
