/*
 * Checks the key and mouse-button bindings: the default table, how binding moves a key or button
 * between actions, which keys and buttons are refused, and the text and name lookups. The helpers
 * copy each returned list into a vector so EXPECT_EQ can compare it with a braced list and print
 * it on failure. The checks read two sides of one state: the lists per action, and the maps from
 * keycode or button to action, in which an unbound entry stays and maps to None.
 */
#include "platform/KeyBindings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {
using Keys = std::vector<int32_t>;
using Buttons = std::vector<uint8_t>;

// Keeps the order the bindings report, so expected lists must name keys in the order they were
// bound.
Keys BoundKeys(const KeyBindings& bindings, ControlAction action)
{
    const auto list = bindings.GetBoundKeys(action);
    return Keys(list.begin(), list.end());
}

Buttons BoundButtons(const KeyBindings& bindings, ControlAction action)
{
    const auto list = bindings.GetBoundMouseButtons(action);
    return Buttons(list.begin(), list.end());
}

// A key missing from the map and a key kept there but unbound both come back as None, so callers
// cannot tell the two apart through this helper.
ControlAction KeyAction(const KeyBindings& bindings, int32_t keycode)
{
    const auto it = bindings.GetKeys().find(keycode);
    return it == bindings.GetKeys().end() ? ControlAction::None : it->second;
}
}

