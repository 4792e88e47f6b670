#pragma once
#include "platform/ConsoleVariable.h"

#include <cstdint>

// A whole-number setting kept inside its range on every change (construction and reset
// take the default as it is).
class ConsoleVariableInt : public ConsoleVariable {
public:
    ConsoleVariableInt(std::string label, std::string iniKey, int32_t minimum, int32_t maximum, int32_t defaultValue);

    std::string GetIniValue() const override;
    // Reads a decimal number (see ParseIniInteger), then clamps it.
    void SetIniValue(const std::string& text) override { SetValue(ParseIniInteger(text)); }
    void ResetToDefault() override { value = defaultValue; }

    int32_t GetValue() const { return value; }
    int32_t GetMinimum() const { return minimum; }
    int32_t GetMaximum() const { return maximum; }
    void SetValue(int32_t v);
    void Increment();
    void Decrement();

    // Leading white space, an optional sign, then decimal digits up to the first other
    // character. 0 when there is no digit or the number does not fit 32 signed bits.
    static int32_t ParseIniInteger(const std::string& text);

private:
    int32_t minimum;
    int32_t maximum;
    int32_t value;
    int32_t defaultValue;
};
