// The intros of Ossel, Wyrmfallow and Thornreach: SHP pictures loaded once in their order and
// drawn by time and intro state, whatever files are missing.
#include "data/EgaPlanar.h"
#include "engine/IIntroView.h"
#include "games/ossel/IntroViewOssel.h"
#include "games/thornreach/IntroViewThornreach.h"
#include "games/wyrmfallow/IntroViewWyrmfallow.h"
#include "games/GameEditions.h"
#include "platform/GameFileSizeTable.h"
#include "platform/GameId.h"
#include "platform/Log.h"
#include "render/Picture.h"
#include "render/RendererOpenGL.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/FittedShapeWriter.h"
#include "tools/forge/IlbmWriter.h"
#include "tools/forge/IndexedImage.h"
#include "tools/forge/ShpWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Game { Ossel, Wyrmfallow, Thornreach };

const char* GameName(Game game)
{
    switch (game) {
    case Game::Ossel:
        return "Ossel";
    case Game::Wyrmfallow:
        return "Wyrmfallow";
    default:
        return "Thornreach";
    }
}

// The name of picture file `number` in the game's folder.
std::string FileName(Game game, int number)
{
    if (game == Game::Ossel) {
        char name[16];
        std::snprintf(name, sizeof name, "SHP%02d.OSL", number);
        return name;
    }
    return "SHP" + std::to_string(number) + (game == Game::Wyrmfallow ? ".WYF" : ".THR");
}

// Every picture file the game's folder holds, used by the intro or not.
int FileCount(Game game)
{
    return game == Game::Ossel ? 12 : 14;
}

std::unique_ptr<IIntroView> MakeView(Game game, IRenderer* renderer, const std::filesystem::path& folder)
{
    switch (game) {
    case Game::Ossel:
        return std::make_unique<IntroViewOssel>(renderer, folder);
    case Game::Wyrmfallow:
        return std::make_unique<IntroViewWyrmfallow>(renderer, folder);
    default:
        return std::make_unique<IntroViewThornreach>(renderer, folder);
    }
}

// A picture that tells its file apart: 8 pixels of width per file number, filled with EGA
// colour `number`, declaring the origin (3 x number, 2 x number) in its header.
std::vector<uint8_t> NumberedShp(int number, uint16_t width = 0, uint16_t height = 0)
{
    const uint16_t w = width ? width : static_cast<uint16_t>(8 * number);
    const uint16_t h = height ? height : static_cast<uint16_t>(2 + number);
    IlbmOptions options;
    options.originX = static_cast<int16_t>(3 * number);
    options.originY = static_cast<int16_t>(2 * number);
    const auto colour = static_cast<uint8_t>(number);
    const IndexedImage image = IndexedImage::Make(w, h, [&](uint32_t, uint32_t) { return colour; });
    return ShpWriter::Write(IlbmWriter::Write(image, options), 2);
}

// A game folder with every numbered picture file except those left out.
void WriteFolder(const TempFolder& folder, Game game, const std::set<int>& leftOut = {})
{
    for (int n = 1; n <= FileCount(game); n++)
        if (!leftOut.count(n))
            folder.Write(FileName(game, n), NumberedShp(n));
}

// One picture drawn: its file number and where.
struct Drawn {
    int file;
    int16_t x;
    int16_t y;
    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d)
{
    return out << "SHP" << d.file << " at (" << d.x << ", " << d.y << ")";
}

// Drawn at the origin its file declares.
Drawn Own(int file)
{
    return Drawn{file, static_cast<int16_t>(3 * file), static_cast<int16_t>(2 * file)};
}

Drawn At(int file, int16_t x, int16_t y)
{
    return Drawn{file, x, y};
}

// What one operation draws; every call it makes must be a picture.
std::vector<Drawn> Record(RecordingRenderer& renderer, const std::function<void()>& operation)
{
    renderer.ClearCalls();
    operation();
    std::vector<Drawn> drawn;
    for (const auto& call : renderer.calls) {
        EXPECT_EQ(call.name, "Render2DPicture");
        const auto* picture = static_cast<const Picture*>(call.object);
        EXPECT_NE(picture, nullptr);
        if (call.name != "Render2DPicture" || !picture)
            continue;
        drawn.push_back(Drawn{picture->GetImageWidth() / 8, static_cast<int16_t>(call.args.at(0)),
                              static_cast<int16_t>(call.args.at(1))});
    }
    return drawn;
}

