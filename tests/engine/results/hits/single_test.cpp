// The single: the runners and the batter in every base state, the outfield
// error, the off-the-wall single, the game-ending run, the decisions left for
// the base-running choices, the credits and the outfielder's error chance.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/era_rates.h"
#include "engine/results/common/runners.h"
#include "engine/core/play_values.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits.h"
#include "engine/results/hits/hits_internal.h"
#include "league/files/position_ratings.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Runners;
using testing::R;
using enum ResultCode;
namespace bl = records::batting_line;

class SingleTest : public testing::ResultTest {
 protected:
  // The runner phase alone, after a ball phase that left `kind` to right field.
  void PlayRunnerPhase(SingleHitKind kind) {
    hits::ResetHitsState();
    G().SingleHitKind = kind;
    G().BallFielder = 9;
    G().BallLocation = 9;
    WritePlateAppearanceResult("S");
    hits::SingleRunnerPhase();
  }
  // The runner phase of a liner fielded by `fielder`, its location as the test set it.
  static void LinerRunnerPhase(int fielder) {
    G().SingleHitKind = SingleHitKind::Liner;
    G().BallFielder = fielder;
    WritePlateAppearanceResult("S");
    hits::SingleRunnerPhase();
  }
};

BaseOut On(std::string_view bases, int outs = 0) {
  BaseOut s;
  s.resultCode = Single;
  s.outs = outs;
  for (char c : bases) {
    if (c == '1') s.first = 1;
    if (c == '2') s.second = 2;
    if (c == '3') s.third = 3;
  }
  return s;
}

TEST_F(SingleTest, WithoutAnExtraBaseEveryRunnerMovesOneBaseAndTheBatterTakesFirst) {
  // A high hop gives nobody an extra base and leaves no decision.
  struct Case {
    const char* bases;
    Runners after;
    int runs;
    const char* cell;
  } cases[] = {
      {"", {4, 0, 0}, 0, "S "},
      {"1", {4, 1, 0}, 0, "S,12 "},
      {"2", {4, 0, 2}, 0, "S,23 "},
      {"3", {4, 0, 0}, 1, "S,3H "},
      {"12", {4, 1, 2}, 0, "S,23,12 "},
      {"13", {4, 1, 0}, 1, "S,3H,12 "},
      {"23", {4, 0, 2}, 1, "S,3H,23 "},
      {"123", {4, 1, 2}, 1, "S,3H,23,12 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bases);
    Situation(On(c.bases));
    PlayRunnerPhase(SingleHitKind::HighHop);
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(EarnedRuns(2, 1), c.runs);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(G().ContinuationCode, None);
  }
}

TEST_F(SingleTest, TheRunnerFromSecondHasNoLineOfHisOwnWithoutAnExtraBase) {
  Situation(On("2"));
  PlayRunnerPhase(SingleHitKind::HighHop);
  for (const std::string& line : Lines()) EXPECT_EQ(line.find("Baker"), std::string::npos) << line;
}

TEST_F(SingleTest, AnOutfieldErrorScoresTheRunnersFromSecondWithoutARunBattedIn) {
  Situation(On("123"));
  SharedPlay().OutfieldErrorOnPlay = true;
  hits::Hits().OutfieldErrorBases = "E1";
  PlayRunnerPhase(SingleHitKind::Liner);
  EXPECT_EQ(Bases(), (Runners{0, 4, 1}));
  EXPECT_EQ(Runs(1), 2);
  EXPECT_EQ(BatterLine(bl::RunsBattedIn), 1);  // only the run from third
  EXPECT_EQ(Cell(), "S,3H,2H,13,B2 ");
  EXPECT_EQ(G().ContinuationCode, None);
}

TEST_F(SingleTest, OffTheWallWithTwoOutsTheRunnerFromFirstScores) {
  Situation(On("1", 2));
  PlayRunnerPhase(SingleHitKind::OffWall);
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Bases()[1], 0);
  EXPECT_EQ(Bases()[2], 0);
  EXPECT_EQ(G().ContinuationCode, None);
  EXPECT_EQ(Cell().substr(0, 8), "S,13,3H ");
}

