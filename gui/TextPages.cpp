/*
 * The constructor scans the text once. It collects lines into a page until it reaches '@', and
 * keeps a page only if it has content. Text after the last '@' never becomes a page; it only sets
 * endsInsidePage. GetPage falls back to the first page, or to the built-in page when there are no
 * pages, so a caller always gets a page.
 */
#include "gui/TextPages.h"

#include <algorithm>

namespace {
// Blanks and the DOS end-of-file mark (26) that may stand after a text's last page mark.
bool HoldsOnlyFiller(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == 26; });
}

const TextPages::Page& DefaultPage()
{
    static const TextPages::Page page{
        {"", true},
        {"Error loading HELP file.", true},
        {"", true},
        {"Press ESC", true},
    };
    return page;
}
}

TextPages::TextPages(const std::string& text)
{
    Page collecting;
    Line line;
    // Positions are size_t: a help text of 64 KiB or more is read whole.
    for (size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        if (c == '@') {
            // A page is kept if it has two or more lines or one non-empty line, so "@\n@" adds
            // nothing, while "A\n@" adds one page with the line "A".
            if (collecting.size() >= 2 || (collecting.size() == 1 && !collecting[0].text.empty()))
                pages.push_back(std::move(collecting));
            collecting.clear();
            // A CR LF right after '@' is skipped, so the next page does not begin with an empty
            // line.
            if (i + 1 < text.size() && text[i + 1] == '\r')
                i++;
            if (i + 1 < text.size() && text[i + 1] == '\n')
                i++;
        } else if (c == '\n') {
            // A line joins the page only at a line feed, carrying its '^' mark with it.
            collecting.push_back(line);
            line = Line();
        } else if (c == '\r') {
        } else if (c == '^') {
            line.marked = true;
        } else {
            line.text.push_back(c);
        }
    }
    // `line` and `collecting` now hold whatever followed the last '@'.
    endsInsidePage = !HoldsOnlyFiller(line.text) || std::any_of(collecting.begin(), collecting.end(), [](const Line& l) {
                         return !HoldsOnlyFiller(l.text);
                     });
}

TextPages TextPages::GetDefaultPages()
{
    TextPages result;
    result.pages.push_back(DefaultPage());
    return result;
}

const TextPages::Page& TextPages::GetPage(uint8_t index) const
{
    if (pages.empty())
        return DefaultPage();
    return index < pages.size() ? pages[index] : pages[0];
}
