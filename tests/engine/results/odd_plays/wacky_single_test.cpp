// The wacky single: a line single past the outfielder or a grounder's throw
// past first, and the batter on around the bases one throw at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/results/common/grounder_calls.h"
#include "engine/results/common/credits.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_fixture.h"
#include "engine/phrasing/play_lines.h"
#include "support/laid_out_park.h"

namespace halvar::engine {
namespace {

using testing::Draws;
using testing::R;
using testing::Spread;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

std::vector<double> Values(const std::vector<Draws>& draws) {
  std::vector<double> values;
  for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
  return values;
}

// The other subsystems' lines before the legs: the single's cut-off (which
// leaves the ball at `location`) or the grounder's throw to first. The legs'
// draws go in once they have run, and their lines are counted from there.
struct Hand {
  int location = 8;
  std::vector<double> rest;
  int linesBefore = 0;
  std::uint64_t drawsAtCall = 0;
};
Hand gHand;
void HandOver() {
  gHand.linesBefore = TheGame().PlayLineCount;
  gHand.drawsAtCall = formulas::RandomDrawCount();
  formulas::ClearQueuedRandomValues();
  formulas::QueueRandomValues(std::span<const double>(gHand.rest));
}
void CutOff() {
  TheGame().BallLocation = gHand.location;
  HandOver();
}

class WackySingleTest : public testing::OddPlayTest {
 public:
  platform::ScopedSeam<void()> cut{seam::DescribeCutOff, &CutOff};
  platform::ScopedSeam<void()> throwToFirst{seam::PhraseThrowOutAtFirst, &HandOver};

  void SetUp() override {
    OddPlayTest::SetUp();
    Start({.resultCode = ResultCode::WackyEmptySingleOrGrounder});
  }
  // A single (the batter's match-up gives 200 singles in 1000) past the
  // outfielder at `location`, or a grounder to the fielder at `fielder`.
  void Single(int location, const std::vector<Draws>& legs) {
    Finder().HitsPer1000 = 200;
    gHand = {.location = location, .rest = Values(legs)};
    Go({R(100, 10), R(150, 150)});
  }
  void Grounder(int fielder, const std::vector<Draws>& legs) {
    gHand = {.rest = Values(legs)};
    Go({R(100, 50), R(150, 1), R(3, fielder - 3), R(10, 2), R(10, 10)});
  }
  std::vector<std::string> LegLines() const {
    auto all = Lines();
    return std::vector<std::string>(all.begin() + gHand.linesBefore, all.end());
  }
  static FinderState& Finder() { return engine::Finder(); }

