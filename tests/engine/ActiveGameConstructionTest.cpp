#include "engine/ActiveGame.h"
#include "platform/ISystem.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeGame.h"

#include <gtest/gtest.h>

namespace {

class ListingSystem : public ISystem {
public:
    explicit ListingSystem(std::filesystem::path folder) : folder(std::move(folder)) {}
    const std::filesystem::path& GetConfigurationFolder() const override { return folder; }
    void ListSavedGames(const std::filesystem::path& listed, std::vector<std::string>& names) const override
    {
        listedFolder = listed;
        names = {"first", "second"};
    }
    bool CreateFolder(const std::filesystem::path&) const override { return true; }
    std::string GetPlatformName() const override { return "Test"; }

    mutable std::filesystem::path listedFolder;

private:
    std::filesystem::path folder;
};

}

// Construction lists the game's saved games in its own folder of the configuration folder,
// starts on the title with no level and reads the map file before the first frame.
TEST(ActiveGameConstruction, StartsOnTheTitleWithTheGamesSavedGames)
{
    TempFolder config;
    ListingSystem system(config.Path());
    FakeGame game;
    PlayerInput input;
    Settings settings;
    ActiveGame active(game, system, input, settings);

    EXPECT_EQ(active.GetState(), ActiveGameState::IntroTitle);
    EXPECT_EQ(active.GetLevel(), nullptr);
    EXPECT_EQ(system.listedFolder, config.Path() / "Fake");
    EXPECT_EQ(active.GetSavedGamesFolder(), config.Path() / "Fake");
    EXPECT_EQ(active.GetSavedGameNames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(active.GetShownScroll(), ActiveGame::NoScroll);
    EXPECT_EQ(active.GetPendingKeyIndex(), ActiveGame::NoKey);
}

TEST(ActiveGameConstruction, KnowsWhetherTheGameHandsOutScrolls)
{
    FakeGame game;
    EXPECT_FALSE(GameHasScrolls(game.GetActorDefinitions()));
    ActorDefinitionMap withScroll = game.GetActorDefinitions();
    withScroll.begin()->second.animations[ActorState::Touched] = {{{1, 1, ActorAction::GiveScroll}}, ActorState::Touched};
    EXPECT_TRUE(GameHasScrolls(withScroll));
}
