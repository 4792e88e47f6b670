#pragma once
#include <cstdint>
#include <vector>

// Writes LZH data as the SHP files hold it: LZHUF with a longest match of 30. Literal bytes
// and match lengths 3 to 30 are symbols of one adaptive Huffman tree (updated after every
// symbol and rebuilt with halved counts when the root's count reaches 0x8000); a match's
// distance back, less one, follows as 6 high bits in a short fixed code and 6 plain low bits.
// Matches reach back up to 4096 bytes into a window that starts as 4066 spaces followed by
// 30 zeros. Bits are written most significant first.
class LzhEncoder {
public:
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& data);
    // Without matches: every byte a literal symbol, as a reference for tests.
    static std::vector<uint8_t> EncodeLiterals(const std::vector<uint8_t>& data);
};
