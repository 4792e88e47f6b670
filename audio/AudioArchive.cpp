/*
 * Loads a game's sound archive into memory and hands out its sounds and tunes on demand. Both
 * constructors first run CheckLayout, which checks the offset count and builds the Huffman table.
 * Prepare then copies the first WantedSize bytes and sizes the three caches, and every getter
 * relies on both having run. Each getter calls ExpandChunk, which reads a 4-byte expanded length
 * and Huffman-decodes the rest. The getter then parses the result into a cached object whose
 * pointer stays valid for the archive's life.
 */
#include "audio/AudioArchive.h"

#include "platform/ByteReader.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace {
// Each chunk starts with a little-endian u32 giving its decoded length, and the coded bits follow
// it.
constexpr uint32_t ExpandedLengthSize = 4;
// These bytes are skipped after a tune's u16 length and subtracted from that length.
constexpr uint32_t TuneHeaderSize = 36;
}

AudioArchive::AudioArchive(const AudioArchiveLayout& layout, const std::filesystem::path& gameFolder)
    : layout(layout)
{
    CheckLayout();
    const std::filesystem::path path = ResolveGameFile(gameFolder, layout.fileName);
    std::vector<uint8_t> bytes;
    // A short read is not fatal here; Prepare compares the byte count with what the offsets ask
    // for.
    const ReadFileResult result = ReadFileStart(path, WantedSize(), bytes);
    if (result == ReadFileResult::Missing || result == ReadFileResult::Unreadable)
        Log::Instance().FatalError("Failed to open " + path.string());
    Prepare(bytes);
}

AudioArchive::AudioArchive(const AudioArchiveLayout& layout, const std::vector<uint8_t>& bytes) : layout(layout)
{
    CheckLayout();
    Prepare(bytes);
}

void AudioArchive::CheckLayout()
{
    Log::Instance().Append("Loading " + layout.fileName);
    const std::vector<int32_t>& offsets = *layout.chunkOffsets;
    const int64_t n = layout.soundCount;
    // The check is done in 64 bits so that 2n + 1 cannot overflow. The PC-speaker and AdLib chunks
    // plus the closing entry need 2n + 1 offsets, so n = 10 needs at least 21. Tune offsets are
    // checked per request in GetMusic.
    if (static_cast<int64_t>(offsets.size()) < 2 * n + 1)
        Log::Instance().FatalError("Insufficient entries (" + std::to_string(offsets.size()) + ") in " + layout.fileName +
                                   " for " + std::to_string(n) + " PC and adlib sounds");
    // The table is built here so both constructors have it before any chunk is expanded.
    huffmanTable = std::make_unique<HuffmanTable>(layout.huffmanDictionary);
}

uint32_t AudioArchive::WantedSize() const
{
    const std::vector<int32_t>& offsets = *layout.chunkOffsets;
    const int32_t lastOffset = offsets.empty() ? 0 : offsets.back();
    // An empty list, or a closing entry of zero or below, asks for no bytes, so Prepare copies
    // nothing.
    return lastOffset > 0 ? static_cast<uint32_t>(lastOffset) : 0;
}

void AudioArchive::Prepare(const std::vector<uint8_t>& bytes)
{
    const uint32_t wanted = WantedSize();
    if (bytes.size() < wanted)
        Log::Instance().FatalError(CutShortArchive(layout.fileName, wanted));
    // The archive keeps its own copy sized exactly to the wanted bytes, and any file bytes past
    // the last offset are dropped.
    fileContents = std::make_unique<DataChunk>(wanted);
    std::copy_n(bytes.data(), wanted, fileContents->GetChunk());

    const int64_t n = layout.soundCount;
    // A sound count of zero or below leaves all three caches empty, so every getter returns none.
    soundCount = n > 0 ? static_cast<uint32_t>(n) : 0;
    pcSpeakerSounds.resize(soundCount);
    adlibSounds.resize(soundCount);
    tunes.resize(soundCount);
}

AudioArchive::~AudioArchive() = default;

int32_t AudioArchive::GetChunkSize(uint32_t chunk) const
{
    const std::vector<int32_t>& offsets = *layout.chunkOffsets;
    // The empty test comes first because size() - 1 would wrap for an empty list. With 5 entries,
    // only chunks 0 to 3 have a size.
    if (offsets.empty() || chunk >= offsets.size() - 1 || offsets[chunk] < 0)
        return 0;
    // The subtraction is done in 64 bits so that far-apart offsets cannot overflow before
    // narrowing. A descending pair gives a negative size, which ExpandChunk rejects as too short.
    return static_cast<int32_t>(static_cast<int64_t>(offsets[chunk + 1]) - offsets[chunk]);
}

