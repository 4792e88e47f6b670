// A level of the generator's Ossel folder drawn for real on a GL context: the 3-D view, the
// top-down automap at both scales and the isometric automap, read back where a known wall,
// floor, sky or sprite must show. Run under Xvfb.
#include "data/GraphicsArchive.h"
#include "data/MapArchive.h"
#include "engine/Level.h"
#include "render/IsoAutomapDrawList.h"
#include "render/Picture.h"
#include "render/RendererOpenGL.h"
#include "render/Scene3DDrawList.h"
#include "render/ScreenGeometry.h"
#include "render/TopDownAutomapDrawList.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/GlTestWindow.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/FittedGraphicsWriter.h"
#include "tools/forge/FittedMapWriter.h"
#include "tools/forge/command/Editions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

constexpr GameId Edition = GameId::OsselV124;
constexpr uint16_t WindowWidth = 800;
constexpr uint16_t WindowHeight = 600;
const ViewArea View{0, 120, 320, 120};

// Inside its frame, away from its stripes, a generated picture shows the colour of its chunk
// number; a 16x16 tile shows the colour of its tile number on its middle row.
uint8_t FillColour(uint32_t chunk)
{
    return static_cast<uint8_t>(1 + chunk % 15);
}

std::string Name(const Rgb& c)
{
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) + ")";
}

class LevelPixels : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new TempFolder;
        EditionFolderWriter::Write(GetEditionFiles(Edition), folder->Path());
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    void SetUp() override
    {
        files = GetEditionFiles(Edition);
        written = FittedGraphicsWriter::Write(*files.graphics, files.smallPictures);
        plan = FittedMapWriter::Write(*files.map).levels.at(0);
        window = std::make_unique<GlTestWindow>(WindowWidth, WindowHeight);
        viewport = ComputeViewport(WindowWidth, WindowHeight, kClassicAspectRatio, View);
        graphics = std::make_unique<GraphicsArchive>(*files.graphics, folder->Path(), &window->Renderer());
        maps = std::make_unique<MapArchive>(*files.map, folder->Path());
        level = std::make_unique<Level>(std::move(*maps->GetLevelFromStart(0)));
        ASSERT_EQ(level->GetWidth(), plan.width);
        // The hall round the start is open floor from x 1 to 7 and y 1 to 7.
        ASSERT_EQ(plan.start, (FittedMapWriter::Tile{4, 6}));
    }

    RendererOpenGL& Renderer() { return window->Renderer(); }

    // The window pixel at a fraction of the view's width and height, from its top left.
    Rgb ViewPixel(double fx, double fy)
    {
        const int top = WindowHeight - viewport.y - viewport.height;
        return window->ReadPixel(viewport.x + static_cast<int>(fx * viewport.width),
                                 top + static_cast<int>(fy * viewport.height));
    }

    // Null for open floor and for the areas, whose values have no row.
    const WallInfo* WallAt(uint16_t x, uint16_t y) { return level->GetWallInfo(level->GetWallTile(x, y)); }

    bool IsFullPicture(uint16_t chunk) const
    {
        return chunk < written.sizes.size() && written.sizes[chunk].width == 64 && written.sizes[chunk].height == 64;
    }

    // A 64 x 64 opaque picture whose colour differs from all of `avoid`.
    uint16_t SpritePicture(std::initializer_list<uint8_t> avoid) const
    {
        const GraphicsArchiveLayout& layout = *files.graphics;
        for (uint16_t c = layout.firstPicture; c < layout.firstMaskedPicture; c++) {
            const uint8_t fill = FillColour(c);
            const bool seeThrough = fill == 5 && c > layout.transparentPicturesAfter && c < layout.transparentPicturesBefore;
            if (IsFullPicture(c) && !seeThrough && std::find(avoid.begin(), avoid.end(), fill) == avoid.end())
                return c;
        }
        return 0;
    }

    static TempFolder* folder;
    EditionFiles files;
    FittedGraphicsWriter::Result written;
    FittedMapWriter::Plan plan;
    FatalErrorTrap trap;
    std::unique_ptr<GlTestWindow> window;
    ViewportRect viewport;
    std::unique_ptr<GraphicsArchive> graphics;
    std::unique_ptr<MapArchive> maps;
    std::unique_ptr<Level> level;
};

TempFolder* LevelPixels::folder = nullptr;

