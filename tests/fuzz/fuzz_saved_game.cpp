// The running game's saved-game loader on damaged input: the input is XORed into a saved
// game of a generated level with a player, grid and slot actors, fog of war, a running time
// stop and a score (an empty input is the intact file; a first byte of 0xFF cuts the file by
// the input's length, a longer input extends it), then loaded as the menu's load does and,
// when the load succeeds, drawn once and saved again. A load that ends the program, or that
// fails and still changes the level, is a finding.
#include "data/MapArchive.h"
#include "engine/ActiveGame.h"
#include "platform/Clock.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeGameWithGraphics.h"
#include "tests/support/engine/FakeSystem.h"

#include <cstdio>
#include <cstdlib>

namespace {

uint32_t FixedClock() { return 300000; }

struct Harness {
    FuzzRenderer renderer;
    TempFolder config;
    FakeSystem system{config.Path()};
    PlayerInput input;
    Settings settings;
    FakeGameWithGraphics game{renderer};
    std::unique_ptr<ActiveGame> active;
    std::vector<uint8_t> saved;

    Harness()
    {
        Clock::SetSource(&FixedClock);
        active = std::make_unique<ActiveGame>(game, system, input, settings);
        auto level = std::make_unique<Level>(std::move(*game.GetMapArchive()->GetLevelFromStart(1)));
        game.SpawnActors(*level, 2);
        const ActorDefinitionMap& kinds = game.GetActorDefinitions();
        level->SetPlayer(std::make_unique<Actor>(2.5f, 2.5f, 0, kinds.at(FakeKind::Player)));
        level->SetBlockingActor(3, 2, std::make_unique<Actor>(3.5f, 2.5f, 0, kinds.at(FakeKind::MeleeChaser)));
        level->SetBlockingActor(4, 3, std::make_unique<Actor>(4.5f, 3.5f, 0, kinds.at(FakeKind::Item)));
        level->AddNonBlockingActor(std::make_unique<Actor>(2.0f, 2.0f, 0, kinds.at(FakeKind::PlayerMissile)));
        level->AddNonBlockingActor(std::make_unique<Actor>(3.0f, 4.0f, 0, kinds.at(FakeKind::Explosion)));
        level->MarkTileVisible(2, 2);
        active->SetLevel(std::move(level));
        active->SetState(ActiveGameState::Playing);
        active->GetInventory().AddPotion();
        active->GetScore().AddPoints(1000);
        active->GetTimer().StartTimeStop();
        const std::filesystem::path path = config.Path() / "seed.sav";
        active->SaveGameFile(path);
        saved = ReadFileBytes(path);
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    std::vector<uint8_t> bytes = harness.saved;
    if (size > bytes.size())
        bytes.resize(size, 0);
    else if (size > 0 && data[0] == 0xFF)
        bytes.resize(bytes.size() - size);
    for (size_t i = 0; i < size && i < bytes.size(); i++)
        bytes[i] ^= data[i];
    RunFuzzInput([&] {
        ActiveGame& active = *harness.active;
        active.SetLevel(nullptr);
        // A damaged saved game is refused and changes nothing; ending the program over one is
        // a finding.
        bool loaded = false;
        try {
            loaded = active.LoadSavedGameData(bytes, "fuzz.sav");
        } catch (const FuzzFatal& fatal) {
            std::fprintf(stderr, "A saved game ended the program: %s\n", fatal.what());
            std::abort();
        }
        if (loaded != (active.GetLevel() != nullptr))
            std::abort();
        if (!loaded)
            return;
        active.Draw(harness.renderer);
        harness.renderer.ClearCalls();
        active.SaveGameFile(harness.config.Path() / "again.sav");
    });
    return 0;
}
