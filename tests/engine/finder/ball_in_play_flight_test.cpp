// The batted ball's fielder, spot, force and depth: the pickers' weights, the
// zero-weight fallback and the closing rules, over seeded draws.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/finder/ball_in_play_fixture.h"
#include "records/stat_lines.h"

namespace halvar::engine {
namespace {

namespace pr = records::player;
using ball_in_play::Ball;
using ball_in_play::BallFielder;
using ball_in_play::BallLocation;

// The helper turns repeated plays into a tally by position. Its seed is fixed, so a case gives the
// same counts on each run, and the expectations are margins around a share rather than exact
// counts.
class BattedBallFlightTest : public testing::BallInPlayFixture {
 protected:
  // The fielder chosen for `code` in each of `n` seeded plays, counted by position.
  static std::array<int, 10> FieldersOf(ResultCode code, int n, void (*pick)() = &SetBattedBallFlight) {
    // Indexed directly by position 1..9; slot 0 stays unused.
    std::array<int, 10> counts{};
    // Reseeding on each call makes a tally independent of the calls before it, so two calls in one
    // test differ only by the state or code the test changed.
    formulas::SeedRandom(99);
    for (int i = 0; i < n; ++i) {
      // Set again for each play, so that nothing a stage leaves in the code carries over to the
      // next one.
      TheGame().ResultCode = code;
      pick();
      const int f = BallFielder();
      EXPECT_GE(f, 1);
      EXPECT_LE(f, 9);
      // EXPECT records a failure but does not stop the test, so the range is tested again here to
      // keep a bad position from indexing outside the array.
      if (f >= 1 && f <= 9) ++counts[static_cast<std::size_t>(f)];
    }
    return counts;
  }
};

// --- the weighted draw -----------------------------------------------------------

TEST_F(BattedBallFlightTest, AllZeroWeightsDrawNothingAndChooseNobody) {
  Ball().FielderWeights.fill(0);
  // A fielder left from before must be overwritten: starting from 5 shows that the 0 is written by
  // the pick and is not just the initial value.
  BallFielder() = 5;
  // An unchanged draw count matters because scripted tests queue values by order; one needless
  // draw would shift every value after it.
  const auto before = formulas::RandomDrawCount();
  PickFielderByWeight();
  EXPECT_EQ(BallFielder(), 0);
  EXPECT_EQ(formulas::RandomDrawCount(), before);
}

TEST_F(BattedBallFlightTest, ZeroOutfieldTableFallsBackToAnyOutfielder) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"batter hand outside 1..2", [] { TheGame().BatterHand = 3; }},
      {"direction outside 0..2", [] { Batter().Set(pr::BattedBallType, 7); }},
      {"outfield factors of 0", [] { TheGame().OutfieldBalanceFactors.fill(0.0); }},
  };
  for (const Case& c : cases) {
    // Clears the previous case's change, so that only one cause of a zero table is present at a
    // time.
    SetUp();
    c.set();
    const auto counts = FieldersOf(ResultCode::FlyOut, 900, &PickOutfielder);
    // An even split of 900 plays gives about 300 to each outfielder; 200 leaves wide room for
    // chance.
    for (int p = 7; p <= 9; ++p) EXPECT_GT(counts[static_cast<std::size_t>(p)], 200) << c.what << " " << p;
    EXPECT_EQ(counts[7] + counts[8] + counts[9], 900) << c.what;
  }
}

// Weights 1 and 3 sum to 4, so position 8 should get 3/4 = 0.75 of the picks. With 8000 draws the
// standard error is about 0.005, which makes 0.02 roughly four of them.
TEST_F(BattedBallFlightTest, EachPositionIsChosenInProportionToItsWeight) {
  formulas::SeedRandom(5);
  std::map<int, int> chosen;
  for (int i = 0; i < 8000; ++i) {
    Ball().FielderWeights.fill(0);
    Ball().FielderWeights[7] = 1;
    Ball().FielderWeights[8] = 3;
    PickFielderByWeight();
    ++chosen[BallFielder()];
  }
  // Exactly two keys means that no zero-weight position, and no 0 for nobody, was ever picked.
  EXPECT_EQ(chosen.size(), 2u);
  EXPECT_NEAR(chosen[8] / 8000.0, 0.75, 0.02);
}

// --- who fields it -----------------------------------------------------------------

TEST_F(BattedBallFlightTest, SacrificeBuntNeverGoesToSecondOrShortFromTheWeights) {
  // Both the call and the kind are set by hand because the picker is run alone here, without the
  // bunt stage before it.
  TheGame().SacrificeBuntOn = engine::CallState::On;
  ball_in_play::Ball().BuntKind = BuntKind::Sacrifice;
  for (const ResultCode code : {ResultCode::GoodBunt, ResultCode::BadBunt}) {
    const auto counts = FieldersOf(code, 1500, &PickInfielder);
    EXPECT_EQ(counts[4], 0) << code;
    EXPECT_EQ(counts[6], 0) << code;
    EXPECT_GT(counts[2], counts[1]) << code;  // the catcher gets most of them
  }
}

