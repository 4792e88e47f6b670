// RLEW expansion of any bytes with any tag: stays inside its source and its output. The
// input's words also round-trip through the writer.
#include "data/RlewExpand.h"
#include "platform/ByteReader.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/RlewWriter.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Mostly the maps' tag, so runs turn up; sometimes the first two bytes.
    const uint16_t tag = (data[0] & 0x80) ? static_cast<uint16_t>(data[0] | data[1] << 8) : 0xABCD;
    data += 2;
    size -= 2;
    RunFuzzInput([&] {
        const std::vector<uint8_t> source(data, data + size);
        const auto chunk = RlewExpand(source.data(), static_cast<uint32_t>(source.size()), tag);
        const uint32_t expected = size >= 2 ? static_cast<uint32_t>(data[0] | data[1] << 8) : 0;
        if (chunk->GetSize() != expected)
            std::abort();

        std::vector<uint16_t> words;
        for (size_t i = 0; i + 1 < size && words.size() < 32767; i += 2)
            words.push_back(LoadU16LE(data + i));
        const std::vector<uint8_t> packed = RlewWriter::Write(words, tag);
        const auto back = RlewExpand(packed.data(), static_cast<uint32_t>(packed.size()), tag);
        if (back->GetSize() != 2 * words.size())
            std::abort();
        for (size_t i = 0; i < words.size(); i++)
            if (LoadU16LE(back->GetChunk() + 2 * i) != words[i])
                std::abort();
    });
    return 0;
}
