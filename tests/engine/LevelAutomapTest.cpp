// The automaps the level builds: the colour of wall tiles, actor icons, the isometric and the
// two top-down draw lists with their fog of war, actors and area labels, and the tile-map view.
#include "engine/Level.h"
#include "platform/ByteReader.h"
#include "render/IsoAutomapDrawList.h"
#include "render/Picture.h"
#include "render/ScreenGeometry.h"
#include "render/TopDownAutomapDrawList.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/SightTestLevels.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The one view area handed to every iso and top-down draw list below.
const ViewArea View{0, 120, 320, 120};

// Area names of level 0 by area number: 1 'A' to 5 'E'.
const std::string AreaTexts = "@Labels\r\nOld Kings Hall\r\nDescription N\r\nI\r\nThe long winding passage\r\n"
                              "Nook   \r\n";

// Builds a kind with the given spawn codes whose one animation, keyed by `state` and leading back
// to it, holds a single frame showing `picture` and doing `action`.
ActorDefinition Kind(uint16_t id, std::array<uint16_t, 3> spawnCodes, uint16_t picture,
                     ActorState state = ActorState::Walking, ActorAction action = ActorAction::None)
{
    return {id, spawnCodes, 10, 0.4f, 0, 0, {{state, {{{picture, 10, action}}, state}}}, state, 0, 0, 0, 0, 0};
}

using Glyph = std::tuple<int, int, int, int>;

// Flattens glyphs to tuples so two text lists compare with EXPECT_EQ and print readably on
// failure.
std::vector<Glyph> Glyphs(const TextDrawList& texts)
{
    std::vector<Glyph> glyphs;
    for (const GlyphItem& g : texts.GetGlyphs())
        glyphs.emplace_back(g.x, g.y, g.character, g.colour);
    return glyphs;
}

using Tiles = std::vector<std::tuple<int, int, int>>;

// Reduces tile items to (x, y, tile) so whole lists can be compared or searched.
Tiles TilesOf(const std::vector<TileItem>& items)
{
    Tiles tiles;
    for (const TileItem& t : items)
        tiles.emplace_back(t.x, t.y, t.tile);
    return tiles;
}

bool Contains(const std::vector<TilePosition>& positions, int x, int y)
{
    return std::find(positions.begin(), positions.end(),
                     MakeTilePosition(static_cast<int16_t>(x), static_cast<int16_t>(y))) != positions.end();
}

// True when `colour` holds an axis-aligned square whose corners run from (x, y) through (x + side,
// y) and (x + side, y + side) to (x, y + side). The 1e-4 tolerance absorbs float offsets such as
// 2.2.
bool HasSquare(const ColouredQuadMap& quads, int32_t colour, float x, float y, float side = 1.0f)
{
    const auto it = quads.find(colour);
    if (it == quads.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const ColouredQuad& q) {
        const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
        return near(q.x1, x) && near(q.y1, y) && near(q.x2, x + side) && near(q.y2, y) && near(q.x3, x + side) &&
               near(q.y3, y + side) && near(q.x4, x) && near(q.y4, y + side);
    });
}

// Door keys 0-3 by type on row 1, a plain door at (6, 1) whose key 1 is marked below it, a
// door without key at (1, 2), the ending wall at (3, 2), a secret wall at (5, 2), a wall made
// secret by its floor at (2, 3), a wall of an actor that opens near the player at (4, 3), a
// wall whose floor marks an openable door at (3, 4).
const std::vector<std::string> ColourRows = {
    "########",
    "#4567.3#",
    "#3.2.9.#",
    "#.#.#..#",
    "#..#...#",
    "########",
};

// Area A (5 x 3, label at (3, 2)), D (2 x 3, label at (7, 2)), B, C and E.
const std::vector<std::string> LabelRows = {
    "##########",
    "#AAAAA.DD#",
    "#AAAAA.DD#",
    "#AAAAA.DD#",
    "#........#",
    "#BB.C.EEE#",
    "#BB......#",
    "##########",
};

