/*
 * Keeps a whole number inside its minimum and maximum: every change goes through the clamp in
 * SetValue. Increment and Decrement step by one without overflowing int32. Ini text that does not
 * parse gives 0, which SetValue then clamps into the range.
 */
#include "platform/ConsoleVariableInt.h"

#include <limits>

ConsoleVariableInt::ConsoleVariableInt(std::string label, std::string iniKey, int32_t minimum, int32_t maximum,
                                       int32_t defaultValue)
    : ConsoleVariable(std::move(label), std::move(iniKey)), minimum(minimum), maximum(maximum), value(defaultValue),
      defaultValue(defaultValue)
{
}

std::string ConsoleVariableInt::GetIniValue() const { return std::to_string(value); }

void ConsoleVariableInt::SetValue(int32_t v)
{
    // Minimum first, then maximum: a range whose minimum exceeds its maximum gives the maximum.
    if (v < minimum)
        v = minimum;
    if (v > maximum)
        v = maximum;
    value = v;
}

void ConsoleVariableInt::Increment()
{
    // At the int32 maximum the step is skipped, but the value still passes through SetValue, so an
    // out-of-range default is pulled into range.
    if (value < std::numeric_limits<int32_t>::max())
        SetValue(value + 1);
    else
        SetValue(value);
}

void ConsoleVariableInt::Decrement()
{
    if (value > std::numeric_limits<int32_t>::min())
        SetValue(value - 1);
    else
        SetValue(value);
}

int32_t ConsoleVariableInt::ParseIniInteger(const std::string& text)
{
    size_t i = 0;
    // A space and the characters from tab to carriage return (tab, line feed, vertical tab, form
    // feed, carriage return) count as white space.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        i++;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        i++;
    }
    // The magnitude may reach 2^31 for the most negative value; anything larger fails.
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t magnitude = 0;
    bool anyDigit = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++) {
        anyDigit = true;
        magnitude = magnitude * 10 + (text[i] - '0');
        // The test runs after each digit, so the int64 never grows far past the limit. For
        // example, "2147483648" fails without a sign but gives -2147483648 with a minus.
        if (magnitude > limit)
            return 0;
    }
    if (!anyDigit)
        return 0;
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
