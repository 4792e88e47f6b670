/*
 * Helpers shared by the menu tests: gtest printers, a filter over the recording renderer's calls,
 * a kit that builds the graphics and audio archives over the generated Gravlund 3-D folder and
 * hands them to a new menu, and a fixture that feeds one frame's keys before each ProcessInput and
 * records each Draw. SoundProbe hooks a plain function into the OPL write observer. It plays each
 * given sound once to learn the note that sound starts with, and later maps the newest effect
 * start back to its sound. The observer hook and the write list are file-level, so every probe
 * shares them.
 */
#include "tests/games/Gravlund3DMenuKit.h"

#include "audio/AudioBackEnd.h"
#include "audio/SoundManager.h"
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "gui/GuiKeys.h"
#include "tests/games/GameObjectKit.h"

std::ostream& operator<<(std::ostream& out, const DrawCall& call)
{
    out << call.name << "(";
    for (size_t i = 0; i < call.args.size(); i++)
        out << (i ? ", " : "") << call.args[i];
    return out << ")" << (call.object ? " with object" : "");
}

// An empty name keeps every call except the two texture uploads, which happen only the first time
// a picture is fetched, so a comparison does not depend on what an earlier draw already loaded.
std::vector<DrawCall> DrawCalls(const RecordingRenderer& renderer, const std::string& name)
{
    std::vector<DrawCall> calls;
    for (const RecordingRenderer::Call& call : renderer.calls) {
        // Pictures fetched for the first time make their textures while drawing.
        if (call.name == "GenerateTextureId" || call.name == "LoadPixelDataIntoTexture")
            continue;
        if (name.empty() || call.name == name)
            calls.push_back(DrawCall{call.name, call.args, call.object});
    }
    return calls;
}

std::ostream& operator<<(std::ostream& out, MenuCommand command)
{
    return out << "MenuCommand " << static_cast<int>(command);
}

std::ostream& operator<<(std::ostream& out, Gravlund3DMenu::Confirmation confirmation)
{
    return out << "Confirmation " << static_cast<int>(confirmation);
}

// The run starts at the centre less half the text's width in that font, with integer division:
// centre 160 and a 41-pixel text give x 140.
TextRun CentredRun(const Font& font, const std::string& text, int32_t centreX, int32_t y, int32_t colour)
{
    return TextRun{text, centreX - TextDrawList(&font).GetTextWidth(text) / 2, y, colour};
}

std::vector<TileAt> TilesAt(const std::vector<TileItem>& tiles)
{
    std::vector<TileAt> out;
    for (const TileItem& tile : tiles)
        out.push_back({tile.x, tile.y, tile.tile});
    return out;
}

Gravlund3DMenuKit::Gravlund3DMenuKit(IRenderer& renderer)
    : graphics(std::make_unique<GraphicsArchive>(Gravlund3DDataFiles::GetGraphicsArchiveLayout(),
                                                 GeneratedEditionFolder(GameId::Gravlund3D), &renderer)),
      audioArchive(std::make_unique<AudioArchive>(Gravlund3DDataFiles::GetAudioArchiveLayout(),
                                                  GeneratedEditionFolder(GameId::Gravlund3D))),
      audioPlayer(std::make_unique<AudioPlayer>(audioArchive.get()))
{
    // As the game object does when it makes its graphics archive.
    highScores.SetGraphics(*graphics, 23);
}

std::unique_ptr<Gravlund3DMenu> Gravlund3DMenuKit::MakeMenu()
{
    return std::make_unique<Gravlund3DMenu>(&settings, audioPlayer.get(), &input, graphics.get(), &savedGames,
                                            &highScores, nullptr);
}

void Gravlund3DMenuTest::MakeMenu()
{
    menu = kit.MakeMenu();
    menu->SetActive(true);
    Draw();
    // Past the loading box, on a time of the same parity of seconds.
    time += 4 * Gravlund3DMenu::LoadingMs;
}

MenuCommand Gravlund3DMenuTest::Frame(std::initializer_list<int32_t> keys)
{
    kit.frames.Next(keys);
    // Set before every ProcessInput so the menu sees `running` as it stands for this frame.
    menu->SetSaveGameEnabled(running);
    return menu->ProcessInput(kit.input);
}

MenuCommand Gravlund3DMenuTest::Choose(int rowsDown)
{
    // Each Down and the final Return land on a frame of their own; rowsDown 0 chooses the row
    // already selected.
    for (int i = 0; i < rowsDown; i++)
        Frame({GuiKeys::Down});
    return Frame({GuiKeys::Return});
}

Gravlund3DMenuTest::Drawn Gravlund3DMenuTest::Draw(uint32_t ms)
{
    // The time accumulates across calls, so Draw(500) twice lands 1000 ms later; clearing first
    // leaves only this draw's calls.
    time += ms;
    renderer.ClearCalls();
    menu->Draw(renderer, *kit.graphics, 95, time);
    Drawn drawn;
    drawn.calls = DrawCalls(renderer);
    // Texts and tiles are taken in call order, one entry per RenderText or RenderTiles call.
    for (const RecordingRenderer::Call& call : renderer.calls) {
        if (call.name == "RenderText")
            drawn.texts.push_back(TextRuns(call.glyphs, *call.font));
        else if (call.name == "RenderTiles")
            drawn.tiles.push_back(call.tiles);
    }
    return drawn;
}

namespace {
// A raw pointer because the observer is a plain function that cannot capture; a probe sets it and
// its destructor clears it.
std::vector<std::pair<uint8_t, uint8_t>>* chipWrites = nullptr;
void RecordChipWrite(uint8_t reg, uint8_t value) { chipWrites->emplace_back(reg, value); }
std::vector<std::pair<uint8_t, uint8_t>> writes;
}

SoundProbe::SoundProbe(AudioPlayer& player, std::initializer_list<uint16_t> sounds)
{
    StartSoundSystem();
    SetSoundMode(SoundMode::Adlib);
    chipWrites = &writes;
    SetOplWriteObserver(RecordChipWrite);
    writes.clear();
    // Each sound is played and rendered before the next starts, so its writes are not mixed with
    // another's; two sounds with the same first note would make Heard ambiguous.
    for (const uint16_t sound : sounds) {
        player.Play(sound);
        const int32_t note = FirstNote();
        EXPECT_GE(note, 0) << "sound " << sound << " plays no note";
        EXPECT_TRUE(soundByNote.emplace(note, sound).second) << "sound " << sound << " starts like another";
    }
}

SoundProbe::~SoundProbe()
{
    SetOplWriteObserver(nullptr);
    chipWrites = nullptr;
}

int32_t SoundProbe::FirstNote()
{
    // A few ticks of the 140 Hz effect timer. An effect's start loads its instrument at once
    // (register 0x20 first); its first note follows at the next tick.
    audio.Render(1500);
    int32_t note = -1;
    // Scanning backward finds the latest instrument load, the newest effect start; the first 0xA0
    // write after it gives the note, and -1 stays when either write is missing.
    for (size_t i = writes.size(); i-- > 0;) {
        if (writes[i].first != 0x20)
            continue;
        for (size_t j = i + 1; j < writes.size(); j++) {
            if (writes[j].first == 0xA0) {
                note = writes[j].second;
                break;
            }
        }
        break;
    }
    // Cleared so the next call sees only the writes made after this one.
    writes.clear();
    return note;
}

int32_t SoundProbe::Heard()
{
    const int32_t note = FirstNote();
    const auto found = soundByNote.find(note);
    // A note that no registered sound starts with also gives -1.
    return found == soundByNote.end() ? -1 : found->second;
}