// The renderer and forged graphics are built once for the suite; each test builds its own levels
// over them.
class LevelAutomap : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        renderer = new RecordingRenderer;
        // The forged archive gets AreaTexts as its one set of area names, which the label tests
        // read back.
        graphics = new ForgedGraphics(*renderer, {AreaTexts});
    }
    static void TearDownTestSuite()
    {
        // The graphics are deleted before the renderer they were built over.
        delete graphics;
        delete renderer;
    }

    GraphicsArchive& Archive() { return graphics->Archive(); }
    const Picture* PictureOf(uint16_t index) { return Archive().GetPicture(index); }
    // Font 3 of the archive sets every label, and the expected lists use the same font.
    const Font* LabelFont() { return Archive().GetFont(3); }

    // Lays the floors and the opener actor out as listed over ColourRows. `ground` goes to the
    // level info, and the tests show ground 3 as floor colour 3 and ground 7 as the greys swapped.
    std::unique_ptr<Level> ColourLevel(int32_t ground)
    {
        auto level = std::make_unique<Level>(SightTestLevels::FromRows(ColourRows, &TestLevels::Info(ground)));
        level->SetFloorTile(6, 1, 0xFE00);
        level->SetFloorTile(6, 2, 0x0200);
        level->SetFloorTile(1, 2, 0xFE00);
        level->SetFloorTile(2, 3, 0xFC00);
        level->SetFloorTile(3, 4, 0xFE00);
        // The blocking opener at (4, 3) is what makes that wall's colour depend on showAll.
        level->SetBlockingActor(4, 3, std::make_unique<Actor>(4.5f, 3.5f, 0, opener));
        return level;
    }

    std::unique_ptr<Level> LabelLevel(int32_t ground = 3)
    {
        auto level = std::make_unique<Level>(SightTestLevels::FromRows(LabelRows, &TestLevels::Info(ground)));
        // The player stands at (5.5, 4.5), in the open row 4 between the areas.
        level->SetPlayer(std::make_unique<Actor>(5.5f, 4.5f, 0, playerKind));
        return level;
    }

    // Explored where the row holds a '1'.
    static void Explore(Level& level, const std::vector<std::string>& mask)
    {
        // One byte per tile, row by row: 1 for each '1' in the mask, 0 otherwise. The mask must
        // have the level's rows and columns.
        std::vector<uint8_t> bytes;
        for (const std::string& row : mask)
            for (char c : row)
                bytes.push_back(c == '1' ? 1 : 0);
        ByteReader reader(bytes);
        std::string refusal;
        // ASSERT inside a static void helper stops only the helper, not the calling test.
        ASSERT_TRUE(level.LoadFogOfWar(reader, refusal));
    }
    static void ExploreAll(Level& level)
    {
        Explore(level, std::vector<std::string>(level.GetHeight(), std::string(level.GetWidth(), '1')));
    }

    static RecordingRenderer* renderer;
    static ForgedGraphics* graphics;
    // The opener, player and gate have all spawn codes 0, so their icon is 0. The monster's codes
    // {5, 5, 0} give icon 4 and the item's {8, 0, 0} give icon 7.
    const ActorDefinition opener = Kind(30, {0, 0, 0}, 0, ActorState::SolidFixture, ActorAction::OpenWhilePlayerNear);
    const ActorDefinition playerKind = Kind(11, {0, 0, 0}, 0);
    const ActorDefinition monster = Kind(50, {5, 5, 0}, 250);
    const ActorDefinition item = Kind(21, {8, 0, 0}, 252, ActorState::WaitingItem);
    const ActorDefinition wideItem = Kind(22, {0, 0, 0}, 256, ActorState::WaitingItem);
    const ActorDefinition gate = Kind(60, {0, 0, 0}, 251, ActorState::FlatGate);
};

RecordingRenderer* LevelAutomap::renderer = nullptr;
ForgedGraphics* LevelAutomap::graphics = nullptr;

struct ColourCase {
    uint16_t x, y;
    bool showAll;
    // The colour expected on the level with ground 3.
    int32_t onGround3; // normal grey 7, special 8
    int32_t onGround7; // the greys swapped
};

TEST_F(LevelAutomap, ColourOfWallTiles)
{
    const ColourCase cases[] = {
        {1, 1, false, 4, 4},  {2, 1, false, 14, 14}, {3, 1, false, 2, 2},  {4, 1, false, 1, 1},
        {6, 1, false, 14, 14}, // the key comes first, 0xFE or not
        {1, 2, false, 8, 7},  {1, 2, true, 8, 7},    // an openable door without key
        {3, 2, false, 11, 11}, {5, 2, false, 7, 8}, {5, 2, true, 8, 7},   {2, 3, false, 7, 8},
        {2, 3, true, 8, 7},   {4, 3, false, 7, 8},   {4, 3, true, 8, 7},  {3, 4, false, 8, 7},
        {0, 0, true, 7, 8},
    };
    // The same layout on grounds 3 and 7 shows where only the greys 7 and 8 trade places and where
    // key colours stay.
    const auto level3 = ColourLevel(3);
    const auto level7 = ColourLevel(7);
    for (const ColourCase& c : cases) {
        EXPECT_EQ(level3->GetAutomapColour(c.x, c.y, c.showAll), c.onGround3) << c.x << "," << c.y << " " << c.showAll;
        EXPECT_EQ(level7->GetAutomapColour(c.x, c.y, c.showAll), c.onGround7) << c.x << "," << c.y << " " << c.showAll;
    }
}

TEST_F(LevelAutomap, IconIsTheSmallestSpawnCodeLessOne)
{
    // Zeros are skipped and the smallest remaining code less one is taken: {0, 7, 3} gives 3 − 1 =
    // 2, and {300, 40, 41} gives 39. All zeros and {1, 0, 0} both give 0.
    const std::pair<std::array<uint16_t, 3>, uint16_t> cases[] = {
        {{5, 5, 0}, 4}, {{0, 0, 0}, 0}, {{0, 7, 3}, 2}, {{9, 0, 12}, 8}, {{300, 40, 41}, 39}, {{1, 0, 0}, 0},
    };
    for (const auto& [codes, icon] : cases) {
        const ActorDefinition kind = Kind(1, codes, 0);
        EXPECT_EQ(Level::GetAutomapIcon(Actor(1.5f, 1.5f, 0, kind)), icon) << codes[0] << " " << codes[1];
    }
}

