#pragma once
#include <string>
#include <string_view>

// The system hands out names in UTF-8; the built-in fonts draw code page 1252. Each
// character the code page has becomes its code; any other character, and each byte of a
// malformed sequence, becomes "?".
std::string Utf8ToCodePage1252(std::string_view utf8);
// The same into `out`, whose storage is reused: per-frame drawing does not allocate.
void Utf8ToCodePage1252(std::string_view utf8, std::string& out);
