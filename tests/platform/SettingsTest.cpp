/*
 * Checks that Settings reads and writes its ini text as the game expects: default output against a
 * golden file, round trips, files that must be neither read nor replaced, overlong lines, line
 * breaks in values, key and mouse bindings, lookups of missing ids, resets and menu labels. Most
 * tests build a fresh Settings and feed it either a file through ReadIniFile or plain text through
 * ReadIniText. They then inspect the typed getters, or the text that WriteIniFile produces in a
 * temporary folder. Warnings are checked as the last message of the shared Log, so each expected
 * warning must be the most recent line logged. The parameterised SettingsReadTest runs one
 * ReadCase for each parsing rule.
 */
#include "platform/Settings.h"

#include "platform/Log.h"
#include "tests/support/TempFolder.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Golden data is looked up under the folder named by HOLLOWDEEP_SOURCE_DIR, or under the working
// folder when that variable is unset.
std::filesystem::path SourceFile(const std::string& relative)
{
    const char* root = std::getenv("HOLLOWDEEP_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / relative;
}

// Gives the newest log line, or an empty string when nothing has been logged, so a check against
// an expected warning fails instead of reading from an empty list.
std::string LastMessage()
{
    const auto& messages = Log::Instance().GetMessages();
    return messages.empty() ? std::string() : messages.back();
}

// The golden file holds the exact text a default Settings writes; several tests build their
// expectation from it by changing one line.
std::string GoldenDefaults() { return ReadFileText(SourceFile("tests/platform/data/DefaultSettings.ini")); }

// Goes through WriteIniFile, so comparisons see exactly what a real save writes to disk.
std::string WrittenText(const Settings& settings)
{
    TempFolder folder;
    const auto path = folder.Path() / "Hollowdeep.ini";
    settings.WriteIniFile(path);
    return ReadFileText(path);
}

std::string ReplaceLine(std::string text, const std::string& from, const std::string& to)
{
    // Searching for from plus a newline matches text that ends a line; only the first match is
    // changed and its newline kept, e.g. ReplaceLine("a=1\nb=2\n", "b=2", "b=3") gives
    // "a=1\nb=3\n". When nothing matches, the text comes back unchanged and the comparison built
    // on it fails.
    const size_t at = text.find(from + "\n");
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

using Keys = std::vector<int32_t>;
using Buttons = std::vector<uint8_t>;

// Copies the bound keys, in their stored order, into a vector so tests can compare them with a
// braced Keys list.
Keys BoundKeys(const Settings& settings, ControlAction action)
{
    const auto list = settings.GetKeyBindings().GetBoundKeys(action);
    return Keys(list.begin(), list.end());
}

Buttons BoundButtons(const Settings& settings, ControlAction action)
{
    const auto list = settings.GetKeyBindings().GetBoundMouseButtons(action);
    return Buttons(list.begin(), list.end());
}
}

// The assert stops the test on an empty golden text, since an empty expectation says nothing about
// the written file.
TEST(SettingsTest, DefaultsAreWrittenExactlyAsTheGoldenFile)
{
    const std::string golden = GoldenDefaults();
    ASSERT_FALSE(golden.empty());
    Settings settings;
    EXPECT_EQ(WrittenText(settings), golden);
}

TEST(SettingsTest, MissingIniFileKeepsDefaultsAndWriteReadWriteIsStable)
{
    TempFolder folder;
    Settings settings;
    settings.ReadIniFile(folder.Path() / "absent.ini");
    EXPECT_EQ(WrittenText(settings), GoldenDefaults());

    // One setting of each of the bool, int, enum and string kinds is changed, along with key and
    // mouse bindings, so the round trip covers all of these writers.
    settings.GetBool(SettingVsync).SetEnabled(false);
    settings.GetInt(SettingFov).SetValue(33);
    settings.GetEnum(SettingShowFps).SetIndex(2);
    settings.GetString(SettingPathWyrmfallowV102).SetIniValue("/games/wyrm fallow");
    // Run ends with two keys of its own, so the defaults add nothing on reading.
    settings.GetKeyBindings().BindKey(ControlAction::Run, SDLK_e);
    settings.GetKeyBindings().BindKey(ControlAction::Run, SDLK_EQUALS);
    settings.GetKeyBindings().BindKey(ControlAction::Run, SDLK_KP_EQUALS);
    // Button 5 is the one a file calls "X2 Mouse" (see the MouseButtonLines case), so a mouse line
    // takes part in the round trip too.
    settings.GetKeyBindings().BindMouseButton(ControlAction::Automap, 5);
    const std::string changed = WrittenText(settings);
    // Key names that hold "=" are written as they are, giving the lines "==Run" and "Keypad
    // ==Run".
    EXPECT_NE(changed.find("\n==Run\nKeypad ==Run\n"), std::string::npos) << changed;
    const auto path = folder.Write("Hollowdeep.ini", changed);
    Settings reread;
    reread.ReadIniFile(path);
    // Write, read and write again must give the same text, so reading neither loses nor reorders
    // anything.
    EXPECT_EQ(WrittenText(reread), changed);
    // Of the three keys bound to Run, only the last two remain after the round trip.
    EXPECT_EQ(BoundKeys(reread, ControlAction::Run), (Keys{SDLK_EQUALS, SDLK_KP_EQUALS}));
}

TEST(SettingsTest, IniFileThatCannotBeWrittenIsSkipped)
{
    TempFolder folder;
    Settings settings;
    // The parent folder does not exist; WriteIniFile must not create it and only logs a warning.
    settings.WriteIniFile(folder.Path() / "missing-folder" / "Hollowdeep.ini");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing-folder"));
    EXPECT_EQ(LastMessage(), "WARNING: Ini file " + (folder.Path() / "missing-folder" / "Hollowdeep.ini").string() +
                                 " was not written: the file or its folder cannot be written");
}

// An ini file that is there but cannot be read whole still holds the player's settings: it
// is neither applied nor written over, and the log says why.
TEST(SettingsTest, IniFileThatCannotBeReadWholeIsKept)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const fs::path fifo = folder.Path() / "fifo.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path big = folder.Write("big.ini", std::string("fov=30\n"));
    fs::resize_file(big, Settings::MaxIniFileBytes + 1); // sparse: nothing is written to disk
    fs::create_directory(folder.Path() / "folder.ini");
    // Two links that point at each other make any status call through them fail, which gives the
    // last case below.
    fs::create_symlink("loop-b.ini", folder.Path() / "loop-a.ini");
    fs::create_symlink("loop-a.ini", folder.Path() / "loop-b.ini");

    const struct {
        fs::path path;
        std::string why;
    } cases[] = {
        {fifo, "it is not a regular file"},
        {big, "it is larger than 16777216 bytes"},
        {folder.Path() / "folder.ini", "it is not a regular file"},
        {folder.Path() / "loop-a.ini", "it cannot be examined (Too many levels of symbolic links)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        // The type is taken without following links, so the check after writing can tell that the
        // path itself was neither replaced nor turned into a regular file.
        const fs::file_type type = fs::symlink_status(c.path).type();
        Settings settings;
        // A value other than the default shows whether reading applied the file or reset anything.
        settings.GetInt(SettingFov).SetValue(40);
        settings.ReadIniFile(c.path); // a FIFO must not make this wait for a writer
        EXPECT_EQ(settings.GetInt(SettingFov).GetValue(), 40);
        EXPECT_EQ(LastMessage(), "WARNING: Ini file " + c.path.string() + " was not read: " + c.why +
                                     "; it keeps its settings and is not written at exit");
        settings.WriteIniFile(c.path);
        EXPECT_EQ(LastMessage(), "WARNING: Ini file " + c.path.string() +
                                     " was not written: it could not be read at start, so it still holds settings "
                                     "this run does not know");
        EXPECT_EQ(fs::symlink_status(c.path).type(), type);
        // Another file is still written.
        settings.WriteIniFile(folder.Path() / "other.ini");
        EXPECT_NE(ReadFileText(folder.Path() / "other.ini").find("fov=40\n"), std::string::npos);
    }
    // The oversized file keeps its size and its first line, so neither the refused read nor the
    // refused write touched it.
    EXPECT_EQ(std::filesystem::file_size(big), Settings::MaxIniFileBytes + 1);
    EXPECT_EQ(ReadFileText(big).substr(0, 7), "fov=30\n");
}

// Permissions do not bind the superuser: tools/test.sh runs the *PermissionTest suites again
// as an unprivileged user when it runs as root.
TEST(SettingsPermissionTest, UnreadableIniFileIsKeptWithItsMode)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    namespace fs = std::filesystem;
    TempFolder folder;
    const fs::path path = folder.Write("Hollowdeep.ini", std::string("fov=30\n"));
    // With owner write only, the file exists and is regular but cannot be opened for reading,
    // which is the case this test needs.
    fs::permissions(path, fs::perms::owner_write);
    Settings settings;
    settings.ReadIniFile(path);
    // 25 is the default field of view, so the file's fov=30 was not applied.
    EXPECT_EQ(settings.GetInt(SettingFov).GetValue(), 25);
    EXPECT_EQ(LastMessage(), "WARNING: Ini file " + path.string() +
                                 " was not read: it cannot be read (no permission, or a read error); it keeps its "
                                 "settings and is not written at exit");
    settings.WriteIniFile(path);
    // The refused write leaves the file's mode as it was.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_write);
    // Read access is given back only so the test can check that the content is still the original
    // line.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(ReadFileText(path), "fov=30\n");
}

