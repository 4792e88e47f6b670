// The generator's complete folders of the five editions: recognised by game-folder detection,
// and every archive item decodes through the games' own layouts to what was written.
#include "audio/AudioArchive.h"
#include "data/EgaPlanar.h"
#include "data/GraphicsArchive.h"
#include "data/Shape.h"
#include "data/MapArchive.h"
#include "engine/GameContent.h"
#include "engine/IGame.h"
#include "gui/TextPages.h"
#include "platform/GameDetection.h"
#include "render/Font.h"
#include "render/Picture.h"
#include "render/TextDrawList.h"
#include "render/TextureAtlas.h"
#include "tests/games/GameObjectKit.h"
#include "tests/games/PagesTestSupport.h"
#include "tests/support/Contrast.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/FittedAudioWriter.h"
#include "tools/forge/FittedGraphicsWriter.h"
#include "tools/forge/LegibleText.h"
#include "tools/forge/FittedMapWriter.h"
#include "tools/forge/StatusBarPictures.h"
#include "tools/forge/command/Editions.h"

#include "games/GameEditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

// The data files of an edition of the registry.
const GameFileSizeTable& FilesOf(GameId id)
{
    return *FindGameEdition(id)->files;
}

uint16_t Score(GameId id, const std::filesystem::path& folder)
{
    GameDetection detection;
    detection.CheckGameFolder(id, folder, FilesOf(id));
    return detection.GetBest().score;
}

class GeneratedFolder : public ::testing::TestWithParam<GameId> {};

TEST_P(GeneratedFolder, IsDetectedAsItsEdition)
{
    const GameId id = GetParam();
    GameDetection detection;
    detection.CheckGameFolder(id, GeneratedEditionFolder(id), FilesOf(id));
    EXPECT_EQ(detection.GetBest().score, 0) << detection.GetBest().report;
}

TEST(GeneratedFolders, OsselEditionsScoreFiveInEachOthersFolder)
{
    EXPECT_EQ(Score(GameId::OsselV113, GeneratedEditionFolder(GameId::OsselV124)), 5);
    EXPECT_EQ(Score(GameId::OsselV124, GeneratedEditionFolder(GameId::OsselV113)), 5);
}

