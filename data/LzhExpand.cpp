/*
 * Expands data packed with an LZSS scheme whose literals and match lengths are coded by an
 * adaptive Huffman tree and whose match positions use a fixed prefix code. LzhExpand resets the
 * one static LzhModel, then loops: DecodeSymbol walks the tree bit by bit and raises the
 * frequencies, a symbol below 256 is a literal byte, and a larger one is a match length whose
 * offset DecodePosition reads. Every output byte also goes into a 4096-byte ring window that
 * matches copy from. Because the model is a single static object, two calls running at once would
 * share its state.
 */
#include "data/LzhExpand.h"

#include <array>
#include <cstring>

namespace {
constexpr int WindowSize = 4096;      // N
constexpr int LongestMatch = 30;      // F
constexpr int Threshold = 2;          // matches are longer than this
// Symbols 0 to 255 are literal bytes and 256 to 283 are match lengths.
constexpr int SymbolCount = 256 + LongestMatch - Threshold; // N_CHAR: 284
// A full binary tree over 284 leaves has 567 nodes; a leaf for symbol s is stored as the son value
// s + 567.
constexpr int TreeSize = 2 * SymbolCount - 1;              // T: 567
constexpr int Root = TreeSize - 1;                          // R: 566
// Once the root's total reaches this value the tree is rebuilt with halved counts.
constexpr uint16_t MaxFrequency = 0x8000;

// Position high bits by the first byte of a coded position, and the bits that byte's code
// takes; given as runs so the tables read like their description.
struct PositionTables {
    std::array<uint8_t, 256> code{};
    std::array<uint8_t, 256> length{};
};

// Expands the runs into the 256-entry tables: first bytes 0 to 31 give high bits 0 with a 3-bit
// code, 32 to 47 give 1 with a 4-bit code, 48 to 63 give 2, and so on up to 63.
constexpr PositionTables MakePositionTables()
{
    PositionTables t;
    // {entries per value, code length}: 32 x 1 value, 16 x 3, 8 x 8, 4 x 12, 2 x 24, 1 x 16.
    struct Run {
        int perValue;
        int values;
        int length;
    };
    constexpr Run runs[] = {
        {32, 1, 3},
        {16, 3, 4},
        {8, 8, 5},
        {4, 12, 6},
        {2, 24, 7},
        {1, 16, 8},
    };
    int index = 0;
    int value = 0;
    for (const Run& run : runs) {
        for (int v = 0; v < run.values; v++, value++) {
            for (int k = 0; k < run.perValue; k++, index++) {
                t.code[index] = static_cast<uint8_t>(value);
                t.length[index] = static_cast<uint8_t>(run.length);
            }
        }
    }
    return t;
}

constexpr PositionTables Positions = MakePositionTables();
static_assert(Positions.code[31] == 0 && Positions.code[32] == 1 && Positions.code[255] == 63);
static_assert(Positions.length[31] == 3 && Positions.length[32] == 4 && Positions.length[255] == 8);

// The adaptive model, kept in static storage and rebuilt by every call.
struct LzhModel {
    // Kept ascending by node index; the extra slot holds 0xFFFF and stops Update's upward search.
    uint16_t freq[TreeSize + 1];
    // For an inner node, the index of its bit-0 child, the bit-1 child being the next index; a
    // value of TreeSize or more is a leaf.
    int16_t son[TreeSize];
    // Parent of each node, and at symbol + TreeSize the node that holds that symbol's leaf.
    int16_t prnt[TreeSize + SymbolCount];
    // Unused input bits, left-aligned in 16 bits, `getlen` of them valid.
    uint16_t getbuf;
    uint8_t getlen;
    const uint8_t* source;
    uint32_t sourceLength;
    uint32_t sourcePosition;

    // Every symbol starts at frequency 1 in nodes 0 to 283, then nodes are paired in order, node
    // 284 joining 0 and 1; the root's parent is 0, which ends Update's climb.
    void Start(const uint8_t* src, uint32_t length)
    {
        getbuf = 0;
        getlen = 0;
        source = src;
        sourceLength = length;
        sourcePosition = 0;
        for (int i = 0; i < SymbolCount; i++) {
            freq[i] = 1;
            son[i] = static_cast<int16_t>(i + TreeSize);
            prnt[i + TreeSize] = static_cast<int16_t>(i);
        }
        for (int i = 0, j = SymbolCount; j <= Root; i += 2, j++) {
            freq[j] = static_cast<uint16_t>(freq[i] + freq[i + 1]);
            son[j] = static_cast<int16_t>(i);
            prnt[i] = prnt[i + 1] = static_cast<int16_t>(j);
        }
        freq[TreeSize] = 0xFFFF;
        prnt[Root] = 0;
    }

    void Refill()
    {
        // Keeps at least 9 bits buffered by placing whole bytes just below the valid ones; past
        // the source end zeros are fed in.
        while (getlen <= 8) {
            const uint16_t byte = sourcePosition < sourceLength ? source[sourcePosition++] : 0;
            getbuf = static_cast<uint16_t>(getbuf | (byte << (8 - getlen)));
            getlen = static_cast<uint8_t>(getlen + 8);
        }
    }

    int GetBit()
    {
        Refill();
        const int bit = getbuf >> 15;
        getbuf = static_cast<uint16_t>(getbuf << 1);
        getlen--;
        return bit;
    }