TEST(SettingsTest, LargeIniFileIsReadPassingOverOverlongLines)
{
    TempFolder folder;
    // "pathosselv113=" is 14 bytes and the path adds 1 + (MaxIniLineBytes - 15), so that line
    // holds exactly MaxIniLineBytes bytes before its newline; the pathosselv124 line, with its
    // extra x, is one byte over.
    const std::string longestPath = "/" + std::string(Settings::MaxIniLineBytes - 15, 'p');
    const std::string text = "fov=30\n# " + std::string(2 * 1024 * 1024, '#') + "\nvsync=Disabled\n" +
                             "pathosselv113=" + longestPath + "\n" + // exactly the longest line
                             "pathosselv124=" + longestPath + "x\n" + "showfps=extended\n";
    const auto path = folder.Write("Hollowdeep.ini", text);
    Settings settings;
    settings.ReadIniFile(path);
    // The values after both overlong lines are still applied, so the reader passes over each such
    // line and goes on.
    EXPECT_EQ(settings.GetInt(SettingFov).GetValue(), 30);
    EXPECT_FALSE(settings.GetBool(SettingVsync).IsEnabled());
    EXPECT_EQ(settings.GetString(SettingPathOsselV113).GetValue(), longestPath);
    // The overlong path is dropped whole, so the setting keeps its empty default rather than a
    // cut-down value.
    EXPECT_EQ(settings.GetString(SettingPathOsselV124).GetValue(), "");
    EXPECT_EQ(settings.GetEnum(SettingShowFps).GetIndex(), 2);
    // The count of 2 covers the two-million-byte comment line and the pathosselv124 line.
    EXPECT_EQ(LastMessage(), "WARNING: Ini file " + path.string() + ": passed over 2 lines longer than 65536 bytes");

    // Read, so written at exit.
    settings.WriteIniFile(path);
    // Reading the rewritten file back shows that the longest allowed line is written and read
    // again unchanged.
    Settings reread;
    reread.ReadIniFile(path);
    EXPECT_EQ(reread.GetInt(SettingFov).GetValue(), 30);
    EXPECT_EQ(reread.GetString(SettingPathOsselV113).GetValue(), longestPath);
}

