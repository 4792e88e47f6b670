#pragma once
#include <cstdint>

// Expands LZH data (the LZHUF scheme: an LZSS window of 4096 bytes whose literals, match
// lengths of 3 to 30 and position high bits are coded with an adaptive Huffman tree) into
// `destination`, which holds at least `expandedLength` bytes. Never writes more than
// `expandedLength` bytes: a final match that would pass the end is cut there. Past the end
// of `sourceLength` bytes the source reads as zero bits. Returns the number of bytes written.
//
// The model lives in static storage and is set up afresh by every call: not reentrant, only
// the main thread calls it.
uint32_t LzhExpand(const uint8_t* source, uint8_t* destination, uint32_t expandedLength, uint32_t sourceLength);
