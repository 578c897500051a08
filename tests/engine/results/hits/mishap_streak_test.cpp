// A runner's mishap after a single, the cycle said once, and the lines about
// the batter's streak, big day and milestone hit after a finished hit.
#include <gtest/gtest.h>

#include <utility>

#include "engine/phrasing/play_lines.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits.h"
#include "engine/results/hits/hits_internal.h"
#include "support/laid_out_park.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::R;
using testing::Runners;
using enum ResultCode;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

class RunnerMishapTest : public testing::ResultTest {
 protected:
  // A liner to center just told and thrown back in to the shortstop, the
  // batter on first and `third` on third.
  void AfterASingle(bool third) {
    BaseOut s;
    s.resultCode = Single;
    s.third = third ? 3 : 0;
    Situation(s);
    PlaceBatterOnBase(1);
    G().BasesOccupied = third ? "13" : "1";
    G().SingleHitKind = SingleHitKind::Liner;
    G().BallFielder = 8;
    G().BallLocation = 8;
    SharedPlay().RelayFielderOnPlay = 6;
    WritePlateAppearanceResult("S");
  }
};

TEST_F(RunnerMishapTest, TheBatterRunnerIsTaggedOutGetsBackOrTakesSecond) {
  struct Case {
    const char* name;
    std::initializer_list<testing::Draws> outcome;
    Runners after;
    int outs;
    const char* cell;
    int doubles;
  } cases[] = {
      {"tagged out", {R(4, 2), R(3, 2)}, {0, 0, 0}, 1, "S,863 ", 0},
      {"back safely", {R(4, 2), R(3, 1), R(4, 2)}, {4, 0, 0}, 0, "S ", 0},
      {"takes second", {R(4, 2), R(3, 1), R(4, 1)}, {0, 4, 0}, 0, "D ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AfterASingle(false);
    std::vector<testing::Draws> draws = {R(2, 2), R(10, 10), R(3, 1), R(4, 2), R(350, 1), R(20, 4)};
    draws.insert(draws.end(), c.outcome.begin(), c.outcome.end());
    std::vector<double> values;
    for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    hits::ResolveRunnerMishap();
    EXPECT_EQ(formulas::RandomDrawCount(), values.size());
    EXPECT_EQ(hits::Hits().MishapEndsPlay, 1);
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Outs(), c.outs);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(BatterLine(bl::Doubles), c.doubles);
    EXPECT_EQ(FieldingCount(3, fl::Putouts), c.outs);
    EXPECT_EQ(FieldingCount(6, fl::Assists), c.outs);
    EXPECT_EQ(FieldingCount(8, fl::Assists), c.outs);
  }
}

TEST_F(RunnerMishapTest, ARunnerFromThirdWhoTakesHomeScoresWithTheLowerCaseHomeMark) {
  AfterASingle(true);
  Script({R(2, 2), R(10, 10), R(3, 1), R(4, 2), R(10, 1), R(8, 1), R(20, 4), R(4, 1), R(3, 1), R(4, 1)});
  hits::ResolveRunnerMishap();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
  EXPECT_EQ(Cell(), "S,3h ");
}

TEST_F(RunnerMishapTest, TheBatterRunnerIsCaughtPartWayAndBothFieldersGoToTheirBagsOnTheLastLine) {
  const testing::LaidOutPark park;
  const auto [firstX, firstY] = testing::LaidOutPark::Spot(1);
  const auto [secondX, secondY] = testing::LaidOutPark::Spot(2);
  const auto& g = std::as_const(G());
  const auto ballOn = [&](int line) { return std::pair{g.LineBallX[Z(line)], g.LineBallY[Z(line)]}; };
  const auto fielderOn = [&](int line, int position) {
    return std::pair{g.LineFielderX[Z(position)][Z(line)], g.LineFielderY[Z(position)][Z(line)]};
  };
  // A third of the way from first to second: (2 x 700 + 500) / 3 and (2 x 500 + 300) / 3.
  const std::pair partWay{633, 433};

  // Tagged out at first: the first baseman's figure stays at the bag.
  AfterASingle(false);
  Script({R(2, 2), R(10, 10), R(3, 1), R(4, 2), R(350, 1), R(20, 4), R(4, 2), R(3, 2)});
  hits::ResolveRunnerMishap();
  EXPECT_EQ(Line(1), "Dunn is caught off 1st!");
  EXPECT_EQ(ballOn(1), partWay);
  EXPECT_EQ(fielderOn(1, 3), std::pair(firstX, firstY));

  // Takes second: the second baseman covers it on the line he runs on.
  AfterASingle(false);
  Script({R(2, 2), R(10, 10), R(3, 1), R(4, 2), R(350, 1), R(20, 4), R(4, 2), R(3, 1), R(4, 1)});
  hits::ResolveRunnerMishap();
  EXPECT_EQ(Line(2), "Dunn is going for 2nd");
  EXPECT_EQ(ballOn(1), partWay);
  // Both on the going-for line, neither while the ball is in flight.
  EXPECT_EQ(fielderOn(2, 4), std::pair(secondX, secondY));
  EXPECT_EQ(fielderOn(2, 3), std::pair(firstX, firstY));
  EXPECT_EQ(g.FielderTargetX[3], 0);
}

