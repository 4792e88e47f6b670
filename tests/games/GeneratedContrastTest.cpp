// The generated folders' pictures under the texts the games write over them stand out from
// those texts: wherever a text's ink stands on a generated picture, every colour of that
// picture there has a contrast ratio of at least 4.5 with the text's colour. The games are
// run as the registry makes them over the generator's folders, drawn through the recording
// renderer at the program's 800 x 600 window; the pictures are read from their textures.
#include "data/MapArchive.h"
#include "data/GraphicsArchiveLayout.h"
#include "engine/ActiveGame.h"
#include "engine/IGame.h"
#include "engine/Level.h"
#include "gui/GuiKeys.h"
#include "render/Font.h"
#include "render/Picture.h"
#include "render/TextureAtlas.h"
#include "render/TopDownAutomapDrawList.h"
#include "tests/games/EditionRun.h"
#include "tests/support/Contrast.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"
#include "tools/forge/ActorCodeTable.h"
#include "tools/forge/FittedGraphicsWriter.h"
#include "tools/forge/command/Editions.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One text as a list draws it: its colour and the box round its ink on the logical screen.
struct TextRun {
    std::string text;
    int32_t colour = 0;
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom excluded
};

// The runs of `glyphs`: glyphs of one colour side by side on one line make one run.
std::vector<TextRun> RunsOf(const std::vector<GlyphItem>& glyphs, const Font& font)
{
    const TextureAtlas& atlas = *font.GetTextureAtlas();
    const uint8_t* texels = atlas.GetImageData();
    std::vector<TextRun> runs;
    for (const GlyphItem& glyph : glyphs) {
        if (runs.empty() || runs.back().colour != glyph.colour || runs.back().top > glyph.y + atlas.GetImageHeight() ||
            runs.back().bottom < glyph.y)
            runs.push_back({"", glyph.colour, glyph.x + 999, glyph.y + 999, glyph.x - 999, glyph.y - 999});
        TextRun& run = runs.back();
        run.text += static_cast<char>(glyph.character);
        const int width = std::min<int>(font.GetCharacterWidth(glyph.character), atlas.GetImageWidth());
        for (int y = 0; y < atlas.GetImageHeight(); y++)
            for (int x = 0; x < width; x++) {
                const size_t at = (static_cast<size_t>(atlas.CellY(glyph.character) + y) * atlas.GetTextureWidth() +
                                   atlas.CellX(glyph.character) + x) * 4 + 3;
                if (texels[at] == 0)
                    continue;
                run.left = std::min(run.left, glyph.x + x);
                run.top = std::min(run.top, glyph.y + y);
                run.right = std::max(run.right, glyph.x + x + 1);
                run.bottom = std::max(run.bottom, glyph.y + y + 1);
            }
    }
    return runs;
}

// The EGA colour of an opaque texel; -1 for a see-through one.
int32_t EgaOf(const uint8_t* rgba)
{
    if (rgba[3] == 0)
        return -1;
    for (int32_t colour = 0; colour < 16; colour++) {
        const EgaColour ega = GetEgaColour(colour);
        if (rgba[0] == ega.red && rgba[1] == ega.green && rgba[2] == ega.blue)
            return colour;
    }
    ADD_FAILURE() << "a texel of no EGA colour";
    return -1;
}

class GeneratedContrast : public testing::TestWithParam<GameId> {
protected:
    TestClock clock;
    TempFolder configFolder;
};

