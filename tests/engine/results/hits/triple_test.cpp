// The triple: every runner scores in order, the batter stands on third, a
// game-ending run stops the play, and the try for an inside-the-park home
// run is left for the base-running decisions.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/core/play_values.h"
#include "engine/results/hits/hits.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Runners;
using enum ResultCode;
namespace bl = records::batting_line;

class TripleTest : public testing::ResultTest {};

BaseOut On(std::string_view bases) {
  BaseOut s;
  s.resultCode = Triple;
  s.watched = false;
  for (char c : bases) {
    if (c == '1') s.first = 1;
    if (c == '2') s.second = 2;
    if (c == '3') s.third = 3;
  }
  return s;
}

TEST_F(TripleTest, EveryRunnerScoresLeadRunnerFirstAndTheBatterStandsOnThird) {
  struct Case {
    const char* bases;
    int runs;
    const char* cell;
  } cases[] = {
      {"", 0, "T "}, {"1", 1, "T,1H "}, {"23", 2, "T,3H,2H "}, {"123", 3, "T,3H,2H,1H "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bases);
    Situation(On(c.bases));
    StandInDecision(StretchTriple);
    ResolveTriple();
    EXPECT_EQ(Bases(), (Runners{0, 0, 4}));
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(EarnedRuns(2, 1), c.runs);
    EXPECT_EQ(BatterLine(bl::RunsBattedIn), c.runs);
    EXPECT_EQ(BatterLine(bl::Triples), 1);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(G().ContinuationCode, None);
  }
}

TEST_F(TripleTest, TheBatterOnThirdCarriesNoneOfTheScoredRunnersMarks) {
  Situation(On("3"));
  G().ReachedOnError[3] = 1;       // the runner on third owes his base to an error
  G().ReachedOnPassedBall[3] = 1;
  ResolveTriple();
  EXPECT_EQ(G().RunnerOnBase[3], G().CurrentBatter);
  EXPECT_EQ(G().ReachedOnError[3], 0);
  EXPECT_EQ(G().ReachedOnPassedBall[3], 0);
  EXPECT_EQ(G().ResponsiblePitcher[3], G().CurrentPitcher);
}

// The pitcher's triples allowed are held at 250 before the triple is added,
// his home line too when he pitches on the road (and then gets no triple).
TEST_F(TripleTest, ThePitchersTriplesAllowedAreHeldAt250BeforeTheTriple) {
  Situation(On(""));  // the visitors bat: the pitcher is at home
  auto& pitcher = P(G().FieldingSide, G().CurrentPitcher);
  pitcher.PitchingAllowed(5).Set(bl::Triples, std::uint8_t{253});  // season set against right-handed batters
  pitcher.PitchingAllowed(6).Set(bl::Triples, std::uint8_t{100});
  pitcher.PitchingAllowedHome().Set(bl::Triples, std::uint8_t{254});
  ResolveTriple();
  EXPECT_EQ(pitcher.PitchingAllowed(5).Get(bl::Triples), 251);
  EXPECT_EQ(pitcher.PitchingAllowed(6).Get(bl::Triples), 101);
  EXPECT_EQ(pitcher.PitchingAllowedHome().Get(bl::Triples), 251);

  BaseOut road = On("");
  road.battingSide = 2;
  Situation(road);
  auto& visitor = P(G().FieldingSide, G().CurrentPitcher);
  visitor.PitchingAllowedHome().Set(bl::Triples, std::uint8_t{254});
  ResolveTriple();
  EXPECT_EQ(visitor.PitchingAllowedHome().Get(bl::Triples), 250);
}

TEST_F(TripleTest, AGameEndingRunStopsThePlayBeforeTheBatterIsPlaced) {
  BaseOut s = On("12");
  s.inning = 9;
  s.battingSide = 2;
  s.visitorRuns = s.homeRuns = 1;
  Situation(s);
  ResolveTriple();
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(Runs(2), 2);
  EXPECT_EQ(Cell(), "T,2H ");
  EXPECT_NE(G().RunnerOnBase[3], G().CurrentBatter);
}

TEST_F(TripleTest, TheFindersInsideTheParkTryIsLeftOnTheHustleLine) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    BaseOut s = On("");
    s.watched = watched;
    Situation(s);
    int& calls = StandInDecision(StretchTriple);
    SharedPlay().InsideParkTry = 1;
    ResolveTriple();
    EXPECT_EQ(Bases(), (Runners{0, 0, 4}));
    EXPECT_EQ(calls, watched ? 0 : 1);
    EXPECT_EQ(G().ContinuationCode, watched ? StretchTriple : None);
    if (watched) {
      EXPECT_EQ(Line(G().PlayLineCount), "he's around third!");
    }
  }
}

TEST_F(TripleTest, APlayoffTripleRaisesOnlyThePlayoffRecord) {
  BaseOut s = On("");
  s.playoff = true;
  Situation(s);
  ResolveTriple();
  EXPECT_EQ(BatterLine(bl::Triples, 3), 0);
  EXPECT_EQ(BatterLine(bl::Triples, 2), 0);
  EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::Triples), 1);
  EXPECT_EQ(PO(2, 1).PitchingAllowed(2).Get(bl::Triples), 1);
  EXPECT_EQ(G().TickerFeatText, "");
}

}  // namespace
}  // namespace halvar::engine
