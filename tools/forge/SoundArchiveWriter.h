#pragma once
#include "audio/AudioArchiveLayout.h"
#include "tools/forge/HuffmanEncoder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct ForgePcSpeakerSound {
    uint16_t priority = 0;
    std::vector<uint8_t> data; // one byte per effect step: 0 silence, b divisor 60 x b
};

struct ForgeAdlibSound {
    uint16_t priority = 0;
    // File order: modulator/carrier characteristic, scale, attack, sustain, wave, then 6 more.
    std::array<uint8_t, 16> instrument{};
    uint8_t block = 0;
    std::vector<uint8_t> data; // one byte per effect step: 0 key-off, b frequency low byte
};

struct ForgeMusicEvent {
    uint8_t reg;
    uint8_t value;
    uint16_t delay; // timer ticks before the next event
};

struct ForgeTune {
    std::vector<ForgeMusicEvent> events;
};

// What a generated sound archive holds; index i is sound or tune i. A missing sound leaves
// its chunk as zero bytes, which the reader takes as an empty sound.
struct SoundArchiveContent {
    std::vector<std::optional<ForgePcSpeakerSound>> pcSpeakerSounds;
    std::vector<std::optional<ForgeAdlibSound>> adlibSounds;
    std::vector<ForgeTune> tunes;
};

// Writes sound archives: each chunk the expanded length followed by its bytes Huffman-coded
// with the layout's dictionary, placed at the layout's offset.
class SoundArchiveWriter {
public:
    static std::vector<uint8_t> ExpandPcSpeakerSound(const ForgePcSpeakerSound& sound);
    static std::vector<uint8_t> ExpandAdlibSound(const ForgeAdlibSound& sound);
    static std::vector<uint8_t> ExpandTune(const ForgeTune& tune, bool extendedHeader);

    // (chunk number, expanded bytes) of every chunk the content fills, for sound count n.
    static std::vector<std::pair<uint32_t, std::vector<uint8_t>>> ExpandChunks(const SoundArchiveContent& content,
                                                                               int32_t soundCount,
                                                                               bool extendedHeader);
    // The coded chunk: u32 expanded length, then the Huffman code.
    static std::vector<uint8_t> CodeChunk(const HuffmanDictionary& dictionary, const std::vector<uint8_t>& expanded);

    // A dictionary that codes this content's bytes compactly.
    static HuffmanDictionary BuildDictionary(const SoundArchiveContent& content, int32_t soundCount,
                                             bool extendedHeader);
    // Offsets that place the filled chunks one after another: 3n + tunes chunks and the
    // closing entry; empty chunks take no bytes.
    static std::vector<int32_t> PackOffsets(const SoundArchiveContent& content, const HuffmanDictionary& dictionary,
                                            int32_t soundCount, bool extendedHeader);

    // Bytes that the chunk at `chunk` may take: up to the next larger offset of the layout,
    // and no more than its own size; -1 when it cannot hold anything.
    static int64_t ChunkRoom(const AudioArchiveLayout& layout, uint32_t chunk);

    // The file for the layout, exactly as long as its closing offset. Throws
    // std::invalid_argument when a chunk does not fit its place or the content has more
    // sounds or tunes than the layout has chunks for.
    static std::vector<uint8_t> Write(const AudioArchiveLayout& layout, const SoundArchiveContent& content);
};
