// Reads arbitrary ini text into the settings, writes them and reads the written file back.
#include "platform/Settings.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {
struct ScratchFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hollowdeep-fuzz-ini-" + std::to_string(getpid()) + ".ini");
    ~ScratchFile()
    {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ScratchFile scratch;
    Settings settings;
    settings.ReadIniText(std::string(reinterpret_cast<const char*>(data), size));
    settings.WriteIniFile(scratch.path);
    Settings again;
    again.ReadIniFile(scratch.path);
    return 0;
}