TEST_F(LevelAutomap, IsometricMapShowsWhatWasExploredAndFramesTheRest)
{
    auto level = ColourLevel(3);
    // The player's angle and position are copied into the list, as the getters below read back.
    level->SetPlayer(std::make_unique<Actor>(5.5f, 4.5f, 0, playerKind));
    level->GetPlayer()->SetAngle(90);
    Explore(*level, {
                        "00000000",
                        "01111110",
                        "01111110",
                        "01111110",
                        "01111110",
                        "00000000",
                    });
    IsoAutomapDrawList list(LabelFont(), View);
    // The origin (2, 3) is kept as given, with nothing explored outside the masked inner tiles.
    level->BuildIsoAutomap(list, Archive(), 1.5f, 2.0f, 3.0f, false);
    EXPECT_EQ(list.GetOriginX(), 2.0f);
    EXPECT_EQ(list.GetOriginY(), 3.0f);
    EXPECT_EQ(list.GetPlayerX(), 5.5f);
    EXPECT_EQ(list.GetPlayerAngle(), 90.0f);
    EXPECT_TRUE(list.GetFloorAndSky().GetNoSky());
    EXPECT_EQ(list.GetFloorAndSky().GetFloorColour(), 3);

    // Floor: the explored open inner tiles; (3, 3) lies south of the ending wall and east of
    // the secret one at (2, 3).
    const std::vector<TilePosition>& floor = list.GetFloorAndSky().GetTiles();
    EXPECT_TRUE(Contains(floor, 5, 1));
    EXPECT_TRUE(Contains(floor, 3, 3));
    EXPECT_FALSE(Contains(floor, 3, 2));
    // The open inner tiles are 1 in row 1, 3 in row 2, 4 in row 3 and 5 in row 4, which makes 13.
    EXPECT_EQ(floor.size(), 13u);
    const auto& walls = list.GetWalls();
    const auto faces = [&](uint16_t picture) {
        std::vector<std::tuple<int, int, int, int>> found;
        const auto it = walls.find(PictureOf(picture)->GetTextureId());
        if (it != walls.end())
            for (const FaceSegment& f : it->second)
                found.emplace_back(f.x1, f.y1, f.x2, f.y2);
        return found;
    };
    const auto endingNorthSouth = faces(SightTestLevels::NorthSouthTexture(2));
    // Each list holds every face drawn with that picture. Here the ending wall shows only its
    // south face, from (4, 3) to (3, 3), bordering the explored open (3, 3).
    EXPECT_EQ(endingNorthSouth, (std::vector<std::tuple<int, int, int, int>>{{4, 3, 3, 3}}));
    const auto secretWestEast = faces(SightTestLevels::WestEastTexture(9));
    EXPECT_EQ(secretWestEast, (std::vector<std::tuple<int, int, int, int>>{{6, 2, 6, 3}}));

    // Explored walls framed in grey around their own colour; the unknown black.
    const ColouredQuadMap& quads = list.GetColouredQuads();
    EXPECT_TRUE(HasSquare(quads, 7, 2, 3)) << "a plain grey wall is one square";
    // The key-1 door at (2, 1) is filled 0.2 in from each side, so its square starts at (2.2, 1.2)
    // with side 0.6.
    EXPECT_TRUE(HasSquare(quads, 14, 2.2f, 1.2f, 0.6f)) << "the key-1 door's fill";
    EXPECT_TRUE(HasSquare(quads, 0, 0, 0));
    EXPECT_TRUE(HasSquare(quads, 0, 7, 2));
    EXPECT_FALSE(HasSquare(quads, 0, 3, 3)) << "explored floor is not framed";
    // Column 8 and row 6 lie just beyond the 8 × 6 level and are always framed black.
    for (int y = 0; y < 6; y++)
        EXPECT_TRUE(HasSquare(quads, 0, 8, static_cast<float>(y)));
    for (int x = 0; x < 8; x++)
        EXPECT_TRUE(HasSquare(quads, 0, static_cast<float>(x), 6));

    // With the cheat nothing is black but the column and row beyond the level.
    level->BuildIsoAutomap(list, Archive(), 1.5f, 2.0f, 3.0f, true);
    EXPECT_TRUE(HasSquare(list.GetColouredQuads(), 7, 0, 0));
    EXPECT_FALSE(HasSquare(list.GetColouredQuads(), 0, 0, 0));
    EXPECT_TRUE(HasSquare(list.GetColouredQuads(), 8, 5.2f, 2.2f, 0.6f)) << "the secret wall's special grey";
    // 6 squares for column 8 plus 8 for row 6 make 14, so with showAll no tile of the level itself
    // is black.
    EXPECT_EQ(list.GetColouredQuads().at(0).size(), 14u);
}

