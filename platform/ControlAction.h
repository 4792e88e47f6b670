#pragma once
#include <cstdint>
#include <map>
#include <string>

// What the player does, independent of the key or button that does it.
enum class ControlAction : int32_t {
    None = 0,
    MoveForward = 1,
    MoveBackward = 2,
    TurnLeft = 3,
    TurnRight = 4,
    QuickTurn = 5,
    Strafe = 6,
    StrafeLeft = 7,
    StrafeRight = 8,
    Shoot = 9,
    ShootZappper = 10,
    ShootXterm = 11,
    UsePotion = 12,
    Run = 13,
    Automap = 14,
};

// Actions 0 to 14; the bindable ones are 1 to 14.
constexpr int32_t ControlActionCount = 15;

// Each action's name in the ini file and in the menus, in ascending action order.
const std::map<ControlAction, std::string>& GetControlActionLabels();
// The label of one action; empty text for a value outside 0-14.
const std::string& GetControlActionLabel(ControlAction action);
// The first action whose label equals the text exactly (case counts); None when none does.
ControlAction ParseControlAction(const std::string& text);
