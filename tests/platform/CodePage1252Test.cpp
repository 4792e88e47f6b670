#include "platform/CodePage1252.h"

#include <gtest/gtest.h>

TEST(CodePage1252Test, CharactersTheCodePageHasBecomeTheirCodes)
{
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"plain /home/ann", "plain /home/ann"},
        {"\xC3\xBCn\xC3\xAF" "c\xC3\xB8" "d\xC3\xA9", "\xFCn\xEF" "c\xF8" "d\xE9"}, // "ünïcødé"
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"}, // the ends of Latin-1
        {"\xE2\x82\xAC \xE2\x80\x9C\xE2\x80\x9D \xC5\xA0\xC5\xB8", "\x80 \x93\x94 \x8A\x9F"}, // euro, quotes, S caron, Y diaeresis
        {"\xE2\x84\xA2\xE2\x80\xA6", "\x99\x85"}, // trade mark, ellipsis
        // Outside the code page: one "?" per character, however many bytes it takes.
        {"\xCE\xA9 \xE4\xB8\xAD \xF0\x9F\x8E\xAE", "? ? ?"},
        {"\xC2\x81", "?"}, // a C1 control
        // Malformed: one "?" per byte.
        {"a\xC3", "a?"},                     // cut short
        {"\xC3\x28", "?("},                  // a lead byte without its continuation
        {"\x80\xBF", "??"},                  // stray continuations
        {"\xC0\xAF", "??"},                  // overlong "/"
        {"\xE0\x80\xAF", "???"},             // overlong "/"
        {"\xED\xA0\x80", "???"},             // a surrogate
        {"\xF4\x90\x80\x80", "????"},        // past U+10FFFF
        {"\xFF", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToCodePage1252(c.utf8), c.expected) << c.utf8;
}
