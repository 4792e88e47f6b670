/*
 * Expands the map planes' word-copy scheme into a new chunk whose size is the stream's first word.
 * The loop reads one control word at a time and writes literals with StoreWord. It hands
 * back-references to CopyWords, which stops at the output end and writes 0 for words it cannot
 * copy. Decoding ends at the first read that runs past the input, or when the output is full.
 */
#include "data/WordCopyExpand.h"

#include "platform/ByteReader.h"

namespace {
constexpr uint8_t NearMarker = 0xA7;
constexpr uint8_t FarMarker = 0xA8;

// Each word is stored low byte first, matching the little-endian input.
inline void StoreWord(uint8_t* out, uint32_t wordIndex, uint16_t value)
{
    out[2 * wordIndex] = static_cast<uint8_t>(value);
    out[2 * wordIndex + 1] = static_cast<uint8_t>(value >> 8);
}

// Copies `count` words, one at a time in increasing order so that an overlapping copy repeats
// its pattern. `from` may lie before the output (negative) or at or past the words written;
// such words are 0. Returns the new output position.
uint32_t CopyWords(uint8_t* out, uint32_t position, uint32_t wordCount, int64_t from, uint32_t count)
{
    // Clamps the copy to the output. With position 10, wordCount 12 and count 5, 12 - 10 = 2 is
    // less than 5, so end is 12 and only two words are written. Callers pass a position below
    // wordCount, so the subtraction cannot wrap.
    const uint32_t end = count < wordCount - position ? position + count : wordCount;
    for (; position < end; position++, from++) {
        // Words are copied one at a time from those already written. So a near copy of distance 1
        // and count 3 after a word X gives X X X X.
        if (from >= 0 && from < position) {
            out[2 * position] = out[2 * from];
            out[2 * position + 1] = out[2 * from + 1];
        } else {
            StoreWord(out, position, 0);
        }
    }
    return position;
}
} // namespace

std::unique_ptr<DataChunk> WordCopyExpand(const uint8_t* source, uint32_t sourceLength)
{
    ByteReader reader(source, sourceLength);
    uint16_t expandedSize = 0;
    reader.U16LE(expandedSize);
    auto chunk = std::make_unique<DataChunk>(expandedSize);
    uint8_t* out = chunk->GetChunk();
    // An odd size leaves its last byte untouched by the loop, since only whole words are written.
    const uint32_t wordCount = expandedSize / 2u;
    uint32_t position = 0;
    while (position < wordCount) {
        uint16_t word = 0;
        if (!reader.U16LE(word))
            break;
        const uint8_t marker = static_cast<uint8_t>(word >> 8);
        const uint8_t count = static_cast<uint8_t>(word);
        if (marker == NearMarker) {
            uint8_t distance = 0;
            if (!reader.U8(distance))
                break;
            // A count of 0 cannot be a copy, so it marks a literal word whose high byte is the
            // marker and whose low byte is the byte just read.
            if (count == 0)
                StoreWord(out, position++, static_cast<uint16_t>(NearMarker << 8 | distance));
            else
                position = CopyWords(out, position, wordCount, int64_t{position} - distance, count);
        } else if (marker == FarMarker) {
            if (count == 0) {
                uint8_t low = 0;
                if (!reader.U8(low))
                    break;
                StoreWord(out, position++, static_cast<uint16_t>(FarMarker << 8 | low));
            } else {
                uint16_t offset = 0;
                if (!reader.U16LE(offset))
                    break;
                // A far copy's offset counts from the start of the output, not from the current
                // position.
                position = CopyWords(out, position, wordCount, offset, count);
            }
        } else {
            StoreWord(out, position++, word);
        }
    }
    return chunk;
}