std::unique_ptr<DataChunk> AudioArchive::ExpandChunk(uint32_t chunk) const
{
    const int32_t size = GetChunkSize(chunk);
    // Anything shorter than the 4-byte length field expands to nothing, including empty and
    // negative sizes.
    if (size < static_cast<int32_t>(ExpandedLengthSize))
        return nullptr;
    const uint32_t start = static_cast<uint32_t>((*layout.chunkOffsets)[chunk]);
    const uint32_t fileSize = fileContents->GetSize();
    // The last offset bounds the copy, so an earlier offset in a non-ascending list can point past
    // the copied bytes.
    if (start > fileSize || fileSize - start < ExpandedLengthSize)
        return nullptr;
    const uint8_t* data = fileContents->GetChunk() + start;
    // The chunk's size may run past its real extent (the offsets need not ascend); decoding
    // stops at the expanded length, and never reads past the file.
    const uint32_t codedLength = std::min(static_cast<uint32_t>(size), fileSize - start) - ExpandedLengthSize;
    // A stored length above INT32_MAX reads as negative here and is treated as damage below.
    const int32_t expandedLength = static_cast<int32_t>(LoadU32LE(data));
    // Every code is at least one bit, so a longer expansion cannot come from this chunk.
    if (expandedLength < 0 || static_cast<uint64_t>(expandedLength) > 8ull * codedLength) {
        Log::Instance().Append("WARNING: Damaged chunk " + std::to_string(chunk) + " in " + layout.fileName);
        return nullptr;
    }
    return huffmanTable->Expand(data + ExpandedLengthSize, codedLength, static_cast<uint32_t>(expandedLength));
}

const PCSpeakerSound* AudioArchive::GetPcSpeakerSound(uint16_t index)
{
    if (index >= soundCount)
        return nullptr;
    // An empty slot means not yet loaded. A failed expansion leaves the slot empty, so the next
    // call tries again.
    if (!pcSpeakerSounds[index]) {
        const std::unique_ptr<DataChunk> chunk = ExpandChunk(index);
        if (!chunk)
            return nullptr;
        pcSpeakerSounds[index] = std::make_unique<PCSpeakerSound>(chunk->GetChunk(), chunk->GetSize());
    }
    return pcSpeakerSounds[index].get();
}

const AdlibSound* AudioArchive::GetAdlibSound(uint16_t index)
{
    if (index >= soundCount)
        return nullptr;
    if (!adlibSounds[index]) {
        // AdLib chunks follow the n PC-speaker chunks; with n = 60, AdLib sound 5 is chunk 65.
        const std::unique_ptr<DataChunk> chunk = ExpandChunk(soundCount + index);
        if (!chunk)
            return nullptr;
        adlibSounds[index] = std::make_unique<AdlibSound>(chunk->GetChunk(), chunk->GetSize());
    }
    return adlibSounds[index].get();
}

const DataChunk* AudioArchive::GetMusic(uint16_t index)
{
    // With n = 60, tune 2 is chunk 182.
    const uint16_t chunkIndex = static_cast<uint16_t>(3 * soundCount + index);
    // CheckLayout's count does not cover tunes, so the chunk index is checked against the list
    // here.
    if (index >= soundCount || chunkIndex >= layout.chunkOffsets->size())
        return nullptr;
    if (!tunes[index]) {
        const std::unique_ptr<DataChunk> chunk = ExpandChunk(chunkIndex);
        if (!chunk)
            return nullptr;
        ByteReader reader(chunk->GetChunk(), chunk->GetSize());
        uint16_t length = 0;
        reader.U16LE(length);
        uint32_t eventBytes = length;
        if (layout.musicHasExtendedHeader) {
            // With the extended header the stored length counts the 36 header bytes: a length of
            // 100 leaves 64 event bytes, and a length below 36 leaves none.
            eventBytes = length >= TuneHeaderSize ? length - TuneHeaderSize : 0;
            reader.Skip(std::min<size_t>(TuneHeaderSize, reader.Remaining()));
        }
        // A stored length past the decoded chunk is cut to what remains, so the tune never claims
        // bytes the chunk lacks.
        eventBytes = std::min<uint32_t>(eventBytes, static_cast<uint32_t>(reader.Remaining()));
        auto tune = std::make_unique<DataChunk>(eventBytes);
        reader.Bytes(tune->GetChunk(), eventBytes);
        tunes[index] = std::move(tune);
    }
    return tunes[index].get();
}
