// Word-copy expansion of any bytes: stays inside its source and its output. Even-sized inputs
// also round-trip through the writer.
#include "data/WordCopyExpand.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/WordCopyWriter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunFuzzInput([&] {
        const std::vector<uint8_t> source(data, data + size);
        const auto chunk = WordCopyExpand(source.data(), static_cast<uint32_t>(source.size()));
        // The expected size is the first two bytes read as a little-endian number, so bytes 0x34
        // 0x12 give 0x1234; an input under two bytes must expand to nothing.
        const uint32_t expected = size >= 2 ? static_cast<uint32_t>(data[0] | data[1] << 8) : 0;
        if (chunk->GetSize() != expected)
            std::abort();

        // The round trip takes the input cut to an even length of at most 65534 bytes, so 7 bytes
        // give 6.
        std::vector<uint8_t> words(data, data + std::min<size_t>(size & ~size_t{1}, 65534));
        const std::vector<uint8_t> packed = WordCopyWriter::Write(words);
        const auto back = WordCopyExpand(packed.data(), static_cast<uint32_t>(packed.size()));
        // The packed words must expand back to the same size and the same bytes, or the run
        // aborts.
        if (back->GetSize() != words.size() || !std::equal(words.begin(), words.end(), back->GetChunk()))
            std::abort();
    });
    return 0;
}
