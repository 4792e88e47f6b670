/*
 * Backs FakeGame with data made in memory. The edition row and content record live in
 * FakeGameRecords, a base built before GameBase, and each Open*Archive override serves a
 * generator-made file instead of reading one from disk. The graphics and sound files are forged
 * once per process in function-local statics and shared by every fake game; the map file is forged
 * per game, on first request or by SetMapLevels. Drawing and sound overrides append names to
 * string lists that tests read and ClearRecords empties.
 */
#include "tests/support/engine/FakeGame.h"

#include "audio/AudioArchive.h"
#include "data/GraphicsArchive.h"
#include "engine/Actor.h"
#include "engine/Level.h"
#include "games/GameEditions.h"
#include "gui/IMenu.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/engine/FakeSavedGameConverter.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/SoundArchiveWriter.h"
#include "tools/forge/SyntheticSounds.h"

namespace {

// The rules of the edition a test pretends to be, so a test of one game's behaviour runs
// under that game's real rules.
GameRules RulesOf(int32_t gameId)
{
    // FindGameEdition gives null for an id no edition has. Such an id falls through to OsselV124's
    // rules with three tables emptied, so that lookups in them find nothing.
    if (const GameEdition* edition = FindGameEdition(static_cast<GameId>(gameId)))
        return edition->content->rules;
    GameRules rules = FindGameEdition(GameId::OsselV124)->content->rules;
    rules.levelFixes.clear();
    rules.painChances.clear();
    rules.chaseSpeeds.clear();
    return rules;
}

// The generator's files, forged once for every fake game: nothing changes them.
const GraphicsArchiveWriter::Forged& ForgedGraphics()
{
    // Forged on the first call only. The static lives until the program ends, so the reference
    // handed out stays valid for every FakeGame.
    static const std::unique_ptr<GraphicsArchiveWriter::Forged> forged =
        GraphicsArchiveWriter::Forge(GraphicsArchiveWriter::SmallLayout(), {}, false);
    return *forged;
}

struct ForgedSounds {
    static constexpr int32_t SoundCount = 4;
    ForgedSounds()
    {
        const SoundArchiveContent content = SyntheticSounds::Make(SoundCount, 1);
        dictionary = SoundArchiveWriter::BuildDictionary(content, SoundCount, true);
        // Each step uses the ones before it: the dictionary comes from the content, the offsets
        // from content and dictionary, then the layout points at both, and the file is written
        // from layout and content.
        offsets = SoundArchiveWriter::PackOffsets(content, dictionary, SoundCount, true);
        layout = AudioArchiveLayout{"AUDIO.TST", &offsets, dictionary.data(), SoundCount, true};
        file = SoundArchiveWriter::Write(layout, content);
    }
    HuffmanDictionary dictionary{};
    std::vector<int32_t> offsets;
    // These pointers stay valid only because the one instance, the static in Sounds(), is never
    // copied or moved.
    AudioArchiveLayout layout{}; // points at the two fields above
    std::vector<uint8_t> file;
};

const ForgedSounds& Sounds()
{
    static const ForgedSounds forged;
    return forged;
}

// The fake's content record: the layouts and pictures its tests were written against, no code
// table (the fake places by the kinds' spawn codes) and no sounds (it records each event
// instead).
GameContent MakeFakeContent(const ActorDefinitionMap& definitions, int32_t gameId)
{
    // Designated initialisers must follow GameContent's member order, so a new field goes in at
    // its declared place.
    GameContent content{
        .menuCursorPicture = 191,
        .radarNeedleSprite = 314,
        .savedGameFolderName = "Fake",
        .cheatModifierKey = CheatModifierKey::F10,
        .wallTileSequences = {{6, 7, 8, 6}, {41, 43, 41}},
        .viewArea = {0, 120, 320, 120},
        .shotChargeMeter = {160, 114, 11, 3},
        .dosSavedGameLayout = {"FAKE", "1.0", {}, {}},
        .explosionKind = FakeKind::Explosion,
        .explodingWallKind = FakeKind::ExplodingWall,
        .playerKind = FakeKind::Player,
        .actorDefinitions = &definitions,
        .sounds = {},
        .placement = nullptr,
        .floorClearMarker = 0,
        .rules = RulesOf(gameId),
    };
    // The sound array is value-initialised by the braces above; fill then puts NoSound in every
    // slot.
    content.sounds.fill(NoSound);
    return content;
}

} // namespace

// definitions is declared before contentRecord, so it is already built when MakeFakeContent stores
// its address.
FakeGameRecords::FakeGameRecords(int32_t gameId, IRenderer* renderer)
    : definitions(MakeFakeActorDefinitions()), contentRecord(MakeFakeContent(definitions, gameId)),
      drawTarget(renderer)
{
    editionRow.id = static_cast<GameId>(gameId);
    editionRow.name = "Fake";
    editionRow.title = "Fake Game";
    editionRow.extraMenu = &extraMenuContent;
    editionRow.content = &contentRecord;
    if (!drawTarget) {
        ownRenderer = std::make_unique<RecordingRenderer>();
        drawTarget = ownRenderer.get();
    }
}

