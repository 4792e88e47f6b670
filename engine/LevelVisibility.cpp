#include "engine/Level.h"

#include "data/GraphicsArchive.h"
#include "platform/Random.h"
#include "render/Angles.h"
#include "render/Picture.h"
#include "render/Scene3DDrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// A safety net, not a rule of the sweep: a frame casts at most this many rays per grid edge
// of the level. The sweep reaches each face once or twice, so only a level on which the
// sweep would circle for ever (an open outer ring can make it) ever meets the cap.
constexpr uint32_t MaxVisibilityPasses = 4;

constexpr std::array<int32_t, 4> StartFlashColours = {9, 1, 8, 0}; // one per 2500 ms
constexpr uint32_t StartFlashStepMs = 2500;
constexpr uint32_t StartFlashEndMs = 10000;
constexpr std::array<int32_t, 5> LightningColours = {1, 9, 15, 8, 0}; // one per 28 ms
constexpr uint32_t LightningStepMs = 28;
constexpr uint32_t LightningLastMs = 139;

struct Point {
    double x;
    double y;
};

// The rays and sweeps of one visibility update from the viewpoint P, over the level's wall
// plane and its two edge arrays. Positions on the map's border are perimeter coordinates:
// clockwise from the north-west corner, 2 x width + 2 x height in all.
class SightRays {
public:
    SightRays(Point viewpoint, uint16_t width, uint16_t height, const uint16_t* wallPlane,
              const std::vector<WallInfo>& walls, uint8_t* verticalEdges, uint8_t* horizontalEdges, uint32_t budget)
        : p(viewpoint), width(width), height(height), wallPlane(wallPlane), walls(walls),
          verticalEdges(verticalEdges), horizontalEdges(horizontalEdges), raysLeft(budget)
    {
    }

    bool HasRaysLeft() const { return raysLeft > 0; }

    SightEdge CastVisibilityRay(Point t);
    SightEdge SweepVisibilityRays(double s0);
    void Sweep();

    bool IsMarked(const SightEdge& edge) const
    {
        const uint8_t* flag = Flag(edge);
        return flag == nullptr || *flag != 0; // an edge outside the level stops every loop
    }
    void Mark(const SightEdge& edge)
    {
        if (uint8_t* flag = Flag(edge))
            *flag = 1;
    }

    Point PointOfPerimeter(double s) const;
    double GetPerimeterPosition(Point border) const;
    Point IntersectRayWithBorder(Point q) const;
    Point ClockwiseEnd(const SightEdge& face) const;
    Point CounterClockwiseEnd(const SightEdge& face) const;

private:
    enum class Sequence { Active, Finished, Hit, Past };

    bool BlocksSight(int32_t x, int32_t y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return true;
        const uint16_t value = wallPlane[static_cast<size_t>(y) * width + static_cast<size_t>(x)];
        return value < walls.size() && (walls[value].wallType & ~8) != 0;
    }
    uint8_t* Flag(const SightEdge& edge) const
    {
        if (edge.x < 0 || edge.y < 0 || edge.x >= width || edge.y >= height)
            return nullptr;
        const size_t cell = static_cast<size_t>(edge.y) * width + static_cast<size_t>(edge.x);
        return edge.vertical ? &verticalEdges[cell] : &horizontalEdges[cell];
    }

    Point p;
    int32_t width;
    int32_t height;
    const uint16_t* wallPlane;
    const std::vector<WallInfo>& walls;
    uint8_t* verticalEdges;
    uint8_t* horizontalEdges;
    uint32_t raysLeft;
};

// Kept inside the range of the grid arithmetic for any coordinate.
int32_t Floor(double value)
{
    return static_cast<int32_t>(std::floor(std::clamp(value, -1e6, 1e6)));
}

double Square(double value)
{
    return value * value;
}

