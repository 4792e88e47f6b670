/*
 * Holds a text that the ini file stores verbatim; reading and writing pass it through unchanged,
 * and a reset restores the constructor's default.
 */
#pragma once
#include "platform/ConsoleVariable.h"

// A text setting (the remembered game folders).
class ConsoleVariableString : public ConsoleVariable {
public:
    // `value` is declared first, so it is copied from `defaultValue` before that is moved from.
    ConsoleVariableString(std::string label, std::string iniKey, std::string defaultValue)
        : ConsoleVariable(std::move(label), std::move(iniKey)), value(defaultValue), defaultValue(std::move(defaultValue))
    {
    }

    std::string GetIniValue() const override { return value; }
    void SetIniValue(const std::string& text) override { value = text; }
    void ResetToDefault() override { value = defaultValue; }

    const std::string& GetValue() const { return value; }

private:
    std::string value;
    std::string defaultValue;
};
