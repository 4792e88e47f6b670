// A damaged sound file (and odd offset tables) must end in a clean fatal error or in
// missing sounds, never in a crash, an out-of-bounds read or a huge allocation.
#include "audio/AudioArchive.h"
#include "platform/ByteReader.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/SoundArchiveWriter.h"
#include "tools/forge/SyntheticSounds.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
const HuffmanDictionary& Dictionary()
{
    static const HuffmanDictionary dictionary = SoundArchiveWriter::BuildDictionary(SyntheticSounds::Make(4, 1), 4, true);
    return dictionary;
}

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        // The archive reads its file from a folder; memory-backed when the system has one.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::filesystem::path path = base / ("hd_fuzz_audio_" + std::to_string(getpid()));
        return path;
    }();
    return folder;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Header: sound count, flags, offset count, then the offsets; the rest is the file.
    ByteReader reader(data, size);
    uint8_t count = 0, flags = 0, offsetCount = 0;
    reader.U8(count);
    reader.U8(flags);
    reader.U8(offsetCount);
    std::vector<int32_t> offsets;
    for (uint8_t i = 0; i < offsetCount % 64; i++) {
        int32_t offset = 0;
        if (!reader.I32LE(offset))
            break;
        offsets.push_back(offset);
    }
    const std::vector<uint8_t> file(data + reader.Position(), data + size);
    // Mostly let the read succeed so the chunks themselves get exercised.
    if (!offsets.empty() && (flags & 2) == 0)
        offsets.back() = static_cast<int32_t>(file.size());
    // Made and removed around every input: libFuzzer ends without running exit handlers.
    std::filesystem::create_directories(Folder());
    {
        std::ofstream out(Folder() / "A.FZ", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    const AudioArchiveLayout layout{"A.FZ", &offsets, Dictionary().data(), count % 16, (flags & 1) != 0};
    RunFuzzInput([&] {
        AudioArchive archive(layout, Folder());
        uint32_t sum = 0;
        for (uint16_t i = 0; i < 18; i++) {
            if (const PCSpeakerSound* sound = archive.GetPcSpeakerSound(i))
                for (uint32_t k = 0; k < sound->GetLength(); k++)
                    sum += sound->GetData()[k];
            if (const AdlibSound* sound = archive.GetAdlibSound(i))
                for (uint32_t k = 0; k < sound->GetLength(); k++)
                    sum += sound->GetData()[k] + sound->GetBlock();
            if (const DataChunk* tune = archive.GetMusic(i))
                for (uint32_t k = 0; k < tune->GetSize(); k++)
                    sum += tune->GetChunk()[k];
            sum += static_cast<uint32_t>(archive.GetChunkSize(i));
        }
        volatile uint32_t sink = sum;
        (void)sink;
    });
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}
