/*
 * Checks that a border flash maps palette values to colour indices and shows that colour up to its
 * start time plus duration, then 0.
 */
#include "render/BorderFlash.h"

#include <gtest/gtest.h>

TEST(BorderFlashTest, PaletteValuesBecomeColourIndices)
{
    const struct {
        uint8_t value;
        uint32_t colour;
    } cases[] = {{63, 15}, {62, 14}, {12, 4}, {5, 5}, {0, 0}, {16, 8}, {56, 8}, {7, 7}};
    for (const auto& c : cases) {
        BorderFlash flash;
        flash.Start(1000, c.value, 10);
        EXPECT_EQ(flash.GetColour(1000), c.colour) << int(c.value);
    }
}

TEST(BorderFlashTest, LastsUpToItsEndTimeAndANewStartReplacesIt)
{
    BorderFlash flash;
    EXPECT_EQ(flash.GetColour(0), 0u);
    flash.Start(1000, 63, 200);
    EXPECT_EQ(flash.GetColour(1200), 15u);
    // 1000 plus 200 makes 1200 the last lit millisecond; a later Start replaces the flash, ending
    // it at 1150.
    EXPECT_EQ(flash.GetColour(1201), 0u);
    flash.Start(1100, 12, 50);
    EXPECT_EQ(flash.GetColour(1150), 4u);
    EXPECT_EQ(flash.GetColour(1151), 0u);
    EXPECT_EQ(BorderFlash::GetBorderWidth(), 4);
    EXPECT_EQ(BorderFlash::GetBorderHeight(), 3);
}
