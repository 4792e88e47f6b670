#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A plain text split into numbered pages of lines for a help screen. '@' ends a page, a line
// feed ends a line, '^' marks the line being collected (drawn as one centred line), carriage
// returns are ignored.
class TextPages {
public:
    struct Line {
        std::string text;
        bool marked = false;
        bool operator==(const Line&) const = default;
    };
    using Page = std::vector<Line>;

    explicit TextPages(const std::string& text);

    // The built-in page set shown when the help file cannot be read.
    static TextPages GetDefaultPages();

    size_t GetNumberOfPages() const { return pages.size(); }
    // Whether text stood after the last page mark, and was left out: a text without its last
    // page mark is cut short or damaged. Blanks and the DOS end-of-file mark do not count.
    bool EndsInsidePage() const { return endsInsidePage; }
    // An index past the last page gives page 0; a set without pages gives the built-in page,
    // so the help screen always has something to show.
    const Page& GetPage(uint8_t index) const;

private:
    TextPages() = default;

    std::vector<Page> pages;
    bool endsInsidePage = false;
};