TEST_F(LevelAutomap, IsometricMapShowsAwakeActorsWhateverTheFog)
{
    auto level = LabelLevel();
    level->SetBlockingActor(2, 4, std::make_unique<Actor>(2.5f, 4.5f, 0, monster));
    level->SetBlockingActor(4, 4, std::make_unique<Actor>(4.5f, 4.5f, 0, monster));
    level->SetBlockingActor(6, 4, std::make_unique<Actor>(6.5f, 4.5f, 0, gate));
    level->GetBlockingActor(2, 4)->SetActive(true);
    level->GetBlockingActor(6, 4)->SetActive(true);
    level->AddNonBlockingActor(std::make_unique<Actor>(3.25f, 6.5f, 0, item));
    IsoAutomapDrawList list(LabelFont(), View);
    // Nothing is explored, so only actors can appear.
    level->BuildIsoAutomap(list, Archive(), 1.5f, 0, 0, false); // nothing explored
    const auto& sprites = list.GetSprites().GetSprites();
    // The awake monster, the awake gate and the non-blocking item appear, and the sleeping monster
    // at (4, 4) does not.
    ASSERT_EQ(sprites.size(), 3u);
    const auto find = [&](uint16_t picture) {
        return std::find_if(sprites.begin(), sprites.end(), [&](const SpriteItem& s) { return s.picture == PictureOf(picture); });
    };
    ASSERT_NE(find(250), sprites.end());
    EXPECT_FLOAT_EQ(find(250)->x, 2.5f);
    EXPECT_EQ(find(250)->orientation, 3);
    ASSERT_NE(find(251), sprites.end());
    EXPECT_EQ(find(251)->orientation, 2) << "a gate in the open lies along the y axis";
    // Sorted far to near from the line y = 100: the item at y 6.5 comes last.
    EXPECT_EQ(sprites.back().picture, PictureOf(252));
    EXPECT_EQ(sprites.back().orientation, 3);
    // The orientation chosen for the gate lives only in the sprite list.
    EXPECT_EQ(level->GetBlockingActor(6, 4)->GetScratch1(), 0) << "the map does not keep the orientation";

    level->BuildIsoAutomap(list, Archive(), 1.5f, 0, 0, true);
    // With showAll the sleeping monster at (4, 4) is added as the fourth sprite.
    EXPECT_EQ(list.GetSprites().GetSprites().size(), 4u) << "the cheat shows sleeping actors too";
}

TEST_F(LevelAutomap, IsometricLabelsOfExploredAreas)
{
    auto level = LabelLevel();
    Explore(*level, {
                        "0000000000",
                        "0111000000",
                        "0111000110",
                        "0111000110",
                        "0000000000",
                        "0111111110",
                        "0000000000",
                        "0000000000",
                    });
    IsoAutomapDrawList list(LabelFont(), View);
    level->BuildIsoAutomap(list, Archive(), 1.5f, 0, 0, false);

    // A fits its run of 5 tiles; D is split into three lines for its run of one; B and C
    // carry names never shown; E keeps its spaces.
    TextDrawList expected(LabelFont());
    ASSERT_LE(expected.GetTextWidth("Old Kings Hall"), 5 * 32);
    // Area A's label tile (3, 2) at 32 pixels gives x 3 × 32 + 80 = 176 and y (2 + 2) × 32 + 11 =
    // 139.
    expected.AddCentredText("Old Kings Hall", 15, 3 * 32 + 80, (2 + 2) * 32 + 11);
    std::vector<std::string> lines;
    expected.SplitIntoThreeLines("The long winding passage", lines);
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; i++)
        expected.AddCentredText(lines[i], 15, 7 * 32 + 80, static_cast<int16_t>((2 + 2) * 32 + 1 + 10 * i));
    // E spans columns 6 to 8 of row 5, so it is centred on column 7 at y (5 + 2) × 32 + 11 = 235.
    expected.AddCentredText("Nook   ", 15, 7 * 32 + 80, (5 + 2) * 32 + 11);
    EXPECT_EQ(Glyphs(list.GetTexts()), Glyphs(expected));

    // Unexplored areas stay unnamed; on a white floor names are black.
    auto white = LabelLevel(15);
    // Ground 15 is the white floor.
    IsoAutomapDrawList whiteList(LabelFont(), View);
    white->BuildIsoAutomap(whiteList, Archive(), 1.5f, 0, 0, false);
    // Nothing is explored and showAll is off, so no area is named.
    EXPECT_TRUE(whiteList.GetTexts().GetGlyphs().empty());
    white->BuildIsoAutomap(whiteList, Archive(), 1.5f, 0, 0, true);
    ASSERT_FALSE(whiteList.GetTexts().GetGlyphs().empty());
    // The same names drawn on white come out in colour 0.
    EXPECT_EQ(whiteList.GetTexts().GetGlyphs()[0].colour, 0);
}

