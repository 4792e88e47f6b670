#pragma once
#include "platform/ConsoleVariableBool.h"
#include "platform/ConsoleVariableEnum.h"
#include "platform/ConsoleVariableInt.h"
#include "platform/ConsoleVariableString.h"
#include "platform/KeyBindings.h"
#include "platform/SettingId.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

// Every user setting and the key bindings. Built with every default; the ini file is read
// once at start-up and written once at shut-down, and the menus change variables in place.
class Settings {
public:
    Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The variable of that kind and id, or that kind's dummy (never null). A change made to
    // a dummy stays in it and is written nowhere.
    ConsoleVariableBool& GetBool(SettingId id);
    ConsoleVariableEnum& GetEnum(SettingId id);
    ConsoleVariableInt& GetInt(SettingId id);
    ConsoleVariableString& GetString(SettingId id);
    const ConsoleVariableBool& GetBool(SettingId id) const;
    const ConsoleVariableEnum& GetEnum(SettingId id) const;
    const ConsoleVariableInt& GetInt(SettingId id) const;
    const ConsoleVariableString& GetString(SettingId id) const;
    // The variable of any kind with that id; the dummy int when none has it.
    ConsoleVariable& GetVariable(SettingId id);

    KeyBindings& GetKeyBindings() { return keyBindings; }
    const KeyBindings& GetKeyBindings() const { return keyBindings; }

    // A missing file leaves everything as it is, silently. A file that is there but cannot
    // be read whole (not a regular file, unreadable, too large) also leaves everything as it
    // is, is logged, and is never written over by WriteIniFile: it still holds the player's
    // settings.
    void ReadIniFile(const std::filesystem::path& path);
    // The ini file's contents as read from disk: applies the settings, then rebuilds the
    // key bindings from the file and fills them up with the defaults. Lines longer than
    // MaxIniLineBytes are passed over; returns how many were.
    size_t ReadIniText(std::string_view text);
    // Writes nothing where the file could not be read at start, where something other than
    // a regular file stands (a FIFO, a device) or where the write fails; each is logged and
    // the old file stays. A symbolic link is written through to its file.
    void WriteIniFile(const std::filesystem::path& path) const;

    // The two presets of the options menus. Neither touches the game folders.
    void ResetToDefaults();
    void ResetToClassicLook();

    // Ours holds a few kilobytes; what bounds the reading is the line, not the file.
    static constexpr uint64_t MaxIniFileBytes = 16 * 1024 * 1024;
    // Longer than any path a setting can hold.
    static constexpr size_t MaxIniLineBytes = 64 * 1024;

private:
    using IniEntries = std::map<std::string, std::string>;

    void ApplyIniValue(const IniEntries& entries, SettingId id);
    void WriteIniLine(std::ostream& out, SettingId id) const;
    const ConsoleVariable& FindVariable(SettingId id) const;
    bool IsSettingIniKey(std::string_view key) const;

    // The ini file that was there at start but could not be read: writing it would lose it.
    std::filesystem::path unreadIniFile;

    KeyBindings keyBindings;

    std::map<SettingId, ConsoleVariableBool*> boolMap;
    std::map<SettingId, ConsoleVariableString*> stringMap;
    std::map<SettingId, ConsoleVariableEnum*> enumMap;
    std::map<SettingId, ConsoleVariableInt*> intMap;

    ConsoleVariableString dummyString;
    ConsoleVariableString pathOsselV113;
    ConsoleVariableString pathOsselV124;
    ConsoleVariableString pathWyrmfallowV102;
    ConsoleVariableString pathThornreachV101;
    ConsoleVariableString pathGravlund3DV122;

    ConsoleVariableBool dummyBool;
    ConsoleVariableBool depthShading;
    ConsoleVariableBool vsync;
    ConsoleVariableBool mouseLook;
    ConsoleVariableBool alwaysRun;
    ConsoleVariableBool autoFire;
    ConsoleVariableBool manaBar;
    ConsoleVariableBool preventSoftlock;
    ConsoleVariableBool stickyWalls;

    ConsoleVariableEnum dummyEnum;
    ConsoleVariableEnum screenMode;
    ConsoleVariableEnum automapMode;
    ConsoleVariableEnum showFps;
    ConsoleVariableEnum screenResolution;
    ConsoleVariableEnum soundMode;
    ConsoleVariableEnum music;
    ConsoleVariableEnum textureFilter;
    ConsoleVariableEnum aspectRatio;
    ConsoleVariableEnum cameraPosition;
    ConsoleVariableEnum musicBrackenset;

    ConsoleVariableInt dummyInt;
    ConsoleVariableInt fov;
    ConsoleVariableInt mouseSensitivity;
    ConsoleVariableInt turnSpeed;
    ConsoleVariableInt windowedScreenWidth;
    ConsoleVariableInt windowedScreenHeight;
};
