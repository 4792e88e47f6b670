/*
 * Turns a level's walls, explored tiles, actors and area names into drawing for three map views.
 * The iso and top-down builders start a frame on the caller's list and set the player position.
 * They then add floor, wall and unseen tiles, colour markers from GetAutomapColour, actor sprites
 * or icons, and area labels. The iso builder sorts its sprites last. In every view, tiles the
 * explored array has not marked stay hidden unless showAll is set. The tile-map view fills its own
 * two tile lists and hands them straight to the renderer, while both automaps wrap area names to
 * the area's horizontal run.
 */
#include "engine/Level.h"

#include "data/GraphicsArchive.h"
#include "render/IRenderer.h"
#include "render/IsoAutomapDrawList.h"
#include "render/Picture.h"
#include "render/TextDrawList.h"
#include "render/TileDrawList.h"
#include "render/TopDownAutomapDrawList.h"
#include "render/ViewArea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Indexed by the door's key index from GetDoorKeyIndex; an index of 4 or more has no entry, and
// the door falls through to the later colour rules.
constexpr std::array<int32_t, 4> DoorKeyColours = {4, 14, 2, 1};
constexpr int32_t EndingWallColour = 11;
// The tile-map view: 20 x 9 tiles of 16 pixels, the hexadecimal digits as 8-pixel tiles.
constexpr int16_t TileMapColumns = 20;
constexpr int16_t TileMapRows = 9;
// Digit d uses tile 25 + d of the 8-pixel atlas, so digit 0xB uses tile 36.
constexpr uint16_t FirstDigitTile = 25;

// Labels that the games' area texts carry for their own use and never show on a map.
constexpr std::array<std::string_view, 6> HiddenAreaNames = {
    "I", "Description I", "Description L", "Description N", "Description P", "Description Q",
};

bool IsHiddenAreaName(std::string_view name)
{
    // Empty names count as hidden too, so an area without text gets no label.
    return name.empty() || std::find(HiddenAreaNames.begin(), HiddenAreaNames.end(), name) != HiddenAreaNames.end();
}

// The normal wall grey of a level, and its other grey that marks special tiles.
int32_t NormalGrey(int32_t groundColour)
{
    // The two greys always differ: ground 7 gives normal 8 and special 7, and any other ground
    // gives normal 7 and special 8.
    return groundColour == 7 ? 8 : 7;
}

int32_t SpecialGrey(int32_t groundColour)
{
    return groundColour == 7 ? 7 : 8;
}

// Label text stands out in black on the yellow and white floors, else in white.
int32_t LabelColour(int32_t groundColour)
{
    return groundColour == 14 || groundColour == 15 ? 0 : 15;
}