TEST_F(LevelAutomap, TwoLineNamesInTheIsometricMap)
{
    // Area A three tiles wide: "Old Kings Hall" no longer fits its 96 pixels, its two lines do.
    std::vector<std::string> rows = LabelRows;
    // A now spans columns 2 to 4, three tiles or 96 pixels wide.
    for (int y = 1; y <= 3; y++)
        rows[y] = "#.AAA..DD#";
    auto level = std::make_unique<Level>(SightTestLevels::FromRows(rows));
    IsoAutomapDrawList list(LabelFont(), View);
    level->BuildIsoAutomap(list, Archive(), 1.5f, 0, 0, true);
    TextDrawList expected(LabelFont());
    ASSERT_GT(expected.GetTextWidth("Old Kings Hall"), 3 * 32);
    std::vector<std::string> lines;
    ASSERT_LE(expected.SplitIntoTwoLines("Old Kings Hall", lines), 3 * 32);
    // The two lines sit 5 pixels above and below the single-line y of 4 × 32 + 11 = 139, at 134
    // and 144.
    expected.AddCentredText("Old Kings", 15, 3 * 32 + 80, 4 * 32 + 6);
    expected.AddCentredText("Hall", 15, 3 * 32 + 80, 4 * 32 + 16);
    std::vector<Glyph> first = Glyphs(list.GetTexts());
    // Only A's glyphs are compared; D and the other names follow them in the list.
    first.resize(std::min(first.size(), expected.GetGlyphs().size()));
    EXPECT_EQ(first, Glyphs(expected));
}

TEST_F(LevelAutomap, TopDownSmallTilesShowWallsByValueAndDoorsByColour)
{
    auto level = ColourLevel(3);
    level->SetPlayer(std::make_unique<Actor>(5.5f, 4.5f, 0, playerKind));
    // A wall value without a north/south picture makes (6, 3) count as floor.
    level->SetWallTile(6, 3, 11); // no north/south picture: drawn as floor
    Explore(*level, {
                        "11111111",
                        "11111111",
                        "11111111",
                        "11111111",
                        "11111111",
                        "00000000",
                    });
    TopDownAutomapDrawList list(LabelFont(), View, Archive().GetTiles16Atlas(), Archive().GetMaskedTiles16Atlas());
    // Tile size 16, no margin, origin (0, 0), showAll off.
    level->BuildTopDownAutomap(list, Archive(), 1.5f, 16, 0, 0, 0, false);
    EXPECT_EQ(list.GetTileSize(), 16);

    // 21 columns by 9 rows: 40 tiles of the level are explored, the rest unseen.
    const auto& floor = list.GetFloorTiles().GetTiles();
    const auto& unseen = list.GetUnseenTiles().GetTiles();
    const Tiles walls = TilesOf(list.GetWallTiles().GetTiles());
    // The window is 21 × 9 cells, and every cell lands in exactly one of the three lists.
    EXPECT_EQ(floor.size() + unseen.size() + walls.size(), 21u * 9u);
    // Rows 0 to 4 of the 8-wide level are explored, 8 × 5 = 40. Row 5 and the columns past the
    // level are unseen.
    EXPECT_EQ(floor.size() + walls.size(), 40u);
    EXPECT_TRUE(Contains(floor, 16 * 6, 16 * 3));
    EXPECT_TRUE(Contains(unseen, 16 * 8, 0));
    EXPECT_TRUE(Contains(unseen, 0, 16 * 5));
    EXPECT_EQ(list.GetFloorTiles().GetFloorColour(), 3);
    EXPECT_EQ(list.GetUnseenTiles().GetFloorColour(), 0);
    for (const auto& wall : {std::tuple{16, 16, 4}, std::tuple{32, 16, 5}, std::tuple{48, 32, 2},
                             std::tuple{80, 32, 2}, std::tuple{0, 0, 1}})
        EXPECT_NE(std::find(walls.begin(), walls.end(), wall), walls.end())
            << std::get<0>(wall) << "," << std::get<1>(wall) << " tile " << std::get<2>(wall);

    // Markers a quarter tile in: the doors by key, the openable door and wall in the special
    // grey, the ending wall in cyan.
    const ColourPositionMap& markers = list.GetColourMarkers();
    // Markers sit 4 pixels, a quarter of 16, inside their tile: (1, 1) gives (20, 20).
    EXPECT_TRUE(Contains(markers.at(4), 20, 20));
    EXPECT_TRUE(Contains(markers.at(14), 100, 20));
    EXPECT_TRUE(Contains(markers.at(11), 52, 36));
    EXPECT_TRUE(Contains(markers.at(8), 52, 68));
    // No marker uses grey 7.
    EXPECT_EQ(markers.count(7), 0u);

    auto black = ColourLevel(0);
    black->BuildTopDownAutomap(list, Archive(), 1.5f, 16, 0, 0, 0, false);
    // On ground 0 the unseen cells take colour 8. The fresh level has nothing explored, so there
    // are no floor tiles.
    EXPECT_EQ(list.GetUnseenTiles().GetFloorColour(), 8);
    EXPECT_EQ(list.GetFloorTiles().GetTiles().size(), 0u);
}

