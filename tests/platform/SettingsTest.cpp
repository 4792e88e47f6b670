#include "platform/Settings.h"
#include "tests/support/TempFolder.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
std::filesystem::path SourceFile(const std::string& relative)
{
    const char* root = std::getenv("HOLLOWDEEP_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / relative;
}

std::string WrittenText(const Settings& settings)
{
    TempFolder folder;
    const auto path = folder.Path() / "Hollowdeep.ini";
    settings.WriteIniFile(path);
    return ReadFileText(path);
}
}

TEST(SettingsTest, DefaultsAreWrittenExactlyAsTheGoldenFile)
{
    const std::string golden = ReadFileText(SourceFile("tests/platform/data/DefaultSettings.ini"));
    ASSERT_FALSE(golden.empty());
    Settings settings;
    EXPECT_EQ(WrittenText(settings), golden);
}

TEST(SettingsTest, MissingIniFileKeepsDefaultsAndWriteReadWriteIsStable)
{
    TempFolder folder;
    Settings settings;
    settings.ReadIniFile(folder.Path() / "absent.ini");
    const std::string first = WrittenText(settings);
    EXPECT_EQ(first, ReadFileText(SourceFile("tests/platform/data/DefaultSettings.ini")));

    settings.GetBool(SettingVsync).SetEnabled(false);
    settings.GetInt(SettingFov).SetValue(33);
    settings.GetString(SettingPathWyrmfallowV102).SetIniValue("/games/wyrm fallow");
    settings.GetKeyBindings().BindKey(ControlAction::Run, SDLK_EQUALS);
    const std::string changed = WrittenText(settings);
    const auto path = folder.Write("Hollowdeep.ini", changed);
    Settings reread;
    reread.ReadIniFile(path);
    EXPECT_EQ(WrittenText(reread), changed);
}