TEST_P(GeneratedFolder, GraphicsArchiveDecodesEveryItem)
{
    const EditionFiles files = GetEditionFiles(GetParam());
    const GraphicsArchiveLayout& layout = *files.graphics;
    const FittedGraphicsWriter::Result written = FittedGraphicsWriter::Write(layout, files.smallPictures);
    RecordingRenderer renderer;
    FatalErrorTrap trap;
    GraphicsArchive archive(layout, GeneratedEditionFolder(GetParam()), &renderer);
    const auto expectPicture = [&](Picture* picture, uint16_t chunk, bool masked) {
        ASSERT_NE(picture, nullptr) << "chunk " << chunk;
        const auto size = written.sizes[chunk];
        EXPECT_EQ(picture->GetImageWidth(), size.width) << "chunk " << chunk;
        EXPECT_EQ(picture->GetImageHeight(), size.height) << "chunk " << chunk;
        if (size.width < 3 || size.height < 3 || chunk == files.smallPictures.menuCursor ||
            chunk == files.smallPictures.radarNeedle)
            return; // shapes of their own (SmallPicturesFitTheirPlaces)
        // Inside the frame every picture shows the colour of its chunk number.
        const auto& texture = renderer.textures.at(picture->GetTextureId());
        const uint8_t fill = static_cast<uint8_t>(1 + chunk % 15);
        const bool seeThrough = !masked && fill == 5 && chunk > layout.transparentPicturesAfter &&
                                chunk < layout.transparentPicturesBefore;
        const size_t at = 4 * (static_cast<size_t>(1) * texture.width + 1);
        EXPECT_EQ(texture.pixels[at + 3], seeThrough ? 0 : 255) << "chunk " << chunk;
        for (int channel = 0; channel < 3 && !seeThrough; channel++) {
            EXPECT_EQ(texture.pixels[at + channel], EgaPlanar::palette[fill][channel]) << "chunk " << chunk;
        }
    };
    for (uint16_t c = layout.firstPicture; c < layout.firstMaskedPicture; c++)
        expectPicture(archive.GetPicture(c), c, false);
    for (uint16_t c = layout.firstMaskedPicture; c < layout.firstSprite; c++)
        expectPicture(archive.GetMaskedPicture(c), c, true);
    for (uint16_t c = layout.firstSprite; c < FittedGraphicsWriter::SpriteEnd(layout); c++)
        expectPicture(archive.GetSprite(c), c, true);
    EXPECT_NE(archive.GetMaskedPicture(archive.GetHandPictureIndex()), nullptr);
    for (uint16_t c = 3; c < layout.firstPicture; c++) {
        const Font* font = archive.GetFont(c);
        ASSERT_NE(font, nullptr);
        // The legible face at the font's height, and the high-score digits as wide as the digits.
        for (uint8_t character : {'A', 'W', 'z', '0', '9', ' ', '.'})
            EXPECT_EQ(font->GetCharacterWidth(character), LegibleText::FontGlyph(character, font->GetHeight()).width)
                << "font " << c << " character " << character;
        for (uint8_t digit = 0; digit < 10; digit++)
            EXPECT_EQ(font->GetCharacterWidth(static_cast<uint8_t>(129 + digit)), font->GetCharacterWidth('0' + digit))
                << "font " << c;
    }
    EXPECT_NE(archive.GetTiles8Atlas(), nullptr);
    EXPECT_NE(archive.GetMaskedTiles8Atlas(), nullptr);
    EXPECT_EQ(archive.GetNumberOfTiles16(false), layout.lastTile16 - layout.firstTile16 + 1);
    EXPECT_EQ(archive.GetNumberOfTiles16(true), layout.lastMaskedTile16 - layout.firstMaskedTile16 + 1);
    ASSERT_EQ(archive.GetNumberOfTextChunks(), layout.lastLevelText - layout.firstLevelText + 1);
    for (uint16_t level = 0; level < archive.GetNumberOfTextChunks(); level++) {
        const AreaNames* names = archive.GetAreaNames(level);
        ASSERT_NE(names, nullptr);
        EXPECT_TRUE(names->IsFlagged(0)) << "level " << level;
        EXPECT_EQ(names->GetName(1), "Hall " + std::to_string(level) + ".1") << "level " << level;
        EXPECT_EQ(names->GetName(2), "Hall " + std::to_string(level) + ".2") << "level " << level;
    }
}

namespace {

// The cursor picture: see-through down to an arrow at the selected row's middle.
void ExpectCursorArrow(GraphicsArchive& archive, const RecordingRenderer& renderer, uint16_t chunk)
{
    const Picture* cursor = archive.GetPicture(chunk);
    ASSERT_NE(cursor, nullptr);
    ASSERT_EQ(cursor->GetImageWidth(), 32u);
    ASSERT_EQ(cursor->GetImageHeight(), 35u);
    const auto& texture = renderer.textures.at(cursor->GetTextureId());
    const auto pixel = [&](uint32_t x, uint32_t y) { return &texture.pixels[4 * (y * texture.width + x)]; };
    const auto yellow = [&](uint32_t x, uint32_t y) {
        const uint8_t* p = pixel(x, y);
        return p[3] == 255 && p[0] == EgaPlanar::palette[14][0] && p[1] == EgaPlanar::palette[14][1] &&
               p[2] == EgaPlanar::palette[14][2];
    };
    for (uint32_t y = 0; y < 26; y++)
        for (uint32_t x = 0; x < 32; x++)
            ASSERT_EQ(pixel(x, y)[3], 0) << "(" << x << ", " << y << ")";
    // The shaft and the point on the row's middle, a point narrowing above and below it.
    for (uint32_t x = 4; x < 30; x++)
        EXPECT_TRUE(yellow(x, 30)) << x;
    EXPECT_FALSE(yellow(30, 30));
    EXPECT_TRUE(yellow(18, 27));
    EXPECT_FALSE(yellow(24, 27));
    EXPECT_FALSE(yellow(10, 27));
    EXPECT_EQ(pixel(0, 30)[3], 0);
}

} // namespace

