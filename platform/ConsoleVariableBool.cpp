/*
 * Stores the switch as the shared "Enabled" and "Disabled" texts, so the ini file and the menus
 * use the same words and a written value reads back unchanged.
 */
#include "platform/ConsoleVariableBool.h"

namespace {
// Function-local statics are built on first use and returned by reference, so GetDisplayText never
// allocates.
const std::string& EnabledText()
{
    static const std::string text = "Enabled";
    return text;
}

const std::string& DisabledText()
{
    static const std::string text = "Disabled";
    return text;
}
}

ConsoleVariableBool::ConsoleVariableBool(std::string label, std::string iniKey, bool defaultValue)
    : ConsoleVariable(std::move(label), std::move(iniKey)), value(defaultValue), defaultValue(defaultValue)
{
}

std::string ConsoleVariableBool::GetIniValue() const { return GetDisplayText(); }

void ConsoleVariableBool::SetIniValue(const std::string& text) { value = text == "true" || text == EnabledText(); }

const std::string& ConsoleVariableBool::GetDisplayText() const { return value ? EnabledText() : DisabledText(); }
