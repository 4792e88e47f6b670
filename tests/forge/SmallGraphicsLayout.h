#pragma once
#include "data/GraphicsArchiveLayout.h"
#include "data/HuffmanTable.h"
#include "tools/forge/FittedGraphicsWriter.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/HuffmanEncoder.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// The generator's small layout (fonts 3-4, pictures 5-10, masked 11-12, sprites 13-16, tiles
// 17-27, level texts 28-30) with slots of `room` bytes, except where `slots` says otherwise,
// and a dictionary in which 0 is cheap and every other byte costs 9 bits.
struct SmallLayout {
    explicit SmallLayout(const std::map<uint16_t, int32_t>& slots, int32_t room = 3000)
    {
        std::array<uint64_t, 256> counts;
        counts.fill(1);
        counts[0] = 1000;
        dictionary = HuffmanEncoder::BuildDictionary(counts);
        layout = GraphicsArchiveWriter::SmallLayout();
        int32_t at = 0;
        for (uint16_t c = 0; c <= 30; c++) {
            offsets.push_back(at);
            at += slots.count(c) ? slots.at(c) : room;
        }
        offsets.push_back(at);
        layout.chunkOffsets = &offsets;
        layout.huffmanDictionary = dictionary.data();
    }

    // The expanded bytes of a sized chunk of a file written for this layout.
    std::vector<uint8_t> Expand(const FittedGraphicsWriter::Result& r, uint16_t chunk) const
    {
        const uint8_t* at = r.file.data() + offsets[chunk];
        const uint32_t size = static_cast<uint32_t>(at[0] | at[1] << 8 | at[2] << 16 | at[3] << 24);
        const auto data = HuffmanTable(dictionary.data())
                              .Expand(at + 4, static_cast<uint32_t>(offsets[chunk + 1] - offsets[chunk] - 4), size);
        return std::vector<uint8_t>(data->GetChunk(), data->GetChunk() + size);
    }

    HuffmanDictionary dictionary;
    std::vector<int32_t> offsets;
    GraphicsArchiveLayout layout;
};
