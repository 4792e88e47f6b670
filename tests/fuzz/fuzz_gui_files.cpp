// Help text and CONFIG.G3D as outside input: any bytes are paged as help text, and a CONFIG.G3D
// of any content is read, written back and read again to the same table.
#include "gui/HighScores.h"
#include "gui/TextPages.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TempFolder scratch;

    const TextPages pages(std::string(reinterpret_cast<const char*>(data), size));
    for (size_t i = 0; i < 256; i++)
        (void)pages.GetPage(static_cast<uint8_t>(i)).size();

    // Inputs shorter than the file are stretched to its size so the entries get read.
    std::vector<uint8_t> file(data, data + size);
    if (file.size() < HighScores::configFileSize && !file.empty())
        file.resize(HighScores::configFileSize, 0);
    scratch.Write("CONFIG.G3D", file);
    HighScores scores;
    if (!scores.LoadConfigFile(scratch.Path()))
        return 0;
    if (!scores.SaveConfigFile(scratch.Path()))
        return 0;
    HighScores again;
    if (!again.LoadConfigFile(scratch.Path()) || again.GetEntries() != scores.GetEntries() ||
        again.GetKeptBytes() != scores.GetKeptBytes())
        __builtin_trap();
    return 0;
}