// The file whose picture a texture holds, read from its colour.
int FileOfTexture(const RecordingRenderer::Texture& texture)
{
    for (int n = 0; n < 16; n++)
        if (texture.pixels.at(0) == EgaPlanar::palette[n][0] && texture.pixels.at(1) == EgaPlanar::palette[n][1] &&
            texture.pixels.at(2) == EgaPlanar::palette[n][2])
            return n;
    return -1;
}

enum class Operation { Introduction, Question, Novice, Warrior, Last };

void DrawOperation(IIntroView& view, Operation operation, uint32_t timeMs)
{
    switch (operation) {
    case Operation::Introduction:
        view.DrawIntroduction(timeMs);
        break;
    case Operation::Question:
        view.DrawDifficultyQuestion();
        break;
    case Operation::Novice:
        view.DrawNoviceChosen();
        break;
    case Operation::Warrior:
        view.DrawWarriorChosen();
        break;
    case Operation::Last:
        view.DrawLastPicture();
        break;
    }
}

class IntroViewShapes : public ::testing::TestWithParam<Game> {
protected:
    TempFolder folder;
    RecordingRenderer renderer;
};

std::string GameParamName(const ::testing::TestParamInfo<Game>& info)
{
    return GameName(info.param);
}

// Loading: one texture per file of the intro, in the intro's order, and none for the files
// it leaves out.
TEST_P(IntroViewShapes, LoadsItsPicturesOnceInOrder)
{
    const Game game = GetParam();
    WriteFolder(folder, game);
    const std::vector<int> order = game == Game::Ossel ? std::vector<int>{5, 12, 1, 2, 3, 11, 7, 6, 8, 9, 4}
                                                       : std::vector<int>{8, 14, 1, 2, 3, 4, 5, 6, 10, 9, 11, 12, 7};
    auto view = MakeView(game, &renderer, folder.Path());
    std::vector<int> loaded;
    for (const auto& [id, texture] : renderer.textures) {
        EXPECT_EQ(id, loaded.size() + 1);
        loaded.push_back(FileOfTexture(texture));
    }
    EXPECT_EQ(loaded, order);

    // Drawing reads no file and makes no texture.
    renderer.ClearCalls();
    for (uint32_t t = 0; t < 120000; t += 1000)
        view->DrawIntroduction(t);
    view->DrawDifficultyQuestion();
    view->DrawNoviceChosen();
    view->DrawWarriorChosen();
    view->DrawLastPicture();
    EXPECT_EQ(renderer.textures.size(), order.size());
    EXPECT_EQ(renderer.Count("GenerateTextureId"), 0u);
}

// Every file missing: the view is built, nothing is logged, every page is the cleared frame.
TEST_P(IntroViewShapes, WithoutAnyPictureFileEveryPageIsEmpty)
{
    const Game game = GetParam();
    folder.Write("README.TXT", std::string("not a picture"));
    const size_t messages = Log::Instance().GetMessages().size();
    FatalErrorTrap trap;
    auto view = MakeView(game, &renderer, folder.Path());
    EXPECT_TRUE(renderer.textures.empty());
    for (uint32_t t : {0u, 4999u, 5000u, 12000u, 30000u, 54000u})
        EXPECT_TRUE(Record(renderer, [&] { view->DrawIntroduction(t); }).empty()) << t;
    for (Operation op : {Operation::Question, Operation::Novice, Operation::Warrior, Operation::Last})
        EXPECT_TRUE(Record(renderer, [&] { DrawOperation(*view, op, 0); }).empty());
    EXPECT_EQ(Log::Instance().GetMessages().size(), messages);
}