TEST(KeyBindingsTest, DefaultsBindEveryActionAsListed)
{
    const KeyBindings bindings;
    const struct {
        ControlAction action;
        Keys keys;
        Buttons buttons;
    } rows[] = {
        {ControlAction::MoveForward, {SDLK_w, SDLK_UP}, {}},
        {ControlAction::MoveBackward, {SDLK_s, SDLK_DOWN}, {}},
        {ControlAction::TurnLeft, {SDLK_LEFT}, {}},
        {ControlAction::TurnRight, {SDLK_RIGHT}, {}},
        {ControlAction::QuickTurn, {SDLK_TAB, SDLK_v}, {}},
        {ControlAction::Strafe, {SDLK_RALT}, {}},
        {ControlAction::StrafeLeft, {SDLK_a}, {}},
        {ControlAction::StrafeRight, {SDLK_d}, {}},
        {ControlAction::Shoot, {SDLK_RCTRL}, {1}},
        {ControlAction::ShootZappper, {SDLK_z}, {2}},
        {ControlAction::ShootXterm, {SDLK_x}, {3}},
        {ControlAction::UsePotion, {SDLK_SPACE, SDLK_c}, {}},
        {ControlAction::Run, {SDLK_RSHIFT}, {}},
        {ControlAction::Automap, {SDLK_o}, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(BoundKeys(bindings, row.action), row.keys) << GetControlActionLabel(row.action);
        EXPECT_EQ(BoundButtons(bindings, row.action), row.buttons) << GetControlActionLabel(row.action);
    }
    // 18 is the sum of the keys in the rows (2+2+1+1+2+1+1+1+1+1+1+2+1+1), so the map holds
    // exactly the listed keys and no others.
    EXPECT_EQ(bindings.GetKeys().size(), 18u);
    // Five entries although only buttons 1, 2 and 3 are bound: the rest are present and map to
    // None.
    EXPECT_EQ(bindings.GetMouseButtons().size(), 5u);
    // at() throws on a missing key, so this also checks that button 4 has an entry.
    EXPECT_EQ(bindings.GetMouseButtons().at(4), ControlAction::None);
}

TEST(KeyBindingsTest, ActionWithTwoBindingsKeepsOnlyTheNewOne)
{
    KeyBindings bindings;
    // MoveForward already had two keys, w and Up; a third binding replaces both rather than
    // dropping just one.
    EXPECT_TRUE(bindings.BindKey(ControlAction::MoveForward, SDLK_e));
    EXPECT_EQ(BoundKeys(bindings, ControlAction::MoveForward), (Keys{SDLK_e}));
    // Unbound keys stay in the map bound to None.
    EXPECT_EQ(bindings.GetKeys().at(SDLK_UP), ControlAction::None);
    EXPECT_EQ(bindings.GetKeys().at(SDLK_w), ControlAction::None);

    // With fewer than two the action keeps what it has; a key it already has stays single.
    EXPECT_TRUE(bindings.BindKey(ControlAction::MoveForward, SDLK_e));
    EXPECT_EQ(BoundKeys(bindings, ControlAction::MoveForward), (Keys{SDLK_e}));
    // Binding f to an action holding only e appends it, so the list keeps binding order: {e, f}.
    EXPECT_TRUE(bindings.BindKey(ControlAction::MoveForward, SDLK_f));
    EXPECT_EQ(BoundKeys(bindings, ControlAction::MoveForward), (Keys{SDLK_e, SDLK_f}));

    // AddDefaults fills up only actions below two and only from free keys.
    bindings.BindKey(ControlAction::TurnLeft, SDLK_v); // QuickTurn loses v
    // Worked through: MoveForward has two keys and is left alone; TurnLeft has only v and gains
    // its default Left after it; QuickTurn has only Tab and cannot take back v, which TurnLeft now
    // holds, so it stays at Tab.
    bindings.AddDefaults();
    EXPECT_EQ(BoundKeys(bindings, ControlAction::MoveForward), (Keys{SDLK_e, SDLK_f}));
    EXPECT_EQ(BoundKeys(bindings, ControlAction::TurnLeft), (Keys{SDLK_v, SDLK_LEFT}));
    EXPECT_EQ(BoundKeys(bindings, ControlAction::QuickTurn), (Keys{SDLK_TAB}));
}

TEST(KeyBindingsTest, BindingTakesKeysAndButtonsFromOtherActions)
{
    KeyBindings bindings;
    // The limit of two counts keys and buttons together: MoveForward's w and Up go, and Shoot,
    // which held RCtrl plus button 1, loses the button but keeps its key.
    EXPECT_TRUE(bindings.BindMouseButton(ControlAction::MoveForward, 1));
    EXPECT_EQ(BoundKeys(bindings, ControlAction::MoveForward), Keys{});
    EXPECT_EQ(BoundButtons(bindings, ControlAction::MoveForward), (Buttons{1}));
    EXPECT_EQ(BoundKeys(bindings, ControlAction::Shoot), (Keys{SDLK_RCTRL}));
    EXPECT_EQ(BoundButtons(bindings, ControlAction::Shoot), Buttons{});

    // UsePotion's Space and c are both dropped, and x is taken from ShootXterm, which is left with
    // only its mouse button 3.
    EXPECT_TRUE(bindings.BindKey(ControlAction::UsePotion, SDLK_x));
    EXPECT_EQ(BoundKeys(bindings, ControlAction::UsePotion), (Keys{SDLK_x}));
    EXPECT_EQ(KeyAction(bindings, SDLK_c), ControlAction::None);
    EXPECT_EQ(KeyAction(bindings, SDLK_SPACE), ControlAction::None);
    EXPECT_EQ(BoundKeys(bindings, ControlAction::ShootXterm), Keys{});
    EXPECT_EQ(BoundButtons(bindings, ControlAction::ShootXterm), (Buttons{3}));

    // Binding to None unbinds and keeps the entry.
    EXPECT_TRUE(bindings.BindMouseButton(ControlAction::None, 3));
    EXPECT_EQ(bindings.GetMouseButtons().at(3), ControlAction::None);
    // With its key and its button both gone, ShootXterm describes as an empty string.
    EXPECT_EQ(bindings.DescribeBindings(ControlAction::ShootXterm), "");
}

TEST(KeyBindingsTest, ReservedKeysAndUnknownButtonsAreRefused)
{
    KeyBindings bindings;
    for (const int32_t keycode : {SDLK_ESCAPE, SDLK_F1, SDLK_F5, SDLK_F10, SDLK_1, SDLK_3, SDLK_8, SDLK_BACKQUOTE,
                                  SDLK_BACKSPACE}) {
        // A refused key is not even added to the map as None.
        EXPECT_FALSE(bindings.BindKey(ControlAction::Run, keycode)) << keycode;
        EXPECT_EQ(bindings.GetKeys().count(keycode), 0u) << keycode;
    }
    EXPECT_EQ(BoundKeys(bindings, ControlAction::Run), (Keys{SDLK_RSHIFT}));
    // The refusal covers particular keys, not whole rows: 1, 3 and 8 are refused while 9 and 0 are
    // accepted, and F1, F5 and F10 are refused while F11 is accepted.
    for (const int32_t keycode : {SDLK_9, SDLK_0, SDLK_F11, SDLK_RETURN})
        EXPECT_TRUE(bindings.BindKey(ControlAction::Automap, keycode)) << keycode;
    // 0, 6 and 255 all fall outside the known buttons, and refusing them adds no entry.
    for (const uint8_t button : {0, 6, 255})
        EXPECT_FALSE(bindings.BindMouseButton(ControlAction::Run, button)) << int(button);
    EXPECT_EQ(bindings.GetMouseButtons().size(), 5u);
}

TEST(KeyBindingsTest, DescriptionsAndNames)
{
    KeyBindings bindings;
    // Keys come first, then buttons, joined by " or ", each under its display name.
    EXPECT_EQ(bindings.DescribeBindings(ControlAction::Shoot), "Right Ctrl or Left Mouse");
    EXPECT_EQ(bindings.DescribeBindings(ControlAction::MoveForward), "W or Up");
    bindings.Clear();
    EXPECT_EQ(bindings.DescribeBindings(ControlAction::Shoot), "");

    // Indexed by button number; 0 and 6 lie outside the known buttons and give an empty name.
    const char* names[] = {"", "Left Mouse", "Middle Mouse", "Right Mouse", "X1 Mouse", "X2 Mouse", ""};
    for (uint8_t button = 0; button <= 6; button++)
        EXPECT_EQ(GetMouseButtonName(button), names[button]);

    EXPECT_EQ(ParseControlAction("ShootZappper"), ControlAction::ShootZappper);
    EXPECT_EQ(ParseControlAction("Automap"), ControlAction::Automap);
    // Matching is exact: a different case or a trailing space gives None, just as an unknown word
    // does.
    EXPECT_EQ(ParseControlAction("shoot"), ControlAction::None);
    EXPECT_EQ(ParseControlAction("Shoot "), ControlAction::None);
    // "None" parses to None too, so a None result alone cannot tell a valid entry from a bad one.
    EXPECT_EQ(ParseControlAction("None"), ControlAction::None);
    EXPECT_EQ(GetControlActionLabels().size(), 15u);
    // With 15 labels, the value 15 lies past them and its label comes back empty rather than
    // failing.
    EXPECT_EQ(GetControlActionLabel(static_cast<ControlAction>(15)), "");
}

// The ini file is read before SDL starts, so key names must work without it.
TEST(KeyBindingsTest, KeyNamesResolveBeforeSdlStarts)
{
    // Checking before and after shows that GetKeyName and SDL_GetKeyFromName neither need SDL
    // started nor start it.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
    EXPECT_EQ(GetKeyName(SDLK_RCTRL), "Right Ctrl");
    EXPECT_EQ(GetKeyName(SDLK_w), "W");
    EXPECT_EQ(GetKeyName(SDLK_EQUALS), "=");
    EXPECT_EQ(SDL_GetKeyFromName("Up"), SDLK_UP);
    EXPECT_EQ(SDL_GetKeyFromName("W"), SDLK_w);
    EXPECT_EQ(SDL_GetKeyFromName("Right Shift"), SDLK_RSHIFT);
    EXPECT_EQ(SDL_GetKeyFromName("="), SDLK_EQUALS);
    // Mouse button names and unknown words are not key names; SDL reports both as SDLK_UNKNOWN.
    EXPECT_EQ(SDL_GetKeyFromName("Left Mouse"), SDLK_UNKNOWN);
    EXPECT_EQ(SDL_GetKeyFromName("fov"), SDLK_UNKNOWN);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}
