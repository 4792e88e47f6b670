/*
 * Builds, checks and applies the 1024-byte Huffman dictionaries. BuildDictionary turns byte
 * frequencies into a tree, keeping any given node rows and filling the other nodes around them,
 * and returns a dictionary only once Check accepts it. Codes reads a checked dictionary into each
 * byte's bit path from the root. The constructor keeps those paths, so CodedSize, Encode and
 * CheapestBytes need no further tree walks. Nodes and bytes share one numbering: a child below 256
 * is a byte, and 256 + n is node n.
 */
#include "tools/forge/HuffmanEncoder.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <stdexcept>

namespace {
constexpr uint16_t NodeCount = 255;
constexpr uint16_t Root = 254;
// Marks an unfilled child slot of a node still to be built. It is no valid child value, since
// children stop at 510.
constexpr uint16_t NoChild = 0xFFFF;

void SetNode(HuffmanDictionary& d, uint16_t node, uint16_t child0, uint16_t child1)
{
    d[4 * node] = static_cast<uint8_t>(child0);
    d[4 * node + 1] = static_cast<uint8_t>(child0 >> 8);
    d[4 * node + 2] = static_cast<uint8_t>(child1);
    d[4 * node + 3] = static_cast<uint8_t>(child1 >> 8);
}

bool IsNodeRef(uint16_t child) { return child >= 256; }

// A subtree waiting for a parent: a leaf byte, or a node (given or built) with its weight.
struct Item {
    uint64_t weight;
    uint32_t order; // ties go to the older item, so the result does not depend on the heap
    uint16_t child; // the value a parent stores: the byte, or 256 + node
    // Used with std::greater, so the queue yields the lowest weight first and, at equal weights,
    // the lower order.
    bool operator>(const Item& o) const { return weight != o.weight ? weight > o.weight : order > o.order; }
};
} // namespace

std::array<uint64_t, 256> HuffmanEncoder::CountBytes(const std::vector<uint8_t>& data)
{
    std::array<uint64_t, 256> counts{};
    for (uint8_t b : data)
        counts[b]++;
    return counts;
}

HuffmanDictionary HuffmanEncoder::CopyDictionary(const uint8_t* bytes)
{
    HuffmanDictionary dictionary{};
    // Reads exactly 1024 bytes, so `bytes` must have that many behind it.
    std::copy_n(bytes, dictionary.size(), dictionary.begin());
    return dictionary;
}

HuffmanDictionary HuffmanEncoder::BuildDictionaryFor(const std::vector<std::vector<uint8_t>>& samples)
{
    std::array<uint64_t, 256> counts;
    counts.fill(1);
    for (const std::vector<uint8_t>& sample : samples)
        for (uint8_t b : sample)
            counts[b]++;
    return BuildDictionary(counts);
}

HuffmanNodeRow HuffmanEncoder::GetNode(const HuffmanDictionary& d, uint16_t node)
{
    // Children are stored little-endian: bytes 0x05 0x01 at 4 * node give child0 = 0x0105 = 261,
    // which is node 5.
    const auto word = [&](size_t at) { return static_cast<uint16_t>(d[at] | d[at + 1] << 8); };
    return {node, word(4 * node), word(4 * node + 2)};
}

