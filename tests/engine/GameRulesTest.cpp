// The running game behaves as its game's rule record says, whatever the game's id: each case
// gives one edition another game's value of one rule and sees the other game's behaviour.
#include "tests/support/engine/RunningGameHarness.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {

using State = ActiveGameState;
using HandMadeLevels::Hall;

// Game ids handed to FakeGame; each case gives one id's record another value of a single rule.
constexpr int32_t OsselFull = 1;
constexpr int32_t FirstGame = 4;

// F10 is held while the key is tapped and released only afterwards.
void Cheat(RunningGameHarness& run, int32_t key)
{
    run.Press(SDLK_F10);
    run.Tap(key);
    run.Release(SDLK_F10);
}

// The digit is read against the record's firstWarpNumber: with 1, key 1 reaches index 0; with 0,
// key 2 reaches index 2.
void Warp(RunningGameHarness& run, int32_t digitKey)
{
    Cheat(run, SDLK_w);
    run.Tap(digitKey);
    run.Tap(SDLK_RETURN);
}

bool HasSound(const FakeGame& game, const std::string& sound)
{
    const auto& sounds = game.GetSounds();
    // Only sounds recorded since the test's ClearRecords are looked at.
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

struct RuleCase {
    const char* name;
    int32_t gameId;
    std::function<void(GameRules&)> edit;
    // Plays from level 1 of three halls and checks what the edited rule makes happen.
    std::function<void(RunningGameHarness&)> check;
};

// Each rule is set both ways, one game per way, so the behaviour seen comes from the rule and not
// from the id.
const RuleCase ruleCases[] = {
    {"OsselWithTheNextLevelCheat", OsselFull, [](GameRules& r) { r.nextLevelCheat = true; },
     [](RunningGameHarness& run) {
         // Play starts at index 1, so the next-level cheat moves to index 2; without the rule the
         // level stays at 1.
         Cheat(run, SDLK_e);
         EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 2);
     }},
    {"FirstGameWithoutTheNextLevelCheat", FirstGame, [](GameRules& r) { r.nextLevelCheat = false; },
     [](RunningGameHarness& run) {
         Cheat(run, SDLK_e);
         EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 1);
     }},
    {"OsselWarpsCountingFromOne", OsselFull, [](GameRules& r) { r.firstWarpNumber = 1; },
     [](RunningGameHarness& run) {
         Warp(run, SDLK_1);
         EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 0);
     }},
    {"FirstGameWarpsCountingFromZero", FirstGame, [](GameRules& r) { r.firstWarpNumber = 0; },
     [](RunningGameHarness& run) {
         Warp(run, SDLK_2);
         EXPECT_EQ(run.CurrentLevel().GetLevelIndex(), 2);
     }},
    {"OsselWithoutTheHelpPage", OsselFull, [](GameRules& r) { r.helpPageOnF1 = false; },
     [](RunningGameHarness& run) {
         run.Tap(SDLK_F1);
         EXPECT_EQ(run.Active().GetState(), State::Playing);
     }},
    {"FirstGameWithTheHelpPage", FirstGame, [](GameRules& r) { r.helpPageOnF1 = true; },
     [](RunningGameHarness& run) {
         run.Tap(SDLK_F1);
         EXPECT_EQ(run.Active().GetState(), State::HelpPage);
     }},
    {"OsselWithASilentMenu", OsselFull, [](GameRules& r) { r.menuSounds = false; },
     [](RunningGameHarness& run) {
         run.Tap(SDLK_ESCAPE);
         ASSERT_TRUE(run.Menu().IsActive());
         EXPECT_FALSE(HasSound(run.Game(), "PlaySoundMenuToggled(1)"));
     }},
    {"FirstGameWithMenuSounds", FirstGame, [](GameRules& r) { r.menuSounds = true; },
     [](RunningGameHarness& run) {
         run.Tap(SDLK_ESCAPE);
         ASSERT_TRUE(run.Menu().IsActive());
         EXPECT_TRUE(HasSound(run.Game(), "PlaySoundMenuToggled(1)"));
     }},
    {"FirstGameWithALevelFix", FirstGame,
     [](GameRules& r) { r.levelFixes = {{2, false, 4, 5, 0x0123}, {1, false, 3, 3, 0x0456}}; },
     [](RunningGameHarness& run) {
         // Only the fix of the level started applies.
         EXPECT_EQ(run.CurrentLevel().GetFloorTile(3, 3), 0x0456);
         // The fix for index 2 is not applied while index 1 is played.
         EXPECT_NE(run.CurrentLevel().GetFloorTile(4, 5), 0x0123);
         // Key 3 reaching index 2 shows that this record's warps count from one.
         Warp(run, SDLK_3);
         ASSERT_EQ(run.CurrentLevel().GetLevelIndex(), 2);
         EXPECT_EQ(run.CurrentLevel().GetFloorTile(4, 5), 0x0123);
     }},
};

// Failure messages then name the case instead of printing its bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class RunningGameRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RunningGameRules, FollowTheRecordNotTheId)
{
    const RuleCase& c = GetParam();
    RunningGameHarness::Setup setup;
    setup.gameId = c.gameId;
    setup.levels = {Hall(10, 10, 5, 5), Hall(12, 12, 6, 6), Hall(8, 8, 3, 3)};
    // The edit runs on the game's rules before the harness starts anything; c stays valid because
    // GetParam's case lives for the whole test.
    setup.prepare = [&](FakeGame& game) { c.edit(game.Rules()); };
    RunningGameHarness run(setup);
    // The id is checked so the edited record is the one this edition answers from.
    ASSERT_EQ(run.Game().GetId(), static_cast<GameId>(c.gameId));
    // Starting at index 1 leaves room for both the next-level cheat and a warp to a higher index.
    run.StartPlaying(1);
    // Sounds and drawing from starting the level are cleared, so HasSound sees only what the check
    // causes.
    run.Game().ClearRecords();
    c.check(run);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(OneRuleChanged, RunningGameRules, ::testing::ValuesIn(ruleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

} // namespace

// A test that pretends to be an edition plays by that edition's own record.
TEST(FakeGameRules, AnEditionsIdBringsItsRules)
{
    FakeGame game(FirstGame);
    EXPECT_TRUE(game.GetRules().chargedShot);
    // SetId brings back the new id's record, and switching back to FirstGame brings chargedShot
    // back to true: an edit to the rules lasts only until the id changes.
    game.Rules().chargedShot = false;
    game.SetId(OsselFull);
    EXPECT_FALSE(game.GetRules().chargedShot);
    EXPECT_TRUE(game.GetRules().helpPageOnF1);
    game.SetId(FirstGame);
    EXPECT_TRUE(game.GetRules().chargedShot);
}
