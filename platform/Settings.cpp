#include "platform/Settings.h"

#include "platform/GameFiles.h"
#include "platform/Log.h"

#include <SDL_keyboard.h>

#include <sstream>
#include <vector>

namespace {
// Ids in the order the ini file's values are applied.
constexpr SettingId ApplyOrder[] = {10, 11, 12, 13, 14, 20, 0, 22, 1, 27, 26, 40, 23, 28,
                                    29, 30, 24, 25, 45, 2, 41, 42, 3, 4, 21, 5, 43, 44};

struct IniSection {
    const char* comment;
    std::vector<SettingId> ids;
};

const std::vector<IniSection>& IniSections()
{
    static const std::vector<IniSection> sections = {
        {"# Path to game data", {10, 11, 12, 13, 14}},
        {"# Video settings", {20, 23, 27, 0, 22, 1, 26, 40, 21, 28, 29, 30}},
        {"# Sound settings", {24, 25, 45}},
        {"# Controls settings", {2, 41, 42, 3, 4}},
        {"# Gameplay settings", {5, 43, 44}},
    };
    return sections;
}

template <typename Map> auto* Find(const Map& map, SettingId id)
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}
}

ConsoleVariableBool& Settings::GetBool(SettingId id)
{
    auto* variable = Find(boolMap, id);
    return variable ? *variable : dummyBool;
}

ConsoleVariableEnum& Settings::GetEnum(SettingId id)
{
    auto* variable = Find(enumMap, id);
    return variable ? *variable : dummyEnum;
}

ConsoleVariableInt& Settings::GetInt(SettingId id)
{
    auto* variable = Find(intMap, id);
    return variable ? *variable : dummyInt;
}

ConsoleVariableString& Settings::GetString(SettingId id)
{
    auto* variable = Find(stringMap, id);
    return variable ? *variable : dummyString;
}

const ConsoleVariableBool& Settings::GetBool(SettingId id) const { return const_cast<Settings*>(this)->GetBool(id); }
const ConsoleVariableEnum& Settings::GetEnum(SettingId id) const { return const_cast<Settings*>(this)->GetEnum(id); }
const ConsoleVariableInt& Settings::GetInt(SettingId id) const { return const_cast<Settings*>(this)->GetInt(id); }
const ConsoleVariableString& Settings::GetString(SettingId id) const
{
    return const_cast<Settings*>(this)->GetString(id);
}

const ConsoleVariable& Settings::FindVariable(SettingId id) const
{
    if (auto* variable = Find(boolMap, id))
        return *variable;
    if (auto* variable = Find(stringMap, id))
        return *variable;
    if (auto* variable = Find(enumMap, id))
        return *variable;
    if (auto* variable = Find(intMap, id))
        return *variable;
    return dummyInt;
}

ConsoleVariable& Settings::GetVariable(SettingId id) { return const_cast<ConsoleVariable&>(FindVariable(id)); }

void Settings::ReadIniFile(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    const ReadFileResult result = ReadWholeFile(path, MaxIniFileBytes, bytes);
    if (result == ReadFileResult::TooLarge)
        Log::Instance().Append("WARNING: Ignoring ini file " + path.string() + ": it is larger than " +
                               std::to_string(MaxIniFileBytes) + " bytes");
    if (result != ReadFileResult::Ok)
        return;
    ReadIniText(std::string(bytes.begin(), bytes.end()));
}

void Settings::ReadIniText(const std::string& text)
{
    IniEntries entries;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Files saved on Windows end their lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t equals = line.rfind('=');
        if (equals == std::string::npos)
            continue;
        // emplace keeps an existing entry: the first occurrence of a key wins.
        entries.emplace(line.substr(0, equals), line.substr(equals + 1));
    }

    for (const SettingId id : ApplyOrder)
        ApplyIniValue(entries, id);

    keyBindings.Clear();
    for (const auto& [key, value] : entries) {
        const SDL_Keycode keycode = SDL_GetKeyFromName(key.c_str());
        if (keycode != SDLK_UNKNOWN)
            keyBindings.BindKey(ParseControlAction(value), keycode);
    }
    for (uint8_t button = 1; button <= KeyBindings::MouseButtonCount; button++) {
        const auto it = entries.find(GetMouseButtonName(button));
        if (it != entries.end())
            keyBindings.BindMouseButton(ParseControlAction(it->second), button);
    }
    keyBindings.AddDefaults();
}

void Settings::ApplyIniValue(const IniEntries& entries, SettingId id)
{
    ConsoleVariable& variable = GetVariable(id);
    const auto it = entries.find(variable.GetIniKey());
    if (it != entries.end())
        variable.SetIniValue(it->second);
}

void Settings::WriteIniLine(std::ostream& out, SettingId id) const
{
    const ConsoleVariable& variable = FindVariable(id);
    out << variable.GetIniKey() << '=' << variable.GetIniValue() << '\n';
}

void Settings::WriteIniFile(const std::filesystem::path& path) const
{
    std::ostringstream out;
    out << "# This file was generated by Hollowdeep\n";
    for (const IniSection& section : IniSections()) {
        out << section.comment << '\n';
        for (const SettingId id : section.ids)
            WriteIniLine(out, id);
    }
    out << "# Key bindings\n";
    for (int32_t value = 1; value < ControlActionCount; value++) {
        const auto action = static_cast<ControlAction>(value);
        const std::string& label = GetControlActionLabel(action);
        for (const int32_t keycode : keyBindings.GetBoundKeys(action))
            out << GetKeyName(keycode) << '=' << label << '\n';
        for (const uint8_t button : keyBindings.GetBoundMouseButtons(action))
            out << GetMouseButtonName(button) << '=' << label << '\n';
    }
    // Written beside the old file and renamed over it, so a failed write keeps the old one.
    const std::string text = out.str();
    WriteFileReplacing(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void Settings::ResetToDefaults()
{
    keyBindings.Reset();
    for (auto& [id, variable] : intMap)
        variable->ResetToDefault();
    for (auto& [id, variable] : boolMap)
        variable->ResetToDefault();
    for (auto& [id, variable] : enumMap)
        variable->ResetToDefault();
}

void Settings::ResetToClassicLook()
{
    keyBindings.Reset();
    depthShading.SetEnabled(false);
    alwaysRun.SetEnabled(false);
    autoFire.SetEnabled(false);
    manaBar.SetEnabled(false);
    preventSoftlock.SetEnabled(false);
    stickyWalls.SetEnabled(true);
    automapMode.SetIndex(0);
    showFps.SetIndex(0);
    screenResolution.SetIndex(0);
    textureFilter.SetIndex(0);
    aspectRatio.SetIndex(0);
    cameraPosition.SetIndex(1);
    musicBrackenset.SetIndex(0);
    fov.SetValue(21);
    turnSpeed.ResetToDefault();
}