HuffmanDictionary HuffmanEncoder::BuildDictionary(const std::array<uint64_t, 256>& frequencies,
                                                  const std::vector<HuffmanNodeRow>& fixedNodes)
{
    const auto fail = [](const std::string& why) { throw std::invalid_argument("Huffman dictionary: " + why); };

    std::array<uint16_t, NodeCount> child0;
    std::array<uint16_t, NodeCount> child1;
    child0.fill(NoChild);
    child1.fill(NoChild);
    std::array<bool, NodeCount> fixed{};
    std::array<bool, 256> leafTaken{};
    std::array<int, NodeCount> parentOf;
    parentOf.fill(-1);
    // Checks the fixed rows on their own. Each row must name an existing node once, no byte may be
    // a leaf in two rows, and no node may be the root's child or have two given parents.
    for (const HuffmanNodeRow& row : fixedNodes) {
        if (row.node >= NodeCount || fixed[row.node])
            fail("fixed node " + std::to_string(row.node) + " is out of range or given twice");
        fixed[row.node] = true;
        child0[row.node] = row.child0;
        child1[row.node] = row.child1;
        for (uint16_t c : {row.child0, row.child1}) {
            if (c >= 256 + NodeCount)
                fail("child " + std::to_string(c) + " names no node");
            if (!IsNodeRef(c)) {
                if (leafTaken[c])
                    fail("byte " + std::to_string(c) + " is a leaf twice");
                leafTaken[c] = true;
            } else {
                const uint16_t n = c - 256;
                if (n == Root || parentOf[n] >= 0)
                    fail("node " + std::to_string(n) + " is the root or a child twice");
                parentOf[n] = row.node;
            }
        }
    }

    // Weight of a subtree; a free node in it (a hole, not built yet) weighs nothing so far.
    std::function<uint64_t(uint16_t, int)> weightOf = [&](uint16_t c, int depth) -> uint64_t {
        if (!IsNodeRef(c))
            return frequencies[c];
        const uint16_t n = c - 256;
        // The depth limit keeps the recursion finite even when given rows form a loop.
        if (child0[n] == NoChild || depth > NodeCount)
            return 0;
        return weightOf(child0[n], depth + 1) + weightOf(child1[n], depth + 1);
    };
    // The holes under the root through given nodes, each with its depth; -1 for the others.
    std::array<int, NodeCount> depth;
    depth.fill(-1);
    std::function<void(uint16_t, int)> mark = [&](uint16_t n, int d) {
        if (depth[n] >= 0 || d > NodeCount)
            fail("the fixed nodes form a cycle");
        depth[n] = d;
        // A free node gets a depth but is not followed, since its children are not chosen yet.
        if (fixed[n]) {
            for (uint16_t c : {child0[n], child1[n]})
                if (IsNodeRef(c))
                    mark(c - 256, d + 1);
        }
    };
    // The walk starts at the root, so a free root is a hole at depth 0.
    mark(Root, 0);

    // Nodes to build: holes (free nodes a given node names, and a free root) and spares
    // (free nodes nobody names, used to join subtrees).
    std::vector<uint16_t> holes;
    std::vector<uint16_t> spares;
    std::vector<uint16_t> looseHoles; // holes inside a given subtree not yet under the root
    for (uint16_t n = 0; n < NodeCount; n++) {
        if (fixed[n])
            continue;
        if (n == Root || parentOf[n] >= 0)
            (depth[n] >= 0 ? holes : looseHoles).push_back(n);
        else
            spares.push_back(n);
    }

    // Subtrees with no parent yet: free bytes and given nodes nobody names. Those given ones
    // that still hold a loose hole wait until it is filled.
    std::function<bool(uint16_t, int)> holdsHole = [&](uint16_t c, int d) -> bool {
        if (!IsNodeRef(c) || d > NodeCount)
            return false;
        const uint16_t n = c - 256;
        if (child0[n] == NoChild)
            return true;
        return holdsHole(child0[n], d + 1) || holdsHole(child1[n], d + 1);
    };
    uint32_t order = 0;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> ready;
    std::vector<uint16_t> waiting;
    for (uint16_t b = 0; b < 256; b++)
        if (!leafTaken[b])
            ready.push({frequencies[b], order++, b});
    for (uint16_t n = 0; n < NodeCount; n++) {
        // Given nodes without a parent are subtrees still to be placed. The root is left out
        // because it never goes under another node.
        if (fixed[n] && n != Root && parentOf[n] < 0) {
            const uint16_t child = static_cast<uint16_t>(256 + n);
            // A subtree with a free node inside it has no final weight until that node is filled,
            // so it waits.
            if (holdsHole(child, 0))
                waiting.push_back(child);
            else
                ready.push({weightOf(child, 0), order++, child});
        }
    }
    const auto pop = [&]() {
        if (ready.empty())
            fail("too few subtrees for the free nodes");
        const Item item = ready.top();
        ready.pop();
        return item;
    };
    // A loose hole takes two finished subtrees, so no subtree can end up below itself.
    for (uint16_t hole : looseHoles) {
        // These pairs are taken before the waiting subtrees enter the queue, so a loose hole
        // cannot receive the subtree that contains it.
        const Item a = pop();
        const Item b = pop();
        child0[hole] = a.child;
        child1[hole] = b.child;
    }
    // Every loose hole is filled now, so weightOf gives these subtrees their full weight.
    for (uint16_t child : waiting)
        ready.push({weightOf(child, 0), order++, child});

    // Join the two lightest subtrees in a spare node until each hole can take two.
    if (ready.size() != 2 * holes.size() + spares.size())
        fail("the fixed nodes leave " + std::to_string(ready.size()) + " subtrees for " +
             std::to_string(holes.size()) + " open and " + std::to_string(spares.size()) + " free nodes");
    // Plain Huffman joining: the two lightest subtrees become one whose weight is their sum, with
    // the lighter as the bit-0 child.
    for (uint16_t spare : spares) {
        const Item a = pop();
        const Item b = pop();
        child0[spare] = a.child;
        child1[spare] = b.child;
        ready.push({a.weight + b.weight, order++, static_cast<uint16_t>(256 + spare)});
    }
    // The heaviest pairs go to the holes nearest the root.
    std::vector<Item> rest;
    while (!ready.empty())
        rest.push_back(pop());
    // pop yields the lightest first, so after the reverse rest starts with the heaviest, and
    // rest[0] and rest[1] go to the shallowest hole.
    std::reverse(rest.begin(), rest.end());
    // The sort is stable, so holes at equal depth keep ascending node order.
    std::stable_sort(holes.begin(), holes.end(), [&](uint16_t a, uint16_t b) { return depth[a] < depth[b]; });
    for (size_t i = 0; i < holes.size(); i++) {
        child0[holes[i]] = rest[2 * i].child;
        child1[holes[i]] = rest[2 * i + 1].child;
    }

    HuffmanDictionary dictionary{};
    for (uint16_t n = 0; n < NodeCount; n++)
        SetNode(dictionary, n, child0[n], child1[n]);
    // The result is checked as a whole. Any given layout that the steps above cannot complete ends
    // in an exception here.
    const std::string problem = Check(dictionary);
    if (!problem.empty())
        fail(problem);
    return dictionary;
}

