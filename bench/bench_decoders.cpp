// Decoding speed of the four compression schemes on data shaped like the games' own: a 64 x 64
// map plane (RLEW, then word copies), a 100 KB planar picture (Huffman) and a 30 KB ILBM
// body (LZH). Each figure is megabytes of output per second; beside it, a plain copy of the
// same number of bytes measured in the same run, and the scheme's target.
#include "data/HuffmanTable.h"
#include "data/LzhExpand.h"
#include "data/RlewExpand.h"
#include "data/WordCopyExpand.h"
#include "tools/forge/HuffmanEncoder.h"
#include "tools/forge/IlbmWriter.h"
#include "tools/forge/IndexedImage.h"
#include "tools/forge/LzhEncoder.h"
#include "tools/forge/RlewWriter.h"
#include "tools/forge/WordCopyWriter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

namespace {
constexpr double HuffmanTarget = 100;
constexpr double MapTarget = 300;
constexpr double LzhTarget = 15;

// A wall plane: a border, rooms in rows and columns, doors, a few odd tiles.
std::vector<uint16_t> MapPlane()
{
    std::mt19937 random(1);
    std::vector<uint16_t> plane(64 * 64, 0x8C);
    for (int y = 0; y < 64; y++) {
        for (int x = 0; x < 64; x++) {
            uint16_t& tile = plane[y * 64 + x];
            if (x == 0 || y == 0 || x == 63 || y == 63 || x % 8 == 0 || y % 12 == 0)
                tile = static_cast<uint16_t>(1 + (x / 8 + y / 12) % 5);
            if ((x % 8 == 0 && y % 12 == 6) || (y % 12 == 0 && x % 8 == 4))
                tile = 0x5A;
            if (random() % 50 == 0)
                tile = static_cast<uint16_t>(0x40 + random() % 40);
        }
    }
    return plane;
}

// A picture: a dithered sky, ground, boxes and circles in a few colours, some noise.
IndexedImage Scene(uint32_t width, uint32_t height, uint32_t seed)
{
    std::mt19937 random(seed);
    IndexedImage image = IndexedImage::Make(width, height, [&](uint32_t x, uint32_t y) {
        const uint32_t band = y * 4 / height;
        return y < height / 2 ? static_cast<uint8_t>(band + ((x + y) % 2 && y % 7 == 0 ? 8 : 0))
                              : static_cast<uint8_t>(6 + (x / 16 + y / 8) % 2);
    });
    for (int shape = 0; shape < 40; shape++) {
        const int cx = static_cast<int>(random() % width);
        const int cy = static_cast<int>(random() % height);
        const int r = 5 + static_cast<int>(random() % 30);
        const uint8_t colour = static_cast<uint8_t>(random() % 16);
        const bool round = random() % 2;
        for (int y = std::max(0, cy - r); y < std::min<int>(height, cy + r); y++)
            for (int x = std::max(0, cx - r); x < std::min<int>(width, cx + r); x++)
                if (!round || (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r)
                    image.pixels[static_cast<size_t>(y) * width + x] = colour;
    }
    for (int i = 0; i < 2000; i++)
        image.pixels[random() % image.pixels.size()] = static_cast<uint8_t>(random() % 16);
    return image;
}

void ReportRate(benchmark::State& state, size_t outputBytes, double target)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * outputBytes));
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(state.iterations() * outputBytes) / 1e6,
                                                benchmark::Counter::kIsRate);
    if (target > 0)
        state.counters["target_MB/s"] = target;
}

void Baseline(benchmark::State& state)
{
    const size_t size = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> from(size, 0x5A);
    std::vector<uint8_t> to(size);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    ReportRate(state, size, 0);
}

void HuffmanPicture(benchmark::State& state)
{
    const std::vector<uint8_t> planes = Scene(640, 320, 2).ToPlanes(false); // 102400 bytes
    const HuffmanDictionary dictionary = HuffmanEncoder::BuildDictionary(HuffmanEncoder::CountBytes(planes));
    const std::vector<uint8_t> packed = HuffmanEncoder::Encode(dictionary, planes);
    const HuffmanTable table(dictionary.data());
    for (auto _ : state) {
        auto chunk = table.Expand(packed.data(), static_cast<uint32_t>(packed.size()), static_cast<uint32_t>(planes.size()));
        benchmark::DoNotOptimize(chunk->GetChunk());
    }
    state.counters["packed_%"] = 100.0 * static_cast<double>(packed.size()) / static_cast<double>(planes.size());
    ReportRate(state, planes.size(), HuffmanTarget);
}

void WordCopyRlewMapPlane(benchmark::State& state)
{
    const std::vector<uint16_t> plane = MapPlane();
    const std::vector<uint8_t> packed = WordCopyWriter::Write(RlewWriter::Write(plane, RlewWriter::MapTag));
    for (auto _ : state) {
        auto runs = WordCopyExpand(packed.data(), static_cast<uint32_t>(packed.size()));
        auto words = RlewExpand(runs->GetChunk(), runs->GetSize(), RlewWriter::MapTag);
        benchmark::DoNotOptimize(words->GetChunk());
    }
    state.counters["packed_%"] = 100.0 * static_cast<double>(packed.size()) / static_cast<double>(2 * plane.size());
    ReportRate(state, 2 * plane.size(), MapTarget);
}

void LzhIlbmBody(benchmark::State& state)
{
    // Rows of 4 planes of 40 bytes, each row packed with ByteRun1 as ILBM bodies are, until
    // the body holds 30 KB; a 320 x 200 picture's body is about that size.
    std::vector<uint8_t> body;
    for (uint32_t seed = 3; body.size() < 30 * 1024; seed++) {
        for (const auto& row : Scene(320, 200, seed).ToRowPlanes(40)) {
            const std::vector<uint8_t> packedRow = IlbmWriter::ByteRun1(row);
            body.insert(body.end(), packedRow.begin(), packedRow.end());
        }
    }
    body.resize(30 * 1024);
    const std::vector<uint8_t> packed = LzhEncoder::Encode(body);
    std::vector<uint8_t> out(body.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(LzhExpand(packed.data(), out.data(), static_cast<uint32_t>(out.size()),
                                           static_cast<uint32_t>(packed.size())));
        benchmark::ClobberMemory();
    }
    state.counters["packed_%"] = 100.0 * static_cast<double>(packed.size()) / static_cast<double>(body.size());
    ReportRate(state, body.size(), LzhTarget);
}
} // namespace

BENCHMARK(Baseline)->Name("Baseline_copy/map_plane")->Arg(8192);
BENCHMARK(WordCopyRlewMapPlane)->Name("WordCopy+RLEW/map_plane");
BENCHMARK(Baseline)->Name("Baseline_copy/planar_picture")->Arg(102400);
BENCHMARK(HuffmanPicture)->Name("Huffman/planar_picture");
BENCHMARK(Baseline)->Name("Baseline_copy/ilbm_body")->Arg(30 * 1024);
BENCHMARK(LzhIlbmBody)->Name("LZH/ilbm_body");

BENCHMARK_MAIN();
