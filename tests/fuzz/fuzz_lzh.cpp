// LZH expansion of any bytes: never reads past its source nor writes past the expanded length
// (the output is allocated at exactly that size), and a second call decodes the same bytes to
// the same output whatever came before. Inputs also round-trip through the encoder.
#include "data/LzhExpand.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/LzhEncoder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Mostly short outputs, so runs stay quick (the write position wraps the window after 30
    // bytes); with the top bit set up to 32767 bytes, enough literals for a tree rebuild.
    const bool longOutput = data[1] & 0x80;
    const uint32_t expandedLength = static_cast<uint32_t>(data[0] | (data[1] & (longOutput ? 0x7F : 0x0F)) << 8);
    data += 2;
    size -= 2;
    RunFuzzInput([&] {
        const std::vector<uint8_t> source(data, data + size);
        const auto out = std::make_unique<uint8_t[]>(expandedLength);
        const uint32_t written = LzhExpand(source.data(), out.get(), expandedLength, static_cast<uint32_t>(size));
        if (written != expandedLength)
            std::abort();
        if (!longOutput) {
            const auto again = std::make_unique<uint8_t[]>(expandedLength);
            LzhExpand(source.data(), again.get(), expandedLength, static_cast<uint32_t>(size));
            if (!std::equal(out.get(), out.get() + expandedLength, again.get()))
                std::abort();
        }

        const std::vector<uint8_t> packed = LzhEncoder::Encode(source);
        std::vector<uint8_t> back(source.size());
        if (LzhExpand(packed.data(), back.data(), static_cast<uint32_t>(back.size()),
                      static_cast<uint32_t>(packed.size())) != source.size() ||
            back != source)
            std::abort();
    });
    return 0;
}
