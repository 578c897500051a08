// The result finder's match-up inputs: era rows and their fallbacks, the
// game-era season, hands, seasons, samples, the working lines and the pitcher-role factor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/finder/setup_fixture.h"

namespace halvar::engine {
namespace {

using namespace halvar::engine::testing;

class FinderSetupTest : public FinderSetupFixture {};

TEST_F(FinderSetupTest, EraRowsFallBackToUsableSeasons) {
  SetEra(1876, 1, 260, 30);
  SetEra(1980, 1, 255, 90);
  SetEra(1990, 2, 0, 0);  // a season with no rates
  struct Case {
    int year, league;
    double hits;
    bool noted;
  } cases[] = {
      {1950, 1, 250, false},  // as asked
      {1872, 1, 260, true},   // before the table: its first year
      {1950, 7, 250, true},   // an empty league: league 1 of the year
      {1950, 0, 250, true},   // no league at all
      {1990, 2, 255, true},   // no rates in that year anywhere: the nearest year's league 1
      {2300, 1, 255, true},   // past the table: its last year, then the nearest year with rates
  };
  for (const Case& c : cases) {
    std::string note;
    const auto& row = MatchupEraRow(c.year, c.league, &note);
    EXPECT_DOUBLE_EQ(row.Get(era::Hits), c.hits) << c.year << "/" << c.league;
    EXPECT_EQ(!note.empty(), c.noted) << c.year << "/" << c.league << ": " << note;
  }
}

TEST_F(FinderSetupTest, GameEraSeasons) {
  struct Case {
    int rule, year, league;
  } cases[] = {{0, 0, 1}, {1, 0, 1}, {2, 1876, 1}, {3, 1876, 2}, {4, 1877, 1}, {251, 2000, 2}};
  for (const Case& c : cases) {
    int y = -1, l = -1;
    GameEraSeasonOf(c.rule, y, l);
    EXPECT_EQ(y, c.year) << c.rule;
    EXPECT_EQ(l, c.league) << c.rule;
  }
}

TEST_F(FinderSetupTest, HandsOfTheMatchup) {
  struct Case {
    const char* bats;
    const char* throws;
    int batterHand, pitcherHand;
    const char* hands;
  } cases[] = {
      {"L", "R", 1, 2, "LR"}, {"R", "L", 2, 1, "RL"},
      {"S", "L", 2, 1, "RL"},  // a switch hitter bats right against a left-hander
      {"B", "R", 1, 2, "LR"},
  };
  for (const Case& c : cases) {
    Batter().Set(pl::Bats, c.bats);
    Pitcher().Set(pl::Throws, c.throws);
    SetMatchupInputs();
    EXPECT_EQ(TheGame().BatterHand, c.batterHand) << c.bats << c.throws;
    EXPECT_EQ(TheGame().PitcherHand, c.pitcherHand) << c.bats << c.throws;
    EXPECT_EQ(Finder().MatchupHands, c.hands);
  }
  // A blank throwing letter keeps the hand of the last match-up.
  Pitcher().Set(pl::Throws, " ");
  Batter().Set(pl::Bats, "R");
  SetMatchupInputs();
  EXPECT_EQ(TheGame().PitcherHand, 2);
  EXPECT_EQ(Finder().MatchupHands, "R ");
  EXPECT_EQ(Finder().BatterName, "Batsman");
  EXPECT_EQ(Finder().PitcherName, "Hurler");
  EXPECT_EQ(Finder().FielderName, "Backstop");
}

TEST_F(FinderSetupTest, MissingAndProjectionSeasons) {
  Batter().Set(pl::Year, 1850);
  SetMatchupInputs();
  EXPECT_EQ(Finder().BatterYear, 2010);
  EXPECT_EQ(Finder().BatterLeague, 1);
  EXPECT_EQ(Finder().PitcherYear, 1950);

  Batter().Set(pl::Year, 1872);  // kept: the era table reads it at 1876 or nearer
  Batter().Set(pl::League, 0);
  SetMatchupInputs();
  EXPECT_EQ(Finder().BatterYear, 2010);  // no league: a season of its own

  Batter().Set(pl::Year, 1873);
  Batter().Set(pl::League, 1);
  SetMatchupInputs();
  EXPECT_EQ(Finder().BatterYear, 1873);
  EXPECT_NE(Finder().EraFallbackNote, "");
  EXPECT_GT(Finder().BatterEraPlateAppearances, 1000);  // the 1950 row's walks stand in

  league::League().folders.LeagueFolder = "C:\\Leagues\\2016 Projection\\";
  Batter().Set(pl::Year, 2015);
  Pitcher().Set(pl::Year, 2015);
  SetMatchupInputs();
  EXPECT_EQ(Finder().BatterYear, 2014);
  EXPECT_EQ(Finder().PitcherYear, 2014);
  Batter().Set(pl::Year, 2016);
  SetMatchupInputs();
  EXPECT_EQ(Finder().BatterYear, 2016);
}

TEST_F(FinderSetupTest, SamplesAndOverUse) {
  // 10 working plate appearances against right-handers, 40 used in the replay.
  SetLine(Batter().BattingVsRight(1), 9, 3, 1);
  SetLine(Batter().BattingVsLeft(1), 200, 50, 20);
  SetLine(Batter().BattingVsRight(2), 38, 10, 2);
  SetMatchupInputs();
  EXPECT_DOUBLE_EQ(Finder().BatterSample, 16);  // 10 x 1.3 + 3

  league::League().rules.LeagueRules.Set(lr::AlternateRealityRatings, 1);
  SetMatchupInputs();
  EXPECT_DOUBLE_EQ(Finder().BatterWorkingLine.AtBats, 1000);  // ratings build the line
}

TEST_F(FinderSetupTest, HitByPitchRatesAndDenominators) {
  SetMatchupInputs();
  EXPECT_DOUBLE_EQ(Finder().BatterHbpRate, 0.006);
  EXPECT_DOUBLE_EQ(Finder().BatterEraPlateAppearances, 80 + 1000 + 6);
  SetEra(1985, 1, 260, 85);
  Batter().Set(pl::Year, 1985);
  SetMatchupInputs();
  EXPECT_DOUBLE_EQ(Finder().BatterHbpRate, 0.009);
  SetEra(1985, 1, 260, 85, 7);
  SetMatchupInputs();
  EXPECT_DOUBLE_EQ(Finder().BatterHbpRate, 0.007);
  EXPECT_DOUBLE_EQ(Finder().PitcherHbpRate, 0.006);  // the pitcher's own season
}

TEST_F(FinderSetupTest, GenericSplitsAndSplitLines) {
  // 300 real plate appearances; "10" asks for 500 before real splits count.
  league::League().rules.LeagueRules.Set(lr::GenericSplit, 10);
  Batter().Set(pl::Bats, "L");
  Pitcher().Set(pl::Throws, "L");
  SetLine(Batter().BattingVsLeft(1), 80, 20, 10, 20);
  SetLine(Batter().BattingVsRight(1), 190, 60, 20, 30);
  SetMatchupInputs();
  const MatchupLine& b = Finder().BatterWorkingLine;
  EXPECT_DOUBLE_EQ(Finder().BatterRealPlateAppearances, 300);
  EXPECT_DOUBLE_EQ(b.AtBats, 270);
  EXPECT_DOUBLE_EQ(b.Hits, 80 * 0.86);
  EXPECT_DOUBLE_EQ(b.Walks, 30 * 0.86);
  EXPECT_DOUBLE_EQ(b.Strikeouts, 50 / 0.86);

  // Under "Never" the real line against the hand counts from 21 plate appearances.
  league::League().rules.LeagueRules.Set(lr::GenericSplit, 0);
  struct Case {
    int left, right;
    double atBats;
  } cases[] = {{10, 10, 20}, {11, 10, 11}};
  for (const Case& c : cases) {
    SetLine(Batter().BattingVsLeft(1), c.left, 0, 0);
    SetLine(Batter().BattingVsRight(1), c.right, 0, 0);
    SetMatchupInputs();
    EXPECT_DOUBLE_EQ(Finder().BatterWorkingLine.AtBats, c.atBats) << c.left + c.right;
  }
}

TEST_F(FinderSetupTest, EmptyLinesNeverDivideByZero) {
  SetMatchupInputs();
  EXPECT_DOUBLE_EQ(Finder().BatterWorkingLine.AtBats, 1);
  EXPECT_DOUBLE_EQ(Finder().PitcherWorkingLine.AtBats, 1);
  EXPECT_DOUBLE_EQ(Finder().BatterSample, 1);
  EXPECT_DOUBLE_EQ(Finder().PitcherSample, 1);
}

TEST_F(FinderSetupTest, EmptyRightHandedSplitIsFilledFromTheTotals) {
  auto totals = Batter().RealBattingTotals();
  totals.Set(bl::AtBats, 500);
  totals.Set(bl::Hits, 150);
  SetLine(Batter().BattingVsLeft(1), 150, 40, 0);
  SetMatchupInputs();
  EXPECT_EQ(Batter().BattingVsRight(1).Get(bl::AtBats), 350);
  EXPECT_EQ(Batter().BattingVsRight(1).Get(bl::Hits), 110);
  EXPECT_DOUBLE_EQ(Finder().BatterWorkingLine.AtBats, 350);  // read after the fill
}

// The fill is the game formulas' own: a pitcher with no real home runs
// allowed keeps his right-handed count, and a left-handed line above the
// total (bad data) leaves the real totals as they are instead of raising them.
TEST_F(FinderSetupTest, EmptyRightHandedSplitKeepsTheHomeRunGuard) {
  auto totals = Pitcher().RealPitchingTotals();
  totals.Set(bl::AtBats, 400);
  totals.Set(bl::Hits, 90);
  totals.Set(bl::HomeRuns, 0);
  auto left = Pitcher().PitchingAllowedVsLeft(1);
  left.Set(bl::AtBats, 150);
  left.Set(bl::Hits, 100);  // more than the total
  left.Set(bl::HomeRuns, 4);
  SetMatchupInputs();
  const auto right = Pitcher().PitchingAllowedVsRight(1);
  EXPECT_EQ(right.Get(bl::AtBats), 250);
  EXPECT_EQ(right.Get(bl::Hits), 0);
  EXPECT_EQ(right.Get(bl::HomeRuns), 0);
  EXPECT_EQ(Pitcher().RealPitchingTotals().Get(bl::Hits), 90);
  EXPECT_EQ(Pitcher().RealPitchingTotals().Get(bl::HomeRuns), 0);
}

TEST_F(FinderSetupTest, FieldingTeamKindAndRoleFactor) {
  GameState& g = TheGame();
  for (int pos = 2; pos <= 9; ++pos) g.FieldersByPosition[2][static_cast<std::size_t>(pos)] = 2;
  Catcher().Set(pl::Year, 1950);
  struct Case {
    int used, starter, relief, closer;
    bool savePitcher;
    double factor;
  } cases[] = {
      {1, 0, 2, 2, false, 1.1},  {1, 1, 0, 0, false, 1.03}, {1, 2, 1, 0, false, 0.99}, {1, 2, 0, 0, false, 1.0},
      {2, 2, 2, 0, true, 1.1},   {2, 2, 2, 1, true, 1.03},  {2, 1, 2, 2, true, 1.0},   {2, 2, 0, 2, false, 1.1},
      {3, 1, 2, 0, false, 0.99}, {0, 0, 0, 0, false, 1.0},
  };
  for (const Case& c : cases) {
    g.PitchersUsedCount[2] = c.used;
    g.SavePitcher = c.savePitcher ? 1 : 0;
    Pitcher().Set(pl::StarterRating, c.starter);
    Pitcher().Set(pl::ReliefRating, c.relief);
    Pitcher().Set(pl::CloserRating, c.closer);
    Finder().HitsPer1000 = 200;
    ApplyPitcherRoleFactor();
    EXPECT_NEAR(Finder().HitsPer1000, 200 * c.factor, 1e-9) << c.used << c.starter << c.relief << c.closer;
    EXPECT_EQ(Finder().FieldingTeamKind, "PRO");
  }
  Catcher().Set(pl::Year, 1951);
  ApplyPitcherRoleFactor();
  EXPECT_EQ(Finder().FieldingTeamKind, "DRAFT");
  // An empty place is no fielder of the pitcher's club-season.
  Catcher().Set(pl::Year, 1950);
  g.FieldersByPosition[2][9] = 0;
  ApplyPitcherRoleFactor();
  EXPECT_EQ(Finder().FieldingTeamKind, "DRAFT");
}

}  // namespace
}  // namespace halvar::engine
