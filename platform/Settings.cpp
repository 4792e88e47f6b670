/*
 * Looks settings up by id across four maps, one per kind, falling back to a dummy per kind, and
 * moves them to and from the ini file. ReadIniFile checks the file and reads it whole. ReadIniText
 * then splits it into key/value entries, applies the settings in ApplyOrder and rebuilds the key
 * bindings from the same entries. WriteIniFile builds the whole text first, with section blocks of
 * settings followed by each action's bound keys and buttons. The unreadIniFile path links reading
 * and writing: a file that failed to read is never replaced.
 */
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

// One commented block of the written ini file: its heading line and the ids written under it, in
// that order.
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

// Returns the mapped pointer, or null for an absent id; auto* takes the pointee kind from the map,
// so one template serves all four maps.
template <typename Map> auto* Find(const Map& map, SettingId id)
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}
}

// An id from another kind's map and an id with no setting both yield the dummy, e.g.
// GetBool(SettingFov) returns dummyBool.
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

// The const forms reuse the non-const lookup and hand its result back as const.
const ConsoleVariableBool& Settings::GetBool(SettingId id) const { return const_cast<Settings*>(this)->GetBool(id); }
const ConsoleVariableEnum& Settings::GetEnum(SettingId id) const { return const_cast<Settings*>(this)->GetEnum(id); }
const ConsoleVariableInt& Settings::GetInt(SettingId id) const { return const_cast<Settings*>(this)->GetInt(id); }
const ConsoleVariableString& Settings::GetString(SettingId id) const
{
    return const_cast<Settings*>(this)->GetString(id);
}

// The constructor registers disjoint ids across the four maps, so at most one lookup hits; an id
// in none returns dummyInt.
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

// Whatever FindVariable returns is a member of this non-const object, so it is handed back
// writable.
ConsoleVariable& Settings::GetVariable(SettingId id) { return const_cast<ConsoleVariable&>(FindVariable(id)); }

void Settings::ReadIniFile(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    // Records the path so WriteIniFile later refuses that file, and logs the reason.
    auto keep = [&](const std::string& why) {
        unreadIniFile = path;
        Log::Instance().Append("WARNING: Ini file " + path.string() + " was not read: " + why +
                               "; it keeps its settings and is not written at exit");
    };
    std::error_code ec;
    // With an error code, status does not throw; a failed examination fails the regular-file test
    // below and is reported with ec's message.
    const fs::file_status status = fs::status(path, ec);
    // A missing file is the ordinary first run: nothing is recorded, so the file is written at
    // exit.
    if (status.type() == fs::file_type::not_found)
        return;
    if (!fs::is_regular_file(status)) {
        keep(ec ? "it cannot be examined (" + ec.message() + ")" : "it is not a regular file");
        return;
    }
    std::vector<uint8_t> bytes;
    switch (ReadWholeFile(path, MaxIniFileBytes, bytes)) {
    case ReadFileResult::Ok:
        break;
    case ReadFileResult::Missing: // gone since it was looked at
        return;
    case ReadFileResult::TooLarge:
        keep("it is larger than " + std::to_string(MaxIniFileBytes) + " bytes");
        return;
    case ReadFileResult::Unreadable:
        keep("it cannot be read (no permission, or a read error)");
        return;
    }
    // The bytes are viewed as text without a copy; the vector lives until the call returns.
    const size_t skipped =
        ReadIniText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (skipped > 0)
        Log::Instance().Append("WARNING: Ini file " + path.string() + ": passed over " + std::to_string(skipped) +
                               " lines longer than " + std::to_string(MaxIniLineBytes) + " bytes");
}

// A linear scan of all four maps, comparing ini keys exactly; it runs once for each line that
// holds an '='.
bool Settings::IsSettingIniKey(std::string_view key) const
{
    auto inMap = [key](const auto& map) {
        for (const auto& [id, variable] : map)
            if (variable->GetIniKey() == key)
                return true;
        return false;
    };
    return inMap(boolMap) || inMap(stringMap) || inMap(enumMap) || inMap(intMap);
}

