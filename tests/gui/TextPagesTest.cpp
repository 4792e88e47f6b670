/*
 * Checks how TextPages splits help text into pages and lines: '@' lines bound pages, a leading '^'
 * marks a line, carriage returns are dropped and line feeds end lines. It also covers the built-in
 * page shown when there are no pages, page lookup by a one-byte index, and whether the text ends
 * inside a page.
 */
#include "gui/TextPages.h"

#include <gtest/gtest.h>

namespace {
using Line = TextPages::Line;
using Pages = std::vector<TextPages::Page>;

Pages AllPages(const TextPages& pages)
{
    Pages result;
    // GetPage takes a uint8_t, so this walk reaches every page only while there are at most 256.
    for (size_t i = 0; i < pages.GetNumberOfPages(); i++)
        result.push_back(pages.GetPage(static_cast<uint8_t>(i)));
    return result;
}

struct MarkupCase {
    const char* name;
    std::string text;
    Pages expected;
};

class TextPagesMarkupTest : public testing::TestWithParam<MarkupCase> {};

TEST_P(TextPagesMarkupTest, SplitsIntoPagesAndLines)
{
    EXPECT_EQ(AllPages(TextPages(GetParam().text)), GetParam().expected);
}

// A page holding a single empty line is dropped, yet two empty lines make a page of two lines; an
// unclosed last page is dropped, while lines before the first mark form a page of their own.
INSTANTIATE_TEST_SUITE_P(Markup, TextPagesMarkupTest,
    testing::Values(
        MarkupCase{"MarkedTitle", "@\r\n^TITLE\r\nline one\r\n@", {{{"TITLE", true}, {"line one", false}}}},
        MarkupCase{"OneEmptyLineIsNoPage", "@\r\n\r\n@", {}},
        MarkupCase{"TwoEmptyLinesArePage", "@\r\n\r\n\r\n@", {{{"", false}, {"", false}}}},
        MarkupCase{"UnclosedPageDropped", "@A\r\nB\r\n@\r\nC\r\n", {{{"A", false}, {"B", false}}}},
        MarkupCase{"TextBeforeMarkCarriesOver", "X@\r\nY\r\n@", {{{"XY", false}}}},
        MarkupCase{"NoPageMark", "just\r\ntext\r\n", {}},
        MarkupCase{"LinesBeforeFirstMark", "a\nb\n@c\n@", {{{"a", false}, {"b", false}}, {{"c", false}}}},
        MarkupCase{"BareLineFeedsAndStrayReturns", "@\n^x\ry\n@\n", {{{"xy", true}}}}),
    [](const testing::TestParamInfo<MarkupCase>& info) { return info.param.name; });

TEST(TextPagesTest, IndexPastTheEndGivesFirstPage)
{
    TextPages pages("@\na\n@\nb\n@\nc\n@");
    ASSERT_EQ(pages.GetNumberOfPages(), 3u);
    // Index 200 is past the three pages and falls back to page 0.
    EXPECT_EQ(pages.GetPage(200)[0].text, "a");
    EXPECT_EQ(pages.GetPage(2)[0].text, "c");
}

TEST(TextPagesTest, DefaultPagesAndEmptySetShowTheBuiltInPage)
{
    const TextPages defaults = TextPages::GetDefaultPages();
    ASSERT_EQ(defaults.GetNumberOfPages(), 1u);
    const auto& page = defaults.GetPage(0);
    ASSERT_EQ(page.size(), 4u);
    EXPECT_EQ(page[1].text, "Error loading HELP file.");
    EXPECT_EQ(page[3].text, "Press ESC");
    for (const auto& line : page)
        EXPECT_TRUE(line.marked);

    const TextPages empty("no marks at all");
    EXPECT_EQ(empty.GetNumberOfPages(), 0u);
    // With no pages at all, GetPage returns the built-in error page of four marked lines.
    EXPECT_EQ(empty.GetPage(0), page);
}

TEST(TextPagesTest, HelpTextLongerThan64KiBIsPagedWhole)
{
    std::string text = "@\r\n";
    int pageCount = 0;
    // Each page is about 970 bytes, so 100000 bytes give a little over 100 pages, still within the
    // one-byte page index.
    while (text.size() < 100000) {
        text += "^Page " + std::to_string(pageCount) + "\r\n";
        for (int line = 0; line < 20; line++)
            text += "Some help text that fills the page with words.\r\n";
        text += "@\r\n";
        pageCount++;
    }
    const TextPages pages(text);
    ASSERT_EQ(pages.GetNumberOfPages(), static_cast<size_t>(pageCount));
    ASSERT_GT(pageCount, 100);
    // The last page's title shows that text past 64 KiB is still read.
    EXPECT_EQ(pages.GetPage(static_cast<uint8_t>(pageCount - 1))[0].text, "Page " + std::to_string(pageCount - 1));
}
}

// Text after the last page mark is left out; when it is more than blanks, line ends and the
// DOS end-of-file mark, the text lost its end: the help screen's reader says so.
TEST(TextPagesTest, TellsWhetherItEndsInsideAPage)
{
    const struct {
        const char* text;
        bool endsInsidePage;
    } cases[] = {
        {"^A\r\nb\r\n@\r\n", false},
        {"^A\r\nb\r\n@", false},
        {"^A\r\nb\r\n@\r\n\r\n \t\r\n\x1a", false},
        {"", false},
        {"^A\r\nb\r\n@\r\n^B\r\nhalf a li", true},   // cut inside a line
        {"^A\r\nb\r\n@\r\n^B\r\nc\r\n", true},       // cut before the page mark
        {"^A\r\nb\r\n@\r\n^\r\n\r\n", false},        // a marked empty line holds no text
        {"no page ends here\n", true},
    };
    // After the last '@', trailing blanks, line ends, the 0x1a mark and a lone '^' line do not
    // count; any other text there does, as does a text with no '@' at all.
    for (const auto& c : cases)
        EXPECT_EQ(TextPages(c.text).EndsInsidePage(), c.endsInsidePage) << testing::PrintToString(std::string(c.text));
}
