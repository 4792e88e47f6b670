/*
 * Holds two constant tables that turn the state pointer and class of an object in a DOS saved game
 * of Ossel into the engine's state, animation frame and kind. The entry table maps each pointer,
 * with one column per edition, to a state and a frame. For a few classes it also maps the pointer
 * to a kind. The class table gives the kind straight from the object class, or KindFromEntry when
 * the entry has to decide. The saved-game converter scans the entries in order, so where a pointer
 * appears twice, the row's position decides which one answers.
 */
#include "games/ossel/OsselDosStateTable.h"

// Constant-initialised, so no start-up order between source files matters.

namespace OsselDosStateTable {
namespace {

using S = ActorState;

// Rows follow the rising shareware column, which mostly steps by 10 from row to row with a few
// larger gaps; the v1.24 column mostly sits the same distance below. A row of class 0 gives only a
// state and frame, so an entry-decided class gets no kind there. Row 19 holds the scrolls:
// scratch1 7 gives kind 20 + 7 = 27 and 14 gives 34, the kinds the placement table gives scrolls 0
// to 7. Rows 45 to 48 likewise turn scratch1 1 to 5 into kinds 6 to 10, the teleporters, while row
// 49, with no range, gives kind 5, the level exit.
constexpr std::array<Entry, EntryCount> Entries{{
    // v1.13 pointer, v1.24 pointer, state, frame, class, kind, scratch1 low, scratch1 high
    {0x1F0A, 0x1EC4, S::FlyingMissile, 0, 0, 0, 0, 0}, /* 0 */
    {0x1F14, 0x1ECE, S::FlyingMissile, 1, 0, 0, 0, 0}, /* 1 */
    {0x1F1E, 0x1ED8, S::Dying, 0, 0, 0, 0, 0}, /* 2 */
    {0x1F28, 0x1EE2, S::Dying, 1, 0, 0, 0, 0}, /* 3 */
    {0x1F32, 0x1EEC, S::Dying, 2, 0, 0, 0, 0}, /* 4 */
    {0x1F48, 0x1EEC, S::Walking, 0, 0, 0, 0, 0}, /* 5 */
    {0x1F52, 0x1F0C, S::Dying, 0, 0, 0, 0, 0}, /* 6 */
    {0x2060, 0x201A, S::WaitingItem, 0, 2, 21, 0, 0}, /* 7 */
    {0x206A, 0x2024, S::WaitingItem, 1, 2, 21, 0, 0}, /* 8 */
    {0x2074, 0x202E, S::WaitingItem, 2, 2, 21, 0, 0}, /* 9 */
    {0x207E, 0x2038, S::WaitingItem, 0, 2, 22, 0, 0}, /* 10 */
    {0x2088, 0x2042, S::WaitingItem, 1, 2, 22, 0, 0}, /* 11 */
    {0x2092, 0x204C, S::WaitingItem, 2, 2, 22, 0, 0}, /* 12 */
    {0x209C, 0x2056, S::WaitingItem, 0, 2, 23, 0, 0}, /* 13 */
    {0x20A6, 0x2060, S::WaitingItem, 0, 2, 39, 0, 0}, /* 14 */
    {0x20B0, 0x206A, S::WaitingItem, 0, 2, 35, 0, 0}, /* 15 */
    {0x20BA, 0x2074, S::WaitingItem, 0, 2, 36, 0, 0}, /* 16 */
    {0x20C4, 0x207E, S::WaitingItem, 0, 2, 37, 0, 0}, /* 17 */
    {0x20CE, 0x2088, S::WaitingItem, 0, 2, 38, 0, 0}, /* 18 */
    {0x20D8, 0x2092, S::WaitingItem, 0, 2, 20, 7, 14}, /* 19 */
    {0x20E2, 0x209C, S::WaitingItem, 0, 2, 24, 0, 0}, /* 20 */
    {0x20EC, 0x20A6, S::WaitingItem, 0, 2, 25, 0, 0}, /* 21 */
    {0x20F6, 0x20B0, S::WaitingItem, 1, 2, 25, 0, 0}, /* 22 */
    {0x2100, 0x20BA, S::WaitingItem, 0, 2, 40, 0, 0}, /* 23 */
    {0x210A, 0x20C4, S::WaitingItem, 0, 2, 41, 0, 0}, /* 24 */
    {0x2114, 0x20CE, S::WaitingItem, 0, 2, 42, 0, 0}, /* 25 */
    {0x211E, 0x20D8, S::WaitingItem, 0, 2, 43, 0, 0}, /* 26 */
    {0x2128, 0x20E2, S::WaitingItem, 0, 2, 44, 0, 0}, /* 27 */
    {0x2132, 0x20EC, S::WaitingItem, 1, 2, 40, 0, 0}, /* 28 */
    {0x213C, 0x20F6, S::WaitingItem, 1, 2, 41, 0, 0}, /* 29 */
    {0x2146, 0x2100, S::WaitingItem, 1, 2, 42, 0, 0}, /* 30 */
    {0x2150, 0x210A, S::WaitingItem, 1, 2, 43, 0, 0}, /* 31 */
    {0x215A, 0x2114, S::WaitingItem, 1, 2, 44, 0, 0}, /* 32 */
    {0x2164, 0x211E, S::Dying, 0, 2, 20, 0, 0}, /* 33 */
    {0x216E, 0x2128, S::SolidFixture, 0, 26, 1, 0, 0}, /* 34 */
    {0x2178, 0x2132, S::SolidFixture, 0, 26, 2, 0, 0}, /* 35 */
    {0x2182, 0x213C, S::SolidFixture, 0, 26, 3, 0, 0}, /* 36 */
    {0x218C, 0x2146, S::WaitingItem, 0, 2, 26, 0, 0}, /* 37 */
    {0x2196, 0x2150, S::WaitingItem, 1, 2, 26, 0, 0}, /* 38 */
    {0x21A0, 0x215A, S::Dead, 0, 12, 4, 0, 0}, /* 39 */
    {0x21AA, 0x2164, S::Dead, 1, 12, 4, 0, 0}, /* 40 */
    {0x21B4, 0x216E, S::Dead, 2, 12, 4, 0, 0}, /* 41 */
    {0x21BE, 0x2178, S::Dead, 3, 12, 4, 0, 0}, /* 42 */
    {0x21C8, 0x2182, S::Dead, 4, 12, 4, 0, 0}, /* 43 */
    {0x21D2, 0x218C, S::Dead, 5, 12, 4, 0, 0}, /* 44 */
    {0x21DC, 0x2196, S::WaitingItem, 0, 15, 5, 1, 5}, /* 45 */
    {0x21E6, 0x21A0, S::WaitingItem, 1, 15, 5, 1, 5}, /* 46 */
    {0x21F0, 0x21AA, S::WaitingItem, 2, 15, 5, 1, 5}, /* 47 */
    {0x21FA, 0x21B4, S::WaitingItem, 3, 15, 5, 1, 5}, /* 48 */
    {0x2204, 0x21BE, S::WaitingItem, 0, 15, 5, 0, 0}, /* 49 */
    {0x220E, 0x21C8, S::Attacking, 3, 0, 0, 0, 0}, /* 50 */
    {0x2218, 0x21D2, S::Walking, 0, 0, 0, 0, 0}, /* 51 */
    {0x2222, 0x21DC, S::Walking, 1, 0, 0, 0, 0}, /* 52 */
    {0x222C, 0x21E6, S::Walking, 2, 0, 0, 0, 0}, /* 53 */
    {0x2236, 0x21F0, S::Walking, 3, 0, 0, 0, 0}, /* 54 */
    {0x2240, 0x21FA, S::Attacking, 0, 0, 0, 0, 0}, /* 55 */
    {0x224A, 0x2204, S::Attacking, 1, 0, 0, 0, 0}, /* 56 */
    {0x2254, 0x220E, S::Attacking, 2, 0, 0, 0, 0}, /* 57 */
    {0x225E, 0x2218, S::Pain, 0, 0, 0, 0, 0}, /* 58 */
    {0x2268, 0x2222, S::Dying, 0, 12, 54, 0, 0}, /* 59 */
    {0x2272, 0x222C, S::Dying, 1, 12, 54, 0, 0}, /* 60 */
    {0x227C, 0x2236, S::Dying, 0, 12, 54, 0, 0}, /* 61 */
    {0x2286, 0x2240, S::Default, 0, 0, 0, 0, 0}, /* 62 */
    {0x2290, 0x224A, S::Default, 1, 0, 0, 0, 0}, /* 63 */
    {0x229A, 0x2254, S::Default, 2, 0, 0, 0, 0}, /* 64 */
    {0x22A4, 0x225E, S::Hidden, 0, 0, 0, 0, 0}, /* 65 */
    {0x22AE, 0x2268, S::Appearing, 0, 0, 0, 0, 0}, /* 66 */
    {0x22B8, 0x2272, S::Appearing, 1, 0, 0, 0, 0}, /* 67 */
    {0x22C2, 0x227C, S::Appearing, 2, 0, 0, 0, 0}, /* 68 */
    {0x22CC, 0x2286, S::Appearing, 3, 0, 0, 0, 0}, /* 69 */
    {0x22D6, 0x2290, S::Hiding, 0, 0, 0, 0, 0}, /* 70 */
    {0x22E0, 0x229A, S::Hiding, 1, 0, 0, 0, 0}, /* 71 */
    {0x22EA, 0x22A4, S::Hiding, 2, 0, 0, 0, 0}, /* 72 */
    {0x22F4, 0x22AE, S::Walking, 0, 0, 0, 0, 0}, /* 73 */
    {0x22FE, 0x22B8, S::Walking, 1, 0, 0, 0, 0}, /* 74 */
    {0x2308, 0x22C2, S::Walking, 2, 0, 0, 0, 0}, /* 75 */
    {0x2312, 0x22CC, S::Walking, 3, 0, 0, 0, 0}, /* 76 */
    {0x231C, 0x22D6, S::Attacking, 0, 0, 0, 0, 0}, /* 77 */
    {0x2326, 0x22E0, S::Attacking, 1, 0, 0, 0, 0}, /* 78 */
    {0x2330, 0x22EA, S::Attacking, 2, 0, 0, 0, 0}, /* 79 */
    {0x233A, 0x22F4, S::Attacking, 3, 0, 0, 0, 0}, /* 80 */
    {0x2344, 0x22FE, S::Pain, 0, 0, 0, 0, 0}, /* 81 */
    {0x234E, 0x2308, S::Dying, 0, 12, 61, 0, 0}, /* 82 */
    {0x2358, 0x2312, S::Dying, 1, 12, 61, 0, 0}, /* 83 */
    {0x2362, 0x231C, S::Dying, 2, 12, 61, 0, 0}, /* 84 */
    {0x236C, 0x2326, S::Dying, 3, 0, 0, 0, 0}, /* 85 */
    {0x2376, 0x2330, S::Dying, 4, 0, 0, 0, 0}, /* 86 */
    {0x2380, 0x233A, S::Appearing, 0, 0, 0, 0, 0}, /* 87 */
    {0x238A, 0x2344, S::Attacking, 1, 0, 0, 0, 0}, /* 88 */
    {0x2394, 0x234E, S::Default, 0, 0, 0, 0, 0}, /* 89 */
    {0x239E, 0x2358, S::Appearing, 0, 0, 0, 0, 0}, /* 90 */
    {0x23A8, 0x2362, S::Appearing, 1, 0, 0, 0, 0}, /* 91 */
    {0x23B2, 0x236C, S::Appearing, 2, 0, 0, 0, 0}, /* 92 */
    {0x23BC, 0x2376, S::Appearing, 3, 0, 0, 0, 0}, /* 93 */
    {0x23C6, 0x2380, S::Walking, 0, 0, 0, 0, 0}, /* 94 */
    {0x23D0, 0x238A, S::Walking, 1, 0, 0, 0, 0}, /* 95 */
    {0x23DA, 0x2394, S::Walking, 2, 0, 0, 0, 0}, /* 96 */
    {0x23E4, 0x239E, S::Dying, 0, 12, 50, 0, 0}, /* 97 */
    {0x23EE, 0x23A8, S::Dying, 1, 12, 50, 0, 0}, /* 98 */
    {0x23F8, 0x23B2, S::Dead, 0, 12, 50, 0, 0}, /* 99 */
    {0x2402, 0x23BC, S::Attacking, 0, 0, 0, 0, 0}, /* 100 */
    {0x240C, 0x23C6, S::Pain, 0, 0, 0, 0, 0}, /* 101 */
    {0x2416, 0x23D0, S::Default, 0, 0, 0, 0, 0}, /* 102 */
    {0x2420, 0x23DA, S::Appearing, 0, 0, 0, 0, 0}, /* 103 */
    {0x242A, 0x23E4, S::Appearing, 1, 0, 0, 0, 0}, /* 104 */
    {0x2434, 0x23EE, S::Appearing, 2, 0, 0, 0, 0}, /* 105 */
    {0x243E, 0x23F8, S::Walking, 0, 0, 0, 0, 0}, /* 106 */
    {0x2448, 0x2402, S::Walking, 1, 0, 0, 0, 0}, /* 107 */
    {0x2452, 0x240C, S::Walking, 2, 0, 0, 0, 0}, /* 108 */
    {0x245C, 0x2416, S::Walking, 3, 0, 0, 0, 0}, /* 109 */
    {0x2466, 0x2420, S::Walking, 4, 0, 0, 0, 0}, /* 110 */
    {0x2470, 0x242A, S::Walking, 5, 0, 0, 0, 0}, /* 111 */
    {0x247A, 0x2434, S::Attacking, 0, 0, 0, 0, 0}, /* 112 */
    {0x2484, 0x243E, S::Attacking, 1, 0, 0, 0, 0}, /* 113 */
    {0x248E, 0x2448, S::Attacking, 2, 0, 0, 0, 0}, /* 114 */
    {0x2498, 0x2452, S::Pain, 0, 0, 0, 0, 0}, /* 115 */
    {0x24A2, 0x245C, S::Dying, 0, 12, 57, 0, 0}, /* 116 */
    {0x24AC, 0x2466, S::Dying, 1, 12, 57, 0, 0}, /* 117 */
    {0x24B6, 0x2470, S::Dying, 2, 12, 57, 0, 0}, /* 118 */
    {0x24C0, 0x247A, S::Dying, 3, 12, 57, 0, 0}, /* 119 */
    {0x24CA, 0x2484, S::Dying, 4, 12, 57, 0, 0}, /* 120 */
    {0x24D4, 0x248E, S::Dying, 5, 12, 57, 0, 0}, /* 121 */
    {0x24DE, 0x2498, S::Default, 0, 0, 0, 0, 0}, /* 122 */
    {0x24E8, 0x24A2, S::Appearing, 1, 0, 0, 0, 0}, /* 123 */
    {0x24FA, 0x24B4, S::Attacking, 3, 0, 0, 0, 0}, /* 124 */
    {0x2504, 0x24BE, S::Walking, 0, 0, 0, 0, 0}, /* 125 */
    {0x250E, 0x24C8, S::Walking, 1, 0, 0, 0, 0}, /* 126 */
    {0x2518, 0x24D2, S::Walking, 2, 0, 0, 0, 0}, /* 127 */
    {0x2522, 0x24DC, S::Walking, 3, 0, 0, 0, 0}, /* 128 */
    {0x252C, 0x24E6, S::Attacking, 0, 0, 0, 0, 0}, /* 129 */
    {0x2536, 0x24F0, S::Attacking, 1, 0, 0, 0, 0}, /* 130 */
    {0x2540, 0x24FA, S::Attacking, 2, 0, 0, 0, 0}, /* 131 */
    {0x254A, 0x2504, S::Pain, 0, 0, 0, 0, 0}, /* 132 */
    {0x2554, 0x250E, S::Dying, 0, 12, 51, 0, 0}, /* 133 */
    {0x255E, 0x2518, S::Dying, 1, 12, 51, 0, 0}, /* 134 */
    {0x2568, 0x2522, S::Dead, 0, 12, 51, 0, 0}, /* 135 */
    {0x2572, 0x252C, S::Attacking, 0, 0, 0, 0, 0}, /* 136 */
    {0x257C, 0x2536, S::Walking, 0, 0, 0, 0, 0}, /* 137 */
    {0x2586, 0x2540, S::Walking, 1, 0, 0, 0, 0}, /* 138 */
    {0x2590, 0x254A, S::Walking, 2, 0, 0, 0, 0}, /* 139 */
    {0x259A, 0x2554, S::Walking, 3, 0, 0, 0, 0}, /* 140 */
    {0x25A4, 0x255E, S::Pain, 0, 0, 0, 0, 0}, /* 141 */
    {0x25AE, 0x2568, S::Pain, 1, 0, 0, 0, 0}, /* 142 */
    {0x25B8, 0x2572, S::Dying, 0, 12, 60, 0, 0}, /* 143 */
    {0x25C2, 0x257C, S::Dying, 1, 12, 60, 0, 0}, /* 144 */
    {0x25CC, 0x2586, S::Dying, 2, 12, 60, 0, 0}, /* 145 */
    {0x25D6, 0x2590, S::FlyingMissile, 0, 0, 0, 0, 0}, /* 146 */
    {0x25E0, 0x259A, S::FlyingMissile, 1, 0, 0, 0, 0}, /* 147 */
    {0x25EA, 0x25A4, S::Attacking, 3, 0, 0, 0, 0}, /* 148 */
    {0x25F4, 0x25AE, S::Walking, 0, 0, 0, 0, 0}, /* 149 */
    {0x25FE, 0x25B8, S::Walking, 1, 0, 0, 0, 0}, /* 150 */
    {0x2608, 0x25C2, S::Walking, 2, 0, 0, 0, 0}, /* 151 */
    {0x2612, 0x25CC, S::Walking, 3, 0, 0, 0, 0}, /* 152 */
    {0x261C, 0x25D6, S::Attacking, 0, 0, 0, 0, 0}, /* 153 */
    {0x2626, 0x25E0, S::Attacking, 1, 0, 0, 0, 0}, /* 154 */
    {0x2630, 0x25EA, S::Attacking, 2, 0, 0, 0, 0}, /* 155 */
    {0x263A, 0x25F4, S::Pain, 0, 0, 0, 0, 0}, /* 156 */
    {0x2644, 0x25FE, S::Dying, 0, 12, 53, 0, 0}, /* 157 */
    {0x264E, 0x2608, S::Dying, 1, 12, 53, 0, 0}, /* 158 */
    {0x2658, 0x2612, S::Dead, 0, 12, 53, 0, 0}, /* 159 */
    {0x2662, 0x261C, S::Attacking, 3, 0, 0, 0, 0}, /* 160 */
    {0x266C, 0x2626, S::Walking, 0, 0, 0, 0, 0}, /* 161 */
    {0x2676, 0x2630, S::Walking, 1, 0, 0, 0, 0}, /* 162 */
    {0x2680, 0x263A, S::Walking, 2, 0, 0, 0, 0}, /* 163 */
    {0x268A, 0x2644, S::Walking, 3, 0, 0, 0, 0}, /* 164 */
    {0x2694, 0x264E, S::Attacking, 0, 0, 0, 0, 0}, /* 165 */
    {0x269E, 0x2658, S::Attacking, 1, 0, 0, 0, 0}, /* 166 */
    {0x26A8, 0x2662, S::Attacking, 2, 0, 0, 0, 0}, /* 167 */
    {0x26B2, 0x266C, S::Pain, 0, 0, 0, 0, 0}, /* 168 */
    {0x26BC, 0x2676, S::Dying, 0, 12, 55, 0, 0}, /* 169 */
    {0x26C6, 0x2680, S::Dying, 1, 12, 55, 0, 0}, /* 170 */
    {0x26D0, 0x268A, S::Dead, 0, 12, 55, 0, 0}, /* 171 */
    {0x26DA, 0x2694, S::Attacking, 1, 0, 0, 0, 0}, /* 172 */
    {0x26E4, 0x269E, S::Walking, 0, 0, 0, 0, 0}, /* 173 */
    {0x26EE, 0x26A8, S::Walking, 1, 0, 0, 0, 0}, /* 174 */
    {0x26F8, 0x26B2, S::Attacking, 0, 0, 0, 0, 0}, /* 175 */
    {0x2702, 0x26BC, S::Pain, 0, 0, 0, 0, 0}, /* 176 */
    {0x270C, 0x26C6, S::Dying, 0, 12, 59, 0, 0}, /* 177 */
    {0x2716, 0x26D0, S::Dead, 0, 12, 59, 0, 0}, /* 178 */
    {0x2720, 0x26DA, S::FlyingMissile, 0, 0, 0, 0, 0}, /* 179 */
    {0x272A, 0x26E4, S::FlyingMissile, 1, 0, 0, 0, 0}, /* 180 */
    {0x2734, 0x26EE, S::Attacking, 3, 0, 0, 0, 0}, /* 181 */
    {0x273E, 0x26F8, S::Walking, 0, 0, 0, 0, 0}, /* 182 */
    {0x2748, 0x2702, S::Walking, 1, 0, 0, 0, 0}, /* 183 */
    {0x2752, 0x270C, S::Walking, 2, 0, 0, 0, 0}, /* 184 */
    {0x275C, 0x2716, S::Walking, 3, 0, 0, 0, 0}, /* 185 */
    {0x2766, 0x2720, S::Attacking, 0, 0, 0, 0, 0}, /* 186 */
    {0x2770, 0x272A, S::Attacking, 1, 0, 0, 0, 0}, /* 187 */
    {0x277A, 0x2734, S::Attacking, 2, 0, 0, 0, 0}, /* 188 */
    {0x2784, 0x273E, S::Pain, 0, 0, 0, 0, 0}, /* 189 */
    {0x278E, 0x2748, S::Dying, 0, 12, 56, 0, 0}, /* 190 */
    {0x2798, 0x2752, S::Dying, 1, 12, 56, 0, 0}, /* 191 */
    {0x27A2, 0x275C, S::Dead, 0, 12, 56, 0, 0}, /* 192 */
    {0x27AC, 0x2766, S::Attacking, 1, 0, 0, 0, 0}, /* 193 */
    {0x27B6, 0x2770, S::Walking, 0, 0, 0, 0, 0}, /* 194 */
    {0x27C0, 0x277A, S::Walking, 1, 0, 0, 0, 0}, /* 195 */
    {0x27CA, 0x2784, S::Attacking, 0, 0, 0, 0, 0}, /* 196 */
    {0x27D4, 0x278E, S::Pain, 0, 0, 0, 0, 0}, /* 197 */
    {0x27DE, 0x2798, S::Dying, 0, 12, 62, 0, 0}, /* 198 */
    {0x27E8, 0x27A2, S::Dying, 1, 12, 62, 0, 0}, /* 199 */
    {0x27F2, 0x27AC, S::Dying, 2, 12, 62, 0, 0}, /* 200 */
    {0x27FC, 0x27B6, S::Dying, 3, 12, 62, 0, 0}, /* 201 */
    {0x2806, 0x27C0, S::Dying, 4, 12, 62, 0, 0}, /* 202 */
    {0x2810, 0x27CA, S::Dying, 5, 12, 62, 0, 0}, /* 203 */
    {0x281A, 0x27D4, S::Dead, 0, 12, 62, 0, 0}, /* 204 */
    {0x2824, 0x27DE, S::FlyingMissile, 0, 0, 0, 0, 0}, /* 205 */
    {0x282E, 0x27E8, S::Walking, 0, 0, 0, 0, 0}, /* 206 */
    {0x2838, 0x27F2, S::Walking, 1, 0, 0, 0, 0}, /* 207 */
    {0x2842, 0x27FC, S::Walking, 2, 0, 0, 0, 0}, /* 208 */
    {0x284C, 0x2806, S::Walking, 3, 0, 0, 0, 0}, /* 209 */
    {0x2856, 0x2810, S::Attacking, 0, 0, 0, 0, 0}, /* 210 */
    {0x2860, 0x281A, S::Dying, 0, 12, 58, 0, 0}, /* 211 */
    {0x286A, 0x2824, S::Dying, 1, 12, 58, 0, 0}, /* 212 */
}};

// Indexed by object class; the converter gives kind 0 to any class at or past ClassCount. A fixed
// kind applies whatever the state, so classes 5 and 6 both give kind 51 on every row they point
// at. The four KindFromEntry classes, 2, 12, 15 and 26, are exactly the non-zero classes the rows
// name: class 26, for instance, gets kinds 1 to 3 from rows 34 to 36, the still objects of the
// placement table. The list is aggregate-initialised, so a missing value is zero-filled into "no
// kind" rather than rejected; only an extra value fails to compile.
constexpr std::array<uint16_t, ClassCount> ClassKinds{
    0, // 0
    11, // 1: the player
    KindFromEntry, // 2: items and the explosion
    53, // 3
    58, // 4
    51, // 5
    51, // 6
    55, // 7
    59, // 8
    70, // 9: player missile
    71, // 10: charged player missile
    72, // 11: missile of kind 59
    KindFromEntry, // 12: dying and dead monsters, the exploding wall
    0, // 13
    62, // 14
    KindFromEntry, // 15: exit gate and teleporters
    50, // 16
    57, // 17
    61, // 18
    20, // 19: the explosion
    60, // 20
    52, // 21: wall changer
    73, // 22: missile of kind 60
    74, // 23: missile of kind 62
    56, // 24
    26, // 25: time-stop item
    KindFromEntry, // 26: still obstacles
};

} // namespace

// The array has static storage duration, so the reference stays valid for the whole run and
// callers may keep pointers into it, as the converter's lookups do. Had the list above fewer than
// EntryCount rows, the rest would be zero-filled rather than rejected, and such a row would match
// a state pointer of 0 in either column.
const std::array<Entry, EntryCount>& GetEntries()
{
    // No copy is made: every call hands back the same array, so scanning it each time is cheap and
    // repeated lookups of one pointer yield the same row address.
    return Entries;
}

// Its values never change during the run. Comparing a value with KindFromEntry is the only way a
// caller tells an entry-decided class from a fixed one, since no class here is given 0xFFFF as a
// kind of its own.
const std::array<uint16_t, ClassCount>& GetClassKinds()
{
    // Handing out the whole array leaves the range check to the caller: a class of 27 or more
    // would index past its end, which is why the converter compares with size() first.
    return ClassKinds;
}

} // namespace OsselDosStateTable
