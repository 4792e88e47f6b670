// Starting the chosen edition's game: an edition that makes no game object ends in the fatal
// error path naming it, never in a silent exit.
#include "platform/app/GameStart.h"

#include "engine/IGame.h"
#include "games/GameEditions.h"
#include "tests/support/FatalErrorTrap.h"
#include "tests/support/LogMessages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<IGame> MakeNothing(const GameEdition&, const std::filesystem::path&, const std::filesystem::path&,
                                   IRenderer*)
{
    return nullptr;
}

TEST(GameStart, AnEditionThatMakesNoGameIsAFatalErrorNamingIt)
{
    TempFolder folder;
    for (const GameEdition& real : GetGameEditions()) {
        SCOPED_TRACE(real.name);
        const std::string expected = std::string("Failed to start ") + real.name + ": this edition has no game to run";
        for (GameFactory factory : {&MakeNothing, static_cast<GameFactory>(nullptr)}) {
            GameEdition edition = real;
            edition.factory = factory;
            const size_t count = MessageCount();
            const auto start = [&] { CreateChosenGame(&edition, edition.id, folder.Path(), folder.Path(), nullptr); };
            EXPECT_EQ(CatchFatal(start), expected);
            EXPECT_EQ(MessagesSince(count), std::vector<std::string>{"FATAL ERROR: " + expected});
        }
        // The edition's own factory makes its game.
        std::unique_ptr<IGame> game;
        EXPECT_EQ(CatchFatal([&] { game = CreateChosenGame(&real, real.id, folder.Path(), folder.Path(), nullptr); }),
                  "");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->GetId(), real.id);
    }
    EXPECT_EQ(CatchFatal([] { CreateChosenGame(nullptr, GameId::None, "", "", nullptr); }),
              "Failed to start the game: no edition has the game id 5");
}

} // namespace