// The camera on the player's start in the hall, looking north: straight ahead stands the
// first wall of the column (the exit door); in the first ten seconds the sky flashes colour 9.
TEST_F(LevelPixels, ThreeDViewShowsWallSkyFloorAndSprite)
{
    const uint16_t column = plan.start.x;
    const float cameraX = column + 0.5f;
    const float cameraY = plan.start.y + 0.5f;
    uint16_t wallY = static_cast<uint16_t>(plan.start.y - 1);
    while (!WallAt(column, wallY) || WallAt(column, wallY)->wallType == WallType::Open ||
           WallAt(column, wallY)->wallType == WallType::Invisible)
        wallY--;
    const uint16_t wallPicture = WallAt(column, wallY)->texturesY.at(0);
    ASSERT_TRUE(IsFullPicture(wallPicture));
    const LevelInfo& info = level->GetLevelInfo();
    ASSERT_TRUE(info.startFlash);
    const uint8_t wallColour = FillColour(wallPicture);
    ASSERT_NE(wallColour, info.groundColour);

    const auto draw = [&] {
        Scene3DDrawList scene(View);
        scene.BeginFrame(kClassicAspectRatio, cameraX, cameraY, 0, false, 25, false, false);
        level->UpdateVisibility(scene.GetCameraX(), scene.GetCameraY());
        level->BuildScene3DDrawList(*graphics, scene, 1000, 0);
        scene.SortSprites();
        window->BeginFrame();
        Renderer().Render3DScene(scene);
    };
    draw();
    const Rgb wall = ViewPixel(0.5, 0.5);
    EXPECT_EQ(wall, Ega(wallColour)) << Name(wall) << ": the wall at row " << wallY;
    EXPECT_EQ(ViewPixel(0.5, 0.03), Ega(9)) << "the start flash's first sky";
    EXPECT_EQ(ViewPixel(0.5, 0.97), Ega(static_cast<uint32_t>(info.groundColour))) << "the floor";
    EXPECT_EQ(ViewPixel(0.1, 0.97), Ega(static_cast<uint32_t>(info.groundColour)));

    // A monster two tiles ahead hides the wall behind it.
    const uint16_t picture = SpritePicture({wallColour, 9, static_cast<uint8_t>(info.groundColour)});
    ASSERT_NE(picture, 0);
    const ActorDefinition kind{50, {0, 0, 0}, 10, 0.4f, 0, 0,
                               {{ActorState::Walking, {{{picture, 10, ActorAction::None}}, ActorState::Walking}}},
                               ActorState::Walking, 0, 0, 0, 0, 0};
    const auto spriteY = static_cast<uint16_t>(plan.start.y - 2);
    level->SetBlockingActor(column, spriteY, std::make_unique<Actor>(cameraX, spriteY + 0.5f, 0, kind));
    draw();
    EXPECT_EQ(ViewPixel(0.5, 0.5), Ega(FillColour(picture))) << "the sprite of picture " << picture;
    // Left of the sprite the view reaches the north wall two tiles west of the door.
    const uint16_t northWall = WallAt(static_cast<uint16_t>(column - 2), 0)->texturesY.at(0);
    ASSERT_TRUE(IsFullPicture(northWall));
    EXPECT_EQ(ViewPixel(0.1, 0.5), Ega(FillColour(northWall))) << "the north wall beside the sprite";
}

TEST_F(LevelPixels, TopDownAutomapShowsWallTilesFloorAndUnexploredDark)
{
    TopDownAutomapDrawList list(graphics->GetFont(3), View, graphics->GetTiles16Atlas(),
                                graphics->GetMaskedTiles16Atlas());
    // The map's frame holds 20 x 7.5 tiles over the view from the level's top left.
    const auto viewAt = [&](double tileX, double tileY) { return ViewPixel(tileX / 20.0, tileY / 7.5); };
    const auto draw = [&](uint16_t tileSize) {
        level->BuildTopDownAutomap(list, *graphics, kClassicAspectRatio, tileSize, 0, 0, 0, false);
        window->BeginFrame();
        Renderer().RenderTopDownAutomap(list);
    };

    // Seen from the start: the hall.
    level->UpdateVisibility(plan.start.x + 0.5f, plan.start.y + 0.5f);
    draw(16);
    // The exit door north of the start: its 16x16 tile, numbered by its wall value, has a
    // stripe in its own colour on its middle row.
    const uint16_t door = level->GetWallTile(plan.exit.x, 0);
    const uint8_t ground = static_cast<uint8_t>(level->GetGroundColour());
    ASSERT_NE(FillColour(door), ground);
    const Rgb wallTile = viewAt(plan.exit.x + 2.5 / 16.0, 8.5 / 16.0);
    EXPECT_EQ(wallTile, Ega(FillColour(door))) << Name(wallTile) << ": the exit door's tile " << door;
    EXPECT_EQ(viewAt(plan.start.x + 1.5, plan.start.y + 0.5), Ega(ground)) << "explored floor";
    EXPECT_EQ(viewAt(15.5, 4.5), Ega(0)) << "the unexplored east";

    // At 64 pixels a wall shows its north/south picture.
    draw(64);
    const uint16_t picture = WallAt(0, plan.start.y)->texturesY.at(0);
    ASSERT_TRUE(IsFullPicture(picture));
    ASSERT_NE(FillColour(picture), ground);
    EXPECT_EQ(viewAt(0.5, plan.start.y + 0.5), Ega(FillColour(picture))) << "the hall's west wall's picture";
    EXPECT_EQ(viewAt(1.5, plan.start.y + 0.5), Ega(ground));
}

TEST_F(LevelPixels, IsometricAutomapShowsWallTopsAndFloor)
{
    IsoAutomapDrawList list(graphics->GetFont(3), View);
    // The view's centre looks at the point (origin + 7) of the wall tops' plane and, where
    // nothing stands there, on to (origin + 5.8) of the floor.
    level->BuildIsoAutomap(list, *graphics, kClassicAspectRatio, -6.5f, -6.5f, true);
    window->BeginFrame();
    Renderer().RenderIsometricAutomap(list);
    EXPECT_EQ(ViewPixel(0.5, 0.5), Ega(7)) << "the top of the corner wall (0, 0) in the normal grey";

    level->BuildIsoAutomap(list, *graphics, kClassicAspectRatio, -1.5f, -1.5f, true);
    window->BeginFrame();
    Renderer().RenderIsometricAutomap(list);
    EXPECT_EQ(ViewPixel(0.5, 0.5), Ega(static_cast<uint32_t>(level->GetGroundColour()))) << "the hall's floor at (4, 4)";

    // Without the cheat the unexplored corner is a black block.
    level->BuildIsoAutomap(list, *graphics, kClassicAspectRatio, -6.5f, -6.5f, false);
    window->BeginFrame();
    Renderer().RenderIsometricAutomap(list);
    EXPECT_EQ(ViewPixel(0.5, 0.5), Ega(0));
}

} // namespace