// The menus draw the cursor picture 40 pixels left of the selected row's text and 26 pixels
// above its top: the picture is see-through down to an arrow at the row, and narrower than the
// room left of the text, so that it covers neither the title nor any row. The radar needle is
// a dot of the size the radar centres it by. Both numbers are the game's own.
TEST_P(GeneratedFolder, SmallPicturesFitTheirPlaces)
{
    const EditionFiles files = GetEditionFiles(GetParam());
    const GameContent& content = *FindGameEdition(GetParam())->content;
    // Gravlund 3-D's menu draws no cursor, so its picture of that number is left as it is.
    const bool menuDrawsCursor = GetParam() != GameId::Gravlund3D;
    ASSERT_EQ(files.smallPictures.menuCursor, menuDrawsCursor ? content.menuCursorPicture : 0);
    ASSERT_EQ(files.smallPictures.radarNeedle, content.radarNeedleSprite);
    RecordingRenderer renderer;
    FatalErrorTrap trap;
    GraphicsArchive archive(*files.graphics, GeneratedEditionFolder(GetParam()), &renderer);
    if (menuDrawsCursor)
        ExpectCursorArrow(archive, renderer, content.menuCursorPicture);

    if (content.radarNeedleSprite == 0)
        return; // no radar
    const Picture* needle = archive.GetSprite(content.radarNeedleSprite);
    ASSERT_NE(needle, nullptr);
    ASSERT_EQ(needle->GetImageWidth(), 8u);
    ASSERT_EQ(needle->GetImageHeight(), 5u);
    // White at its centre, where the radar centres it; a diamond where the slot has room, else
    // a block.
    const auto& dot = renderer.textures.at(needle->GetTextureId());
    const uint8_t* centre = &dot.pixels[4 * (2 * dot.width + 4)];
    EXPECT_EQ(centre[3], 255);
    for (int channel = 0; channel < 3; channel++)
        EXPECT_EQ(centre[channel], EgaPlanar::palette[15][channel]);
}

namespace {

// What the texts of the status line below the bar are, centred on x 156 at y 189: the widest
// the running game writes there.
constexpr const char* StatusLines[] = {"*** WARRIOR ***", "*** NOVICE ***", "Damaging blows!", "Item destroyed",
                                       "FARE THEE WELL!", "Time Stopped: 70", "Magick Missile", "Quick Turning",
                                       "Sidestepping", "Xterminator"};

} // namespace