std::string HuffmanEncoder::Check(const HuffmanDictionary& d)
{
    std::array<int, 256> leafCount{};
    std::array<int, NodeCount> childCount{};
    // Counts how often each byte and each node appears as a child over all 255 rows.
    for (uint16_t n = 0; n < NodeCount; n++) {
        const HuffmanNodeRow row = GetNode(d, n);
        for (uint16_t c : {row.child0, row.child1}) {
            if (c >= 256 + NodeCount)
                return "node " + std::to_string(n) + " has child " + std::to_string(c) + ", which names no node";
            if (IsNodeRef(c))
                childCount[c - 256]++;
            else
                leafCount[c]++;
        }
    }
    for (int b = 0; b < 256; b++)
        if (leafCount[b] != 1)
            return "byte " + std::to_string(b) + " is a leaf " + std::to_string(leafCount[b]) + " times";
    for (int n = 0; n < NodeCount; n++)
        if (childCount[n] != (n == Root ? 0 : 1))
            return "node " + std::to_string(n) + " is a child " + std::to_string(childCount[n]) + " times";
    // With one parent each, every node is under the root unless some form a cycle.
    std::array<bool, NodeCount> reached{};
    // The walk needs no visited set: with one parent per node and none for the root, it meets no
    // node twice.
    std::vector<uint16_t> stack{Root};
    while (!stack.empty()) {
        const uint16_t n = stack.back();
        stack.pop_back();
        reached[n] = true;
        const HuffmanNodeRow row = GetNode(d, n);
        for (uint16_t c : {row.child0, row.child1})
            if (IsNodeRef(c))
                stack.push_back(c - 256);
    }
    for (int n = 0; n < NodeCount; n++)
        if (!reached[n])
            return "node " + std::to_string(n) + " is not under the root";
    // Bytes 1020-1023 follow the 255 rows of 4 bytes.
    for (size_t i = 4 * NodeCount; i < d.size(); i++)
        if (d[i] != 0)
            return "the 4 bytes after the nodes are not 0";
    return "";
}

