// The double: the runners and the batter in every base state, the game-ending
// run, the send home left with a runner on third, and the stumble off second.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/results/hits/hits.h"
#include "engine/results/hits/hits_internal.h"
#include "formulas/random.h"
#include "platform/basic.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::R;
using testing::Rnd;
using testing::Runners;
using enum ResultCode;
namespace bl = records::batting_line;

class DoubleTest : public testing::ResultTest {
 protected:
  // A batter with a real season behind him: power, doubles and triples.
  void GiveTheBatterARealSeason() {
    auto& p = P(G().BattingSide, G().CurrentBatter);
    p.RealBattingTotals().Set(bl::HomeRuns, std::uint8_t{40});
    p.RealBattingTotals().Set(bl::AtBats, std::int16_t{500});
    p.Batting(1).Set(bl::Doubles, std::uint8_t{20});
    p.Batting(1).Set(bl::Triples, std::uint8_t{5});
  }
  // The draws of the kind of double that make it a fly off the wall.
  void ScriptAFlyDouble() {
    Script({R(4, 1), Rnd(0.5), R(2, 1), R(5, 2), R(3, 2), R(7, 1), R(4, 2), R(15, 1), R(7, 2), R(4, 1), R(3, 1),
            R(2, 2), R(30, 1), R(5, 2), R(2, 1), R(100, 2), R(5000, 2), R(500, 2)});
  }
};

BaseOut On(std::string_view bases, int outs = 0) {
  BaseOut s;
  s.resultCode = Double;
  s.outs = outs;
  s.watched = false;
  for (char c : bases) {
    if (c == '1') s.first = 1;
    if (c == '2') s.second = 2;
    if (c == '3') s.third = 3;
  }
  return s;
}

TEST_F(DoubleTest, RunnersOnSecondAndThirdScoreTheRunnerFromFirstStopsAtThird) {
  struct Case {
    const char* bases;
    Runners after;
    int runs;
    const char* cell;
  } cases[] = {
      {"", {0, 4, 0}, 0, "D "},
      {"1", {0, 4, 1}, 0, "D,13 "},
      {"2", {0, 4, 0}, 1, "D,2H "},
      {"3", {0, 4, 0}, 1, "D,3H "},
      {"123", {0, 4, 1}, 2, "D,3H,2H,13 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bases);
    Situation(On(c.bases));
    StandInDecision(DoubleContinue);
    StandInDecision(StretchDouble);
    ResolveDouble();
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(BatterLine(bl::RunsBattedIn), c.runs);
    EXPECT_EQ(Cell().substr(0, std::string(c.cell).size()), c.cell);
    EXPECT_EQ(BatterLine(bl::Doubles), 1);
    EXPECT_EQ(BatterLine(bl::Hits), 1);
    EXPECT_EQ(G().ContinuationCode, None);
  }
}

TEST_F(DoubleTest, AGameEndingRunFromThirdEndsThePlayAtOnce) {
  BaseOut s = On("123");
  s.inning = 10;
  s.battingSide = 2;
  s.visitorRuns = s.homeRuns = 2;
  Situation(s);
  ResolveDouble();
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(Runs(2), 3);
  EXPECT_EQ(Bases(), (Runners{1, 2, 0}));  // nobody else moved, the batter is not on second
  EXPECT_EQ(Cell(), "D,3H ");
}

TEST_F(DoubleTest, ADeepDoubleWithARunnerFromFirstLeavesHisTryForHome) {
  std::uint64_t draws[2] = {};
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    BaseOut s = On("1");
    s.watched = watched;
    Situation(s);
    int& calls = StandInDecision(DoubleContinue);
    GiveTheBatterARealSeason();
    ScriptAFlyDouble();
    ResolveDouble();
    draws[watched] = DrawsTaken();
    EXPECT_EQ(G().DoubleHitKind, DoubleType::Fly);
    EXPECT_EQ(G().DeepDouble, HitDepth::Deep);
    EXPECT_EQ(Bases(), (Runners{0, 4, 1}));
    EXPECT_EQ(SharedPlay().RunnerName, "Able");
    EXPECT_EQ(G().ContinuationCode, watched ? DoubleContinue : None);
    EXPECT_EQ(calls, watched ? 0 : 1);
  }
  // Decided at once, the double ends there: the wrap-up's stumble draw is the
  // watched play's alone.
  EXPECT_EQ(draws[1], draws[0] + 1);
}

