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
// The folders the editions were found in; each edition's registry row names its own.
constexpr SettingId SettingPathOsselV113 = 10;      // string
constexpr SettingId SettingPathOsselV124 = 11;      // string
constexpr SettingId SettingPathWyrmfallowV102 = 12; // string
constexpr SettingId SettingPathThornreachV101 = 13; // string
constexpr SettingId SettingPathGravlund3DV122 = 14; // string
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
// An id with no setting behind it: it reaches the "Dummy" variable.
constexpr SettingId SettingNone = 255;
