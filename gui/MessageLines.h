#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextDrawList;

// `text` in lines no wider than `maximumWidth` in the list's font, broken at spaces; a word
// wider than a line (a file's path, say) is cut where it overflows. At least one line.
std::vector<std::string> BreakIntoLines(const TextDrawList& list, std::string_view text, uint16_t maximumWidth);