// The ray walks the vertical and the horizontal grid lines it crosses in order of distance.
// Each open crossing is marked one step late, when the other sequence's next crossing shows
// which of the two comes first; the cell beyond a crossing that blocks ends its sequence.
SightEdge SightRays::CastVisibilityRay(Point t)
{
    if (raysLeft > 0)
        raysLeft--;
    const bool east = t.x >= p.x;
    const bool south = t.y >= p.y;
    const int32_t stepX = east ? 1 : -1;
    const int32_t stepY = south ? 1 : -1;
    int32_t lineX = east ? Floor(p.x) + 1 : Floor(p.x);
    int32_t lineY = south ? Floor(p.y) + 1 : Floor(p.y);
    Sequence vertical =
        std::fabs(p.x - t.x) < 1e-6 || Floor(t.x) == Floor(p.x) ? Sequence::Finished : Sequence::Active;
    Sequence horizontal =
        std::fabs(p.y - t.y) < 1e-6 || Floor(t.y) == Floor(p.y) ? Sequence::Finished : Sequence::Active;
    const double yPerX = vertical == Sequence::Active ? (t.y - p.y) / (t.x - p.x) : 0.0;
    const double xPerY = horizontal == Sequence::Active ? (t.x - p.x) / (t.y - p.y) : 0.0;
    double dV = 0.0;
    double dH = 0.0;
    SightEdge lastV{true, 0, 0};
    SightEdge lastH{false, 0, 0};

    while (vertical == Sequence::Active || horizontal == Sequence::Active) {
        if (vertical == Sequence::Active && (horizontal != Sequence::Active || dV <= dH)) {
            if (east ? !(lineX < t.x) : !(lineX > t.x)) {
                vertical = Sequence::Finished;
                continue;
            }
            const double yc = p.y + (lineX - p.x) * yPerX;
            const auto row = static_cast<int32_t>(std::clamp(yc, -1e6, 1e6));
            dV = Square(lineX - p.x) + Square(yc - p.y);
            lastV = {true, lineX, row};
            const int32_t beyondX = east ? lineX : lineX - 1;
            lineX += stepX;
            if (horizontal == Sequence::Hit && dH < dV)
                vertical = Sequence::Past;
            else if (BlocksSight(beyondX, row))
                vertical = Sequence::Hit;
            else if (dH < dV && horizontal == Sequence::Active && lastH.y != 0)
                Mark(lastH);
            else if (dH >= dV || horizontal == Sequence::Finished)
                Mark(lastV);
        } else {
            if (south ? !(lineY < t.y) : !(lineY > t.y)) {
                horizontal = Sequence::Finished;
                continue;
            }
            const double xc = p.x + (lineY - p.y) * xPerY;
            const auto column = static_cast<int32_t>(std::clamp(xc, -1e6, 1e6));
            dH = Square(xc - p.x) + Square(lineY - p.y);
            lastH = {false, column, lineY};
            const int32_t beyondY = south ? lineY : lineY - 1;
            lineY += stepY;
            // Ties go to the vertical hit.
            if (vertical == Sequence::Hit && dV <= dH)
                horizontal = Sequence::Past;
            else if (BlocksSight(column, beyondY))
                horizontal = Sequence::Hit;
            else if (dV < dH && vertical == Sequence::Active && lastV.x != 0)
                Mark(lastV);
            else if (dV >= dH || vertical == Sequence::Finished)
                Mark(lastH);
        }
    }
    if ((vertical == Sequence::Hit && dV <= dH) || horizontal != Sequence::Hit)
        return lastV;
    return lastH;
}

// Walks counter-clockwise from s0, one face after the other, until a face already seen.
SightEdge SightRays::SweepVisibilityRays(double s0)
{
    double s = s0;
    double previous = s0 + 1.0;
    std::optional<SightEdge> first;
    while (HasRaysLeft()) {
        const bool moved = std::fabs(s - previous) >= 1e-7;
        const SightEdge face = CastVisibilityRay(PointOfPerimeter(s - (moved ? 0.001 : 0.01)));
        if (!first)
            first = face;
        if (IsMarked(face))
            break;
        Mark(face);
        if (moved)
            previous = s;
        s = GetPerimeterPosition(IntersectRayWithBorder(CounterClockwiseEnd(face)));
    }
    return first.value_or(SightEdge{});
}

// Clockwise round the border from its north-west corner, face after face, each one followed
// by a backward sweep that fills in what its clockwise end hid; then one last backward sweep
// from the first face closes the circle.
void SightRays::Sweep()
{
    double s = 0.0;
    double lastS = -1.0;
    bool stuck = false;
    SightEdge sweepFace{true, 0, 0};
    std::optional<SightEdge> firstFace;
    while (HasRaysLeft()) {
        const SightEdge face = CastVisibilityRay(PointOfPerimeter(s));
        if (!firstFace)
            firstFace = face;
        if (!(face == sweepFace) && IsMarked(face))
            break;
        Mark(face);
        const double pv = GetPerimeterPosition(IntersectRayWithBorder(ClockwiseEnd(face)));
        sweepFace = SweepVisibilityRays(pv);
        const bool moved = std::fabs(pv - lastS) >= 1e-7;
        s = pv + (moved ? 0.001 : 0.01);
        if (!moved && stuck)
            break;
        stuck = !moved;
        if (moved)
            lastS = pv;
    }
    if (firstFace && HasRaysLeft())
        SweepVisibilityRays(GetPerimeterPosition(IntersectRayWithBorder(CounterClockwiseEnd(*firstFace))) - 0.001);
}

