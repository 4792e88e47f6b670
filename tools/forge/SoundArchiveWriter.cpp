/*
 * Builds sound archives whose chunks sit at given offsets. PC speaker sounds, AdLib sounds and
 * tunes are each expanded into raw chunk bytes, numbered by ExpandChunks, and coded by CodeChunk
 * as a u32 expanded length plus Huffman code. BuildDictionary and PackOffsets expand the same
 * content to derive a dictionary and packed offsets for a new layout. Write codes with the
 * layout's dictionary and copies each chunk to its offset in a zero-filled file. Because chunks
 * are re-expanded on every call, the same content, sound count and header flag must reach all of
 * them so the chunk numbers agree.
 */
#include "tools/forge/SoundArchiveWriter.h"

#include "platform/ByteReader.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
// Extra tune header bytes after the length word when the music uses the extended header; they
// count in the length.
constexpr uint32_t TuneHeaderSize = 36;
}

// PC speaker chunk: u32 step count, u16 priority, then the steps; 3 steps give 9 bytes.
std::vector<uint8_t> SoundArchiveWriter::ExpandPcSpeakerSound(const ForgePcSpeakerSound& sound)
{
    std::vector<uint8_t> bytes;
    AppendU32LE(bytes, static_cast<uint32_t>(sound.data.size()));
    AppendU16LE(bytes, sound.priority);
    bytes.insert(bytes.end(), sound.data.begin(), sound.data.end());
    return bytes;
}

// AdLib chunk: u32 step count, u16 priority, 16 instrument bytes and the block byte, so 23 bytes
// precede the steps.
std::vector<uint8_t> SoundArchiveWriter::ExpandAdlibSound(const ForgeAdlibSound& sound)
{
    std::vector<uint8_t> bytes;
    AppendU32LE(bytes, static_cast<uint32_t>(sound.data.size()));
    AppendU16LE(bytes, sound.priority);
    bytes.insert(bytes.end(), sound.instrument.begin(), sound.instrument.end());
    bytes.push_back(sound.block);
    bytes.insert(bytes.end(), sound.data.begin(), sound.data.end());
    return bytes;
}

std::vector<uint8_t> SoundArchiveWriter::ExpandTune(const ForgeTune& tune, bool extendedHeader)
{
    // The length leaves out its own two bytes: 10 events with the extended header give 40 + 36 =
    // 76. Computing in 64 bits keeps a huge event count from wrapping before the check.
    const uint64_t length = tune.events.size() * 4 + (extendedHeader ? TuneHeaderSize : 0);
    if (length > 0xFFFF)
        throw std::invalid_argument("sound archive: a tune of " + std::to_string(tune.events.size()) +
                                    " events is too long for its 16-bit length");
    // The length, then the header bytes the reader skips (zero here).
    std::vector<uint8_t> bytes(2 + (extendedHeader ? TuneHeaderSize : 0), 0);
    bytes[0] = static_cast<uint8_t>(length);
    bytes[1] = static_cast<uint8_t>(length >> 8);
    for (const ForgeMusicEvent& event : tune.events) {
        bytes.push_back(event.reg);
        bytes.push_back(event.value);
        AppendU16LE(bytes, event.delay);
    }
    return bytes;
}

std::vector<std::pair<uint32_t, std::vector<uint8_t>>> SoundArchiveWriter::ExpandChunks(
    const SoundArchiveContent& content, int32_t soundCount, bool extendedHeader)
{
    // A negative sound count acts as zero, so any sound or tune then throws.
    const size_t n = soundCount > 0 ? static_cast<size_t>(soundCount) : 0;
    if (content.pcSpeakerSounds.size() > n || content.adlibSounds.size() > n || content.tunes.size() > n)
        throw std::invalid_argument("sound archive: more sounds or tunes than the sound count " +
                                    std::to_string(soundCount));
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> chunks;
    // An empty optional gets no chunk; a tune always gets one.
    for (size_t i = 0; i < content.pcSpeakerSounds.size(); i++)
        if (content.pcSpeakerSounds[i])
            chunks.push_back({static_cast<uint32_t>(i), ExpandPcSpeakerSound(*content.pcSpeakerSounds[i])});
    for (size_t i = 0; i < content.adlibSounds.size(); i++)
        if (content.adlibSounds[i])
            chunks.push_back({static_cast<uint32_t>(n + i), ExpandAdlibSound(*content.adlibSounds[i])});
    for (size_t i = 0; i < content.tunes.size(); i++)
        chunks.push_back({static_cast<uint32_t>(3 * n + i), ExpandTune(content.tunes[i], extendedHeader)});
    return chunks;
}