TEST_F(SingleTest, AGameEndingRunFromThirdLeavesTheBatterOffTheBases) {
  BaseOut s = On("13");
  s.inning = 9;
  s.battingSide = 2;
  s.visitorRuns = s.homeRuns = 3;
  Situation(s);
  PlayRunnerPhase(SingleHitKind::HighHop);
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(Runs(2), 4);
  EXPECT_EQ(Bases(), (Runners{1, 0, 0}));  // the runner on first stays, the batter is not placed
}

// A liner to left with a runner on first and nobody out: no extra base, the
// hold rule and the missed cut-off pass, the decision is left. Unwatched it is
// taken at once and the single's close follows: the throw back in, the look
// at second (not with a decision taken) and the rare tag-out's draw.
TEST_F(SingleTest, TheLeadRunnersTryIsLeftWhenWatchedAndSettledAtOnceWhenNot) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    BaseOut s = On("1");
    s.watched = watched;
    Situation(s);
    int& calls = StandInDecision(SingleContinue);
    G().BallLocation = 7;
    std::vector<testing::Draws> draws{R(4, 2),            // the lead runner's bonus, drawn whoever leads
                                      R(4, 2), R(7, 1),   // liner: one in four, speed
                                      R(7, 2), R(10, 1),  // one in seven
                                      R(3, 2), R(9, 1),   // fewer than two outs: no hold on the way
                                      R(10, 1), R(3, 2),  // nor a send
                                      R(2, 2), R(6, 1),   // the hold rule passes
                                      R(50, 2)};          // no missed cut-off
    if (!watched)
      draws.insert(draws.end(), {R(10, 1), R(10, 1),      // "fires it back in"
                                 R(10, 1), R(5, 5),       // he would look at second
                                 R(10000, 2)});           // no tag-out
    Script(draws);
    LinerRunnerPhase(7);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    EXPECT_EQ(Bases(), (Runners{4, 1, 0}));
    EXPECT_EQ(SharedPlay().LeadRunnerBase, 2);
    EXPECT_EQ(SharedPlay().RunnerDecisionPending, 1);
    EXPECT_EQ(G().ContinuationCode, watched ? SingleContinue : None);
    EXPECT_EQ(calls, watched ? 0 : 1);
    EXPECT_EQ(SharedPlay().ThrowBackInTold, watched ? 0 : 1);
    EXPECT_EQ(G().LookedAtSecond, 0);
  }
}

// With two outs the location tests of the extra base still make their draws.
TEST_F(SingleTest, TheExtraBaseTestsDrawWithTwoOutsToo) {
  BaseOut s = On("1", 2);
  s.watched = true;
  Situation(s);
  G().BallLocation = 7;
  Script({R(4, 2),                                 // the lead runner's bonus
          R(4, 2), R(7, 7), R(7, 2), R(10, 10),    // the liner's speed tests
          R(4, 4), R(2, 2), R(2, 2), R(10, 10),    // the two-out tests
          R(3, 2), R(9, 1),                        // the hold on the way, drawn with two outs
          R(10, 10), R(3, 2),                      // the send, drawn with two outs
          R(2, 2), R(6, 1), R(50, 2)});            // the hold rule, the cut-off
  LinerRunnerPhase(7);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Bases(), (Runners{4, 1, 0}));
  EXPECT_EQ(G().ContinuationCode, SingleContinue);
}

// A later single of a game that holds every other hit tells the cycle again.
TEST_F(SingleTest, EverySingleOfACycleGameTellsIt) {
  Situation(On(""));
  auto line = P(1, 4).Batting(3);
  line.Set(bl::Hits, std::int16_t{5});  // this single makes the second
  line.Set(bl::Doubles, std::int16_t{1});
  line.Set(bl::Triples, std::int16_t{1});
  line.Set(bl::HomeRuns, std::int16_t{1});
  G().BallLocation = 7;
  Script({R(4, 2), R(4, 2), R(7, 7), R(7, 2), R(10, 10), R(3, 2), R(9, 9), R(10, 10), R(3, 2),  // no extra base
          R(2, 2), R(6, 1), R(50, 2), R(10, 10), R(5, 2), R(5, 2)});                       // no stretch
  LinerRunnerPhase(7);
  bool told = false;
  for (int k = 1; k <= G().PlayLineCount; ++k) told = told || Line(k) == "Dunn has just hit for the cycle!";
  EXPECT_TRUE(told);
  EXPECT_TRUE(G().HighlightPlay);
}