Point SightRays::PointOfPerimeter(double s) const
{
    const double w = width;
    const double h = height;
    if (s < 0)
        return {0, -s};
    if (s < w)
        return {s, 0};
    if (s < w + h)
        return {w, s - w};
    if (s < 2 * w + h)
        return {w - (s - w - h), h};
    if (s < 2 * w + 2 * h)
        return {0, h - (s - 2 * w - h)};
    return {s - 2 * w - 2 * h, 0};
}

double SightRays::GetPerimeterPosition(Point border) const
{
    const double w = width;
    const double h = height;
    if (std::fabs(border.y) < 1e-9)
        return border.x;
    if (std::fabs(border.x - w) < 1e-9)
        return w + border.y;
    if (std::fabs(border.y - h) < 1e-8)
        return 2 * w + h - border.x;
    if (std::fabs(border.x) < 1e-9)
        return 2 * w + 2 * h - border.y;
    return 0;
}

// Where the ray from P through q leaves the map rectangle; (0, 0) when rounding finds none.
Point SightRays::IntersectRayWithBorder(Point q) const
{
    const double w = width;
    const double h = height;
    if (std::fabs(p.x - q.x) < 1e-6)
        return p.y <= q.y ? Point{p.x, h} : Point{p.x, 0};
    if (std::fabs(p.y - q.y) < 1e-6)
        return p.x > q.x ? Point{0, p.y} : Point{w, p.y};
    const double yPerX = (q.y - p.y) / (q.x - p.x);
    const double sideX = q.x < p.x ? 0.0 : w;
    const double sideY = p.y + (sideX - p.x) * yPerX;
    if (sideY >= 0 && sideY <= h)
        return {sideX, sideY};
    const double edgeY = p.y <= q.y ? h : 0.0;
    const double edgeX = p.x + (edgeY - p.y) * (q.x - p.x) / (q.y - p.y);
    if (edgeX >= 0 && edgeX <= w)
        return {edgeX, edgeY};
    return {0, 0};
}

Point SightRays::ClockwiseEnd(const SightEdge& face) const
{
    if (face.vertical)
        return {static_cast<double>(face.x), static_cast<double>(p.x <= face.x ? face.y + 1 : face.y)};
    return {static_cast<double>(p.y > face.y ? face.x + 1 : face.x), static_cast<double>(face.y)};
}

Point SightRays::CounterClockwiseEnd(const SightEdge& face) const
{
    if (face.vertical)
        return {static_cast<double>(face.x), static_cast<double>(p.x >= face.x ? face.y + 1 : face.y)};
    return {static_cast<double>(p.y < face.y ? face.x + 1 : face.x), static_cast<double>(face.y)};
}

// The texture of a face: a list of n > 1 entries animates, one entry per 8 tics. Null for
// the value 1 (no face) and for a picture the archive lacks.
const Picture* FaceTexture(GraphicsArchive& graphics, const std::vector<uint16_t>& textures, uint32_t gameTics)
{
    const size_t n = textures.size();
    if (n == 0)
        return nullptr;
    const uint16_t texture = n == 1 ? textures[0] : textures[(gameTics % (8 * n)) / 8];
    return texture == 1 ? nullptr : graphics.GetPicture(texture);
}

const Picture* ActorPicture(GraphicsArchive& graphics, const Actor& actor)
{
    const uint16_t picture = actor.GetCurrentPicture();
    return picture == 0 ? nullptr : graphics.GetPicture(picture);
}

} // namespace

bool Level::BlocksSight(uint16_t x, uint16_t y) const
{
    const WallInfo* info = GetWallInfo(wallPlane[Cell(x, y)]);
    return info && (info->wallType & ~WallType::Invisible) != 0;
}

