/*
 * Builds Huffman dictionaries from byte counts and codes data with one. Build joins the two
 * lightest subtrees 255 times and stores each join as a node row of two little-endian child
 * values. The constructor walks such a dictionary down from node 254 to give each byte its path of
 * bits. Encode then packs those paths one after another, least significant bit first.
 */
#include "tools/forge/HuffmanDictionaryWriter.h"

#include "platform/ByteReader.h"

#include <queue>
#include <stdexcept>

HuffmanDictionaryWriter::Dictionary HuffmanDictionaryWriter::Build(const std::array<uint64_t, 256>& counts)
{
    // Classic Huffman over 256 leaves: exactly 255 joins, numbered in order, so the last
    // (the root) is node 254. Values: leaf = byte, node n = 256 + n.
    using Item = std::pair<uint64_t, uint32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    for (uint32_t b = 0; b < 256; b++)
        queue.push({counts[b] + 1, b});
    Dictionary dictionary{};
    for (uint32_t node = 0; node < 255; node++) {
        const Item a = queue.top();
        queue.pop();
        const Item b = queue.top();
        queue.pop();
        std::vector<uint8_t> entry;
        // The lighter subtree becomes the bit-0 child. The dictionary starts zeroed and only bytes
        // 0-1019 are written, so its last 4 bytes stay 0.
        AppendU16LE(entry, static_cast<uint16_t>(a.second));
        AppendU16LE(entry, static_cast<uint16_t>(b.second));
        std::copy(entry.begin(), entry.end(), dictionary.begin() + 4 * node);
        queue.push({a.first + b.first, 256 + node});
    }
    return dictionary;
}

HuffmanDictionaryWriter::Dictionary HuffmanDictionaryWriter::BuildFor(const std::vector<std::vector<uint8_t>>& samples)
{
    std::array<uint64_t, 256> counts{};
    for (const auto& sample : samples)
        for (uint8_t b : sample)
            counts[b]++;
    return Build(counts);
}

HuffmanDictionaryWriter::HuffmanDictionaryWriter(const Dictionary& dictionary)
{
    // Walk the tree from the root, collecting each leaf's path.
    struct Step {
        uint32_t node;
        std::vector<uint8_t> path;
    };
    std::vector<Step> stack{{254, {}}};
    size_t visited = 0;
    while (!stack.empty()) {
        Step step = std::move(stack.back());
        stack.pop_back();
        // A tree visits only its 255 nodes, so more visits mean the rows loop back and the walk
        // would never end.
        if (++visited > 1024)
            throw std::runtime_error("Huffman dictionary is not a tree");
        for (uint8_t bit = 0; bit < 2; bit++) {
            const uint16_t child = LoadU16LE(dictionary.data() + 4 * step.node + 2 * bit);
            std::vector<uint8_t> path = step.path;
            path.push_back(bit);
            if (child < 256)
                codes[child] = std::move(path);
            else if (child - 256u < 255)
                stack.push_back({child - 256u, std::move(path)});
        }
    }
}

std::vector<uint8_t> HuffmanDictionaryWriter::Encode(const std::vector<uint8_t>& data) const
{
    std::vector<uint8_t> out;
    uint32_t bitCount = 0;
    for (uint8_t value : data) {
        if (codes[value].empty())
            throw std::runtime_error("Huffman dictionary has no code for byte " + std::to_string(value));
        for (uint8_t bit : codes[value]) {
            // A new zero byte starts every 8 bits, and each bit fills the next higher position of
            // it.
            if (bitCount % 8 == 0)
                out.push_back(0);
            out.back() = static_cast<uint8_t>(out.back() | (bit << (bitCount % 8)));
            bitCount++;
        }
    }
    return out;
}
