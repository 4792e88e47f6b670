/*
 * Tests GetMissingDisplayMessage, which takes the requested video driver, the driver in use and
 * DISPLAY. It returns an empty string when the window can open and otherwise a message saying why
 * not.
 */
#include "platform/DisplayCheck.h"

#include <gtest/gtest.h>

TEST(DisplayCheckTest, OnlyAnUnseenDriverNobodyAskedForIsFatal)
{
    const std::string unset = "No display to open the window on: DISPLAY is not set. Start Hollowdeep from a "
                              "desktop session, or name a video driver in SDL_VIDEODRIVER.";
    const std::string unreachable = "No display to open the window on: the X server named by DISPLAY (:77) cannot "
                                    "be reached. Start Hollowdeep from a desktop session, or name a video driver "
                                    "in SDL_VIDEODRIVER.";
    // Real drivers pass whatever DISPLAY holds. An unnamed fallback driver, or no driver at all,
    // gets the unset message when DISPLAY is missing or empty and the unreachable one, naming it,
    // otherwise. An empty request counts as none.
    const struct {
        const char* requested;
        const char* current;
        const char* display;
        std::string expected;
    } cases[] = {
        {nullptr, "x11", ":0", ""},
        {nullptr, "wayland", nullptr, ""},
        {nullptr, "KMSDRM", nullptr, ""},
        {nullptr, "offscreen", nullptr, unset},
        {nullptr, "offscreen", "", unset},
        {"", "offscreen", ":77", unreachable},
        {nullptr, "dummy", ":77", unreachable},
        {nullptr, nullptr, ":77", unreachable},
        // Named on purpose: honoured, whatever it is.
        {"offscreen", "offscreen", nullptr, ""},
        {"dummy", "dummy", ":77", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMissingDisplayMessage(c.requested, c.current, c.display), c.expected)
            << (c.requested ? c.requested : "-") << " " << (c.current ? c.current : "-");
}