TEST_F(LevelAutomap, TopDownWindowFollowsTheOriginAndTheMargin)
{
    auto level = std::make_unique<Level>(TestLevels::Walled(64, 64));
    TopDownAutomapDrawList list(LabelFont(), View, Archive().GetTiles16Atlas(), Archive().GetMaskedTiles16Atlas());
    const auto count = [&] {
        return list.GetFloorTiles().GetTiles().size() + list.GetUnseenTiles().GetTiles().size() +
               list.GetWallTiles().GetTiles().size();
    };
    // The fractional origin (10.5, 20.25) adds one column to the usual 21 columns.
    level->BuildTopDownAutomap(list, Archive(), 1.5f, 16, 0, 10.5f, 20.25f, true);
    EXPECT_EQ(count(), 22u * 9u) << "columns 10 to 31, rows 20 to 28";
    // Tile (10, 20) lands at ((10 − 10.5) × 16, (20 − 20.25) × 16) = (−8, −4).
    EXPECT_TRUE(Contains(list.GetFloorTiles().GetTiles(), -8, -4));
    // 40 pixels is 2.5 tiles of 16, rounded up to 3 columns on each side.
    level->BuildTopDownAutomap(list, Archive(), 1.5f, 16, 40, 10.0f, 20.0f, true);
    EXPECT_EQ(count(), (21u + 6u) * 9u) << "a 40-pixel margin adds six columns";
    // At 64-pixel tiles the walls come as pictures rather than wall tiles, so the count sums
    // pictures.
    level->BuildTopDownAutomap(list, Archive(), 1.5f, 64, 40, 50.0f, 20.0f, true);
    size_t pictures = 0;
    for (const auto& [picture, positions] : list.GetWallPictures())
        pictures += positions.size();
    EXPECT_GT(pictures, 0u) << "the east border stands in the window";
    EXPECT_EQ(list.GetFloorTiles().GetTiles().size() + list.GetUnseenTiles().GetTiles().size() + pictures,
              (21u + 6u) * 9u);
    // Tile (51, 21) lands at ((51 − 50) × 64, (21 − 20) × 64) = (64, 64).
    EXPECT_TRUE(Contains(list.GetFloorTiles().GetTiles(), 64, 64));
    // 14 × 64 is tile column 50 + 14 = 64, one past the last column of the 64-wide level.
    EXPECT_TRUE(Contains(list.GetUnseenTiles().GetTiles(), 14 * 64, 0)) << "column 64 lies outside";
}

TEST_F(LevelAutomap, TopDownSmallTilesShowActorIconsAndThePlayerArrow)
{
    auto level = ColourLevel(3);
    level->SetPlayer(std::make_unique<Actor>(5.5f, 4.5f, 0, playerKind));
    level->SetBlockingActor(2, 4, std::make_unique<Actor>(2.5f, 4.5f, 0, monster));
    level->SetBlockingActor(5, 4, std::make_unique<Actor>(5.5f, 4.5f, 0, monster));
    level->GetBlockingActor(2, 4)->SetActive(true);
    level->AddNonBlockingActor(std::make_unique<Actor>(3.25f, 4.5f, 0, item));
    TopDownAutomapDrawList list(LabelFont(), View, Archive().GetTiles16Atlas(), Archive().GetMaskedTiles16Atlas());
    level->BuildTopDownAutomap(list, Archive(), 1.5f, 16, 0, 0, 0, false);
    // The awake monster at its cell, the item at its own position, the player's arrow last.
    EXPECT_EQ(TilesOf(list.GetActorTiles().GetTiles()), (Tiles{{32, 64, 4}, {44, 64, 7}, {80, 64, 0}}));
    level->BuildTopDownAutomap(list, Archive(), 1.5f, 16, 0, 0, 0, true);
    // showAll adds the sleeping monster.
    EXPECT_EQ(list.GetActorTiles().GetTiles().size(), 4u);

    // Each pair is an angle and the arrow tile it gives: 45, 135 and 225 start tiles 1, 2 and 3.
    // Tile 3 still holds at 315, and 316 wraps to 0.
    const std::pair<float, uint16_t> arrows[] = {{0, 0},   {44.9f, 0}, {45, 1},  {134, 1}, {135, 2},
                                                 {224, 2}, {225, 3},   {315, 3}, {316, 0}, {360, 0}};
    for (const auto& [angle, tile] : arrows) {
        level->GetPlayer()->SetAngle(angle);
        level->BuildTopDownAutomap(list, Archive(), 1.5f, 16, 0, 0, 0, false);
        EXPECT_EQ(list.GetActorTiles().GetTiles().back().tile, tile) << angle;
    }
}