TEST_F(SingleTest, WithTheBasesEmptyTheBatterMayTryForSecond) {
  Situation(On(""));
  G().BallLocation = 8;
  // Nobody on: the lead runner's speed is nothing, so the hold test of center field is drawn.
  Script({R(4, 2), R(4, 2), R(7, 1), R(7, 2), R(10, 1), R(3, 2), R(9, 1), R(10, 10), R(10, 1), R(3, 2),  // no extra base
          R(2, 2), R(6, 1), R(50, 2),                                                 // hold rule, cut-off
          R(10, 1), R(5, 2), R(5, 1),                                                 // he turns for second
          R(10, 1), R(10, 10)});                                                      // a liner: one in ten
  LinerRunnerPhase(8);
  EXPECT_EQ(G().ContinuationCode, StretchSingle);
  EXPECT_EQ(hits::Hits().SkipSingleWrapUp, 1);
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
}

TEST_F(SingleTest, NoTryForSecondInTheHomeHalfOfTheNinth) {
  BaseOut s = On("");
  s.inning = 9;
  s.battingSide = 2;
  Situation(s);
  G().BallLocation = 8;
  Script({R(4, 2), R(4, 2), R(7, 1), R(7, 2), R(10, 1), R(3, 2), R(9, 1), R(10, 10), R(10, 1), R(3, 2), R(2, 2),
          R(6, 1), R(50, 2), R(10, 1), R(5, 2), R(5, 1), R(10, 1), R(10, 10)});
  LinerRunnerPhase(8);
  EXPECT_NE(G().ContinuationCode, StretchSingle);
}

TEST_F(SingleTest, AHitIsCreditedInTheReplayAndGameSetsOrOnlyInThePlayoffRecord) {
  for (const bool playoff : {false, true}) {
    SCOPED_TRACE(playoff);
    BaseOut s = On("");
    s.playoff = playoff;
    s.watched = false;
    Situation(s);
    ResolveSingle();
    EXPECT_EQ(BatterLine(bl::Hits, 3), playoff ? 0 : 1);
    EXPECT_EQ(BatterLine(bl::Hits, 2), playoff ? 0 : 1);
    EXPECT_EQ(PitcherLine(bl::Hits, 3), playoff ? 0 : 1);
    EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::Hits), playoff ? 1 : 0);  // against the left-handed pitcher
    EXPECT_EQ(HitsOfSide(1), 1);
    EXPECT_EQ(Cell().substr(0, 1), "S");
    EXPECT_EQ(G().ResultCode, Single);
  }
}

TEST_F(SingleTest, APoorPlayIsChargedInTheReplayAndGameSetsOrOnceInThePlayoffRecord) {
  namespace px = records::player_extra;
  for (const bool playoff : {false, true}) {
    SCOPED_TRACE(playoff);
    BaseOut s = On("");
    s.playoff = playoff;
    Situation(s);
    EXPECT_TRUE(hits::ChargePoorPlay(6));
    EXPECT_EQ(X(2, 6).Get(px::PoorPlays(6, 2)), playoff ? 0 : 1);
    EXPECT_EQ(X(2, 6).Get(px::PoorPlays(6, 3)), playoff ? 0 : 1);
    EXPECT_EQ(PO(2, 6).Get(records::playoff_stats::PoorPlays[6]), playoff ? 1 : 0);
  }
}

