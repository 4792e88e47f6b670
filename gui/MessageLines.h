#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextDrawList;
struct FailureReport;

// `text` in lines no wider than `maximumWidth` in the list's font, broken at spaces; a word
// wider than a line (a file's path, say) is cut where it overflows. At least one line.
std::vector<std::string> BreakIntoLines(const TextDrawList& list, std::string_view text, uint16_t maximumWidth);

// The same in at most `maximumLines` lines, so that a box of them stays on the screen. While
// the text needs more, its longest word (a file's path, as a rule) gives up characters from
// its middle for "...", keeping as many as fit; should no word be long enough for that, the
// lines in the middle give way to one "...". The text's first and last words (what went wrong,
// and why) stay. `maximumLines` is at least 3.
std::vector<std::string> BreakIntoLinesWithin(const TextDrawList& list, std::string_view text, uint16_t maximumWidth,
                                              size_t maximumLines);

// A menu that shows a failure to the player logs the player's words as a warning when they
// say more than the detail already logged, so that the log holds what the player saw.
void LogWhatThePlayerIsTold(const FailureReport& failure);
