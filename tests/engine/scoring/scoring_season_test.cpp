// Scoring, counting, steal chances and weather on two clubs of a bundled season.
#include <gtest/gtest.h>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "engine/scoring/scoring.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;

// The 1927 American League: the Yankees (5) bat against Boston (1) at home.
class ScoringSeasonTest : public halvar::testing::FreshStateTest {
 protected:
  // A failed ASSERT returns from SetUp at once and gtest then skips the test body, so no test runs
  // on a season that did not start.
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    ASSERT_TRUE(season_.Start(5, 1));
    GameState& g = TheGame();
    g.BatterHand = 2;
    g.PitcherHand = 2;
    engine::TheGame().Today.month = 6;
    // The fixed seed makes every run draw the same numbers, so the weather test below checks one
    // repeatable day.
    formulas::SeedRandom(11);
  }
  // The side is the team slot of the game, not the club number. The reference is to the loaded
  // record itself, so the counts the engine adds show up here.
  static records::PlayerRecord& P(int side, int player) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
  }
  halvar::testing::SeasonGame season_;
};

TEST_F(ScoringSeasonTest, ASingleScoresTheRunnerFromSecondAndCountsTheAtBat) {
  GameState& g = TheGame();
  const int runner = g.BattingOrder[1][1];
  const int batter = g.BattingOrder[1][2];
  const int pitcher = g.CurrentPitcher;
  // Player number 0 would mean an unfilled slot, and the counts below would then be compared on
  // the wrong record.
  ASSERT_GT(runner, 0);
  ASSERT_GT(pitcher, 0);
  g.CurrentBatter = batter;
  g.PlateAppearanceBatter = batter;
  g.ResultCode = ResultCode::Single;
  g.RunnerOnBase[2] = runner;
  g.ResponsiblePitcher[2] = g.ChargedPitcher[2] = pitcher;
  // This text has to agree with RunnerOnBase, which is filled by hand here: a runner in slot 2
  // alone gives "2".
  g.BasesOccupied = "2";
  // These lines already hold season figures, so the test compares them with their value before the
  // play. The lines checked against a plain 1 start the game at zero.
  const int runsBefore = P(1, runner).BattingExtra(2).Get(be::Runs);
  const int atBatsBefore = P(1, batter).Batting(5).Get(bl::AtBats);
  // Each call moves the man in slot BaseNumber up by one, so slots 2 and 3 take the runner from
  // second to slot 4, where the run is recorded.
  for (int slot : {2, 3}) {
    g.BaseNumber = slot;
    AdvanceRunnerOneBase();
  }
  g.BaseNumber = 4;
  RecordScoringPlay();
  CountAtBat();
  EXPECT_EQ(g.RunsBySide[1], 1);
  EXPECT_TRUE(halvar::testing::GameStateIsValid());
  EXPECT_EQ(P(1, runner).BattingExtra(2).Get(be::Runs), runsBefore + 1);
  EXPECT_EQ(P(1, runner).BattingExtra(3).Get(be::Runs), 1);
  EXPECT_EQ(P(2, pitcher).Pitching(3).Get(pl::EarnedRuns), 1);
  EXPECT_EQ(P(1, batter).Batting(6).Get(bl::RunsBattedIn), 1);
  EXPECT_EQ(P(1, batter).Batting(5).Get(bl::AtBats), atBatsBefore + 1);
  EXPECT_EQ(P(1, batter).Batting(6).Get(bl::AtBats), 1);
  const std::string name = platform::Trim(P(1, runner).Get(records::player::LastName));
  EXPECT_EQ(g.GameNoteText[1], "singled scoring " + name);
}

TEST_F(ScoringSeasonTest, TheHomeParkGivesAGameWeather) {
  GameState& g = TheGame();
  // A start value outside the accepted range makes the test fail if the generator leaves the
  // temperature alone.
  g.Temperature = -1;
  GenerateGameWeather();
  EXPECT_GT(g.Temperature, 25);
  EXPECT_LT(g.Temperature, 110);
  EXPECT_GE(g.WindSpeed, 0);
  EXPECT_FALSE(WindWords().empty());
  EXPECT_FALSE(g.Precipitation.empty());
  EXPECT_FALSE(Finder().SkyCondition.empty());
}

TEST_F(ScoringSeasonTest, RealRunnersGetChancesInRange) {
  GameState& g = TheGame();
  for (int base = 1; base <= 3; ++base) g.RunnerOnBase[static_cast<std::size_t>(base)] = g.BattingOrder[1][static_cast<std::size_t>(base)];
  // The chances depend on random draws, so fifty seeds are tried on real records, where the
  // ratings are not chosen by the test.
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    formulas::SeedRandom(seed);
    SetRunnerStealChances();
    for (std::size_t base = 1; base <= 3; ++base) {
      EXPECT_GE(g.StealSuccessChance[base], 0);
      EXPECT_LE(g.StealSuccessChance[base], 98);
    }
  }
}

}  // namespace
}  // namespace halvar::engine
