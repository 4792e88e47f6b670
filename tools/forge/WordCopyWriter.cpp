/*
 * Compresses whole words into the word-copy format: a byte-size word, then literal words or copies
 * of earlier words. Write finds copies through hash chains keyed by each pair of adjacent words,
 * and at each position greedily takes the copy that saves the most bytes. WriteLiterals emits only
 * literals. Both share ToWords' size check and AppendLiteral's escaping.
 */
#include "tools/forge/WordCopyWriter.h"

#include "platform/ByteReader.h"

#include <stdexcept>
#include <unordered_map>

namespace {
constexpr uint8_t NearMarker = 0xA7;
constexpr uint8_t FarMarker = 0xA8;
constexpr uint32_t LongestCopy = 255;   // the count is one byte
constexpr uint32_t FarthestNear = 255;  // the distance is one byte
constexpr int ChainLimit = 512;

std::vector<uint16_t> ToWords(const std::vector<uint8_t>& data)
{
    // The size must fit the leading 16-bit word. Empty data gives only a size of 0.
    if (data.size() % 2 != 0 || data.size() > 65534)
        throw std::invalid_argument("word-copy data must be whole words and at most 65534 bytes");
    std::vector<uint16_t> words(data.size() / 2);
    for (size_t i = 0; i < words.size(); i++)
        words[i] = LoadU16LE(&data[2 * i]);
    return words;
}

void AppendLiteral(std::vector<uint8_t>& out, uint16_t word)
{
    const uint8_t high = static_cast<uint8_t>(word >> 8);
    // A word is written low byte first, so its high byte lands where a copy's marker would. Thus
    // 0xA712 becomes 00 A7 12 instead of 12 A7.
    if (high == NearMarker || high == FarMarker) {
        out.push_back(0);
        out.push_back(high);
        out.push_back(static_cast<uint8_t>(word));
    } else {
        AppendU16LE(out, word);
    }
}
} // namespace

std::vector<uint8_t> WordCopyWriter::WriteLiterals(const std::vector<uint8_t>& data)
{
    const std::vector<uint16_t> words = ToWords(data);
    std::vector<uint8_t> out;
    AppendU16LE(out, static_cast<uint16_t>(data.size()));
    for (uint16_t w : words)
        AppendLiteral(out, w);
    return out;
}

std::vector<uint8_t> WordCopyWriter::Write(const std::vector<uint8_t>& data)
{
    const std::vector<uint16_t> words = ToWords(data);
    const uint32_t n = static_cast<uint32_t>(words.size());
    std::vector<uint8_t> out;
    AppendU16LE(out, static_cast<uint16_t>(data.size()));

    // Earlier positions by the pair of words that starts there, most recent first.
    std::unordered_map<uint32_t, int32_t> head;
    // previous[i] links position i to the next older position with the same pair, or is -1 if
    // there is none.
    std::vector<int32_t> previous(n, -1);
    const auto pairAt = [&](uint32_t i) { return static_cast<uint32_t>(words[i]) << 16 | words[i + 1]; };
    uint32_t indexed = 0; // positions below this are in the chains
    // Positions are added lazily, so the chains only hold positions before the current one,
    // including those an earlier copy covered. The last word starts no pair and is skipped.
    const auto indexUpTo = [&](uint32_t end) {
        for (; indexed < end; indexed++) {
            if (indexed + 1 >= n)
                continue;
            auto [it, inserted] = head.try_emplace(pairAt(indexed), static_cast<int32_t>(indexed));
            if (!inserted) {
                previous[indexed] = it->second;
                it->second = static_cast<int32_t>(indexed);
            }
        }
    };

    uint32_t position = 0;
    while (position < n) {
        indexUpTo(position);
        // Bytes saved against literal words: a near copy costs 3 bytes, a far copy 4.
        int bestSaving = 0;
        uint32_t bestLength = 0;
        uint32_t bestFrom = 0;
        bool bestNear = false;
        if (position + 1 < n) {
            const uint32_t longest = std::min(LongestCopy, n - position);
            auto it = head.find(pairAt(position));
            int32_t candidate = it == head.end() ? -1 : it->second;
            for (int steps = 0; candidate >= 0 && steps < ChainLimit; steps++, candidate = previous[candidate]) {
                const uint32_t from = static_cast<uint32_t>(candidate);
                // A copy takes one word at a time, so it may run into the words it writes.
                uint32_t length = 0;
                // A match may run past the current position. Because from < position, from +
                // length still stays below n.
                while (length < longest && words[from + length] == words[position + length])
                    length++;
                const bool near = position - from <= FarthestNear;
                // A pair match guarantees a length of at least 2. At that length a near copy saves
                // 4 - 3 = 1 byte and is taken, while a far copy saves 0 and stays literal. On ties
                // the more recent, nearer candidate is kept.
                const int saving = 2 * static_cast<int>(length) - (near ? 3 : 4);
                if (saving > bestSaving) {
                    bestSaving = saving;
                    bestLength = length;
                    bestFrom = from;
                    bestNear = near;
                }
                // No candidate can beat a copy of the longest allowed length, so the chain search
                // stops there.
                if (length == longest)
                    break;
            }
        }
        if (bestSaving <= 0) {
            AppendLiteral(out, words[position]);
            position++;
            continue;
        }
        out.push_back(static_cast<uint8_t>(bestLength));
        if (bestNear) {
            out.push_back(NearMarker);
            out.push_back(static_cast<uint8_t>(position - bestFrom));
        } else {
            out.push_back(FarMarker);
            AppendU16LE(out, static_cast<uint16_t>(bestFrom));
        }
        position += bestLength;
    }
    return out;
}