// Game files are found whatever the case of their names.
TEST_P(IntroViewShapes, FindsFilesWhateverTheCaseOfTheirNames)
{
    const Game game = GetParam();
    for (int n = 1; n <= FileCount(game); n++) {
        std::string name = FileName(game, n);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        folder.Write(name, NumberedShp(n));
    }
    auto view = MakeView(game, &renderer, folder.Path());
    EXPECT_EQ(renderer.textures.size(), game == Game::Ossel ? 11u : 13u);
    EXPECT_EQ(Record(renderer, [&] { view->DrawLastPicture(); }), (std::vector{At(game == Game::Ossel ? 4 : 7, 0, 0)}));
}

// A file that is not a picture container counts as missing; a damaged picture inside one is
// the picture reader's matter: a body it cannot find is logged and the view is still built,
// a plane count other than 4 ends the program while the view is made.
TEST_P(IntroViewShapes, DamagedFilesAreTheReadersMatter)
{
    const Game game = GetParam();
    const int question = game == Game::Ossel ? 7 : 10;
    const int last = game == Game::Ossel ? 4 : 7;
    WriteFolder(folder, game, {question, last});
    folder.Write(FileName(game, question), std::string("CMP2 is not the container"));
    IlbmOptions noBody;
    noBody.writeBody = false;
    const IndexedImage image = IndexedImage::Make(16, 8, [](uint32_t, uint32_t) { return uint8_t{3}; });
    folder.Write(FileName(game, last), ShpWriter::Write(IlbmWriter::Write(image, noBody), 2));
    {
        FatalErrorTrap trap;
        auto view = MakeView(game, &renderer, folder.Path());
        EXPECT_TRUE(Record(renderer, [&] { view->DrawDifficultyQuestion(); }).empty());
        EXPECT_EQ(Log::Instance().GetMessages().back(),
                  "Failed to read shape " + (folder.Path() / FileName(game, last)).string() + ": body not found");
        // The other pages are whole.
        EXPECT_EQ(Record(renderer, [&] { view->DrawIntroduction(0); }).size(), 1u);
    }

    IlbmOptions fivePlanes;
    fivePlanes.planeCount = 5;
    folder.Write(FileName(game, last), ShpWriter::Write(IlbmWriter::Write(image, fivePlanes), 2));
    const std::string fatal = CatchFatal([&] { MakeView(game, &renderer, folder.Path()); });
    EXPECT_NE(fatal.find("Failed to read shape "), std::string::npos) << fatal;
    EXPECT_NE(fatal.find("number of planes is 5"), std::string::npos) << fatal;
}

