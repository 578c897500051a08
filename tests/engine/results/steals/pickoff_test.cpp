// The pitcher's pickoff at each base: the runner picked off and credited,
// the throw that gets away and the bases it gives, the throw after which the
// runner is back, and the pitchout with nobody running.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/result_codes.h"
#include "engine/phrasing/ball_marker.h"
#include "engine/results/common/result_tallies.h"
#include "records/player_record.h"
#include "steal_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Runners;
using testing::Spread;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;
namespace pr = records::player;

class PickoffTest : public testing::StealTest {
 protected:
  void Throw(BaseOut s) {
    s.resultCode = ResultCode::Pickoff;
    Situation(s);
    G().PitchingMode = engine::PitchingMode::Pickoff;
    G().StealAttempt = {0, 1, 1, 1};  // every runner a threat
    G().InningOrdinal = "1st";
    P(2, 1).Set(pr::HoldRating, std::uint8_t{10});
  }
};

// The throw-error draws: the tiring draw, the roll, and the two spared tests.
std::vector<Draws> ErrorDraws(int roll) { return {R(4, 4), R(100, roll), R(2, 2), R(10, 10), R(2, 2), R(10, 10)}; }
// The pickoff draws without a steal on: the roll and every cancellation failing.
std::vector<Draws> PickoffDraws(int roll) {
  return {R(100, roll), R(10, 10), R(3, 3), R(10, 10), R(3, 3), R(10, 10), R(5, 1), R(3, 2),
          R(3, 1),      R(3, 2),   R(100, 100), R(3, 2), R(2, 2)};
}
// The pickoff told shortly: "Pitts fires to <base>", no break, "out!", no extra lines.
std::vector<Draws> TellingDraws() {
  return {R(10, 5), R(10, 5), R(3, 2), R(5, 5), R(3, 2), R(2, 2), R(10, 10), R(3, 2), R(2, 2), R(2, 2)};
}

TEST_F(PickoffTest, APickoffIsTheCoveringFieldersPutoutAndThePitchersAssistBelowThird) {
  struct Case {
    const char* name;
    BaseOut situation;
    int base;
    int receiver;
    const char* cell;
    int pitcherAssists;
  } cases[] = {
      {"at first", {.first = 7}, 1, 3, "Po1 ", 1},
      {"at second", {.second = 8}, 2, 4, "Po2 ", 1},
      {"at third, no assist for the pitcher", {.third = 9}, 3, 5, "Po3 ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Throw(c.situation);
    std::vector<Draws> receiver;
    if (c.base == 2) receiver.push_back(R(3, 2));  // the second baseman takes it
    ScriptStages({receiver, ErrorDraws(100), PickoffDraws(1), TellingDraws(), ResetDraws(), {R(2, 2), R(3, 3)}});
    ResolvePickoff();
    EXPECT_EQ(DrawsTaken(), StagedDraws());
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(EarnedRunOuts(), 1);
    EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Line(1), std::string("Pitts fires to ") + (c.base == 1 ? "first" : c.base == 2 ? "second" : "third"));
    EXPECT_EQ(Lines().back(), "out!");
    for (int set : {2, 3}) {
      EXPECT_EQ(FieldingCount(1, fl::Assists, set), c.pitcherAssists);
      EXPECT_EQ(FieldingCount(c.receiver, fl::Putouts, set), 1);
      EXPECT_EQ(P(2, 1).Pitching(set).Get(pl::Pickoffs), 1);
      EXPECT_EQ(PitcherOuts(set), 1);
    }
    EXPECT_EQ(TheResultTallies().PickoffTallies[0], 1);
    EXPECT_EQ(G().PlayDescription.substr(G().PlayDescription.size() - 5), "1 out");
    EXPECT_EQ(SharedGame().CaughtStealingLineCount[1], 0);  // nobody was stealing
  }
}

