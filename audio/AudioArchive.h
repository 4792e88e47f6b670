#pragma once
#include "audio/AdlibSound.h"
#include "audio/AudioArchiveLayout.h"
#include "audio/PCSpeakerSound.h"
#include "data/DataChunk.h"
#include "data/HuffmanTable.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// The sound file of the running game, read whole when made. Chunks are expanded on first
// request and cached; callers never free what they get. With n the layout's sound count,
// PC-speaker sound i is chunk i, AdLib sound i chunk n + i and tune i chunk 3n + i.
class AudioArchive {
public:
    // Ends the program with a fatal error when the layout has too few offsets or the file
    // cannot be opened or holds fewer bytes than the layout's last offset.
    AudioArchive(const AudioArchiveLayout& layout, const std::filesystem::path& gameFolder);
    // The same over the file's bytes already in memory (a generated file, say).
    AudioArchive(const AudioArchiveLayout& layout, const std::vector<uint8_t>& bytes);
    ~AudioArchive();
    AudioArchive(const AudioArchive&) = delete;
    AudioArchive& operator=(const AudioArchive&) = delete;

    // None for an index at or past the sound count or a chunk that holds nothing.
    const PCSpeakerSound* GetPcSpeakerSound(uint16_t index);
    const AdlibSound* GetAdlibSound(uint16_t index);
    // The tune's event bytes (4 per event); none for an index at or past the sound count or
    // a chunk outside the offset list.
    const DataChunk* GetMusic(uint16_t index);

    // Offset of the next chunk minus this one's; 0 for a negative offset, the closing entry
    // or a chunk past the list.
    int32_t GetChunkSize(uint32_t chunk) const;

private:
    void CheckLayout();
    uint32_t WantedSize() const;
    void Prepare(const std::vector<uint8_t>& bytes);
    std::unique_ptr<DataChunk> ExpandChunk(uint32_t chunk) const;

    const AudioArchiveLayout& layout;
    std::unique_ptr<DataChunk> fileContents;
    std::unique_ptr<HuffmanTable> huffmanTable;
    uint32_t soundCount = 0;
    std::vector<std::unique_ptr<PCSpeakerSound>> pcSpeakerSounds;
    std::vector<std::unique_ptr<AdlibSound>> adlibSounds;
    std::vector<std::unique_ptr<DataChunk>> tunes;
};