size_t Settings::ReadIniText(std::string_view text)
{
    IniEntries entries;
    size_t skipped = 0;
    size_t start = 0;
    // A final newline ends the loop without an extra empty line, because start then equals the
    // size; a last line without a newline runs to the end.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The length is checked before the CR is stripped, so the limit counts the CR.
        if (line.size() > MaxIniLineBytes) {
            skipped++;
            continue;
        }
        // Files saved on Windows end their lines with CR LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A setting's key never holds "=", so its value (a folder may hold one) runs from the
        // first; a key name may ("=", "Keypad ="), and an action label never does, so a
        // binding's key runs to the last.
        size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        // E.g. "Keypad ==Attack": the first '=' at 7 gives "Keypad ", not a setting key, so the
        // last '=' at 8 gives key "Keypad =" and value "Attack".
        if (!IsSettingIniKey(line.substr(0, equals)))
            equals = line.rfind('=');
        // emplace keeps an existing entry: the first occurrence of a key wins.
        entries.emplace(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }

    // Settings are applied before bindings; a setting whose key is absent from the file keeps its
    // current value rather than its default.
    for (const SettingId id : ApplyOrder)
        ApplyIniValue(entries, id);

    // Only the file's bindings plus the defaults remain. Every entry is offered to SDL's key-name
    // lookup, and entries whose key SDL does not name as a key are passed over here.
    keyBindings.Clear();
    for (const auto& [key, value] : entries) {
        const SDL_Keycode keycode = SDL_GetKeyFromName(key.c_str());
        if (keycode != SDLK_UNKNOWN)
            keyBindings.BindKey(ParseControlAction(value), keycode);
    }
    // Mouse buttons are looked up by name in the same entries, one lookup for each button from 1
    // to MouseButtonCount.
    for (uint8_t button = 1; button <= KeyBindings::MouseButtonCount; button++) {
        const auto it = entries.find(GetMouseButtonName(button));
        if (it != entries.end())
            keyBindings.BindMouseButton(ParseControlAction(it->second), button);
    }
    // Defaults are added last, after everything the file bound.
    keyBindings.AddDefaults();
    return skipped;
}

// The variable's own SetIniValue interprets the text; an absent key leaves the variable untouched.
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
    std::string value = variable.GetIniValue();
    // A line break would end the line early and let the rest pass for a setting of its own.
    if (value.find_first_of("\r\n") != std::string::npos) {
        Log::Instance().Append("WARNING: The value of " + variable.GetIniKey() +
                               " holds a line break and is not written to the ini file");
        // The key is still written, with an empty value, so the line stays in its section.
        value.clear();
    }
    out << variable.GetIniKey() << '=' << value << '\n';
}

void Settings::WriteIniFile(const std::filesystem::path& path) const
{
    // The whole text is built in memory before the refusal checks, so nothing reaches disk until
    // every check passes.
    std::ostringstream out;
    out << "# This file was generated by Hollowdeep\n";
    for (const IniSection& section : IniSections()) {
        out << section.comment << '\n';
        for (const SettingId id : section.ids)
            WriteIniLine(out, id);
    }
    out << "# Key bindings\n";
    // Starts from 1, so action value 0 is never written; each binding becomes its own line, keys
    // before buttons.
    for (int32_t value = 1; value < ControlActionCount; value++) {
        const auto action = static_cast<ControlAction>(value);
        const std::string& label = GetControlActionLabel(action);
        for (const int32_t keycode : keyBindings.GetBoundKeys(action))
            out << GetKeyName(keycode) << '=' << label << '\n';
        for (const uint8_t button : keyBindings.GetBoundMouseButtons(action))
            out << GetMouseButtonName(button) << '=' << label << '\n';
    }
    auto refuse = [&](const std::string& why) {
        Log::Instance().Append("WARNING: Ini file " + path.string() + " was not written: " + why);
    };
    // lexically_normal makes, e.g., "cfg/./a.ini" and "cfg/a.ini" compare equal.
    if (!unreadIniFile.empty() && path.lexically_normal() == unreadIniFile.lexically_normal()) {
        refuse("it could not be read at start, so it still holds settings this run does not know");
        return;
    }
    if (const std::string refusal = GetReplaceRefusal(path); !refusal.empty()) {
        refuse(refusal);
        return;
    }
    // Written beside the old file and renamed over it, so a failed write keeps the old one.
    const std::string text = out.str();
    if (!WriteFileReplacing(path, std::vector<uint8_t>(text.begin(), text.end())))
        refuse("the file or its folder cannot be written");
}

// The string map is left out of these loops, which is how the game folders keep their values.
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

// Only the listed variables change; vsync, mouse look, screen mode, sound mode, first-game music,
// sensitivity and window size keep their current values. The fov of 21 lies inside its 20-45
// range.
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