TEST_F(PickoffTest, TheThrowLineSendsTheCoveringFieldersPictureToHisBag) {
  // A laid-out park picture: first, second and third base.
  constexpr int kSpotX[4] = {0, 700, 500, 300};
  constexpr int kSpotY[4] = {0, 500, 300, 500};
  struct LaidOut {
    ~LaidOut() { TheMarkerGeometry() = MarkerGeometry{}; }  // the next test lays out none
  } laidOut;
  auto& m = TheMarkerGeometry();
  for (int base = 1; base <= 3; ++base) {
    m.BaseSpotX[static_cast<std::size_t>(base)] = kSpotX[base];
    m.BaseSpotY[static_cast<std::size_t>(base)] = kSpotY[base];
  }
  struct Case {
    const char* name;
    BaseOut situation;
    int base;
    int receiver;
  } cases[] = {
      {"at first", {.first = 7}, 1, 3},
      {"at second", {.second = 8}, 2, 4},
      {"at third", {.third = 9}, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Throw(c.situation);
    std::vector<Draws> receiver;
    if (c.base == 2) receiver.push_back(R(3, 2));
    ScriptStages({receiver, ErrorDraws(100), PickoffDraws(1), TellingDraws(), ResetDraws(), {R(2, 2), R(3, 3)}});
    ResolvePickoff();
    const auto& g = std::as_const(G());
    const auto at = static_cast<std::size_t>(c.receiver);
    EXPECT_EQ(g.LineFielderX[at][1], kSpotX[c.base]);
    EXPECT_EQ(g.LineFielderY[at][1], kSpotY[c.base] - 40) << "he waits a little up from the bag";
  }
}

TEST_F(PickoffTest, ARunnerSentOnTheStealIsCaughtStealingWhenPickedOff) {
  Throw({.first = 7});
  G().StealOn = engine::CallState::On;
  G().RunnersGoing[1] = 1;
  // The steal's pickoff roll alone, the human-defence draws, then a runner
  // who broke: "Gray took off!", the long telling and the tag at second.
  ScriptStages({ErrorDraws(100),
                {R(100, 1), R(3, 2), R(2, 2), R(10, 5), R(10, 5), R(3, 2), R(5, 5), R(10, 5), R(3, 2), R(10, 3),
                 R(10, 5), R(3, 2), R(2, 2), R(2, 2)},
                ResetDraws(),
                {R(2, 2), R(3, 3)}});
  ResolvePickoff();
  EXPECT_EQ(DrawsTaken(), StagedDraws());
  EXPECT_EQ(Cell(), "CS136 ");
  EXPECT_EQ(Lines()[1], "Gray took off!");
  EXPECT_EQ(Lines()[3], "Lamb throws to Orr");
  EXPECT_EQ(Lines()[4], "Orr tags Gray for the out");
  EXPECT_EQ(FieldingCount(6, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(3, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(1, fl::Assists), 1);
  EXPECT_EQ(P(1, 7).BattingExtra(3).Get(records::batting_extras::CaughtStealing), 1);
  EXPECT_EQ(P(1, 7).Get(pr::CaughtStealingByBase[1]), 1);
  EXPECT_EQ(P(2, 2).Get(pr::CatcherCaughtStealing[2]), 1);
  EXPECT_EQ(SharedGame().CaughtStealingLines[1][1], "Gray(1) picked off by Pitts(1) in the 1st Inn");
}

TEST_F(PickoffTest, AThrowThatGetsAwayIsThePitchersErrorAndMovesEveryRunnerUp) {
  struct Case {
    const char* name;
    BaseOut situation;
    Runners after;
    int runs;
  } cases[] = {
      {"runner on first", {.first = 7}, {0, 7, 0}, 0},
      {"the bases loaded: the run from third is unearned", {.first = 7, .second = 8, .third = 9}, {0, 7, 8}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Throw(c.situation);
    // Bases loaded: the throw goes to third.
    ScriptStages({ErrorDraws(1), {R(5, 5), R(4, 4), R(10, 5), R(3, 1), Spread(1), Spread(1), Spread(1), R(2, 2)}});
    ResolvePickoff();
    EXPECT_EQ(DrawsTaken(), StagedDraws());
    EXPECT_EQ(SharedPlay().PickoffThrowError, 1);
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(EarnedRuns(2, 1), 0);
    EXPECT_EQ(BatterLine(records::batting_line::RunsBattedIn), 0);
    EXPECT_EQ(FieldingCount(1, fl::Errors), 1);
    EXPECT_EQ(EarnedRunOuts(), 0);
    EXPECT_EQ(Cell(), "E1 ");
    EXPECT_EQ(G().PlayDescription.rfind("Error on pickoff attempt", 0), 0u);
    EXPECT_EQ(G().PickoffThrowCount, 0);
    EXPECT_EQ(Lines().back(), "Pitts P318");
  }
}

TEST_F(PickoffTest, TheThrowErrorChanceIsOnePerCentUntilTheErrorsReachTheChances) {
  // The error factor 3 x (errors + 1) over the chances + 3 (at least 20) is
  // truncated before it is scaled, then capped at 10 per cent.
  struct Case {
    const char* name;
    int errors, putouts;
    int chance;  // per cent
  } cases[] = {
      {"no errors in 80 chances: 3 in 83", 0, 80, 1},
      {"1 error among 40: 6 in 43", 1, 39, 1},
      {"6 errors among 12: 21 in 20, capped", 6, 6, 10},
  };
  for (const Case& c : cases) {
    for (int roll : {c.chance, c.chance + 1}) {
      SCOPED_TRACE(std::string(c.name) + ", roll " + std::to_string(roll));
      Throw({.first = 7});
      P(2, 1).Fielding(1, 1).Set(fl::Errors, static_cast<std::int16_t>(c.errors));
      P(2, 1).Fielding(1, 1).Set(fl::Putouts, static_cast<std::int16_t>(c.putouts));
      ScriptStages({ErrorDraws(roll), {R(5, 5), R(4, 4), R(10, 5), R(3, 1), Spread(1), Spread(1), Spread(1), R(2, 2)}});
      ResolvePickoff();
      EXPECT_EQ(SharedPlay().PickoffThrowError, roll <= c.chance ? 1 : 0);
    }
  }
}

TEST_F(PickoffTest, ARunnerWhoGetsBackLeavesNoPlayInTheLogAndTheThrowsAreCounted) {
  Throw({.first = 7});
  G().PickoffThrowCount = 2;  // the visitors bat: the home crowd cheers, no boos
  ScriptStages({ErrorDraws(100), PickoffDraws(100), {R(10, 5), R(10, 1), R(2, 2), R(10, 6), R(25, 20)}});
  ResolvePickoff();
  EXPECT_EQ(DrawsTaken(), StagedDraws());
  EXPECT_EQ(RunnerSafe(), Ruling::Safe);
  EXPECT_EQ(SharedPlay().NoPlayLogText, 1);
  EXPECT_EQ(G().PickoffThrowCount, 3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Pitts fires to first", "lots of throws over there", "safe"}));
  EXPECT_EQ(Bases(), (Runners{7, 0, 0}));
  EXPECT_EQ(Outs(), 0);
}

TEST_F(PickoffTest, APitchoutWithNobodyRunningIsOneLine) {
  Situation({.first = 7, .resultCode = ResultCode::Pitchout});
  ScriptStages({{Spread(1)}});
  DescribePitchoutNoRunner();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P387"}));
}

}  // namespace
}  // namespace halvar::engine
