/*
 * Turns a Huffman dictionary into one bit path per byte value, then uses those paths to size,
 * encode and rank bytes. The constructor walks the tree once and rejects anything but a full tree
 * over all 256 bytes, so the other methods index the codes without checks.
 */
#include "tools/forge/FixedCodeCoder.h"

#include <algorithm>
#include <stdexcept>

FixedCodeCoder::FixedCodeCoder(const uint8_t* dictionary)
{
    // Each node is 4 bytes: the bit-0 child, then the bit-1 child, each a little-endian 16-bit
    // value. A child below 256 is a leaf byte; from 256 to 510 it names node value - 256.
    const auto child = [dictionary](int node, int bit) {
        const uint8_t* p = dictionary + 4 * node + 2 * bit;
        return static_cast<int>(p[0] | p[1] << 8);
    };
    // Walk every path from the root; a full tree reaches each byte once within 255 steps.
    struct Step {
        int node;
        std::vector<bool> path;
    };
    std::vector<Step> pending{{254, {}}};
    std::array<bool, 256> seen{};
    int visitedNodes = 0;
    while (!pending.empty()) {
        Step step = std::move(pending.back());
        pending.pop_back();
        // The node count stops the walk if the dictionary loops back on itself.
        if (++visitedNodes > 255 || step.path.size() > 255)
            throw std::invalid_argument("Huffman dictionary is not a tree");
        for (int bit = 0; bit < 2; bit++) {
            const int next = child(step.node, bit);
            std::vector<bool> path = step.path;
            path.push_back(bit != 0);
            if (next < 256) {
                if (seen[next])
                    throw std::invalid_argument("Huffman dictionary holds a byte twice");
                seen[next] = true;
                codes[next] = std::move(path);
            } else if (next < 511) {
                pending.push_back({next - 256, std::move(path)});
            } else {
                throw std::invalid_argument("Huffman dictionary refers past its nodes");
            }
        }
    }
    if (std::find(seen.begin(), seen.end(), false) != seen.end())
        throw std::invalid_argument("Huffman dictionary lacks a byte");
}

size_t FixedCodeCoder::CodedSize(const std::vector<uint8_t>& data) const
{
    size_t bits = 0;
    for (uint8_t byte : data)
        bits += codes[byte].size();
    // Rounded up to whole bytes: three 5-bit codes make 15 bits, so 2 bytes, the length Encode
    // produces.
    return (bits + 7) / 8;
}

std::vector<uint8_t> FixedCodeCoder::Encode(const std::vector<uint8_t>& data) const
{
    std::vector<uint8_t> out;
    uint32_t bitCount = 0;
    for (uint8_t byte : data) {
        for (bool bit : codes[byte]) {
            // Bits fill each byte from its lowest bit up; the last byte's unused high bits stay 0.
            if (bitCount % 8 == 0)
                out.push_back(0);
            if (bit)
                out.back() = static_cast<uint8_t>(out.back() | (1u << (bitCount % 8)));
            bitCount++;
        }
    }
    return out;
}

std::vector<uint8_t> FixedCodeCoder::CheapestBytes(size_t count) const
{
    std::vector<uint8_t> bytes(256);
    for (int i = 0; i < 256; i++)
        bytes[i] = static_cast<uint8_t>(i);
    // The stable sort keeps equal code lengths in ascending byte order.
    std::stable_sort(bytes.begin(), bytes.end(),
                     [this](uint8_t a, uint8_t b) { return codes[a].size() < codes[b].size(); });
    bytes.resize(std::min<size_t>(count, 256));
    return bytes;
}