int32_t Level::GetFlatGateOrientation(const Actor& actor, uint16_t x, uint16_t y) const
{
    if (actor.GetScratch1() != 0)
        return actor.GetScratch1();
    const auto plainWall = [this, y](int32_t tx) {
        if (!Contains(tx, y))
            return false;
        const auto t = static_cast<uint16_t>(tx);
        return IsWallTile(t, y) && !IsSecretTile(t, y) && !IsDoorTile(t, y);
    };
    const auto gate = [this, y](int32_t tx) {
        if (!Contains(tx, y))
            return false;
        const Actor* other = blockingActors[Cell(static_cast<uint16_t>(tx), y)].get();
        return other && other->GetState() == ActorState::FlatGate;
    };
    if (plainWall(x - 1) || plainWall(x + 1) || gate(x - 1) || gate(x + 1))
        return 1;
    return 2;
}

SightEdge Level::CastVisibilityRay(float px, float py, float tx, float ty)
{
    if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(tx) || !std::isfinite(ty))
        return {};
    PrepareSight();
    SightRays rays({px, py}, width, height, wallPlane.data(), *wallInfos, verticalEdgeVisible.data(),
                   horizontalEdgeVisible.data(), 1);
    return rays.CastVisibilityRay({tx, ty});
}

bool Level::IsEdgeVisible(const SightEdge& edge) const
{
    if (!Contains(edge.x, edge.y) || !HasSight())
        return false;
    const size_t cell = Cell(static_cast<uint16_t>(edge.x), static_cast<uint16_t>(edge.y));
    return (edge.vertical ? verticalEdgeVisible[cell] : horizontalEdgeVisible[cell]) != 0;
}

void Level::PrepareSight()
{
    if (HasSight())
        return;
    const size_t tiles = static_cast<size_t>(width) * height;
    visibleFloor.assign(tiles, 0);
    verticalEdgeVisible.assign(tiles, 0);
    horizontalEdgeVisible.assign(tiles, 0);
}

void Level::UpdateVisibility(float x, float y)
{
    if (HasSight()) {
        std::fill(visibleFloor.begin(), visibleFloor.end(), 0);
        std::fill(verticalEdgeVisible.begin(), verticalEdgeVisible.end(), 0);
        std::fill(horizontalEdgeVisible.begin(), horizontalEdgeVisible.end(), 0);
    } else {
        PrepareSight();
    }
    // The camera stands inside the level, behind the player at most in a border tile; from
    // anywhere else nothing is seen.
    if (!(x >= 0 && y >= 0 && x <= width && y <= height))
        return;

    const uint32_t edges = 2u * width * height + width + height;
    SightRays rays({x, y}, width, height, wallPlane.data(), *wallInfos, verticalEdgeVisible.data(),
                   horizontalEdgeVisible.data(), MaxVisibilityPasses * edges);
    rays.Sweep();

    // A floor tile is seen when a ray reached any of its edges.
    for (uint16_t ty = 1; ty + 1 < height; ty++) {
        for (uint16_t tx = 1; tx + 1 < width; tx++) {
            const size_t cell = Cell(tx, ty);
            if (BlocksSight(tx, ty))
                continue;
            if (verticalEdgeVisible[cell] || verticalEdgeVisible[cell + 1] || horizontalEdgeVisible[cell] ||
                horizontalEdgeVisible[cell + width])
                visibleFloor[cell] = 1;
        }
    }
    // The fog of war lifts from every tile beside a seen edge, walls included.
    for (uint16_t ty = 0; ty < height; ty++) {
        for (uint16_t tx = 0; tx < width; tx++) {
            const size_t cell = Cell(tx, ty);
            if (verticalEdgeVisible[cell] || horizontalEdgeVisible[cell] ||
                (ty + 1 < height && horizontalEdgeVisible[cell + width]) ||
                (tx + 1 < width && verticalEdgeVisible[cell + 1]))
                explored[cell] = 1;
        }
    }
}