TEST_F(BattedBallFlightTest, PopUpReachesThePitcherOnlyOnABunt) {
  // Must run before the bunt is called on the next line; it is the control for the second tally,
  // which uses the same seed.
  EXPECT_EQ(FieldersOf(ResultCode::PopOut, 1500, &PickInfielder)[1], 0);
  TheGame().SacrificeBuntOn = engine::CallState::On;
  EXPECT_GT(FieldersOf(ResultCode::PopOut, 1500, &PickInfielder)[1], 0);
}

TEST_F(BattedBallFlightTest, BangBangPlayGoesToThirdOrShort) {
  ball_in_play::Core().BangBangPlay = true;
  const auto counts = FieldersOf(ResultCode::GroundBall, 1000, &PickInfielder);
  // The sum covers all 1000 plays, so a single ball to another position fails it; the two floors
  // of 350 then rule out a lopsided split.
  EXPECT_EQ(counts[5] + counts[6], 1000);
  EXPECT_GT(counts[5], 350);
  EXPECT_GT(counts[6], 350);
}

TEST_F(BattedBallFlightTest, LinersGoToTheOutfieldFortyFivePerCent) {
  const auto counts = FieldersOf(ResultCode::LineOut, 4000);
  const int outfield = counts[7] + counts[8] + counts[9];
  // The standard error over 4000 plays is about 0.008, so 0.025 is about three of them.
  EXPECT_NEAR(outfield / 4000.0, 0.45, 0.025);
  EXPECT_EQ(counts[2], 0);  // a catcher never catches a liner
}

TEST_F(BattedBallFlightTest, PullHitterPullsTheBall) {
  // A right-handed dead-pull hitter: left field 60, centre 25, right 2.
  Batter().Set(pr::BattedBallType, 2);
  // Weights of 60, 25 and 2 sum to 87, so 3000 flies split into roughly 2070, 860 and 70; centre
  // therefore clears five times right with ease.
  const auto fly = FieldersOf(ResultCode::FlyOut, 3000);
  EXPECT_GT(fly[7], fly[8]);
  EXPECT_GT(fly[8], 5 * fly[9]);
  const auto ground = FieldersOf(ResultCode::GroundBall, 3000);
  EXPECT_GT(ground[5], 5 * ground[3]);  // third base, not first
}

TEST_F(BattedBallFlightTest, LeftHandedBuntForAHitIsSometimesDragged) {
  GameState& g = TheGame();
  g.BatterHand = 1;
  g.SacrificeBuntOn = engine::CallState::On;
  Ball().BuntKind = BuntKind::ForHit;
  formulas::SeedRandom(11);
  int dragged = 0;
  for (int i = 0; i < 3000; ++i) {
    g.ResultCode = ResultCode::GoodBunt;
    SetBattedBallFlight();
    // The flag is read after each play. If it stayed at 1 once set, nearly all later plays would
    // count as dragged, so the 0.30 share also shows that it is set afresh each time.
    if (Ball().DragBunt == 1) {
      ++dragged;
      EXPECT_EQ(BallFielder(), 4);
    }
  }
  EXPECT_NEAR(dragged / 3000.0, 0.30, 0.03);
}

// --- spot, force, depth and the closing rules -------------------------------------

TEST_F(BattedBallFlightTest, SpotIsTheFielderOrOneOfHisZones) {
  // Keyed by fielder, with the zones his ball may end in. Neighbours share zones: 56 is listed
  // under both 5 and 6, and 78 under both 7 and 8. Pitcher and catcher have none, so their spot
  // must equal their position.
  const std::map<int, std::set<int>> zones = {
      {1, {}}, {2, {}}, {3, {43, 30}}, {4, {64, 43, 30}}, {5, {50, 56}},
      {6, {56, 64, 50}}, {7, {70, 78}}, {8, {78, 89}}, {9, {89, 90}},
  };
  formulas::SeedRandom(3);
  std::set<int> seen;
  for (const ResultCode code : {ResultCode::GroundBall, ResultCode::FlyOut, ResultCode::PopOut, ResultCode::LineOut}) {
    for (int i = 0; i < 1500; ++i) {
      TheGame().ResultCode = code;
      SetBattedBallFlight();
      const int f = BallFielder();
      const int spot = BallLocation();
      seen.insert(spot);
      // The lookup uses at(), so a fielder outside 1..9 throws instead of passing as one without
      // zones.
      EXPECT_TRUE(spot == f || zones.at(f).count(spot) == 1 || (f == 2 && spot == 2))
          << code << " fielder " << f << " spot " << spot;
    }
  }
  // The reverse check: each zone must turn up at least once in the 6000 plays, so a zone that can
  // no longer be reached fails too.
  for (int zone : {30, 43, 50, 56, 64, 70, 78, 89, 90}) EXPECT_EQ(seen.count(zone), 1u) << zone;
}