    int GetByte()
    {
        Refill();
        const int byte = getbuf >> 8;
        getbuf = static_cast<uint16_t>(getbuf << 8);
        getlen = static_cast<uint8_t>(getlen - 8);
        return byte;
    }

    void Rebuild()
    {
        // Leaves to the front, frequencies halved and rounded up.
        int j = 0;
        for (int i = 0; i < TreeSize; i++) {
            if (son[i] >= TreeSize) {
                freq[j] = static_cast<uint16_t>((freq[i] + 1) / 2);
                son[j] = son[i];
                j++;
            }
        }
        // Join pairs in order, each new node placed where the frequencies stay ascending.
        for (int i = 0, k = SymbolCount; k < TreeSize; i += 2, k++) {
            const uint16_t f = static_cast<uint16_t>(freq[i] + freq[i + 1]);
            int at = k - 1;
            while (f < freq[at])
                at--;
            at++;
            std::memmove(&freq[at + 1], &freq[at], static_cast<size_t>(k - at) * sizeof(freq[0]));
            freq[at] = f;
            std::memmove(&son[at + 1], &son[at], static_cast<size_t>(k - at) * sizeof(son[0]));
            son[at] = static_cast<int16_t>(i);
        }
        // Parent links are recomputed last because the moves above shifted node indices.
        for (int i = 0; i < TreeSize; i++) {
            const int k = son[i];
            prnt[k] = static_cast<int16_t>(i);
            if (k < TreeSize)
                prnt[k + 1] = static_cast<int16_t>(i);
        }
    }

    // Raises the counts of the symbol's leaf and every ancestor; a node whose count passes the
    // next node's is swapped with the last node of smaller count, keeping freq ascending.
    void Update(int symbol)
    {
        if (freq[Root] == MaxFrequency)
            Rebuild();
        int c = prnt[symbol + TreeSize];
        do {
            const uint16_t k = ++freq[c];
            int l = c + 1;
            if (k > freq[l]) {
                // The sentinel freq[TreeSize] ends this search.
                while (k > freq[++l]) {
                }
                l--;
                freq[c] = freq[l];
                freq[l] = k;

                // Swapping moves whole subtrees, so both children's parent links are rewritten,
                // the bit-1 child's too when the child is an inner node.
                const int i = son[c];
                prnt[i] = static_cast<int16_t>(l);
                if (i < TreeSize)
                    prnt[i + 1] = static_cast<int16_t>(l);

                const int j = son[l];
                son[l] = static_cast<int16_t>(i);
                prnt[j] = static_cast<int16_t>(c);
                if (j < TreeSize)
                    prnt[j + 1] = static_cast<int16_t>(c);
                son[c] = static_cast<int16_t>(j);

                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }

    int DecodeSymbol()
    {
        // Starts from the root's bit-0 child; each bit picks that node or its sibling, then
        // descends until a leaf.
        int c = son[Root];
        while (c < TreeSize)
            c = son[c + GetBit()];
        c -= TreeSize;
        Update(c);
        return c;
    }

    // The first byte fixes the top 6 bits and how many more bits follow. Byte 64 gives high bits
    // 3, so 192, and 3 more bits; bits 101 then give 197.
    int DecodePosition()
    {
        int i = GetByte();
        const int high = Positions.code[i] << 6;
        for (int j = Positions.length[i] - 2; j > 0; j--)
            i = (i << 1) + GetBit();
        return high | (i & 0x3F);
    }
};

LzhModel model;
} // namespace

// Runs until `expandedLength` bytes are written, since input past `sourceLength` reads as 0;
// `destination` must hold that many bytes.
uint32_t LzhExpand(const uint8_t* source, uint8_t* destination, uint32_t expandedLength, uint32_t sourceLength)
{
    model.getbuf = 0;
    model.getlen = 0;
    if (expandedLength == 0)
        return 0;
    model.Start(source, sourceLength);

    uint8_t window[WindowSize];
    // The window starts as spaces with its last 30 bytes zero and writing begins at 4066, so early
    // matches may copy from before any real output.
    std::memset(window, ' ', WindowSize - LongestMatch);
    std::memset(window + WindowSize - LongestMatch, 0, LongestMatch);
    int r = WindowSize - LongestMatch;

    uint32_t written = 0;
    while (written < expandedLength) {
        const int c = model.DecodeSymbol();
        if (c < 256) {
            destination[written++] = static_cast<uint8_t>(c);
            window[r] = static_cast<uint8_t>(c);
            r = (r + 1) & (WindowSize - 1);
        } else {
            // Offsets count back from the byte before `r`: offset 0 copies the last byte written,
            // and each copied byte feeds the next, repeating it as a run.
            const int from = (r - model.DecodePosition() - 1) & (WindowSize - 1);
            // Symbol 260 gives a match of 7 bytes.
            const int length = c - 255 + Threshold;
            // A match that would pass the end of the output is cut there.
            for (int k = 0; k < length && written < expandedLength; k++) {
                const uint8_t byte = window[(from + k) & (WindowSize - 1)];
                destination[written++] = byte;
                window[r] = byte;
                r = (r + 1) & (WindowSize - 1);
            }
        }
    }
    return written;
}
