#include "gui/MessageLines.h"

#include "platform/FailureReport.h"
#include "platform/Log.h"
#include "render/TextDrawList.h"

#include <algorithm>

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

namespace {
// A word is shortened to no fewer characters than this, the "..." not counted.
constexpr size_t ShortestKept = 16;
const std::string Ellipsis = "...";

struct Word {
    size_t at;
    size_t size;
};

// The longest word of `text` that can still be shortened, if any.
bool FindLongestWord(const std::string& text, Word& longest)
{
    longest = {0, 0};
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end - at > longest.size)
            longest = {at, end - at};
        at = end + 1;
    }
    return longest.size > ShortestKept + Ellipsis.size();
}

// `text` with the word keeping `kept` of its characters: its first half and its last, with
// "..." between them.
std::string Shortened(const std::string& text, Word word, size_t kept)
{
    const size_t head = kept / 2;
    const size_t tail = kept - head;
    return text.substr(0, word.at + head) + Ellipsis + text.substr(word.at + word.size - tail);
}
}

std::vector<std::string> BreakIntoLinesWithin(const TextDrawList& list, std::string_view text, uint16_t maximumWidth,
                                              size_t maximumLines)
{
    maximumLines = std::max<size_t>(maximumLines, 3);
    std::string fitting(text);
    std::vector<std::string> lines = BreakIntoLines(list, fitting, maximumWidth);
    Word word;
    while (lines.size() > maximumLines && FindLongestWord(fitting, word)) {
        // The most characters of the word that still fit: fewer never take more lines.
        const auto linesKeeping = [&](size_t kept) {
            return BreakIntoLines(list, Shortened(fitting, word, kept), maximumWidth).size();
        };
        size_t fits = ShortestKept;
        size_t tooMany = word.size; // kept whole, the word needed too many lines
        while (tooMany - fits > 1) {
            const size_t middle = fits + (tooMany - fits) / 2;
            if (linesKeeping(middle) <= maximumLines)
                fits = middle;
            else
                tooMany = middle;
        }
        fitting = Shortened(fitting, word, fits);
        lines = BreakIntoLines(list, fitting, maximumWidth);
    }
    if (lines.size() > maximumLines) {
        const size_t first = (maximumLines - 1) / 2;
        const size_t last = maximumLines - 1 - first;
        std::vector<std::string> kept(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
        kept.push_back(Ellipsis);
        kept.insert(kept.end(), lines.end() - static_cast<std::ptrdiff_t>(last), lines.end());
        lines = std::move(kept);
    }
    return lines;
}

void LogWhatThePlayerIsTold(const FailureReport& failure)
{
    if (failure.TellsThePlayerMore())
        Log::Instance().Append("WARNING: " + failure.forPlayer);
}
