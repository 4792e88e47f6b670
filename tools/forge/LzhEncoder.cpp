#include "tools/forge/LzhEncoder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr int Window = 4096;
constexpr int MaxMatch = 30;
constexpr int MinMatch = 3;
constexpr int Symbols = 256 + MaxMatch - MinMatch + 1; // 284
constexpr int Nodes = 2 * Symbols - 1;                  // 567
constexpr int RootNode = Nodes - 1;
constexpr unsigned RebuildAt = 0x8000;
constexpr int SpaceBytes = Window - MaxMatch;           // 4066 spaces at the start of the window
constexpr int ChainLimit = 256;

// The adaptive code tree. Nodes are kept in ascending order of count; node k's children are
// the pair at first[k] and first[k] + 1, or it is the leaf of symbol leafOf...; a symbol's code
// is the side (odd or even place) of each node on its way up, read from the top.
class AdaptiveTree {
public:
    AdaptiveTree()
    {
        for (int s = 0; s < Symbols; s++) {
            count[s] = 1;
            content[s] = Nodes + s;
            place[Nodes + s] = s;
        }
        for (int k = Symbols, pair = 0; k < Nodes; k++, pair += 2) {
            count[k] = count[pair] + count[pair + 1];
            content[k] = pair;
            place[pair] = place[pair + 1] = k;
        }
        count[Nodes] = 0xFFFFFFFFu; // above every real count: ends the search for a swap
        place[RootNode] = 0;
    }

    // Appends the symbol's code, first bit first, then counts the symbol.
    void Code(int symbol, std::vector<bool>& bits)
    {
        std::array<bool, Nodes> reversed;
        int length = 0;
        for (int k = place[Nodes + symbol]; k != RootNode; k = place[k])
            reversed[length++] = (k & 1) != 0;
        while (length > 0)
            bits.push_back(reversed[--length]);
        Count(symbol);
    }

private:
    void Count(int symbol)
    {
        if (count[RootNode] == RebuildAt)
            Rebuild();
        int k = place[Nodes + symbol];
        for (;;) {
            const unsigned c = ++count[k];
            if (c > count[k + 1]) {
                // Move to the last place whose count is still below c.
                int to = k + 1;
                while (count[to + 1] < c)
                    to++;
                count[k] = count[to];
                count[to] = c;
                const int mine = content[k];
                const int theirs = content[to];
                Adopt(to, mine);
                Adopt(k, theirs);
                k = to;
            }
            if (k == RootNode)
                break;
            k = place[k];
        }
    }

    // Node k now holds `what` (a leaf, or the pair starting at `what`).
    void Adopt(int k, int what)
    {
        content[k] = what;
        place[what] = k;
        if (what < Nodes)
            place[what + 1] = k;
    }

    void Rebuild()
    {
        std::vector<std::pair<unsigned, int>> nodes; // count, content in place order
        for (int k = 0; k < Nodes; k++)
            if (content[k] >= Nodes)
                nodes.push_back({(count[k] + 1) / 2, content[k]});
        // Join the pairs 0-1, 2-3, ... in turn; each new node goes after every node whose
        // count is not above its own.
        for (size_t pair = 0; nodes.size() < Nodes; pair += 2) {
            const unsigned c = nodes[pair].first + nodes[pair + 1].first;
            size_t at = nodes.size();
            while (at > 0 && nodes[at - 1].first > c)
                at--;
            nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(at), {c, static_cast<int>(pair)});
        }
        for (int k = 0; k < Nodes; k++) {
            count[k] = nodes[k].first;
            Adopt(k, nodes[k].second);
        }
    }

    std::array<unsigned, Nodes + 1> count;
    std::array<int, Nodes> content;
    std::array<int, Nodes + Symbols> place;
};

// The code of a position's upper 6 bits: the first 8-bit value whose upper bits decode to it,
// and how many of its top bits are sent. The decoding tables give each upper value a run of
// 32, 16, 8, 4, 2 or 1 first-byte values, for 1, 3, 8, 12, 24 and 16 upper values.
struct UpperCode {
    uint8_t prefix;
    uint8_t bits;
};