TEST(SettingsTest, IniFileThatIsALinkIsWrittenThroughAndNothingElseIsReplaced)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    const fs::path real = folder.Write("dotfiles/Hollowdeep.ini", std::string("fov=30\n"));
    // An explicit mode lets the check after writing show that writing through the link keeps the
    // target's permissions.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path link = folder.Path() / "Hollowdeep.ini";
    fs::create_symlink(real, link);
    Settings settings;
    settings.ReadIniFile(link);
    settings.GetInt(SettingFov).SetValue(33);
    settings.WriteIniFile(link);
    // The link is still a link after writing, so the new text went into its target and did not
    // replace the link.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(ReadFileText(real).find("\nfov=33\n"), std::string::npos);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Given on the command line, a FIFO or a device node is neither read nor replaced (a
    // FIFO stands in for the device: as the superuser, a test writing to /dev/null would put
    // the system at risk if it failed).
    const fs::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Settings fresh;
    // A fresh Settings never read this path, so the refusal comes from the file type alone, not
    // from a failed read.
    fresh.WriteIniFile(fifo);
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_EQ(LastMessage(), "WARNING: Ini file " + fifo.string() + " was not written: it is not a regular file");
}

TEST(SettingsTest, AValueWithALineBreakNeverMakesALineOfItsOwn)
{
    Settings settings;
    // The first two values hold a line break and would start a new line if written raw; the third
    // holds only "=", which is allowed in a value.
    settings.GetString(SettingPathOsselV113).SetIniValue("/games/a\nvsync=Disabled");
    settings.GetString(SettingPathOsselV124).SetIniValue("/games/b\rfov=44");
    settings.GetString(SettingPathThornreachV101).SetIniValue("/games/key=value");
    const std::string written = WrittenText(settings);
    EXPECT_EQ(written.find("vsync=Disabled"), std::string::npos) << written;
    EXPECT_EQ(written.find('\r'), std::string::npos);
    // Values with a line break are written empty, and the two path lines still follow each other
    // directly.
    EXPECT_NE(written.find("\npathosselv113=\npathosselv124=\n"), std::string::npos) << written;
    // pathosselv124 is written after pathosselv113, so its warning is the last message.
    EXPECT_EQ(LastMessage(), "WARNING: The value of pathosselv124 holds a line break and is not written to the ini file");

    // A folder holding "=" is read back whole.
    Settings reread;
    reread.ReadIniText(written);
    EXPECT_EQ(reread.GetString(SettingPathThornreachV101).GetValue(), "/games/key=value");
    // Vsync keeps its default and fov keeps 25, so the text after the line breaks never became
    // settings of its own.
    EXPECT_TRUE(reread.GetBool(SettingVsync).IsEnabled());
    EXPECT_EQ(reread.GetInt(SettingFov).GetValue(), 25);
}