// Ossel's, Wyrmfallow's and Thornreach's status-bar picture captions the counts that the game
// draws over it, with a full inventory (two-digit counts, every scroll and gem) and a long
// status text: no pixel of it but black lies under any tile, text, face or gem the game draws
// or under the status line, except the light plate under Ossel's scroll digits; each item and
// health caption ends three pixels before its count's first tile on that count's rows, each
// key's mark two pixels before its count; and every caption and the scroll digits stand out
// from what is round them by a contrast of at least 4.5.
TEST_P(GeneratedFolder, TheStatusBarsCaptionsStandClearBesideTheirCounts)
{
    const StatusBarPictures::Places* places = StatusBarPlaces(GetParam());
    if (!places)
        return; // Gravlund 3-D's bar is its own (Gravlund3DPictures)
    RecordingRenderer renderer;
    FatalErrorTrap trap;
    TempFolder configFolder;
    const std::unique_ptr<IGame> game =
        FindGameEdition(GetParam())->CreateGame(GeneratedEditionFolder(GetParam()), configFolder.Path(), &renderer);
    PagesTest::Contents contents{99, 99, 99, {99, 99, 99, 99}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}};
    const auto inventory = PagesTest::MakeInventory(contents);
    GraphicsArchive& graphics = *game->GetGraphicsArchive();
    const Picture* bar = graphics.GetPicture(5);
    ASSERT_NE(bar, nullptr);
    renderer.ClearCalls();
    game->DrawStatusBar(100, "Pass this way?      Y/N", *inventory, 0, 0.0f, 0, 0, 0);

    // Everything the game draws over the bar, and the status line.
    using Area = StatusBarPictures::Area;
    std::vector<Area> drawn;
    std::vector<Area> tiles;
    for (const RecordingRenderer::Call& call : renderer.calls) {
        if (call.name == "Render2DPicture" && call.object != bar) {
            const auto* picture = static_cast<const Picture*>(call.object);
            const int x = static_cast<int>(call.args.at(0));
            const int y = static_cast<int>(call.args.at(1));
            drawn.push_back({x, y, x + static_cast<int>(picture->GetImageWidth()),
                             y + static_cast<int>(picture->GetImageHeight())});
        } else if (call.name == "RenderTiles") {
            for (const TileItem& tile : call.tiles)
                tiles.push_back({tile.x, tile.y, tile.x + 8, tile.y + 8});
        } else if (call.name == "RenderText") {
            for (const GlyphItem& glyph : call.glyphs)
                drawn.push_back({glyph.x, glyph.y, glyph.x + call.font->GetCharacterWidth(glyph.character),
                                 glyph.y + call.font->GetHeight()});
        }
    }
    ASSERT_EQ(tiles.size(), 3u + 4 * 2 + 3 * 2) << "health, keys and items in tiles";
    drawn.insert(drawn.end(), tiles.begin(), tiles.end());
    const Font* font = graphics.GetFont(3);
    TextDrawList measure(font);
    for (const char* line : StatusLines) {
        const int width = measure.GetTextWidth(line);
        drawn.push_back({156 - width / 2 - 1, 189, 156 + width / 2 + 1, 189 + font->GetHeight()});
    }

    const auto& texture = renderer.textures.at(bar->GetTextureId());
    const auto colour = [&](int x, int y) {
        const uint8_t* p = &texture.pixels[4 * (static_cast<size_t>(y - 120) * texture.width + static_cast<size_t>(x))];
        return EgaColour{p[0], p[1], p[2]};
    };
    const auto black = [](EgaColour c) { return c.red == 0 && c.green == 0 && c.blue == 0; };
    const StatusBarPictures::Area plate = StatusBarPictures::ScrollPlate(*places);
    for (int y = 120; y < 120 + static_cast<int>(bar->GetImageHeight()); y++)
        for (int x = 0; x < static_cast<int>(bar->GetImageWidth()); x++) {
            if (black(colour(x, y)))
                continue;
            const bool onPlate = plate.Holds(x, y);
            for (const Area& box : drawn)
                ASSERT_TRUE(!box.Holds(x, y) || onPlate)
                    << "(" << x << ", " << y << ") under what is drawn at (" << box.x0 << ", " << box.y0 << ")";
        }

    const auto tileAt = [&](int x, int y) {
        return std::any_of(tiles.begin(), tiles.end(), [&](const Area& t) { return t.x0 == x && t.y0 == y; });
    };
    const std::vector<StatusBarPictures::Caption> captions = StatusBarPictures::Captions(*places);
    std::set<std::string> words;
    for (const StatusBarPictures::Caption& caption : captions)
        words.insert(caption.text);
    std::set<std::string> expected{"HEALTH", "ZAPPERS", "XTERMS", "CURES", "KEYS", "GEMS"};
    if (places->scrollDigits)
        expected.insert("SCROLLS");
    EXPECT_EQ(words, expected);
    const std::set<std::string> besideCounts{"HEALTH", "ZAPPERS", "XTERMS", "CURES"};
    for (const StatusBarPictures::Caption& caption : captions) {
        const int width = StatusBarPictures::CaptionWidth(caption.text);
        if (besideCounts.contains(caption.text)) {
            EXPECT_TRUE(tileAt(caption.x + width + 3, caption.y - 2)) << caption.text << " stands beside no count";
        }
        // Its ink, and the least contrast of it to what is round it.
        const EgaColour ink = GetEgaColour(StatusBarPictures::CaptionColour);
        size_t inked = 0;
        double least = 21;
        for (int y = caption.y - 1; y < caption.y + 6; y++)
            for (int x = caption.x - 1; x < caption.x + width + 1; x++) {
                const EgaColour c = colour(x, y);
                if (c.red == ink.red && c.green == ink.green && c.blue == ink.blue)
                    inked++;
                else
                    least = std::min(least, ContrastRatio(ink, c));
            }
        EXPECT_GT(inked, 4 * caption.text.size()) << caption.text << " is not drawn";
        EXPECT_GE(least, 4.5) << caption.text;
    }
    for (int key = 0; key < 4; key++) {
        const StatusBarPictures::Area mark = StatusBarPictures::KeyMark(*places, key);
        EXPECT_TRUE(tileAt(mark.x1 + 2, mark.y0 - 1)) << "key " << key << "'s mark stands beside no count";
    }
    if (places->scrollDigits) {
        EXPECT_GE(ContrastRatio(0, StatusBarPictures::PlateColour), 4.5);
    }
    EXPECT_EQ(plate.x1 > plate.x0, places->scrollDigits);
}

