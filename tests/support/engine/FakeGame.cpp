#include "tests/support/engine/FakeGame.h"

#include "audio/AudioArchive.h"
#include "data/GraphicsArchive.h"
#include "engine/Actor.h"
#include "engine/Level.h"
#include "engine/GameContent.h"
#include "games/GameEditions.h"
#include "gui/IMenu.h"
#include "tests/support/RecordingRenderer.h"
#include "tools/forge/GraphicsArchiveWriter.h"
#include "tools/forge/SoundArchiveWriter.h"
#include "tools/forge/SyntheticSounds.h"

namespace {

// The rules of the edition a test pretends to be, so a test of one game's behaviour runs
// under that game's real rules.
GameRules RulesOf(int32_t gameId)
{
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
        offsets = SoundArchiveWriter::PackOffsets(content, dictionary, SoundCount, true);
        layout = AudioArchiveLayout{"AUDIO.TST", &offsets, dictionary.data(), SoundCount, true};
        file = SoundArchiveWriter::Write(layout, content);
    }
    HuffmanDictionary dictionary{};
    std::vector<int32_t> offsets;
    AudioArchiveLayout layout{}; // points at the two fields above
    std::vector<uint8_t> file;
};

const ForgedSounds& Sounds()
{
    static const ForgedSounds forged;
    return forged;
}

} // namespace

FakeGame::FakeGame(int32_t gameId, IRenderer* renderer)
    : gameId(static_cast<GameId>(gameId)), rules(RulesOf(gameId)), definitions(MakeFakeActorDefinitions()),
      renderer(renderer)
{
    if (!this->renderer) {
        ownRenderer = std::make_unique<RecordingRenderer>();
        this->renderer = ownRenderer.get();
    }
    // Made with the game, as FakeGameWithGraphics makes its own, rather than among the running
    // game's first allocations.
    GetGraphicsArchive();
}

void FakeGame::SetId(int32_t id)
{
    gameId = static_cast<GameId>(id);
    rules = RulesOf(id);
}

FakeGame::~FakeGame() = default;

void FakeGame::SetMapLevels(const std::vector<MapArchiveWriter::Level>& levels)
{
    mapArchive.reset();
    forgedMap = MapArchiveWriter::Forge(levels, "GAMEMAPS.TST");
}

const MapArchiveLayout& FakeGame::GetMapLayout()
{
    if (!forgedMap)
        forgedMap = MapArchiveWriter::Forge(3, false, "GAMEMAPS.TST");
    return forgedMap->layout;
}

MapArchive* FakeGame::GetMapArchive()
{
    if (!mapArchive) {
        const MapArchiveLayout& layout = GetMapLayout();
        mapArchive = std::make_unique<MapArchive>(layout, forgedMap->file);
    }
    return mapArchive.get();
}

GraphicsArchive* FakeGame::GetGraphicsArchive()
{
    if (!graphicsArchive) {
        const GraphicsArchiveWriter::Forged& forged = ForgedGraphics();
        graphicsArchive = std::make_unique<GraphicsArchive>(forged.layout, forged.file, renderer);
    }
    return graphicsArchive.get();
}

AudioArchive* FakeGame::GetAudioArchive()
{
    if (!audioArchive)
        audioArchive = std::make_unique<AudioArchive>(Sounds().layout, Sounds().file);
    return audioArchive.get();
}

void FakeGame::ClearRecords()
{
    sounds.clear();
    drawCalls.clear();
    audioPlayer.ClearCalls();
}

void FakeGame::SpawnActors(Level& level, int32_t difficulty)
{
    auto player = std::make_unique<Actor>(0.0f, 0.0f, 0, GetPlayerActorDefinition());
    Actor& placed = *player;
    level.SetPlayer(std::move(player));
    for (uint16_t y = 0; y < level.GetHeight(); y++) {
        for (uint16_t x = 0; x < level.GetWidth(); x++) {
            const uint16_t code = level.GetFloorTile(x, y);
            if (code >= 1 && code <= 4) {
                placed.SetX(x + 0.5f);
                placed.SetY(y + 0.5f);
                placed.SetAngle(static_cast<float>(code - 1) * 90.0f);
                continue;
            }
            if (code == 0)
                continue;
            for (const auto& [id, definition] : definitions) {
                bool placedHere = false;
                for (int32_t d = 0; d <= difficulty && d < 3; d++)
                    placedHere = placedHere || definition.spawnCodes[static_cast<size_t>(d)] == code;
                if (placedHere) {
                    level.SetBlockingActor(x, y, std::make_unique<Actor>(x + 0.5f, y + 0.5f, 0, definition));
                    break;
                }
            }
        }
    }
}

const ActorDefinition& FakeGame::GetExplosionActorDefinition() const
{
    return definitions.at(FakeKind::Explosion);
}

const ActorDefinition& FakeGame::GetExplodingWallActorDefinition() const
{
    return definitions.at(FakeKind::ExplodingWall);
}

const ActorDefinition& FakeGame::GetPlayerActorDefinition() const
{
    return definitions.at(FakeKind::Player);
}

void FakeGame::DrawStatusBar(uint16_t health, const std::string& statusText, const PlayerInventory&, uint16_t, float,
                             uint8_t, uint16_t, uint32_t)
{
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