 private:
  void Go(const std::vector<Draws>& first) {
    formulas::ClearQueuedRandomValues();
    const auto values = Values(first);
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    ResolveWackySingle();
    EXPECT_EQ(formulas::RandomDrawCount() - gHand.drawsAtCall, gHand.rest.size());
  }
};

TEST_F(WackySingleTest, ASureHandedOutfielderMakesItAnOrdinarySingle) {
  P(2, 8).Fielding(8, 1).Set(fl::Games, std::uint8_t{50});
  Single(8, {});
  EXPECT_EQ(G().PlayDescription, "Dunn lined a single to center");
  EXPECT_EQ(Bases(), (testing::Runners{4, 0, 0}));
  EXPECT_TRUE(LegLines().empty());
  EXPECT_EQ(Cell(), "S ");
  EXPECT_EQ(BatterLine(bl::Hits), 1);
  EXPECT_EQ(HitsOfSide(1), 1);
  EXPECT_EQ(G().ResultCode, ResultCode::Single);
  EXPECT_EQ(SharedPlay().WackyFirstFielder, 8);
  EXPECT_EQ(SharedPlay().WackyBallLocation, 8);
}

TEST_F(WackySingleTest, PastTheOutfielderTheBatterTriesForSecondAndMore) {
  struct Case {
    const char* what;
    std::vector<Draws> legs;  // after the cut-off to center
    std::vector<std::string> lines;
    testing::Runners bases;
    int outs, runs;
    const char* description;
    const char* cell;
    int errors;
    const char* errorPositions;
    int errorMark;  // the batter's bases owed to errors where he stands
  } cases[] = {
      {"safe at second on an error",
       {R(3, 3), R(10, 5), R(100, 10), testing::Rnd(0.5)},
       {"and it got past S. Quinn!", "S. Dunn is going for 2nd", "S. Reed retrieved it", "throws to 2nd", "safe!"},
       {0, 4, 0}, 0, 0, "Dunn lined a single to center, to 2nd on error", "S/E9,B2 ", 1, "9", 1},
      {"out at second",
       {R(3, 3), R(10, 1), R(100, 60)},
       {"and it got past S. Quinn!", "S. Dunn is going for 2nd", "picked up by S. Reed", "throws to 2nd", "out!"},
       {0, 0, 0}, 1, 0, "Dunn lined a single to center, out at 2nd", "S/94 ", 0, "", 0},
      {"away at second, safe at third",
       {R(3, 3), R(10, 5), R(100, 95), Spread(1), R(10, 1), R(10, 5), R(100, 10), testing::Rnd(0.5)},
       {"and it got past S. Quinn!", "S. Dunn is going for 2nd", "S. Reed retrieved it", "throws to 2nd", "P173",
        "and it got away from S. Moss", "S. Dunn is going for 3rd!", "S. Lamb retrieved it", "throws to 3rd", "safe!"},
       {0, 0, 4}, 0, 0, "Dunn lined a single to center, to third on error", "S/E9/E9,B3 ", 2, "99", 2},
      {"away twice, out at home",
       {R(3, 3), R(10, 5), R(100, 95), Spread(1), R(10, 8), R(10, 5), R(100, 98), Spread(1), R(5, 2), R(10, 5),
        R(100, 70)},
       {"and it got past S. Quinn!", "S. Dunn is going for 2nd", "S. Reed retrieved it", "throws to 2nd", "P173",
        "and it got away from S. Moss", "S. Dunn is going for 3rd!", "S. Orr retrieved it", "throws to 3rd", "P173",
        "and it got away from S. Nash", "S. Dunn is going for home!", "S. Nash retrieved it", "throws home", "out!"},
       {0, 0, 0}, 1, 0, "Dunn lined a single to center, out at home", "S/E9/E9/52 ", 2, "99", 0},
      // He scores on the third error: his own pitcher is still charged with him.
      {"away twice, safe at home",
       {R(3, 3), R(10, 5), R(100, 95), Spread(1), R(10, 8), R(10, 5), R(100, 98), Spread(1), R(5, 2), R(10, 5),
        R(100, 1), testing::Rnd(0.5)},
       {"and it got past S. Quinn!", "S. Dunn is going for 2nd", "S. Reed retrieved it", "throws to 2nd", "P173",
        "and it got away from S. Moss", "S. Dunn is going for 3rd!", "S. Orr retrieved it", "throws to 3rd", "P173",
        "and it got away from S. Nash", "S. Dunn is going for home!", "S. Nash retrieved it", "throws home", "safe!"},
       {0, 0, 0}, 0, 1, "Dunn lined a single to center on error, Dunn scored", "S/E9/E9/E6,BH ", 3, "699", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start({.resultCode = ResultCode::WackyEmptySingleOrGrounder});
    Single(8, c.legs);
    EXPECT_EQ(LegLines(), c.lines);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Outs(), c.outs);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(G().PlayDescription, c.description);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(G().ErrorsBySide[2], c.errors);
    EXPECT_EQ(G().ErrorsByInning[2][1], c.errors);
    EXPECT_EQ(G().ErrorFielderPositions, c.errorPositions);
    // A safe call's decision names the fielder charged last, digit first ("9E").
    if (std::string_view(c.cell).find(",B") != std::string_view::npos) {
      EXPECT_EQ(G().ScoringDecision, std::string(1, c.errorPositions[0]) + "E");
    }
    EXPECT_EQ(G().ResultCode, ResultCode::Single);
    EXPECT_EQ(BatterLine(bl::Hits), 1);
    for (int base = 1; base <= 3; ++base)
      if (c.bases[Z(base - 1)] == 4) {
        EXPECT_EQ(G().ResponsiblePitcher[Z(base)], 1);
        EXPECT_EQ(G().ChargedPitcher[Z(base)], 1);
        EXPECT_EQ(G().ReachedOnError[Z(base)], c.errorMark);
      }
    if (c.runs == 1) {
      EXPECT_EQ(RunsAllowed(2, 1), 1);
    }
  }
}

// On a laid-out park picture each leg's lines carry their pictures: the ball
// past the outfielder toward first, the batter's try with the ball at the base
// he runs for, and each throw's ball and covering fielder at the bag itself.
TEST_F(WackySingleTest, EachLegsLinesCarryTheBallAndTheCoveringFieldersMarks) {
  const testing::LaidOutPark park;
  Single(8, {R(3, 3), R(10, 5), R(100, 95), Spread(1), R(10, 8), R(10, 5), R(100, 98), Spread(1), R(5, 2), R(10, 5),
             R(100, 70)});
  struct Mark {
    const char* text;
    int cue, ball;
    int fielder;  // 0: none moves
  } marks[] = {{"and it got past S. Quinn!", kRunnersMoveCue, 1, 0}, {"S. Dunn is going for 2nd", kRunnersMoveCue, 2, 0},
               {"throws to 2nd", 102, 2, 6}, {"throws to 3rd", 103, 3, 5}, {"throws home", 104, 4, 2}};
  const auto lines = Lines();
  for (const Mark& m : marks) {
    SCOPED_TRACE(m.text);
    const auto at = std::find(lines.begin(), lines.end(), m.text);
    ASSERT_NE(at, lines.end());
    const auto line = static_cast<std::size_t>(at - lines.begin() + 1);
    EXPECT_EQ(PlayLineCue(static_cast<int>(line)), m.cue);
    EXPECT_EQ(std::pair(std::as_const(G().LineBallX)[line], std::as_const(G().LineBallY)[line]),
              testing::LaidOutPark::Spot(m.ball));
    for (std::size_t p = 1; p <= 9; ++p) {
      const std::pair target(std::as_const(G().LineFielderX[p])[line], std::as_const(G().LineFielderY[p])[line]);
      EXPECT_EQ(target, static_cast<int>(p) == m.fielder ? testing::LaidOutPark::Spot(m.ball) : std::pair(0, 0)) << p;
    }
  }
}

TEST_F(WackySingleTest, TheGroundersThrowPastFirstIsAnErrorAndHisRunIsUnearned) {
  // Out at second: the error on the throw stands; he was no earned-run out to lose.
  Grounder(5, {Spread(1), R(3, 2), R(10, 5), R(100, 60)});
  EXPECT_EQ(LegLines(), (std::vector<std::string>{"P173", "and it got past S. Lamb", "S. Dunn is going for 2nd",
                                                  "Lamb retrieved it", "throws to 2nd", "out!"}));
  EXPECT_EQ(G().ScoringDecision, "5E");
  EXPECT_EQ(G().ErrorsBySide[2], 1);
  EXPECT_EQ(FieldingCount(5, fl::Errors), 1);
  EXPECT_EQ(FieldingCount(3, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(4, fl::Putouts), 1);
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(EarnedRunOuts(), 1);  // the error's out, and no second one for him
  EXPECT_EQ(Cell(), " G34 ");
  EXPECT_EQ(G().PlayDescription, "Dunn grounded to third, out at 2nd");
  EXPECT_EQ(G().ResultCode, ResultCode::GroundBall);
  EXPECT_EQ(G().InitialResultCode, ResultCode::WackyEmptySingleOrGrounder);
  EXPECT_EQ(BatterLine(bl::Hits), 0);
  EXPECT_EQ(BatterLine(bl::AtBats), 1);

  // Safe at second: the throw past first is his one error, not a second one.
  Start({.resultCode = ResultCode::WackyEmptySingleOrGrounder});
  Grounder(5, {Spread(1), R(3, 2), R(10, 5), R(100, 10), testing::Rnd(0.5)});
  EXPECT_EQ(G().ErrorsBySide[2], 1);
  EXPECT_EQ(FieldingCount(5, fl::Errors), 1);
  EXPECT_EQ(G().ErrorFielderPositions, "5");
  EXPECT_EQ(G().ScoringDecision, "5E");
  EXPECT_EQ(Cell(), "E5,B2 ");
  EXPECT_EQ(G().PlayDescription, "Dunn grounded to third, to 2nd on error");
  EXPECT_EQ(Bases(), (testing::Runners{0, 4, 0}));

  // Safe at home after two getaways: his run is the pitcher's but unearned.
  Start({.resultCode = ResultCode::WackyEmptySingleOrGrounder});
  Grounder(5, {Spread(1), R(3, 2), R(10, 5), R(100, 95), Spread(1), R(5, 2), R(10, 5), R(100, 99), Spread(1), R(5, 2),
               R(10, 5), R(100, 1), testing::Rnd(0.5)});
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(RunsAllowed(2, 1), 1);
  EXPECT_EQ(EarnedRuns(2, 1), 0);
  // One error a misplay: the throw past first, the getaway at third, the throw home.
  EXPECT_EQ(G().ErrorsBySide[2], 3);
  EXPECT_EQ(FieldingCount(5, fl::Errors), 1);
  EXPECT_EQ(Cell(), "E5E3/E6,BH ");
  EXPECT_EQ(G().PlayDescription, "Dunn grounded to third on error, Dunn scored");
}

}  // namespace
}  // namespace halvar::engine