TEST_P(GeneratedFolder, MapArchiveDecodesEveryLevelAsPlanned)
{
    const EditionFiles files = GetEditionFiles(GetParam());
    const FittedMapWriter::Result written = FittedMapWriter::Write(*files.map);
    FatalErrorTrap trap;
    MapArchive archive(*files.map, GeneratedEditionFolder(GetParam()));
    ASSERT_EQ(archive.GetNumberOfLevels(), files.map->levelInfos.size());
    for (uint16_t level = 0; level < archive.GetNumberOfLevels(); level++) {
        const std::unique_ptr<LevelPlanes> planes = archive.GetLevelFromStart(static_cast<uint8_t>(level));
        const FittedMapWriter::Plan& plan = written.levels.at(level);
        ASSERT_EQ(planes->width, plan.width);
        ASSERT_EQ(planes->height, plan.height);
        EXPECT_EQ(planes->wallPlane, plan.wallPlane) << "level " << level;
        EXPECT_EQ(planes->floorPlane, plan.floorPlane) << "level " << level;
        // Every wall type of the game's table stands somewhere in the level.
        std::set<int32_t> types, present;
        for (const WallInfo& wall : files.map->wallInfos)
            types.insert(wall.wallType);
        for (uint16_t value : planes->wallPlane)
            if (value < files.map->wallInfos.size())
                present.insert(files.map->wallInfos[value].wallType);
        EXPECT_EQ(present, types) << "level " << level;
        EXPECT_EQ(planes->floorPlane[plan.start.y * plan.width + plan.start.x], 1);
    }
}

