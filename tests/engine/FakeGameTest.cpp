#include "tests/support/engine/FakeGame.h"

#include "audio/AudioArchive.h"
#include "data/GraphicsArchive.h"
#include "engine/GameRules.h"
#include "engine/IIntroView.h"
#include "engine/Level.h"
#include "games/GameEditions.h"
#include "tests/support/engine/TestLevels.h"

#include <gtest/gtest.h>

// The fake stands in for the games in the running game's tests, so its own rules are pinned.
TEST(FakeGameTest, SpawnsThePlayerAndTheKindsOfEachDifficultysCodes)
{
    FakeGame game;
    LevelPlanes planes = TestLevels::Walled(8, 6);
    const auto floor = [&](uint16_t x, uint16_t y, uint16_t code) { planes.floorPlane[y * 8u + x] = code; };
    floor(1, 1, 3);     // player start facing 180
    floor(2, 1, 5);     // item at every difficulty
    floor(3, 1, 24);    // melee chaser from difficulty 1
    floor(4, 1, 45);    // ranged shooter from difficulty 2
    floor(5, 1, 0x105); // a code with a high byte places nothing
    floor(6, 4, 2);     // a later start wins

    for (int32_t difficulty = 0; difficulty < 3; difficulty++) {
        Level level{LevelPlanes(planes)};
        game.SpawnActors(level, difficulty);
        ASSERT_NE(level.GetPlayer(), nullptr);
        EXPECT_EQ(level.GetPlayer()->GetX(), 6.5f);
        EXPECT_EQ(level.GetPlayer()->GetY(), 4.5f);
        EXPECT_EQ(level.GetPlayer()->GetAngle(), 90.0f);
        EXPECT_EQ(level.GetBlockingActor(2, 1)->GetDefinition().id, FakeKind::Item);
        EXPECT_EQ(level.GetBlockingActor(3, 1) != nullptr, difficulty >= 1);
        EXPECT_EQ(level.GetBlockingActor(4, 1) != nullptr, difficulty >= 2);
        EXPECT_EQ(level.GetBlockingActor(5, 1), nullptr);
        EXPECT_EQ(level.GetBlockingActor(1, 1), nullptr);
    }
}

TEST(FakeGameTest, RecordsSoundsAndHandsOutItsMapFileAndSpecialKinds)
{
    FakeGame game(4);
    EXPECT_EQ(game.GetId(), GameId::Gravlund3D);
    game.SetId(2);
    EXPECT_EQ(game.GetId(), GameId::Wyrmfallow);
    game.PlaySoundShotFired();
    game.PlaySoundPlayerHurt(33);
    game.PlaySoundFootstep(false);
    game.DrawScrollPage(3);
    EXPECT_EQ(game.GetSounds(), (std::vector<std::string>{"PlaySoundShotFired", "PlaySoundPlayerHurt(33)",
                                                          "PlaySoundFootstep(0)"}));
    EXPECT_EQ(game.GetDrawCalls(), std::vector<std::string>{"DrawScrollPage(3)"});
    game.ClearRecords();
    EXPECT_TRUE(game.GetSounds().empty());

    EXPECT_EQ(game.GetPlayerActorDefinition().projectileId, FakeKind::PlayerMissile);
    EXPECT_EQ(game.GetExplosionActorDefinition().id, FakeKind::Explosion);
    EXPECT_EQ(game.GetExplodingWallActorDefinition().id, FakeKind::ExplodingWall);
    MapArchive* archive = game.GetMapArchive();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive, game.GetMapArchive());
    EXPECT_EQ(archive->GetNumberOfLevels(), 3);
    const Level level(std::move(*archive->GetLevelFromStart(2)));
    EXPECT_EQ(level.GetWidth(), MapArchiveWriter::MakeLevel(2, false).width);
}

// Like a real game it hands out every archive, the audio player and the intro view, each made
// once and kept, so the running game never meets a missing one.
TEST(FakeGameTest, HandsOutEveryArchiveItsAudioPlayerAndIntroViewOnceMade)
{
    FakeGame game;
    GraphicsArchive* graphics = game.GetGraphicsArchive();
    AudioArchive* sounds = game.GetAudioArchive();
    ASSERT_NE(graphics, nullptr);
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(game.GetAudioPlayer(), nullptr);
    ASSERT_NE(game.GetIntroView(), nullptr);
    EXPECT_EQ(game.GetGraphicsArchive(), graphics);
    EXPECT_EQ(game.GetAudioArchive(), sounds);
    EXPECT_NE(graphics->GetFont(3), nullptr);
    EXPECT_NE(sounds->GetPcSpeakerSound(0), nullptr);

    // Its intro view draws nothing and records nothing among the game's drawing.
    game.GetIntroView()->DrawIntroduction(100);
    EXPECT_TRUE(game.GetDrawCalls().empty());
}

// The fake is a game base over records of its own: what a test changes in them is what the
// game answers, as a real game answers from its edition's row and content record.
TEST(FakeGameTest, AnswersFromTheRecordsATestChanges)
{
    FakeGame game(1);
    const IGame& asked = game;
    game.Rules().firstWarpNumber = 7;
    EXPECT_EQ(asked.GetRules().firstWarpNumber, 7);
    game.SetId(4);
    EXPECT_EQ(asked.GetId(), GameId::Gravlund3D);
    EXPECT_EQ(asked.GetRules().firstWarpNumber, FindGameEdition(GameId::Gravlund3D)->content->rules.firstWarpNumber);

    game.Definitions().at(FakeKind::Player).projectileId = FakeKind::ChargedMissile;
    EXPECT_EQ(&asked.GetActorDefinitions(), &game.Definitions());
    EXPECT_EQ(asked.GetPlayerActorDefinition().projectileId, FakeKind::ChargedMissile);
    game.SetWallTileSequences({{1, 2, 1}});
    EXPECT_EQ(asked.GetWallTileSequences(), (WallTileSequences{{1, 2, 1}}));
    EXPECT_EQ(asked.GetName(), "Fake Game");
    EXPECT_EQ(asked.GetSavedGameSubfolderName(), "Fake");
    EXPECT_EQ(asked.GetExtraMenuContent().pageFiles, std::vector<std::string>{"HINT01.HNT"});

    // A new map file replaces the archive made over the old one.
    ASSERT_EQ(game.GetMapArchive()->GetNumberOfLevels(), 3);
    game.SetMapLevels({MapArchiveWriter::MakeLevel(0, 10, 12)});
    ASSERT_EQ(game.GetMapArchive()->GetNumberOfLevels(), 1);
    EXPECT_EQ(game.GetMapArchive()->GetLevelFromStart(0)->height, 12);
}