void Level::BuildScene3DDrawList(GraphicsArchive& graphics, Scene3DDrawList& scene, uint32_t gameTimeMs,
                                 uint32_t gameTics)
{
    PrepareSight();
    FloorAndSkyList& floorAndSky = scene.GetFloorAndSky();
    for (uint16_t y = 1; y + 1 < height; y++)
        for (uint16_t x = 1; x + 1 < width; x++)
            if (visibleFloor[Cell(x, y)])
                floorAndSky.AddTile(MakeTilePosition(static_cast<int16_t>(x), static_cast<int16_t>(y)));
    floorAndSky.SetNoSky(false);
    floorAndSky.SetFloorColour(levelInfo->groundColour);

    int32_t sky = levelInfo->skyColour;
    if (levelInfo->startFlash && gameTimeMs < StartFlashEndMs) {
        sky = StartFlashColours[gameTimeMs / StartFlashStepMs];
    } else if (levelInfo->lightning && lightningStartTimestamp < gameTimeMs) {
        const uint32_t elapsed = gameTimeMs - lightningStartTimestamp;
        if (elapsed <= LightningLastMs)
            sky = LightningColours[elapsed / LightningStepMs];
        else // the next strike counts from this one, not from now
            lightningStartTimestamp += 1000u + static_cast<uint32_t>(Random::Next()) % 9000u;
    }
    floorAndSky.SetSkyColour(sky);

    const float cameraX = scene.GetCameraX();
    const float cameraY = scene.GetCameraY();
    const float angle = player ? player->GetAngle() : scene.GetCameraAngle();
    const float sinA = std::sin(angle * DegreesToRadians);
    const float cosA = std::cos(angle * DegreesToRadians);
    // Strictly ahead of the line through the camera across the view.
    const auto inFront = [=](float x, float y) { return (x - cameraX) * sinA - (y - cameraY) * cosA > 0; };

    const auto texturesOf = [this](uint16_t x, uint16_t y, bool northSouth) -> const std::vector<uint16_t>* {
        const WallInfo* info = GetWallInfo(wallPlane[Cell(x, y)]);
        if (!info)
            return nullptr;
        return northSouth ? &info->texturesY : &info->texturesX;
    };
    const auto faceOf = [&](uint16_t x, uint16_t y, bool northSouth) -> const Picture* {
        const std::vector<uint16_t>* textures = texturesOf(x, y, northSouth);
        return textures ? FaceTexture(graphics, *textures, gameTics) : nullptr;
    };
    for (uint16_t y = 1; y < height; y++) {
        for (uint16_t x = 1; x < width; x++) {
            const size_t cell = Cell(x, y);
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            if (horizontalEdgeVisible[cell] && (inFront(fx, fy) || inFront(fx + 1, fy))) {
                if (const Picture* south = faceOf(x, static_cast<uint16_t>(y - 1), true))
                    scene.AddSouthWallFace(x, y, south->GetTextureId());
                if (const Picture* north = faceOf(x, y, true))
                    scene.AddNorthWallFace(x, y, north->GetTextureId());
            }
            if (verticalEdgeVisible[cell] && (inFront(fx, fy) || inFront(fx, fy + 1))) {
                if (const Picture* west = faceOf(x, y, false))
                    scene.AddWestWallFace(x, y, west->GetTextureId());
                if (const Picture* east = faceOf(static_cast<uint16_t>(x - 1), y, false))
                    scene.AddEastWallFace(x, y, east->GetTextureId());
            }
        }
    }

    SpriteDrawList& sprites = scene.GetSprites();
    sprites.SetCamera(cameraX, cameraY, angle);
    for (uint16_t y = 1; y + 1 < height; y++) {
        for (uint16_t x = 1; x + 1 < width; x++) {
            Actor* actor = blockingActors[Cell(x, y)].get();
            if (!actor)
                continue;
            const Picture* picture = ActorPicture(graphics, *actor);
            if (!picture)
                continue;
            int32_t orientation = 0;
            if (actor->GetState() == ActorState::FlatGate) {
                orientation = GetFlatGateOrientation(*actor, x, y);
                actor->SetScratch1(static_cast<int16_t>(orientation)); // kept for later frames
            }
            const float ax = actor->GetX();
            const float ay = actor->GetY();
            const float size = actor->GetDefinition().size;
            const bool ahead = inFront(ax - size, ay - size) || inFront(ax + size, ay - size) ||
                               inFront(ax - size, ay + size) || inFront(ax + size, ay + size);
            if (ahead && IsActorInView(*actor))
                sprites.AddSprite(picture, ax, ay, orientation);
        }
    }
    // Missiles and effects show whenever a seen tile lies under them, even behind the camera.
    for (const std::unique_ptr<Actor>& actor : nonBlockingActors) {
        if (!actor)
            continue;
        const Picture* picture = ActorPicture(graphics, *actor);
        if (picture && IsActorInView(*actor))
            sprites.AddSprite(picture, actor->GetX(), actor->GetY(), 0);
    }
}
