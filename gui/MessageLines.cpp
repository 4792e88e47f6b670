#include "gui/MessageLines.h"

#include "render/TextDrawList.h"

std::vector<std::string> BreakIntoLines(const TextDrawList& list, std::string_view text, uint16_t maximumWidth)
{
    std::vector<std::string> lines(1);
    const auto fits = [&](const std::string& line) { return list.GetTextWidth(line) <= maximumWidth; };
    size_t at = 0;
    while (at < text.size()) {
        const size_t space = text.find(' ', at);
        const std::string_view word = text.substr(at, space == std::string_view::npos ? std::string_view::npos
                                                                                         : space - at);
        at = space == std::string_view::npos ? text.size() : space + 1;
        if (word.empty())
            continue;
        std::string& line = lines.back();
        if (!line.empty() && fits(line + ' ' + std::string(word))) {
            line += ' ';
            line += word;
            continue;
        }
        if (!line.empty())
            lines.emplace_back();
        // Character by character, so that a word too wide for any line still ends up in lines.
        for (char c : word) {
            std::string& current = lines.back();
            if (!current.empty() && !fits(current + c))
                lines.emplace_back();
            lines.back() += c;
        }
    }
    return lines;
}
