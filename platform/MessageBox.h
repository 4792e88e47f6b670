#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Shows an error message box and waits for the player to close it. When the environment
// variable HOLLOWDEEP_NO_MESSAGE_BOX is set (tests, scripted runs), or when no box can be
// shown (no display), the text goes to standard error instead, so nothing ever waits for a
// person and the message is never lost. While the box waits, SIGTERM and SIGINT end the
// process with exit code 1 and take the box with them: the box only ever shows on the way
// to a fatal exit.
void ShowErrorMessageBox(const std::string& title, const std::string& text);

// Characters per line of a box: about 500 pixels in the system's dialog font.
inline constexpr size_t MessageBoxLineWidth = 72;

// The text as the box shows it: a list of "; "-ended entries (the report of a game that was
// not found) one entry a line, the report's label "Detailed info:" on a line of its own, and
// every line broken at spaces to at most `width` characters (a longer word stands alone). A
// box as wide as a one-line report would not fit any screen.
std::string FormatMessageBoxText(std::string_view text, size_t width = MessageBoxLineWidth);
