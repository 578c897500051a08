// The league figures of the replay tool: rates over plate appearances and
// team games from the check's sums, a figure with no divisor, the clubs'
// winning shares, and the text the script gathers.
#include "devtools/statcheck/replay_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace halvar::devtools::statcheck {
namespace {

std::map<std::string, ReplayFigure> ByName(const std::vector<ReplayFigure>& figures) {
  std::map<std::string, ReplayFigure> out;
  for (const auto& f : figures) out[f.Name] = f;
  return out;
}

TEST(ReplayFiguresTest, RatesPerPlateAppearanceAndTeamGame) {
  CheckSums s;
  // Real: 90 at-bats, 8 walks, 2 hit batters = 100 plate appearances in 2 team games.
  s.AtBatTotal[kReal].Add(90);
  s.WalkTotal[kReal].Add(8);
  s.HitByPitchTotal[kReal].Add(2);
  s.HitsVsHand[kReal][1].Add(10);
  s.HitsVsHand[kReal][2].Add(15);
  s.TripleTotal[kReal].Add(3);
  s.GameDecisions[kReal].Add(2);
  s.RunTotal[kReal].Add(9);
  // Pitchers' at bats of both leagues: 4 in the 2 team games.
  s.NlPitcherAtBats[kReal].Add(3);
  s.AlPitcherAtBats[kReal].Add(1);
  // Replay: 180 at-bats, 20 walks in 4 team games.
  s.AtBatTotal[kReplay].Add(180);
  s.WalkTotal[kReplay].Add(20);
  s.HitsVsHand[kReplay][2].Add(45);
  s.GameDecisions[kReplay].Add(4);
  s.RunTotal[kReplay].Add(20);
  const auto f = ByName(LeagueReplayFigures(s, {}));
  EXPECT_DOUBLE_EQ(*f.at("BB/PA").Real, 0.08);
  EXPECT_DOUBLE_EQ(*f.at("BB/PA").Replay, 0.1);
  EXPECT_DOUBLE_EQ(*f.at("H/PA").Real, 0.25);
  EXPECT_DOUBLE_EQ(*f.at("3B/PA").Real, 0.03);
  EXPECT_DOUBLE_EQ(*f.at("AVG").Replay, 0.25);
  EXPECT_DOUBLE_EQ(*f.at("R/G").Real, 4.5);
  EXPECT_DOUBLE_EQ(*f.at("R/G").Replay, 5.0);
  EXPECT_DOUBLE_EQ(*f.at("PA/G").Real, 50.0);
  EXPECT_DOUBLE_EQ(*f.at("PitcherAB/G").Real, 2.0);
}

// Real team games are the starts, ties among them; without starts kept the
// decisions count. Caught stealing counts only the leagues whose real lines
// keep it, in both sets.
TEST(ReplayFiguresTest, RealGamesCountTiesAndCaughtStealingKeepsToItsLeagues) {
  struct Case {
    const char* what;
    int nlCaught, alCaught;  // real
    double realCs, replayCs;
  };
  const Case cases[] = {
      {"both leagues keep it", 10, 30, 40.0 / 20, 28.0 / 20},
      {"only the second league keeps it", 0, 30, 30.0 / 12, 20.0 / 12},
      {"only the first league keeps it", 10, 0, 10.0 / 8, 8.0 / 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CheckSums s;
    // Real: 8 team games in the first league (one a tie: 7 decisions), 12 in the second.
    s.NlGamesStarted[kReal].Add(8), s.AlGamesStarted[kReal].Add(12), s.GamesStartedTotal[kReal].Add(20);
    s.NlGameDecisions[kReal].Add(7), s.AlGameDecisions[kReal].Add(12), s.GameDecisions[kReal].Add(19);
    s.NlCaughtStealing[kReal].Add(c.nlCaught), s.AlCaughtStealing[kReal].Add(c.alCaught);
    s.CaughtStealingTotal[kReal].Add(c.nlCaught + c.alCaught);
    s.RunTotal[kReal].Add(95);
    // Replay: the same games, no starts kept (the decisions count), 8 and 20 caught.
    s.NlGameDecisions[kReplay].Add(8), s.AlGameDecisions[kReplay].Add(12), s.GameDecisions[kReplay].Add(20);
    s.NlCaughtStealing[kReplay].Add(8), s.AlCaughtStealing[kReplay].Add(20), s.CaughtStealingTotal[kReplay].Add(28);
    const auto f = ByName(LeagueReplayFigures(s, {}));
    EXPECT_DOUBLE_EQ(*f.at("R/G").Real, 95.0 / 20);  // the tie is a game
    EXPECT_DOUBLE_EQ(*f.at("CS/G").Real, c.realCs);
    EXPECT_DOUBLE_EQ(*f.at("CS/G").Replay, c.replayCs);
  }
}

TEST(ReplayFiguresTest, UnintentionalWalksLeaveOutTheIntentionalOnes) {
  CheckSums s;
  // 90 at bats and 10 walks, 3 of them intentional: 7 unintentional in 100.
  s.AtBatTotal[kReal].Add(90);
  s.WalkTotal[kReal].Add(10);
  s.IntentionalWalkTotal[kReal].Add(3);
  const auto f = ByName(LeagueReplayFigures(s, {}));
  EXPECT_DOUBLE_EQ(*f.at("BB/PA").Real, 0.1);
  EXPECT_DOUBLE_EQ(*f.at("uBB/PA").Real, 0.07);
  EXPECT_FALSE(f.at("uBB/PA").Replay.has_value());
}

TEST(ReplayFiguresTest, TriplesByTheBattersSideAddBothPitcherHands) {
  CheckSums s;
  // Left-handed batters (group 1): 3 + 1 triples in 100 + 300 at bats; right-handed (2): 2 in 200.
  s.TriplesByBats[kReal][1][1].Add(3);
  s.TriplesByBats[kReal][2][1].Add(1);
  s.AtBatsByBats[kReal][1][1].Add(100);
  s.AtBatsByBats[kReal][2][1].Add(300);
  s.TriplesByBats[kReal][2][2].Add(2);
  s.AtBatsByBats[kReal][2][2].Add(200);
  const auto f = ByName(LeagueReplayFigures(s, {}));
  EXPECT_DOUBLE_EQ(*f.at("3B/AB:LHB").Real, 0.01);
  EXPECT_DOUBLE_EQ(*f.at("3B/AB:RHB").Real, 0.01);
  EXPECT_FALSE(f.at("3B/AB:LHB").Replay.has_value());
}

TEST(ReplayFiguresTest, TriplesByRunningGroup) {
  CheckSums s;
  s.TriplesBySpeed[kReal][1].Add(1);
  s.AtBatsBySpeed[kReal][1].Add(500);
  s.TriplesBySpeed[kReplay][3].Add(6);
  s.AtBatsBySpeed[kReplay][3].Add(400);
  const auto f = ByName(LeagueReplayFigures(s, {}));
  EXPECT_DOUBLE_EQ(*f.at("3B/AB:BR0-4").Real, 0.002);
  EXPECT_DOUBLE_EQ(*f.at("3B/AB:BR7+").Replay, 0.015);
  EXPECT_FALSE(f.at("3B/AB:BR5-6").Real.has_value());
}

TEST(ReplayFiguresTest, RunningGroupsSplitAtFiveAndSeven) {
  const struct {
    int rating, group;
  } cases[] = {{0, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {10, 3}};
  for (const auto& c : cases) EXPECT_EQ(SpeedGroup(c.rating), c.group) << "rating " << c.rating;
}

TEST(ReplayFiguresTest, ErrorsAndPutoutsByPositionPerTeamGame) {
  CheckSums s;
  s.GameDecisions[kReal].Add(4);
  s.GameDecisions[kReplay].Add(8);
  s.ErrorsByPosition[2][kReal].Add(1);
  s.ErrorsByPosition[2][kReplay].Add(1);
  s.PutoutsByPosition[2][kReal].Add(30);
  s.PutoutsByPosition[2][kReplay].Add(48);
  s.PutoutsByPosition[5][kReal].Add(6);
  const auto f = ByName(LeagueReplayFigures(s, {}));
  EXPECT_DOUBLE_EQ(*f.at("E(C)/G").Real, 0.25);
  EXPECT_DOUBLE_EQ(*f.at("E(C)/G").Replay, 0.125);
  EXPECT_DOUBLE_EQ(*f.at("PO(C)/G").Real, 7.5);
  EXPECT_DOUBLE_EQ(*f.at("PO(C)/G").Replay, 6.0);
  EXPECT_DOUBLE_EQ(*f.at("PO(3B)/G").Real, 1.5);
  EXPECT_DOUBLE_EQ(*f.at("PO(3B)/G").Replay, 0.0);
}

TEST(ReplayFiguresTest, FigureWithoutDivisorAndClubShares) {
  CheckSums s;  // nothing played at all
  const auto figures = LeagueReplayFigures(s, {{"NYA", 110, 44, 7, 3}, {"BOS", 0, 0, 0, 0}});
  const auto f = ByName(figures);
  EXPECT_FALSE(f.at("BB/PA").Real.has_value());
  EXPECT_FALSE(f.at("R/G").Replay.has_value());
  EXPECT_NEAR(*f.at("W%:NYA").Real, 110.0 / 154, 1e-12);
  EXPECT_DOUBLE_EQ(*f.at("W%:NYA").Replay, 0.7);
  EXPECT_FALSE(f.at("W%:BOS").Replay.has_value());

  const std::string text = ReplayFiguresText(figures);
  EXPECT_NE(text.find("BB/PA\t-\t-\n"), std::string::npos);
  EXPECT_NE(text.find("W%:NYA\t0.71429\t0.70000\n"), std::string::npos);
}

TEST(ReplayFiguresTest, ScorelessGamesCountEveryClubsShutoutsOverItsGames) {
  CheckSums s;
  // Two clubs, 10 and 6 replay games; held the other side scoreless 2 and 2 times.
  std::vector<ClubRecord> clubs{{"NYA", 0, 0, 6, 4, 2}, {"BOS", 0, 0, 2, 4, 2}};
  const auto f = ByName(LeagueReplayFigures(s, clubs));
  EXPECT_FALSE(f.at("Scoreless/G").Real.has_value());
  EXPECT_DOUBLE_EQ(*f.at("Scoreless/G").Replay, 0.25);
}

TEST(ReplayFiguresTest, RunsSpreadPoolsEachClubsVarianceAboutItsOwnMean) {
  CheckSums s;
  // Club means 2 and 6: pooling about one league mean would read the gap
  // between the clubs as spread. Squares 2 + 8 over 2 + 2 degrees of freedom.
  ClubRecord low{"LOW", 0, 0, 0, 0, 0, {1, 2, 3}};
  ClubRecord high{"HIGH", 0, 0, 0, 0, 0, {4, 6, 8}};
  ClubRecord idle{"IDLE", 0, 0, 0, 0, 0, {}};
  const auto f = ByName(LeagueReplayFigures(s, {low, high, idle}));
  EXPECT_FALSE(f.at("RunsVar").Real.has_value());
  EXPECT_DOUBLE_EQ(*f.at("RunsVar").Replay, 2.5);
  EXPECT_DOUBLE_EQ(*f.at("G(R=2)").Replay, 1.0 / 6);
  EXPECT_DOUBLE_EQ(*f.at("G(R=0)").Replay, 0.0);
  EXPECT_DOUBLE_EQ(*f.at("G(R=8)").Replay, 1.0 / 6);

  // Ten runs or more share the last line.
  const auto big = ByName(LeagueReplayFigures(s, {{"BIG", 0, 0, 0, 0, 0, {10, 17, 0, 9}}}));
  EXPECT_DOUBLE_EQ(*big.at("G(R>=10)").Replay, 0.5);
  EXPECT_DOUBLE_EQ(*big.at("G(R=9)").Replay, 0.25);
  EXPECT_DOUBLE_EQ(*big.at("G(R=0)").Replay, 0.25);

  // No games: no figure rather than a zero.
  const auto none = ByName(LeagueReplayFigures(s, {idle}));
  EXPECT_FALSE(none.at("RunsVar").Replay.has_value());
  EXPECT_FALSE(none.at("G(R=0)").Replay.has_value());
}

TEST(ReplayFiguresTest, InningsShareTheirRunsAndTheGamesInningsGoTogether) {
  CheckSums s;
  ClubRecord club{"ONE", 0, 0, 0, 0, 0, {}};
  // Nine innings each, one game with a run in every inning and one without any:
  // the innings of a game are alike, so they correlate fully.
  club.ReplayInnings = {std::vector<int>(9, 1), std::vector<int>(9, 0)};
  // Eight innings batted (the home side's ninth was not): shares only.
  club.ReplayInnings.push_back({4, 0, 0, 0, 0, 0, 0, 2});
  const auto f = ByName(LeagueReplayFigures(s, {club}));
  EXPECT_DOUBLE_EQ(*f.at("Inn(R=0)").Replay, 15.0 / 26);
  EXPECT_DOUBLE_EQ(*f.at("Inn(R=1)").Replay, 9.0 / 26);
  EXPECT_DOUBLE_EQ(*f.at("Inn(R=2)").Replay, 1.0 / 26);
  EXPECT_DOUBLE_EQ(*f.at("Inn(R>=3)").Replay, 1.0 / 26);
  EXPECT_NEAR(*f.at("InnCorr").Replay, 1.0, 1e-12);
  EXPECT_FALSE(f.at("InnCorr").Real.has_value());

  // Runs in one inning only: the other innings of the game stay at nothing.
  ClubRecord lone{"LONE", 0, 0, 0, 0, 0, {}};
  lone.ReplayInnings = {{3, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 3}};
  const auto g = ByName(LeagueReplayFigures(s, {lone}));
  EXPECT_NEAR(*g.at("InnCorr").Replay, -0.125, 1e-12);

  // No game batted all nine, or no run at all: no correlation to show.
  ClubRecord short_{"SHORT", 0, 0, 0, 0, 0, {}};
  short_.ReplayInnings = {{1, 2, 0, 0, 0, 0, 0}};
  EXPECT_FALSE(ByName(LeagueReplayFigures(s, {short_})).at("InnCorr").Replay.has_value());
  ClubRecord blank{"BLANK", 0, 0, 0, 0, 0, {}};
  blank.ReplayInnings = {std::vector<int>(9, 0)};
  EXPECT_FALSE(ByName(LeagueReplayFigures(s, {blank})).at("InnCorr").Replay.has_value());
}

// The games' shapes: shares of the posted games, the ties after eight and the
// runners left of the games with a box, and how the two sides' runs go together.
TEST(ReplayFiguresTest, GameShapesShareTheGamesAndCorrelateTheTwoSides) {
  CheckSums s;
  GameShapes shapes;
  // Four games: 3-2 in ten (home win by one), 5-1, 2-2 after eight then 4-2 at
  // home, 0-6. Three of them with a box.
  const int scores[][2] = {{2, 3}, {5, 1}, {2, 4}, {0, 6}};
  for (const auto& score : scores) {
    ++shapes.Games;
    shapes.Visitor += score[0];
    shapes.Home += score[1];
    shapes.VisitorSquares += score[0] * score[0];
    shapes.HomeSquares += score[1] * score[1];
    shapes.Products += score[0] * score[1];
  }
  shapes.ExtraInnings = 1;
  shapes.HomeWins = 3;
  shapes.OneRun = 1;
  shapes.Boxed = 3;
  shapes.TiedAfterEight = 1;
  shapes.LeftOnBase = 42;
  const auto f = ByName(LeagueReplayFigures(s, {}, shapes));
  EXPECT_DOUBLE_EQ(*f.at("XInn/G").Replay, 0.25);
  EXPECT_DOUBLE_EQ(*f.at("HomeW/G").Replay, 0.75);
  EXPECT_DOUBLE_EQ(*f.at("OneRun/G").Replay, 0.25);
  EXPECT_DOUBLE_EQ(*f.at("Tie8/G").Replay, 1.0 / 3);
  EXPECT_DOUBLE_EQ(*f.at("LOB/G").Replay, 7.0);
  EXPECT_FALSE(f.at("XInn/G").Real.has_value());
  // Visiting runs 2, 5, 2, 0 (mean 2.25) against home runs 3, 1, 4, 6 (3.5).
  const double cov = (6 + 5 + 8 + 0) / 4.0 - 2.25 * 3.5;
  const double vv = (4 + 25 + 4 + 0) / 4.0 - 2.25 * 2.25, vh = (9 + 1 + 16 + 36) / 4.0 - 3.5 * 3.5;
  EXPECT_NEAR(*f.at("RunsCorr").Replay, cov / std::sqrt(vv * vh), 1e-12);

  // No games: no shares; one game: no correlation.
  const auto none = ByName(LeagueReplayFigures(s, {}));
  EXPECT_FALSE(none.at("XInn/G").Replay.has_value());
  EXPECT_FALSE(none.at("LOB/G").Replay.has_value());
  EXPECT_FALSE(none.at("RunsCorr").Replay.has_value());
}

}  // namespace
}  // namespace halvar::devtools::statcheck