TEST_F(SingleTest, TheLeftFieldersErrorChanceComesFromHisFieldingValue) {
  Situation(On(""));
  G().BallFielder = 7;
  league::PositionRatings().PositionFieldingValues[7][2][7] = 0.98;
  EXPECT_NEAR(hits::SingleErrorChance(), 0.02 * 10000 * 0.2 * 0.8, 1e-9);
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

TEST_F(SingleTest, AFlightThatNeverFitsStopsDrawingAndGoesToCenter) {
  Situation(On(""));
  // Every draw comes out at 0.6: a liner to the shortstop, which the single never takes.
  std::vector<double> top(400000, 0.6);
  formulas::QueueRandomValues(std::span<const double>(top));
  ResolveSingle();
  EXPECT_EQ(G().SingleHitKind, SingleHitKind::Liner);
  EXPECT_EQ(G().BallLocation, 8);
  EXPECT_LT(formulas::RandomDrawCount(), top.size());
  formulas::ClearQueuedRandomValues();
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

using testing::Spread;

TEST_F(SingleTest, TheBatterWhoTrippedAroundFirstIsThrownOutByTheOutfielder) {
  Situation(On(""));
  PlaceBatterOnBase(1);
  G().SingleHitKind = SingleHitKind::OffWall;
  G().BallFielder = 7;
  Script({R(5, 1), R(5, 1), R(10, 1)});  // he trips, he is in trouble, the throw beats him
  hits::FinishSingle();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Line(G().PlayLineCount), "and Dunn is  out!");
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
  EXPECT_EQ(FieldingCount(3, records::fielding_line::Putouts), 1);
  EXPECT_EQ(FieldingCount(7, records::fielding_line::Assists), 1);
  EXPECT_EQ(PitcherOuts(), 1);
}

TEST_F(SingleTest, APopUpWithNobodyToShareItCollidesWithNobody) {
  Situation(On(""));
  G().BallFielder = 3;
  G().BallLocation = 3;
  Script({Spread(1), R(7, 2), R(2, 2), Spread(1), Spread(1), Spread(1), Spread(1), Spread(1), R(25, 1), Spread(1)});
  DescribeFieldersCollide();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P19", "P3", "Lamb P260", "now  P260", "P263", "P264!", "P306 Dunn"}));
  EXPECT_FALSE(G().CollisionOnPlay);
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

TEST_F(SingleTest, AnOutfieldErrorIsScoredWithTheFieldersDigitFirst) {
  int errors = 0;
  for (int seed = 1; seed <= 40 && errors < 3; ++seed) {
    SCOPED_TRACE(seed);
    Situation(On(""));
    formulas::SeedRandom(seed);
    // The developer's frame with its throwing-error box ticked: every chance ends in an error.
    Finder().FakeResultsVisible = true;
    Finder().FakeThrowingError = true;
    ResolveSingle();
    Finder().FakeResultsVisible = false;
    Finder().FakeThrowingError = false;
    if (!SharedPlay().OutfieldErrorOnPlay) continue;
    ++errors;
    const std::string digit = std::to_string(G().BallFielder);
    EXPECT_EQ(G().ScoringDecision, digit + "E");
    EXPECT_EQ(G().ErrorFielderPositions.substr(0, 1), digit);
  }
  EXPECT_GT(errors, 0);
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

TEST_F(SingleTest, TheThrowBackInGoesToTheRelayManTheOutfieldersThrowCalls) {
  struct Case {
    const char* bases;
    int fielder, location, relay;
  } cases[] = {
      {"", 9, 9, 4},    // right field: the second baseman
      {"", 7, 7, 6},    // left field with nobody ahead: the shortstop
      {"2", 7, 7, 5},   // left field with a runner on second: the third baseman
      {"", 8, 43, 4},   // center field toward right: the second baseman
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fielder * 100 + c.location);
    Situation(On(c.bases));
    G().BallFielder = c.fielder;
    G().BallLocation = c.location;
    Script({R(10, 1), R(10, 1)});  // he fires it back in
    hits::DescribeThrowBackIn();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    EXPECT_EQ(SharedPlay().RelayFielderOnPlay, c.relay);
    EXPECT_EQ(PlayLineCue(G().PlayLineCount), 400 + c.relay);
  }
}

}  // namespace
}  // namespace halvar::engine
