// Reads arbitrary ini text into the settings and writes them back.
#include "platform/Settings.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hollowdeep-fuzz-ini-" + std::to_string(getpid()) + ".ini");
    Settings settings;
    settings.ReadIniText(std::string(reinterpret_cast<const char*>(data), size));
    settings.WriteIniFile(path);
    Settings again;
    again.ReadIniFile(path);
    return 0;
}