std::vector<uint8_t> SoundArchiveWriter::CodeChunk(const HuffmanDictionary& dictionary,
                                                   const std::vector<uint8_t>& expanded)
{
    std::vector<uint8_t> coded;
    AppendU32LE(coded, static_cast<uint32_t>(expanded.size()));
    const std::vector<uint8_t> code = HuffmanEncoder::Encode(dictionary, expanded);
    coded.insert(coded.end(), code.begin(), code.end());
    return coded;
}

HuffmanDictionary SoundArchiveWriter::BuildDictionary(const SoundArchiveContent& content, int32_t soundCount,
                                                      bool extendedHeader)
{
    std::vector<std::vector<uint8_t>> samples;
    // One dictionary is fitted to the expanded bytes of every filled chunk together.
    for (auto& chunk : ExpandChunks(content, soundCount, extendedHeader))
        samples.push_back(std::move(chunk.second));
    return HuffmanEncoder::BuildDictionaryFor(samples);
}

std::vector<int32_t> SoundArchiveWriter::PackOffsets(const SoundArchiveContent& content,
                                                     const HuffmanDictionary& dictionary, int32_t soundCount,
                                                     bool extendedHeader)
{
    const size_t n = soundCount > 0 ? static_cast<size_t>(soundCount) : 0;
    // Room for at least one tune chunk is kept even when there are no tunes.
    const size_t chunkCount = 3 * n + std::max<size_t>(content.tunes.size(), 1);
    std::vector<uint32_t> sizes(chunkCount, 0);
    for (const auto& chunk : ExpandChunks(content, soundCount, extendedHeader))
        sizes[chunk.first] = static_cast<uint32_t>(CodeChunk(dictionary, chunk.second).size());
    std::vector<int32_t> offsets;
    int64_t position = 0;
    for (uint32_t size : sizes) {
        offsets.push_back(static_cast<int32_t>(position));
        position += size;
    }
    // The closing entry is the total size, which Write uses as the file length.
    offsets.push_back(static_cast<int32_t>(position));
    return offsets;
}

int64_t SoundArchiveWriter::ChunkRoom(const AudioArchiveLayout& layout, uint32_t chunk)
{
    const std::vector<int32_t>& offsets = *layout.chunkOffsets;
    // No room for a chunk without a following entry, with a negative offset, or starting at or
    // after the file's end.
    if (offsets.empty() || chunk + 1 >= offsets.size() || offsets[chunk] < 0)
        return -1;
    const int64_t start = offsets[chunk];
    const int64_t end = offsets.back();
    if (start >= end)
        return -1;
    // The offsets need not ascend: the chunk ends where the nearest later chunk starts.
    int64_t next = end;
    // Offsets {0, 50, 20, 80}: chunk 0 starts at 0, the nearest later start is 20, and min(20, 50)
    // gives 20 bytes.
    for (int32_t offset : offsets)
        if (offset > start && offset < next)
            next = offset;
    return std::min<int64_t>(next, static_cast<int64_t>(offsets[chunk + 1])) - start;
}

std::vector<uint8_t> SoundArchiveWriter::Write(const AudioArchiveLayout& layout, const SoundArchiveContent& content)
{
    const std::vector<int32_t>& offsets = *layout.chunkOffsets;
    if (offsets.empty() || offsets.back() < 0)
        throw std::invalid_argument("sound archive: layout of " + layout.fileName + " has no file size");
    const HuffmanDictionary dictionary = HuffmanEncoder::CopyDictionary(layout.huffmanDictionary);
    std::vector<uint8_t> file(static_cast<size_t>(offsets.back()), 0);
    for (const auto& chunk : ExpandChunks(content, layout.soundCount, layout.musicHasExtendedHeader)) {
        const std::vector<uint8_t> coded = CodeChunk(dictionary, chunk.second);
        const int64_t room = ChunkRoom(layout, chunk.first);
        // A room of -1 always fails, since a coded chunk has at least its 4-byte length.
        if (room < static_cast<int64_t>(coded.size()))
            throw std::invalid_argument("sound archive: chunk " + std::to_string(chunk.first) + " of " +
                                        layout.fileName + " needs " + std::to_string(coded.size()) + " bytes, has " +
                                        std::to_string(room < 0 ? 0 : room));
        // Bytes no chunk covers stay zero.
        std::copy(coded.begin(), coded.end(), file.begin() + offsets[chunk.first]);
    }
    return file;
}
