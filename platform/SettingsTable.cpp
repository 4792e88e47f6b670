/*
 * Builds every setting variable with its menu label, ini key, items or range, and default, then
 * registers each in the map of its kind under its SettingId. The maps hold pointers to these
 * members, so lookups return the live variables the menus edit, and the copy operations are
 * deleted. Enum items carry a menu label, an ini value and a third string; showfps gives "false"
 * and "true" as third strings for Off and Minimal. Ints take a minimum, a maximum and a default,
 * e.g. fov runs from 20 to 45 and starts at 25.
 */
#include "platform/Settings.h"

// The table of settings: label, ini key, items or range, default.
Settings::Settings()
    : dummyString("Dummy", "Dummy", ""),
      pathOsselV113("", "pathosselv113", ""),
      pathOsselV124("", "pathosselv124", ""),
      pathWyrmfallowV102("", "pathwyrmfallowv102", ""),
      pathThornreachV101("", "paththornreachv101", ""),
      pathGravlund3DV122("", "pathgravlund3dv122", ""),

      dummyBool("Dummy", "Dummy", false),
      depthShading("Depth Shading", "depthshading", true),
      vsync("VSync", "vsync", true),
      mouseLook("Mouse Look", "mlook", true),
      alwaysRun("Always Run", "alwaysRun", false),
      autoFire("Auto Fire", "autoFire", false),
      manaBar("Mana Bar", "manaBar", false),
      preventSoftlock("Prevent Softlock", "preventSoftlock", true),
      stickyWalls("Sticky Walls", "stickyWalls", false),

      dummyEnum("Dummy", "Dummy", {{"", "", ""}}, 0),
      screenMode("Screen Mode", "screenmode",
                 {
                     {"Windowed", "windowed", ""},
                     {"Fullscreen", "fullscreen", ""},
                     {"Borderless", "borderlesswindowed", ""},
                 },
                 0),
      automapMode("Automap", "automapmode",
                  {
                      {"Original (Debug)", "original", ""},
                      {"Top down", "topdown", ""},
                      {"Top down HD", "topdownhd", ""},
                      {"Isometric", "isometric", ""},
                  },
                  2),
      showFps("Show frame rate", "showfps",
              {
                  {"Off", "off", "false"},
                  {"Minimal", "minimal", "true"},
                  {"Extended", "extended", ""},
              },
              0),
      screenResolution("Screen Resolution", "screenresolution",
                       {
                           {"Original", "original", ""},
                           {"High", "high", ""},
                       },
                       1),
      soundMode("Sound mode", "soundmode",
                {
                    {"Off", "Off", ""},
                    {"PC Speaker", "PCSpeaker", ""},
                    {"Adlib", "Adlib", ""},
                },
                2),
      music("MUSIC", "music",
            {
                {"NO MUSIC", "Off", ""},
                {"ADLIB/SOUNDBLASTER", "Adlib", ""},
            },
            1),
      textureFilter("Texture filtering", "texturefilter",
                    {
                        {"Nearest", "Nearest", ""},
                        {"Linear", "Linear", ""},
                    },
                    0),
      aspectRatio("Aspect ratio", "aspectratio",
                  {
                      {"Original (4:3)", "Classic", ""},
                      {"Fit to window", "FitToScreen", ""},
                  },
                  1),
      cameraPosition("Camera position", "cameraposition",
                     {
                         {"At player", "AtPlayer", ""},
                         {"Behind player", "BehindPlayer", ""},
                     },
                     0),
      musicBrackenset("Music mode", "musicbrackenset",
                      {
                          {"Off", "Off", ""},
                          {"Adlib", "Adlib", ""},
                      },
                      0),

      dummyInt("Dummy", "Dummy", 0, 0, 0),
      fov("Field Of View (Y)", "fov", 20, 45, 25),
      mouseSensitivity("Mouse Sensitiv.", "mouseSensitivity", 1, 20, 10),
      turnSpeed("Turn Speed", "turnSpeed", 100, 250, 100),
      windowedScreenWidth("Win. Screen Width", "WindowedScreenWidth", 320, 8192, 800),
      windowedScreenHeight("Win. Screen Height", "WindowedScreenHeight", 200, 8192, 600)
{
    // Only ids registered here are reachable. A member left out of every map is invisible to
    // GetVariable, the ini file and the reset loops, and its id returns a dummy.
    boolMap = {
        {SettingDepthShading, &depthShading},
        {SettingVsync, &vsync},
        {SettingMouseLook, &mouseLook},
        {SettingAlwaysRun, &alwaysRun},
        {SettingAutoFire, &autoFire},
        {SettingManaBar, &manaBar},
        {SettingPreventSoftlock, &preventSoftlock},
        {SettingStickyWalls, &stickyWalls},
    };
    // The path strings have empty menu labels, and ResetToDefaults skips this map.
    stringMap = {
        {SettingPathOsselV113, &pathOsselV113},
        {SettingPathOsselV124, &pathOsselV124},
        {SettingPathWyrmfallowV102, &pathWyrmfallowV102},
        {SettingPathThornreachV101, &pathThornreachV101},
        {SettingPathGravlund3DV122, &pathGravlund3DV122},
    };
    // ResetToClassicLook sets enums by index, e.g. cameraPosition index 1 is "Behind player", so
    // reordering items changes what that preset picks.
    enumMap = {
        {SettingScreenMode, &screenMode},
        {SettingAutomapMode, &automapMode},
        {SettingShowFps, &showFps},
        {SettingScreenResolution, &screenResolution},
        {SettingSoundMode, &soundMode},
        {SettingMusic, &music},
        {SettingTextureFilter, &textureFilter},
        {SettingAspectRatio, &aspectRatio},
        {SettingCameraPosition, &cameraPosition},
        {SettingMusicBrackenset, &musicBrackenset},
    };
    // Ini keys mix case ("WindowedScreenWidth" beside "fov"). ReadIniText matches keys exactly
    // through std::map, so a key must be spelled as the files hold it.
    intMap = {
        {SettingFov, &fov},
        {SettingMouseSensitivity, &mouseSensitivity},
        {SettingTurnSpeed, &turnSpeed},
        {SettingWindowedScreenWidth, &windowedScreenWidth},
        {SettingWindowedScreenHeight, &windowedScreenHeight},
    };
}