TEST_F(LevelAutomap, TopDownLargeTilesShowNorthSouthPicturesAndActorPictures)
{
    auto level = ColourLevel(3);
    level->SetPlayer(std::make_unique<Actor>(5.5f, 4.5f, 0, playerKind));
    level->SetBlockingActor(2, 4, std::make_unique<Actor>(2.5f, 4.5f, 0, monster));
    level->GetBlockingActor(2, 4)->SetActive(true);
    level->AddNonBlockingActor(std::make_unique<Actor>(3.25f, 4.5f, 0, item));
    level->AddNonBlockingActor(std::make_unique<Actor>(6.5f, 2.5f, 0, wideItem));
    ExploreAll(*level);
    TopDownAutomapDrawList list(LabelFont(), View, Archive().GetTiles16Atlas(), Archive().GetMaskedTiles16Atlas());
    // At 64-pixel tiles with origin (1.0, 0.5), tile (1, 1) lands at (0, 32).
    level->BuildTopDownAutomap(list, Archive(), 1.5f, 64, 0, 1.0f, 0.5f, false);

    const PicturePositionMap& pictures = list.GetWallPictures();
    const auto at = [&](uint16_t picture, int x, int y) {
        const auto it = pictures.find(PictureOf(picture));
        return it != pictures.end() && Contains(it->second, x, y);
    };
    // A wall shows the picture of its north/south faces, not of its west/east ones.
    EXPECT_TRUE(at(SightTestLevels::NorthSouthTexture(4), 0, 32));
    EXPECT_FALSE(pictures.count(PictureOf(SightTestLevels::WestEastTexture(4))));
    EXPECT_TRUE(at(SightTestLevels::NorthSouthTexture(1), 0, -32));
    // The key door's marker is 16 pixels, a quarter of 64, inside (0, 32).
    EXPECT_TRUE(Contains(list.GetColourMarkers().at(4), 16, 48));
    // Actors' pictures: centred on their tile (the 320-pixel one reaching far out), grid
    // actors at their cell, slot actors at their own place.
    EXPECT_TRUE(at(250, 64, 224));
    // The item is centred on (3.25, 4.5): (3.25 − 1) × 64 − 32 = 112.
    EXPECT_TRUE(at(252, 112, 224));
    // The wide item's centre (6.5 − 1) × 64 = 352 less half of its 320 pixels gives 192. Its y is
    // (2.5 − 0.5) × 64 − 32 = 96.
    EXPECT_TRUE(at(256, 5 * 64 + 32 - 32 - 128, 2 * 64 - 32));
    EXPECT_TRUE(list.GetActorTiles().GetTiles().empty()) << "no icons and no arrow tile at this scale";
    EXPECT_TRUE(list.GetWallTiles().GetTiles().empty());
}

TEST_F(LevelAutomap, TopDownLabels)
{
    auto level = LabelLevel();
    TopDownAutomapDrawList list(LabelFont(), View, Archive().GetTiles16Atlas(), Archive().GetMaskedTiles16Atlas());
    // 16-pixel tiles, origin (0, 0), with showAll on so every area is named.
    level->BuildTopDownAutomap(list, Archive(), 1.5f, 16, 0, 0, 0, true);
    // 16-pixel tiles: A in two lines (tall enough, each line fits its row); D too narrow for
    // either line; E fits once its trailing spaces are cut.
    TextDrawList expected(LabelFont());
    ASSERT_GT(expected.GetTextWidth("Old Kings Hall"), 5 * 16);
    ASSERT_LE(expected.GetTextWidth("Old Kings"), 5 * 16);
    ASSERT_GT(expected.GetTextWidth("Nook   "), 3 * 16);
    // A's label tile (3, 2) is centred at x 8 + 3 × 16 = 56, and its two lines sit at y 36 and 50.
    expected.AddCentredText("Old Kings", 15, 8 + 3 * 16, 2 * 16 + 4);
    expected.AddCentredText("Hall", 15, 8 + 3 * 16, 2 * 16 + 18);
    // "Nook" without its trailing spaces fits E's 48 pixels, where "Nook   " did not.
    expected.AddCentredText("Nook", 15, 8 + 7 * 16, 5 * 16 + 3);
    EXPECT_EQ(Glyphs(list.GetTextDrawList()), Glyphs(expected));

    // Moved and at 64 pixels the labels keep to a frame of half the map's scale.
    level->BuildTopDownAutomap(list, Archive(), 1.5f, 64, 0, 1.5f, 1.0f, true);
    TextDrawList large(LabelFont());
    large.AddCentredText("Old Kings Hall", 15, 16 + 48, 32 + 11);
    std::vector<std::string> lines;
    large.SplitIntoThreeLines("The long winding passage", lines);
    for (int i = 0; i < 3; i++)
        large.AddCentredText(lines[i], 15, 16 + 176, static_cast<int16_t>(32 + 1 + 10 * i));
    large.AddCentredText("Nook   ", 15, 16 + 176, 4 * 32 + 11);
    EXPECT_EQ(Glyphs(list.GetTextDrawList()), Glyphs(large));
}

