/*
 * Tests the bool, enum, integer and string console variables: how each turns ini text into its
 * value, writes the value back as ini text, steps through its values and returns to its default.
 */
#include "platform/ConsoleVariableBool.h"
#include "platform/ConsoleVariableEnum.h"
#include "platform/ConsoleVariableInt.h"
#include "platform/ConsoleVariableString.h"

#include <gtest/gtest.h>

TEST(ConsoleVariableTest, BoolAcceptsOnlyTheExactTrueTexts)
{
    const struct {
        const char* text;
        bool enabled;
    } cases[] = {
        {"true", true},   {"Enabled", true},   {"TRUE", false},  {"enabled", false}, {"1", false},
        {"yes", false},   {"", false},         {" true", false}, {"Enabled\r", false},
    };
    for (const auto& c : cases) {
        // Each variable starts at the opposite of the expected result, so a case passes only if
        // SetIniValue sets it; any text but the exact "true" or "Enabled" disables.
        ConsoleVariableBool variable("Label", "key", !c.enabled);
        variable.SetIniValue(c.text);
        EXPECT_EQ(variable.IsEnabled(), c.enabled) << '"' << c.text << '"';
        // Whatever text was read, the ini text written back is "Enabled" or "Disabled".
        EXPECT_EQ(variable.GetIniValue(), c.enabled ? "Enabled" : "Disabled");
    }
    ConsoleVariableBool variable("Label", "key", true);
    variable.Toggle();
    EXPECT_EQ(variable.GetDisplayText(), "Disabled");
    variable.ResetToDefault();
    EXPECT_TRUE(variable.IsEnabled());
}

TEST(ConsoleVariableTest, EnumMatchesIniTextOrAlternativeAndKeepsItsIndexInRange)
{
    const auto make = [] {
        // Each item lists a label, its ini text and an alternative text that also selects it; text
        // that matches neither leaves the index as it was.
        return ConsoleVariableEnum("Show frame rate", "showfps",
                                   {{"Off", "off", "false"}, {"Minimal", "minimal", "true"}, {"Extended", "extended", ""}}, 0);
    };
    const struct {
        const char* text;
        uint8_t index;
    } cases[] = {
        {"minimal", 1}, {"true", 1}, {"false", 0}, {"extended", 2},
        {"", 2},        // the first item whose alternative is empty
        {"Minimal", 0}, // case counts: unchanged
        {" off", 0},    // nothing is trimmed: unchanged
    };
    for (const auto& c : cases) {
        ConsoleVariableEnum variable = make();
        variable.SetIniValue(c.text);
        EXPECT_EQ(variable.GetIndex(), c.index) << '"' << c.text << '"';
    }

    ConsoleVariableEnum variable = make();
    // Index 3 is past the three items; the index reads 0 afterwards.
    variable.SetIndex(3);
    EXPECT_EQ(variable.GetIndex(), 0);
    variable.SetIndex(2);
    EXPECT_EQ(variable.GetItem().label, "Extended");
    EXPECT_EQ(variable.GetIniValue(), "extended");
    // Next from the last item wraps round to the first.
    variable.Next();
    EXPECT_EQ(variable.GetIndex(), 0);
    variable.Next();
    variable.ResetToDefault();
    EXPECT_EQ(variable.GetIndex(), 0);
}

TEST(ConsoleVariableTest, IntParsesDecimalTextAndClamps)
{
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"42", 42},          {" 42", 42},         {"\t+30x", 30},     {"30abc", 30},       {"-7", 20},
        {"abc", 20},         {"", 20},            {"300", 45},        {"2147483648", 20},  {"4294967321", 20},
        {"99999999999999999999", 20},             {"+", 20},          {"- 30", 20},        {"33\r", 33},
        {"0000000000000000000044", 44},
    };
    for (const auto& c : cases) {
        // Range 20 to 45, default 25: negative, non-numeric or overflowing text ends at the
        // minimum 20. "4294967321" is 2^32 + 25, so a parse that wrapped to 32 bits would have
        // given the in-range 25 instead.
        ConsoleVariableInt variable("Field Of View (Y)", "fov", 20, 45, 25);
        variable.SetIniValue(c.text);
        EXPECT_EQ(variable.GetValue(), c.value) << '"' << c.text << '"';
    }
    // The parser alone covers the whole int32 range; one below INT32_MIN yields 0.
    EXPECT_EQ(ConsoleVariableInt::ParseIniInteger("2147483647"), 2147483647);
    EXPECT_EQ(ConsoleVariableInt::ParseIniInteger("-2147483648"), INT32_MIN);
    EXPECT_EQ(ConsoleVariableInt::ParseIniInteger("-2147483649"), 0);

    ConsoleVariableInt variable("Field Of View (Y)", "fov", 20, 45, 45);
    variable.Increment();
    EXPECT_EQ(variable.GetValue(), 45);
    variable.SetValue(20);
    variable.Decrement();
    EXPECT_EQ(variable.GetValue(), 20);
    // Values outside the range are clamped when set, so the ini text shows 20.
    variable.SetValue(-5);
    EXPECT_EQ(variable.GetIniValue(), "20");

    ConsoleVariableInt negative("Label", "key", -100, 100, -12);
    EXPECT_EQ(negative.GetIniValue(), "-12");
    // With the minimum above the maximum, setting 1 gives 5, the second bound.
    ConsoleVariableInt inverted("Label", "key", 10, 5, 7);
    inverted.SetValue(1);
    EXPECT_EQ(inverted.GetValue(), 5);
    ConsoleVariableInt extreme("Label", "key", INT32_MIN, INT32_MAX, INT32_MAX);
    // Stepping up at INT32_MAX stays there rather than overflowing.
    extreme.Increment();
    EXPECT_EQ(extreme.GetValue(), INT32_MAX);
}

TEST(ConsoleVariableTest, StringTakesAnyTextAndResetsToItsDefault)
{
    ConsoleVariableString variable("", "pathosselv124", "/games/ossel");
    // Empty text is taken as it is, and neither spaces nor a carriage return are trimmed.
    variable.SetIniValue("");
    EXPECT_EQ(variable.GetValue(), "");
    variable.SetIniValue(" /other folder\r");
    EXPECT_EQ(variable.GetIniValue(), " /other folder\r");
    variable.ResetToDefault();
    EXPECT_EQ(variable.GetValue(), "/games/ossel");
}