std::string CaseName(const testing::TestParamInfo<GameId>& info)
{
    switch (info.param) {
    case GameId::OsselV113:
        return "Ossel113";
    case GameId::OsselV124:
        return "Ossel";
    case GameId::Wyrmfallow:
        return "Wyrmfallow";
    default:
        return "Thornreach";
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Editions, GeneratedContrast,
                         testing::Values(GameId::OsselV113, GameId::OsselV124, GameId::Wyrmfallow, GameId::Thornreach),
                         CaseName);

// The automap opened at the start of every level, top down in its default 64-pixel form,
// writes its statistics over the level's west column and the hall's east wall: labels in red
// (light red on a red ground), values and the play time in white (dark grey on a yellow or
// white ground). Each level's walls there are of colours that stand out from those texts. The
// ground itself is the game's own colour, not the generator's, and is not looked at.
TEST_P(GeneratedContrast, TheAutomapsStatisticsStandOutFromThePicturesUnderThem)
{
    EditionRun run(GetParam(), configFolder.Path());
    ASSERT_NO_FATAL_FAILURE(run.StartNoviceGame());
    ActiveGame& active = run.Active();
    const int levels = run.Game().GetMapArchive()->GetNumberOfLevels();
    for (int level = 0; level < levels; level++) {
        SCOPED_TRACE("level " + std::to_string(level));
        active.GetProgress().targetLevel = static_cast<uint8_t>(level);
        ASSERT_TRUE(run.RunUntil(
            [&] {
                return active.GetState() == ActiveGameState::Playing && active.GetLevel() &&
                       active.GetLevel()->GetLevelIndex() == level;
            },
            1000, 100));
        run.Tap(SDLK_o);
        ASSERT_EQ(active.GetState(), ActiveGameState::Automap);
        run.Frame();

        const auto maps = run.renderer.CallsNamed("RenderTopDownAutomap");
        ASSERT_EQ(maps.size(), 1u);
        const auto& map = *static_cast<const TopDownAutomapDrawList*>(maps.front()->object);
        // At the 4:3 window the map's frame fills the view area of the logical screen.
        const int scale = map.GetTileSize() / 16;
        ASSERT_EQ(map.GetViewArea().left, 0);
        std::vector<TextRun> runs;
        for (const RecordingRenderer::Call* call : run.renderer.CallsNamed("RenderText"))
            if (call->Text().rfind("MONSTERS: ", 0) == 0)
                runs = RunsOf(call->glyphs, *call->font);
        ASSERT_EQ(runs.size(), 7u) << "three labels, three values and the time";

        int checked = 0;
        for (const TextRun& text : runs) {
            // Texels of each colour that does not stand out, by colour.
            std::map<int32_t, int> faults;
            for (const auto& [picture, positions] : map.GetWallPictures()) {
                const auto& texture = run.renderer.textures.at(picture->GetTextureId());
                for (const TilePosition position : positions) {
                    // The picture's texels under the text's box, in the map's units.
                    const int px = GetTilePositionX(position);
                    const int py = GetTilePositionY(position);
                    const int x0 = std::max(text.left * scale, px);
                    const int y0 = std::max(text.top * scale, py);
                    const int x1 = std::min(text.right * scale, px + picture->GetImageWidth());
                    const int y1 = std::min(text.bottom * scale, py + picture->GetImageHeight());
                    for (int y = y0; y < y1; y++)
                        for (int x = x0; x < x1; x++) {
                            const size_t at =
                                (static_cast<size_t>(y - py) * texture.width + static_cast<size_t>(x - px)) * 4;
                            const int32_t colour = EgaOf(&texture.pixels[at]);
                            checked++;
                            if (colour >= 0 && ContrastRatio(text.colour, colour) < 4.5)
                                faults[colour]++;
                        }
                }
            }
            std::ostringstream report;
            for (const auto& [colour, count] : faults)
                report << " colour " << colour << " (ratio " << ContrastRatio(text.colour, colour) << ") under "
                       << count << " texels;";
            EXPECT_EQ(report.str(), "") << '"' << text.text << "\" in colour " << text.colour;
        }
        EXPECT_GT(checked, 0) << "no text stands on a picture";
        run.Tap(SDLK_o);
        ASSERT_EQ(active.GetState(), ActiveGameState::Playing);
    }
}

// The walls the generator draws in one colour behind the statistics are plain walls that stand
// still (one picture a face), each with a north/south picture of its own that no other wall
// shows, so drawing it changes no other wall; the white, light cyan and blue ones are of their
// picture's own chunk colour, which the 3-D view's tests tell pictures by.
TEST_P(GeneratedContrast, BackdropWallsAreStillPlainWallsWithPicturesOfTheirOwn)
{
    const EditionFiles files = GetEditionFiles(GetParam());
    const ActorCodeTable* codes = ActorCodeTable::ForMapFile(files.map->fileName);
    ASSERT_NE(codes, nullptr);
    ASSERT_EQ(codes->backdropWalls.size(), 4u);
    const std::vector<WallInfo>& walls = files.map->wallInfos;
    for (const auto& [colour, wall] : codes->backdropWalls) {
        SCOPED_TRACE("colour " + std::to_string(colour) + ", wall " + std::to_string(wall));
        ASSERT_LT(wall, walls.size());
        EXPECT_EQ(walls[wall].wallType, 1);
        ASSERT_EQ(walls[wall].texturesY.size(), 1u);
        EXPECT_EQ(walls[wall].texturesX.size(), 1u);
        const uint16_t picture = walls[wall].texturesY[0];
        EXPECT_GE(picture, files.graphics->firstPicture);
        EXPECT_LT(picture, files.graphics->firstMaskedPicture);
        if (colour != 0) {
            EXPECT_EQ(FittedGraphicsWriter::ChunkColour(picture), colour);
        }
        for (size_t other = 0; other < walls.size(); other++) {
            const auto& x = walls[other].texturesX;
            const auto& y = walls[other].texturesY;
            const bool shows = std::find(x.begin(), x.end(), picture) != x.end() ||
                               std::find(y.begin(), y.end(), picture) != y.end();
            EXPECT_TRUE(other == wall || !shows) << "wall " << other << " shows picture " << picture;
        }
    }
}