FakeGameRecords::~FakeGameRecords() = default;

// Bases are built in declaration order, so FakeGameRecords has already set editionRow and
// drawTarget when GameBase receives them.
FakeGame::FakeGame(int32_t gameId, IRenderer* renderer)
    : FakeGameRecords(gameId, renderer),
      GameBase(editionRow, {}, drawTarget, std::make_unique<FakeSavedGameConverter>())
{
    // Made with the game, as FakeGameWithGraphics makes its own, rather than among the running
    // game's first allocations.
    GetGraphicsArchive();
}

void FakeGame::SetId(int32_t id)
{
    editionRow.id = static_cast<GameId>(id);
    contentRecord.rules = RulesOf(id);
}

FakeGame::~FakeGame() = default;

void FakeGame::SetMapLevels(const std::vector<MapArchiveWriter::Level>& levels)
{
    // The old archive is released before forgedMap is replaced, because it refers into the forged
    // layout and file that are about to be freed.
    ReleaseMapArchive();
    forgedMap = MapArchiveWriter::Forge(levels, "GAMEMAPS.TST");
}

const MapArchiveLayout& FakeGame::GetMapLayout()
{
    // A map set by SetMapLevels is kept; otherwise the default of three levels is forged here,
    // once.
    if (!forgedMap)
        forgedMap = MapArchiveWriter::Forge(3, false, "GAMEMAPS.TST");
    return forgedMap->layout;
}

std::unique_ptr<MapArchive> FakeGame::OpenMapArchive()
{
    // GetMapLayout comes first because it creates forgedMap when none exists; reading
    // forgedMap->file before that would dereference null.
    const MapArchiveLayout& layout = GetMapLayout();
    return std::make_unique<MapArchive>(layout, forgedMap->file);
}

std::unique_ptr<GraphicsArchive> FakeGame::OpenGraphicsArchive()
{
    const GraphicsArchiveWriter::Forged& forged = ForgedGraphics();
    // Every fake game shares one forged graphics file, but each archive draws through this game's
    // own renderer.
    return std::make_unique<GraphicsArchive>(forged.layout, forged.file, GetRenderer());
}

std::unique_ptr<AudioArchive> FakeGame::OpenAudioArchive()
{
    return std::make_unique<AudioArchive>(Sounds().layout, Sounds().file);
}

std::unique_ptr<IIntroView> FakeGame::CreateIntroView() { return std::make_unique<NotingIntroView>(*this); }

void FakeGame::ClearRecords()
{
    sounds.clear();
    drawCalls.clear();
    audioPlayer.ClearCalls();
}

void FakeGame::PlaceObject(Level& level, uint16_t x, uint16_t y, uint16_t value, int32_t difficulty)
{
    // A floor value of 0 places nothing, so the zero spawn codes in the kind table never match.
    if (value == 0)
        return;
    for (const auto& [id, definition] : definitions) {
        bool placedHere = false;
        // The codes of this difficulty and of every easier one count. At difficulty 1, a value
        // equal to spawnCodes[0] or spawnCodes[1] places the kind; the d < 3 bound keeps any
        // higher difficulty inside the three codes.
        for (int32_t d = 0; d <= difficulty && d < 3; d++)
            placedHere = placedHere || definition.spawnCodes[static_cast<size_t>(d)] == value;
        if (placedHere) {
            // The actor is centred on its tile, e.g. tile (3, 7) gives (3.5, 7.5), and the first
            // kind that matches wins.
            level.SetBlockingActor(x, y, std::make_unique<Actor>(x + 0.5f, y + 0.5f, 0, definition));
            return;
        }
    }
}

void FakeGame::DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory&, uint16_t, float,
                             uint8_t, uint16_t, uint32_t)
{
    // Only health and status text go into the record; the other arguments are ignored.
    drawCalls.push_back("DrawStatusBar(" + std::to_string(health) + "," + statusText + ")");
}

void FakeGame::DrawScrollPage(uint8_t scrollIndex)
{
    drawCalls.push_back("DrawScrollPage(" + std::to_string(scrollIndex) + ")");
}

void FakeGame::DrawEndingPicture()
{
    drawCalls.emplace_back("DrawEndingPicture");
}

std::unique_ptr<IMenu> FakeGame::CreateMenu(Settings&, PlayerInput&, std::vector<std::string>&, DosSavedGameList*)
{
    auto created = std::make_unique<FakeMenu>();
    menu = created.get();
    return created;
}

void FakeGame::DrawHelpPage()
{
    drawCalls.emplace_back("DrawHelpPage");
}

bool FakeGame::ProcessHelpPageInput(PlayerInput&)
{
    return true;
}
