// hollowdeep-audio: renders one sound or the music of a sound archive through the real
// mixer (emulated timer, sound manager, PC speaker or FM chip, resampling) into a WAV file.
#include "audio/AudioArchive.h"
#include "audio/AudioBackEnd.h"
#include "audio/AudioPlayer.h"
#include "audio/BackEndSettings.h"
#include "audio/SoundManager.h"
#include "games/GameEditions.h"
#include "platform/GameFiles.h"
#include "tools/forge/SoundArchiveWriter.h"
#include "tools/forge/SyntheticSounds.h"
#include "tools/forge/WavWriter.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
std::string UsageText()
{
    std::string games;
    // Adding 2 drops the leading "--" of each option, and the names are joined with ", ".
    for (const GameEdition& edition : GetGameEditions())
        games += std::string(games.empty() ? "" : ", ") + (edition.commandLineOption + 2);
    return "Usage: hollowdeep-audio (--game NAME --folder DIR | --forge [--game NAME])\n"
           "                        (--pc N | --adlib N | --music N) [--seconds S] [--rate HZ] --out FILE.wav\n"
           "  --game    the game whose sound layout to use, named as the program's option without \"--\"\n"
           "            (" + games + ")\n"
           "  --folder  the game folder holding its AUDIO file\n"
           "  --forge   render from a generated sound file (in the game's layout when --game is given)\n"
           "  --pc/--adlib N   a PC-speaker or AdLib sound effect, rendered until it ends\n"
           "  --music N        tune N, rendered for --seconds (default 10)\n";
}

enum class What { None, PcSpeaker, Adlib, Music };

// Defaults apply when an option is absent: 10 seconds at 48000 Hz.
struct Options {
    std::string game;
    std::filesystem::path folder;
    bool forge = false;
    What what = What::None;
    int index = 0;
    double seconds = 10.0;
    int rate = 48000;
    std::filesystem::path out;
};

// The edition whose command-line option, without its "--", is `name`.
const AudioArchiveLayout* GameLayout(const std::string& name)
{
    for (const GameEdition& edition : GetGameEditions())
        if ("--" + name == edition.commandLineOption)
            return edition.audio;
    return nullptr;
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        // Every option except --forge takes the next argument as its value, so any other word in
        // last place makes parsing fail, even an unknown one.
        const bool hasValue = i + 1 < argc;
        if (arg == "--forge") {
            options.forge = true;
        } else if (!hasValue) {
            return false;
        } else if (arg == "--game") {
            options.game = argv[++i];
        } else if (arg == "--folder") {
            options.folder = argv[++i];
        } else if (arg == "--pc" || arg == "--adlib" || arg == "--music") {
            // Only the last of --pc, --adlib and --music counts; each one overwrites the kind and
            // the index.
            options.what = arg == "--pc" ? What::PcSpeaker : arg == "--adlib" ? What::Adlib : What::Music;
            // atoi gives 0 for text that is not a number, so "--pc x" selects sound 0.
            options.index = std::atoi(argv[++i]);
        } else if (arg == "--seconds") {
            options.seconds = std::atof(argv[++i]);
        } else if (arg == "--rate") {
            options.rate = std::atoi(argv[++i]);
        } else if (arg == "--out") {
            options.out = argv[++i];
        } else {
            return false;
        }
    }
    // A source is either --forge, or both --game and --folder; with --forge, --game only chooses
    // the layout.
    const bool sourceGiven = options.forge || (!options.game.empty() && !options.folder.empty());
    // The upper bound of 0xFFFF lets Render narrow the index to uint16_t without loss.
    return sourceGiven && options.what != What::None && !options.out.empty() && options.index >= 0 &&
           options.index <= 0xFFFF && options.seconds > 0 && options.seconds <= 3600 && options.rate >= 1000 &&
           options.rate <= 384000;
}

// A generated sound file and the layout that describes it, in a temporary folder.
struct ForgedSource {
    std::filesystem::path folder;
    std::vector<int32_t> offsets;
    HuffmanDictionary dictionary{};
    AudioArchiveLayout layout{};