class HitStreakTest : public testing::ResultTest {};

TEST_F(HitStreakTest, TheStreakTheBigDayAndTheMilestoneHit) {
  struct Case {
    int gameHits, streak, seasonHits;
    const char* line;  // "" when nothing is said
    const char* highlight;
  } cases[] = {
      {1, 8, 100, "", "N"},
      {1, 9, 100, "Dunn has hit safely in 10 straight games", "N"},
      {1, 20, 100, "Dunn has hit safely in 21 straight games", "Y"},
      {2, 20, 100, "", "N"},
      {4, 0, 100, "that's 4 hits today for Dunn", "N"},
      {5, 0, 100, "that's 5 hits today for Dunn", "Y"},
      {2, 0, 252, "that's hit number 252!", "Y"},
      {2, 0, 251, "", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Situation({});
    auto& p = P(1, 4);
    p.Batting(3).Set(bl::Hits, static_cast<std::int16_t>(c.gameHits));
    p.Batting(3).Set(bl::AtBats, std::int16_t{5});
    p.Batting(2).Set(bl::Hits, static_cast<std::int16_t>(c.seasonHits));
    p.Batting(2).Set(bl::AtBats, std::int16_t{250});
    p.BattingExtra(2).Set(records::batting_extras::CurrentHitStreak, static_cast<std::uint8_t>(c.streak));
    AnnounceHitStreak();
    EXPECT_EQ(Line(G().PlayLineCount), c.line);
    EXPECT_EQ(G().HighlightPlay, std::string_view(c.highlight) == "Y");
  }
}

TEST_F(HitStreakTest, NothingIsSaidInAPlayoffGameOrOnceTheHomeSideHasWon) {
  for (const bool playoff : {true, false}) {
    BaseOut s;
    s.playoff = playoff;
    s.inning = 9;
    s.homeRuns = playoff ? 0 : 3;
    Situation(s);
    P(1, 4).Batting(3).Set(bl::Hits, std::int16_t{5});
    AnnounceHitStreak();
    EXPECT_EQ(G().PlayLineCount, 0);
  }
}

class CycleTest : public testing::ResultTest {};

// Every hit of a game that holds a single, a double, a triple and a home run
// tells the cycle, a second double, triple or home run as well as the first.
TEST_F(CycleTest, TheCycleIsSaidOnEveryHitOfACycleGame) {
  struct Case {
    int singles, doubles, triples, homers;
    bool said;
  } cases[] = {
      {1, 1, 1, 1, true}, {2, 1, 1, 1, true}, {1, 2, 1, 1, true}, {2, 1, 2, 1, true},
      {1, 1, 1, 2, true}, {0, 1, 1, 1, false}, {1, 0, 1, 1, false}, {1, 1, 0, 1, false},
      {1, 1, 1, 0, false},
  };
  for (const Case& c : cases) {
    Situation({});
    auto line = P(1, 4).Batting(3);
    line.Set(bl::Hits, static_cast<std::int16_t>(c.singles + c.doubles + c.triples + c.homers));
    line.Set(bl::Doubles, static_cast<std::uint8_t>(c.doubles));
    line.Set(bl::Triples, static_cast<std::uint8_t>(c.triples));
    line.Set(bl::HomeRuns, static_cast<std::uint8_t>(c.homers));
    EXPECT_EQ(hits::CycleCompleted(), c.said) << c.singles << c.doubles << c.triples << c.homers;
  }
}

}  // namespace
}  // namespace halvar::engine
