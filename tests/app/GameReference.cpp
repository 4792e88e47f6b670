#include "tests/app/GameReference.h"

#include "data/GraphicsArchive.h"
#include "data/MapArchive.h"
#include "data/Shape.h"
#include "engine/Actor.h"
#include "engine/IGame.h"
#include "engine/IIntroView.h"
#include "engine/Level.h"
#include "engine/PlayerInventory.h"
#include "platform/GameFiles.h"
#include "platform/Version.h"
#include "render/Font.h"
#include "render/Picture.h"
#include "render/TextDrawList.h"
#include "render/TextureAtlas.h"
#include "render/ViewArea.h"
#include "tools/forge/command/Editions.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

bool ShowsText(const WindowImage& image, const TextInk& text, double margin)
{
    if (text.ink.empty())
        return false;
    // A few pixels may round to a neighbour's colour where the window's pixels are not whole
    // multiples of the logical ones.
    const auto share = [&](const std::vector<TextInk::Pixel>& pixels) {
        size_t coloured = 0;
        for (const TextInk::Pixel& p : pixels)
            coloured += IsNearColour(LogicalPixel(image, p.x, p.y), text.rgb) ? 1 : 0;
        return pixels.empty() ? 0.0 : static_cast<double>(coloured) / static_cast<double>(pixels.size());
    };
    if (share(text.ink) < 0.95 || (!text.blank.empty() && share(text.blank) > 0.05))
        return false;
    // Inset by a third of a logical pixel, so that the text's own edge stays out.
    const LogicalRect before{text.whole.left - margin, text.whole.top, text.whole.left - 0.34, text.whole.bottom};
    const LogicalRect after{text.whole.right + 0.34, text.whole.top, text.whole.right + margin, text.whole.bottom};
    return !LogicalRegionHas(image, before, text.rgb) && !LogicalRegionHas(image, after, text.rgb);
}

bool ShowsStartView(const WindowImage& image, const StartViewColours& colours)
{
    const LogicalRect& v = colours.view;
    // A point of the view by its share of the view's width and height.
    const auto at = [&](double across, double down) {
        return LogicalPixel(image, v.left + across * v.Width(), v.top + down * v.Height());
    };
    const auto part = [&](double left, double top, double right, double bottom) {
        return LogicalRect{v.left + left * v.Width(), v.top + top * v.Height(), v.left + right * v.Width(),
                           v.top + bottom * v.Height()};
    };
    // The bottom rows see the floor a few tiles ahead, the top rows the sky above it.
    if (!IsNearColour(at(0.85, 0.97), colours.floor))
        return false;
    const uint32_t sky = at(0.85, 0.03);
    if (std::none_of(colours.skies.begin(), colours.skies.end(), [&](uint32_t c) { return IsNearColour(sky, c); }))
        return false;
    // The north wall, 5.5 tiles ahead and one to the right of the way out, at eye level.
    if (std::none_of(colours.walls.begin(), colours.walls.end(),
                     [&](uint32_t c) { return LogicalRegionHas(image, part(0.72, 0.46, 0.78, 0.54), c); }))
        return false;
    // The picture, a tile wide and as high as a wall, 4 tiles ahead and one to the left: in
    // every view of the games from 18% to 30% of the width and from 20% to 87% of the
    // height, while the wall behind it ends at 75%. Its lower part, below the wall, down to
    // its bottom edge: a picture drawn as an outline shows its colour only on its edges, and
    // the settled view must show it, not only the frames of a dissolve over it.
    return LogicalRegionHas(image, part(0.18, 0.75, 0.30, 0.88), colours.picture);
}

namespace {

// The opaque colours of a picture's image, most common first.
std::vector<uint32_t> ColoursOf(const RecordingRenderer& renderer, const Picture* picture)
{
    std::map<uint32_t, size_t> counts;
    if (!picture)
        return {};
    const auto found = renderer.textures.find(picture->GetTextureId());
    if (found == renderer.textures.end())
        return {};
    const RecordingRenderer::Texture& texture = found->second;
    for (int y = 0; y < picture->GetImageHeight() && y < texture.height; y++) {
        for (int x = 0; x < picture->GetImageWidth() && x < texture.width; x++) {
            const uint8_t* texel = &texture.pixels[(static_cast<size_t>(y) * texture.width + x) * 4];
            if (texel[3] != 0)
                counts[static_cast<uint32_t>(texel[0]) << 16 | static_cast<uint32_t>(texel[1]) << 8 | texel[2]]++;
        }
    }
    std::vector<std::pair<size_t, uint32_t>> byCount;
    for (const auto& [rgb, count] : counts)
        byCount.push_back({count, rgb});
    std::sort(byCount.rbegin(), byCount.rend());
    std::vector<uint32_t> colours;
    for (const auto& entry : byCount)
        colours.push_back(entry.second);
    return colours;
}

} // namespace

