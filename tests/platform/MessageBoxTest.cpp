/*
 * Checks how a fatal message is laid out for the message box, and that it still reaches standard
 * error when no display exists. FormatMessageBoxText breaks the text at spaces to a width, starts
 * a new line after each "; " entry and at "Detailed info:", and keeps the line breaks that are
 * already there.
 */
#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

TEST(MessageBoxTest, ReportOfAGameNotFoundShowsOneEntryALine)
{
    const std::string message =
        "Failed to detect game files! Please make sure the Gravlunds Pack [vendrel.example] is correctly installed. "
        "Alternatively, the (shareware) game files can be placed in the same folder as Hollowdeep.exe. Detailed info: "
        "File not found: AUDIO.G3D; File GAMEMAPS.G3D has incorrect length (Expected: 14288, Actual: 14000); ";
    // The long lead sentence is wrapped to the default width, and "Detailed info:" and each "; "
    // entry start a line of their own; the last "; " loses its trailing space.
    EXPECT_EQ(FormatMessageBoxText(message),
        "Failed to detect game files! Please make sure the Gravlunds Pack\n"
        "[vendrel.example] is correctly installed. Alternatively, the (shareware)\n"
        "game files can be placed in the same folder as Hollowdeep.exe.\n"
        "Detailed info:\n"
        "File not found: AUDIO.G3D;\n"
        "File GAMEMAPS.G3D has incorrect length (Expected: 14288, Actual: 14000);");
}

TEST(MessageBoxTest, LinesAreBrokenAtSpacesToTheWidth)
{
    // Width is inclusive: "exactly nine" is 12 characters and fits a width of 12, while with a
    // width of 9 "one two three" would be 13 and so breaks before "three".
    const struct {
        const char* text;
        size_t width;
        const char* expected;
    } cases[] = {
        {"short", 72, "short"},
        {"", 72, ""},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"exactly nine", 12, "exactly nine"},
        // A word longer than the width stands alone rather than being cut.
        {"a /very/long/folder/name b", 8, "a\n/very/long/folder/name\nb"},
        {"kept\nbreaks stay", 72, "kept\nbreaks stay"},
        {"SDL_Init failed: no; more; entries", 72, "SDL_Init failed: no;\nmore;\nentries"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMessageBoxText(c.text, c.width), c.expected) << c.text;

    // However long the report, no line of the box is wider than the width.
    std::string report = "Detailed info: ";
    for (int i = 0; i < 40; i++)
        report += "File not found: SHP" + std::to_string(i) + ".THR; ";
    std::istringstream lines(FormatMessageBoxText(report));
    int count = 0;
    for (std::string line; std::getline(lines, line); count++)
        EXPECT_LE(line.size(), MessageBoxLineWidth) << line;
    // 41 lines: "Detailed info:" on its own line, then one line for each of the 40 entries.
    EXPECT_EQ(count, 41);
}

// With no display the box cannot show: the message goes to standard error, never lost, and
// the log keeps its one-line text.
TEST(MessageBoxTest, WithoutADisplayTheFatalMessageGoesToStandardError)
{
    // The variables are cleared inside the separate process EXPECT_EXIT runs, and the pattern
    // shows that standard error gets the raw message with its trailing "; ", not the wrapped box
    // text.
    EXPECT_EXIT(
        {
            unsetenv("HOLLOWDEEP_NO_MESSAGE_BOX");
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            Log::Instance().FatalError("Detailed info: File not found: AUDIO.G3D; ");
        },
        testing::ExitedWithCode(1), "Hollowdeep: Detailed info: File not found: AUDIO.G3D; \n");
}
