// The map archive on damaged files and saved level records: the input is XORed into a
// generated map file (an empty input is the intact file) and also read as a saved record.
#include "data/MapArchive.h"
#include "platform/ByteReader.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/MapArchiveWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<MapArchiveWriter::Forged> forged = MapArchiveWriter::Forge(3, false, "GAMEMAPS.FUZ");
    std::vector<uint8_t> file = forged->file;
    for (size_t i = 0; i < size; i++)
        file[i % file.size()] ^= data[i];
    RunFuzzInput([&] {
        const MapArchive archive(forged->layout, std::move(file));
        for (uint16_t level = 0; level <= archive.GetNumberOfLevels(); level++)
            RunFuzzInput([&] { archive.GetLevelFromStart(static_cast<uint8_t>(level)); });
        RunFuzzInput([&] {
            ByteReader reader(data, size);
            std::string refusal;
            archive.GetLevelFromSavedGame(reader, refusal);
        });
        const std::vector<uint16_t> plane(size / 2, 1);
        RunFuzzInput([&] { archive.GetLevelFromDosSavedGame(size ? data[0] : 0, "FUZZ", plane, plane); });
    });
    return 0;
}
