// Reads arbitrary ini text into the settings, writes them and reads the written file back.
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TempFolder scratch;
    static const std::filesystem::path ini = scratch.Path() / "fuzz.ini";
    Settings settings;
    settings.ReadIniText(std::string(reinterpret_cast<const char*>(data), size));
    settings.WriteIniFile(ini);
    Settings again;
    again.ReadIniFile(ini);
    return 0;
}
