// Help text and CONFIG.G3D as outside input: any bytes are paged as help text, and a CONFIG.G3D
// of any content is read, written back and read again to the same table.
#include "gui/HighScores.h"
#include "gui/TextPages.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hollowdeep-fuzz-gui-" + std::to_string(getpid()));
    ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ScratchFolder scratch;

    const TextPages pages(std::string(reinterpret_cast<const char*>(data), size));
    for (size_t i = 0; i < 256; i++)
        (void)pages.GetPage(static_cast<uint8_t>(i)).size();

    // Inputs shorter than the file are stretched to its size so the entries get read.
    std::vector<uint8_t> file(data, data + size);
    if (file.size() < HighScores::configFileSize && !file.empty())
        file.resize(HighScores::configFileSize, 0);
    {
        FILE* out = fopen((scratch.path / "CONFIG.G3D").c_str(), "wb");
        if (!out)
            return 0;
        fwrite(file.data(), 1, file.size(), out);
        fclose(out);
    }
    HighScores scores;
    if (!scores.LoadConfigFile(scratch.path))
        return 0;
    if (!scores.SaveConfigFile(scratch.path))
        return 0;
    HighScores again;
    if (!again.LoadConfigFile(scratch.path) || again.GetEntries() != scores.GetEntries() ||
        again.GetKeptBytes() != scores.GetKeptBytes())
        __builtin_trap();
    return 0;
}
