/*
 * Run-length codes a word sequence in one pass, writing each stretch of equal words either as a
 * tagged triple or copied word by word.
 */
#include "tools/forge/RlewWriter.h"

#include "platform/ByteReader.h"

#include <stdexcept>

std::vector<uint8_t> RlewWriter::Write(const std::vector<uint16_t>& words, uint16_t tag)
{
    // The prefix is a 16-bit byte count, so 32767 words (65534 bytes) is the most it can describe.
    if (words.size() > 32767)
        throw std::invalid_argument("RLEW data must be at most 32767 words");
    std::vector<uint8_t> out;
    AppendU16LE(out, static_cast<uint16_t>(2 * words.size()));
    for (size_t i = 0; i < words.size();) {
        const uint16_t value = words[i];
        size_t run = 1;
        while (i + run < words.size() && words[i + run] == value && run < 0xFFFF)
            run++;
        // Four equal words take three words as a triple instead of four copied; a word equal to
        // the tag must be a triple, or it would read as a run's start.
        if (run > 3 || value == tag) {
            AppendU16LE(out, tag);
            AppendU16LE(out, static_cast<uint16_t>(run));
            AppendU16LE(out, value);
        } else {
            for (size_t k = 0; k < run; k++)
                AppendU16LE(out, value);
        }
        i += run;
    }
    return out;
}