TEST_F(LevelAutomap, TileMapViewDrawsTwentyByNineTilesOfTheChosenKind)
{
    auto level = ColourLevel(3);
    // Wall value 183 at (5, 4) has no row for kind 1 and carries the coded actor for kind 2.
    level->SetWallTile(5, 4, 183);
    const ActorDefinition coded = Kind(40, {0x1A2F, 0, 0}, 0);
    level->SetBlockingActor(5, 4, std::make_unique<Actor>(5.5f, 4.5f, 0, coded));
    Explore(*level, {
                        "11111111",
                        "11111111",
                        "11111111",
                        "11111111",
                        "11111111",
                        "11111111",
                    });
    // Kind 3 shows what this visibility from (5.5, 3.5) marks as visible floor.
    level->UpdateVisibility(5.5f, 3.5f);

    // Each view makes exactly two RenderTiles calls, first over the 16-pixel atlas and then over
    // the 8-pixel one, and both are returned.
    const auto draw = [&](uint32_t kind, uint16_t margin, int16_t ox, int16_t oy, bool showAll) {
        renderer->ClearCalls();
        level->BuildTileMapView(*renderer, Archive(), margin, ox, oy, kind, showAll);
        const auto calls = renderer->CallsNamed("RenderTiles");
        EXPECT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0]->atlas, Archive().GetTiles16Atlas());
        EXPECT_EQ(calls[1]->atlas, Archive().GetTiles8Atlas());
        return std::pair{TilesOf(calls[0]->tiles), TilesOf(calls[1]->tiles)};
    };
    const auto tileAt = [](const Tiles& tiles, int x, int y) {
        for (const auto& [tx, ty, tile] : tiles)
            if (tx == x && ty == y)
                return tile;
        return -1;
    };

    const auto [walls, none] = draw(0, 0, 0, 0, false);
    // Kind 0 draws the raw wall values over a window of 20 × 9 tiles and no digits.
    EXPECT_EQ(walls.size(), 20u * 9u);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(tileAt(walls, 16, 16), 4);
    EXPECT_EQ(tileAt(walls, 5 * 16, 4 * 16), 183);
    // Cells outside the level draw as 0.
    EXPECT_EQ(tileAt(walls, 8 * 16, 0), 0) << "outside the level";

    const auto [known, none1] = draw(1, 0, 0, 0, false);
    EXPECT_EQ(tileAt(known, 5 * 16, 4 * 16), 0) << "183 has no row";
    EXPECT_EQ(tileAt(known, 3 * 16, 2 * 16), 2);

    // Kind 2: the spawn code 0x1A2F of the actor on the tile without a row as four digits.
    const auto [codes, digits] = draw(2, 0, 0, 0, false);
    EXPECT_EQ(tileAt(codes, 5 * 16, 4 * 16), -1);
    // The four 8-pixel tiles form a 2 × 2 block over the 16-pixel cell at (80, 64).
    EXPECT_EQ(digits, (Tiles{{80, 64, 26}, {88, 64, 35}, {80, 72, 27}, {88, 72, 40}}));

    const auto [seen, none3] = draw(3, 0, 0, 0, false);
    EXPECT_EQ(tileAt(seen, 5 * 16, 3 * 16), 1);
    // (2, 3) is a wall, so kind 3 leaves it at 0.
    EXPECT_EQ(tileAt(seen, 2 * 16, 3 * 16), 0) << "a wall is no visible floor";

    // Moved, widened by a margin of 40 pixels (three columns each side).
    const auto [wide, none4] = draw(0, 40, 2, 1, false);
    EXPECT_EQ(wide.size(), 26u * 9u);
    // x −48 is 3 columns left of the origin's column 2, giving column −1.
    EXPECT_EQ(tileAt(wide, -48, 0), 0) << "column -1 lies outside";
    EXPECT_EQ(tileAt(wide, -32, 0), 1) << "column 0: the level's west border";
    // x 0 is tile (2, 1), whose value is 5.
    EXPECT_EQ(tileAt(wide, 0, 0), 5);
}

TEST_F(LevelAutomap, TileMapViewHidesTheUnexploredUnlessAllIsShown)
{
    auto level = ColourLevel(3);
    RecordingRenderer& r = *renderer;
    r.ClearCalls();
    level->BuildTileMapView(r, Archive(), 0, 0, 0, 0, false);
    const Tiles hidden = TilesOf(r.CallsNamed("RenderTiles")[0]->tiles);
    // Without showAll every tile of the unexplored level draws as 0.
    EXPECT_TRUE(std::all_of(hidden.begin(), hidden.end(), [](const auto& t) { return std::get<2>(t) == 0; }));
    r.ClearCalls();
    level->BuildTileMapView(r, Archive(), 0, 0, 0, 0, true);
    const Tiles shown = TilesOf(r.CallsNamed("RenderTiles")[0]->tiles);
    // The tiles run row by row, 20 to a row, so index 21 is (1, 1) with value 4.
    EXPECT_EQ(std::get<2>(shown[20 + 1]), 4) << "tile (1, 1)";
}

} // namespace