std::array<std::vector<bool>, 256> HuffmanEncoder::Codes(const HuffmanDictionary& d)
{
    const std::string problem = Check(d);
    if (!problem.empty())
        throw std::invalid_argument("Huffman dictionary: " + problem);
    // Parent of every child value with the bit that leads to it.
    std::array<uint16_t, 256 + NodeCount> parent{};
    std::array<bool, 256 + NodeCount> bit{};
    for (uint16_t n = 0; n < NodeCount; n++) {
        const HuffmanNodeRow row = GetNode(d, n);
        // Check has passed, so each child value 0-509 appears exactly once and gets exactly one
        // parent and bit. Value 510, the root, is never a child.
        parent[row.child0] = n;
        bit[row.child0] = false;
        parent[row.child1] = n;
        bit[row.child1] = true;
    }
    std::array<std::vector<bool>, 256> codes;
    for (uint16_t b = 0; b < 256; b++) {
        std::vector<bool>& code = codes[b];
        // Climbs from the leaf, recording the bit that leads to each value, and stops after
        // recording the root's own child. Example: byte 65 as child1 of node 3, and node 3 (value
        // 259) as child0 of the root, gives bits 1, 0, reversed to 0, 1.
        for (uint16_t c = b;;) {
            code.push_back(bit[c]);
            const uint16_t p = parent[c];
            if (p == Root)
                break;
            c = static_cast<uint16_t>(256 + p);
        }
        std::reverse(code.begin(), code.end());
    }
    return codes;
}

std::vector<uint8_t> HuffmanEncoder::Encode(const HuffmanDictionary& dictionary, const std::vector<uint8_t>& data)
{
    // Builds a new encoder, so each call walks the dictionary again.
    return HuffmanEncoder(dictionary).Encode(data);
}

HuffmanEncoder::HuffmanEncoder(const HuffmanDictionary& dictionary) : codes(Codes(dictionary)) {}

size_t HuffmanEncoder::CodedSize(const std::vector<uint8_t>& data) const
{
    size_t bits = 0;
    for (uint8_t b : data)
        bits += codes[b].size();
    // Rounds up to whole bytes: 13 bits take 2.
    return (bits + 7) / 8;
}

std::vector<uint8_t> HuffmanEncoder::Encode(const std::vector<uint8_t>& data) const
{
    std::vector<uint8_t> out;
    out.reserve(CodedSize(data));
    uint32_t accumulator = 0;
    int filled = 0;
    for (uint8_t b : data) {
        for (bool bit : codes[b]) {
            // The next code bit goes to the lowest free bit of the current byte. Codes 1 then 01
            // give bits 1, 0, 1 and the byte 0x05.
            accumulator |= static_cast<uint32_t>(bit) << filled;
            if (++filled == 8) {
                out.push_back(static_cast<uint8_t>(accumulator));
                accumulator = 0;
                filled = 0;
            }
        }
    }
    // A last partial byte keeps its unused high bits 0.
    if (filled > 0)
        out.push_back(static_cast<uint8_t>(accumulator));
    return out;
}

std::vector<uint8_t> HuffmanEncoder::CheapestBytes(size_t count) const
{
    std::vector<uint8_t> bytes(256);
    for (int i = 0; i < 256; i++)
        bytes[i] = static_cast<uint8_t>(i);
    // stable_sort keeps the starting value order among equal code lengths, which gives ties by
    // value.
    std::stable_sort(bytes.begin(), bytes.end(),
                     [this](uint8_t a, uint8_t b) { return codes[a].size() < codes[b].size(); });
    // A count above 256 gives all 256 values.
    bytes.resize(std::min<size_t>(count, 256));
    return bytes;
}