GameReference::GameReference(GameId id, const fs::path& folder)
    : edition(FindGameEdition(id)), folder(folder)
{
    if (!edition)
        throw std::invalid_argument("no edition " + std::to_string(static_cast<int>(id)));
    EditionFolderWriter::Write(GetEditionFiles(id), folder);
    plans = FittedMapWriter::Write(*edition->map);
    game = edition->CreateGame(folder, configFolder.Path(), &renderer);
    if (!game)
        throw std::runtime_error(std::string("the registry makes no game object for ") + edition->name);
}

GameReference::~GameReference() = default;

std::string GameReference::WindowTitle() const { return "Hollowdeep " + GetVersionString() + " [" + game->GetName() + "]"; }

std::string GameReference::LevelName(uint8_t index) const { return edition->map->levelInfos.at(index).name; }

ExpectedScreen GameReference::Paint(const std::function<void(IRenderer&)>& draw, bool blackBackground)
{
    const size_t first = renderer.calls.size();
    draw(renderer);
    ExpectedScreen screen(blackBackground);
    screen.Paint(renderer, first);
    renderer.ClearCalls();
    return screen;
}

ExpectedScreen GameReference::PaintIntro(const std::function<void(IIntroView&)>& draw)
{
    IIntroView& intro = *game->GetIntroView();
    return Paint([&](IRenderer&) { draw(intro); }, true);
}

std::vector<ExpectedScreen> GameReference::IntroPages()
{
    // A page is told apart by the pictures it draws and where.
    std::set<std::vector<int64_t>> seen;
    std::vector<ExpectedScreen> pages;
    IIntroView& intro = *game->GetIntroView();
    for (uint32_t t = 0; t <= 120000; t += 250) {
        const size_t first = renderer.calls.size();
        intro.DrawIntroduction(t);
        std::vector<int64_t> key;
        for (size_t i = first; i < renderer.calls.size(); i++) {
            const RecordingRenderer::Call& call = renderer.calls[i];
            if (call.name != "Render2DPicture" || !call.object)
                continue;
            key.push_back(static_cast<const Picture*>(call.object)->GetTextureId());
            key.insert(key.end(), call.args.begin(), call.args.end());
        }
        ExpectedScreen page(true);
        page.Paint(renderer, first);
        renderer.ClearCalls();
        // Pages of pictures only: a page of text alone is not told by its colours.
        if (!key.empty() && seen.insert(key).second)
            pages.push_back(std::move(page));
    }
    return pages;
}

ExpectedScreen GameReference::DifficultyQuestion()
{
    return PaintIntro([](IIntroView& intro) { intro.DrawDifficultyQuestion(); });
}

ExpectedScreen GameReference::NoviceChosen()
{
    return PaintIntro([](IIntroView& intro) { intro.DrawNoviceChosen(); });
}

ExpectedScreen GameReference::WarriorChosen()
{
    return PaintIntro([](IIntroView& intro) { intro.DrawWarriorChosen(); });
}

ExpectedScreen GameReference::LastPicture()
{
    return PaintIntro([](IIntroView& intro) { intro.DrawLastPicture(); });
}

ExpectedScreen GameReference::StatusBar()
{
    PlayerInventory inventory(*game);
    return Paint([&](IRenderer&) { game->DrawStatusBar(100, "", inventory, 0, 0.0f, 0, 0, 0); }, false);
}

ExpectedScreen GameReference::PageFile(const std::string& name)
{
    Shape shape(&renderer);
    shape.LoadFromFile(ResolveGameFile(folder, name));
    return Paint([&](IRenderer& r) { r.Render2DPicture(shape.GetPicture(), 0, 0); }, true);
}

LogicalRect GameReference::ViewArea()
{
    const ::ViewArea& area = game->GetClassicViewArea();
    return {static_cast<double>(area.left), static_cast<double>(area.bottom - area.height),
            static_cast<double>(area.left + area.width), static_cast<double>(area.bottom)};
}

StartViewColours GameReference::StartView(uint8_t levelIndex)
{
    const FittedMapWriter::Plan& plan = Level(levelIndex);
    const LevelInfo& info = edition->map->levelInfos.at(levelIndex);
    GraphicsArchive& graphics = *game->GetGraphicsArchive();
    StartViewColours colours;
    colours.view = ViewArea();
    colours.floor = EgaRgb(info.groundColour);
    colours.skies = {EgaRgb(info.skyColour)};
    if (info.startFlash)
        for (int32_t c : {9, 1, 8, 0})
            colours.skies.push_back(EgaRgb(c));
    if (info.lightning)
        for (int32_t c : {1, 9, 15, 8, 0})
            colours.skies.push_back(EgaRgb(c));

    // The face of the north wall right of the way out, seen from the south.
    const uint16_t wallValue = plan.wallPlane[5];
    const std::vector<WallInfo>& walls = edition->map->wallInfos;
    if (wallValue >= walls.size() || walls[wallValue].texturesY.empty())
        throw std::runtime_error("the wall at (5,0) has no texture");
    for (uint16_t texture : walls[wallValue].texturesY) {
        const std::vector<uint32_t> wall = ColoursOf(renderer, graphics.GetPicture(texture));
        if (wall.empty())
            throw std::runtime_error("the wall at (5,0) has a texture without a picture");
        colours.walls.push_back(wall.front());
    }

    // The still picture as the game places it.
    ::Level level(std::move(*game->GetMapArchive()->GetLevelFromStart(levelIndex)));
    game->SpawnActors(level, 0);
    const Actor* actor = level.GetBlockingActor(plan.sprite.x, plan.sprite.y);
    const std::vector<uint32_t> picture =
        actor ? ColoursOf(renderer, graphics.GetPicture(actor->GetCurrentPicture())) : std::vector<uint32_t>();
    if (picture.empty() || picture.front() == colours.floor)
        throw std::runtime_error("the still picture at (3,2) shows nothing that the floor does not");
    colours.picture = picture.front();
    renderer.ClearCalls();
    return colours;
}

