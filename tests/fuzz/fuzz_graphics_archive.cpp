// The graphics archive on damaged files: the generator's small layout with the input XORed
// into its file (an empty input is the intact file), then every item asked for.
#include "data/GraphicsArchive.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/GraphicsArchiveWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<GraphicsArchiveWriter::Forged> forged =
        GraphicsArchiveWriter::Forge(GraphicsArchiveWriter::SmallLayout(), {22, 23}, false);
    std::vector<uint8_t> file = forged->file;
    for (size_t i = 0; i < size; i++)
        file[i % file.size()] ^= data[i];
    FuzzRenderer renderer;
    RunFuzzInput([&] {
        GraphicsArchive archive(forged->layout, std::move(file), &renderer);
        const uint16_t chunks = static_cast<uint16_t>(forged->offsets.size());
        for (uint16_t c = 0; c <= chunks; c++) {
            archive.GetPicture(c);
            archive.GetMaskedPicture(c);
            archive.GetSprite(c);
        }
        for (uint16_t level = 0; level <= archive.GetNumberOfTextChunks(); level++)
            if (const AreaNames* names = archive.GetAreaNames(level))
                for (uint8_t line = 0; line < 8; line++)
                    (void)names->GetName(line).size();
        for (uint16_t font = 3; font < forged->layout.firstPicture; font++)
            RunFuzzInput([&] { archive.GetFont(font); });
    });
    return 0;
}