// The batter's close arrival at second, "safe!", carries the crowd's cheer
// with the home side batting and its groan with the visitors, as every safe
// call does.
TEST_F(DoubleTest, TheSafeCallAtSecondCarriesTheCrowdsReaction) {
  int safeCalls = 0;
  for (int battingSide = 1; battingSide <= 2; ++battingSide)
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      BaseOut s = On("");
      s.battingSide = battingSide;
      Situation(s);
      StandInDecision(DoubleContinue);
      StandInDecision(StretchDouble);
      formulas::SeedRandom(seed);
      ResolveDouble();
      const auto& g = G();
      for (int k = 1; k <= g.PlayLineCount && k <= 50; ++k) {
        if (platform::Trim(g.PlayLines[Z(k)].Text) != "safe!") continue;
        ++safeCalls;
        EXPECT_EQ(g.LineCrowdSound[Z(k)], battingSide == 2 ? 60 : 70) << seed;
        EXPECT_GT(g.LineCrowdLevel[Z(k)], 0) << seed;
      }
    }
  EXPECT_GT(safeCalls, 0);
}

// On a deep double the batter's arrival line sends the ball back in to the
// relay man: the shortstop, the second baseman from right field and the
// right-center gap, the third baseman from left with the batter on second.
TEST_F(DoubleTest, TheArrivalLineThrowsBackInToTheRelayMan) {
  int told = 0;
  bool notTheShortstop = false;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Situation(On(""));
    StandInDecision(StretchDouble);
    GiveTheBatterARealSeason();
    formulas::SeedRandom(seed);
    ResolveDouble();
    const auto& g = G();
    if (g.DoubleHitKind != DoubleType::Fly || g.ContinuationCode != None || SharedPlay().OutfieldErrorOnPlay) continue;
    int relay = 6;
    if (g.BallFielder == 9) relay = 4;
    else if (g.BallFielder == 7) relay = 5;
    else if (g.BallFielder == 8 && (g.BallLocation == 4 || g.BallLocation == 43 || g.BallLocation == 89)) relay = 4;
    else if (g.BallFielder == 8 && (g.BallLocation == 56 || g.BallLocation == 78)) relay = 5;
    for (int k = 1; k <= g.PlayLineCount; ++k) {
      const int cue = PlayLineCue(k);
      if (cue < 401 || cue > 409) continue;
      ++told;
      notTheShortstop = notTheShortstop || relay != 6;
      EXPECT_EQ(cue, 400 + relay) << seed;
    }
  }
  EXPECT_GT(told, 0);
  EXPECT_TRUE(notTheShortstop);
}

// The stumble is the tagger's putout; a try for third still pending goes
// with him, as a batter tagged out has no base left to try for.
TEST_F(DoubleTest, TheStumbleOffSecondIsTheTaggersPutoutAndEndsAPendingStretch) {
  for (const ResultCode pending : {None, StretchDouble}) {
    SCOPED_TRACE(static_cast<int>(pending));
    Situation(On(""));
    PlaceBatterOnBase(2);
    G().ContinuationCode = pending;
    Script({R(1000, 1), R(2, 1), R(10, 5)});
    hits::DoubleStumble();
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(Bases()[1], 0);
    EXPECT_EQ(G().ContinuationCode, None);
    EXPECT_EQ(FieldingCount(6, records::fielding_line::Putouts), 1);
    EXPECT_EQ(FieldingCount(6, records::fielding_line::Assists), 0);
    EXPECT_EQ(PitcherOuts(), 1);
    EXPECT_EQ(Cell(), ",6u ");
  }
}

}  // namespace
}  // namespace halvar::engine