// A ball sent off the third baseman draws twice: down the line one time in
// four, into the hole one time in two, and back at him otherwise; so the hole
// sees about twice the balls the line does.
TEST_F(BattedBallFlightTest, OffTheThirdBasemanTheHoleTakesTwiceTheLine) {
  formulas::SeedRandom(11);
  int line = 0, hole = 0;
  for (int i = 0; i < 20000; ++i) {
    TheGame().ResultCode = ResultCode::GroundBall;
    SetBattedBallFlight();
    // Zones 50 and 56 can also come from the shortstop's balls, so those plays must be left out of
    // the ratio.
    if (BallFielder() != 5) continue;
    if (BallLocation() == 50) ++line;
    if (BallLocation() == 56) ++hole;
  }
  // ASSERT stops here, since a ratio over a handful of balls would say nothing.
  ASSERT_GT(line, 100);
  EXPECT_GT(hole, 1.6 * line);
  EXPECT_LT(hole, 2.5 * line);
}

TEST_F(BattedBallFlightTest, GrounderToTheCatcherIsADribbler) {
  formulas::SeedRandom(4);
  int toCatcher = 0;
  for (int i = 0; i < 6000; ++i) {
    TheGame().ResultCode = ResultCode::GroundBall;
    SetBattedBallFlight();
    if (BallFielder() != 2) continue;
    ++toCatcher;
    EXPECT_EQ(ball_in_play::GrounderForce(), "S");
    EXPECT_EQ(BallLocation(), 2);
  }
  // Without this the test would pass with no ball to the catcher at all, as the checks in the loop
  // would never run.
  EXPECT_GT(toCatcher, 0);
}

TEST_F(BattedBallFlightTest, DeepFlyWithTheOutfieldInIsMedium) {
  TheGame().OutfieldAlignment = OutfieldAlign::In;
  formulas::SeedRandom(6);
  int deepGrounderDepths = 0;
  for (int i = 0; i < 1500; ++i) {
    TheGame().ResultCode = ResultCode::FlyOut;
    SetBattedBallFlight();
    // The first letter covers both "L" and "L+".
    EXPECT_NE(ball_in_play::FlyDepth()[0], 'L');
    // The grounder is the control under the same alignment: it shows that "L" is still drawn and
    // that only the fly is brought in.
    TheGame().ResultCode = ResultCode::GroundBall;
    SetBattedBallFlight();
    if (ball_in_play::FlyDepth()[0] == 'L') ++deepGrounderDepths;
  }
  EXPECT_GT(deepGrounderDepths, 0);  // a grounder keeps its depth
}

TEST_F(BattedBallFlightTest, NoHomeRunChanceNeverFliesVeryDeep) {
  records::PlayerRecord& b = Batter();
  b.Set(pr::Year, 1920);  // the early-era rule may make it very deep
  b.RealBattingTotals().Set(records::batting_line::AtBats, 500);
  b.RealBattingTotals().Set(records::batting_line::SacrificeFlies, 10);
  formulas::SeedRandom(8);
  for (double hr : {0.0, 40.0}) {
    ball_in_play::Core().HomeRunsPer1000 = hr;
    // Declared inside the loop so that each home run rate has its own tally.
    std::map<std::string, int> depths;
    for (int i = 0; i < 3000; ++i) {
      TheGame().ResultCode = ResultCode::FlyOut;
      SetBattedBallFlight();
      ++depths[ball_in_play::FlyDepth()];
    }
    if (hr == 0) {
      EXPECT_EQ(depths["L+"], 0);
      // Ordinary deep flies must still occur; otherwise the missing "L+" could just mean that no
      // ball went deep.
      EXPECT_GT(depths["L"], 0);
    } else {
      EXPECT_GT(depths["L+"], 0);
    }
  }
}

TEST_F(BattedBallFlightTest, CodesOutsideThePickedFamiliesKeepTheCallersFielder) {
  // A liner does get a fielder picked, so it is exempt from the fielder check below but must meet
  // the other three.
  for (const ResultCode code : {ResultCode::Single, ResultCode::Double, ResultCode::HomeRun, ResultCode::LineOut}) {
    BallFielder() = 7;
    TheGame().ResultCode = code;
    SetBattedBallFlight();
    if (code != ResultCode::LineOut) {
      EXPECT_EQ(BallFielder(), 7) << code;
    }
    EXPECT_EQ(TheGame().InitialResultCode, code);
    EXPECT_FALSE(ball_in_play::GrounderForce().empty());
    EXPECT_FALSE(ball_in_play::FlyDepth().empty());
  }
}

TEST_F(BattedBallFlightTest, SacrificeBuntIsAlwaysSoft) {
  TheGame().SacrificeBuntOn = engine::CallState::On;
  formulas::SeedRandom(12);
  // There is no share to estimate here: one force other than "S" in the 300 plays fails the test.
  for (int i = 0; i < 300; ++i) {
    TheGame().ResultCode = ResultCode::GoodBunt;
    SetBattedBallFlight();
    EXPECT_EQ(ball_in_play::GrounderForce(), "S");
  }
}

}  // namespace
}  // namespace halvar::engine
