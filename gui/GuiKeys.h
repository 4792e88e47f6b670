#pragma once
#include <cstdint>

// The SDL keycodes the widgets and menus react to, kept here so that the toolkit does not
// need SDL's headers.
namespace GuiKeys {
constexpr int32_t Backspace = 8;
constexpr int32_t Return = 13;
constexpr int32_t Escape = 27;
constexpr int32_t Digit0 = '0';
constexpr int32_t Digit9 = '9';
constexpr int32_t LetterA = 'a';
constexpr int32_t LetterN = 'n';
constexpr int32_t LetterY = 'y';
constexpr int32_t LetterZ = 'z';
constexpr int32_t Home = 0x4000004A;
constexpr int32_t PageUp = 0x4000004B;
constexpr int32_t End = 0x4000004D;
constexpr int32_t PageDown = 0x4000004E;
constexpr int32_t Right = 0x4000004F;
constexpr int32_t Left = 0x40000050;
constexpr int32_t Down = 0x40000051;
constexpr int32_t Up = 0x40000052;
constexpr int32_t KeypadEnter = 0x40000058;
constexpr int32_t Keypad1 = 0x40000059;
constexpr int32_t Keypad3 = 0x4000005B;
constexpr int32_t Keypad7 = 0x4000005F;
constexpr int32_t Keypad9 = 0x40000061;

constexpr bool IsLetterOrDigit(int32_t key)
{
    return (key >= LetterA && key <= LetterZ) || (key >= Digit0 && key <= Digit9);
}
}