TextInk GameReference::InkOf(const Font& font, const std::vector<GlyphItem>& glyphs, const std::string& text) const
{
    TextInk ink;
    ink.text = text;
    const TextureAtlas& atlas = *font.GetTextureAtlas();
    const uint8_t* data = atlas.GetImageData();
    // A pixel two glyphs share (none do, as the lists lay them out) counts as inked.
    std::set<std::pair<int, int>> inked;
    std::vector<TextInk::Pixel> cells;
    bool first = true;
    for (const GlyphItem& glyph : glyphs) {
        ink.rgb = EgaRgb(glyph.colour);
        const int width = std::min<int>(font.GetCharacterWidth(glyph.character), atlas.GetImageWidth());
        const int cellX = atlas.CellX(glyph.character);
        const int cellY = atlas.CellY(glyph.character);
        for (int y = 0; y < atlas.GetImageHeight(); y++) {
            for (int x = 0; x < width; x++) {
                const size_t texel = (static_cast<size_t>(cellY + y) * atlas.GetTextureWidth() + cellX + x) * 4 + 3;
                const TextInk::Pixel p{glyph.x + x, glyph.y + y};
                if (data[texel] == 0) {
                    cells.push_back(p);
                    continue;
                }
                inked.insert({p.x, p.y});
                ink.ink.push_back(p);
                const LogicalRect r{static_cast<double>(p.x), static_cast<double>(p.y), p.x + 1.0, p.y + 1.0};
                ink.whole = first ? r
                                  : LogicalRect{std::min(ink.whole.left, r.left), std::min(ink.whole.top, r.top),
                                                std::max(ink.whole.right, r.right), std::max(ink.whole.bottom, r.bottom)};
                first = false;
            }
        }
    }
    // Blank pixels count inside the text's inked rows and columns only: outlines and
    // underlines may run along a glyph cell's edge.
    for (const TextInk::Pixel& p : cells)
        if (!inked.count({p.x, p.y}) && p.x >= ink.whole.left && p.x < ink.whole.right && p.y >= ink.whole.top &&
            p.y < ink.whole.bottom)
            ink.blank.push_back(p);
    return ink;
}

TextInk GameReference::Text(uint16_t fontIndex, const std::string& text, int32_t colour, int x, int y, bool centred)
{
    return Text(*game->GetGraphicsArchive()->GetFont(fontIndex), text, colour, x, y, centred);
}

TextInk GameReference::Text(const Font& font, const std::string& text, int32_t colour, int x, int y, bool centred)
{
    TextDrawList list(&font);
    if (centred)
        list.AddCentredText(text, colour, static_cast<int16_t>(x), static_cast<int16_t>(y));
    else
        list.AddText(text, colour, static_cast<int16_t>(x), static_cast<int16_t>(y));
    TextInk ink = InkOf(font, list.GetGlyphs(), text);
    ink.rgb = EgaRgb(colour);
    return ink;
}

TextInk GameReference::StatusBarText(const std::string& text)
{
    PlayerInventory inventory(*game);
    const auto glyphsWith = [&](const std::string& statusText, const Font*& font) {
        std::vector<GlyphItem> glyphs;
        renderer.ClearCalls();
        game->DrawStatusBar(100, statusText, inventory, 0, 0.0f, 0, 0, 0);
        for (const RecordingRenderer::Call* call : renderer.CallsNamed("RenderText")) {
            glyphs.insert(glyphs.end(), call->glyphs.begin(), call->glyphs.end());
            if (!call->glyphs.empty())
                font = call->font;
        }
        renderer.ClearCalls();
        return glyphs;
    };
    const Font* font = nullptr;
    const std::vector<GlyphItem> without = glyphsWith("", font);
    const std::vector<GlyphItem> with = glyphsWith(text, font);
    std::vector<GlyphItem> added;
    for (const GlyphItem& glyph : with) {
        const bool before = std::any_of(without.begin(), without.end(), [&](const GlyphItem& other) {
            return other.x == glyph.x && other.y == glyph.y && other.character == glyph.character &&
                   other.colour == glyph.colour;
        });
        if (!before)
            added.push_back(glyph);
    }
    if (!font || added.empty())
        throw std::runtime_error("the status bar does not show \"" + text + "\"");
    return InkOf(*font, added, text);
}

LogicalRect AreaOf(const TextInk& text)
{
    const LogicalRect& w = text.whole;
    return {w.left - 3, w.top - 2, w.right + 3, w.bottom + 2};
}
