/*
 * Packs content with LZH and frames it as "CMP1", the method, the expanded size and the packed
 * size, then the packed bytes, optionally zero-padded to a fixed file length.
 */
#include "tools/forge/ShpWriter.h"

#include "platform/ByteReader.h"
#include "tools/forge/LzhEncoder.h"

#include <stdexcept>
#include <string>

std::vector<uint8_t> ShpWriter::Write(const std::vector<uint8_t>& content, uint16_t method, size_t padTo)
{
    const std::vector<uint8_t> packed = LzhEncoder::Encode(content);
    std::vector<uint8_t> out{'C', 'M', 'P', '1'};
    AppendU16LE(out, method);
    AppendU32LE(out, static_cast<uint32_t>(content.size()));
    AppendU32LE(out, static_cast<uint32_t>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    // A padTo of 0 means no padding; a nonzero target below the framed size throws instead of
    // truncating.
    if (padTo != 0 && padTo < out.size())
        throw std::runtime_error("SHP file needs " + std::to_string(out.size()) + " bytes, more than " +
                                 std::to_string(padTo));
    if (padTo > out.size())
        out.resize(padTo, 0);
    return out;
}
