#pragma once
// What the tests of the first game's menu, widgets and Rattleball build on: the generator's
// Gravlund 3-D folder, its archives over a given renderer, and the inputs the game object
// hands the menu.
#include "audio/AudioArchive.h"
#include "audio/AudioPlayer.h"
#include "data/GraphicsArchive.h"
#include "games/gravlund3d/Gravlund3DMenu.h"
#include "gui/HighScores.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/audio/OfflineAudio.h"
#include "tests/gui/GuiTestSupport.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IRenderer;
class RecordingRenderer;

// A recorded drawing call without its lists: name, integer arguments and the picture or list.
struct DrawCall {
    std::string name;
    std::vector<int64_t> args;
    const void* object = nullptr;
    bool operator==(const DrawCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DrawCall& call);
// The calls recorded, or those of one name.
std::vector<DrawCall> DrawCalls(const RecordingRenderer& renderer, const std::string& name = "");

// Written once per test program.
const std::filesystem::path& Gravlund3DFolder();

struct Gravlund3DMenuKit {
    explicit Gravlund3DMenuKit(IRenderer& renderer);

    std::unique_ptr<Gravlund3DMenu> MakeMenu();

    std::unique_ptr<GraphicsArchive> graphics;
    std::unique_ptr<AudioArchive> audioArchive;
    std::unique_ptr<AudioPlayer> audioPlayer;
    Settings settings;
    PlayerInput input;
    InputFrames frames{input};
    HighScores highScores;
    std::vector<std::string> savedGames;
};

// Tells which of a set of sound effects the sound system started last, by the first note the
// AdLib chip is given when the effect's first byte is played.
class SoundProbe {
public:
    SoundProbe(AudioPlayer& player, std::initializer_list<uint16_t> sounds);
    ~SoundProbe();
    SoundProbe(const SoundProbe&) = delete;
    SoundProbe& operator=(const SoundProbe&) = delete;

    // The sound that started last since the last call, -1 when none did.
    int32_t Heard();

private:
    int32_t FirstNote();

    OfflineAudio audio;
    std::map<int32_t, uint16_t> soundByNote;
};