// The intro reads exactly the picture files by which the game's folder is recognised: the
// generator's folder gives a picture to every page.
TEST_P(IntroViewShapes, GeneratedFolderFillsEveryPage)
{
    const Game game = GetParam();
    const std::vector<GameId> editions = game == Game::Ossel        ? std::vector{GameId::OsselV113, GameId::OsselV124}
                                         : game == Game::Wyrmfallow ? std::vector{GameId::Wyrmfallow}
                                                                    : std::vector{GameId::Thornreach};
    for (const GameId edition : editions) {
        TempFolder generated;
        uint32_t index = 0;
        for (const auto& [name, size] : *FindGameEdition(edition)->files) {
            index++;
            if (name.rfind("SHP", 0) == 0)
                generated.Write(name, FittedShapeWriter::Write(index, size).file);
        }
        RecordingRenderer recorder;
        FatalErrorTrap trap;
        auto view = MakeView(game, &recorder, generated.Path());
        EXPECT_EQ(recorder.textures.size(), game == Game::Ossel ? 11u : 13u) << edition;
        const auto pictures = [&](const std::function<void()>& operation) {
            recorder.ClearCalls();
            operation();
            size_t count = 0;
            for (const auto* call : recorder.CallsNamed("Render2DPicture"))
                count += call->object != nullptr;
            return count;
        };
        const uint32_t pageMs = game == Game::Ossel ? 5000 : 7000;
        const uint32_t pages = game == Game::Ossel ? 5 : 7;
        for (uint32_t page = 0; page <= pages; page++)
            EXPECT_EQ(pictures([&] { view->DrawIntroduction(page * pageMs); }), 1u)
                << edition << " at " << page * pageMs;
        EXPECT_EQ(pictures([&] { view->DrawDifficultyQuestion(); }), 1u) << edition;
        EXPECT_EQ(pictures([&] { view->DrawNoviceChosen(); }), 2u) << edition;
        EXPECT_EQ(pictures([&] { view->DrawWarriorChosen(); }), 2u) << edition;
        EXPECT_EQ(pictures([&] { view->DrawLastPicture(); }), 1u) << edition;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, IntroViewShapes, ::testing::Values(Game::Ossel, Game::Wyrmfallow, Game::Thornreach),
                         GameParamName);

// What each operation draws, by game and time: the title at (20, 72) for 5 s, then the pages
// at their own origins in a cycle without the title; the difficulty pages over a background.
struct PageCase {
    Game game;
    Operation operation;
    uint32_t timeMs;
    std::vector<Drawn> drawn;
};

constexpr uint32_t maxTime = std::numeric_limits<uint32_t>::max();

std::vector<PageCase> PageCases()
{
    using enum Operation;
    std::vector<PageCase> cases{
        {Game::Ossel, Introduction, 0, {At(5, 20, 72)}},
        {Game::Ossel, Introduction, 4999, {At(5, 20, 72)}},
        {Game::Ossel, Introduction, 5000, {Own(12)}},
        {Game::Ossel, Introduction, 9999, {Own(12)}},
        {Game::Ossel, Introduction, 10000, {Own(1)}},
        {Game::Ossel, Introduction, 15000, {Own(2)}},
        {Game::Ossel, Introduction, 20000, {Own(3)}},
        {Game::Ossel, Introduction, 25000, {Own(11)}},
        {Game::Ossel, Introduction, 29999, {Own(11)}},
        {Game::Ossel, Introduction, 30000, {Own(12)}},
        {Game::Ossel, Introduction, 35000, {Own(1)}},
        {Game::Ossel, Introduction, maxTime, {Own(2)}},
        {Game::Ossel, Question, 0, {Own(7)}},
        {Game::Ossel, Novice, 0, {At(6, 0, 0), At(8, 16, 192)}},
        {Game::Ossel, Warrior, 0, {At(6, 0, 0), At(9, 16, 192)}},
        {Game::Ossel, Last, 0, {At(4, 0, 0)}},
    };
    // Thornreach's intro is Wyrmfallow's, picture for picture, from its own files.
    for (Game game : {Game::Wyrmfallow, Game::Thornreach}) {
        const std::vector<PageCase> same{
            {game, Introduction, 0, {At(8, 20, 72)}},
            {game, Introduction, 4999, {At(8, 20, 72)}},
            {game, Introduction, 5000, {Own(14)}},
            {game, Introduction, 11999, {Own(14)}},
            {game, Introduction, 12000, {Own(1)}},
            {game, Introduction, 19000, {Own(2)}},
            {game, Introduction, 26000, {Own(3)}},
            {game, Introduction, 33000, {Own(4)}},
            {game, Introduction, 40000, {Own(5)}},
            {game, Introduction, 47000, {Own(6)}},
            {game, Introduction, 53999, {Own(6)}},
            {game, Introduction, 54000, {Own(14)}},
            {game, Introduction, 61000, {Own(1)}},
            {game, Introduction, maxTime, {Own(2)}},
            {game, Question, 0, {Own(10)}},
            {game, Novice, 0, {At(9, 0, 0), At(11, 16, 192)}},
            {game, Warrior, 0, {At(9, 0, 0), At(12, 16, 192)}},
            {game, Last, 0, {At(7, 0, 0)}},
        };
        cases.insert(cases.end(), same.begin(), same.end());
    }
    return cases;
}

TEST(IntroViewShapesPages, EachOperationDrawsItsPicturesWhereTheGamePlacesThem)
{
    const char* operationNames[] = {"DrawIntroduction", "DrawDifficultyQuestion", "DrawNoviceChosen",
                                    "DrawWarriorChosen", "DrawLastPicture"};
    for (Game game : {Game::Ossel, Game::Wyrmfallow, Game::Thornreach}) {
        TempFolder folder;
        WriteFolder(folder, game);
        RecordingRenderer renderer;
        auto view = MakeView(game, &renderer, folder.Path());
        for (const PageCase& c : PageCases()) {
            if (c.game != game)
                continue;
            EXPECT_EQ(Record(renderer, [&] { DrawOperation(*view, c.operation, c.timeMs); }), c.drawn)
                << GameName(game) << " " << operationNames[static_cast<int>(c.operation)] << " at " << c.timeMs;
        }
    }
}

// A missing picture leaves only itself out of its page.
TEST(IntroViewShapesPages, AMissingPictureLeavesTheRestOfItsPage)
{
    struct Case {
        Game game;
        int missing;
        Operation operation;
        uint32_t timeMs;
        std::vector<Drawn> drawn;
    };
    const Case cases[] = {
        {Game::Wyrmfallow, 11, Operation::Novice, 0, {At(9, 0, 0)}},
        {Game::Wyrmfallow, 11, Operation::Warrior, 0, {At(9, 0, 0), At(12, 16, 192)}},
        {Game::Thornreach, 11, Operation::Novice, 0, {At(9, 0, 0)}},
        {Game::Thornreach, 9, Operation::Warrior, 0, {At(12, 16, 192)}},
        {Game::Thornreach, 14, Operation::Introduction, 5000, {}},
        {Game::Thornreach, 14, Operation::Introduction, 12000, {Own(1)}},
        {Game::Ossel, 6, Operation::Novice, 0, {At(8, 16, 192)}},
        {Game::Ossel, 6, Operation::Warrior, 0, {At(9, 16, 192)}},
        {Game::Ossel, 5, Operation::Introduction, 0, {}},
        {Game::Ossel, 5, Operation::Introduction, 5000, {Own(12)}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WriteFolder(folder, c.game, {c.missing});
        RecordingRenderer renderer;
        auto view = MakeView(c.game, &renderer, folder.Path());
        EXPECT_EQ(Record(renderer, [&] { DrawOperation(*view, c.operation, c.timeMs); }), c.drawn)
            << GameName(c.game) << " without " << FileName(c.game, c.missing);
    }
}

// On a real context: the chosen-difficulty page's picture lies over its background at
// (16, 192); without the background the cleared frame shows around the picture.
TEST(IntroViewShapesPixels, DifficultyPictureOverItsBackground)
{
    GlTestWindow window(656, 492);
    RendererOpenGL& renderer = window.Renderer();
    const auto pixel = [&](double lx, double ly) {
        const auto [x, y] = window.WindowPixelOf(lx, ly);
        return window.ReadPixel(x, y);
    };

    TempFolder folder;
    WriteFolder(folder, Game::Thornreach, {9, 12});
    folder.Write(FileName(Game::Thornreach, 9), NumberedShp(9, 320, 200));   // full-screen background
    folder.Write(FileName(Game::Thornreach, 12), NumberedShp(12, 32, 8));    // the warrior picture
    {
        IntroViewThornreach view(&renderer, folder.Path());
        window.BeginFrame();
        renderer.Prepare2DRendering(false);
        view.DrawWarriorChosen();
        renderer.Unprepare2DRendering();
        EXPECT_EQ(pixel(8.5, 100.5), Ega(9));
        EXPECT_EQ(pixel(16.5, 192.5), Ega(12));
        EXPECT_EQ(pixel(47.5, 199.5), Ega(12));
        EXPECT_EQ(pixel(48.5, 195.5), Ega(9));
        EXPECT_EQ(pixel(15.5, 195.5), Ega(9));
        EXPECT_EQ(pixel(20.5, 191.5), Ega(9));
    }

    std::filesystem::remove(folder.Path() / FileName(Game::Thornreach, 9));
    IntroViewThornreach view(&renderer, folder.Path());
    window.BeginFrame();
    renderer.Prepare2DRendering(false);
    view.DrawWarriorChosen();
    renderer.Unprepare2DRendering();
    EXPECT_EQ(pixel(8.5, 100.5), Ega(0));
    EXPECT_EQ(pixel(15.5, 195.5), Ega(0));
    EXPECT_EQ(pixel(30.5, 195.5), Ega(12));
}

} // namespace