// One parse case: name becomes the test's name through the generator at the end of the
// instantiation, and check inspects the settings after text was read.
struct ReadCase {
    const char* name;
    const char* text;
    std::function<void(const Settings&)> check;
};

class SettingsReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsReadTest, AppliesTheFile)
{
    Settings settings;
    // Each case starts from a default Settings, so a check sees the defaults plus only what its
    // own text changes.
    settings.ReadIniText(GetParam().text);
    GetParam().check(settings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReadTest,
    testing::Values(
        // A setting's key ends at the first "=", a key name (which may hold one) at the last.
        ReadCase{"SettingKeysEndAtTheFirstEqualsKeyNamesAtTheLast",
                 "fov=30=40\n==Run\nKeypad ==Run\npathwyrmfallowv102=/g/a=b\na=b=Shoot\n",
                 [](const Settings& s) {
                     // "fov=30=40" splits at the first "=", leaving "30=40", whose leading digits
                     // give 30.
                     EXPECT_EQ(s.GetInt(SettingFov).GetValue(), 30);
                     // "==Run" names the key "=" and "Keypad ==Run" names the key "Keypad ="; with
                     // two keys of its own, Run gets no default added.
                     EXPECT_EQ(BoundKeys(s, ControlAction::Run), (Keys{SDLK_EQUALS, SDLK_KP_EQUALS}));
                     EXPECT_EQ(s.GetString(SettingPathWyrmfallowV102).GetValue(), "/g/a=b");
                     // "a=b=Shoot" names the key "a=b", which no key has, so Shoot keeps its
                     // default right Ctrl.
                     EXPECT_EQ(BoundKeys(s, ControlAction::Shoot), (Keys{SDLK_RCTRL}));
                 }},
        ReadCase{"FirstOccurrenceWins", "vsync=Disabled\nvsync=Enabled\nfov=21\nfov=40\n",
                 [](const Settings& s) {
                     EXPECT_FALSE(s.GetBool(SettingVsync).IsEnabled());
                     EXPECT_EQ(s.GetInt(SettingFov).GetValue(), 21);
                 }},
        ReadCase{"EmptyValues", "showfps=\nautomapmode=\nvsync=\nfov=\npathosselv113=\n",
                 [](const Settings& s) {
                     // An empty value still counts as the key's line: showfps gives index 2, fov
                     // reads as 0 and is clamped to its minimum of 20, and vsync turns off instead
                     // of keeping its enabled default.
                     EXPECT_EQ(s.GetEnum(SettingShowFps).GetIndex(), 2);
                     EXPECT_EQ(s.GetEnum(SettingAutomapMode).GetIndex(), 0);
                     EXPECT_FALSE(s.GetBool(SettingVsync).IsEnabled());
                     EXPECT_EQ(s.GetInt(SettingFov).GetValue(), 20);
                     EXPECT_EQ(s.GetString(SettingPathOsselV113).GetValue(), "");
                 }},
        ReadCase{"UnknownKeysCaseAndSpacesAreIgnored",
                 "VSYNC=Disabled\nvsync =Disabled\n fov=30\nnothing=1\nno equals sign\n# fov=30\nmanaBar= Enabled\n",
                 [](const Settings& s) {
                     // VSYNC in capitals, a space before "=" and a space before the key all fail
                     // to match, so vsync stays on and fov stays at its default of 25.
                     EXPECT_TRUE(s.GetBool(SettingVsync).IsEnabled());
                     EXPECT_EQ(s.GetInt(SettingFov).GetValue(), 25);
                     // The value is not trimmed either, so " Enabled" is not "Enabled".
                     EXPECT_FALSE(s.GetBool(SettingManaBar).IsEnabled());
                 }},
        ReadCase{"IntegerTextAndRanges",
                 "fov=30abc\nturnSpeed=4294967396\nmouseSensitivity=99\nWindowedScreenWidth=100\n"
                 "WindowedScreenHeight= 1080\n",
                 [](const Settings& s) {
                     // An integer value takes its leading digits and ignores the rest.
                     EXPECT_EQ(s.GetInt(SettingFov).GetValue(), 30);
                     // 2^32 + 100 does not fit 32 bits: read as 0, clamped to the minimum.
                     EXPECT_EQ(s.GetInt(SettingTurnSpeed).GetValue(), 100);
                     // Out-of-range values are clamped: 99 down to the maximum of 20, and 100 up
                     // to the minimum of 320.
                     EXPECT_EQ(s.GetInt(SettingMouseSensitivity).GetValue(), 20);
                     EXPECT_EQ(s.GetInt(SettingWindowedScreenWidth).GetValue(), 320);
                     // Unlike bool values, an integer value with a leading space is still read.
                     EXPECT_EQ(s.GetInt(SettingWindowedScreenHeight).GetValue(), 1080);
                 }},
        ReadCase{"FovOutOfRangeAndWithoutNumber", "fov=300\n",
                 [](const Settings& s) { EXPECT_EQ(s.GetInt(SettingFov).GetValue(), 45); }},
        ReadCase{"FovText", "fov=abc\n", [](const Settings& s) { EXPECT_EQ(s.GetInt(SettingFov).GetValue(), 20); }},
        ReadCase{"EnumTextsAndAlternatives",
                 "showfps=true\nsoundmode=pcspeaker\nscreenmode=borderlesswindowed\ncameraposition=BehindPlayer\n",
                 [](const Settings& s) {
                     // "true" selects Minimal (index 1), "borderlesswindowed" selects Borderless
                     // and "BehindPlayer" selects Behind player; lowercase "pcspeaker" leaves
                     // soundmode at index 2, Adlib, which is what the golden defaults write.
                     EXPECT_EQ(s.GetEnum(SettingShowFps).GetIndex(), 1);
                     EXPECT_EQ(s.GetEnum(SettingSoundMode).GetIndex(), 2);
                     EXPECT_EQ(s.GetEnum(SettingScreenMode).GetIndex(), 2);
                     EXPECT_EQ(s.GetEnum(SettingCameraPosition).GetIndex(), 1);
                 }},
        ReadCase{"WindowsLineEnds", "vsync=Disabled\r\nshowfps=minimal\r\nfov=30\r\npathosselv124=/g/o\r\nE=Run\r\n",
                 [](const Settings& s) {
                     // The carriage return at each line end is dropped before the value is used,
                     // so all five lines apply.
                     EXPECT_FALSE(s.GetBool(SettingVsync).IsEnabled());
                     EXPECT_EQ(s.GetEnum(SettingShowFps).GetIndex(), 1);
                     EXPECT_EQ(s.GetInt(SettingFov).GetValue(), 30);
                     EXPECT_EQ(s.GetString(SettingPathOsselV124).GetValue(), "/g/o");
                     // With only E from the file, the default right Shift fills Run's second
                     // place.
                     EXPECT_EQ(BoundKeys(s, ControlAction::Run), (Keys{SDLK_e, SDLK_RSHIFT}));
                 }},
        ReadCase{"ThreeKeysForOneActionKeepTheLastByName", "G=Run\nE=Run\nF=Run\n",
                 [](const Settings& s) {
                     // Of E, F and G, only G, the last in name order, stays bound to Run, and the
                     // default right Shift is added; Run gets no mouse button.
                     EXPECT_EQ(BoundKeys(s, ControlAction::Run), (Keys{SDLK_g, SDLK_RSHIFT}));
                     EXPECT_TRUE(BoundButtons(s, ControlAction::Run).empty());
                 }},
        ReadCase{"ReservedKeyIsIgnoredAndDefaultsFill", "F1=Shoot\nEscape=Run\n",
                 [](const Settings& s) {
                     // F1 cannot be bound and Escape=Run is passed over, so Shoot and Run keep
                     // their defaults and F1 is bound to nothing.
                     EXPECT_EQ(BoundKeys(s, ControlAction::Shoot), (Keys{SDLK_RCTRL}));
                     EXPECT_EQ(BoundButtons(s, ControlAction::Shoot), (Buttons{1}));
                     EXPECT_EQ(BoundKeys(s, ControlAction::Run), (Keys{SDLK_RSHIFT}));
                     EXPECT_EQ(s.GetKeyBindings().GetKeys().count(SDLK_F1), 0u);
                 }},
        ReadCase{"UnknownActionFreesTheKey", "W=Jump\n",
                 [](const Settings& s) {
                     // Jump is no action, so the file binds W to nothing and the defaults give it
                     // back to MoveForward alongside Up.
                     EXPECT_EQ(BoundKeys(s, ControlAction::MoveForward), (Keys{SDLK_w, SDLK_UP}));
                 }},
        ReadCase{"RebindingSurvivesAndDefaultsFillUp", "E=MoveForward\n",
                 [](const Settings& s) {
                     // Up comes first in the default table, so w stays free.
                     EXPECT_EQ(BoundKeys(s, ControlAction::MoveForward), (Keys{SDLK_e, SDLK_UP}));
                     EXPECT_EQ(s.GetKeyBindings().GetKeys().count(SDLK_w), 0u);
                 }},
        ReadCase{"MouseButtonLines", "Right Mouse=Run\nX2 Mouse=Automap\nLeft Mouse=None\nright mouse=Shoot\n",
                 [](const Settings& s) {
                     // "Right Mouse" binds button 3 to Run, which still keeps its default key; "X2
                     // Mouse" is button 5.
                     EXPECT_EQ(BoundButtons(s, ControlAction::Run), (Buttons{3}));
                     EXPECT_EQ(BoundKeys(s, ControlAction::Run), (Keys{SDLK_RSHIFT}));
                     EXPECT_EQ(BoundButtons(s, ControlAction::Automap), (Buttons{5}));
                     // ShootXterm ends up with no mouse button, and the lowercase "right mouse"
                     // line does not give Shoot button 3.
                     EXPECT_EQ(BoundButtons(s, ControlAction::ShootXterm), (Buttons{}));
                     // Button 1 was bound to None by the file, so it is free for the defaults.
                     EXPECT_EQ(BoundButtons(s, ControlAction::Shoot), (Buttons{1}));
                 }}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(SettingsTest, SoundModeAloneChangesOnlyThatLine)
{
    Settings settings;
    // The written file matches the golden text except for the soundmode line, so this binding of
    // e, made before reading, does not survive ReadIniText.
    settings.GetKeyBindings().BindKey(ControlAction::Run, SDLK_e);
    settings.ReadIniText("soundmode=PCSpeaker\n");
    EXPECT_EQ(WrittenText(settings), ReplaceLine(GoldenDefaults(), "soundmode=Adlib", "soundmode=PCSpeaker"));
}

TEST(SettingsTest, LookupsOfMissingIdsGiveTheDummyOfTheirKind)
{
    Settings settings;
    // Id 6 has no bool setting, and an id asked for through the getter of the wrong kind also
    // gives that getter's dummy.
    EXPECT_EQ(settings.GetBool(6).GetLabel(), "Dummy");
    EXPECT_EQ(settings.GetBool(SettingFov).GetIniKey(), "Dummy");
    EXPECT_EQ(settings.GetEnum(SettingVsync).GetLabel(), "Dummy");
    EXPECT_EQ(settings.GetEnum(255).GetItem().iniValue, "");
    EXPECT_EQ(settings.GetInt(31).GetIniKey(), "Dummy");
    EXPECT_EQ(settings.GetString(15).GetLabel(), "Dummy");
    // GetVariable looks an id up across all kinds and gives the real setting.
    EXPECT_EQ(settings.GetVariable(SettingSoundMode).GetIniKey(), "soundmode");
    EXPECT_EQ(settings.GetVariable(SettingPathGravlund3DV122).GetIniKey(), "pathgravlund3dv122");
    EXPECT_EQ(settings.GetVariable(SettingWindowedScreenHeight).GetLabel(), "Win. Screen Height");
    // For id 7, GetVariable hands back the very object that GetInt does.
    EXPECT_EQ(&settings.GetVariable(7), static_cast<ConsoleVariable*>(&settings.GetInt(7)));

    // A change made to a dummy stays there and reaches no file.
    settings.GetBool(6).SetEnabled(true);
    settings.GetInt(7).SetValue(5);
    // Enabling the bool dummy through id 6 shows through id 9, so both lookups share one object;
    // the int dummy still reads 0 after SetValue(5).
    EXPECT_TRUE(settings.GetBool(9).IsEnabled());
    EXPECT_EQ(settings.GetInt(7).GetValue(), 0);
    EXPECT_EQ(WrittenText(settings), GoldenDefaults());
}

TEST(SettingsTest, ResetToDefaultsKeepsTheFolders)
{
    Settings settings;
    settings.ReadIniText("paththornreachv101=/g/t\nfov=44\nvsync=Disabled\nscreenmode=fullscreen\nE=Shoot\n");
    // The written file differs from the golden defaults only in the thornreach folder, so fov,
    // vsync, screen mode and the E binding all return to their defaults.
    settings.ResetToDefaults();
    EXPECT_EQ(WrittenText(settings), ReplaceLine(GoldenDefaults(), "paththornreachv101=", "paththornreachv101=/g/t"));
}

TEST(SettingsTest, ClassicLookChangesTheLookAndKeepsTheRest)
{
    Settings settings;
    settings.ReadIniText("vsync=Disabled\nscreenmode=fullscreen\nmouseSensitivity=3\nturnSpeed=200\n"
                         "WindowedScreenWidth=1024\nmusic=Off\nsoundmode=Off\nmlook=Disabled\npathosselv113=/g\n"
                         "E=Automap\n");
    // The expected text covers the whole settings part of the file: values read earlier that stay,
    // such as screenmode, vsync, mouse sensitivity, window width, sound and mlook, sit beside
    // values the classic look sets, such as fov 21 and turnSpeed 100.
    settings.ResetToClassicLook();
    const std::string expected = "# This file was generated by Hollowdeep\n"
                                 "# Path to game data\n"
                                 "pathosselv113=/g\n"
                                 "pathosselv124=\n"
                                 "pathwyrmfallowv102=\n"
                                 "paththornreachv101=\n"
                                 "pathgravlund3dv122=\n"
                                 "# Video settings\n"
                                 "screenmode=fullscreen\n"
                                 "screenresolution=original\n"
                                 "aspectratio=Classic\n"
                                 "depthshading=Disabled\n"
                                 "showfps=off\n"
                                 "vsync=Disabled\n"
                                 "texturefilter=Nearest\n"
                                 "fov=21\n"
                                 "automapmode=original\n"
                                 "cameraposition=BehindPlayer\n"
                                 "WindowedScreenWidth=1024\n"
                                 "WindowedScreenHeight=600\n"
                                 "# Sound settings\n"
                                 "soundmode=Off\n"
                                 "music=Off\n"
                                 "musicbrackenset=Off\n"
                                 "# Controls settings\n"
                                 "mlook=Disabled\n"
                                 "mouseSensitivity=3\n"
                                 "turnSpeed=100\n"
                                 "alwaysRun=Disabled\n"
                                 "autoFire=Disabled\n"
                                 "# Gameplay settings\n"
                                 "manaBar=Disabled\n"
                                 "preventSoftlock=Disabled\n"
                                 "stickyWalls=Enabled\n";
    const std::string written = WrittenText(settings);
    // Only the settings part is compared here; the key-binding part after it must equal the golden
    // file from its "# Key bindings" header on.
    EXPECT_EQ(written.substr(0, expected.size()), expected);
    EXPECT_EQ(written.substr(expected.size()), GoldenDefaults().substr(GoldenDefaults().find("# Key bindings")));
}

TEST(SettingsTest, EveryMenuLabelAndRangeIsAsListed)
{
    Settings settings;
    const struct {
        SettingId id;
        const char* label;
        int32_t minimum;
        int32_t maximum;
    } ints[] = {
        {SettingWindowedScreenWidth, "Win. Screen Width", 320, 8192},
        {SettingWindowedScreenHeight, "Win. Screen Height", 200, 8192},
        {SettingFov, "Field Of View (Y)", 20, 45},
        {SettingMouseSensitivity, "Mouse Sensitiv.", 1, 20},
        {SettingTurnSpeed, "Turn Speed", 100, 250},
    };
    for (const auto& row : ints) {
        EXPECT_EQ(settings.GetInt(row.id).GetLabel(), row.label);
        EXPECT_EQ(settings.GetInt(row.id).GetMinimum(), row.minimum);
        EXPECT_EQ(settings.GetInt(row.id).GetMaximum(), row.maximum);
    }
    const struct {
        SettingId id;
        const char* label;
    } labels[] = {
        {SettingDepthShading, "Depth Shading"},  {SettingVsync, "VSync"},
        {SettingMouseLook, "Mouse Look"},        {SettingAlwaysRun, "Always Run"},
        {SettingAutoFire, "Auto Fire"},          {SettingManaBar, "Mana Bar"},
        {SettingPreventSoftlock, "Prevent Softlock"}, {SettingStickyWalls, "Sticky Walls"},
        {SettingScreenMode, "Screen Mode"},      {SettingAutomapMode, "Automap"},
        {SettingShowFps, "Show frame rate"},     {SettingScreenResolution, "Screen Resolution"},
        {SettingSoundMode, "Sound mode"},        {SettingMusic, "MUSIC"},
        {SettingTextureFilter, "Texture filtering"}, {SettingAspectRatio, "Aspect ratio"},
        {SettingCameraPosition, "Camera position"},  {SettingMusicBrackenset, "Music mode"},
        {SettingPathOsselV113, ""},
    };
    // The id is printed with a failure so the failing row can be found.
    for (const auto& row : labels)
        EXPECT_EQ(settings.GetVariable(row.id).GetLabel(), row.label) << int(row.id);

    // All item labels go into one string, one line per setting, so a single comparison shows every
    // difference at once.
    std::string itemLabels;
    for (const SettingId id : {SettingScreenMode, SettingAutomapMode, SettingShowFps, SettingScreenResolution,
                               SettingSoundMode, SettingMusic, SettingTextureFilter, SettingAspectRatio,
                               SettingCameraPosition, SettingMusicBrackenset}) {
        for (const auto& item : settings.GetEnum(id).GetItems())
            itemLabels += item.label + "|";
        itemLabels += "\n";
    }
    EXPECT_EQ(itemLabels, "Windowed|Fullscreen|Borderless|\n"
                          "Original (Debug)|Top down|Top down HD|Isometric|\n"
                          "Off|Minimal|Extended|\n"
                          "Original|High|\n"
                          "Off|PC Speaker|Adlib|\n"
                          "NO MUSIC|ADLIB/SOUNDBLASTER|\n"
                          "Nearest|Linear|\n"
                          "Original (4:3)|Fit to window|\n"
                          "At player|Behind player|\n"
                          "Off|Adlib|\n");
}
