#pragma once
#include "data/DataChunk.h"

#include <cstdint>
#include <memory>

// Expands the word-copy scheme of the map planes. The stream is little-endian words: the
// first is the expanded size in bytes; then a word with high byte 0xA7 is a near copy (count
// in its low byte, then one byte: the distance back in words), 0xA8 a far copy (count, then
// a word: the word offset from the start of the output); a count of 0 escapes a literal word
// with that high byte, whose low byte follows as one byte. Any other word is itself.
//
// Damaged input never reaches outside either buffer: decoding stops at the end of
// `sourceLength` bytes, a copy is cut at the end of the output, and words copied from
// outside the output written so far are 0. Bytes not reached stay 0.
std::unique_ptr<DataChunk> WordCopyExpand(const uint8_t* source, uint32_t sourceLength);