// A map position in pixels, truncated and kept inside the 16-bit range of the lists.
int16_t Pixel(double value)
{
    // Truncation goes toward zero, so 2.9 becomes 2 and -0.5 becomes 0, while 40000.0 clamps to
    // 32767.
    return static_cast<int16_t>(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

const Picture* ActorPicture(GraphicsArchive& graphics, const Actor& actor)
{
    const uint16_t picture = actor.GetCurrentPicture();
    // Picture number 0 means the actor shows nothing; callers treat a null result as no sprite.
    return picture == 0 ? nullptr : graphics.GetPicture(picture);
}

// The first texture of a list, unless it is 1 (no face) or the archive lacks its picture.
const Picture* FirstTexture(GraphicsArchive& graphics, const std::vector<uint16_t>& textures)
{
    if (textures.empty() || textures[0] == 1)
        return nullptr;
    return graphics.GetPicture(textures[0]);
}

// A name in up to three lines no wider than `limit` each where spaces allow, centred on
// centreX; the lines of a two- or three-line name sit around the one-line position.
void AddWrappedLabel(TextDrawList& texts, const std::string& name, uint16_t limit, int32_t colour, int16_t centreX,
                     int16_t baseY, std::vector<std::string>& lines)
{
    // A name that fits goes on one line at baseY + 11, the position the multi-line offsets centre
    // on: two lines at 6 and 16, three at 1, 11 and 21.
    if (texts.GetTextWidth(name) <= limit) {
        texts.AddCentredText(name, colour, centreX, static_cast<int16_t>(baseY + 11));
        return;
    }
    // When the two-line result still measures more than the limit, a three-line split replaces the
    // contents of `lines`.
    if (texts.SplitIntoTwoLines(name, lines) > limit)
        texts.SplitIntoThreeLines(name, lines);
    static constexpr std::array<int16_t, 3> twoLines = {6, 16, 0};
    static constexpr std::array<int16_t, 3> threeLines = {1, 11, 21};
    // A split that leaves a single line is drawn at 11, the one-line position.
    const auto& offsets = lines.size() >= 3 ? threeLines : lines.size() == 2 ? twoLines : std::array<int16_t, 3>{11};
    // At most three lines are drawn whatever the split produced; `lines` is a buffer owned by the
    // caller and reused between labels.
    for (size_t i = 0; i < lines.size() && i < 3; i++)
        texts.AddCentredText(lines[i], colour, centreX, static_cast<int16_t>(baseY + offsets[i]));
}

std::string_view WithoutTrailingSpaces(std::string_view text)
{
    // Only spaces are trimmed; other whitespace stays and counts toward the measured width.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

// Rules apply in priority order: keyed door colour, a floor whose high byte is 0xFE, secret or
// open-while-near tiles (only with showAll), the ending wall, and finally normal grey. A keyed
// door on a 0xFE floor therefore still shows its key colour.
int32_t Level::GetAutomapColour(uint16_t x, uint16_t y, bool showAll) const
{
    const int32_t ground = levelInfo->groundColour;
    const int32_t type = GetWallType(x, y);
    if (type >= WallType::Door && type <= WallType::DoorKey3) {
        const uint8_t key = GetDoorKeyIndex(x, y);
        if (key < DoorKeyColours.size())
            return DoorKeyColours[key];
    }
    if ((GetFloorTile(x, y) >> 8) == 0xFE)
        return SpecialGrey(ground);
    if (showAll) {
        const Actor* actor = GetBlockingActor(x, y);
        // Without showAll, these tiles keep the normal grey unless an earlier rule applied.
        if (IsSecretTile(x, y) || (actor && actor->GetCurrentAction() == ActorAction::OpenWhilePlayerNear))
            return SpecialGrey(ground);
    }
    if (type == WallType::Ending)
        return EndingWallColour;
    return NormalGrey(ground);
}

// Returns the smallest non-zero spawn code minus one, or 0 when there is none; codes {0, 12, 5}
// give 4. A smallest code of 1 also gives 0, which the top-down map treats as no icon.
uint16_t Level::GetAutomapIcon(const Actor& actor)
{
    uint16_t smallest = 0;
    for (uint16_t code : actor.GetDefinition().spawnCodes)
        if (code != 0 && (smallest == 0 || code < smallest))
            smallest = code;
    return smallest == 0 ? 0 : static_cast<uint16_t>(smallest - 1);
}

// BeginFrame runs before anything is added, and SortSprites runs after every sprite. Floor faces,
// wall blocks, actors and labels are added in between.
void Level::BuildIsoAutomap(IsoAutomapDrawList& list, GraphicsArchive& graphics, float aspectLimit, float originX,
                            float originY, bool showAll) const
{
    const int32_t ground = levelInfo->groundColour;
    list.BeginFrame(aspectLimit, originX, originY);
    if (player)
        list.SetPlayerPosition(player->GetX(), player->GetY(), player->GetAngle());

    // Seen from the south-east, a floor tile shows the south face of the tile north of it
    // and the east face of the tile west of it. The map does not animate walls.
    FloorAndSkyList& floor = list.GetFloorAndSky();
    // The floor pass skips the outer ring, so the x - 1 and y - 1 neighbours always lie inside the
    // level.
    for (uint16_t y = 1; y + 1 < height; y++) {
        for (uint16_t x = 1; x + 1 < width; x++) {
            if (BlocksSight(x, y) || !(explored[Cell(x, y)] || showAll))
                continue;
            floor.AddTile(MakeTilePosition(static_cast<int16_t>(x), static_cast<int16_t>(y)));
            // A south face takes the neighbour's north/south texture list and an east face its
            // east/west list; a neighbour with no wall info or no picture adds no face.
            if (const WallInfo* north = GetWallInfo(wallPlane[Cell(x, static_cast<uint16_t>(y - 1))]))
                if (const Picture* picture = FirstTexture(graphics, north->texturesY))
                    list.AddSouthWallFace(x, y, picture->GetTextureId());
            if (const WallInfo* west = GetWallInfo(wallPlane[Cell(static_cast<uint16_t>(x - 1), y)]))
                if (const Picture* picture = FirstTexture(graphics, west->texturesX))
                    list.AddEastWallFace(x, y, picture->GetTextureId());
        }
    }
    // The iso map fills the space above the floor with the flat floor colour instead of the
    // level's sky.
    floor.SetNoSky(true);
    floor.SetFloorColour(ground);

    // Walls as framed blocks; the unknown, and one more column and row beyond the level's
    // east and south edges, as black blocks.
    const int32_t frame = NormalGrey(ground);
    for (uint16_t y = 0; y < height; y++) {
        for (uint16_t x = 0; x < width; x++) {
            // Unexplored tiles, open floor included, become black blocks; known open tiles add
            // nothing here and show the floor from the first pass.
            const bool known = explored[Cell(x, y)] || showAll;
            if (!known)
                list.AddFramedTile(x, y, 0, 0);
            else if (BlocksSight(x, y))
                list.AddFramedTile(x, y, frame, GetAutomapColour(x, y, showAll));
        }
    }
    // The extra column at x = width and row at y = height are only drawn; they are never used to
    // index the level arrays.
    for (uint16_t y = 0; y < height; y++)
        list.AddFramedTile(width, y, 0, 0);
    for (uint16_t x = 0; x < width; x++)
        list.AddFramedTile(x, height, 0, 0);

    // Actors show whatever the fog of war: grid actors once awake, slot actors always.
    SpriteDrawList& sprites = list.GetSprites();
    for (uint16_t y = 1; y + 1 < height; y++) {
        for (uint16_t x = 1; x + 1 < width; x++) {
            const Actor* actor = blockingActors[Cell(x, y)].get();
            if (!actor || !(actor->IsActive() || showAll))
                continue;
            if (const Picture* picture = ActorPicture(graphics, *actor)) {
                // Flat gates take an orientation worked out from their tile; every other sprite
                // uses 3.
                const int32_t orientation =
                    actor->GetState() == ActorState::FlatGate ? GetFlatGateOrientation(*actor, x, y) : 3;
                sprites.AddSprite(picture, actor->GetX(), actor->GetY(), orientation);
            }
        }
    }
    for (const std::unique_ptr<Actor>& actor : nonBlockingActors)
        if (actor)
            if (const Picture* picture = ActorPicture(graphics, *actor))
                sprites.AddSprite(picture, actor->GetX(), actor->GetY(), 3);

    // Labels need both a text chunk for this level index and area names in the archive; if either
    // is missing, no labels are drawn.
    if (levelIndex < graphics.GetNumberOfTextChunks()) {
        if (const AreaNames* names = graphics.GetAreaNames(levelIndex)) {
            std::vector<std::string> lines;
            for (const auto& [key, label] : GetAreaLabels()) {
                const std::string& name = names->GetName(key);
                // A label shows once its anchor tile is explored, even if the rest of the area is
                // not.
                if (!(explored[Cell(label.x, label.y)] || showAll) || IsHiddenAreaName(name))
                    continue;
                // One tile is 32 units here. A label at (3, 4) with run 5 is limited to 160,
                // centred at x 176, with base y 192.
                AddWrappedLabel(list.GetTexts(), name, static_cast<uint16_t>(label.horizontalRun * 32),
                                LabelColour(ground), static_cast<int16_t>(label.x * 32 + 80),
                                static_cast<int16_t>((label.y + 2) * 32), lines);
            }
        }
    }
    // Sorting comes after both actor loops, so blocking and slot sprites are ordered together.
    list.SortSprites();
}

// At tile size 16, walls and actors come from tile atlases and a player arrow is added; any other
// size draws wall and actor pictures instead. Only tiles in the window around the origin are
// emitted.
void Level::BuildTopDownAutomap(TopDownAutomapDrawList& list, GraphicsArchive& graphics, float aspectLimit,
                                uint16_t tileSize, uint16_t wideScreenMargin, float originX, float originY,
                                bool showAll) const
{
    const int32_t ground = levelInfo->groundColour;
    const int32_t u = tileSize;
    const bool small = tileSize == 16;
    list.BeginFrame(aspectLimit, tileSize, originX, originY);
    if (player)
        list.SetPlayerPosition(player->GetX(), player->GetY(), player->GetAngle());

    // The window of tiles: the view's width of 16-pixel columns, one more and the wide-screen
    // margin's worth, by the view's height of rows.
    const ViewArea& view = list.GetViewArea();
    // The margin is scaled by the tile size and then divided by it again, so the column count is
    // the same at every scale. A margin of 40 gives 80 / 16 + 1 = 6 at 16 pixels and 320 / 64 + 1
    // = 6 at 64 pixels.
    const int32_t marginProduct = wideScreenMargin * (tileSize / 16) * 2;
    const int32_t marginColumns = marginProduct != 0 ? marginProduct / u + 1 : 0;
    const auto firstColumn = static_cast<int32_t>(originX);
    const auto firstRow = static_cast<int32_t>(originY);
    // Example: view width 320, originX 2.5, no margin: firstColumn is 2 and columnEnd is 20 + 1 +
    // 3 = 24, exclusive.
    const int32_t columnEnd = static_cast<int32_t>(std::ceil(view.width / 16.0)) + 1 + marginColumns +
                              static_cast<int32_t>(std::ceil(originX));
    const int32_t rowEnd = static_cast<int32_t>(std::ceil(view.bottom / 16.0 + originY)) + 1;
    // Tile coordinates become pixels relative to the origin: tile 3 with originX 2.5 at 16 pixels
    // lands at 8.
    const auto pixelX = [&](double x) { return Pixel((x - originX) * u); };
    const auto pixelY = [&](double y) { return Pixel((y - originY) * u); };

    const int32_t normalGrey = NormalGrey(ground);
    const uint16_t tiles16 = graphics.GetNumberOfTiles16(false);
    for (int32_t y = firstRow; y < rowEnd; y++) {
        for (int32_t x = firstColumn; x < columnEnd; x++) {
            const int16_t px = pixelX(x);
            const int16_t py = pixelY(y);
            const TilePosition position = MakeTilePosition(px, py);
            // Out-of-level coordinates fail Contains first, so they never reach Cell.
            if (!Contains(x, y) || !(explored[Cell(static_cast<uint16_t>(x), static_cast<uint16_t>(y))] || showAll)) {
                list.GetUnseenTiles().AddTile(position);
                continue;
            }
            const auto tx = static_cast<uint16_t>(x);
            const auto ty = static_cast<uint16_t>(y);
            const uint16_t value = wallPlane[Cell(tx, ty)];
            const WallInfo* info = GetWallInfo(value);
            // The north/south picture is the one both scales go by.
            const Picture* picture = info ? FirstTexture(graphics, info->texturesY) : nullptr;
            // A tile with no wall info or no usable north/south picture is drawn as open floor.
            if (!picture) {
                list.GetFloorTiles().AddTile(position);
                continue;
            }
            if (small) {
                // A secret wall shows as its plain twin seven values below.
                uint16_t tile = info->wallType == WallType::Secret && value >= 7 ? value - 7 : value;
                // The atlas bound is checked on the original value; an out-of-range value draws
                // tile 0.
                if (value >= tiles16)
                    tile = 0;
                list.GetWallTiles().AddTile(px, py, tile);
            } else {
                list.AddWallPicture(picture, position);
            }
            // Only colours that differ from normal grey get a marker, inset by a quarter tile: 4
            // pixels at 16, 16 pixels at 64.
            const int32_t colour = GetAutomapColour(tx, ty, showAll);
            if (colour != normalGrey)
                list.AddColourMarker(colour, MakeTilePosition(static_cast<int16_t>(px + u / 4),
                                                              static_cast<int16_t>(py + u / 4)));
        }
    }
    list.GetFloorTiles().SetFloorColour(ground);
    // Unseen tiles are drawn in 0, except on a level whose ground is 0, where they use 8 so they
    // differ from the floor.
    list.GetUnseenTiles().SetFloorColour(ground == 0 ? 8 : 0);

    // Actors in the window (and one tile around it): their icon, or at 64 pixels their
    // picture standing at the top of their tile.
    const uint16_t icons = graphics.GetNumberOfTiles16(true);
    // Strict comparisons with one tile of slack keep actors that straddle the window edge: x just
    // under columnEnd + 1 passes, columnEnd + 1 does not.
    const auto inWindow = [&](const Actor& actor) {
        return firstColumn - 1 < actor.GetX() && actor.GetX() < columnEnd + 1 && firstRow - 1 < actor.GetY() &&
               actor.GetY() < rowEnd + 1;
    };
    const auto addActor = [&](const Actor& actor, int16_t px, int16_t py) {
        if (small) {
            const uint16_t icon = GetAutomapIcon(actor);
            // Icon 0 means no usable spawn code, and icons past the atlas are dropped.
            if (icon != 0 && icon < icons)
                list.GetActorTiles().AddTile(px, py, icon);
        } else if (const Picture* picture = ActorPicture(graphics, actor)) {
            // A 48-pixel picture on a 64-pixel tile shifts 8 right; a picture wider than the tile
            // gets a negative shift.
            const int32_t centring = (u - picture->GetImageWidth()) / 2;
            list.AddWallPicture(picture, MakeTilePosition(static_cast<int16_t>(px + centring), py));
        }
    };
    // Blocking actors are placed at their cell's corner; slot actors are placed at their float
    // position, pulled back half a tile so they sit centred on it.
    for (uint16_t y = 1; y + 1 < height; y++) {
        for (uint16_t x = 1; x + 1 < width; x++) {
            const Actor* actor = blockingActors[Cell(x, y)].get();
            if (actor && (actor->IsActive() || showAll) && inWindow(*actor))
                addActor(*actor, pixelX(x), pixelY(y));
        }
    }
    for (const std::unique_ptr<Actor>& actor : nonBlockingActors)
        if (actor && inWindow(*actor))
            addActor(*actor, static_cast<int16_t>(pixelX(actor->GetX()) - u / 2),
                     static_cast<int16_t>(pixelY(actor->GetY()) - u / 2));

    if (small && player) {
        const float angle = player->GetAngle();
        // Above 315 or below 45 gives arrow 0, below 135 gives 1, below 225 gives 2, and the rest,
        // exactly 315 included, gives 3.
        const uint16_t arrow = angle > 315 || angle < 45 ? 0 : angle < 135 ? 1 : angle < 225 ? 2 : 3;
        list.GetActorTiles().AddTile(static_cast<int16_t>(pixelX(player->GetX()) - u / 2),
                                     static_cast<int16_t>(pixelY(player->GetY()) - u / 2), arrow);
    }

    // As on the iso map, labels need both a text chunk and area names.
    if (levelIndex >= graphics.GetNumberOfTextChunks())
        return;
    const AreaNames* names = graphics.GetAreaNames(levelIndex);
    if (!names)
        return;
    TextDrawList& texts = list.GetTextDrawList();
    const int32_t colour = LabelColour(ground);
    std::vector<std::string> lines;
    for (const auto& [key, label] : GetAreaLabels()) {
        const std::string& name = names->GetName(key);
        if (!(explored[Cell(label.x, label.y)] || showAll) || IsHiddenAreaName(name))
            continue;
        if (!small) {
            // The labels of the 64-pixel map share a frame of half its scale.
            AddWrappedLabel(texts, name, static_cast<uint16_t>(label.horizontalRun * 32), colour,
                            Pixel(16 + (label.x - originX) * 32.0), Pixel((label.y - originY) * 32.0), lines);
            continue;
        }
        // Trailing spaces would add to the measured width and shift the centred text.
        const std::string_view text = WithoutTrailingSpaces(name);
        const int16_t centreX = Pixel(8 + (label.x - originX) * 16.0);
        const int16_t top = pixelY(label.y);
        // The small map allows 16 pixels per tile of the area's horizontal run on the label's own
        // row.
        const uint32_t limit = label.horizontalRun * 16u;
        if (texts.GetTextWidth(text) <= limit) {
            texts.AddCentredText(text, colour, centreX, static_cast<int16_t>(top + 3));
            continue;
        }
        // Two lines only where the area is tall enough and both lines fit their rows.
        if (label.verticalRun < 3 || label.y + 1 >= height)
            continue;
        texts.SplitIntoTwoLines(text, lines);
        // The second line sits on the row below, so it is measured against that row's run. A label
        // that fits neither way is dropped.
        const uint32_t limitBelow = GetHorizontalRun(label.x, static_cast<uint16_t>(label.y + 1)) * 16u;
        if (lines.size() == 2 && texts.GetTextWidth(lines[0]) <= limit && texts.GetTextWidth(lines[1]) <= limitBelow) {
            // The two lines sit 14 pixels apart and span the label's row and the row below.
            texts.AddCentredText(lines[0], colour, centreX, static_cast<int16_t>(top + 4));
            texts.AddCentredText(lines[1], colour, centreX, static_cast<int16_t>(top + 18));
        }
    }
}

// Draws straight to the renderer. Kind 0 shows raw wall values within the atlas, 1 shows values
// that have wall info, 2 shows known walls or a blocking actor's spawn code, and any other kind
// shows visible floor.
void Level::BuildTileMapView(IRenderer& renderer, GraphicsArchive& graphics, uint16_t wideScreenMargin,
                             int16_t originX, int16_t originY, uint32_t kind, bool showAll) const
{
    TileDrawList tiles(graphics.GetTiles16Atlas());
    TileDrawList digits(graphics.GetTiles8Atlas());
    const uint16_t tiles16 = graphics.GetNumberOfTiles16(false);
    // Margin columns go on both sides: a margin of 40 adds 3 each side, so columns run from -3 to
    // 22, and the left ones get negative pixel x.
    const int32_t extra = wideScreenMargin != 0 ? wideScreenMargin / 16 + 1 : 0;
    for (int32_t row = 0; row < TileMapRows; row++) {
        for (int32_t column = -extra; column < TileMapColumns + extra; column++) {
            const int32_t x = originX + column;
            const int32_t y = originY + row;
            const auto px = static_cast<int16_t>(column * 16);
            const auto py = static_cast<int16_t>(row * 16);
            // Tile 0 stands for outside, unexplored, and every case with nothing to show.
            if (!Contains(x, y) || !(explored[Cell(static_cast<uint16_t>(x), static_cast<uint16_t>(y))] || showAll)) {
                tiles.AddTile(px, py, 0);
                continue;
            }
            const size_t cell = Cell(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
            const uint16_t value = wallPlane[cell];
            const bool known = GetWallInfo(value) != nullptr;
            switch (kind) {
            case 0:
                tiles.AddTile(px, py, value < tiles16 ? value : 0);
                break;
            case 1:
                tiles.AddTile(px, py, known ? value : 0);
                break;
            case 2:
                if (known) {
                    tiles.AddTile(px, py, value);
                } else if (const Actor* actor = blockingActors[cell].get()) {
                    // The kind's first spawn code in hexadecimal, highest digit top left.
                    const uint16_t code = actor->GetDefinition().spawnCodes[0];
                    for (int32_t digit = 0; digit < 4; digit++) {
                        // Digit 0 takes bits 12 to 15, and the digits fill the 2 x 2 grid left to
                        // right, top to bottom. Code 0x12AB gives tiles 26, 27, 35 and 36.
                        const auto value4 = static_cast<uint16_t>((code >> (12 - 4 * digit)) & 0xF);
                        digits.AddTile(static_cast<int16_t>(px + (digit % 2) * 8),
                                       static_cast<int16_t>(py + (digit / 2) * 8),
                                       static_cast<uint16_t>(FirstDigitTile + value4));
                    }
                } else {
                    tiles.AddTile(px, py, 0);
                }
                break;
            default:
                // Tile 1 marks floor that is currently visible, when the level tracks sight.
                tiles.AddTile(px, py, HasSight() && visibleFloor[cell] ? 1 : 0);
                break;
            }
        }
    }
    // The 16-pixel and 8-pixel tiles come from separate atlases, so they go out as two lists, one
    // after the other.
    renderer.RenderTiles(tiles);
    renderer.RenderTiles(digits);
}
