/*
 * Maps each control action to its ini and menu label through one table built on first use. Lookup
 * by action is a map search; lookup by label is a linear scan in ascending action order.
 */
#include "platform/ControlAction.h"

const std::map<ControlAction, std::string>& GetControlActionLabels()
{
    static const std::map<ControlAction, std::string> labels = {
        {ControlAction::None, "None"},
        {ControlAction::MoveForward, "MoveForward"},
        {ControlAction::MoveBackward, "MoveBackward"},
        {ControlAction::TurnLeft, "TurnLeft"},
        {ControlAction::TurnRight, "TurnRight"},
        {ControlAction::QuickTurn, "QuickTurn"},
        {ControlAction::Strafe, "Strafe"},
        {ControlAction::StrafeLeft, "StrafeLeft"},
        {ControlAction::StrafeRight, "StrafeRight"},
        {ControlAction::Shoot, "Shoot"},
        {ControlAction::ShootZappper, "ShootZappper"},
        {ControlAction::ShootXterm, "ShootXterm"},
        {ControlAction::UsePotion, "UsePotion"},
        {ControlAction::Run, "Run"},
        {ControlAction::Automap, "Automap"},
    };
    return labels;
}

const std::string& GetControlActionLabel(ControlAction action)
{
    // The returned reference must outlive the call, so an unknown action gets a static empty
    // string rather than a temporary.
    static const std::string none;
    const auto& labels = GetControlActionLabels();
    const auto it = labels.find(action);
    return it == labels.end() ? none : it->second;
}

ControlAction ParseControlAction(const std::string& text)
{
    // The scan runs in action order, so the text "None" and any unknown text both give None.
    for (const auto& [action, label] : GetControlActionLabels()) {
        if (label == text)
            return action;
    }
    return ControlAction::None;
}
