/*
 * Checks what ActiveGame holds right after construction, built on a fake game and system whose
 * configuration folder is a temporary one. Also checks GameHasScrolls against actor definitions
 * with and without a scroll-giving animation.
 */
#include "engine/ActiveGame.h"
#include "platform/PlayerInput.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/engine/FakeGame.h"
#include "tests/support/engine/FakeSystem.h"

#include <gtest/gtest.h>


// Construction lists the game's saved games in its own folder of the configuration folder,
// starts on the title with no level and reads the map file before the first frame.
TEST(ActiveGameConstruction, StartsOnTheTitleWithTheGamesSavedGames)
{
    TempFolder config;
    std::filesystem::create_directories(config.Path() / "Fake");
    // Only the .sav files count as saved games. They come back without the extension and sorted,
    // so "second.sav" and "first.sav" give {"first", "second"}, and notes.txt is ignored.
    for (const char* name : {"second.sav", "first.sav", "notes.txt"})
        config.Write(std::string("Fake/") + name, "x");
    FakeSystem system(config.Path());
    FakeGame game;
    PlayerInput input;
    Settings settings;
    ActiveGame active(game, system, input, settings);

    EXPECT_EQ(active.GetState(), ActiveGameState::IntroTitle);
    EXPECT_EQ(active.GetLevel(), nullptr);
    ASSERT_NE(game.GetMenu(), nullptr);
    EXPECT_EQ(active.GetMenu(), game.GetMenu());
    EXPECT_EQ(active.GetSavedGamesFolder(), config.Path() / "Fake");
    EXPECT_EQ(active.GetSavedGameNames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(active.GetProgress().shownScroll, ActiveGame::NoScroll);
    EXPECT_EQ(active.GetPendingKeyIndex(), ActiveGame::NoKey);
}

TEST(ActiveGameConstruction, KnowsWhetherTheGameHandsOutScrolls)
{
    FakeGame game;
    EXPECT_FALSE(GameHasScrolls(game.GetActorDefinitions()));
    ActorDefinitionMap withScroll = game.GetActorDefinitions();
    // Giving the first definition a Touched animation whose step gives a scroll is enough to flip
    // the answer.
    withScroll.begin()->second.animations[ActorState::Touched] = {{{1, 1, ActorAction::GiveScroll}}, ActorState::Touched};
    EXPECT_TRUE(GameHasScrolls(withScroll));
}
