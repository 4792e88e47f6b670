// The graphics archive on damaged files: the generator's small layout with the input XORed
// into its file (an empty input is the intact file, of which every item is asked for), then
// the items the input may have changed asked for.
//
// What an input costs is bounded, so that a short run tries many: an item whose chunk (and,
// for a picture, whose size table) the input left as it was is not asked for, since it
// decodes as in the intact file; and neither is a picture larger than maxSide x maxSide or a
// chunk that expands to more than maxExpanded bytes while the archive's own limits allow
// them. Such a picture runs the same code as a small one, only longer: six pictures of
// 1024 x 1024 made one input take 650 ms, where a typical one takes 5. What the archive must
// refuse is still asked for.
#include "data/GraphicsArchive.h"
#include "data/HuffmanTable.h"
#include "data/PictureTable.h"
#include "data/SpriteTable.h"
#include "platform/ByteReader.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/GraphicsArchiveWriter.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int16_t maxSide = 128;
constexpr uint32_t maxExpanded = 1u << 16;
constexpr uint16_t firstFont = 3;

using Forged = GraphicsArchiveWriter::Forged;

// What the input did to the file, chunk by chunk, as the archive reads the chunks.
class Damage {
public:
    Damage(const Forged& forged, const std::vector<uint8_t>& file) : forged(forged), file(file)
    {
        const std::vector<int32_t>& offsets = forged.offsets;
        for (size_t c = 0; c + 1 < offsets.size(); c++) {
            const auto [start, end] = Extent(static_cast<uint16_t>(c));
            changed.push_back(!std::equal(file.begin() + start, file.begin() + end, forged.file.begin() + start));
        }
        intact = std::none_of(changed.begin(), changed.end(), [](bool c) { return c; });
    }

    // The intact file has every item asked for.
    bool Changed(uint16_t chunk) const { return intact || (chunk < changed.size() && changed[chunk]); }

    // Whether the chunk is worth asking for: changed (or `table` changed), and expanding to
    // no more than maxExpanded bytes unless the archive refuses the size it gives.
    bool Worth(uint16_t chunk, int table = -1) const
    {
        if (!Changed(chunk) && (table < 0 || !Changed(static_cast<uint16_t>(table))))
            return false;
        const uint32_t expanded = ExpandedSize(chunk);
        return expanded <= maxExpanded || expanded > GraphicsArchive::maxExpandedChunkSize;
    }

    // The expanded bytes of a size table, as the archive reads them.
    std::unique_ptr<DataChunk> Expand(uint16_t chunk) const
    {
        static const HuffmanTable huffman(forged.layout.huffmanDictionary);
        const auto [start, end] = Extent(chunk);
        if (end - start < 4)
            return huffman.Expand(nullptr, 0, 0);
        return huffman.Expand(file.data() + start + 4, static_cast<uint32_t>(end - start - 4), ExpandedSize(chunk));
    }

private:
    // A chunk runs to the next offset that is not -1; the generator's offsets lie in the file.
    std::pair<size_t, size_t> Extent(uint16_t chunk) const
    {
        const std::vector<int32_t>& offsets = forged.offsets;
        if (offsets[chunk] < 0)
            return {0, 0};
        size_t next = chunk + 1u;
        while (offsets[next] == -1)
            next++;
        return {static_cast<size_t>(offsets[chunk]), static_cast<size_t>(offsets[next])};
    }

    uint32_t ExpandedSize(uint16_t chunk) const
    {
        const auto [start, end] = Extent(chunk);
        return end - start < 4 ? 0 : LoadU32LE(file.data() + start);
    }

    const Forged& forged;
    const std::vector<uint8_t>& file;
    std::vector<bool> changed;
    bool intact = false;
};

// Whether a picture of this size is worth making: small, or refused by the archive.
bool WorthMaking(int16_t width, int16_t height)
{
    const auto refused = [](int16_t side) { return side < 0 || side > GraphicsArchive::maxPictureSide; };
    return refused(width) || refused(height) || (width <= maxSide && height <= maxSide);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<Forged> forged =
        GraphicsArchiveWriter::Forge(GraphicsArchiveWriter::SmallLayout(), {22, 23}, false);
    const GraphicsArchiveLayout& layout = forged->layout;
    std::vector<uint8_t> file = forged->file;
    for (size_t i = 0; i < size; i++)
        file[i % file.size()] ^= data[i];
    FuzzRenderer renderer;
    RunFuzzInput([&] {
        const Damage damage(*forged, file);
        // The archive reads its size tables (chunks 0-2) as it is made, and refuses them there.
        GraphicsArchive archive(layout, file, &renderer);
        const uint16_t chunks = static_cast<uint16_t>(forged->offsets.size());
        // Outside a kind's chunks nothing is made; that answer is always asked for.
        const auto askFor = [&](uint16_t first, uint16_t tableChunk, const auto& sizes, auto make) {
            for (uint16_t c = 0; c <= chunks; c++) {
                const uint16_t n = static_cast<uint16_t>(c - first);
                if (c < first || n >= sizes.GetCount() ||
                    (damage.Worth(c, tableChunk) && WorthMaking(sizes.GetWidth(n), sizes.GetHeight(n))))
                    make(c);
            }
        };
        const std::unique_ptr<DataChunk> pictures = damage.Expand(0);
        askFor(layout.firstPicture, 0, PictureTable(pictures->GetChunk(), pictures->GetSize()),
               [&](uint16_t c) { archive.GetPicture(c); });
        const std::unique_ptr<DataChunk> masked = damage.Expand(1);
        askFor(layout.firstMaskedPicture, 1, PictureTable(masked->GetChunk(), masked->GetSize()),
               [&](uint16_t c) { archive.GetMaskedPicture(c); });
        const std::unique_ptr<DataChunk> sprites = damage.Expand(2);
        askFor(layout.firstSprite, 2, SpriteTable(sprites->GetChunk(), sprites->GetSize()),
               [&](uint16_t c) { archive.GetSprite(c); });
        for (uint16_t level = 0; level <= archive.GetNumberOfTextChunks(); level++) {
            if (level < archive.GetNumberOfTextChunks() && !damage.Worth(static_cast<uint16_t>(layout.firstLevelText + level)))
                continue;
            if (const AreaNames* names = archive.GetAreaNames(level))
                for (uint8_t line = 0; line < 8; line++)
                    (void)names->GetName(line).size();
        }
        for (uint16_t font = firstFont; font < layout.firstPicture; font++)
            if (damage.Worth(font))
                RunFuzzInput([&] { archive.GetFont(font); });
    });
    return 0;
}
