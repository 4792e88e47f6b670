#pragma once
#include "platform/ConsoleVariable.h"

// A setting that is on or off, written "Enabled" or "Disabled".
class ConsoleVariableBool : public ConsoleVariable {
public:
    ConsoleVariableBool(std::string label, std::string iniKey, bool defaultValue);

    std::string GetIniValue() const override;
    // Only the exact texts "true" and "Enabled" switch it on; anything else switches it off.
    void SetIniValue(const std::string& text) override;
    void ResetToDefault() override { value = defaultValue; }

    bool IsEnabled() const { return value; }
    void SetEnabled(bool enabled) { value = enabled; }
    void Toggle() { value = !value; }
    // "Enabled" or "Disabled", shared by the whole program.
    const std::string& GetDisplayText() const;

private:
    bool value;
    bool defaultValue;
};