    // An empty folder means Forge never ran. The error_code overload makes removal failures silent
    // instead of throwing.
    ~ForgedSource()
    {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
};

void Forge(const AudioArchiveLayout* gameLayout, ForgedSource& source)
{
    // The process id in the name keeps two runs at the same time out of each other's folder.
    source.folder = std::filesystem::temp_directory_path() / ("hollowdeep-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(source.folder);
    SoundArchiveContent content;
    if (gameLayout) {
        source.layout = *gameLayout;
        content = SyntheticSounds::FitTo(*gameLayout);
    } else {
        constexpr int32_t SoundCount = 8;
        content = SyntheticSounds::Make(SoundCount, 1);
        source.dictionary = SoundArchiveWriter::BuildDictionary(content, SoundCount, true);
        source.offsets = SoundArchiveWriter::PackOffsets(content, source.dictionary, SoundCount, true);
        // This layout points into source.offsets and source.dictionary, so source must outlive
        // every use of the layout.
        source.layout = AudioArchiveLayout{"AUDIO.FRG", &source.offsets, source.dictionary.data(), SoundCount, true};
    }
    const std::vector<uint8_t> file = SoundArchiveWriter::Write(source.layout, content);
    // If the file cannot be opened, nothing is written and no error is reported here.
    if (std::FILE* f = std::fopen((source.folder / source.layout.fileName).c_str(), "wb")) {
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }
}

// Sets up the offline mixer at the chosen rate, starts the sound or tune, then pulls stereo frames
// in chunks. found comes from the archive lookup; playback is started whether or not the lookup
// succeeded.
std::vector<int16_t> Render(AudioArchive& archive, const Options& options, bool& found)
{
    ApplyBackEndDefaults();
    OfflineAudioFormat format;
    format.outputRate = options.rate;
    StartAudioOffline(format);
    StartSoundSystem();
    AudioPlayer player(&archive);
    const uint16_t index = static_cast<uint16_t>(options.index);
    found = false;
    switch (options.what) {
    case What::PcSpeaker:
        SetSoundMode(SoundMode::PcSpeaker);
        found = archive.GetPcSpeakerSound(index) != nullptr;
        player.Play(index);
        break;
    case What::Adlib:
        SetSoundMode(SoundMode::Adlib);
        found = archive.GetAdlibSound(index) != nullptr;
        player.Play(index);
        break;
    case What::Music:
        SetMusicMode(MusicMode::Adlib);
        found = archive.GetMusic(index) != nullptr;
        player.StartMusic(index);
        break;
    case What::None:
        break;
    }

    const uint32_t bufferFrames = 1024;
    // For example, 10 s at 48000 Hz gives 480000 frames; any fractional frame is dropped.
    const uint64_t maxFrames = static_cast<uint64_t>(options.seconds * options.rate);
    // An effect is rendered until it ends and a quarter second beyond, for the release.
    const uint64_t tailFrames = static_cast<uint64_t>(options.rate) / 4;
    std::vector<int16_t> out;
    // Two int16 values per frame, for the left and right channels.
    std::vector<int16_t> buffer(2 * bufferFrames);
    uint64_t frames = 0;
    uint64_t endedAt = 0;
    bool ended = false;
    while (frames < maxFrames) {
        // The end of an effect is only checked between chunks, so endedAt is a multiple of 1024
        // frames. Music never ends early and always runs to maxFrames.
        if (options.what != What::Music && !ended && !player.IsPlaying()) {
            ended = true;
            endedAt = frames;
        }
        // At 48000 Hz the tail is 12000 frames; the check passes after 12 more chunks, which is
        // 12288 frames.
        if (ended && frames >= endedAt + tailFrames)
            break;
        // The last chunk is shortened so that the total is exactly maxFrames.
        const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(bufferFrames, maxFrames - frames));
        BEL_ST_AudioMixerCallback(buffer.data(), count);
        out.insert(out.end(), buffer.begin(), buffer.begin() + 2 * count);
        frames += count;
    }
    // Shutdown runs in the reverse order of startup.
    StopMusicStream();
    StopSoundSystem();
    StopAudio();
    return out;
}
}

// Exits with 2 for bad options or an unknown game, 1 for a missing sound or a failed write, and 0
// on success.
int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(UsageText().c_str(), stderr);
        return 2;
    }
    const AudioArchiveLayout* gameLayout = nullptr;
    if (!options.game.empty()) {
        gameLayout = GameLayout(options.game);
        if (!gameLayout) {
            std::fprintf(stderr, "Unknown game '%s'\n%s", options.game.c_str(), UsageText().c_str());
            return 2;
        }
    }

    // Declared before the archive, so it is destroyed after it and the temporary folder is removed
    // only once the archive is gone.
    ForgedSource forged;
    const AudioArchiveLayout* layout = gameLayout;
    std::filesystem::path folder = options.folder;
    if (options.forge) {
        Forge(gameLayout, forged);
        layout = &forged.layout;
        folder = forged.folder;
    }
    // layout is never null here: without --forge, ParseOptions required --game, and an unknown
    // game has already returned.
    AudioArchive archive(*layout, folder);
    bool found = false;
    const std::vector<int16_t> samples = Render(archive, options, found);
    // Checked only after rendering, so a missing sound still runs the mixer but writes no file.
    if (!found) {
        std::fprintf(stderr, "The sound file holds no such sound or tune: %d\n", options.index);
        return 1;
    }
    if (!WriteFileReplacing(options.out, WavWriter::Encode(samples, static_cast<uint32_t>(options.rate), 2))) {
        std::fprintf(stderr, "Cannot write %s\n", options.out.string().c_str());
        return 1;
    }
    std::printf("Wrote %s: %.2f s at %d Hz\n", options.out.string().c_str(),
                static_cast<double>(samples.size()) / 2 / options.rate, options.rate);
    return 0;
}
