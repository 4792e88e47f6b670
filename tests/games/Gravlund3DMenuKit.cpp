#include "tests/games/Gravlund3DMenuKit.h"

#include "audio/AudioBackEnd.h"
#include "audio/SoundManager.h"
#include "games/gravlund3d/Gravlund3DDataFiles.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/command/Editions.h"

#include <gtest/gtest.h>

std::ostream& operator<<(std::ostream& out, const DrawCall& call)
{
    out << call.name << "(";
    for (size_t i = 0; i < call.args.size(); i++)
        out << (i ? ", " : "") << call.args[i];
    return out << ")" << (call.object ? " with object" : "");
}

std::vector<DrawCall> DrawCalls(const RecordingRenderer& renderer, const std::string& name)
{
    std::vector<DrawCall> calls;
    for (const RecordingRenderer::Call& call : renderer.calls) {
        if (name.empty() || call.name == name)
            calls.push_back(DrawCall{call.name, call.args, call.object});
    }
    return calls;
}

const std::filesystem::path& Gravlund3DFolder()
{
    static const TempFolder folder;
    static const bool written = [] {
        EditionFolderWriter::Write(GetEditionFiles(GameIdGravlund3D), folder.Path());
        return true;
    }();
    (void)written;
    return folder.Path();
}

Gravlund3DMenuKit::Gravlund3DMenuKit(IRenderer& renderer)
    : graphics(std::make_unique<GraphicsArchive>(Gravlund3DDataFiles::GetGraphicsArchiveLayout(), Gravlund3DFolder(),
                                                 &renderer)),
      audioArchive(std::make_unique<AudioArchive>(Gravlund3DDataFiles::GetAudioArchiveLayout(), Gravlund3DFolder())),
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

namespace {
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
    writes.clear();
    return note;
}

int32_t SoundProbe::Heard()
{
    const int32_t note = FirstNote();
    const auto found = soundByNote.find(note);
    return found == soundByNote.end() ? -1 : found->second;
}