std::array<UpperCode, 64> MakeUpperCodes()
{
    std::array<UpperCode, 64> codes{};
    const int runs[][2] = {{32, 1}, {16, 3}, {8, 8}, {4, 12}, {2, 24}, {1, 16}};
    int byte = 0;
    int upper = 0;
    for (const auto& run : runs) {
        const int span = run[0];
        int bits = 0;
        while ((256 >> bits) != span)
            bits++;
        for (int v = 0; v < run[1]; v++, upper++, byte += span)
            codes[upper] = {static_cast<uint8_t>(byte), static_cast<uint8_t>(bits)};
    }
    return codes;
}

class BitWriter {
public:
    void Put(bool bit)
    {
        current = static_cast<uint8_t>(current | (bit ? 0x80 >> used : 0));
        if (++used == 8)
            Flush();
    }
    void Put(unsigned value, int bits)
    {
        for (int i = bits - 1; i >= 0; i--)
            Put(((value >> i) & 1) != 0);
    }
    std::vector<uint8_t> Finish()
    {
        if (used > 0)
            Flush();
        return std::move(out);
    }

private:
    void Flush()
    {
        out.push_back(current);
        current = 0;
        used = 0;
    }
    std::vector<uint8_t> out;
    uint8_t current = 0;
    int used = 0;
};

class Writer {
public:
    void Literal(uint8_t byte) { Symbol(byte); }
    void Match(int length, int distance)
    {
        static const std::array<UpperCode, 64> upperCodes = MakeUpperCodes();
        Symbol(256 + length - MinMatch);
        const int position = distance - 1;
        const UpperCode& code = upperCodes[position >> 6];
        bits.Put(code.prefix >> (8 - code.bits), code.bits);
        bits.Put(position & 0x3F, 6);
    }
    std::vector<uint8_t> Finish() { return bits.Finish(); }

private:
    void Symbol(int symbol)
    {
        scratch.clear();
        tree.Code(symbol, scratch);
        for (bool b : scratch)
            bits.Put(b);
    }
    AdaptiveTree tree;
    BitWriter bits;
    std::vector<bool> scratch;
};
} // namespace

std::vector<uint8_t> LzhEncoder::EncodeLiterals(const std::vector<uint8_t>& data)
{
    Writer writer;
    for (uint8_t b : data)
        writer.Literal(b);
    return writer.Finish();
}

std::vector<uint8_t> LzhEncoder::Encode(const std::vector<uint8_t>& data)
{
    // The window's starting bytes, oldest first, as if they came before the data: the 30
    // zeros lie furthest back, then the spaces.
    std::vector<uint8_t> text(Window, 0);
    std::fill(text.begin() + MaxMatch, text.begin() + Window, ' ');
    static_assert(Window - MaxMatch == SpaceBytes);
    text.insert(text.end(), data.begin(), data.end());
    const int total = static_cast<int>(text.size());

    constexpr int HashSize = 1 << 15;
    std::vector<int> head(HashSize, -1);
    std::vector<int> previous(text.size(), -1);
    const auto hashAt = [&](int i) {
        return ((text[i] << 10) ^ (text[i + 1] << 5) ^ text[i + 2]) & (HashSize - 1);
    };
    int indexed = 0;
    const auto indexUpTo = [&](int end) {
        for (; indexed < end; indexed++) {
            if (indexed + 2 >= total)
                continue;
            const int h = hashAt(indexed);
            previous[indexed] = head[h];
            head[h] = indexed;
        }
    };

    Writer writer;
    int position = Window;
    while (position < total) {
        indexUpTo(position);
        const int longest = std::min(MaxMatch, total - position);
        int bestLength = 0;
        int bestDistance = 0;
        if (longest >= MinMatch) {
            int candidate = head[hashAt(position)];
            for (int steps = 0; candidate >= 0 && steps < ChainLimit; steps++, candidate = previous[candidate]) {
                const int distance = position - candidate;
                if (distance > Window)
                    break;
                // The copy goes byte by byte, so it may run into the bytes it writes.
                int length = 0;
                while (length < longest && text[candidate + length] == text[position + length])
                    length++;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == longest)
                        break;
                }
            }
        }
        if (bestLength >= MinMatch) {
            writer.Match(bestLength, bestDistance);
            position += bestLength;
        } else {
            writer.Literal(text[position]);
            position++;
        }
    }
    return writer.Finish();
}
