// Reading the games' data files: opening a full-size generated graphics archive and
// decoding every chunk in it (pictures, masked pictures, sprites, fonts, level texts and the
// four tile atlases), and decoding every level of a full-size map archive. Baselines in the
// same run: the bare Huffman expansion of every graphics chunk, and reading the map file.
// Figures in milliseconds; run against a release build: build/bench/bench_archives
#include "data/GraphicsArchive.h"
#include "data/HuffmanTable.h"
#include "data/MapArchive.h"
#include "platform/ByteReader.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "render/Picture.h"
#include "tests/support/RecordingRenderer.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/MapArchiveWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Takes every upload (reading each pixel once, as a driver copies it) and keeps nothing;
// the recording renderer answers the rest.
class UploadOnlyRenderer : public RecordingRenderer {
public:
    // Ids start at 1 and are never reused.
    uint32_t GenerateTextureId() override { return ++lastId; }
    void LoadPixelDataIntoTexture(uint16_t width, uint16_t height, const uint8_t* pixels, uint32_t) override
    {
        uint32_t sum = 0;
        // Reads four bytes for each pixel, so every uploaded byte is touched once.
        for (size_t i = 0; i < static_cast<size_t>(width) * height * 4; i++)
            sum += pixels[i];
        // Keeps the sum alive so the reads are not optimized away.
        benchmark::DoNotOptimize(sum);
    }

private:
    uint32_t lastId = 0;
};

// Forges one graphics archive and one map archive and writes them to a temporary folder, which is
// removed when the object is destroyed.
struct Files {
    std::filesystem::path folder;
    std::unique_ptr<GraphicsArchiveWriter::Forged> graphics;
    std::unique_ptr<MapArchiveWriter::Forged> maps;

    Files()
    {
        // The process id in the folder name keeps runs that happen at the same time apart.
        folder = std::filesystem::temp_directory_path() / ("hollowdeep-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        graphics = GraphicsArchiveWriter::Forge(GraphicsArchiveWriter::FullLayout(), {}, true);
        maps = MapArchiveWriter::Forge(23, true, "GAMEMAPS.FUL");
        Save(graphics->layout.fileName, graphics->file);
        Save(maps->layout.fileName, maps->file);
    }
    ~Files() { std::filesystem::remove_all(folder); }
    void Save(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            static_cast<std::streamsize>(bytes.size()));
    }
};

Files& GetFiles()
{
    // Built on the first call, which each benchmark makes before its timed loop, so forging and
    // saving are never timed.
    static Files files;
    return files;
}

void BM_GraphicsChunksHuffmanOnly(benchmark::State& state)
{
    const Files& files = GetFiles();
    const std::vector<int32_t>& offsets = files.graphics->offsets;
    for (auto _ : state) {
        std::vector<uint8_t> bytes;
        // Reads the file only up to the last offset, which bounds every chunk that is read.
        ReadFileStart(files.folder / files.graphics->layout.fileName, static_cast<uint32_t>(offsets.back()), bytes);
        const HuffmanTable table(files.graphics->layout.huffmanDictionary);
        for (size_t c = 0; c + 1 < offsets.size(); c++) {
            // A negative offset marks an absent chunk, which is skipped.
            if (offsets[c] < 0)
                continue;
            size_t next = c + 1;
            // The next present chunk's offset is where this chunk ends.
            while (offsets[next] < 0)
                next++;
            const GraphicsArchiveWriter::Kind kind = GraphicsArchiveWriter::KindOf(files.graphics->layout, static_cast<uint16_t>(c));
            using Kind = GraphicsArchiveWriter::Kind;
            // Tile chunks expand to the fixed sizes given here. Every other kind gets 0 and reads
            // its size from the chunk.
            const uint32_t tileSize = kind == Kind::Tile8 ? 3328 : kind == Kind::MaskedTile8 ? 480 : kind == Kind::Tile16 ? 128
                                    : kind == Kind::MaskedTile16 ? 160 : 0;
            const uint8_t* start = bytes.data() + offsets[c];
            const uint32_t length = static_cast<uint32_t>(offsets[next] - offsets[c]);
            // Non-tile chunks start with their expanded size as a little-endian u32, so that size
            // is read and the four bytes are skipped before expanding.
            auto chunk = tileSize ? table.Expand(start, length, tileSize) : table.Expand(start + 4, length - 4, LoadU32LE(start));
            benchmark::DoNotOptimize(chunk->GetChunk());
        }
    }
    // Reports the bytes read in each iteration, in KB.
    state.counters["file KB"] = static_cast<double>(offsets.back()) / 1024.0;
}

void BM_GraphicsArchiveOpenAndDecodeEverything(benchmark::State& state)
{
    const Files& files = GetFiles();
    const GraphicsArchiveLayout& layout = files.graphics->layout;
    UploadOnlyRenderer renderer;
    for (auto _ : state) {
        // Built inside the loop, so opening the archive is timed together with decoding every
        // chunk.
        GraphicsArchive archive(layout, files.folder, &renderer);
        for (uint16_t c = layout.firstPicture; c < layout.firstMaskedPicture; c++)
            benchmark::DoNotOptimize(archive.GetPicture(c));
        for (uint16_t c = layout.firstMaskedPicture; c < layout.firstSprite; c++)
            benchmark::DoNotOptimize(archive.GetMaskedPicture(c));
        for (uint16_t c = layout.firstSprite; c < layout.tile8Chunk; c++)
            benchmark::DoNotOptimize(archive.GetSprite(c));
        for (uint16_t c = 3; c < layout.firstPicture; c++)
            benchmark::DoNotOptimize(archive.GetFont(c));
        // One set of area names for each text chunk.
        for (uint16_t level = 0; level < archive.GetNumberOfTextChunks(); level++)
            benchmark::DoNotOptimize(archive.GetAreaNames(level));
        // Clears the log in each iteration so that messages from decoding do not pile up across
        // iterations.
        Log::Instance().ClearMessages();
    }
}

void BM_MapFileReadOnly(benchmark::State& state)
{
    const Files& files = GetFiles();
    for (auto _ : state) {
        std::vector<uint8_t> bytes;
        // Only the raw read is timed, up to the last level offset, as the baseline for decoding.
        ReadFileStart(files.folder / files.maps->layout.fileName, files.maps->layout.levelOffsets.back(), bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    // The counter gives the whole forged map file's size in KB.
    state.counters["file KB"] = static_cast<double>(files.maps->file.size()) / 1024.0;
}

void BM_MapArchiveDecodeEveryLevel(benchmark::State& state)
{
    const Files& files = GetFiles();
    for (auto _ : state) {
        // A fresh archive in each iteration, so opening it is timed with decoding every level.
        const MapArchive archive(files.maps->layout, files.folder);
        for (uint16_t level = 0; level < archive.GetNumberOfLevels(); level++)
            benchmark::DoNotOptimize(archive.GetLevelFromStart(static_cast<uint8_t>(level)));
        Log::Instance().ClearMessages();
    }
}

} // namespace

// All four report in milliseconds; BENCHMARK_MAIN supplies the entry point.
BENCHMARK(BM_GraphicsChunksHuffmanOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphicsArchiveOpenAndDecodeEverything)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFileReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapArchiveDecodeEveryLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