TEST_P(GeneratedFolder, SoundArchiveDecodesEverySoundAndTheTune)
{
    const EditionFiles files = GetEditionFiles(GetParam());
    const AudioArchiveLayout& layout = *files.audio;
    const FittedAudioWriter::Result written = FittedAudioWriter::Write(layout);
    FatalErrorTrap trap;
    AudioArchive archive(layout, GeneratedEditionFolder(GetParam()));
    ASSERT_EQ(written.pcSpeakerLengths.size(), static_cast<size_t>(layout.soundCount));
    ASSERT_EQ(written.adlibLengths.size(), static_cast<size_t>(layout.soundCount));
    for (int32_t i = 0; i < layout.soundCount; i++) {
        const uint16_t index = static_cast<uint16_t>(i);
        const PCSpeakerSound* speaker = archive.GetPcSpeakerSound(index);
        ASSERT_NE(speaker, nullptr) << "sound " << i;
        EXPECT_EQ(speaker->GetLength(), written.pcSpeakerLengths[i]) << "sound " << i;
        EXPECT_NE(speaker->GetData()[0], 0) << "sound " << i; // it starts with a tone
        const AdlibSound* adlib = archive.GetAdlibSound(index);
        ASSERT_NE(adlib, nullptr) << "sound " << i;
        EXPECT_EQ(adlib->GetLength(), written.adlibLengths[i]) << "sound " << i;
        EXPECT_EQ(adlib->GetBlock(), 4) << "sound " << i;
        EXPECT_EQ(adlib->GetModulatorCharacter(), 1) << "sound " << i;
    }
    const DataChunk* tune = archive.GetMusic(0);
    ASSERT_NE(tune, nullptr);
    ASSERT_EQ(tune->GetSize(), 4 * written.tuneEvents.at(0));
    // The events begin with the instrument's set-up, whatever header the game's tunes carry.
    EXPECT_EQ(tune->GetChunk()[0], 0x20);
    EXPECT_EQ(tune->GetChunk()[1], 0x01);
}

TEST_P(GeneratedFolder, PicturesPagesAndHelpTextLoad)
{
    const GameId id = GetParam();
    const EditionFiles files = GetEditionFiles(id);
    std::vector<std::string> pictures = files.pageFiles;
    for (const auto& [name, size] : files.sizedFiles)
        if (name.rfind("SHP", 0) == 0)
            pictures.push_back(name);
    EXPECT_EQ(pictures.empty(), id == GameId::Gravlund3D);
    FatalErrorTrap trap;
    RecordingRenderer renderer;
    for (const std::string& name : pictures) {
        Shape shape(&renderer);
        ASSERT_TRUE(shape.LoadFromFile(GeneratedEditionFolder(id) / name)) << name;
        const Picture* picture = shape.GetPicture();
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_GE(picture->GetImageWidth(), 8u) << name;
        EXPECT_GE(picture->GetImageHeight(), 8u) << name;
        // Centred on the screen through the picture's origin.
        EXPECT_EQ(shape.GetOriginX() + picture->GetImageWidth() / 2, 160) << name;
        EXPECT_EQ(shape.GetOriginY() + picture->GetImageHeight() / 2, 100) << name;
    }
    const std::filesystem::path help = GeneratedEditionFolder(id) / "HELP.TXT";
    EXPECT_EQ(std::filesystem::exists(help), files.helpText);
    if (files.helpText) {
        const TextPages pages(ReadFileText(help));
        ASSERT_EQ(pages.GetNumberOfPages(), 4u);
        for (uint8_t page = 0; page < 4; page++) {
            ASSERT_FALSE(pages.GetPage(page).empty());
            EXPECT_TRUE(pages.GetPage(page).front().marked) << "page " << int(page);
            EXPECT_FALSE(pages.GetPage(page)[2].marked) << "page " << int(page);
        }
    }
}

TEST_P(GeneratedFolder, IsTheSameEveryTime)
{
    const GameId id = GetParam();
    TempFolder again;
    EditionFolderWriter::Write(GetEditionFiles(id), again.Path());
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GeneratedEditionFolder(id))) {
        files++;
        EXPECT_EQ(ReadFileBytes(entry.path()), ReadFileBytes(again.Path() / entry.path().filename()))
            << entry.path().filename();
    }
    EXPECT_GE(files, FilesOf(id).size());
}

INSTANTIATE_TEST_SUITE_P(Editions, GeneratedFolder,
                         ::testing::Values(GameId::OsselV113, GameId::OsselV124, GameId::Wyrmfallow, GameId::Thornreach,
                                           GameId::Gravlund3D),
                         [](const ::testing::TestParamInfo<GameId>& info) {
                             return "GameId" + std::to_string(static_cast<int32_t>(info.param));
                         });

} // namespace
