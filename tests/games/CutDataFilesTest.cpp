// A game folder with one data file cut short, read by the game object as the running game
// reads it: every reader names the file and says it is cut short or damaged in the player's
// words, where the player sees them (the fatal error's box, or standard error without one; the
// log and its console for a picture or page that is only shown in part), and keeps its own
// account in the log.
#include "engine/IGame.h"
#include "gui/GuiCatalog.h"
#include "platform/ByteReader.h"
#include "platform/Log.h"
#include "platform/PlayerInput.h"
#include "tests/games/GameObjectKit.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/LogMessages.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// How the running game comes to read the file.
enum class Reader { Graphics, Map, Audio, IntroPicture, MenuPage, HelpText };

struct CutFile {
    GameId id;
    const char* file;
    Reader reader;
};

void PrintTo(const CutFile& c, std::ostream* out) { *out << c.file; }

bool IsPicture(Reader reader) { return reader == Reader::IntroPicture || reader == Reader::MenuPage; }

// The packed size an SHP container's header gives.
uint32_t PackedSize(const std::vector<uint8_t>& container)
{
    uint32_t packedSize = 0;
    ByteReader header(container);
    header.Skip(10);
    header.U32LE(packedSize);
    return packedSize;
}

class CutDataFiles : public ::testing::TestWithParam<CutFile> {
protected:
    void SetUp() override
    {
        const CutFile& c = GetParam();
        fs::copy(GeneratedEditionFolder(c.id), folder.Path(), fs::copy_options::recursive);
        const fs::path path = folder.Path() / c.file;
        std::vector<uint8_t> bytes = ReadFileBytes(path);
        ASSERT_GT(bytes.size(), 14u);
        fullSize = bytes.size();
        // Half of an archive or a text; of an SHP container (an intro picture, a catalogue or
        // hint page) its header and half its packed data, since the generator pads the
        // container to its edition's size.
        if (IsPicture(c.reader)) {
            packedSize = PackedSize(bytes);
            bytes.resize(14 + packedSize / 2);
        } else {
            bytes.resize(bytes.size() / 2);
        }
        folder.Write(c.file, bytes);
        if (c.reader == Reader::MenuPage) {
            ASSERT_FALSE(Edition(c.id).pageFiles->empty());
            ASSERT_EQ(Edition(c.id).pageFiles->front(), c.file);
        }
        game = Edition(c.id).CreateGame(folder.Path(), configFolder.Path(), &renderer);
    }

    // Reads the cut file the way the running game does.
    void Read()
    {
        switch (GetParam().reader) {
        case Reader::Graphics:
            game->GetGraphicsArchive();
            break;
        case Reader::Map:
            game->GetMapArchive();
            break;
        case Reader::Audio:
            game->GetAudioArchive();
            break;
        case Reader::IntroPicture:
            game->GetIntroView();
            break;
        case Reader::MenuPage: {
            // The menu's catalogue or hint pages open on the first, the file cut here.
            PlayerInput input;
            GuiCatalog pages(&input, &renderer, Edition(GetParam().id).pageFiles, folder.Path());
            pages.ProcessInput();
            break;
        }
        case Reader::HelpText:
            game->DrawHelpPage();
            break;
        }
    }

    bool IsFatal() const
    {
        const Reader reader = GetParam().reader;
        return reader == Reader::Graphics || reader == Reader::Map || reader == Reader::Audio;
    }

    TempFolder folder;
    TempFolder configFolder;
    RecordingRenderer renderer;
    std::unique_ptr<IGame> game;
    size_t fullSize = 0;
    uint32_t packedSize = 0;
};

TEST_P(CutDataFiles, TheFileIsNamedAndCalledCutShortInThePlayersWords)
{
    const CutFile& c = GetParam();
    const std::string file = c.file;
    const size_t count = MessageCount();
    const FailureReport fatal = CatchFatalReport([&] { Read(); });
    const std::vector<std::string> logged = MessagesSince(count);
    const auto hasLine = [&logged](const std::string& line) {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    };
    if (IsFatal()) {
        // The reader's account stays the log's fatal line; the box shows the player's words.
        const std::string detail = "Failed to read " + std::to_string(fullSize) + " bytes from " + file;
        const std::string words = file + " is shorter than its tables say: the file is cut short or damaged";
        EXPECT_EQ(fatal.detail, detail);
        EXPECT_EQ(fatal.forPlayer, words);
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged.back(), "FATAL ERROR: " + detail);
        EXPECT_EXIT(Read(), testing::ExitedWithCode(1), "Hollowdeep: " + words + "\n");
        return;
    }
    EXPECT_EQ(fatal.detail, "");
    if (c.reader == Reader::HelpText) {
        EXPECT_TRUE(hasLine("WARNING: HELP.TXT ends inside a page, which is left out: the file is cut short or damaged"))
            << testing::PrintToString(logged);
        return;
    }
    // The picture is shown from what is there; the log says which file is cut short, and how much.
    const std::string path = (folder.Path() / file).string();
    EXPECT_TRUE(hasLine("WARNING: " + file + " is shorter than its header says: the file is cut short or damaged"))
        << testing::PrintToString(logged);
    EXPECT_TRUE(hasLine("Failed to read shape " + path + ": the file holds " + std::to_string(packedSize / 2) +
                        " of the " + std::to_string(packedSize) + " packed bytes its header gives"))
        << testing::PrintToString(logged);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, CutDataFiles,
                         ::testing::Values(CutFile{GameId::Thornreach, "EGAGRAPH.THR", Reader::Graphics},
                                           CutFile{GameId::Wyrmfallow, "GAMEMAPS.WYF", Reader::Map},
                                           CutFile{GameId::Gravlund3D, "AUDIO.G3D", Reader::Audio},
                                           CutFile{GameId::OsselV124, "SHP02.OSL", Reader::IntroPicture},
                                           CutFile{GameId::OsselV113, "ORDER.GVL", Reader::MenuPage},
                                           CutFile{GameId::Thornreach, "HINT01.HNT", Reader::MenuPage},
                                           CutFile{GameId::OsselV124, "HELP.TXT", Reader::HelpText}),
                         [](const testing::TestParamInfo<CutFile>& info) {
                             std::string name = info.param.file;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace
