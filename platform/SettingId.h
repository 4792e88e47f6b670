#pragma once
#include <cstdint>

// The one-byte id that addresses a setting. Ids without a setting (6-9, 15-19, 31-39,
// 46-255) reach a "Dummy" variable of the asked kind.
using SettingId = uint8_t;

constexpr SettingId SettingDepthShading = 0;        // bool
constexpr SettingId SettingVsync = 1;               // bool
constexpr SettingId SettingMouseLook = 2;           // bool
constexpr SettingId SettingAlwaysRun = 3;           // bool
constexpr SettingId SettingAutoFire = 4;            // bool
constexpr SettingId SettingManaBar = 5;             // bool
constexpr SettingId SettingPathOsselV113 = 10;      // string: folder of GameId 0
constexpr SettingId SettingPathOsselV124 = 11;      // string: folder of GameId 1
constexpr SettingId SettingPathWyrmfallowV102 = 12; // string: folder of GameId 2
constexpr SettingId SettingPathThornreachV101 = 13; // string: folder of GameId 3
constexpr SettingId SettingPathGravlund3DV122 = 14; // string: folder of GameId 4
constexpr SettingId SettingScreenMode = 20;         // enum: windowed, fullscreen, borderlesswindowed
constexpr SettingId SettingAutomapMode = 21;        // enum: original, topdown, topdownhd, isometric
constexpr SettingId SettingShowFps = 22;            // enum: off, minimal, extended
constexpr SettingId SettingScreenResolution = 23;   // enum: original, high
constexpr SettingId SettingSoundMode = 24;          // enum: item index is the sound manager's SoundMode
constexpr SettingId SettingMusic = 25;              // enum: the first game's music (Off, Adlib)
constexpr SettingId SettingTextureFilter = 26;      // enum: Nearest, Linear
constexpr SettingId SettingAspectRatio = 27;        // enum: Classic, FitToScreen
constexpr SettingId SettingCameraPosition = 28;     // enum: AtPlayer, BehindPlayer
constexpr SettingId SettingWindowedScreenWidth = 29;  // int 320-8192
constexpr SettingId SettingWindowedScreenHeight = 30; // int 200-8192
constexpr SettingId SettingFov = 40;                // int 20-45
constexpr SettingId SettingMouseSensitivity = 41;   // int 1-20
constexpr SettingId SettingTurnSpeed = 42;          // int 100-250
constexpr SettingId SettingPreventSoftlock = 43;    // bool
constexpr SettingId SettingStickyWalls = 44;        // bool
constexpr SettingId SettingMusicBrackenset = 45;    // enum: the other games' music (Off, Adlib)

// The folder setting of a game: ids 10-14 follow GameIds 0-4.
constexpr SettingId GetGameFolderSettingId(int32_t gameId) { return static_cast<SettingId>(SettingPathOsselV113 + gameId); }
