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
#include "tests/support/RecordingRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class IRenderer;

// A recorded drawing call without its lists: name, integer arguments and the picture or list.
struct DrawCall {
    std::string name;
    std::vector<int64_t> args;
    const void* object = nullptr;
    bool operator==(const DrawCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DrawCall& call);
// The drawing calls recorded (texture uploads left out), or those of one name.
std::vector<DrawCall> DrawCalls(const RecordingRenderer& renderer, const std::string& name = "");

std::ostream& operator<<(std::ostream& out, MenuCommand command);
std::ostream& operator<<(std::ostream& out, Gravlund3DMenu::Confirmation confirmation);
// A text as AddCentredText places it in a font.
TextRun CentredRun(const Font& font, const std::string& text, int32_t centreX, int32_t y, int32_t colour);

// A tile of a tile list as {x, y, tile}.
using TileAt = std::array<int32_t, 3>;
std::vector<TileAt> TilesAt(const std::vector<TileItem>& tiles);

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

// The menu as the running game drives it: shown, given its frame's keys and told whether a
// game runs before its input, drawn on a recording renderer.
class Gravlund3DMenuTest : public ::testing::Test {
protected:
    Gravlund3DMenuTest() : kit(renderer) {}

    // The menu, shown, with its loading box drawn and over.
    void MakeMenu();
    MenuCommand Frame(std::initializer_list<int32_t> keys = {});
    MenuCommand Choose(int rowsDown);
    uint16_t Page() const { return menu->GetPages().GetCurrentPageId(); }

    struct Drawn {
        std::vector<DrawCall> calls;
        std::vector<std::vector<TextRun>> texts; // per RenderText call
        std::vector<std::vector<TileItem>> tiles; // per RenderTiles call
    };
    // One Draw at the menu's time plus `ms`; the time then stays there.
    Drawn Draw(uint32_t ms = 0);
    // The page's texts, key-binding texts and marker tiles of a Draw without a box.
    std::vector<TextRun> PageTexts(uint32_t ms = 0) { return Draw(ms).texts.at(0); }

    RecordingRenderer renderer;
    Gravlund3DMenuKit kit;
    std::unique_ptr<Gravlund3DMenu> menu;
    bool running = false;     // what SetSaveGameEnabled reports each frame
    uint32_t time = 1000000;  // the program's milliseconds, even seconds: the highlight is lit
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
