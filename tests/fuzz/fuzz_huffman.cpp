// Huffman decoding of any dictionary and any bits: never reads or writes outside its buffers,
// always gives exactly the expanded length. Full dictionaries also round-trip the input.
#include "data/HuffmanTable.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/HuffmanEncoder.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const bool fullDictionary = data[0] & 1;
    const uint32_t expandedLength = data[1] | (data[2] & 0x7F) << 8;
    data += 3;
    size -= 3;
    RunFuzzInput([&] {
        if (fullDictionary) {
            const std::vector<uint8_t> bytes(data, data + size);
            const HuffmanDictionary dictionary = HuffmanEncoder::BuildDictionary(HuffmanEncoder::CountBytes(bytes));
            const HuffmanTable table(dictionary.data());
            const std::vector<uint8_t> packed = HuffmanEncoder::Encode(dictionary, bytes);
            const auto chunk = table.Expand(packed.data(), static_cast<uint32_t>(packed.size()),
                                            static_cast<uint32_t>(bytes.size()));
            if (chunk->GetSize() != bytes.size() ||
                !std::equal(bytes.begin(), bytes.end(), chunk->GetChunk()))
                std::abort();
            // And the bytes as code for that dictionary.
            const auto any = table.Expand(data, static_cast<uint32_t>(size), expandedLength);
            if (any->GetSize() != expandedLength)
                std::abort();
        } else {
            // The dictionary from the input, zero-padded; the rest is the source.
            uint8_t dictionary[HuffmanTable::DictionarySize] = {};
            const size_t taken = size < sizeof(dictionary) ? size : sizeof(dictionary);
            std::copy(data, data + taken, dictionary);
            const HuffmanTable table(dictionary);
            // The source in its own exact allocation, so a read past it is caught.
            const std::vector<uint8_t> source(data + taken, data + size);
            const auto chunk = table.Expand(source.data(), static_cast<uint32_t>(source.size()), expandedLength);
            if (chunk->GetSize() != expandedLength)
                std::abort();
        }
    });
    return 0;
}
