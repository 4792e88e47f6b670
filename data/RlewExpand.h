#pragma once
#include "data/DataChunk.h"

#include <cstdint>
#include <memory>

// Expands run-length coded words: the first little-endian word is the expanded size in
// bytes; then a word equal to `tag` is followed by a count word and a value word and stands
// for `count` copies of the value (none for 0); any other word is itself. The map planes use
// the tag 0xABCD.
//
// Decoding stops at the end of `sourceLength` bytes and a run is cut at the end of the
// output; bytes not reached stay 0.
std::unique_ptr<DataChunk> RlewExpand(const uint8_t* source, uint32_t sourceLength, uint16_t tag);
